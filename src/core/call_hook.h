#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/log.h"

namespace core {

// Calls `hook` when it is set; while it is not, logs once per `name` under `tag` and does
// nothing, so a missing UI or session handler never stops the caller.
template <typename Hook, typename... Args>
void CallHook(std::string_view tag, const Hook& hook, std::string_view name, Args&&... args) {
  if (hook) {
    hook(std::forward<Args>(args)...);
  } else {
    platform::LogOnce(platform::LogLevel::kWarning, tag, name,
                      "no handler for " + std::string(name) + "; skipped");
  }
}

}  // namespace core
