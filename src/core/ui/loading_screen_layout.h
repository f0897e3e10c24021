#pragma once

// The full-screen loading look shared by the boot scene and the overlay's scene-change screen:
// the splash backdrop, the progress bar near the bottom and its percent label above it.
#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"

namespace core {

struct LoadingScreenParts {
  platform::ui::ProgressBar* bar = nullptr;
  platform::ui::Label* percent = nullptr;
};

// Builds, under `screen` (whose path from the template root is `screen_path`), a backdrop named
// `backdrop_name`, the bar `bar_name` with its filled "Foreground" wired, and "lblphantram".
LoadingScreenParts AddLoadingScreen(platform::engine::TemplateBuilder& b,
                                    platform::engine::Object& screen, std::string_view screen_path,
                                    std::string_view backdrop_name, std::string_view bar_name);

}  // namespace core
