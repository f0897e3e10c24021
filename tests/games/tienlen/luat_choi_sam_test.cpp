/*
 * Checks the Sam rules through tables of hands written as text, each row giving the input and the
 * expected answer. The rows are parsed into cards, passed to the static functions of
 * `LuatChoiSam`, and card results are turned back into text, so order counts in a comparison.
 * Suggestions are first sorted by value, which makes them independent of the order the rules
 * return. The thread through all the tables is the double role of ace and two: low in a run such
 * as A 2 3, high elsewhere.
 */
#include "games/tienlen/rules/luat_choi_sam.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "games/tienlen/cards.h"

namespace games::tienlen {
namespace {

using testing::SamCards;
using testing::Text;
using L = LuatChoiSam;
using T = SamCardType;

table::Class_LaBai SamCard(std::string_view text) {
  return testing::Card(text, core::EnumGameId::GSam);
}

// `LayKieuBai` gets its cards in play order, not value order: by value A 2 3 would read 3 A 2 and
// the run would not be consecutive.
CardList InPlayOrder(std::string_view text) {
  CardList cards = SamCards(text);
  L::SapXepBai(cards, false, core::Dir::ASCENDING);
  return cards;
}

// With `by_value` false, ace and two move to the front when they form a low run: 3c 2d As becomes
// As 2d 3c. Without such a run they stay high, so Kc 2d 5s becomes 5s Kc 2d. With `by_value` true
// the run is ignored and the same three cards give 3c As 2d.
TEST(LuatChoiSamTest, SapXepBai) {
  struct Case {
    std::string cards;
    bool by_value;
    core::Dir dir;
    std::string sorted;
  };
  const std::vector<Case> cases = {
      {"3c 2d As", false, core::Dir::ASCENDING, "As 2d 3c"},
      {"4c 2d 3s", false, core::Dir::ASCENDING, "2d 3s 4c"},
      {"3c 2d As", true, core::Dir::ASCENDING, "3c As 2d"},
      {"Kc 2d 5s", false, core::Dir::ASCENDING, "5s Kc 2d"},
      {"As Kd Qs", false, core::Dir::ASCENDING, "Qs Kd As"},
      {"3c 2d As", false, core::Dir::DECENDING, "3c 2d As"},
      {"5s 9h 7c", true, core::Dir::DECENDING, "9h 7c 5s"},
  };
  for (const auto& c : cases) {
    CardList cards = SamCards(c.cards);
    L::SapXepBai(cards, c.by_value, c.dir);
    EXPECT_EQ(Text(cards), c.sorted) << c.cards;
  }
}

// `STRAIGHT_2` marks a run that uses the two as a low card, from A 2 3 up to the twelve cards 2 to
// K. No run passes through the top, so K A 2 and Q K A 2 3 are nothing, and runs of pairs take no
// twos, high or low.
TEST(LuatChoiSamTest, LayKieuBai) {
  const std::vector<std::pair<std::string, T>> cases = {
      {"", T::NONE},
      {"2s", T::ONE_CARD},
      {"2s 2h", T::PAIR},
      {"As 2d 3c", T::STRAIGHT_2},
      {"2s 3d 4c", T::STRAIGHT_2},
      {"Qs Kd Ac", T::STRAIGHT},
      {"Ks Ad 2c", T::NONE},
      {"As 2d 3c 4h 5s", T::STRAIGHT_2},
      {"2s 3d 4c 5h 6s 7s 8s 9s 10s Js Qs Ks", T::STRAIGHT_2},
      {"Qs Ks As 2s 3s", T::NONE},
      {"3s 4d 5c", T::STRAIGHT},
      {"As 2d 2h 3c", T::NONE},
      {"3s 3h 4s 4h 5s 5h", T::THREE_STRAIGHT_PAIR},
      {"Qs Qh Ks Kh As Ah 2s 2h", T::NONE},
      {"As Ah 2s 2h 3s 3h", T::NONE},
      {"9s 9h 10s 10h Js Jh Qs Qh", T::FOUR_STRAIGHT_PAIR},
  };
  for (const auto& [text, type] : cases) {
    EXPECT_EQ(L::LayKieuBai(InPlayOrder(text)), type) << text;
  }
}

// The result is compared unsorted. Where a rank of a straight has two cards the later one is
// taken: 3s 4s 5s 5h gives 5h, and As Ah 2s 3s gives Ah. `FOUR_STRAIGHT_PAIR` yields an empty list
// even for a hand that holds four consecutive pairs.
TEST(LuatChoiSamTest, LayBaiTheoKieu) {
  struct Case {
    T type;
    std::string cards, found;
  };
  const std::vector<Case> cases = {
      {T::STRAIGHT, "3s 4s 5s 5h", "3s 4s 5h"},
      {T::STRAIGHT, "Ks As 2s", ""},
      {T::STRAIGHT, "Js Qs Ks As 2s", "Js Qs Ks As"},
      {T::STRAIGHT_2, "As 2s 3s 3h", "As 2s 3h"},
      {T::STRAIGHT_2, "As Ah 2s 3s", "Ah 2s 3s"},
      {T::STRAIGHT_2, "3s 4d 5c", "3s 4d 5c"},
      {T::STRAIGHT_2, "Qs Ks As", ""},
      {T::THREE_STRAIGHT_PAIR, "Qs Qh Ks Kh As Ah 2s 2h", "Qs Qh Ks Kh As Ah"},
      {T::FOUR_STRAIGHT_PAIR, "3s 3c 4s 4h 5d 5h 6s 6h", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(L::LayBaiTheoKieu(c.type, SamCards(c.cards))), c.found)
        << static_cast<int>(c.type) << " in " << c.cards;
  }
}

// Suits do not break ties here: 7h fails on 7s, and 2h on 2s. Straights compare as runs, so 2 3 4
// beats A 2 3 and loses to 3 4 5, although the two is the strongest single. A four beats one two
// or a pair of twos, while three consecutive pairs beat one two but not the pair.
TEST(LuatChoiSamTest, CoTheDanhbai) {
  struct Case {
    std::string board, selection;
    bool beats;
  };
  const std::vector<Case> cases = {
      {"", "As 2d 3c", true},
      {"", "Ks As 2s", false},
      {"7s", "7h", false},
      {"7h", "8s", true},
      {"Ah", "2s", true},
      {"2s", "2h", false},
      {"7s 7c", "7d 7h", false},
      {"7s 7c", "8s 8c", true},
      {"As 2d 3c", "2s 3d 4c", true},
      {"2s 3d 4c", "3s 4d 5c", true},
      {"3s 4d 5c", "As 2d 3c", false},
      {"Js Qd Kc", "Qs Kd Ac", true},
      {"As 2d 4c", "3s 4d 5c", false},
      {"2s 3d 4c", "As 2h 3h", false},
      {"As 2d 3c 4h", "3s 4s 5s 6s", true},
      {"2s", "5s 5c 5d 5h", true},
      {"2s 2h", "5s 5c 5d 5h", true},
      {"2s 2h", "3s 3h 4s 4h 5s 5h", false},
      {"2s", "3s 3h 4s 4h 5s 5h", true},
      {"9s 9c 9d 9h", "3s 3h 4s 4h 5s 5h 6s 6h", true},
      {"3s 3h 4s 4h 5s 5h", "4s 4c 5c 5d 6s 6h", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(L::CoTheDanhbai(SamCards(c.board), SamCards(c.selection)), c.beats)
        << c.selection << " on " << c.board;
  }
}

// The call removes the played cards from `hand` itself and answers whether twos are all that
// remains. 5s 2c 2h after 5s leaves 2c 2h, true; playing the last 2s leaves nothing, which is
// false. A card not held, such as 9d, changes nothing.
TEST(LuatChoiSamTest, CheckCon2Cuoi) {
  struct Case {
    std::string hand, played;
    bool only_twos;
    std::string left;
  };
  const std::vector<Case> cases = {
      {"5s 2c 2h", "5s", true, "2c 2h"}, {"5s 2c 2h", "", false, "5s 2c 2h"},
      {"2s", "2s", false, ""},           {"5s 6s 2h", "5s", false, "6s 2h"},
      {"5s 2h", "9d", false, "5s 2h"},
  };
  for (const auto& c : cases) {
    CardList hand = SamCards(c.hand);
    // Played cards are separate objects, found in the hand by value.
    EXPECT_EQ(L::CheckCon2Cuoi(hand, SamCards(c.played)), c.only_twos) << c.hand;
    // Must follow the call, because it reads the hand that the call has changed.
    EXPECT_EQ(Text(hand), c.left);
  }
}

// Leading with both 3s 4s 5s and As 2d 3c in hand, the ordinary straight is preferred. Against 2s
// 3s 4s, the run A to 5 is cut to the board's length from its high end, giving 3h 4h 5h. Tapping
// 9s against 9d suggests nothing, as an equal rank does not beat it.
TEST(LuatChoiSamTest, LayBaiCoTheDanh) {
  struct Case {
    std::string board, hand, tapped, suggestion;
  };
  const std::vector<Case> cases = {
      {"2s 2c", "2d 2h 5s", "", ""},
      {"2s 2c", "5s 5c 5d 5h 2d 2h", "", "5s 5c 5d 5h"},
      {"", "As 2d 3c 7h Jd", "", "3c As 2d"},
      {"", "3s 4s 5s As 2d 3c", "", "3s 4s 5s"},
      {"4s 5s 6s", "5c 6c 7c", "7c", "5c 6c 7c"},
      {"4s 5s 6s", "5c 6c 7c", "", "5c 6c 7c"},
      {"As 2s 3s", "2h 3h 4h 9c", "", "3h 4h 2h"},
      {"2s 3s 4s", "As 2h 3h 9c", "", ""},
      {"2s 3s 4s", "As 2h 3h 4h 5h", "", "3h 4h 5h"},
      {"7s", "7h 8s", "", "8s"},
      {"9d", "5s 9s 9h", "9s", ""},
      {"9d", "5s 10s 10h", "10h", "10h"},
  };
  for (const auto& c : cases) {
    // The empty text has to be caught before `SamCard`, whose parser reads the last character as
    // the suit.
    const std::optional<table::Class_LaBai> tapped =
        c.tapped.empty() ? std::nullopt : std::optional(SamCard(c.tapped));
    EXPECT_EQ(Text(SortedByValue(L::LayBaiCoTheDanh(SamCards(c.board), SamCards(c.hand), tapped))),
              c.suggestion)
        << c.hand << " on " << c.board << " tapped " << c.tapped;
  }
}

// Grows a partial selection to the largest combination around it: 5s 6s takes 7s and 8s too, and
// 7s 7d takes 7c. As 2d grows upwards through 3c and 4h but leaves 9h. Ks 2s gives nothing, since
// no run joins king and two.
TEST(LuatChoiSamTest, LayBaiCoTheDanh2) {
  struct Case {
    std::string hand, selected, last, completion;
  };
  const std::vector<Case> cases = {
      {"As 2d 3c 9h", "As 2d", "2d", "3c As 2d"}, {"As 2d 3c 4h 9h", "As 2d", "2d", "3c 4h As 2d"},
      {"7s 7c 7d 9h", "7s 7d", "7d", "7s 7c 7d"}, {"5s 6s 7s 8s", "5s 6s", "6s", "5s 6s 7s 8s"},
      {"Ks As 2s 3s", "Ks 2s", "2s", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(SortedByValue(
                  L::LayBaiCoTheDanh2(SamCards(c.hand), SamCards(c.selected), SamCard(c.last)))),
              c.completion)
        << c.selected << " in " << c.hand;
  }
}

}  // namespace
}  // namespace games::tienlen
