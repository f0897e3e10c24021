#pragma once

// The wire values of the Xi Dach table: the round state, the actions the server offers, the hand
// types and results, and the keys of the join reply and of the round's messages.

#include <cstdint>
#include <string_view>

namespace xidach {

// The round as the join reply (key 31) tells it.
enum class TrangThaiBanXizach : uint8_t {
  ChoNguoiChoi = 0,
  DemNguocVaoVanMoi = 1,
  DangChoi = 2,  // cards dealt, players acting
  KetThuc = 3,
  DatCuoc = 4,  // betting
  CaiXetBai = 5,  // the banker is checking
  TinhKetQua = 6,
};

// An action the server offers the user.
enum class HanhDongXiDach : int32_t { RutBai = 0, Dang = 1, Xet = 2, XetHet = 3 };

enum class XiDachHandTypes : uint8_t {
  None = 0,
  ChuaDuTuoi = 1,  // not yet old enough to stand
  Quac = 2,
  TongDiem = 3,  // a plain total: no type shown
  NguLinh = 4,
  Xizach = 5,
  XiBang = 6,
};

// A player's result against the banker.
enum class TrangThaiThangThuaXiDach : int32_t { Thang = 0, Thua = 1, Hoa = 2, None = 3 };

// The join reply (9).
enum class ThamSoBanChoiXiDach : uint8_t {
  TrangThaiBanChoi = 4,
  DSIDNguoiChoi = 8,
  IDChuBan = 15,
  TurnTime = 16,
  ThoiGianConLaiCuaLuot = 17,
  IDNguoiDenLuot = 19,
  MangBaiDuocChia = 20,
  MangLaBaiNguoiChoi = 23,
  CacHanhDongCuaLuot = 24,
  DSTongDiemBaiNC = 25,
  DSKieuBaiXiDach = 26,
  DSSoGoldThangThua = 27,
  HeSoTangCuocToiDa = 28,
  DSSoGoldCuoc = 29,
  DSKetQua = 30,
  TrangThaiBanXizach = 31,
  DSIDDangChoi = 33,
};

// The deal reply (26).
enum class ThamSoChiaBaiXiDach : uint8_t {
  DSIDNC = 1,
  BaiNCChinhDuocChia = 2,
  TurnTime = 4,
  DSIDBaiDacBiet = 5,
  DSBaiDacBiet = 6,
  DSKieuBaiDacBiet = 7,
  TongDiem = 12,
  KieuBai = 13,
  CacHanhDong = 14,
  CacIDDuocChoi = 15,
};

// A draw (event and response 150).
enum class ThamSoRutThemBaiXiDach : uint8_t {
  IDRut = 1,
  BaiRutDuoc = 2,
  CacHanhDong = 3,
  TongDiem = 6,
  KieuBai = 7,
};

// A stand (event and response 151).
enum class ThamSoDangXiDach : uint8_t {
  IDDenLuot = 1,
  TurnTime = 2,
  CacHanhDong = 3,
  TongDiem = 4,
  KieuBai = 5,
  IDDang = 6,
};

// A check of one player or of all (events 152 and 153).
enum class ThamSoXetXiDach : uint8_t {
  DSIDXet = 1,
  MangBaiNC = 2,
  DSKieuBai = 3,
  DSTongDiem = 4,
  DSKQThangThua = 8,
  IDChuong = 9,
  MangBaiCuaChuong = 10,
  TongDiemChuong = 11,
  KieuBaiChuong = 12,
};

// The result (event 29).
enum class ThamSoTinhKQXiDach : uint8_t {
  IDChuong = 1,
  DSIDThua = 2,
  DSIDNguoiThang = 3,
  DSIDHoa = 4,
  DSSoGoldThang = 5,
  DSSoGoldThua = 6,
  SoGoldChuongPhaiTra = 7,
  SogoldChuongThang = 8,
  DSSoGoldHoa = 9,
  DSGoldCuoi = 10,
  DSIDNC = 11,
};

template <class K>
constexpr uint8_t Key(K k) {
  return static_cast<uint8_t>(k);
}

// A hand type the wire may send outside the enumeration counts as None.
constexpr XiDachHandTypes KieuBaiTu(int64_t v) {
  return v >= 0 && v <= 6 ? static_cast<XiDachHandTypes>(v) : XiDachHandTypes::None;
}
// A result outside the enumeration counts as None.
constexpr TrangThaiThangThuaXiDach KetQuaTu(int64_t v) {
  return v >= 0 && v <= 3 ? static_cast<TrangThaiThangThuaXiDach>(v)
                          : TrangThaiThangThuaXiDach::None;
}

}  // namespace xidach
