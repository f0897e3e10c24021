#pragma once

// Card notation for the Tien Len and Sam tests: "3s 10h Qd 2c" (rank 3..10, J, Q, K, A, 2; suit
// s spade, c club, d diamond, h heart), numbered as the server numbers these games' cards.

#include <sstream>
#include <string>
#include <string_view>

#include "games/tienlen/rules/card_list.h"

namespace games::tienlen::testing {

inline int CardNumber(std::string_view text) {
  const std::string_view rank = text.substr(0, text.size() - 1);
  static constexpr std::string_view kRanks[] = {"3",  "4", "5", "6", "7", "8", "9",
                                                "10", "J", "Q", "K", "A", "2"};
  int strength = -1;
  for (int i = 0; i < 13; ++i) {
    if (kRanks[i] == rank) strength = i;
  }
  const std::string_view suits = "scdh";
  const auto suit = suits.find(text.back());
  if (strength < 0 || suit == std::string_view::npos) return -100;
  return strength * 4 + static_cast<int>(suit);
}

inline std::string CardText(const table::Class_LaBai& card) {
  static constexpr std::string_view kRanks[] = {"3",  "4", "5", "6", "7", "8", "9",
                                                "10", "J", "Q", "K", "A", "2"};
  if (card.Value < 0 || card.Value > 51) return "?" + std::to_string(card.Value);
  return std::string(kRanks[card.Value / 4]) + "scdh"[card.Value % 4];
}

// The cards of `text`, `Index` their position in it.
inline CardList Cards(std::string_view text, core::EnumGameId game = core::EnumGameId::GTLMN) {
  CardList cards;
  std::istringstream in{std::string(text)};
  std::string word;
  while (in >> word) {
    cards.emplace_back(game, CardNumber(word), static_cast<int>(cards.size()));
  }
  return cards;
}

inline CardList SamCards(std::string_view text) { return Cards(text, core::EnumGameId::GSam); }

inline table::Class_LaBai Card(std::string_view text,
                               core::EnumGameId game = core::EnumGameId::GTLMN) {
  return table::Class_LaBai(game, CardNumber(text), 0);
}

// "3s 4d 5c": the cards in the list's order.
inline std::string Text(const CardList& cards) {
  std::string out;
  for (const auto& c : cards) {
    if (!out.empty()) out += ' ';
    out += CardText(c);
  }
  return out;
}

}  // namespace games::tienlen::testing
