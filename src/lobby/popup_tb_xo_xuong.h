#pragma once

// The drop-down banner of the lobby: one short message at a time, a new one replacing the old,
// hidden again after a few seconds.

#include <string>

#include "net/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"

namespace lobby {

class Popup_TBXoXuong : public platform::engine::Component, public net::IPopup_TBXoXuong {
 public:
  static constexpr double kShowSeconds = 3;

  platform::engine::Ref<platform::engine::Object> khung;  // the banner, shown while a text is up
  platform::engine::Ref<platform::ui::Label> lblNoiDung;

  void SetContentShow(const std::string& text) override;
};

}  // namespace lobby
