#pragma once

#include <array>

// Sweeps of every k-card hand of the 52 card numbers. The sanitizer build defines a stride and
// visits every stride-th hand only; counts over all hands are checked when the stride is 1.
#ifndef CASINO_SWEEP_STRIDE
#define CASINO_SWEEP_STRIDE 1
#endif

namespace sweep {

inline constexpr int kStride = CASINO_SWEEP_STRIDE;
inline constexpr bool kFull = kStride == 1;

// Calls visit(std::array<int, 5>) for every five-card hand (ascending numbers), or every
// kStride-th one.
template <typename Visit>
void FiveCardHands(Visit&& visit) {
  long long counter = 0;
  std::array<int, 5> h{};
  for (h[0] = 0; h[0] < 48; ++h[0])
    for (h[1] = h[0] + 1; h[1] < 49; ++h[1])
      for (h[2] = h[1] + 1; h[2] < 50; ++h[2])
        for (h[3] = h[2] + 1; h[3] < 51; ++h[3])
          for (h[4] = h[3] + 1; h[4] < 52; ++h[4])
            if (counter++ % kStride == 0) visit(h);
}

// Calls visit(std::array<int, 3>) for every three-card hand.
template <typename Visit>
void ThreeCardHands(Visit&& visit) {
  std::array<int, 3> h{};
  for (h[0] = 0; h[0] < 50; ++h[0])
    for (h[1] = h[0] + 1; h[1] < 51; ++h[1])
      for (h[2] = h[1] + 1; h[2] < 52; ++h[2]) visit(h);
}

}  // namespace sweep
