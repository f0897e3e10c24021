#pragma once

// Two loops timed side by side in the same run: rounds alternate between them, so a machine
// busy with other work slows both alike, and the medians give the ratio a benchmark stands for.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace bench {

struct PairTiming {
  double a_ns = 0;  // median per call of `a`
  double b_ns = 0;  // median per call of `b`
  double ratio() const { return b_ns > 0 ? a_ns / b_ns : 0; }
};

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// `rounds` rounds of `calls` calls of each; the median of the per-call times of each.
inline PairTiming TimeSideBySide(const std::function<void()>& a, const std::function<void()>& b,
                                 int calls, int rounds = 15) {
  using Clock = std::chrono::steady_clock;
  auto per_call = [calls](const std::function<void()>& fn) {
    const auto start = Clock::now();
    for (int i = 0; i < calls; ++i) fn();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / calls;
  };
  std::vector<double> as, bs;
  for (int r = 0; r < rounds; ++r) {
    as.push_back(per_call(a));
    bs.push_back(per_call(b));
  }
  return {Median(as), Median(bs)};
}

}  // namespace bench
