// The Oan Tu Ti rules the table and its seats share: the slider's stake against a plain integer
// reference of the rule, its cases and guards, the opponent's mirror of a result, and the sweep
// multipliers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "games/mini/oan_tu_ti_enums.h"

namespace games::mini {
namespace {

// The written rule with integers only: the most the user may stake is the cap's bets or what
// the user has, whichever is less; the slider picks a whole number of bets by its place (or the
// whole maximum past 0.97).
int64_t Reference(int64_t bet, int32_t cap, int64_t balance, int64_t round, int64_t per_mille) {
  const int64_t max = std::max<int64_t>(std::min(bet * cap, balance + round), 0);
  if (per_mille > 970) return max;
  const int64_t steps = max / bet;
  // The nearest whole step to value × steps (the grid keeps away from halves).
  const int64_t h = (per_mille * steps * 2 + 1000) / 2000;
  return h * bet;
}

TEST(OanTuTiStakeTest, TheSliderAgreesWithTheWrittenRuleOverAGrid) {
  int checked = 0;
  for (int64_t bet : {1, 100, 1000, 2500}) {
    for (int32_t cap : {1, 3, 10, 50}) {
      for (int64_t balance : {int64_t{0}, int64_t{500}, int64_t{7300}, int64_t{123456}}) {
        for (int64_t round : {int64_t{0}, bet, 4 * bet}) {
          for (int64_t m = 0; m <= 1000; m += 7) {
            const int64_t max = std::max<int64_t>(std::min(bet * cap, balance + round), 0);
            const int64_t steps = max / bet;
            const double g = static_cast<double>(m) / 1000 * static_cast<double>(steps);
            if (std::fabs(g - std::floor(g) - 0.5) < 0.02) continue;  // a rounding tie
            const float value = static_cast<float>(m) / 1000;
            const TienCuocThanhTruot r = TinhTienCuoc(bet, cap, balance, round, value);
            ASSERT_TRUE(r.usable);
            const int64_t want = Reference(bet, cap, balance, round, m);
            ASSERT_EQ(r.stake, want) << bet << " " << cap << " " << balance << " " << round
                                     << " " << m;
            EXPECT_GE(r.stake, 0);
            EXPECT_LE(r.stake, r.max);
            EXPECT_TRUE(r.stake % bet == 0 || r.stake == r.max);
            EXPECT_EQ(r.steps, steps);
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 10000);
}

TEST(OanTuTiStakeTest, Cases) {
  struct Case {
    const char* name;
    int64_t bet;
    int32_t cap;
    int64_t balance, round;
    float value;
    int32_t steps;
    int64_t stake;
    float next;
  };
  const Case cases[] = {
      // Opening at 0.01: raised to 1 / cap for the next frame.
      {"opened", 1000, 10, 100000, 0, 0.01f, 10, 0, 0.1f},
      // A cap of 10 with a balance that covers it: ten steps, the left end one bet.
      {"left end", 1000, 10, 100000, 0, 0.1f, 10, 1000, 0.1f},
      {"cap of 50 floors at 0.02", 1000, 50, 1000000, 0, 0.01f, 50, 0, 0.02f},
      {"cap of 50 at its floor", 1000, 50, 1000000, 0, 0.02f, 50, 1000, 0.02f},
      // The balance and the round stake below one bet: no steps, nothing until past 0.97.
      {"no steps", 1000, 10, 600, 300, 0.5f, 0, 0, 0.5f},
      {"no steps past 0.97", 1000, 10, 600, 300, 0.98f, 0, 900, 0.98f},
      {"0.98 gives the max", 1000, 10, 7300, 0, 0.98f, 7, 7300, 0.98f},
      {"0.96 gives the step", 1000, 10, 7300, 0, 0.96f, 7, 7000, 0.96f},
      // A server balance below zero offers nothing.
      {"negative max", 1000, 10, -5000, 0, 0.98f, 0, 0, 0.98f},
  };
  for (const Case& c : cases) {
    const TienCuocThanhTruot r = TinhTienCuoc(c.bet, c.cap, c.balance, c.round, c.value);
    EXPECT_TRUE(r.usable) << c.name;
    EXPECT_EQ(r.steps, c.steps) << c.name;
    EXPECT_EQ(r.stake, c.stake) << c.name;
    EXPECT_FLOAT_EQ(r.next_value, c.next) << c.name;
  }
}

TEST(OanTuTiStakeTest, ABetOrCapOfZeroOrBelowComputesNothing) {
  for (auto [bet, cap] : {std::pair<int64_t, int32_t>{0, 10}, {1000, 0}, {-5, 10}, {1000, -3}}) {
    const TienCuocThanhTruot r = TinhTienCuoc(bet, cap, 100000, 0, 0.99f);
    EXPECT_FALSE(r.usable) << bet << " " << cap;
    EXPECT_EQ(r.stake, 0);
  }
  // Limits do not wrap.
  const TienCuocThanhTruot big = TinhTienCuoc(INT64_MAX / 2, 50, INT64_MAX, INT64_MAX, 0.99f);
  EXPECT_GT(big.stake, 0);
}

TEST(OanTuTiResultTest, TheOpponentSeesTheMirrorOfEachResult) {
  using R = KetQuaOanTuTi;
  const std::pair<R, R> mirror[] = {
      {R::Thua, R::Thang},          {R::Thang, R::Thua},         {R::Hoa, R::Hoa},
      {R::SapLang3Nguoi, R::Thua},  {R::SapLang4Nguoi, R::Thua}, {R::SapLang5Nguoi, R::Thua},
      {R::None, R::None},
  };
  for (auto [r, other] : mirror) EXPECT_EQ(KetQuaDoiThu(r), other) << static_cast<int>(r);
  // A win and a loss swap back; a draw stays.
  for (R r : {R::Thua, R::Hoa, R::Thang}) EXPECT_EQ(KetQuaDoiThu(KetQuaDoiThu(r)), r);
  EXPECT_EQ(KetQuaTuSo(7), R::None);
  EXPECT_EQ(KetQuaTuSo(-1), R::None);
  EXPECT_EQ(LayTienNhoHon(5000, 2000), 2000);
  EXPECT_EQ(LayTienNhoHon(-1, 3), -1);
}

TEST(OanTuTiResultTest, SweepMultipliersComeFromTheFirstRowOfTheirSize) {
  const DanhSachHeSo one = DocHeSoSapLang(R"([{"SoNguoi":3,"SoLanAn":2},{"SoNguoi":3,"SoLanAn":9}])");
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(LayHeSoSapLang(one, KetQuaOanTuTi::SapLang3Nguoi), 2);
  EXPECT_EQ(LayHeSoSapLang(one, KetQuaOanTuTi::SapLang4Nguoi), 0);
  EXPECT_EQ(LayHeSoSapLang(one, KetQuaOanTuTi::Thang), 0);
  for (const char* bad : {"", "{", "[1,2]", "{\"SoNguoi\":3}", "null"}) {
    EXPECT_TRUE(DocHeSoSapLang(bad).empty()) << bad;
  }
}

}  // namespace
}  // namespace games::mini
