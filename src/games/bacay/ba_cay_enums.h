#pragma once

// The wire values of the Ba Cay and Bai Cao table: the join reply's keys, the round messages'
// keys, the bet request's keys and action, and a reader of a message's parallel arrays that keeps
// only the entries every array holds.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "platform/messaging/value.h"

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

// The keys of the round's replies and events (deal 26, bet 48, result 29).
enum class PhanHoiLuotChoiBaCay : uint8_t {
  BaiNCChinh = 3,
  ThoiGianLatBai = 5,
  // The flip event (118): the player and his cards; key 20 is then his points alone.
  IDNCLatBai = 6,
  BaiNCVuaLat = 7,
  IDNguoiVuaCuoc = 8,
  SoDuNgVuaCuoc = 9,
  SoGoldCuoc = 10,
  DSIDNguoiChoi = 14,
  TongDiemNCChinh = 18,
  DSSoGoldCuaNC = 21,
  DSSoGoldNCDatCuoc = 24,
  // The result event (29).
  IDChuong = 11,
  DSIDThua = 12,
  DSIDNguoiThang = 13,
  IDNgAnGa = 16,
  SoGoldNCAnGa = 17,
  BaiTatCaNC = 19,
  TongDiemTatCaNC = 20,
  DSGoldThang = 22,
  SoGoldThang = 23,
  SoGoldChuongPhaiTra = 25,
  SoGoldChuongThang = 26,
  DSIDHoa = 27,
  DSGoldTraNguoiHoa = 28,
  DSHeSo = 30,
  DSSoGoldDatLai = 31,
  DSKQBaCay = 32,
  ChuongPhaiTraTien = 33,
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

// The bet request (48).
enum class ThamSoDatCuoc : uint8_t { HanhDong = 0, LoaiHanhDongCuoc = 1, SoGold = 2 };
enum class LoaiHanhDongBaCay : uint8_t { DatCuoc = 1 };

constexpr uint8_t Key(ThamSoBanChoiBaCay k) { return static_cast<uint8_t>(k); }
constexpr uint8_t Key(PhanHoiLuotChoiBaCay k) { return static_cast<uint8_t>(k); }

// Integer arrays read side by side, whole entries only (see net::detail::ParallelIntegers).
using MangSongSong = net::detail::ParallelIntegers;
inline MangSongSong DocMangSongSong(const platform::messaging::ParameterTable& p,
                                    std::initializer_list<uint8_t> keys, net::HanhDong tag) {
  return net::detail::ReadParallelIntegers(p, keys, static_cast<int32_t>(tag));
}

// The cards record of a message (a JSON text of one card array per player), or nothing when the
// key is missing or the text does not decode (logged).
std::optional<std::vector<std::vector<int32_t>>> DocBaiNguoiChoi(
    const platform::messaging::ParameterTable& p, uint8_t key, net::HanhDong tag);

// Logs once that `what` of message `tag` was skipped.
void BoQua(net::HanhDong tag, std::string_view what);

}  // namespace bacay
