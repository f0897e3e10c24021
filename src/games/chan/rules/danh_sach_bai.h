#pragma once

// Helpers over lists of Chan cards (QuanBai or LaBaiChan). A list finds and removes a card by
// object identity (the element itself, not an equal one) and matches cards by display form. The
// hand grouping shared by the seat and the move checks lives here too.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace games::chan {

// The position of the element `card` points at, or nullopt when it is not an element of `list`.
template <class Card>
std::optional<std::size_t> ViTriTheoDoiTuong(std::span<const Card> list, const Card* card) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (&list[i] == card) return i;
  }
  return std::nullopt;
}

// Removes the element `card` points at; false when it is not an element of `list`.
template <class Card>
bool XoaTheoDoiTuong(std::vector<Card>& list, const Card* card) {
  auto at = ViTriTheoDoiTuong<Card>(list, card);
  if (!at) return false;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(*at));
  return true;
}

// Two cards are the same card when their display forms are equal.
template <class A, class B>
bool CungLa(const A& a, const B& b) {
  return a.ToString() == b.ToString();
}

// The first (or last) card with this display form, or nullopt.
template <class Card>
std::optional<std::size_t> TimLaDau(std::span<const Card> list, std::string_view display) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].ToString() == display) return i;
  }
  return std::nullopt;
}
template <class Card>
std::optional<std::size_t> TimLaCuoi(std::span<const Card> list, std::string_view display) {
  for (std::size_t i = list.size(); i-- > 0;) {
    if (list[i].ToString() == display) return i;
  }
  return std::nullopt;
}

// Removes the first card with this display form; false when there is none.
template <class Card>
bool XoaLaDau(std::vector<Card>& list, std::string_view display) {
  auto at = TimLaDau<Card>(list, display);
  if (!at) return false;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(*at));
  return true;
}

// Sorts by rank, then suit, keeping the order of equal cards.
template <class Card>
void SapXepTheoSoChat(std::span<Card> cards) {
  std::stable_sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) {
    if (a.SoQuanBai != b.SoQuanBai) return a.SoQuanBai < b.SoQuanBai;
    return a.ChatQuanBai < b.ChatQuanBai;
  });
}

// A hand grouped by positions: chan pairs (two equal cards, the pair's cards adjacent), ca pairs
// (one rank in two suits), groups of three or more of one rank, and lone cards, each in the order
// the grouping found them.
struct NhomBai {
  std::vector<std::size_t> chan;
  std::vector<std::size_t> ca;
  std::vector<std::size_t> nhom;
  std::vector<std::size_t> le;
};

// Groups a hand with the cards' Xep marks and leaves every grouped card marked:
//  1. every mark cleared;
//  2. chan pairs: each unmarked card, in order, pairs with the first unmarked equal card after
//     the search from the start (so four equal cards make two pairs, a third stays over);
//  3. each card still unmarked collects every unmarked card of its rank: one gives a ca pair,
//     two or more a group, none leaves it lone.
template <class Card>
NhomBai PhanNhom(std::span<Card> cards) {
  NhomBai out;
  for (Card& c : cards) c.Xep = false;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (cards[i].Xep) continue;
    cards[i].Xep = true;
    bool paired = false;
    for (std::size_t j = 0; j < cards.size() && !paired; ++j) {
      if (cards[j].Xep || !(cards[j] == cards[i])) continue;
      cards[j].Xep = true;
      out.chan.push_back(i);
      out.chan.push_back(j);
      paired = true;
    }
    if (!paired) cards[i].Xep = false;
  }
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (cards[i].Xep) continue;
    cards[i].Xep = true;
    std::vector<std::size_t> same;
    for (std::size_t j = 0; j < cards.size(); ++j) {
      if (cards[j].Xep || cards[j].SoQuanBai != cards[i].SoQuanBai) continue;
      cards[j].Xep = true;
      same.push_back(j);
    }
    if (same.empty()) {
      cards[i].Xep = false;
      continue;
    }
    std::vector<std::size_t>& into = same.size() == 1 ? out.ca : out.nhom;
    into.push_back(i);
    into.insert(into.end(), same.begin(), same.end());
  }
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (!cards[i].Xep) out.le.push_back(i);
  }
  return out;
}

// The hand in display order: chan pairs, then ca pairs, then groups, then lone cards, each
// section sorted by rank, then suit. Copies of the hand's cards, their Xep marks as grouped.
template <class Card>
std::vector<Card> XepTheoNhom(std::span<Card> hand) {
  const NhomBai nhom = PhanNhom(hand);
  std::vector<Card> out;
  out.reserve(hand.size());
  for (const auto* section : {&nhom.chan, &nhom.ca, &nhom.nhom, &nhom.le}) {
    const std::size_t from = out.size();
    for (std::size_t i : *section) out.push_back(hand[i]);
    SapXepTheoSoChat(std::span<Card>(out).subspan(from));
  }
  return out;
}

}  // namespace games::chan
