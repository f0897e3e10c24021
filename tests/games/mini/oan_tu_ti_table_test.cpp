// The Oan Tu Ti table through the dispatcher: entry and its two layouts, the owner's lock, the
// collusion marks, the restored round, the clock, the round start, the stake controls and the
// slider, the stake reply and event, the hand messages and the choice panel, standing up.
#include <gtest/gtest.h>

#include "core/session/loading_waits.h"
#include "core/session/lop_luu_tru_chung.h"
#include "games/mini/oan_tu_ti_fixture.h"
#include "platform/ui/controls/button.h"
#include "table/card/class_thiet_lap_game.h"

namespace games::mini::testing {
namespace {

using Vec3 = platform::engine::Vec3;

// Compares axis by axis with a strict tolerance of 0.01, which absorbs float error in positions
// and Euler angles. Angles are not wrapped, so 0 and 360 degrees would count as different.
bool Near(Vec3 a, Vec3 b) {
  return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.z - b.z) < 0.01f;
}

TEST_F(OanTuTiTest, JoinLaysOutTwoAndThreeSeatTablesAndOpensTheGate) {
  struct Case {
    int32_t seats;
    Vec3 marker1, turn1, panel1;
    // Index into the places that ViTriPlayer gives for this game. With two seats, seat 1 takes
    // place 2; with three it takes place 1.
    size_t layout_of_seat1;
  };
  const Case cases[] = {
      {2, {120, 35, 0}, {0, 180, 30}, {0, -110, 0}, 2},
      {3, {120, 35, 0}, {0, 180, 30}, {200, -30, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seats);
    EnterOanTuTi();
    // The sent messages add up over both passes of the loop, so the expected count is the number
    // of entries so far: 1 for the two-seat case, then 2. It depends on the order of the cases
    // above.
    EXPECT_EQ(CountSent(Cmd(HanhDong::DaVaoBan)), c.seats == 2 ? 1 : 2);
    // Two players join whatever the table size, so a three-seat table keeps seat 2 empty for the
    // check at the end of the loop.
    JoinOtt(Players({kUser, 200}, TrangThaiNguoiChoi::NgoiCho), c.seats);
    EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
    ASSERT_EQ(ott().GetListPlayer().size(), static_cast<size_t>(c.seats));
    const auto places = table::Class_ThietLapGame::ViTriPlayer(EnumGameId::GOanTuTi);
    EXPECT_TRUE(Near(ghe(1).object().local_position(), places[c.layout_of_seat1]));
    EXPECT_TRUE(Near(ghe(1).goChoCuoc->local_position(), c.marker1));
    EXPECT_TRUE(Near(ghe(1).sprKQ->object().local_euler_angles(), c.turn1));
    EXPECT_TRUE(Near(ghe(1).BetPanel->object().local_position(), c.panel1));
    // The coefficient table is filled and hidden; every seat shares the list.
    EXPECT_EQ(ott().lblHeSo[0]->text(), "x2");
    EXPECT_EQ(ott().lblSoNguoi[2]->text(), "Bàn 5 người");
    EXPECT_FALSE(On(ott().goBangHeSo));
    // The seat looks the multiplier up itself: the rows here give 2 for a sweep of three, 3 for
    // four and 4 for five.
    EXPECT_EQ(ghe(1).LayHeSoSapLang(KetQuaOanTuTi::SapLang4Nguoi), 3);
    // Seat 2 exists only at the larger table. It is empty while the user is seated, so it invites
    // a friend; once the user stands up, empty seats read DungXem instead.
    if (c.seats == 3) {
      EXPECT_EQ(ghe(2).trangThaiNguoiChoi, TrangThaiNguoiChoi::MoiChoi);
    }
  }
}

TEST_F(OanTuTiTest, BadServerInputIsSkippedAndNeverLeavesAGateShutOrAWaitOpen) {
  // A join missing this table's keys, or with every key of another type, still seats the user.
  for (bool wrong_types : {false, true}) {
    EnterOanTuTi();
    // JoinReply is the general join without the keys of this table; the second pass adds those
    // keys back as strings. The 7 asks for more seats than the layout has places.
    ParameterTable p = JoinReply(Players({kUser, 200}), 7);
    p.Set(5, uint8_t{29});
    if (wrong_types) {
      for (uint8_t key : {4, 16, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33}) p.Set(key, std::string("x"));
    }
    Respond(HanhDong::VaoBan, std::move(p));
    // The gate and the wait are checked apart from the seats, because a handler that gave up at
    // the first unreadable key could seat nobody and still leave both of them set.
    EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
    EXPECT_FALSE(core::LoadingWaits::Instance().waiting());
    // Seven seats are cut to the layout's five.
    EXPECT_EQ(ott().GetListPlayer().size(), 5u);
    // An unreadable multiplier key yields an empty list rather than a failed join, and a lookup in
    // an empty list gives 0.
    EXPECT_TRUE(ott().DSHeSoSapLang.empty());
  }
  // Every message of the table, empty and with strings under its keys.
  const std::vector<HanhDong> events = {
      HanhDong::ThayDoiChuBan, HanhDong::ThietLapBanChoi,  HanhDong::CapNhatTrangThaiDanhQuay,
      HanhDong::BDGame,        HanhDong::DatCuoc,          HanhDong::DemNguocVaoVanMoi,
      HanhDong::KetThucVanDau, HanhDong::DemNguocChonCuoc, HanhDong::ThayDoiTrangThaiChonOanTuTi,
      HanhDong::DungLen,       HanhDong::ThoatBanChoi};
  const std::vector<HanhDong> replies = {HanhDong::TinhKetQua, HanhDong::DatCuoc,
                                         HanhDong::ChonKieuCuocOanTuTi,
                                         HanhDong::RandomKieuCuocOanTuTi};
  // Strings under keys 1 to 10 give the handlers a present key of the wrong type, a different path
  // from the empty table, where the key is absent.
  ParameterTable strings;
  for (uint8_t key = 1; key <= 10; ++key) strings.Set(key, std::string("x"));
  Start({kUser, 200});
  // Leaves a draw pending before the bad messages arrive, so the indicator is up and the hand
  // controls are off. Without it the checks after the loop would pass on the initial state.
  panel().ClickChonNgauNhien();
  for (const ParameterTable& p : {ParameterTable{}, strings}) {
    for (HanhDong tag : events) EventNow(tag, p);
    for (HanhDong tag : replies) ReplyNow(tag, p);
    // Three seconds outlast the reveal of a drawn hand, about 2.5 s, so anything a bad message had
    // scheduled would run before the next pass.
    tw.Step(3);
  }
  // The drawn hand's reply without a hand gave the controls back and lowered the indicator.
  EXPECT_FALSE(core::LoadingWaits::Instance().waiting());
  EXPECT_TRUE(panel().NutDangBat());
  // The leave and stand-up messages carried no readable uid, so they must not have emptied the
  // user's own seat.
  EXPECT_EQ(mine().Uid, kUser);
}

// The edge is inclusive at 540 units on either side. A seat at -540 shifts its amount by +30 and
// one at 540 by -30, both towards the centre, while -539 gets no shift.
TEST_F(OanTuTiTest, ASeatAtTheEdgeFloatsItsAmountInwards) {
  EnterOanTuTi();
  JoinOtt(Players({kUser, 200}));
  for (auto [x, offset] : {std::pair{-540.f, 30.f}, {540.f, -30.f}, {-539.f, 0.f}}) {
    OanTuTi_Player& s = ghe(1);
    // The position has to be set before ThietLap, which works out DoLechNhanThang from where the
    // seat stands.
    s.object().set_local_position({x, 0, 0});
    s.ThietLap(Vec3{}, Vec3{}, Vec3{}, &ott().DSHeSoSapLang);
    EXPECT_EQ(s.DoLechNhanThang, offset) << x;
    // A negative final amount floats black; 0 floats nothing.
    s.ThietLapKetQuaCuoi(KetQuaOanTuTi::Thua, -2000);
    EXPECT_TRUE(On(s.lblWinMoney));
    // The colour word follows every character: "-2,000" becomes "-den", "2den", ",den" and three
    // times "0den". Winning amounts and multipliers use the same scheme with "vang".
    EXPECT_EQ(s.lblWinMoney->text(), "-den2den,den0den0den0den");
    EXPECT_EQ(s.lblWinMoney->object().local_position().x, offset);
    // The amount hides itself after its float, which must be over within 4.2 s. The zero case
    // below therefore starts from a hidden label.
    tw.Step(4.2);
    EXPECT_FALSE(On(s.lblWinMoney));
    s.ThietLaplblThang(0);
    EXPECT_FALSE(On(s.lblWinMoney));
  }
}

TEST_F(OanTuTiTest, SeatResultsAndAmounts) {
  EnterOanTuTi();
  JoinOtt(Players({kUser, 200}));
  OanTuTi_Player& s = ghe(1);
  // Hoa and sweeps float nothing; a win floats its amount, a loss minus it.
  for (KetQuaOanTuTi r : {KetQuaOanTuTi::Hoa, KetQuaOanTuTi::SapLang3Nguoi}) {
    // The amount is passed in but must not show: a draw moves no money, and for a sweep the seat
    // shows the multiplier through SetKetQuaThangThua.
    s.SetTienThangThua(r, 5000);
    EXPECT_FALSE(On(s.lblWinMoney));
  }
  s.SetTienThangThua(KetQuaOanTuTi::Thang, 5000);
  EXPECT_EQ(s.lblWinMoney->text(), "+vang5vang,vang0vang0vang0vang");
  // A sweep shows its multiplier; one with no row shows x0; None hides the effect.
  s.SetKetQuaThangThua(KetQuaOanTuTi::SapLang5Nguoi);
  EXPECT_TRUE(On(s.quanlyHieuUng));
  EXPECT_EQ(s.lblHeSoSapLang->text(), "xvang4vang");
  // Replaces the contents of the board's list, not the seat's. The seat sees the change because
  // ThietLap handed it the list's address; the list must therefore live as long as the seats. A
  // sweep of four now has no row, and the lookup gives 0.
  ott().DSHeSoSapLang = DocHeSoSapLang(R"([{"SoNguoi":3,"SoLanAn":2}])");
  s.SetKetQuaThangThua(KetQuaOanTuTi::SapLang4Nguoi);
  EXPECT_EQ(s.lblHeSoSapLang->text(), "xvang0vang");
  s.SetKetQuaThangThua(KetQuaOanTuTi::None);
  EXPECT_FALSE(On(s.quanlyHieuUng));
  s.SetKieuCuoc(KieuCuocOanTuTi::Bua);
  EXPECT_EQ(Hand(s), "bua");
  // The waiting marker and the hand picture exclude each other: showing a hand hides the marker,
  // and None brings it back.
  EXPECT_FALSE(On(s.goChoCuoc));
  s.SetKieuCuoc(KieuCuocOanTuTi::None);
  EXPECT_EQ(Hand(s), "");
  EXPECT_TRUE(On(s.goChoCuoc));
}

TEST_F(OanTuTiTest, TheLockButtonIsTheLoneOwnersAndFollowsTheServer) {
  struct Case {
    std::vector<int32_t> uids;
    int32_t owner;
    bool button;
  };
  // The button needs both conditions: the user owns the table and sits alone. The second case
  // fails on company, the third on ownership.
  const Case cases[] = {{{kUser}, kUser, true}, {{kUser, 200}, kUser, false}, {{kUser}, 200, false}};
  for (const Case& c : cases) {
    EnterOanTuTi();
    JoinOtt(Players(c.uids, TrangThaiNguoiChoi::NgoiCho), 5, c.owner);
    EXPECT_EQ(On(ott().btnThietLapKhoa), c.button);
    // The lock picture is the counterpart of the button, so one of the two is visible in each
    // case.
    EXPECT_EQ(On(ott().sprKhoaBan), !c.button);
  }
  // An owner change makes the user's button appear.
  Event(HanhDong::ThayDoiChuBan, Keys({{1, kUser}}));
  // This runs on the board left by the last case, where the user sits alone and 200 owns the
  // table. Ownership was the one condition missing.
  EXPECT_TRUE(On(ott().btnThietLapKhoa));
  // Two taps before the event send the same wish twice; only the event changes the screen.
  ott().ClickKhoaBan();
  ott().ClickKhoaBan();
  Pump();
  std::vector<bool> asked;
  for (auto& s : Sent()) {
    if (s.command() != Cmd(HanhDong::ThietLapBanChoi)) continue;
    EXPECT_EQ(s.parameters.Get<bool>(1), false);
    // Key 2 carries the wished lock state, the opposite of the state last confirmed by the server.
    // As nothing is confirmed between the taps, both ask for true. A missing key reads as false
    // and fails the comparison below.
    asked.push_back(s.parameters.Get<bool>(2).value_or(false));
  }
  EXPECT_EQ(asked, (std::vector<bool>{true, true}));
  // Still the unlocked picture after two requests: the tap itself must not change the screen, or
  // it would be wrong whenever the server refuses.
  EXPECT_EQ(ott().sprKhoaBanSettting->sprite_name(), "nut-mo-ban");
  Event(HanhDong::ThietLapBanChoi, Keys({{1, false}, {2, true}}));
  EXPECT_TRUE(ott().DaKhoaBan);
  EXPECT_EQ(ott().sprKhoaBanSettting->sprite_name(), "nut-khoa-ban");
  EXPECT_EQ(ott().sprKhoaBan->sprite_name(), "khoabandong");
}

TEST_F(OanTuTiTest, CollusionMarksFollowEachListAndAnEmptyListClearsThem) {
  EnterOanTuTi();
  JoinOtt(Players({kUser, 200, 300}));
  // Uid 999 sits at no seat and has to be passed over without disturbing the mark on 200.
  Event(HanhDong::CapNhatTrangThaiDanhQuay, Keys({{1, std::vector<int32_t>{200, 999}}}));
  EXPECT_TRUE(On(of(200)->icondanhquay));
  EXPECT_FALSE(On(of(300)->icondanhquay));
  // Each list is the whole state and not an addition, so an empty one takes the mark off 200.
  Event(HanhDong::CapNhatTrangThaiDanhQuay, Keys({{1, std::vector<int32_t>{}}}));
  EXPECT_FALSE(On(of(200)->icondanhquay));
}

// A join during the stake-and-choice window: stakes 2,000 and 3,000, 12 s left.
ParameterTable Window(std::vector<int32_t> uids, std::optional<uint8_t> own_hand) {
  ParameterTable p;
  p.Set(4, uint8_t{0});
  p.Set(16, int32_t{12});
  // Stakes in key 24 run parallel to the uids in key 25: the first uid has 2,000 and the second
  // 3,000.
  p.Set(24, std::vector<int64_t>{2000, 3000});
  p.Set(25, std::move(uids));
  // This list decides who is in the round. A user missing from it is treated as a watcher.
  p.Set(26, uint8_t{0});
  // An absent key differs from a hand of 0: absent means the user has no hand in this reply, while
  // 0 is a player who has not chosen yet.
  if (own_hand) p.Set(30, *own_hand);
  return p;
}

TEST_F(OanTuTiTest, AWatcherJoiningTheWindowSeesTheClockAndTheNoticeOnly) {
  EnterOanTuTi();
  JoinOtt(Players({200, 300}), 5, 200, Window({200, 300}, std::nullopt));
  EXPECT_TRUE(On(ott().dongho));
  EXPECT_TRUE(On(ott().lblThongBao));
  EXPECT_EQ(ott().lblThongBao->text(), "Bắt đầu đặt cược");
  EXPECT_FALSE(On(ott().goDatCuoc));
  EXPECT_FALSE(On(ott().panelChonCuoc));
  // 300 is second in the uid list, so it must get the second stake; a lookup by seat number could
  // give it the wrong one.
  EXPECT_EQ(of(300)->getBetRound(), 3000);
  EXPECT_TRUE(On(of(300)->BetPanel));
  EXPECT_TRUE(On(of(300)->goChoCuoc));
  EXPECT_TRUE(On(hud().lblDangXem));
}

TEST_F(OanTuTiTest, ARejoiningPlayerGetsItsHandOrACleanPanelWithItsAutomaticPick) {
  // Hand 2 (Bua) must come before hand 0 (None): requests add up over the loop, so the expected
  // draw counts of 0 and then 1 hold in this order only.
  for (std::optional<uint8_t> hand : {std::optional<uint8_t>{2}, std::optional<uint8_t>{0}}) {
    EnterOanTuTi();
    // Switched on before the join, so the restore itself has to act on it. It asks for a draw if
    // no hand is chosen and must not replace a hand the server already holds.
    panel().togAutoRandom->Set(true, false);
    JoinOtt(Players({kUser, 200}), 5, 200, Window({kUser, 200}, hand));
    EXPECT_TRUE(On(ott().panelChonCuoc));
    EXPECT_TRUE(On(ott().btnChonLaiCuoc));
    EXPECT_TRUE(On(ott().goDatCuoc));
    EXPECT_FALSE(On(ott().lblThongBao));
    EXPECT_EQ(ott().lblTienCuoc->text(), "Tiền Cược: [b][FFFE4FFF]2,000 Xu[-][/b]");
    if (*hand == 2) {
      EXPECT_EQ(Hand(mine()), "bua");
      EXPECT_EQ(panel().btnBua->normal_sprite, "btnBuaOn");
      EXPECT_EQ(CountSent(Cmd(HanhDong::RandomKieuCuocOanTuTi)), 0);
    } else {
      EXPECT_EQ(Hand(mine()), "");
      EXPECT_EQ(CountSent(Cmd(HanhDong::RandomKieuCuocOanTuTi)), 1);
      // The automatic pick started by the restore raises the indicator just as a tap on the draw
      // button does.
      EXPECT_TRUE(core::LoadingWaits::Instance().waiting());
    }
  }
}

TEST_F(OanTuTiTest, AJoinWhileResultsShowRestoresHandsResultsAndBalances) {
  EnterOanTuTi();
  ParameterTable p = Window({kUser, 200}, std::nullopt);
  // Overrides the 0 that Window set: with 1 the reply describes the results phase, so hands and
  // amounts are restored instead of the choice panel.
  p.Set(26, uint8_t{1});
  // Hands and results are parallel to the uids. The user has hand 1 (Keo) and result 3, a win,
  // which is why the amount below carries a plus sign.
  p.Set(28, std::vector<uint8_t>{1, 3});
  p.Set(27, std::vector<uint8_t>{3, 1});
  // Key 29 is short: the second player's entry is not whole and is skipped.
  p.Set(29, std::vector<int64_t>{2000});
  // Balances are applied independently of the results. 200 loses its result entry to the short key
  // 29 but still gets its balance of 98,000.
  p.Set(11, std::vector<int64_t>{102000, 98000});
  JoinOtt(Players({kUser, 200}), 5, 200, p);
  EXPECT_EQ(Hand(mine()), "keo");
  EXPECT_EQ(mine().lblWinMoney->text(), "+vang2vang,vang0vang0vang0vang");
  EXPECT_EQ(mine().Gold, 102000);
  ASSERT_NE(of(200), nullptr);
  EXPECT_EQ(Hand(*of(200)), "");
  EXPECT_EQ(of(200)->Gold, 98000);
  EXPECT_FALSE(On(ott().panelChonCuoc));
}

TEST_F(OanTuTiTest, TheClockShowsWholeSecondsAndTheCountdownsStartOnlyAboveZero) {
  EnterOanTuTi();
  JoinOtt(Players({kUser, 200}));
  Event(HanhDong::DemNguocVaoVanMoi, Keys({{1, int32_t{0}}}));
  EXPECT_FALSE(On(ott().dongho));
  // The HUD's notice it switched on is off again on the next frame.
  EXPECT_FALSE(On(hud().lblthongbaovanmoi));
  EventNow(HanhDong::DemNguocVaoVanMoi, Keys({{1, int32_t{5}}}));
  EXPECT_TRUE(On(hud().lblthongbaovanmoi));
  EXPECT_TRUE(On(ott().dongho));
  EXPECT_FALSE(On(ott().lblThongBao));
  // Rounds to the nearest second with halves going up: 2.5 shows 3 and 0.5 shows 1, while 3.49
  // shows 3 and so rules out rounding up throughout.
  for (auto [left, shown] : {std::pair{2.5f, "3"}, {0.5f, "1"}, {3.49f, "3"}}) {
    // Adds one frame's time in advance, because the coming frame subtracts it before the label is
    // written. The clock then shows exactly the value under test.
    ott().ThoiGianConLai = left + static_cast<float>(tw->clock().delta_time());
    tw.StepFrames(1);
    EXPECT_EQ(ott().lblDongHo->text(), shown) << left;
    EXPECT_EQ(ott().lblDongHoChonCuoc->text(), shown) << left;
  }
  ott().ThoiGianConLai = 0.01f;
  // The first frame uses up the 0.01 s and the second is a margin. Running out has to hide both
  // the clock and the notice of the next round.
  tw.StepFrames(2);
  EXPECT_FALSE(On(ott().dongho));
  EXPECT_FALSE(On(hud().lblthongbaovanmoi));
}

TEST_F(OanTuTiTest, RoundStartForAPlayerAndForAWatcher) {
  EnterOanTuTi();
  JoinOtt(Players({kUser, 200, 300}, TrangThaiNguoiChoi::NgoiCho));
  // Vibration is a user setting; with it on, a round start that includes the user vibrates exactly
  // once.
  core::UserInfor::getInst().Chedorung = true;
  Start({kUser, 200});
  EXPECT_EQ(vibration->count, 1);
  EXPECT_TRUE(On(ott().dongho));
  // A player's clock sits at height 0. For a watcher it moves to -50, as the second start below
  // shows.
  EXPECT_EQ(ott().dongho->local_position().y, 0);
  EXPECT_FALSE(On(ott().lblThongBao));
  EXPECT_TRUE(On(ott().goDatCuoc));
  EXPECT_TRUE(On(ott().btnCuocLai));
  EXPECT_TRUE(On(ott().panelChonCuoc));
  EXPECT_TRUE(On(mine().BetPanel));
  EXPECT_TRUE(On(mine().goChoCuoc));
  // 300 sits at the table but is not in the round's list, so its stake panel stays hidden.
  EXPECT_FALSE(On(of(300)->BetPanel));
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TrangThaiNguoiChoi::DangChoi);
  // Short stake and balance arrays: only whole entries.
  Event(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{200, 300}},
                                {2, int32_t{20}},
                                {3, std::vector<int64_t>{4000}},
                                {4, std::vector<int64_t>{50000, 60000}}}));
  EXPECT_FALSE(On(ott().goDatCuoc));
  EXPECT_FALSE(On(ott().panelChonCuoc));
  EXPECT_TRUE(On(ott().lblThongBao));
  EXPECT_EQ(ott().dongho->local_position().y, -50);
  // The round lists 200 and 300 but has one stake. 200 is complete and gets 4,000; 300 has a
  // balance without a stake, so its entry is dropped and its panel stays off.
  EXPECT_EQ(of(200)->getBetRound(), 4000);
  EXPECT_FALSE(On(of(300)->BetPanel));
}

