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

// The keys of a payment into the kitty (event VaoGa 135).
enum class VaoGa : uint8_t {
  DsIdNguoiChoi = 1,
  TienVaoGaDauVan = 2,
  TienVaoGa = 3,
  DsTienNguoiChoi = 4,
  LyDoVaoGa = 5,
  QuanBaiNhaiHoacChiu = 6,
  TongTienPotGa = 7,
  IDDacBiet = 8,
};

// Why players pay into the kitty.
enum class LyDoVaoGa : uint8_t {
  GopGaBatDauGame = 0,
  GopGaNhai = 1,
  GopGaChiu = 2,
};

// The features of a winning hand a winner calls, by their wire numbers.
enum class XuongCuoc : int32_t {
  Xuong = 0,
  Thong = 1,
  Chi = 2,
  ThienU = 3,
  DiaU = 4,
  Chiu = 5,
  ChiuU = 6,
  CoAnBon = 7,
  UBon = 8,
  ThienKhai = 9,
  BachThu = 10,
  BachThuChi = 11,
  ThapThanh = 12,
  BachDinh = 13,
  TamDo = 14,
  KinhTuChi = 15,
  Leo = 16,
  Tom = 17,
  HoaRoiCuaPhat = 18,
  NhaLauXeHoiHoaDaoDonTet = 19,
  CaLoiChanDinh = 20,
  NguOngBatCa = 21,
  CaNhayManThuyen = 22,
  PhaThien = 23,
  CuocDatTrongHoa = 24,
  ChuaDoNatHoa = 25,
};
inline constexpr int32_t kSoCuoc = 26;

// How the server judged a call (key 54 of the calling result).
enum class LoaiXuongCuoc : uint8_t {
  XuongDung = 0,
  XuongDungThieu = 1,
  XuongSaiThieu = 2,
  XuongSaiThua = 3,
  XuongSaiCaThuaVaThieu = 4,
};

}  // namespace games::chan
