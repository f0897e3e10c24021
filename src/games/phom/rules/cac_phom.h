#pragma once

#include "games/phom/rules/bc.h"

namespace games::phom {

// A selection of melds that share no card: the melds holding an eaten card, then the others.
class CacPhom {
 public:
  CaBoBai phomAn;   // melds holding at least one card flagged isCayAn
  CaBoBai phomBoc;  // the other melds

  static bool CoCayAn(const NhomBai& meld);

  void themPhom(NhomBai meld);
  // The melds of phomAn in order, then those of phomBoc.
  CaBoBai cacPhom() const;
  int soPhom() const { return phomAn.soBo() + phomBoc.soBo(); }
  int soBai() const { return phomAn.soBai() + phomBoc.soBai(); }
};

// The partial melds found among leftover cards.
class CacCa {
 public:
  CaBoBai caNgang;  // two or more cards of one rank
  CaBoBai caDoc;    // same-suit chains, each rank 1 or 2 above the one before

  // The groups of caNgang in order, then those of caDoc.
  CaBoBai cacCa() const;
};

// The meld-first layout of a hand: the chosen melds, the partial melds among the other cards,
// and the free cards in ascending order.
struct BaiPhom {
  CacPhom phom;
  CacCa ca;
  NhomBai que;
};

}  // namespace games::phom