TEST_F(OanTuTiTest, AutoRandomAsksAtEveryStartAndSendsTheDrawnHandAfterItsReveal) {
  EnterOanTuTi();
  JoinOtt(Players({kUser, 200}));
  panel().togAutoRandom->Set(true, false);
  for (int round = 1; round <= 2; ++round) {
    Start({kUser, 200});
    // One request for each start, which shows that the setting survives the round and that nothing
    // asks twice.
    EXPECT_EQ(CountSent(Cmd(HanhDong::RandomKieuCuocOanTuTi)), round);
    EXPECT_TRUE(core::LoadingWaits::Instance().waiting());
    EXPECT_FALSE(panel().NutDangBat());
    ReplyNow(HanhDong::RandomKieuCuocOanTuTi, Keys({{1, uint8_t{3}}}));
    EXPECT_FALSE(core::LoadingWaits::Instance().waiting());
    // Just short of the reveal, which takes about 2.5 s. The hand must not go out before the
    // player has seen it, hence round - 1 below.
    tw.Step(2.4);
    EXPECT_EQ(CountSent(Cmd(HanhDong::ChonKieuCuocOanTuTi)), round - 1);
    tw.Step(0.2);
    EXPECT_EQ(CountSent(Cmd(HanhDong::ChonKieuCuocOanTuTi)), round);
    EXPECT_EQ(LastSent(Cmd(HanhDong::ChonKieuCuocOanTuTi))->parameters.Get<int32_t>(1), 3);
    // The controls come back with the sending of the hand, not with the reply, so the player
    // cannot choose another hand during the reveal.
    EXPECT_TRUE(panel().NutDangBat());
    EXPECT_EQ(panel().sprKQChon->sprite_name(), "la");
  }
  // A drawn None resets the panel with its controls on and sends nothing.
  Start({kUser, 200});
  ReplyNow(HanhDong::RandomKieuCuocOanTuTi, Keys({{1, uint8_t{0}}}));
  // Longer than a reveal, so a send wrongly scheduled for None would have happened by now.
  tw.Step(3);
  EXPECT_EQ(CountSent(Cmd(HanhDong::ChonKieuCuocOanTuTi)), 2);
  EXPECT_TRUE(panel().NutDangBat());
  EXPECT_EQ(panel().KieuDangChon, KieuCuocOanTuTi::None);
}

