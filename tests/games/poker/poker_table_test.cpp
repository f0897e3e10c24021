// The betting tables' layout, view reset, joining, seat events, countdown and hand start.
#include <gtest/gtest.h>

#include <limits>

#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "poker_table_fixture.h"
#include "table/ban_choi_tong_quan.h"
#include "table/chips/bang_tien_cuoc.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/popup_mua_vao_ngoi_xuong.h"

namespace games::poker::testing {
namespace {

using platform::engine::Vec3;

// Compares x and y only, so the depth along z may differ without a failure. The object's name goes
// into the message, as many objects are checked through here.
void ExpectAt(const platform::engine::Object& o, Vec3 at) {
  EXPECT_FLOAT_EQ(o.local_position().x, at.x) << o.name();
  EXPECT_FLOAT_EQ(o.local_position().y, at.y) << o.name();
}

TEST_F(PokerTableTest, EachGameAndSizeTakesItsOwnLayoutRows) {
  // built is the number of seats expected on the table, client the seat to look at, at its place,
  // and right whether it stands on the right half of the screen.
  struct Case {
    EnumGameId game;
    int32_t seats;
    size_t built;
    size_t client;
    Vec3 at;
    bool right;
  };
  // Client seat 3 of a 5-seat Poker table stands on the right, not where the 9-seat row has it.
  for (const Case& c : {Case{EnumGameId::GPoker, 5, 5, 3, {510, 100}, true},
                        Case{EnumGameId::GPoker, 9, 9, 3, {-520, 100}, false},
                        Case{EnumGameId::GPoker, 7, 7, 6, {520, 100}, true},
                        Case{EnumGameId::GLieng, 9, 9, 8, {345, -185}, true},
                        Case{EnumGameId::GXiTo, 5, 5, 2, {-400, 170}, false}}) {
    // The same test joins table after table, so each join also has to replace the seats of the
    // last one: nine after five, then seven.
    JoinTable(c.game, {{kUser, 0}, {200, 1}}, c.seats);
    ASSERT_EQ(ban().GetListPlayer().size(), c.built) << static_cast<int>(c.game);
    ExpectAt(seat(c.client).object(), c.at);
    ASSERT_TRUE(ghe(c.client).BetPanel);
    // A seat on the right holds its bet amount by the right edge, so a longer number grows towards
    // the middle of the table and not off the screen.
    EXPECT_EQ(ghe(c.client).BetPanel->lblBet->pivot(),
              c.right ? platform::ui::Pivot::kRight : platform::ui::Pivot::kLeft);
    // Pot places come in two sizes only, so a table of seven uses the row of nine.
    EXPECT_EQ(ban().ViTriPot.size(), c.seats <= 5 ? 5u : 9u);
  }
}

// A seat count past every layout takes the largest one, and the chip engine holds its seats only:
// the count from the server never sizes an allocation.
TEST_F(PokerTableTest, ASeatCountPastEveryLayoutTakesTheLargest) {
  // Two billion still fits in 32 bits, so the number arrives as sent and the limit has to come
  // from the layout.
  JoinTable(EnumGameId::GPoker, {{kUser, 0}, {200, 1}}, 2'000'000'000);
  EXPECT_EQ(ban().GetListPlayer().size(), 9u);
  EXPECT_EQ(ban().chip.ChipCuocGhe.size(), 9u);
  EXPECT_EQ(ban().chip.ChipPot.size(), 9u);
}

TEST_F(PokerTableTest, TheUsersSeatAndTheOthersAreLaidOutApart) {
  JoinTable(EnumGameId::GLieng, {{kUser, 0}, {200, 1}}, 9);
  // The user's own seat is drawn at full size, while the others have a smaller avatar and info
  // block to leave room on the table.
  EXPECT_FLOAT_EQ(ghe(0).ScaleAva->local_scale().x, 1);
  EXPECT_FLOAT_EQ(ghe(1).ScaleAva->local_scale().x, 0.8f);
  EXPECT_FLOAT_EQ(ghe(1).ScaleTT->local_scale().x, 0.9f);
  ExpectAt(ghe(0).BetPanel->object(), {90, 120});
  ExpectAt(*ghe(0).CardsArea, {255, 5});
  // Seats at the sides get the win label's offset.
  EXPECT_FLOAT_EQ(ghe(2).DoLechNhanThang, 30);
  EXPECT_FLOAT_EQ(ghe(7).DoLechNhanThang, -30);
  EXPECT_FLOAT_EQ(ghe(1).DoLechNhanThang, 0);
  // The offset depends on the seat's x, and 539 is still too near the middle to get one.
  EXPECT_FLOAT_EQ(NguoiChoi_Cuoc::DoLechTheoX(539), 0);
}

TEST_F(PokerTableTest, JoinShowsOneInviteToASeatedUserAndTheWatchingLabelOtherwise) {
  JoinTable(EnumGameId::GPoker, {{kUser, 0}, {200, 2}}, 9);
  int invites = 0, plain = 0;
  for (const auto& s : ban().GetListPlayer()) {
    // A Uid of -1 marks an empty seat. Nine seats less two players leave seven, which split into
    // one invite and six plain ones.
    if (s->Uid != -1) continue;
    invites += s->trangThaiNguoiChoi == TrangThaiNguoiChoi::MoiChoi;
    plain += s->trangThaiNguoiChoi == TrangThaiNguoiChoi::TrongKhong;
  }
  EXPECT_EQ(invites, 1);
  EXPECT_EQ(plain, 6);
  EXPECT_EQ(seat(1).trangThaiNguoiChoi, TrangThaiNguoiChoi::MoiChoi);
  EXPECT_TRUE(Shown(hud().btnDungLen));
  // Joining lowers the flag that says the user has not been let into the table yet.
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);

  // The user is missing from this player list, which makes them a watcher: the same empty seat now
  // has the watching state instead of the invite.
  JoinTable(EnumGameId::GPoker, {{200, 2}}, 9);
  EXPECT_TRUE(Shown(hud().lblDangXem));
  EXPECT_FALSE(Shown(hud().btnDungLen));
  EXPECT_EQ(seat(1).trangThaiNguoiChoi, TrangThaiNguoiChoi::DungXem);
}

TEST_F(PokerTableTest, LiengAnteMovesTheBalanceIntoAStack) {
  JoinTable(EnumGameId::GLieng,
            {{kUser, 0, TrangThaiNguoiChoi::NgoiCho, "Me", 1000},
             {200, 1, TrangThaiNguoiChoi::NgoiCho, "Lan", 1000}},
            9);
  // The user joined with 1000 and starts with 1000, so there is no rise, and 1000 - 100 leaves
  // 900. The other joined with 1000 and starts with 1200: a rise of 200 is shown and 1100 is left.
  Start({kUser, 200}, {1000, 1200}, 100);
  // Gives the ante's chips time to land before the amounts and the stack are read.
  tw.Step(2);
  EXPECT_EQ(ghe(0).betRound, 100);
  EXPECT_EQ(ghe(0).Gold, 900);
  EXPECT_EQ(ghe(0).BetPanel->TienCuocHienThi, 100);
  EXPECT_TRUE(Shown(ghe(0).BetPanel));
  EXPECT_EQ(ban().chip.SoChipGhe(0), 1u);
  EXPECT_EQ(seat(0).lblBalance->text(), "900");
  // A balance that rose since the last hand shows the rise; the user's did not.
  EXPECT_EQ(ghe(1).Gold, 1100);
  EXPECT_NE(ghe(1).lblWinMoney->text(), "");
  EXPECT_EQ(ghe(0).lblWinMoney->text(), "");
  EXPECT_EQ(seat(0).trangThaiNguoiChoi, TrangThaiNguoiChoi::DangChoi);
}

// The rise is the start's balance less the join's, both the server's: one that does not fit in
// 64 bits shows nothing, and a balance less the ante that does not fit keeps the balance.
TEST_F(PokerTableTest, ARiseOrAnAnteThatDoesNotFitShowsNoWrappedAmount) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  struct Case {
    EnumGameId game;
    int64_t joined, balance;
    std::optional<int64_t> ante;
    int64_t rise;  // 0: none shown
    int64_t gold;
  };
  // From just above the minimum to 180000 is more than 64 bits hold, and so is the step from -1 to
  // the maximum, by exactly one. In the fourth case the rise is truly 0, but taking 100 from the
  // minimum does not fit, so the balance stays. The last case is a plain rise of 500, which shows
  // that amounts in range still appear.
  for (const Case& c : {
           Case{EnumGameId::GPoker, kMin + 1, 180000, std::nullopt, 0, 180000},
           Case{EnumGameId::GLieng, kMin + 1, 180000, 100, 0, 179900},
           Case{EnumGameId::GXiTo, -1, kMax, std::nullopt, 0, kMax},
           Case{EnumGameId::GXiTo, kMin, kMin, 100, 0, kMin},
           Case{EnumGameId::GPoker, 1000, 1500, std::nullopt, 500, 1500},
       }) {
    JoinTable(c.game, {{kUser, 0}, {200, 1, TrangThaiNguoiChoi::NgoiCho, "Lan", c.joined}}, 5);
    Start({kUser, 200}, {1000, c.balance}, c.ante);
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.game) << " joined " << c.joined);
    // The expected text is built with the same format helpers as the label, so the test holds the
    // amount and not the way it is written.
    const std::string shown =
        c.rise ? core::Tool_Format::ChuyenMauChu("+" + core::Tool_Format::Format_TienChu(c.rise),
                                                 core::MauChu::Xanh)
               : "";
    EXPECT_EQ(ghe(1).lblWinMoney->text(), shown);
    EXPECT_EQ(ghe(1).Gold, c.gold);
  }
}

