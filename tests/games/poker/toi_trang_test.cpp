// The early win: the last fold, the single pot, the pay-out after its wait and the show-cards
// request and event.
#include <gtest/gtest.h>

#include "core/session/user_infor.h"
#include "platform/ui/controls/button.h"
#include "poker_table_fixture.h"
#include "table/card/item_la_bai.h"

namespace games::poker::testing {
namespace {

using table::testing::Cmd;
using I = std::vector<int32_t>;

// Tests share a three-seat hand and an injected early-win event, and the stepped clock `tw` makes
// the waits exact. `Hand` has to run first, since `ghe`, `seat` and `ban` need a joined table.
class ToiTrangTest : public PokerTableTest {
 protected:
  // Leaves two seats with chips and two pots, 200 and 100, so the tests can tell that the early
  // win clears the bets and merges the pots into one.
  void Hand(EnumGameId game) {
    JoinTable(game, {{kUser, 0}, {200, 1}, {300, 2}}, 9);
    Start({kUser, 200, 300}, {1000, 1000, 1000}, std::nullopt);
    ban().Bet = 100;
    ban().DatChipGhe(1, 300);
    ban().DatChipGhe(2, 200);
    ban().CapNhatPot({200, 100});
  }
  void EarlyWin(int32_t last, int32_t winner) {
    Event(HanhDong::EarlyWin, Keys({{5, last}, {6, winner}, {7, int64_t{800}}, {8, int64_t{1800}}}));
  }
  // The reference cast throws `std::bad_cast` at a table of another type, so call this after
  // `Hand(EnumGameId::GPoker)`.
  BanChoi_Poker& poker() { return dynamic_cast<BanChoi_Poker&>(ban()); }
};

TEST_F(ToiTrangTest, ThePokerWinnerIsPaidAfterThreeSecondsAndMayShowTheCards) {
  Hand(EnumGameId::GPoker);
  dynamic_cast<NguoiChoi_Poker&>(ghe(0)).ThietLapMangBai(I{4, 9});
  EarlyWin(200, kUser);  // the pump takes 0.5 s
  EXPECT_EQ(ban().chip.SoChipGhe(1), 0u);
  EXPECT_TRUE(ban().chip.PotObject(0));
  EXPECT_FALSE(ban().chip.PotObject(1));
  // 0.5 s in the pump plus 2.4 s gives 2.9 s, just short of the wait; the next 0.2 s reaches 3.1 s
  // and crosses it.
  tw.Step(2.4);
  EXPECT_FALSE(Shown(poker().btnShowBai));
  EXPECT_FALSE(ban().DangHienKetQua);
  tw.Step(0.2);
  EXPECT_TRUE(Shown(poker().btnShowBai));
  EXPECT_TRUE(ban().DangHienKetQua);
  EXPECT_EQ(ghe(0).Gold, 1800);
  EXPECT_EQ(seat(0).trangThaiNguoiChoi, TrangThaiNguoiChoi::DangChoi);
  poker().btnShowBai->GetComponent<platform::ui::Button>()->Click();
  EXPECT_EQ(CountSent(Cmd(HanhDong::HienBaiThangEarlyWin)), 1);
  EXPECT_FALSE(Shown(poker().btnShowBai));
  Event(HanhDong::HienBaiThangEarlyWin, Keys({{1, kUser}, {2, I{4, 9}}}));
  EXPECT_NEAR(ghe(0).ListCardItems[0]->object().local_position().x, 50, 1);
  EXPECT_NEAR(ghe(0).ListCardItems[1]->object().local_position().y, 160, 1);
}

TEST_F(ToiTrangTest, OthersSeeTheWinnersCardsAsSmallCards) {
  for (EnumGameId game : {EnumGameId::GPoker, EnumGameId::GLieng}) {
    Hand(game);
    EarlyWin(kUser, 200);
    // The user's fold keeps the cards on the table and hides the bar.
    EXPECT_FALSE(Shown(ban().btnFold));
    EXPECT_EQ(seat(0).trangThaiNguoiChoi, TrangThaiNguoiChoi::NgoiCho);
    tw.Step(3);
    EXPECT_EQ(ghe(1).Gold, 1800);
    Event(HanhDong::HienBaiThangEarlyWin, Keys({{1, int32_t{200}}, {2, I{4, 9, 11}}}));
    EXPECT_TRUE(ghe(1).BaiNho[0] && ghe(1).BaiNho[0]->object().active_self());
    // An id without a seat and an event without the card list must both be tolerated; reaching the
    // end of the loop is the check.
    Event(HanhDong::HienBaiThangEarlyWin, Keys({{1, int32_t{999}}, {2, I{4}}}));
    Event(HanhDong::HienBaiThangEarlyWin, Keys({{1, int32_t{200}}}));
  }
}

TEST_F(ToiTrangTest, ACountdownDuringTheWaitStopsThePayOut) {
  Hand(EnumGameId::GLieng);
  EarlyWin(200, 200);  // the last actor is the winner: only the winner's steps
  Event(HanhDong::DemNguocVaoVanMoi, Keys({{1, int32_t{5}}}));
  // Long enough for the whole wait to run out, so an unpaid winner means the pay-out was
  // cancelled, not merely late.
  tw.Step(3);
  EXPECT_NE(ghe(1).Gold, 1800);
  EXPECT_FALSE(ban().DangHienKetQua);
}

}  // namespace
}  // namespace games::poker::testing
