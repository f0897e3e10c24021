/*
 * Turns a slider position into a stake. TinhThanhTruot takes the ceiling from TranCuoc, splits it
 * into steps with SoBuoc, finds the chosen step with BuocChon and multiplies it back into money.
 * GioiHanThanhTruot works on the slider value alone, and KhoangSoChipBaCay only on an amount to be
 * drawn; no state is kept between calls.
 */
#include "games/banker/cuoc_ban_cai.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "table/chips/chia_chip.h"
#include "table/popup_mua_vao_ngoi_xuong.h"

namespace banker {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

int64_t NhanBaoHoa(int64_t a, int64_t b) {
  if (a <= 0 || b <= 0) return 0;
  // Dividing first detects the overflow without causing it, since signed overflow is undefined.
  return a > kMax / b ? kMax : a * b;
}

}  // namespace

int64_t CuocBanHopLe(int64_t bet) { return bet < 1 ? 1 : bet; }

int64_t TranCuoc(int64_t bet, int32_t he_so_toi_da, int64_t gold, int64_t bet_round) {
  const int64_t by_table = NhanBaoHoa(CuocBanHopLe(bet), he_so_toi_da);
  const int64_t g = std::max<int64_t>(gold, 0);
  const int64_t r = std::max<int64_t>(bet_round, 0);
  const int64_t by_purse = g > kMax - r ? kMax : g + r;
  return std::max<int64_t>(0, std::min(by_table, by_purse));
}

int32_t SoBuoc(int64_t ceiling, int64_t bet) {
  const int64_t n = std::max<int64_t>(ceiling, 0) / CuocBanHopLe(bet);
  return static_cast<int32_t>(std::min<int64_t>(n, std::numeric_limits<int32_t>::max()));
}

int64_t BuocChon(float value, int32_t steps) {
  if (steps <= 0) return 0;
  const float n = value / (1.0f / static_cast<float>(steps));
  // nearbyint rounds halves to even under the default rounding mode.
  const double r = std::nearbyint(static_cast<double>(n));
  if (!std::isfinite(r) || r <= 0) return 0;
  return r >= static_cast<double>(steps) ? steps : static_cast<int64_t>(r);
}

KetQuaThanhTruot TinhThanhTruot(float value, int64_t bet, int32_t he_so_toi_da, int64_t gold,
                                int64_t bet_round, const LuatThanhTruot& luat) {
  const int64_t b = CuocBanHopLe(bet);
  const int64_t ceiling = TranCuoc(b, he_so_toi_da, gold, bet_round);
  KetQuaThanhTruot out;
  out.so_buoc = SoBuoc(ceiling, b);
  // Bet 100, multiple 10, gold 730 and round stake 50 give a ceiling of 780 and 7 steps. Value 0.6
  // is step 4, so 400; at 1 Ba Cay gets 700, Xi Dach the full 780.
  const int64_t n = BuocChon(value, out.so_buoc);
  out.tien_cuoc = table::Popup_MuaVaoNgoiXuong::LamTronTien(NhanBaoHoa(b, n), b);
  if (luat.tran_khi_day && value == 1.0f) out.tien_cuoc = ceiling;
  return out;
}

float GioiHanThanhTruot(float value, int32_t he_so_toi_da, const LuatThanhTruot& luat) {
  if (he_so_toi_da >= 1) {
    const float floor = 1.0f / static_cast<float>(he_so_toi_da);
    if (value < floor) value = floor;
  }
  // A multiple of 50 has already raised 0 to 0.02 here: Ba Cay lifts that to 0.05, Xi Dach keeps
  // it. Xi Dach's own floor therefore acts only when the multiple is below 1.
  if (luat.san_chi_khi_bang_khong) {
    if (value == 0) value = luat.san;
  } else if (std::fabs(value) < luat.san) {
    value = luat.san;
  }
  return value;
}

std::pair<int, int> KhoangSoChipBaCay(int64_t amount) {
  // From 10^15 up the stake's own scaling leaves it at 10^12 or more: the largest range.
  if (amount >= 1'000'000'000'000'000) return {7, 9};
  const int64_t scaled = table::QuyDoiTienChip(amount);
  if (scaled <= 900'000) return {3, 5};
  if (scaled <= 9'000'000) return {5, 7};
  if (scaled <= 9'000'000'000) return {6, 8};
  return {7, 9};
}

}  // namespace banker
