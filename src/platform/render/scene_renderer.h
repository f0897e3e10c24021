#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/world.h"
#include "platform/render/fonts.h"
#include "platform/render/raster.h"
#include "platform/services/picture.h"
#include "platform/ui/geometry.h"

namespace platform::ui {
class Label;
class Panel;
class Sprite;
class Texture;
class Widget;
}  // namespace platform::ui

namespace platform::render {

// Draws the widget tree of a world into an SDL renderer whose output is the input module's
// screen (the logical size), so that what is drawn at a point is what a tap there reaches.
//
// Every visible label, sprite and texture is drawn, back to front in the order the input module
// hit-tests in reverse: panel sorting order, panel depth, widget depth, then tree order. A widget
// takes the alpha of everything above it (final_alpha) and is clipped by every clipping panel
// above it. Sprites and named pictures are painted once per name and on-screen size by the sprite
// painter and cached as textures; text is cached per run, size and style. Entries not drawn for a
// while are dropped.
class SceneRenderer {
 public:
  struct Stats {
    int widgets = 0;        // drawn this frame
    int art_painted = 0;    // sprite pictures painted this frame (cache misses)
    int text_rendered = 0;  // text runs rendered this frame (cache misses)
    size_t cached_textures = 0;
  };

  SceneRenderer(SDL_Renderer* renderer, Fonts& fonts);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears to the background colour and draws the world.
  void Draw(engine::World& world);
  const Stats& stats() const { return stats_; }

  Rgba background{16, 40, 34, 255};

 private:
  struct Item;
  struct Cached {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    bool opaque = false;  // every pixel fully opaque: drawn without blending at full alpha
    uint64_t id = 0;      // unique among the cached textures, for the turned copies
    uint64_t last_used = 0;
  };
  struct PictureEntry {
    std::weak_ptr<const services::Picture> source;
    Cached cached;
  };
  // Screen corners of a quad: top-left, top-right, bottom-right, bottom-left.
  using Corners = std::array<SDL_FPoint, 4>;

  void Collect(engine::World& world, std::vector<Item>& items);
  std::optional<SDL_Rect> ClipOf(const engine::Object& object, engine::World& world);
  void DrawSprite(const ui::Sprite& sprite, engine::World& world);
  void DrawTexture(const ui::Texture& texture, engine::World& world);
  void DrawLabel(const ui::Label& label, engine::World& world);
  void DrawArt(const ui::Widget& widget, engine::World& world, const std::string& name, bool button,
               const std::string& caption, const ui::Sprite* fill);
  // Draws the cached texture (its sub-rectangle `uv`, 0..1 with v downwards) onto the quad, with
  // a colour per corner.
  void DrawQuad(const Cached& source, const Corners& quad, SDL_FRect uv,
                const std::array<SDL_Color, 4>& colors);
  // A turned (rotated or sheared) quad of one colour, from a copy baked once per shape: the
  // software renderer fills triangles far slower than it copies pixels.
  void DrawTurned(const Cached& source, const Corners& quad, SDL_FRect uv, SDL_Color color);
  void Fill(Cached& entry, SurfacePtr surface, bool check_opaque);
  // A fan of triangles from points[0], in the quad's uv space.
  void DrawFan(SDL_Texture* texture, const Corners& quad, const std::vector<ui::Vec2>& uv_points,
               SDL_Color color);
  Cached* ArtTexture(const std::string& key, const std::string& name, bool button,
                     const std::string& caption, int width, int height);
  Cached* TextTexture(const std::string& text, int line_height, uint8_t style);
  void SetClip(const std::optional<SDL_Rect>& clip);
  void Evict();

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  Stats stats_;
  uint64_t frame_ = 0;
  std::unordered_map<std::string, Cached> art_;
  std::unordered_map<std::string, Cached> text_;
  std::unordered_map<std::string, Cached> turned_;
  uint64_t next_id_ = 1;
  std::unordered_map<const services::Picture*, PictureEntry> pictures_;
  std::unordered_map<const ui::Panel*, std::optional<SDL_Rect>> panel_clips_;
  std::optional<SDL_Rect> current_clip_;
  bool clip_set_ = false;
};

}  // namespace platform::render
