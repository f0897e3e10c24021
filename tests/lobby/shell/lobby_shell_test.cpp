// The lobby shell: the controller's screens, popups and boards, the bars, the settings popup,
// log-out, and the incoming invitation's escaped name.
#include <gtest/gtest.h>

#include "lobby/lobby_fixture.h"
#include "lobby/shell/panel_cai_dat.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_menu.h"
#include "lobby/shell/panel_thanh_menu_duoi.h"
#include "lobby/social/panel_friend_invite.h"
#include "net/command_codes.h"
#include "net/dispatch/lobby_replies.h"
#include "platform/audio/audio.h"
#include "platform/localization/localization.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/markup.h"
#include "table/ban_choi_chung.h"

namespace lobby::testing {
namespace {

using core::EnumGameId;
using net::HanhDong;
using platform::ui::Localize;

// Recorded requests carry their command as a plain integer, so each lookup with CountSent or
// LastSent passes the enum through this cast.
constexpr int32_t Cmd(HanhDong h) { return static_cast<int32_t>(h); }

// A board for the tests: the base table on the template's root.
class TestBoard : public table::BanChoi_Chung {};

// Each test starts connected to the game server, with a known balance and name and the lobby scene
// loaded. The tests then drive the lobby through its controller or by clicking buttons, and read
// the outcome from what is visible under the camera, from the session singletons and from the
// recorded requests.
class LobbyShellTest : public LobbyTest {
 protected:
  LobbyShellTest() {
    Game();
    // Connected, so requests are recorded on the game peer.
    core::LopLuuTruChung::getInst().GameServerAddress = "game.test:4530";
    // The address has to be set before this call, and the connection is pumped before the scene
    // loads. The request that the lobby sends as it starts is then recorded, and the first test
    // counts it.
    Game().KetNoiGameServer();
    Pump();
    core::UserInfor::getInst().SoTien = 2500000;
    core::UserInfor::getInst().TenHienThi = "Người Chơi";
    LoadScene("Scene_Main");
  }
  Panel_Controller& lobby() { return *Panel_Controller::Instance(); }
  // Children are given by their path below the camera: "PanelMenu/btnBack" becomes
  // "Scene_Main/Camera/PanelMenu/btnBack".
  static std::string At(const std::string& child) { return "Scene_Main/Camera/" + child; }
  void Tap(const std::string& child) { Get<platform::ui::Button>(At(child))->Click(); }
  // False for a child that does not exist as well as for one that is inactive or sits under an
  // inactive parent, so a false result does not tell a destroyed popup from a hidden one.
  bool Shown(const std::string& child) {
    auto* object = Find(At(child));
    return object && object->active_in_hierarchy();
  }
  // Counts only the camera's direct children, so a board left behind by an earlier entry would
  // make the result 2. The callers step a frame between the last entry and the count.
  int Boards(const std::string& name) {
    int n = 0;
    for (auto* child : Find("Scene_Main/Camera")->children()) n += child->name() == name ? 1 : 0;
    return n;
  }
  // VaoGame needs a template under the name it looks up for the game. This one holds nothing but a
  // TestBoard on its root; a test that registers none gets the toast path instead.
  void RegisterBoard(const std::string& name) {
    tw->resources().RegisterTemplate(
        name, [](platform::engine::TemplateBuilder& b) { b.root().AddComponent<TestBoard>(); });
  }
};

TEST_F(LobbyShellTest, StartsOnTheGameListWithBothBarsAndRegistersItself) {
  EXPECT_EQ(net::DispatchTargets::Current().lobby, &lobby());
  EXPECT_TRUE(Shown("PanelDSGame"));
  EXPECT_TRUE(Shown("PanelMenu"));
  EXPECT_TRUE(Shown("PanelMenuDuoi"));
  EXPECT_FALSE(Shown("Panel_DSChonBanChoi"));
  EXPECT_EQ(core::LopLuuTruChung::getInst().getCurScreen(), Panel_Controller::kGameList);
  EXPECT_EQ(CountSent(Cmd(HanhDong::VaoGame)), 1);  // the game list says the player is back
  // Thousands are cut off and the rest is grouped: 2500000 becomes 2,500 with a K.
  EXPECT_EQ(Get<platform::ui::Label>(At("PanelMenu/ThongTinNC/lblSoGold"))->text(), "2,500K");
}

TEST_F(LobbyShellTest, EveryEntryBuildsAFreshBoardAndOneBoardServesBaCayAndBaiCao) {
  RegisterBoard("TLMN_Board");
  RegisterBoard("BaCayBaiCao_Board");
  lobby().VaoGame(EnumGameId::GTLMN);
  lobby().VaoGame(EnumGameId::GTLMN);
  tw.StepFrames(1);
  EXPECT_EQ(Boards("TLMN_Board"), 1);
  // The size is 17 with one board built here and also with none built in the test for a game
  // without its table, so an entry stands for a game and not for a live board.
  EXPECT_EQ(Panel_Controller::TuDienBanChoi().size(), 17u);
  EXPECT_NE(lobby().CurrentBoard(), nullptr);

  lobby().VaoGame(EnumGameId::GBaCay);
  // This copy of the handle does not keep the board alive. It tests false once the next entry has
  // destroyed the board, which is how the replacement is seen below.
  auto first = Panel_Controller::TuDienBanChoi()[EnumGameId::GBaCay];
  lobby().VaoGame(EnumGameId::GBaiCao);
  tw.StepFrames(1);
  EXPECT_EQ(Boards("BaCayBaiCao_Board"), 1);
  EXPECT_FALSE(first) << "the first board is gone";
  auto& boards = Panel_Controller::TuDienBanChoi();
  EXPECT_TRUE(boards[EnumGameId::GBaiCao]);
  // Both games must lead to the board built last. If the GBaCay entry were left as it was, a
  // lookup by that game would find the destroyed board.
  EXPECT_EQ(boards[EnumGameId::GBaCay].get(), boards[EnumGameId::GBaiCao].get());
  EXPECT_EQ(lobby().CurrentBoard(), boards[EnumGameId::GBaiCao].get());
  EXPECT_GE(music_stops, 1);
}

// No template is registered, so no board can be built for GPoker. The player is told the game's
// name in a toast, the seat is given up with one ThoatBanChoi, and the bet levels are requested
// and shown. CurrentBoard has to be null afterwards, or later calls would act on a board that does
// not exist.
TEST_F(LobbyShellTest, AGameWithoutItsTableSaysSoAndGoesBackToItsBetLevels) {
  lobby().VaoGame(EnumGameId::GPoker);
  ASSERT_EQ(toasts->shown.size(), 1u);
  EXPECT_NE(toasts->shown[0].find(net::lobby_replies::TenGame(EnumGameId::GPoker)),
            std::string::npos);
  EXPECT_EQ(CountSent(Cmd(HanhDong::ThoatBanChoi)), 1);
  EXPECT_EQ(CountSent(Cmd(HanhDong::LayDSMucCuoc)), 1);
  EXPECT_TRUE(Shown("Panel_DSChonBanChoi"));
  EXPECT_EQ(core::LopLuuTruChung::getInst().getCurScreen(), Panel_Controller::kBetList);
  EXPECT_EQ(lobby().CurrentBoard(), nullptr);
  EXPECT_EQ(Panel_Controller::TuDienBanChoi().size(), 17u);
}

TEST_F(LobbyShellTest, LeavingATableReturnsToTheBetListOrTheGameList) {
  auto& session = core::LopLuuTruChung::getInst();
  session.GameIDCurrent = EnumGameId::GTLMN;
  session.ThoatBan = true;
  lobby().RoiBanChoi();
  EXPECT_TRUE(Shown("Panel_DSChonBanChoi"));
  EXPECT_FALSE(Shown("PanelDSGame"));
  EXPECT_EQ(CountSent(Cmd(HanhDong::LayDSMucCuoc)), 1);
  // Leaving uses the flag up, which is why it is set again before the second half.
  EXPECT_FALSE(session.ThoatBan);

  session.GameIDCurrent = EnumGameId::GTaiXiu;
  session.ThoatBan = true;
  lobby().RoiBanChoi();
  EXPECT_TRUE(Shown("PanelDSGame"));
  EXPECT_FALSE(Shown("Panel_DSChonBanChoi"));
  // Still 1, the request from the first half: going back to the game list asks for no bet levels.
  EXPECT_EQ(CountSent(Cmd(HanhDong::LayDSMucCuoc)), 1);
}

TEST_F(LobbyShellTest, ShowingRecordsTheScreenAndHidingDoesNot) {
  lobby().activeListBoard(true);
  EXPECT_EQ(core::LopLuuTruChung::getInst().getCurScreen(), Panel_Controller::kBetList);
  // Both screens are hidden in turn, and the recorded screen stays at the last one shown.
  lobby().HienAnDSGame(false);
  lobby().activeListBoard(false);
  EXPECT_EQ(core::LopLuuTruChung::getInst().getCurScreen(), Panel_Controller::kBetList);
}

TEST_F(LobbyShellTest, ALobbyOpenedByADeepLinkAsksForThatGameOnce) {
  core::LopLuuTruChung::getInst().GameIDDynamicLink = EnumGameId::GBaCay;
  // The fixture opened the lobby before the link was set, so the scene is left and entered again.
  // The second round trip shows that the link is not followed twice.
  LoadScene("Scene_Login");
  LoadScene("Scene_Main");
  LoadScene("Scene_Login");
  LoadScene("Scene_Main");
  int entries = 0;
  // The game list sends VaoGame too when it opens, so the game in parameter 1 has to match as
  // well. Counting the command alone would include those requests.
  for (const auto& s : Sent()) {
    entries += s.command() == Cmd(HanhDong::VaoGame) &&
               s.parameters.Get<uint8_t>(1) == static_cast<uint8_t>(EnumGameId::GBaCay);
  }
  EXPECT_EQ(entries, 1);
  // With the id back at Lobby, the second opening finds no game to ask for.
  EXPECT_EQ(core::LopLuuTruChung::getInst().GameIDDynamicLink, EnumGameId::Lobby);
}

TEST_F(LobbyShellTest, SettingsPopupIsBuiltOnceDestroyedWhenClosedAndSavesTheSwitches) {
  Tap("PanelMenu/btnThietLap");
  ASSERT_TRUE(lobby().panelThietLap);
  auto* first = lobby().panelThietLap.get();
  Tap("PanelMenuDuoi/btnCaiDat");
  // The bottom bar's button finds the popup already open and leaves it in place instead of
  // building a second one.
  EXPECT_EQ(lobby().panelThietLap.get(), first);
  EXPECT_TRUE(Shown("Popup_CaiDat/btnDangXuat"));

  Get<platform::ui::Toggle>(At("Popup_CaiDat/switchSound"))->set_value(false);
  Tap("Popup_CaiDat/btnDong");
  EXPECT_FALSE(lobby().panelThietLap);
  // Closing the popup carries the sound switch to three places: the listener volume, parameter 1
  // of the LuuCaiDat request and AmThanh in the user's session data.
  EXPECT_EQ(platform::audio::Audio::Of(tw.world()).listener_volume(), 0.0f);
  const auto saved = LastSent(Cmd(HanhDong::LuuCaiDat));
  ASSERT_TRUE(saved);
  // Compared with false instead of negated, because an absent parameter does not equal false and
  // would fail here.
  EXPECT_EQ(saved->parameters.Get<bool>(1), false);
  EXPECT_FALSE(core::UserInfor::getInst().AmThanh);

  // In the lucky wheel the log-out button is hidden.
  core::LopLuuTruChung::getInst().GameIDCurrent = EnumGameId::GVQMM;
  Tap("PanelMenu/btnThietLap");
  ASSERT_TRUE(lobby().panelThietLap);
  EXPECT_NE(lobby().panelThietLap.get(), first);
  EXPECT_FALSE(Shown("Popup_CaiDat/btnDangXuat"));
}

TEST_F(LobbyShellTest, LogOutFromSettingsSendsItAndReturnsToTheSignInScene) {
  core::LopLuuTruChung::getInst().Logged = true;
  Tap("PanelMenu/btnThietLap");
  Tap("Popup_CaiDat/btnDangXuat");
  EXPECT_EQ(CountSent(Cmd(HanhDong::DangXuat)), 1);
  EXPECT_EQ(scenes.back(), "Scene_Login");
  EXPECT_FALSE(core::LopLuuTruChung::getInst().Logged);
  // The change of scene is requested at once, but the load itself takes frames, so the active
  // scene is checked only after stepping.
  tw.StepFrames(3);
  EXPECT_EQ(tw->active_scene(), "Scene_Login");
}

TEST_F(LobbyShellTest, BackAsksBeforeLeavingTheLobbyAndLeavesTheBetListWithoutAsking) {
  Tap("PanelMenu/btnBack");
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].text, Localize("ThoatTongQuan"));
  EXPECT_EQ(box->shown[0].ok_label, Localize("THOATRA"));
  // The test's message box only records what it was asked to show, so calling on_ok stands for the
  // player's tap on OK.
  box->shown[0].on_ok();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DangXuat)), 1);
  EXPECT_EQ(scenes.back(), "Scene_Login");
}

