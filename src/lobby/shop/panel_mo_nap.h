#pragma once

// The small prompt that invites the player to top up (template "PanelPopupMoNap"), built under the
// lobby camera by the top bar's promotion mark: the best promotion on offer, a close button and
// one that opens the top-up panel. It destroys itself once hidden.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"

namespace lobby {

class Panel_MoNap : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "PanelPopupMoNap";

  platform::engine::Ref<platform::ui::Label> lblPhanTramKM;

  void ClickDong();
  void ClickMoNap();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace lobby
