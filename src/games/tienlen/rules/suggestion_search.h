#pragma once

// The suggestion searches that the Tien Len and Sam rulebooks share: each engine hands in its own
// copy, find and beat operations and the types to try; the loops over types and candidates, the
// dropping of failed candidates and the exchange of the tapped card are the same for both.

#include <optional>
#include <span>

#include "games/tienlen/rules/card_list.h"

namespace games::tienlen {

struct SearchRules {
  // Working copy of a list in the engine's encoding.
  CardList (*copy)(const CardList& cards);
  // The lowest set of a type (the engine's type as an int) in a list; empty when there is none.
  CardList (*find)(int type, const CardList& cards);
  // Whether `selection` may be played on `board` (an empty board: any combination).
  bool (*beats)(const CardList& board, const CardList& selection);
  // Whether a type is one of the engine's straights (trimmed or cut to the board's length).
  bool (*is_straight)(int type);
};

// A set of one of `types` from `sorted_hand` that may be played on `board` (holding
// `selected_card` when given), or an empty list.
CardList SearchPlayable(const SearchRules& rules, std::span<const int> types, const CardList& board,
                        const CardList& sorted_hand,
                        const std::optional<table::Class_LaBai>& selected_card);

// A set from `hand` that holds the selection, or an empty list: of one of `one_rank_types` when
// the selection holds one rank, otherwise of one of `run_types`.
CardList SearchCompletion(const SearchRules& rules, std::span<const int> one_rank_types,
                          std::span<const int> run_types, const CardList& hand,
                          const CardList& selected, const table::Class_LaBai& last_selected_card);

// True when every selected card has the rank of the first.
bool OfOneRank(const CardList& selected);

}  // namespace games::tienlen
