// The table HUD in the lobby scene (the connection bar, the table's information, the dealer, the
// chat group, its buttons and what hiding it does) and the two table popups (the buy-in amount
// and the settings panel's moves and confirm).
#include <gtest/gtest.h>

#include "core/session/lop_luu_tru_chung.h"
#include "lobby/shell/panel_global_controller.h"
#include "platform/audio/audio.h"
#include "platform/tween/tweens.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/popup_mua_vao_ngoi_xuong.h"
#include "table/popup_thiet_lap_ban_choi.h"
#include "table/table_fixture.h"

namespace table::testing {
namespace {

using platform::engine::Color;
using platform::engine::Vec3;

// Runs the lobby and table scene on a fake connection and checks what the HUD shows, what it sends
// and how the two popups behave. A test enters a table, seats players with Join, then either calls
// the HUD directly or feeds it server messages through Respond and Event. Requests are read back
// with CountSent and LastSent. Labels, sliders and slides that follow the frame or a tween are
// checked after tw has been stepped, while state a call changes at once is checked without a step.
class BanChoiTongQuanTest : public TableTest {};

TEST_F(BanChoiTongQuanTest, TheConnectionBarByRoundTrip) {
  Enter();
  Join({{kUser, 0}});
  const Color green{0, 1, 0, 1}, yellow{1, 0.9215686f, 0.0156863f, 1}, red{1, 0, 0, 1};
  struct Case {
    int32_t ms;
    float fill;
    Color tint;
    bool lost;
  };
  // The pairs 299/300, 999/1000 and 1499/1500 sit on both sides of a band edge, so moving an edge
  // by one millisecond fails here. Only -1 means the connection is lost; it uses the weakest bar
  // and also shows the icon. Another negative such as -7 is below 300 and reads as a full green
  // bar.
  const Case cases[] = {
      {0, 1, green, false},        {299, 1, green, false},      {300, 0.86f, yellow, false},
      {999, 0.86f, yellow, false}, {1000, 0.6f, yellow, false}, {1499, 0.6f, yellow, false},
      {1500, 0.4f, red, false},    {-1, 0.4f, red, true},       {-7, 1, green, false}};
  // (Every frame the HUD draws the game connection's round trip, which the fake peer keeps at 0.)
  for (const Case& c : cases) {
    // No frame is stepped between this call and the checks, because the next one would draw 0
    // again and bring back the full green bar.
    hud().ThietLapVachSong(c.ms);
    EXPECT_FLOAT_EQ(hud().sprVachSong->fill_amount(), c.fill) << c.ms;
    EXPECT_EQ(hud().sprVachSong->color(), c.tint) << c.ms;
    EXPECT_EQ(Shown(hud().goMatMang), c.lost) << c.ms;
  }
}

TEST_F(BanChoiTongQuanTest, TheTablesInformationDealerAndChatGroupByGame) {
  Enter(EnumGameId::GChan);
  Join({{kUser, 0}});
  EXPECT_EQ(hud().lblIDBan->text(), Class_ThietLapGame::GameName(EnumGameId::GChan));
  // Ties the label to the localization key as well, so a wrong name in the game table cannot pass
  // by agreeing with itself.
  EXPECT_EQ(hud().lblIDBan->text(), platform::ui::Localize("GChan"));
  EXPECT_FALSE(Shown(hud().movechat)) << "a Chan table has no chat group";
  EXPECT_FALSE(Shown(hud().dealerAni));
  EXPECT_EQ(hud().backgroundTrai->picture_name(), hud().textureKhongCoDealer);

  // Changes the game on a HUD already in use: what the Chan table hid has to come back, not merely
  // start out visible.
  hud().ThayDoiThongTinBan(EnumGameId::GPoker, 1, 5000, 2);
  EXPECT_TRUE(Shown(hud().movechat));
  EXPECT_TRUE(Shown(hud().dealerAni));
  EXPECT_EQ(hud().backgroundTrai->picture_name(), hud().textureCoDealer);
  EXPECT_EQ(hud().dealerAni->current_animation(), "dealer ngoi ban");
  EXPECT_EQ(hud().dealerAni->sorting_order, 5);
  // The call also writes the game into the shared session, which code outside the HUD reads.
  EXPECT_EQ(core::LopLuuTruChung::getInst().GameIDCurrent, EnumGameId::GPoker);
  EXPECT_EQ(hud().Bet, 5000);

  // Moves the dealer down from y 273 to 242 and raises its order from 5 to 308. The plain shake
  // that follows changes the animation and leaves the order alone, so DealerNgoiIm is what puts
  // both values back.
  hud().ChayHieuUngXocDiaTo();
  EXPECT_EQ(hud().dealerAni->object().local_position(), (Vec3{0, 242, 0}));
  EXPECT_EQ(hud().dealerAni->sorting_order, 308);
  hud().ChayHieuUngXocDia();
  EXPECT_EQ(hud().dealerAni->current_animation(), "dealer xoc dia");
  EXPECT_EQ(hud().dealerAni->sorting_order, 308) << "kept";
  hud().DealerNgoiIm();
  EXPECT_EQ(hud().dealerAni->object().local_position(), (Vec3{0, 273, 0}));
  EXPECT_EQ(hud().dealerAni->sorting_order, 5);

  // Goes from a game with a dealer to one without, so the dealer and its background must be undone
  // too.
  hud().ThayDoiThongTinBan(EnumGameId::GTLMN, 1, 5000, 2);
  EXPECT_FALSE(Shown(hud().dealerAni));
  EXPECT_EQ(hud().backgroundTrai->picture_name(), hud().textureKhongCoDealer);
}

TEST_F(BanChoiTongQuanTest, TheStandUpButtonAndTheInformationBlockMoveTogether) {
  Enter();
  Join({{kUser, 0}}, 4, kUser, 2);
  EXPECT_TRUE(Shown(hud().lblDangXem));
  // Key 2 of the reply is the result code, and 0 means the seat was given. The user stops being a
  // spectator, so the label gives way to the stand-up button.
  Respond(HanhDong::ChonChoNgoi, Keys({{2, int32_t{0}}}));
  EXPECT_FALSE(Shown(hud().lblDangXem));
  EXPECT_TRUE(Shown(hud().btnDungLen));
  // The block sits 85 units further right while the button is shown (190 against 105); button and
  // offset must change together or they would overlap or leave a gap.
  EXPECT_EQ(hud().diChuyenTTBan->local_position(), (Vec3{190, -32, 0}));
  Join({{kUser, 0}});
  EXPECT_FALSE(Shown(hud().btnDungLen));
  EXPECT_EQ(hud().diChuyenTTBan->local_position(), (Vec3{105, -32, 0}));
}

TEST_F(BanChoiTongQuanTest, ButtonsSendTheirRequestsAndTheCameraOnlyPlaysTheShutter) {
  Enter();
  Join({{kUser, 0}});
  // Buttons are found by their path in the scene, so renaming or moving one in the template breaks
  // this test.
  const std::string at = "Scene_Main/Camera/BanChoi_TongQuan/Controls/";
  struct Case {
    std::string button;
    HanhDong request;
  };
  const Case cases[] = {{"btnStart", HanhDong::BDGame},
                        {"btnReady", HanhDong::SanSang},
                        {"TopLeft/btnThoatNgay", HanhDong::ThoatBanChoi},
                        {"TopLeft/btnHuyDKThoat", HanhDong::HuyDKThoatBanChoi},
                        {"TopLeft/btnDungLen", HanhDong::DungLen}};
  for (const Case& c : cases) {
    Get<platform::ui::Button>(at + c.button)->Click();
    // Counts per command, so a button that sent its request twice would fail as well as one that
    // sent nothing.
    EXPECT_EQ(CountSent(Cmd(c.request)), 1) << c.button;
  }
  EXPECT_EQ(LastSent(Cmd(HanhDong::BDGame))->parameters.Get<bool>(1), false);
  // Taken after the five requests above, so the camera button is judged only by what its own click
  // adds.
  const size_t sent = Sent().size();
  Get<platform::ui::Button>(at + "TopRight/btnChupAnh")->Click();
  EXPECT_EQ(Sent().size(), sent);
  Get<platform::ui::Button>(at + "TopRight/btnThietLap")->Click();
  EXPECT_TRUE(lobby().panelThietLap);
}

TEST_F(BanChoiTongQuanTest, HidingTheHudClearsThrownItemsAndShutsTheGate) {
  Enter();
  Join({{kUser, 0}});
  // Stands in for an item thrown between players; leaving must empty the area or it would still be
  // there at the next table.
  hud().GiftsArea->AddChild("item");
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  // Leaving hides the HUD and sets ChuaDuocVaoBan, and while that flag is true table events are
  // ignored. The late ready event below therefore leaves the seat unchanged.
  lobby().RoiBanChoi();
  EXPECT_EQ(hud().GiftsArea->child_count(), 0);
  EXPECT_TRUE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  Event(HanhDong::SanSang, Keys({{1, kUser}}));  // dropped
  EXPECT_FALSE(seat(0).Ready);
}

// The amounts fit a slider value snapped to the nearest 0.05, then a whole multiplier between min
// and max times the bet. For 0.54 that is 0.55 * 90 = 49.5, taken as 50, plus 10, so 60 bets or
// 60000. For 0.97 it is 0.95 * 90 = 85.5, taken as 86, so 96000. 0.52 falls back to 0.5 and gives
// 55000.
TEST_F(BanChoiTongQuanTest, TheBuyInAmountBySliderValue) {
  using P = Popup_MuaVaoNgoiXuong;
  struct Case {
    float v;
    int64_t bet;
    int32_t min, max;
    int64_t amount;
  };
  // The last row expects a whole number of bets even when saturated: INT64_MAX is odd, so its
  // remainder by INT64_MAX / 2 is 1 and the amount is exactly two bets.
  const Case cases[] = {
      {0.5f, 1000, 10, 100, 55000},
      {0, 1000, 10, 100, 10000},
      {1, 1000, 10, 100, 100000},
      {0.01f, 1000, 10, 100, 10000},
      {0.52f, 1000, 10, 100, 55000},
      {0.54f, 1000, 10, 100, 60000},
      {0.97f, 1000, 10, 100, 96000},
      {0.5f, 0, 10, 100, 0},
      {0.7f, 1000, 20, 20, 20000},
      // A maximum below the minimum is the minimum: no negative range.
      {1, 1000, 20, 5, 20000},
      // Products past 64 bits saturate.
      {1, INT64_MAX / 2, 10, 100, INT64_MAX - INT64_MAX % (INT64_MAX / 2)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(P::SoTienTheoThanhTruot(c.v, c.bet, c.min, c.max), c.amount)
        << c.v << " " << c.bet << " " << c.min << ".." << c.max;
  }
}

TEST_F(BanChoiTongQuanTest, TheBuyInPopupSitsDownAndClosesWithTheSeatReply) {
  Enter();
  Join({{7, 0}}, 4, 7);
  Popup_MuaVaoNgoiXuong* popup = lobby().SetBangMuaVaoNgoiXuong();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(lobby().SetBangMuaVaoNgoiXuong(), popup) << "one at a time";
  // Bet, lowest and highest multiplier, then the seat that goes out in the request.
  popup->ThietLapNoiDung(1000, 10, 100, 3);
  tw.StepFrames(1);
  // One step per multiplier between the limits: 100 - 10 = 90. The slider opens in the middle,
  // which gives 55 bets of 1000.
  EXPECT_EQ(popup->BetSlider->number_of_steps(), 90);
  EXPECT_EQ(popup->soTienMuaVao, 55000);
  EXPECT_EQ(popup->labelMoney->text(), "55,000");
  EXPECT_EQ(popup->lblminBet->text(), "10,000");
  EXPECT_EQ(popup->lblmaxBet->text(), "100,000");
  popup->clickToiDa();
  // The button moves the slider, and the amount follows on the next frame; sending before that
  // would not be checked against the new value.
  tw.StepFrames(1);
  EXPECT_EQ(popup->soTienMuaVao, 100000);
  popup->clickMuaVaoNgoiXuong();
  const auto sent = LastSent(Cmd(HanhDong::ChonChoNgoi));
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->parameters.Get<int32_t>(1), 3);
  EXPECT_EQ(sent->parameters.Get<int64_t>(3), 100000);
  // A result other than 0, unlike the accepted seat above, and the popup must close all the same.
  Respond(HanhDong::ChonChoNgoi, Keys({{2, int32_t{2}}}));
  EXPECT_FALSE(lobby().panelMuaVaoNX) << "closed and destroyed whatever the result";

  popup = lobby().SetBangMuaVaoNgoiXuong();
  ASSERT_NE(popup, nullptr);
  // The maximum 5 is below the minimum 20 and is raised to it, so both the stored factor and the
  // label show 20 bets.
  popup->ThietLapNoiDung(1000, 20, 5, 3);
  EXPECT_EQ(popup->heSoToiDa, 20);
  EXPECT_EQ(popup->lblmaxBet->text(), "20,000");
  popup->clickBtnCancel();
  EXPECT_FALSE(lobby().panelMuaVaoNX);
}

TEST_F(BanChoiTongQuanTest, TheSettingsPanelSlidesInAndConfirmsBothToggles) {
  auto* object = tw->Instantiate(Popup_ThietLapBanChoi::kTemplate, Find("Scene_Main/Camera"));
  ASSERT_NE(object, nullptr);
  auto& panel = *object->GetComponent<Popup_ThietLapBanChoi>();
  tw.StepFrames(1);
  EXPECT_FALSE(Shown(panel.mask));
  panel.ClickMoDong();
  EXPECT_FALSE(panel.daDong);
  // Long enough for the whole slide; the exact comparison below needs the tween to have ended on
  // its target.
  tw.Step(0.55);
  EXPECT_EQ(object->local_position(), Popup_ThietLapBanChoi::kMo);
  EXPECT_TRUE(Shown(panel.mask));

  panel.togKhoaBan->set_value(true);
  panel.togAnSoBai->set_value(true);
  tw.StepFrames(1);
  EXPECT_EQ(panel.sprKhoaBan->sprite_name(), "khoabandong");
  EXPECT_FALSE(Shown(panel.goSoBai));
  // Confirming sends key 1 for the table lock and key 2 for hiding the card count, then starts
  // closing. daDong and the mask change at once, while the panel itself is still sliding.
  panel.ClickXacNhan();
  const auto sent = LastSent(Cmd(HanhDong::ThietLapBanChoi));
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->parameters.Get<bool>(1), true);
  EXPECT_EQ(sent->parameters.Get<bool>(2), true);
  EXPECT_TRUE(panel.daDong);
  EXPECT_FALSE(Shown(panel.mask));

