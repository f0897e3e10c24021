// The dice panel's life in the lobby scene: the opening snapshot in its three cases, the phases,
// the clock, the recent-results row (against a plain list over random openings and appends),
// closing with and without a pending bet, and the floating button's drop.
#include <algorithm>
#include <random>

#include "lobby/notices/nut_tai_xiu.h"
#include "lobby/taixiu/tai_xiu_fixture.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/sprite.h"

namespace lobby::testing {
namespace {

TEST_F(TaiXiuTest, TheLobbyBuildsThePanelHiddenAndAnOpeningShowsIt) {
  EXPECT_FALSE(Panel().IsActive());
  ASSERT_TRUE(Open());
  EXPECT_EQ(core::LopLuuTruChung::getInst().getCurScreen(), Panel_Controller::kTaiXiu);
  EXPECT_EQ(Text(Panel().lblIDVan), "#501");
  EXPECT_EQ(Text(Panel().lblSoNgDatTai), "3");
  EXPECT_EQ(Text(Panel().dslblTienCuoc[0]), "500");
  EXPECT_FALSE(loading);
  // Hiding tells the server and empties the row.
  Panel_Controller::Instance()->activePanelTaiXiu(false);
  EXPECT_TRUE(LastSent(Cmd(HanhDong::ThoatTaiXiu)));
  EXPECT_TRUE(Panel().CauHienThi().empty());
}

TEST_F(TaiXiuTest, OpeningDuringBettingRestoresAnEarlierXiuStake) {
  MoBan snapshot;
  snapshot.own_xiu = 20000;
  snapshot.total_xiu = 125000;
  ASSERT_TRUE(Open(snapshot));
  auto& p = Panel();
  EXPECT_EQ(p.CuaDaDat, CuaTaiXiu::Xiu);
  EXPECT_EQ(p.SoGoldDaDat, 20000);
  EXPECT_TRUE(p.DuocDatCuoc);
  EXPECT_FALSE(Shown(p.lblSoTienDatTai));
  EXPECT_TRUE(Shown(p.vienChonCuaXiu));
  EXPECT_FALSE(Shown(p.vienChonCuaTai));
  EXPECT_EQ(Text(p.lblSoTienDatXiu), "20,000");
  EXPECT_EQ(Text(p.lblGoldNCDatXiu), "125,000");
  // The side buttons are usable: Xiu takes the choice, Tai is refused.
  p.ClickDatXiu();
  EXPECT_EQ(p.CuaDangChon, CuaTaiXiu::Xiu);
  p.ClickDatTai();
  EXPECT_EQ(p.CuaDangChon, CuaTaiXiu::Xiu);
  EXPECT_EQ(Text(p.lblContent), "Bạn đã đặt cửa Xỉu, không thể đặt tiếp cho cửa Tài!");
}

TEST_F(TaiXiuTest, OpeningWhileWaitingOrDuringAResult) {
  MoBan waiting;
  waiting.waiting = true;
  waiting.seconds = 8;
  ASSERT_TRUE(Open(waiting));
  auto& p = Panel();
  EXPECT_EQ(Text(p.lblThongbao), "Ván mới bắt đầu sau");
  EXPECT_TRUE(Shown(p.lblThongbao));
  EXPECT_FALSE(Shown(p.lblTongDiemKQ));
  EXPECT_FALSE(p.DuocDatCuoc);
  p.ClickDatTai();
  EXPECT_EQ(p.CuaDangChon, CuaTaiXiu::None);

  // A result: dice and their sum, the bowl lifted, the side lit and a dot for it; no chips on
  // screen, so no sequence.
  MoBan result = waiting;
  result.dice = {6, 5, 4};
  result.won = 1;
  result.history = {2, 2};
  ASSERT_TRUE(Open(result));
  EXPECT_EQ(Text(p.lblTongDiemKQ), "15");
  EXPECT_TRUE(Shown(p.lblTongDiemKQ));
  EXPECT_EQ(p.xx[0]->sprite_name(), "xucxac6");
  EXPECT_EQ(p.xx[2]->sprite_name(), "xucxac4");
  EXPECT_TRUE(p.XocDia->IsPlaying("TatBatXocDia"));
  EXPECT_TRUE(Shown(p.sangcuaTai));
  EXPECT_FALSE(Shown(p.sangcuaXiu));
  EXPECT_FALSE(p.dang_chay_ket_qua());
  // The row is the server's, drawn after the side was lit.
  EXPECT_EQ(p.CauHienThi(), (std::vector<CuaTaiXiu>{CuaTaiXiu::Xiu, CuaTaiXiu::Xiu}));
}

TEST_F(TaiXiuTest, TwentyFiveResultsDrawTheLastTwenty) {
  MoBan snapshot;
  for (int i = 0; i < 25; ++i) snapshot.history.push_back(i < 5 ? 1 : 2);
  snapshot.history[5] = 1;  // the 6th result is the first one drawn
  ASSERT_TRUE(Open(snapshot));
  const auto row = Panel().CauHienThi();
  ASSERT_EQ(row.size(), 20u);
  EXPECT_EQ(row.front(), CuaTaiXiu::Tai);
  EXPECT_EQ(std::count(row.begin(), row.end(), CuaTaiXiu::Tai), 1);
  auto dots = RowsUnder<platform::ui::ClipAnimation>(Panel().gridLichSu.get());
  ASSERT_EQ(dots.size(), 20u);
  EXPECT_TRUE(dots.back()->IsPlaying("LSPingPongAni"));
  EXPECT_FLOAT_EQ(dots.back()->object().local_position().x, 19 * 25.0f);
}

TEST_F(TaiXiuTest, TheRowMatchesAPlainListOverRandomOpeningsAndAppends) {
  std::mt19937 random(7);
  std::vector<CuaTaiXiu> model;
  ASSERT_TRUE(Open());
  for (int step = 0; step < 200; ++step) {
    if (random() % 10 == 0) {
      MoBan snapshot;
      const size_t n = random() % 31;
      for (size_t i = 0; i < n; ++i) snapshot.history.push_back(static_cast<uint8_t>(random() % 3));
      ASSERT_TRUE(Open(snapshot));
      model.clear();
      for (uint8_t s : snapshot.history) {
        if (s != 0) model.push_back(static_cast<CuaTaiXiu>(s));
      }
      if (model.size() > 20) model.erase(model.begin(), model.end() - 20);
    } else {
      const auto side = static_cast<CuaTaiXiu>(random() % 3);
      Panel().ThemKetQuaLichSu(side);
      if (side != CuaTaiXiu::None) {
        model.push_back(side);
        if (model.size() > 20) model.erase(model.begin());
      }
    }
    if (random() % 3 == 0) tw.StepFrames(1);
    ASSERT_EQ(Panel().CauHienThi(), model) << "step " << step;
    const auto dots = RowsUnder<platform::ui::ClipAnimation>(Panel().gridLichSu.get());
    for (size_t i = 0; i < dots.size(); ++i) {
      ASSERT_FLOAT_EQ(dots[i]->object().local_position().x, 25.0f * static_cast<float>(i));
    }
  }
}

TEST_F(TaiXiuTest, TheClockShowsTheNearestWholeSecondAndHidesAtZero) {
  ASSERT_TRUE(Open());
  auto& p = Panel();
  p.setDemNguoc(5);
  tw->RunFrame(0.5);
  EXPECT_EQ(Text(p.lblDemNguocTime), "5");  // 4.5 s left
  tw->RunFrame(0.1);
  EXPECT_EQ(Text(p.lblDemNguocTime), "4");  // 4.4 s left
  EXPECT_TRUE(Shown(p.lblDemNguocTime));
  tw->RunFrame(4.5);
  EXPECT_FALSE(p.DangDemNguoc);
  tw.StepFrames(1);
  EXPECT_FALSE(Shown(p.lblDemNguocTime));
}

TEST_F(TaiXiuTest, PhasesSwitchBettingOnAndOff) {
  ASSERT_TRUE(Open());
  auto& p = Panel();
  p.ClickDatTai();
  p.ClickMucCuoc1();
  Panel_Controller::Instance()->SetDemNguocTaiXiu(core::TrangThaiTaiXiu::CaiCanCua, 5,
                                                  CuaTaiXiu::None);
  EXPECT_FALSE(p.DuocDatCuoc);
  EXPECT_EQ(p.TienCuocTam, 0);
  EXPECT_EQ(Text(p.lblThongbao), "Nhà cái cân cửa");
  EXPECT_FALSE(Shown(p.listbtnDatCuoc));
  NewRound(40, 777);
  EXPECT_TRUE(p.DuocDatCuoc);
  EXPECT_EQ(Text(p.lblIDVan), "#777");
  EXPECT_EQ(Text(p.lblGoldNCDatTai), "0");
  EXPECT_FALSE(Shown(p.lblThongbao));
  EXPECT_EQ(p.CuaDangChon, CuaTaiXiu::None);
}

TEST_F(TaiXiuTest, ClosingAsksOnlyWithAPendingBetOnASide) {
  ASSERT_TRUE(Open());
  auto& p = Panel();
  // An amount but no side: closes at once.
  p.TienCuocTam = 10000;
  p.Close();
  EXPECT_FALSE(p.IsActive());
  EXPECT_TRUE(box->shown.empty());

  ASSERT_TRUE(Open());
  p.ClickXoa();  // an opening in betting keeps the pending amount
  p.ClickDatTai();
  p.ClickMucCuoc5();  // 10,000
  p.Close();
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_TRUE(p.IsActive());
  EXPECT_EQ(box->shown[0].text,
            "Bạn chưa xác nhận đặt cửa [FFCC00FF]Tài - 10,000 Xu[-]\nBạn có muốn xác nhận đặt "
            "cửa?");
  EXPECT_EQ(box->shown[0].cancel_label, "Bỏ qua");
  EXPECT_EQ(box->shown[0].ok_label, "Xác nhận");
  // "Bỏ qua": nothing pending, closed, the exit sent.
  box->shown[0].on_cancel();
  EXPECT_FALSE(p.IsActive());
  EXPECT_EQ(p.TienCuocTam, 0);
  EXPECT_EQ(p.CuaDangChon, CuaTaiXiu::None);
  EXPECT_EQ(CountSent(Cmd(HanhDong::ThoatTaiXiu)), 2);
  EXPECT_EQ(CountSent(Cmd(HanhDong::DatCuocTaiXiuMoi)), 0);
}

TEST_F(TaiXiuTest, ConfirmingFromTheClosingDialog) {
  MoBan snapshot;
  snapshot.minimum = 1000;
  ASSERT_TRUE(Open(snapshot));
  auto& p = Panel();
  p.ClickDatXiu();
  p.ClickMucCuoc1();  // 500, under the minimum
  p.Close();
  ASSERT_EQ(box->shown.size(), 1u);
  box->shown[0].on_ok();
  // The panel is gone at once: the refusal is the app-wide toast.
  EXPECT_FALSE(p.IsActive());
  EXPECT_EQ(LastToast(), "Bạn phải đặt tối thiểu 1,000 Xu");
  EXPECT_EQ(CountSent(Cmd(HanhDong::DatCuocTaiXiuMoi)), 0);

  ASSERT_TRUE(Open(snapshot));
  p.ClickXoa();
  p.ClickDatXiu();
  p.ClickMucCuoc2();  // 1,000
  p.Close();
  ASSERT_EQ(box->shown.size(), 2u);
  box->shown[1].on_ok();
  EXPECT_FALSE(p.IsActive());
  const auto bet = LastSent(Cmd(HanhDong::DatCuocTaiXiuMoi));
  ASSERT_TRUE(bet);
  EXPECT_EQ(bet->parameters.Get<int32_t>(1), 2);
  EXPECT_EQ(bet->parameters.Get<int64_t>(2), 1000);
  // A refusal that comes back while the panel is hidden is the app-wide toast as well.
  BetReply(4);
  EXPECT_EQ(LastToast(), "Không được phép đặt 2 Cửa!");
}

TEST_F(TaiXiuTest, TheFloatingButtonSettlesAtTheNearerEdgeWithinItsLimits) {
  NutTaiXiu& button = *Panel_Controller::Instance()->PanelDragTaiXiu;
  button.GioiHanX = 400 - 80;
  button.GioiHanY = 300 - 80;
  struct Case {
    platform::engine::Vec3 dropped, settled;
  } cases[] = {
      {{-10, 0, 0}, {-320, 0, 0}},
      {{10, 500, 0}, {320, 220, 0}},
      {{0, -900, 2}, {320, -220, 2}},
      {{-600, 100, 0}, {-320, 100, 0}},
  };
  for (const auto& c : cases) {
    button.object().set_local_position(c.dropped);
    button.OnDragEnd({});  // released over nothing: it settles all the same
    tw.Step(0.3);
    const auto at = button.object().local_position();
    EXPECT_FLOAT_EQ(at.x, c.settled.x);
    EXPECT_FLOAT_EQ(at.y, c.settled.y);
    EXPECT_FLOAT_EQ(at.z, c.settled.z);
  }
  // The layout's anchor gives the limits.
  EXPECT_GT(Panel_Controller::Instance()->PanelDragTaiXiu->Anchor->local_position().x, 80);
}

}  // namespace
}  // namespace lobby::testing
