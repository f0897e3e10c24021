/*
 * Gives the lobby's screens short calls into the loading waits, the session and dispatch hooks,
 * the message box, toasts and the stored settings. Everything is reached through shared instances,
 * so nothing is kept here. A screen names the reply it waits for by its tag, and HideLoading ends
 * the waits. The string helpers go through Prefs and still work without preferences: reads give
 * the fallback and writes are dropped.
 */
#include "lobby/lobby_util.h"

#include "core/app_services.h"
#include "core/call_hook.h"
#include "core/session_hooks.h"
#include "core/tool.h"
#include "core/ui_hooks.h"
#include "net/dispatch_targets.h"
#include "platform/engine/log.h"
#include "platform/services/credential_store.h"
#include "platform/services/preferences.h"

namespace lobby::detail {
namespace {

// Lobby calls into the session and dispatch hooks log under the lobby's own tag.
template <typename Hook, typename... Args>
void Call(const Hook& hook, std::string_view name, Args&&... args) {
  core::CallHook(kLogTag, hook, name, std::forward<Args>(args)...);
}

}  // namespace

void AwaitReply(net::HanhDong tag) {
  core::LoadingWaits::Instance().AwaitReply(core::WaitChannel::kGame, static_cast<int32_t>(tag));
}

// The tags of the two servers are separate enums cast to the same integer type, so the channel
// tells apart two requests whose numbers are equal.
void AwaitMasterReply(net::HanhDongMasterServer tag) {
  core::LoadingWaits::Instance().AwaitReply(core::WaitChannel::kMaster, static_cast<int32_t>(tag));
}

// Takes no tag, so a caller cannot use it to end just its own wait.
void HideLoading() { core::LoadingWaits::Instance().EndAll("lowered by the lobby"); }

void ChangeScene(const std::string& scene) {
  Call(core::SessionHooks::Instance().change_scene, "change_scene", scene);
}

void StopMusic() { Call(core::SessionHooks::Instance().stop_music, "stop_music"); }

// Starting comes from the dispatch targets, while stopping comes from the session hooks, so each
// needs its own hook installed.
void StartMusic() { Call(net::DispatchTargets::Current().start_music, "start_music"); }

void ShowBox(core::MessageBoxRequest request) { core::ShowMessageBox(kLogTag, std::move(request)); }

void ToastText(std::string_view text, float seconds) { core::Tool::ShowToast(text, seconds); }

platform::services::Preferences* Prefs() {
  auto* prefs = core::AppServices::Instance().preferences.get();
  // Uses a different key from the credential store's warning, so each gets its own log entry.
  // Callers must test the result for null.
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
  // The fallback is copied into the returned string, so the caller may pass a view of a temporary.
  return prefs ? prefs->GetString(key, fallback) : std::string(fallback);
}

void SetPrefString(std::string_view key, std::string_view value) {
  if (auto* prefs = Prefs()) prefs->SetString(key, value);
}

std::string LoadedScene() { return net::LoadedScene(); }

}  // namespace lobby::detail
