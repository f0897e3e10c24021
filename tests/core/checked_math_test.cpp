// Checked arithmetic on server amounts: every pair of the extreme rows against an exact 128-bit
// oracle, and sums whose partial sums leave the range.
#include "core/checked_math.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace core {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kRows[] = {0,    1,    -1,  int64_t{1} << 53, int64_t{1} << 62,
                             kMax, kMin, 100, kMax / 10 + 1};

std::optional<int64_t> Fit(__int128 exact) {
  if (exact > kMax || exact < kMin) return std::nullopt;
  return static_cast<int64_t>(exact);
}

TEST(CheckedMathTest, ExtremeRowsAgainstExactResults) {
  for (int64_t a : kRows) {
    for (int64_t b : kRows) {
      SCOPED_TRACE(testing::Message() << a << " and " << b);
      EXPECT_EQ(CheckedAdd(a, b), Fit(static_cast<__int128>(a) + b));
      EXPECT_EQ(CheckedSub(a, b), Fit(static_cast<__int128>(a) - b));
      EXPECT_EQ(CheckedMul(a, b), Fit(static_cast<__int128>(a) * b));
    }
  }
}

TEST(CheckedMathTest, SpotValues) {
  EXPECT_EQ(CheckedSub(180000, -kMax), std::nullopt);  // a start balance over a wrapped gold
  EXPECT_EQ(CheckedSub(0, kMin), std::nullopt);
  EXPECT_EQ(CheckedSub(-1, kMin), kMax);
  EXPECT_EQ(CheckedMul(int64_t{1} << 62, 2), std::nullopt);
  EXPECT_EQ(CheckedMul(int64_t{1} << 62, -2), kMin);
  EXPECT_EQ(CheckedMul(kMax / 10, 10), kMax / 10 * 10);
  EXPECT_EQ(CheckedMul(kMax / 10 + 1, 10), std::nullopt);
}

TEST(CheckedMathTest, SumsAreExactOrNothing) {
  struct Case {
    std::vector<int64_t> values;
    std::optional<int64_t> sum;
  };
  for (const Case& c : {
           Case{{}, 0},
           Case{{100, 200, 300}, 600},
           Case{{kMax, 1}, std::nullopt},
           Case{{kMin, -1}, std::nullopt},
           // The partial sum passes the top and the total comes back inside.
           Case{{kMax, 1, -2}, kMax - 1},
           Case{{kMin, kMax}, -1},
           Case{{int64_t{1} << 62, int64_t{1} << 62}, std::nullopt},
           Case{{int64_t{1} << 62, (int64_t{1} << 62) - 1}, kMax},
       }) {
    EXPECT_EQ(CheckedSum(c.values), c.sum);
  }
}

}  // namespace
}  // namespace core
