// The Mau Binh tables through the dispatcher: joining and restoring, the deal, the arranging
// panel's requests, the card's drop and tap, the arranging states and the ace-chi declaration.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "core/session/lop_luu_tru_chung.h"
#include "games/maubinh/maubinh_table_fixture.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/drawn_boxes.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/effects/hieu_ung.h"
#include "table/effects/hieu_ung_tra_tien.h"

namespace games::maubinh::testing {
namespace {

using core::EnumGameId;

bool Active(const platform::engine::Ref<platform::engine::Object>& o) {
  return o && o->active_self();
}

TEST_F(MauBinhTableTest, JoinWaitingMarksInvitesAndOpensTheGate) {
  EnterMauBinh();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DaVaoBan)), 1);
  Join({{kUser, 0}, {200, 1}});
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  EXPECT_FALSE(Active(mb().btnBinhLai));
  EXPECT_FALSE(panel().object().active_self());
  std::vector<TrangThaiNguoiChoi> empty;
  for (NguoiChoi_MauBinh* s : mb().CacGhe()) {
    if (s->Uid == -1) empty.push_back(s->trangThaiNguoiChoi);
  }
  ASSERT_EQ(empty.size(), 2u);
  EXPECT_EQ(empty[0], TrangThaiNguoiChoi::MoiChoi);
  EXPECT_EQ(empty[1], TrangThaiNguoiChoi::TrongKhong);
  EXPECT_EQ(ghe(0).ListCardItems.size(), 13u);
}

TEST_F(MauBinhTableTest, DealOpensThePanelAfterTheUsersThirteenthCard) {
  EnterMauBinh();
  Join(BaNguoi());
  Deal(kChi1, kChi2, kChi3, false);  // 0.5 s into the deal
  EXPECT_FALSE(panel().object().active_self());
  tw.Step(1.4);  // 1.9 s: the user's last card is out, the wait not over
  EXPECT_FALSE(panel().object().active_self());
  tw.Step(0.2);
  ASSERT_TRUE(panel().object().active_self());
  EXPECT_TRUE(mb().DangDemXepBai);
  // Each chi is labelled; the set-up sends nothing.
  EXPECT_FALSE(panel()._comboNameText[1]->text().empty());
  EXPECT_FALSE(panel()._comboNameText[2]->text().empty());
  EXPECT_EQ(Arrangements(), 0);
  EXPECT_FALSE(panel().lung);
  tw.Step(1);
  // The others' seats show face-down cards and arrange.
  EXPECT_EQ(ghe(1).clip, NguoiChoi_MauBinh::kDangXep);
  EXPECT_EQ(ghe(1).ListCardsChi3.size(), 5u);
}

