// The sound manager's object: the manager, the music player and the one-shot player, with the
// clips set by name. The clips themselves come with the build's audio data; a name the audio does
// not know plays as a clip of unknown length.
#include "core/ui/sounds_manager.h"
#include "platform/engine/world.h"

namespace core {

void RegisterSoundsManagerTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate("Sounds_Manager", [](platform::engine::TemplateBuilder& b) {
    auto& root = b.root();
    auto& audio = platform::audio::Audio::Of(b.world());
    auto& manager = root.AddComponent<Sounds_Manager>();
#define CORE_SOUND_SET(name) manager.name = audio.Clip(#name);
    CORE_SOUND_CLIPS(CORE_SOUND_SET)
#undef CORE_SOUND_SET
    for (int i = 1; i <= 8; ++i) manager.Nhac.push_back(audio.Clip("Thang" + std::to_string(i)));
    for (int i = 1; i <= 3; ++i) manager.Nhac.push_back(audio.Clip("Thua" + std::to_string(i)));
    for (int i = 1; i <= 3; ++i) manager.Nhac.push_back(audio.Clip("Login" + std::to_string(i)));
    for (int i = 1; i <= 3; ++i) {
      manager.An.push_back(audio.Clip("An" + std::to_string(i)));
      manager.Danh.push_back(audio.Clip("Danh" + std::to_string(i)));
      manager.Boc.push_back(audio.Clip("Boc" + std::to_string(i)));
      manager.Duoi.push_back(audio.Clip("Duoi" + std::to_string(i)));
    }

    auto& music = root.AddChild("SoundBackground").AddComponent<platform::audio::AudioSource>();
    music.clip = audio.Clip("NhacNen");
    music.loop = true;
    music.play_on_awake = false;
    auto& one_shot = root.AddChild("OneShot").AddComponent<platform::audio::AudioSource>();
    one_shot.play_on_awake = false;
    b.Wire(&manager.SoundBackground, "SoundBackground");
    b.Wire(&manager.OneShot, "OneShot");
  });
}

}  // namespace core
