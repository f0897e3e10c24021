/*
 * Exercises one card object on a canvas: turning it over, raising it when picked, dimming,
 * tapping, moving and scaling. HienThiBai sets the face, the open state, the tap action and the
 * resting position, and the other calls work from what it stored. Time passes when a test steps
 * the world, so checks at chosen moments show what a tween has reached. Most moves and scales
 * first complete what is already running on the card, and the flight tested last is the exception.
 */
#include "table/card/item_la_bai.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/ui/sounds_manager.h"
#include "platform/audio/audio.h"
#include "platform/engine/test_world.h"
#include "platform/ui/input.h"
#include "table/card/item_la_bai_layout.h"

namespace table {
namespace {

using platform::engine::TestWorld;
using platform::engine::Vec3;

class ItemLaBaiTest : public ::testing::Test {
 protected:
  // Templates have to be registered before they are instantiated. The sounds object must exist for
  // the flip to be heard, and the closing frame lets the new components start.
  ItemLaBaiTest() {
    core::RegisterSoundsManagerTemplate(tw->resources());
    RegisterCardItemTemplate(tw->resources());
    tw->Instantiate("Sounds_Manager");
    canvas = &tw->CreateObject("Canvas");
    canvas->AddComponent<platform::ui::UiRoot>();
    card = tw->Instantiate("CardItem", canvas)->GetComponent<ItemLaBai>();
    tw.StepFrames(1);
  }
  // Counts over the whole life of the world, so a test compares running totals: 1 after the first
  // flip, 2 after the second.
  int FlipSounds() {
    int n = 0;
    for (const auto& clip : platform::audio::Audio::Of(tw.world()).recording()->played_clips()) {
      n += clip == "latbai";
    }
    return n;
  }
  std::string Shown() const { return card->Background->sprite_name(); }
  float Width() const { return card->object().local_scale().x; }

