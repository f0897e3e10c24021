#pragma once

namespace platform::engine {

// Application settings and state. The frame loop of the program reads the settings (frame pacing,
// background running, screen sleep); the world delivers pause, focus and quit to the components
// (World::SendApplicationPause and the like).
class Application {
 public:
  // Frames per second the loop aims at; -1 means the platform's default.
  int target_frame_rate = -1;
  bool run_in_background = false;
  // The screen never dims or sleeps while the program runs.
  bool never_sleep = false;
  bool multi_touch = true;

  // Asks the program to end after the current frame.
  void Quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  bool paused() const { return paused_; }
  bool focused() const { return focused_; }

 private:
  friend class World;
  bool quit_requested_ = false;
  bool paused_ = false;
  bool focused_ = true;
};

}  // namespace platform::engine
