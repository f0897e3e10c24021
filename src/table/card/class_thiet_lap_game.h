#pragma once

// The fixed layout data of every game: seat positions and the places of a seat view's parts by
// client seat index, seat templates, game names, card sprite parts, card widgets per seat, the
// user's seat while playing, and the spacing of hand cards. Read-only tables built once, on first
// use; a lookup for a game without a row gives an empty row (empty span, empty text, 0 or
// std::nullopt), never a failure.
//
// Positions are local positions in the table screen's 2D layout units (x right, y up, z 0); the
// card offsets are steps in world units.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "platform/engine/math.h"
#include "table/card/class_la_bai.h"
#include "table/card/kieu_bai_danh.h"

namespace table {

class Class_ThietLapGame {
 public:
  using Vec3 = platform::engine::Vec3;
  // Looks a localization key up; the game and chop names are taken through it when the tables
  // are built. The library stays free of the widget toolkit: the application installs the
  // toolkit's lookup before the first table is shown. Without one, a name is its key.
  using TextLookup = std::function<std::string(std::string_view key)>;

  // Installs the lookup for the names. Has no effect once the tables are built: the names stay
  // in the language that was active then.
  static void SetTextLookup(TextLookup lookup);
  // True once the tables have been built (by the first lookup of any of them).
  static bool Built();

  // Seat-indexed rows (one entry per client seat index of the game's table).
  static std::span<const Vec3> ViTriPlayer(core::EnumGameId game);
  static std::span<const Vec3> ViTriBaiDanh(core::EnumGameId game);
  static std::span<const Vec3> ViTriVatPham(core::EnumGameId game);
  static std::span<const Vec3> ViTriRemainCard(core::EnumGameId game);
  static std::span<const Vec3> ListCardPositions(core::EnumGameId game);
  static std::span<const Vec3> ListCardPositions3(core::EnumGameId game);
  // Which of the seat's two chat bubbles (0 or 1) each client seat index uses.
  static std::span<const std::int32_t> PanelChatIndexs(core::EnumGameId game);
  // A permutation of the client seat indexes.
  static std::span<const std::int32_t> ClientPositions(core::EnumGameId game);

  // Display name of the game, localized when the tables were built; "" without a row.
  static const std::string& GameName(core::EnumGameId game);
  // Template of the game's seat views; "" without a row.
  static const std::string& PlayerUIs(core::EnumGameId game);
  // Card widgets created for each seat; 0 without a row.
  static std::int32_t NumCardsPerPlayer(core::EnumGameId game);
  static std::optional<Vec3> UserInfoScaleWhenPlaying(core::EnumGameId game);
  static std::optional<Vec3> MinePlayerPositionWhenPlaying(core::EnumGameId game);
  static std::optional<Vec3> MinePlayerCardPositionWhenPlaying(core::EnumGameId game);

  // Parts of a card sprite name; "" for a rank or suit outside the tables.
  static std::string_view CardRankSprites(SoBai rank);
  static std::string_view CardSuitSprites(ChatBai suit);

  // Announcement of a chopping combination (four of a kind, three or four consecutive pairs),
  // localized when the tables were built; "" for any other kind.
  static const std::string& TlmnCardTypeNames(KieuBaiDanh kind);

  // Step between neighbouring cards of the user's hand, and the step on a small screen.
  static Vec3 CardOnHandOffset();
  static Vec3 CardOnHandOffset2();
  // The hand step for an interface camera of this aspect ratio: the small-screen step below 1.7.
  static Vec3 CardOnHandOffsetFor(float aspect_ratio);
  // Step between cards laid on the table, and the smaller vertical step.
  static Vec3 CardOnBoardOffset();
  static Vec3 CardOnBoardOffsetYNho();

  Class_ThietLapGame() = delete;
};

}  // namespace table
