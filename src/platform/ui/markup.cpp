/*
 * Turns label markup into styled runs, and measures and wraps text with fixed widths per
 * character. ParseMarkup scans for '[' and hands each one to ReadTag, which updates the current
 * style and a stack of colours; text is added to the last run as long as the style stays the same.
 * Measuring decodes UTF-8 and sums the advances, and WrapText makes its fitting decisions with
 * that same measure. The measuring and wrapping functions know nothing of tags, so markup passed
 * to them counts as ordinary characters.
 */
#include "platform/ui/markup.h"

#include <algorithm>
#include <array>

namespace platform::ui {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes two digits per channel, so six digits leave out[3] as the caller set it: "FF8000" gives 1,
// about 0.502 and 0. The digits must not exceed eight, as out has four slots. On failure earlier
// channels may already be overwritten.
bool ParseHex(std::string_view digits, std::array<float, 4>& out) {
  size_t channels = digits.size() / 2;
  for (size_t i = 0; i < channels; ++i) {
    int hi = HexValue(digits[i * 2]);
    int lo = HexValue(digits[i * 2 + 1]);
    if (hi < 0 || lo < 0) return false;
    out[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return true;
}

// The style in force at the scan position. The flags are switches, not counters: after "[b][b]" a
// single "[/b]" ends bold. Only colours nest.
struct Style {
  std::optional<Color> color;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
};

// Reads a tag at text[i] == '['; returns its length (0: not a tag) and applies it.
size_t ReadTag(std::string_view text, size_t i, Style& style, std::vector<Color>& colors,
               bool& literal_bracket) {
  std::string_view rest = text.substr(i);
  literal_bracket = false;
  // Has to come before the search for ']': the general path would find "[" as the tag's content,
  // reject it and show all three characters.
  if (rest.starts_with("[[]")) {
    literal_bracket = true;
    return 3;
  }
  size_t close = rest.find(']');
  // The longest tag is '[' with eight hex digits, which puts ']' at index 9.
  if (close == std::string_view::npos || close > 9) return 0;
  std::string_view inner = rest.substr(1, close - 1);
  if (inner == "-") {
    // After "[FF0000][00FF00]" one "[-]" returns to red and a second to no markup colour; further
    // ones change nothing.
    if (!colors.empty()) colors.pop_back();
    style.color = colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
    return close + 1;
  }
  struct Flag {
    std::string_view on, off;
    bool Style::*field;
  };
  static constexpr Flag kFlags[] = {{"b", "/b", &Style::bold},
                                    {"i", "/i", &Style::italic},
                                    {"u", "/u", &Style::underline},
                                    {"s", "/s", &Style::strike}};
  for (const Flag& f : kFlags) {
    if (inner == f.on || inner == f.off) {
      style.*(f.field) = inner == f.on;
      return close + 1;
    }
  }
  if (inner.size() == 6 || inner.size() == 8) {
    std::array<float, 4> c{1, 1, 1, 1};
    // Six digits keep this inherited alpha: green in "[FF000080][00FF00]" gets 128/255. Eight
    // digits overwrite it.
    c[3] = colors.empty() ? 1.0f : colors.back().a;
    // Fails before the stack or style is touched, so "[player]" stays text. "[decade]" consists of
    // hex digits and is read as a colour.
    if (!ParseHex(inner, c)) return 0;
    Color color{c[0], c[1], c[2], c[3]};
    colors.push_back(color);
    style.color = color;
    return close + 1;
  }
  return 0;
}

bool SameStyle(const TextRun& run, const Style& s) {
  return run.color == s.color && run.bold == s.bold && run.italic == s.italic &&
         run.underline == s.underline && run.strike == s.strike;
}

// Also covers the zero-width space, the joiner and a variation selector, which take no room of
// their own.
bool IsCombining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200B || c == 0x200D || c == 0xFE0F;
}

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) ||
         (c >= 0x20000 && c <= 0x3FFFD);
}

float Advance(char32_t c, int font_size) {
  if (IsCombining(c)) return 0;
  if (c == ' ' || c == '\t') return static_cast<float>(font_size) * 0.25f;
  if (IsWide(c)) return static_cast<float>(font_size);
  return static_cast<float>(font_size) * 0.5f;
}

