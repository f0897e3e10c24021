/*
 * Works out a panel's effective alpha and its clip region, converting between the panel's local
 * units and world space through its object's transform.
 */
#include "platform/ui/panel.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/ui/widget.h"

namespace platform::ui {

void Panel::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

float Panel::final_alpha() const {
  float factor = alpha_;
  // A widget on the same object dims the panel too; the walk above starts at the parent, so
  // nothing is counted twice.
  if (auto* w = GetComponent<Widget>()) factor *= w->alpha();
  return factor * AlphaFactor(object().parent());
}

Rect Panel::local_clip_rect() const {
  return Rect::FromCenter(base_clip_center + clip_offset, base_clip_size);
}

bool Panel::ContainsWorldPoint(Vec3 world_point) const {
  if (!clips()) return true;
  const Object& o = object();
  // Moves the point to the panel's own world z before the conversion.
  world_point.z = o.position().z;
  Vec3 local = o.InverseTransformPoint(world_point);
  return local_clip_rect().Contains({local.x, local.y});
}

Vec3 Panel::world_clip_center() const {
  Vec2 c = base_clip_center + clip_offset;
  return object().TransformPoint({c.x, c.y, 0});
}

}  // namespace platform::ui
