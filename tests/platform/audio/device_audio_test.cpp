// The heard backend on SDL's file-writing audio driver: no device is needed, and the written
// file is what a speaker would have played, one stereo float frame after another.
#include "platform/audio/device_audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include "platform/engine/log.h"
#include "platform/engine/test_world.h"

namespace platform::audio {
namespace {

namespace fs = std::filesystem;

class DeviceAudioTest : public ::testing::Test {
 protected:
  DeviceAudioTest()
      : folder_(fs::temp_directory_path() /
                ("device_audio_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(folder_);
  }
  ~DeviceAudioTest() override {
    Audio::Of(world()).set_backend(std::make_unique<RecordingAudioBackend>());
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  // Opens the device on the disk driver, writing as fast as the mixer goes (1 ms per buffer).
  void Start(DeviceAudioOptions options = {}) {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (folder_ / "out.raw").c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    std::string error;
    auto backend = DeviceAudioBackend::Open(options, &error);
    ASSERT_NE(backend, nullptr) << error;
    device_ = backend.get();
    rate_ = device_->sample_rate();
    Audio::Of(world()).set_backend(std::move(backend));
  }

  // The output frame at which a sound asked for now starts at the earliest.
  std::uint64_t Now() const { return device_->frames_mixed(); }
  std::uint64_t Seconds(double s) const { return static_cast<std::uint64_t>(s * rate_); }
  std::uint64_t Frames(int n) const { return static_cast<std::uint64_t>(n * rate_ / 60); }

  // Lets the device mix until output frame `frame`, running world frames meanwhile.
  void RunUntil(std::uint64_t frame) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Now() < frame) {
      ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "the device stopped mixing";
      tw_.Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Closes the device and reads its output (the left channel; both carry the same).
  std::vector<float> Output() {
    Audio::Of(world()).set_backend(std::make_unique<RecordingAudioBackend>());
    device_ = nullptr;
    std::ifstream in(folder_ / "out.raw", std::ios::binary);
    std::vector<float> left;
    float frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) left.push_back(frame[0]);
    return left;
  }

  static float Peak(const std::vector<float>& s, std::uint64_t from, std::uint64_t to) {
    float peak = 0;
    for (std::uint64_t i = from; i < std::min<std::uint64_t>(to, s.size()); ++i) {
      peak = std::max(peak, std::abs(s[i]));
    }
    return peak;
  }

  AudioSource& Source(const char* name) {
    return world().CreateObject(name).AddComponent<AudioSource>();
  }

  engine::World& world() { return tw_.world(); }
  Audio& audio() { return Audio::Of(world()); }

  engine::TestWorld tw_;
  fs::path folder_;
  DeviceAudioBackend* device_ = nullptr;
  int rate_ = 0;
};

TEST_F(DeviceAudioTest, AClipIsHeardAtOnceAtTheListenerVolumeAndNotWhilePaused) {
  ASSERT_NO_FATAL_FAILURE(Start());
  AudioSource& one_shot = Source("OneShot");
  const AudioClip clip = audio().Clip("ChonBai");
  ASSERT_GT(clip.length, 0);

  const std::uint64_t full = Now();
  one_shot.PlayOneShot(clip);
  // The mixer runs on its own thread: what it mixed while this thread was between the two reads
  // (a busy machine can hold it off for many buffers) is not the play's delay.
  const std::uint64_t asked = Now();
  RunUntil(full + Seconds(0.3));
  audio().set_listener_volume(0.5f);
  const std::uint64_t half = Now();
  one_shot.PlayOneShot(clip);
  RunUntil(half + Seconds(0.3));
  audio().set_listener_volume(0);  // the sound switch off
  const std::uint64_t off = Now();
  one_shot.PlayOneShot(clip);
  RunUntil(off + Seconds(0.3));

  audio().set_listener_volume(1);
  AudioSource& music = Source("Music");
  music.clip = audio().Clip("NhacNen");
  music.loop = true;
  music.Play();
  RunUntil(Now() + Seconds(0.3));
  // The audio learns of the pause in the next frame.
  world().SendApplicationPause(true);
  tw_.Step(1.0 / 60);
  const std::uint64_t paused = Now();
  RunUntil(paused + Seconds(0.3));
  world().SendApplicationPause(false);
  tw_.Step(1.0 / 60);
  const std::uint64_t resumed = Now();
  RunUntil(resumed + Seconds(0.3));

  const std::vector<float> out = Output();
  ASSERT_GE(out.size(), resumed + Seconds(0.3));
  // Silent before the play, sounding within a frame or two of it.
  const auto first = std::find_if(out.begin(), out.end(), [](float s) { return s != 0; });
  const auto start = static_cast<std::uint64_t>(first - out.begin());
  EXPECT_GE(start, full);
  EXPECT_LT(start, asked + Frames(2));
  const float peak = Peak(out, full, full + Seconds(0.3));
  EXPECT_GT(peak, 0.1f);
  EXPECT_NEAR(Peak(out, half, half + Seconds(0.3)), peak / 2, peak * 0.05f);
  EXPECT_EQ(Peak(out, off, off + Seconds(0.3)), 0.0f);
  // The music stops within two frames of the pause and comes back on resume.
  EXPECT_EQ(Peak(out, paused + Frames(2), paused + Seconds(0.3)), 0.0f);
  EXPECT_GT(Peak(out, resumed + Frames(2), resumed + Seconds(0.3)), 0.01f);
}

TEST_F(DeviceAudioTest, TheMusicLoopsUntilItIsStopped) {
  ASSERT_NO_FATAL_FAILURE(Start());
  AudioSource& music = Source("SoundBackground");
  music.clip = audio().Clip("NhacNen");
  music.loop = true;
  const double length = music.clip->length;
  ASSERT_GT(length, 1);

  const std::uint64_t started = Now();
  music.Play();
  RunUntil(started + Seconds(length + 1));
  // A fade step reaches the playing music.
  music.set_volume(0.5f);
  const std::uint64_t faded = Now() + Frames(1);
  RunUntil(faded + Seconds(0.2));
  music.Stop();
  const std::uint64_t stopped = Now();
  RunUntil(stopped + Seconds(0.3));

  const std::vector<float> out = Output();
  ASSERT_GE(out.size(), stopped + Seconds(0.3));
  const auto first = std::find_if(out.begin(), out.end(), [](float s) { return s != 0; });
  const auto begin = static_cast<std::uint64_t>(first - out.begin());
  ASSERT_LT(begin, started + Frames(2));
  // The second time round plays the same samples as the first.
  const std::uint64_t loop = begin + Seconds(length);
  for (std::uint64_t i = 0; i < Seconds(0.5); ++i) {
    ASSERT_NEAR(out[loop + i], out[begin + i], 1e-6f) << "frame " << i << " after the loop";
  }
  EXPECT_GT(Peak(out, loop, loop + Seconds(0.5)), 0.01f);
  for (std::uint64_t i = faded; i < faded + Seconds(0.1); ++i) {
    ASSERT_NEAR(out[i], out[i - Seconds(length)] / 2, 1e-6f) << "frame " << i - faded;
  }
  EXPECT_EQ(Peak(out, stopped + Frames(2), stopped + Seconds(0.3)), 0.0f);
}

// A mono 16-bit WAV of a 300 Hz sine at `amplitude`.
void WriteWav(const fs::path& path, int rate, double seconds, float amplitude) {
  const auto count = static_cast<std::uint32_t>(seconds * rate);
  std::ofstream out(path, std::ios::binary);
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + count * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(count * 2);
  for (std::uint32_t i = 0; i < count; ++i) {
    const double v = amplitude * std::sin(2 * std::numbers::pi * 300 * i / rate);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))));
  }
}

