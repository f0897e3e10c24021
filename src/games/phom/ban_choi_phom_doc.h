#pragma once

// Readers of the Phom table's server keys, shared by the table's source files. Each read logs what
// it skips once and never throws.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/sounds_manager.h"
#include "games/phom/phom_enums.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/doc_khoa.h"
#include "platform/engine/log.h"
#include "platform/messaging/value.h"

namespace games::phom {

inline bool LaSoBai(int64_t n) { return n >= 0 && n <= 51; }

using net::Doc;
using net::DocMang;
using net::DocMangInt;

// The rows of a JSON `DsLaBaiNguoiChoi` text. A missing key or a text that does not decode gives
// no rows; card numbers outside 0..51 stay in their row for the caller to skip.
std::vector<std::vector<int32_t>> DocHangBai(const platform::messaging::ParameterTable& p,
                                             uint8_t key, net::HanhDong tag);
// A JSON list of `DsLaBaiNguoiChoi` (the melds of each player).
std::vector<DsLaBaiNguoiChoi> DocCacBoPhom(const platform::messaging::ParameterTable& p,
                                           uint8_t key, net::HanhDong tag);

// The lay-off records of a JSON text (a text that does not decode gives none, with a log line).
std::vector<table::DuLieuGuiBai> DocGuiBai(const platform::messaging::ParameterTable& p,
                                           uint8_t key, net::HanhDong tag);

using Clip = core::Sounds_Manager::OptionalClip core::Sounds_Manager::*;
inline void Phat(Clip clip) {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->*clip);
}

}  // namespace games::phom
