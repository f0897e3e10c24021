#pragma once

// Bet levels from a join reply that the chip multiples (x1, x2, x5, x10) cannot all take, and
// the value of each chip of such a level (nothing where it does not fit), from an exact 128-bit
// product.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace games::bettables::bet_rows {

inline constexpr int64_t kBetLevelRows[] = {int64_t{1} << 62,
                                            std::numeric_limits<int64_t>::max(),
                                            std::numeric_limits<int64_t>::max() / 10 + 1,
                                            0,
                                            -1,
                                            std::numeric_limits<int64_t>::min()};

inline std::optional<int64_t> ChipValue(int64_t bet, size_t chip) {
  constexpr std::array<int64_t, 4> kBoi{1, 2, 5, 10};
  const __int128 value = static_cast<__int128>(bet) * kBoi[chip];
  if (value <= 0 || value > std::numeric_limits<int64_t>::max()) return std::nullopt;
  return static_cast<int64_t>(value);
}

// At each row: `join(bet)` joins with that bet level and opens betting with the user's gold at
// INT64_MAX; for each chip 1 to 4, `shown(chip)` says whether it is offered and `tap(chip)` chooses
// it and taps a spot; `stakes()` gives every stake sent so far. Only the chips that fit are
// offered, each sends exactly its value, and no stake of zero or less is ever sent.
inline void ExpectOnlyFittingChipsStake(const std::function<void(int64_t)>& join,
                                        const std::function<bool(int32_t)>& shown,
                                        const std::function<void(int32_t)>& tap,
                                        const std::function<std::vector<int64_t>()>& stakes) {
  for (const int64_t bet : kBetLevelRows) {
    SCOPED_TRACE(bet);
    join(bet);
    for (int32_t chip = 1; chip <= 4; ++chip) {
      const auto value = ChipValue(bet, static_cast<size_t>(chip - 1));
      EXPECT_EQ(shown(chip), value.has_value()) << chip;
      const size_t before = stakes().size();
      tap(chip);
      const std::vector<int64_t> after = stakes();
      ASSERT_EQ(after.size(), before + (value ? 1 : 0)) << chip;
      if (value) {
        EXPECT_EQ(after.back(), *value) << chip;
      }
    }
    for (const int64_t stake : stakes()) EXPECT_GT(stake, 0);
  }
}

}  // namespace games::bettables::bet_rows
