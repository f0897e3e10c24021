#pragma once

// An incoming table invitation: who invites, to which game and stake; accepting joins the table.
// The inviter's name is another player's text, so it is escaped before it goes between the colour
// tags of the label.

#include <cstdint>
#include <string>

#include "core/enums.h"
#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"

namespace lobby {

class Panel_FriendInvite : public platform::engine::Component, public net::IPanel_FriendInvite {
 public:
  platform::engine::Ref<platform::ui::Label> lblNguoiMoi;
  platform::engine::Ref<platform::ui::Label> lblInfoRoom;
  platform::engine::Ref<platform::ui::Label> lblMucCuoc;
  platform::engine::Ref<platform::ui::Toggle> togTuChoi;

  core::EnumGameId game = core::EnumGameId::Lobby;
  int32_t idBan = 0;
  std::string matKhau;

  void ThietLapNoiDung(const net::OperationResponse& r) override;
  void ClickDongY();
  void ClickDongLai();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace lobby
