#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Sort direction of Tool::SapXep: every value but ASCENDING sorts descending.
enum class Dir : std::int32_t { ASCENDING = 0, DECENDING = 1, ACCENDINGValue = 2 };

// Small services of the screens and tables: toasts, analytics events, random integers, sorting,
// decryption of enciphered server texts, and object creation from templates.
class Tool {
 public:
  // Hands a non-empty text to the toast panel, which queues it and shows it for `seconds`.
  static void ShowToast(std::string_view text, float seconds);

  // Replaces `items` by its items sorted by `key`, stably (equal keys keep their order).
  template <typename T, typename KeyFn>
  static void SapXep(std::vector<T>& items, KeyFn key, Dir dir) {
    std::vector<T> sorted = items;
    if (dir == Dir::ASCENDING) {
      std::stable_sort(sorted.begin(), sorted.end(),
                       [&](const T& a, const T& b) { return key(a) < key(b); });
    } else {
      std::stable_sort(sorted.begin(), sorted.end(),
                       [&](const T& a, const T& b) { return key(b) < key(a); });
    }
    items = std::move(sorted);
  }
};

}  // namespace core
