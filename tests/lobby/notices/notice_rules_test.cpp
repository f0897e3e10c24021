// The notices' arithmetic: the instant notice's text, the events rows by list and kind, the
// reward slots of a claim, the server grant's line, the dice countdown and the rules lookup.
#include "lobby/notices/notice_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lobby::notices {
namespace {

using net::KieuXemThongBaoSK;

// Calls the notice rules as plain functions on literal values, with no scene, clock or connection
// behind them. Where a rule has several branches, a table of cases runs through one loop, and the
// expected numbers fix the layout and text that the popups show. Limits are tested on both sides
// or at their extremes, such as zero, negative and very large counts.
TEST(NoticeRulesTest, TickerTextRepeatsTheMessageWithItsGapAndCutsTheServersCount) {
  const std::string gap(27, ' ');
  EXPECT_EQ(TickerText("abc", 2), "abc" + gap + "abc" + gap);
  EXPECT_EQ(TickerText("abc", 0), "");
  EXPECT_EQ(TickerText("abc", -3), "");
  // One copy of "x" takes 1 + 27 = 28 characters, so the size shows that 500 copies were cut to
  // kMaxTickerRepeats.
  EXPECT_EQ(TickerText("x", 500).size(), (1 + gap.size()) * kMaxTickerRepeats);
  EXPECT_DOUBLE_EQ(TickerSeconds(0), 10);  // an empty notice still scrolls for 10 s
  EXPECT_DOUBLE_EQ(TickerSeconds(2000), 27);
}

TEST(NoticeRulesTest, EventRowsByListKindAndLink) {
  constexpr uint8_t kAdmin = 0, kEvent = 1, kWheel = 6, kGift = 7;
  struct Case {
    KieuXemThongBaoSK view;
    uint8_t kind;
    bool link;
    const char* picture;
    RowAction action;
    float separator_below;  // under the body's bottom
  } cases[] = {
      {KieuXemThongBaoSK::QuaTang, kWheel, false, "Avatar/sk5", RowAction::kWheel, 100},
      {KieuXemThongBaoSK::QuaTang, kGift, true, "Avatar/sk2", RowAction::kGiftCode, 100},
      {KieuXemThongBaoSK::CaNhan, kEvent, true, "Avatar/sk4", RowAction::kNone, 60},
      {KieuXemThongBaoSK::All, kAdmin, false, "Avatar/sk1", RowAction::kNone, 60},
      {KieuXemThongBaoSK::All, kEvent, false, "Avatar/sk3", RowAction::kNone, 60},
      {KieuXemThongBaoSK::All, kEvent, true, "Avatar/sk3", RowAction::kLink, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + (c.link ? " link" : ""));
    const EventRowLook look = EventRow(c.view, c.kind, c.link, 40);
    EXPECT_EQ(look.picture, c.picture);
    EXPECT_EQ(look.action, c.action);
    // y grows upwards, so a body 40 high ends at -40; the separator then lies at -140 under a row
    // with a button and at -100 under one without.
    EXPECT_EQ(look.separator.y, -40 - c.separator_below);
    EXPECT_EQ(look.button_label.empty(), c.action == RowAction::kNone);
    if (c.action != RowAction::kNone) {
      // The button sits 40 under the body's bottom, between it and the separator at -140.
      EXPECT_EQ(look.button.y, -80);
    }
  }
}

TEST(NoticeRulesTest, TitlesPastFortyFiveCharactersAreCut) {
  const std::string whole(45, 'a');
  EXPECT_EQ(EventTitle(whole), whole);
  // The cut keeps 44 characters and adds two dots; a title of exactly 45 stays whole.
  EXPECT_EQ(EventTitle(std::string(46, 'a')), std::string(44, 'a') + "..");
}

TEST(NoticeRulesTest, RewardSlotsAreLaidOutByTheRewardsShown) {
  struct Case {
    std::vector<int32_t> kinds;
    std::vector<int64_t> amounts;
    // Slots stand 270 apart and centred on 0, counted after the dropped rewards are gone: two
    // shown give -135 and 135.
    std::vector<float> xs;
  } cases[] = {
      {{1}, {50000}, {0}},
      {{1, 2}, {50000, 5}, {-135, 135}},
      {{1, 2, 3}, {1, 2, 3}, {-270, 0, 270}},
      {{1, 2, 3, 1}, {1, 2, 3, 4}, {-270, 0, 270}},  // the fourth is not shown
      {{9, 2}, {1, 5}, {0}},                         // an unknown kind is skipped
      {{1, 2}, {7}, {0}},                            // an amount short: its kind goes
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    const auto slots = RewardSlots(c.kinds, c.amounts);
    // Stops the test on a wrong count, since the loop below indexes c.xs by slot.
    ASSERT_EQ(slots.size(), c.xs.size());
    for (size_t i = 0; i < slots.size(); ++i) {
      EXPECT_EQ(slots[i].at.x, c.xs[i]);
      EXPECT_EQ(slots[i].at.y, 30);
    }
  }
  const auto spins = RewardSlots(std::vector<int32_t>{2, 1, 2}, std::vector<int64_t>{5, 100, 3});
  EXPECT_EQ(spins[0].sprite, "itemVQMM");
  EXPECT_EQ(spins[0].label_key, "slVQMM");
  EXPECT_EQ(spins[1].sprite, "iconShop_Tien8");
  // Adds up the spin slots alone, 5 + 3; the 100 gold between them does not count.
  EXPECT_EQ(WheelSpins(spins), 8);
}

TEST(NoticeRulesTest, GrantLinesAreGreenOnlyAboveZero) {
  EXPECT_EQ(GrantLine(20000), "[00FF01FF]+ 20,000[-] Xu");
  EXPECT_EQ(GrantLine(-2000), "[FF0000FF]- 2,000[-] Xu");
  EXPECT_EQ(GrantLine(0), "[FF0000FF]- 0[-] Xu");
  // The lowest 64-bit value has no positive counterpart, so plain negation would overflow. The
  // check covers the colour and sign and leaves the digits open.
  EXPECT_NE(GrantLine(INT64_MIN).find("[FF0000FF]- "), std::string::npos);
}

TEST(NoticeRulesTest, CountdownShowsTheRoundedSecondsWithinAMinute) {
  // Seconds are rounded first and then reduced to the minute: 9.5 gives "10", 60 gives "00", and
  // -0.6 becomes -1 and keeps its sign as "-01".
  const struct {
    float left;
    const char* shown;
  } cases[] = {{75, "15"}, {9.5f, "10"}, {9.4f, "09"}, {60, "00"}, {0.4f, "00"}, {-0.6f, "-01"}};
  for (const auto& c : cases) EXPECT_EQ(CountdownText(c.left), c.shown) << c.left;
}

TEST(NoticeRulesTest, RulesLookupTakesTheFirstExactKey) {
  ListLuatChoi rules;
  // The lower-case entry comes first to show that case matters, and the doubled key shows that the
  // earlier entry wins.
  rules.LuatChoiContent = {{"gtlmn", "lower"}, {"GTLMN", "first"}, {"GTLMN", "second"}};
  EXPECT_EQ(LayNoiDungLuatChoi(rules, "GTLMN"), "first");
  EXPECT_EQ(LayNoiDungLuatChoi(rules, "GSam"), "");
  EXPECT_EQ(LayNoiDungLuatChoi({}, "GTLMN"), "");
  EXPECT_EQ(KeyGame(core::EnumGameId::GPhom), "GPhom");
}

}  // namespace
}  // namespace lobby::notices
