// The suggestion search of the Tien Len and Sam rulebooks on a 13-card hand, the call made when
// the turn comes to the user and on every tapped card.

#include <benchmark/benchmark.h>

#include <optional>
#include <string_view>
#include <vector>

#include "games/tienlen/rules/luat_choi_sam.h"
#include "games/tienlen/rules/luat_choi_tien_len_mien_nam.h"

namespace {

using games::tienlen::CardList;
using games::tienlen::LuatChoiSam;
using games::tienlen::LuatChoiTienLenMienNam;

CardList Make(std::vector<int> values, core::EnumGameId game) {
  CardList cards;
  for (int v : values) cards.emplace_back(game, v, static_cast<int>(cards.size()));
  return cards;
}

// 3s 3h 4d 5c 6s 7h 9s 9d 9h Jc Qd Ks 2h: a straight, a triple, a pair and singles.
const std::vector<int> kHand = {0, 3, 6, 9, 12, 19, 24, 26, 27, 33, 38, 40, 51};

struct Scenario {
  std::vector<int> board;
  std::optional<int> tapped;
};

// Board by index: 0 empty, 1 a single (the search walks every single), 2 a straight of three
// with a tapped card (the window cut), 3 a pair of twos (chops tried first), 4 a four (nothing
// beats it: every candidate fails).
const Scenario kScenarios[] = {
    {{}, std::nullopt},
    {{31}, std::nullopt},
    {{4, 8, 13}, 12},
    {{48, 50}, std::nullopt},
    {{44, 45, 46, 47}, std::nullopt},
};

template <typename Engine>
void Suggest(benchmark::State& state, core::EnumGameId game) {
  const Scenario& s = kScenarios[state.range(0)];
  const CardList hand = Make(kHand, game);
  const CardList board = Make(s.board, game);
  std::optional<table::Class_LaBai> tapped;
  if (s.tapped) tapped = table::Class_LaBai(game, *s.tapped, 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Engine::LayBaiCoTheDanh(board, hand, tapped));
  }
}

void BM_TienLenLayBaiCoTheDanh(benchmark::State& state) {
  Suggest<LuatChoiTienLenMienNam>(state, core::EnumGameId::GTLMN);
}
void BM_SamLayBaiCoTheDanh(benchmark::State& state) {
  Suggest<LuatChoiSam>(state, core::EnumGameId::GSam);
}
BENCHMARK(BM_TienLenLayBaiCoTheDanh)->DenseRange(0, 4);
BENCHMARK(BM_SamLayBaiCoTheDanh)->DenseRange(0, 4);

}  // namespace
