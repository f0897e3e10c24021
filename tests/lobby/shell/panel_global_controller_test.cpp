/*
 * Exercises the overlay that outlives scene loads: its toast, loading indicator, message box,
 * scene-change progress, reward animation and website labels. Each test builds a small world from
 * registered templates, creates the sounds object and then the overlay, and steps one frame before
 * using it. Requests then go in through core's hooks or straight to the overlay, and results are
 * read from its widgets, the session singletons and the recorded sound clips. Timed steps are
 * checked just short of their deadline and just past it. The cached configuration and the
 * preferences have to be in place before the overlay is created, because waking clears them.
 */
#include "lobby/shell/panel_global_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/app_services.h"
#include "core/config/config_cache.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/session_hooks.h"
#include "core/tool.h"
#include "core/ui/main_appilication.h"
#include "core/ui/sounds_manager.h"
#include "net/dispatch/dispatch_targets.h"
#include "platform/audio/audio.h"
#include "platform/engine/test_world.h"
#include "platform/localization/localization.h"
#include "platform/services/storage/preferences.h"
#include "platform/ui/controls/button.h"

namespace lobby {
namespace {

using platform::engine::TestWorld;

class OverlayTest : public ::testing::Test {
 protected:
  OverlayTest() {
    std::filesystem::create_directories(folder_);
    prefs = std::make_shared<platform::services::Preferences>(folder_ / "preferences.json");
    // A cached text and its version are planted so that the first test can see both of them
    // emptied.
    core::ConfigCache::Current().Store("3", "{\"Website\":\"x\"}");
    prefs->SetString(core::LopLuuTruChung::kVersionConfigKey, "3");
    // The preferences are shared before the overlay exists, since its waking has to find the
    // version key there to clear it.
    core::AppServices::Instance().preferences = prefs;
    auto& resources = tw->resources();
    RegisterPanelGlobalTemplate(resources);
    core::RegisterSoundsManagerTemplate(resources);
    // Empty scenes are enough, because only the change itself is observed and not what a scene
    // holds.
    resources.RegisterTemplate("Scene_A", [](platform::engine::TemplateBuilder&) {});
    resources.RegisterTemplate("Scene_B", [](platform::engine::TemplateBuilder&) {});
    tw->Instantiate("Sounds_Manager");
    overlay = tw->Instantiate("PanelGlobal")->GetComponent<PanelGlobal_Controller>();
    tw.StepFrames(1);
  }
  ~OverlayTest() override {
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // end the run from inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Clicks the real button instead of calling a handler, so the wiring between button and popup is
  // tested too.
  void PressOk() { overlay->panelPopup->ButtonOK->GetComponent<platform::ui::Button>()->Click(); }
  std::vector<std::string> Played() {
    return platform::audio::Audio::Of(tw.world()).recording()->played_clips();
  }

  // The process id and the test's name keep the folder unique, so tests running in parallel do not
  // share one preferences.json.
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                  ("overlay_test_" + std::to_string(::getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Declared before the world, so it is built first and destroyed last: the overlay goes down
  // while the context still exists.
  core::ScopedAppContext context;
  std::shared_ptr<platform::services::Preferences> prefs;
  TestWorld tw;
  PanelGlobal_Controller* overlay = nullptr;
};

TEST_F(OverlayTest, WakesAsTheAppsOverlayAndEmptiesTheCachedConfiguration) {
  EXPECT_EQ(PanelGlobal_Controller::Instance(), overlay);
  EXPECT_TRUE(overlay->object().survives_scene_load());
  EXPECT_EQ(net::DispatchTargets::Current().overlay, overlay);
  EXPECT_EQ(table::Panel_Info::Instance(), overlay->panelPopup.get());
  EXPECT_EQ(core::ConfigCache::Current().text(), "");
  // Its version goes with it: a sign-in that sent the kept version would get no configuration.
  EXPECT_EQ(prefs->GetString(core::LopLuuTruChung::kVersionConfigKey, ""), "");
  // With no configuration applied yet, the website label starts hidden.
  EXPECT_FALSE(overlay->lblwebsite->object().active_self());

  // Core's seams now reach the overlay's widgets.
  core::Tool::ShowToast("Xin chào", 1);
  EXPECT_TRUE(overlay->panelPopupToast->object().active_self());
  // The hooks are checked in both directions: SessionHooks drives the overlay, and StartupHooks
  // reads the same state back from it.
  core::SessionHooks::Instance().show_loading(true);
  EXPECT_TRUE(overlay->loading_visible());
  EXPECT_TRUE(core::StartupHooks::Instance().loading_visible());
  core::LopLuuTruChung::getInst().ThoatGame();
  EXPECT_TRUE(overlay->message_box_visible());
  EXPECT_TRUE(core::StartupHooks::Instance().message_box_visible());
}

TEST_F(OverlayTest, SceneChangeShowsProgressLandsAndHidesASecondLater) {
  // Six frames of loading give the loop below several samples of the bar before the scene lands.
  tw->set_scene_load_frames(6);
  core::SessionHooks::Instance().change_scene("Scene_A");
  ASSERT_TRUE(overlay->loadingChangeScene->active_self());
  EXPECT_TRUE(overlay->dangChuyenMan);
  std::vector<float> bar;
  // The limit of 20 samples ends the loop if the scene does not arrive, and the assertion after it
  // then reports the failure instead of the test hanging.
  while (tw->active_scene() != "Scene_A" && bar.size() < 20) {
    tw.StepFrames(1);
    bar.push_back(overlay->progressChangescene->value());
    EXPECT_TRUE(overlay->loadingChangeScene->active_self());
  }
  ASSERT_EQ(tw->active_scene(), "Scene_A");
  // Equal neighbours count as sorted, so the bar may stand still but may not run backwards.
  EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
  EXPECT_GT(bar.back(), 0.5f);
  // The cast cuts off the fraction, so a progress of 87.9 would read "87%".
  EXPECT_EQ(overlay->lblphantram->text(),
            std::to_string(static_cast<int>(overlay->phanTramTai)) + "%");
  EXPECT_EQ(PanelGlobal_Controller::Instance(), overlay);  // it survived the load
  // The screen is held for one second after landing: it is still up at 0.9 s and gone at 1.1 s.
  tw.Step(0.9);
  EXPECT_TRUE(overlay->loadingChangeScene->active_self());
  tw.Step(0.2);
  EXPECT_FALSE(overlay->loadingChangeScene->active_self());
  EXPECT_FALSE(overlay->dangChuyenMan);
}

TEST_F(OverlayTest, HonourRewardPlaysTheCoinsAndCreditsAfterThreeAndAHalfSeconds) {
  auto& user = core::UserInfor::getInst();
  user.SoTien = 1000;
  // Zero and negative amounts start neither the sound nor the animation. They leave no credit
  // behind either, as the balance ends at exactly 1000 + 500 = 1500.
  overlay->SetNhanThuongVinhDanh(0);
  overlay->SetNhanThuongVinhDanh(-5);
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(overlay->AniNhanTien->object().active_self());

  overlay->SetNhanThuongVinhDanh(500);
  EXPECT_EQ(Played(), (std::vector<std::string>{"NhacNhanThuong"}));
  EXPECT_TRUE(overlay->AniNhanTien->object().active_self());
  // The first step stops at 3.4 s, just before the credit, and the second reaches 3.6 s, just
  // after it.
  tw.Step(3.4);
  EXPECT_EQ(user.SoTien, 1000);
  tw.Step(0.2);
  EXPECT_EQ(user.SoTien, 1500);
  EXPECT_FALSE(overlay->AniNhanTien->object().active_self());
}

TEST_F(OverlayTest, AdvertisementRewardsAnnounceThenApplyOnOk) {
  auto& user = core::UserInfor::getInst();
  user.SoTien = 10;
  // The second argument is the amount announced to the player, and the third is the balance to end
  // with.
  overlay->NhanThuongQuangCao(LoaiQuangCao::XuMienPhi, 5000, 77000);
  auto& box = *overlay->panelPopup;
  ASSERT_TRUE(box.visible());
  EXPECT_EQ(box.lblContent->text(), "Bạn nhận được 5,000 Xu");
  EXPECT_EQ(box.LbHeader->text(), platform::ui::Localize("thongbao"));
  EXPECT_EQ(box.lblbtnOK->text(), platform::ui::Localize("dongy"));
  // Cancel and the cross are hidden for an announcement, so OK stands alone at x = 0.
  EXPECT_EQ(box.ButtonOK->local_position(), platform::engine::Vec3(0, -190, 0));
  EXPECT_FALSE(box.ButtonCancel->active_self());
  EXPECT_FALSE(box.btnX->active_self());
  PressOk();
  user.SoTien = 12;  // whatever happens meanwhile, the announced balance wins
  tw.Step(3.6);
  // The balance is replaced and not added to: a sum would give 12 + 5000 = 5012.
  EXPECT_EQ(user.SoTien, 77000);

  std::vector<std::string> wheel;
  auto& hooks = OverlayHooks::Instance();
  hooks.lucky_wheel_open = [] { return true; };
  hooks.wheel_refresh_spins = [&] { wheel.push_back("spins"); };
  hooks.wheel_continue_auto = [&] { wheel.push_back("auto"); };
  // The first reward already played a clip, so the spins are compared with the count up to here
  // and not with zero.
  const auto played = Played().size();
  overlay->NhanThuongQuangCao(LoaiQuangCao::VQMMMienPhi, 3, 8);
  EXPECT_EQ(box.lblContent->text(), "Bạn nhận được thêm3 lượt VQMM");
  PressOk();
  // The spins take the announced total of 8 as soon as OK is pressed; no time is stepped in
  // between, unlike the coins.
  EXPECT_EQ(user.SoLuotVQMM, 8);
  EXPECT_EQ(Played().size(), played);  // no coins for spins
  // The order matters: the spins are refreshed before automatic play continues, so the wheel goes
  // on with the new number.
  EXPECT_EQ(wheel, (std::vector<std::string>{"spins", "auto"}));
}

TEST_F(OverlayTest, WebsiteLabelsFollowTheConfiguration) {
  auto& config = core::LopLuuTruChung::getInst().clientConfig;
  config.Website = "www.example.vn";
  // The switches are optional, and the label needs them present with BatTatWebsite on as well as a
  // website text.
  config.BattatKhoiDongGame = core::BatTatKhoiDongGame{};
  config.BattatKhoiDongGame->BatTatWebsite = true;
  core::SessionHooks::Instance().reapply_overlay_config();
  EXPECT_TRUE(overlay->lblwebsite->object().active_self());
  // The start screen's own line shows on the start screen only (this world is the lobby's).
  EXPECT_FALSE(overlay->lblwebsitemankhoidong->object().active_self());
  EXPECT_EQ(overlay->lblwebsite->text(), "www.example.vn");
  // The website text is still set, but without the switches the label goes away, so absent
  // switches count as off.
  config.BattatKhoiDongGame.reset();
  overlay->ThietLapLaiConfig();
  EXPECT_FALSE(overlay->lblwebsite->object().active_self());
}

TEST(EnumToStringGameTest, NamesTheGamesAndFallsBackToXocDia) {
  using core::EnumGameId;
  EXPECT_EQ(PanelGlobal_Controller::EnumToStringGame(static_cast<EnumGameId>(1)), "Tiến lên");
  EXPECT_EQ(PanelGlobal_Controller::EnumToStringGame(static_cast<EnumGameId>(28)), "Mậu binh");
  // Neither 0 nor 20 has a name of its own here, so both get the fallback.
  EXPECT_EQ(PanelGlobal_Controller::EnumToStringGame(static_cast<EnumGameId>(0)), "Xóc đĩa");
  EXPECT_EQ(PanelGlobal_Controller::EnumToStringGame(static_cast<EnumGameId>(20)), "Xóc đĩa");
}

}  // namespace
}  // namespace lobby
