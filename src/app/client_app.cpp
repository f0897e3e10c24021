#include "app/client_app.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/trace_peer.h"
#include "core/app_services.h"
#include "core/config_cache.h"
#include "core/lop_luu_tru_chung.h"
#include "core/main_appilication.h"
#include "core/panel_khoi_dong.h"
#include "core/panel_loading.h"
#include "core/panel_toast.h"
#include "core/session_hooks.h"
#include "core/sounds_manager.h"
#include "core/trace.h"
#include "core/web_picture_loader.h"
#include "games/phom/ban_choi_phom.h"
#include "games/tienlen/ban_choi_tlmn.h"
#include "lobby/lobby_setup.h"
#include "lobby/panel_global_controller.h"
#include "net/connection_hooks.h"
#include "net/dispatch_targets.h"
#include "net/network_controller.h"
#include "net/network_controller_master.h"
#include "net/request_hooks.h"
#include "net/send_data.h"
#include "net/server_settings.h"
#include "platform/audio/audio.h"
#include "platform/audio/device_audio.h"
#include "platform/engine/log.h"
#include "platform/messaging/client_peer.h"
#include "platform/render/window.h"
#include "platform/services/android_bridge.h"
#include "platform/services/app_sdk.h"
#include "platform/services/credential_store.h"
#include "platform/services/device.h"
#include "platform/services/file_util.h"
#include "platform/services/preferences.h"
#include "platform/services/social_network.h"
#include "platform/services/web_asset_loader.h"
#include "platform/ui/input.h"
#include "platform/ui/sprite.h"
#include "table/item_la_bai_layout.h"
#include "table/panel_info.h"
#include "table/sanh.h"

namespace app {
namespace {

constexpr const char* kTag = "client";

volatile std::sig_atomic_t g_stop = 0;
// The first SIGINT or SIGTERM ends the run at the next frame (saving what quitting saves); a
// second one, while a frame is still stuck, ends the process at once.
void OnSignal(int signal) {
  if (g_stop) std::_Exit(128 + signal);
  g_stop = 1;
}

// The value of `--flag value` or `--flag=value` at `i`; moves `i` past it.
std::optional<std::string> FlagValue(std::span<const std::string> args, size_t& i,
                                     std::string_view flag) {
  const std::string& arg = args[i];
  if (arg == flag) {
    if (i + 1 >= args.size()) return std::nullopt;
    return args[++i];
  }
  return arg.substr(flag.size() + 1);
}

bool IsFlag(const std::string& arg, std::string_view flag) {
  return arg == flag || (arg.size() > flag.size() && arg.compare(0, flag.size(), flag) == 0 &&
                         arg[flag.size()] == '=');
}

std::filesystem::path AssetsFolder() {
  return std::filesystem::path(CASINO_SOURCE_ROOT) / "assets";
}

// The sign-in scene stands in until the lobby's sign-in screen registers its own: an empty scene
// on the sign-in screen number.
class PlaceholderLogin : public platform::engine::Component {
 protected:
  void Awake() override { core::LopLuuTruChung::getInst().setCurScreen(0); }
};

}  // namespace

std::string Usage() {
  return "usage: client [--headless] [--seconds S] [--master HOST:PORT] [--pin SHA256]\n"
         "              [--data-dir DIR] [--trace] [--screenshot FILE]\n"
         "  --headless      run without a window (also when no display is there)\n"
         "  --seconds S     stop after S seconds of frame time\n"
         "  --master H:P    the master server (overrides the settings files)\n"
         "  --pin SHA256    the SHA-256 fingerprint of the servers' certificate to trust\n"
         "  --data-dir DIR  the folder of preferences, credentials and caches\n"
         "  --trace         print one line per scene, popup, toast, banner, message box,\n"
         "                  request and message\n"
         "  --screenshot F  write the last frame as a PNG file when the run ends\n";
}

ParsedCommandLine ParseCommandLine(std::span<const std::string> args) {
  ParsedCommandLine result;
  auto fail = [&](std::string error) {
    result.error = std::move(error);
    return result;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--headless") {
      result.options.headless = true;
    } else if (arg == "--trace") {
      result.options.trace = true;
    } else if (arg == "--help" || arg == "-h") {
      result.help = true;
    } else if (IsFlag(arg, "--seconds")) {
      auto value = FlagValue(args, i, "--seconds");
      if (!value) return fail("--seconds needs a number of seconds");
      double seconds = 0;
      const char* end = value->data() + value->size();
      auto [ptr, ec] = std::from_chars(value->data(), end, seconds);
      if (ec != std::errc() || ptr != end || !std::isfinite(seconds) || seconds < 0) {
        return fail("--seconds needs a number of seconds, not \"" + *value + "\"");
      }
      result.options.seconds = seconds;
    } else if (IsFlag(arg, "--screenshot")) {
      auto value = FlagValue(args, i, "--screenshot");
      if (!value || value->empty()) return fail("--screenshot needs a file name");
      result.options.screenshot = *value;
    } else if (IsFlag(arg, "--data-dir")) {
      auto value = FlagValue(args, i, "--data-dir");
      if (!value || value->empty()) return fail("--data-dir needs a folder");
      result.options.data_dir = *value;
    } else if (IsFlag(arg, "--master") || IsFlag(arg, "--pin")) {
      const std::string_view flag = IsFlag(arg, "--master") ? "--master" : "--pin";
      auto value = FlagValue(args, i, flag);
      if (!value || value->empty()) return fail(std::string(flag) + " needs a value");
      result.options.connection_args.push_back(std::string(flag) + "=" + *value);
    } else {
      return fail("unknown argument \"" + arg + "\"");
    }
  }
  return result;
}