TEST_F(PokerTableTest, PokerStartsWithoutAnAnte) {
  JoinTable(EnumGameId::GPoker, {{kUser, 0}, {200, 1}}, 9);
  // The event does carry an ante of 100, yet Poker takes nothing from the balance and lays no
  // chips.
  Start({kUser, 200}, {1000, 1000}, 100);
  EXPECT_EQ(ban().chip.SoChipGhe(0), 0u);
  EXPECT_EQ(ghe(0).Gold, 1000);
}

TEST_F(PokerTableTest, MalformedStartsAreReadAsFarAsTheyGo) {
  JoinTable(EnumGameId::GXiTo, {{kUser, 0}, {200, 1}}, 5);
  // Unequal arrays, a uid without a seat, no ante.
  Start({kUser, 999, 200}, {1000, 500}, std::nullopt);
  // The start had three uids but two balances, and 999 has no seat. The user's entry is complete,
  // so that player still enters the hand.
  EXPECT_EQ(ban().chip.SoChipGhe(0), 0u);
  EXPECT_EQ(seat(0).trangThaiNguoiChoi, TrangThaiNguoiChoi::DangChoi);
  // Strings where arrays or numbers belong, and events with no keys at all, must be passed over
  // without losing a seat.
  Event(HanhDong::BDGame, Keys({{1, std::string("x")}, {3, std::string("y")}}));
  Event(HanhDong::DemNguocVaoVanMoi, Keys({}));
  Event(HanhDong::DungLen, Keys({{1, std::string("x")}}));
  Event(HanhDong::ThoatBanChoi, Keys({}));
  EXPECT_EQ(ban().GetListPlayer().size(), 5u);
  // A join without the player arrays still opens the gate.
  core::LopLuuTruChung::getInst().ChuaDuocVaoBan = true;
  // The gate was closed by hand just before, so only this reply can have opened it. If it stayed
  // closed on a bad reply, the user would be stuck outside the table.
  Respond(HanhDong::VaoBan, Keys({{6, int32_t{5}}}));
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
}

