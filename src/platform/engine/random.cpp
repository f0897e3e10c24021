/*
 * Draws take a waiting scripted value first and use the generator only when their queue is empty,
 * so scripted draws do not advance its sequence. Integers, floats and points queue separately. The
 * half-open integer range goes through RangeInclusive and Value through the float Range, sharing
 * their queues and clamping.
 */
#include "platform/engine/random.h"

#include <algorithm>
#include <string>

#include "platform/engine/log.h"

namespace platform::engine {

Random::Random(uint64_t seed) : engine_(seed) {}

// Restarts the generator only; scripted values still queued come out before the new sequence.
void Random::Seed(uint64_t seed) { engine_.seed(seed); }

// Needs a non-empty ints_ and lo <= hi, both ensured by RangeInclusive.
int Random::ScriptedInt(int lo, int hi) {
  int v = ints_.front();
  ints_.pop_front();
  if (v < lo || v > hi) {
    LogWarning("random", "scripted value " + std::to_string(v) + " outside [" + std::to_string(lo) +
                             ", " + std::to_string(hi) + "], clamped");
    v = std::clamp(v, lo, hi);
  }
  return v;
}

int Random::Range(int min, int max_exclusive) {
  // An empty range uses up neither a scripted value nor a generator draw.
  if (max_exclusive <= min) return min;
  return RangeInclusive(min, max_exclusive - 1);
}

int Random::RangeInclusive(int min, int max) {
  if (max < min) std::swap(min, max);
  if (!ints_.empty()) return ScriptedInt(min, max);
  return std::uniform_int_distribution<int>(min, max)(engine_);
}

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  if (!floats_.empty()) {
    float v = floats_.front();
    floats_.pop_front();
    if (v < min || v > max) {
      LogWarning("random", "scripted value " + std::to_string(v) + " outside the range, clamped");
      v = std::clamp(v, min, max);
    }
    return v;
  }
  // Both ends included: draw on a closed grid of 2^24 steps.
  constexpr uint64_t kSteps = 1u << 24;
  // k may equal kSteps itself: over [0, 1], k = 2^23 gives 0.5 and k = 2^24 gives 1.
  uint64_t k = std::uniform_int_distribution<uint64_t>(0, kSteps)(engine_);
  return min + (max - min) * static_cast<float>(static_cast<double>(k) / kSteps);
}

float Random::Value() { return Range(0.0f, 1.0f); }

Vec3 Random::InsideUnitSphere() {
  if (!points_.empty()) {
    Vec3 p = points_.front();
    points_.pop_front();
    return p;
  }
  // Points are drawn in the enclosing cube and redrawn when outside the sphere, which keeps them
  // evenly spread: (0.9, 0.9, 0) has squared length 1.62 and is rejected.
  std::uniform_real_distribution<float> d(-1.0f, 1.0f);
  for (;;) {
    Vec3 p{d(engine_), d(engine_), d(engine_)};
    if (p.SquaredLength() <= 1.0f) return p;
  }
}

void Random::ScriptInts(std::initializer_list<int> values) {
  ints_.insert(ints_.end(), values.begin(), values.end());
}
void Random::ScriptFloats(std::initializer_list<float> values) {
  floats_.insert(floats_.end(), values.begin(), values.end());
}
void Random::ScriptPoints(std::initializer_list<Vec3> points) {
  points_.insert(points_.end(), points.begin(), points.end());
}

}  // namespace platform::engine
