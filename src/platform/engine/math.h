#pragma once

#include <cmath>

namespace platform::engine {

// A point, direction, Euler angle triple (degrees) or scale.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x_in, float y_in, float z_in = 0) : x(x_in), y(y_in), z(z_in) {}

  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr Vec3& operator*=(float s) { return *this = *this * s; }
  // Exact comparison; use ApproximatelyEqual for the engine's tolerant equality.
  constexpr bool operator==(const Vec3&) const = default;

  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SquaredLength() const { return x * x + y * y + z * z; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// Component-wise product (used for scales).
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The engine's vector equality: the difference is shorter than 0.00001.
inline bool ApproximatelyEqual(Vec3 a, Vec3 b) { return (a - b).SquaredLength() < 1e-10f; }

// A rotation. Euler angles follow the engine's convention: degrees, applied about Z, then X, then
// Y.
struct Quat {
  float w = 1;
  float x = 0;
  float y = 0;
  float z = 0;

  static constexpr Quat Identity() { return {}; }
  static Quat FromEuler(Vec3 degrees);
  static Quat AngleAxis(float degrees, Vec3 axis);
  // Euler angles in [0, 360).
  Vec3 ToEuler() const;
  Quat Inverse() const { return {w, -x, -y, -z}; }
  Quat Normalized() const;
  Quat operator*(const Quat& o) const;
  Vec3 Rotate(Vec3 v) const;
};

// Angle between two rotations in degrees (0..180).
float AngleBetween(const Quat& a, const Quat& b);

// A colour: red, green, blue and alpha from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace platform::engine
