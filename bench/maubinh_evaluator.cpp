// The five-card evaluator over every one of the 2,598,960 hands, from prebuilt card codes and
// from server card numbers, and the chi classification the arranging panel runs on each change.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "games/maubinh/rules/luat_mau_binh.h"
#include "games/maubinh/rules/mau_binh_rule.h"

namespace {

using games::maubinh::LuatMauBinh;
using games::maubinh::MauBinhCard;
using games::maubinh::MauBinhRule;
using games::maubinh::SoSanhBaiMauBinh;

// The number of ways to pick 5 cards from 52: 52 x 51 x 50 x 49 x 48 / 120. It has to match the
// number of visits EveryHand makes, since the reported rate is computed from it.
constexpr long long kAllHands = 2598960;

// Visits every five-card hand in order of its numbers.
template <typename Visit>
void EveryHand(Visit&& visit) {
  // Each index starts one above the one before, so a set of cards comes up once and never with a
  // repeat. The upper bounds leave room for the later indices: the first hand is 0 1 2 3 4, the
  // last 47 48 49 50 51.
  for (int a = 0; a < 48; ++a)
    for (int b = a + 1; b < 49; ++b)
      for (int c = b + 1; c < 50; ++c)
        for (int d = c + 1; d < 51; ++d)
          for (int e = d + 1; e < 52; ++e) visit(a, b, c, d, e);
}

void BM_Eval5FromCodes(benchmark::State& state) {
  std::array<int, 52> codes;
  // Converted once, ahead of the timed loop, so that the loop pays for the evaluator and not for
  // building cards.
  for (int n = 0; n < 52; ++n) codes[n] = static_cast<SoSanhBaiMauBinh>(MauBinhCard(n, 0));
  const MauBinhRule& rule = MauBinhRule::Inst();
  for (auto _ : state) {
    long long sum = 0;
    EveryHand([&](int a, int b, int c, int d, int e) {
      sum += rule.SoSanh5LaNhanh(codes[a], codes[b], codes[c], codes[d], codes[e]);
    });
    // Handing over the sum keeps the compiler from dropping evaluator calls whose results nothing
    // else reads.
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kAllHands);
}
BENCHMARK(BM_Eval5FromCodes)->Unit(benchmark::kMillisecond);

void BM_Eval5FromCardNumbers(benchmark::State& state) {
  const MauBinhRule& rule = MauBinhRule::Inst();
  for (auto _ : state) {
    long long sum = 0;
    EveryHand([&](int a, int b, int c, int d, int e) {
      // Built inside the visit on purpose: the cost of going from numbers to cards is part of this
      // measurement.
      const std::array<MauBinhCard, 5> cards = {MauBinhCard(a, 0), MauBinhCard(b, 1),
                                                MauBinhCard(c, 2), MauBinhCard(d, 3),
                                                MauBinhCard(e, 4)};
      sum += rule.Eval5Hand(cards);
    });
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kAllHands);
}
BENCHMARK(BM_Eval5FromCardNumbers)->Unit(benchmark::kMillisecond);

// 4096 seeded random chi of five cards, classified one after the other.
void BM_ClassifyFiveCardChi(benchmark::State& state) {
  // A fixed seed, so repeated runs of one build classify the same chi.
  std::mt19937 random(7);
  std::vector<int> deck(52);
  std::iota(deck.begin(), deck.end(), 0);
  std::vector<LuatMauBinh::Cards> chis(4096);
  for (auto& chi : chis) {
    std::shuffle(deck.begin(), deck.end(), random);
    // The first five of a shuffled deck are distinct within a chi, though a card may recur in
    // another chi.
    for (int i = 0; i < 5; ++i) chi.emplace_back(core::EnumGameId::GMauBinh, deck[i], i);
  }
  for (auto _ : state) {
    for (const auto& chi : chis) benchmark::DoNotOptimize(LuatMauBinh::LayLaBaiTotNhat(chi));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(chis.size()));
}
BENCHMARK(BM_ClassifyFiveCardChi);

}  // namespace
