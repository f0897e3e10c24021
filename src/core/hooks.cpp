/*
 * Reaches the hook objects of the current AppContext and wraps the calls made through them. A box
 * request is put together by MakeMessageBox and passed to ShowMessageBox, which ends the loading
 * waits, bounds the text and hands the request to the installed box. A missing hook is logged, and
 * the call is then dropped or returns false.
 */
#include "core/addon.h"
#include "core/app_context.h"
#include "core/app_services.h"
#include "core/session/avatar.h"
#include "core/session/loading_waits.h"
#include "core/session_hooks.h"
#include "core/ui_hooks.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/android_bridge.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/services/sdk/device.h"
#include "platform/services/sdk/social_network.h"
#include "platform/services/storage/preferences.h"
#include "platform/services/text.h"

namespace core {

UiHooks& UiHooks::Instance() { return AppContext::Current().Get<UiHooks>(); }

std::string BoundedText(std::string_view text, std::size_t max_chars) {
  // A byte count at or under the limit cannot hold more characters than that.
  if (text.size() <= max_chars) return std::string(text);
  // Reached by text with more bytes than the limit, which may still fit in characters: "Bích" is 5
  // bytes but 4 characters, so a limit of 4 returns it whole. A limit of 3 gives "Bíc…", as the
  // ellipsis comes on top of the limit.
  const std::string_view kept = platform::services::Utf8Prefix(text, max_chars);
  if (kept.size() == text.size()) return std::string(text);
  platform::LogInfo("ui", "a text of " + std::to_string(text.size()) + " bytes was cut to " +
                              std::to_string(max_chars) + " characters");
  return std::string(kept) + "…";
}

void ShowMessageBox(std::string_view tag, MessageBoxRequest request) {
  // A box is answered by a tap: nothing may stay under the loading indicator's backdrop.
  LoadingWaits::Instance().EndAll("a box to answer");
  request.text = BoundedText(request.text);
  auto& box = UiHooks::Instance().message_box;
  if (!box) {
    platform::LogWarning(
        tag, "no message box; dialog \"" + request.title + "\" (" + request.text + ") dropped");
    return;
  }
  box->Show(std::move(request));
}

// The text is used as given, while title and labels are localization keys. Cancel comes before OK
// in both the keys and the callbacks; the types match, so swapped arguments would still compile.
MessageBoxRequest MakeMessageBox(std::string text, std::string_view title_key,
                                 std::string_view cancel_key, std::string_view ok_key,
                                 bool show_close, std::function<void()> on_cancel,
                                 std::function<void()> on_ok) {
  MessageBoxRequest request;
  request.text = std::move(text);
  request.title = platform::ui::Localize(title_key);
  request.show_close = show_close;
  request.cancel_label = platform::ui::Localize(cancel_key);
  request.on_cancel = std::move(on_cancel);
  request.ok_label = platform::ui::Localize(ok_key);
  request.on_ok = std::move(on_ok);
  return request;
}
SessionHooks& SessionHooks::Instance() { return AppContext::Current().Get<SessionHooks>(); }
AppServices& AppServices::Instance() { return AppContext::Current().Get<AppServices>(); }

bool AppServices::OpenUrl(std::string_view url) {
  // False covers both a missing opener and a refusal. The log lines leave out the URL itself.
  const auto& opener = Instance().url_opener;
  if (!opener) {
    platform::LogWarning("AppServices", "no URL opener; a link was not opened");
    return false;
  }
  if (!opener->OpenUrl(url)) {
    platform::LogWarning("AppServices", "the URL opener refused a link");
    return false;
  }
  return true;
}

}  // namespace core
