#pragma once

// Small pieces the reward popups share: their sound effects, tween shortcuts, and the kind table
// applied to a reward's sprite and label.

#include <cstdint>

#include "core/ui/sounds_manager.h"
#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby::reward_fx {

// Plays one of the sound manager's named clips, when there is a sound manager.
template <class Pick>
void Sound(Pick pick) {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(pick(*sounds), 1, 1);
}

// Grows `target` from (0, 1, 0) to (1, 1, 1) in 0.4 s after 0.4 s.
void MoRa(platform::engine::Object& target);
platform::tween::TweenId ScaleTo(platform::engine::Object& target, platform::engine::Vec3 to,
                                 double seconds);
platform::tween::TweenId MoveTo(platform::engine::Object& target, platform::engine::Vec3 world_to,
                                double seconds, std::function<void()> done = {});

// Shows a reward by its kind on its sprite (at native size) and label; another kind shows
// nothing. True when shown.
bool HienVatPham(platform::ui::Sprite* sprite, platform::ui::Label* label, int64_t kind,
                 int64_t amount);

}  // namespace lobby::reward_fx
