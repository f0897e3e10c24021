// Small pieces the betting tables' hand, result and early-win handlers share.
#pragma once

#include <cstdint>
#include <vector>

#include "core/ui/sounds_manager.h"
#include "net/dispatch/reply_util.h"
#include "platform/messaging/value.h"

namespace games::poker {

// Plays one of the sound manager's clips, when there is a sound manager.
inline void Am(core::Sounds_Manager::OptionalClip core::Sounds_Manager::*clip) {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->*clip);
}

// A server array of integers as 32-bit values; missing or of another type reads as empty
// (logged by the reader under `tag`).
inline std::vector<int32_t> SoNguyen(const platform::messaging::ParameterTable& p, uint8_t key,
                                     int32_t tag) {
  std::vector<int32_t> out;
  if (auto v = net::detail::ReadIntegers(p, key, tag)) {
    for (int64_t x : *v) out.push_back(static_cast<int32_t>(x));
  }
  return out;
}

}  // namespace games::poker
