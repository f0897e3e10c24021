#pragma once

#include "games/phom/rules/bc.h"

namespace games::phom {

// Meld tests.
class KiemTraPhom {
 public:
  // Three or more cards of one rank (suits are not looked at).
  static bool IsPhomNgang(const NhomBai& cards);
  // Three or more cards of one suit, each one rank above the one before; the list must be
  // ascending. The ace is rank 1 only: there is no wrap from king to ace.
  static bool IsPhomDoc(const NhomBai& cards);
};

// Partial-meld tests.
class KiemTraCa {
 public:
  // How many cards could complete a same-rank partial meld; every such pair can take two.
  static int soCayCoTheAnCaNgang(const NhomBai& group);
};

}  // namespace games::phom
