// The dice game's small rules alone: the clock's seconds against plain rounding, the chip values
// from the configuration, the refund's label and the recent-results model.
#include "lobby/taixiu/tai_xiu_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace lobby::taixiu {
namespace {

// Half away from zero, written the long way.
int64_t Naive(double t) {
  const double a = std::fabs(t);
  const double whole = std::floor(a);
  const int64_t n = static_cast<int64_t>(whole) + (a - whole >= 0.5 ? 1 : 0);
  return t < 0 ? -n : n;
}

TEST(TaiXiuClock, WholeSecondsAreRoundedHalfAwayFromZeroOverATimeGrid) {
  for (int i = -2000; i <= 2000; ++i) {
    // Quarters and tenths hit the halves exactly and just beside them.
    for (double t : {i / 4.0, i / 10.0}) {
      const float f = static_cast<float>(t);
      EXPECT_EQ(GiayHienThi(f), Naive(static_cast<double>(f))) << t;
    }
  }
  EXPECT_EQ(GiayHienThi(4.5f), 5);
  EXPECT_EQ(GiayHienThi(4.4f), 4);
  EXPECT_EQ(GiayHienThi(-0.5f), -1);
  EXPECT_EQ(GiayHienThi(std::numeric_limits<float>::infinity()),
            std::numeric_limits<int64_t>::max());
}

TEST(TaiXiuChipValues, TheConfiguredListOrTheBuiltInFive) {
  using List = std::optional<std::vector<int64_t>>;
  const std::vector<int64_t> built_in = {500, 1000, 2000, 5000, 10000};
  struct Case {
    List configured;
    std::vector<int64_t> shown;
  } cases[] = {
      {std::nullopt, built_in},
      {std::vector<int64_t>{}, built_in},
      {std::vector<int64_t>{100, 200}, {100, 200}},
      {std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) EXPECT_EQ(DsMucCuoc(c.configured), c.shown);
}

TEST(TaiXiuRefund, TheLabelReadsTheStakeLessTheRefundUnlessTheRefundIsLarger) {
  EXPECT_EQ(TienSauHoanTra(20000, 5000), 15000);
  EXPECT_EQ(TienSauHoanTra(20000, 20000), 0);
  EXPECT_EQ(TienSauHoanTra(20000, 30000), std::nullopt);
  EXPECT_EQ(TienSauHoanTra(0, 1), std::nullopt);
  EXPECT_EQ(DoLon(std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::max());
}

TEST(TaiXiuSides, OnlyTheThreeSidesRead) {
  EXPECT_EQ(DocCua(0), CuaTaiXiu::None);
  EXPECT_EQ(DocCua(1), CuaTaiXiu::Tai);
  EXPECT_EQ(DocCua(2), CuaTaiXiu::Xiu);
  EXPECT_EQ(DocCua(3), std::nullopt);
  EXPECT_EQ(DocCua(-1), std::nullopt);
}

}  // namespace
}  // namespace lobby::taixiu