// The arranging panel lies over the whole table: no seat, the invitation's sign included, shows
// beside its backdrop as if drawn above it, and the arranging clock stays above it.
TEST_F(MauBinhTableTest, TheArrangingPanelDimsEverySeatAndKeepsItsClockOnTop) {
  EnterMauBinh();
  Join(BaNguoi());
  Deal();
  ASSERT_TRUE(panel().object().active_self());
  table::testing::LayoutCheck check(tw.world(), {});
  const auto* backdrop = panel().object().Find("Background")->GetComponent<platform::ui::Sprite>();
  const auto cover = check.BoxOf(*backdrop);
  ASSERT_TRUE(cover);
  int seen = 0;
  for (NguoiChoi_MauBinh* s : mb().CacGhe()) {
    for (const auto& box : table::testing::DrawnBoxesUnder(tw.world(), s->object())) {
      ++seen;
      EXPECT_TRUE(box.x0 >= cover->x0 && box.x1 <= cover->x1 && box.y0 >= cover->y0 &&
                  box.y1 <= cover->y1)
          << box.path << " " << box.x0 << "," << box.y0 << " " << box.x1 << "," << box.y1;
      EXPECT_LT(box.order, cover->order) << box.path;
    }
  }
  EXPECT_GT(seen, 0);
  // The table bar's buttons stay above it and take their taps.
  auto& input = platform::ui::Input::Of(tw.world());
  for (const char* button : {"Controls/TopLeft/btnThoatNgay", "Controls/movechat/btnChat"}) {
    const platform::engine::Object* o = hud().object().Find(button);
    ASSERT_NE(o, nullptr) << button;
    const auto boxes = table::testing::DrawnBoxesUnder(tw.world(), *o);
    ASSERT_FALSE(boxes.empty()) << button;
    const platform::engine::Object* hit =
        input.Raycast({(boxes[0].x0 + boxes[0].x1) / 2, (boxes[0].y0 + boxes[0].y1) / 2});
    ASSERT_NE(hit, nullptr) << button;
    EXPECT_TRUE(hit == o || hit->path().rfind(o->path(), 0) == 0) << button << " " << hit->path();
  }
  for (const platform::ui::Widget* clock :
       {static_cast<const platform::ui::Widget*>(mb().lbltimeArrange.get()),
        static_cast<const platform::ui::Widget*>(mb().aniDongHoXepBai.get())}) {
    const auto box = check.BoxOf(*clock);
    ASSERT_TRUE(box);
    EXPECT_GT(box->order, cover->order) << box->path;
  }
}

TEST_F(MauBinhTableTest, ANewDealStopsTheOneStillRunning) {
  EnterMauBinh();
  Join(BaNguoi());
  Deal(kChi1, kChi2, kChi3, false);  // 0.5 s into the first deal
  tw.Step(0.5);
  Respond(HanhDong::ChiaBai, Keys({{1, std::vector<int32_t>{kUser, 200, 300}},
                                   {2, kChi1},
                                   {3, kChi2},
                                   {4, kChi3},
                                   {5, int32_t{60}}}));
  // The first deal would have opened the panel at 2 s; the second opens it 2 s after it came.
  tw.Step(1.2);
  EXPECT_FALSE(panel().object().active_self());
  tw.Step(1);
  EXPECT_TRUE(panel().object().active_self());
}

TEST_F(MauBinhTableTest, TheCountdownShowsOnlyForSecondsLeft) {
  EnterMauBinh();
  Join(BaNguoi());
  Event(HanhDong::DemNguocVaoVanMoi, Keys({{1, int32_t{0}}}));
  EXPECT_FALSE(mb().dongHoDemNguoc->object().active_self());
  Event(HanhDong::DemNguocVaoVanMoi, Keys({{1, int32_t{10}}}));
  EXPECT_TRUE(mb().dongHoDemNguoc->object().active_self());
  // The start stops it; a player whose gold went up sees the difference fly in.
  Event(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{kUser, 200, 300}},
                                {2, std::vector<int64_t>{1500, 1000, 1000}}}));
  EXPECT_FALSE(mb().dongHoDemNguoc->object().active_self());
  EXPECT_EQ(mine().Gold, 1500);
}

TEST_F(MauBinhTableTest, TheFrameCountsTheArrangingClockAndClearsTheResultsAfterFiveSeconds) {
  EnterMauBinh();
  Join(BaNguoi());
  Deal();  // the clock of 60 s started 2.15 s into the deal, 0.85 s ago
  EXPECT_EQ(mb().lbltimeArrange->text(), "59");
  tw.Step(2);
  EXPECT_EQ(mb().lbltimeArrange->text(), "57");
  EXPECT_TRUE(mb().lbltimeArrange->object().active_self());
  // Stopping keeps the last whole second and hides the count with its clock.
  mb().BatDongHoXepBai(-1);
  tw.Step(1);
  EXPECT_EQ(mb().lbltimeArrange->text(), "57");
  EXPECT_FALSE(mb().DangDemXepBai);
  EXPECT_FALSE(mb().lbltimeArrange->object().active_self());
  EXPECT_FALSE(mb().aniDongHoXepBai->object().active_self());
  mb().setshowwwin(true);
  tw.Step(4.9);
  EXPECT_EQ(mine().ListCardsChi1.size(), 3u);
  tw.Step(0.2);
  EXPECT_TRUE(mine().ListCardsChi1.empty());
  EXPECT_FALSE(mb().DangHienKetQua);
}

