#pragma once

// Chan cards for tests, written by display form: "Bat-Sach Nhi-VanVuong ChiChi-Khong".

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "games/chan/rules/quan_bai.h"

namespace games::chan::testing {

// A (So, Chat) pair from its display form; both names must be members.
inline std::pair<So, Chat> Value(const std::string& display) {
  const auto dash = display.find('-');
  const std::string so = display.substr(0, dash);
  const std::string chat = display.substr(dash + 1);
  int s = 0;
  while (s < 9 && TenSo(static_cast<So>(s)) != so) ++s;
  int c = 0;
  while (c < 4 && TenChat(static_cast<Chat>(c)) != chat) ++c;
  return {static_cast<So>(s), static_cast<Chat>(c)};
}

// Cards from display forms separated by spaces; a LaBaiChan's Index is its list position.
template <class Card>
std::vector<Card> Cards(const std::string& text) {
  std::vector<Card> out;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    auto [so, chat] = Value(word);
    if constexpr (std::is_same_v<Card, LaBaiChan>) {
      out.emplace_back(so, chat, LaBaiDo(so, chat), static_cast<int>(out.size()));
    } else {
      out.emplace_back(so, chat);
    }
  }
  return out;
}
inline std::vector<QuanBai> Q(const std::string& text) { return Cards<QuanBai>(text); }
inline std::vector<LaBaiChan> L(const std::string& text) { return Cards<LaBaiChan>(text); }
inline QuanBai Q1(const std::string& display) { return Q(display).front(); }

template <class Card>
std::string Text(const std::vector<Card>& cards) {
  std::string out;
  for (const Card& c : cards) out += (out.empty() ? "" : " ") + c.ToString();
  return out;
}

// The hand's grouping found by counting instead of walking the hand: each card value with m
// copies gives m/2 chan pairs; of the cards left, a rank with two is a ca pair, a rank with three
// or more a group, a rank with one a lone card; each section sorted by rank, then suit.
struct Oracle {
  std::vector<std::string> order;  // display forms
  std::string counts;              // "chan:ca:lone", cards in each
};

template <class Card>
Oracle GroupByCounting(const std::vector<Card>& hand) {
  std::map<std::pair<int, int>, int> copies;
  for (const Card& c : hand) {
    ++copies[{static_cast<int>(c.SoQuanBai), static_cast<int>(c.ChatQuanBai)}];
  }
  std::vector<std::pair<int, int>> chan, ca, group, lone;
  std::map<int, std::vector<int>> left_by_rank;
  for (const auto& [value, m] : copies) {  // the map walks by rank, then suit
    for (int k = 0; k < m / 2; ++k) {
      chan.push_back(value);
      chan.push_back(value);
    }
    if (m % 2 == 1) left_by_rank[value.first].push_back(value.second);
  }
  for (const auto& [rank, suits] : left_by_rank) {
    auto& into = suits.size() == 1 ? lone : suits.size() == 2 ? ca : group;
    for (int suit : suits) into.emplace_back(rank, suit);
  }
  Oracle out;
  for (auto* section : {&chan, &ca, &group, &lone}) {
    std::sort(section->begin(), section->end());
    for (auto [s, c] : *section) {
      out.order.push_back(DangHienThi(static_cast<So>(s), static_cast<Chat>(c)));
    }
  }
  out.counts = std::to_string(chan.size()) + ":" + std::to_string(ca.size()) + ":" +
               std::to_string(lone.size());
  return out;
}

template <class Card>
std::vector<std::string> DisplayForms(const std::vector<Card>& cards) {
  std::vector<std::string> out;
  for (const Card& c : cards) out.push_back(c.ToString());
  return out;
}

// The seven card kinds of two ranks in the deck's three suits, and Chi chi.
inline std::vector<std::pair<So, Chat>> TwoRanksAndChiChi(So a, So b) {
  std::vector<std::pair<So, Chat>> kinds;
  for (So so : {a, b}) {
    for (Chat chat : {Chat::VanVuong, Chat::VanCheo, Chat::Sach}) kinds.emplace_back(so, chat);
  }
  kinds.emplace_back(So::ChiChi, Chat::Khong);
  return kinds;
}

// The hundred cards of the deck: ranks Nhi to Cuu in three suits and Chi chi, four copies each.
inline std::vector<std::pair<So, Chat>> Deck() {
  std::vector<std::pair<So, Chat>> deck;
  for (int copy = 0; copy < 4; ++copy) {
    for (int s = 1; s <= 8; ++s) {
      for (Chat chat : {Chat::VanVuong, Chat::VanCheo, Chat::Sach}) {
        deck.emplace_back(static_cast<So>(s), chat);
      }
    }
    deck.emplace_back(So::ChiChi, Chat::Khong);
  }
  return deck;
}

// Calls visit with every multiset of `kinds` of at most `max_size` cards, at most 4 of a kind.
inline void EveryHand(const std::vector<std::pair<So, Chat>>& kinds, std::size_t max_size,
                      const std::function<void(const std::vector<std::pair<So, Chat>>&)>& visit) {
  std::vector<std::pair<So, Chat>> hand;
  std::function<void(std::size_t)> walk = [&](std::size_t kind) {
    if (kind == kinds.size()) {
      visit(hand);
      return;
    }
    const std::size_t before = hand.size();
    for (int copies = 0; copies <= 4 && hand.size() <= max_size; ++copies) {
      walk(kind + 1);
      hand.push_back(kinds[kind]);
    }
    hand.resize(before);
  };
  walk(0);
}

}  // namespace games::chan::testing
