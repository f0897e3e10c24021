#include "games/poker/shared/thanh_truot_cuoc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "table/popup_mua_vao_ngoi_xuong.h"

namespace games::poker {

namespace {

// The slider's share of `steps` as a whole number of bets: single precision, ties to the even
// number (the slider's own arithmetic), held inside 0..steps. A stack of more than 2^31 bets
// keeps its count in 64 bits, so the amount follows the slider over the whole stack.
int64_t SoBuoc(float value, int64_t steps) {
  const float units = std::nearbyint(value / (1.0f / static_cast<float>(steps)));
  if (!(units > 0)) return 0;  // below the first step, or not a number
  // The float of `steps` may round above it (at most to 2^63), so the comparison comes first.
  if (units >= static_cast<float>(steps)) return steps;
  return std::min(static_cast<int64_t>(units), steps);
}

}  // namespace

ThanhTruotCuoc TinhThanhTruotCuoc(float value, int64_t gold, int64_t bet, int64_t to_call,
                                  bool floor_005) {
  ThanhTruotCuoc out;
  out.value_after = value;
  if (gold <= 0 || bet <= 0) return out;
  out.hop_le = true;
  const int64_t steps = gold / bet;
  // The widget counts its steps in an int; past that its positions are as good as continuous.
  out.steps = static_cast<int32_t>(std::min<int64_t>(steps, std::numeric_limits<int32_t>::max()));
  if (steps > 0) out.units = SoBuoc(value, steps);
  // units <= gold / bet, so the product stays within the gold.
  int64_t amount = table::Popup_MuaVaoNgoiXuong::LamTronTien(bet * out.units, 50);
  // Near the top the slider means the whole stack; rounding up to 50 may also pass the stack.
  // Either way the amount is the gold, sent as all-in, and the label shows what is sent.
  if (std::fabs(value) > 0.97f || amount > gold) amount = gold;
  out.TienCuocSlider = amount;
  out.all_in = amount == gold;
  // The call plus one bet, as a share of the gold; summed in double so that no pair of server
  // amounts can overflow.
  const double lowest = static_cast<double>(to_call) + static_cast<double>(bet);
  const float minimum = static_cast<float>(lowest / static_cast<double>(gold));
  if (out.value_after < minimum) out.value_after = minimum;
  if (floor_005 && std::fabs(out.value_after) < 0.05f) out.value_after = 0.05f;
  return out;
}

}  // namespace games::poker
