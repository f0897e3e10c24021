/*
 * Counts and flattens the groups of a card list, using the count to reserve room so that the
 * flattened copy never reallocates.
 */
#include "games/phom/rules/bc.h"

namespace games::phom {

int CaBoBai::soBai() const {
  int count = 0;
  for (const auto& group : boBai) count += static_cast<int>(group.size());
  return count;
}

NhomBai CaBoBai::getboBai() const {
  NhomBai cards;
  cards.reserve(static_cast<std::size_t>(soBai()));
  for (const auto& group : boBai) cards.insert(cards.end(), group.begin(), group.end());
  return cards;
}

}  // namespace games::phom