TEST_F(OanTuTiTest, ADrawTheServerNeverAnswersEndsAfterTheReplyTimeOut) {
  EnterOanTuTi();
  JoinOtt(Players({kUser, 200}));
  panel().togAutoRandom->Set(true, false);
  Start({kUser, 200});
  EXPECT_TRUE(core::LoadingWaits::Instance().waiting());
  // Brackets the time-out between 14 s and 15.5 s: the wait has to hold at the first and be over
  // at the second.
  tw.Step(14);
  EXPECT_TRUE(core::LoadingWaits::Instance().waiting());
  tw.Step(1.5);
  EXPECT_FALSE(core::LoadingWaits::Instance().waiting());
  EXPECT_TRUE(panel().NutDangBat());
  EXPECT_EQ(toasts->shown.back(), platform::ui::Localize("maychukhongtraloi"));
}

TEST_F(OanTuTiTest, HidingThePanelDuringADrawLowersTheIndicatorAndFreesItsControls) {
  EnterOanTuTi();
  JoinOtt(Players({kUser, 200}));
  Start({kUser, 200});
  panel().ClickChonNgauNhien();
  EXPECT_TRUE(core::LoadingWaits::Instance().waiting());
  // The choosing time is over for the user.
  Respond(HanhDong::ChonKieuCuocOanTuTi, Keys({{2, uint8_t{2}}}));
  // State 2 without a hand in key 1 means the time is up. The panel closes even though the draw's
  // own reply never came.
  EXPECT_EQ(toasts->shown.back(), "Đã hết thời gian chọn kiểu");
  EXPECT_FALSE(On(ott().panelChonCuoc));
  EXPECT_FALSE(core::LoadingWaits::Instance().waiting());
  // The controls must be freed although the panel is hidden, or the next round would open it with
  // dead buttons.
  EXPECT_TRUE(panel().NutDangBat());
}

