#include "games/poker/shared/thanh_truot_cuoc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "table/popup_mua_vao_ngoi_xuong.h"

namespace games::poker {

ThanhTruotCuoc TinhThanhTruotCuoc(float value, int64_t gold, int64_t bet, int64_t to_call,
                                  bool floor_005) {
  ThanhTruotCuoc out;
  out.value_after = value;
  if (gold <= 0 || bet <= 0) return out;
  out.hop_le = true;
  const int64_t steps = gold / bet;
  out.steps = static_cast<int32_t>(std::min<int64_t>(steps, std::numeric_limits<int32_t>::max()));
  if (steps > 0) {
    // Single precision, ties to the even number of units (the slider's own arithmetic).
    const float units = std::nearbyint(value / (1.0f / static_cast<float>(steps)));
    out.units = static_cast<int32_t>(std::clamp(units, 0.0f, static_cast<float>(out.steps)));
  }
  int64_t amount = table::Popup_MuaVaoNgoiXuong::LamTronTien(bet * out.units, 50);
  // Near the top the slider means the whole stack; rounding up to 50 may also pass the stack.
  // Either way the amount is the gold, sent as all-in, and the label shows what is sent.
  if (std::fabs(value) > 0.97f || amount > gold) amount = gold;
  out.TienCuocSlider = amount;
  out.all_in = amount == gold;
  const float minimum =
      static_cast<float>(static_cast<double>(to_call + bet) / static_cast<double>(gold));
  if (out.value_after < minimum) out.value_after = minimum;
  if (floor_005 && std::fabs(out.value_after) < 0.05f) out.value_after = 0.05f;
  return out;
}

}  // namespace games::poker
