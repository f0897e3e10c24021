#pragma once

// The arithmetic of the bet controls of the banker tables (Ba Cay / Bai Cao and Xi Dach): the
// slider's ceiling, steps and amount, the slider floor written back for the next frame, and the
// chips a stake is drawn with. Pure functions; the two tables differ only by `LuatThanhTruot`.
// Every server value that is divided by or multiplied with is guarded here: a table bet below 1
// counts as 1, 0 steps give 0 without dividing, a maximum multiple below 1 sets no floor, and
// products beyond 64 bits saturate.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace banker {

// Where the two banker tables' sliders differ.
struct LuatThanhTruot {
  // Xi Dach: at slider value exactly 1 the amount is the ceiling itself, not a multiple of the bet.
  bool tran_khi_day = false;
  // The lowest slider value. Ba Cay raises any value below it; Xi Dach only a value of exactly 0.
  float san = 0.05f;
  bool san_chi_khi_bang_khong = false;
  // How far each chip of a denomination stack sits above the one below it.
  float do_cao_chip = 5;
};

inline constexpr LuatThanhTruot kLuatBaCay{};
inline constexpr LuatThanhTruot kLuatXiDach{
    .tran_khi_day = true, .san = 0.05f, .san_chi_khi_bang_khong = true, .do_cao_chip = 3};

// The slider of a fresh table has this many steps until the first frame of betting sets them.
inline constexpr int32_t kSoBuocBanDau = 50;

// The table bet as the slider uses it: at least 1.
int64_t CuocBanHopLe(int64_t bet);

// The largest stake: the smaller of bet x max multiple and the seat's gold plus its stake of this
// round (a stake replaces the round stake, so that counts as available). Never below 0.
int64_t TranCuoc(int64_t bet, int32_t he_so_toi_da, int64_t gold, int64_t bet_round);

// The slider's number of steps for a ceiling: ceiling / bet, whole division, capped to int.
int32_t SoBuoc(int64_t ceiling, int64_t bet);

// The step the slider value `value` stands on among `steps`: value / (1 / steps) in single
// precision, rounded to the nearest whole number with halves to the even neighbour. 0 for 0 steps.
int64_t BuocChon(float value, int32_t steps);

// What one frame of betting computes: the slider's steps and the amount it shows and sends.
struct KetQuaThanhTruot {
  int32_t so_buoc = 0;
  int64_t tien_cuoc = 0;
};
KetQuaThanhTruot TinhThanhTruot(float value, int64_t bet, int32_t he_so_toi_da, int64_t gold,
                                int64_t bet_round, const LuatThanhTruot& luat);

// The slider value for the next frame: raised to 1 / max multiple (only when that is at least 1),
// then to the table's floor.
float GioiHanThanhTruot(float value, int32_t he_so_toi_da, const LuatThanhTruot& luat);

// Ba Cay draws a stake with a random number of chips whose range grows with the amount
// (upper bound included), each with a random picture from "Chip1" to "Chip13".
std::pair<int, int> KhoangSoChipBaCay(int64_t amount);
inline constexpr int kSoHinhChip = 13;

}  // namespace banker
