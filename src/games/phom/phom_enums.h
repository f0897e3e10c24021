#pragma once

// The Phom table's wire enumerations and the lay-off record the base table names.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/services/json_record.h"

namespace games::phom {

// The step of the hand: the table's round phase, and the user's seat's tap mode.
enum class VongChoiPhom : uint8_t {
  NONE = 0,
  ChiaBai = 1,
  BDVongMoi = 2,
  DanhBai = 3,
  AnBai = 4,
  BocBai = 5,
  HaPhom = 6,
  GuiBai = 7,
  TinhKQ = 8,
};

// An action the server offers the player whose turn it is.
enum class HanhDongPhom : uint8_t {
  DanhBai = 0,
  BocBaiMoi = 1,
  AnBai = 2,
  GuiBai = 3,
  HaBai = 4,
  BaoU = 5,
};

// A player's result.
enum class KetQuaPhom : uint8_t {
  None = 0,
  DenLang = 1,
  Mom = 2,
  Bet = 3,
  Ba = 4,
  Nhi = 5,
  Nhat = 6,
  U = 7,
  UTron = 8,
  UDen = 9,
};

// Key 1 of a refused discard.
enum class PhanHoiLoiDanhBaiPhom : uint8_t {
  DanhBaiKhongHopLe = 0,
  KhongDuocDanhBaiTrongPhom = 1,
};

// The JSON card rows of the join reply: row i belongs to player i of the uid list.
struct DsLaBaiNguoiChoi {
  std::vector<std::vector<int32_t>> LaBaiNguoiChoi;
  CASINO_JSON_FIELDS(DsLaBaiNguoiChoi, LaBaiNguoiChoi)
};

}  // namespace games::phom

namespace table {

// One lay-off: a card of the hand, the player whose meld takes it and that meld's index.
struct DuLieuGuiBai {
  int32_t CardValue = -1;
  int32_t IDBiGui = -1;
  int32_t MeldIndex = -1;
  CASINO_JSON_FIELDS(DuLieuGuiBai, CardValue, IDBiGui, MeldIndex)
};

}  // namespace table
