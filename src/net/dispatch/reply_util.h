#pragma once

// Helpers shared by the dispatchers and their reply handlings: reading server keys with a log line
// when they are missing or of another type, the result byte, and the calls into the overlay, the
// lobby and the message box that most replies make. Internal to net.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui_hooks.h"
#include "net/dispatch/dispatch_targets.h"
#include "net/server_connection.h"
#include "platform/messaging/value.h"

namespace net::detail {

using platform::messaging::ParameterTable;

inline constexpr std::string_view kLogTag = "dispatch";

// The return code's low 8 bits as an unsigned byte.
inline uint8_t ResultByte(const OperationResponse& r) {
  return static_cast<uint8_t>(static_cast<uint16_t>(r.return_code) & 0xFF);
}

// Master-server tags are logged as this base plus their number, apart from the game's tags.
inline constexpr int32_t kMasterTagBase = 1000;

// Logs once per (tag, what) that part of a message was skipped: "tag 41: no lobby controller".
void Skipped(int32_t tag, std::string_view what);
// "key 3 missing or of another type".
std::string BadKey(uint8_t key);

// Typed reads of server keys. A missing key or a value of another type logs once and reads as
// nullopt; integer reads accept any integer width that fits (see ParameterTable::Get).
template <class T>
std::optional<T> Read(const ParameterTable& p, uint8_t key, int32_t tag);
// "Number": an integer of any width or its decimal text.
std::optional<int32_t> ReadNumberInt(const ParameterTable& p, uint8_t key, int32_t tag);
std::optional<int64_t> ReadNumberLong(const ParameterTable& p, uint8_t key, int32_t tag);
// "Text": a string as it is, an integer in decimal, a bool as "True" / "False".
std::optional<std::string> ReadText(const ParameterTable& p, uint8_t key, int32_t tag);
// An integer array of any element width, widened to 64 bits.
std::optional<std::vector<int64_t>> ReadIntegers(const ParameterTable& p, uint8_t key, int32_t tag);
// The same held to 32 bits: an entry outside is skipped, logged once per tag.
std::optional<std::vector<int32_t>> ReadInt32s(const ParameterTable& p, uint8_t key, int32_t tag);

// Integer arrays of one message read side by side (a list of ids with the arrays that go with
// it): `cot[i]` is the array of the i-th key (empty when missing or of another type), and `hang`
// the number of entries every one of them holds, so that only whole entries are read. A
// difference in length is logged once per message and tag; the extra entries are never read.
struct ParallelIntegers {
  std::vector<std::vector<int64_t>> cot;
  size_t hang = 0;
  // Entry `row` of column `column` as a player id: -1 when it is missing or does not fit.
  int32_t Uid(size_t column, size_t row) const;
};
ParallelIntegers ReadParallelIntegers(const ParameterTable& p, std::initializer_list<uint8_t> keys,
                                      int32_t tag);

// The lobby controller when it is registered (logs once per tag when it is not).
IPanel_Controller* Lobby(int32_t tag);
// The loaded scene is the lobby scene.
bool InLobbyScene();
// The lobby scene is loaded and its controller registered.
IPanel_Controller* LobbyInScene();

// Overlay, sound and message calls; each logs and does nothing when its target is missing.
// Lowers the loading indicator: the handler ends its request's wait (and any other) itself.
void HideLoading();
void ChangeScene(const std::string& scene);
void StopMusic();
void StartMusic();
void SignOutSocialIfSignedIn();
void Banner(int32_t tag, std::string_view key);  // the localized text of `key`
void Toast(std::string_view key, float seconds = 1);
void ToastText(std::string_view text, float seconds = 1);
void ShowBox(core::MessageBoxRequest request);
// A sign-in attempt ends without signing in: a box with the server's text, or with our own when
// it gave none, over the sign-in screen (the box lowers the indicator, so the screen is usable).
void SignInFailed(std::string_view server_text);

template <class T>
std::optional<T> Read(const ParameterTable& p, uint8_t key, int32_t tag) {
  auto value = p.Get<T>(key);
  if (!value) Skipped(tag, BadKey(key));
  return value;
}

}  // namespace net::detail
