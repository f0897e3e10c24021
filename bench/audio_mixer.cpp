// The audio mixer of our own (mixer.h) against SDL2_mixer on the same voices, in one run: the
// time to mix one 512-frame buffer of float stereo at 48 kHz, the device format the client asks
// for, with N looping voices of the stand-in sounds (the music bed and card, chip and tick
// sounds) at half volume, pitch 1.
//
// Ours is timed around Mixer::Mix on the bench's thread. SDL2_mixer mixes in its own callback on
// SDL's audio thread, here SDL's disk driver writing to /dev/null one buffer a millisecond; it
// is timed from its music hook (Mix_HookMusic, called first in its callback, after it clears the
// buffer) to its post-mix hook (Mix_SetPostMix, called last), which is its channel mixing and
// nothing else. Rounds alternate between the two (100 buffers each); `ours_us` and
// `sdl_mixer_us` are the medians per buffer, `vs_sdl_mixer` their ratio (below 1: ours is faster).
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

// SDL2_mixer open on the disk driver, its mixing timed from the music hook to the post-mix hook.
class SdlMixer {
 public:
  SdlMixer() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
      error_ = SDL_GetError();
      return;
    }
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
    if (open_) {
      Mix_HaltChannel(-1);
      Mix_HookMusic(nullptr, nullptr);
      Mix_SetPostMix(nullptr, nullptr);
      for (Mix_Chunk* chunk : chunks_) Mix_FreeChunk(chunk);
      Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  const std::string& error() const { return error_; }

  void Play(int voices) {
    Mix_HaltChannel(-1);
    for (int i = 0; i < voices; ++i) {
      const int channel = Mix_PlayChannel(i, chunks_[i % chunks_.size()], -1);
      Mix_Volume(channel, MIX_MAX_VOLUME / 2);
    }
  }
  // The median time of one mix over the next `buffers` buffers, in ns.
  double TimeBuffers(int buffers) {
    times_.assign(static_cast<size_t>(buffers), 0.0);
    recorded_.store(0);
    wanted_.store(buffers, std::memory_order_release);
    while (recorded_.load(std::memory_order_acquire) < buffers) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    wanted_.store(0);
    return bench::Median(times_);
  }

 private:
  using Clock = std::chrono::steady_clock;
  static void SDLCALL Start(void* self, Uint8*, int) {
    static_cast<SdlMixer*>(self)->start_ = Clock::now();
  }
  static void SDLCALL End(void* self_pointer, Uint8*, int) {
    auto* self = static_cast<SdlMixer*>(self_pointer);
    const auto end = Clock::now();
    const int wanted = self->wanted_.load(std::memory_order_acquire);
    const int at = self->recorded_.load();
    if (at >= wanted) return;
    self->times_[static_cast<size_t>(at)] =
        std::chrono::duration<double, std::nano>(end - self->start_).count();
    self->recorded_.store(at + 1, std::memory_order_release);
  }

  std::string error_;
  bool open_ = false;
  std::vector<std::vector<float>> chunks_data_;
  std::vector<Mix_Chunk*> chunks_;
  // The audio thread writes start_ and the times while fewer than wanted_ are recorded; the
  // bench's thread reads them once all are.
  Clock::time_point start_;
  std::vector<double> times_;
  std::atomic<int> wanted_{0};
  std::atomic<int> recorded_{0};
};

// Ours per buffer, median over `buffers` buffers.
double TimeOurs(audio::Mixer& mixer, int buffers) {
  std::vector<float> out(2 * kFrames);
  std::vector<double> times;
  for (int i = 0; i < buffers; ++i) {
    const auto start = std::chrono::steady_clock::now();
    mixer.Mix(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
    times.push_back(
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
  }
  return bench::Median(times);
}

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
  SdlMixer sdl;
  if (!sdl.error().empty()) {
    state.SkipWithError(("SDL2_mixer did not open: " + sdl.error()).c_str());
    return;
  }
  sdl.Play(voices);
  audio::Mixer ours = OurMixer(voices);
  std::vector<double> ours_ns, sdl_ns;
  for (auto _ : state) {
    for (int r = 0; r < kRounds; ++r) {
      ours_ns.push_back(TimeOurs(ours, kBuffersPerRound));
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
