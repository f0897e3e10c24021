#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

#include "platform/engine/math.h"

namespace platform::engine {

// The one random source of the program, with the ranges the game code uses. Tests seed it, or
// script the values it gives: scripted values come out first, in order, then the generator again.
class Random {
 public:
  explicit Random(uint64_t seed = 20240101);

  void Seed(uint64_t seed);

  // An integer in [min, max) (upper bound excluded); min when the range is empty.
  int Range(int min, int max_exclusive);
  // An integer in [min, max], both ends included.
  int RangeInclusive(int min, int max);
  // A float in [min, max], both ends included.
  float Range(float min, float max);
  // A float in [0, 1].
  float Value();
  // A point inside (or on) the sphere of radius 1.
  Vec3 InsideUnitSphere();

  // The next integer draws give these values (clamped into the asked range, with a log line
  // when one falls outside it).
  void ScriptInts(std::initializer_list<int> values);
  // The next float draws (Range(float, float) and Value()) give these values, clamped likewise.
  void ScriptFloats(std::initializer_list<float> values);
  // The next InsideUnitSphere draws give these points.
  void ScriptPoints(std::initializer_list<Vec3> points);
  bool scripted_empty() const { return ints_.empty() && floats_.empty() && points_.empty(); }

 private:
  int ScriptedInt(int lo, int hi);
  std::mt19937_64 engine_;
  std::deque<int> ints_;
  std::deque<float> floats_;
  std::deque<Vec3> points_;
};

}  // namespace platform::engine
