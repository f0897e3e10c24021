#pragma once

// Card-list helpers shared by the Tien Len and Sam rulebooks. Lists are vectors of card values;
// one card is found in another list as the first card there with the same `Value`.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/enums.h"
#include "table/card/class_la_bai.h"

namespace games::tienlen {

using CardList = std::vector<table::Class_LaBai>;

// A new list in ascending `Value` order, stable.
CardList SortedByValue(const CardList& cards);

// Position of the first card with `value`, or std::nullopt.
std::optional<std::size_t> FindValue(const CardList& cards, int value);
bool HasValue(const CardList& cards, int value);
bool HasRank(const CardList& cards, table::SoBai rank);
// Takes the first card with `value` out of `cards`; false when there is none.
bool TakeOutValue(CardList& cards, int value);
// Takes out of `cards` one card for each card of `taken`, by `Value`; returns how many went.
std::size_t TakeOutValues(CardList& cards, const CardList& taken);

// The lowest `size` cards of one rank in an ascending list (a pair, triple or four): the first
// position whose card has the rank of the card `size` - 1 further on. Empty when there is none.
CardList FindSameRank(const CardList& sorted, std::size_t size);

// Whether `rank` may follow the chain ending in `last` that began with `first`.
using FollowsFn = bool (*)(table::SoBai first, table::SoBai last, table::SoBai rank);

// The first chain of three or more successive ranks in an ascending list, trying each start in
// turn; of each rank the first card met joins, and the chain's last card is then replaced by the
// highest card of its rank in the list. Empty when there is none.
CardList FindStraight(const CardList& sorted, FollowsFn follows);

// The lowest run of pairs: of each rank with two cards or more only the lowest is kept, a
// straight is looked for among them with `straight`, and each of its ranks gives its two lowest
// cards. Runs of any length (6 cards for three pairs, 8 for four ...); empty when there is none.
CardList FindPairRun(const CardList& sorted, CardList (*straight)(const CardList&));

// The combinations both games know, apart from each engine's own type numbers.
enum class Combo { kNone, kOne, kPair, kThree, kFour, kStraight, kStraightAceLow, kRun3, kRun4 };

using FindFn = CardList (*)(const CardList& cards);

// The combination of a list in the engine's play order: one card; two to four cards whose first
// and last share a rank; a straight when `straight` (then `ace_low`, when given) finds a chain as
// long as the list; else three or four pairs when `pair_run` finds a run as long as the list.
Combo Classify(const CardList& ordered, FindFn straight, FindFn ace_low, FindFn pair_run);

// The engine type whose combination is `combo` in its table of combinations by type number.
template <typename Type, std::size_t N>
constexpr Type TypeOfCombo(const std::array<Combo, N>& combos, Combo combo) {
  for (std::size_t i = 0; i < N; ++i) {
    if (combos[i] == combo) return static_cast<Type>(i);
  }
  return static_cast<Type>(0);
}

// The lowest single, pair, triple or four of an ascending list; empty for other kinds.
CardList FindGroup(Combo kind, const CardList& sorted);

// Whether a `selection` combination chops a `board` combination that is not of its kind and
// size: a two (`board_two`: its top card is a two) by a four or a run of pairs, a pair of twos
// by a four or four pairs, a four by four pairs, three pairs by a four or four pairs.
bool Chops(Combo board, bool board_two, Combo selection);

// New cards decoded for `game` from each card's `Value` and `Index`.
CardList CopyAs(const CardList& cards, core::EnumGameId game);

}  // namespace games::tienlen
