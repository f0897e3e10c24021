#pragma once

#include <functional>
#include <string>

#include "platform/engine/world.h"
#include "platform/render/window.h"

namespace platform::render {

struct WindowedRunOptions {
  WindowOptions window;
  // How long to run, in seconds of the real clock; 0: until the window is closed or the
  // application quits.
  double seconds = 0;
  // A PNG of the last frame is written here at the end of the run (nothing when empty).
  std::string screenshot;
  // The program's own work of a frame, run before the world's frame (draining the main-thread
  // queue, pumping the connections).
  std::function<void()> before_frame;
};

enum class RunEnd {
  kClosed,    // the player closed the window
  kTimeUp,    // the run's seconds are over
  kQuit,      // the application asked to quit
  kNoWindow,  // the window could not be opened (logged)
};

// The frame loop with a window: read events, run the world's frame with the real time that
// passed (at most 0.1 s a frame), draw, and wait for the next frame at the application's target
// frame rate (60 when unset). With `window.offscreen` it draws in memory: a headless run that
// can still take a screenshot. A screenshot that cannot be written is logged; the end is told
// all the same.
RunEnd RunWindowed(engine::World& world, const WindowedRunOptions& options);

}  // namespace platform::render
