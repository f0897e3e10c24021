/*
 * Loads the next scene in a routine that copies the load's progress to the bar and the label once
 * per frame, and unloads unused resources when the panel is disabled.
 */
#include "core/ui/panel_khoi_dong.h"

#include <cmath>

#include "platform/engine/world.h"

namespace core {

void Panel_KhoiDong::Start() { StartRoutine(TaiManAsync(kNextScene)); }

void Panel_KhoiDong::OnDisable() { world().resources().UnloadUnused(); }

platform::engine::Routine Panel_KhoiDong::TaiManAsync(std::string scene) {
  if (progresbar) progresbar->set_value(percent_ / 100.0f);
  auto load = world().LoadSceneAsync(std::move(scene));
  while (!load->done) {
    // Truncated, so 0.999 still reads 99%.
    percent_ = std::trunc(load->progress * 100.0f);
    if (progresbar) progresbar->set_value(load->progress);
    if (lblphantram) lblphantram->set_text(std::to_string(static_cast<int>(percent_)) + "%");
    co_await platform::engine::NextFrame();
  }
}

}  // namespace core
