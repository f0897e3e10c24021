/*
 * Keeps a bounded queue of paragraphs and rebuilds the label's whole text from it after each
 * change.
 */
#include "platform/ui/controls/text_list.h"

namespace platform::ui {

void TextList::Add(std::string paragraph) {
  paragraphs_.push_back(std::move(paragraph));
  // A paragraph_history of 0 or less switches trimming off, so everything is kept.
  while (paragraph_history > 0 && static_cast<int>(paragraphs_.size()) > paragraph_history) {
    paragraphs_.pop_front();
  }
  Show();
}

void TextList::Clear() {
  paragraphs_.clear();
  Show();
}

void TextList::Show() {
  Label* l = label.get();
  if (!l) return;
  std::string text;
  for (const std::string& p : paragraphs_) {
    if (!text.empty()) text += '\n';
    text += p;
  }
  l->set_text(std::move(text));
}

}  // namespace platform::ui
