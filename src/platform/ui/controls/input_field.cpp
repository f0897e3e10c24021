/*
 * Holds the text of an input field, filters what is typed and keeps a label showing it. OnText
 * splits typed text at line ends, Append checks it character by character, and set_value stores
 * the result, refreshes the label and runs on_change. Text is kept as UTF-8, but limits and
 * deletions count decoded code points, so it is decoded and encoded again where needed.
 */
#include "platform/ui/controls/input_field.h"

#include "platform/engine/world.h"
#include "platform/ui/input.h"
#include "platform/ui/markup.h"

namespace platform::ui {
namespace {

InputField* g_current_field = nullptr;

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

// Writes one code point as UTF-8: U+00E9 takes the second branch and gives the bytes C3 A9.
std::string Encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

InputField* InputField::current() { return g_current_field; }

void InputField::Awake() { UpdateLabel(); }

void InputField::Notify(std::function<void()>& handler) {
  if (!handler) return;
  InputField* previous = g_current_field;
  g_current_field = this;
  // The handler runs from a copy, so it may assign a new function to the member it was started
  // from.
  auto copy = handler;
  copy();
  g_current_field = previous;
}

void InputField::set_value(std::string value) {
  // The limit counts code points, not bytes: with a limit of 3, "héllo" is cut to "hél", which is
  // 4 bytes long. Validation is not applied here, only in Append.
  if (character_limit > 0) {
    auto chars = DecodeUtf8(value);
    if (static_cast<int>(chars.size()) > character_limit) {
      std::string cut;
      for (int i = 0; i < character_limit; ++i) cut += Encode(chars[static_cast<size_t>(i)]);
      value = std::move(cut);
    }
  }
  // An unchanged value does not notify, so a handler that writes the same text back does not loop.
  if (value == value_) {
    UpdateLabel();
    return;
  }
  value_ = std::move(value);
  NoteContentChange();
  UpdateLabel();
  Notify(on_change);
}

bool InputField::Accepts(char32_t c, const std::string& so_far) const {
  switch (validation) {
    case Validation::kNone:
      return true;
    case Validation::kInteger:
      return IsDigit(c) || (c == '-' && so_far.empty());
    case Validation::kFloat:
      return IsDigit(c) || (c == '-' && so_far.empty()) ||
             (c == '.' && so_far.find('.') == std::string::npos);
    case Validation::kAlphanumeric:
      return IsAsciiLetter(c) || IsDigit(c);
    case Validation::kUsername:
      return (c >= 'a' && c <= 'z') || IsDigit(c) || c == '_';
    case Validation::kName:
      // From 0xC0 upward everything passes, which admits accented letters and other scripts
      // without further checks.
      return c == ' ' || IsAsciiLetter(c) || c >= 0xC0;
  }
  return true;
}

void InputField::Append(std::string_view text) {
  std::string next = value_;
  int count = static_cast<int>(DecodeUtf8(next).size());
  for (char32_t c : DecodeUtf8(text)) {
    if (c == '\b') {
      auto chars = DecodeUtf8(next);
      if (!chars.empty()) {
        chars.pop_back();
        next.clear();
        for (char32_t k : chars) next += Encode(k);
        --count;
      }
      continue;
    }
    if (c < 0x20 && c != '\n') continue;
    // Skipping instead of stopping lets a later backspace still count: with a limit of 3, "abc"
    // followed by d, backspace, e becomes "abe".
    if (character_limit > 0 && count >= character_limit) continue;
    char32_t checked = c;
    // Lower-casing has to come before Accepts, which takes only small letters for user names.
    if (validation == Validation::kUsername && checked >= 'A' && checked <= 'Z') {
      checked = checked - 'A' + 'a';
    }
    // The check runs against the text built so far, so typing "1.2.3" at once into an empty kFloat
    // field gives "1.23".
    if (checked != '\n' && !Accepts(checked, next)) continue;
    next += Encode(checked);
    ++count;
  }
  set_value(std::move(next));
}

void InputField::OnText(std::string_view text) {
  size_t start = 0;
  // After a closing line end, start equals the size: the last piece is empty and the loop ends.
  // "ab\ncd" appends "ab", submits, then appends "cd".
  while (start <= text.size()) {
    size_t enter = multi_line ? std::string_view::npos : text.find('\n', start);
    std::string_view piece =
        text.substr(start, enter == std::string_view::npos ? enter : enter - start);
    if (!piece.empty()) Append(piece);
    if (enter == std::string_view::npos) break;
    Notify(on_submit);
    start = enter + 1;
  }
}

void InputField::OnClick(const PointerEvent&) { Input::Of(world()).Select(&object()); }

void InputField::OnSelect(bool selected) {
  selected_ = selected;
  UpdateLabel();
}

void InputField::UpdateLabel() {
  Label* l = label.get();
  if (!l) return;
  if (value_.empty() && !selected_) {
    l->set_text(default_text);
    return;
  }
  if (input_type == InputType::kPassword) {
    // One asterisk stands for each code point, so the byte length of accented letters does not
    // show.
    l->set_text(std::string(DecodeUtf8(value_).size(), '*'));
    return;
  }
  // Only the label's copy is escaped; value_ keeps the text as entered.
  l->set_text(l->support_encoding() ? EscapeMarkup(value_) : value_);
}

}  // namespace platform::ui
