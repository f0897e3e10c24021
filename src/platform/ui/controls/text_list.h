#pragma once

#include <deque>
#include <string>

#include "platform/engine/component.h"
#include "platform/ui/label.h"

namespace platform::ui {

// A scrolling list of text paragraphs (a chat log) shown in a label, newest last. Paragraphs may
// carry markup; text from other players must be escaped by the caller (EscapeMarkup). The oldest
// paragraphs go once there are more than `paragraph_history`.
class TextList : public Component {
 public:
  Ref<Label> label;
  int paragraph_history = 100;

  void Add(std::string paragraph);
  void Clear();
  const std::deque<std::string>& paragraphs() const { return paragraphs_; }

 private:
  void Show();
  std::deque<std::string> paragraphs_;
};

}  // namespace platform::ui
