#pragma once

// The wheel's drag lever: pulled more than 50 units to the right within 5 s of grabbing it, it
// asks for a spin and its touch area goes off for the rest of the opening. Let go over anything
// but a card drag item it springs back to where the drag began. It asks no question and leaves
// the screen's flags to the screen.

#include "platform/engine/math.h"
#include "platform/ui/drag_drop.h"

namespace games::mini {

class ThanhKeoVQMM : public platform::ui::DragDropItem {
 public:
  using Vec3 = platform::engine::Vec3;
  static constexpr float kKeoToiThieu = 50;   // units to the right
  static constexpr double kThoiGianToiDa = 5;  // seconds

 protected:
  void OnDragDropStart() override;
  void OnDragDropEnd() override;

 private:
  double start_time_ = 0;
  Vec3 start_position_;
};

}  // namespace games::mini
