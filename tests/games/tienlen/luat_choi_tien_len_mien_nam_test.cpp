/*
 * Checks the Tien Len Mien Nam rules with tables of hands in text form: naming a combination,
 * comparing it with the board, finding one in a hand, arranging the hand and suggesting a play.
 * Each row is parsed into cards, run through a static function of `LuatChoiTienLenMienNam` and
 * compared as text or as a plain value. Boards are passed sorted, whereas selections and hands go
 * in as written. Suggestions are sorted before comparison, but the results of `LayBaiTheoKieu` and
 * `SapXepBai` are not, because their order is part of what is tested.
 */
#include "games/tienlen/rules/luat_choi_tien_len_mien_nam.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "games/tienlen/cards.h"

namespace games::tienlen {
namespace {

using testing::Card;
using testing::Cards;
using testing::Text;
using L = LuatChoiTienLenMienNam;
using T = TlmnCardType;

// Value order is rank first, then suit (s, c, d, h), the order in which `LayKieuBai` and the
// boards receive their cards here.
CardList Sorted(std::string_view text) { return SortedByValue(Cards(text)); }

// A two fits into no run, neither K A 2 nor A 2 3, and not into pairs either. Runs of pairs count
// at exactly three or four pairs: five pairs are `NONE`, as are seven cards with an unpaired 6s.
TEST(LuatChoiTienLenMienNamTest, LayKieuBai) {
  const std::vector<std::pair<std::string, T>> cases = {
      {"", T::NONE},
      {"7d", T::ONE_CARD},
      {"3s 3h", T::PAIR},
      {"3s 4s", T::NONE},
      {"5s 5d 5h", T::THREE_OF_KIND},
      {"2s 2c 2d 2h", T::FOUR_OF_KIND},
      {"3s 4d 5c", T::STRAIGHT},
      {"Qs Ks As", T::STRAIGHT},
      {"3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As", T::STRAIGHT},
      {"Ks As 2s", T::NONE},
      {"As 2s 3s", T::NONE},
      {"3s 4d 4h 5c", T::NONE},
      {"3s 4d 6c", T::NONE},
      {"3s 3h 4s 4h 5s 5h", T::THREE_STRAIGHT_PAIR},
      {"3s 3h 4s 4h 5s 5h 6s 6h", T::FOUR_STRAIGHT_PAIR},
      {"3s 3h 4s 4h 5s 5h 6s 6h 7s 7h", T::NONE},
      {"Qs Qh Ks Kh As Ah", T::THREE_STRAIGHT_PAIR},
      {"Ks Kh As Ah 2s 2h", T::NONE},
      {"3s 3h 3d 4s 4h 5s", T::NONE},
      {"3s 3h 4s 4h 5s 5h 6s", T::NONE},
  };
  for (const auto& [text, type] : cases) {
    EXPECT_EQ(L::LayKieuBai(Sorted(text)), type) << text;
  }
}

// Suit decides between equal ranks: 7h is number 4*4+3 = 19 and 7d is 18, so 7s 7h beats 7c 7d by
// its highest card. Straights need equal length, so 6 to 9 fails on 3 4 5. Fours and runs of pairs
// can beat twos, yet a four does not beat a king, and three twos withstand both a four and four
// pairs.
TEST(LuatChoiTienLenMienNamTest, CoTheDanhBai) {
  struct Case {
    std::string board, selection;
    bool beats;
  };
  const std::vector<Case> cases = {
      {"", "3s 4d 5c", true},
      {"", "3s 4s", false},
      {"7c 7d", "7s 7h", true},
      {"7s 7h", "7c 7d", false},
      {"4d 5d 6d", "4s 5s 6h", true},
      {"2s", "2h", true},
      {"2h", "2s", false},
      {"3s 4d 5c", "6s 7s 8s 9s", false},
      {"9d", "10s Js", false},
      {"2s", "5s 5c 5d 5h", true},
      {"2s 2h", "5s 5c 5d 5h", true},
      {"2s", "3s 3h 4s 4h 5s 5h", true},
      {"2s 2h", "3s 3h 4s 4h 5s 5h", false},
      {"2s 2h", "3s 3h 4s 4h 5s 5h 6s 6h", true},
      {"9s 9c 9d 9h", "3s 3h 4s 4h 5s 5h 6s 6h", true},
      {"9s 9c 9d 9h", "3s 3h 4s 4h 5s 5h", false},
      {"3s 3h 4s 4h 5s 5h", "9s 9c 9d 9h", true},
      {"3s 3h 4s 4h 5s 5h", "4c 4d 5c 5d 6s 6h", true},
      {"2s 2c 2d", "3s 3c 3d 3h", false},
      {"2s 2c 2d", "3s 3h 4s 4h 5s 5h 6s 6h", false},
      {"Ks", "5s 5c 5d 5h", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(L::CoTheDanhBai(Sorted(c.board), Cards(c.selection)), c.beats)
        << c.selection << " on " << c.board;
  }
}

// Singles, pairs and triples come from the lowest rank that has enough cards. A straight skips a
// lone low card, so 3s 5s 6s 7s gives 5s 6s 7s, and takes the higher suit at its top, 5h over 5s.
// `THREE_STRAIGHT_PAIR` returns a run of four pairs whole, while asking for `FOUR_STRAIGHT_PAIR`
// returns nothing.
TEST(LuatChoiTienLenMienNamTest, LayBaiTheoKieu) {
  struct Case {
    T type;
    std::string cards, found;
  };
  const std::vector<Case> cases = {
      {T::ONE_CARD, "9h 4s 2c", "4s"},
      {T::ONE_CARD, "", ""},
      {T::PAIR, "9s 4h 9h 4s 9d", "4s 4h"},
      {T::THREE_OF_KIND, "8s 8c 8d 8h", "8s 8c 8d"},
      {T::FOUR_OF_KIND, "8s 8c 8d 9h", ""},
      {T::STRAIGHT, "3s 3h 4d 5c 6s 7h 9s", "3s 4d 5c 6s 7h"},
      {T::STRAIGHT, "3s 4s 5s 5h", "3s 4s 5h"},
      {T::STRAIGHT, "3s 5s 6s 7s", "5s 6s 7s"},
      {T::STRAIGHT, "2s 2h As", ""},
      {T::STRAIGHT, "Qs Ks As 2s", "Qs Ks As"},
      {T::THREE_STRAIGHT_PAIR, "3s 3c 3h 4s 4h 5d 5h", "3s 3c 4s 4h 5d 5h"},
      {T::THREE_STRAIGHT_PAIR, "3s 3c 4s 4h 5d 5h 6s 6h 7s", "3s 3c 4s 4h 5d 5h 6s 6h"},
      {T::THREE_STRAIGHT_PAIR, "3s 3c 4s 4h 6d 6h", ""},
      {T::FOUR_STRAIGHT_PAIR, "3s 3c 4s 4h 5d 5h 6s 6h", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(L::LayBaiTheoKieu(c.type, Cards(c.cards))), c.found)
        << static_cast<int>(c.type) << " in " << c.cards;
  }
}

// `straights` chooses which groups are taken out first. For the long hand, true takes 3 to 7 and J
// Q K, leaving 3h and the nines behind them; false takes the three nines, then the pair of threes,
// and then the remaining cards by value.
TEST(LuatChoiTienLenMienNamTest, SapXepBai) {
  struct Case {
    std::string hand;
    bool straights;
    std::string sorted;
  };
  const std::string hand = "3s 3h 4d 5c 6s 7h 9s 9d 9h Jc Qd Ks 2h";
  const std::vector<Case> cases = {
      {hand, true, "3s 4d 5c 6s 7h Jc Qd Ks 3h 9s 9d 9h 2h"},
      {hand, false, "9s 9d 9h 3s 3h 4d 5c 6s 7h Jc Qd Ks 2h"},
      {"2h 9d 4s Kc", true, "4s 9d Kc 2h"},
      // A four is taken before a run of pairs could use it, a run before its pairs.
      {"5s 5c 5d 5h 6s 6h 7s 7h 4s 4h", false, "5s 5c 5d 5h 4s 4h 6s 6h 7s 7h"},
      {"3s 3h 4s 4h 5s 5h 8s 8h", false, "3s 3h 4s 4h 5s 5h 8s 8h"},
      {"", true, ""},
  };
  for (const auto& c : cases) {
    CardList cards = Cards(c.hand);
    // Marks one card so the loop below can see whether the flag travels with it through the sort.
    // The empty hand has no element 0 to mark.
    if (!cards.empty()) cards[0].Selected = true;
    L::SapXepBai(cards, c.straights);
    EXPECT_EQ(Text(cards), c.sorted) << c.hand;
    // The caller's cards, with their slots and selection.
    for (const auto& card : cards) {
      // `Index` is the card's position in the original text, so it finds the same card in a
      // freshly parsed hand. A sort that renumbered the slots or swapped values would fail here.
      const auto original = Cards(c.hand)[card.Index];
      EXPECT_EQ(card.Value, original.Value);
      EXPECT_EQ(card.Selected, card.Index == 0);
    }
  }
}

// A tapped card must be part of the suggestion, or there is none. With 3c to 8c against 4s 5s 6s,
// tapping 4c gives 4c 5c 6c, which wins because 6c outranks 6s; tapping 3c gives nothing, since 3
// 4 5 is too low. When leading, tapping 5h exchanges it for the 5c of the straight, and a tapped
// card not in the hand gives an empty result.
TEST(LuatChoiTienLenMienNamTest, LayBaiCoTheDanh) {
  struct Case {
    std::string board, hand, tapped, suggestion;
  };
  const std::vector<Case> cases = {
      // Leading: never single cards; straights come before pairs.
      {"", "3s 5d 7c 9h Jd", "", ""},
      {"", "3s 4d 5c 8s 8h", "", "3s 4d 5c"},
      {"", "8s 8h 8d 9c", "", "8s 8d 8h"},
      {"", "3s 3h 4s 4h 5s 5h 9s 9c 9d 9h", "", "3s 3h 4s 4h 5s 5h"},
      {"", "3s 4d 5c 8s 8h", "8h", "8s 8h"},
      {"", "3s 4d 5c 6d 8s 8h", "5h", ""},
      {"", "3s 4d 5c 6d 8s 8h", "5c", "3s 4d 5c 6d"},
      {"", "3s 4d 5c 5h 6d", "5h", "3s 4d 5h 6d"},
      // A single: 5s and 9s fail and are dropped.
      {"9d", "5s 9s 9h", "", "9h"},
      {"9d", "5s 9s 9h", "9h", "9h"},
      // The tapped card was already dropped as a failed single: the exchange fails, no hole.
      {"9d", "5s 9s 9h", "9s", ""},
      {"9d", "5s 9s 10c 10h", "10h", "10h"},
      {"7c 7d", "7s 7h 8s 8h", "8h", "8s 8h"},
      {"7c 7d", "7s 7h", "", "7s 7h"},
      {"7s 7h", "7c 7d 5s 5h", "", ""},
      // Twos are chopped by fours and runs of pairs.
      {"2h", "3s 3h 4s 4h 5s 5h Ks", "", "3s 3h 4s 4h 5s 5h"},
      {"2s 2c", "3s 3h 4s 4h 5s 5h 9s 9c 9d 9h", "", "9s 9c 9d 9h"},
      {"2s 2c", "3s 3h 4s 4h 5s 5h 6s 6c 6d 6h", "", "3s 3h 4s 4h 5s 5h 6s 6c"},
      {"2s 2c", "2d 2h", "", "2d 2h"},
      {"9s 9c 9d 9h", "3s 3h 4s 4h 5s 5h 6s 6h", "", "3s 3h 4s 4h 5s 5h 6s 6h"},
      {"5s 5c 5d 5h", "Js Jc Jd Jh", "", "Js Jc Jd Jh"},
      {"2s 2c 2d", "As Ac Ad Ah", "", ""},
      // Straights: trimmed to the board's length, keeping the high part.
      {"4s 5s 6s", "3c 4c 5c 6c 7c 8c", "", "6c 7c 8c"},
      {"4s 5s 6s", "3c 4c 5c 6c 7c 8c", "7c", "6c 7c 8c"},
      {"4s 5s 6s", "3c 4c 5c 6c 7c 8c", "4c", "4c 5c 6c"},
      {"4s 5s 6s", "3c 4c 5c 6c 7c 8c", "3c", ""},
      {"4s 5s 6s", "3c 4c 5c 6c 7c 8c", "6c", "6c 7c 8c"},
      {"4s 5s 6s 7s", "5c 6c 7c", "", ""},
      {"8s 9s 10s", "3c 4c 5c 9c 10c Jc", "", "9c 10c Jc"},
      {"", "", "", ""},
      {"3s 4s", "5s 6s 7s", "", ""},
  };
  for (const auto& c : cases) {
    // No tap is passed as `nullopt`, not as a parsed empty text, which has no suit character to
    // read.
    const std::optional<table::Class_LaBai> tapped =
        c.tapped.empty() ? std::nullopt : std::optional(Card(c.tapped));
    EXPECT_EQ(Text(SortedByValue(L::LayBaiCoTheDanh(Sorted(c.board), Cards(c.hand), tapped))),
              c.suggestion)
        << c.hand << " on " << c.board << " tapped " << c.tapped;
  }
}

// The selection grows in both directions and keeps its own suits: 5h 7s in 3 to 7 stays on 5h
// rather than 5s. Js Kh fills in Qs and reaches down to 9s, leaving 3c out. 3s 7s fails at the
// missing five. 3h 4s becomes three full pairs, but in a hand of five consecutive pairs the result
// is empty, as such a run is no valid combination.
TEST(LuatChoiTienLenMienNamTest, LayBaiCoTheDanh2) {
  struct Case {
    std::string hand, selected, last, completion;
  };
  const std::vector<Case> cases = {
      {"7s 7c 7d 9h", "7s 7d", "7d", "7s 7c 7d"},
      {"7s 7c 7d 7h 9h", "7s 7d", "7d", "7s 7c 7d 7h"},
      {"7s 7d 9h", "7s 7d", "7d", "7s 7d"},
      {"3s 4s 5s 6s 7s 8s", "5s 6s", "6s", "3s 4s 5s 6s 7s 8s"},
      {"3s 4s 5s 5h 6s 7s", "5h 7s", "7s", "3s 4s 5h 6s 7s"},
      {"3s 3h 4s 4h 5s 5h 6c", "3h 4s", "4s", "3s 3h 4s 4h 5s 5h"},
      {"3s 3h 4s 4h 5s 5h 6s 6h 7s 7h", "3h 4s", "4s", ""},
      {"3s 4s 6s 7s 8s", "3s 7s", "7s", ""},
      {"9s 10s Js Qs Kh 3c", "Js Kh", "Kh", "9s 10s Js Qs Kh"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        Text(SortedByValue(L::LayBaiCoTheDanh2(Cards(c.hand), Cards(c.selected), Card(c.last)))),
        c.completion)
        << c.selected << " in " << c.hand;
  }
}

}  // namespace
}  // namespace games::tienlen
