/*
 * Builds a chip plan in three stateless steps: scale the amount, split it into denomination
 * counts, then emit one entry per chip.
 */
#include "table/chips/chia_chip.h"

namespace table {

int64_t QuyDoiTienChip(int64_t amount) {
  if (amount <= 0) return 0;
  // The largest threshold is tested first because the first match returns: 1,500,000,000 becomes
  // 1,500,000, while 999,999,999 stays as it is.
  if (amount >= 1'000'000'000'000'000) return amount / 1'000'000'000;
  if (amount >= 1'000'000'000'000) return amount / 1'000'000;
  if (amount >= 1'000'000'000) return amount / 1'000;
  return amount;
}

std::array<int64_t, kMenhGiaChip.size()> ChiaMenhGia(int64_t scaled) {
  std::array<int64_t, kMenhGiaChip.size()> counts{};
  int64_t n = scaled > 0 ? scaled : 0;
  for (size_t i = 0; i < kMenhGiaChip.size(); ++i) {
    counts[i] = n / kMenhGiaChip[i].gia;
    // The remainder goes on to the next smaller chip: 1,234 gives one 1,000, two 100s and three
    // 10s, and the last 4 are dropped.
    n %= kMenhGiaChip[i].gia;
  }
  return counts;
}

std::vector<ChipTrongChong> KeHoachChongChip(int64_t amount) {
  const auto counts = ChiaMenhGia(QuyDoiTienChip(amount));
  std::vector<ChipTrongChong> plan;
  for (size_t i = 0; i < kMenhGiaChip.size(); ++i) {
    for (int64_t k = 1; k <= counts[i]; ++k) {
      const bool at_once = kMenhGiaChip[i].gia == kChipHienNgay;
      // plan.size() is read before the push, so the bottom chip has height 0; k restarts with each
      // denomination.
      plan.push_back({kMenhGiaChip[i].gia, kMenhGiaChip[i].sprite,
                      kDoCaoChip * static_cast<float>(plan.size()),
                      at_once ? 0.f : kThoiGianRoiChip * static_cast<float>(k), at_once});
    }
  }
  return plan;
}

}  // namespace table
