#pragma once

// Arithmetic on amounts the server sends (gold, balances, bet levels, stakes, pots): each is a
// 64-bit number that may lie anywhere in its range, so a sum, a difference or a multiple of two
// of them may not fit. These give the exact result, or nothing when it does not fit; the caller
// then shows or sends nothing for it (and logs why) instead of a wrapped amount. Arithmetic on
// values the client chose itself needs none of this.

#include <cstdint>
#include <limits>
#include <optional>
#include <span>

namespace core {

constexpr std::optional<int64_t> CheckedAdd(int64_t a, int64_t b) {
  int64_t out = 0;
  if (__builtin_add_overflow(a, b, &out)) return std::nullopt;
  return out;
}

constexpr std::optional<int64_t> CheckedSub(int64_t a, int64_t b) {
  int64_t out = 0;
  if (__builtin_sub_overflow(a, b, &out)) return std::nullopt;
  return out;
}

constexpr std::optional<int64_t> CheckedMul(int64_t a, int64_t b) {
  int64_t out = 0;
  if (__builtin_mul_overflow(a, b, &out)) return std::nullopt;
  return out;
}

// The sum of a list, exact whatever the order of its signs: nothing only when the total itself
// does not fit (a partial sum may pass the range and come back).
constexpr std::optional<int64_t> CheckedSum(std::span<const int64_t> values) {
  __int128 total = 0;
  for (int64_t v : values) total += v;
  if (total > std::numeric_limits<int64_t>::max() || total < std::numeric_limits<int64_t>::min()) {
    return std::nullopt;
  }
  return static_cast<int64_t>(total);
}

}  // namespace core
