/*
 * Maps progress to eased progress with one formula per curve; t is not clamped, so callers keep it
 * within 0 to 1.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace platform::tween {

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInQuad:
      return t * t;
    case Ease::kOutQuad:
      return t * (2 - t);
    case Ease::kInOutQuad:
      // The halves meet at 0.5: 2 * 0.25 and -1 + 3 * 0.5 both give 0.5.
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::kInCubic:
      return t * t * t;
    case Ease::kOutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::kInOutCubic:
      return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    case Ease::kInOutSine:
      return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
    // At t = 0.5, u is -0.5 and the result 1 - 0.338 + 0.425 = 1.088, past the end.
    case Ease::kOutBack: {
      constexpr float c1 = 1.70158f;
      constexpr float c3 = c1 + 1;
      float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
  }
  return t;
}

}  // namespace platform::tween
