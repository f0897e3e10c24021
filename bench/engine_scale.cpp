// How the frame and activation scale with the world.
//
// EngineFrameVsMinimalLoop/N: N objects in rows of 100, each with a component that updates (of
// two kinds) and one that does not (a label, say). One frame against a minimal loop that makes
// the same virtual calls on the same components through a pointer list; counter `vs_minimal` is the
// ratio, and `growth` the frame time over the frame time at a tenth of the objects (from the same
// run).
//
// SubtreeToggle/N: hiding and showing a 1,000-widget panel (with a frame after each) in a world
// of N objects; counter `vs_small_world` is the time over the time in the 2,000-object world.
#include <benchmark/benchmark.h>

#include <map>

#include "bench_ratio.h"
#include "platform/engine/test_world.h"
#include "platform/engine/world.h"

namespace {

using platform::engine::Component;
using platform::engine::Object;
using platform::engine::TestWorld;

class Ticker : public Component {
 public:
  // The same work as Update, callable from the reference loop.
  virtual void Tick() { ticks += 1; }
  int ticks = 0;

 protected:
  void Update() override { Tick(); }
};

// A second kind, so that both loops make real virtual calls, as a scene of many kinds does.
class Counter final : public Ticker {
 public:
  void Tick() override { ticks += 2; }
};

// State only, no per-frame hook.
class Caption : public Component {
 public:
  int shown = 0;

 protected:
  void OnEnable() override { ++shown; }
};

std::vector<Ticker*> BuildRows(TestWorld& tw, int64_t n) {
  std::vector<Ticker*> tickers;
  tickers.reserve(static_cast<size_t>(n));
  Object* row = nullptr;
  for (int64_t i = 0; i < n; ++i) {
    if (i % 100 == 0) row = &tw->CreateObject("row");
    Object& cell = row->AddChild("cell");
    if (i % 2 == 0) {
      tickers.push_back(&cell.AddComponent<Ticker>());
    } else {
      tickers.push_back(&cell.AddComponent<Counter>());
    }
    cell.AddComponent<Caption>();
  }
  return tickers;
}

std::map<int64_t, double>& FrameTimes() {
  static std::map<int64_t, double> times;
  return times;
}

void BM_EngineFrameVsMinimalLoop(benchmark::State& state) {
  const int64_t n = state.range(0);
  TestWorld tw;
  std::vector<Ticker*> tickers = BuildRows(tw, n);
  tw.StepFrames(2);  // past the Start frame
  for (auto _ : state) tw.StepFrames(1);

  const int calls = static_cast<int>(std::max<int64_t>(1, 2'000'000 / n));
  const bench::PairTiming t = bench::TimeSideBySide([&] { tw.StepFrames(1); },
                                                    [&] {
                                                      for (Ticker* ticker : tickers) ticker->Tick();
                                                      benchmark::ClobberMemory();
                                                    },
                                                    calls);
  FrameTimes()[n] = t.a_ns;
  state.counters["frame_us"] = t.a_ns / 1e3;
  state.counters["minimal_us"] = t.b_ns / 1e3;
  state.counters["vs_minimal"] = t.ratio();
  if (auto it = FrameTimes().find(n / 10); it != FrameTimes().end() && it->second > 0) {
    state.counters["growth"] = t.a_ns / it->second;
  }
}
BENCHMARK(BM_EngineFrameVsMinimalLoop)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMicrosecond);

std::map<int64_t, double>& ToggleTimes() {
  static std::map<int64_t, double> times;
  return times;
}

void BM_SubtreeToggle(benchmark::State& state) {
  const int64_t world_size = state.range(0);
  TestWorld tw;
  // The rest of the world: widgets without a per-frame hook, as most of a screen is.
  Object* row = nullptr;
  for (int64_t i = 0; i < world_size - 1'001; ++i) {
    if (i % 100 == 0) row = &tw->CreateObject("scenery");
    row->AddChild("widget").AddComponent<Caption>();
  }
  Object& panel = tw->CreateObject("panel");
  for (int i = 0; i < 1'000; ++i) {
    Object& w = panel.AddChild("widget");
    w.AddComponent<Caption>();
    if (i % 10 == 0) w.AddComponent<Ticker>();
  }
  tw.StepFrames(2);
  auto toggle = [&] {
    panel.SetActive(false);
    tw.StepFrames(1);
    panel.SetActive(true);
    tw.StepFrames(1);
  };
  for (auto _ : state) toggle();

  // The median of rounds, as the frame benchmark does.
  const bench::PairTiming t = bench::TimeSideBySide(
      toggle, [] {}, 200);
  ToggleTimes()[world_size] = t.a_ns;
  state.counters["toggle_us"] = t.a_ns / 1e3;
  if (auto it = ToggleTimes().find(2'000); it != ToggleTimes().end() && it->second > 0) {
    state.counters["vs_small_world"] = t.a_ns / it->second;
  }
}
BENCHMARK(BM_SubtreeToggle)->Arg(2'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
