#pragma once

// Small pieces every bet table's handlers use: the project's key reader and show/hide helper
// under short names, the log line of a step that was skipped, lowering the loading indicator, and
// the table's sounds.

#include <string_view>

#include "core/ui/hien.h"
#include "core/ui/sounds_manager.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/doc_khoa.h"

namespace games::bettables {

using core::Hien;
using net::Doc;
using net::DocMang;
using net::HanhDong;

// Logs once per message and text that part of a message was skipped.
inline void BoQua(net::HanhDong tag, std::string_view what) {
  net::detail::Skipped(static_cast<int32_t>(tag), what);
}

inline void AnLoading() { net::detail::HideLoading(); }

// Plays one of the sound manager's clips, when there is a sound manager.
inline void Phat(core::Sounds_Manager::OptionalClip core::Sounds_Manager::*clip) {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->*clip);
}

// The sound of a bet landing.
inline void PhatCuoc() { Phat(&core::Sounds_Manager::cuoc); }

}  // namespace games::bettables
