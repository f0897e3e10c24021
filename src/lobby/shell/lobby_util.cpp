/*
 * Gives the lobby's screens one place to start and end reply waits, change scene, switch music,
 * show messages and read preferences. A timed wait is registered with the shared LoadingWaits and
 * handed to a component that survives scene loads, whose routine ends the wait and shows a toast
 * if no reply came by the deadline. Most of the rest forwards to hooks or services that may not be
 * installed, so callers need no checks of their own except on the raw pointers that Prefs and
 * Credentials return.
 */
#include "lobby/shell/lobby_util.h"

#include "core/app_services.h"
#include "core/call_hook.h"
#include "core/config/client_settings.h"
#include "core/session_hooks.h"
#include "core/tool.h"
#include "core/ui_hooks.h"
#include "net/dispatch/dispatch_targets.h"
#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/storage/credential_store.h"
#include "platform/services/storage/preferences.h"
#include "platform/services/text.h"

namespace lobby::detail {
namespace {

// Lobby calls into the session and dispatch hooks log under the lobby's own tag.
template <typename Hook, typename... Args>
void Call(const Hook& hook, std::string_view name, Args&&... args) {
  core::CallHook(kLogTag, hook, name, std::forward<Args>(args)...);
}

// Ends the waits of the lobby's requests whose reply did not come in time: a server that stays
// connected but never answers leaves the player the lobby, told so by a toast.
class ReplyDeadlines : public platform::engine::Component {
 public:
  static constexpr std::string_view kObject = "LobbyReplyDeadlines";

  // Finds the shared watcher object or creates it on first use. Without a world it returns null,
  // and Await then registers the wait without a deadline.
  static ReplyDeadlines* Get() {
    auto* world = platform::engine::World::CurrentOrNull();
    if (!world) return nullptr;
    if (auto* found = world->Find(kObject)) {
      if (auto* deadlines = found->GetComponent<ReplyDeadlines>()) return deadlines;
    }
    platform::engine::Object& object = world->CreateObject(std::string(kObject));
    // The routines run on this object, so a scene change in the middle of a wait must not destroy
    // it, or the deadline would be lost with it.
    world->MarkSurvivesSceneLoad(object);
    return &object.AddComponent<ReplyDeadlines>();
  }

  void Watch(core::WaitChannel channel, int32_t tag, uint64_t serial) {
    StartRoutine(WaitFor(channel, tag, serial));
  }

 private:
  platform::engine::Routine WaitFor(core::WaitChannel channel, int32_t tag, uint64_t serial) {
    // Frame time, unscaled: a hidden game (time scale 0) still ends a wait nobody answers.
    const double until = world().clock().unscaled_time() + ReplyTimeoutSeconds();
    // The small tolerance lets a frame that lands a rounding error short of the deadline count as
    // having reached it, instead of waiting one more frame.
    co_await platform::engine::WaitUntil(
        [this, until] { return world().clock().unscaled_time() >= until - 1e-6; });
    core::LoadingWaits& waits = core::LoadingWaits::Instance();
    // A sign-in attempt ends with its own time-out box.
    if (!waits.awaits(channel, tag) || waits.holds(core::kSignInWait)) co_return;
    // Only this request's wait: a newer request for the same reply keeps its own time.
    waits.EndReply(channel, tag, "no reply in time", serial + 1);
    // Still awaited means a newer request for the same reply is pending, with its own deadline, so
    // no toast is due yet.
    if (waits.awaits(channel, tag)) co_return;
    platform::LogWarning(kLogTag, "no reply " + std::to_string(tag) + " in time; the wait ends");
    ToastText(platform::ui::Localize("maychukhongtraloi"), 2);
  }
};

void Await(core::WaitChannel channel, int32_t tag) {
  core::LoadingWaits& waits = core::LoadingWaits::Instance();
  // Read before AwaitReply registers the wait. Read afterwards, it would be the number of the
  // following request, and the deadline could end the wrong wait.
  const uint64_t serial = waits.next_serial();
  waits.AwaitReply(channel, tag);
  if (ReplyDeadlines* deadlines = ReplyDeadlines::Get()) deadlines->Watch(channel, tag, serial);
}

}  // namespace

double ReplyTimeoutSeconds() {
  const std::string text = core::ClientSettings::Instance().Get("reply_timeout_seconds");
  int64_t seconds = 0;
  // Only a positive whole number overrides the default: "30" gives 30 seconds, while an empty
  // text, "0", "-5" or "abc" gives 15.
  if (!text.empty() && platform::services::ParseInt64(text, seconds) && seconds > 0) {
    return static_cast<double>(seconds);
  }
  return kReplyTimeoutSeconds;
}

void AwaitReply(net::HanhDong tag, ReplyTime time) {
  // Registers the wait but starts no deadline, so the requester has to end it if no reply comes.
  if (time == ReplyTime::kOwn) {
    core::LoadingWaits::Instance().AwaitReply(core::WaitChannel::kGame, static_cast<int32_t>(tag));
    return;
  }
  Await(core::WaitChannel::kGame, static_cast<int32_t>(tag));
}

void AwaitMasterReply(net::HanhDongMasterServer tag) {
  Await(core::WaitChannel::kMaster, static_cast<int32_t>(tag));
}

void HideLoading() { core::LoadingWaits::Instance().EndAll("lowered by the lobby"); }

void ChangeScene(const std::string& scene) {
  Call(core::SessionHooks::Instance().change_scene, "change_scene", scene);
}

void StopMusic() { Call(core::SessionHooks::Instance().stop_music, "stop_music"); }

void StartMusic() { Call(net::DispatchTargets::Current().start_music, "start_music"); }

void ShowBox(core::MessageBoxRequest request) { core::ShowMessageBox(kLogTag, std::move(request)); }

void ToastText(std::string_view text, float seconds) { core::Tool::ShowToast(text, seconds); }

platform::services::Preferences* Prefs() {
  // The pointer is borrowed from AppServices and may be null; callers must check it and must not
  // delete it.
  auto* prefs = core::AppServices::Instance().preferences.get();
  if (!prefs) platform::LogOnce(platform::LogLevel::kWarning, kLogTag, "prefs", "no preferences");
  return prefs;
}

platform::services::CredentialStore* Credentials() {
  auto* store = core::AppServices::Instance().credentials.get();
  if (!store) {
    platform::LogOnce(platform::LogLevel::kWarning, kLogTag, "credentials", "no credential store");
  }
  return store;
}

std::string PrefString(std::string_view key, std::string_view fallback) {
  auto* prefs = Prefs();
  return prefs ? prefs->GetString(key, fallback) : std::string(fallback);
}

void SetPrefString(std::string_view key, std::string_view value) {
  // Without preferences the value is dropped, and a later PrefString returns its fallback.
  if (auto* prefs = Prefs()) prefs->SetString(key, value);
}

std::string LoadedScene() { return net::LoadedScene(); }

}  // namespace lobby::detail
