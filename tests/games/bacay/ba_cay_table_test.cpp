// The Ba Cay and Bai Cao table through the dispatcher: the join with its two layouts and the
// banker's seat, the restored betting phase, the round start with its stakes, the bet controls
// and request 48 with its reply and event, players arriving, leaving and standing up, and server
// input that is missing or malformed.
#include <gtest/gtest.h>

#include <cmath>

#include "core/session/lop_luu_tru_chung.h"
#include "games/bacay/ba_cay_fixture.h"
#include "table/ban_choi_tong_quan.h"
#include "table/effects/dong_ho_dem_nguoc.h"

namespace bacay::testing {
namespace {

using Vec3 = platform::engine::Vec3;

bool Near(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }

TEST_F(BaCayTest, JoinLaysOutTheSeatsAndSeatsTheBankerAtClientFour) {
  struct Case {
    int32_t seats;
    Vec3 seat4, chips4;
  };
  const Case cases[] = {{9, {-270, 225}, {-110, 165}}, {5, {560, 0}, {470, -60}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seats);
    EnterBaCay();
    JoinBc(Players({kUser, 200, 300, 400}), c.seats, 400);
    EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
    ASSERT_EQ(bc().GetListPlayer().size(), static_cast<size_t>(c.seats));
    EXPECT_TRUE(Near(ghe(4).object().local_position(), c.seat4));
    EXPECT_TRUE(Near(bc().ViTriChipCuoc[4], c.chips4));
    EXPECT_EQ(bc().IdChuong, 400);
    EXPECT_EQ(bc().HeSoCuocToiDa, 10);
    // The banker shows at client seat 4; his own seat is left empty.
    EXPECT_EQ(ghe(4).Uid, 400);
    EXPECT_TRUE(Shown(ghe(4).iconOwner));
    EXPECT_EQ(ghe(3).Uid, -1);
    EXPECT_EQ(ghe(3).trangThaiNguoiChoi, TrangThaiNguoiChoi::TrongKhong);
    // No round: no countdown, no stakes.
    EXPECT_FALSE(On(bc().lblThongBao));
    EXPECT_EQ(ChipsOnTable(), 0u);
  }
}

TEST_F(BaCayTest, BankerSeatingKeepsOrSwapsPlayers) {
  // The user banks: only his seat is marked and nobody moves.
  EnterBaCay();
  JoinBc(Players({kUser, 200, 300, 400, 500}), 9, kUser);
  EXPECT_TRUE(Shown(ghe(0).iconOwner));
  EXPECT_EQ(ghe(4).Uid, 500);
  // The banker at client seat 5 stays there.
  EnterBaCay();
  JoinBc(Players({kUser, 200, 300, 400, 500, 600}), 9, 600);
  EXPECT_EQ(ghe(5).Uid, 600);
  EXPECT_TRUE(Shown(ghe(5).iconOwner));
  EXPECT_EQ(ghe(4).Uid, 500);
  // A banker elsewhere trades places with the player at client seat 4.
  EnterBaCay();
  JoinBc(Players({kUser, 200, 300, 400, 500}), 9, 200);
  EXPECT_EQ(ghe(4).Uid, 200);
  EXPECT_EQ(ghe(1).Uid, 500);
  EXPECT_TRUE(Shown(ghe(4).iconOwner));
  EXPECT_FALSE(Shown(ghe(1).iconOwner));
}

TEST_F(BaCayTest, JoinMidBettingRestoresStakesAndTheOpenPanel) {
  EnterBaCay();
  ParameterTable extra = Keys({{4, uint8_t{0}},
                               {16, int32_t{12}},
                               {19, std::vector<int32_t>{kUser, 200, 300}},
                               {24, std::vector<int64_t>{2000, 0, 5000}},
                               {23, int64_t{1500000}},
                               {25, uint8_t{1}}});
  JoinBc(Players({kUser, 200, 300, 400}, TrangThaiNguoiChoi::DangChoi), 9, 400,
         EnumGameId::GBaCay, extra);
  EXPECT_EQ(ghe(0).getBetRound(), 2000);
  EXPECT_TRUE(Shown(ghe(0).BetPanel));
  EXPECT_FALSE(Shown(ghe(1).BetPanel));  // a stake of 0 shows no panel
  EXPECT_EQ(ghe(2).getBetRound(), 5000);
  EXPECT_GE(Chips(0), 3u);
  EXPECT_LE(Chips(0), 5u);
  EXPECT_EQ(Chips(1), 0u);
  EXPECT_EQ(bc().lblTienGa->text(), "1,500,000");
  EXPECT_TRUE(On(bc().aniGopGa));
  EXPECT_EQ(bc().lblThongBao->text(), "Bắt đầu đặt cược");
  EXPECT_TRUE(bc().dongHoDemNguoc->remaining() > 0);
  EXPECT_TRUE(On(bc().goDatCuoc));
  EXPECT_TRUE(bc().clicked);
}

TEST_F(BaCayTest, StartLaysStakesOnEverySeatButTheBankers) {
  EnterBaCay();
  JoinBc(Players({kUser, 200, 300, 400}), 9, 400);
  Start({kUser, 200, 300, 400}, 400, 3000);
  for (int32_t uid : {kUser, 200, 300}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(of(uid)->getBetRound(), 3000);
    EXPECT_TRUE(Shown(of(uid)->BetPanel));
    EXPECT_EQ(of(uid)->Gold, 99000);
    EXPECT_GE(Chips(static_cast<size_t>(of(uid)->ViTriClient)), 3u);
  }
  EXPECT_EQ(of(400)->getBetRound(), 0);
  EXPECT_EQ(Chips(4), 0u);
  EXPECT_TRUE(Shown(ghe(4).iconOwner));
  EXPECT_EQ(bc().lblThongBao->text(), "Bắt đầu đặt cược");
  EXPECT_EQ(bc().lblTienGa->text(), "Gà: 0 Xu");
  EXPECT_TRUE(On(bc().btnCuocLai));
  EXPECT_TRUE(On(bc().btnGopGa));
  EXPECT_FALSE(On(bc().goDatCuoc));
  EXPECT_FALSE(bc().clicked);
  EXPECT_EQ(bc().Status, table::TrangThaiBanChoi::DangChoi);
}

TEST_F(BaCayTest, NoBetControlsForTheBankerOrAWatcher) {
  struct Case {
    int32_t banker;
    bool user_in_round;
    bool kitty_button;
  };
  for (const Case& c : {Case{kUser, true, true}, Case{400, false, false}}) {
    SCOPED_TRACE(c.banker);
    EnterBaCay();
    JoinBc(Players({kUser, 200, 300, 400}), 9, c.banker);
    std::vector<int32_t> uids{200, 300, 400};
    if (c.user_in_round) uids.push_back(kUser);
    Start(uids, c.banker);
    EXPECT_FALSE(On(bc().btnCuocLai));
    EXPECT_FALSE(On(bc().goDatCuoc));
    EXPECT_EQ(On(bc().btnGopGa), c.kitty_button);
    EXPECT_EQ(On(bc().togTuGopGa), c.user_in_round);
  }
}

TEST_F(BaCayTest, TheSliderSendsItsAmountAndTheServerDecides) {
  EnterBaCay();
  JoinBc(Players({kUser, 200, 300, 400}), 9, 400);
  Start({kUser, 200, 300, 400}, 400, 1000);
  bc().ClickCuocLai();
  EXPECT_TRUE(On(bc().goDatCuoc));
  EXPECT_TRUE(On(bc().BetSlider));
  EXPECT_TRUE(On(bc().btnHuyCuoc));
  EXPECT_FALSE(On(bc().btnCuocLai));
  // Ceiling: the smaller of 10 bets and gold plus the round stake (99,000 + 1,000): ten steps.
  tw.StepFrames(1);
  bc().BetSlider->set_value(0.4f);
  tw.StepFrames(1);
  EXPECT_EQ(bc().BetSlider->number_of_steps(), 10);
  EXPECT_EQ(bc().TienCuocChon, 4000);
  EXPECT_TRUE(On(bc().btnOkCuoc));
  bc().clickAcceptSlider();
  // The share buttons send the same amount, whatever their names say.
  bc().ClickCuoc1Phan5();
  ASSERT_EQ(Stakes().size(), 2u);
  for (const auto& s : Stakes()) {
    EXPECT_EQ(s.parameters.Get<uint8_t>(1), uint8_t{1});
    EXPECT_EQ(s.parameters.Get<int64_t>(2), 4000);
  }
  EXPECT_FALSE(On(bc().BetSlider));

  // A late reply changes nothing but a toast.
  Respond(HanhDong::DatCuoc, {}, 2);
  EXPECT_EQ(toasts->shown.back(), "Hết thời gian đặt cược");
  EXPECT_TRUE(On(bc().goDatCuoc));
  // A refused amount closes the controls and gives the bet button back.
  Respond(HanhDong::DatCuoc, {}, 1);
  EXPECT_EQ(toasts->shown.back(), "Số Xu cược không phù hợp");
  EXPECT_FALSE(On(bc().goDatCuoc));
  EXPECT_TRUE(On(bc().btnCuocLai));

  // The accepted stake replaces the stack: the old chips go, the new ones fly in.
  bc().ClickCuocLai();
  const auto old_chips = bc().ChipCuocGhe[0];
  Event(HanhDong::DatCuoc, Keys({{8, kUser}, {9, int64_t{96000}}, {10, int64_t{4000}}}));
  for (const auto& chip : old_chips) EXPECT_TRUE(!chip || chip->destroyed());
  EXPECT_GE(Chips(0), 3u);
  EXPECT_EQ(ghe(0).getBetRound(), 4000);
  EXPECT_EQ(ghe(0).Gold, 96000);
  EXPECT_FALSE(On(bc().goDatCuoc));
  EXPECT_TRUE(On(bc().btnCuocLai));
  EXPECT_FALSE(bc().clicked);
}

TEST_F(BaCayTest, SliderFloorAndAPurseBelowOneBet) {
  EnterBaCay();
  std::vector<Player> players = Players({kUser, 200, 400});
  players[0].gold = 500;
  JoinBc(players, 9, 400);
  Start({kUser, 200, 400}, 400, 0);
  // The start's balance is 99,000; set the purse below one bet.
  ghe(0).Gold = 500;
  bc().ClickCuocLai();
  bc().BetSlider->set_value(0);
  tw.StepFrames(2);
  EXPECT_EQ(bc().TienCuocChon, 0);
  EXPECT_EQ(bc().BetSlider->number_of_steps(), 0);
  // 1 / 10 raises the value for the next frame.
  EXPECT_FLOAT_EQ(bc().BetSlider->value(), 0.1f);
}

TEST_F(BaCayTest, ArrivalsTakeTheirTurnedSeatOrTheFirstEmptyOne) {
  auto& user = core::UserInfor::getInst();
  user.ViTriServer = 2;
  EnterBaCay();
  std::vector<Player> players = Players({kUser, 200});
  players[0].seat = 2;
  players[1].seat = 3;
  JoinBc(players, 9, kUser);
  ASSERT_EQ(of(200)->ViTriClient, 1);
  // Server seat 5 is client seat 3.
  Event(HanhDong::VaoBan, JoinEvent({300, 5, TrangThaiNguoiChoi::NgoiCho, "C", 5000}));
  EXPECT_EQ(ghe(3).Uid, 300);
  EXPECT_EQ(ghe(3).ViTriServer, 5);
  // Server seat 0 wraps round to client seat 7.
  Event(HanhDong::VaoBan, JoinEvent({310, 0, TrangThaiNguoiChoi::NgoiCho, "D", 5000}));
  EXPECT_EQ(ghe(7).Uid, 310);
  // A taken seat, or one outside the table: the first empty seat.
  Event(HanhDong::VaoBan, JoinEvent({320, 3, TrangThaiNguoiChoi::NgoiCho, "E", 5000}));
  EXPECT_EQ(ghe(2).Uid, 320);
  Event(HanhDong::VaoBan, JoinEvent({330, 40, TrangThaiNguoiChoi::NgoiCho, "F", 5000}));
  EXPECT_EQ(ghe(4).Uid, 330);
  Event(HanhDong::VaoBan, JoinEvent({340, -7, TrangThaiNguoiChoi::NgoiCho, "G", 5000}));
  EXPECT_EQ(ghe(5).Uid, 340);
  EXPECT_EQ(bc().ListUid.size(), 7u);
  user.ViTriServer = 0;
}

TEST_F(BaCayTest, LeavingAndStandingUpClearTheSeat) {
  EnterBaCay();
  JoinBc(Players({kUser, 200, 300, 400}), 9, 400);
  Start({kUser, 200, 300, 400}, 400);
  const size_t client = static_cast<size_t>(of(200)->ViTriClient);
  ASSERT_GT(Chips(client), 0u);
  Event(HanhDong::ThoatBanChoi, Keys({{1, int32_t{200}}}));
  EXPECT_EQ(Chips(client), 0u);
  EXPECT_EQ(ghe(client).Uid, -1);
  EXPECT_FALSE(Shown(ghe(client).BetPanel));
  // The user stands up: watching, with no controls left.
  Event(HanhDong::DungLen, Keys({{1, kUser}}));
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TrangThaiNguoiChoi::DungXem);
  EXPECT_FALSE(On(bc().btnCuocLai));
  EXPECT_TRUE(Shown(hud().lblDangXem));
  for (auto* s : bc().CacGhe()) {
    if (s->Uid == -1) {
      EXPECT_EQ(s->trangThaiNguoiChoi, TrangThaiNguoiChoi::DungXem);
    }
  }
  // Then leaves for the lobby; the board goes.
  Event(HanhDong::ThoatBanChoi, Keys({{1, kUser}}));
  EXPECT_EQ(lobby().CurrentBoard(), nullptr);
}

TEST_F(BaCayTest, MalformedServerInputIsSkipped) {
  EnterBaCay();
  // Every table key of the wrong type, parallel arrays of unequal length.
  ParameterTable extra = Keys({{4, uint8_t{0}},
                               {15, std::string("x")},
                               {19, std::vector<int32_t>{kUser, 200, 300}},
                               {24, std::vector<int64_t>{2000}},
                               {25, std::string("1")},
                               {29, std::string("ten")}});
  JoinBc(Players({kUser, 200, 300}, TrangThaiNguoiChoi::DangChoi), 9, kUser, EnumGameId::GBaCay,
         extra);
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  EXPECT_EQ(ghe(0).getBetRound(), 2000);
  EXPECT_EQ(of(200)->getBetRound(), 0);
  EXPECT_EQ(bc().HeSoCuocToiDa, 0);
  // A start with short arrays and no banker, a stake event without its amount, a join event
  // without a seat.
  Event(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{kUser, 200, 300}},
                                {4, std::vector<int64_t>{1000, 1000}},
                                {5, std::vector<int64_t>{1}}}));
  EXPECT_EQ(ghe(0).getBetRound(), 1000);
  EXPECT_EQ(of(200)->getBetRound(), 0);
  Event(HanhDong::DatCuoc, Keys({{8, kUser}}));
  Event(HanhDong::VaoBan, Keys({{1, int32_t{900}}}));
  Event(HanhDong::ThoatBanChoi, Keys({{1, std::string("x")}}));
  Event(HanhDong::DemNguocVaoVanMoi, {});
  // The slider with a cap of 0 offers nothing and never divides by it.
  bc().ClickCuocLai();
  tw.StepFrames(2);
  EXPECT_EQ(bc().TienCuocChon, 0);
}