ClientApp::ClientApp(ClientOptions options, std::shared_ptr<platform::engine::RealClock> clock)
    : options_(std::move(options)),
      real_clock_(clock ? std::move(clock) : std::make_shared<platform::engine::SteadyRealClock>()),
      queue_(std::make_shared<platform::services::MainThreadQueue>()),
      world_(std::make_unique<platform::engine::World>(real_clock_)) {}

ClientApp::~ClientApp() {
  if (!quit_sent_) world_->SendApplicationQuit();
  // The world's objects (connections, panels) go before the services they use.
  world_.reset();
  queue_->Drain();
}

void ClientApp::Boot() {
  InstallServices();
  InstallHooks();
  RegisterTemplates();
  MakeLastingObjects();
}

void ClientApp::InstallServices() {
  namespace services = platform::services;
  std::filesystem::path data = services::UserDataFolder(kAppName, options_.data_dir);
  if (!services::EnsureFolder(data)) {
    platform::LogError(kTag, "cannot make the data folder " + data.string());
  }

  auto& settings = core::ClientSettings::Instance();
  settings.LoadFile(AssetsFolder() / "client.settings");
  if (std::filesystem::exists(data / "client.settings"))
    settings.LoadFile(data / "client.settings");
  net::ApplyConnectionArguments(options_.connection_args, settings);

  auto& app = core::AppServices::Instance();
  app.preferences = std::make_shared<services::Preferences>(data / "preferences.json");
  app.config_cache = std::make_shared<core::ConfigCache>(data / "client_config.json");
  // The configuration text lived in the preferences before it had its own file.
  if (app.preferences->HasKey(core::LopLuuTruChung::kClientConfigKey)) {
    app.preferences->DeleteKey(core::LopLuuTruChung::kClientConfigKey);
  }
  app.credentials = std::make_shared<services::FileCredentialStore>(data);
  app.url_opener = std::make_shared<services::DesktopUrlOpener>();
  app.analytics = std::make_shared<services::DesktopAnalytics>();
  app.social_network = std::make_shared<services::DesktopSocialNetwork>(*queue_);
  app.android_bridge = std::make_shared<services::DesktopAndroidBridge>();
  app.push = std::make_shared<services::DesktopPushMessaging>();
  app.remote_config = std::make_shared<services::DesktopRemoteConfig>(*queue_);
  app.device_info = std::make_shared<services::DesktopDeviceInfo>();
  app.vibration = std::make_shared<services::DesktopVibration>();
  lobby::LobbyServices::Instance().deep_links =
      std::make_shared<services::DesktopDeepLinks>(*queue_);

  services::WebAssetLoader::Options web;
  web.cache_folder = data / "cache";
  auto loader = std::make_shared<services::WebAssetLoader>(*queue_, std::move(web));
  app.picture_loader = std::make_shared<core::WebPictureLoader>(*loader);
  web_loader_ = loader;

  // The window is heard; headless runs and tests keep the recording backend. Chosen before the
  // templates, so that clips know their lengths.
  platform::audio::DeviceAudioOptions audio;
  audio.sounds_folder = AssetsFolder() / "sounds";
  platform::audio::ChooseAudioBackend(
      *world_, !options_.headless && platform::render::DisplayAvailable(), audio);
}

