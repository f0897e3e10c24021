#pragma once

// The wheel's turn: Quay(time, angle, curve) turns the object by `angle` degrees about the
// screen's normal in `time` seconds, each frame at curve(elapsed / time) of the angle, counted
// from the unrotated wheel. The last frame of the turn is where it stays (no final snap), so a
// curve that reaches 1 at the end lands within a frame's share of the angle.

#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/tween/ease.h"

namespace games::mini {

class HieuUngVongQuay : public platform::engine::Component {
 public:
  using Curve = platform::tween::Curve;

  // Set by the layout; the wheel turns along the slow one.
  Curve AnimationCurveFast;
  Curve AnimationCurveSlow;

  // Quadratic ease-out: 0 at the start, 1 at the end, slowing to a stop.
  static float EaseOutQuad(float t) { return 1 - (1 - t) * (1 - t); }

  // Starts a turn; a turn under way stops where it is first.
  void Quay(float time, float angle, const Curve& curve);
  bool dang_quay() const { return turn_.running(); }

 private:
  platform::engine::Routine Turn(float time, float angle, Curve curve);
  platform::engine::RoutineHandle turn_;
};

}  // namespace games::mini
