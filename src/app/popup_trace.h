#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/world.h"

namespace app {

// Writes `trace popup NAME` once each time a screen or popup shows, for every screen and popup of
// every layer (sign-in, lobby, tables, overlay) from this one place: the frame loop looks, after
// each frame, for shown objects named as this client names its screens and popups ("Panel...",
// "Popup...", "PopUp..."), and traces those that were not shown at the end of the last frame, in
// tree order. Without a trace sink it costs nothing.
class PopupTrace {
 public:
  static bool IsScreenName(std::string_view name);
  void AfterFrame(const platform::engine::World& world);

 private:
  std::vector<platform::engine::Ref<platform::engine::Object>> shown_;
  std::vector<platform::engine::Object*> now_;
};

}  // namespace app
