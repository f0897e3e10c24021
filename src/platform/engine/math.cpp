/*
 * Builds, combines and applies rotations as quaternions and converts them to and from Euler
 * angles. FromEuler and ToEuler share one order, Z then X then Y, and the matrix entries in
 * ToEuler hold for that order alone. Near-zero lengths yield the identity instead of a division by
 * zero.
 */
#include "platform/engine/math.h"

#include <algorithm>
#include <numbers>

namespace platform::engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Maps an angle into [0, 360): 725 gives 5 and -90 gives 270.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f - 1e-4f) d = 0;  // -0.00001 wraps to 0, not 359.99999
  return d;
}

}  // namespace

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  float len = axis.Length();
  if (len < 1e-12f) return Identity();
  float half = degrees * kDegToRad * 0.5f;
  // Dividing by the length here lets callers pass an axis that is not a unit vector.
  float s = std::sin(half) / len;
  return {std::cos(half), axis.x * s, axis.y * s, axis.z * s};
}

Quat Quat::FromEuler(Vec3 degrees) {
  // q = qy * qx * qz: Z is applied first, then X, then Y.
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
         AngleAxis(degrees.z, {0, 0, 1});
}

Quat Quat::Normalized() const {
  float n = std::sqrt(w * w + x * x + y * y + z * z);
  if (n < 1e-12f) return Identity();
  return {w / n, x / n, y / n, z / n};
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
          w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

// Expects a unit quaternion; any other length distorts the result.
Vec3 Quat::Rotate(Vec3 v) const {
  // v' = v + 2w(q x v) + 2 q x (q x v)
  Vec3 q{x, y, z};
  auto cross = [](Vec3 a, Vec3 b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  Vec3 t = cross(q, v) * 2.0f;
  return v + t * w + cross(q, t);
}

Vec3 Quat::ToEuler() const {
  Quat q = Normalized();
  // Rotation matrix entries needed for R = Ry * Rx * Rz.
  float m02 = 2 * (q.x * q.z + q.w * q.y);
  float m12 = 2 * (q.y * q.z - q.w * q.x);
  float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  float m10 = 2 * (q.x * q.y + q.w * q.z);
  float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
  float m20 = 2 * (q.x * q.z - q.w * q.y);
  // -m12 is the sine of X; rounding can push it just past 1, where asin would return NaN.
  float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey;
  float ez;
  // From about 89.7 degrees of X on, Y and Z turn about nearly the same axis and cannot be told
  // apart.
  if (std::fabs(sx) < 0.99999f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Gimbal lock: put the whole turn into Y.
    ey = std::atan2(-m20, m00);
    ez = 0;
  }
  return {Wrap360(ex * kRadToDeg), Wrap360(ey * kRadToDeg), Wrap360(ez * kRadToDeg)};
}

float AngleBetween(const Quat& a, const Quat& b) {
  Quat d = a.Normalized().Inverse() * b.Normalized();
  // q and -q are the same rotation, so the sign of w is dropped: 0.7071 gives 2 * 45 = 90 degrees.
  float cw = std::clamp(std::fabs(d.w), 0.0f, 1.0f);
  return 2.0f * std::acos(cw) * kRadToDeg;
}

}  // namespace platform::engine