  // Members are built in this order and destroyed in reverse, so the context exists before the
  // world and outlives it.
  core::ScopedAppContext context;
  TestWorld tw;
  platform::engine::Object* canvas = nullptr;
  ItemLaBai* card = nullptr;
};

TEST_F(ItemLaBaiTest, FlipShowsTheFaceHalfwayAndEndsAtTheFormerWidthWithOneSound) {
  card->HienThiBai("1_co", false, nullptr, {});
  EXPECT_EQ(Shown(), "Back");
  EXPECT_EQ(card->BackgroundSpriteName, "1_co");
  // A width other than 1, so that a flip which ended at a fixed scale of 1 would be noticed.
  card->object().set_local_scale({1.4f, 1.4f, 1});
  // A wait of 0.1 s, then 0.2 s for each half: the card narrows until 0.3 s, changes its picture
  // at no width, and is full again at 0.5 s. The steps below land at 0.08, 0.18, 0.28, 0.33 and
  // 0.53 s.
  card->MoBai(0.2f, 0.1f);
  // Set at once, before the wait is over; this mark is what turns a second call into no action.
  EXPECT_TRUE(card->Opened);
  tw.Step(0.08);
  EXPECT_EQ(FlipSounds(), 0);
  EXPECT_FLOAT_EQ(Width(), 1.4f);
  tw.Step(0.1);  // 0.18 s: narrowing
  EXPECT_EQ(FlipSounds(), 1);
  EXPECT_LT(Width(), 1.4f);
  EXPECT_EQ(Shown(), "Back");
  tw.Step(0.1);  // 0.28 s
  EXPECT_EQ(Shown(), "Back");
  tw.Step(0.05);  // 0.33 s: the face, widening from nothing
  EXPECT_EQ(Shown(), "1_co");
  EXPECT_LT(Width(), 0.7f);
  tw.Step(0.2);  // 0.53 s
  EXPECT_FLOAT_EQ(Width(), 1.4f);
  EXPECT_FLOAT_EQ(card->object().local_scale().y, 1.4f);
  EXPECT_FALSE(card->hieuungmobai.running());
  card->MoBai(0.2f, 0.1f);  // already open
  tw.Step(1);
  EXPECT_EQ(FlipSounds(), 1);
  card->Opened = false;  // the game takes the mark back: a new flip runs
  card->MoBai(0.1f, 0);
  tw.Step(0.3);
  EXPECT_EQ(FlipSounds(), 2);
}

// Showing a card face up already marks it as open, so MoBai has nothing to turn and makes no
// sound.
TEST_F(ItemLaBaiTest, ACardShownFaceUpDoesNotFlip) {
  card->HienThiBai("k_bich", true, nullptr, {});
  EXPECT_EQ(Shown(), "k_bich");
  card->MoBai(0.2f, 0);
  tw.Step(1);
  EXPECT_EQ(FlipSounds(), 0);
  EXPECT_FALSE(card->hieuungmobai.running());
}

TEST_F(ItemLaBaiTest, PickingRaisesFromTheRestingHeightWithoutAddingUp) {
  struct Case {
    std::vector<bool> picks;
    float raise;
  };
  // Picking twice must give 0.06 and not 0.12: the height is worked out from the stored resting
  // position, not from where the card is now.
  for (const Case& c : std::vector<Case>{
           {{true}, 0.06f}, {{true, true}, 0.06f}, {{true, false}, 0}, {{false}, 0}}) {
    card->ResetAll();
    // z starts at 0.2 and has to end at 0, in the case that never raises the card too.
    card->object().set_position({0.3f, -0.5f, 0.2f});
    card->HienThiBai("2_ro", true, nullptr, card->object().position());
    for (bool pick : c.picks) {
      card->ChonBai(pick);
      // Lets each move finish before the next pick, so the final height does not depend on an
      // interrupted tween.
      tw.Step(0.2);
    }
    Vec3 at = card->object().position();
    EXPECT_NEAR(at.y, -0.5f + c.raise, 1e-5) << c.picks.size();
    EXPECT_NEAR(at.x, 0.3f, 1e-5);
    EXPECT_FLOAT_EQ(at.z, 0);
  }
}

TEST_F(ItemLaBaiTest, ResetAllKeepsTheFaceAndTheFlags) {
  bool tapped = false;
  card->HienThiBai("q_co", true, [&] { tapped = true; }, {1, 2, 0});
  // Disturbs position, scale, angle and colour, so each later check would fail if the reset
  // skipped that value.
  card->object().set_local_position({50, 60, 0});
  card->object().set_local_scale({2, 2, 2});
  card->object().set_local_euler_angles({0, 0, 30});
  card->SangToiBai(false);
  card->ResetAll();
  EXPECT_EQ(Shown(), "q_co");
  EXPECT_TRUE(card->Opened);
  EXPECT_TRUE(card->ActionWhenClick);
  // The resting position belongs to what the card was given to show, so it survives while the
  // object's own position returns to zero.
  EXPECT_EQ(card->ParentPosition, (Vec3{1, 2, 0}));
  EXPECT_EQ(card->object().local_position(), Vec3{});
  EXPECT_EQ(card->object().local_scale(), Vec3::One());
  EXPECT_EQ(card->currentScale, Vec3::One());
  EXPECT_EQ(card->object().local_euler_angles(), Vec3{});
  EXPECT_EQ(card->Background->color(), (platform::engine::Color{1, 1, 1, 1}));
  EXPECT_FALSE(tapped);
}

TEST_F(ItemLaBaiTest, BorderLightsAndDimsAndACardWithoutOneSkipsIt) {
  auto& border = card->vienbai->object();
  card->HienThiBai("3_bich", true, nullptr, {});
  EXPECT_FALSE(border.active_self());
  card->SangToiBai(true);
  EXPECT_TRUE(border.active_self());
  // Picture and border take the same depth; otherwise the border could end up behind another card.
  card->ThietLapDepth(7);
  EXPECT_EQ(card->Background->depth(), 7);
  EXPECT_EQ(card->vienbai->depth(), 7);
  card->SangToiBai(false);
  EXPECT_FALSE(border.active_self());
  EXPECT_EQ(card->Background->color(), (platform::engine::Color{0.5f, 0.5f, 0.5f, 1}));
  // Brings back the full colour only. SangToiBai(true) would also light the border.
  card->ChuyenMauNenBai(true);
  EXPECT_EQ(card->Background->color(), (platform::engine::Color{1, 1, 1, 1}));
  EXPECT_FALSE(border.active_self());

  tw->resources().RegisterTemplate("PlainCard", [](platform::engine::TemplateBuilder& b) {
    // The last argument leaves out the border, so the calls below must all check for it before
    // using it.
    BuildCardItem(b, b.root(), "", false);
  });
  auto* plain = tw->Instantiate("PlainCard", canvas)->GetComponent<ItemLaBai>();
  ASSERT_FALSE(plain->vienbai);
  plain->HienThiBai("3_bich", false, nullptr, {});
  plain->SangToiBai(true);
  plain->ThietLapDepth(3);
  plain->ResetAll();
  plain->SangToiBai(false);
  EXPECT_EQ(plain->Background->depth(), 3);
  EXPECT_EQ(plain->Background->color(), (platform::engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(ItemLaBaiTest, ATapRunsTheActionWhenThereIsOne) {
  auto& input = platform::ui::Input::Of(tw.world());
  input.SetScreenSize(1280, 720);
  card->HienThiBai("5_co", true, nullptr, {});
  // The card still takes the tap and is returned as the object hit, though it has no action.
  EXPECT_EQ(input.Tap("Canvas/CardItem"), &card->object());  // nothing to run: nothing happens
  int taps = 0;
  card->HienThiBai("5_co", true, [&] { ++taps; }, {});
  input.Tap("Canvas/CardItem");
  EXPECT_EQ(taps, 1);
}

TEST_F(ItemLaBaiTest, AMoveOrScaleFirstCompletesWhatRunsOnTheCard) {
  card->PhongTo(0.1f, {1.4f, 1.4f, 1.4f}, 0);
  // Holds the target as soon as the scale starts, not the size reached so far.
  EXPECT_EQ(card->currentScale, (Vec3{1.4f, 1.4f, 1.4f}));
  int arrived = 0;
  card->object().SetActive(false);
  // Starting the move finishes the scale above at once, with the card at its full 1.4, and makes
  // the hidden card active again.
  card->DichuyenLaBai(
      {0, 0, 0}, {100, 0, 0}, 0.5f, [&] { ++arrived; }, false, 0.1f);
  EXPECT_EQ(card->object().local_scale(), (Vec3{1.4f, 1.4f, 1.4f}));  // at once
  EXPECT_TRUE(card->object().active_self());
  // The wait of 0.1 s and the flight of 0.5 s end at 0.6 s, so at 0.55 s the card is still on its
  // way.
  tw.Step(0.55);
  EXPECT_EQ(arrived, 0);
  EXPECT_LT(card->object().local_position().x, 100);
  // Completing the flight early must still run its callback, exactly once, and put the card at x
  // 100; a game waiting for the arrival would otherwise never go on.
  card->PhongToTu(Vec3::One(), {2, 2, 2}, 0.3f, nullptr, 0);  // ends the flight where it goes
  EXPECT_EQ(arrived, 1);
  EXPECT_FLOAT_EQ(card->object().local_position().x, 100);
  tw.Step(0.4);
  EXPECT_FLOAT_EQ(card->object().local_scale().x, 2);
  card->onSortCard({30, 40, 0});
  tw.StepFrames(1);
  EXPECT_EQ(card->object().local_position(), (Vec3{30, 40, 0}));
}

TEST_F(ItemLaBaiTest, AFlyingCardLeavesEarlierTweensRunningAndHidesOnArrival) {
  for (bool world : {true, false}) {
    card->ResetAll();
    // A scale of 1 s against a flight of 0.3 s: at 0.35 s the flight is over and the card hidden,
    // while the scale is still short of 2. Had the flight completed it first, as DichuyenLaBai
    // does, the width would already be 2.
    card->PhongTo(1, {2, 2, 2}, 0);
    card->onMoveCard3({0, 0, 0}, {0.5f, 0.5f, 0}, 0.3f, world);
    tw.Step(0.35);
    EXPECT_FALSE(card->object().active_self()) << world;
    EXPECT_LT(card->object().local_scale().x, 2);  // the scale goes on
  }
}

}  // namespace
}  // namespace table