TEST_F(PokerTableTest, ALeavingPlayersChipsFlyToTheFirstPotAndGo) {
  JoinTable(EnumGameId::GLieng, {{kUser, 0}, {200, 1}, {300, 2}}, 9);
  Start({kUser, 200, 300}, {1000, 1000, 1000}, 1'750);
  tw.Step(1);
  // An ante of 1'750 is laid as five chips, the number that has to vanish from the table further
  // down.
  ASSERT_EQ(ban().chip.SoChipGhe(1), 5u);
  const size_t before = ChipObjects();
  Event(HanhDong::ThoatBanChoi, Keys({{1, int32_t{200}}}));
  // The seat's stack is empty at once, while the chip objects are still flying. They are gone only
  // after the second stepped next, so the two counts are checked at different times.
  EXPECT_EQ(ban().chip.SoChipGhe(1), 0u);
  tw.Step(1);
  EXPECT_EQ(ChipObjects(), before - 5);
  EXPECT_EQ(seat(1).Uid, -1);
  // Two of the three uids are left. A uid kept here after its player has gone would still count as
  // someone to play with.
  EXPECT_EQ(ban().ListUid.size(), 2u);

  // The last but one player leaves: the new-hand notice hides.
  Event(HanhDong::DemNguocVaoVanMoi, Keys({{1, int32_t{5}}}));
  ASSERT_TRUE(Shown(hud().lblthongbaovanmoi));
  // With this player gone the user is alone, and a notice of a new hand would promise one that
  // cannot start.
  Event(HanhDong::ThoatBanChoi, Keys({{1, int32_t{300}}}));
  EXPECT_FALSE(Shown(hud().lblthongbaovanmoi));
}

TEST_F(PokerTableTest, TheUserStandsUp) {
  JoinTable(EnumGameId::GPoker, {{kUser, 0}, {200, 1}}, 9);
  // Both buttons are first set to the opposite of what is expected, so the checks below show that
  // standing up switches them.
  table::BanChoi_TongQuan::Hien(hud().btnHuyDKThoat, true);
  table::BanChoi_TongQuan::Hien(hud().btnThoatNgay, false);
  Event(HanhDong::DungLen, Keys({{1, kUser}}));
  for (const auto& s : ban().GetListPlayer()) {
    if (s->Uid == -1) {
      EXPECT_EQ(s->trangThaiNguoiChoi, TrangThaiNguoiChoi::DungXem);
    }
    EXPECT_FALSE(Shown(s->goMoiChoi));
  }
  // The user's own state changes along with the empty seats, and the session also remembers that
  // the user has sat before.
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TrangThaiNguoiChoi::DungXem);
  EXPECT_TRUE(core::UserInfor::getInst().DaTungNgoi);
  EXPECT_TRUE(Shown(hud().lblDangXem));
  EXPECT_FALSE(Shown(hud().btnDungLen));
  EXPECT_FALSE(Shown(hud().btnHuyDKThoat));
  EXPECT_TRUE(Shown(hud().btnThoatNgay));
}

