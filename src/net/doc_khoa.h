#pragma once

// Reading the keys of a game server's reply or event: one reader for every table and screen. A
// key that is missing or of another type reads as nullopt and is logged once per message tag and
// key, so a misbehaving server never stops a handler; integer reads accept any width that fits.

#include <cstdint>
#include <optional>
#include <vector>

#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "platform/messaging/value.h"

namespace net {

// `key` is a byte or any of the key enumerations (ThamSo*); `tag` names the message in the log.
template <class T, class Key>
std::optional<T> Doc(const platform::messaging::ParameterTable& p, Key key, HanhDong tag) {
  return detail::Read<T>(p, static_cast<uint8_t>(key), static_cast<int32_t>(tag));
}

// An optional key: absent reads as nullopt without a log line; present of another type is logged.
template <class T, class Key>
std::optional<T> DocNeuCo(const platform::messaging::ParameterTable& p, Key key, HanhDong tag) {
  if (!p.Has(static_cast<uint8_t>(key))) return std::nullopt;
  return Doc<T>(p, key, tag);
}

// An integer array of any element width, widened to 64 bits; empty when missing or mistyped.
template <class Key>
std::vector<int64_t> DocMang(const platform::messaging::ParameterTable& p, Key key,
                             HanhDong tag) {
  return detail::ReadIntegers(p, static_cast<uint8_t>(key), static_cast<int32_t>(tag))
      .value_or(std::vector<int64_t>{});
}

// An integer array of any element width held to 32 bits: an entry outside is skipped (logged
// once); empty when the key is missing or mistyped.
template <class Key>
std::vector<int32_t> DocMangInt(const platform::messaging::ParameterTable& p, Key key,
                                HanhDong tag) {
  return detail::ReadInt32s(p, static_cast<uint8_t>(key), static_cast<int32_t>(tag))
      .value_or(std::vector<int32_t>{});
}

}  // namespace net
