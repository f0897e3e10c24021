#include "app/client_app.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../net/recording_peer.h"
#include "core/app_context.h"
#include "core/app_services.h"
#include "core/lop_luu_tru_chung.h"
#include "core/main_appilication.h"
#include "core/trace.h"
#include "core/ui_hooks.h"
#include "core/user_infor.h"
#include "lobby/panel_controller.h"
#include "lobby/panel_global_controller.h"
#include "net/command_codes.h"
#include "net/send_data.h"
#include "platform/engine/clock.h"
#include "platform/services/preferences.h"

namespace app {
namespace {

TEST(CommandLineTest, ReadsEveryFlagInBothForms) {
  const std::vector<std::string> args = {
      "--headless", "--seconds",        "2.5", "--trace", "--master=10.0.0.1:4531", "--pin",
      "AB:CD",      "--data-dir=/tmp/x"};
  const ParsedCommandLine parsed = ParseCommandLine(args);
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.headless);
  EXPECT_TRUE(parsed.options.trace);
  EXPECT_EQ(parsed.options.seconds, 2.5);
  EXPECT_EQ(parsed.options.data_dir, "/tmp/x");
  EXPECT_EQ(parsed.options.connection_args,
            (std::vector<std::string>{"--master=10.0.0.1:4531", "--pin=AB:CD"}));
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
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
    core::Trace::SetSink([this](core::TraceKind kind, std::string_view text) {
      traced.push_back(core::Trace::Line(kind, text));
    });
  }
  ~ClientAppTest() override {
    client.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  void Step(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += ClientApp::kFrameSeconds) {
      clock->Advance(ClientApp::kFrameSeconds);
      client->Frame(ClientApp::kFrameSeconds);
    }
  }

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
  net::SendData::SuDungDaoCuGiaoLuu(6, core::UserInfor::getInst().Uid);
  EXPECT_FALSE(lobby->panelNemDaoCu->active_self());
}

TEST_F(ClientAppTest, GoingToTheBackgroundWhileSignedInSendsPauseAndResume) {
  Step(0.5);
  std::vector<net::testing::SentOperation> sent;
  net::testing::InstallRecordingPeers(&sent);
  core::StartupHooks::Instance().game_server_connected = [] { return true; };
  core::LopLuuTruChung::getInst().Logged = true;
  client->world().SendApplicationPause(true);
  client->world().SendApplicationPause(false);
  core::Main_Appilication::getInst()->pauseInitiative = true;
  client->world().SendApplicationPause(true);
  client->world().SendApplicationPause(false);
  std::vector<int32_t> codes;
  for (const auto& op : sent) codes.push_back(op.parameters.Get<int32_t>(0).value_or(-1));
  EXPECT_EQ(codes, (std::vector<int32_t>{static_cast<int32_t>(net::HanhDong::TamDungGame),
                                         static_cast<int32_t>(net::HanhDong::QuayLaiGame)}));
}

TEST_F(ClientAppTest, QuitFromTheBackKeyDialogEndsTheRun) {
  Step(0.5);
  core::LopLuuTruChung::getInst().ThoatGame();
  auto* box = table::Panel_Info::Instance();
  ASSERT_TRUE(box && box->visible());
  box->clickOk();
  EXPECT_TRUE(client->world().application().quit_requested());
  EXPECT_EQ(client->Run(), 0);  // returns at once
}

}  // namespace
}  // namespace app
