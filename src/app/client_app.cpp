/*
 * Builds the client's services, connects the network, lobby, session and audio code through hooks,
 * and drives the world frame by frame until a signal, a quit request or a time limit ends it. Boot
 * must come before Run or Frame: it fills the shared AppServices, installs hooks that use them,
 * registers the templates, then creates the objects that outlive scene changes. Run sets the pace
 * and Frame does one step: queued main-thread work, then the world, then tracing. The world and
 * the main-thread queue are shared by nearly all of this, and teardown destroys the world first,
 * while the services still exist.
 */
#include "app/client_app.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/trace_peer.h"
#include "core/app_services.h"
#include "core/config/client_settings.h"
#include "core/config/config_cache.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/pending_purchases.h"
#include "core/session_hooks.h"
#include "core/trace.h"
#include "core/ui/main_appilication.h"
#include "core/ui/panel_khoi_dong.h"
#include "core/ui/panel_loading.h"
#include "core/ui/panel_toast.h"
#include "core/ui/sounds_manager.h"
#include "core/web_picture_loader.h"
#include "games/bacay/ban_choi_ba_cay_bai_cao.h"
#include "games/bettables/baccarat/baccarat_board.h"
#include "games/bettables/baucua/bau_cua_board.h"
#include "games/bettables/xocdia/game_xoc_dia.h"
#include "games/chan/nguoi_choi_chan_moi.h"
#include "games/maubinh/ban_choi_mau_binh.h"
#include "games/mini/game_oan_tu_ti.h"
#include "games/mini/game_vqmm.h"
#include "games/phom/ban_choi_phom.h"
#include "games/poker/poker_templates.h"
#include "games/tienlen/ban_choi_sam.h"
#include "games/tienlen/ban_choi_tlmn.h"
#include "games/xidach/ban_choi_ken_xi_dach.h"
#include "lobby/shell/lobby_setup.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_global_controller.h"
#include "lobby/taixiu/panel_game_tai_xiu.h"
#include "net/connection_hooks.h"
#include "net/dispatch/dispatch_targets.h"
#include "net/network_controller.h"
#include "net/network_controller_master.h"
#include "net/request_hooks.h"
#include "net/send_data.h"
#include "net/server_settings.h"
#include "platform/audio/audio.h"
#include "platform/audio/device_audio.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/messaging/client_peer.h"
#include "platform/render/window.h"
#include "platform/services/crypto.h"
#include "platform/services/file_util.h"
#include "platform/services/sdk/android_bridge.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/services/sdk/device.h"
#include "platform/services/sdk/social_network.h"
#include "platform/services/storage/credential_store.h"
#include "platform/services/storage/preferences.h"
#include "platform/services/store/catalogue_store.h"
#include "platform/services/store/store_purchases.h"
#include "platform/services/web/web_asset_loader.h"
#include "platform/ui/input.h"
#include "platform/ui/sprite.h"
#include "source_root.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/card/item_la_bai_layout.h"
#include "table/sanh.h"
#include "table/social/panel_info.h"

