#include "platform/ui/collider.h"

#include <cmath>

#include "platform/engine/object.h"

namespace platform::ui {

bool BoxCollider::ContainsWorldPoint(Vec3 world_point) const {
  const Object& o = object();
  // Bring the point to the box's plane, then into its local space.
  Vec3 origin = o.TransformPoint(center);
  world_point.z = origin.z;
  Vec3 local = o.InverseTransformPoint(world_point);
  float half_x = std::fabs(size.x) / 2;
  float half_y = std::fabs(size.y) / 2;
  // A tolerance for the float error of the round trip through the transforms.
  constexpr float kSlack = 1e-3f;
  return std::fabs(local.x - center.x) <= half_x + kSlack &&
         std::fabs(local.y - center.y) <= half_y + kSlack;
}

Vec3 BoxCollider::world_center() const { return object().TransformPoint(center); }

}  // namespace platform::ui
