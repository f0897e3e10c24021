#pragma once

#include <optional>

#include "core/component_base.h"
#include "platform/engine/math.h"

namespace core {

// Drifts its object with a velocity, an acceleration and a spin (falling chips in three
// dimensions); it never stops by itself. Optionally stays invisible for a while first.
class MovingObject : public ComponentBase {
 public:
  platform::engine::Vec3 Velocity;      // world units per second, before Speed
  platform::engine::Vec3 Acceleration;  // change of Velocity per second, before Speed
  platform::engine::Vec3 Rotation;      // degrees per second about the object's own axes
  float Speed = 1;
  std::optional<float> RenderDelay;
  float showTime = 0;  // seconds since start at which the object shows

  // Above 0: the object's drawing is hidden for `seconds`. 0 or less does nothing.
  void SetRenderDelay(float seconds);
  // Whether the widgets of the object are drawn (the renderer is on).
  bool renderer_visible() const;

 protected:
  void Update() override;

 private:
  void SetRendererVisible(bool visible);
};

}  // namespace core
