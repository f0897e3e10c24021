/*
 * Drives audio sources in a test world and checks them two ways: by whether a source says it is
 * playing, and by the ordered events its recording backend kept. Sound length is measured in
 * stepped world time, so the tests step the world rather than wait. Each test gets its own world,
 * so events don't carry over.
 */
#include "platform/audio/audio.h"

#include <gtest/gtest.h>

#include "platform/engine/test_world.h"

namespace platform::audio {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  engine::World& world() { return tw_.world(); }
  Audio& audio() { return Audio::Of(world()); }
  // The dereference relies on the world's initial backend being the recording one; no test here
  // replaces it.
  RecordingAudioBackend& recorded() { return *audio().recording(); }
  engine::TestWorld tw_;
};

TEST_F(AudioTest, SourcesPlayStopAndReportWhatTheBackendHeard) {
  audio().AddClip("ChonBai", 0.5);
  auto& source = world().CreateObject("Sounds").AddComponent<AudioSource>();
  source.clip = audio().Clip("ChonBai");
  source.set_volume(0.8f);
  source.set_pitch(2);
  audio().set_listener_volume(0.5f);
  source.Play();
  EXPECT_TRUE(source.is_playing());
  tw_.Step(0.2);
  EXPECT_TRUE(source.is_playing());
  tw_.Step(0.1);  // 0.5 s at pitch 2 lasts 0.25 s
  EXPECT_FALSE(source.is_playing());

  source.PlayOneShot(audio().Clip("ChupAnh"), 0.5f);
  // Set after the one-shot, so that event still has loop false. Looping keeps the source playing
  // through 5 s, twenty times the clip's 0.25 s.
  source.loop = true;
  source.Play();
  tw_.Step(5);
  EXPECT_TRUE(source.is_playing());
  source.Stop();
  const auto& events = recorded().events();
  // The first play running out adds no event, nor does each loop pass; only the explicit Stop
  // does.
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].kind, SoundEvent::Kind::kVolume);
  EXPECT_EQ(events[1],
            (SoundEvent{SoundEvent::Kind::kPlay, "ChonBai", "Sounds", false, 0.8f, 2, 0.5f}));
  // The one-shot's scale multiplies the source volume: 0.8 * 0.5 = 0.4. The listener's 0.5 stays a
  // separate field.
  EXPECT_EQ(events[2], (SoundEvent{SoundEvent::Kind::kPlayOneShot, "ChupAnh", "Sounds", false, 0.4f,
                                   2, 0.5f}));
  EXPECT_EQ(events[3].loop, true);
  EXPECT_EQ(events[4].kind, SoundEvent::Kind::kStop);
  EXPECT_EQ(recorded().played_clips(), (std::vector<std::string>{"ChonBai", "ChupAnh", "ChonBai"}));
}

TEST_F(AudioTest, HidingTheObjectStopsItsSoundAndVolumesAreClamped) {
  auto& source = world().CreateObject("Music").AddComponent<AudioSource>();
  source.clip = audio().Clip("NhacNen");
  EXPECT_EQ(source.clip->length, 0);  // never described: plays until stopped
  source.loop = true;
  source.Play();
  source.object().SetActive(false);
  EXPECT_FALSE(source.is_playing());
  EXPECT_EQ(recorded().events().back().kind, SoundEvent::Kind::kStop);
  source.Play();  // an inactive source stays silent
  EXPECT_FALSE(source.is_playing());

  source.set_volume(3);
  EXPECT_EQ(source.volume(), 1);
  audio().set_listener_volume(-1);
  EXPECT_EQ(audio().listener_volume(), 0);
  auto& silent = world().CreateObject("Empty").AddComponent<AudioSource>();
  silent.Play();  // no clip: logged, nothing sent
  EXPECT_FALSE(silent.is_playing());
}

}  // namespace
}  // namespace platform::audio