TEST_F(MauBinhTableTest, ABadServerHandShowsNoCardsButTheClockRuns) {
  const std::vector<std::vector<int32_t>> bad_front = {
      {C(2, 2), C(7, 0)},               // short
      {C(2, 2), C(7, 0), C(8, 2)},      // a card also in chi 2
      {C(2, 2), C(7, 0), int32_t{60}},  // outside 0..51
  };
  EnterMauBinh();
  Join(BaNguoi());
  for (size_t i = 0; i < bad_front.size(); ++i) {
    SCOPED_TRACE(i);
    std::vector<int32_t> chi1 = bad_front[i];
    Deal(chi1, kChi2, kChi3);
    EXPECT_FALSE(panel().object().active_self());
    EXPECT_TRUE(mine().ListCardsChi1.empty());
    EXPECT_TRUE(mb().DangDemXepBai);
  }
}

TEST_F(MauBinhTableTest, EverySwapSendsOneArrangementInProgress) {
  EnterMauBinh();
  Join(BaNguoi());
  Deal();
  ASSERT_TRUE(panel().object().active_self());
  // A drop on a card of another chi moves each card into the other's chi.
  LaBaiKeoTha& a = Card(1, 0);
  LaBaiKeoTha& b = Card(2, 0);
  const int32_t va = a.card.Value, vb = b.card.Value;
  a.ViTriTruocKeo = a.object().local_position();
  a.Tha(&b.object());
  ASSERT_EQ(Arrangements(), 1);
  auto sent = *LastSent(Cmd(HanhDong::XepBaiMauBinh));
  EXPECT_EQ(sent.parameters.Get<uint8_t>(2), uint8_t{0});
  EXPECT_EQ(Chi(sent, 4)[0], vb);
  EXPECT_EQ(Chi(sent, 5)[0], va);
  // A drop on the background puts the card back and sends nothing.
  LaBaiKeoTha& c = Card(0, 1);
  const auto home = c.object().local_position();
  c.ViTriTruocKeo = home;
  c.object().set_local_position({5, 5, 0});
  c.Tha(panel().object().Find("Background"));
  EXPECT_EQ(c.object().local_position().x, home.x);
  c.object().set_local_position({5, 5, 0});
  c.Tha(nullptr);
  EXPECT_EQ(c.object().local_position().x, home.x);
  EXPECT_EQ(Arrangements(), 1);
  // Tapping a card twice selects and deselects it, sending nothing.
  c.Cham();
  EXPECT_EQ(panel().LaBaiChon.get(), &c);
  c.Cham();
  EXPECT_EQ(panel().LaBaiChon.get(), nullptr);
  EXPECT_EQ(Arrangements(), 1);
  // A tap and another tap exchange the two, leave neither selected, and send one.
  LaBaiKeoTha& d = Card(0, 0);
  const int32_t vc = c.card.Value, vd = d.card.Value;
  c.Cham();
  d.Cham();
  EXPECT_EQ(Arrangements(), 2);
  EXPECT_FALSE(c.DangChon || d.DangChon);
  EXPECT_EQ(panel().LaBaiChon.get(), nullptr);
  sent = *LastSent(Cmd(HanhDong::XepBaiMauBinh));
  EXPECT_EQ(Chi(sent, 3)[0], vc);
  EXPECT_EQ(Chi(sent, 3)[1], vd);
  // The chi swap sends one more.
  const auto before = Chi(sent, 4);
  panel().ClickDoiHaiChi();
  EXPECT_EQ(Arrangements(), 3);
  sent = *LastSent(Cmd(HanhDong::XepBaiMauBinh));
  EXPECT_EQ(Chi(sent, 5), before);
}

