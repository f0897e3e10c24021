/*
 * Connects the lobby to the layers around it at start-up. One function registers the templates
 * from which scenes, popups and list items are later built by name; the other fills callbacks
 * through which core and net reach the lobby without including it. The callbacks look up the
 * controller or the sign-in popup's statics each time they run, so they can be installed before a
 * lobby exists and keep working after one is replaced.
 */
#include "lobby/shell/lobby_setup.h"

#include "core/app_context.h"
#include "core/session_hooks.h"
#include "lobby/lists/panel_ds_chon_ban_choi.h"
#include "lobby/lists/panel_dsgame.h"
#include "lobby/lists/panel_tao_ban.h"
#include "lobby/notices/popup_luat_choi_game.h"
#include "lobby/notices/popup_sd_gift_code.h"
#include "lobby/notices/popup_sk_game.h"
#include "lobby/profile/popup_ttcn_nguoi_choi.h"
#include "lobby/profile/profile_layout.h"
#include "lobby/shell/panel_cai_dat.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_dieu_khoan.h"
#include "lobby/shell/panel_menu.h"
#include "lobby/shop/panel_shop.h"
#include "lobby/shop/top_up_layout.h"
#include "lobby/signin/popup_login.h"
#include "lobby/social/social_layout.h"
#include "net/dispatch/dispatch_targets.h"
#include "platform/services/sdk/app_sdk.h"
#include "table/ban_choi_tong_quan.h"

namespace lobby {

void RegisterSceneLoginTemplate(platform::engine::Resources& resources);
void RegisterSceneMainTemplate(platform::engine::Resources& resources);

LobbyServices& LobbyServices::Instance() {
  return core::AppContext::Current().Get<LobbyServices>();
}

void RegisterLobbyTemplates(platform::engine::Resources& resources) {
  RegisterSceneLoginTemplate(resources);
  RegisterSceneMainTemplate(resources);
  RegisterPanelDieuKhoanTemplate(resources);
  RegisterPanelCaiDatTemplate(resources);
  RegisterItemGameTemplate(resources);
  RegisterListTemplates(resources);
  RegisterTaoBanTemplates(resources);
  RegisterEventTemplates(resources);
  RegisterGiftCodeTemplates(resources);
  RegisterRulesTemplates(resources);
  RegisterSocialTemplates(resources);
  RegisterShopTemplates(resources);
  RegisterProfileTemplates(resources);
  RegisterTopUpTemplates(resources);
  // The table popups the lobby opens, and the HUD for screens that embed none.
  table::RegisterTableTemplates(resources);
}

void InstallLobbyHooks() {
  auto& session = core::SessionHooks::Instance();
  session.reapply_login_config = [] { PopUp_Login::ThietLapLaiConfig(); };
  session.support_pro_condition = [] { return Panel_Controller::KiemTraDieuKien(); };
  // The avatar shows on the top bar and on the own profile when it is open.
  session.show_avatar = [](const std::optional<core::AvatarPicture>& picture) {
    // Null while no lobby is alive, for example on the sign-in scene; the picture is then not
    // shown here.
    Panel_Controller* lobby = Panel_Controller::Instance();
    if (lobby && lobby->panelThanhMenu) lobby->panelThanhMenu->ThietLapAnh(picture);
    if (lobby && lobby->panelThongTinCaNhan) {
      // The field refers to a plain object that exists only while the popup is built, so both the
      // object and its component are checked.
      if (auto* own = lobby->panelThongTinCaNhan->GetComponent<Popup_TTCNNguoiChoi>()) {
        own->ThietLapAnh(picture);
      }
    }
  };
  net::DispatchTargets::Current().login_form = [] {
    const PopUp_Login::Statics& s = PopUp_Login::statics();
    // Copied from the sign-in popup's statics at the moment of the call, so the form does not need
    // the popup itself to be open.
    return net::LoginForm{s.ten, s.pass, s._deviceId};
  };
}

}  // namespace lobby
