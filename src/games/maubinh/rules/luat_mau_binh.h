#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/tool.h"
#include "games/maubinh/rules/poker_value.h"
#include "table/card/class_la_bai.h"

namespace games::maubinh {

// Names the hand type of one chi (three or five cards in the poker encoding: ace high in ten to
// ace, low in ace to five, never in the middle of a run). Strength within a type is the
// evaluator's (MauBinhRule). Two orders are used: value order (two .. king, ace; by `Value`) and
// rank order (ace, two .. king; by `Rank`). Every sort is stable.
class LuatMauBinh {
 public:
  using Cards = std::vector<table::Class_LaBai>;

  // The type of the chi and its best cards; `cards` is not changed. An empty list is NONE.
  static PokerValue LayLaBaiTotNhat(std::span<const table::Class_LaBai> cards);

  // The cards that make `type` in the list, or nullopt when the list does not hold it, is too
  // short for it, or the type is NONE or no type.
  static std::optional<Cards> getCardsByType(PokerCardType type,
                                             std::span<const table::Class_LaBai> cards);

  // Three cards in a run: ace-two-three and queen-king-ace are, king-ace-two is not. False for
  // a list that is not three cards.
  static bool SanhBaLa(std::span<const table::Class_LaBai> cards);

  // Rank order when the list holds a two and an ace or a three, value order otherwise.
  static void sortCards(Cards& cards, core::Dir direction);

  // New cards in the poker encoding, from each card's `Value` and `Index`, same order.
  static Cards TaoLaiBaiPoker(std::span<const table::Class_LaBai> cards);
};

}  // namespace games::maubinh