TEST_F(MauBinhTableTest, RegainingFocusPutsACardCutShortBack) {
  EnterMauBinh();
  Join(BaNguoi());
  Deal();
  LaBaiKeoTha& c = Card(2, 3);
  const auto home = c.object().local_position();
  c.object().set_local_position({1, 2, 0});
  mb().OnApplicationFocus(false);
  EXPECT_EQ(c.object().local_position().x, 1);
  mb().OnApplicationFocus(true);
  EXPECT_EQ(c.object().local_position().x, home.x);
  EXPECT_EQ(Arrangements(), 0);
}

TEST_F(MauBinhTableTest, FinishingAMisSetHandAsksFirst) {
  EnterMauBinh();
  Join(BaNguoi());
  // The flush in the middle, the pair at the back: mis-set.
  Deal(kChi1, kChi3, kChi2);
  ASSERT_TRUE(panel().lung);
  EXPECT_TRUE(panel().lblBadarrange->object().active_self());
  EXPECT_EQ(panel().sprCheckChi[2]->sprite_name(), "false");
  panel().ClickBinhXong();
  EXPECT_EQ(Arrangements(), 0);
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].text, "Binh lủng, bạn có chắc chắn lựa chọn?");
  EXPECT_EQ(box->shown[0].ok_label, "Xác nhận");
  EXPECT_EQ(box->shown[0].cancel_label, "Xếp lại");
  box->shown[0].on_ok();
  ASSERT_EQ(Arrangements(), 1);
  EXPECT_EQ(LastSent(Cmd(HanhDong::XepBaiMauBinh))->parameters.Get<uint8_t>(2), uint8_t{1});

  // The server's confirmation closes the panel and marks the seat.
  Respond(HanhDong::XepBaiMauBinh,
          Keys({{1, kUser}, {2, uint8_t{1}}, {3, kChi1}, {4, kChi3}, {5, kChi2}}));
  EXPECT_FALSE(panel().object().active_self());
  EXPECT_TRUE(Active(mb().btnBinhLai));
  ASSERT_TRUE(mine().lblKieuBai->object().active_self());
  EXPECT_EQ(mine().lblKieuBai->object().local_position().x, 195);
  EXPECT_EQ(mine().lblKieuBai->object().local_position().y, -55);
  EXPECT_EQ(mine().sprnenkieubai->sprite_name(), "nendiemdenksao");

  // Arranging again sends the seat's chi with state 0; the reply reopens the panel.
  mb().ClickBinhLai();
  ASSERT_EQ(Arrangements(), 2);
  EXPECT_EQ(LastSent(Cmd(HanhDong::XepBaiMauBinh))->parameters.Get<uint8_t>(2), uint8_t{0});
  Respond(HanhDong::XepBaiMauBinh, Keys({{1, kUser}, {2, uint8_t{0}}}));
  EXPECT_TRUE(panel().object().active_self());
  EXPECT_FALSE(Active(mb().btnBinhLai));
}

// The confirmed arrangement lays the seat's cards out at their resting size; only the ace-chi
// table writes the mis-set mark in white.
class MauBinhArrangedTest : public MauBinhTableTest,
                            public ::testing::WithParamInterface<EnumGameId> {};

