#include "core/addon.h"
#include "core/app_context.h"
#include "core/app_services.h"
#include "core/avatar.h"
#include "core/session_hooks.h"
#include "core/ui_hooks.h"
#include "platform/engine/log.h"
#include "platform/services/android_bridge.h"
#include "platform/services/app_sdk.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "platform/services/social_network.h"

namespace core {

UiHooks& UiHooks::Instance() { return AppContext::Current().Get<UiHooks>(); }
SessionHooks& SessionHooks::Instance() { return AppContext::Current().Get<SessionHooks>(); }
AppServices& AppServices::Instance() { return AppContext::Current().Get<AppServices>(); }

bool AppServices::OpenUrl(std::string_view url) {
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
