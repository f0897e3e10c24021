/*
 * Moves and spins an object by frame time and can keep its widgets disabled for a while first; the
 * motion runs on while they are hidden.
 */
#include "core/ui/moving_object.h"

#include "platform/ui/widget.h"

namespace core {

void MovingObject::SetRenderDelay(float seconds) {
  if (seconds <= 0) return;
  SetRendererVisible(false);
  // Update polls this deadline, and a new call while still hidden replaces it.
  RenderDelay = seconds;
  showTime = static_cast<float>(world().clock().time()) + seconds;
}

bool MovingObject::renderer_visible() const {
  for (auto* widget : object().GetComponents<platform::ui::Widget>()) {
    if (!widget->enabled()) return false;
  }
  return true;
}

void MovingObject::SetRendererVisible(bool visible) {
  for (auto* widget : object().GetComponents<platform::ui::Widget>()) widget->set_enabled(visible);
}

void MovingObject::Update() {
  const float dt = static_cast<float>(world().clock().delta_time());
  auto& transform = Transform();
  // Speed scales time: at 2 the object runs its motion twice as fast. Velocity changes only after
  // this step, so a frame moves with the velocity it began with.
  transform.set_position(transform.position() + Velocity * (dt * Speed));
  const platform::engine::Vec3 turn = Rotation * (dt * Speed);
  transform.set_local_rotation(transform.local_rotation() *
                               platform::engine::Quat::FromEuler(turn));
  Velocity += Acceleration * (dt * Speed);
  if (RenderDelay && world().clock().time() >= showTime) {
    SetRendererVisible(true);
    RenderDelay.reset();
  }
}

}  // namespace core
