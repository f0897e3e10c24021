/*
 * Reorders a hand in two passes: the chosen melds come off first, then the rest is split into
 * partial melds and free cards. Both passes match cards by rank and suit, so the hand must hold no
 * card twice: a second copy of a melded card would not reach the new order.
 */
#include "games/phom/rules/sap_xep.h"

#include <algorithm>

#include "games/phom/rules/tim_phom_ca.h"

namespace games::phom {

void SapXep::SapXepTuNhoDenTo(NhomBai& cards) {
  // Distinct cards have distinct keys; two copies of one card keep no defined order.
  std::sort(cards.begin(), cards.end(),
            [](const BC& a, const BC& b) { return a.So * 10 + a.Chat < b.So * 10 + b.Chat; });
}

BaiPhom SapXep::SapXepPhomCa(NhomBai& hand, const NhomBai& eaten, bool flag) {
  SapXepTuNhoDenTo(hand);
  BaiPhom result;
  result.phom = TimPhomCa::TimPhom(hand, eaten);
  NhomBai layout = result.phom.cacPhom().getboBai();
  NhomBai rest;
  // TimPhom has left the hand ascending, so `rest` is ascending too, as TimCa needs to find equal
  // ranks side by side.
  for (const BC& card : hand)
    if (!TimPhomCa::baiTrongPhom(card, layout)) rest.push_back(card);
  SapXepCa(rest, result, flag);
  layout.insert(layout.end(), rest.begin(), rest.end());
  hand = std::move(layout);
  return result;
}

void SapXep::SapXepCa(NhomBai& cards, BaiPhom& result, bool flag) {
  result.ca = TimPhomCa::TimCa(cards, flag);
  NhomBai layout = result.ca.cacCa().getboBai();
  result.que.clear();
  for (const BC& card : cards)
    if (!TimPhomCa::baiTrongPhom(card, layout)) result.que.push_back(card);
  layout.insert(layout.end(), result.que.begin(), result.que.end());
  cards = std::move(layout);
}

}  // namespace games::phom
