#pragma once

// What the lobby needs installed at start-up and what it installs for the layers below: the
// deep-link service, the lobby's templates (the sign-in and lobby scenes, their popups and the
// tiles), and its hooks into core and net (the sign-in form for the registration reply, the
// sign-in popup's configuration refresh, the support-page gate).

#include <memory>

#include "platform/engine/resources.h"

namespace platform::services {
class DeepLinks;
}

namespace lobby {

// The lobby's own services, per AppContext; the application installs them (tests fakes).
struct LobbyServices {
  std::shared_ptr<platform::services::DeepLinks> deep_links;

  static LobbyServices& Instance();
};

// Registers "Scene_Login", "Scene_Main", "PanelDieuKhoan", "Popup_CaiDat", "ItemGame" and the
// lobby's other templates.
void RegisterLobbyTemplates(platform::engine::Resources& resources);

// Sets the hooks of core::SessionHooks and net::DispatchTargets that the lobby answers.
void InstallLobbyHooks();

}  // namespace lobby
