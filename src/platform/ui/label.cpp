#include "platform/ui/label.h"

#include <cmath>

namespace platform::ui {

// Once the text has been laid out, the setters lay it out again only when they change something
// the layout reads: a money count sets the same text many frames running. Until then a setter
// lays it out whatever it sets (a new label's size is the widget's default, not its text's).
// The layout is a function of the text, the settings below and the widget's size, so a layout
// asked for when none of them changed since the last one (the one of Awake, after a builder's
// setters, or a caller's ProcessText) would leave everything as it is, and is skipped.
void Label::set_text(std::string text) {
  if (laid_out_ && text == text_) return;
  NoteContentChange();
  text_ = std::move(text);
  Relayout();
}

void Label::set_font_size(int size) {
  size = std::max(size, 1);
  if (laid_out_ && size == font_size_) return;
  font_size_ = size;
  Relayout();
}

Alignment Label::effective_alignment() const {
  if (alignment_ != Alignment::kAutomatic) return alignment_;
  float x = pivot_offset().x;
  return x < 0.25f ? Alignment::kLeft : x > 0.75f ? Alignment::kRight : Alignment::kCenter;
}

void Label::set_overflow(Overflow overflow) {
  if (laid_out_ && overflow == overflow_) return;
  overflow_ = overflow;
  Relayout();
}

void Label::set_max_line_count(int count) {
  count = std::max(count, 0);
  if (laid_out_ && count == max_line_count_) return;
  max_line_count_ = count;
  Relayout();
}

void Label::set_spacing(int x, int y) {
  if (laid_out_ && x == spacing_x_ && y == spacing_y_) return;
  spacing_x_ = x;
  spacing_y_ = y;
  Relayout();
}

void Label::set_support_encoding(bool on) {
  if (laid_out_ && on == support_encoding_) return;
  support_encoding_ = on;
  Relayout();
}

std::string Label::printed_text() const {
  std::string out;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (i) out += '\n';
    out += lines_[i];
  }
  return out;
}

Color Label::RunColor(const TextRun& run) const {
  return run.color ? Multiply(*run.color, color()) : color();
}

void Label::Awake() {
  ProcessText();
  Widget::Awake();
}

void Label::OnResize() {
  // The layout's own resize (kResizeFreely, kResizeHeight) leaves the layout as it is.
  if (processing_) return;
  Relayout();
}

void Label::ProcessText() {
  if (processing_ || !stale_) return;
  processing_ = true;
  laid_out_ = true;
  if (support_encoding_) {
    runs_ = ParseMarkup(text_);
  } else {
    runs_.clear();
    if (!text_.empty()) {
      TextRun run;
      run.text = text_;
      runs_.push_back(std::move(run));
    }
  }
  std::string plain;
  for (const TextRun& run : runs_) plain += run.text;

  const auto width = static_cast<float>(this->width());
  const auto height = static_cast<float>(this->height());
  auto clamp_lines = [this](std::vector<std::string>& lines) {
    if (max_line_count_ > 0 && static_cast<int>(lines.size()) > max_line_count_) {
      lines.resize(static_cast<size_t>(max_line_count_));
      fits_ = false;
    }
  };
  fits_ = true;
  final_font_size_ = font_size_;
  switch (overflow_) {
    case Overflow::kResizeFreely:
      lines_ = WrapText(plain, 0, font_size_, spacing_x_);
      clamp_lines(lines_);
      break;
    case Overflow::kResizeHeight:
      lines_ = WrapText(plain, width, font_size_, spacing_x_);
      clamp_lines(lines_);
      break;
    case Overflow::kClampContent: {
      lines_ = WrapText(plain, width, font_size_, spacing_x_);
      clamp_lines(lines_);
      // Keep the lines that fit the height (at least one).
      while (lines_.size() > 1 &&
             MeasureText(lines_, font_size_, spacing_x_, spacing_y_).y > height) {
        lines_.pop_back();
        fits_ = false;
      }
      break;
    }
    case Overflow::kShrinkToFit: {
      lines_ = WrapText(plain, 0, font_size_, spacing_x_);
      clamp_lines(lines_);
      for (int size = font_size_; size >= 1; --size) {
        final_font_size_ = size;
        Vec2 s = MeasureText(lines_, size, spacing_x_, spacing_y_);
        if (s.y <= height && s.x <= width) break;
      }
      break;
    }
    case Overflow::kShrinkContent: {
      for (int size = font_size_; size >= 1; --size) {
        final_font_size_ = size;
        lines_ = WrapText(plain, width, size, spacing_x_);
        bool too_many = max_line_count_ > 0 && static_cast<int>(lines_.size()) > max_line_count_;
        Vec2 s = MeasureText(lines_, size, spacing_x_, spacing_y_);
        if (!too_many && s.y <= height && s.x <= width) break;
      }
      clamp_lines(lines_);
      break;
    }
  }
  if (plain.empty()) lines_.clear();
  printed_size_ = MeasureText(lines_, final_font_size_, spacing_x_, spacing_y_);
  if (overflow_ == Overflow::kResizeFreely) {
    SetDimensions(static_cast<int>(std::ceil(printed_size_.x)),
                  static_cast<int>(std::ceil(printed_size_.y)));
  } else if (overflow_ == Overflow::kResizeHeight) {
    set_height(static_cast<int>(std::ceil(printed_size_.y)));
  }
  stale_ = false;
  processing_ = false;
}

void Label::MakePixelPerfect() {
  SetDimensions(static_cast<int>(std::ceil(printed_size_.x)),
                static_cast<int>(std::ceil(printed_size_.y)));
}

}  // namespace platform::ui