TEST_F(DeviceAudioTest, ARecordedFileReplacesTheStandInAndAMissingClipIsSilentAndLoggedOnce) {
  WriteWav(folder_ / "ChonBai.wav", 22050, 0.2, 0.25f);
  DeviceAudioOptions options;
  options.sounds_folder = folder_;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  ResetLogOnce();
  ScopedLogCapture log;
  AudioSource& one_shot = Source("OneShot");
  const AudioClip recorded = audio().Clip("ChonBai");
  EXPECT_NEAR(recorded.length, 0.2, 0.01);

  const std::uint64_t played = Now();
  one_shot.PlayOneShot(recorded);
  RunUntil(played + Seconds(0.3));
  const std::uint64_t missing = Now();
  one_shot.PlayOneShot(audio().Clip("NoSuchClip"));
  one_shot.PlayOneShot(audio().Clip("NoSuchClip"));
  RunUntil(missing + Seconds(0.2));

  const std::vector<float> out = Output();
  EXPECT_NEAR(Peak(out, played, played + Seconds(0.3)), 0.25f, 0.03f);
  EXPECT_EQ(Peak(out, missing, missing + Seconds(0.2)), 0.0f);
  const auto lines = log.lines();
  EXPECT_EQ(std::count_if(
                lines.begin(), lines.end(),
                [](const LogLine& l) { return l.text.find("NoSuchClip") != std::string::npos; }),
            1);
}

}  // namespace
}  // namespace platform::audio
