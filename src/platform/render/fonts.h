#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform::render {

// Owned SDL surfaces and textures.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Text styles a run can carry (a bit set).
enum TextStyle : uint8_t {
  kTextRegular = 0,
  kTextBold = 1,
  kTextItalic = 2,
  kTextUnderline = 4,
  kTextStrike = 8,
};

// Where the DejaVu Sans file (or its bold face) is: the Debian path, else what fontconfig
// matches for the family. Empty when neither is there.
std::string FindFontFile(bool bold);

// The window's typeface, DejaVu Sans (it has every Vietnamese letter), opened once per pixel
// size and style. A size is the height of a line in pixels, the box the toolkit's text measure
// gives a line; the glyphs are sized so that ascent and descent fill it.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  // The instance the windows of the process share, made when none is alive; every holder keeps
  // it open, so the fonts outlive every renderer that draws with them.
  static std::shared_ptr<Fonts> Shared();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The regular face was found and opens.
  bool ok() const { return ok_; }

  // White text with its alpha (ARGB8888), nullptr for empty text or without a font. Sizes are
  // clamped to 1..400 pixels.
  SurfacePtr RenderWhite(std::string_view utf8, int line_height, uint8_t style);
  // The width `utf8` would be drawn at.
  int MeasureWidth(std::string_view utf8, int line_height, uint8_t style);

 private:
  TTF_Font* Get(int line_height, uint8_t style);

  bool ok_ = false;
  bool ttf_started_ = false;
  std::string regular_path_;
  std::string bold_path_;
  std::map<std::pair<int, uint8_t>, TTF_Font*> fonts_;
};

}  // namespace platform::render
