/*
 * Runs the application root, its time-zone rule and the boot scene in a test world, with fakes for
 * the push, remote configuration, device and social services. The fixture installs the fakes and
 * hooks in the current context first, and StartRoot then creates the root, so anything read at
 * start has to be set before that call. Hooks write to a list of sent messages and a recording
 * message box, which the tests inspect after a pause, a resume or a back key. Remote configuration
 * results take effect only once the main-thread queue is drained.
 */
#include "core/ui/main_appilication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/app_services.h"
#include "core/fakes.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/session_hooks.h"
#include "core/ui/panel_khoi_dong.h"
#include "core/ui_hooks.h"
#include "platform/engine/test_world.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/services/sdk/device.h"
#include "platform/services/sdk/social_network.h"
#include "platform/ui/input.h"

namespace core {
namespace {

using platform::engine::TestWorld;
namespace services = platform::services;

// Both ends are open: 6.5 and 8 are outside, while 6.51 and 7.99 are inside.
TEST(VietnamZoneTest, OffsetsBetweenSixAndAHalfAndEightCount) {
  struct Case {
    double hours;
    bool vietnam;
  };
  for (const Case c :
       {Case{7, true}, Case{7.5, true}, Case{6.75, true}, Case{7.99, true}, Case{6.5, false},
        Case{8, false}, Case{-7, false}, Case{0, false}, Case{6.51, true}}) {
    EXPECT_EQ(IsVietnamZone(c.hours), c.vietnam) << c.hours;
  }
}

class MainAppTest : public ::testing::Test {
 protected:
  // The body runs after all members are built, so the fakes exist and the singletons filled here
  // belong to this test's context. The lambdas read the flags when called, so a test can change
  // them after the root has started.
  MainAppTest() {
    auto& app = AppServices::Instance();
    app.push = push;
    app.remote_config = remote;
    app.device_info = device;
    app.social_network = social;
    UiHooks::Instance().message_box = box;
    auto& startup = StartupHooks::Instance();
    startup.game_server_connected = [this] { return connected; };
    startup.send_resume = [this] { sent.push_back("MResume"); };
    startup.loading_visible = [this] { return loading; };
    startup.message_box_visible = [this] { return box_showing; };
    SessionHooks::Instance().send_pause = [this] { sent.push_back("MPause"); };
  }

  Main_Appilication& StartRoot() {
    auto& root = tw->CreateObject("Main_Appilication").AddComponent<Main_Appilication>();
    // The frame lets the root's start-up work run before a test looks at its effects.
    tw.StepFrames(1);
    return root;
  }

