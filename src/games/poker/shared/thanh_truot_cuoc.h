#pragma once

// The raise slider's arithmetic, apart from the widgets so that it can be checked on its own: from
// the slider value, the user's gold, the table bet and the amount to call it gives the slider's
// step count, the amount shown and sent, whether that is all-in, and the value the slider must be
// lifted to (its minimum).

#include <cstdint>

namespace games::poker {

struct ThanhTruotCuoc {
  // False when the gold or the bet is 0 or less: nothing is computed and OK stays hidden.
  bool hop_le = false;
  // The widget's step count (gold / bet, held to what an int counts).
  int32_t steps = 0;
  // The slider's share of gold / bet, in 64 bits.
  int64_t units = 0;
  // The amount the label shows and a confirm sends: never above the gold. It is 0 below the
  // first step (or when rounding to 50 takes it there), which nothing sends.
  int64_t TienCuocSlider = 0;
  // The amount is the whole gold: confirming sends all-in.
  bool all_in = false;
  // The slider value after the minimum (and, in Lieng and Xi To, the 0.05 floor).
  float value_after = 0;
};

// `floor_005` is Lieng's and Xi To's lift of a value below 0.05.
ThanhTruotCuoc TinhThanhTruotCuoc(float value, int64_t gold, int64_t bet, int64_t to_call,
                                  bool floor_005);

}  // namespace games::poker