  // Touched again during the move: it turns back from its own fixed start.
  tw.Step(0.2);
  // daDong is already true during the closing slide, so this click means open. The panel jumps to
  // kDong first instead of starting from where it was, which keeps each slide the same length.
  panel.ClickMoDong();
  EXPECT_EQ(object->local_position(), Popup_ThietLapBanChoi::kDong);
  tw.Step(0.55);
  EXPECT_EQ(object->local_position(), Popup_ThietLapBanChoi::kMo);
  EXPECT_FALSE(panel.daDong);
}

TEST_F(BanChoiTongQuanTest, TheWebsiteLineStaysOffTheTable) {
  lobby::RegisterPanelGlobalTemplate(tw->resources());
  auto* overlay = tw->Instantiate("PanelGlobal")->GetComponent<lobby::PanelGlobal_Controller>();
  ASSERT_NE(overlay, nullptr);
  auto& config = core::LopLuuTruChung::getInst().clientConfig;
  config.Website = "www.example.vn";
  // The switches are optional in the configuration and have to be created before one of them can
  // be set.
  config.BattatKhoiDongGame = core::BatTatKhoiDongGame{};
  config.BattatKhoiDongGame->BatTatWebsite = true;
  overlay->ThietLapLaiConfig();
  EXPECT_TRUE(overlay->lblwebsite->object().active_self()) << "in the lobby";
  Enter();
  Join({{kUser, 0}});
  tw.StepFrames(1);
  EXPECT_FALSE(overlay->lblwebsite->object().active_self())
      << "at a table it would lie under the hand";
  // Hiding the HUD object is enough to bring the line back on the next frame; no new configuration
  // is needed.
  hud().object().SetActive(false);
  tw.StepFrames(1);
  EXPECT_TRUE(overlay->lblwebsite->object().active_self()) << "back in the lobby";
}

}  // namespace
}  // namespace table::testing
