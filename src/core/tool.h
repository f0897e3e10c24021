#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace platform::engine {
class Object;
}

namespace core {

// Sort direction of Tool::SapXep: every value but ASCENDING sorts descending.
enum class Dir : std::int32_t { ASCENDING = 0, DECENDING = 1, ACCENDINGValue = 2 };

// Small services of the screens and tables: toasts, analytics events, random integers, sorting,
// decryption of enciphered server texts, and object creation from templates.
class Tool {
 public:
  // Hands a non-empty text to the toast panel, which queues it and shows it for `seconds`.
  static void ShowToast(std::string_view text, float seconds);

  // Logs an analytics event, without or with one text parameter. After a social-network sign-in
  // the event also goes to the social network as an app event (its failures are ignored).
  static void LogEvent(std::string_view name);
  static void LogEventWithParame(std::string_view name, std::string_view parameter,
                                 std::string_view value);

  // Builds the template `template_name` under `parent`, at `local_position` with `scale`, a zero
  // scale meaning (1, 1, 1). nullptr (logged) when there is no such template or no world.
  static platform::engine::Object* TaoDoiTuong(std::string_view template_name,
                                               platform::engine::Object* parent,
                                               platform::engine::Vec3 scale,
                                               platform::engine::Vec3 local_position);
  // Destroys every child of `parent` (freed at the end of the frame), then asks the resources to
  // release what nothing uses any more.
  static void XoaDoiTuong(platform::engine::Object* parent);

  // A uniformly drawn integer from `min` up to but not including `max`, from the world's random
  // source (which tests seed or script). min == max gives min; min > max is a caller's error:
  // logged, and min is returned.
  static std::int32_t TuyChon(std::int32_t min, std::int32_t max);

  // Deciphers a Base64 text enciphered by the server: triple DES (two-key, ECB, PKCS#7) keyed by
  // the MD5 of the pass phrase from the client settings. std::nullopt when the text is not Base64,
  // its padding is invalid, or no pass phrase is configured.
  static std::optional<std::string> Decrypt(std::string_view base64);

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
