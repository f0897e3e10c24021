/*
 * Requests the promotion when the prompt starts and shows the session's percentages when it is
 * enabled. Both buttons only deactivate the object; OnDisable then destroys it.
 */
#include "lobby/shop/panel_mo_nap.h"

#include "core/session/lop_luu_tru_chung.h"
#include "lobby/shell/panel_controller.h"
#include "net/send_data.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"

namespace lobby {

void Panel_MoNap::Start() { net::SendData::XemKhuyenMai(core::LopLuuTruChung::getInst().StoreTT); }

void Panel_MoNap::OnEnable() {
  if (!lblPhanTramKM) return;
  const core::LopLuuTruChung& session = core::LopLuuTruChung::getInst();
  if (session.PhamTramKMNapLanDau < 1) {
    lblPhanTramKM->set_text(platform::ui::Localize("TBMoNapKCoKM"));
  } else {
    // The cast widens the sum to 64 bits, so adding two large percentages cannot overflow; 50 and
    // 20 show as 70.
    lblPhanTramKM->set_text(platform::ui::LocalizeFormat(
        "TBMoNapKM", {std::to_string(static_cast<int64_t>(session.PhamTramKMNapLanDau) +
                                     session.PhamTramKMNapLonNhat)}));
  }
}

void Panel_MoNap::OnDisable() {
  // The check avoids a second Destroy when the object is disabled because it is already being
  // destroyed.
  if (!object().destroyed()) world().Destroy(&object());
}

void Panel_MoNap::ClickDong() { object().SetActive(false); }

void Panel_MoNap::ClickMoNap() {
  object().SetActive(false);
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kTopUp)) return;
  if (Panel_Controller* lobby = Panel_Controller::Instance()) lobby->HienAnCuaHang(true);
}

}  // namespace lobby
