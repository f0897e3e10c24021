#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace core {

// The loading indicator: a spinner that turns clockwise in sixteen jumps a turn, about twenty a
// second, with an optional status line under it. The overlay shows and hides it
// (PanelGlobal_Controller::Active_PanelLoading); callers write the status line directly, showing
// its object and setting its text.
class Panel_Loading : public platform::engine::Component {
 public:
  static constexpr float kStepSeconds = 0.05f;
  static constexpr float kStepDegrees = 22.5f;

  platform::engine::Ref<platform::ui::Sprite> bgLoading;
  platform::engine::Ref<platform::ui::Label> lblReconnect;

  float angle() const { return angle_; }

  // Shows the status line with `text` (e.g. "Đang đăng nhập...").
  void ShowStatus(std::string text);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float angle_ = 0;  // only decreases
  float time_left_ = 0;
};

// The layout of the loading indicator, built on `at`, whose path below the template's root is
// `path` ("" for the root itself); and the template "Panel_Loading" made of it alone.
Panel_Loading& BuildPanelLoading(platform::engine::TemplateBuilder& b, platform::engine::Object& at,
                                 const std::string& path);
void RegisterPanelLoadingTemplate(platform::engine::Resources& resources);

}  // namespace core
