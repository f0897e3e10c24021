#pragma once

#include <SDL.h>

#include <cstdint>
#include <string_view>

#include "platform/render/fonts.h"

namespace platform::render {

// A straight-alpha colour, 0..255 a channel.
struct Rgba {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
  bool operator==(const Rgba&) const = default;
};

// Anti-aliased shapes painted into ARGB8888 surfaces, on the CPU. The sprite painter draws the
// stand-in art with them once per sprite and size; nothing here runs every frame.

// A transparent ARGB8888 surface (nullptr when the size is not positive).
SurfacePtr NewArgbSurface(int width, int height);

// A straight-alpha ARGB8888 surface resampled to width x height, each pixel the average of the
// source area it covers (weighted by alpha, so edges keep their colour); nullptr when a size is
// not positive. A bitmap drawn once large and scaled down with it stays sharp at smaller sizes.
SurfacePtr Resample(const SDL_Surface& source, int width, int height);

// The pixel at (x, y) of an ARGB8888 surface.
Rgba PixelAt(const SDL_Surface* surface, int x, int y);

// A rectangle with rounded corners (radius 0: square), blended over what is there.
void FillRoundedRect(SDL_Surface* s, float x, float y, float w, float h, float radius, Rgba color);
// The same with a vertical gradient from `top` to `bottom`.
void FillRoundedRectVertical(SDL_Surface* s, float x, float y, float w, float h, float radius,
                             Rgba top, Rgba bottom);
// The whole surface from `centre` at its middle to `edge` at its corners (opaque, replaces).
void FillRadial(SDL_Surface* s, Rgba centre, Rgba edge);
// Its outline, `thickness` pixels wide, inside the edge.
void StrokeRoundedRect(SDL_Surface* s, float x, float y, float w, float h, float radius,
                       float thickness, Rgba color);
// Diagonal stripes `period` pixels apart inside the rounded rectangle.
void HatchRoundedRect(SDL_Surface* s, float x, float y, float w, float h, float radius,
                      float period, Rgba color);
void FillDisc(SDL_Surface* s, float cx, float cy, float radius, Rgba color);
void StrokeCircle(SDL_Surface* s, float cx, float cy, float radius, float thickness, Rgba color);

// Text centred on (cx, cy), `line_height` pixels high, blended over the surface. Text wider
// than max_width (when > 0) is squeezed to it.
void DrawTextCentered(SDL_Surface* s, Fonts& fonts, std::string_view utf8, int line_height,
                      uint8_t style, Rgba color, float cx, float cy, float max_width = 0);

}  // namespace platform::render
