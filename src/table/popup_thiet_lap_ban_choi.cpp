/*
 * Slides a settings panel between two fixed points and sends its two toggles. daDong flips as a
 * move starts, not as it ends, so it tells ClickMoDong the next direction and lets Update skip the
 * icons of a closed panel.
 */
#include "table/popup_thiet_lap_ban_choi.h"

#include "core/ui/tool_effect.h"
#include "net/send_data.h"
#include "platform/tween/tweens.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/sprite.h"

namespace table {

void Popup_ThietLapBanChoi::Start() {
  if (mask) mask->SetActive(false);
}

void Popup_ThietLapBanChoi::ClickMoDong() {
  // A move still under way is dropped: the new one starts from its own fixed point.
  platform::tween::Tweens::Of(object()).KillAll(object());
  if (daDong) {
    platform::engine::Ref<Popup_ThietLapBanChoi> self(this);
    core::Tool_Effect::Move_Ob(object(), kDong, kMo, 0.5f, [self] {
      if (self) self->HienMask();
    });
    daDong = false;
  } else {
    // The mask goes before the panel slides out; on opening it appears only once the move has
    // ended.
    if (mask) mask->SetActive(false);
    core::Tool_Effect::Move_Ob(object(), kMo, kDong, 0.5f, nullptr);
    daDong = true;
  }
}

void Popup_ThietLapBanChoi::HienMask() {
  if (mask) mask->SetActive(true);
}

void Popup_ThietLapBanChoi::ClickXacNhan() {
  // A missing first toggle counts as true, a missing lock toggle as false.
  net::SendData::ThietLapBanChoi(togAnSoBai ? togAnSoBai->value() : true,
                                 togKhoaBan && togKhoaBan->value());
  ClickMoDong();
}

void Popup_ThietLapBanChoi::Update() {
  if (daDong) return;
  if (togAnSoBai && goSoBai) goSoBai->SetActive(!togAnSoBai->value());
  if (sprKhoaBan) {
    sprKhoaBan->set_sprite_name(togKhoaBan && togKhoaBan->value() ? "khoabandong" : "khoaban");
  }
}

}  // namespace table
