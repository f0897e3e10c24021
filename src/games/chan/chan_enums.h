#pragma once

// Wire values of the Chan table's messages.

#include <cstdint>

namespace games::chan {

// The table's state in the join reply: the client keeps no copy, it only restores from it.
enum class TrangThaiBanChan : uint8_t {
  KhongCoNguoiNgoi = 0,
  ChoDuNguoi = 1,
  DemNguocVaoVanMoi = 2,
  DangChoi = 3,
  ChoBaoChiu = 4,
  ChoBaoU = 5,
  ChoXuongCuoc = 6,
  LangKiemTraCuoc = 7,
  ChoBocCai = 8,
  ChoTraCua = 9,
  KetThucVanChoi = 10,
  HoaCaLang = 11,
};

// What follows a draw or a discard: play goes on, or the table waits for a u or a chiu.
enum class MoNocCoThe : int32_t {
  DanhTiep = 0,
  ChoU = 1,
  ChoChiu = 2,
};

}  // namespace games::chan
