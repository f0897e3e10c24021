#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/sprite.h"

namespace table {

// A seat's turn timer: a filled ring that empties in steps of 0.075 s (times the step scale) of
// game time while the seat has the turn. It only shows time: when the steps run out it hides
// itself and tells nobody (the server ends the turn).
class Fill_Timer : public platform::engine::Component {
 public:
  static constexpr float kStep = 0.075f;

  // The ring; its fill amount is the only thing a running timer changes.
  platform::engine::Ref<platform::ui::Sprite> bg;

  // Stores the step scale and the full length of the turn in seconds. Call before Run.
  void Setup(float step_scale, float total_seconds);
  // Shows the timer and counts down from `remaining` seconds. The fill keeps its value until
  // the first step. With a total of 0 or less (a turn time of 0 from the server) there is nothing
  // to show a fraction of: no countdown runs and the timer hides.
  void Run(float remaining);
  // Ends the countdown and hides the timer object.
  void Stop();
  // Opaque white ring.
  void resetColor();

  bool running() const { return running_; }
  int32_t steps_left() const { return steps_left_; }
  float total_time() const { return total_time_; }

 protected:
  void Update() override;

 private:
  float Now() const;

  float last_step_time_ = 0;
  float step_scale_ = 1;
  float total_time_ = 0;
  int32_t steps_left_ = 0;
  bool running_ = false;
};

}  // namespace table
