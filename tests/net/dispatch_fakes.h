/*
 * Routes the session, UI, service and dispatch hooks of one test context into a shared list of
 * lines, so a test can dispatch a message and compare what followed. The constructor does all the
 * wiring, through lambdas that capture `this` and raw pointers to members, so the world has to
 * stay at one address while those hooks can still be called. Sent operations, analytics events and
 * message boxes are also kept whole, for checks that a text line can't answer.
 */
#pragma once

// A test context with every dispatch target registered and recording (see dispatch_recorders.h).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/session_hooks.h"
#include "core/ui_hooks.h"
#include "net/dispatch_recorders.h"
#include "net/recording_peer.h"
#include "net/request_hooks.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/services/sdk/social_network.h"
#include "platform/services/storage/credential_store.h"
#include "platform/services/storage/preferences.h"

namespace net::testing {

// An empty preferences store in a file of this test's own.
inline std::shared_ptr<platform::services::Preferences> FreshPreferences() {
  // GoogleTest returns null here when no test is running, so this must be called from a test body
  // or while a fixture is being built.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name() + "_prefs.json";
  // Parameterized tests have slashes in their names, which the path would take as folders. Suite
  // "All/Dispatch" with test "Case/1" becomes "All_Dispatch_Case_1_prefs.json".
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  const auto path = std::filesystem::path(::testing::TempDir()) / name;
  // Clears what an earlier run of the same test left behind, before the store is built on that
  // path. A file that doesn't exist is not an error here.
  std::filesystem::remove(path);
  return std::make_shared<platform::services::Preferences>(path);
}

// A fresh context with every target registered, in the lobby scene, seated (gate open), and
// requests recorded as "send <code>" lines.
class DispatchWorld {
 public:
  DispatchWorld() {
    // The members are declared further down but are already constructed when this body runs, so
    // their addresses can be handed out.
    InstallRecordingPeers(&sent, &calls);
    auto& hooks = core::SessionHooks::Instance();
    hooks.show_loading = [this](bool on) { calls.push_back(on ? "loading on" : "loading off"); };
    hooks.change_scene = [this](const std::string& s) { calls.push_back("scene " + s); };
    hooks.stop_music = [this] { calls.push_back("stop_music"); };
    hooks.send_push_registration = [this](const std::string&) { calls.push_back("push"); };
    hooks.reapply_login_config = [this] { calls.push_back("login_config"); };
    hooks.reapply_overlay_config = [this] { calls.push_back("overlay_config"); };
    // Logs the game as its enum number, then the id, as in "join 22 5". The string argument is not
    // recorded.
    hooks.send_join_by_id = [this](core::EnumGameId g, int32_t id, const std::string&) {
      calls.push_back("join " + std::to_string(static_cast<int>(g)) + " " + std::to_string(id));
    };
    core::UiHooks::Instance().toast = std::make_shared<ToastToCalls>(&calls);
    core::UiHooks::Instance().message_box = box;
    core::AppServices::Instance().credentials = credentials;
    core::AppServices::Instance().preferences = preferences;
    core::AppServices::Instance().social_network = social;
    core::AppServices::Instance().analytics = analytics_service;
    // The line fixes the event's place among the other calls; the copy in `analytics` keeps the
    // rest of its data.
    RequestHooks::Current().on_analytics = [this](const AnalyticsEvent& e) {
      calls.push_back("analytics " + e.name);
      analytics.push_back(e);
    };
    auto& targets = DispatchTargets::Current();
    targets.lobby = &lobby;
    targets.overlay = &overlay;
    // Reads `scene` at each call, so a test can assign another scene name between two dispatches.
    targets.loaded_scene = [this] { return scene; };
    targets.start_music = [this] { calls.push_back("start_music"); };
  }

  core::LopLuuTruChung& session() { return core::LopLuuTruChung::getInst(); }
  core::UserInfor& user() { return core::UserInfor::getInst(); }

  // Declared first, so it is constructed before the other members and destroyed after them.
  core::ScopedAppContext context;
  Calls calls;
  std::vector<SentOperation> sent;
  std::vector<AnalyticsEvent> analytics;
  std::shared_ptr<BoxToCalls> box = std::make_shared<BoxToCalls>(&calls);
  std::shared_ptr<platform::services::MemoryCredentialStore> credentials =
      std::make_shared<platform::services::MemoryCredentialStore>();
  std::shared_ptr<platform::services::Preferences> preferences = FreshPreferences();
  std::shared_ptr<platform::services::FakeSocialNetwork> social =
      std::make_shared<platform::services::FakeSocialNetwork>();
  std::shared_ptr<platform::services::FakeAnalytics> analytics_service =
      std::make_shared<platform::services::FakeAnalytics>();
  RecordingLobby lobby{&calls};
  RecordingOverlay overlay{&calls};
  std::string scene = "Scene_Main";
};

// GoogleTest creates a new fixture object for each test, so no recorded lines carry over from one
// test to the next.
class DispatchFixture : public ::testing::Test, public DispatchWorld {};

}  // namespace net::testing
