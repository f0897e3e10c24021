#include "table/effects/fill_timer.h"

#include <cmath>
#include <limits>

#include "platform/engine/world.h"

namespace table {

void Fill_Timer::Setup(float step_scale, float total_seconds) {
  step_scale_ = step_scale;
  total_time_ = total_seconds;
}

void Fill_Timer::Run(float remaining) {
  if (!(total_time_ > 0)) {
    Stop();
    return;
  }
  running_ = true;
  object().SetActive(true);
  last_step_time_ = Now();
  // Counted in single precision and truncated, so 15 s gives 199 steps. A remaining time that
  // is not a number, or is beyond what a count holds, is taken as none or as the most.
  float steps = remaining / kStep;
  if (!(steps > 0)) {
    steps_left_ = 0;
  } else if (steps >= static_cast<float>(std::numeric_limits<int32_t>::max())) {
    steps_left_ = std::numeric_limits<int32_t>::max();
  } else {
    steps_left_ = static_cast<int32_t>(steps);
  }
}

void Fill_Timer::Stop() {
  running_ = false;
  object().SetActive(false);
}

void Fill_Timer::resetColor() {
  if (bg) bg->set_color({1, 1, 1, 1});
}

float Fill_Timer::Now() const { return static_cast<float>(world().clock().time()); }

void Fill_Timer::Update() {
  if (!running_) return;
  if (steps_left_ < 1) {
    Stop();
    return;
  }
  float now = Now();
  if (now > last_step_time_ + step_scale_ * kStep) {
    // The frame's time, not the scheduled one: at most one step a frame.
    last_step_time_ = now;
    --steps_left_;
    if (bg) bg->set_fill_amount(1.0f / total_time_ * static_cast<float>(steps_left_) * kStep);
  }
}

}  // namespace table
