/*
 * Tests a card list for the two meld shapes by comparing each card with the one before it.
 */
#include "games/phom/rules/kiem_tra.h"

namespace games::phom {

bool KiemTraPhom::IsPhomNgang(const NhomBai& cards) {
  if (cards.size() < 3) return false;
  for (std::size_t i = 1; i < cards.size(); ++i)
    if (cards[i].So != cards[i - 1].So) return false;
  return true;
}

bool KiemTraPhom::IsPhomDoc(const NhomBai& cards) {
  if (cards.size() < 3) return false;
  // Ranks 5, 6, 8 of one suit fail at the last card, since 8 is not 6 + 1.
  for (std::size_t i = 1; i < cards.size(); ++i)
    if (cards[i].So != cards[i - 1].So + 1 || cards[i].Chat != cards[i - 1].Chat) return false;
  return true;
}

int KiemTraCa::soCayCoTheAnCaNgang(const NhomBai& /*group*/) { return 2; }

}  // namespace games::phom