// Byte length of the UTF-8 sequence at text[i] (1 for a stray byte).
size_t SequenceLength(std::string_view text, size_t i) {
  auto b = static_cast<unsigned char>(text[i]);
  // The lead byte's high bits give the length. A sequence cut off by the end of the text or
  // lacking a continuation byte counts as 1, so callers always move forward.
  size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  if (i + n > text.size()) return 1;
  for (size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    size_t n = SequenceLength(text, i);
    char32_t c;
    if (n == 1) {
      c = b < 0x80 ? b : 0xFFFD;
    } else {
      // The mask keeps the payload bits of the lead byte, 0x1F for two bytes down to 0x07 for
      // four. C3 A9 becomes 0x03 shifted by 6 plus 0x29, which is U+00E9.
      c = b & (0x7F >> n);
      for (size_t k = 1; k < n; ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    out.push_back(c);
    i += n;
  }
  return out;
}

std::vector<TextRun> ParseMarkup(std::string_view text) {
  std::vector<TextRun> runs;
  Style style;
  std::vector<Color> colors;
  auto append = [&](std::string_view piece) {
    // Tags with nothing between them, such as "[b][/b]", leave no empty run.
    if (piece.empty()) return;
    if (runs.empty() || !SameStyle(runs.back(), style)) {
      runs.push_back(
          {std::string(), style.color, style.bold, style.italic, style.underline, style.strike});
    }
    runs.back().text += piece;
  };
  size_t start = 0;
  for (size_t i = 0; i < text.size();) {
    if (text[i] != '[') {
      ++i;
      continue;
    }
    // The text before the bracket must be stored first, because ReadTag changes the style it
    // belongs to.
    append(text.substr(start, i - start));
    bool literal = false;
    size_t length = ReadTag(text, i, style, colors, literal);
    if (length == 0) {
      // The bracket becomes the start of the next piece, so it is output with the text that
      // follows.
      start = i;
      ++i;
      continue;
    }
    if (literal) append("[");
    i += length;
    start = i;
  }
  append(text.substr(start));
  return runs;
}

std::string StripMarkup(std::string_view text) {
  std::string out;
  for (const TextRun& run : ParseMarkup(text)) out += run.text;
  return out;
}

std::string EscapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '[') {
      out += "[[]";
    } else {
      out += c;
    }
  }
  return out;
}

float MeasureLineWidth(std::string_view line, int font_size, int spacing_x) {
  float width = 0;
  int visible = 0;
  for (char32_t c : DecodeUtf8(line)) {
    float a = Advance(c, font_size);
    // A combining mark adds neither width nor spacing. Three letters at size 20 with spacing 2
    // measure 3 * 10 + 2 * 2 = 34.
    if (a <= 0) continue;
    width += a;
    ++visible;
  }
  if (visible > 1) width += static_cast<float>(spacing_x * (visible - 1));
  return width;
}

Vec2 MeasureText(const std::vector<std::string>& lines, int font_size, int spacing_x,
                 int spacing_y) {
  // Without this, n - 1 would be -1 and the height would come out as -spacing_y.
  if (lines.empty()) return {};
  float width = 0;
  for (const std::string& line : lines) {
    width = std::max(width, MeasureLineWidth(line, font_size, spacing_x));
  }
  auto n = static_cast<float>(lines.size());
  float height = n * static_cast<float>(font_size) + (n - 1) * static_cast<float>(spacing_y);
  return {width, height};
}

std::vector<std::string> WrapText(std::string_view text, float max_width, int font_size,
                                  int spacing_x) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (true) {
    size_t end = text.find('\n', pos);
    std::string_view paragraph =
        text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    // An empty paragraph stays as an empty line, so "a", two line breaks and "b" make three lines.
    if (max_width <= 0 || MeasureLineWidth(paragraph, font_size, spacing_x) <= max_width) {
      lines.emplace_back(paragraph);
    } else {
      std::string line;
      size_t i = 0;
      while (i < paragraph.size()) {
        // The next word with the spaces before it.
        size_t word_end = i;
        while (word_end < paragraph.size() && paragraph[word_end] == ' ') ++word_end;
        while (word_end < paragraph.size() && paragraph[word_end] != ' ') ++word_end;
        std::string_view word = paragraph.substr(i, word_end - i);
        std::string candidate = line + std::string(word);
        // An empty line accepts a word of whatever width; the loop below then splits it.
        if (line.empty() || MeasureLineWidth(candidate, font_size, spacing_x) <= max_width) {
          line = std::move(candidate);
        } else {
          lines.push_back(std::move(line));
          // Spaces are dropped only where the line breaks; elsewhere they stay in front of their
          // word.
          size_t first = word.find_first_not_of(' ');
          line = std::string(first == std::string_view::npos ? "" : word.substr(first));
        }
        // A word wider than a line: break it between characters.
        while (MeasureLineWidth(line, font_size, spacing_x) > max_width) {
          size_t cut = 0;
          size_t next = 0;
          while (next < line.size()) {
            size_t n = SequenceLength(line, next);
            // Steps by whole UTF-8 sequences and takes at least one, so each cut makes progress.
            // At size 20 and max_width 35, "abcdefg" becomes "abc", "def" and "g".
            if (cut > 0 && MeasureLineWidth(std::string_view(line).substr(0, next + n), font_size,
                                            spacing_x) > max_width) {
              break;
            }
            next += n;
            cut = next;
          }
          if (cut == 0 || cut >= line.size()) break;
          lines.push_back(line.substr(0, cut));
          // The remainder stays open, so the next word can still join it.
          line = line.substr(cut);
        }
        i = word_end;
      }
      lines.push_back(std::move(line));
    }
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return lines;
}

}  // namespace platform::ui
