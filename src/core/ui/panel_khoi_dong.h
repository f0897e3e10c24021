#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"

namespace core {

// The boot scene's panel: loads the sign-in scene with a progress bar and a percent label. The
// engine replaces the boot scene when the load is done.
class Panel_KhoiDong : public platform::engine::Component {
 public:
  static constexpr const char* kBootScene = "Scene_KhoiDong";
  static constexpr const char* kNextScene = "Scene_Login";

  platform::engine::Ref<platform::ui::ProgressBar> progresbar;
  platform::engine::Ref<platform::ui::Label> lblphantram;
  float percent() const { return percent_; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  platform::engine::Routine TaiManAsync(std::string scene);

  float percent_ = 0;  // a whole number 0..100
};

// The boot scene "Scene_KhoiDong": a backdrop, the progress bar with its fill, and the percent
// label.
void RegisterBootSceneTemplate(platform::engine::Resources& resources);

}  // namespace core
