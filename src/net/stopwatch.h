#pragma once

// A stopwatch over a millisecond clock, like the platform's: Start and Stop accumulate running
// time, Reset stops it and clears it. Not thread-safe: its owner guards it.

#include <cstdint>
#include <functional>

namespace net {

class Stopwatch {
 public:
  explicit Stopwatch(std::function<int64_t()> now_ms) : now_ms_(std::move(now_ms)) {}

  void Start() {
    if (running_) return;
    running_ = true;
    started_ms_ = now_ms_();
  }
  void Stop() {
    if (!running_) return;
    accumulated_ms_ += now_ms_() - started_ms_;
    running_ = false;
  }
  void Reset() {
    running_ = false;
    accumulated_ms_ = 0;
  }
  bool running() const { return running_; }
  int64_t ElapsedMilliseconds() const {
    return accumulated_ms_ + (running_ ? now_ms_() - started_ms_ : 0);
  }

 private:
  std::function<int64_t()> now_ms_;
  bool running_ = false;
  int64_t started_ms_ = 0;
  int64_t accumulated_ms_ = 0;
};

}  // namespace net
