/*
 * Measures real time from the clock's construction and advances scaled and unscaled frame time by
 * the delta passed to BeginFrame.
 */
#include "platform/engine/clock.h"

#include <chrono>
#include <cmath>

namespace platform::engine {

double SteadyRealClock::NowSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock::Clock(std::shared_ptr<RealClock> real) : real_(std::move(real)) {
  if (!real_) real_ = std::make_shared<SteadyRealClock>();
  real_origin_ = real_->NowSeconds();
}

double Clock::realtime_since_startup() const { return real_->NowSeconds() - real_origin_; }

int64_t Clock::tick_count_ms() const {
  // The small addition stops a reading such as 2.9999999999 ms from being floored to 2.
  return static_cast<int64_t>(std::floor(realtime_since_startup() * 1000.0 + 1e-6));
}

void Clock::BeginFrame(double unscaled_dt) {
  // Written as a negation so that NaN also becomes 0.
  if (!(unscaled_dt > 0)) unscaled_dt = 0;
  unscaled_delta_ = unscaled_dt;
  delta_ = unscaled_dt * time_scale_;
  time_ += delta_;
  unscaled_time_ += unscaled_dt;
  ++frame_count_;
}

}  // namespace platform::engine
