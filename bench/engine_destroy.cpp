// Building and destroying n objects outside the frame loop, the way a long server list is built
// and cleared: n rows under one list, each with a component that updates, destroyed in child
// order, then one frame that frees them; and the same rows each running a routine (a card's
// move, a timer's count), stopped as their rows go. The time should grow linearly with n; the
// routines' share (the difference between the two) does, from 10,000 rows to 100,000 the rows'
// objects cost somewhat more each as they outgrow the shared cache.
#include <benchmark/benchmark.h>

#include "platform/engine/routine.h"
#include "platform/engine/test_world.h"
#include "platform/engine/world.h"

namespace {

using platform::engine::Component;
using platform::engine::Object;
using platform::engine::TestWorld;

class Row : public Component {
 protected:
  void Update() override { ++ticks; }

 public:
  int ticks = 0;
};

platform::engine::Routine Linger() { co_await platform::engine::Wait(3600); }

// A row whose routine runs as long as it lives.
class BusyRow : public Component {
 protected:
  void Start() override { StartRoutine(Linger()); }
};

// Other live components around the list, as in a lobby.
void AddScenery(TestWorld& tw) {
  Object& scene = tw->CreateObject("scene");
  for (int i = 0; i < 1'000; ++i) scene.AddChild("widget").AddComponent<Row>();
}

void BuildRows(Object& list, int64_t n) {
  for (int64_t i = 0; i < n; ++i) list.AddChild("row").AddComponent<Row>();
}

void DestroyRows(TestWorld& tw, Object& list) {
  for (Object* row : list.children()) tw->Destroy(row);
}

void BM_EngineBuildAndDestroy(benchmark::State& state) {
  const int64_t n = state.range(0);
  TestWorld tw;
  AddScenery(tw);
  Object& list = tw->CreateObject("list");
  tw.StepFrames(1);
  for (auto _ : state) {
    BuildRows(list, n);
    tw.StepFrames(1);  // the rows start and update once
    DestroyRows(tw, list);
    tw.StepFrames(1);  // freed at the end of this frame
  }
  state.SetComplexityN(n);
  state.counters["objects"] = static_cast<double>(n);
}
BENCHMARK(BM_EngineBuildAndDestroy)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Arg(300'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_EngineDestroy(benchmark::State& state) {
  const int64_t n = state.range(0);
  TestWorld tw;
  AddScenery(tw);
  Object& list = tw->CreateObject("list");
  for (auto _ : state) {
    state.PauseTiming();
    BuildRows(list, n);
    tw.StepFrames(1);
    state.ResumeTiming();
    DestroyRows(tw, list);
    tw.StepFrames(1);
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_EngineDestroy)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Arg(300'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_EngineDestroyWithRoutines(benchmark::State& state) {
  const int64_t n = state.range(0);
  TestWorld tw;
  AddScenery(tw);
  Object& list = tw->CreateObject("list");
  for (auto _ : state) {
    state.PauseTiming();
    for (int64_t i = 0; i < n; ++i) list.AddChild("row").AddComponent<BusyRow>();
    tw.StepFrames(1);  // every row starts its routine
    state.ResumeTiming();
    DestroyRows(tw, list);
    tw.StepFrames(1);
  }
  state.SetComplexityN(n);
  state.counters["routines"] = static_cast<double>(n);
}
BENCHMARK(BM_EngineDestroyWithRoutines)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Arg(300'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
