#include "lobby/notices/nut_tai_xiu.h"

#include <algorithm>

#include "core/tool_format.h"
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

template <class T>
void Show(const platform::engine::Ref<T>& ref, bool on) {
  if (!ref) return;
  if constexpr (std::is_same_v<T, platform::engine::Object>) {
    ref->SetActive(on);
  } else {
    ref->object().SetActive(on);
  }
}

}  // namespace

void NutTaiXiu::SetDemNguocTaiXiu(TrangThaiTaiXiu state, int32_t seconds, CuaTaiXiu result) {
  if (seconds >= 1) {
    DangDemNguocTaiXiu = true;
    ThoiGianConLaiTaiXiu = static_cast<float>(seconds);
  }
  switch (state) {
    case TrangThaiTaiXiu::DatCua:
      Show(lblSoTienThayDoiTaiXiu, false);
      Show(lblnhacnhotaixiu, true);
      SetText(lblnhacnhotaixiu, "Đặt cửa");
      Show(lblDemNguocTaiXiu, true);
      Show(donghoTaiXiu, true);
      Show(sprKetQuaTaiXiu, false);
      Show(nenketquaTaiXiu, false);
      Show(caican, false);
      break;
    case TrangThaiTaiXiu::CaiCanCua: {
      Show(caican, true);
      Show(lblnhacnhotaixiu, true);
      SetText(lblnhacnhotaixiu, "Cái cân cửa");
      Show(donghoTaiXiu, true);
      Show(lblDemNguocTaiXiu, false);
      Show(sprKetQuaTaiXiu, false);
      Show(nenketquaTaiXiu, false);
      Panel_Controller* lobby = Panel_Controller::Instance();
      if (net::IPanel_GameTaiXiu* dice = lobby ? lobby->panelTaiXiu() : nullptr) {
        dice->DemNguocCaiCanCuaTaiXiu(seconds);
      }
      break;
    }
    case TrangThaiTaiXiu::TinhKetQua:
      Show(caican, false);
      switch (result) {
        case CuaTaiXiu::Tai:
        case CuaTaiXiu::Xiu:
          Show(vongsangtaixiu, false);
          Show(lblnhacnhotaixiu, false);
          Show(donghoTaiXiu, false);
          Show(sprKetQuaTaiXiu, true);
          if (sprKetQuaTaiXiu) {
            sprKetQuaTaiXiu->set_sprite_name(result == CuaTaiXiu::Tai ? "iconkqTai" : "iconkqXiu");
            if (result == CuaTaiXiu::Xiu) sprKetQuaTaiXiu->set_color({1, 1, 1, 1});
          }
          Show(nenketquaTaiXiu, true);
          break;
        case CuaTaiXiu::None:
          Show(lblnhacnhotaixiu, true);
          SetText(lblnhacnhotaixiu, "Chờ ván mới");
          Show(donghoTaiXiu, true);
          Show(lblDemNguocTaiXiu, true);
          Show(sprKetQuaTaiXiu, true);
          Show(nenketquaTaiXiu, false);
          break;
      }
      break;
  }
}

void NutTaiXiu::Update() {
  if (DangDemNguocTaiXiu) {
    ThoiGianConLaiTaiXiu -= static_cast<float>(world().clock().delta_time());
    SetText(lblDemNguocTaiXiu, notices::CountdownText(ThoiGianConLaiTaiXiu));
  }
  if (ThoiGianConLaiTaiXiu <= 0) DangDemNguocTaiXiu = false;
}

void NutTaiXiu::SetSoGoldThayDoiTaiXiu(TrangThaiTaiXiu state, int64_t amount) {
  std::string prefix;
  if (state == TrangThaiTaiXiu::CaiCanCua && amount > 0) {
    if (lblSoTienThayDoiTaiXiu) lblSoTienThayDoiTaiXiu->set_color({1, 1, 1, 1});
    Show(lblSoTienThayDoiTaiXiu, true);
    SetText(lblSoTienThayDoiTaiXiu,
            "Cái trả: [00FF00FB]+" + core::Tool_Format::Format_TienChu(amount) + "[-]");
  } else if (state == TrangThaiTaiXiu::TinhKetQua) {
    Show(vongsangtaixiu, false);
    if (amount > 0) {
      Show(vongsangtaixiu, true);
      prefix = "Thắng: [FBD603FF]+";
    } else if (amount < 0) {
      prefix = "Thua: [FF0000FF]-";
    } else {
      return;
    }
    const int64_t shown = amount == INT64_MIN ? INT64_MAX : (amount < 0 ? -amount : amount);
    CancelInvoke("AnTienTaiXiu");
    Show(lblSoTienThayDoiTaiXiu, true);
    if (lblSoTienThayDoiTaiXiu) lblSoTienThayDoiTaiXiu->set_color({1, 1, 1, 1});
    SetText(lblSoTienThayDoiTaiXiu, prefix + core::Tool_Format::Format_TienChu(shown) + "[-]");
  } else {
    return;
  }
  // The amount hides itself after a while; a newer amount starts the wait again.
  CancelInvoke("AnTienTaiXiu");
  platform::engine::Ref<NutTaiXiu> self(this);
  Invoke("AnTienTaiXiu", kAmountSeconds, [self] {
    if (self) self->AnTienTaiXiu();
  });
}

void NutTaiXiu::LamMoNutTaiXiu(bool faded) {
  if (panel) panel->SetAlpha(faded ? 0.3f : 1.0f);
}

void NutTaiXiu::AnTienTaiXiu() { Show(lblSoTienThayDoiTaiXiu, false); }

void NutTaiXiu::OnClick(const platform::ui::PointerEvent&) {
  Panel_Controller* lobby = Panel_Controller::Instance();
  if (lobby && lobby->panelThanhMenu) lobby->panelThanhMenu->ClickMoTaiXiu();
}

void NutTaiXiu::OnDragStart(const platform::ui::PointerEvent&) { LamMoNutTaiXiu(true); }

void NutTaiXiu::OnDrag(const platform::ui::PointerEvent& event) {
  // The drag moves the button by the pointer's movement, in its parent's units.
  platform::engine::Object* parent = object().parent();
  const platform::engine::Vec3 scale =
      parent ? parent->lossy_scale() : platform::engine::Vec3{1, 1, 1};
  platform::engine::Vec3 at = object().local_position();
  if (scale.x != 0) at.x += event.world_delta.x / scale.x;
  if (scale.y != 0) at.y += event.world_delta.y / scale.y;
  object().set_local_position(at);
}

void NutTaiXiu::Awake() {
  if (!Anchor) return;
  GioiHanX = Anchor->local_position().x - 80;
  GioiHanY = Anchor->local_position().y - 80;
}

platform::engine::Vec3 NutTaiXiu::ViTriDat(platform::engine::Vec3 at) const {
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
  LamMoNutTaiXiu(false);
}

}  // namespace lobby