TEST_F(PokerTableTest, CountdownShowsTheFixedTextAndTheClock) {
  JoinTable(EnumGameId::GXiTo, {{kUser, 0}, {200, 1}}, 5);
  for (int32_t seconds : {12, 0}) {
    // Stops a clock left from the round before, otherwise the round with 0 seconds could find it
    // still running.
    ban().dongHo->DungDongHo();
    Event(HanhDong::DemNguocVaoVanMoi, Keys({{1, seconds}}));
    EXPECT_EQ(hud().lblthongbaovanmoi->text(), "Ván mới bắt đầu sau 5 giây");
    EXPECT_TRUE(Shown(hud().lblthongbaovanmoi));
    // The text is the same for 12 and for 0, but the clock runs only when there is time to count.
    EXPECT_EQ(Shown(ban().dongHo), seconds > 0) << seconds;
  }
}

TEST_F(PokerTableTest, AResultIsClearedFiveSecondsLater) {
  JoinTable(EnumGameId::GLieng, {{kUser, 0}, {200, 1}}, 9);
  Start({kUser, 200}, {1000, 1000}, 100);
  ASSERT_GT(ChipObjects(), 0u);
  ban().DatHienKetQua(true);
  // The two steps stop at 4.9 and 5.1 seconds, just before and just after the limit, so a change
  // in the delay of more than a tenth of a second is noticed.
  tw.Step(4.9);
  EXPECT_TRUE(ban().DangHienKetQua);
  EXPECT_GT(ban().chip.SoChipGhe(0), 0u);
  tw.Step(0.2);
  EXPECT_FALSE(ban().DangHienKetQua);
  EXPECT_EQ(ban().chip.SoChipGhe(0), 0u);
  // A countdown before the five seconds cancels the clear.
  ban().DatHienKetQua(true);
  // At two seconds the result is still up. The countdown takes it down itself, so the next hand
  // does not begin under an old result.
  tw.Step(2);
  Event(HanhDong::DemNguocVaoVanMoi, Keys({{1, int32_t{5}}}));
  EXPECT_FALSE(ban().DangHienKetQua);
}

