#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace platform::engine {
class World;
}

namespace platform::audio {

using engine::Component;

// A sound by name, with its length in seconds (0 when unknown: it plays until stopped).
struct AudioClip {
  std::string name;
  double length = 0;
  bool operator==(const AudioClip&) const = default;
};

// What a backend is asked to do; kept as records by the recording backend.
struct SoundEvent {
  enum class Kind { kPlay, kPlayOneShot, kStop, kVolume };
  Kind kind = Kind::kPlay;
  std::string clip;
  std::string source;  // the path of the source's object
  bool loop = false;
  float volume = 1;  // the source's volume (times the one-shot's scale)
  float pitch = 1;
  float listener_volume = 1;
  bool operator==(const SoundEvent&) const = default;
};

// Where sounds go: the recording backend headless and in tests, a real one with the window.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Submit(const SoundEvent& event) = 0;
};

// Keeps every event; nothing is heard.
class RecordingAudioBackend final : public AudioBackend {
 public:
  void Submit(const SoundEvent& event) override { events_.push_back(event); }
  const std::vector<SoundEvent>& events() const { return events_; }
  // The names of the clips started (plays and one-shots), in order.
  std::vector<std::string> played_clips() const;
  void Clear() { events_.clear(); }

 private:
  std::vector<SoundEvent> events_;
};

// The audio of a world: the clips by name, the global listener volume and the backend (a
// recording one until another is set).
class Audio {
 public:
  explicit Audio(engine::World& world);
  static Audio& Of(engine::World& world);

  // Describes a clip (its length); Clip(name) of a name never described gives length 0.
  void AddClip(std::string name, double length);
  AudioClip Clip(std::string_view name) const;
  bool HasClip(std::string_view name) const;

  // The listener's volume, 0..1, applied to everything.
  float listener_volume() const { return listener_volume_; }
  void set_listener_volume(float volume);

  AudioBackend& backend() { return *backend_; }
  void set_backend(std::unique_ptr<AudioBackend> backend);
  // The recording backend, when it is the one in use (nullptr otherwise).
  RecordingAudioBackend* recording();

 private:
  std::map<std::string, double, std::less<>> clips_;
  float listener_volume_ = 1;
  std::unique_ptr<AudioBackend> backend_;
};

// A sound source on an object: a clip, loop, volume (0..1) and pitch. It plays while its object
// is active; a clip of known length ends by itself (length / pitch seconds of unscaled time)
// unless it loops. Deactivating or destroying the object stops it.
class AudioSource : public Component {
 public:
  std::optional<AudioClip> clip;
  bool loop = false;
  bool play_on_awake = false;
  bool mute = false;

  float volume() const { return volume_; }
  void set_volume(float volume);
  float pitch() const { return pitch_; }
  void set_pitch(float pitch) { pitch_ = pitch; }

  void Play();
  void Stop();
  // Plays a clip over whatever plays, at volume * volume_scale; it does not change `clip`.
  void PlayOneShot(const AudioClip& one_shot, float volume_scale = 1);
  bool is_playing() const { return playing_; }
  // Seconds since Play.
  double time() const { return time_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  SoundEvent Event(SoundEvent::Kind kind, const std::string& clip_name) const;
  float volume_ = 1;
  float pitch_ = 1;
  bool playing_ = false;
  double time_ = 0;
};

}  // namespace platform::audio
