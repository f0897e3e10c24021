#pragma once

// The bridge to Android: start another app by its package name (optionally with one string extra
// on its launch intent), and the app's messenger plug-in call. What to do when an app is missing
// (open its store page) is the caller's choice; the bridge only reports it.
//
// The extra may carry a session token: no implementation here writes its value to a log.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::services {

struct IntentExtra {
  std::string name;
  std::string value;
};

enum class LaunchResult {
  kStarted,
  kNotInstalled,  // no launch intent for the package, or it could not be obtained or filled
  kStartFailed,   // the intent was found but starting the activity failed
};

class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;
  virtual LaunchResult LaunchApp(std::string_view package_name,
                                 const std::optional<IntentExtra>& extra = std::nullopt) = 0;
  // The plug-in's "Messenger" call with the current activity and the page id; false when there is
  // no plug-in to call.
  virtual bool OpenMessenger(std::string_view page_id) = 0;
};

// A desktop has no Android apps and no plug-in: every launch reports kNotInstalled and the
// messenger call reports false, each with a log line saying so.
class DesktopAndroidBridge : public AndroidBridge {
 public:
  LaunchResult LaunchApp(std::string_view package_name,
                         const std::optional<IntentExtra>& extra) override;
  bool OpenMessenger(std::string_view page_id) override;
};

class FakeAndroidBridge : public AndroidBridge {
 public:
  struct Launch {
    std::string package_name;
    std::optional<IntentExtra> extra;
  };
  LaunchResult LaunchApp(std::string_view package_name,
                         const std::optional<IntentExtra>& extra) override;
  bool OpenMessenger(std::string_view page_id) override;

  std::vector<std::string> installed;  // packages that have a launch intent
  bool fail_start = false;
  bool has_plugin = true;
  std::vector<Launch> launches;  // started activities only
  std::vector<std::string> messenger_calls;
};

}  // namespace platform::services
