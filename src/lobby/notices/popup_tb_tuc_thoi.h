#pragma once

// The instant notice: a one-line ticker that slides in from the top, scrolls the server's message
// right to left and slides out again. A newer notice stops the motions of the one under way and
// starts again from the slide-in, so an earlier end never hides it.

#include <string>

#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/tween/tweens.h"
#include "platform/ui/label.h"

namespace lobby {

class Popup_TBTucThoi : public platform::engine::Component, public net::IPopup_TBTucThoi {
 public:
  static constexpr const char* kName = "Popup_TBTucThoi";

  platform::engine::Ref<platform::ui::Label> lblContent;
  // The sliding notice (this object's child holding the label).
  platform::engine::Ref<platform::engine::Object> khung;

  void ThietLapNoiDungThongBaoTucThoi(const std::string& message, int32_t repeat) override;

 private:
  void Stop();
  platform::tween::TweenId slide_;
  platform::tween::TweenId scroll_;
};

}  // namespace lobby
