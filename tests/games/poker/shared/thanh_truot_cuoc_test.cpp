// The raise slider's arithmetic: the worked cases and an oracle over small stacks.
#include "games/poker/shared/thanh_truot_cuoc.h"

#include <gtest/gtest.h>

#include <limits>

namespace games::poker {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(ThanhTruotCuocTest, WorkedCases) {
  struct Case {
    float value;
    int64_t gold, bet, to_call;
    bool lieng;
    int64_t amount;
    bool all_in;
    float value_after;
  };
  for (const Case& c : {
           // Opening at 0.01 is lifted to one bet, or to the call plus one bet.
           Case{0.01f, 1000, 100, 0, false, 0, false, 0.1f},
           Case{0.1f, 1000, 100, 0, false, 100, false, 0.1f},
           Case{0.01f, 1000, 100, 200, false, 0, false, 0.3f},
           Case{0.3f, 1000, 100, 200, false, 300, false, 0.3f},
           // A deep stack: Poker keeps 0.01, Lieng lifts to 0.05.
           Case{0.01f, 10000, 100, 0, false, 100, false, 0.01f},
           Case{0.01f, 10000, 100, 0, true, 100, false, 0.05f},
           Case{0.05f, 10000, 100, 0, true, 500, false, 0.05f},
           // Ties go to the even number of units.
           Case{0.5f, 500, 100, 0, false, 200, false, 0.5f},
           Case{0.75f, 500, 100, 0, false, 400, false, 0.75f},
           Case{0.5f, 300, 100, 0, false, 200, false, 0.5f},
           // The top of the slider is the whole stack, shown as such.
           Case{0.98f, 1000, 100, 0, false, 1000, true, 0.98f},
           Case{0.98f, 1234, 100, 0, false, 1234, true, 0.98f},
           Case{1.0f, 1000, 100, 0, false, 1000, true, 1.0f},
           // Rounding to 50 would pass the stack: capped, so all-in.
           Case{0.97f, 130, 5, 0, false, 130, true, 0.97f},
           // Stacks of more than 2^31 bets: the amount follows the slider over the whole stack.
           Case{0.5f, 1'000'000'000'000, 100, 0, false, 500'000'000'000, false, 0.5f},
           Case{0.25f, 1'000'000'000'000, 100, 0, true, 250'000'000'000, false, 0.25f},
           Case{0.96f, 1'000'000'000'000, 100, 0, false, 960'000'000'000, false, 0.96f},
           Case{0.5f, int64_t{1} << 53, 1, 0, false, 4'503'599'627'370'500, false, 0.5f},
           Case{0.5f, int64_t{1} << 62, 100, 0, false, 2'305'842'957'674'086'400, false, 0.5f},
           Case{0.5f, kMax, 1, 0, false, 4'611'686'018'427'387'900, false, 0.5f},
           Case{1.0f, kMax, 1, 0, false, kMax, true, 1.0f},
           // One bet is the whole stack: half a step is no step, three quarters one bet.
           Case{0.5f, kMax, kMax, 0, false, 0, false, 1.0f},
           Case{0.75f, kMax, kMax, 0, false, 9'223'372'036'854'775'800, false, 1.0f},
           // A call past the range lifts the value past the top instead of wrapping.
           Case{0.5f, 1'000'000'000'000, 100, kMax, false, 500'000'000'000, false, 9223372.0f},
       }) {
    const ThanhTruotCuoc r = TinhThanhTruotCuoc(c.value, c.gold, c.bet, c.to_call, c.lieng);
    SCOPED_TRACE(testing::Message() << c.value << " gold " << c.gold << " bet " << c.bet);
    EXPECT_TRUE(r.hop_le);
    EXPECT_EQ(r.TienCuocSlider, c.amount);
    EXPECT_EQ(r.all_in, c.all_in);
    EXPECT_FLOAT_EQ(r.value_after, c.value_after);
  }
}

TEST(ThanhTruotCuocTest, NoGoldOrNoBetComputesNothing) {
  for (auto [gold, bet] : {std::pair<int64_t, int64_t>{0, 100}, {1000, 0}, {-5, 100}, {100, -1}}) {
    const ThanhTruotCuoc r = TinhThanhTruotCuoc(0.5f, gold, bet, 0, false);
    EXPECT_FALSE(r.hop_le);
    EXPECT_EQ(r.TienCuocSlider, 0);
  }
}

// Golds, bets and calls from the extreme rows at every tenth of the slider: the amount is never
// below 0 nor above the gold, all-in exactly at the gold, and the value is never lowered.
TEST(ThanhTruotCuocTest, ExtremeRowsStayWithinTheGold) {
  constexpr int64_t kRows[] = {0, 1, -1, int64_t{1} << 53, int64_t{1} << 62, kMax, kMin, 100};
  for (int64_t gold : kRows) {
    for (int64_t bet : kRows) {
      for (int64_t to_call : kRows) {
        for (int k = 0; k <= 10; ++k) {
          const float value = static_cast<float>(k) / 10.0f;
          const ThanhTruotCuoc r = TinhThanhTruotCuoc(value, gold, bet, to_call, k % 2 == 1);
          SCOPED_TRACE(testing::Message() << "gold " << gold << " bet " << bet << " call "
                                          << to_call << " value " << value);
          EXPECT_EQ(r.hop_le, gold > 0 && bet > 0);
          if (!r.hop_le) continue;
          EXPECT_GE(r.TienCuocSlider, 0);
          EXPECT_LE(r.TienCuocSlider, gold);
          EXPECT_EQ(r.all_in, r.TienCuocSlider == gold);
          EXPECT_GE(r.value_after, value);
        }
      }
    }
  }
}

// Every stack and bet up to 300, every 1/256 of the slider: the amount sent never passes the gold,
// is all-in exactly at the gold and a multiple of 50 otherwise, and never falls as the value rises.
TEST(ThanhTruotCuocTest, OracleOverSmallStacks) {
  int failures = 0;
  for (int64_t gold = 1; gold <= 300 && failures < 5; ++gold) {
    for (int64_t bet = 1; bet <= gold && failures < 5; ++bet) {
      for (int64_t to_call : {int64_t{0}, bet}) {
        int64_t previous = -1;
        for (int k = 0; k <= 256; ++k) {
          const float value = static_cast<float>(k) / 256.0f;
          const ThanhTruotCuoc r = TinhThanhTruotCuoc(value, gold, bet, to_call, k % 2 == 1);
          const int64_t a = r.TienCuocSlider;
          const bool ok = r.hop_le && a >= 0 && a <= gold && r.all_in == (a == gold) &&
                          (r.all_in || a % 50 == 0) && a >= previous && r.value_after >= value;
          if (!ok) {
            ++failures;
            ADD_FAILURE() << "gold " << gold << " bet " << bet << " call " << to_call
                          << " value " << value << " amount " << a << " previous " << previous;
          }
          previous = a;
        }
      }
    }
  }
}

}  // namespace
}  // namespace games::poker
