#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/enums.h"
#include "core/session/avatar.h"

namespace core {

// The calls the session store makes into layers above core (requests of net, the overlay, the
// lobby panels, sound). Each layer sets its hooks when it comes up; a hook left empty is skipped
// with a log line, so the store never depends on a screen being there. Tests set recording hooks.
struct SessionHooks {
  // Requests (net).
  std::function<void(const std::string& token)> send_push_registration;  // GuiDangKyNoti
  std::function<void()> send_pause;                                      // MPause
  std::function<void(bool)> send_start_game;                             // BDGame
  std::function<void(EnumGameId, std::int32_t table_id, const std::string& password)>
      send_join_by_id;  // VaoBanTheoID

  // Overlay and application.
  std::function<void(bool)> show_loading;                // Active_PanelLoading
  std::function<void(const std::string&)> change_scene;  // ChuyenMan
  std::function<void()> stop_music;                      // the background music
  std::function<void(float)> set_global_volume;          // the audio listener's volume
  std::function<void()> reapply_overlay_config;          // the overlay's website lines

  // Lobby.
  std::function<void()> reapply_login_config;   // the sign-in popup's buttons
  std::function<bool()> support_pro_condition;  // Panel_Controller.KiemTraDieuKien
  // Shows the player's avatar on the own-profile popup (when it exists) and the menu bar; none
  // when there is no picture.
  std::function<void(const std::optional<AvatarPicture>&)> show_avatar;

  static SessionHooks& Instance();
};

}  // namespace core
