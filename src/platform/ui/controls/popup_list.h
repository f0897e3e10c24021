#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"

namespace platform::ui {

// A drop-down choice: entries of text, each with optional data (an enumeration value, an amount).
// A tap opens the list; choosing an entry closes it and sets the value. Setting the value updates
// the caption label at once and runs `on_change` (synchronously, current() naming the list) when
// the value changed.
class PopupList : public Component, public PointerHandler {
 public:
  struct Item {
    std::string text;
    std::any data;
  };

  Ref<Label> caption;
  std::function<void()> on_change;

  const std::vector<Item>& items() const { return items_; }
  void AddItem(std::string text, std::any data = {});
  void Clear();

  const std::string& value() const { return value_; }
  void set_value(std::string value);
  // The index of the entry showing the value (nullopt when none does).
  std::optional<size_t> selected_index() const;
  // The data of the entry showing the value (nullptr when none).
  const std::any* data() const;
  template <typename T>
  std::optional<T> data_as() const {
    const std::any* d = data();
    if (!d) return std::nullopt;
    if (const T* t = std::any_cast<T>(d)) return *t;
    return std::nullopt;
  }

  bool is_open() const { return open_; }
  void Show() { open_ = true; }
  void Close() { open_ = false; }
  // Chooses an entry of the open (or closed) list, as a tap on it would.
  void Select(size_t index);

  static PopupList* current();

  void OnClick(const PointerEvent& event) override;

 private:
  std::vector<Item> items_;
  std::string value_;
  bool open_ = false;
};

}  // namespace platform::ui
