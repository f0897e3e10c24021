#pragma once

// What the banker tables (Ba Cay / Bai Cao and Xi Dach) read and send alike: the stake request's
// keys and action, the stake event's keys, a reader of a message's parallel arrays that keeps only
// the entries every array holds, the cards record, and the conversions of the server's integer
// arrays to player ids and card numbers.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "platform/messaging/value.h"

namespace banker {

// The keys of the Ba Cay round's replies and events (deal 26, stake 48, result 29, flip 118).
// The stake event's three (8 to 10) are the Xi Dach table's too.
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
constexpr uint8_t Key(PhanHoiLuotChoiBaCay k) { return static_cast<uint8_t>(k); }

// The stake request (48), the same at both tables.
enum class ThamSoDatCuoc : uint8_t { HanhDong = 0, LoaiHanhDongCuoc = 1, SoGold = 2 };
enum class LoaiHanhDongBaCay : uint8_t { DatCuoc = 1 };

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

// The server's integers as player ids: one that does not fit is -1, which names no seat.
std::vector<int32_t> Uids(const std::vector<int64_t>& values);
// The server's integers as card numbers, held to 32 bits.
std::vector<int32_t> LaBai(const std::vector<int64_t>& values);

// A seated user: waiting for the round or playing it.
inline bool Ngoi(core::TrangThaiNguoiChoi s) {
  return s == core::TrangThaiNguoiChoi::NgoiCho || s == core::TrangThaiNguoiChoi::DangChoi;
}

}  // namespace banker