TEST_F(OanTuTiTest, HandButtonsSendAndTheServerAnswersShowOnTheSeat) {
  EnterOanTuTi();
  JoinOtt(Players({kUser, 200}));
  Start({kUser, 200});
  // Confirm or done without a hand: a toast and nothing sent.
  panel().ClickChonXong();
  panel().ClickXacNhan();
  EXPECT_EQ(toasts->shown.back(), "Bạn chưa chọn Kéo, Búa hay Lá?");
  panel().ClickKeo();
  // A repeated tap on the same hand is sent again, which makes the count below 2.
  panel().ClickKeo();
  panel().ChonSangLa();  // pictures only
  Pump();
  EXPECT_EQ(CountSent(Cmd(HanhDong::ChonKieuCuocOanTuTi)), 2);
  EXPECT_EQ(panel().KieuDangChon, KieuCuocOanTuTi::Keo);
  EXPECT_EQ(panel().sprKQChon->sprite_name(), "keo");
  // ChonSangLa lights the button without choosing: the picture shows La while KieuDangChon stays
  // Keo and nothing is sent.
  EXPECT_EQ(panel().btnLa->normal_sprite, "btnLaOn");
  Respond(HanhDong::ChonKieuCuocOanTuTi, Keys({{1, int32_t{1}}, {2, uint8_t{0}}}));
  EXPECT_EQ(Hand(mine()), "keo");
  Respond(HanhDong::ChonKieuCuocOanTuTi, Keys({{1, int32_t{2}}, {2, uint8_t{1}}}));
  EXPECT_EQ(toasts->shown.back(), "Kiểu bạn chọn không phù hợp!");
  // State 1 refuses the new hand, so the seat keeps the last accepted one even though the reply
  // names hand 2.
  EXPECT_EQ(Hand(mine()), "keo");
  // Done: the server confirms, the panel closes and the re-choose button offers the way back.
  panel().ClickChonXong();
  Event(HanhDong::ThayDoiTrangThaiChonOanTuTi, Keys({{1, kUser}, {2, true}}));
  EXPECT_FALSE(On(ott().panelChonCuoc));
  EXPECT_TRUE(On(ott().btnChonLaiCuoc));
  EXPECT_TRUE(On(mine().iconReady));
  ott().ClickChonLaiCuoc();
  Pump();
  // Choosing again is also a request. False in key 1 withdraws the done state, and the panel opens
  // only when the event confirms it.
  EXPECT_EQ(LastSent(Cmd(HanhDong::ThayDoiTrangThaiChonOanTuTi))->parameters.Get<bool>(1), false);
  Event(HanhDong::ThayDoiTrangThaiChonOanTuTi, Keys({{1, kUser}, {2, false}}));
  EXPECT_TRUE(On(ott().panelChonCuoc));
  EXPECT_FALSE(On(ott().btnChonLaiCuoc));
  // Event 168 changes nothing.
  Event(HanhDong::DemNguocChonCuoc, Keys({{1, int32_t{5}}}));
  EXPECT_TRUE(On(ott().panelChonCuoc));
}

