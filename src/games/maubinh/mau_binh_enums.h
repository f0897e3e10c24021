#pragma once

// The Mau Binh tables' wire values and the readers of their server keys. Each read logs what it
// skips once and never throws.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ui/sounds_manager.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/doc_khoa.h"
#include "platform/messaging/value.h"
#include "platform/services/json_record.h"

namespace games::maubinh {

// The server's hand code of one chi; -1 a mis-set chi.
enum class KieuBaiMauBinh : int8_t {
  Lung = -1,
  MauThau = 0,
  Doi = 1,
  Thu = 2,
  Sam = 3,
  Sanh = 4,
  Thung = 5,
  CuLu = 6,
  TuQuy = 7,
  ThungPhaSanh = 8,
  ThungPhaSanhLon = 9,
};

// A player's outcome of a hand.
enum class KieuThangThuaMauBinh : uint8_t { None = 0, Lung = 1, SapBaChi = 2, SapLang = 3 };

// An instant-win kind.
enum class KieuToiTrangMauBinh : uint8_t {
  Lung = 0,
  None = 1,
  BaSanh = 2,
  BaThung = 3,
  LucPheBon = 4,
  NamDoi1Sam = 5,
  DongMau1 = 6,
  DongMau2 = 7,
  SanhRong = 8,
  RongCuon = 9,
  SapLang = 10,
};

// A player's arranging state.
enum class TrangThaiXepBai : uint8_t { DangXep = 0, XepXong = 1 };

// The localization key of an instant-win kind's name; empty for Lung, None, SapLang and others.
std::string KhoaToiTrang(int kind);

// The JSON card rows of the join reply: row i belongs to player i of the uid list; a row may be
// null.
struct DsLaBaiNguoiChoi {
  std::vector<std::optional<std::vector<int32_t>>> LaBaiNguoiChoi;
  CASINO_JSON_FIELDS(DsLaBaiNguoiChoi, LaBaiNguoiChoi)
};

// A player's thirteen cards as three chi of 3, 5 and 5.
using BaChi = std::array<std::vector<int32_t>, 3>;

// True when the three arrays are 3, 5 and 5 different card numbers in 0..51.
bool BaChiHopLe(std::span<const int32_t> chi1, std::span<const int32_t> chi2,
                std::span<const int32_t> chi3);

using net::Doc;
// An integer array of any width; entries that do not fit an int are skipped. Missing: nullopt.
std::optional<std::vector<int32_t>> DocMangSo(const platform::messaging::ParameterTable& p,
                                              uint8_t key, net::HanhDong tag);
// The same as 64-bit numbers.
std::optional<std::vector<int64_t>> DocMangLong(const platform::messaging::ParameterTable& p,
                                                uint8_t key, net::HanhDong tag);
// The rows of a JSON `DsLaBaiNguoiChoi` text; a missing key or a text that does not decode gives
// nullopt (logged).
std::optional<std::vector<std::optional<std::vector<int32_t>>>> DocHangBai(
    const platform::messaging::ParameterTable& p, uint8_t key, net::HanhDong tag);
// Logs once that `what` of message `tag` was skipped.
void BoQua(net::HanhDong tag, std::string_view what);

using Clip = core::Sounds_Manager::OptionalClip core::Sounds_Manager::*;
inline void Phat(Clip clip) {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->*clip);
}

}  // namespace games::maubinh
