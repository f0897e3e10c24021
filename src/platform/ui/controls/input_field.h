#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"

namespace platform::ui {

enum class InputType { kStandard, kPassword };
// What typing may add: anything; digits with one leading '-'; a number with one '.'; letters and
// digits; lower-case letters, digits and '_'; letters and spaces.
enum class Validation { kNone, kInteger, kFloat, kAlphanumeric, kUsername, kName };

// A text entry. A tap selects it (the input module's keyboard focus); typed text goes in at the
// end, "\b" removes the last character and "\n" submits (a multi-line field takes it as a line
// break). `character_limit` counts characters, not bytes. The label shows the value, escaped so
// that typed brackets show literally, or dots for a password, or `default_text` while empty and
// not selected.
class InputField : public Component, public PointerHandler {
 public:
  Ref<Label> label;
  std::string default_text;
  int character_limit = 0;  // 0: no limit
  InputType input_type = InputType::kStandard;
  Validation validation = Validation::kNone;
  bool multi_line = false;
  std::function<void()> on_change;
  std::function<void()> on_submit;

  const std::string& value() const { return value_; }
  // Sets the text (cut to the limit); on_change runs when it changed.
  void set_value(std::string value);
  bool is_selected() const { return selected_; }

  // The field whose handler is running.
  static InputField* current();

  void OnClick(const PointerEvent& event) override;
  void OnSelect(bool selected) override;
  void OnText(std::string_view text) override;

 protected:
  void Awake() override;

 private:
  void Append(std::string_view text);
  bool Accepts(char32_t c, const std::string& so_far) const;
  void UpdateLabel();
  void Notify(std::function<void()>& handler);
  std::string value_;
  bool selected_ = false;
};

}  // namespace platform::ui
