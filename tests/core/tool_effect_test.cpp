/*
 * Runs the movement, rotation, scale and alpha helpers on objects in a test world and samples them
 * at chosen times. A helper starts its effect and returns; stepping the world carries it forward.
 * Tests therefore look at the value right after the call, often at half time, and then slightly
 * past the end, so that frame rounding can't leave the last frame short. Callbacks raise a
 * counter, which would also reveal a second call.
 */
#include "core/ui/tool_effect.h"

#include <gtest/gtest.h>

#include "platform/engine/ref.h"
#include "platform/engine/test_world.h"
#include "platform/tween/tweens.h"

namespace core {
namespace {

using platform::engine::Component;
using platform::engine::Object;
using platform::engine::Ref;
using platform::engine::TestWorld;
using platform::engine::Vec3;

// Stands in for a widget's alpha.
class Faded : public Component, public platform::tween::AlphaHolder {
 public:
  // Alpha_Ob is given only the object, so it has to reach this component through the AlphaHolder
  // interface; the class itself is local to this file.
  explicit Faded(float a) : alpha_(a) {}
  float alpha() const override { return alpha_; }
  void SetAlpha(float a) override { alpha_ = a; }

 private:
  float alpha_;
};

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class ToolEffectTest : public ::testing::Test {
 protected:
  Object& Make() { return tw->CreateObject("o"); }
  TestWorld tw;
};

TEST_F(ToolEffectTest, MoveObPlacesAtTheStartAtOnceAndCallsBackAtTheEnd) {
  Object& o = Make();
  int done = 0;
  Tool_Effect::Move_Ob(o, {5, 0, 0}, {10, 0, 0}, 1, [&] { ++done; });
  ExpectNear(o.local_position(), {5, 0, 0});
  tw.Step(0.5);
  // Quadratic ease-out: three quarters of the way at half time.
  ExpectNear(o.local_position(), {8.75f, 0, 0});
  EXPECT_EQ(done, 0);
  tw.Step(0.55);
  ExpectNear(o.local_position(), {10, 0, 0});
  EXPECT_EQ(done, 1);
}

// The object lives for the sum of both times, 3 s: still there at 2.9, gone at 3.05. The Ref turns
// false on destruction, whereas `o` must not be touched after that.
TEST_F(ToolEffectTest, MoveThenDeleteDestroysAfterDelayPlusTime) {
  Object& o = Make();
  Ref<Object> ref(o);
  Tool_Effect::MoveThenDelete(o, {1, 1, 0}, 1, 2);
  tw.Step(2.9);
  ASSERT_TRUE(ref);
  EXPECT_GT(o.local_position().x, 0.9f);
  tw.Step(0.15);
  EXPECT_FALSE(ref);
}

// The object is switched off but not destroyed, so reading `o` afterwards is still valid.
TEST_F(ToolEffectTest, MoveThenDisableDeactivatesTheCapturedObject) {
  Object& o = Make();
  Tool_Effect::MovethemDisable(o, {0, 3, 0}, 0.5);
  tw.Step(0.6);
  EXPECT_FALSE(o.active_self());
  ExpectNear(o.local_position(), {0, 3, 0});
}

// Plain interpolation from 350 down to 10 would stand at 95 after three quarters of the way; the
// short way crosses 0 and stands at 5.
TEST_F(ToolEffectTest, RotateObTakesTheShortWay) {
  Object& o = Make();
  Tool_Effect::RotateOb(o, {0, 0, 350}, {0, 0, 10}, 1, nullptr);
  tw.Step(0.5);
  // 20 degrees through 0, three quarters done at half time: 350 + 15 = 5.
  const float z = o.euler_angles().z;
  EXPECT_TRUE(z < 10.5f || z > 349.5f) << z;
  EXPECT_NEAR(z, 5, 0.5f);
}

TEST_F(ToolEffectTest, ScaleObWaitsItsDelayAtTheStartValue) {
  Object& o = Make();
  int done = 0;
  Tool_Effect::Scale_Ob(o, {0, 0, 0}, {2, 2, 2}, 1, 1, [&] { ++done; });
  ExpectNear(o.local_scale(), {0, 0, 0});
  // This step uses up the delay alone, so the scale must still be the start value; the next one
  // covers the one-second effect.
  tw.Step(1);
  ExpectNear(o.local_scale(), {0, 0, 0});
  tw.Step(1.05);
  ExpectNear(o.local_scale(), {2, 2, 2});
  EXPECT_EQ(done, 1);
}

TEST_F(ToolEffectTest, AlphaObFadesFromTheCurrentAlphaOrSetsTheStartAtOnce) {
  Object& o = Make();
  auto& widget = o.AddComponent<Faded>(0.4f);
  int done = 0;
  Tool_Effect::Alpha_Ob(o, 1, 0, 0.5, [&] { ++done; });
  // The fade is linear, unlike the eased move: half of 0.4 is 0.2, where quadratic ease-out would
  // already be at 0.1 and a start from 1 would give 0.5.
  tw.Step(0.25);
  EXPECT_NEAR(widget.alpha(), 0.2f, 0.02f);  // from 0.4, not from the given 1
  tw.Step(0.3);
  EXPECT_FLOAT_EQ(widget.alpha(), 0);
  EXPECT_EQ(done, 1);

  Tool_Effect::Alpha_Ob(o, 1, 1, 0, [&] { ++done; });
  EXPECT_FLOAT_EQ(widget.alpha(), 1);
  tw.Step(1);
  EXPECT_EQ(done, 1);  // no callback without a fade
}

// The last argument picks the kind: 0 runs once, 2 goes back and forth. After 2 s the second
// object has done one leg each way and is near its start, with a wider tolerance because a frame
// need not land on the turn. The callback count is one for both together.
TEST_F(ToolEffectTest, StyledMoveRepeatsByKind) {
  Object& once = Make();
  Object& ping = Make();
  int finished = 0;
  Tool_Effect::DichChuyenDoiTuongTheoKieu(
      once, {0, 0, 0}, {4, 0, 0}, 1, [&] { ++finished; }, 0, 0);
  Tool_Effect::DichChuyenDoiTuongTheoKieu(
      ping, {0, 0, 0}, {4, 0, 0}, 1, [&] { ++finished; }, 0, 2);
  tw.Step(2);
  ExpectNear(once.local_position(), {4, 0, 0});
  ExpectNear(ping.local_position(), {0, 0, 0}, 0.05f);  // there and back
  EXPECT_EQ(finished, 1);

  // With a time of 0 the object is put at the target at once, stays there although a repeating
  // kind was asked for, and no callback follows.
  Object& jump = Make();
  Tool_Effect::DichChuyenDoiTuongTheoKieu(
      jump, {0, 0, 0}, {7, 0, 0}, 0, [&] { ++finished; }, 0, 1);
  ExpectNear(jump.local_position(), {7, 0, 0});
  tw.Step(1);
  ExpectNear(jump.local_position(), {7, 0, 0});
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace core
