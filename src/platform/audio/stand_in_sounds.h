#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace platform::audio {

// Mono samples, -1..1, at a sample rate.
struct ClipSamples {
  int sample_rate = 48000;
  std::vector<float> samples;
  double length() const {
    return sample_rate > 0 ? static_cast<double>(samples.size()) / sample_rate : 0;
  }
};

// The kinds of stand-in sound: what the clip accompanies.
enum class StandInKind {
  kCard,    // a card dealt, played, flipped or sorted
  kChip,    // a bet, an all-in, chips collected
  kButton,  // ready, pass, a table entered or left
  kTick,    // the countdown clock, the turn
  kWin,     // a win jingle, a reward
  kLoss,    // a loss jingle
  kNotice,  // a chat line, a spoken call, anything else the client names
  kHit,     // a thrown item landing
  kShake,   // the dice dish shaken
  kMusic,   // the looping music bed of the scenes
};

// The one place that says what each clip name of the client sounds like while no recorded sound
// ships: the kind of a clip name, or nullopt for a name that is no clip of the client.
std::optional<StandInKind> StandInKindOf(std::string_view clip);

// Makes the stand-in sound of a clip: short shaped tones and noise bursts by kind, and a quiet
// bed that loops without a seam for the music. The same name always gives the same samples
// (numbered variants differ a little). nullopt when StandInKindOf does not know the name.
std::optional<ClipSamples> MakeStandInSound(std::string_view clip, int sample_rate);

}  // namespace platform::audio
