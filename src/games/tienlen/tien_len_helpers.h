#pragma once

// Small helpers the Tien Len and Sam seats and tables share: showing and hiding parts that may
// be absent, the label colours, lenient reads of server keys and the sounds.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/ui/hien.h"
#include "core/ui/sounds_manager.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/doc_khoa.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace games::tienlen::helpers {

inline constexpr platform::engine::Color kTrang{1, 1, 1, 1};
inline constexpr platform::engine::Color kVang{1, 0.9215686f, 0.0156863f, 1};

constexpr int32_t Tag(net::HanhDong tag) { return static_cast<int32_t>(tag); }

// Keys are read leniently (absent or of the wrong type gives nothing, logged once) and parts
// that may be absent are shown and hidden through the shared helpers.
using core::Hien;
using net::Doc;
using net::DocMang;

using Clip = core::Sounds_Manager::OptionalClip core::Sounds_Manager::*;

inline void PhatAm(Clip clip) {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->*clip);
}

// The clip `name` followed by a random number below `count`.
inline void PhatAmNgauNhien(std::string_view name, int count) {
  if (auto* sounds = core::Sounds_Manager::Instance()) {
    core::Sounds_Manager::Play(sounds->PlayRandom(name, count));
  }
}

}  // namespace games::tienlen::helpers
