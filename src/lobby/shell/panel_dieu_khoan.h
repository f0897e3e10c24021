#pragma once

// The terms panel: created from its template under the screen that asks for it, and gone once
// hidden (a hidden terms panel destroys itself).

#include "platform/engine/component.h"
#include "platform/engine/resources.h"

namespace lobby {

class Panel_DieuKhoan : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "PanelDieuKhoan";

  void Close();

 protected:
  void OnDisable() override;
};

void RegisterPanelDieuKhoanTemplate(platform::engine::Resources& resources);

}  // namespace lobby
