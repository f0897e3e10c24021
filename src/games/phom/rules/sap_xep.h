#pragma once

#include "games/phom/rules/cac_phom.h"

namespace games::phom {

// Sorts of Phom card lists.
class SapXep {
 public:
  // Ascending by So x 10 + Chat: ace to king, and within a rank spade, club, diamond, heart.
  static void SapXepTuNhoDenTo(NhomBai& cards);

  // Lays the hand out melds first: the selection TimPhom chooses for the eaten cards, then the
  // same-rank partial melds, the same-suit chains and the free cards of the rest, ascending.
  // Replaces `hand` by the new order; the flag goes to TimCa.
  static BaiPhom SapXepPhomCa(NhomBai& hand, const NhomBai& eaten, bool flag);

  // Replaces `cards` (ascending) by its partial melds followed by its free cards, and fills
  // `result.ca` and `result.que`.
  static void SapXepCa(NhomBai& cards, BaiPhom& result, bool flag);
};

}  // namespace games::phom
