#pragma once

// Bet levels from a join reply that the chip multiples (x1, x2, x5, x10) cannot all take, and
// the value of each chip of such a level (nothing where it does not fit), from an exact 128-bit
// product.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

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

}  // namespace games::bettables::bet_rows
