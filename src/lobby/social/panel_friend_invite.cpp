#include "lobby/social/panel_friend_invite.h"

#include "core/tool_format.h"
#include "lobby/shell/panel_controller.h"
#include "net/dispatch/lobby_replies.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/markup.h"

namespace lobby {
namespace {

constexpr std::string_view kTag = "Panel_FriendInvite";

}  // namespace

void Panel_FriendInvite::ThietLapNoiDung(const net::OperationResponse& r) {
  const auto& p = r.parameters;
  const auto game_id = p.Get<int64_t>(5);
  const auto table = p.Get<int32_t>(2);
  const auto name = p.Get<std::string>(1);
  const auto stake = p.Get<int64_t>(3);
  const auto known_game = game_id ? core::EnumFromValue<core::EnumGameId>(*game_id) : std::nullopt;
  if (!known_game || !table) {
    platform::LogWarning(kTag, "invitation without a game or a table; not shown");
    return;
  }
  game = *known_game;
  idBan = *table;
  matKhau = p.Get<std::string>(6).value_or("");
  // The inviter's name is another player's text: escaped, so it cannot close or open colours.
  if (lblNguoiMoi) {
    lblNguoiMoi->set_text(
        "[FF33FFFF]" +
        platform::ui::EscapeMarkup(core::Tool_Format::Format_UserName(name.value_or(""), 20)) +
        "[-]" + platform::ui::Localize("dangmoithachdau"));
  }
  if (lblInfoRoom) {
    lblInfoRoom->set_text(
        platform::ui::LocalizeFormat("infomoichoi", {net::lobby_replies::TenGame(game)}));
  }
  if (lblMucCuoc) {
    lblMucCuoc->set_text(platform::ui::LocalizeFormat(
        "muccuocmoichoi", {core::Tool_Format::Format_TienChu(stake.value_or(0))}));
  }
  if (Panel_Controller* lobby = Panel_Controller::Instance()) lobby->HienAnDuocMoiChoi(true);
}

void Panel_FriendInvite::OnEnable() {
  if (togTuChoi) togTuChoi->set_value(false);
}

void Panel_FriendInvite::OnDisable() {
  net::SendData::TuChoiMoiChoi(togTuChoi ? togTuChoi->value() : false);
}

void Panel_FriendInvite::ClickDongY() {
  net::SendData::VaoBanTheoID(game, idBan, matKhau);
  object().SetActive(false);
}

void Panel_FriendInvite::ClickDongLai() { object().SetActive(false); }

}  // namespace lobby
