#pragma once

#include <functional>

namespace platform::tween {

// Easing curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1).
enum class Ease {
  kLinear,
  kInQuad,
  kOutQuad,  // the default: fast at the start, slowing to a stop
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInOutSine,
  kOutBack,  // overshoots a little before settling
};

float Evaluate(Ease ease, float t);

// A custom curve; used in place of the Ease when set.
using Curve = std::function<float(float)>;

}  // namespace platform::tween
