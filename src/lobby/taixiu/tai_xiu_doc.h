#pragma once

// What the dice game's files share to read its messages and show its layout objects: the key
// reader (typed keys that log once and read as none when missing or of another type) and the
// show/hide helper of every table and screen, sides checked against the three the game knows, and
// a label's text.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/enums.h"
#include "core/ui/hien.h"
#include "lobby/taixiu/tai_xiu_rules.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/doc_khoa.h"
#include "net/tham_so.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/messaging/value.h"
#include "platform/ui/label.h"

namespace lobby::taixiu {

using platform::messaging::ParameterTable;

inline int32_t Tag(net::HanhDong h) { return static_cast<int32_t>(h); }

using core::DangHien;
using core::Hien;
using net::Doc;
using net::DocMang;

// A side key: nullopt (logged) when it is missing, of another type or not a side.
template <class Key>
std::optional<CuaTaiXiu> DocCuaKey(const ParameterTable& p, Key key, net::HanhDong tag) {
  const auto wire = Doc<int64_t>(p, key, tag);
  if (!wire) return std::nullopt;
  const auto side = DocCua(*wire);
  if (!side) {
    net::detail::Skipped(Tag(tag), "key " + std::to_string(net::KeyOf(key)) + " is no side");
  }
  return side;
}

inline void BoQua(net::HanhDong tag, const std::string& what) {
  net::detail::Skipped(Tag(tag), what);
}

inline void Chu(const platform::engine::Ref<platform::ui::Label>& label, std::string text) {
  if (label) label->set_text(std::move(text));
}

}  // namespace lobby::taixiu
