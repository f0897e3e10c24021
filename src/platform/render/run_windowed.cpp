/*
 * Runs the world against one window until a break in the loop records why it ended, then takes the
 * optional screenshot while the window object still exists.
 */
#include "platform/render/run_windowed.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/log.h"

namespace platform::render {

WindowedRunResult RunWindowed(engine::World& world, const WindowedRunOptions& options) {
  WindowedRunResult result;
  std::unique_ptr<Window> window = Window::Open(world, options.window);
  // The result still holds its default end, kNoWindow, so callers can tell this from a run that
  // started.
  if (!window) return result;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const uint64_t started = SDL_GetPerformanceCounter();
  auto seconds_since = [&](uint64_t then) {
    return static_cast<double>(SDL_GetPerformanceCounter() - then) / frequency;
  };
  uint64_t last = started;
  while (true) {
    if (options.should_stop && options.should_stop()) {
      result.end = RunEnd::kStopped;
      break;
    }
    const uint64_t frame_start = SDL_GetPerformanceCounter();
    if (!window->PumpEvents(world)) {
      result.end = RunEnd::kClosed;
      break;
    }
    // After a 2 s stall the frame advances by 0.1 s and the rest is dropped, not caught up later.
    const double dt = std::clamp(seconds_since(last), 0.0, 0.1);
    last = frame_start;
    if (options.frame) {
      options.frame(dt);
    } else {
      world.RunFrame(dt);
    }
    window->Draw(world);
    if (world.application().quit_requested()) {
      result.end = RunEnd::kQuit;
      break;
    }
    // Real time, not the clamped dt, and tested after drawing, so even a tiny limit gets one
    // frame.
    if (options.seconds > 0 && seconds_since(started) >= options.seconds) {
      result.end = RunEnd::kTimeUp;
      break;
    }
    const int rate = world.application().target_frame_rate;
    // At 60 with 5 ms of work, about 11.67 ms are left and the cast sleeps 11.
    const double left = 1.0 / (rate > 0 ? rate : 60) - seconds_since(frame_start);
    if (left > 0.001) SDL_Delay(static_cast<uint32_t>(left * 1000));
  }
  if (!options.screenshot.empty()) {
    result.screenshot_written = window->SaveScreenshot(world, options.screenshot);
  }
  return result;
}

}  // namespace platform::render
