// One frame of a busy scene: 10,000 objects (each with a component that updates), 1,000 running
// tweens and 500 routines waiting (half on a long wait, half waking every tenth of a second).
#include <benchmark/benchmark.h>

#include "platform/engine/test_world.h"
#include "platform/engine/world.h"
#include "platform/tween/tweens.h"

namespace {

using platform::engine::Component;
using platform::engine::Object;
using platform::engine::Routine;
using platform::engine::TestWorld;
using platform::engine::Vec3;
using platform::engine::Wait;

class Ticker : public Component {
 public:
  // A wait this long stays pending through the run, so these routines measure the cost of idle
  // waiters.
  Routine Sleep() { co_await Wait(1e9); }
  // Never returns: each wake starts another wait, which keeps the routine count steady while
  // frames are timed.
  Routine Poll() {
    for (;;) {
      co_await Wait(0.1);
      ++wakes;
    }
  }
  int ticks = 0;
  int wakes = 0;

 protected:
  void Update() override { ++ticks; }
};

// The scene is built once, outside the timed loop, so an iteration covers a single StepFrames(1).
void BM_EngineFrame(benchmark::State& state) {
  TestWorld tw;
  auto& tweens = platform::tween::Tweens::Of(tw.world());
  std::vector<Ticker*> tickers;
  // 100 rows of 99 children under a root: 10,000 objects in all.
  Object& root = tw->CreateObject("root");
  tickers.push_back(&root.AddComponent<Ticker>());
  for (int r = 0; r < 100; ++r) {
    Object& row = root.AddChild("row");
    tickers.push_back(&row.AddComponent<Ticker>());
    // The root takes one of the 10,000 places, so the size check ends the last row at 98 cells.
    for (int c = 0; c < 99 && tickers.size() < 10'000; ++c) {
      Object& cell = row.AddChild("cell");
      cell.set_local_position({static_cast<float>(c), static_cast<float>(r), 0});
      tickers.push_back(&cell.AddComponent<Ticker>());
    }
  }
  platform::tween::TweenOptions loop;
  // A tween that ended after its 0.3 to 1 second would leave later frames with less work.
  loop.loop = platform::tween::Loop::kPingPong;
  for (int i = 0; i < 1'000; ++i) {
    // Picks indices 0, 10, ... 9990. Index 0 is the root, and its local move shifts the whole tree
    // under it.
    Object& o = tickers[static_cast<size_t>(i * 10)]->object();
    switch (i % 4) {
      case 0:
        tweens.MoveLocal(o, o.local_position() + Vec3{1, 1, 0}, 0.5, loop);
        break;
      case 1:
        tweens.MoveWorld(o, o.position() + Vec3{0, 2, 0}, 0.7, loop);
        break;
      case 2:
        tweens.RotateLocal(o, {0, 0, 180}, 1.0, loop);
        break;
      default:
        tweens.Scale(o, {1.5f, 1.5f, 1}, 0.3, loop);
        break;
    }
  }
  for (int i = 0; i < 500; ++i) {
    // Indices 5, 25, ... 9985 are never multiples of 10, so no object has both a tween and a
    // routine.
    Ticker& t = *tickers[static_cast<size_t>(i * 20 + 5)];
    if (i % 2 == 0) {
      t.StartRoutine(t.Sleep());
    } else {
      t.StartRoutine(t.Poll());
    }
  }
  tw.StepFrames(2);  // past the Start frame
  for (auto _ : state) tw.StepFrames(1);
  // Read after the loop, so the counters show the load still present when timing ended.
  state.counters["objects"] = static_cast<double>(tickers.size());
  state.counters["tweens"] = static_cast<double>(tweens.running_count());
  state.counters["routines"] = static_cast<double>(tw->running_routine_count());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
