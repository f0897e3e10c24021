#pragma once

// The client's rulebook for Sam, built like the Tien Len one with Sam's rules: suits never decide,
// a straight may also run with the ace low (A-2-3 ...), and a hand must not be left holding only
// twos. Hands are sorted for display by LuatChoiTienLenMienNam::SapXepBai; this engine's
// SapXepBai orders lists for its own classification.
//
// `SamCardType` numbers are this engine's own; the wire's play kind is `table::KieuBaiDanh`,
// which numbers the runs of pairs differently.

#include <cstdint>
#include <optional>

#include "core/tool.h"
#include "games/tienlen/rules/card_list.h"

namespace games::tienlen {

enum class SamCardType : std::int32_t {
  NONE = 0,
  ONE_CARD = 1,
  PAIR = 2,
  THREE_OF_KIND = 3,
  FOUR_OF_KIND = 4,
  STRAIGHT = 5,             // successive ranks 3 up to ace, no two
  STRAIGHT_2 = 6,           // successive ranks ace-low (A, 2, 3 ... K) holding a two
  THREE_STRAIGHT_PAIR = 7,  // three pairs of successive ranks, no two
  FOUR_STRAIGHT_PAIR = 8,   // four pairs of successive ranks, no two
};

class LuatChoiSam {
 public:
  // Replaces `cards` by a new list ordered by `Value` when `by_value`; otherwise by `Rank` (ace
  // low) when it holds a two together with an ace or a three, and by `Value` when not. Stable.
  static void SapXepBai(CardList& cards, bool by_value, core::Dir direction);
  // The lowest set of `type`; empty when there is none (FOUR_STRAIGHT_PAIR and NONE: always).
  static CardList LayBaiTheoKieu(SamCardType type, const CardList& cards);
  // The type of a list in the order SapXepBai (by_value false) gives.
  static SamCardType LayKieuBai(const CardList& cards);
  // Whether `selection` may be played on `board` (empty when leading).
  static bool CoTheDanhbai(const CardList& board, const CardList& selection);
  // Takes the played cards out of `hand` by `Value` (callers pass a copy) and tells whether the
  // hand would then hold at least one card and only twos.
  static bool CheckCon2Cuoi(CardList& hand, const CardList& played);
  // As LuatChoiTienLenMienNam::LayBaiCoTheDanh, with Sam's types and beat test.
  static CardList LayBaiCoTheDanh(const CardList& board, const CardList& hand,
                                  const std::optional<table::Class_LaBai>& selected_card);
  // As LuatChoiTienLenMienNam::LayBaiCoTheDanh2; an ace and a two grow into the lowest ace-low
  // straight that holds them.
  static CardList LayBaiCoTheDanh2(const CardList& hand, const CardList& selected,
                                   const table::Class_LaBai& last_selected_card);
  // A working copy: new cards with the Sam decoding of each card's `Value` and `Index`.
  static CardList TaoLaiBaiSam(const CardList& cards);
};

}  // namespace games::tienlen
