/*
 * Checks the client from its command line to its running scenes, without a window. The
 * command-line tests call the parser and the value checks directly, while the others boot a
 * ClientApp on a scratch data folder and drive it by hand: Step moves a manual clock and runs one
 * frame at a time, and scene changes need such frames to complete. Much of the state is reached
 * through shared instances, so a ScopedAppContext accompanies each client. Tests that look at
 * requests install recording peers after the boot and before the calls they watch. The fixture
 * holds one client per test, while Start lets a single test make several in turn.
 */
#include "app/client_app.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../net/recording_peer.h"
#include "core/app_context.h"
#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/trace.h"
#include "core/ui/main_appilication.h"
#include "core/ui_hooks.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_global_controller.h"
#include "lobby/signin/popup_login.h"
#include "net/command_codes.h"
#include "net/request_hooks.h"
#include "net/send_data.h"
#include "platform/engine/clock.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/services/storage/preferences.h"

namespace app {
namespace {

// 32 colon-separated pairs, that is 64 hex digits, the length of a SHA-256 fingerprint. The two
// literals join into one string.
constexpr const char* kPin =
    "AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:"
    "67:89";

TEST(CommandLineTest, ReadsEveryFlagInBothForms) {
  const std::vector<std::string> args = {"--headless",
                                         "--seconds",
                                         "2.5",
                                         "--trace",
                                         "--master=10.0.0.1:4531",
                                         "--pin",
                                         kPin,
                                         "--data-dir=/tmp/x",
                                         "--script",
                                         "a.steps",
                                         "--open=https://x.test/1/1",
                                         "--version"};
  const ParsedCommandLine parsed = ParseCommandLine(args);
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.headless);
  EXPECT_TRUE(parsed.options.trace);
  EXPECT_EQ(parsed.options.seconds, 2.5);
  EXPECT_EQ(parsed.options.data_dir, "/tmp/x");
  // The server and the pin are handed on as "--name=value" whichever form they came in: the pin
  // was given above as two arguments and arrives here as one.
  EXPECT_EQ(parsed.options.connection_args,
            (std::vector<std::string>{"--master=10.0.0.1:4531", std::string("--pin=") + kPin}));
  EXPECT_EQ(parsed.options.script, "a.steps");
  EXPECT_EQ(parsed.options.open_url, "https://x.test/1/1");
  EXPECT_TRUE(parsed.version);
}

TEST(CommandLineTest, MasterAndPinValues) {
  // The port may be left out, and both ends of its range, 1 and 65535, are accepted. An IPv6
  // address needs brackets because a bare colon starts the port, which is why "host:1:2" is
  // refused below.
  for (const char* good : {"example.test", "example.test:4530", "10.0.0.1:1", "[::1]:65535",
                           "[fe80::1]", "host-name_2.local:80"}) {
    EXPECT_EQ(CheckMasterServer(good), "") << good;
  }
  for (const char* bad : {"", ":4530", "host:", "host:0", "host:99999", "host:12ab", "a b:1",
                          "host:1:2", "[::1", "[::1]x", "[zz]:1", "ho/st"}) {
    EXPECT_NE(CheckMasterServer(bad), "") << bad;
  }
  EXPECT_EQ(CheckPin(kPin), "");
  // The colons are optional and the case of the digits does not matter: these are 64 digits
  // without separators.
  EXPECT_EQ(CheckPin("0123456789ABCDEF0123456789abcdef0123456789abcdef0123456789abcdef"), "");
  // Too few digits, letters that are not hex, and 66 digits: a value that is too long is refused,
  // not cut to 64.
  for (const char* bad :
       {"AB:CD", "zz", "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef00"}) {
    EXPECT_NE(CheckPin(bad), "") << bad;
  }
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
  // The first list spells out its type because the loop cannot deduce one from bare braces; the
  // others convert to it. A number must be the whole value, so "3s" is refused although it starts
  // with a digit, and so is a negative one.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--seconds"},
                                               {"--seconds", "soon"},
                                               {"--seconds=-1"},
                                               {"--seconds", "3s"},
                                               {"--data-dir"},
                                               {"--master"},
                                               {"--pin="},
                                               {"--window"}}) {
    EXPECT_NE(ParseCommandLine(args).error, "") << args[0];
  }
  EXPECT_TRUE(ParseCommandLine(std::vector<std::string>{"--help"}).help);
}

