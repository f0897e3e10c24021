// The lobby left alone in a window: the notice ticker scrolls, and its strip is all a frame
// draws again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/client_app.h"
#include "core/app_context.h"
#include "lobby/lists/panel_dsgame.h"
#include "platform/engine/clock.h"
#include "platform/engine/object.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/window.h"
#include "platform/ui/input.h"
#include "platform/ui/sprite.h"

namespace app {
namespace {

using platform::engine::Object;

TEST(LobbyFramesTest, AnIdleLobbyRedrawsOnlyTheTickersStrip) {
  // The process id in the folder name keeps test processes that run at the same time out of each
  // other's data.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("lobby_frames_test_" + std::to_string(::getpid()));
  core::ScopedAppContext context;
  auto clock = std::make_shared<platform::engine::ManualRealClock>();
  ClientOptions options;
  options.headless = true;
  options.data_dir = folder;
  auto client = std::make_unique<ClientApp>(options, clock);
  client->Boot();
  auto step = [&](double seconds) {
    // Each pass moves the manual clock and the client by the same frame time. The 1e-9 absorbs
    // rounding in the summed `t`: without it a sum that falls just short of `seconds` would run
    // one frame too many. A call with kFrameSeconds runs exactly one frame.
    for (double t = 0; t < seconds - 1e-9; t += ClientApp::kFrameSeconds) {
      clock->Advance(ClientApp::kFrameSeconds);
      client->Frame(ClientApp::kFrameSeconds);
    }
  };
  step(1);
  client->world().LoadSceneAsync("Scene_Main");
  step(1);
  ASSERT_EQ(client->world().active_scene(), "Scene_Main");
  Object* list = client->world().Find("Scene_Main/Camera/PanelDSGame");
  ASSERT_NE(list, nullptr);
  auto* games = list->GetComponent<lobby::Panel_DSGame>();
  ASSERT_NE(games, nullptr);
  games->ThietLapNDThongBaoTuSV({"Chào mừng đến với sòng bài", "Nạp vàng được thưởng"});
  step(3);  // what opened with the lobby has settled

  Object* strip = client->world().Find("Scene_Main/Camera/PanelDSGame/backgroundnoti");
  ASSERT_NE(strip, nullptr);
  const auto* bar = strip->GetComponentInChildren<platform::ui::Sprite>();
  ASSERT_NE(bar, nullptr);
  const platform::ui::Input& input = platform::ui::Input::Of(client->world());
  // The bounds start inside out, so the first corner replaces all four, and the strip's box comes
  // out right whichever order the corners are in.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& corner : bar->world_corners()) {
    const platform::ui::Vec2 at = input.WorldToScreen(corner);
    x0 = std::min(x0, at.x);
    y0 = std::min(y0, at.y);
    x1 = std::max(x1, at.x);
    y1 = std::max(y1, at.y);
  }

  platform::render::WindowOptions window_options;
  window_options.offscreen = true;
  window_options.card_deck = "none";
  std::string error;
  auto window = platform::render::Window::Open(client->world(), window_options, &error);
  ASSERT_TRUE(window) << error;
  // This draw's damage is left unchecked, since nothing has been drawn before it. The limits hold
  // for the draws in the loop below.
  window->Draw(client->world());  // the whole picture
  int changed = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // One client frame for each draw, so the boxes read below belong to that single frame.
    step(ClientApp::kFrameSeconds);
    window->Draw(client->world());
    const platform::render::SceneRenderer::Stats& stats = window->scene().stats();
    if (stats.changed) ++changed;
    for (const SDL_Rect& box : stats.damage_rects) {
      // A pixel more around the strip for the text's smoothing at its edges.
      EXPECT_GE(box.x, x0 - 1) << "frame " << frame;
      EXPECT_GE(box.y, y0 - 1) << "frame " << frame;
      EXPECT_LE(box.x + box.w, x1 + 1) << "frame " << frame;
      EXPECT_LE(box.y + box.h, y1 + 1) << "frame " << frame;
    }
  }
  // A ticker that stood still would give no boxes and pass the checks above unnoticed, so more
  // than half of the 60 frames must report a change.
  EXPECT_GT(changed, 30);  // the ticker does move

  // The window was opened on the client's world, so it goes first; the folder is removed once the
  // client that was given it is gone.
  window.reset();
  client.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace app
