#pragma once

#include <cstdint>
#include <span>

#include "games/maubinh/rules/mau_binh_card.h"

namespace games::maubinh {

// The five-card poker evaluator: prime-product card codes, two 13-bit rank-set tables for flushes
// and for five distinct ranks, and a perfect hash of the prime product for hands that repeat a
// rank. Its tables are constant arrays compiled in from assets/five-card-evaluator.
//
// Hand values run from 1 (ten to ace of one suit) to 7462 (seven-five-four-three-two of mixed
// suits): lower is stronger, equal is equally strong. Bands:
//   1..10 straight flush, 11..166 four of a kind, 167..322 full house, 323..1599 flush,
//   1600..1609 straight (1609 the five-high), 1610..2467 three of a kind, 2468..3325 two pair,
//   3326..6185 one pair, 6186..7462 high card.
class MauBinhRule {
 public:
  // Returned for input that is not five cards; never a hand value.
  static constexpr int kKhongHopLe = 0;

  static const MauBinhRule& Inst();

  // The value of the first five cards; cards past the fifth are ignored. Fewer than five cards
  // or an invalid card stop debug builds and give kKhongHopLe in release builds.
  int Eval5Hand(std::span<const MauBinhCard> cards) const;

  // The value of five card codes. A rank set wider than five cards or a code without a prime
  // (such as 0) stops debug builds and gives kKhongHopLe in release builds; no read is ever out
  // of range. Other malformed codes give some value, never a read past a table.
  int SoSanh5LaNhanh(int c1, int c2, int c3, int c4, int c5) const;

  // The perfect-hash index (0..8191) of the product of five card primes.
  static std::uint32_t find_fast(std::uint32_t product);

 private:
  MauBinhRule() = default;
};

}  // namespace games::maubinh
