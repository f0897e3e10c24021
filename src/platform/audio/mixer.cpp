/*
 * Keeps a list of playing voices that Apply edits and Mix renders by stepping through each clip at
 * its own speed. Apply gives a voice its samples, gain and step; Mix then only advances the
 * position and drops voices that have run out. New voices go to the back, so the list stays in
 * order of age, which the voice limit relies on. Commands still take effect while paused.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {
namespace {

// One-shots beyond this many drop the oldest, so a burst of sounds cannot grow without bound.
constexpr size_t kMaxVoices = 48;

}  // namespace

void Mixer::Tune(Voice& voice, const SoundEvent& event) const {
  // NaN is tested first because clamp would let it through and spoil the position for good. A
  // 44100 Hz clip on a 48000 Hz output at pitch 1 steps 0.91875 samples per frame.
  const float pitch = std::isnan(event.pitch) ? 1.0f : std::clamp(event.pitch, 0.1f, 3.0f);
  voice.gain = std::isnan(event.volume) ? 0.0f : std::clamp(event.volume, 0.0f, 1.0f);
  voice.step = voice.samples ? pitch * static_cast<double>(voice.samples->sample_rate) /
                                   std::max(sample_rate_, 1)
                             : 1;
}

void Mixer::StopMain(const std::string& source) {
  std::erase_if(voices_, [&](const Voice& v) { return !v.one_shot && v.source == source; });
}

void Mixer::Apply(const MixCommand& command) {
  const SoundEvent& e = command.event;
  switch (e.kind) {
    case SoundEvent::Kind::kPlay:
    case SoundEvent::Kind::kPlayOneShot: {
      const bool one_shot = e.kind == SoundEvent::Kind::kPlayOneShot;
      if (!one_shot) StopMain(e.source);
      // This comes after StopMain, so a Play whose clip is missing still silences the source's
      // previous clip. Mix relies on no voice having empty samples.
      if (!command.samples || command.samples->samples.empty()) return;
      if (voices_.size() >= kMaxVoices) {
        auto oldest =
            std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.one_shot; });
        // With no one-shot to drop, the oldest main voice goes instead.
        voices_.erase(oldest == voices_.end() ? voices_.begin() : oldest);
      }
      Voice voice;
      voice.source = e.source;
      voice.one_shot = one_shot;
      voice.samples = command.samples;
      voice.loop = e.loop && !one_shot;
      Tune(voice, e);
      voices_.push_back(std::move(voice));
      return;
    }
    case SoundEvent::Kind::kStop:
      std::erase_if(voices_, [&](const Voice& v) { return v.source == e.source; });
      return;
    case SoundEvent::Kind::kChange:
      for (Voice& v : voices_) {
        if (!v.one_shot && v.source == e.source) Tune(v, e);
      }
      return;
    case SoundEvent::Kind::kVolume:
      listener_volume_ =
          std::isnan(e.listener_volume) ? 0.0f : std::clamp(e.listener_volume, 0.0f, 1.0f);
      return;
    case SoundEvent::Kind::kPause:
      paused_ = true;
      return;
    case SoundEvent::Kind::kResume:
      paused_ = false;
      return;
  }
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + 2 * static_cast<size_t>(std::max(frames, 0)), 0.0f);
  if (paused_ || frames <= 0) return;
  for (Voice& v : voices_) {
    const std::vector<float>& s = v.samples->samples;
    const double size = static_cast<double>(s.size());
    const float gain = v.gain * listener_volume_;
    for (int i = 0; i < frames; ++i) {
      if (v.position >= size) {
        if (!v.loop) break;
        // The fraction is kept so the loop stays in time: in a clip of 100 samples, position 100.5
        // becomes 0.5.
        v.position = std::fmod(v.position, size);
      }
      const auto at = static_cast<size_t>(v.position);
      const auto frac = static_cast<float>(v.position - static_cast<double>(at));
      // The sample after the last is the first again when looping, silence otherwise.
      const float next = at + 1 < s.size() ? s[at + 1] : (v.loop ? s[0] : 0.0f);
      const float sample = (s[at] + (next - s[at]) * frac) * gain;
      out[2 * i] += sample;
      out[2 * i + 1] += sample;
      v.position += v.step;
    }
  }
  std::erase_if(voices_, [](const Voice& v) {
    return !v.loop && v.position >= static_cast<double>(v.samples->samples.size());
  });
  // Clamped only after all voices are summed, since overlapping sounds can exceed full scale.
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform::audio
