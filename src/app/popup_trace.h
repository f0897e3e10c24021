#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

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
  void AfterFrame(const platform::engine::World& world);

 private:
  std::vector<platform::engine::Ref<platform::engine::Object>> shown_;
  std::vector<platform::engine::Object*> now_;
  // Every object named as a screen, and the tree as it was when they were looked at.
  std::vector<platform::engine::Object*> screens_;
  const platform::engine::World* world_ = nullptr;
  uint64_t structure_ = 0;
  uint64_t activity_ = 0;
};

}  // namespace app
