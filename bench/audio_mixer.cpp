// The audio mixer of our own (mixer.h) against SDL2_mixer on the same voices, in one run: the
// time to mix one 512-frame buffer of float stereo at 48 kHz, the device format the client asks
// for, with N looping voices of the stand-in sounds (the music bed and card, chip and tick
// sounds) at half volume, pitch 1.
//
// Both mix on an SDL audio thread, as in the client: SDL's disk driver writing to /dev/null, one
// buffer a millisecond, each on a device of its own. Ours is timed around Mixer::Mix in its
// device's callback. SDL2_mixer is timed from its music hook (Mix_HookMusic, called first in its
// callback, after it clears the buffer) to its post-mix hook (Mix_SetPostMix, called last), which
// is its channel mixing and nothing else. Rounds alternate between the two (100 buffers each,
// the other paused); `ours_us` and `sdl_mixer_us` are the medians per buffer, `vs_sdl_mixer`
// their ratio (below 1: ours is faster).
//
// What the two do is not quite the same: ours resamples every voice by linear interpolation
// (each source has a pitch, which SDL2_mixer has no way to apply per channel) and clamps once at
// the end; SDL2_mixer adds each channel with its 0..128 volume and clamps after every add.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench_ratio.h"
#include "platform/audio/mixer.h"
#include "platform/audio/stand_in_sounds.h"

namespace audio = platform::audio;

namespace {

constexpr int kRate = 48000;
constexpr int kFrames = 512;
constexpr int kBuffersPerRound = 100;
constexpr int kRounds = 11;

// The clips the voices play, in turn: the music bed first.
const std::vector<std::string>& ClipNames() {
  static const std::vector<std::string> names{"NhacNen", "DanhBai",  "cuoc", "dongho",
                                              "ChiaBai", "TinhTien", "Turn", "Thang"};
  return names;
}

std::vector<std::shared_ptr<const audio::ClipSamples>> Clips() {
  std::vector<std::shared_ptr<const audio::ClipSamples>> clips;
  for (const std::string& name : ClipNames()) {
    clips.push_back(std::make_shared<const audio::ClipSamples>(
        audio::MakeStandInSound(name, kRate).value_or(audio::ClipSamples{})));
  }
  return clips;
}

// Our mixer with `voices` looping voices, one per source.
audio::Mixer OurMixer(int voices) {
  static const auto clips = Clips();
  audio::Mixer mixer(kRate);
  for (int i = 0; i < voices; ++i) {
    audio::MixCommand command;
    command.event.kind = audio::SoundEvent::Kind::kPlay;
    command.event.clip = ClipNames()[i % ClipNames().size()];
    command.event.source = "Scene/Source" + std::to_string(i);
    command.event.loop = true;
    command.event.volume = 0.5f;
    command.samples = clips[i % clips.size()];
    mixer.Apply(command);
  }
  return mixer;
}

// Times of the next `wanted` buffers, written by an audio thread and read by the bench's once
// all are there.
class Recorder {
 public:
  using Clock = std::chrono::steady_clock;
  // The median time of one mix over the next `buffers` buffers, in ns.
  double Record(int buffers) {
    times_.assign(static_cast<size_t>(buffers), 0.0);
    recorded_.store(0);
    wanted_.store(buffers, std::memory_order_release);
    while (recorded_.load(std::memory_order_acquire) < buffers) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    wanted_.store(0);
    return bench::Median(times_);
  }
  // On the audio thread.
  void Add(Clock::time_point start, Clock::time_point end) {
    const int at = recorded_.load();
    if (at >= wanted_.load(std::memory_order_acquire)) return;
    times_[static_cast<size_t>(at)] = std::chrono::duration<double, std::nano>(end - start).count();
    recorded_.store(at + 1, std::memory_order_release);
  }

 private:
  std::vector<double> times_;
  std::atomic<int> wanted_{0};
  std::atomic<int> recorded_{0};
};

// SDL's audio on the disk driver, for both mixers.
class SdlAudio {
 public:
  SdlAudio() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) error_ = SDL_GetError();
  }
  ~SdlAudio() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
  const std::string& error() const { return error_; }

 private:
  std::string error_;
};

