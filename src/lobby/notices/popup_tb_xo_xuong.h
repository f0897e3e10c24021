#pragma once

// The drop-down banner of the lobby: a short text drops down from the top, rises again 5 s later
// and is gone after 6 s. One message at a time: a new one replaces the text at once, stops the
// motion under way (so its end never hides the newer text) and restarts the 5 s.

#include <string>

#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/tween/tweens.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

class Popup_TBXoXuong : public platform::engine::Component, public net::IPopup_TBXoXuong {
 public:
  platform::engine::Ref<platform::ui::Label> lblContent;
  platform::engine::Ref<platform::engine::Object> panelThongBao;  // the sliding banner
  platform::engine::Ref<platform::engine::Object> Anchor;  // emptied whenever a text shows or goes
  platform::engine::Ref<platform::ui::Sprite> background;
  double time = 0;      // when the current text was shown (seconds since start)
  bool active = false;  // a text is down and waiting to rise

  void SetContentShow(const std::string& text) override;
  // Raises the banner now when it still shows `text`, whose moment has passed before its 5 s; a
  // newer text, or a banner already rising, is left as it is.
  void AnNeuDangHien(const std::string& text);

 protected:
  void Update() override;

 private:
  void ClearAnchor();
  void StopMotion();
  void Rise();
  platform::tween::TweenId motion_;
};

}  // namespace lobby
