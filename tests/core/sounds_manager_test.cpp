/*
 * Checks the sound manager by what reaches the recording audio device, by the listener volume and
 * by the state of the music source. Each test begins with a manager instantiated from its template
 * and stepped one frame. Fades are routines: a component has to start them, and stepping the world
 * moves them on, so volumes are sampled at chosen simulated times.
 */
#include "core/ui/sounds_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/app_context.h"
#include "platform/audio/audio.h"
#include "platform/engine/test_world.h"

namespace core {
namespace {

using platform::audio::Audio;
using platform::audio::AudioClip;
using platform::engine::Routine;
using platform::engine::TestWorld;

// Runs the fade routines on a component of its own, as a caller would.
class Caller : public platform::engine::Component {};

class SoundsManagerTest : public ::testing::Test {
 protected:
  // The template must be registered before Instantiate can find it by name. The world owns both
  // objects, so the raw pointers are good only as long as `tw`.
  SoundsManagerTest() {
    RegisterSoundsManagerTemplate(tw->resources());
    manager = tw->Instantiate("Sounds_Manager")->GetComponent<Sounds_Manager>();
    caller = &tw->CreateObject("caller").AddComponent<Caller>();
    tw.StepFrames(1);  // the manager starts
  }
  std::vector<std::string> Played() { return Audio::Of(tw.world()).recording()->played_clips(); }

  ScopedAppContext context;
  TestWorld tw;
  Sounds_Manager* manager = nullptr;
  Caller* caller = nullptr;
};

TEST_F(SoundsManagerTest, PlayPlaysTheNamedClipOnlyWhileEnabled) {
  ASSERT_EQ(Sounds_Manager::Instance(), manager);
  EXPECT_TRUE(Sounds_Manager::Enable());
  Sounds_Manager::Play(manager->DanhBai);
  Sounds_Manager::setEnable(false);
  EXPECT_EQ(Audio::Of(tw.world()).listener_volume(), 0);
  // Dropped, not queued: BoLuot is still absent from the played list after sound is enabled again.
  Sounds_Manager::Play(manager->BoLuot);
  Sounds_Manager::Play(std::nullopt);  // a missing clip
  Sounds_Manager::setEnable(true);
  Sounds_Manager::Play(manager->Ready);
  EXPECT_EQ(Played(), (std::vector<std::string>{"DanhBai", "Ready"}));
}

// The count is an exclusive bound: 9 yields eight different names and never Thang9. With 200 even
// draws, missing one of the eight is practically impossible.
TEST_F(SoundsManagerTest, PlayRandomPicksANumberedVariantBelowTheCount) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    auto clip = manager->PlayRandom("Thang", 9);
    ASSERT_TRUE(clip);
    seen.insert(clip->name);
  }
  EXPECT_EQ(seen.size(), 8u);
  EXPECT_FALSE(seen.contains("Thang9"));
  EXPECT_FALSE(manager->PlayRandom("TinhTien", 5));  // looked up as it stands: not in Nhac
  manager->Nhac.push_back({"TinhTien", 1});
  manager->Nhac.push_back({"TinhTien", 2});
  ASSERT_TRUE(manager->PlayRandom("TinhTien", 5));
  EXPECT_EQ(manager->PlayRandom("TinhTien", 5)->length, 2);  // the later one
}

// Unlike Play, the fade ignores the disabled state. Half of a one-second fade from 0.8 leaves 0.4,
// and the tolerance allows for the frame length. The second step ends at 1.05 s, just past the
// end, where the source has stopped and its volume is put back.
TEST_F(SoundsManagerTest, FadeOutSilencesTheMusicThenPlaysItsClipEvenWhenDisabled) {
  auto& music = *manager->SoundBackground;
  music.set_volume(0.8f);
  music.Play();
  Sounds_Manager::setEnable(false);
  caller->StartRoutine(Sounds_Manager::FadeOut(1, manager->VQMM));
  tw.Step(0.5);
  EXPECT_NEAR(music.volume(), 0.4f, 0.03f);
  EXPECT_TRUE(music.is_playing());
  tw.Step(0.55);
  EXPECT_FALSE(music.is_playing());
  EXPECT_FLOAT_EQ(music.volume(), 0.8f);  // ready to start again at its old volume
  EXPECT_EQ(Played().back(), "VQMM");
}

TEST_F(SoundsManagerTest, FadeOutOfSilentMusicStopsAtOnce) {
  auto& music = *manager->SoundBackground;
  music.set_volume(0);
  music.Play();
  // No step follows, so the routine has to stop the music and play its clip in the very run that
  // starts it.
  caller->StartRoutine(Sounds_Manager::FadeOut(1, manager->VQMM));
  EXPECT_FALSE(music.is_playing());
  EXPECT_EQ(Played().back(), "VQMM");
}

// Given 2, the volume gains 0.2 every 2 seconds, or 0.1 a second: 0.5 after 5 s. After 10.1 s the
// sum would be 1.01, so the exact 1 also shows the upper limit.
TEST_F(SoundsManagerTest, FadeInRisesByAFifthPerGivenSeconds) {
  auto& music = *manager->SoundBackground;
  caller->StartRoutine(Sounds_Manager::FadeIn(2));
  EXPECT_TRUE(music.is_playing());
  tw.Step(5);
  EXPECT_NEAR(music.volume(), 0.5f, 0.02f);
  tw.Step(5.1);
  EXPECT_FLOAT_EQ(music.volume(), 1);
}

TEST_F(SoundsManagerTest, GetAudioReusesTheObjectsSourceAndChayAudioStartsIt) {
  auto& clock = tw->CreateObject("clock");
  auto& source = Sounds_Manager::GetAudio(clock, *manager->dongho, false, 1);
  EXPECT_FALSE(source.is_playing());
  EXPECT_FALSE(source.play_on_awake);
  // Same object, same source: the call replaces the clip and loop flag set by GetAudio and starts
  // playback, which GetAudio leaves to its caller.
  auto& again = Sounds_Manager::ChayAudio(clock, *manager->TinhTien, true, 0.5f);
  EXPECT_EQ(&again, &source);
  EXPECT_TRUE(again.is_playing());
  EXPECT_EQ(again.clip->name, "TinhTien");
  EXPECT_TRUE(again.loop);
}

}  // namespace
}  // namespace core
