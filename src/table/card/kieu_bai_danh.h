#pragma once

#include <cstdint>

namespace table {

// The combination of a play as the server numbers it (the `KieuBaiDanh` byte of the Tien Len and
// Sam play events). Not the rules engines' own type numbers, which differ for Sam.
enum class KieuBaiDanh : std::uint8_t {
  None = 0,
  MotLa = 1,
  BaiDoi = 2,
  BaiBa = 3,
  TuQuy = 4,
  Sanh = 5,
  BaDoiThong = 6,
  BonDoiThong = 7,
};

}  // namespace table
