#pragma once

#include <cstdint>
#include <memory>

namespace platform::engine {

// The wall clock behind real-time waits and the tick count. Injectable so that tests (and the
// stepped harness) move it by hand instead of waiting.
class RealClock {
 public:
  virtual ~RealClock() = default;
  // Seconds since an arbitrary fixed origin; never goes backwards.
  virtual double NowSeconds() const = 0;
};

// The process's monotonic clock.
class SteadyRealClock final : public RealClock {
 public:
  double NowSeconds() const override;
};

// A clock that moves only when told to.
class ManualRealClock final : public RealClock {
 public:
  double NowSeconds() const override { return now_; }
  void Advance(double seconds) {
    if (seconds > 0) now_ += seconds;
  }

 private:
  double now_ = 0;
};

// The frame clock. Scaled time moves by delta * time scale each frame (a scale of 0 freezes it and
// everything waiting on it); unscaled time moves by the frame's real delta.
class Clock {
 public:
  explicit Clock(std::shared_ptr<RealClock> real);

  double time() const { return time_; }
  double delta_time() const { return delta_; }
  double time_scale() const { return time_scale_; }
  // Negative scales are taken as 0.
  void set_time_scale(double scale) { time_scale_ = scale > 0 ? scale : 0; }
  double unscaled_time() const { return unscaled_time_; }
  double unscaled_delta_time() const { return unscaled_delta_; }
  // Frames run so far; the frame being run counts.
  uint64_t frame_count() const { return frame_count_; }
  // Seconds of the real clock since the world was made (moves during a frame too).
  double realtime_since_startup() const;
  // Monotonic milliseconds of the real clock since the world was made.
  int64_t tick_count_ms() const;

  RealClock& real_clock() const { return *real_; }

 private:
  friend class World;
  void BeginFrame(double unscaled_dt);

  std::shared_ptr<RealClock> real_;
  double real_origin_ = 0;
  double time_ = 0;
  double delta_ = 0;
  double time_scale_ = 1;
  double unscaled_time_ = 0;
  double unscaled_delta_ = 0;
  uint64_t frame_count_ = 0;
};

}  // namespace platform::engine