TEST_F(OanTuTiTest, TheSliderOffersMultiplesOfTheBetAndTheStakeGoesOutAsItsRequest) {
  EnterOanTuTi();
  JoinOtt(Players({kUser, 200}));
  Start({kUser, 200});
  ott().clickBtnCuoc();
  EXPECT_FALSE(On(ott().goDatCuoc));
  EXPECT_TRUE(On(ott().BetSlider));
  // Two frames are needed. The first works out a stake of 0 at the opening value and raises the
  // slider to 1 / cap; the second turns that value into one bet.
  tw.StepFrames(2);
  // Raised to 1 / cap: one bet.
  EXPECT_EQ(ott().SoTienDatCuoc, 1000);
  EXPECT_TRUE(On(ott().btnOkCuoc));
  // Past 0.97 the slider gives the whole maximum, here the cap: 10 bets of 1,000 make 10,000,
  // which the balance covers.
  ott().BetSlider->set_value(0.98f);
  tw.StepFrames(1);
  EXPECT_EQ(ott().SoTienDatCuoc, 10000);
  EXPECT_EQ(ott().lblBetValue->text(), "10,000");
  ott().clickAcceptSlider();
  Pump();
  const auto stakes = Stakes();
  // One tap on accept, one request. ASSERT guards the indexing that follows.
  ASSERT_EQ(stakes.size(), 1u);
  EXPECT_EQ(stakes[0].parameters.Get<uint8_t>(1), uint8_t{0});
  EXPECT_EQ(stakes[0].parameters.Get<int64_t>(2), 10000);
  EXPECT_FALSE(On(ott().BetSlider));
  EXPECT_TRUE(On(ott().btnChonLaiCuoc));
  // The server takes it: the seat shows it, the raise-again button offers more.
  Event(HanhDong::DatCuoc, Keys({{8, kUser}, {9, int64_t{90000}}, {10, int64_t{10000}}}));
  EXPECT_EQ(mine().getBetRound(), 10000);
  EXPECT_EQ(ott().lblTienCuoc->text(), "Tiền Cược: [b][FFFE4FFF]10,000 Xu[-][/b]");
  EXPECT_TRUE(On(ott().btnCuocLai));
  // Raise again, then cancel: back to the two buttons.
  ott().ClickCuocLai();
  EXPECT_TRUE(On(ott().BetSlider));
  EXPECT_TRUE(On(ott().btnHuyCuoc));
  // Cancelling sends no stake and returns to the two buttons, so the 10,000 already on the table
  // is untouched.
  ott().ClickHuyCuoc();
  EXPECT_FALSE(On(ott().BetSlider));
  EXPECT_TRUE(On(ott().btnCuocLai));
  EXPECT_TRUE(On(ott().btnChonLaiCuoc));
}

