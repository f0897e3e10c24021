#pragma once

// What the Mau Binh tables read of a hand's end: the chi-by-chi comparison (response 29), the
// settlement (response 46) and an instant win (event 47), decoded leniently. A key missing or of
// the wrong type reads as empty with a log line; a comparison record that does not decode, or
// whose chi index is outside 0..2, is dropped; per-player arrays are kept as they came, and the
// routines skip a player whose entry is missing (see At).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/maubinh/mau_binh_enums.h"
#include "platform/messaging/value.h"
#include "platform/services/json_record.h"

namespace games::maubinh {

// One chi of the comparison, as the server writes it in JSON. Position j of both lists belongs
// to player j of the compared ids; position 0 of DSSoChiThangThua (the user) is not read.
struct TinhKQMauBinh {
  int32_t SoChi = 0;  // 0 the front chi, 1 the middle, 2 the back
  std::vector<int32_t> DSKieuBai;
  std::vector<int32_t> DSSoChiThangThua;

  TinhKQMauBinh() = default;
  TinhKQMauBinh(int32_t so_chi, std::vector<int32_t> kieu_bai, std::vector<int32_t> thang_thua)
      : SoChi(so_chi), DSKieuBai(std::move(kieu_bai)), DSSoChiThangThua(std::move(thang_thua)) {}
  CASINO_JSON_FIELDS(TinhKQMauBinh, SoChi, DSKieuBai, DSSoChiThangThua)
};

// Entry i of a per-player array, or nullopt (logged once for `tag`) when the array falls short.
template <class T>
std::optional<T> At(const std::vector<T>& values, size_t i, net::HanhDong tag) {
  if (i < values.size()) return values[i];
  BoQua(tag, "a per-player entry missing (short array): that player's step is skipped");
  return std::nullopt;
}

// A player's three chi, or nullopt when a row is missing or null.
using HangBai = std::vector<std::optional<std::vector<int32_t>>>;
std::optional<BaChi> BaChiCua(const HangBai& chi1, const HangBai& chi2, const HangBai& chi3,
                              size_t i, net::HanhDong tag);

// The result response: the compared players and their chi, the players shown apart (mis-set,
// instant win), and in the ace-chi table the totals, the sweep and the ace phase.
struct KetQuaSoChi {
  std::vector<TinhKQMauBinh> dskqmaubinh;  // in the order sent, valid records only
  std::vector<int32_t> dsidnc;
  HangBai baichi1, baichi2, baichi3;
  std::vector<int32_t> DSSoChiKQ;
  std::vector<int32_t> DSIDLung;
  HangBai chi1Lung, chi2Lung, chi3Lung;
  std::vector<int32_t> DSIDToiTrang;
  HangBai chi1ToiTrang, chi2ToiTrang, chi3ToiTrang;
  std::vector<int32_t> DSKieuToiTrang;
  // The ace-chi table.
  std::vector<int32_t> dstatcaid;
  std::vector<int32_t> DSTongChiThangThuaKhiSo;
  int32_t IDSapLang = -1;
  int32_t hesosap = 0;
  std::vector<int32_t> dsKieuThangMauBinh;
  bool cotinhat = false;
  std::vector<int32_t> DSSoChiAt;
};
KetQuaSoChi DocKetQuaSoChi(const platform::messaging::ParameterTable& p, bool chi_at);

// The settlement.
struct KetQuaVanDau {
  std::vector<int32_t> dsid;
  std::vector<int32_t> dsKieuThangMauBinh;
  std::vector<int32_t> dsTongSoChiThangThua;
  std::vector<int64_t> dsSoGoldThangThua;
  std::vector<int64_t> dsSoGoldTongNC;
  int32_t IDSapLang = -1;  // the plain table only
  int32_t hesosap = 0;
  std::vector<int32_t> DSIDBiDanhSap3Chi;
};
KetQuaVanDau DocKetQuaVanDau(const platform::messaging::ParameterTable& p, bool chi_at);

// An instant win that ends the hand.
struct KetQuaToiTrang {
  std::vector<int32_t> dsidwin;
  HangBai baichi1, baichi2, baichi3;
  std::vector<int32_t> kieutoitrang;
  std::vector<int32_t> tongchithangthua;
  std::vector<int64_t> luathang;  // gold won or lost
  std::vector<int64_t> dslua;     // gold after the hand
  int32_t IDSapLang = -1;
  int32_t hesosap = 0;
  // The ace-chi table.
  std::vector<int32_t> DSTongChiTruocKhiTinhAt;
  bool cotinhat = false;
  std::vector<int32_t> DSSoChiAt;
};
KetQuaToiTrang DocKetQuaToiTrang(const platform::messaging::ParameterTable& p, bool chi_at);

}  // namespace games::maubinh
