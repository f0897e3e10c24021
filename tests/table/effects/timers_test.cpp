/*
 * Drives the turn countdown bar and the countdown clock through simulated frames and checks what
 * each shows, when it hides and what a restart keeps. The bar moves in steps counted in frames
 * while the clock follows elapsed seconds, so the tests advance one by frame counts and the other
 * mostly by durations. Both belong to a fresh world built for each test, but loops within a test
 * reuse the same two objects, so a later case also covers restarting after an earlier one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/ui/sounds_manager.h"
#include "platform/engine/test_world.h"
#include "platform/ui/sprite.h"
#include "table/effects/timers_layout.h"

namespace table {
namespace {

using platform::engine::TestWorld;

class TimersTest : public ::testing::Test {
 protected:
  TimersTest() {
    // The templates must be registered before the two Instantiate calls, which look them up by
    // name.
    RegisterTimerTemplates(tw->resources());
    timer = tw->Instantiate("Fill_Timer")->GetComponent<Fill_Timer>();
    clock = tw->Instantiate("DongHoDemNguoc")->GetComponent<DongHoDemNguoc>();
  }
  bool TimerShown() const { return timer->object().active_self(); }
  bool ClockShown() const { return clock->object().active_self(); }
  float Fill() const { return timer->bg->fill_amount(); }

  // Declared before the world, so the context is constructed first and destroyed last.
  core::ScopedAppContext context;
  TestWorld tw;
  Fill_Timer* timer = nullptr;
  DongHoDemNguoc* clock = nullptr;
};

TEST_F(TimersTest, FillTimerStepsDownEveryFiveFramesAndHidesTheFrameAfterItsLastStep) {
  struct Case {
    float total;
    float remaining;
    int steps;
  };
  // Steps are the 0.075 s slices that fit in the remaining time: 10 / 0.075 is 133.3, giving 133.
  // An exact multiple gives one fewer, so 15 s expects 199 and not 200. The total only scales the
  // fill.
  for (const Case& c : std::vector<Case>{
           {15, 15, 199}, {30, 30, 399}, {10, 10, 133}, {20, 5, 66}, {15, 0, 0}, {15, 0.07f, 0}}) {
    SCOPED_TRACE(testing::Message() << c.total << " s, " << c.remaining << " s left");
    timer->bg->set_fill_amount(0.5f);
    timer->Setup(1, c.total);
    timer->Run(c.remaining);
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(timer->steps_left(), c.steps);
    if (c.steps > 0) {
      tw.StepFrames(4);
      EXPECT_FLOAT_EQ(Fill(), 0.5f);  // untouched until the first step
      tw.StepFrames(1);
      EXPECT_NEAR(Fill(), (c.steps - 1) * 0.075f / c.total, 1e-5);
      // With the five frames already run this makes 5 * steps, the frame of the last step. The bar
      // is then empty but still shown, and hides one frame later.
      tw.StepFrames(5 * c.steps - 5);
      EXPECT_EQ(timer->steps_left(), 0);
      EXPECT_FLOAT_EQ(Fill(), 0);
      EXPECT_TRUE(TimerShown());
    }
    tw.StepFrames(1);
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(timer->running());
    // With no step to take, the bar hides without ever writing its fill.
    if (c.steps == 0) {
      EXPECT_FLOAT_EQ(Fill(), 0.5f);
    }
  }
}

TEST_F(TimersTest, FullFifteenSecondTurnStartsAtNinetyNineHundredthsAndEmptiesAfterAbout16Point6s) {
  timer->Setup(1, 15);
  timer->Run(15);
  tw.StepFrames(5);
  EXPECT_NEAR(Fill(), 0.99f, 1e-6);
  // Frame 994 lies just before the last step: 198 of 199 steps are done, leaving one slice of
  // 0.075 s out of 15, or 0.005.
  tw.StepFrames(989);
  EXPECT_NEAR(Fill(), 0.075f / 15, 1e-6);
  tw.StepFrames(1);  // the 199th step, 995 frames or about 16.6 s in
  EXPECT_FLOAT_EQ(Fill(), 0);
  EXPECT_TRUE(TimerShown());
  tw.StepFrames(1);
  EXPECT_FALSE(TimerShown());
}

TEST_F(TimersTest, FillTimerWithNoTurnLengthRunsNoCountdownAndHides) {
  for (float total : {0.0f, -3.0f}) {
    // Shown again by hand, since the previous pass hid it and the check below would otherwise pass
    // without Run doing anything.
    timer->object().SetActive(true);
    timer->bg->set_fill_amount(0.4f);
    timer->Setup(1, total);
    timer->Run(10);
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(timer->running());
    tw.StepFrames(10);
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
  }
}

TEST_F(TimersTest, ANewRunRestartsTheCountAndKeepsTheFillUntilItsFirstStep) {
  timer->Setup(1, 10);
  timer->Run(10);
  tw.Step(2);
  float fill = Fill();
  timer->Setup(1, 20);
  timer->Run(20);
  // Counted afresh from 20 s (20 / 0.075 is 266.7), with nothing carried over from the interrupted
  // run.
  EXPECT_EQ(timer->steps_left(), 266);
  tw.StepFrames(4);
  EXPECT_FLOAT_EQ(Fill(), fill);
  tw.StepFrames(1);
  EXPECT_NEAR(Fill(), 265 * 0.075f / 20, 1e-5);
  timer->Stop();
  EXPECT_FALSE(TimerShown());
}

TEST_F(TimersTest, ClockShowsTheNearestWholeSecondAndTicksInItsLastThreeSeconds) {
  struct Case {
    float seconds;
    int frames;
    std::string label;
    bool shown;
    bool ticking;
  };
  // Ticking needs strictly less than three seconds left: 2.6 ticks, 3.0 does not. Cases that
  // follow a ticking one also show that a restart silences it.
  for (const Case& c : std::vector<Case>{
           {15, 1, "15", true, false},
           {15, 30, "15", true, false},  // 14.5 s left
           {15, 31, "14", true, false},
           {3.6f, 60, "3", true, true},  // 2.6 s left
           {4, 60, "3", true, false},    // 3.0 s left
           {1, 60, "0", true, true},     // a hair above 0
           {1, 61, "0", false, true},    // run out: hidden, the label as it was last set
       }) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s after " << c.frames << " frames");
    clock->SetupThoiGian(c.seconds, false);
    EXPECT_TRUE(ClockShown());
    EXPECT_FALSE(clock->aniDongHo->is_playing());
    tw.StepFrames(c.frames);
    EXPECT_EQ(clock->lblDongHo->text(), c.label);
    EXPECT_EQ(ClockShown(), c.shown);
    EXPECT_EQ(clock->aniDongHo->is_playing(), c.ticking);
  }
}

TEST_F(TimersTest, ClockStopsOnNoSecondsOnDungDongHoAndWhenItRunsOut) {
  clock->SetupThoiGian(10, true);
  tw.Step(1);
  for (float seconds : {0.0f, -2.0f}) {
    clock->SetupThoiGian(10, true);
    tw.Step(1);
    clock->SetupThoiGian(seconds, true);
    EXPECT_FALSE(ClockShown());
    // -1 marks a clock that is not counting.
    EXPECT_FLOAT_EQ(clock->remaining(), -1);
    EXPECT_FALSE(clock->flag());
    EXPECT_EQ(clock->lblDongHo->text(), "9");  // left as it was
  }
  clock->SetupThoiGian(2, true);
  EXPECT_TRUE(clock->flag());
  tw.Step(1.5);
  EXPECT_TRUE(clock->aniDongHo->is_playing());
  // Moved off the first frame by hand, so the reset to clock0 can be seen.
  clock->object().GetComponent<platform::ui::Sprite>()->set_sprite_name("clock2");
  clock->SetupThoiGian(5, false);  // a restart pauses the ticking and shows the first frame
  EXPECT_FALSE(clock->aniDongHo->is_playing());
  EXPECT_EQ(clock->object().GetComponent<platform::ui::Sprite>()->sprite_name(), "clock0");
  tw.Step(5.1);
  EXPECT_FALSE(ClockShown());
  EXPECT_FALSE(clock->flag());
  tw.Step(2);
  EXPECT_FALSE(ClockShown());  // nothing brings it back by itself
}

TEST_F(TimersTest, ATimeScaleOfZeroFreezesBoth) {
  timer->Setup(1, 15);
  timer->Run(15);
  clock->SetupThoiGian(15, false);
  tw.Step(1);
  int steps = timer->steps_left();
  float fill = Fill();
  float left = clock->remaining();
  tw->clock().set_time_scale(0);
  // Twenty seconds would outlast both countdowns, so both still being shown proves they are held.
  tw.Step(20);
  EXPECT_EQ(timer->steps_left(), steps);
  EXPECT_FLOAT_EQ(Fill(), fill);
  EXPECT_FLOAT_EQ(clock->remaining(), left);
  EXPECT_TRUE(TimerShown());
  EXPECT_TRUE(ClockShown());
  tw->clock().set_time_scale(1);
  tw.Step(1);
  EXPECT_LT(timer->steps_left(), steps);
  EXPECT_LT(clock->remaining(), left);
}

TEST_F(TimersTest, ClockPreparesItsLoopingSoundAndNeverStartsIt) {
  core::RegisterSoundsManagerTemplate(tw->resources());
  tw->Instantiate("Sounds_Manager");
  tw.StepFrames(1);
  // The fixture's clock was created before the Sounds_Manager, so a new one is made with the
  // manager in place.
  auto* fresh = tw->Instantiate("DongHoDemNguoc")->GetComponent<DongHoDemNguoc>();
  fresh->SetupThoiGian(1, false);
  ASSERT_TRUE(fresh->nhacdongho);
  EXPECT_EQ(fresh->nhacdongho->clip->name, "dongho");
  EXPECT_TRUE(fresh->nhacdongho->loop);
  // Half a second is left, within the ticking range, yet the sound must stay silent.
  tw.Step(0.5);
  EXPECT_FALSE(fresh->nhacdongho->is_playing());
  tw.Step(1);
  EXPECT_FALSE(fresh->object().active_self());
  EXPECT_FALSE(fresh->nhacdongho->is_playing());
}

}  // namespace
}  // namespace table
