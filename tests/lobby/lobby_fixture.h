#pragma once

// A headless client for the sign-in scene and the lobby scene: a fresh context and stepped world
// with the lobby's templates, both connections on scripted fake peers (every request they send is
// kept), preferences in memory, an in-memory credential store, and the message box, toasts,
// loading indicator, scene changes and music recorded.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/session_hooks.h"
#include "core/ui_hooks.h"
#include "lobby/shell/lobby_setup.h"
#include "net/command_codes.h"
#include "net/connection_hooks.h"
#include "net/dispatch/dispatch_targets.h"
#include "net/dispatch/parser_data_recive.h"
#include "net/fake_client_peer.h"
#include "net/network_controller.h"
#include "net/request_hooks.h"
#include "platform/engine/log.h"
#include "platform/engine/test_world.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/services/sdk/device.h"
#include "platform/services/storage/credential_store.h"
#include "platform/services/storage/preferences.h"
#include "platform/ui/input.h"
#include "platform/ui/sprite.h"

namespace lobby::testing {

class BoxRecorder : public core::IMessageBox {
 public:
  void Show(core::MessageBoxRequest request) override { shown.push_back(std::move(request)); }
  std::vector<core::MessageBoxRequest> shown;
};

class ToastRecorder : public core::IToastSink {
 public:
  void Show(std::string_view text, float) override { shown.emplace_back(text); }
  std::vector<std::string> shown;
};

class LobbyTest : public ::testing::Test {
 protected:
  static constexpr const char* kDevice = "device-1";

  LobbyTest() {
    platform::ResetLogOnce();
    auto& hooks = net::ConnectionHooks::Current();
    factory.Install(hooks);
    hooks.internet_reachable = [this] { return reachable; };
    auto& services = core::AppServices::Instance();
    services.preferences = preferences;
    services.credentials = credentials;
    services.url_opener = urls;
    core::UiHooks::Instance().message_box = box;
    core::UiHooks::Instance().toast = toasts;
    auto& session = core::SessionHooks::Instance();
    session.show_loading = [this](bool on) { loading = on; };
    session.change_scene = [this](const std::string& scene) {
      scenes.push_back(scene);
      tw->LoadSceneAsync(scene);
    };
    session.stop_music = [this] { ++music_stops; };
    net::DispatchTargets::Current().start_music = [this] { ++music_starts; };
    net::RequestHooks::Current().device = [] {
      return net::DeviceInfo{"model", "name", "os", kDevice};
    };
    LobbyServices::Instance().deep_links = deep_links;
    InstallLobbyHooks();
    RegisterLobbyTemplates(tw->resources());
    platform::ui::LoadSpriteSizeFile(tw->resources());
    tw->set_scene_load_frames(1);
    core::LopLuuTruChung::getInst().GameServerAddress = "game.test:4530";
    core::LopLuuTruChung::getInst().GameServerAppId = "QUIB";
  }

  // The game connection on a lasting object of its own, as the program has it.
  net::NetworkController& Game() {
    if (!game_)
      game_ = &tw->CreateObject("NetworkController").AddComponent<net::NetworkController>();
    return *game_;
  }
  void LoadScene(const std::string& name) {
    tw->LoadSceneAsync(name);
    tw.StepFrames(3);
  }
  // Long enough for a connect and a handshake to be answered (two service calls).
  void Pump() { tw.Step(0.5); }
  platform::ui::Input& input() { return platform::ui::Input::Of(tw.world()); }
  platform::engine::Object* Find(const std::string& path) { return tw->Find(path); }
  template <class T>
  T* Get(const std::string& path) {
    auto* object = Find(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // A reply of `tag` handed straight to the dispatcher, then one frame.
  void Receive(net::HanhDong tag, platform::messaging::ParameterTable p, int16_t code = 0) {
    p.Set(0, static_cast<int32_t>(tag));
    net::OperationResponse r;
    r.operation_code = 200;
    r.return_code = code;
    r.parameters = std::move(p);
    net::Parser_DataRecive::parse(r);
    tw.StepFrames(1);
  }
  // An invitation to a table, as the game server sends it (from `inviter`, table 77, stake 5,000).
  static net::OperationResponse Invitation(const std::string& inviter, const std::string& password) {
    net::OperationResponse invite;
    invite.operation_code = 200;
    invite.parameters.Set(0, static_cast<int32_t>(net::HanhDong::MoiChoi));
    invite.parameters.Set(1, inviter);
    invite.parameters.Set(2, int32_t{77});
    invite.parameters.Set(3, int64_t{5000});
    invite.parameters.Set(5, uint8_t{1});
    invite.parameters.Set(6, password);
    return invite;
  }
  // The lobby popup `name` under the camera, when it is shown.
  template <class T>
  T* Popup(const std::string& name) {
    auto* object = Find("Scene_Main/Camera/" + name);
    return object && object->active_in_hierarchy() ? object->GetComponent<T>() : nullptr;
  }
  // Every request sent on any peer, in the order of the peers.
  std::vector<net::testing::FakeSent> Sent() const {
    std::vector<net::testing::FakeSent> out;
    for (const auto& peer : factory.peers)
      out.insert(out.end(), peer->sent.begin(), peer->sent.end());
    return out;
  }
  // The rows under `parent` that are still there, in order.
  template <class Row>
  static std::vector<Row*> RowsUnder(platform::engine::Object* parent) {
    std::vector<Row*> out;
    if (!parent) return out;
    for (auto* child : parent->children()) {
      if (!child->destroyed()) {
        if (auto* row = child->GetComponent<Row>()) out.push_back(row);
      }
    }
    return out;
  }
  int CountSent(int32_t command) const {
    int n = 0;
    for (const auto& s : Sent()) n += s.command() == command ? 1 : 0;
    return n;
  }
  std::optional<net::testing::FakeSent> LastSent(int32_t command) const {
    std::optional<net::testing::FakeSent> last;
    for (auto& s : Sent()) {
      if (s.command() == command) last = s;
    }
    return last;
  }

  core::ScopedAppContext context;
  platform::ScopedLogCapture logs;
  net::testing::FakePeerFactory factory;
  bool reachable = true;
  std::shared_ptr<platform::services::Preferences> preferences =
      std::make_shared<platform::services::Preferences>(
          "/nonexistent/preferences.json",
          platform::services::Preferences::Options{.write_through = false, .before_rename = {}});
  std::shared_ptr<platform::services::MemoryCredentialStore> credentials =
      std::make_shared<platform::services::MemoryCredentialStore>();
  std::shared_ptr<platform::services::FakeUrlOpener> urls =
      std::make_shared<platform::services::FakeUrlOpener>();
  std::shared_ptr<platform::services::FakeDeepLinks> deep_links =
      std::make_shared<platform::services::FakeDeepLinks>();
  std::shared_ptr<BoxRecorder> box = std::make_shared<BoxRecorder>();
  std::shared_ptr<ToastRecorder> toasts = std::make_shared<ToastRecorder>();
  bool loading = false;
  std::vector<std::string> scenes;
  int music_stops = 0;
  int music_starts = 0;
  platform::engine::TestWorld tw;

 private:
  net::NetworkController* game_ = nullptr;
};

}  // namespace lobby::testing