void ClientApp::InstallHooks() {
  if (options_.trace) {
    core::Trace::SetSink([](core::TraceKind kind, std::string_view text) {
      std::cout << core::Trace::Line(kind, text) << std::endl;
    });
  }

  auto& session = core::SessionHooks::Instance();
  session.send_pause = [] { net::SendData::MPause(); };
  session.send_push_registration = [](const std::string& token) {
    net::SendData::GuiDangKyNoti(token);
  };
  session.send_start_game = [](bool force) { net::SendData::BDGame(force); };
  session.send_join_by_id = [](core::EnumGameId game, std::int32_t id, const std::string& pass) {
    net::SendData::VaoBanTheoID(game, id, pass);
  };
  session.stop_music = [] {
    auto* sounds = core::Sounds_Manager::Instance();
    if (sounds && sounds->SoundBackground) sounds->SoundBackground->Stop();
  };
  session.set_global_volume = [this](float volume) {
    platform::audio::Audio::Of(*world_).set_listener_volume(volume);
  };

  auto& startup = core::StartupHooks::Instance();
  startup.game_server_connected = [] {
    auto* game = net::NetworkController::Instance();
    return game && game->IsConnected();
  };
  startup.send_resume = [] { net::SendData::MResume(); };

  auto& connection = net::ConnectionHooks::Current();
  std::weak_ptr<platform::services::WebAssetLoader> weak_loader = web_loader_;
  connection.clear_web_cache = [weak_loader] {
    if (auto loader = weak_loader.lock()) loader->ClearCache();
  };
  if (options_.trace) {
    connection.make_client_peer = [](platform::messaging::PeerListener* listener) {
      const bool master = dynamic_cast<net::NetworkControllerMaster*>(listener) != nullptr;
      return std::make_shared<TracingClientPeer>(
          master ? "master" : "game", listener, [](platform::messaging::PeerListener* inner) {
            platform::messaging::PeerSettings settings;
            settings.trust = net::ServerSettings::Trust(core::ClientSettings::Instance());
            return std::make_shared<platform::messaging::ClientPeer>(inner, std::move(settings));
          });
    };
  }

  net::InstallDispatchers();
  lobby::InstallLobbyHooks();
  net::DispatchTargets::Current().start_music = [] {
    auto* sounds = core::Sounds_Manager::Instance();
    if (sounds && sounds->SoundBackground) sounds->SoundBackground->Play();
  };

  auto device = core::AppServices::Instance().device_info;
  net::RequestHooks::Current().device = [device] {
    net::DeviceInfo info;
    if (device) {
      info.model = device->Model();
      info.name = device->Name();
      info.os_info = device->OperatingSystem();
      info.unique_id = device->UniqueId();
    }
    return info;
  };
  // Throwing an item closes the social-item panel it was thrown from.
  net::RequestHooks::Current().on_thrown_items_sent = [] {
    if (table::ISanh* lobby = table::Sanh()) lobby->DongPanelNemDaoCu();
  };
}

void ClientApp::RegisterTemplates() {
  auto& resources = world_->resources();
  core::RegisterBootSceneTemplate(resources);
  core::RegisterPanelLoadingTemplate(resources);
  core::RegisterPanelToastTemplate(resources);
  core::RegisterSoundsManagerTemplate(resources);
  table::RegisterPanelInfoTemplate(resources);
  table::RegisterCardItemTemplate(resources);
  lobby::RegisterPanelGlobalTemplate(resources);
  lobby::RegisterLobbyTemplates(resources);
  games::phom::RegisterPhomTemplates(resources);
  games::tienlen::RegisterTienLenTemplates(resources);
  platform::ui::LoadSpriteSizeFile(resources, (AssetsFolder() / "sprites").string());
  // The rules of each game, read again each time the rules popup opens.
  resources.LoadTextFile("LuatChoi", AssetsFolder() / "rules.json");
  if (!resources.HasTemplate(core::Panel_KhoiDong::kNextScene)) {
    resources.RegisterTemplate(core::Panel_KhoiDong::kNextScene,
                               [](platform::engine::TemplateBuilder& b) {
                                 b.root().AddComponent<platform::ui::UiRoot>();
                                 b.root().AddComponent<PlaceholderLogin>();
                               });
  }
}

void ClientApp::MakeLastingObjects() {
  auto& world = *world_;
  if (auto* sounds = world.Instantiate("Sounds_Manager")) world.MarkSurvivesSceneLoad(*sounds);
  world.Instantiate("PanelGlobal");  // marks itself
  auto& root = world.CreateObject("Main_Appilication");
  world.MarkSurvivesSceneLoad(root);
  root.AddComponent<core::Main_Appilication>();
  world.CreateObject("NetworkController").AddComponent<net::NetworkController>();  // marks itself
  world.LoadSceneAsync(core::Panel_KhoiDong::kBootScene);
}

void ClientApp::Frame(double dt) {
  queue_->Drain();
  world_->RunFrame(dt);
  frame_time_ += dt;
  if (world_->active_scene() != traced_scene_) {
    traced_scene_ = world_->active_scene();
    core::Trace::Write(core::TraceKind::kScene, traced_scene_);
    platform::LogInfo(kTag, "scene " + traced_scene_);
  }
  popup_trace_.AfterFrame(*world_);
}

int ClientApp::Run() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  int exit_code = 0;
  if (RunInWindow([] { return g_stop != 0; }, exit_code)) {
    world_->SendApplicationQuit();
    quit_sent_ = true;
    return exit_code;
  }
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!g_stop) {
    if (world_->application().quit_requested()) break;
    if (options_.seconds && frame_time_ >= *options_.seconds - 1e-9) break;
    const int fps = world_->application().target_frame_rate;
    const auto frame = std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60));
    std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(frame));
    const auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    // A stall (a debugger, a suspended process) counts as one long frame, not a burst of them.
    if (dt > 0.25) dt = 0.25;
    Frame(dt);
  }
  world_->SendApplicationQuit();
  quit_sent_ = true;
  return 0;
}

}  // namespace app
