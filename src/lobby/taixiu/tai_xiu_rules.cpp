/*
 * Pure functions turn configured values, server numbers and amounts into what the dice screen
 * shows, bounding odd input instead of failing. They keep no state, so call order does not matter.
 */
#include "lobby/taixiu/tai_xiu_rules.h"

#include <cmath>
#include <limits>

namespace lobby::taixiu {

int64_t GiayHienThi(float seconds) {
  const double rounded = std::round(static_cast<double>(seconds));
  // The negated test also catches NaN, which gives the maximum. The bounds lie just inside the
  // int64_t range, so the cast below cannot overflow.
  if (!(rounded < 9.2e18)) return std::numeric_limits<int64_t>::max();
  if (!(rounded > -9.2e18)) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(rounded);
}

std::vector<int64_t> DsMucCuoc(const std::optional<std::vector<int64_t>>& configured) {
  if (!configured || configured->empty()) {
    return {std::begin(kMucCuocMacDinh), std::end(kMucCuocMacDinh)};
  }
  const size_t n = std::min(configured->size(), kSoNutMucCuoc);
  return {configured->begin(), configured->begin() + static_cast<std::ptrdiff_t>(n)};
}

std::optional<CuaTaiXiu> DocCua(int64_t wire) {
  switch (wire) {
    case 0:
      return CuaTaiXiu::None;
    case 1:
      return CuaTaiXiu::Tai;
    case 2:
      return CuaTaiXiu::Xiu;
    default:
      return std::nullopt;
  }
}

std::vector<CuaTaiXiu> LichSuCau(std::span<const CuaTaiXiu> results) {
  std::vector<CuaTaiXiu> row;
  for (CuaTaiXiu side : results) {
    if (LaCuaChoi(side)) row.push_back(side);
  }
  // With 23 playable sides the first 3 go and the newest 20 stay.
  if (row.size() > kSoCauToiDa) row.erase(row.begin(), row.end() - kSoCauToiDa);
  return row;
}

void ThemCau(std::vector<CuaTaiXiu>& row, CuaTaiXiu side) {
  if (!LaCuaChoi(side)) return;
  while (row.size() >= kSoCauToiDa) row.erase(row.begin());
  row.push_back(side);
}

std::optional<int64_t> TienSauHoanTra(int64_t stake, int64_t amount) {
  // A stake of 1000 less 300 gives 700; a refund of 1200 gives nothing.
  if (stake < amount) return std::nullopt;
  return stake - amount;  // amount > 0 and stake >= amount: no overflow
}

int64_t DoLon(int64_t amount) {
  // Negating the minimum would overflow, as its magnitude is one above the maximum.
  if (amount == std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::max();
  return amount < 0 ? -amount : amount;
}

}  // namespace lobby::taixiu
