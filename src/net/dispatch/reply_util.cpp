/*
 * Reads typed values from server parameter tables and makes the overlay, scene, music, banner and
 * message-box calls that reply handlers share. The typed reads report a bad key through Skipped
 * and hand back nullopt, so a handler can drop one value and carry on with the rest of the
 * message. The calls look up their target at the moment of use, in DispatchTargets, SessionHooks
 * or AppServices, so nothing is kept here between replies.
 */
#include "net/dispatch/reply_util.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/app_services.h"
#include "core/call_hook.h"
#include "core/session/loading_waits.h"
#include "core/session_hooks.h"
#include "core/tool.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/social_network.h"

namespace net::detail {

using platform::ui::Localize;

void Skipped(int32_t tag, std::string_view what) {
  // The text is part of the key, so one tag can log several different problems, each once. Tag
  // 1041 is shown as "master tag 41", since kMasterTagBase is 1000.
  const std::string key = std::to_string(tag) + ":" + std::string(what);
  const std::string name = tag >= kMasterTagBase
                               ? "master tag " + std::to_string(tag - kMasterTagBase)
                               : "tag " + std::to_string(tag);
  platform::LogOnce(platform::LogLevel::kWarning, kLogTag, key,
                    name + ": " + std::string(what) + "; skipped");
}

std::string BadKey(uint8_t key) {
  return "key " + std::to_string(key) + " missing or of another type";
}

std::optional<int32_t> ReadNumberInt(const ParameterTable& p, uint8_t key, int32_t tag) {
  auto value = p.GetLenient<int32_t>(key);
  if (!value) Skipped(tag, BadKey(key));
  return value;
}

std::optional<int64_t> ReadNumberLong(const ParameterTable& p, uint8_t key, int32_t tag) {
  auto value = p.GetLenient<int64_t>(key);
  if (!value) Skipped(tag, BadKey(key));
  return value;
}

std::optional<std::vector<int64_t>> ReadIntegers(const ParameterTable& p, uint8_t key,
                                                 int32_t tag) {
  auto values = p.GetIntegers(key);
  if (!values) Skipped(tag, BadKey(key));
  return values;
}

int32_t ParallelIntegers::Uid(size_t column, size_t row) const {
  if (column >= cot.size() || row >= cot[column].size()) return -1;
  const int64_t v = cot[column][row];
  // Narrowing without this check could turn an outside value into another valid id: 4294967297
  // would become 1.
  return v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()
             ? -1
             : static_cast<int32_t>(v);
}

ParallelIntegers ReadParallelIntegers(const ParameterTable& p, std::initializer_list<uint8_t> keys,
                                      int32_t tag) {
  ParallelIntegers out;
  size_t longest = 0;
  for (const uint8_t key : keys) {
    // A bad key still adds an empty column, so column indexes keep matching the order of `keys`;
    // it also brings `hang` down to 0.
    out.cot.push_back(ReadIntegers(p, key, tag).value_or(std::vector<int64_t>{}));
    const size_t n = out.cot.back().size();
    // The first column sets `hang` outright, because a minimum taken with its initial 0 would stay
    // 0. Lengths 3 and 2 give `hang` 2 and `longest` 3, and the difference is logged below.
    out.hang = out.cot.size() == 1 ? n : std::min(out.hang, n);
    longest = std::max(longest, n);
  }
  if (longest != out.hang) Skipped(tag, "parallel arrays of unequal length: whole entries only");
  return out;
}

std::optional<std::string> ReadText(const ParameterTable& p, uint8_t key, int32_t tag) {
  // The types are tried in turn and only a failure of all three is logged, so an integer 42 comes
  // back as "42" without a log line.
  if (auto text = p.Get<std::string>(key)) return text;
  if (auto number = p.Get<int64_t>(key)) return std::to_string(*number);
  if (auto flag = p.Get<bool>(key)) return std::string(*flag ? "True" : "False");
  Skipped(tag, BadKey(key));
  return std::nullopt;
}

IPanel_Controller* Lobby(int32_t tag) {
  IPanel_Controller* lobby = DispatchTargets::Current().lobby;
  if (lobby == nullptr) Skipped(tag, "no lobby controller");
  return lobby;
}

bool InLobbyScene() { return LoadedScene() == kSceneMain; }

// Unlike Lobby, this logs nothing: being in another scene is an ordinary case here.
IPanel_Controller* LobbyInScene() {
  return InLobbyScene() ? DispatchTargets::Current().lobby : nullptr;
}

void SignInFailed(std::string_view server_text) {
  const std::string text =
      server_text.empty() ? platform::ui::Localize("dangnhapthatbai") : std::string(server_text);
  ShowBox(core::MakeMessageBox(text, "thongbao", "Donglai", "xacnhan"));
}

void HideLoading() { core::LoadingWaits::Instance().EndAll("lowered by a reply"); }

void ChangeScene(const std::string& scene) {
  core::CallHook(kLogTag, core::SessionHooks::Instance().change_scene, "change_scene", scene);
}

void StopMusic() {
  core::CallHook(kLogTag, core::SessionHooks::Instance().stop_music, "stop_music");
}

void StartMusic() {
  core::CallHook(kLogTag, DispatchTargets::Current().start_music, "start_music");
}

void SignOutSocialIfSignedIn() {
  const auto& social = core::AppServices::Instance().social_network;
  if (social && social->IsLoggedIn()) social->LogOut();
}

void Banner(int32_t tag, std::string_view key) {
  // Without a lobby two lines are logged for the tag, one from Lobby and one for the banner.
  IPanel_Controller* lobby = Lobby(tag);
  IPopup_TBXoXuong* banner = lobby ? lobby->panelThongBaoTuTrenXuong() : nullptr;
  if (banner == nullptr) {
    Skipped(tag, "no banner");
    return;
  }
  banner->SetContentShow(Localize(key));
}

void Toast(std::string_view key, float seconds) { core::Tool::ShowToast(Localize(key), seconds); }

void ToastText(std::string_view text, float seconds) { core::Tool::ShowToast(text, seconds); }

void ShowBox(core::MessageBoxRequest request) { core::ShowMessageBox(kLogTag, std::move(request)); }

}  // namespace net::detail
