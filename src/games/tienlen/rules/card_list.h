#pragma once

// Card-list helpers shared by the Tien Len and Sam rulebooks. Lists are vectors of card values;
// one card is found in another list as the first card there with the same `Value`.

#include <cstddef>
#include <optional>
#include <vector>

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

}  // namespace games::tienlen
