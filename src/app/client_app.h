#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/popup_trace.h"
#include "core/config/client_settings.h"
#include "platform/engine/clock.h"
#include "platform/engine/world.h"
#include "platform/services/main_thread_queue.h"

namespace platform::services {
class DesktopDeepLinks;
class WebAssetLoader;
}

namespace app {

// The whole client in one object: the platform services for the data folder, the world with every
// template, the objects that live for the whole run (the application root, the overlay, the sound
// manager, the game-server connection) and the frame loop. The boot scene then loads the sign-in
// scene. Tests drive it frame by frame with a manual real clock.
class ClientApp {
 public:
  static constexpr const char* kAppName = "casino-client";
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  explicit ClientApp(ClientOptions options,
                     std::shared_ptr<platform::engine::RealClock> real_clock = nullptr);
  ~ClientApp();
  ClientApp(const ClientApp&) = delete;
  ClientApp& operator=(const ClientApp&) = delete;

  // Installs the services and hooks, registers the templates, makes the lasting objects and
  // starts the boot scene.
  void Boot();
  // One frame: work posted from other threads, then the world's frame; a new scene is traced,
  // then each screen or popup that showed (PopupTrace).
  void Frame(double dt);
  // The loop, paced by the real clock: until the application quits or the asked frame time has
  // passed. Returns the process's exit code.
  int Run();

  platform::engine::World& world() { return *world_; }
  platform::services::MainThreadQueue& queue() { return *queue_; }
  const ClientOptions& options() const { return options_; }
  double frame_time() const { return frame_time_; }

 private:
  void InstallServices();
  void InstallHooks();
  void RegisterTemplates();
  void MakeLastingObjects();
  // The frame loop in a desktop window (windowed.cpp), or offscreen for a headless screenshot.
  // False when the run is headless without a screenshot, or no window could be opened: the
  // headless loop runs instead. `exit_code` is 1 when the screenshot could not be written.
  bool RunInWindow(const std::function<bool()>& stop, int& exit_code);

  ClientOptions options_;
  std::shared_ptr<platform::engine::RealClock> real_clock_;
  std::shared_ptr<platform::services::MainThreadQueue> queue_;
  std::unique_ptr<platform::engine::World> world_;
  std::shared_ptr<platform::services::WebAssetLoader> web_loader_;  // behind the pictures
  std::shared_ptr<platform::services::DesktopDeepLinks> deep_links_;  // --open delivers here
  std::string traced_scene_;
  PopupTrace popup_trace_;
  double frame_time_ = 0;
  bool quit_sent_ = false;
};

}  // namespace app
