#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/test_world.h"
#include "platform/engine/world.h"
#include "platform/ui/collider.h"
#include "platform/ui/input.h"
#include "platform/ui/sprite.h"

namespace platform::ui::testing {

// A stepped world with a UI root (720 widget units high) on a 1280 x 720 screen, so that one
// widget unit is one pixel and the screen centre is the widget origin.
class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    root_ = &world().CreateObject("UI");
    root_->AddComponent<UiRoot>();
    input().SetScreenSize(1280, 720);
  }

  engine::World& world() { return tw_.world(); }
  Input& input() { return Input::Of(world()); }
  Object& root() { return *root_; }
  void Step(double seconds) { tw_.Step(seconds); }
  void StepFrames(int frames) { tw_.StepFrames(frames); }

  // An object under `parent` (the root when null) at a widget position, with a box collider of
  // the given size.
  Object& Box(std::string name, Vec3 position, Vec3 size = {100, 100, 0},
              Object* parent = nullptr) {
    Object& o = (parent ? *parent : root()).AddChild(std::move(name));
    o.set_local_position(position);
    o.AddComponent<BoxCollider>(Vec3{}, size);
    return o;
  }

  // The screen pixel of a widget position under the root.
  Vec2 Pixel(Vec3 widget_position) {
    return input().WorldToScreen(root().TransformPoint(widget_position));
  }

 private:
  engine::TestWorld tw_;
  Object* root_ = nullptr;
};

}  // namespace platform::ui::testing
