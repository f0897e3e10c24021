/*
 * The desktop bridge logs each request and reports that nothing was started, while the fake
 * answers from fields a test sets and records only the calls that succeeded.
 */
#include "platform/services/sdk/android_bridge.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace platform::services {

LaunchResult DesktopAndroidBridge::LaunchApp(std::string_view package_name,
                                             const std::optional<IntentExtra>& /*extra*/) {
  LogInfo("android", "no Android app " + std::string(package_name) +
                         " on the desktop: there is no sibling app to start");
  return LaunchResult::kNotInstalled;
}

bool DesktopAndroidBridge::OpenMessenger(std::string_view /*page_id*/) {
  LogInfo("android", "no Android messenger plug-in on the desktop");
  return false;
}

LaunchResult FakeAndroidBridge::LaunchApp(std::string_view package_name,
                                          const std::optional<IntentExtra>& extra) {
  // Installation is checked before fail_start, so a package not listed gives kNotInstalled even
  // when fail_start is set.
  if (std::find(installed.begin(), installed.end(), package_name) == installed.end()) {
    return LaunchResult::kNotInstalled;
  }
  if (fail_start) return LaunchResult::kStartFailed;
  launches.push_back({std::string(package_name), extra});
  return LaunchResult::kStarted;
}

bool FakeAndroidBridge::OpenMessenger(std::string_view page_id) {
  // Without a plug-in the call leaves no trace in messenger_calls.
  if (!has_plugin) return false;
  messenger_calls.emplace_back(page_id);
  return true;
}

}  // namespace platform::services
