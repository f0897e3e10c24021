/*
 * Runs tweens on real scene objects and compares positions, scales, colours and angles after known
 * amounts of time. A tween starts by itself once its component is added, so tests fill in the
 * fields and step, calling PlayForward or PlayReverse just to run it again or turn it round. On
 * reaching an end, a one-way tween switches itself off and then notifies its listeners. Expected
 * values come from linear interpolation unless a method is set, with tolerances for frame
 * rounding.
 */
#include "platform/ui/anim/tweener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_fixture.h"

namespace platform::ui {
namespace {

using testing::UiTest;

class TweenerTest : public UiTest {
 protected:
  // Adds a new child for the tween to move. The fields are filled before any Step, so the first
  // frame already uses them; the component belongs to its object and the caller just borrows it.
  TweenPosition& MakeMove(Vec3 from, Vec3 to, float duration) {
    Object& o = root().AddChild("Mover");
    auto& t = o.AddComponent<TweenPosition>();
    t.from = from;
    t.to = to;
    t.duration = duration;
    return t;
  }
};

TEST_F(TweenerTest, PlayedForwardThenBackReturnsToItsStart) {
  auto& t = MakeMove({350, 0, 0}, {-150, 0, 0}, 1);
  Object& o = t.object();
  Step(1);
  EXPECT_TRUE(ApproximatelyEqual(o.local_position(), Vec3{-150, 0, 0}));
  EXPECT_FALSE(t.enabled());
  t.PlayReverse();
  Step(1);
  EXPECT_TRUE(ApproximatelyEqual(o.local_position(), Vec3{350, 0, 0}));
  EXPECT_EQ(t.tween_factor(), 0);

  // Turned round half-way, it goes back from where it is.
  t.PlayForward();
  // The path is 500 units long, so half of it ends at 350 - 250 = 100. Turning there and running
  // back for 0.25 regains 125 units, giving 225.
  Step(0.5);
  EXPECT_NEAR(o.local_position().x, 100, 1e-2);
  t.PlayReverse();
  Step(0.25);
  EXPECT_NEAR(o.local_position().x, 225, 1e-2);
  Step(0.25);
  EXPECT_NEAR(o.local_position().x, 350, 1e-3);
  EXPECT_FALSE(t.enabled());
}

TEST_F(TweenerTest, ResetToBeginningAndDelay) {
  auto& t = MakeMove({0, 0, 0}, {100, 0, 0}, 1);
  t.delay = 0.5f;
  // Half the step is spent on the delay, leaving 0.5 of movement.
  Step(1);
  EXPECT_NEAR(t.object().local_position().x, 50, 2);  // within a frame
  // The start value is written at once, without waiting for a frame.
  t.ResetToBeginning();
  EXPECT_EQ(t.object().local_position(), (Vec3{0, 0, 0}));
  Step(0.25);  // the delay counts again after a reset
  EXPECT_EQ(t.object().local_position(), (Vec3{0, 0, 0}));
  // Together with the previous 0.25 this makes 1.55, just past the 1.5 that delay and movement
  // need.
  Step(1.3);
  EXPECT_NEAR(t.object().local_position().x, 100, 1e-3);
}

TEST_F(TweenerTest, OneShotAndLastingFinishListeners) {
  auto& t = MakeMove({0, 0, 0}, {10, 0, 0}, 0.5f);
  std::vector<std::string> journal;
  t.on_finished = [&] { journal.push_back("field"); };
  t.AddOnFinished([&] { journal.push_back("lasting"); });
  // The trailing true makes this listener one-shot: it is gone by the reverse run, which notifies
  // the other two again. Listeners run with the field first, then in the order they were added.
  t.AddOnFinished(
      [&] {
        journal.push_back("once");
        EXPECT_EQ(Tweener::current(), &t);
      },
      true);
  Step(0.5);
  EXPECT_EQ(journal, (std::vector<std::string>{"field", "lasting", "once"}));
  t.PlayReverse();
  Step(0.5);
  EXPECT_EQ(journal, (std::vector<std::string>{"field", "lasting", "once", "field", "lasting"}));
  EXPECT_EQ(Tweener::current(), nullptr);
}

TEST_F(TweenerTest, LoopAndPingPongNeverFinish) {
  auto& loop = MakeMove({0, 0, 0}, {100, 0, 0}, 1);
  loop.style = TweenStyle::kLoop;
  auto& pong = root().AddChild("Pong").AddComponent<TweenScale>();
  pong.from = {1, 1, 1};
  pong.to = {2, 2, 2};
  pong.style = TweenStyle::kPingPong;
  int finished = 0;
  loop.on_finished = [&] { ++finished; };
  pong.on_finished = [&] { ++finished; };
  // After 1.25 rounds the loop has jumped back and stands at 0.25, while the ping-pong has turned
  // and come down to 0.75, a scale of 1.75. One more second turns it again at the bottom, up to
  // 0.25.
  Step(1.25);
  EXPECT_NEAR(loop.object().local_position().x, 25, 1e-2);
  EXPECT_NEAR(pong.object().local_scale().x, 1.75, 1e-2);
  EXPECT_EQ(pong.direction(), -1);
  Step(1);
  EXPECT_NEAR(pong.object().local_scale().x, 1.25, 1e-2);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(loop.enabled());
}

TEST_F(TweenerTest, AlphaColourRotationAndBegin) {
  Object& popup = root().AddChild("Popup");
  Panel& panel = popup.AddComponent<Panel>();
  auto& fade = popup.AddComponent<TweenAlpha>();
  fade.from = 1;
  fade.to = 0;
  fade.duration = 0.5f;
  Sprite& icon = root().AddChild("Icon").AddComponent<Sprite>();
  auto& tint = icon.object().AddComponent<TweenColor>();
  tint.from = {1, 1, 1, 1};
  tint.to = {0.5f, 0.5f, 0.5f, 1};
  tint.duration = 0.5f;
  auto& turn = root().AddChild("Wheel").AddComponent<TweenRotation>();
  turn.to = {0, 0, 270};
  turn.duration = 1;
  // This easing is symmetric, so half the time still gives half the angle, 135. The short way to
  // 270 would have gone backwards through -45.
  turn.method = TweenMethod::kEaseInOut;
  Step(0.5);
  EXPECT_NEAR(panel.alpha(), 0, 1e-4);
  EXPECT_TRUE(NearlyEqual(icon.color(), {0.5f, 0.5f, 0.5f, 1}));
  EXPECT_NEAR(turn.object().local_euler_angles().z, 135, 0.5);  // no short way round
  Step(0.5);
  EXPECT_NEAR(turn.object().local_euler_angles().z, 270, 1e-2);

  // Begin: from the current value, once, and duration 0 lands at once.
  Object& label = root().AddChild("Notice");
  label.set_local_position({5, 0, 0});
  // From 5 to -95 is 100 units in 2 seconds, so one second later the label is at -45.
  auto& move = TweenPosition::Begin(label, 2, {-95, 0, 0});
  EXPECT_EQ(move.from, (Vec3{5, 0, 0}));
  Step(1);
  EXPECT_NEAR(label.local_position().x, -45, 1e-2);
  // Starting again replaces the move that is still half-way. The earlier tween must end up
  // disabled, or it would pull the label away from 7 on the next frame.
  TweenPosition::Begin(label, 0, {7, 0, 0});
  EXPECT_EQ(label.local_position(), (Vec3{7, 0, 0}));
  EXPECT_FALSE(move.enabled());
}

TEST_F(TweenerTest, IgnoresTheTimeScaleUnlessToldOtherwise) {
  auto& real = MakeMove({0, 0, 0}, {100, 0, 0}, 1);
  auto& scaled = root().AddChild("Scaled").AddComponent<TweenPosition>();
  scaled.to = {100, 0, 0};
  scaled.ignore_time_scale = false;
  // Scale 0 stops scaled time altogether. The first tween keeps the default and still covers half
  // its path, while the second does not leave 0.
  world().clock().set_time_scale(0);
  Step(0.5);
  EXPECT_NEAR(real.object().local_position().x, 50, 1e-2);
  EXPECT_EQ(scaled.object().local_position().x, 0);
}

}  // namespace
}  // namespace platform::ui
