#pragma once

// Reading the Xoc Dia messages: typed keys that log once and read as none when missing or of
// another type, integer arrays of any width, and the skip log of a step.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/tham_so.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/messaging/value.h"

namespace games::bettables::xoc_dia {

template <class T, class Key>
std::optional<T> Doc(const platform::messaging::ParameterTable& p, Key key, net::HanhDong tag) {
  return net::detail::Read<T>(p, static_cast<uint8_t>(key), static_cast<int32_t>(tag));
}

template <class Key>
std::vector<int64_t> Mang(const platform::messaging::ParameterTable& p, Key key,
                          net::HanhDong tag) {
  return net::detail::ReadIntegers(p, static_cast<uint8_t>(key), static_cast<int32_t>(tag))
      .value_or(std::vector<int64_t>{});
}

inline void BoQua(net::HanhDong tag, std::string_view what) {
  net::detail::Skipped(static_cast<int32_t>(tag), what);
}

inline void AnLoading() { net::detail::HideLoading(); }

}  // namespace games::bettables::xoc_dia

namespace games::bettables {

// Shows or hides an object of the layout, or a widget's object; an absent one is left alone.
inline void Hien(const platform::engine::Ref<platform::engine::Object>& object, bool on) {
  if (object) object->SetActive(on);
}
template <class W>
void Hien(const platform::engine::Ref<W>& widget, bool on) {
  if (widget) widget->object().SetActive(on);
}

}  // namespace games::bettables

namespace games::bettables::xoc_dia {

}  // namespace games::bettables::xoc_dia
