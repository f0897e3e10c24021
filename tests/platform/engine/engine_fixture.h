#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/test_world.h"
#include "platform/engine/world.h"

namespace platform::engine::testing {

// A fresh stepped world per test. Step(seconds) runs frames of 1/60 s.
class EngineTest : public ::testing::Test {
 protected:
  World& world() { return tw_.world(); }
  void Step(double seconds) { tw_.Step(seconds); }
  void StepFrames(int frames) { tw_.StepFrames(frames); }
  TestWorld& test_world() { return tw_; }

  // Declared before the world so that hooks run by the world's teardown can still write to it.
  std::vector<std::string> journal;

 private:
  TestWorld tw_;
};

// A component that writes "<tag>.<Hook>" to a shared journal for every hook, and runs optional
// actions inside its hooks.
class Probe : public Component {
 public:
  Probe(std::vector<std::string>* journal, std::string tag)
      : journal_(journal), tag_(std::move(tag)) {}

  std::function<void()> on_awake, on_enable, on_start, on_update, on_late_update, on_disable,
      on_destroy;

 protected:
  void Awake() override { Note("Awake", on_awake); }
  void OnEnable() override { Note("OnEnable", on_enable); }
  void Start() override { Note("Start", on_start); }
  void Update() override { Note("Update", on_update); }
  void LateUpdate() override { Note("LateUpdate", on_late_update); }
  void OnDisable() override { Note("OnDisable", on_disable); }
  void OnDestroy() override { Note("OnDestroy", on_destroy); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume", nullptr); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur", nullptr); }
  void OnApplicationQuit() override { Note("Quit", nullptr); }

 private:
  void Note(const char* hook, const std::function<void()>& action) {
    if (journal_) journal_->push_back(tag_ + "." + hook);
    if (action) action();
  }
  std::vector<std::string>* journal_;
  std::string tag_;
};

}  // namespace platform::engine::testing