  ScopedAppContext context;
  TestWorld tw;
  // Must stay above the remote configuration fake: members are initialised in declaration order,
  // and that fake's initialiser uses the queue.
  services::MainThreadQueue queue;
  std::shared_ptr<services::FakePushMessaging> push =
      std::make_shared<services::FakePushMessaging>();
  std::shared_ptr<services::FakeRemoteConfig> remote =
      std::make_shared<services::FakeRemoteConfig>(queue);
  std::shared_ptr<services::FakeDeviceInfo> device = std::make_shared<services::FakeDeviceInfo>();
  std::shared_ptr<services::FakeSocialNetwork> social =
      std::make_shared<services::FakeSocialNetwork>();
  std::shared_ptr<testing::RecordingMessageBox> box =
      std::make_shared<testing::RecordingMessageBox>();
  // The defaults describe a connected client with no overlay, so a test changes only the condition
  // it is about.
  bool connected = true;
  bool loading = false;
  bool box_showing = false;
  std::vector<std::string> sent;
};

TEST_F(MainAppTest, StartSetsTheApplicationZoneTopicsAndTheRemoteFlag) {
  device->utc_offset_hours = 7;
  // Leftover values are planted here so that the later checks for 0 and Lobby prove that the start
  // clears them.
  LopLuuTruChung::getInst().StoreTT = 3;
  LopLuuTruChung::getInst().GameIDDynamicLink = EnumGameId::GPoker;
  platform::ui::Input::Of(tw.world()).SetScreenSize(1920, 1080);
  auto& root = StartRoot();
  EXPECT_EQ(Main_Appilication::getInst(), &root);
  EXPECT_TRUE(root.startgame);
  EXPECT_NEAR(root.sizeCamera, 1920.0f / 1080.0f, 1e-5);
  const auto& app = tw->application();
  EXPECT_EQ(app.target_frame_rate, 60);
  EXPECT_FALSE(app.multi_touch);
  EXPECT_TRUE(app.run_in_background);
  EXPECT_TRUE(app.never_sleep);
  const auto& store = LopLuuTruChung::getInst();
  EXPECT_TRUE(store.VNZone);
  EXPECT_EQ(store.StoreTT, 0);
  EXPECT_EQ(store.GameIDDynamicLink, EnumGameId::Lobby);
  EXPECT_EQ(push->subscriptions, (std::vector<std::string>{"All", "Android"}));

  // A new token is kept and the topics are subscribed again.
  push->DeliverToken("tok-1");
  EXPECT_EQ(store.TokenThongBao, "tok-1");
  // The two topics of the start plus the same two again make 4.
  EXPECT_EQ(push->subscriptions.size(), 4u);

  // The remote flag arrives through the main-thread queue once the check is done.
  remote->fetched["will_churn"] = {"true"};
  EXPECT_TRUE(remote->check_pending());
  remote->FinishCheck(services::DependencyStatus::kAvailable);
  // Finishing the check only queues the result; the flag must not change before the drain.
  // Afterwards the fetched "true" wins over the default "false".
  EXPECT_FALSE(UserInfor::getInst().Will_churn);
  queue.Drain();
  EXPECT_EQ(remote->defaults.at("will_churn").text, "false");
  EXPECT_TRUE(UserInfor::getInst().Will_churn);
}

TEST_F(MainAppTest, UnavailableRemoteConfigurationOnlySetsTheDefaults) {
  // A fetched value is ready on purpose: the flag staying false then shows that it was not
  // applied, not that there was none.
  remote->fetched["will_churn"] = {"true"};
  StartRoot();
  remote->FinishCheck(services::DependencyStatus::kUnavailable);
  queue.Drain();
  EXPECT_EQ(remote->set_defaults_calls, 1);
  EXPECT_FALSE(UserInfor::getInst().Will_churn);
}

TEST_F(MainAppTest, PauseAndResumeAreReportedWhileConnectedAndSignedIn) {
  auto& root = StartRoot();
  auto& store = LopLuuTruChung::getInst();
  store.Logged = true;
  // Both amounts are non-zero so that the pause and resume pair can be seen to clear them.
  store.SotienthuongDangNhap = 500;
  store.SoTienCongSV = 700;
  tw->SendApplicationPause(true);
  tw->SendApplicationPause(false);
  EXPECT_EQ(sent, (std::vector<std::string>{"MPause", "MResume"}));
  EXPECT_EQ(store.SotienthuongDangNhap, 0);
  EXPECT_EQ(store.SoTienCongSV, 0);

  // A screen has handed the device away: nothing is sent and nothing is cleared.
  sent.clear();
  store.SoTienCongSV = 700;
  root.pauseInitiative = true;
  tw->SendApplicationPause(true);
  tw->SendApplicationPause(false);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(store.SoTienCongSV, 700);

  // Not signed in, or not connected: nothing either.
  root.pauseInitiative = false;
  store.Logged = false;
  tw->SendApplicationPause(true);
  tw->SendApplicationPause(false);
  store.Logged = true;
  connected = false;
  tw->SendApplicationPause(true);
  tw->SendApplicationPause(false);
  EXPECT_TRUE(sent.empty());
  // The 700 set before the handed-away case has survived all three silent cycles, so clearing is
  // tied to the same conditions as sending.
  EXPECT_EQ(store.SoTienCongSV, 700);
}

TEST_F(MainAppTest, ResumeAfterASocialSignInActivatesTheAppEvenWhenTheSdkFails) {
  StartRoot();
  auto& store = LopLuuTruChung::getInst();
  store.Logged = true;
  store.kieuDangNhap = KieuDangNhap::Facebook;
  // Initialised before failures are switched on, so only the calls made on resume fail. The
  // activation must still be attempted, and its failure must not keep MResume from being sent.
  social->Init(nullptr, nullptr);
  social->fail_calls = true;
  tw->SendApplicationPause(false);
  EXPECT_EQ(social->activations, 1);
  EXPECT_EQ(sent, (std::vector<std::string>{"MResume"}));
}

TEST_F(MainAppTest, BackKeyAsksToQuitOnlyOnTheFirstScreenAndNotUnderBothOverlays) {
  StartRoot();
  auto& input = platform::ui::Input::Of(tw.world());
  auto press = [&] {
    input.PressBack();
    tw.StepFrames(2);
  };
  LopLuuTruChung::getInst().setCurScreen(1);
  press();
  EXPECT_TRUE(box->shown.empty());

  LopLuuTruChung::getInst().setCurScreen(0);
  // Both overlays together silence the key. The loading one stays on for the last press, which
  // shows that one alone does not.
  loading = true;
  box_showing = true;
  press();
  EXPECT_TRUE(box->shown.empty());

  box_showing = false;  // only one of the two showing: the key still asks
  press();
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].title, platform::ui::Localize("THOATGAME"));
}

TEST_F(MainAppTest, BootSceneFillsTheBarAsTheSignInSceneLoads) {
  RegisterBootSceneTemplate(tw->resources());
  // An empty template is enough, as the test only needs a scene of that name to load.
  tw->resources().RegisterTemplate("Scene_Login", [](platform::engine::TemplateBuilder&) {});
  tw->set_scene_load_frames(1);
  tw->LoadSceneAsync(Panel_KhoiDong::kBootScene);
  tw.StepFrames(1);
  ASSERT_EQ(tw->active_scene(), Panel_KhoiDong::kBootScene);
  tw->set_scene_load_frames(5);  // the sign-in scene takes a few frames
  auto* boot = tw->Find("Scene_KhoiDong/Panel_KhoiDong")->GetComponent<Panel_KhoiDong>();
  ASSERT_NE(boot, nullptr);
  std::vector<float> bar;
  std::vector<std::string> labels;
  // The limit of 20 samples keeps a load that never finishes from hanging the test.
  while (tw->active_scene() != "Scene_Login" && bar.size() < 20) {
    tw.StepFrames(1);
    // Checked again after the step because the scene may have changed during it. The boot scene's
    // objects are then gone, and reading through the boot pointer would touch a destroyed
    // component.
    if (tw->active_scene() != "Scene_Login") {
      bar.push_back(boot->progresbar->value());
      labels.push_back(boot->lblphantram->text());
    }
  }
  EXPECT_EQ(tw->active_scene(), "Scene_Login");
  ASSERT_GE(bar.size(), 3u);
  EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
  EXPECT_GT(bar.back(), bar.front());
  // The percentage is cut, not rounded: a bar at 0.999 reads 99%.
  EXPECT_EQ(labels.back(), std::to_string(static_cast<int>(bar.back() * 100)) + "%");
  EXPECT_EQ(tw->Find("Scene_KhoiDong"), nullptr);  // the boot scene is gone
}

}  // namespace
}  // namespace core