class ClientAppTest : public ::testing::Test {
 protected:
  ClientAppTest() {
    ClientOptions options;
    options.headless = true;
    options.data_dir = folder_;
    client = std::make_unique<ClientApp>(options, clock);
    client->Boot();
    // The sink is set after Boot(), so the list holds what is traced from then on, beginning with
    // the first frames. The lambda writes into a member through this.
    core::Trace::SetSink([this](core::TraceKind kind, std::string_view text) {
      traced.push_back(core::Trace::Line(kind, text));
    });
  }
  ~ClientAppTest() override {
    // The client is destroyed while its data folder and the context still exist; only then is the
    // folder deleted.
    client.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Time is rounded up to whole frames: with a frame of 0.1, Step(0.25) would run three, at t = 0,
  // 0.1 and 0.2. Step(0) runs none.
  void Step(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += ClientApp::kFrameSeconds) {
      clock->Advance(ClientApp::kFrameSeconds);
      client->Frame(ClientApp::kFrameSeconds);
    }
  }

  // The test's name is part of the folder, so tests run in parallel or one after another never
  // share saved preferences. Google Test constructs the fixture while its test is current, so the
  // test info is not null here.
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                  ("client_app_test_" + std::to_string(::getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  core::ScopedAppContext context;
  std::shared_ptr<platform::engine::ManualRealClock> clock =
      std::make_shared<platform::engine::ManualRealClock>();
  std::unique_ptr<ClientApp> client;
  std::vector<std::string> traced;
};

TEST_F(ClientAppTest, BootsThroughTheBootSceneToTheSignInScene) {
  Step(1);
  EXPECT_EQ(client->world().active_scene(), "Scene_Login");
  // Each scene, and each screen as it shows (the overlay's, the boot screen, the sign-in popup).
  EXPECT_EQ(traced,
            (std::vector<std::string>{"trace popup PanelGlobal", "trace scene Scene_KhoiDong",
                                      "trace popup Panel_KhoiDong", "trace scene Scene_Login",
                                      "trace popup PopUp_Login"}));
  // The lasting objects came through the scene loads and are installed.
  ASSERT_NE(core::Main_Appilication::getInst(), nullptr);
  ASSERT_NE(lobby::PanelGlobal_Controller::Instance(), nullptr);
  EXPECT_TRUE(core::UiHooks::Instance().message_box);
  EXPECT_EQ(client->world().application().target_frame_rate, 60);
  // The file lands in the folder given as data_dir, which shows that the option is obeyed.
  EXPECT_TRUE(std::filesystem::exists(folder_ / "preferences.json"));
}

TEST_F(ClientAppTest, ThrowingAnItemClosesTheSocialItemPanel) {
  Step(1);
  client->world().LoadSceneAsync("Scene_Main");
  Step(0.5);
  lobby::Panel_Controller* lobby = lobby::Panel_Controller::Instance();
  ASSERT_NE(lobby, nullptr);
  ASSERT_TRUE(lobby->panelNemDaoCu);
  lobby->MoPanelNemDaoCu(core::UserInfor::getInst().Uid, {});
  ASSERT_TRUE(lobby->panelNemDaoCu->active_self());
  // Only the request builder is called, no method of the panel, so the closing has to come from
  // the app's own reaction to the request. No frame runs in between: the panel must be closed when
  // the call returns.
  net::SendData::SuDungDaoCuGiaoLuu(6, core::UserInfor::getInst().Uid);
  EXPECT_FALSE(lobby->panelNemDaoCu->active_self());
}

TEST_F(ClientAppTest, GoingToTheBackgroundWhileSignedInSendsPauseAndResume) {
  Step(0.5);
  std::vector<net::testing::SentOperation> sent;
  net::testing::InstallRecordingPeers(&sent);
  // The client never reaches a server here, so the connection is faked and the signed-in flag is
  // set by hand before the pause is signalled.
  core::StartupHooks::Instance().game_server_connected = [] { return true; };
  core::LopLuuTruChung::getInst().Logged = true;
  client->world().SendApplicationPause(true);
  client->world().SendApplicationPause(false);
  // With this flag set the second pause and resume must send nothing: four signals, but only two
  // codes expected below.
  core::Main_Appilication::getInst()->pauseInitiative = true;
  client->world().SendApplicationPause(true);
  client->world().SendApplicationPause(false);
  std::vector<int32_t> codes;
  // The code is read from parameter 0. A request without one is recorded as -1, so it breaks the
  // comparison instead of going unnoticed.
  for (const auto& op : sent) codes.push_back(op.parameters.Get<int32_t>(0).value_or(-1));
  EXPECT_EQ(codes, (std::vector<int32_t>{static_cast<int32_t>(net::HanhDong::TamDungGame),
                                         static_cast<int32_t>(net::HanhDong::QuayLaiGame)}));
}

TEST_F(ClientAppTest, QuitFromTheBackKeyDialogEndsTheRun) {
  Step(0.5);
  core::LopLuuTruChung::getInst().ThoatGame();
  auto* box = table::Panel_Info::Instance();
  ASSERT_TRUE(box && box->visible());
  // The click goes straight to the box's handler, and the quit request must stand without another
  // frame.
  box->clickOk();
  EXPECT_TRUE(client->world().application().quit_requested());
  EXPECT_EQ(client->Run(), 0);  // returns at once
}

TEST_F(ClientAppTest, RequestBuildersReachTheAppsOwnHooks) {
  Step(0.5);
  // The app's hook looks the service up at each event, so the fake replaces the desktop one.
  auto analytics = std::make_shared<platform::services::FakeAnalytics>();
  core::AppServices::Instance().analytics = analytics;
  std::vector<net::testing::SentOperation> sent;
  net::testing::InstallRecordingPeers(&sent);
  net::SendData::LayDSMucCuoc(core::EnumGameId::GTLMN);
  net::SendData::VaoBanTheoID(core::EnumGameId::GPhom, 12, "");
  net::SendData::QuayVQMM();
  // Each of the three requests reports one event, and the comparison also fixes their order.
  EXPECT_EQ(analytics->names(), (std::vector<std::string>{"VaoSanhGame", "VaoBan", "VQMM_2"}));
  EXPECT_TRUE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);

  // Every request hook is wired; the reads follow the session store.
  const auto& hooks = net::RequestHooks::Current();
  // An ASSERT and not an EXPECT, because four of these hooks are called below.
  ASSERT_TRUE(hooks.operating_system && hooks.device && hooks.store_channel && hooks.purchase_uid &&
              hooks.purchase_type && hooks.on_seating_gate_set && hooks.on_thrown_items_sent &&
              hooks.on_analytics);
  // The values change long after the hooks were wired, so a hook that had copied them at boot
  // would fail here.
  core::LopLuuTruChung::getInst().StoreTT = 3;
  core::LopLuuTruChung::getInst().IDThanhToan = 77;
  EXPECT_EQ(hooks.store_channel(), 3);
  EXPECT_EQ(hooks.purchase_uid(), 77);
  EXPECT_EQ(hooks.operating_system(), core::LopLuuTruChung::getInst().hedieuhanh);
  hooks.on_thrown_items_sent();  // no lobby in the sign-in scene: nothing to hide, no crash
}

// One start of the client in a fresh context, driven by hand.
struct Start {
  // The options come by value, and only the headless flag and the data folder are overwritten;
  // others, such as open_url, reach the client as the test set them.
  explicit Start(ClientOptions options) {
    options.headless = true;
    options.data_dir = folder;
    client = std::make_unique<ClientApp>(options, clock);
    client->Boot();
  }
  ~Start() {
    client.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  void Step(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += ClientApp::kFrameSeconds) {
      clock->Advance(ClientApp::kFrameSeconds);
      client->Frame(ClientApp::kFrameSeconds);
    }
  }
  // The sum the guest sign-in asks, once the guest button was tapped.
  std::string GuestQuestion() {
    // Without the popup or its label the result is an empty string, which the test below treats as
    // a failure.
    auto* login = lobby::PopUp_Login::Instant();
    if (!login) return {};
    login->CliCkLoginGuest();
    return login->lblPheptinhguest ? login->lblPheptinhguest->text() : std::string();
  }

