#include "core/tool.h"

#include "core/ui_hooks.h"
#include "platform/engine/log.h"

namespace core {

void Tool::ShowToast(std::string_view text, float seconds) {
  if (text.empty()) return;
  auto& toast = UiHooks::Instance().toast;
  if (!toast) {
    platform::LogOnce(platform::LogLevel::kWarning, "Tool", "no toast",
                      "no toast panel; toasts are dropped");
    return;
  }
  toast->Show(text, seconds);
}

}  // namespace core
