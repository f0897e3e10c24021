#include "games/banker/cuoc_ban_cai.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "table/popup_mua_vao_ngoi_xuong.h"

namespace banker {
namespace {

TEST(BankerSlider, CeilingAndSteps) {
  struct Case {
    int64_t bet;
    int32_t he_so;
    int64_t gold, round;
    int64_t ceiling;
    int32_t steps;
  };
  const Case cases[] = {
      {1'000, 10, 25'000, 0, 10'000, 10},
      {1'000, 10, 8'000, 3'000, 10'000, 10},  // the round stake counts as available
      {1'000, 10, 4'500, 0, 4'500, 4},
      {1'000, 10, 900, 0, 900, 0},             // below one bet: no steps
      {0, 10, 7, 0, 7, 7},                     // a bet below 1 counts as 1
      {-5, 3, 100, 0, 3, 3},
      {1'000, 0, 25'000, 0, 0, 0},             // no multiple: nothing to stake
      {1'000, -4, 25'000, 0, 0, 0},
      {1'000, 10, -50, 0, 0, 0},
      {std::numeric_limits<int64_t>::max() / 2, 1'000'000, std::numeric_limits<int64_t>::max(),
       std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max(), 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TranCuoc(c.bet, c.he_so, c.gold, c.round), c.ceiling) << c.bet << " " << c.gold;
    EXPECT_EQ(SoBuoc(c.ceiling, c.bet), c.steps) << c.bet << " " << c.gold;
  }
}

TEST(BankerSlider, HalvesGoToTheEvenStep) {
  // Bet 1,000, ten steps: 0.25 x 10 is 2.5 and 0.35 x 10 is 3.5 in single precision.
  EXPECT_EQ(BuocChon(0.25f, 10), 2);
  EXPECT_EQ(BuocChon(0.35f, 10), 4);
  EXPECT_EQ(TinhThanhTruot(0.25f, 1'000, 10, 25'000, 0, kLuatBaCay).tien_cuoc, 2'000);
  EXPECT_EQ(TinhThanhTruot(0.35f, 1'000, 10, 25'000, 0, kLuatBaCay).tien_cuoc, 4'000);
  EXPECT_EQ(BuocChon(0.7f, 0), 0);
  EXPECT_EQ(BuocChon(std::numeric_limits<float>::quiet_NaN(), 10), 0);
}

TEST(BankerSlider, FullSliderDiffersBetweenTheTables) {
  const auto ba_cay = TinhThanhTruot(1.0f, 1'000, 10, 4'500, 0, kLuatBaCay);
  const auto xi_dach = TinhThanhTruot(1.0f, 1'000, 10, 4'500, 0, kLuatXiDach);
  EXPECT_EQ(ba_cay.so_buoc, 4);
  EXPECT_EQ(ba_cay.tien_cuoc, 4'000);
  EXPECT_EQ(xi_dach.tien_cuoc, 4'500);
  // Below one bet there are no steps and the amount is 0 at Ba Cay.
  EXPECT_EQ(TinhThanhTruot(1.0f, 1'000, 10, 900, 0, kLuatBaCay).tien_cuoc, 0);
}

TEST(BankerSlider, FloorForTheNextFrame) {
  struct Case {
    float value;
    int32_t he_so;
    float ba_cay, xi_dach;
  };
  const Case cases[] = {
      {0.0f, 10, 0.1f, 0.1f},     // raised to 1 / max multiple
      {0.02f, 100, 0.05f, 0.02f},  // Ba Cay's own floor; Xi Dach keeps it
      {0.0f, 100, 0.05f, 0.01f},  // Xi Dach's value is no longer 0 once raised
      {0.0f, 0, 0.05f, 0.05f},     // no multiple sets no floor of its own
      {0.0f, -3, 0.05f, 0.05f},
      {0.5f, 10, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(GioiHanThanhTruot(c.value, c.he_so, kLuatBaCay), c.ba_cay) << c.value;
    EXPECT_FLOAT_EQ(GioiHanThanhTruot(c.value, c.he_so, kLuatXiDach), c.xi_dach) << c.value;
  }
}

// Over a grid of tables and purses: every amount is a whole number of bets no higher than the
// ceiling, and the slider standing on step k (away from halves) stakes k bets.
TEST(BankerSlider, AmountOracleOverAGrid) {
  const int64_t bets[] = {1, 50, 100, 1'000, 5'000, 1'000'000, 3'000'000'000};
  const int32_t multiples[] = {1, 2, 5, 10, 50, 100};
  const int64_t golds[] = {0, 1, 999, 25'000, 1'234'567, 9'000'000'000'000};
  const int64_t rounds[] = {0, 1'000, 77'777};
  const float values[] = {0.0f, 0.01f, 0.05f, 0.1f, 0.33f, 0.5f, 0.77f, 0.999f, 1.0f};
  for (int64_t bet : bets)
    for (int32_t m : multiples)
      for (int64_t gold : golds)
        for (int64_t round : rounds) {
          const int64_t ceiling = TranCuoc(bet, m, gold, round);
          const int32_t steps = SoBuoc(ceiling, bet);
          for (float v : values) {
            const auto r = TinhThanhTruot(v, bet, m, gold, round, kLuatBaCay);
            ASSERT_EQ(r.so_buoc, steps);
            ASSERT_EQ(r.tien_cuoc % bet, 0) << bet << " " << m << " " << gold << " " << v;
            ASSERT_LE(r.tien_cuoc, ceiling) << bet << " " << m << " " << gold << " " << v;
            ASSERT_GE(r.tien_cuoc, 0);
            const auto x = TinhThanhTruot(v, bet, m, gold, round, kLuatXiDach);
            ASSERT_LE(x.tien_cuoc, ceiling);
          }
          for (int32_t k = 0; k <= steps; ++k) {
            const float v = static_cast<float>(k) / static_cast<float>(steps);
            ASSERT_EQ(TinhThanhTruot(v, bet, m, gold, round, kLuatBaCay).tien_cuoc, k * bet)
                << bet << " " << m << " " << gold << " k=" << k;
          }
        }
}

TEST(BankerSlider, RoundingToTheBet) {
  using table::Popup_MuaVaoNgoiXuong;
  EXPECT_EQ(Popup_MuaVaoNgoiXuong::LamTronTien(149, 100), 100);
  EXPECT_EQ(Popup_MuaVaoNgoiXuong::LamTronTien(150, 100), 200);
  EXPECT_EQ(Popup_MuaVaoNgoiXuong::LamTronTien(149, 0), 149);
}

TEST(BaCayChips, CountRangeBySize) {
  struct Case {
    int64_t amount;
    int lo, hi;
  };
  const Case cases[] = {
      {0, 3, 5},
      {900'000, 3, 5},
      {900'001, 5, 7},
      {9'000'000, 5, 7},
      {9'000'001, 6, 8},
      {900'000'000, 6, 8},
      {1'000'000'000, 5, 7},        // scaled by 1,000 to 1,000,000
      {9'000'000'001, 5, 7},
      {9'000'000'000'000, 5, 7},    // scaled by 10^6 to 9,000,000
      {9'000'000'000'001'000, 7, 9},
      {std::numeric_limits<int64_t>::max(), 7, 9},
  };
  for (const auto& c : cases) {
    const auto [lo, hi] = KhoangSoChipBaCay(c.amount);
    EXPECT_EQ(lo, c.lo) << c.amount;
    EXPECT_EQ(hi, c.hi) << c.amount;
  }
  // Seeded random amounts: every range is one of the four and never empty.
  std::mt19937_64 rng(54);
  for (int i = 0; i < 10'000; ++i) {
    const auto [lo, hi] = KhoangSoChipBaCay(static_cast<int64_t>(rng() >> 1));
    ASSERT_EQ(hi - lo, 2);
    ASSERT_GE(lo, 3);
    ASSERT_LE(hi, 9);
  }
}

}  // namespace
}  // namespace banker
