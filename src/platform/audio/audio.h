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

// What a backend is asked to do; kept as records by the recording backend. kChange: a playing
// source's volume or pitch changed (a fade); kPause / kResume: the application went to the
// background and came back.
struct SoundEvent {
  enum class Kind { kPlay, kPlayOneShot, kStop, kVolume, kChange, kPause, kResume };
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
  // The length in seconds of a clip the backend can play (0: unknown, plays until stopped).
  virtual double ClipLength(std::string_view /*clip*/) { return 0; }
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
// recording one until another is set). It tells the backend when the application pauses and
// resumes.
class Audio {
 public:
  explicit Audio(engine::World& world);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  static Audio& Of(engine::World& world);

  // Describes a clip (its length); Clip(name) of a name never described gives the backend's
  // length for it (0 with the recording backend).
  void AddClip(std::string name, double length);
  AudioClip Clip(std::string_view name) const;
  bool HasClip(std::string_view name) const;

  // The listener's volume, 0..1, applied to everything.
  float listener_volume() const { return listener_volume_; }
  void set_listener_volume(float volume);

  AudioBackend& backend() { return *backend_; }
  // A new backend is told the listener volume (and the pause, when paused) at once.
  void set_backend(std::unique_ptr<AudioBackend> backend);
  // The recording backend, when it is the one in use (nullptr otherwise).
  RecordingAudioBackend* recording();

 private:
  void FollowPause();

  engine::World& world_;
  int hook_ = 0;
  std::map<std::string, double, std::less<>> clips_;
  float listener_volume_ = 1;
  bool paused_ = false;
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

  // Changing either while the source plays reaches the backend at once (fades).
  float volume() const { return volume_; }
  void set_volume(float volume);
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);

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
  std::string ClipName() const { return clip ? clip->name : std::string(); }
  float volume_ = 1;
  float pitch_ = 1;
  bool playing_ = false;
  double time_ = 0;
};

}  // namespace platform::audio
