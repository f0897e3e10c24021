#pragma once

// A stepped world with both connections on fake peers, recording UI hooks, a hand-run background
// call and a hand-moved stopwatch clock. "Scene_Login" holds the master component; "Scene_Main" is
// an empty lobby; the game component lives on a top-level object of its own.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session_hooks.h"
#include "core/ui_hooks.h"
#include "net/connection_hooks.h"
#include "net/fake_client_peer.h"
#include "net/network_controller.h"
#include "net/network_controller_master.h"
#include "platform/engine/test_world.h"
#include "platform/services/sdk/device.h"
#include "platform/services/storage/preferences.h"

namespace net::testing {

class RecordingMessageBox : public core::IMessageBox {
 public:
  void Show(core::MessageBoxRequest request) override { shown.push_back(std::move(request)); }
  std::vector<core::MessageBoxRequest> shown;
};

class ConnectionTest : public ::testing::Test {
 protected:
  ConnectionTest() {
    auto& hooks = ConnectionHooks::Current();
    factory.Install(hooks);
    hooks.start_background_call = [this](std::function<bool()> call,
                                         std::chrono::milliseconds interval) {
      background_calls.push_back({std::move(call), interval});
      return platform::messaging::BackgroundCallId(background_calls.size());
    };
    hooks.stop_background_call = [this](platform::messaging::BackgroundCallId id) {
      stopped_background_calls.push_back(id);
    };
    hooks.stopwatch_now_ms = [clock = stopwatch_ms] { return clock->load(); };
    hooks.loading_status_visible = [this](bool on) { status_line_visible = on; };
    hooks.loading_status_text = [this](const std::string& text) { status_text = text; };
    hooks.hide_message_box = [this] { ++message_box_hides; };
    hooks.clear_web_cache = [this] { ++web_cache_clears; };
    hooks.show_round_trip = [this](int32_t ms) { round_trip_label = ms; };

    auto& session = core::SessionHooks::Instance();
    session.show_loading = [this](bool on) { loading = on; };
    auto& services = core::AppServices::Instance();
    services.url_opener = urls;
    services.preferences = preferences;
    services.device_info = device;
    core::UiHooks::Instance().message_box = box;

    auto& store = core::LopLuuTruChung::getInst();
    store.GameServerAddress = "game.test:4530";
    store.GameServerAppId = "QUIB";

    world->resources().RegisterTemplate("Scene_Login", [](platform::engine::TemplateBuilder& b) {
      b.world().CreateObject("NetworkMaster", &b.root()).AddComponent<NetworkControllerMaster>();
    });
    world->resources().RegisterTemplate("Scene_Main", [](platform::engine::TemplateBuilder&) {});
    world->set_scene_load_frames(1);
  }

  // The game component on its own top-level object.
  NetworkController& CreateGame() {
    return world->CreateObject("NetworkGame").AddComponent<NetworkController>();
  }
  void LoadScene(const std::string& name) {
    world->LoadSceneAsync(name);
    world.StepFrames(3);
  }
  NetworkControllerMaster* Master() { return NetworkControllerMaster::Instance(); }
  static FakeClientPeer& PeerOf(const ServerConnection& connection) {
    return *static_cast<FakeClientPeer*>(connection.client());
  }
  // Enough frames for two service calls: a connect or a handshake answered.
  void Pump() { world.Step(0.25); }
  int Connects() const {
    int n = 0;
    for (const auto& peer : factory.peers) n += static_cast<int>(peer->connects.size());
    return n;
  }
  // Steps frames until `done` holds; the seconds it took, or -1 when `limit` passed first.
  double StepUntil(const std::function<bool()>& done, double limit = 30) {
    const double start = world->clock().time();
    while (!done()) {
      if (world->clock().time() - start > limit) return -1;
      world.StepFrames(1);
    }
    return world->clock().time() - start;
  }
  // Steps until the connections have asked for `n` connects in all; the seconds it took.
  double StepUntilConnects(int n) {
    return StepUntil([this, n] { return Connects() >= n; });
  }
  // Runs the connection's background call once, as the library's thread would.
  bool RunBackgroundCall() { return background_calls.at(0).call(); }

  core::ScopedAppContext context;
  FakePeerFactory factory;
  std::shared_ptr<std::atomic<int64_t>> stopwatch_ms = std::make_shared<std::atomic<int64_t>>(0);
  struct BackgroundCall {
    std::function<bool()> call;
    std::chrono::milliseconds interval;
  };
  std::vector<BackgroundCall> background_calls;
  std::vector<platform::messaging::BackgroundCallId> stopped_background_calls;
  std::shared_ptr<platform::services::FakeDeviceInfo> device =
      std::make_shared<platform::services::FakeDeviceInfo>();
  // Kept in memory only: the file is never written.
  std::shared_ptr<platform::services::Preferences> preferences =
      std::make_shared<platform::services::Preferences>(
          "/nonexistent/preferences.json",
          platform::services::Preferences::Options{.write_through = false, .before_rename = {}});
  std::shared_ptr<platform::services::FakeUrlOpener> urls =
      std::make_shared<platform::services::FakeUrlOpener>();
  bool loading = false;
  bool status_line_visible = false;
  std::string status_text;
  int message_box_hides = 0;
  int web_cache_clears = 0;
  int32_t round_trip_label = -100;
  std::shared_ptr<RecordingMessageBox> box = std::make_shared<RecordingMessageBox>();
  platform::engine::TestWorld world;
};

}  // namespace net::testing