TEST_F(OanTuTiTest, RefusedAndLateStakes) {
  EnterOanTuTi();
  JoinOtt(Players({kUser, 200}));
  Start({kUser, 200}, 3000);
  ott().clickBtnCuoc();
  // Accepts without running a frame first. The replies below are fed by hand, so the test does not
  // depend on the amount chosen.
  ott().clickAcceptSlider();
  // Recorded rather than assumed, because a late reply must leave the buttons in whatever state it
  // finds them.
  const bool again = On(ott().btnCuocLai), rechoose = On(ott().btnChonLaiCuoc);
  // Too late: only the toast; the controls stay as they were.
  Respond(HanhDong::DatCuoc, {}, 2);
  EXPECT_EQ(toasts->shown.back(), "Hết thời gian đặt cược");
  EXPECT_EQ(On(ott().btnCuocLai), again);
  EXPECT_EQ(On(ott().btnChonLaiCuoc), rechoose);
  Respond(HanhDong::DatCuoc, {}, 1);
  EXPECT_EQ(toasts->shown.back(), "Số Xu cược không phù hợp");
  EXPECT_TRUE(On(ott().btnCuocLai));
  EXPECT_TRUE(On(ott().btnChonLaiCuoc));
  // A refusal must not touch the round's stake: it stays at the 3,000 the round started with.
  EXPECT_EQ(mine().getBetRound(), 3000);
  // Raising again opens the slider where it was left.
  ott().ClickCuocLai();
  tw.StepFrames(2);
  EXPECT_TRUE(On(ott().BetSlider));
  EXPECT_TRUE(On(ott().btnOkCuoc));
}

