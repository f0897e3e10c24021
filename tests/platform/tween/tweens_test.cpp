/*
 * Drives Tweens frame by frame through a TestWorld and compares positions, rotations, alphas and
 * counted values with expected numbers. The usual pattern is to make an object, start a tween with
 * options, Step the world by some seconds and look at the result. The simulated clock runs at 60
 * frames a second, which is where counts such as 180 and 61 come from. Linear options are used
 * where half the time should mean half the way. Ending a tween early is checked both for where the
 * object ends up and for how often on_complete runs.
 */
#include "platform/tween/tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/log.h"
#include "platform/engine/test_world.h"
#include "platform/engine/world.h"

namespace platform::tween {
namespace {

using engine::Component;
using engine::TestWorld;
using ::testing::ElementsAre;

// Stands in for a widget: holds an alpha and a colour.
class Tinted : public Component, public AlphaHolder, public ColorHolder {
 public:
  explicit Tinted(float a = 1) : alpha_(a) {}
  // Fade and Colour reach a component through these overrides, not through its concrete type.
  float alpha() const override { return alpha_; }
  void SetAlpha(float a) override { alpha_ = a; }
  Color color() const override { return colour_; }
  void SetColor(Color c) override { colour_ = c; }

 private:
  float alpha_;
  Color colour_;
};

class TweenTest : public ::testing::Test {
 protected:
  // Tweens belong to a world, and each test has its own TestWorld, so nothing carries over between
  // tests.
  Tweens& tweens() { return Tweens::Of(tw.world()); }
  Object& Make(std::string name = "o") { return tw->CreateObject(std::move(name)); }
  static TweenOptions Linear(TweenOptions o = {}) {
    o.ease = Ease::kLinear;
    return o;
  }
  static void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
  }

