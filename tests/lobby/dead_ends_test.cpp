// No dead ends: whatever the servers answer or fail to answer, the loading indicator comes down,
// the player is told where it matters, and the next tap works.
#include <gtest/gtest.h>

#include "core/app_services.h"
#include "core/session/loading_waits.h"
#include "lobby/lists/panel_ds_chon_ban_choi.h"
#include "lobby/lobby_fixture.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_menu.h"
#include "lobby/shell/panel_thanh_menu_duoi.h"
#include "lobby/signin/popup_login.h"
#include "lobby/signin/popup_user_name.h"
#include "net/command_codes.h"
#include "net/dispatch/dispatch_targets.h"
#include "net/network_controller_master.h"
#include "net/send_data.h"
#include "platform/localization/localization.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/sdk/social_network.h"
#include "platform/ui/controls/button.h"

namespace lobby::testing {
namespace {

using net::HanhDong;
using net::HanhDongMasterServer;
using platform::messaging::OperationResponse;
using platform::messaging::ParameterTable;
using platform::ui::Localize;

constexpr int32_t kMasterSignIn = static_cast<int32_t>(HanhDongMasterServer::DangNhap);
constexpr int32_t kTokenSignIn = static_cast<int32_t>(HanhDong::DangNhap);
constexpr int32_t Cmd(HanhDong h) { return static_cast<int32_t>(h); }

net::testing::FakeClientPeer* PeerOf(net::ServerConnection* connection) {
  return connection ? static_cast<net::testing::FakeClientPeer*>(connection->client()) : nullptr;
}

OperationResponse Reply(int32_t tag, ParameterTable p, int16_t result = 0) {
  p.Set(0, tag);
  OperationResponse r;
  r.operation_code = 200;
  r.return_code = result;
  r.parameters = std::move(p);
  return r;
}

// The sign-in screen with a device that passed the guest check: one tap signs in as a guest.
class SignInDeadEndTest : public LobbyTest {
 protected:
  SignInDeadEndTest() {
    net::InstallDispatchers();
    Game();
    LoadScene("Scene_Login");
    preferences->SetString("stardev", kDevice);
  }
  void TapGuest() {
    Get<platform::ui::Button>("Scene_Login/PopUp_Login/SanhOb/BtnDangNhapGuest")->Click();
    Pump();
  }
  net::testing::FakeClientPeer* Master() {
    return PeerOf(net::NetworkControllerMaster::Instance());
  }
  // The box that came last, its text, and that nothing waits under it.
  std::string LastBox() {
    EXPECT_FALSE(loading) << "the indicator is still up";
    return box->shown.empty() ? std::string() : box->shown.back().text;
  }
};

TEST_F(SignInDeadEndTest, ASilentMasterEndsTheAttemptAfterFifteenSeconds) {
  TapGuest();
  ASSERT_EQ(CountSent(kMasterSignIn), 1);
  EXPECT_TRUE(loading);
  tw.Step(PopUp_Login::kSignInTimeoutSeconds - 1);
  EXPECT_TRUE(box->shown.empty());
  EXPECT_TRUE(loading);
  tw.Step(1.5);
  EXPECT_EQ(LastBox(), Localize("dangnhapquathoigian"));
  // The screen is usable: the next tap tries again.
  TapGuest();
  EXPECT_EQ(CountSent(kMasterSignIn), 2);
}

// Answers that come after the attempt timed out act on nothing: neither a late master reply nor a
// late token sign-in signs in under the box, and the next tap signs in afresh.
TEST_F(SignInDeadEndTest, AnswersAfterTheTimeOutAreNotTaken) {
  ParameterTable address;
  address.Set(1, std::string("game.test"));
  address.Set(2, int32_t{4530});
  address.Set(3, std::string("QUIB"));
  address.Set(4, std::string("token-1"));
  ParameterTable signed_in;
  signed_in.Set(1, std::string("0"));

  TapGuest();
  net::testing::FakeClientPeer* master = Master();
  ASSERT_TRUE(master);
  tw.Step(PopUp_Login::kSignInTimeoutSeconds + 0.5);
  EXPECT_EQ(LastBox(), Localize("dangnhapquathoigian"));
  master->PushResponse(Reply(kMasterSignIn, address));
  Pump();
  EXPECT_EQ(CountSent(kTokenSignIn), 0);
  EXPECT_FALSE(Game().IsConnected());

  TapGuest();
  ASSERT_EQ(CountSent(kMasterSignIn), 2);
  ASSERT_NE(Master(), master);
  Master()->PushResponse(Reply(kMasterSignIn, address));
  Pump();
  ASSERT_EQ(CountSent(kTokenSignIn), 1);
  net::testing::FakeClientPeer* game = PeerOf(&Game());
  tw.Step(PopUp_Login::kSignInTimeoutSeconds + 0.5);
  EXPECT_EQ(LastBox(), Localize("dangnhapquathoigian"));
  game->PushResponse(Reply(kTokenSignIn, signed_in));
  Pump();
  EXPECT_TRUE(scenes.empty());
  EXPECT_FALSE(core::LopLuuTruChung::getInst().Logged);
  EXPECT_FALSE(loading);

  TapGuest();
  Master()->PushResponse(Reply(kMasterSignIn, address));
  Pump();
  ASSERT_EQ(CountSent(kTokenSignIn), 2);
  PeerOf(&Game())->PushResponse(Reply(kTokenSignIn, signed_in));
  Pump();
  EXPECT_EQ(scenes, std::vector<std::string>{"Scene_Main"});
}

TEST_F(SignInDeadEndTest, AMasterThatClosesAfterTheRequestEndsTheAttempt) {
  TapGuest();
  ASSERT_TRUE(Master());
  Master()->Drop();
  Pump();
  EXPECT_EQ(LastBox(), Localize("khongketnoiduoc"));
  tw.Step(PopUp_Login::kSignInTimeoutSeconds);
  EXPECT_EQ(box->shown.size(), 1u);  // the time-out has nothing left to end
}

// Master replies the client cannot use: each ends with a box (the server's text when it gave one).
TEST_F(SignInDeadEndTest, AnUnusableMasterReplyEndsInABox) {
  struct Case {
    const char* name;
    ParameterTable params;
    int16_t result;
    std::string text;
  };
  ParameterTable wrong_type;  // the address as a number
  wrong_type.Set(1, int32_t{5});
  wrong_type.Set(2, int32_t{4530});
  wrong_type.Set(3, std::string("QUIB"));
  wrong_type.Set(4, std::string("t"));
  ParameterTable bad_port = wrong_type;
  bad_port.Set(1, std::string("game.test"));
  bad_port.Set(2, int32_t{0});
  ParameterTable locked;
  locked.Set(5, std::string("Tài khoản bị khóa"));
  const Case cases[] = {
      {"WrongType", wrong_type, 0, Localize("dangnhapthatbai")},
      {"BadPort", bad_port, 0, Localize("dangnhapthatbai")},
      {"UnknownResult", {}, 9, Localize("dangnhapthatbai")},
      {"Locked", locked, 4, "Tài khoản bị khóa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TapGuest();
    ASSERT_TRUE(Master());
    Master()->PushResponse(Reply(kMasterSignIn, c.params, c.result));
    Pump();
    EXPECT_EQ(LastBox(), c.text);
  }
  EXPECT_EQ(CountSent(kMasterSignIn), 4);
}

TEST_F(SignInDeadEndTest, ATokenSignInReplyWithAKeyOfTheWrongTypeEndsInABox) {
  TapGuest();
  ParameterTable address;
  address.Set(1, std::string("game.test"));
  address.Set(2, int32_t{4530});
  address.Set(3, std::string("QUIB"));
  address.Set(4, std::string("token-1"));
  Master()->PushResponse(Reply(kMasterSignIn, address));
  Pump();
  ASSERT_EQ(CountSent(kTokenSignIn), 1);
  EXPECT_TRUE(loading);
  ParameterTable bad;
  bad.Set(1, true);  // the result, as a flag
  PeerOf(&Game())->PushResponse(Reply(kTokenSignIn, bad));
  Pump();
  EXPECT_EQ(LastBox(), Localize("dangnhapthatbai"));
  EXPECT_TRUE(scenes.empty());
}

TEST_F(SignInDeadEndTest, AGameServerLostDuringTheSignInEndsTheAttempt) {
  TapGuest();
  ParameterTable address;
  address.Set(1, std::string("game.test"));
  address.Set(2, int32_t{4530});
  address.Set(3, std::string("QUIB"));
  address.Set(4, std::string("token-1"));
  Master()->PushResponse(Reply(kMasterSignIn, address));
  Pump();
  ASSERT_EQ(CountSent(kTokenSignIn), 1);
  PeerOf(&Game())->Drop();
  Pump();
  EXPECT_EQ(LastBox(), Localize("khongketnoiduoc"));
  EXPECT_FALSE(Game().reconnect_running());
}

// A control whose service the desktop lacks says so when tapped.
TEST_F(SignInDeadEndTest, TheSocialSignInSaysItIsNotAvailableOnTheDesktop) {
  platform::services::MainThreadQueue queue;
  core::AppServices::Instance().social_network =
      std::make_shared<platform::services::DesktopSocialNetwork>(queue);
  PopUp_Login::Instant()->KiemTraMangDangNhapFacebook();
  queue.Drain();
  ASSERT_EQ(toasts->shown.size(), 1u);
  EXPECT_EQ(toasts->shown[0], Localize("dangnhapmxhkhongco"));
  EXPECT_FALSE(loading);
  EXPECT_EQ(CountSent(kMasterSignIn), 0);
}

// The lobby, connected to the game server.
class LobbyDeadEndTest : public LobbyTest {
 protected:
  LobbyDeadEndTest() {
    net::InstallDispatchers();
    core::SessionHooks::Instance().send_join_by_id = [](core::EnumGameId game, int32_t id,
                                                        const std::string& password) {
      net::SendData::VaoBanTheoID(game, id, password);
    };
    Game();
    Game().KetNoiGameServer();
    Pump();
    LoadScene("Scene_Main");
  }
  Panel_Controller& lobby() { return *Panel_Controller::Instance(); }
  net::testing::FakeClientPeer& GamePeer() { return *PeerOf(&Game()); }
};

// An entry whose screen this client lacks: a short notice, no request, no indicator. Every entry
// has its screen now; a lobby without its exchange panel stands in for one that does not.
TEST_F(LobbyDeadEndTest, EntriesWithoutTheirScreenSayClearlyAndSendNothing) {
  using Top = void (Panel_Menu::*)();
  const std::pair<const char*, Top> top[] = {
      {"exchange", &Panel_Menu::ClickDoiThuong},
      {"collect", &Panel_Menu::ClickNhanThuong},
  };
  lobby().panelDoiThuong_ = nullptr;
  const size_t sent = Sent().size();
  auto check = [&](const char* name, auto&& tap) {
    SCOPED_TRACE(name);
    toasts->shown.clear();
    tap();
    tw.StepFrames(1);
    EXPECT_FALSE(loading);
    ASSERT_EQ(toasts->shown.size(), 1u);
    EXPECT_EQ(toasts->shown[0], Localize("chuacomanhinh"));
    EXPECT_EQ(Sent().size(), sent);
  };
  for (const auto& [name, method] : top)
    check(name, [&] { (lobby().panelThanhMenu.get()->*method)(); });
}

// A popup the player must answer comes up above nothing: showing it lowers the indicator.
TEST_F(LobbyDeadEndTest, APopupShownLowersTheIndicator) {
  core::LoadingWaits::Instance().AwaitReply(core::WaitChannel::kGame, Cmd(HanhDong::LayDSBanBe));
  EXPECT_TRUE(loading);
  lobby().HienAnBangThietLap(true);
  ASSERT_TRUE(lobby().panelThietLap);
  EXPECT_FALSE(loading);
}

// A display name the server never answers: after the time-out a box, the indicator down and the
// popup still there; the next try that is answered closes it, and no stale box follows.
TEST_F(LobbyDeadEndTest, ADisplayNameTheServerNeverAnswersEndsInABoxAndThePopupStays) {
  constexpr int32_t kRename = Cmd(HanhDong::DoiTenHienThi);
  PopUp_UserName* popup = lobby().panelDoiTen.get();
  ASSERT_TRUE(popup && popup->inputTen);
  popup->object().SetActive(true);
  popup->inputTen->set_value("NguoiChoiMoi");
  popup->GuiDoiTen();
  EXPECT_EQ(CountSent(kRename), 1);
  tw.Step(PopUp_Login::kSignInTimeoutSeconds - 1);
  EXPECT_TRUE(loading);
  EXPECT_TRUE(box->shown.empty());
  tw.Step(1.5);
  EXPECT_FALSE(loading);
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown.back().text, Localize("dangnhapquathoigian"));
  EXPECT_TRUE(popup->object().active_in_hierarchy());

  popup->GuiDoiTen();
  ParameterTable named;
  named.Set(1, std::string("NguoiChoiMoi"));
  GamePeer().PushResponse(Reply(kRename, named));
  Pump();
  EXPECT_FALSE(loading);
  EXPECT_FALSE(popup->object().active_in_hierarchy());
  tw.Step(PopUp_Login::kSignInTimeoutSeconds + 1);
  EXPECT_EQ(box->shown.size(), 1u);
}

// A reply the lobby cannot use ends its request's wait all the same.
TEST_F(LobbyDeadEndTest, PlayNowWithAnUnknownStateAndAJoinToAGameNotOfferedEndTheWait) {
  auto* list = lobby().panelListMucCuoc_->GetComponent<Panel_DSChonBanChoi>();
  list->ClickChoiNgay();
  EXPECT_TRUE(loading);
  ParameterTable unknown;
  unknown.Set(1, int32_t{7});
  GamePeer().PushResponse(Reply(Cmd(HanhDong::ChoiNgay), unknown));
  Pump();
  EXPECT_FALSE(loading);

  // Play now finds a table of a game this client has no table for; the join is answered.
  ParameterTable found;
  found.Set(1, int32_t{0});
  found.Set(2, int32_t{104});
  found.Set(3, uint8_t{39});  // Baccarat
  list->ClickChoiNgay();
  GamePeer().PushResponse(Reply(Cmd(HanhDong::ChoiNgay), found));
  Pump();
  ASSERT_EQ(CountSent(Cmd(HanhDong::VaoBan)), 1);
  EXPECT_TRUE(loading);
  core::LopLuuTruChung::getInst().GameIDCurrent = core::EnumGameId::GBaccarat;
  GamePeer().PushResponse(Reply(Cmd(HanhDong::VaoBan), {}));
  Pump();
  EXPECT_FALSE(loading);
  ASSERT_FALSE(toasts->shown.empty());
  EXPECT_NE(toasts->shown.back().find("Baccarat"), std::string::npos) << toasts->shown.back();
  EXPECT_EQ(CountSent(Cmd(HanhDong::ThoatBanChoi)), 1);  // the seat is left again
}

// A server that stays connected but never answers: each request's wait ends after its time with
// a toast, and the lobby takes taps again; a reply that comes late still shows its screen. Two
// requests for the same reply: the newer keeps its own time.
TEST_F(LobbyDeadEndTest, ARequestNobodyAnswersEndsItsWaitInTime) {
  const double timeout = detail::ReplyTimeoutSeconds();
  lobby().panelThanhMenu->ClickHopThu();
  ASSERT_EQ(CountSent(Cmd(HanhDong::XemHopThu)), 1);
  EXPECT_TRUE(loading);
  tw.Step(timeout - 1);
  EXPECT_TRUE(loading);
  EXPECT_TRUE(toasts->shown.empty());
  tw.Step(1.5);
  EXPECT_FALSE(loading);
  ASSERT_EQ(toasts->shown.size(), 1u);
  EXPECT_EQ(toasts->shown[0], Localize("maychukhongtraloi"));

  // Asked again halfway through the first wait: the first time-out leaves the second wait.
  toasts->shown.clear();
  auto* list = lobby().panelListMucCuoc_->GetComponent<Panel_DSChonBanChoi>();
  list->RefreshBoard();
  tw.Step(timeout / 2);
  list->RefreshBoard();
  tw.Step(timeout / 2 + 0.5);
  EXPECT_TRUE(loading);
  EXPECT_TRUE(toasts->shown.empty());
  tw.Step(timeout / 2);
  EXPECT_FALSE(loading);
  EXPECT_EQ(toasts->shown.size(), 1u);

  // An answer in time: no toast later.
  toasts->shown.clear();
  lobby().panelThanhMenu->ClickHopThu();
  GamePeer().PushResponse(Reply(Cmd(HanhDong::XemHopThu), {}));
  Pump();
  EXPECT_FALSE(loading);
  tw.Step(timeout + 1);
  EXPECT_TRUE(toasts->shown.empty());
}

// A request whose reply can no longer come: the connection is lost.
TEST_F(LobbyDeadEndTest, ALostConnectionEndsTheWaitAndThreeFailedReconnectsAskAboveIt) {
  auto* list = lobby().panelListMucCuoc_->GetComponent<Panel_DSChonBanChoi>();
  list->RefreshBoard();
  EXPECT_TRUE(loading);
  factory.server->up = false;
  GamePeer().Drop();
  Pump();
  EXPECT_FALSE(loading);
  // Three attempts, 3 s apart, then the connection-error box with nothing over it.
  for (int i = 0; i < 4 && box->shown.empty(); ++i) tw.Step(3.5);
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].text, Localize("loiketnoi"));
  EXPECT_FALSE(loading);
  // Its OK starts a fresh series of attempts.
  factory.server->up = true;
  box->shown[0].on_ok();
  Pump();
  EXPECT_TRUE(Game().IsConnected());
  EXPECT_FALSE(loading);
}

}  // namespace
}  // namespace lobby::testing
