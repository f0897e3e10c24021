/*
 * Finds the DejaVu Sans files, opens them through SDL_ttf at the sizes asked for, and measures
 * text or draws it in white. The constructor starts SDL_ttf and settles the two paths; Get then
 * opens a font per line height and style and keeps it until the destructor. RenderWhite and
 * MeasureWidth both go through Get, so a font that cannot be opened gives no surface and a width
 * of 0.
 */
#include "platform/render/fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>

#include "platform/engine/log.h"

namespace platform::render {
namespace {

constexpr std::string_view kTag = "render";

// DejaVu Sans: ascent + descent is 1.164 em, so an em of line_height / 1.164 fills the line.
constexpr double kEmPerLine = 1.0 / 1.164;

// Fontconfig answers with its closest match, so the path can belong to another family when DejaVu
// Sans is not installed.
std::string MatchWithFontconfig(bool bold) {
  if (!FcInit()) return {};
  std::string path;
  FcPattern* pattern =
      FcNameParse(reinterpret_cast<const FcChar8*>(bold ? "DejaVu Sans:bold" : "DejaVu Sans"));
  if (pattern) {
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        // The string belongs to the match pattern, so it is copied before that pattern is
        // destroyed.
        path = reinterpret_cast<const char*>(file);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  return path;
}

}  // namespace

std::string FindFontFile(bool bold) {
  const char* debian = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                            : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::error_code ec;
  if (std::filesystem::exists(debian, ec)) return debian;
  return MatchWithFontconfig(bold);
}

Fonts::Fonts() {
  // TTF_Init and TTF_Quit are counted: each instance takes one start and gives back its own, so
  // closing one set of fonts never shuts the library under another that still has fonts open.
  if (TTF_Init() != 0) {
    LogError(kTag, std::string("TTF_Init failed: ") + TTF_GetError());
    return;
  }
  ttf_started_ = true;
  regular_path_ = FindFontFile(false);
  bold_path_ = FindFontFile(true);
  // Without a bold file, bold text is drawn with the regular one.
  if (bold_path_.empty()) bold_path_ = regular_path_;
  if (regular_path_.empty()) {
    LogError(kTag, "DejaVu Sans not found: text is not drawn (install fonts-dejavu-core)");
    return;
  }
  ok_ = Get(20, kTextRegular) != nullptr;
}

std::shared_ptr<Fonts> Fonts::Shared() {
  // A weak pointer does not keep the fonts alive: they close with their last holder, and the next
  // call makes a new set.
  static std::weak_ptr<Fonts> shared;
  std::shared_ptr<Fonts> fonts = shared.lock();
  if (!fonts) {
    fonts = std::make_shared<Fonts>();
    shared = fonts;
  }
  return fonts;
}

Fonts::~Fonts() {
  for (auto& [key, font] : fonts_) {
    // Fonts must be closed before TTF_Quit; a null entry is one that failed to open.
    if (font) TTF_CloseFont(font);
  }
  if (ttf_started_) TTF_Quit();
}

TTF_Font* Fonts::Get(int line_height, uint8_t style) {
  line_height = std::clamp(line_height, 1, 400);
  auto key = std::make_pair(line_height, style);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  const std::string& path = (style & kTextBold) ? bold_path_ : regular_path_;
  if (!path.empty()) {
    // A line height of 20 gives 17.18 and rounds to 17 points.
    int points = std::max(1, static_cast<int>(line_height * kEmPerLine + 0.5));
    font = TTF_OpenFont(path.c_str(), points);
    if (!font) {
      LogOnce(LogLevel::kError, kTag, "open:" + path,
              "cannot open " + path + ": " + TTF_GetError());
    } else {
      int ttf_style = TTF_STYLE_NORMAL;
      if (style & kTextItalic) ttf_style |= TTF_STYLE_ITALIC;
      if (style & kTextUnderline) ttf_style |= TTF_STYLE_UNDERLINE;
      if (style & kTextStrike) ttf_style |= TTF_STYLE_STRIKETHROUGH;
      TTF_SetFontStyle(font, ttf_style);
    }
  }
  // A failure is stored as null too, so the file is not opened again on every draw.
  fonts_.emplace(key, font);
  return font;
}

SurfacePtr Fonts::RenderWhite(std::string_view utf8, int line_height, uint8_t style) {
  if (utf8.empty()) return nullptr;
  TTF_Font* font = Get(line_height, style);
  if (!font) return nullptr;
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  std::string text(utf8);
  SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!raw) return nullptr;
  SurfacePtr out(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_FreeSurface(raw);
  return out;
}

int Fonts::MeasureWidth(std::string_view utf8, int line_height, uint8_t style) {
  TTF_Font* font = Get(line_height, style);
  if (!font || utf8.empty()) return 0;
  std::string text(utf8);
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace platform::render
