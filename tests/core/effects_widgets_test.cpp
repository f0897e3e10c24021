// The counting money label, the drifting object and the small widgets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/ui/effect_money.h"
#include "core/ui/moving_object.h"
#include "core/ui/small_widgets.h"
#include "platform/engine/test_world.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace core {
namespace {

using platform::engine::Object;
using platform::engine::TestWorld;

// The context is declared before the world, so it is in place while the world is built and
// outlives the world and its components at teardown.
class EffectsTest : public ::testing::Test {
 protected:
  ScopedAppContext context;
  TestWorld tw;
};

// The texts a counting label shows, frame by frame, until it stops (at most `frames`).
std::vector<std::string> Count(TestWorld& tw, effectMoney& money, int frames = 100) {
  // Only changes of text are recorded, starting from the text shown before the first step. The
  // enabled check comes before each step, so the text of the frame in which the label stops is
  // still caught. A label that does not stop ends the loop at the frame limit, and the caller has
  // to check enabled() to tell the two endings apart.
  std::vector<std::string> shown;
  std::string last = money.textNumber->text();
  for (int i = 0; i < frames && money.enabled(); ++i) {
    tw.StepFrames(1);
    if (money.textNumber->text() != last) {
      last = money.textNumber->text();
      shown.push_back(last);
    }
  }
  return shown;
}

// Each call makes a new object with its own label, so a loop over cases does not carry one count
// into the next.
effectMoney& MakeMoney(TestWorld& tw) {
  Object& o = tw->CreateObject("money");
  o.AddComponent<platform::ui::Label>();
  return o.AddComponent<effectMoney>();
}

TEST_F(EffectsTest, MoneyLabelCountsTheLastTenUnitsToTheEnd) {
  effectMoney& money = MakeMoney(tw);
  money.setStart(1000);
  // setEnd takes the amount to add, not the target: 1000 + 500 ends at 1,500.
  money.setEnd(500);
  const auto shown = Count(tw, money);
  // Ten changes from 1,491 to 1,500 mean the first 490 units go by without a text of their own,
  // and the last ten are shown one by one.
  ASSERT_EQ(shown.size(), 10u);
  EXPECT_EQ(shown.front(), "1,491");
  EXPECT_EQ(shown.back(), "1,500");
  tw.StepFrames(1);
  EXPECT_FALSE(money.enabled());
}

TEST_F(EffectsTest, MoneyLabelLandsOnTheExactEndWhateverTheStep) {
  struct Case {
    std::int64_t step;
    std::int64_t amount;
  };
  // These are steps that could miss the end: 500 is no multiple of 3, 25 is more than the last ten
  // units, 0 makes no progress and -2 points away from a positive amount. The -500 row has to
  // count down to 500.
  for (const Case c :
       {Case{3, 500}, Case{4, 500}, Case{25, 500}, Case{0, 500}, Case{-2, 500}, Case{3, -500}}) {
    SCOPED_TRACE("step " + std::to_string(c.step) + " amount " + std::to_string(c.amount));
    effectMoney& money = MakeMoney(tw);
    money.setStepChange(c.step);
    money.setStart(1000);
    money.setEnd(c.amount);
    Count(tw, money);
    // Count gives up after 100 frames, so this also bounds how long the count may take.
    EXPECT_FALSE(money.enabled()) << "it must stop";
    EXPECT_EQ(money.start, 1000 + c.amount);
  }
}

// With neither setter called, the first frame must switch the component off and leave the label
// empty instead of writing a zero.
TEST_F(EffectsTest, MoneyLabelWithoutAnEndStopsOnItsFirstFrame) {
  effectMoney& money = MakeMoney(tw);
  tw.StepFrames(1);
  EXPECT_FALSE(money.enabled());
  EXPECT_EQ(money.textNumber->text(), "");
}

TEST_F(EffectsTest, MovingObjectDriftsAndHonoursSpeedAndRenderDelay) {
  Object& o = tw->CreateObject("chip");
  auto& sprite = o.AddComponent<platform::ui::Sprite>();
  auto& mover = o.AddComponent<MovingObject>();
  mover.Velocity = {1, 0, 0};
  mover.Acceleration = {0, -2, 0};
  mover.SetRenderDelay(0.5f);
  EXPECT_FALSE(sprite.enabled());
  // One second covers the 0.5 s render delay, so the sprite is back and the delay is cleared.
  // Constant acceleration gives y = -2 * 1 * 1 / 2 = -1; the looser bound of -0.9 allows for
  // integration in frame steps.
  tw.Step(1);
  EXPECT_NEAR(o.position().x, 1, 0.02);
  EXPECT_LT(o.position().y, -0.9);  // fell under the acceleration
  EXPECT_TRUE(sprite.enabled());
  EXPECT_FALSE(mover.RenderDelay.has_value());

  Object& still = tw->CreateObject("still");
  auto& frozen = still.AddComponent<MovingObject>();
  frozen.Velocity = {1, 1, 1};
  frozen.Acceleration = {1, 0, 0};
  frozen.Rotation = {0, 0, 90};
  // Speed 0 stops more than the position: the rotation stays put, and the acceleration must not
  // build up in Velocity, or the object would leap once its speed was raised.
  frozen.Speed = 0;
  frozen.SetRenderDelay(0);
  tw.Step(1);
  EXPECT_EQ(still.position(), platform::engine::Vec3(0, 0, 0));
  EXPECT_NEAR(still.euler_angles().z, 0, 1e-3);
  EXPECT_EQ(frozen.Velocity, platform::engine::Vec3(1, 1, 1));
  EXPECT_TRUE(frozen.renderer_visible());
}

TEST_F(EffectsTest, SliderValueRoundsHalfToEven) {
  Object& o = tw->CreateObject("value");
  o.AddComponent<platform::ui::Label>();
  auto& value = o.AddComponent<GetSliderValue>();
  tw.StepFrames(1);
  // 0.125 is exact in binary, so 12.5 is a true tie and goes to the even 12, where rounding half
  // up would give 13. A value of about 13.5 gives 14 under both rules, so the first check is the
  // one that tells them apart.
  value.CapNhatGiaTri(0.125f);
  EXPECT_EQ(value.lblGiaTri->text(), "12%");
  value.CapNhatGiaTri(0.135f);
  EXPECT_EQ(value.lblGiaTri->text(), "14%");
  value.addChar = " %";
  value.CapNhatGiaTri(1);
  EXPECT_EQ(value.lblGiaTri->text(), "100 %");
}

TEST_F(EffectsTest, CloseObjectComparesCardObjectsByIdentity) {
  auto& close = tw->CreateObject("row").AddComponent<CloseObject<std::shared_ptr<int>>>();
  auto a = std::make_shared<int>(7);
  auto b = std::make_shared<int>(9);
  close.CapNhapListLaBai({a, b});
  // Asking about no cards gives true. The last check fails because shared_ptr compares addresses,
  // not the numbers pointed to.
  EXPECT_TRUE(close.KiemTra({}));
  EXPECT_TRUE(close.KiemTra({b}));
  EXPECT_FALSE(close.KiemTra({std::make_shared<int>(7)}));  // equal value, another card
}

TEST_F(EffectsTest, SwitchStateFromCodeMovesTheThumbOnTheNextFrameAndClicksAtOnce) {
  Object& sw = tw->CreateObject("switch");
  auto& switch_script = sw.AddComponent<SwitchScript>();
  Object& thumb = sw.AddChild("thumb");
  auto& thumb_sprite = thumb.AddComponent<platform::ui::Sprite>();
  auto& slide = thumb.AddComponent<platform::ui::TweenPosition>();
  slide.from = {-25, 0, 0};
  slide.to = {25, 0, 0};
  slide.duration = 0.2f;
  auto& event = thumb.AddComponent<SwitchButtonEventScript>();
  event.tweenPos = &slide;
  switch_script.thumb = &thumb_sprite;
  tw.Step(0.5);
  EXPECT_FALSE(event.GetState());

  // A write to the field is noticed only when a frame runs, so the thumb still reports the old
  // state until the step below.
  switch_script.state = true;
  EXPECT_FALSE(event.GetState());
  tw.StepFrames(1);
  EXPECT_TRUE(event.GetState());
  // Half a second outlasts the 0.2 s slide, so the thumb is at rest at the end of its path.
  tw.Step(0.5);
  EXPECT_NEAR(thumb.local_position().x, 25, 1e-3);

  // A click changes the switch within the call, with no frame needed; only the slide back to -25
  // takes time.
  event.OnClick();
  EXPECT_FALSE(switch_script.state);
  tw.Step(0.5);
  EXPECT_NEAR(thumb.local_position().x, -25, 1e-3);
}

TEST_F(EffectsTest, ExtSwitchShowsTheLookOfItsState) {
  Object& sw = tw->CreateObject("switch");
  auto& ext = sw.AddComponent<ext_Switch>();
  auto& track = sw.AddComponent<platform::ui::Sprite>();
  Object& thumb = sw.AddChild("thumb");
  auto& thumb_sprite = thumb.AddComponent<platform::ui::Sprite>();
  auto& event = thumb.AddComponent<ext_SwitchButtonEvent>();
  Object& on = sw.AddChild("on");
  Object& off = sw.AddChild("off");
  event.backgroundOn = &on;
  event.backgroundOff = &off;
  event.bg = &track;
  ext.thumb = &thumb_sprite;
  ext.state = true;
  tw.StepFrames(2);
  EXPECT_EQ(thumb_sprite.sprite_name(), "thumbol");
  EXPECT_EQ(track.sprite_name(), "bg-switchol");
  EXPECT_TRUE(on.active_self());
  EXPECT_FALSE(off.active_self());
  // No frame is stepped after the click, so sprites and backgrounds must change inside OnClick
  // itself.
  event.OnClick();
  EXPECT_FALSE(ext.state);
  EXPECT_EQ(thumb_sprite.sprite_name(), "thumboff");
  EXPECT_EQ(track.sprite_name(), "bg-switch");
  EXPECT_TRUE(off.active_self());
}

}  // namespace
}  // namespace core
