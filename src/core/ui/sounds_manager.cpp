/*
 * Plays the app's effects and fades its music through one manager, found in a slot of the current
 * AppContext. Start fills the slot and OnDestroy empties it, so the static methods need a started
 * manager to make a sound. Play checks the enable flag and then uses the one-shot player, while
 * the fades work on the separate music source and run as routines, one step per frame.
 */
#include "core/ui/sounds_manager.h"

#include "core/app_context.h"
#include "core/tool.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace core {
namespace {

constexpr const char* kTag = "Sounds_Manager";

struct SoundSlot {
  platform::engine::Ref<Sounds_Manager> instance;
  bool enable = false;
};

SoundSlot& Slot() { return AppContext::Current().Get<SoundSlot>(); }

}  // namespace

Sounds_Manager* Sounds_Manager::Instance() { return Slot().instance.get(); }

bool Sounds_Manager::Enable() { return Slot().enable; }

void Sounds_Manager::setEnable(bool on) {
  if (auto* world = platform::engine::World::CurrentOrNull()) {
    platform::audio::Audio::Of(*world).set_listener_volume(on ? 1.0f : 0.0f);
  }
  // Stored even when there is no world, in which case no listener volume is set.
  Slot().enable = on;
}

void Sounds_Manager::Start() {
  auto& slot = Slot();
  slot.instance = this;
  // The flag is false until a manager starts, and each start turns it on whatever was stored
  // before.
  slot.enable = true;
}

void Sounds_Manager::OnDestroy() {
  auto& slot = Slot();
  // A manager that started later may already hold the slot; destroying the older one must not
  // clear it.
  if (slot.instance.get() == this) slot.instance.reset();
}

void Sounds_Manager::Play(const OptionalClip& clip, float volume, float pitch) {
  if (clip) Play(*clip, volume, pitch);
}

void Sounds_Manager::Play(const AudioClip& clip, float volume, float pitch) {
  if (!Enable() || clip.name.empty()) return;
  if (auto* manager = Instance()) {
    manager->PlayOnce(clip, volume, pitch);
  } else {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "no manager",
                      "no sound manager; sounds are not played");
  }
}

void Sounds_Manager::PlayOnce(const AudioClip& clip, float volume, float pitch) {
  if (!OneShot) return;
  OneShot->set_pitch(pitch);
  OneShot->PlayOneShot(clip, volume);
}

Sounds_Manager::OptionalClip Sounds_Manager::PlayRandom(std::string_view name, int count) const {
  std::string wanted(name);
  if (name == "Login" || name == "Thang" || name == "Thua") {
    // `count` is exclusive: "Thua" with 4 gives Thua1, Thua2 or Thua3.
    wanted += std::to_string(Tool::TuyChon(1, count));
  }
  OptionalClip found;
  for (const AudioClip& clip : Nhac) {
    if (clip.name == wanted) found = clip;
  }
  return found;
}

Sounds_Manager::AudioSource& Sounds_Manager::GetAudio(platform::engine::Object& object,
                                                      const AudioClip& clip, bool loop,
                                                      float volume) {
  AudioSource* source = object.GetComponent<AudioSource>();
  // An existing source is reused, so a second call on the same object replaces its clip and
  // settings.
  if (!source) source = &object.AddComponent<AudioSource>();
  source->clip = clip;
  source->loop = loop;
  source->set_volume(volume);
  source->play_on_awake = false;
  return *source;
}

Sounds_Manager::AudioSource& Sounds_Manager::ChayAudio(platform::engine::Object& object,
                                                       const AudioClip& clip, bool loop,
                                                       float volume) {
  AudioSource& source = GetAudio(object, clip, loop, volume);
  source.Play();
  return source;
}

platform::engine::Routine Sounds_Manager::FadeOut(float seconds, OptionalClip clip) {
  Sounds_Manager* manager = Instance();
  if (!manager || !manager->SoundBackground) co_return;
  platform::engine::Ref<Sounds_Manager> self(manager);
  platform::engine::Ref<AudioSource> music = manager->SoundBackground;
  const float start = music->volume();
  float v = start;
  while (v > 0) {
    const double dt = music->world().clock().delta_time();
    // Steps are a share of the starting volume: from 0.8 over 2 s, a 0.5 s frame takes off 0.2.
    // Zero or negative `seconds` silences at once.
    v = seconds > 0 ? v - static_cast<float>(start * dt / seconds) : 0;
    music->set_volume(v > 0 ? v : 0);
    co_await platform::engine::NextFrame();
    // The source can be destroyed while the routine waits; it then ends without playing `clip`.
    if (!music) co_return;
  }
  music->Stop();
  // Restored only after Stop, so the music is not heard again and its next start has its old
  // volume.
  music->set_volume(start);
  if (clip && self) self->PlayOnce(*clip, 1, 1);
}

platform::engine::Routine Sounds_Manager::FadeIn(float seconds) {
  Sounds_Manager* manager = Instance();
  if (!manager || !manager->SoundBackground) co_return;
  platform::engine::Ref<AudioSource> music = manager->SoundBackground;
  music->set_volume(0);
  music->Play();
  float v = 0;
  while (v < 1) {
    const double dt = music->world().clock().delta_time();
    // The rate is fixed and ignores the earlier volume: with `seconds` 1, a 0.5 s frame adds 0.1,
    // and the fade ends at full volume.
    v = seconds > 0 ? v + static_cast<float>(0.2 * dt / seconds) : 1;
    music->set_volume(v < 1 ? v : 1);
    co_await platform::engine::NextFrame();
    if (!music) co_return;
  }
  music->set_volume(1);
}

}  // namespace core
