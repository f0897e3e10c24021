#pragma once

#include <functional>
#include <string>

#include "platform/engine/world.h"
#include "platform/render/window.h"

namespace platform::render {

struct WindowedRunOptions {
  WindowOptions window;
  // How long to run, in seconds of the real clock; 0: until something else ends the run.
  double seconds = 0;
  // A PNG of the last frame is written here at the end of the run (nothing when empty).
  std::string screenshot;
  // One frame of the program with the real time that passed; the world's RunFrame when unset.
  // The program's own frame also drains its queues and pumps its connections.
  std::function<void(double dt)> frame;
  // Asked before every frame; true ends the run (a signal, the program's own time limit).
  std::function<bool()> should_stop;
};

enum class RunEnd {
  kClosed,    // the player closed the window
  kTimeUp,    // the run's seconds are over
  kQuit,      // the application asked to quit
  kStopped,   // should_stop said so
  kNoWindow,  // the window could not be opened (logged)
};

struct WindowedRunResult {
  RunEnd end = RunEnd::kNoWindow;
  bool screenshot_written = false;
};

// The frame loop with a window: read events, run a frame with the real time that passed (at most
// 0.1 s), draw, and wait for the next frame at the application's target frame rate (60 when
// unset). With `window.offscreen` it draws in memory: a headless run that can still take a
// screenshot.
WindowedRunResult RunWindowed(engine::World& world, const WindowedRunOptions& options);

}  // namespace platform::render
