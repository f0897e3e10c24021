#pragma once

// The client's rulebook for Tien Len Mien Nam: static operations on card lists that tell a set's
// combination type, whether a set may be played on the board, the lowest set of a type, what the
// player could play, and the display order of a hand. The server alone decides what is legal; the
// tables use these answers to light the play button and the playable cards, to refuse a selection
// before sending it, and to pre-select a combination when a card is tapped.
//
// Cards are read by `Value` (0 the three of spades ... 51 the two of hearts, so ascending `Value`
// is ascending strength, suits settling equal ranks), `Rank` and `Index`. Every operation takes
// lists and returns new lists; the searches work on copies, so their sets hold copies that callers
// match to their hand by `Value`. An empty list stands for "none".

#include <cstdint>
#include <optional>

#include "games/tienlen/rules/card_list.h"

namespace games::tienlen {

enum class TlmnCardType : std::int32_t {
  NONE = 0,
  ONE_CARD = 1,
  PAIR = 2,
  THREE_OF_KIND = 3,
  FOUR_OF_KIND = 4,
  STRAIGHT = 5,             // three or more successive ranks 3..A, one card each, no two
  THREE_STRAIGHT_PAIR = 6,  // three pairs of successive ranks, no two
  FOUR_STRAIGHT_PAIR = 7,   // four pairs of successive ranks, no two
};

class LuatChoiTienLenMienNam {
 public:
  // The type of a list in ascending `Value` order.
  static TlmnCardType LayKieuBai(const CardList& cards);
  // The lowest set of `type` in `cards` (any order); empty when there is none. Runs of pairs are
  // found whole (8 cards for four pairs) through THREE_STRAIGHT_PAIR; FOUR_STRAIGHT_PAIR and NONE
  // give an empty list.
  static CardList LayBaiTheoKieu(TlmnCardType type, const CardList& cards);
  // Whether `selection` (any order) may be played on `board` (ascending; empty when leading).
  static bool CoTheDanhBai(const CardList& board, const CardList& selection);
  // A set of the hand that may be played on the board, holding `selected_card` when given;
  // empty when there is none. On an empty board single cards are never suggested.
  static CardList LayBaiCoTheDanh(const CardList& board, const CardList& hand,
                                  const std::optional<table::Class_LaBai>& selected_card);
  // When leading with several cards selected: the set of the hand that completes the selection
  // (the largest group of one rank, else the lowest run of pairs or straight holding every
  // selected rank and `last_selected_card`'s); empty when there is none.
  static CardList LayBaiCoTheDanh2(const CardList& hand, const CardList& selected,
                                   const table::Class_LaBai& last_selected_card);
  // Replaces `hand` by its display order: groups first (fours, runs of pairs, then straights
  // when `group_straights`, else triples and pairs), each type from the lowest up, then the rest
  // ascending. A permutation of the caller's own cards (`Selected` and `Index` kept).
  static void SapXepBai(CardList& hand, bool group_straights);
  // A working copy: new cards with the Tien Len decoding of each card's `Value` and `Index`.
  static CardList TaoLaiBaiTLMN(const CardList& cards);
};

}  // namespace games::tienlen