namespace app {
namespace {

constexpr const char* kTag = "client";

// Written by the signal handler and polled by the run loops. A volatile sig_atomic_t is what the
// language allows a handler to write portably, so the handler does no more than set it.
volatile std::sig_atomic_t g_stop = 0;
// The first SIGINT or SIGTERM ends the run at the next frame (saving what quitting saves); a
// second one, while a frame is still stuck, ends the process at once.
void OnSignal(int signal) {
  // _Exit runs no destructors or atexit handlers, so it works even when the main thread is stuck,
  // but nothing is saved. The status follows the shell convention: a second SIGINT (2) gives 130,
  // a second SIGTERM (15) gives 143.
  if (g_stop) std::_Exit(128 + signal);
  g_stop = 1;
}

// The assets beside an installed program (<prefix>/bin/client reads
// <prefix>/share/casino-client/assets), else those of the source tree (a build folder).
std::filesystem::path AssetsFolder() {
  // Worked out on the first call and kept for the life of the process, so every caller gets the
  // same folder.
  static const std::filesystem::path folder = [] {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Going up two parents takes /usr/bin/client to /usr. The share folder counts only if it holds
    // the localization file; a missing or unreadable one sets ec instead of throwing, and the
    // source tree is used.
    if (!ec) {
      auto installed = exe.parent_path().parent_path() / "share" / ClientApp::kAppName / "assets";
      if (std::filesystem::is_regular_file(installed / "localization", ec)) return installed;
    }
    return std::filesystem::path(CASINO_SOURCE_ROOT) / "assets";
  }();
  return folder;
}

// The client setting naming a stand-in store catalogue (a JSON file of products); without it
// the desktop has no store.
constexpr std::string_view kStoreCatalogueSetting = "store_catalogue";

// Never returns null: a missing or empty setting, or a catalogue that fails to load, ends in
// DesktopStorePurchases. The setting is read once, here, so the client settings must be loaded
// before this call.
std::shared_ptr<platform::services::StorePurchases> MakeStore(
    platform::services::MainThreadQueue& queue) {
  const auto file = core::ClientSettings::Instance().Find(kStoreCatalogueSetting);
  if (file && !file->empty()) {
    std::string error;
    if (auto store = platform::services::CatalogueStorePurchases::FromFile(queue, *file, error)) {
      // Asked for by the store_catalogue setting, so expected: said at info.
      platform::LogInfo(kTag, "the store is a stand-in over " + *file +
                                  ": its purchases are not real and nothing is paid");
      return store;
    }
    platform::LogError(kTag, "the store catalogue does not read (" + error + "): no store");
  }
  return std::make_shared<platform::services::DesktopStorePurchases>(queue);
}

// The sign-in scene stands in until the lobby's sign-in screen registers its own: an empty scene
// on the sign-in screen number.
class PlaceholderLogin : public platform::engine::Component {
 protected:
  void Awake() override { core::LopLuuTruChung::getInst().setCurScreen(0); }
};

}  // namespace

// A null clock means real time; passing one lets the caller control what the world reads as real
// time. The world is built from real_clock_, and members are initialised in the order they are
// declared, so real_clock_ must stay declared before world_.
ClientApp::ClientApp(ClientOptions options, std::shared_ptr<platform::engine::RealClock> clock)
    : options_(std::move(options)),
      real_clock_(clock ? std::move(clock) : std::make_shared<platform::engine::SteadyRealClock>()),
      queue_(std::make_shared<platform::services::MainThreadQueue>()),
      world_(std::make_unique<platform::engine::World>(real_clock_)) {}

ClientApp::~ClientApp() {
  // Run sends the quit notice itself and sets quit_sent_. This covers an app that is destroyed
  // without Run having finished, for example one driven through Frame, so the notice goes out once
  // either way.
  if (!quit_sent_) world_->SendApplicationQuit();
  // The world's objects (connections, panels) go before the services they use.
  world_.reset();
  // Drained after the world is gone, so work posted during its teardown is handled too and not
  // left in the queue.
  queue_->Drain();
}

// The order matters. InstallHooks copies the device service and the web loader that
// InstallServices makes, and MakeLastingObjects instantiates templates that must already be
// registered.
void ClientApp::Boot() {
  InstallServices();
  InstallHooks();
  RegisterTemplates();
  MakeLastingObjects();
  // Handed to the sign-in screen once it listens.
  if (!options_.open_url.empty()) deep_links_->Receive(options_.open_url);
}

// Fills AppServices in dependency order: the data folder, then the settings, then the services
// that read either of them. A data folder that cannot be made is logged and start-up goes on.
void ClientApp::InstallServices() {
  namespace services = platform::services;
  std::filesystem::path data = services::UserDataFolder(kAppName, options_.data_dir);
  if (!services::EnsureFolder(data)) {
    platform::LogError(kTag, "cannot make the data folder " + data.string());
  }

  // Every start draws other numbers (the guest sum check among them); tests seed afterwards.
  uint64_t seed = 0;
  // If the system's random source fails, the steady clock's tick count is the seed, so the
  // generator is still seeded with a value that differs between starts.
  if (!services::SecureRandom(std::span(reinterpret_cast<uint8_t*>(&seed), sizeof(seed)))) {
    seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  world_->random().Seed(seed);

  const std::filesystem::path assets = AssetsFolder();
  platform::LogInfo(kTag, "assets " + assets.string());
  // The folder is passed on only when it is not the source tree's; otherwise Localization keeps
  // its own default.
  if (assets != std::filesystem::path(CASINO_SOURCE_ROOT) / "assets") {
    platform::ui::Localization::SetAssetsDir(assets);
  }
  // Applied in this order: the settings shipped with the assets, the user's own file if there is
  // one, then the connection arguments. All of it is done before MakeStore looks up its setting.
  auto& settings = core::ClientSettings::Instance();
  settings.LoadFile(assets / "client.settings");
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
  // No file dialog here: the picker offers the file the client setting `picture_file` names.
  app.picture_picker = std::make_shared<services::DesktopPicturePicker>(
      *queue_, []() -> std::optional<std::filesystem::path> {
        // Read at each pick and not at boot, so a changed setting counts from the next pick. An
        // empty value returns nullopt.
        const std::string file = core::ClientSettings::Instance().Get("picture_file");
        if (file.empty()) {
          platform::LogInfo(kTag, "no picture_file set; the picture pick ends as cancelled");
          return std::nullopt;
        }
        return std::filesystem::path(file);
      });
  app.store = MakeStore(*queue_);
  app.pending_purchases =
      std::make_shared<core::PendingPurchases>(data / core::PendingPurchases::kFileName);
  app.pending_purchases->ShowInSession(core::LopLuuTruChung::getInst());
  // One object is shared: the lobby listens on it through LobbyServices, and Boot hands the
  // start-up link to the same one.
  deep_links_ = std::make_shared<services::DesktopDeepLinks>(*queue_);
  lobby::LobbyServices::Instance().deep_links = deep_links_;

  services::WebAssetLoader::Options web;
  web.cache_folder = data / "cache";
  // The picture loader gets this by reference, so web_loader_ holds on to it after the local
  // pointer goes. The clear_web_cache hook also reaches it through web_loader_.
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

// Fills the hook tables through which the session, network and lobby code call each other. Most
// hooks look up their target when called, because the sound and network objects are created only
// later, in MakeLastingObjects.
void ClientApp::InstallHooks() {
  if (options_.trace) {
    // std::endl flushes each line, so the trace is complete up to the last event even if the
    // process is then killed.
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
    // Does nothing while there is no sound manager or it has no background source; start_music
    // below makes the same checks.
    auto* sounds = core::Sounds_Manager::Instance();
    if (sounds && sounds->SoundBackground) sounds->SoundBackground->Stop();
  };
  // Holds a plain pointer to this app, so it may be called only while the app and its world exist.
  session.set_global_volume = [this](float volume) {
    platform::audio::Audio::Of(*world_).set_listener_volume(volume);
  };

  auto& startup = core::StartupHooks::Instance();
  startup.game_server_connected = [] {
    // Before the controller object exists the answer is false, the same as not being connected.
    auto* game = net::NetworkController::Instance();
    return game && game->IsConnected();
  };
  startup.send_resume = [] { net::SendData::MResume(); };

  auto& connection = net::ConnectionHooks::Current();
  // A weak pointer, so the hook does not keep the loader alive; once the loader is gone, clearing
  // the cache does nothing.
  std::weak_ptr<platform::services::WebAssetLoader> weak_loader = web_loader_;
  connection.clear_web_cache = [weak_loader] {
    if (auto loader = weak_loader.lock()) loader->ClearCache();
  };
  // Without tracing make_client_peer is left as it was. With it, each connection gets a tracing
  // peer around an ordinary ClientPeer, labelled by the kind of listener: the master controller
  // gives "master", any other "game".
  if (options_.trace) {
    connection.make_client_peer = [](platform::messaging::PeerListener* listener) {
      const bool master = dynamic_cast<net::NetworkControllerMaster*>(listener) != nullptr;
      return std::make_shared<TracingClientPeer>(
          master ? "master" : "game", listener, [](platform::messaging::PeerListener* inner) {
            platform::messaging::PeerSettings settings;
            // The trust settings are taken from the client settings when the inner peer is made,
            // so a traced connection follows the configured ones too.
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

  // What the request builders read and raise, from the session store, the lobby and the
  // analytics service: every hook is set here, so nothing a builder raises is dropped.
  auto& requests = net::RequestHooks::Current();
  // These read the session store at each call, so a request carries the values of that moment and
  // not those at boot.
  requests.operating_system = [] { return core::LopLuuTruChung::getInst().hedieuhanh; };
  requests.store_channel = [] { return core::LopLuuTruChung::getInst().StoreTT; };
  requests.purchase_uid = [] { return core::LopLuuTruChung::getInst().IDThanhToan; };
  requests.purchase_type = [] { return core::LopLuuTruChung::getInst().Purchared_Type; };
  requests.on_seating_gate_set = [] { core::LopLuuTruChung::getInst().ChuaDuocVaoBan = true; };
  requests.on_thrown_items_sent = [] {
    if (auto* lobby = lobby::Panel_Controller::Instance()) lobby->activePanelNemDaoCu(false);
  };
  requests.on_analytics = [](const net::AnalyticsEvent& event) {
    // Looked up at each event, so a service replaced after boot gets the events.
    if (const auto& analytics = core::AppServices::Instance().analytics) {
      analytics->LogEvent(event.name, event.parameters);
    }
  };
  // Taken once, unlike the analytics service: a device service replaced after boot is not seen
  // here. It must therefore be set before the hooks are installed. Without one, the request gets a
  // default DeviceInfo.
  auto device = core::AppServices::Instance().device_info;
  requests.device = [device] {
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

// Makes the scenes, panels and game tables known by name, so that Instantiate and LoadSceneAsync
// can find them. It must run before MakeLastingObjects.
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
  games::maubinh::RegisterMauBinhTemplates(resources);
  games::phom::RegisterPhomTemplates(resources);
  games::poker::RegisterPokerTemplates(resources);
  games::tienlen::RegisterTienLenTemplates(resources);
  games::tienlen::RegisterSamTemplates(resources);
  games::mini::RegisterOanTuTiTemplates(resources);
  games::bettables::RegisterXocDiaTemplates(resources);
  games::bettables::RegisterBauCuaTemplates(resources);
  games::bettables::RegisterBaccaratTemplates(resources);
  bacay::RegisterBaCayTemplates(resources);
  xidach::RegisterXiDachTemplates(resources);
  games::chan::RegisterChanTemplates(resources);
  games::mini::RegisterVQMMTemplates(resources);
  lobby::RegisterTaiXiuTemplates(resources);
  platform::ui::LoadSpriteSizeFile(resources, (AssetsFolder() / "sprites").string());
  // The rules of each game, read again each time the rules popup opens.
  resources.LoadTextFile("LuatChoi", AssetsFolder() / "rules.json");
  // Checked after the lobby has registered its templates, so the placeholder is used only if
  // nothing has claimed the sign-in scene's name.
  if (!resources.HasTemplate(core::Panel_KhoiDong::kNextScene)) {
    resources.RegisterTemplate(core::Panel_KhoiDong::kNextScene,
                               [](platform::engine::TemplateBuilder& b) {
                                 b.root().AddComponent<platform::ui::UiRoot>();
                                 b.root().AddComponent<PlaceholderLogin>();
                               });
  }
}

// Creates the objects that must live through scene changes, each marked here or by itself, and
// only then asks for the boot scene.
void ClientApp::MakeLastingObjects() {
  auto& world = *world_;
  // If the template gives no object, the client goes on without a sound manager; the music hooks
  // allow for that.
  if (auto* sounds = world.Instantiate("Sounds_Manager")) world.MarkSurvivesSceneLoad(*sounds);
  world.Instantiate("PanelGlobal");  // marks itself
  auto& root = world.CreateObject("Main_Appilication");
  world.MarkSurvivesSceneLoad(root);
  root.AddComponent<core::Main_Appilication>();
  world.CreateObject("NetworkController").AddComponent<net::NetworkController>();  // marks itself
  world.LoadSceneAsync(core::Panel_KhoiDong::kBootScene);
}

// The queue is drained first, so results posted since the last frame are visible to components in
// this one. frame_time_ adds up the dt values it is given, not wall time, and Run compares that
// sum with the seconds option.
void ClientApp::Frame(double dt) {
  queue_->Drain();
  world_->RunFrame(dt);
  frame_time_ += dt;
  // Compared after the world has run, so a scene is reported in the frame that makes it active,
  // and once per change. If two changes fall in one frame, only the last is reported.
  if (world_->active_scene() != traced_scene_) {
    traced_scene_ = world_->active_scene();
    core::Trace::Write(core::TraceKind::kScene, traced_scene_);
    platform::LogInfo(kTag, "scene " + traced_scene_);
  }
  popup_trace_.AfterFrame(*world_);
}

// Tries the window first. If RunInWindow returns true the session is over and its exit code is
// returned; otherwise the loop below runs the same frames without a window and returns 0.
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
    // The small slack absorbs rounding in the summed frame times: ten steps of 0.1 add up to
    // 0.9999999999999999, which without it would miss a limit of 1 and cost one more frame.
    if (options_.seconds && frame_time_ >= *options_.seconds - 1e-9) break;
    // Read every frame, so a change of target rate counts at once. Zero or a negative rate means
    // 60, about 16.7 ms a frame.
    const int fps = world_->application().target_frame_rate;
    const auto frame = std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60));
    // The wait is measured from the previous wake-up, so the work done since then is part of it:
    // at 60 frames a second, 10 ms of work leaves about 6.7 ms of sleep. If the deadline has
    // passed, it returns at once.
    std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(frame));
    const auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    // A stall (a debugger, a suspended process) counts as one long frame, not a burst of them.
    if (dt > 0.25) dt = 0.25;
    Frame(dt);
  }
  // Sent while the world is still whole, so components can save on quitting; the flag keeps the
  // destructor from sending it again.
  world_->SendApplicationQuit();
  quit_sent_ = true;
  return 0;
}

}  // namespace app
