/*
 * Wraps the tween engine for the reward popups and puts a reward on its widgets. HienVatPham takes
 * image and text from profile::HienThiPhanThuong, the one table of reward kinds.
 */
#include "lobby/profile/reward_fx.h"

#include "lobby/profile/profile_util.h"

namespace lobby::reward_fx {

void MoRa(platform::engine::Object& target) {
  platform::tween::TweenOptions options;
  options.delay = 0.4;
  // Y stays at 1 throughout, so the target opens sideways from a vertical line.
  platform::tween::Tweens::Of(target).Scale(target, {0, 1, 0}, {1, 1, 1}, 0.4, options);
}

platform::tween::TweenId ScaleTo(platform::engine::Object& target, platform::engine::Vec3 to,
                                 double seconds) {
  return platform::tween::Tweens::Of(target).Scale(target, to, seconds);
}

platform::tween::TweenId MoveTo(platform::engine::Object& target, platform::engine::Vec3 world_to,
                                double seconds, std::function<void()> done) {
  platform::tween::TweenOptions options;
  options.on_complete = std::move(done);
  return platform::tween::Tweens::Of(target).MoveWorld(target, world_to, seconds, options);
}

bool HienVatPham(platform::ui::Sprite* sprite, platform::ui::Label* label, int64_t kind,
                 int64_t amount) {
  const auto shown = profile::HienThiPhanThuong(kind, amount);
  // Leaves before touching either widget, so an unknown kind keeps their earlier content.
  if (!shown) return false;
  if (sprite) {
    sprite->set_sprite_name(shown->sprite);
    // Must follow the name change, since the size comes from the new image.
    sprite->MakePixelPerfect();
  }
  if (label) label->set_text(shown->text);
  return true;
}

}  // namespace lobby::reward_fx
