#pragma once

// The rows of the fixed layout tables that the base table, the base seat and the HUD read, per
// game and client seat index. A game or index without a row reads as none (or 0 seats), never a
// failure, so a server value out of range is skipped by the caller.

#include <optional>
#include <string>

#include "core/enums.h"
#include "platform/engine/math.h"

namespace table {

using platform::engine::Vec3;

// Where the parts of one seat stand at one client seat index. The optional places exist only for
// the games whose seats carry that part.
struct ViTriGhe {
  Vec3 ViTriPlayer;   // the seat view, under the table's seat area
  Vec3 ViTriVatPham;  // the level badge and the ready mark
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
  // The seat template of the game ("TLMN_Player" ...); empty for a game without one.
  static std::string MauGhe(core::EnumGameId game);
  // The game's display name (looked up when the tables were built).
  static std::string TenGame(core::EnumGameId game);
  // Where the user's seat stands, and the scale of its information area, while the user plays.
  static std::optional<Vec3> ViTriKhiDangChoi(core::EnumGameId game);
  static std::optional<Vec3> TiLeKhiDangChoi(core::EnumGameId game);
};

}  // namespace table
