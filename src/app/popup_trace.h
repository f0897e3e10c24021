#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/trace.h"
#include "platform/engine/ref.h"
#include "platform/engine/world.h"

namespace app {

// Writes `trace popup NAME` once each time a screen or popup shows, for every screen and popup of
// every layer (sign-in, lobby, tables, overlay) from this one place: the frame loop looks, after
// each frame, for shown objects named as this client names its screens and popups ("Panel...",
// "Popup...", "PopUp..."), and traces those that were not shown at the end of the last frame, in
// tree order. It looks again only after a frame that changed the tree: for the screens when its
// structure changed, for which of them are shown when something became active or inactive.
// Without a trace sink it costs nothing.
class PopupTrace {
 public:
  static bool IsScreenName(std::string_view name);
  // Inline: most frames change nothing it looks at, and cost these compares without a call (the
  // client sleeps between frames, so code and data it reaches are cold).
  void AfterFrame(const platform::engine::World& world) {
    if (world_ == &world && structure_ == world.structure_version() &&
        activity_ == world.activity_version() && core::Trace::enabled()) {
      return;
    }
    Look(world);
  }

 private:
  void Look(const platform::engine::World& world);

  // The tree as it was when the screens were looked at (read every frame, so first), and every
  // object named as a screen.
  const platform::engine::World* world_ = nullptr;
  uint64_t structure_ = 0;
  uint64_t activity_ = 0;
  std::vector<platform::engine::Object*> screens_;
  std::vector<platform::engine::Ref<platform::engine::Object>> shown_;
  std::vector<platform::engine::Object*> now_;
};

}  // namespace app