TEST_F(PokerTableTest, ASecondJoinRebuildsTheLayoutAndDropsTheOldChips) {
  EnterGame(EnumGameId::GLieng);
  // The replies are sent directly and not through JoinTable, which would enter the game again. The
  // second one therefore meets the same table with its chips still lying there.
  Respond(HanhDong::VaoBan, JoinReply({{kUser, 0}, {200, 1}}, 9));
  Start({kUser, 200}, {1000, 1000}, 100);
  // Adds a pot to the two stacks, so both kinds of chip objects are present when the table is laid
  // out again.
  ban().CapNhatPot({300});
  ASSERT_GT(ChipObjects(), 0u);
  Respond(HanhDong::VaoBan, JoinReply({{kUser, 0}, {200, 1}}, 9));
  // One frame is stepped before the children are counted, so that the old objects have left the
  // scene by then.
  tw.StepFrames(1);
  EXPECT_EQ(ChipObjects(), 0u);
  EXPECT_EQ(ban().chip.SoChipGhe(0), 0u);
  EXPECT_TRUE(ban().chip.TienCacPot.empty());
  // Nine stacks and not eighteen: the chip engine starts over for the new layout and does not
  // append to the old one.
  EXPECT_EQ(ban().chip.ChipCuocGhe.size(), 9u);
}

TEST_F(PokerTableTest, TheResetLeavesAnEmptySeatsNameAlone) {
  JoinTable(EnumGameId::GPoker, {{kUser, 0, TrangThaiNguoiChoi::NgoiCho, "Me"}}, 9);
  // A marker text in an empty seat, which would be lost if the reset wrote names into seats
  // without a player.
  seat(3).lblName->set_text("keep");
  dynamic_cast<NguoiChoi_Poker&>(seat(0)).ThietLapTrangThai("Small Blind");
  ban().LamMoiBan();
  EXPECT_EQ(seat(3).lblName->text(), "keep");
  // The status text set before the reset is gone and the seat shows its player's name again.
  EXPECT_EQ(seat(0).lblName->text(), "Me");
  // Nothing to clear shows nothing.
  ban().XoaHetChip();
  EXPECT_EQ(ChipObjects(), 0u);
}

TEST_F(PokerTableTest, PokerBoardWidgetsAndDealerButton) {
  JoinTable(EnumGameId::GPoker, {{kUser, 0}}, 9);
  auto& poker = dynamic_cast<BanChoi_Poker&>(ban());
  // The five board cards are made when the table is laid out and stay hidden until there is a card
  // to show.
  ASSERT_EQ(poker.BoardCardItems.size(), 5u);
  ExpectAt(poker.BoardCardItems[0]->object(), {-160, 40});
  EXPECT_FALSE(Shown(poker.BoardCardItems[4]));
  EXPECT_FALSE(Shown(poker.sptDealer));
  // Moves the dealer button from its current place to the spot of seat 2. It was hidden until now,
  // so the move also has to show it.
  poker.ThietLapViTriDealer(poker.vecposDealer, poker.ViTriDealer[2]);
  tw.Step(1);
  EXPECT_TRUE(Shown(poker.sptDealer));
  ExpectAt(*poker.sptDealer, {-465, -5});
  // A second join keeps five board widgets, not ten.
  Respond(HanhDong::VaoBan, JoinReply({{kUser, 0}}, 9));
  tw.StepFrames(1);
  // Counts the children of the area and not the list, so widgets dropped from the list but left in
  // the scene would be found.
  EXPECT_EQ(poker.ListCardsArea->children().size(), 5u);
}

TEST_F(PokerTableTest, ASeatsSitDownSignOpensTheBuyIn) {
  // The limits are set on the shared configuration before the sign is pressed, since the popup
  // takes its range from them.
  auto& config = core::LopLuuTruChung::getInst().clientConfig;
  config.liengConfig = core::BuyInConfig{};
  config.liengConfig->HeSoMuaVaoToiThieu = 10;
  config.liengConfig->HeSoMuaVaoToiDa = 50;
  // Only another player is seated, so the user is watching and the empty seats carry the sit-down
  // sign.
  JoinTable(EnumGameId::GLieng, {{200, 1}}, 9);
  ASSERT_TRUE(Shown(seat(4).goNgoiXuong));
  // Calls the button's handler directly, with no pointer input; pumping afterwards lets whatever
  // it sent or queued arrive before the popup is read.
  seat(4).goNgoiXuong->GetComponent<platform::ui::Button>()->on_click();
  Pump();
  table::Popup_MuaVaoNgoiXuong* popup = lobby().SetBangMuaVaoNgoiXuong();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->object().active_in_hierarchy());
  // The factors are those of the Lieng configuration, 10 and 50, which shows that the popup
  // follows the game of this table.
  EXPECT_EQ(popup->heSoToiThieu, 10);
  EXPECT_EQ(popup->heSoToiDa, 50);
  EXPECT_EQ(popup->tienCuocBan, 1000);
}

}  // namespace
}  // namespace games::poker::testing
