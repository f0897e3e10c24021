#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/math.h"

namespace platform::ui {

using engine::Color;
using engine::Vec3;

// A point or an offset in a plane: widget units, or pixels on the screen.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_in, float y_in) : x(x_in), y(y_in) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

// An axis-aligned rectangle, edges included.
struct Rect {
  float x_min = 0;
  float y_min = 0;
  float x_max = 0;
  float y_max = 0;

  static constexpr Rect FromCenter(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, center.x + size.x / 2,
            center.y + size.y / 2};
  }
  constexpr float width() const { return x_max - x_min; }
  constexpr float height() const { return y_max - y_min; }
  constexpr Vec2 center() const { return {(x_min + x_max) / 2, (y_min + y_max) / 2}; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x_min && p.x <= x_max && p.y >= y_min && p.y <= y_max;
  }
  // The smallest rectangle holding both.
  constexpr Rect Union(const Rect& o) const {
    return {std::min(x_min, o.x_min), std::min(y_min, o.y_min), std::max(x_max, o.x_max),
            std::max(y_max, o.y_max)};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Where a widget's own origin sits on its rectangle.
enum class Pivot {
  kTopLeft,
  kTop,
  kTopRight,
  kLeft,
  kCenter,
  kRight,
  kBottomLeft,
  kBottom,
  kBottomRight,
};

// The pivot as a fraction of the rectangle: x 0 at the left edge, 1 at the right; y 0 at the
// bottom edge, 1 at the top.
constexpr Vec2 PivotOffset(Pivot pivot) {
  switch (pivot) {
    case Pivot::kTopLeft:
      return {0, 1};
    case Pivot::kTop:
      return {0.5f, 1};
    case Pivot::kTopRight:
      return {1, 1};
    case Pivot::kLeft:
      return {0, 0.5f};
    case Pivot::kCenter:
      return {0.5f, 0.5f};
    case Pivot::kRight:
      return {1, 0.5f};
    case Pivot::kBottomLeft:
      return {0, 0};
    case Pivot::kBottom:
      return {0.5f, 0};
    case Pivot::kBottomRight:
      return {1, 0};
  }
  return {0.5f, 0.5f};
}

// A colour from 0..255 channels.
constexpr Color Rgba255(int r, int g, int b, int a = 255) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Colour components multiplied (a tint).
constexpr Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

inline bool NearlyEqual(Color a, Color b, float tolerance = 1e-3f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

}  // namespace platform::ui
