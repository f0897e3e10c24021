#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace core {

// What the application root needs from the layers above core: the game-server connection's
// state and the resume request (the pause request is SessionHooks::send_pause), and whether the
// overlay's loading indicator and message box are showing. The application wires them at
// start-up; an empty read answers false and an empty send is skipped with a log line.
struct StartupHooks {
  std::function<bool()> game_server_connected;  // NetworkController.IsConnected()
  std::function<void()> send_resume;            // MResume
  std::function<bool()> loading_visible;        // the overlay's loading indicator
  std::function<bool()> message_box_visible;    // the overlay's message box

  static StartupHooks& Instance();
};

// True when a UTC offset of `hours` counts as the Vietnamese zone: the offset rounded half to
// even is 7, or its floor is 7 — that is, exactly when 6.5 < hours < 8.
bool IsVietnamZone(double hours);

// The application root: one component for the whole run (it survives scene loads). When it
// starts it fixes the frame rate, touch, background running and screen sleep, loads the shared
// templates, decides whether the device clock is in the Vietnamese zone, subscribes to the push
// topics and reads the remote flag "will_churn". It tells the game server when the application
// goes to the background and comes back, and opens the quit dialog on the back key.
class Main_Appilication : public platform::engine::Component {
 public:
  // The root that started last, or null.
  static Main_Appilication* getInst();

  // While true, going to the background and coming back are not reported to the server (a screen
  // has handed the device to another app, such as the photo picker).
  bool pauseInitiative = false;
  // True from the root's creation until the first sign-in popup closes.
  bool startgame = false;
  // The UI camera's aspect ratio (width / height), taken when the root starts.
  float sizeCamera = 0;

  // The remote-configuration defaults of the start-up step.
  static std::map<std::string, bool> RemoteDefaults() { return {{"will_churn", false}}; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void SetTimeZone();
  void SetUpPush();
  void SetUpRemoteConfig();
  void OnResume();
};

// The four shared templates, loaded once.
class Resource_manager {
 public:
  static constexpr const char* kTemplates[] = {"ItemMucCuoc", "ItemBan", "CardItem",
                                               "CardItemDrag"};
  // Notes each template whose field is still empty; a template that is not registered (yet) is
  // logged and tried again on the next call.
  static void ThietLapResources();
  // Whether the template was found.
  static bool Loaded(std::string_view name);
};

}  // namespace core
