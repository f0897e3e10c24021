/*
 * Files each added meld under one of two lists by whether it holds an eaten card, and joins paired
 * lists into one.
 */
#include "games/phom/rules/cac_phom.h"

#include <algorithm>

namespace games::phom {

bool CacPhom::CoCayAn(const NhomBai& meld) {
  return std::any_of(meld.begin(), meld.end(), [](const BC& card) { return card.isCayAn; });
}

void CacPhom::themPhom(NhomBai meld) {
  if (CoCayAn(meld)) {
    phomAn.themBoBai(std::move(meld));
  } else {
    phomBoc.themBoBai(std::move(meld));
  }
}

CaBoBai CacPhom::cacPhom() const {
  // Starts from a copy, so appending the second list leaves the selection itself unchanged.
  CaBoBai all = phomAn;
  for (const auto& meld : phomBoc.boBai) all.themBoBai(meld);
  return all;
}

CaBoBai CacCa::cacCa() const {
  CaBoBai all = caNgang;
  for (const auto& group : caDoc.boBai) all.themBoBai(group);
  return all;
}

}  // namespace games::phom
