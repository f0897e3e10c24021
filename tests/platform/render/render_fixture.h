#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/test_world.h"
#include "platform/render/raster.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/window.h"
#include "platform/services/web/picture.h"
#include "platform/ui/input.h"
#include "platform/ui/sprite.h"

namespace platform::render::testing {

// A stepped world with a UI root 720 widget units high drawn offscreen at 1280 x 720, so one
// widget unit is one pixel and the widget origin is the picture's centre.
class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    root_ = &world().CreateObject("UI");
    root_->AddComponent<ui::UiRoot>();
  }

  // The card deck of the window opened next: the stand-in drawing unless a test asks for one.
  void UseCardDeck(std::string deck) { card_deck_ = std::move(deck); }

  engine::World& world() { return tw_.world(); }
  engine::TestWorld& test_world() { return tw_; }
  engine::Object& root() { return *root_; }

  Window& window() {
    if (!window_) {
      std::string error;
      window_ = Window::Open(world(), {.offscreen = true, .card_deck = card_deck_}, &error);
      EXPECT_TRUE(window_) << error;
    }
    return *window_;
  }

  // A sprite under `parent` (the root when null) centred at a widget position.
  ui::Sprite& AddSprite(std::string name, std::string sprite, ui::Vec2 position, int width,
                        int height, int depth = 0, ui::Color color = {1, 1, 1, 1},
                        engine::Object* parent = nullptr) {
    engine::Object& o = (parent ? *parent : root()).AddChild(std::move(name));
    o.set_local_position({position.x, position.y, 0});
    auto& s = o.AddComponent<ui::Sprite>();
    s.set_sprite_name(std::move(sprite));
    s.SetDimensions(width, height);
    s.set_depth(depth);
    s.set_color(color);
    return s;
  }

  // One frame, drawn and read back.
  services::Picture Frame() {
    tw_.StepFrames(1);
    std::optional<services::Picture> p = window().Capture(world());
    EXPECT_TRUE(p);
    return p ? *p : services::Picture{};
  }

  // The same world drawn once more by a renderer of its own that leaves nothing out (pictures
  // painted over included), to compare a frame with: its picture and what it drew.
  std::pair<services::Picture, SceneRenderer::Stats> DrawnWithEverything() {
    auto everything =
        Window::Open(world(), {.offscreen = true, .card_deck = "none", .skip_covered = false});
    EXPECT_TRUE(everything);
    if (!everything) return {};
    std::optional<services::Picture> p = everything->Capture(world());
    EXPECT_TRUE(p);
    return {p ? *p : services::Picture{}, everything->scene().stats()};
  }

  // The pixel at a widget position (y upwards from the centre).
  static Rgba At(const services::Picture& p, ui::Vec2 widget) {
    int x = static_cast<int>(widget.x + static_cast<float>(p.width) / 2);
    int y = static_cast<int>(static_cast<float>(p.height) / 2 - widget.y);
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return {0, 0, 0, 0};
    const uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
    return {px[0], px[1], px[2], px[3]};
  }

 public:
  static bool NearColor(Rgba a, Rgba b, int tolerance = 6) {
    auto d = [](uint8_t x, uint8_t y) {
      return std::abs(static_cast<int>(x) - static_cast<int>(y));
    };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
  }

 protected:
  static bool Near(Rgba a, Rgba b, int tolerance = 6) { return NearColor(a, b, tolerance); }

 private:
  engine::TestWorld tw_;
  engine::Object* root_ = nullptr;
  std::string card_deck_ = "none";
  std::unique_ptr<Window> window_;
};

// A surface's pixels as words, row after row (its pitch's padding left out).
inline std::vector<uint32_t> SurfaceWords(const SDL_Surface& s) {
  std::vector<uint32_t> out;
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) +
                                                        static_cast<ptrdiff_t>(y) * s.pitch);
    out.insert(out.end(), row, row + s.w);
  }
  return out;
}

}  // namespace platform::render::testing

namespace platform::render {
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace platform::render
