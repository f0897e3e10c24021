/*
 * Translates table cards into the meld engine's cards, runs its sort, search or meld test on them
 * and translates the outcome back. The search sorts the hand it is given, so it works on the
 * converted copy and the caller's spans stay as they were.
 */
#include "games/phom/rules/luat_choi_phom.h"

#include <algorithm>

#include "games/phom/rules/kiem_tra.h"
#include "games/phom/rules/sap_xep.h"
#include "games/phom/rules/tim_phom_ca.h"

namespace games::phom {

using table::Class_LaBai;

namespace {

// The return type follows the list's element access: a mutable list gives a writable pointer, a
// span of const cards a read-only one.
template <typename List>
auto FindByValue(List& cards, int value) -> decltype(&*std::begin(cards)) {
  const auto it = std::find_if(std::begin(cards), std::end(cards),
                               [&](const Class_LaBai& card) { return card.Value == value; });
  return it == std::end(cards) ? nullptr : &*it;
}

}  // namespace

NhomBai LuatChoiPhom::ConvertToCardPhomLib(std::span<const Class_LaBai> cards, bool eaten) {
  NhomBai converted;
  converted.reserve(cards.size());
  // The engine counts ranks from 1, the table from 0: Rank 4 with Suit 2 becomes So 5, Chat 2, and
  // the way back gives Value 4 x 4 + 2 = 18.
  for (const Class_LaBai& card : cards)
    converted.emplace_back(static_cast<int>(card.Rank) + 1, static_cast<int>(card.Suit), card.Index,
                           eaten);
  return converted;
}

LuatChoiPhom::Cards LuatChoiPhom::CardPhomLibConvertToLaBai(const NhomBai& cards) {
  Cards converted;
  converted.reserve(cards.size());
  for (const BC& card : cards)
    converted.emplace_back(core::EnumGameId::GPhom, static_cast<table::SoBai>(card.So - 1),
                           static_cast<table::ChatBai>(card.Chat), card.Index);
  return converted;
}

void LuatChoiPhom::SapXepBai(Cards& hand, std::span<const Class_LaBai> eaten) {
  NhomBai cards = ConvertToCardPhomLib(hand, false);
  SapXep::SapXepPhomCa(cards, ConvertToCardPhomLib(eaten, false), false);
  hand = CardPhomLibConvertToLaBai(cards);
}

std::vector<LuatChoiPhom::Cards> LuatChoiPhom::LayPhomTotNhat(std::span<const Class_LaBai> cards,
                                                              std::span<const Class_LaBai> eaten) {
  NhomBai hand = ConvertToCardPhomLib(cards, false);
  // Melds are built from the hand's cards alone, so an eaten card counts only if `cards` holds it
  // too.
  const CacPhom selection = TimPhomCa::TimPhom(hand, ConvertToCardPhomLib(eaten, true));
  std::vector<Cards> melds;
  for (const CaBoBai* part : {&selection.phomAn, &selection.phomBoc})
    for (const NhomBai& meld : part->boBai) melds.push_back(CardPhomLibConvertToLaBai(meld));
  return melds;
}

LuatChoiPhom::Cards LuatChoiPhom::LayPhom(const Class_LaBai& discard,
                                          std::span<const Class_LaBai> hand,
                                          std::span<const Class_LaBai> eaten) {
  // The discard joins the hand and comes last among the eaten cards.
  Cards with_discard = TaoThemBai(hand);
  with_discard.push_back(discard);
  Cards eaten_with_discard = TaoThemBai(eaten);
  eaten_with_discard.push_back(discard);
  // Earlier eaten cards claim their melds first. With a 7 eaten before, one more 7 in hand and a
  // third 7 discarded, the only meld goes to the earlier card, none is left for the discard, and
  // the result is empty.
  for (Cards& meld : LayPhomTotNhat(with_discard, eaten_with_discard))
    if (TimBaiTheoGiaTri(meld, discard.Value) != nullptr) return meld;
  return {};
}

bool LuatChoiPhom::checkCardsIsMeld(std::span<const Class_LaBai> cards) {
  NhomBai converted = ConvertToCardPhomLib(cards, false);
  // The run test needs ascending cards: 7, 5, 6 of one suit passes only once sorted.
  SapXep::SapXepTuNhoDenTo(converted);
  return KiemTraPhom::IsPhomDoc(converted) || KiemTraPhom::IsPhomNgang(converted);
}

LuatChoiPhom::Cards LuatChoiPhom::TaoThemBai(std::span<const Class_LaBai> cards) {
  Cards copy;
  copy.reserve(cards.size());
  for (const Class_LaBai& card : cards)
    copy.emplace_back(core::EnumGameId::GPhom, card.Value, card.Index);
  return copy;
}

Class_LaBai* LuatChoiPhom::TimBaiTheoGiaTri(Cards& cards, int value) {
  return FindByValue(cards, value);
}

const Class_LaBai* LuatChoiPhom::TimBaiTheoGiaTri(std::span<const Class_LaBai> cards, int value) {
  return FindByValue(cards, value);
}

void LuatChoiPhom::removeCardByValue(Cards& cards, int value) {
  // The pointer's distance from the vector's start is the index to erase; an absent value changes
  // nothing.
  if (Class_LaBai* card = TimBaiTheoGiaTri(cards, value))
    cards.erase(cards.begin() + (card - cards.data()));
}

}  // namespace games::phom
