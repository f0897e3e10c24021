/*
 * Turns the calls of game code into SoundEvent records and hands them to whichever backend is in
 * use. A source builds an event from its own state plus the world's listener volume, then submits
 * it through the world's Audio. Audio itself submits only volume and pause events, the latter from
 * a hook run each frame. Playing time is counted here in Update, not reported by the backend.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace platform::audio {

std::vector<std::string> RecordingAudioBackend::played_clips() const {
  std::vector<std::string> out;
  for (const SoundEvent& e : events_) {
    if (e.kind == SoundEvent::Kind::kPlay || e.kind == SoundEvent::Kind::kPlayOneShot) {
      out.push_back(e.clip);
    }
  }
  return out;
}

Audio::Audio(engine::World& world)
    : world_(world), backend_(std::make_unique<RecordingAudioBackend>()) {
  // The hook captures this, so the destructor must remove it before the object goes.
  hook_ = world_.AddFrameHook(engine::FramePhase::kInput, [this] { FollowPause(); });
}

Audio::~Audio() { world_.RemoveFrameHook(hook_); }

void Audio::FollowPause() {
  const bool paused = world_.application().paused();
  // Only a change is sent, so a pause lasting 100 frames gives one kPause and later one kResume.
  if (paused == paused_) return;
  paused_ = paused;
  SoundEvent e;
  e.kind = paused ? SoundEvent::Kind::kPause : SoundEvent::Kind::kResume;
  e.listener_volume = listener_volume_;
  backend_->Submit(e);
}

Audio& Audio::Of(engine::World& world) { return world.Service<Audio>(); }

void Audio::AddClip(std::string name, double length) {
  clips_[std::move(name)] = std::max(length, 0.0);
}

AudioClip Audio::Clip(std::string_view name) const {
  auto it = clips_.find(name);
  // A described clip wins over the backend, even when its length is 0.
  if (it != clips_.end()) return {std::string(name), it->second};
  return {std::string(name), std::max(backend_->ClipLength(name), 0.0)};
}

bool Audio::HasClip(std::string_view name) const { return clips_.contains(name); }

void Audio::set_listener_volume(float volume) {
  // NaN is handled first because clamp would let it through.
  listener_volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  SoundEvent e;
  e.kind = SoundEvent::Kind::kVolume;
  e.listener_volume = listener_volume_;
  backend_->Submit(e);
}

void Audio::set_backend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) return;
  backend_ = std::move(backend);
  SoundEvent e;
  e.kind = SoundEvent::Kind::kVolume;
  e.listener_volume = listener_volume_;
  backend_->Submit(e);
  // A new backend has missed the earlier kPause, and FollowPause won't repeat it while paused_
  // stays true.
  if (paused_) {
    e.kind = SoundEvent::Kind::kPause;
    backend_->Submit(e);
  }
}

RecordingAudioBackend* Audio::recording() {
  return dynamic_cast<RecordingAudioBackend*>(backend_.get());
}

void AudioSource::set_volume(float volume) {
  const float v = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (v == volume_) return;
  volume_ = v;
  if (playing_) Audio::Of(world()).backend().Submit(Event(SoundEvent::Kind::kChange, ClipName()));
}

void AudioSource::set_pitch(float pitch) {
  if (pitch == pitch_) return;
  pitch_ = pitch;
  if (playing_) Audio::Of(world()).backend().Submit(Event(SoundEvent::Kind::kChange, ClipName()));
}

SoundEvent AudioSource::Event(SoundEvent::Kind kind, const std::string& clip_name) const {
  SoundEvent e;
  e.kind = kind;
  e.clip = clip_name;
  e.source = object().path();
  e.loop = loop;
  // Mute zeroes only the event; volume_ keeps its value.
  e.volume = mute ? 0.0f : volume_;
  e.pitch = pitch_;
  e.listener_volume = Audio::Of(world()).listener_volume();
  return e;
}

void AudioSource::Play() {
  if (!clip) {
    LogWarning("audio", "source on '" + object().path() + "' has no clip to play");
    return;
  }
  if (!object().active_in_hierarchy()) return;
  // Playing again restarts the clock, even if the source was already playing.
  playing_ = true;
  time_ = 0;
  Audio::Of(world()).backend().Submit(Event(SoundEvent::Kind::kPlay, clip->name));
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  Audio::Of(world()).backend().Submit(Event(SoundEvent::Kind::kStop, ClipName()));
}

void AudioSource::PlayOneShot(const AudioClip& one_shot, float volume_scale) {
  if (!object().active_in_hierarchy()) return;
  SoundEvent e = Event(SoundEvent::Kind::kPlayOneShot, one_shot.name);
  e.loop = false;
  // Event() has already applied mute and volume: volume 0.5 with scale 0.5 gives 0.25, and a muted
  // source stays at 0.
  e.volume *= std::clamp(volume_scale, 0.0f, 1.0f);
  Audio::Of(world()).backend().Submit(e);
}

void AudioSource::Awake() {
  if (play_on_awake && clip) Play();
}

void AudioSource::Update() {
  if (!playing_) return;
  time_ += world().clock().unscaled_delta_time();
  // A 3 second clip at pitch 1.5 ends once time_ reaches 2. Only the flag falls: no kStop is sent,
  // and a later Stop() does nothing.
  if (!loop && clip && clip->length > 0 && pitch_ > 0 && time_ >= clip->length / pitch_) {
    playing_ = false;
  }
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace platform::audio
