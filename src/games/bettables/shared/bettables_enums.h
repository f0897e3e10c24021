#pragma once

// The wire values and server keys of the dice and bet tables (Xoc Dia in both kinds, and the
// spot enumeration the Bau Cua, Tai Xiu and Baccarat tables share), and the small pure rules the
// tables and their tests share: the spot a button stands for, the six Xoc Dia spots in their
// fixed order, the chip values of a table bet and the chip face of an amount, the take-back's
// and the pay-out's chip counts, and the chips a doubled spot receives.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "net/tham_so.h"

namespace games::bettables {

using core::Cua;
using core::CuaBaccarat;
using net::ThamSoBanChoiXocDia;

using net::ThamSoEventVaoBan;

// The Xoc Dia table's phase in the join reply.
enum class TrangThaiBanXocDia : uint8_t {
  ChonNguoiLamCai = 0,
  XocDia = 1,
  DatCua = 2,
  CaiCanCua = 3,
  MoBat = 4,
  TinhKetQua = 5,
};

// The verdict on the user's bet.
enum class PhanHoiDatCuaXocDia : uint8_t {
  Ok = 0,
  KhongDuTien = 1,
  DatQuaGioiHan = 2,
  QuaThoiGianDatCua = 3,
  LamCaiKhongDuocDatCua = 4,
  MayLamCaiKhongDatCuaVi = 5,
};

// The text key of a refused bet, the same on every dice and card table; none for an accepted one.
// A table without a banker's refusal of its own (`banker_code` false) shows the generic text for
// code 4 too.
inline std::optional<std::string_view> KhoaTuChoiDatCua(PhanHoiDatCuaXocDia code,
                                                        bool banker_code) {
  switch (code) {
    case PhanHoiDatCuaXocDia::Ok:
      return std::nullopt;
    case PhanHoiDatCuaXocDia::KhongDuTien:
      return "tiendatkhongdu";
    case PhanHoiDatCuaXocDia::QuaThoiGianDatCua:
      return "hetthoigiandattien";
    case PhanHoiDatCuaXocDia::LamCaiKhongDuocDatCua:
      if (banker_code) return "lamcaikdcdatcua";
      return "kphaithoigiandatcuoc";
    default:
      return "kphaithoigiandatcuoc";
  }
}

// The six Xoc Dia spots, in the fixed order of the totals arrays and the spot list.
inline constexpr std::array<Cua, 6> kCuaXocDia{Cua::Chan,    Cua::Le,      Cua::BonTrang,
                                               Cua::BonTham, Cua::BaTrang, Cua::BaTham};

// The spot's place in kCuaXocDia, or none for a spot the Xoc Dia tables do not show.
std::optional<size_t> ViTriCuaXocDia(int64_t spot);
// A big spot (Chan or Le).
inline bool LaCuaTo(Cua spot) { return spot == Cua::Chan || spot == Cua::Le; }

// The four chip values of a table bet: ×1, ×2, ×5 and ×10; 0 for a value that does not fit in
// 64 bits or is not above zero (that chip is not offered).
std::array<int64_t, 4> TienCuocTheoBet(int64_t bet);
// The chip face of an amount against the four chip values: "Chip6", "Chip5", "Chip3", "Chip9" for
// the first to the fourth value, "Chip6" for any other amount.
std::string_view TenChipTheoTien(const std::array<int64_t, 4>& values, int64_t amount);
// The name a chip made by the user's own bet reply takes.
std::string_view TenChipCua(Cua spot);
// The ratio label's text: "1x" and the ratio as a plain decimal without trailing zeros
// ("1x1.95", "1x11").
std::string TextTiLe(float ratio);

// The chips of a winning pile of `n` handed to `w` winners: s = ceil(n / w) each, in order, the
// last winner taking what is left. Each entry is a [begin, end) range of chip indexes; none for
// no winners, an empty range for a winner that nothing is left for.
struct PhanChip {
  int32_t begin = 0, end = 0;
  bool operator==(const PhanChip&) const = default;
};
std::vector<PhanChip> ChiaChipThang(int32_t n, int32_t w);
// How many of the `shown` chips of a spot go back in a take-back of `withdrawn` out of a spot
// that keeps `left`: withdrawn / (left + withdrawn) of them, rounded up, always within 0..shown.
// A zero sum, a negative stake or a non-finite ratio gives 0.
int32_t SoChipTraLai(int64_t left, int64_t withdrawn, int32_t shown);
// The chips a doubled spot receives: with a count from 0, a fresh draw of 1..4 each time; a chip
// is added while the count stays below the draw, so 1 to 4 chips (at most five draws).
template <class Draw, class Add>
void ThemChipGapDoi(Draw draw, Add add) {
  for (int32_t k = 0; k < draw(); ++k) add();
}

}  // namespace games::bettables
