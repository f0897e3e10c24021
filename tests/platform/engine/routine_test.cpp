/*
 * Checks how routines (coroutines hosted by a component) and delayed calls by name run against the
 * frame clock of a stepped test world. The routines of one helper component write a tag and the
 * current frame number to a journal, so a single list shows both order and timing. A test starts
 * routines, steps frames of 1/60 s and compares that list: a wait of 0.5 s begun at frame 0 shows
 * up as "@30". Entries marked "@0" were written inside StartRoutine, before any frame ran. The
 * later tests do the same with Invoke, InvokeRepeating and CancelInvoke.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "engine_fixture.h"

namespace platform::engine::testing {
namespace {

using ::testing::ElementsAre;

// A host whose routines write what they do to a journal.
class Host : public Component {
 public:
  explicit Host(std::vector<std::string>* journal) : journal_(journal) {}

  // Writes a line before each wait and one after the last. With steps = 0 it never suspends, so it
  // is over by the time StartRoutine returns; with wait = 0 it moves on one step a frame.
  Routine Steps(std::string tag, double wait, int steps) {
    for (int i = 0; i < steps; ++i) {
      Note(tag + ".step" + std::to_string(i) + "@" + std::to_string(Frame()));
      co_await Wait(wait);
    }
    Note(tag + ".end@" + std::to_string(Frame()));
  }
  Routine Realtime(std::string tag, double seconds) {
    co_await WaitRealtime(seconds);
    Note(tag + "@" + std::to_string(Frame()));
  }
  Routine Frames(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    Note("frames@" + std::to_string(Frame()));
  }
  Routine Until(const bool* flag) {
    // The flag comes in by pointer and is read again at each check, so the test can set it while
    // the routine is waiting.
    co_await WaitUntil([flag] { return *flag; });
    Note("until@" + std::to_string(Frame()));
  }
  Routine Outer() {
    Note("outer.before");
    // The inner routine runs to its first wait at once, in the same frame as "outer.before". This
    // one goes on in the very frame the inner one ends: two waits of 0.5 s from frame 0 put both
    // "inner.end" and "outer.after" at 60.
    co_await Steps("inner", 0.5, 2);
    Note("outer.after@" + std::to_string(Frame()));
  }
  Routine StopsItself(RoutineHandle* self) {
    Note("self.a");
    co_await NextFrame();
    // Stopping does not unwind the code that is running. The routine goes on to its next co_await
    // and is not resumed from there.
    self->Stop();
    Note("self.b");  // the rest of this step still runs
    co_await NextFrame();
    Note("self.never");
  }
  Routine Starter() {
    Note("starter.a");
    // The child belongs to the host, not to this routine, so it lives on after the co_return
    // below.
    StartRoutine(Steps("child", 1, 1));  // runs to its first wait right here
    Note("starter.b");
    co_return;
  }
  // Waits until stopped; `on_end` runs as its frame goes.
  Routine Guarded(std::function<void()> on_end) {
    // A local of the coroutine is destroyed with its frame, also when the routine is stopped in
    // the middle of a wait. That makes this destructor a hook on the routine's end.
    struct AtEnd {
      std::function<void()> fn;
      ~AtEnd() {
        if (fn) fn();
      }
    } end{std::move(on_end)};
    co_await Wait(100);
  }
  Routine DeactivatesHost() {
    // Moves what follows out of StartRoutine and into a frame's pass over the routines, so that
    // the host is hidden while that pass is under way.
    co_await NextFrame();
    object().SetActive(false);
    Note("host.hidden");
    co_await NextFrame();
    Note("host.never");
  }

  // Each frame: stops `victim`, then ends itself and starts "late" on the frame `flag` is set.
  Routine Meddler(const bool* flag, RoutineHandle* victim) {
    // The condition runs in each frame's pass, so the victim is stopped again on later checks,
    // which must do nothing. The handle comes by pointer because the test fills it in after this
    // routine has started.
    co_await WaitUntil([this, flag, victim] {
      victim->Stop();
      return *flag;
    });
    Note("meddler@" + std::to_string(Frame()));
    StartRoutine(Steps("late", 0, 1));
  }
  // Ends its own routine from inside its wait (with no handle left to it).
  Routine StopsItselfWhileWaiting() {
    co_await WaitUntil([this] {
      StopAllRoutines();
      // Reports the wait as over although the routine has just been stopped; the stop must win, so
      // the line after the wait is never written.
      return true;
    });
    Note("waiter.never");
  }
  // A frame too large for the routines' kept blocks.
  Routine Large(std::string tag) {
    // The array is read again after the wait, so it has to live in the coroutine frame and makes
    // that frame larger than 2048 bytes.
    std::array<char, 2048> scratch{};
    scratch[0] = 'x';
    co_await NextFrame();
    Note(tag + scratch[0] + "@" + std::to_string(Frame()));
  }

  void Note(std::string s) { journal_->push_back(std::move(s)); }
  // 0 in a new world; the first stepped frame reads as 1.
  uint64_t Frame() { return world().clock().frame_count(); }

  std::function<void()> on_update;

 protected:
  void Update() override {
    if (on_update) on_update();
  }

 private:
  std::vector<std::string>* journal_;
};

class RoutineTest : public EngineTest {
 protected:
  Host& MakeHost(std::string name = "host") {
    return world().CreateObject(std::move(name)).AddComponent<Host>(&journal);
  }
};

TEST_F(RoutineTest, StartedInsideAHandlerRunsToItsFirstWaitBeforeTheHandlerGoesOn) {
  Host& host = MakeHost();
  StepFrames(1);
  host.on_update = [&] {
    host.Note("handler.before");
    // The second StepFrames(1) runs frame 2, hence "r.step0@2" between the two handler lines.
    host.StartRoutine(host.Steps("r", 0.1, 2));
    host.Note("handler.after");
    host.on_update = nullptr;
  };
  StepFrames(1);
  EXPECT_THAT(journal, ElementsAre("handler.before", "r.step0@2", "handler.after"));
}

// A wait ends on the first frame at or past its time: 0.5 s is exactly 30 frames, while 0.51 s is
// 30.6 and so ends on frame 31.
TEST_F(RoutineTest, WaitsResumeOnTheFirstFramePastTheirTime) {
  struct Case {
    const char* name;
    std::function<Routine(Host&)> start;
    const char* expected;
  };
  bool flag = false;
  const Case cases[] = {
      // Started between frames 0 and 1: a wait of 0 still yields to the next frame.
      {"wait 0", [](Host& h) { return h.Steps("w", 0, 1); }, "w.end@1"},
      {"wait 0.5", [](Host& h) { return h.Steps("w", 0.5, 1); }, "w.end@30"},
      {"wait 1", [](Host& h) { return h.Steps("w", 1, 1); }, "w.end@60"},
      {"wait 0.51", [](Host& h) { return h.Steps("w", 0.51, 1); }, "w.end@31"},
      {"next frame x3", [](Host& h) { return h.Frames(3); }, "frames@3"},
      {"realtime 0.25", [](Host& h) { return h.Realtime("rt", 0.25); }, "rt@15"},
      {"until", [&flag](Host& h) { return h.Until(&flag); }, "until@11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case starts the frame count at 0 again, which the expected numbers rely
    // on.
    TestWorld tw;
    std::vector<std::string> log;
    Host& host = tw->CreateObject("h").AddComponent<Host>(&log);
    flag = false;
    host.StartRoutine(c.start(host));
    // The flag is set after frame 10, so the "until" case goes on in frame 11. The 70 frames in
    // total cover the longest wait, which takes 60.
    tw.StepFrames(10);
    flag = true;
    tw.StepFrames(60);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), c.expected);
  }
}

TEST_F(RoutineTest, StoppingMidWaitRunsNoFurtherStep) {
  Host& host = MakeHost();
  RoutineHandle h = host.StartRoutine(host.Steps("r", 1, 3));
  EXPECT_TRUE(h.running());
  // 90 frames: past the step at 60 and short of the one due at 120.
  Step(1.5);
  host.StopRoutine(h);
  EXPECT_FALSE(h.running());
  Step(5);
  EXPECT_THAT(journal, ElementsAre("r.step0@0", "r.step1@60"));
  // Stopping an empty, finished or already stopped handle does nothing.
  RoutineHandle empty;
  host.StopRoutine(empty);
  h.Stop();
  RoutineHandle done = host.StartRoutine(host.Steps("quick", 0, 0));
  EXPECT_FALSE(done.running());  // ran to its end inside StartRoutine
  EXPECT_EQ(journal.back(), "quick.end@390");
  done.Stop();
  EXPECT_EQ(world().running_routine_count(), 0u);
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndFinishesOnlyTheCurrentStep) {
  Host& host = MakeHost();
  RoutineHandle h;
  // The routine runs to its first wait before h is assigned. It reads the handle through the
  // pointer in frame 1, when h already names it.
  h = host.StartRoutine(host.StopsItself(&h));
  StepFrames(5);
  EXPECT_THAT(journal, ElementsAre("self.a", "self.b"));
  EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, HostDeactivationOrDestructionEndsItsRoutines) {
  struct Case {
    const char* name;
    std::function<void(Host&, World&)> end;
  };
  const Case cases[] = {
      {"deactivate", [](Host& h, World&) { h.object().SetActive(false); }},
      {"deactivate parent", [](Host& h, World&) { h.object().parent()->SetActive(false); }},
      {"destroy", [](Host& h, World& w) { w.Destroy(&h.object()); }},
      {"destroy component", [](Host& h, World& w) { w.Destroy(&h); }},
      {"stop all", [](Host& h, World&) { h.StopAllRoutines(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    Object& parent = world().CreateObject("parent");
    Host& host = parent.AddChild("h").AddComponent<Host>(&journal);
    RoutineHandle a = host.StartRoutine(host.Steps("a", 0.5, 3));
    RoutineHandle b = host.StartRoutine(host.Outer());
    // Both routines are in their first wait here, the second one inside the routine it awaits.
    // Every way of ending the host's routines must reach that inner one too.
    c.end(host, world());
    EXPECT_FALSE(a.running());
    EXPECT_FALSE(b.running());
    Step(3);
    // Step(3) ran 180 frames since the start, so the count minus 180 is the frame the routines
    // began on. It differs from case to case because they share one world.
    EXPECT_THAT(journal,
                ElementsAre("a.step0@" + std::to_string(world().clock().frame_count() - 180),
                            "outer.before",
                            "inner.step0@" + std::to_string(world().clock().frame_count() - 180)));
    world().Destroy(&parent);
    StepFrames(1);
  }
  EXPECT_EQ(world().running_routine_count(), 0u);
}

TEST_F(RoutineTest, StoppingAHostsRoutinesReachesItsOwnAndWhatTheirEndsStart) {
  Host& host = MakeHost();
  Host& other = MakeHost("other");
  RoutineHandle late;
  RoutineHandle third;
  // The first routine's end stops the third and starts another: all of them end.
  host.StartRoutine(host.Guarded([&] {
    third.Stop();
    late = host.StartRoutine(host.Steps("late", 1, 3));
  }));
  RoutineHandle second = host.StartRoutine(host.Steps("second", 1, 3));
  third = host.StartRoutine(host.Steps("third", 1, 3));
  RoutineHandle kept = other.StartRoutine(other.Steps("other", 1, 3));
  host.StopAllRoutines();
  EXPECT_FALSE(second.running());
  EXPECT_FALSE(third.running());
  EXPECT_FALSE(late.running());
  EXPECT_TRUE(kept.running());
  Step(4);
  EXPECT_THAT(journal,
              ElementsAre("second.step0@0", "third.step0@0", "other.step0@0", "late.step0@0",
                          "other.step1@60", "other.step2@120", "other.end@180"));
  EXPECT_EQ(world().running_routine_count(), 0u);
}

TEST_F(RoutineTest, RoutinesStoppedStartedOrEndedDuringAPassKeepTheOthersInOrder) {
  Host& host = MakeHost();
  Host& waiter = MakeHost("waiter");
  bool flag = false;
  RoutineHandle victim;
  host.StartRoutine(host.Steps("first", 0, 2));
  host.StartRoutine(host.Meddler(&flag, &victim));
  // Has a host of its own because it calls StopAllRoutines, which would otherwise end the routines
  // under test.
  waiter.StartRoutine(waiter.StopsItselfWhileWaiting());
  victim = host.StartRoutine(host.Steps("victim", 0, 3));
  host.StartRoutine(host.Large("large"));
  host.StartRoutine(host.Steps("last", 0, 2));
  // Between frames: many started and stopped, and the list closes up under the ones left.
  std::vector<RoutineHandle> churn;
  // These are stopped before any frame runs, so none of them writes its "frames@" line.
  for (int i = 0; i < 40; ++i) churn.push_back(host.StartRoutine(host.Frames(100)));
  for (RoutineHandle& h : churn) h.Stop();
  host.StartRoutine(host.Steps("after", 0, 1));
  StepFrames(1);
  flag = true;
  StepFrames(2);
  EXPECT_FALSE(victim.running());
  // In frame 1 the meddler's check comes before the victim's turn, so there is no "victim.step1".
  // In frame 2 it starts "late", which writes step0 at once and ends a frame later, at 3, without
  // disturbing "last".
  EXPECT_THAT(journal,
              ElementsAre("first.step0@0", "victim.step0@0", "last.step0@0", "after.step0@0",
                          "first.step1@1", "largex@1", "last.step1@1", "after.end@1", "first.end@2",
                          "meddler@2", "late.step0@2", "last.end@2", "late.end@3"));
  EXPECT_EQ(world().running_routine_count(), 0u);
}

TEST_F(RoutineTest, AHandleOutlivesItsWorld) {
  RoutineHandle running;
  RoutineHandle finished;
  {
    TestWorld tw;
    std::vector<std::string> log;
    Host& host = tw->CreateObject("h").AddComponent<Host>(&log);
    running = host.StartRoutine(host.Steps("r", 1, 3));
    finished = host.StartRoutine(host.Steps("f", 0, 0));
    EXPECT_TRUE(running.running());
  }
  // The world's teardown ended this routine in the middle of its wait. The handle must read as not
  // running, and Stop must do nothing, with the world gone.
  EXPECT_FALSE(running.running());
  EXPECT_FALSE(finished.running());
  running.Stop();
}

TEST_F(RoutineTest, NothingStartsOnAnInactiveHost) {
  Host& host = MakeHost();
  host.object().SetActive(false);
  // Calling Steps only makes the routine; its body runs when StartRoutine accepts it. Here not
  // even step0 is written, and the start is not kept for when the host is shown again.
  RoutineHandle h = host.StartRoutine(host.Steps("r", 0, 1));
  EXPECT_FALSE(h.running());
  host.object().SetActive(true);
  Step(1);
  EXPECT_TRUE(journal.empty());
  // A disabled component on an active object still runs routines.
  host.set_enabled(false);
  host.StartRoutine(host.Steps("d", 0, 1));
  Step(1);
  EXPECT_THAT(journal, ElementsAre("d.step0@60", "d.end@61"));
}

TEST_F(RoutineTest, RoutinesStartAndAwaitRoutines) {
  Host& host = MakeHost();
  host.StartRoutine(host.Outer());
  host.StartRoutine(host.Starter());
  Step(2);
  // Order within a frame follows the order of starting: at frame 60 the outer routine's lines come
  // before the child's, since the child was started later.
  EXPECT_THAT(journal, ElementsAre("outer.before", "inner.step0@0", "starter.a", "child.step0@0",
                                   "starter.b", "inner.step1@30", "inner.end@60", "outer.after@60",
                                   "child.end@60"));
}

TEST_F(RoutineTest, StoppingAnOuterRoutineStopsTheRoutineItAwaits) {
  Host& host = MakeHost();
  RoutineHandle h = host.StartRoutine(host.Outer());
  // 36 frames: the inner routine has passed its step at 30 and waits for 60.
  Step(0.6);
  h.Stop();
  Step(2);
  EXPECT_THAT(journal, ElementsAre("outer.before", "inner.step0@0", "inner.step1@30"));
}

TEST_F(RoutineTest, DeactivatingTheHostFromInsideARoutineEndsIt) {
  Host& host = MakeHost();
  host.StartRoutine(host.DeactivatesHost());
  Step(1);
  EXPECT_THAT(journal, ElementsAre("host.hidden"));
  EXPECT_EQ(world().running_routine_count(), 0u);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealtimeWaits) {
  Host& host = MakeHost();
  world().clock().set_time_scale(0);
  host.StartRoutine(host.Steps("scaled", 0.5, 1));
  host.StartRoutine(host.Realtime("real", 0.5));
  // 120 frames in which scaled time stands still. At scale 2 each frame then counts as 1/30 s, so
  // the 0.5 s wait takes 15 more and ends at 120 + 15 = 135.
  Step(2);
  EXPECT_THAT(journal, ElementsAre("scaled.step0@0", "real@30"));
  EXPECT_EQ(world().clock().time(), 0);
  EXPECT_NEAR(world().clock().unscaled_time(), 2, 1e-9);
  world().clock().set_time_scale(2);  // twice as fast: 0.5 s of scaled time in 15 frames
  Step(0.25);
  EXPECT_EQ(journal.back(), "scaled.end@135");
}

TEST_F(RoutineTest, RealtimeWaitFollowsTheRealClockNotTheFrames) {
  Host& host = MakeHost();
  host.StartRoutine(host.Realtime("real", 1));
  test_world().AdvanceRealtime(5);  // a stall: no frame ran, but the time is past
  EXPECT_TRUE(journal.empty());
  StepFrames(1);
  EXPECT_THAT(journal, ElementsAre("real@1"));
  // 5000 ms of stall plus one frame of 16.67 ms, cut to whole milliseconds.
  EXPECT_EQ(world().clock().tick_count_ms(), 5016);
}

// --- Delayed calls ---

TEST_F(RoutineTest, DelayedCallsByName) {
  Host& host = MakeHost();
  std::vector<std::string> calls;
  auto at = [&](const char* what) {
    return [&calls, &host, what] {
      calls.push_back(std::string(what) + "@" + std::to_string(host.Frame()));
    };
  };
  host.Invoke("a", 0.5, at("a"));
  host.Invoke("b", 0.25, at("b"));
  host.Invoke("cancelled", 0.1, at("cancelled"));
  // First after 0.5 s and then every 0.5 s: frames 30, 60 and 90 within the 96 that Step(1.6)
  // runs. At frame 30 "a" comes first because it was asked for first.
  host.InvokeRepeating("tick", 0.5, 0.5, at("tick"));
  EXPECT_TRUE(host.IsInvoking("a"));
  EXPECT_FALSE(host.IsInvoking("nope"));
  host.CancelInvoke("cancelled");
  EXPECT_FALSE(host.IsInvoking("cancelled"));
  Step(1.6);
  EXPECT_THAT(calls, ElementsAre("b@15", "a@30", "tick@30", "tick@60", "tick@90"));
  EXPECT_FALSE(host.IsInvoking("a"));
  // Without a name it asks about any pending call; the repeating "tick" is still there after "a"
  // has run.
  EXPECT_TRUE(host.IsInvoking());
  host.CancelInvoke();
  EXPECT_FALSE(host.IsInvoking());
  Step(1);
  EXPECT_EQ(calls.size(), 5u);
}

TEST_F(RoutineTest, DelayedCallsLiveThroughDeactivationAndDieWithTheHost) {
  Host& host = MakeHost();
  int calls = 0;
  host.Invoke("x", 0.5, [&] { ++calls; });
  // Hiding the host ends its routines but not its delayed calls: "x" still runs at 0.5 s.
  host.object().SetActive(false);
  Step(1);
  EXPECT_EQ(calls, 1);
  world().clock().set_time_scale(0);
  // Delayed calls count scaled time, so this one stays pending at scale 0. It is still waiting
  // when the host is destroyed below, and must be dropped together with "late".
  host.Invoke("frozen", 0.1, [&] { ++calls; });
  Step(1);
  EXPECT_EQ(calls, 1);
  world().clock().set_time_scale(1);
  host.Invoke("late", 1, [&] { ++calls; });
  world().Destroy(&host.object());
  Step(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(world().pending_invoke_count(), 0u);
}

TEST_F(RoutineTest, ADelayedCallMayDestroyItsHostAndCancelOthers) {
  Host& host = MakeHost();
  int b_calls = 0;
  // Both calls fall due in the same frame and "a" goes first. Destroying the host there must also
  // drop "b", although its time has already come.
  host.Invoke("a", 0.5, [&] { world().Destroy(&host.object()); });
  host.Invoke("b", 0.5, [&] { ++b_calls; });
  Step(1);
  EXPECT_EQ(b_calls, 0);
}

}  // namespace
}  // namespace platform::engine::testing