TEST_P(MauBinhArrangedTest, AConfirmedArrangementRestsTheCardsAndColoursTheMarkByVariant) {
  EnterMauBinh(GetParam());
  Join(BaNguoi());
  Deal(kChi1, kChi3, kChi2);
  mine().lblKieuBai->set_color({0, 0, 0, 1});
  Respond(HanhDong::XepBaiMauBinh,
          Keys({{1, kUser}, {2, uint8_t{1}}, {3, kChi1}, {4, kChi3}, {5, kChi2}}));
  ASSERT_TRUE(mine().lblKieuBai->object().active_self());
  EXPECT_EQ(mine().lblKieuBai->color().r, GetParam() == EnumGameId::GMauBinhChiAt ? 1.0f : 0.0f);
  for (const auto* items : {&mine().ListItemsChi1, &mine().ListItemsChi2, &mine().ListItemsChi3}) {
    for (const auto& item : *items) {
      EXPECT_EQ(item->object().local_scale().x, NguoiChoi_MauBinh::kCoBai);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothVariants, MauBinhArrangedTest,
                         ::testing::Values(EnumGameId::GMauBinh, EnumGameId::GMauBinhChiAt));

TEST_F(MauBinhTableTest, AnInOrderFinishGoesAtOnceAndARefusalChangesNothing) {
  EnterMauBinh();
  Join(BaNguoi());
  Deal();
  panel().ClickBinhXong();
  EXPECT_EQ(Arrangements(), 1);
  EXPECT_TRUE(box->shown.empty());
  Respond(HanhDong::XepBaiMauBinh,
          Keys({{1, kUser}, {2, uint8_t{1}}, {3, kChi1}, {4, kChi2}, {5, kChi3}}), 1);
  EXPECT_TRUE(panel().object().active_self());
  Respond(HanhDong::XepBaiMauBinh,
          Keys({{1, kUser}, {2, uint8_t{1}}, {3, kChi1}, {4, kChi2}, {5, kChi3}}));
  EXPECT_FALSE(panel().object().active_self());
  EXPECT_FALSE(mine().lblKieuBai->object().active_self());
}

TEST_F(MauBinhTableTest, AnotherSeatsStatusFollowsItsEvents) {
  EnterMauBinh();
  Join(BaNguoi());
  Deal();
  NguoiChoi_MauBinh& other = *mb().Ghe(200);
  Event(HanhDong::XepBaiMauBinh, Keys({{1, int32_t{200}}, {2, uint8_t{1}}}));
  EXPECT_EQ(other.clip, NguoiChoi_MauBinh::kXepXong);
  EXPECT_EQ(other.lblTrangThaiXep->text(), "XẾP XONG");
  Event(HanhDong::XepBaiMauBinh, Keys({{1, int32_t{200}}, {2, uint8_t{0}}}));
  EXPECT_EQ(other.clip, NguoiChoi_MauBinh::kDangXep);
  EXPECT_EQ(other.lblTrangThaiXep->text(), "ĐANG XẾP");
  // The same event for the user opens the panel instead of an animation.
  panel().object().SetActive(false);
  Event(HanhDong::XepBaiMauBinh, Keys({{1, kUser}, {2, uint8_t{0}}}));
  EXPECT_TRUE(panel().object().active_self());
  EXPECT_NE(mine().clip, NguoiChoi_MauBinh::kDangXep);
}

TEST_F(MauBinhTableTest, JoinRestoresAHandInProgress) {
  struct Case {
    const char* name;
    std::optional<std::vector<uint8_t>> states;
    bool panel_open;
  };
  const Case cases[] = {
      {"the user still arranging", std::vector<uint8_t>{0, 1, 0}, true},
      {"the user finished", std::vector<uint8_t>{1, 1, 0}, false},
      {"no arranging states", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterMauBinh();
    ParameterTable extra = Keys({{8, std::vector<int32_t>{kUser, 200, 300}},
                                 {23, int32_t{25}},
                                 {24, kChi1},
                                 {25, kChi2},
                                 {26, kChi3},
                                 {36, true},
                                 {37, uint8_t{1}}});
    if (c.states) extra.Set(35, *c.states);
    Respond(HanhDong::VaoBan, RunningJoin(BaNguoi(), extra));
    EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
    EXPECT_EQ(panel().object().active_self(), c.panel_open);
    EXPECT_TRUE(Active(mb().btnBinhLai));
    EXPECT_TRUE(mb().DangDemXepBai);
    EXPECT_GT(mb().ThoiGianXepBaiConLai, 20);
    EXPECT_EQ(mine().ListCardsChi3.size(), 5u);
    EXPECT_EQ(mb().Ghe(200)->ListCardsChi2.size(), 5u);
  }
}

TEST_F(MauBinhTableTest, ARestoreAfterTheLineCameBackOutlivesTheEarlierResults) {
  // The results of a hand were showing when the line dropped; on its return the server restores
  // the next hand, still arranging, on the same table.
  EnterMauBinh();
  Join(BaNguoi());
  mb().setshowwwin(true);
  tw.Step(3);
  const ParameterTable arranging = Keys({{8, std::vector<int32_t>{kUser, 200, 300}},
                                         {23, int32_t{25}},
                                         {24, kChi1},
                                         {25, kChi2},
                                         {26, kChi3},
                                         {35, std::vector<uint8_t>{0, 1, 0}},
                                         {36, true},
                                         {37, uint8_t{1}}});
  Respond(HanhDong::VaoBan, RunningJoin(BaNguoi(), arranging));
  tw.Step(3);
  EXPECT_EQ(mine().ListCardsChi3.size(), 5u);
  EXPECT_EQ(mb().Ghe(200)->ListCardsChi2.size(), 5u);
  EXPECT_TRUE(panel().object().active_self());
}

TEST_F(MauBinhTableTest, JoinAfterArrangingShowsTheResults) {
  EnterMauBinh();
  const std::string rows1 = "{\"LaBaiNguoiChoi\":[[" + std::to_string(kChi1[0]) + "," +
                            std::to_string(kChi1[1]) + "," + std::to_string(kChi1[2]) + "],null]}";
  ParameterTable extra = Keys({{8, std::vector<int32_t>{kUser, 200}},
                               {11, std::vector<int64_t>{1500, 500}},
                               {23, int32_t{0}},
                               {24, kChi1},
                               {25, kChi2},
                               {26, kChi3},
                               {27, std::vector<int32_t>{1, -2, 3}},
                               {28, rows1},
                               {29, std::string("{\"LaBaiNguoiChoi\":[[],null]}")},
                               {30, std::string("{\"LaBaiNguoiChoi\":[[],null]}")},
                               {31, std::vector<uint8_t>{0, 1}},
                               {32, std::vector<int32_t>{2, -2}},
                               {33, std::vector<int64_t>{500, -500}},
                               {36, true}});
  Respond(HanhDong::VaoBan, RunningJoin({{kUser, 0}, {200, 1}}, extra));
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  EXPECT_TRUE(Active(mb().goTinhKQ));
  EXPECT_EQ(mb().lblTDchi[1]->text(), "Chi 2: ");
  EXPECT_TRUE(mb().lblkqchi[2]->object().active_self());
  EXPECT_FALSE(panel().object().active_self());
  EXPECT_EQ(mine().ListCardsChi1.size(), 3u);
  EXPECT_TRUE(mine().goTongChiKQ->active_self());
  // A short results array skips what it lacks, never crashes.
  EnterMauBinh();
  extra.Set(32, std::vector<int32_t>{2});
  Respond(HanhDong::VaoBan, RunningJoin({{kUser, 0}, {200, 1}}, extra));
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
}

TEST_F(MauBinhTableTest, AceChiDeclaresADealtInstantWin) {
  EnterMauBinh(EnumGameId::GMauBinhChiAt);
  Join(BaNguoi());
  const std::vector<int32_t> uids{kUser, 200, 300};
  Event(HanhDong::BDGame, Keys({{1, uids}, {2, std::vector<int64_t>{1000, 1000, 1000}}}));
  Respond(HanhDong::ChiaBai, Keys({{1, uids},
                                   {2, kChi1},
                                   {3, kChi2},
                                   {4, kChi3},
                                   {5, int32_t{60}},
                                   {6, false},
                                   {7, uint8_t{4}}}));
  tw.Step(3);
  ASSERT_TRUE(panel().object().active_self());
  EXPECT_TRUE(Active(at().btnBaoBinh));
  EXPECT_TRUE(at().IsBinh);
  EXPECT_EQ(at().kieuToiTrang, 4);
  at().GuiBaoBinh();
  const auto sent = LastSent(Cmd(HanhDong::BaoBinh));
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->parameters.Get<bool>(1), true);
  EXPECT_EQ(Chi(*sent, 3).size(), 5u);
  EXPECT_FALSE(panel().object().active_self());
  Respond(HanhDong::BaoBinh, Keys({{2, kChi1}, {3, kChi2}, {4, kChi3}, {5, uint8_t{4}}}));
  EXPECT_TRUE(mine().lblToiTrang->object().active_self());
  EXPECT_EQ(mine().lblToiTrang->text(), platform::ui::Localize("LucPheBon"));
  // Arranging again withdraws the declaration with zero arrays.
  at().ClickBinhLai();
  const auto withdraw = LastSent(Cmd(HanhDong::BaoBinh));
  EXPECT_EQ(withdraw->parameters.Get<bool>(1), false);
  EXPECT_EQ(Chi(*withdraw, 2), (std::vector<int64_t>{0, 0, 0}));
}

TEST_F(MauBinhTableTest, AceChiBannerShowsOncePerKindUnlessTheServerFoundAnother) {
  EnterMauBinh(EnumGameId::GMauBinhChiAt);
  Join(BaNguoi());
  auto& t = at();
  auto banner = [&t] { return t.PanelToiTrang->object().active_self(); };
  t.CapNhapBtnBinh(true, "Ba sảnh", 2);
  EXPECT_TRUE(banner());
  t.PanelToiTrang->object().SetActive(false);
  t.CapNhapBtnBinh(true, "Ba sảnh", 2);
  EXPECT_FALSE(banner());
  // The server had found another kind: the banner shows again.
  t.kieuToiTrang = 4;
  t.CapNhapBtnBinh(true, "Ba thùng", 3);
  EXPECT_TRUE(banner());
  t.CapNhapBtnBinh(false, "", 2);
  EXPECT_FALSE(banner());
  EXPECT_FALSE(t.IsBinh);
  EXPECT_FALSE(Active(t.btnBaoBinh));
}

// The start writes each seat's rise from its gold at the join; a rise that does not fit in 64
// bits (a join's gold near the bottom of the range) writes nothing rather than a wrapped amount.
TEST_F(MauBinhTableTest, TheStartShowsAGoldRiseOnlyWhereItFits) {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  struct Case {
    int64_t joined, started;
    std::optional<int64_t> rise;  // the amount written, or nothing
  } cases[] = {{100, 1000, 900},        {1000, 100, std::nullopt}, {kMin, 1000, std::nullopt},
               {kMin, 0, std::nullopt}, {-1, kMax, std::nullopt},  {0, kMax, kMax}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.joined) + " to " + std::to_string(c.started));
    EnterMauBinh();
    Join({{kUser, 0, TrangThaiNguoiChoi::NgoiCho},
          {200, 1, TrangThaiNguoiChoi::NgoiCho, "P", c.joined}});
    NguoiChoi_MauBinh* seat = mb().Ghe(200);
    ASSERT_TRUE(seat && seat->hieuUngTraTien && seat->hieuUngTraTien->lblValue);
    platform::ui::Label& label = *seat->hieuUngTraTien->lblValue;
    const std::string before = label.text();
    Event(HanhDong::BDGame,
          Keys({{1, std::vector<int32_t>{200}}, {2, std::vector<int64_t>{c.started}}}));
    if (c.rise) {
      EXPECT_EQ(label.text(), table::MoneyGlyphs("+", *c.rise, core::MauChu::Xanh));
    } else {
      EXPECT_EQ(label.text(), before);
    }
    EXPECT_EQ(seat->Gold, c.started);
  }
}

}  // namespace
}  // namespace games::maubinh::testing
