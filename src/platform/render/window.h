#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/services/web/picture.h"
#include "platform/ui/geometry.h"

namespace platform::render {

class SceneRenderer;

// The size of the picture the widget tree is drawn at: the UI root's widget units, 16:9 (the
// root's manual height, 720 by default, by that height * 16 / 9).
struct LogicalSize {
  int width = 1280;
  int height = 720;
};
LogicalSize LogicalSizeOf(engine::World& world);

struct WindowOptions {
  std::string title = "Casino";
  // 0: the logical size.
  int window_width = 0;
  int window_height = 0;
  // Draw onto a surface in memory (SDL's software renderer): no display needed. Tests,
  // benchmarks and screenshots of headless runs use it.
  bool offscreen = false;
  // The card deck the faces are drawn from (see FindCardDeck): empty for the standard deck,
  // "none" for the stand-in drawing.
  std::string card_deck = {};
  // Where the card faces rendered once are kept for later runs (empty: not kept).
  std::filesystem::path card_cache = {};
  // Small art and text runs share atlas pages (off only to measure what they save).
  bool atlases = true;
  // What an opaque picture covers whole is not drawn under it (off only to compare).
  bool skip_covered = true;
};

// A desktop window showing a world's widget tree, or the same drawing offscreen.
//
// The window draws the logical picture scaled to its size with letterboxing (bars keep 16:9),
// and hands the input module pointer positions in logical pixels, so taps land where the
// player sees the widgets: the left mouse button makes taps and drags, Escape is the back key,
// typing goes to the selected input field (Backspace "\b", Enter "\n").
class Window {
 public:
  // Opens a window (or the offscreen surface) for `world`; nullptr with a reason in `error` when
  // there is no display or SDL fails.
  static std::unique_ptr<Window> Open(engine::World& world, const WindowOptions& options,
                                      std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool offscreen() const;
  LogicalSize logical_size() const;

  // Reads the window's events into the input module's queue (handled in the world's next
  // frame). False once the window was closed.
  bool PumpEvents(engine::World& world);
  // Draws what changed in the world and shows the frame; false (nothing drawn or shown) when
  // the picture is the same as the last frame's.
  bool Draw(engine::World& world);
  // The next Draw draws the whole picture again, changed or not.
  void Invalidate();
  // Draws the world and reads the frame back (the logical picture as shown in the window,
  // without the bars), RGBA rows top to bottom.
  std::optional<services::Picture> Capture(engine::World& world);
  // Capture written as a PNG file; false (and a log line) when it cannot be.
  bool SaveScreenshot(engine::World& world, const std::string& path);

  // Where a logical point is in window pixels (for synthetic mouse events).
  ui::Vec2 LogicalToWindow(ui::Vec2 logical) const;
  // The SDL window id (0 offscreen), to address synthetic events.
  unsigned window_id() const;

  // What the last frame drew.
  int last_widget_count() const;
  // The texts in the picture (SceneRenderer::drawn_texts).
  const std::vector<std::string>& drawn_texts() const;
  const SceneRenderer& scene() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Whether a display is there to open a window on (DISPLAY or WAYLAND_DISPLAY is set).
bool DisplayAvailable();

}  // namespace platform::render
