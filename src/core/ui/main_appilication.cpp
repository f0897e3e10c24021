/*
 * Runs the application's root component: start-up settings, time zone, push topics and remote
 * configuration, then pause, resume and the back key. Start publishes the component in a slot of
 * the current AppContext, where getInst finds it, and OnDestroy takes it out again. Services and
 * hooks are optional, so their absence is logged or treated as "no" and the rest carries on.
 * Results go to the shared LopLuuTruChung and UserInfor records. Resource_manager records, per
 * context, which templates have been found registered.
 */
#include "core/ui/main_appilication.h"

#include <cmath>
#include <set>
#include <string>

#include "core/app_context.h"
#include "core/app_services.h"
#include "core/enums.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/session_hooks.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/services/sdk/device.h"
#include "platform/services/sdk/social_network.h"
#include "platform/services/text.h"
#include "platform/ui/input.h"

namespace core {
namespace {

constexpr const char* kTag = "Main_Appilication";

struct RootSlot {
  platform::engine::Ref<Main_Appilication> instance;
};

struct ResourceSlot {
  std::set<std::string, std::less<>> loaded;
};

std::string OperatingSystemTopic() {
  return std::string(ToString(LopLuuTruChung::getInst().hedieuhanh));
}

void SubscribeTopics(platform::services::PushMessaging& push) {
  push.Subscribe("All");
  push.Subscribe(OperatingSystemTopic());
}

}  // namespace

StartupHooks& StartupHooks::Instance() { return AppContext::Current().Get<StartupHooks>(); }

// True for offsets above 6.5 and below 8. The rounding takes 6.5 to the even 6, which is refused;
// 7.5 rounds to 8 but is accepted by its floor of 7.
bool IsVietnamZone(double hours) {
  // Round half to even: nearbyint in the default rounding mode.
  return std::nearbyint(hours) == 7.0 || std::floor(hours) == 7.0;
}

// Null until Start has run, since Awake does not fill the slot, and null again after OnDestroy
// clears it.
Main_Appilication* Main_Appilication::getInst() {
  return AppContext::Current().Get<RootSlot>().instance.get();
}

void Main_Appilication::Awake() {
  world().application().multi_touch = false;
  startgame = true;
}

void Main_Appilication::Start() {
  auto& app = world().application();
  app.target_frame_rate = 60;
  // Set ahead of the steps below, so getInst already answers while they run.
  AppContext::Current().Get<RootSlot>().instance = this;
  app.multi_touch = false;
  app.run_in_background = true;
  app.never_sleep = true;

  Resource_manager::ThietLapResources();
  SetTimeZone();

  auto& store = LopLuuTruChung::getInst();
  store.StoreTT = 0;
  auto& input = platform::ui::Input::Of(world());
  // The cast makes this a float division: 1280 by 720 gives about 1.78, where whole numbers would
  // give 1. A height of 0 gives 0 instead of a division by zero.
  sizeCamera = input.screen_height() > 0
                   ? static_cast<float>(input.screen_width()) / input.screen_height()
                   : 0;
  store.GameIDDynamicLink = EnumGameId::Lobby;

  SetUpPush();
  SetUpRemoteConfig();
}

void Main_Appilication::OnDestroy() {
  auto& slot = AppContext::Current().Get<RootSlot>();
  // Clears the slot only if it still holds this component; another root may have taken it over
  // since.
  if (slot.instance.get() == this) slot.instance.reset();
}

void Main_Appilication::SetTimeZone() {
  auto& device = AppServices::Instance().device_info;
  if (!device) {
    platform::LogWarning(kTag, "no device facts; the clock zone is taken as not Vietnamese");
    LopLuuTruChung::getInst().VNZone = false;
    return;
  }
  const double hours = device->UtcOffsetHours();
  LopLuuTruChung::getInst().VNZone = IsVietnamZone(hours);
  platform::LogDebug(kTag, "Timezone: " + platform::services::FormatShortest(hours));
}

void Main_Appilication::SetUpPush() {
  auto push = AppServices::Instance().push;
  if (!push) {
    platform::LogWarning(kTag, "no push service; no topics");
    return;
  }
  // The handler is handed to the service itself, so holding a shared_ptr in it could keep the
  // service alive through its own callback.
  std::weak_ptr<platform::services::PushMessaging> weak = push;
  push->SetTokenHandler([weak](const std::string& token) {
    LopLuuTruChung::getInst().TokenThongBao = token;
    // The topics are subscribed again for each token that arrives, besides the subscription made
    // below during set-up. The token is stored even if the service has gone.
    if (auto p = weak.lock()) SubscribeTopics(*p);
  });
  push->SetMessageHandler([](const platform::services::PushMessage&) {});
  SubscribeTopics(*push);
}

void Main_Appilication::SetUpRemoteConfig() {
  auto remote = AppServices::Instance().remote_config;
  if (!remote) {
    platform::LogWarning(kTag, "no remote configuration; \"will_churn\" keeps its default");
    return;
  }
  // The check answers through the main-thread queue; the continuation reaches the service and the
  // player record through the context, never through this component, which may be gone by then.
  std::weak_ptr<platform::services::RemoteConfig> weak = remote;
  remote->CheckDependencies([weak](platform::services::DependencyStatus status) {
    auto service = weak.lock();
    if (!service) return;
    std::map<std::string, platform::services::RemoteValue> defaults;
    // The service takes its values as text, so the flags are written out as "true" or "false".
    for (const auto& [key, value] : RemoteDefaults()) defaults[key] = {value ? "true" : "false"};
    // Set before the status is looked at, so the defaults are in place even when the service turns
    // out to be unavailable.
    service->SetDefaults(defaults);
    if (status != platform::services::DependencyStatus::kAvailable) {
      platform::LogWarning(kTag, "remote configuration unavailable; defaults only");
      return;
    }
    // Reached only with the service alive and available; the earlier returns leave Will_churn as
    // it was.
    UserInfor::getInst().Will_churn = service->GetBool("will_churn");
  });
}

void Main_Appilication::OnApplicationPause(bool paused) {
  // While this flag is set, neither the pause nor the resume is handled, so the two stay paired
  // only if it holds the same value for both.
  if (pauseInitiative) return;
  if (paused) {
    auto& hooks = StartupHooks::Instance();
    // The hook is tested before it is called because calling an empty std::function throws; no
    // hook counts as not connected.
    const bool connected = hooks.game_server_connected && hooks.game_server_connected();
    if (connected && LopLuuTruChung::getInst().Logged) {
      if (auto& send = SessionHooks::Instance().send_pause) {
        send();
      } else {
        platform::LogWarning(kTag, "no pause request hook; MPause not sent");
      }
    }
    return;
  }
  OnResume();
}

void Main_Appilication::OnResume() {
  auto& store = LopLuuTruChung::getInst();
  // Done ahead of the connection test, so the activation happens even when no game server is
  // connected.
  if (store.kieuDangNhap == KieuDangNhap::Facebook) {
    auto& social = AppServices::Instance().social_network;
    // A failure of the SDK here is not the player's concern; the resume goes on.
    if (social && social->IsInitialized() && !social->ActivateApp()) {
      platform::LogWarning(kTag, "the social network refused the app activation");
    }
  }
  auto& hooks = StartupHooks::Instance();
  const bool connected = hooks.game_server_connected && hooks.game_server_connected();
  if (!connected || !store.Logged) return;
  if (hooks.send_resume) {
    hooks.send_resume();
  } else {
    platform::LogWarning(kTag, "no resume request hook; MResume not sent");
  }
  // Cleared on a resume that is logged in and connected, even if the hook was absent; a resume
  // that returned above keeps both amounts.
  store.SotienthuongDangNhap = 0;
  store.SoTienCongSV = 0;
}

void Main_Appilication::Update() {
  if (!platform::ui::Input::Of(world()).back_key_down()) return;
  auto& hooks = StartupHooks::Instance();
  const bool loading = hooks.loading_visible && hooks.loading_visible();
  const bool box = hooks.message_box_visible && hooks.message_box_visible();
  // The key is ignored only when both are showing; with just one of them up, the screen test below
  // still decides.
  if (loading && box) return;
  auto& store = LopLuuTruChung::getInst();
  if (store.getCurScreen() == 0) store.ThoatGame();
}

// May be called again: names already recorded are skipped, and templates registered since the last
// call are picked up. Without a current world it does nothing.
void Resource_manager::ThietLapResources() {
  auto* world = platform::engine::World::CurrentOrNull();
  if (!world) return;
  auto& loaded = AppContext::Current().Get<ResourceSlot>().loaded;
  for (const char* name : kTemplates) {
    if (loaded.contains(name)) continue;
    if (world->resources().HasTemplate(name)) {
      loaded.insert(name);
    } else {
      // Not recorded as loaded, so a later call tries this name again, while the message is logged
      // once per name.
      platform::LogOnce(platform::LogLevel::kInfo, "Resource_manager", name,
                        std::string("template ") + name + " not registered yet");
    }
  }
}

bool Resource_manager::Loaded(std::string_view name) {
  // Answers from what ThietLapResources has recorded, not from the world, so a template registered
  // after its last call still gives false.
  return AppContext::Current().Get<ResourceSlot>().loaded.contains(name);
}

}  // namespace core
