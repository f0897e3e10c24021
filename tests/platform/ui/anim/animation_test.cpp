/*
 * Steps the fixture's time by hand and checks what clip, skeletal and frame animations raise,
 * record or show afterwards. Handlers append to a local journal, so both the order and the number
 * of notices are compared. Play calls and skeletal starts leave PlayRecords in a history, which is
 * read back at the end of a test. Step lengths are chosen to land just past an event or a frame
 * edge.
 */
#include "platform/ui/anim/animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_fixture.h"

namespace platform::ui {
namespace {

using testing::UiTest;

class AnimationTest : public UiTest {};

TEST_F(AnimationTest, ClipEventsRunByTimerOrWhenRaised) {
  auto& clip = root().AddChild("Chest").AddComponent<ClipAnimation>();
  clip.AddClip("MoRuongThuongAnim", 1.0f, false, {{0.25f, "ChayNhac"}, {1.0f, "CongThuong"}});
  std::vector<std::string> journal;
  clip.SetEventHandler("ChayNhac", [&] { journal.push_back("music"); });
  clip.SetEventHandler("CongThuong", [&] { journal.push_back("credit"); });
  EXPECT_TRUE(clip.Play("MoRuongThuongAnim"));
  Step(0.2);
  EXPECT_TRUE(journal.empty());
  Step(0.1);
  EXPECT_EQ(journal, (std::vector<std::string>{"music"}));
  // The second event sits exactly at the clip's length, so it must still be raised on the step
  // that ends the clip.
  Step(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"music", "credit"}));
  EXPECT_FALSE(clip.is_playing());

  // A test raises an event itself; a clip nobody described plays until stopped.
  clip.RaiseEvent("CongThuong");
  EXPECT_EQ(journal.back(), "credit");
  clip.Play("ResetBat");
  Step(5);
  EXPECT_TRUE(clip.IsPlaying("ResetBat"));
  // Playing the clip that is already running adds a third record, marked as a restart, instead of
  // being ignored.
  clip.Play("ResetBat");
  ASSERT_EQ(clip.history().size(), 3u);
  EXPECT_EQ(clip.history()[0], (PlayRecord{"MoRuongThuongAnim", false, 1, false, 0}));
  EXPECT_TRUE(clip.history()[2].restart);
  // "CongThuong" appears twice: once from the timer and once from RaiseEvent.
  EXPECT_EQ(clip.raised_events(),
            (std::vector<std::string>{"ChayNhac", "CongThuong", "CongThuong"}));
}

TEST_F(AnimationTest, LoopingClipsRaiseTheirEventsEveryRound) {
  auto& clip = root().AddChild("Bowl").AddComponent<ClipAnimation>();
  clip.AddClip("Shake", 0.5f, true, {{0.1f, "Tick"}});
  int ticks = 0;
  clip.SetEventHandler("Tick", [&] { ++ticks; });
  clip.Play("Shake");
  // Rounds last 0.5, so ticks fall at 0.1, 0.6 and 1.1. Without the pause, the next second would
  // add those at 1.6 and 2.1.
  Step(1.2);
  EXPECT_EQ(ticks, 3);
  clip.Pause();
  Step(1);
  EXPECT_EQ(ticks, 3);
}

TEST_F(AnimationTest, SkeletalAnimationRecordsRestartsAndDrawOrder) {
  auto& dealer = root().AddChild("Dealer").AddComponent<SkeletalAnimation>();
  dealer.skeleton_data = "dealer";
  dealer.animation_name = "dealer ngoi ban";
  dealer.loop = true;
  dealer.sorting_order = 5;
  // Name, loop and order have to be set first, because Initialize starts the animation from these
  // fields. The record is a snapshot: it keeps order 5 after the field becomes 308.
  dealer.Initialize(true);
  dealer.animation_name = "dealer xoc dia";
  dealer.sorting_order = 308;
  dealer.ClearState();
  dealer.Initialize(true);
  EXPECT_EQ(dealer.current_animation(), "dealer xoc dia");
  EXPECT_TRUE(dealer.current_loops());
  EXPECT_EQ(dealer.history(), (std::vector<PlayRecord>{{"dealer ngoi ban", true, 1, true, 5},
                                                       {"dealer xoc dia", true, 1, true, 308}}));
}

TEST_F(AnimationTest, SkeletalTimerCompletesQueuesAndPauses) {
  auto& banner = root().AddChild("Banner").AddComponent<SkeletalAnimation>();
  banner.DefineAnimation("Thang to", 1.0f, {{0.5f, "coins"}});
  banner.DefineAnimation("idle", 2.0f);
  std::vector<std::string> journal;
  banner.on_complete = [&](std::string_view name) {
    journal.push_back("done " + std::string(name));
  };
  banner.on_event = [&](std::string_view name) { journal.push_back("event " + std::string(name)); };
  banner.SetAnimation("Thang to", false);
  // Queued behind the one-shot, so it takes over when "Thang to" completes at 1.0; the 1.05 step
  // ends shortly after that.
  banner.AddAnimation("idle", true);
  Step(1.05);
  EXPECT_EQ(journal, (std::vector<std::string>{"event coins", "done Thang to"}));
  EXPECT_EQ(banner.current_animation(), "idle");
  banner.PauseAt(0.5f);
  Step(1);
  EXPECT_EQ(banner.track_time(), 0.5f);
  EXPECT_TRUE(banner.paused());
  banner.Resume();
  banner.time_scale = 2;
  // At double speed 0.8 counts as 1.6, taking the track from 0.5 past idle's end at 2.0. At normal
  // speed it would stop at 1.3 and complete nothing.
  Step(0.8);
  EXPECT_EQ(journal.back(), "done idle");
  EXPECT_EQ(banner.current_animation(), "idle");  // it loops
}

TEST_F(AnimationTest, FrameAnimationWalksTheNumberedSprites) {
  // Each picture gets its own width, 40 to 42, so the sprite's width shows that its size follows
  // the frame.
  for (int i = 0; i < 3; ++i)
    world().resources().SetPictureSize("like" + std::to_string(i), {40 + i, 40});
  Object& emo = root().AddChild("Emo");
  Sprite& sprite = emo.AddComponent<Sprite>();
  auto& frames = emo.AddComponent<FrameAnimation>();
  frames.frames_per_second = 7;
  frames.set_name_prefix("like");
  EXPECT_EQ(frames.frames(), (std::vector<std::string>{"like0", "like1", "like2"}));
  EXPECT_EQ(sprite.sprite_name(), "like0");
  EXPECT_EQ(sprite.width(), 40);
  // A frame lasts 1/7 of a second; the extra 0.01 carries the step safely over the edge.
  Step(1.0 / 7 + 0.01);
  EXPECT_EQ(sprite.sprite_name(), "like1");
  EXPECT_EQ(sprite.width(), 41);
  Step(2.0 / 7);
  EXPECT_EQ(sprite.sprite_name(), "like0");  // looped
  frames.PauseOnFrame(2);
  Step(1);
  EXPECT_EQ(sprite.sprite_name(), "like2");
  EXPECT_FALSE(frames.is_playing());

  // The capture has to exist before the prefix changes, since the setter itself looks up the
  // frames and logs when none match.
  ScopedLogCapture capture;
  frames.set_name_prefix("missing");
  EXPECT_TRUE(frames.frames().empty());
  EXPECT_TRUE(capture.Contains("animation", "missing"));
}

}  // namespace
}  // namespace platform::ui