// Both back buttons return to the game list, but only the top bar's sends ThoatRoom. The bottom
// bar is tapped first so that the count can be seen at 0 and then at 1.
TEST_F(LobbyShellTest, BackOnTheBetListLeavesTheRoomFromTheTopBarOnly) {
  lobby().HienAnDSGame(false);
  lobby().activeListBoard(true);
  Tap("PanelMenuDuoi/btnThoat");
  EXPECT_TRUE(Shown("PanelDSGame"));
  EXPECT_EQ(CountSent(Cmd(HanhDong::ThoatRoom)), 0);
  // The first tap already left the bet list, so it has to be opened again for the second button.
  lobby().HienAnDSGame(false);
  lobby().activeListBoard(true);
  Tap("PanelMenu/btnBack");
  EXPECT_TRUE(Shown("PanelDSGame"));
  EXPECT_FALSE(Shown("Panel_DSChonBanChoi"));
  EXPECT_EQ(CountSent(Cmd(HanhDong::ThoatRoom)), 1);
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(LobbyShellTest, BarsShowNoNegativeGoldAndTheBadges) {
  core::UserInfor::getInst().SoTien = -500;
  // Nothing tells the bars that the balance changed; they pick it up as the frame runs.
  tw.StepFrames(1);
  EXPECT_EQ(Get<platform::ui::Label>(At("PanelMenu/ThongTinNC/lblSoGold"))->text(), "0");
  EXPECT_EQ(Get<platform::ui::Label>(At("PanelMenuDuoi/lblSoLua"))->text(), "0");

  auto& menu = *lobby().panelThanhMenu;
  core::LopLuuTruChung::getInst().countThu = 3;
  menu.HienThiThuMoi(3);
  EXPECT_TRUE(menu.thumoi->active_in_hierarchy());
  EXPECT_EQ(menu.lblSoEmail->text(), "3");
  menu.HienThiThuMoi(0);
  EXPECT_FALSE(menu.thumoi->active_in_hierarchy());

  core::LopLuuTruChung::getInst().countSLDuocDuyet = 2;
  menu.HienThiSoLuongDoiThuong(2);
  // The two buttons take turns: a count above zero shows btnNhanThuong in place of btnDoiThuong,
  // and zero swaps them back.
  EXPECT_TRUE(menu.btnNhanThuong->active_self());
  EXPECT_FALSE(menu.btnDoiThuong->active_self());
  EXPECT_EQ(menu.lblSLDoiThuong->text(), "2");
  menu.HienThiSoLuongDoiThuong(0);
  EXPECT_TRUE(menu.btnDoiThuong->active_self());
  EXPECT_FALSE(menu.btnNhanThuong->active_self());
}

TEST_F(LobbyShellTest, AnInvitersNameCannotWriteColourMarkup) {
  core::UserInfor::getInst().NhanMoiChoi = true;
  lobby().panelDuocMoiChoi->ThietLapNoiDung(Invitation("[FF0000]Admin[-]", "mk"));
  EXPECT_TRUE(Shown("PanelFriendInvite"));
  EXPECT_EQ(core::LopLuuTruChung::getInst().getCurScreen(), Panel_Controller::kIncomingInvitation);
  const auto& label = *lobby().panelDuocMoiChoi->lblNguoiMoi;
  // StripMarkup drops live tags, so the brackets are still there only if the name was escaped. An
  // unescaped name would come out as "Admin".
  EXPECT_EQ(platform::ui::StripMarkup(label.text()),
            "[FF0000]Admin[-]" + Localize("dangmoithachdau"));
  ASSERT_FALSE(label.runs().empty());
  // If the name's tag were read as markup, this first run would be red instead of the panel's
  // colour.
  EXPECT_EQ(label.runs()[0].color, platform::ui::Color(1, 0.2f, 1, 1));

  Tap("PanelFriendInvite/btnDongY");
  const auto join = LastSent(Cmd(HanhDong::VaoBan));
  ASSERT_TRUE(join);
  // The join repeats what the invitation brought, including the "mk" passed in above, so the
  // player types nothing.
  EXPECT_EQ(join->parameters.Get<int32_t>(3), 77);
  EXPECT_EQ(join->parameters.Get<std::string>(4), "mk");
  EXPECT_FALSE(Shown("PanelFriendInvite"));
  EXPECT_EQ(CountSent(Cmd(HanhDong::TuChoiMoiChoi)), 1);
}

}  // namespace
}  // namespace lobby::testing
