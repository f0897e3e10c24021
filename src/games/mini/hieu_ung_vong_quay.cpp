/*
 * Rotates an object over time with a routine that runs once per frame; a new turn replaces the one
 * under way.
 */
#include "games/mini/hieu_ung_vong_quay.h"

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace games::mini {

void HieuUngVongQuay::Quay(float time, float angle, const Curve& curve) {
  turn_.Stop();
  // An empty curve becomes the quadratic ease-out, so Turn has one it can call.
  turn_ = StartRoutine(Turn(time, angle, curve ? curve : Curve(&EaseOutQuad)));
}

platform::engine::Routine HieuUngVongQuay::Turn(float time, float angle, Curve curve) {
  object().set_local_euler_angles({0, 0, 0});
  const float start = object().local_euler_angles().z;
  float elapsed = 0;
  // With a time of 0 or less the loop is skipped and the wheel stays at 0.
  while (elapsed < time) {
    object().set_local_euler_angles({0, 0, curve(elapsed / time) * angle + start});
    elapsed += static_cast<float>(world().clock().delta_time());
    co_await platform::engine::NextFrame();
  }
}

}  // namespace games::mini
