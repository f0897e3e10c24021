#pragma once

#include <array>
#include <cstdint>

#include "games/maubinh/rules/verify.h"
#include "table/card/class_la_bai.h"

namespace games::maubinh {

// The evaluator's card code: one 32-bit word laid out for the prime-product evaluator.
//   bits 16..28  one bit, 16 + r (r: two 0, three 1, ..., king 11, ace 12)
//   bits 12..15  the suit: 12 spade, 13 heart, 14 diamond, 15 club
//   bits 8..11   r
//   bits 0..5    the prime of rank r (2, 3, 5, ..., 41)
// A code of 0 stands for no card (made from an invalid card).
struct SoSanhBaiMauBinh {
  std::int32_t code = 0;

  constexpr operator int() const { return code; }  // NOLINT: the code is used as a plain int
};

namespace detail {

inline constexpr std::array<int, 13> kPrimes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};

// Entry n is (n + 48) mod 52: the server's order (two lowest) becomes the evaluator's (two
// highest, after the ace).
inline constexpr std::array<int, 52> kValueOfNumber = [] {
  std::array<int, 52> values{};
  for (int n = 0; n < 52; ++n) values[n] = (n + 48) % 52;
  return values;
}();

// The code of each card by its evaluator `Value`.
inline constexpr std::array<std::int32_t, 52> kCodeOfValue = [] {
  constexpr std::array<int, 4> kSuitBit = {12, 15, 14, 13};  // spade, club, diamond, heart
  std::array<std::int32_t, 52> codes{};
  for (int value = 0; value < 52; ++value) {
    const int r = (value / 4 + 1) % 13;  // rank 3..15 -> two 0 .. ace 12
    codes[value] = (1 << (16 + r)) | (1 << kSuitBit[value % 4]) | (r << 8) | kPrimes[r];
  }
  return codes;
}();

}  // namespace detail

// A Mau Binh card as the evaluator sees it, built from the server card number n (0..51: suit
// n mod 4, n div 4 from the two up to the ace). `Value` moves the twos above the aces:
// (n + 48) mod 52, so the threes are 0..3 and the twos 48..51; `Rank` is 3..14 for three..ace
// and 15 for the two.
class MauBinhCard {
 public:
  static constexpr int kInvalid = -1;

  // A number outside 0..51 stops debug builds; release builds get an invalid card (value
  // kInvalid, code 0) that every evaluation refuses.
  MauBinhCard(int n, int index) : index_(index) {
    const bool in_range = n >= 0 && n < static_cast<int>(detail::kValueOfNumber.size());
    MAUBINH_VERIFY(in_range, "MauBinhCard: card number outside 0..51");
    value_ = in_range ? detail::kValueOfNumber[n] : kInvalid;
  }

  int Index() const { return index_; }
  int Value() const { return value_; }
  bool IsValid() const { return value_ != kInvalid; }
  // 3..14 for three..ace, 15 for the two; kInvalid for an invalid card.
  int Rank() const { return IsValid() ? value_ / 4 + 3 : kInvalid; }
  // The suit of the server number (n mod 4); SPADE for an invalid card.
  table::ChatBai Suit() const { return static_cast<table::ChatBai>(IsValid() ? value_ % 4 : 0); }

  explicit operator SoSanhBaiMauBinh() const {
    return SoSanhBaiMauBinh{IsValid() ? detail::kCodeOfValue[value_] : 0};
  }

 private:
  int index_;
  int value_;
};

}  // namespace games::maubinh