TEST_F(OanTuTiTest, ATableBetOrCapOfZeroLeavesTheSliderWithoutAStake) {
  for (auto [bet, cap] : {std::pair<int64_t, int32_t>{0, 10}, {1000, 0}}) {
    EnterOanTuTi();
    ParameterTable p = OttJoin(Players({kUser, 200}));
    // Key 7 is the table's bet and key 23 the cap in bets. One of them is 0 in each pass, the
    // inputs for which the stake rule reports itself unusable.
    p.Set(7, bet);
    p.Set(23, cap);
    Respond(HanhDong::VaoBan, std::move(p));
    Start({kUser, 200});
    ott().clickBtnCuoc();
    // Past 0.97, where a valid table would offer its whole maximum, so a 0 here comes from the
    // guard and not from a low slider.
    ott().BetSlider->set_value(0.99f);
    tw.StepFrames(3);
    EXPECT_EQ(ott().SoTienDatCuoc, 0);
    EXPECT_FALSE(On(ott().btnOkCuoc));
  }
}

TEST_F(OanTuTiTest, StandingUpTurnsEveryEmptySeatIntoTheSitDownSign) {
  EnterOanTuTi();
  JoinOtt(Players({kUser, 200, 300}, TrangThaiNguoiChoi::NgoiCho));
  Event(HanhDong::ThoatBanChoi, Keys({{1, int32_t{300}}}));
  // A seat is emptied by resetting its uid to -1, and the leaver's uid goes from ListUid as well.
  // The loop below relies on -1 to find empty seats.
  EXPECT_EQ(ghe(2).Uid, -1);
  EXPECT_EQ(ott().ListUid, (std::vector<int32_t>{kUser, 200}));
  Event(HanhDong::DungLen, Keys({{1, kUser}}));
  for (OanTuTi_Player* s : ott().CacGhe()) {
    if (s->Uid == -1) {
      EXPECT_EQ(s->trangThaiNguoiChoi, TrangThaiNguoiChoi::DungXem);
    }
  }
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TrangThaiNguoiChoi::DungXem);
  EXPECT_TRUE(On(hud().lblDangXem));
  // The user's own leave returns to the lobby and the board goes.
  Event(HanhDong::ThoatBanChoi, Keys({{1, kUser}}));
  // The user's own leave removes the board object itself, so nothing taken from it earlier may be
  // used after this.
  EXPECT_EQ(Find("Scene_Main/Camera/OanTuTi_Board"), nullptr);
}

}  // namespace
}  // namespace games::mini::testing
