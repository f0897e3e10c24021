// The client's frame loop in a desktop window (or offscreen, for a screenshot of a headless run).
#include "app/client_app.h"
#include "core/config/client_settings.h"
#include "platform/engine/log.h"
#include "platform/render/run_windowed.h"
#include "platform/services/file_util.h"

namespace app {

bool ClientApp::RunInWindow(const std::function<bool()>& stop, int& exit_code) {
  namespace render = platform::render;
  const bool offscreen = options_.headless || !render::DisplayAvailable();
  if (offscreen && options_.screenshot.empty()) {
    if (!options_.headless) platform::LogInfo("app", "no display; running headless");
    return false;
  }
  render::WindowedRunOptions run;
  run.window.title = "Casino";
  run.window.offscreen = offscreen;
  run.window.card_deck = core::ClientSettings::Instance().Get("card_deck");
  // Faces rendered once are kept, so that later runs need not open the SVG library at all.
  run.window.card_cache =
      platform::services::UserDataFolder(kAppName, options_.data_dir) / "cache" / "cards";
  run.screenshot = options_.screenshot.string();
  run.frame = [this](double dt) { Frame(dt); };
  run.should_stop = [this, &stop] {
    return stop() || (options_.seconds && frame_time_ >= *options_.seconds - 1e-9);
  };
  render::WindowedRunResult result = render::RunWindowed(*world_, run);
  if (result.end == render::RunEnd::kNoWindow) {
    if (!options_.screenshot.empty()) exit_code = 1;
    platform::LogWarning("app", "no window could be opened; running headless");
    return false;
  }
  if (!options_.screenshot.empty() && !result.screenshot_written) exit_code = 1;
  return true;
}

}  // namespace app
