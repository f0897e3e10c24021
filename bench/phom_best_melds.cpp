// The best-meld search on ten-card Phom hands: no eaten card, one, two, and a hand rich in melds.
#include <benchmark/benchmark.h>

#include <vector>

#include "games/phom/rules/luat_choi_phom.h"

namespace {

using games::phom::LuatChoiPhom;
using Cards = LuatChoiPhom::Cards;

// Phom card numbers: (rank - 1) x 4 + suit, ace 1 .. king 13, suit spade 0 club 1 diamond 2
// heart 3.
Cards Hand(std::initializer_list<std::pair<int, int>> cards) {
  Cards hand;
  for (const auto& [rank, suit] : cards)
    hand.emplace_back(core::EnumGameId::GPhom, (rank - 1) * 4 + suit,
                      static_cast<int>(hand.size()));
  return hand;
}

// 3s 4s 5s 6s, 7h 7d 7c, Jd Qd, 2c.
const Cards kHand =
    Hand({{3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 3}, {7, 2}, {7, 1}, {11, 2}, {12, 2}, {2, 1}});
// 4 5 6 7 of spades and hearts, 4d 5d: many overlapping runs and sets.
const Cards kRichHand =
    Hand({{4, 0}, {5, 0}, {6, 0}, {7, 0}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {4, 2}, {5, 2}});

void BM_LayPhomTotNhat(benchmark::State& state, const Cards& hand, const Cards& eaten) {
  for (auto _ : state) benchmark::DoNotOptimize(LuatChoiPhom::LayPhomTotNhat(hand, eaten));
}
BENCHMARK_CAPTURE(BM_LayPhomTotNhat, no_eaten_card, kHand, Cards{});
BENCHMARK_CAPTURE(BM_LayPhomTotNhat, one_eaten_card, kHand, Hand({{7, 3}}));
BENCHMARK_CAPTURE(BM_LayPhomTotNhat, two_eaten_cards, kHand, Hand({{7, 3}, {4, 0}}));
BENCHMARK_CAPTURE(BM_LayPhomTotNhat, meld_rich_no_eaten_card, kRichHand, Cards{});
BENCHMARK_CAPTURE(BM_LayPhomTotNhat, meld_rich_one_eaten_card, kRichHand, Hand({{5, 3}}));

}  // namespace
