#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.h"

namespace platform::ui {

// A stretch of label text with one style. `color` is the colour set by markup (none: the label's
// own colour).
struct TextRun {
  std::string text;
  std::optional<Color> color;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  bool operator==(const TextRun&) const = default;
};

// Reads the label markup:
//   [RRGGBB]    a colour (hex digits, either case) with the alpha of the colour around it
//   [RRGGBBAA]  a colour with its own alpha
//   [-]         back to the colour before the last one
//   [b] [/b]  [i] [/i]  [u] [/u]  [s] [/s]   bold, italic, underline, strike-through
//   [[]         a literal "[" (what EscapeMarkup writes)
// Anything else in brackets is text. Adjacent stretches of one style are merged.
std::vector<TextRun> ParseMarkup(std::string_view text);

// The text as shown: markup removed, escapes resolved.
std::string StripMarkup(std::string_view text);

// Makes `text` show literally in a label that reads markup: every "[" becomes "[[]". Use it for
// text from other players or the server before putting it between colour tags.
std::string EscapeMarkup(std::string_view text);

// The deterministic text measure of the toolkit (there are no fonts headless, and a window's
// renderer lays text out to the same boxes): a code point is half the font size wide, a space a
// quarter, a wide (CJK, emoji) character the full size, a combining mark nothing; spacing_x is
// added between characters. A line is font_size high, with spacing_y between lines.
float MeasureLineWidth(std::string_view line, int font_size, int spacing_x = 0);
Vec2 MeasureText(const std::vector<std::string>& lines, int font_size, int spacing_x = 0,
                 int spacing_y = 0);

// Breaks text into lines at its line breaks, then (when max_width > 0) at spaces so that no line
// is wider than max_width; a word wider than a whole line is broken between characters.
std::vector<std::string> WrapText(std::string_view text, float max_width, int font_size,
                                  int spacing_x = 0);

// The code points of UTF-8 text; a byte that starts no valid sequence counts as U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace platform::ui
