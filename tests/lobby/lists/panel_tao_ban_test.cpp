// The table-creation popup: the carousel's layout and choice, previous and next, the seat toggles,
// confirming and closing.

#include "lobby/lists/panel_tao_ban.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists_fixture.h"
#include "lobby/lists/list_rules.h"
#include "net/command_codes.h"
#include "platform/localization/localization.h"
#include "platform/ui/input.h"

namespace lobby {
namespace {

using testing::Calls;

// Fills the table-creation popup through SetContent, drives it through its click handlers and
// reads its public fields back. The constructor shows the popup and steps one frame, and a test
// then calls Fill before it looks at anything. Xs, Visible and On flatten the items and toggles
// into vectors, so one comparison covers values, order and count. A choice is visible in chiSoChon
// and mucCuocChon at once, while the carousel's spring to it needs stepped time. Requests and hook
// calls are read from the fixture's records.
class TaoBanTest : public testing::ListsFixture {
 protected:
  TaoBanTest() {
    TaoBan().object().SetActive(true);
    tw.StepFrames(1);
  }
  // The first two lists run in parallel: bets[i] needs the balance minimums[i]. The seat counts
  // are a list of their own.
  void Fill(std::vector<int64_t> bets, std::vector<int64_t> minimums, std::vector<int32_t> seats) {
    TaoBan().SetContent(bets, minimums, seats);
  }
  std::vector<float> Xs() {
    std::vector<float> xs;
    for (const auto& item : TaoBan().dsItemMucCuoc) xs.push_back(item->object().local_position().x);
    return xs;
  }
  // The slots stand for 2, 4, 5 and 9 seats in that order, so seats {4, 2} give {true, true,
  // false, false}.
  std::vector<bool> Visible() {
    std::vector<bool> out;
    for (auto* t : TaoBan().Toggles()) out.push_back(t->object().active_self());
    return out;
  }
  std::vector<bool> On() {
    std::vector<bool> out;
    for (auto* t : TaoBan().Toggles()) out.push_back(t->value());
    return out;
  }
};

TEST_F(TaoBanTest, FillingLaysTheCarouselOutAndChoosesTheMiddleLevel) {
  Fill({1000, 20000, 300000}, {10000, 200000, 3000000}, {4, 2});
  EXPECT_EQ(TaoBan().lblTieuDe->text(), "TẠO BÀN " + platform::ui::Localize("GTLMN"));
  ASSERT_EQ(TaoBan().dsItemMucCuoc.size(), 3u);
  std::vector<int32_t> widths;
  for (const auto& item : TaoBan().dsItemMucCuoc) {
    EXPECT_EQ(item->dodaichu, item->lblMucCuoc->width());
    widths.push_back(item->dodaichu);
  }
  EXPECT_EQ(TaoBan().dsItemMucCuoc[1]->lblMucCuoc->text(), "20,000");
  // The positions depend on the measured label widths, so the expected ones come from the layout
  // rule fed with those same widths instead of fixed numbers.
  const auto expected = lists::ViTriMucCuocTaoBan(widths);
  EXPECT_EQ(Xs(),
            (std::vector<float>{static_cast<float>(expected[0]), static_cast<float>(expected[1]),
                                static_cast<float>(expected[2])}));
  EXPECT_FLOAT_EQ(TaoBan().dsItemMucCuoc[0]->object().local_position().y, Panel_TaoBan::kItemY);
  // The level chosen first is at size / 2: 3 levels give index 1, 1 gives 0, 2 give 1 and 5 give
  // 2.
  EXPECT_EQ(TaoBan().chiSoChon, 1);
  EXPECT_EQ(TaoBan().mucCuocChon, 20000);
  EXPECT_EQ(TaoBan().lblSoDuToiThieu->text(), "200,000");

  // The carousel springs to the chosen level, then keeps it.
  tw.Step(2);
  auto* center = TaoBan().scrollview->GetComponent<platform::ui::CenterOnChild>();
  EXPECT_EQ(center->centered_object(), &TaoBan().dsItemMucCuoc[1]->object());
  EXPECT_EQ(TaoBan().chiSoChon, 1);
}

TEST_F(TaoBanTest, OneTwoAndFiveLevels) {
  Fill({0}, {0}, {2});
  EXPECT_EQ(Xs(), (std::vector<float>{0}));
  EXPECT_EQ(TaoBan().chiSoChon, 0);
  EXPECT_EQ(TaoBan().dsItemMucCuoc[0]->lblMucCuoc->text(), "0");  // a bet of 0 shows "0"
  Fill({1, 2}, {1, 2}, {2});
  EXPECT_EQ(TaoBan().chiSoChon, 1);
  EXPECT_EQ(TaoBan().mucCuocChon, 2);
  Fill({1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {2});
  EXPECT_EQ(TaoBan().chiSoChon, 2);
  EXPECT_EQ(TaoBan().mucCuocChon, 3);
  // Counts the scene objects, which the item vector does not show: items left from the earlier
  // fills would make 1 + 2 + 5 = 8.
  EXPECT_EQ(TaoBan().scrollview->object().child_count(), 5);  // the old items are gone
}

TEST_F(TaoBanTest, PreviousAndNextStopAtTheEnds) {
  Fill({100, 200, 300}, {1, 2, 3}, {2});
  TaoBan().ClickCong();
  EXPECT_EQ(TaoBan().chiSoChon, 2);
  EXPECT_EQ(TaoBan().mucCuocChon, 300);
  TaoBan().ClickCong();
  EXPECT_EQ(TaoBan().chiSoChon, 2);
  // From index 2, two steps back reach 0; the third, below, must leave index and bet alone.
  TaoBan().ClickTru();
  TaoBan().ClickTru();
  EXPECT_EQ(TaoBan().chiSoChon, 0);
  EXPECT_EQ(TaoBan().lblSoDuToiThieu->text(), "1");
  TaoBan().ClickTru();
  EXPECT_EQ(TaoBan().chiSoChon, 0);
  EXPECT_EQ(TaoBan().mucCuocChon, 100);
}

TEST_F(TaoBanTest, SeatTogglesShowTheGamesCountsAndSwitchOnTheFirst) {
  Fill({100}, {1}, {4, 2});
  EXPECT_EQ(Visible(), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(On(), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(TaoBan().soNguoiChon, 4);

  // 3 has no toggle and is the first count, so nothing is switched on even though 9 gets its
  // toggle.
  Fill({100}, {1}, {3, 9});
  EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(On(), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(TaoBan().soNguoiChon, 4);  // kept from before

  // A tap on a toggle chooses its count; the group switches the other off.
  Fill({100}, {1}, {2, 4, 5, 9});
  tw.StepFrames(1);
  platform::ui::Input::Of(tw.world()).Tap("Panel_TaoBan/GridTogSoNguoi/Tog5Ng");
  tw.StepFrames(1);
  EXPECT_EQ(TaoBan().soNguoiChon, 5);
  EXPECT_EQ(On(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(TaoBanTest, TappingALevelChoosesIt) {
  Fill({100, 200, 300}, {1, 2, 3}, {2});
  // The tap sets index and bet immediately; the centred object is checked after 2 s of spring.
  TaoBan().dsItemMucCuoc[2]->OnClick();
  EXPECT_EQ(TaoBan().chiSoChon, 2);
  EXPECT_EQ(TaoBan().mucCuocChon, 300);
  tw.Step(2);
  auto* center = TaoBan().scrollview->GetComponent<platform::ui::CenterOnChild>();
  EXPECT_EQ(center->centered_object(), &TaoBan().dsItemMucCuoc[2]->object());
}

TEST_F(TaoBanTest, ConfirmSendsTheChosenValuesAndKeepsThePopupOpen) {
  core::LopLuuTruChung::getInst().GameIDCurrent = core::EnumGameId::GPoker;
  Fill({1000, 2000, 5000}, {1, 2, 3}, {9, 2});
  // Moves from the middle level, 2000, to 5000, so the request can't pass by carrying the default
  // bet.
  TaoBan().ClickCong();
  // Drops what filling and choosing recorded, so the comparison below sees the confirm's calls
  // alone.
  calls.clear();
  TaoBan().ClickDongY();
  EXPECT_EQ(calls, Calls{"loading on"});
  const auto sent = Sent(static_cast<int32_t>(net::HanhDong::TaoBanChoi));
  ASSERT_EQ(sent.size(), 1u);
  // The value types are part of the message: the game as a byte, the bet as 64 bits, the seats as
  // 32 bits.
  EXPECT_EQ(sent[0]->Find(1)->type(), platform::messaging::ValueType::kByte);
  EXPECT_EQ(sent[0]->Get<uint8_t>(1), 2);
  EXPECT_EQ(sent[0]->Find(2)->type(), platform::messaging::ValueType::kInt64);
  EXPECT_EQ(sent[0]->Get<int64_t>(2), 5000);
  EXPECT_EQ(sent[0]->Find(3)->type(), platform::messaging::ValueType::kInt32);
  EXPECT_EQ(sent[0]->Get<int32_t>(3), 9);
  EXPECT_TRUE(TaoBan().object().active_self());

  TaoBan().ClickDong();
  EXPECT_EQ(calls.back(), "create_table off");
}

TEST_F(TaoBanTest, LevelsWithoutABalanceAreDroppedAndBadIndexesIgnored) {
  // The bet 300 has no minimum beside it and goes. Two levels remain, so index 1 with bet 200 is
  // chosen, and the indexes 5 and -1 must not change that.
  Fill({100, 200, 300}, {1, 2}, {2});
  EXPECT_EQ(TaoBan().dsItemMucCuoc.size(), 2u);
  EXPECT_TRUE(logs.Contains("lists", "without a minimum balance"));
  TaoBan().ChonItem(5);
  TaoBan().ChonItem(-1);
  EXPECT_EQ(TaoBan().chiSoChon, 1);
  EXPECT_EQ(TaoBan().mucCuocChon, 200);
  // With no levels at all, next and previous have no item to move to and must do nothing.
  Fill({}, {}, {});
  EXPECT_TRUE(TaoBan().dsItemMucCuoc.empty());
  TaoBan().ClickCong();
  TaoBan().ClickTru();
  EXPECT_EQ(TaoBan().scrollview->object().child_count(), 0);
}

}  // namespace
}  // namespace lobby
