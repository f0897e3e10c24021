#pragma once

// The betting tables' action codes and the byte keys of the hand's messages: the bet response and
// the new-round event, the end of a hand, each winner's result and the early win.

#include <cstdint>

namespace games::poker {

// One numbering for the games: 0 to 4 are the player's actions (what the client sends), 5 the
// server's deal, 6 its result.
enum class LoaiHanhDongCuocPoker : int32_t { Fold, Check, Call, Raise, AllIn, PhatBai, TinhKQ };
enum class LoaiHanhDongCuocLieng : int32_t {
  BoBai,
  XemBai,
  TheoCuoc,
  TangCuoc,
  AllIn,
  PhatBai,
  TinhKQ
};

// Xi To's names for the same numbers; 7 is its extra card.
enum class LoaiHanhDongCuocXiTo : int32_t {
  BoBai,
  NhuongTo,
  TheoTo,
  TangTo,
  ToTatTay,
  PhatBai,
  TinhKQ,
  PhatThemBai
};

// Keys of the bet response and the new-round event.
enum class PhanHoiLuotChoiPoker : uint8_t {
  HanhDong = 0,
  TrangThaiLuot = 1,
  BaiNCChinh = 2,
  IDDealer = 3,
  IDBigBlind = 4,
  IDSmallBlind = 5,
  IDNext = 6,
  TurnTime = 7,
  TienTheoCuocToiThieu = 8,
  TongTienPotTrongVong = 9,
  IDNguoiVuaCuoc = 10,
  SoDuNgVuaCuoc = 11,
  TienCuocNguoiVuaDanh = 12,
  TienCuocTrongVong = 13,
  IDBoBai = 14,
  BaiChungTrenBan = 15,
  CacHanhDong = 16,
  TienTrongMoiPot = 17,
  DSIDNguoiChoi = 18,
};
enum class PhanHoiLuotChoiLieng : uint8_t {
  HanhDong = 0,
  TrangThaiLuot = 1,
  BaiNCChinh = 2,
  IDNext = 3,
  TurnTime = 4,
  TienTheoCuocToiThieu = 5,
  TongTienPotTrongVong = 6,
  IDNguoiVuaCuoc = 7,
  SoDuNgVuaCuoc = 8,
  TienCuocNguoiVuaDanh = 9,
  TienCuocTrongVong = 10,
  IDBoBai = 11,
  CacHanhDong = 12,
  TienTrongMoiPot = 13,
  DSIDNguoiChoi = 14,
  KieuBaiNCChinh = 15,
};

enum class PhanHoiLuotChoiXiTo : uint8_t {
  HanhDong = 0,
  TrangThaiLuot = 1,
  BaiNCChinh = 2,
  IDNext = 3,
  TurnTime = 4,
  TienTheoCuocToiThieu = 5,
  TongTienPotTrongVong = 6,
  IDNguoiVuaCuoc = 7,
  SoDuNgVuaCuoc = 8,
  TienCuocNguoiVuaDanh = 9,
  TienCuocTrongVong = 10,
  IDBoBai = 11,
  CacHanhDong = 12,
  TienTrongMoiPot = 13,
  DSIDNguoiChoi = 14,
  DSBaiPhatThem = 15,
  ThoiGianTayBai = 16,
};

// Keys of the end of a hand (event 46).
enum class PhanHoiKetThucGame : uint8_t {
  ID = 1,
  BaiTatCaNguoiChoi = 2,
  LayThemCardBoard = 3,
  CardBoard = 4,
  HandResult = 5,
  IDNguoiCuocCuoi = 6,
  HanhDongCuoc = 7,
  SoDuNguoiVuaCuoc = 8,
  TienChipNguoiVuaCuoc = 9,
  TienTrongMoiPot = 10,
};

// Keys of one winner's result (event 29).
enum class PhanHoiTinhKQPoker : uint8_t {
  ID = 1,
  ChipThang = 2,
  TongChipNC = 3,
  Mang5BaiWin = 4,
  HandResult = 5,
  MangViTriPotWin = 6,
  SoNguoiAnPot = 7,
};

// Keys of the early win (event 47) the tables read.
enum class ThamSoEarlyWin : uint8_t {
  IDNguoiVuaChoi = 5,
  IDNguoiThang = 6,
  SoChipThang = 7,
  TongChip = 8,
};

// Lieng's named hands; any other number is a point count.
enum class KieuBaiLieng : int32_t { Anh = 10, Lieng = 11, Sap = 12 };

constexpr uint8_t KhoaSo(auto key) { return static_cast<uint8_t>(key); }

}  // namespace games::poker
