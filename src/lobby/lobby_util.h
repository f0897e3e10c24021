#pragma once

// Calls the lobby's screens make into the overlay, sound, the preferences and the message box,
// each logged and skipped when what it needs is not installed. Internal to the lobby.

#include <string>
#include <string_view>

#include "core/ui_hooks.h"

namespace platform::services {
class CredentialStore;
class Preferences;
}  // namespace platform::services

namespace lobby::detail {

inline constexpr std::string_view kLogTag = "lobby";

void ShowLoading(bool on);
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
