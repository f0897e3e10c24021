#pragma once

#include <cmath>
#include <memory>

#include "platform/engine/clock.h"
#include "platform/engine/world.h"

namespace platform::engine {

// A world for tests: the real clock is a ManualRealClock that the frames move, the random source
// is seeded, and Step runs frames of exactly 1/60 s. Nothing waits on the wall clock.
class TestWorld {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit TestWorld(uint64_t seed = 1)
      : real_(std::make_shared<ManualRealClock>()), world_(std::make_unique<World>(real_)) {
    world_->random().Seed(seed);
  }

  World& world() { return *world_; }
  World* operator->() { return world_.get(); }
  ManualRealClock& real_clock() { return *real_; }

  // Runs as many 1/60 s frames as fit in `seconds` (rounded to the nearest frame; Step(1) is 60
  // frames, Step(0) none). The real clock moves with each frame.
  void Step(double seconds) { StepFrames(static_cast<int>(std::llround(seconds / kFrame))); }
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      real_->Advance(kFrame);
      world_->RunFrame(kFrame);
    }
  }
  // Moves the real clock without running a frame (a stall of the device).
  void AdvanceRealtime(double seconds) { real_->Advance(seconds); }

 private:
  std::shared_ptr<ManualRealClock> real_;
  std::unique_ptr<World> world_;
};

}  // namespace platform::engine
