#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/markup.h"
#include "platform/ui/widget.h"

namespace platform::ui {

enum class Alignment { kAutomatic, kLeft, kCenter, kRight, kJustified };
enum class EffectStyle { kNone, kShadow, kOutline, kOutline8 };

// How a label fits its text to its size.
enum class Overflow {
  kShrinkContent,  // wraps at the width, and lowers the font size until the text fits the height
  kClampContent,   // wraps at the width and drops the lines below the height
  kResizeFreely,   // no wrapping; the size becomes the printed size (the default)
  kResizeHeight,   // wraps at the width; the height becomes the printed height
  // One line, never wrapped: lowers the font size until the line fits the width and the height
  // (a caption on a button of fixed size).
  kShrinkToFit,
};

// The font of money labels drawn in coloured glyphs: their text has every character followed by
// "vang" (yellow), "den" (black) or "xanh" (green); "gopga" is the kitty symbol.
inline constexpr std::string_view kColourGlyphFont = "ColourGlyphs";

// Text on screen: UTF-8 text with inline markup (see ParseMarkup), a font size, alignment, an
// effect (shadow or outline) with its colour, an optional vertical gradient, and the size the
// text prints at by the toolkit's deterministic measure. The layout is recomputed at once
// whenever something it depends on changes, so the printed size can be read right after a set.
class Label : public Widget {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string text);

  int font_size() const { return font_size_; }
  void set_font_size(int size);
  // After shrinking (kShrinkContent), else the font size.
  int final_font_size() const { return final_font_size_; }

  Alignment alignment() const { return alignment_; }
  void set_alignment(Alignment alignment) { alignment_ = alignment; }
  // kAutomatic follows the pivot: left, centre or right.
  Alignment effective_alignment() const;

  Overflow overflow() const { return overflow_; }
  void set_overflow(Overflow overflow);
  // 0: any number of lines.
  int max_line_count() const { return max_line_count_; }
  void set_max_line_count(int count);
  int spacing_x() const { return spacing_x_; }
  int spacing_y() const { return spacing_y_; }
  void set_spacing(int x, int y);
  // Markup is read when on (the default); off shows the text as it stands.
  bool support_encoding() const { return support_encoding_; }
  void set_support_encoding(bool on);

  // The font the text is drawn in; empty: the window's typeface. kColourGlyphFont marks text
  // encoded for a colour-glyph font: every character followed by its colour word.
  std::string font;

  EffectStyle effect_style = EffectStyle::kNone;
  Color effect_color{0, 0, 0, 1};
  Vec2 effect_distance{1, 1};
  bool apply_gradient = false;
  Color gradient_top{1, 1, 1, 1};
  Color gradient_bottom{0.7f, 0.7f, 0.7f, 1};

  // The styled stretches of the text (after markup, before wrapping).
  const std::vector<TextRun>& runs() const { return runs_; }
  // The lines as printed (markup removed, wrapped, clamped).
  const std::vector<std::string>& printed_lines() const { return lines_; }
  // The printed lines joined by line breaks.
  std::string printed_text() const;
  // Width and height of the printed text in widget units.
  Vec2 printed_size() const { return printed_size_; }
  // Whether the whole text fits (false when clamped lines were dropped).
  bool fits() const { return fits_; }
  // The colour of a run as drawn: its markup colour (or the label's) tinted by the label's colour.
  Color RunColor(const TextRun& run) const;

  // Recomputes the layout now (setters already do; nothing is done when nothing it reads
  // changed since the last layout).
  void ProcessText();
  // Sets the size to the printed size.
  void MakePixelPerfect() override;

 protected:
  void Awake() override;
  void OnResize() override;

 private:
  std::string text_;
  int font_size_ = 20;
  int final_font_size_ = 20;
  Alignment alignment_ = Alignment::kAutomatic;
  Overflow overflow_ = Overflow::kResizeFreely;
  int max_line_count_ = 0;
  int spacing_x_ = 0;
  int spacing_y_ = 0;
  bool support_encoding_ = true;

  // Something the layout reads changed: lay it out again.
  void Relayout() {
    stale_ = true;
    ProcessText();
  }

  std::vector<TextRun> runs_;
  std::vector<std::string> lines_;
  Vec2 printed_size_;
  bool fits_ = true;
  bool processing_ = false;
  bool laid_out_ = false;  // ProcessText has run
  bool stale_ = true;      // something the layout reads changed since it last ran
};

}  // namespace platform::ui
