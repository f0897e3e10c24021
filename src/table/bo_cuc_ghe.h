#pragma once

// One seat's places from the layout tables: where the seat view and each of its parts stand at a
// client seat index of a game. A game or an index without a row reads as none (or 0 seats), so a
// server value out of range is skipped by the caller.

#include <optional>

#include "core/enums.h"
#include "platform/engine/math.h"

namespace table {

using platform::engine::Vec3;

struct ViTriGhe {
  Vec3 ViTriPlayer;   // the seat view, under the table's seat area
  Vec3 ViTriVatPham;  // the level badge and the ready mark
  // Only for the games whose seats carry that part.
  std::optional<Vec3> ViTriRemainCard;
  std::optional<Vec3> ListCardPositions;
  std::optional<Vec3> ViTriBaiDanh;
  std::optional<Vec3> ListCardPositions3;
  int PanelChatIndex = 0;  // which of the seat's two chat bubbles
};

struct BoCucGhe {
  // Client seat indexes of the game's layout row (0 for a game without one).
  static int SoViTri(core::EnumGameId game);
  static std::optional<ViTriGhe> ViTri(core::EnumGameId game, int client_index);
};

}  // namespace table
