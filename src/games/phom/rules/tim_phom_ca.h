#pragma once

#include <vector>

#include "games/phom/rules/cac_phom.h"

namespace games::phom {

// The meld search. Melds (phom) are three or four cards of one rank, or three or more cards of
// one suit in consecutive ranks with the ace low only (A-2-3 is a run, Q-K-A is not). Cards are
// matched by GiongNhau, never by position.
class TimPhomCa {
 public:
  using DanhSachPhom = std::vector<NhomBai>;

  // Every meld the hand holds (each ascending), by rank sum, highest first; equal sums keep the
  // order of a largest-first exchange pass over the same-rank groups and then the runs. Sorts
  // the hand ascending.
  static DanhSachPhom TimTatCaPhomCoTheCo(NhomBai& hand);

  // A greedy choice of melds that share no card, built around the eaten cards in the order of
  // `eaten`; the melds holding eaten cards come first. Empty when the first eaten card lies in no
  // meld. Sorts the hand ascending. The flag is not used.
  static CacPhom TimPhom(NhomBai& hand, const NhomBai& eaten, bool flag = false);

  // The partial melds of an ascending list: same-rank groups first, then same-suit chains of the
  // cards left.
  static CacCa TimCa(const NhomBai& cards, bool flag);

  static bool baiTrongPhom(const BC& card, const NhomBai& cards);
  // True when no card of `a` is in `b`.
  static bool KhongTrungBai(const NhomBai& a, const NhomBai& b);

  // Appends a same-rank group and, for a group of four, its four three-card subsets (without its
  // first card, without its second, third, fourth).
  static void ThemCacPhomNhoTrongPhomNgang(DanhSachPhom& candidates, const NhomBai& group);
  // Appends every stretch of three or more consecutive cards of a run: from each start, the
  // stretches of length 3, 4, ... up to the run's end.
  static void ThemCacPhomNhoTrongPhomDoc(DanhSachPhom& candidates, const NhomBai& run);
};

}  // namespace games::phom
