/*
 * Turns raw server values of a Mau Binh hand into checked C++ values. The array readers pass key
 * and tag straight to the shared net readers, while card rows take two steps, first the text and
 * then its JSON. Card numbers are not checked while reading; BaChiHopLe does that separately on
 * three finished chi.
 */
#include "games/maubinh/mau_binh_enums.h"

#include <algorithm>

namespace games::maubinh {

std::string KhoaToiTrang(int kind) {
  switch (static_cast<KieuToiTrangMauBinh>(kind)) {
    case KieuToiTrangMauBinh::BaSanh:
      return "BaSanh";
    case KieuToiTrangMauBinh::BaThung:
      return "BaThung";
    case KieuToiTrangMauBinh::LucPheBon:
      return "LucPheBon";
    case KieuToiTrangMauBinh::NamDoi1Sam:
      return "NamDoi1Sam";
    case KieuToiTrangMauBinh::DongMau1:
      return "DongMau1";
    case KieuToiTrangMauBinh::DongMau2:
      return "DongMau2";
    case KieuToiTrangMauBinh::SanhRong:
      return "SanhRong";
    case KieuToiTrangMauBinh::RongCuon:
      return "RongCuon";
    default:
      return "";
  }
}

bool BaChiHopLe(std::span<const int32_t> chi1, std::span<const int32_t> chi2,
                std::span<const int32_t> chi3) {
  if (chi1.size() != 3 || chi2.size() != 5 || chi3.size() != 5) return false;
  std::array<bool, 52> seen{};
  for (auto chi : {chi1, chi2, chi3}) {
    for (const int32_t n : chi) {
      // The range test must come first: it short-circuits, so a number such as -1 or 52 never
      // indexes seen. The table spans all three chi, so card 7 in chi1 and again in chi3 fails.
      if (n < 0 || n > 51 || seen[static_cast<size_t>(n)]) return false;
      seen[static_cast<size_t>(n)] = true;
    }
  }
  return true;
}

void BoQua(net::HanhDong tag, std::string_view what) {
  net::detail::Skipped(static_cast<int32_t>(tag), what);
}

std::optional<std::vector<int64_t>> DocMangLong(const platform::messaging::ParameterTable& p,
                                                uint8_t key, net::HanhDong tag) {
  return net::detail::ReadIntegers(p, key, static_cast<int32_t>(tag));
}

std::optional<std::vector<int32_t>> DocMangSo(const platform::messaging::ParameterTable& p,
                                              uint8_t key, net::HanhDong tag) {
  return net::detail::ReadInt32s(p, key, static_cast<int32_t>(tag));
}

std::optional<std::vector<std::optional<std::vector<int32_t>>>> DocHangBai(
    const platform::messaging::ParameterTable& p, uint8_t key, net::HanhDong tag) {
  const auto text = Doc<std::string>(p, key, tag);
  // An outer nullopt means the whole read failed; a null row inside a returned list concerns one
  // player only.
  if (!text) return std::nullopt;
  auto rows = platform::services::ReadJson<DsLaBaiNguoiChoi>(*text);
  if (!rows) {
    BoQua(tag, "card rows that do not decode: " + rows.error().ToString());
    return std::nullopt;
  }
  // Without the move, returning a member would copy every row.
  return std::move(rows->LaBaiNguoiChoi);
}

}  // namespace games::maubinh
