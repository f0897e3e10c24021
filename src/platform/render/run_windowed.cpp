#include "platform/render/run_windowed.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/log.h"

namespace platform::render {

RunEnd RunWindowed(engine::World& world, const WindowedRunOptions& options) {
  std::unique_ptr<Window> window = Window::Open(world, options.window);
  if (!window) return RunEnd::kNoWindow;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const uint64_t started = SDL_GetPerformanceCounter();
  auto seconds_since = [&](uint64_t then) {
    return static_cast<double>(SDL_GetPerformanceCounter() - then) / frequency;
  };
  uint64_t last = started;
  RunEnd end = RunEnd::kClosed;
  while (true) {
    const uint64_t frame_start = SDL_GetPerformanceCounter();
    if (!window->PumpEvents(world)) {
      end = RunEnd::kClosed;
      break;
    }
    double dt = std::clamp(seconds_since(last), 0.0, 0.1);
    last = frame_start;
    if (options.before_frame) options.before_frame();
    world.RunFrame(dt);
    window->Draw(world);
    if (world.application().quit_requested()) {
      end = RunEnd::kQuit;
      break;
    }
    if (options.seconds > 0 && seconds_since(started) >= options.seconds) {
      end = RunEnd::kTimeUp;
      break;
    }
    int rate = world.application().target_frame_rate;
    double frame = 1.0 / (rate > 0 ? rate : 60);
    double left = frame - seconds_since(frame_start);
    if (left > 0.001) SDL_Delay(static_cast<uint32_t>(left * 1000));
  }
  if (!options.screenshot.empty()) window->SaveScreenshot(world, options.screenshot);
  return end;
}

}  // namespace platform::render
