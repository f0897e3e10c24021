/*
 * Turns the spinner in fixed jumps timed by frame time, and hides the status line on enable so
 * that an earlier text does not return.
 */
#include "core/ui/panel_loading.h"

#include "platform/engine/world.h"

namespace core {

void Panel_Loading::ShowStatus(std::string text) {
  if (!lblReconnect) return;
  lblReconnect->object().SetActive(true);
  lblReconnect->set_text(std::move(text));
}

void Panel_Loading::OnEnable() {
  time_left_ = kStepSeconds;
  if (lblReconnect) lblReconnect->object().SetActive(false);
}

void Panel_Loading::Update() {
  time_left_ -= static_cast<float>(world().clock().delta_time());
  if (time_left_ >= 0) return;
  angle_ -= kStepDegrees;
  if (bgLoading) bgLoading->object().set_local_euler_angles({0, 0, angle_});
  // Overshoot is dropped: a 0.2 s frame makes one jump, not four.
  time_left_ = kStepSeconds;
}

}  // namespace core
