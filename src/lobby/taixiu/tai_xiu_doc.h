#pragma once

// Reading the dice game's messages and showing its layout objects: typed keys that log once and
// read as none when missing or of another type, sides checked against the three the game knows.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/enums.h"
#include "lobby/taixiu/tai_xiu_rules.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/messaging/value.h"
#include "platform/ui/label.h"

namespace lobby::taixiu {

using platform::messaging::ParameterTable;

inline int32_t Tag(net::HanhDong h) { return static_cast<int32_t>(h); }

template <class T>
std::optional<T> Doc(const ParameterTable& p, uint8_t key, net::HanhDong tag) {
  return net::detail::Read<T>(p, key, Tag(tag));
}

inline std::vector<int64_t> Mang(const ParameterTable& p, uint8_t key, net::HanhDong tag) {
  return net::detail::ReadIntegers(p, key, Tag(tag)).value_or(std::vector<int64_t>{});
}

// A side key: nullopt (logged) when it is missing, of another type or not a side.
inline std::optional<CuaTaiXiu> DocCuaKey(const ParameterTable& p, uint8_t key, net::HanhDong tag) {
  const auto wire = Doc<int64_t>(p, key, tag);
  if (!wire) return std::nullopt;
  const auto side = DocCua(*wire);
  if (!side) net::detail::Skipped(Tag(tag), "key " + std::to_string(key) + " is no side");
  return side;
}

inline void BoQua(net::HanhDong tag, const std::string& what) {
  net::detail::Skipped(Tag(tag), what);
}

inline void Hien(const platform::engine::Ref<platform::engine::Object>& object, bool on) {
  if (object) object->SetActive(on);
}
template <class W>
void Hien(const platform::engine::Ref<W>& widget, bool on) {
  if (widget) widget->object().SetActive(on);
}
inline bool DangHien(const platform::engine::Ref<platform::engine::Object>& object) {
  return object && object->active_self();
}
inline void Chu(const platform::engine::Ref<platform::ui::Label>& label, std::string text) {
  if (label) label->set_text(std::move(text));
}

}  // namespace lobby::taixiu