// Our mixer on a device of its own, timed in its callback.
class OurDevice {
 public:
  explicit OurDevice(int voices) : mixer_(OurMixer(voices)) {
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kFrames;
    want.callback = &OurDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) error_ = SDL_GetError();
  }
  ~OurDevice() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
  }
  const std::string& error() const { return error_; }
  double TimeBuffers(int buffers) {
    SDL_PauseAudioDevice(device_, 0);
    const double median = recorder_.Record(buffers);
    SDL_PauseAudioDevice(device_, 1);
    return median;
  }

 private:
  static void SDLCALL Callback(void* self_pointer, Uint8* stream, int bytes) {
    auto* self = static_cast<OurDevice*>(self_pointer);
    const auto start = Recorder::Clock::now();
    self->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
    self->recorder_.Add(start, Recorder::Clock::now());
  }

  audio::Mixer mixer_;
  Recorder recorder_;
  SDL_AudioDeviceID device_ = 0;
  std::string error_;
};

// SDL2_mixer open on its own device, its mixing timed from the music hook to the post-mix hook.
class SdlMixer {
 public:
  SdlMixer() {
    if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, kFrames, nullptr, 0) != 0) {
      error_ = Mix_GetError();
      return;
    }
    open_ = true;
    Mix_AllocateChannels(64);
    // Each clip as the device's format: mono samples made stereo.
    for (const auto& clip : Clips()) {
      std::vector<float>& stereo = chunks_data_.emplace_back();
      for (float s : clip->samples) {
        stereo.push_back(s);
        stereo.push_back(s);
      }
      chunks_.push_back(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(stereo.data()),
                                          static_cast<Uint32>(stereo.size() * sizeof(float))));
    }
    Mix_HookMusic(&SdlMixer::Start, this);
    Mix_SetPostMix(&SdlMixer::End, this);
  }
  ~SdlMixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HookMusic(nullptr, nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    for (Mix_Chunk* chunk : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  const std::string& error() const { return error_; }

  void Play(int voices) {
    Mix_HaltChannel(-1);
    for (int i = 0; i < voices; ++i) {
      const int channel = Mix_PlayChannel(i, chunks_[i % chunks_.size()], -1);
      Mix_Volume(channel, MIX_MAX_VOLUME / 2);
    }
    Mix_Pause(-1);
  }
  // Its channels play only while timed: paused, a callback clears the buffer and returns.
  double TimeBuffers(int buffers) {
    Mix_Resume(-1);
    const double median = recorder_.Record(buffers);
    Mix_Pause(-1);
    return median;
  }

 private:
  static void SDLCALL Start(void* self, Uint8*, int) {
    static_cast<SdlMixer*>(self)->start_ = Recorder::Clock::now();
  }
  static void SDLCALL End(void* self_pointer, Uint8*, int) {
    auto* self = static_cast<SdlMixer*>(self_pointer);
    self->recorder_.Add(self->start_, Recorder::Clock::now());
  }

  std::string error_;
  bool open_ = false;
  std::vector<std::vector<float>> chunks_data_;
  std::vector<Mix_Chunk*> chunks_;
  Recorder::Clock::time_point start_;  // on the audio thread
  Recorder recorder_;
};

void BM_OurMixer(benchmark::State& state) {
  audio::Mixer mixer = OurMixer(static_cast<int>(state.range(0)));
  std::vector<float> out(2 * kFrames);
  for (auto _ : state) {
    mixer.Mix(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["voices"] = static_cast<double>(mixer.voice_count());
}
BENCHMARK(BM_OurMixer)->Arg(8)->Arg(48)->Unit(benchmark::kMicrosecond);

void BM_OursVsSdlMixer(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  SdlAudio audio;
  if (!audio.error().empty()) {
    state.SkipWithError(("no SDL audio: " + audio.error()).c_str());
    return;
  }
  OurDevice ours(voices);
  SdlMixer sdl;
  if (!ours.error().empty() || !sdl.error().empty()) {
    state.SkipWithError(("a device did not open: " + ours.error() + sdl.error()).c_str());
    return;
  }
  sdl.Play(voices);
  std::vector<double> ours_ns, sdl_ns;
  for (auto _ : state) {
    for (int r = 0; r < kRounds; ++r) {
      ours_ns.push_back(ours.TimeBuffers(kBuffersPerRound));
      sdl_ns.push_back(sdl.TimeBuffers(kBuffersPerRound));
    }
  }
  const double a = bench::Median(ours_ns);
  const double b = bench::Median(sdl_ns);
  state.counters["voices"] = voices;
  state.counters["ours_us"] = a / 1e3;
  state.counters["sdl_mixer_us"] = b / 1e3;
  state.counters["vs_sdl_mixer"] = b > 0 ? a / b : 0;
}
BENCHMARK(BM_OursVsSdlMixer)->Arg(8)->Arg(48)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