  TestWorld tw;
};

TEST_F(TweenTest, MoveWithDelayArrivesAfterDelayPlusDuration) {
  Object& o = Make();
  std::vector<uint64_t> completed_at;
  TweenOptions opts;
  opts.delay = 2;
  opts.on_complete = [&] { completed_at.push_back(tw->clock().frame_count()); };
  tweens().MoveLocal(o, {10, 0, 0}, 1.0, opts);
  tw.Step(2);
  ExpectNear(o.local_position(), {0, 0, 0});  // still waiting
  tw.Step(0.5);
  ExpectNear(o.local_position(), {7.5f, 0, 0});  // quadratic ease-out by default: 0.75 at half
  tw.Step(0.5);
  ExpectNear(o.local_position(), {10, 0, 0});
  // 2 s of delay and 1 s of motion at 60 frames a second make 180.
  EXPECT_THAT(completed_at, ElementsAre(180u));  // at 3 s, once
  tw.Step(1);
  EXPECT_EQ(completed_at.size(), 1u);
  EXPECT_EQ(tweens().running_count(), 0u);
}

TEST_F(TweenTest, MovesFromAStartOrFromWhereTheObjectIsWhenTheDelayEnds) {
  struct Case {
    const char* name;
    bool world;
    bool with_from;
    Vec3 at_call;  // position right after the call
    Vec3 at_half;  // half-way through the motion (linear)
  };
  // With a start, the object jumps there at the call, even before the delay: -4 to 10 is at 3
  // half-way. Without one, the start is read when the delay ends: from (1, 1) to (11, 0) half-way
  // is (6, 0.5).
  const Case cases[] = {
      {"local from start", false, true, {-4, 0, 0}, {3, 0, 0}},
      {"local from current", false, false, {1, 1, 0}, {6, 0.5f, 0}},
      {"world from start", true, true, {-4, 0, 0}, {3, 0, 0}},
      {"world from current", true, false, {1, 1, 0}, {6, 0.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Under a scaled, rotated parent world and local motions differ.
    Object& parent = Make("parent");
    parent.set_local_scale({2, 2, 2});
    parent.set_local_euler_angles({0, 0, 90});
    Object& o = parent.AddChild("o");
    auto pos = [&] { return c.world ? o.position() : o.local_position(); };
    auto set = [&](Vec3 v) { c.world ? o.set_position(v) : o.set_local_position(v); };
    set({5, 5, 0});
    TweenOptions opts = Linear();
    opts.delay = 0.5;
    if (c.with_from) {
      c.world ? tweens().MoveWorld(o, {-4, 0, 0}, {10, 0, 0}, 1, opts)
              : tweens().MoveLocal(o, {-4, 0, 0}, {10, 0, 0}, 1, opts);
    } else {
      c.world ? tweens().MoveWorld(o, {11, 0, 0}, 1, opts)
              : tweens().MoveLocal(o, {11, 0, 0}, 1, opts);
    }
    if (!c.with_from) set({1, 1, 0});  // moved again during the delay: the start is read later
    ExpectNear(pos(), c.at_call);
    tw.Step(1.0);
    ExpectNear(pos(), c.at_half);
    tw.Step(0.5);
    ExpectNear(pos(), c.world ? Vec3{c.with_from ? 10.0f : 11.0f, 0, 0}
                              : Vec3{c.with_from ? 10.0f : 11.0f, 0, 0});
    tw->Destroy(&parent);
  }
}

TEST_F(TweenTest, RotationsInterpolateEachEulerComponent) {
  struct Case {
    const char* name;
    Vec3 from, to;
    bool shortest;
    Vec3 half;
  };
  // The components are interpolated as plain numbers: 0 to 270 passes 135. The short way treats
  // 270 as -90 and passes -45.
  const Case cases[] = {
      {"133 degrees the long way", {0, 0, 0}, {0, 0, 133}, false, {0, 0, 66.5f}},
      {"270 degrees", {0, 0, 0}, {0, 0, 270}, false, {0, 0, 135}},
      {"270 the short way", {0, 0, 0}, {0, 0, 270}, true, {0, 0, -45}},
      {"several axes", {10, 20, 30}, {30, 60, 90}, false, {20, 40, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& o = Make();
    TweenOptions opts = Linear();
    opts.shortest_rotation = c.shortest;
    tweens().RotateLocal(o, c.from, c.to, 1, opts);
    tw.Step(0.5);
    ExpectNear(o.local_euler_angles(), c.half);
    tw.Step(0.5);
    // Compared as rotations, since different Euler angles such as 270 and -90 mean the same turn.
    EXPECT_LT(engine::AngleBetween(o.local_rotation(), engine::Quat::FromEuler(c.to)), 0.01f);
    tw->Destroy(&o);
  }
  // A world rotation under a turned parent ends at the asked world angles.
  Object& parent = Make("parent");
  parent.set_local_euler_angles({0, 0, 30});
  Object& child = parent.AddChild("child");
  tweens().RotateWorld(child, {0, 0, 0}, {0, 0, 120}, 1, Linear());
  tw.Step(1);
  EXPECT_NEAR(child.euler_angles().z, 120, 1e-2);
  // The parent already turns by 30, so 120 in the world leaves 90 locally.
  EXPECT_NEAR(child.local_euler_angles().z, 90, 1e-2);
}

TEST_F(TweenTest, LoopKinds) {
  struct Case {
    const char* name;
    Loop loop;
    int loops;
    std::vector<float> expected;  // x at 0.5 s steps: 0.5, 1.0, 1.5, 2.0, 2.5
    bool completes;
  };
  // -1 means no end for kPingPong and kLoop, while kOnce stops after one run regardless. A
  // ping-pong cycle is there and back, 2 s, ending at 0. kLoop snaps to the start when a pass
  // ends, so x is 0 at 1.0 s, but its last pass stays at 10.
  const Case cases[] = {
      {"once", Loop::kOnce, -1, {5, 10, 10, 10, 10}, true},
      {"ping-pong reverses", Loop::kPingPong, -1, {5, 10, 5, 0, 5}, false},
      {"ping-pong one cycle", Loop::kPingPong, 1, {5, 10, 5, 0, 0}, true},
      {"loop restarts", Loop::kLoop, -1, {5, 0, 5, 0, 5}, false},
      {"loop twice", Loop::kLoop, 2, {5, 0, 5, 10, 10}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& o = Make();
    int completions = 0;
    TweenOptions opts = Linear();
    opts.loop = c.loop;
    opts.loops = c.loops;
    opts.on_complete = [&] { ++completions; };
    TweenId id = tweens().MoveLocal(o, {0, 0, 0}, {10, 0, 0}, 1, opts);
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
      tw.Step(0.5);
      // Rounded to thousandths so the whole vector can be compared with exact equality.
      seen.push_back(std::round(o.local_position().x * 1000) / 1000);
    }
    EXPECT_EQ(seen, c.expected);
    EXPECT_EQ(completions, c.completes ? 1 : 0);
    EXPECT_EQ(tweens().IsRunning(id), !c.completes);
    tw->Destroy(&o);
  }
}

TEST_F(TweenTest, CompleteAllLandsEveryTweenAndRunsEachCompletionOnce) {
  Object& o = Make();
  Object& other = Make("other");
  std::vector<std::string> calls;
  TweenOptions a;
  a.on_complete = [&] {
    calls.push_back("move");
    tweens().CompleteAll(o);  // re-entrant: finds nothing left
  };
  tweens().MoveLocal(o, {10, 0, 0}, 5, a);
  TweenOptions b;
  b.delay = 3;  // not begun yet: reads its start and lands all the same
  b.on_complete = [&] {
    calls.push_back("scale");
    tweens().MoveLocal(o, {0, 0, 0}, 1);  // started by a completion: keeps running
  };
  tweens().Scale(o, {2, 2, 2}, 5, b);
  TweenOptions pp = Linear();
  pp.loop = Loop::kPingPong;
  pp.on_complete = [&] { calls.push_back("pingpong"); };
  tweens().RotateLocal(o, {0, 0, 0}, {0, 0, 90}, 1, pp);
  tweens().MoveLocal(other, {1, 0, 0}, 5);
  tw.Step(0.5);

  // The move started by the scale completion isn't among the 3: CompleteAll handles the tweens
  // present when it began.
  EXPECT_EQ(tweens().CompleteAll(o), 3);
  // The completions come in the order in which the tweens were started.
  EXPECT_THAT(calls, ElementsAre("move", "scale", "pingpong"));
  // Still at 10: the new move back to 0 has been started, but no frame has passed since.
  ExpectNear(o.local_position(), {10, 0, 0});
  ExpectNear(o.local_scale(), {2, 2, 2});
  ExpectNear(o.local_euler_angles(), {0, 0, 0});  // a ping-pong ends where it started
  EXPECT_EQ(tweens().CountOn(o), 1);              // the one the completion started
  EXPECT_EQ(tweens().CountOn(other), 1);
  EXPECT_EQ(tweens().CompleteAll(o), 1);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TweenTest, KillAndCompleteOneTween) {
  Object& o = Make();
  int completions = 0;
  TweenOptions opts = Linear();
  opts.on_complete = [&] { ++completions; };
  TweenId killed = tweens().MoveLocal(o, {0, 0, 0}, {10, 0, 0}, 1, opts);
  tw.Step(0.5);
  tweens().Kill(killed);
  tw.Step(1);
  ExpectNear(o.local_position(), {5, 0, 0});  // stays where it was
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tweens().IsRunning(killed));
  EXPECT_FALSE(tweens().Complete(killed));

  TweenId done = tweens().Scale(o, {3, 3, 3}, 10, opts);
  EXPECT_TRUE(tweens().Complete(done));
  ExpectNear(o.local_scale(), {3, 3, 3});
  EXPECT_EQ(completions, 1);
  // The completed scale is already gone, so there is nothing left to kill or count.
  EXPECT_EQ(tweens().KillAll(o), 0);
  tweens().MoveLocal(o, {1, 1, 1}, 1);
  tweens().Scale(o, {1, 1, 1}, 1);
  EXPECT_EQ(tweens().KillAll(o), 2);
}

TEST_F(TweenTest, ZeroDurationLandsAtOnce) {
  Object& o = Make();
  int completions = 0;
  TweenOptions opts;
  opts.on_complete = [&] { ++completions; };
  // Lands and calls back inside this call, before the caller has the id.
  TweenId id = tweens().MoveLocal(o, {4, 5, 6}, 0, opts);
  ExpectNear(o.local_position(), {4, 5, 6});
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens().IsRunning(id));
  // With a delay it lands when the delay is over.
  opts.delay = 1;
  tweens().Scale(o, {2, 2, 2}, 0, opts);
  tw.Step(0.5);
  ExpectNear(o.local_scale(), {1, 1, 1});
  tw.Step(0.5);
  ExpectNear(o.local_scale(), {2, 2, 2});
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, DestroyedTargetIsDroppedWithoutCallingBack) {
  Object& o = Make();
  Object& owner = Make("owner");
  int completions = 0;
  int steps = 0;
  TweenOptions opts;
  opts.on_complete = [&] { ++completions; };
  tweens().MoveLocal(o, {10, 0, 0}, 1, opts);
  // A counter has no property of the object to move; owner just ties its life to something, so
  // destroying owner has to stop the calls.
  tweens().Value(
      owner, int64_t{0}, int64_t{100}, 1, [&](int64_t) { ++steps; }, opts);
  tw.Step(0.5);
  int steps_before = steps;
  tw->Destroy(&o);
  tw->Destroy(&owner);
  tw.Step(1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(steps, steps_before);
  EXPECT_EQ(tweens().running_count(), 0u);
}

TEST_F(TweenTest, ValueCountersStepWith64BitValuesExactAtTheEnds) {
  struct Case {
    int64_t from, to;
  };
  // The second span is 2^64 - 1, too wide for int64_t, so to - from can't be computed in that
  // type.
  const Case cases[] = {{0, 9'000'000'000'000'000'000},
                        {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()},
                        {1'000, 1'500},
                        {500, -500}};
  for (const Case& c : cases) {
    Object& o = Make();
    std::vector<int64_t> values;
    tweens().Value(
        o, c.from, c.to, 1, [&](int64_t v) { values.push_back(v); }, Linear());
    tw.Step(1);
    ASSERT_EQ(values.size(), 61u);  // the start at once, then one a frame
    // Exact equality at both ends: INT64_MAX, for one, has no exact double, so a last value
    // computed in floating point could miss the target.
    EXPECT_EQ(values.front(), c.from);
    EXPECT_EQ(values.back(), c.to);
    // Sorted one way or the other, because the last case counts down. A rounding slip in the
    // middle would show as a step back.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()) ||
                std::is_sorted(values.rbegin(), values.rend()));
    tw->Destroy(&o);
  }
  Object& o = Make();
  float last = -1;
  tweens().Value(
      o, 0.0f, 1.0f, 0.5, [&](float v) { last = v; }, Linear());
  tw.Step(0.25);
  EXPECT_NEAR(last, 0.5f, 1e-4);
}

TEST_F(TweenTest, CountsOfExtremeAmountsLandWhereTheyAlwaysDid) {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kNarrow = int64_t{1} << 39;  // spans from here on take the wide path
  struct Row {
    int64_t from, to;
    float progress;
    int64_t value;
  };
  // From 5 to 2 at 0.5 the change is -1.5, rounded away from zero to -2, which gives 3. From kMin
  // to kMax at 0.5 it is 2^63 - 0.5, rounded to 2^63, which gives 0. The rows at kNarrow - 1 and
  // kNarrow with 0.1 land on the same number, so the change of path shows no jump there.
  const Row rows[] = {
      {0, 9'000'000'000'000'000'000, 0.5f, 4'500'000'000'000'000'000},
      {kMin, kMax, 0.5f, 0},
      {kMin, kMax, 0.3f, -3'689'348'594'839'584'768},
      {kMax, kMin, 0.7f, -3'689'348'594'839'584'768},
      {0, kNarrow - 1, 0.1f, 54'975'582'208},
      {0, kNarrow, 0.1f, 54'975'582'208},
      {0, -(kNarrow - 1), 0.123f, -67'619'966'976},
      {0, kNarrow - 1, 0.99999994f, 549'755'781'119},
      {1'000, 1'500, 0.5f, 1'250},
      {0, 3, 0.5f, 2},  // halves away from zero
      {0, -3, 0.5f, -2},
      {5, 2, 0.5f, 3},
      {0, 1, 0.49999997f, 0},
      {250'000'000, 101'000, 0.75f, 62'575'750},
      {0, 1'000, 1.1f, 1'100},        // an overshooting curve
      {100, 200, -0.5f, 50},          // and one below the start
      {kMax - 10, kMax, 2.0f, kMax},  // past the ends: held at the limits
      {kMin + 10, kMin, 2.0f, kMin},
      {0, kNarrow / 2, 1e-30f, 0},
      {-7, 7, 1e-45f, -7},  // the least float above zero
  };
  for (const Row& row : rows) {
    Object& o = Make();
    std::vector<int64_t> values;
    TweenOptions at;
    // Ignores the time and returns the row's progress, so a single frame gives the value to check,
    // even for progress outside 0 to 1.
    at.curve = [&row](float) { return row.progress; };
    tweens().Value(
        o, row.from, row.to, 1, [&](int64_t v) { values.push_back(v); }, at);
    tw.StepFrames(1);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[1], row.value) << row.from << " to " << row.to << " at " << row.progress;
    tw->Destroy(&o);
  }
}

TEST_F(TweenTest, ASlotsNewerCountEndsTheOlderOnesItHidesAndEveryFrameShowsTheSame) {
  // One counter started on a given frame; the last three fields default to a plain one-second
  // count.
  struct Count {
    int frame;
    int64_t to;
    double duration = 1;
    double delay = 0;
    bool completion = false;
  };
  struct Case {
    const char* name;
    std::vector<Count> counts;
    int look_at;  // the frame after which the slot's running counts are counted
    int running;
  };
  // A newer count may end an older one that it hides for the rest of its life. The older has to
  // stay if its completion is still due, if it outlasts the newer (2 s against 0.5 s), or if it
  // starts moving later: a delay of 0.5 s is 30 frames, well past the newer one's start at frame
  // 5.
  const Case cases[] = {
      {"three overlapping, the same length", {{0, 5'000}, {10, 90'000}, {11, 40}}, 12, 1},
      {"an older one with a completion runs on", {{0, 5'000, 1, 0, true}, {20, 700}}, 21, 2},
      {"a shorter newer one leaves the older", {{0, 5'000, 2}, {10, 700, 0.5}}, 11, 2},
      {"an older one that waited moves after a newer", {{0, 5'000, 1, 0.5}, {5, 700}}, 31, 2},
      {"a newer one that waited ends the older when it moves",
       {{0, 5'000}, {10, 700, 1, 0.5}},
       41,
       1},
  };
  // What a label counted by `c` shows after each frame, and the completions at the end.
  auto play = [&](const Case& c, bool slotted, int* running) {
    Object& o = Make();
    int64_t shown = 0;
    int completions = 0;
    std::vector<int64_t> frames;
    // 200 frames outlast the longest case, which ends around frame 120.
    for (int frame = 0; frame < 200; ++frame) {
      for (const Count& count : c.counts) {
        if (count.frame != frame) continue;
        TweenOptions options = Linear();
        options.delay = count.delay;
        // The variable's address names the slot; without it the counts run side by side and serve
        // as the reference.
        if (slotted) options.slot = &shown;
        if (count.completion) options.on_complete = [&completions] { ++completions; };
        tweens().Value(
            o, shown, count.to, count.duration, [&shown](int64_t v) { shown = v; }, options);
      }
      tw.StepFrames(1);
      frames.push_back(shown);
      if (frame == c.look_at) *running = tweens().CountOn(o);
    }
    // The completions go in as the last element, so comparing the vectors covers them as well.
    frames.push_back(completions);
    // The callbacks write to shown by reference, so the tweens have to go before it leaves scope.
    tw->Destroy(&o);
    tw.StepFrames(1);
    return frames;
  };
  for (const Case& c : cases) {
    int running = 0;
    int running_before = 0;
    // Ending hidden counts may not change what is seen: the slotted run must match the plain one
    // frame by frame. The number of running tweens is checked for the slotted run alone.
    EXPECT_EQ(play(c, true, &running), play(c, false, &running_before)) << c.name;
    EXPECT_EQ(running, c.running) << c.name;
  }
}

TEST_F(TweenTest, CurvesShapeTheProgress) {
  struct Case {
    Ease ease;
    float half;
  };
  // At t = 0.5, kOutQuad gives 1 - 0.5^2 = 0.75, kInQuad 0.5^2 = 0.25 and kOutCubic 1 - 0.5^3 =
  // 0.875.
  const Case cases[] = {{Ease::kLinear, 0.5f},     {Ease::kOutQuad, 0.75f},
                        {Ease::kInQuad, 0.25f},    {Ease::kInOutQuad, 0.5f},
                        {Ease::kOutCubic, 0.875f}, {Ease::kInCubic, 0.125f},
                        {Ease::kInOutSine, 0.5f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, 0), 0, 1e-6);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5);
    EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-6);
  }
  // This curve overshoots the target before it settles, so progress isn't limited to 1.
  EXPECT_GT(Evaluate(Ease::kOutBack, 0.8f), 1.0f);
  EXPECT_EQ(TweenOptions{}.ease, Ease::kOutQuad);
  Object& o = Make();
  TweenOptions stepped;
  // A curve takes the place of the ease: at 0.4 s it gives 0, at 0.6 s it gives 1 and so x = 8.
  stepped.curve = [](float t) { return t < 0.5f ? 0.0f : 1.0f; };
  tweens().MoveLocal(o, {0, 0, 0}, {8, 0, 0}, 1, stepped);
  tw.Step(0.4);
  EXPECT_EQ(o.local_position().x, 0);
  tw.Step(0.2);
  EXPECT_EQ(o.local_position().x, 8);
}

TEST_F(TweenTest, FadesReachTheWidgetOrTheNearestWidgetsBelowIt) {
  Object& panel = Make("panel");  // holds no alpha itself
  auto& a = panel.AddChild("a").AddComponent<Tinted>(1.0f);
  // group holds no alpha, so the search has to go on below it.
  Object& b = panel.AddChild("group").AddChild("b");
  auto& tb = b.AddComponent<Tinted>(0.5f);
  auto& below_a = a.object().AddChild("under a").AddComponent<Tinted>(0.8f);
  tweens().Fade(panel, 0.0f, 1, Linear());
  tw.Step(0.5);
  // With no start given, each holder fades from its own alpha: half-way, 1 is at 0.5 and 0.5 is at
  // 0.25.
  EXPECT_NEAR(a.alpha(), 0.5f, 1e-4);
  EXPECT_NEAR(tb.alpha(), 0.25f, 1e-4);
  EXPECT_NEAR(below_a.alpha(), 0.8f, 1e-6);  // under a holder: the holder's business
  tw.Step(0.5);
  EXPECT_NEAR(a.alpha(), 0, 1e-6);

  // A start given: every holder from there; and on the widget itself only that widget.
  tweens().Fade(a.object(), 1.0f, 0.5f, 1, Linear());
  EXPECT_NEAR(a.alpha(), 1.0f, 1e-6);
  EXPECT_NEAR(below_a.alpha(), 0.8f, 1e-6);
  tw.Step(1);
  EXPECT_NEAR(a.alpha(), 0.5f, 1e-6);

  tweens().Colour(b, {1, 0, 0, 1}, {0, 0, 1, 1}, 1, Linear());
  tw.Step(0.5);
  EXPECT_NEAR(tb.color().r, 0.5f, 1e-4);
  EXPECT_NEAR(tb.color().b, 0.5f, 1e-4);

  platform::ScopedLogCapture log;
  Object& bare = Make("bare");
  int done = 0;
  TweenOptions opts;
  opts.on_complete = [&] { ++done; };
  tweens().Fade(bare, 0.0f, 0.5, opts);  // nothing to fade: logged, still completes
  tw.Step(0.5);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(log.Contains("tween", "nothing there has an alpha"));
}

TEST_F(TweenTest, TimeScaleAndStartFrame) {
  Object& scaled = Make("scaled");
  Object& unscaled = Make("unscaled");
  // Stops scaled time; the frames still run, and a tween with ignore_time_scale moves by the
  // unscaled time.
  tw->clock().set_time_scale(0);
  tweens().MoveLocal(scaled, {0, 0, 0}, {1, 0, 0}, 1, Linear());
  TweenOptions real = Linear();
  real.ignore_time_scale = true;
  tweens().MoveLocal(unscaled, {0, 0, 0}, {1, 0, 0}, 1, real);
  tw.Step(0.5);
  EXPECT_EQ(scaled.local_position().x, 0);
  EXPECT_NEAR(unscaled.local_position().x, 0.5f, 1e-4);
  tw->clock().set_time_scale(1);

  // A tween started inside a frame is at its start in that frame and moves from the next one.
  class Starter : public Component {
   protected:
    void Update() override {
      // Without the guard a new tween from 0 would start in each frame.
      if (started_) return;
      started_ = true;
      Tweens::Of(object()).MoveLocal(object(), {0, 0, 0}, {60, 0, 0}, 1, Linear());
    }
    // Sampled after Update in the same frame, so the first entry belongs to the frame in which the
    // tween was started.
    void LateUpdate() override { seen.push_back(object().local_position().x); }

   public:
    std::vector<float> seen;

   private:
    bool started_ = false;
  };
  auto& s = Make("starter").AddComponent<Starter>();
  // 60 units in 60 frames is one a frame, so the samples are 0, 1 and 2.
  tw.StepFrames(3);
  ASSERT_EQ(s.seen.size(), 3u);
  EXPECT_NEAR(s.seen[0], 0, 1e-4);
  EXPECT_NEAR(s.seen[1], 1, 1e-3);
  EXPECT_NEAR(s.seen[2], 2, 1e-3);
}

}  // namespace
}  // namespace platform::tween
