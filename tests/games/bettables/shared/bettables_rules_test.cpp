#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "games/bettables/shared/bettables_enums.h"
#include "games/bettables/shared/lich_su.h"

namespace games::bettables {
namespace {

TEST(XocDiaRules, SpotsChipsAndRatios) {
  EXPECT_EQ(ViTriCuaXocDia(4), 0u);
  EXPECT_EQ(ViTriCuaXocDia(9), 5u);
  for (int64_t outside : {-1, 0, 3, 10, 11, 19, 256}) EXPECT_FALSE(ViTriCuaXocDia(outside));

  const auto values = TienCuocTheoBet(1000);
  EXPECT_EQ(values, (std::array<int64_t, 4>{1000, 2000, 5000, 10000}));
  EXPECT_EQ(TenChipTheoTien(values, 1000), "Chip6");
  EXPECT_EQ(TenChipTheoTien(values, 2000), "Chip5");
  EXPECT_EQ(TenChipTheoTien(values, 5000), "Chip3");
  EXPECT_EQ(TenChipTheoTien(values, 10000), "Chip9");
  EXPECT_EQ(TenChipTheoTien(values, 3000), "Chip6");

  EXPECT_EQ(TextTiLe(1.95f), "1x1.95");
  EXPECT_EQ(TextTiLe(11.f), "1x11");
  EXPECT_EQ(TextTiLe(0.5f), "1x0.5");
}

// The take-back count against the plain ratio, rounded up, over a range of piles.
TEST(XocDiaRules, TakeBackCountFollowsTheRatioAndStaysWithinTheShownChips) {
  EXPECT_EQ(SoChipTraLai(2500, 2500, 5), 3);  // 2.5 rounds up
  EXPECT_EQ(SoChipTraLai(0, 7000, 9), 9);     // the whole total withdrawn
  EXPECT_EQ(SoChipTraLai(0, 0, 9), 0);        // a zero sum
  for (int32_t shown = 0; shown <= 100; ++shown) {
    for (int64_t left : {0LL, 1LL, 999LL, 5000LL, 1'000'000'000'000LL}) {
      for (int64_t taken : {0LL, 1LL, 2500LL, 7'000'000LL}) {
        const int32_t m = SoChipTraLai(left, taken, shown);
        ASSERT_GE(m, 0);
        ASSERT_LE(m, shown);
        if (left + taken == 0) continue;
        const double exact = static_cast<double>(taken) / static_cast<double>(left + taken) * shown;
        ASSERT_NEAR(m, std::ceil(exact), 1.0) << left << " " << taken << " " << shown;
      }
    }
  }
  // Stakes the server should never send: a negative withdrawal, a negative total.
  EXPECT_EQ(SoChipTraLai(5000, -2500, 5), 0);
  EXPECT_EQ(SoChipTraLai(-5000, 2500, 5), 0);
  EXPECT_EQ(SoChipTraLai(-1000, 5000, 5), 5);  // a ratio past 1 is held to what is shown
  EXPECT_EQ(SoChipTraLai(-2500, 2500, 5), 0);
  EXPECT_EQ(SoChipTraLai(100, 100, -3), 0);
}

// Pot and withdrawal from the extreme rows, every pair: the count follows the exact ratio also
// where their sum passes the 64-bit range (a wrapped sum gave none, or all).
TEST(XocDiaRules, TakeBackCountOfExtremeAmountsFollowsTheExactRatio) {
  constexpr int64_t kRows[] = {0,
                               1,
                               -1,
                               int64_t{1} << 53,
                               int64_t{1} << 62,
                               std::numeric_limits<int64_t>::max(),
                               std::numeric_limits<int64_t>::min()};
  constexpr int32_t kShown = 10;
  for (const int64_t left : kRows) {
    for (const int64_t taken : kRows) {
      const long double sum = static_cast<long double>(left) + static_cast<long double>(taken);
      const long double ratio = sum == 0 ? 0 : static_cast<long double>(taken) / sum;
      const long double ceil = std::ceil(ratio * kShown);
      const int32_t expected = ceil <= 0 ? 0 : ceil >= kShown ? kShown : static_cast<int32_t>(ceil);
      EXPECT_NEAR(SoChipTraLai(left, taken, kShown), expected, 1) << left << " " << taken;
    }
  }
  // Half of a pile past the range goes back: five of ten.
  EXPECT_EQ(SoChipTraLai(std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max(),
                         kShown),
            5);
}

// Every shown chip goes to exactly one winner, in order, in shares of ceil(n / w).
TEST(XocDiaRules, PayOutSplitHandsEachChipToOneWinnerInOrder) {
  for (int32_t n = 0; n <= 120; ++n) {
    for (int32_t w = 1; w <= 12; ++w) {
      const auto shares = ChiaChipThang(n, w);
      ASSERT_EQ(shares.size(), static_cast<size_t>(w));
      const int32_t s = (n + w - 1) / w;
      std::vector<int> owner(static_cast<size_t>(n), -1);
      for (int32_t k = 0; k < w; ++k) {
        for (int32_t i = shares[k].begin; i < shares[k].end; ++i) {
          ASSERT_EQ(owner[static_cast<size_t>(i)], -1);
          owner[static_cast<size_t>(i)] = k;
        }
      }
      for (int32_t i = 0; i < n; ++i) {
        const int expected = std::min(i / std::max(s, 1), w - 1);
        ASSERT_EQ(owner[static_cast<size_t>(i)], expected) << n << " " << w << " " << i;
      }
    }
  }
  EXPECT_EQ(ChiaChipThang(7, 3), (std::vector<PhanChip>{{0, 3}, {3, 6}, {6, 7}}));
  EXPECT_TRUE(ChiaChipThang(7, 0).empty());
}

TEST(XocDiaHistory, RebuildKeepsAllAppendCapsAtThirtyThreeAndCountersCountEverything) {
  LichSuChanLe history;
  const std::vector<int64_t> join{4, 5, 5};
  history.TaoLai(join);
  EXPECT_EQ(history.entries, (std::vector<std::string>{"icon_Xiu", "icon_Tai", "icon_Tai"}));
  EXPECT_EQ(history.SoVanChan, 1);
  EXPECT_EQ(history.SoVanLe, 2);

  history.TaoLai({});
  int chan = 0, le = 0;
  for (int i = 0; i < 40; ++i) {
    const int64_t result = i % 3 == 0 ? 4 : 5;
    (result == 4 ? chan : le)++;
    bool dropped = false;
    ASSERT_TRUE(history.Them(result, &dropped));
    ASSERT_EQ(dropped, i >= 33);
    ASSERT_EQ(history.entries.size(), std::min<size_t>(i + 1, kSoLichSuToiDa));
    ASSERT_EQ(history.entries.back(), result == 4 ? "icon_Xiu" : "icon_Tai");
  }
  EXPECT_EQ(history.SoVanChan, chan);
  EXPECT_EQ(history.SoVanLe, le);
  // A side spot adds nothing.
  EXPECT_FALSE(history.Them(9));
  EXPECT_EQ(history.SoVanChan + history.SoVanLe, 40);

  // A rebuild with more than 33 keeps its length while appending; other values get no picture.
  std::vector<int64_t> long_join(40, 4);
  long_join[2] = 10;
  history.TaoLai(long_join);
  EXPECT_EQ(history.entries[2], "");
  history.Them(5);
  EXPECT_EQ(history.entries.size(), 40u);
}

TEST(XocDiaHistory, BauCuaFaceNames) {
  EXPECT_EQ(ItemLichSuTomCuaCa::TenMatXucXac(16), "Ga");
  EXPECT_EQ(ItemLichSuTomCuaCa::TenMatXucXac(17), "Huou");
  EXPECT_EQ(ItemLichSuTomCuaCa::TenMatXucXac(12), "Bau");
  EXPECT_EQ(ItemLichSuTomCuaCa::TenMatXucXac(4), "");
}

}  // namespace
}  // namespace games::bettables