  // The object's address is added to the process id, so two starts alive at once get different
  // folders. A later start may get the same address again, but by then the earlier one has deleted
  // its folder.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("client_app_start_" + std::to_string(::getpid()) + "_" +
                                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  core::ScopedAppContext context;
  std::shared_ptr<platform::engine::ManualRealClock> clock =
      std::make_shared<platform::engine::ManualRealClock>();
  std::unique_ptr<ClientApp> client;
};

TEST(ClientStartTest, EveryStartAsksItsOwnGuestQuestion) {
  std::set<std::string> questions;
  for (int i = 0; i < 3; ++i) {
    // Declared inside the loop, so each client and its context are gone before the next start
    // begins.
    Start start({});
    start.Step(1);
    const std::string question = start.GuestQuestion();
    ASSERT_NE(question, "");
    // Repeats fold together in the set, so two equal questions out of three still leave two
    // entries and pass; only three equal ones fail.
    questions.insert(question);
  }
  EXPECT_GT(questions.size(), 1u);  // 704 sums: three alike by chance about once in 500,000
}

TEST(ClientStartTest, OpenDeliversTheLinkToTheSignIn) {
  ClientOptions options;
  options.open_url = "https://links.example.test/play/1/1";
  Start start(options);
  start.Step(1);
  // A game's link picks the game and starts the guest sign-in: here its sum check.
  EXPECT_EQ(core::LopLuuTruChung::getInst().GameIDDynamicLink, core::EnumGameId::GTLMN);
  auto* login = lobby::PopUp_Login::Instant();
  ASSERT_NE(login, nullptr);
  ASSERT_TRUE(login->xacThucLoginGuest);
  // Checked through the hierarchy: the sum check counts as shown only if its parents are active as
  // well.
  EXPECT_TRUE(login->xacThucLoginGuest->active_in_hierarchy());
}

}  // namespace
}  // namespace app