TEST_F(BaCayTest, PendingResetRunsFiveSecondsLater) {
  EnterBaCay();
  JoinBc(Players({kUser, 200, 400}), 9, 400);
  Start({kUser, 200, 400}, 400);
  ASSERT_GT(ChipsOnTable(), 0u);
  bc().ChoLamMoiBan = true;
  bc().MocThoiGianLamMoi = static_cast<float>(tw->clock().time());
  tw.Step(4.5);
  EXPECT_GT(ChipsOnTable(), 0u);
  tw.Step(1);
  EXPECT_FALSE(bc().ChoLamMoiBan);
  EXPECT_EQ(ChipsOnTable(), 0u);
}

TEST_F(BaCayTest, BaiCaoUsesTheSameBoardWithoutTheKitty) {
  EnterBaCay(EnumGameId::GBaiCao);
  JoinBc(Players({kUser, 200, 400}), 9, 400, EnumGameId::GBaiCao);
  EXPECT_EQ(bc().GameId, EnumGameId::GBaiCao);
  Start({kUser, 200, 400}, 400);
  EXPECT_FALSE(On(bc().btnGopGa));
  EXPECT_FALSE(On(bc().aniGopGa));
  EXPECT_TRUE(On(bc().btnCuocLai));
}

}  // namespace
}  // namespace bacay::testing
