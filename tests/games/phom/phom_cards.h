#pragma once

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "games/phom/rules/bc.h"
#include "table/card/class_la_bai.h"

namespace games::phom::testing {

// "As 10d Kh": rank A 2..10 J Q K, suit s c d h (spade, club, diamond, heart). Index counts
// from 0 in list order.
inline NhomBai Cards(const std::string& text, bool eaten = false) {
  NhomBai cards;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    const char suit = word.back();
    const std::string rank = word.substr(0, word.size() - 1);
    int so = 0;
    if (rank == "A")
      so = 1;
    else if (rank == "J")
      so = 11;
    else if (rank == "Q")
      so = 12;
    else if (rank == "K")
      so = 13;
    else
      so = std::stoi(rank);
    const int chat = std::string("scdh").find(suit);
    cards.emplace_back(so, chat, static_cast<int>(cards.size()), eaten);
  }
  return cards;
}

inline std::string Text(const NhomBai& cards) {
  static const char* const kRanks[] = {"?", "A", "2", "3",  "4", "5", "6",
                                       "7", "8", "9", "10", "J", "Q", "K"};
  std::string text;
  for (const BC& card : cards) {
    if (!text.empty()) text += ' ';
    text += (card.So >= 1 && card.So <= 13) ? kRanks[card.So] : "?";
    text += (card.Chat >= 0 && card.Chat <= 3) ? "scdh"[card.Chat] : '?';
  }
  return text;
}

// The same notation as Phom card values: the number is (So - 1) x 4 + suit.
inline std::vector<table::Class_LaBai> LaBai(const std::string& text) {
  std::vector<table::Class_LaBai> cards;
  for (const BC& card : Cards(text))
    cards.emplace_back(core::EnumGameId::GPhom, (card.So - 1) * 4 + card.Chat, card.Index);
  return cards;
}

inline std::string Text(const std::vector<table::Class_LaBai>& cards) {
  NhomBai converted;
  for (const auto& card : cards)
    converted.emplace_back(static_cast<int>(card.Rank) + 1, static_cast<int>(card.Suit), 0, false);
  return Text(converted);
}

// Groups as "As 2s 3s | 9h 9d 9c".
template <typename Group>
std::string Text(const std::vector<Group>& groups) requires(
    !std::is_same_v<Group, BC> && !std::is_same_v<Group, table::Class_LaBai>) {
  std::string text;
  for (const auto& group : groups) {
    if (!text.empty()) text += " | ";
    text += Text(group);
  }
  return text;
}

}  // namespace games::phom::testing
