#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/stand_in_sounds.h"

namespace platform::audio {

// One request to the mixer: a sound event with the clip's samples found (null when the clip is
// missing, which plays nothing).
struct MixCommand {
  SoundEvent event;
  std::shared_ptr<const ClipSamples> samples;
};

// Mixes the playing voices into interleaved stereo float frames. Each source has one voice for
// its clip (a new Play replaces it) and any number of one-shots over it; Stop ends them all.
// Voices play at their source's volume times the listener's, with the pitch as the speed
// (0.1 .. 3). The device's audio thread owns it.
class Mixer {
 public:
  explicit Mixer(int sample_rate) : sample_rate_(sample_rate) {}

  void Apply(const MixCommand& command);
  // Writes `frames` stereo frames (silence while paused: the voices wait where they are).
  void Mix(float* out, int frames);
  size_t voice_count() const { return voices_.size(); }

 private:
  struct Voice {
    std::string source;
    bool one_shot = false;
    std::shared_ptr<const ClipSamples> samples;
    double position = 0;  // in the clip's samples
    double step = 1;      // clip samples per output frame
    float gain = 1;
    bool loop = false;
  };
  void Tune(Voice& voice, const SoundEvent& event) const;
  void StopMain(const std::string& source);

  int sample_rate_;
  std::vector<Voice> voices_;
  float listener_volume_ = 1;
  bool paused_ = false;
};

}  // namespace platform::audio
