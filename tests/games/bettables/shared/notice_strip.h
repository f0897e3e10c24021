#pragma once

// The notices on a bet table's own strip: the one shown, then those waiting behind it (none
// while the strip is hidden).
#include <string>
#include <vector>

#include "core/ui/panel_toast.h"
#include "games/bettables/shared/ban_choi_dat_cua.h"

namespace games::bettables::notice_strip {

inline std::vector<std::string> NoticesOn(const BanChoi_DatCua& board) {
  std::vector<std::string> out;
  const core::Panel_Toast* strip = board.ThongBaoBan.get();
  if (!strip || !strip->object().active_in_hierarchy()) return out;
  out.push_back(strip->lblContent ? strip->lblContent->text() : "");
  out.insert(out.end(), strip->hangDoi().begin(), strip->hangDoi().end());
  return out;
}

}  // namespace games::bettables::notice_strip
