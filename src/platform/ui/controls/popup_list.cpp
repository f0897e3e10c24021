/*
 * Keeps text entries and the chosen text. The choice is stored as text, not as an index, so
 * selected_index and data search the entries each time and the first of several equal texts wins.
 * Select marks the list closed before it hands the text to set_value, so a change handler already
 * sees a closed list.
 */
#include "platform/ui/controls/popup_list.h"

#include "platform/engine/log.h"

namespace platform::ui {
namespace {
PopupList* g_current_list = nullptr;
}

void PopupList::AddItem(std::string text, std::any data) {
  items_.push_back({std::move(text), std::move(data)});
}

void PopupList::Clear() { items_.clear(); }

void PopupList::set_value(std::string value) {
  bool changed = value != value_;
  value_ = std::move(value);
  if (Label* l = caption.get()) l->set_text(value_);
  if (changed && on_change) {
    PopupList* previous = g_current_list;
    g_current_list = this;
    // Runs a copy, so a handler may replace on_change while it runs.
    auto handler = on_change;
    handler();
    g_current_list = previous;
  }
}

std::optional<size_t> PopupList::selected_index() const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].text == value_) return i;
  }
  return std::nullopt;
}

const std::any* PopupList::data() const {
  auto i = selected_index();
  return i ? &items_[*i].data : nullptr;
}

void PopupList::Select(size_t index) {
  if (index >= items_.size()) {
    LogWarning("ui", "popup list: no entry " + std::to_string(index));
    return;
  }
  open_ = false;
  set_value(items_[index].text);
}

PopupList* PopupList::current() { return g_current_list; }

void PopupList::OnClick(const PointerEvent&) { open_ = !open_; }

}  // namespace platform::ui
