#pragma once

// Where the two dispatchers (game server and master) send what they do not handle themselves: the
// lobby controller and the overlay, registered by those components while they exist, and a few
// single calls into layers above net (sound, the sign-in popup). The game-server connection is
// reached directly (NetworkController::Instance()). Lives on the AppContext, so each test context
// starts empty. A target or hook left empty drops the call with a log line, so a message never
// fails because a screen is missing.
//
// The loading indicator, scene changes, the music stop and the volume go through
// core::SessionHooks, the message box and toasts through core::UiHooks, analytics and the
// social-network SDK through core::AppServices: those are wired once for core and net alike.

#include <functional>
#include <string>

#include "net/dispatch/lobby_handler.h"

namespace net {

// What the sign-in popup holds: the user name and password entered, and the device id.
struct LoginForm {
  std::string user;
  std::string password;
  std::string device_id;
};

struct DispatchTargets {
  // Panel_Controller.Instance: set by the lobby controller when it comes up, cleared (Unregister)
  // when it goes. The pointee must outlive its registration.
  IPanel_Controller* lobby = nullptr;
  // PanelGlobal_Controller.Instance, likewise.
  IPanelGlobal_Controller* overlay = nullptr;

  // The loaded scene's name. Empty: the engine world's active scene (none without a world).
  std::function<std::string()> loaded_scene;
  // Sounds_Manager: start the background music.
  std::function<void()> start_music;
  // The sign-in popup's entered values (PopUp_Login.ten, pass, _deviceId).
  std::function<LoginForm()> login_form;

  static DispatchTargets& Current();

  // Clears `slot` only when it still holds `target` (a newer registration stays).
  template <typename T>
  static void Unregister(T*& slot, T* target) {
    if (slot == target) slot = nullptr;
  }
};

// The name of the loaded scene, through DispatchTargets::loaded_scene or the engine.
std::string LoadedScene();

// Makes Parser_DataRecive and Parser_DataReceiveMaster the dispatchers of the game-server and the
// master connection (ConnectionHooks of the current AppContext).
void InstallDispatchers();

}  // namespace net
