#pragma once

// Calls the lobby's screens make into the overlay, sound, the preferences and the message box,
// each logged and skipped when what it needs is not installed. Internal to the lobby.

#include <string>
#include <string_view>

#include "core/session/loading_waits.h"
#include "core/ui_hooks.h"
#include "net/command_codes.h"

namespace platform::services {
class CredentialStore;
class Preferences;
}  // namespace platform::services

namespace lobby::detail {

inline constexpr std::string_view kLogTag = "lobby";

// How a wait ends when its reply does not come.
enum class ReplyTime {
  kTimed,  // after ReplyTimeoutSeconds, with the toast "maychukhongtraloi"
  kOwn,    // the request ends the wait itself in its own time (the card top-up's support prompt)
};

// Shows the loading indicator for the reply `tag` of the game-server request about to be sent;
// the reply (or a send that fails, or a lost connection) lowers it, and so does the time of
// `time` when the reply does not come.
void AwaitReply(net::HanhDong tag, ReplyTime time = ReplyTime::kTimed);
void AwaitMasterReply(net::HanhDongMasterServer tag);
// The client setting "reply_timeout_seconds", else kReplyTimeoutSeconds.
inline constexpr double kReplyTimeoutSeconds = 15;
double ReplyTimeoutSeconds();
// Lowers the indicator: the caller ends every wait itself.
void HideLoading();
void ChangeScene(const std::string& scene);
void StopMusic();
void StartMusic();
void ShowBox(core::MessageBoxRequest request);
// A toast of an already localized text.
void ToastText(std::string_view text, float seconds = 1);

// The preferences and the credential store, or null (logged once).
platform::services::Preferences* Prefs();
platform::services::CredentialStore* Credentials();
std::string PrefString(std::string_view key, std::string_view fallback = "");
void SetPrefString(std::string_view key, std::string_view value);

// The name of the loaded scene.
std::string LoadedScene();

}  // namespace lobby::detail
