/*
 * Drives a floating dice button from two inputs: round state with its seconds and result, and the
 * gold won, lost or returned. SetDemNguocTaiXiu switches widgets by state and arms a countdown
 * that Update runs down frame by frame. SetSoGoldThayDoiTaiXiu shows an amount and schedules
 * AnTienTaiXiu to hide it. The pointer handlers fade and move the button, and ViTriDat picks its
 * resting place from the limits Awake took from `Anchor`. For a win's halo to stay lit, the amount
 * has to be set after a Tai or Xiu result, because that result puts the halo out.
 */
#include "lobby/notices/nut_tai_xiu.h"

#include <algorithm>

#include "core/tool_format.h"
#include "core/ui/hien.h"
#include "core/ui/tool_effect.h"
#include "lobby/notices/notice_rules.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_menu.h"
#include "lobby/shell/ref_util.h"
#include "platform/engine/world.h"
#include "platform/ui/drag_drop.h"

namespace lobby {
namespace {

using detail::SetText;

using core::CuaTaiXiu;
using core::TrangThaiTaiXiu;

using core::Hien;

}  // namespace

void NutTaiXiu::SetDemNguocTaiXiu(TrangThaiTaiXiu state, int32_t seconds, CuaTaiXiu result) {
  // Only a value of 1 or more starts or restarts the countdown; 0 or less leaves the running one
  // and its remaining time as they are.
  if (seconds >= 1) {
    DangDemNguocTaiXiu = true;
    ThoiGianConLaiTaiXiu = static_cast<float>(seconds);
  }
  // The states share the same widgets, so a case has to switch off what an earlier state may have
  // left on as well as show its own.
  switch (state) {
    case TrangThaiTaiXiu::DatCua:
      Hien(lblSoTienThayDoiTaiXiu, false);
      Hien(lblnhacnhotaixiu, true);
      SetText(lblnhacnhotaixiu, "Đặt cửa");
      Hien(lblDemNguocTaiXiu, true);
      Hien(donghoTaiXiu, true);
      Hien(sprKetQuaTaiXiu, false);
      Hien(nenketquaTaiXiu, false);
      Hien(caican, false);
      break;
    case TrangThaiTaiXiu::CaiCanCua: {
      Hien(caican, true);
      Hien(lblnhacnhotaixiu, true);
      SetText(lblnhacnhotaixiu, "Cái cân cửa");
      Hien(donghoTaiXiu, true);
      // The number on the button is hidden here, though Update keeps counting. The seconds go to
      // the dice panel instead, if the lobby and that panel exist.
      Hien(lblDemNguocTaiXiu, false);
      Hien(sprKetQuaTaiXiu, false);
      Hien(nenketquaTaiXiu, false);
      Panel_Controller* lobby = Panel_Controller::Instance();
      if (net::IPanel_GameTaiXiu* dice = lobby ? lobby->panelTaiXiu() : nullptr) {
        dice->DemNguocCaiCanCuaTaiXiu(seconds);
      }
      break;
    }
    case TrangThaiTaiXiu::TinhKetQua:
      Hien(caican, false);
      switch (result) {
        case CuaTaiXiu::Tai:
        case CuaTaiXiu::Xiu:
          Hien(vongsangtaixiu, false);
          Hien(lblnhacnhotaixiu, false);
          Hien(donghoTaiXiu, false);
          Hien(sprKetQuaTaiXiu, true);
          if (sprKetQuaTaiXiu) {
            sprKetQuaTaiXiu->set_sprite_name(result == CuaTaiXiu::Tai ? "iconkqTai" : "iconkqXiu");
            if (result == CuaTaiXiu::Xiu) sprKetQuaTaiXiu->set_color({1, 1, 1, 1});
          }
          Hien(nenketquaTaiXiu, true);
          break;
        // No side has won: the clock and the countdown stay up with a text about waiting for the
        // next round, and the result background stays off.
        case CuaTaiXiu::None:
          Hien(lblnhacnhotaixiu, true);
          SetText(lblnhacnhotaixiu, "Chờ ván mới");
          Hien(donghoTaiXiu, true);
          Hien(lblDemNguocTaiXiu, true);
          Hien(sprKetQuaTaiXiu, true);
          Hien(nenketquaTaiXiu, false);
          break;
      }
      break;
  }
}

void NutTaiXiu::Update() {
  // The text is written before the stop test below, so the frame that reaches zero or less still
  // updates the label once, and later frames leave it alone.
  if (DangDemNguocTaiXiu) {
    ThoiGianConLaiTaiXiu -= static_cast<float>(world().clock().delta_time());
    SetText(lblDemNguocTaiXiu, notices::CountdownText(ThoiGianConLaiTaiXiu));
  }
  if (ThoiGianConLaiTaiXiu <= 0) DangDemNguocTaiXiu = false;
}

// The sign matters only for a result: above zero is a win, below zero a loss. While the banker
// balances, only a positive amount counts, as gold given back. Other states return without
// touching anything.
void NutTaiXiu::SetSoGoldThayDoiTaiXiu(TrangThaiTaiXiu state, int64_t amount) {
  std::string prefix;
  if (state == TrangThaiTaiXiu::CaiCanCua && amount > 0) {
    if (lblSoTienThayDoiTaiXiu) lblSoTienThayDoiTaiXiu->set_color({1, 1, 1, 1});
    Hien(lblSoTienThayDoiTaiXiu, true);
    SetText(lblSoTienThayDoiTaiXiu,
            "Cái trả: [00FF00FB]+" + core::Tool_Format::Format_TienChu(amount) + "[-]");
  } else if (state == TrangThaiTaiXiu::TinhKetQua) {
    // Put out first, so that a loss or a zero result clears the halo of an earlier win. Zero then
    // returns, leaving the label and its pending hide alone.
    Hien(vongsangtaixiu, false);
    if (amount > 0) {
      Hien(vongsangtaixiu, true);
      prefix = "Thắng: [FBD603FF]+";
    } else if (amount < 0) {
      prefix = "Thua: [FF0000FF]-";
    } else {
      return;
    }
    // The prefix already carries the sign, so the magnitude is printed: -5000 becomes "-" followed
    // by 5000. INT64_MIN has no positive counterpart and negating it would overflow, so INT64_MAX
    // stands in.
    const int64_t shown = amount == INT64_MIN ? INT64_MAX : (amount < 0 ? -amount : amount);
    CancelInvoke("AnTienTaiXiu");
    Hien(lblSoTienThayDoiTaiXiu, true);
    if (lblSoTienThayDoiTaiXiu) lblSoTienThayDoiTaiXiu->set_color({1, 1, 1, 1});
    SetText(lblSoTienThayDoiTaiXiu, prefix + core::Tool_Format::Format_TienChu(shown) + "[-]");
  } else {
    return;
  }
  // The amount hides itself after a while; a newer amount starts the wait again.
  CancelInvoke("AnTienTaiXiu");
  // The callback keeps a Ref and tests it before the call, since the button may be gone when the
  // delay ends.
  platform::engine::Ref<NutTaiXiu> self(this);
  Invoke("AnTienTaiXiu", kAmountSeconds, [self] {
    if (self) self->AnTienTaiXiu();
  });
}

void NutTaiXiu::LamMoNutTaiXiu(bool faded) {
  if (panel) panel->SetAlpha(faded ? 0.3f : 1.0f);
}

void NutTaiXiu::AnTienTaiXiu() { Hien(lblSoTienThayDoiTaiXiu, false); }

void NutTaiXiu::OnClick(const platform::ui::PointerEvent&) {
  Panel_Controller* lobby = Panel_Controller::Instance();
  if (lobby && lobby->panelThanhMenu) lobby->panelThanhMenu->ClickMoTaiXiu();
}

void NutTaiXiu::OnDragStart(const platform::ui::PointerEvent&) { LamMoNutTaiXiu(true); }

void NutTaiXiu::OnDrag(const platform::ui::PointerEvent& event) {
  // The drag moves the button by the pointer's movement, in its parent's units.
  platform::engine::Object* parent = object().parent();
  // World movement is divided by the parent's scale to get local units: with a scale of 0.5, a
  // pointer delta of 10 moves the button by 20. Without a parent the scale counts as 1.
  const platform::engine::Vec3 scale =
      parent ? parent->lossy_scale() : platform::engine::Vec3{1, 1, 1};
  platform::engine::Vec3 at = object().local_position();
  // An axis with zero scale is skipped, as dividing by it would give an infinite or undefined
  // position.
  if (scale.x != 0) at.x += event.world_delta.x / scale.x;
  if (scale.y != 0) at.y += event.world_delta.y / scale.y;
  object().set_local_position(at);
}

void NutTaiXiu::Awake() {
  // Without an `Anchor` both limits stay 0, and ViTriDat then settles every drop at x 0, y 0.
  if (!Anchor) return;
  GioiHanX = Anchor->local_position().x - 80;
  GioiHanY = Anchor->local_position().y - 80;
}

// With limits 520 and 220, a drop at (-40, 300) settles at (-520, 220). An x of exactly 0 goes to
// the positive side, and z is kept.
platform::engine::Vec3 NutTaiXiu::ViTriDat(platform::engine::Vec3 at) const {
  // std::clamp needs its lower bound not above the upper one. An `Anchor` y of 50 gives a limit of
  // -30, which is raised to 0 here.
  const float limit_y = std::max(GioiHanY, 0.0f);
  return {at.x < 0 ? -GioiHanX : GioiHanX, std::clamp(at.y, -limit_y, limit_y), at.z};
}

void NutTaiXiu::OnDragEnd(const platform::ui::PointerEvent& event) {
  // Dropped anywhere but on a drop container, the button settles at the side. Let go where
  // nothing lies under the finger (off the screen) it settles too, so that it is never lost.
  const bool container =
      event.over && event.over->GetComponent<platform::ui::DragDropContainer>() != nullptr;
  if (!container) {
    core::Tool_Effect::Move_ObNotFrom(object(), ViTriDat(object().local_position()), kThoiGianDat,
                                      nullptr);
  }
  // Undoes the fade of OnDragStart whether the button settles or was dropped on a container.
  LamMoNutTaiXiu(false);
}

}  // namespace lobby
