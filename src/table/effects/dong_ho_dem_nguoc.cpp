/*
 * Counts remaining_ down by frame time and derives the label, the animation and the object's
 * visibility from it. SetupThoiGian arms the clock and shows it. Update then ticks it until it
 * reaches zero, or DungDongHo hides it early.
 */
#include "table/effects/dong_ho_dem_nguoc.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/ui/sounds_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/sprite.h"

namespace table {

void DongHoDemNguoc::Awake() {
  core::Sounds_Manager* sounds = core::Sounds_Manager::Instance();
  if (!nhacdongho && sounds && sounds->dongho) {
    nhacdongho = &core::Sounds_Manager::GetAudio(object(), *sounds->dongho, true, 1);
  }
}

void DongHoDemNguoc::SetupThoiGian(float seconds, bool flag) {
  // The negated test also catches NaN, which seconds <= 0 would let through.
  if (!(seconds > 0)) {
    DungDongHo();
    return;
  }
  remaining_ = seconds;
  flag_ = flag;
  // A restart from below 3 s would otherwise leave the animation running.
  if (aniDongHo) aniDongHo->Pause();
  if (auto* face = GetComponent<platform::ui::Sprite>()) face->set_sprite_name("clock0");
  object().SetActive(true);
}

void DongHoDemNguoc::DungDongHo() {
  remaining_ = -1;
  flag_ = false;
  object().SetActive(false);
}

std::string DongHoDemNguoc::LabelText(float remaining) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(remaining));
  // Rounding the printed digits changes close cases: 2.4999998 prints as 2.5 and gives 3, where
  // rounding it directly gives 2.
  double whole = std::round(std::strtod(digits, nullptr));
  if (!std::isfinite(whole)) return "0";
  // Rounding -0.3 yields negative zero, which would print as "-0".
  std::snprintf(digits, sizeof digits, "%.0f", whole == 0 ? 0.0 : whole);
  return digits;
}

void DongHoDemNguoc::Update() {
  remaining_ -= static_cast<float>(world().clock().delta_time());
  if (lblDongHo) lblDongHo->set_text(LabelText(remaining_));
  if (remaining_ <= 0) {
    flag_ = false;
    object().SetActive(false);
    if (nhacdongho) nhacdongho->Stop();
  }
  // Fewer than 3 s left: the animation plays (one already playing goes on).
  if (object().active_in_hierarchy() && aniDongHo && remaining_ < 3.0f &&
      !aniDongHo->is_playing()) {
    aniDongHo->Play();
  }
}

}  // namespace table
