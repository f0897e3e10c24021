#pragma once

// The Oan Tu Ti table's wire values, its server keys, the sweep coefficient rows, and the small
// rules the table and its seats share: the opponent's side of a match-up, a sweep's multiplier,
// and the stake the slider gives. Nothing here touches the screen.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/protocol_enums.h"
#include "platform/messaging/value.h"
#include "platform/services/json_record.h"

namespace games::mini {

using net::KieuCuocOanTuTi;

// A seat's result; one byte on the wire.
enum class KetQuaOanTuTi : uint8_t {
  None = 0,
  Thua = 1,
  Hoa = 2,
  Thang = 3,
  SapLang3Nguoi = 4,
  SapLang4Nguoi = 5,
  SapLang5Nguoi = 6,
};

// The action kind inside the stake request.
enum class LoaiHanhDongOanTuTi : uint8_t { DatCuoc = 0, TinhKQ = 1 };

// Keys of the join reply that this table reads beside the base table's.
enum class ThamSoBanChoiOanTuTi : uint8_t {
  TrangThaiBanChoi = 4,
  DSMangTienGold = 11,
  IDChuBan = 15,
  TurnTime = 16,
  HeSoTangCuocToiDa = 23,
  DSSoGoldNCDatCuoc = 24,
  DSIDNCDaDatCuoc = 25,
  VongChoi = 26,
  DSKetQuaOanTuTi = 27,
  DSKieuChonCuoc = 28,
  DSSoGoldThangThua = 29,
  KieuCuocNCChinh = 30,
  HeSoAnSapLang = 31,
  HienThiHeSoAnSapLang = 32,
  KhoaBan = 33,
};

// Response 29.
enum class ThamSoTinhKetQuaOanTuTi : uint8_t { DSIDNC = 1, DSKieuCuocOanTuTi = 2, DSKetQuaOanTuTi = 3 };

// Event 46.
enum class ThamSoKetThucVanDauOanTuTi : uint8_t {
  DSIDNC = 1,
  DSKetQuaOanTuTi = 2,
  DSSoGoldThangThua = 3,
  DSSoGoldTongNC = 4,
};

// Requests 166 (key 1) and its response (keys 1 and 2).
enum class ThamSoChonKieuCuocOanTuTi : uint8_t { KieuCuoc = 1, TrangThai = 2 };

// The stake request 48.
enum class ThamSoDatCuocOanTuTi : uint8_t { LoaiHanhDong = 1, SoTienDatCuoc = 2 };

// One row of the sweep coefficient list: at a table of `SoNguoi` players a sweep wins `SoLanAn`
// times the stake.
struct HeSoAnSapLangOanTuTi {
  int32_t SoNguoi = 0;
  int32_t SoLanAn = 0;
  CASINO_JSON_FIELDS(HeSoAnSapLangOanTuTi, SoNguoi, SoLanAn)
};
using DanhSachHeSo = std::vector<HeSoAnSapLangOanTuTi>;

// The list from its JSON text (an array of rows); text that does not decode gives an empty list,
// logged, so sweeps then show x0.
DanhSachHeSo DocHeSoSapLang(std::string_view json);

// A wire value as a result; values outside the enumeration read as None.
KetQuaOanTuTi KetQuaTuSo(int64_t value);
KieuCuocOanTuTi KieuCuocTuSo(int64_t value);
bool LaSapLang(KetQuaOanTuTi r);

// The opponent's side of a match-up whose result for the user is `r`: a loss is the other's
// win, a draw stays a draw, a win or a sweep is the other's loss; anything else None.
KetQuaOanTuTi KetQuaDoiThu(KetQuaOanTuTi r);
// The smaller of two amounts.
int64_t LayTienNhoHon(int64_t a, int64_t b);
// The multiplier of a sweep: the first row for its table size (3, 4 or 5); 0 for no row and for
// any result that is not a sweep.
int32_t LayHeSoSapLang(const DanhSachHeSo& rows, KetQuaOanTuTi r);

// The hand's sprite ("keo", "bua", "la"); empty for None and unknown values.
std::string_view TenKieuCuoc(KieuCuocOanTuTi kind);

// The stake slider's computation for one frame. `bet` is the table bet, `cap` the stake cap as
// a multiple of it, `balance` and `round_stake` the user's seat. Without a usable bet or cap
// (0 or below, from the server) nothing is computed: `usable` is false and the stake 0.
struct TienCuocThanhTruot {
  bool usable = false;
  int64_t max = 0;      // the most the user may stake (never below 0)
  int32_t steps = 0;    // the slider's number of steps
  int64_t stake = 0;    // the stake the slider's value gives
  float next_value = 0; // the slider's value for the next frame (held to its lower bounds)
};
TienCuocThanhTruot TinhTienCuoc(int64_t bet, int32_t cap, int64_t balance, int64_t round_stake,
                                float value);

// Parallel arrays of one server message, read whole (see net::detail::ParallelIntegers).
using CacMang = net::detail::ParallelIntegers;
inline CacMang DocCacMang(const platform::messaging::ParameterTable& p,
                          std::initializer_list<uint8_t> keys, net::HanhDong tag) {
  return net::detail::ReadParallelIntegers(p, keys, static_cast<int32_t>(tag));
}

// Logs once that `what` of message `tag` was skipped.
void BoQua(net::HanhDong tag, std::string_view what);

}  // namespace games::mini
