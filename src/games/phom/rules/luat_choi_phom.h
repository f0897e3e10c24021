#pragma once

#include <span>
#include <vector>

#include "games/phom/rules/bc.h"
#include "table/card/class_la_bai.h"

namespace games::phom {

// What the Phom table asks of the rules, on card values: the meld-first sort, the best melds
// around the eaten cards, the meld that eats a discard, the one-meld check before eat and lay-off
// requests, and small list helpers. Results are new cards (`Selected` false, `Id` 0) that callers
// match to their own by `Value`. No points: those come from the server.
class LuatChoiPhom {
 public:
  using Cards = std::vector<table::Class_LaBai>;

  // One meld-engine card per card, same order: So = Rank + 1, Chat = Suit, Index kept.
  static NhomBai ConvertToCardPhomLib(std::span<const table::Class_LaBai> cards, bool eaten);
  // New Phom cards from rank So - 1, suit Chat and Index: Value = 4 x (So - 1) + Chat.
  static Cards CardPhomLibConvertToLaBai(const NhomBai& cards);

  // Replaces the hand by the melds chosen around the eaten cards, then the partial melds, then
  // the free cards.
  static void SapXepBai(Cards& hand, std::span<const table::Class_LaBai> eaten);
  // The chosen melds of `cards`, those holding eaten cards first; empty when the first eaten
  // card lies in no meld.
  static std::vector<Cards> LayPhomTotNhat(std::span<const table::Class_LaBai> cards,
                                           std::span<const table::Class_LaBai> eaten);
  // The meld that takes `discard` as the last eaten card; empty when there is none.
  static Cards LayPhom(const table::Class_LaBai& discard, std::span<const table::Class_LaBai> hand,
                       std::span<const table::Class_LaBai> eaten);
  // The cards, in any order, form one meld.
  static bool checkCardsIsMeld(std::span<const table::Class_LaBai> cards);

  // New Phom cards from each card's Value and Index.
  static Cards TaoThemBai(std::span<const table::Class_LaBai> cards);
  // The first card of that value, or nullptr.
  static table::Class_LaBai* TimBaiTheoGiaTri(Cards& cards, int value);
  static const table::Class_LaBai* TimBaiTheoGiaTri(std::span<const table::Class_LaBai> cards,
                                                    int value);
  // Removes the first card of that value, if any.
  static void removeCardByValue(Cards& cards, int value);
};

}  // namespace games::phom
