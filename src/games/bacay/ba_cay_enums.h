#pragma once

// The wire values of the Ba Cay and Bai Cao table: the join reply's keys, the kitty payment's and
// the summary's; the round messages' keys and the readers are the banker tables' (ban_cai_doc.h).

#include <cstdint>

#include "games/banker/ban_cai_doc.h"

namespace bacay {

// The join reply (9) of the Ba Cay and Bai Cao table.
enum class ThamSoBanChoiBaCay : uint8_t {
  HanhDong = 0,
  TrangThaiBanChoi = 4,
  LoaiGame = 5,
  DSIDNguoiChoi = 8,
  IDChuong = 15,
  TurnTime = 16,
  DSIDNCDaDatCuoc = 19,
  MangBaiDuocChia = 20,
  SoGoldTrongGa = 23,
  SoGoldNCDat = 24,
  VongChoi = 25,
  MangLaBaiNguoiChoi = 26,
  TongDiemTatCaNC = 27,
  TongDiemCuaNCChinh = 28,
  HeSoTangCuocToiDa = 29,
  DSIDGopGa = 30,
  SoGoldThangThua = 31,
  DSKQBaCay = 33,
  DSHeSo = 34,
  TienGaTongKet = 35,
  TienCuocTongKet = 36,
  TienDeTongKet = 37,
  TongTienKQ = 38,
};

// The kitty payment event (117).
enum class ThamsoGopGaChung : uint8_t {
  IDNguoiGopGa = 1,
  SoGoldTrongGa = 2,
  SoGoldGop = 3,
  SoGoldNCSauKhiGop = 4,
};
constexpr uint8_t Key(ThamsoGopGaChung k) { return static_cast<uint8_t>(k); }

// The summary reply (46).
enum class KetThucVanDauBaCay : uint8_t { LaChuong = 1, TienGa = 2, TienCuoc = 3, TienDe = 4, Tong = 5 };

constexpr uint8_t Key(ThamSoBanChoiBaCay k) { return static_cast<uint8_t>(k); }

// The banker tables' keys and readers, by their names here.
using banker::BoQua;
using banker::DocBaiNguoiChoi;
using banker::DocMangSongSong;
using banker::Key;
using banker::LaBai;
using banker::MangSongSong;
using banker::PhanHoiLuotChoiBaCay;
using banker::Uids;

}  // namespace bacay
