#pragma once

// Records that server messages of the tables carry as JSON text inside one string parameter, and
// the hand-off record given to a sibling app. Read them with platform::services::ReadJson, e.g.
// ReadJson<std::vector<KetQuaCuaXocDia>>(text); the rules are those of the client configuration.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "platform/services/json_record.h"

namespace core {

// A Xoc Dia spot that the result settles.
struct KetQuaCuaXocDia {
  Cua CuaKq = Cua::Tham;
  std::vector<std::int32_t> DsIdThangCua;  // the winners on that spot
  std::int32_t IdNguoiTraCua = 0;          // who pays them; -1 when the house pays

  CASINO_JSON_FIELDS(KetQuaCuaXocDia, CuaKq, DsIdThangCua, IdNguoiTraCua)
};

// A Bau Cua face that the result settles.
struct KetQuaCuaBauCua {
  Cua CuaKq = Cua::Tham;
  std::vector<std::int32_t> DsIdThangCua;

  CASINO_JSON_FIELDS(KetQuaCuaBauCua, CuaKq, DsIdThangCua)
};

// A Baccarat spot: its winners, or the players whose stakes come back.
struct KetQuaCuaBaccarat {
  CuaBaccarat CuaKq = CuaBaccarat::Banker;
  std::vector<std::int32_t> DsIdThangCua;

  CASINO_JSON_FIELDS(KetQuaCuaBaccarat, CuaKq, DsIdThangCua)
};

// Card lists: one entry per player (in the order of the message's player ids) or, in the Phom
// meld messages, one per meld.
struct DsLaBaiNguoiChoi {
  DsLaBaiNguoiChoi() = default;
  explicit DsLaBaiNguoiChoi(std::vector<std::vector<std::int32_t>> la_bai)
      : LaBaiNguoiChoi(std::move(la_bai)) {}

  std::vector<std::vector<std::int32_t>> LaBaiNguoiChoi;

  CASINO_JSON_FIELDS(DsLaBaiNguoiChoi, LaBaiNguoiChoi)
};

// The session handed to a sibling app, written as compact JSON in this field order; a text
// without a value is written as null. It holds the session token: never log it.
struct ExtraIntentString {
  std::optional<std::string> LoginToken;
  std::optional<std::string> GameServerAddress;  // host:port
  std::optional<std::string> GameServerAppId;
  std::optional<std::string> Devicesid;
  KieuDangNhap kieuDangNhap = KieuDangNhap::TaiKhoan;  // written as its number

  CASINO_JSON_FIELDS(ExtraIntentString, LoginToken, GameServerAddress, GameServerAppId, Devicesid,
                     kieuDangNhap)
};

}  // namespace core
