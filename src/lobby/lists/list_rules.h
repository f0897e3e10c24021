#pragma once

// The arithmetic of the game list, the bet-level and table lists and the table-creation carousel,
// apart from the widgets that show it: which games get a tile and how a tile animates, the
// server notice ticker's text and timing, the colour of a bet level's fill bar, affordability,
// the players sprite of a table row, the stable column sort of the table rows, the carousel's
// item positions and the seat-count toggles.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/client_config.h"
#include "core/enums.h"
#include "core/tool.h"
#include "platform/engine/math.h"

namespace lobby::lists {

using platform::engine::Color;

// ---- Game list ----

// The card games that get a tile: 1, 2, 3, 7, 9, 11, 23 and 28.
bool KiemTraGameHienThi(core::EnumGameId game);

// One tile of the game list: the entries of the four parallel arrays at one index.
struct GameTile {
  core::EnumGameId id = core::EnumGameId::Lobby;
  core::TrangThaiGame state = core::TrangThaiGame::Mo;
  std::string link;
  bool is_new = false;
};
// The tiles of a game list, in the server's order, skipping the ids without a tile. The id array
// sets the count; a shorter state, link or flag array leaves its missing entries open, empty and
// false (logged once).
std::vector<GameTile> GameTiles(const core::ClassLuuDSGame& list);

// The skeletal animation a tile plays: "Tien len", "poker", ... and "animation" for other ids.
std::string_view TileAnimation(core::EnumGameId game);

// The ticker text: each line followed by eight spaces.
std::string TickerText(std::span<const std::string> lines);
// Seconds the horizontal ticker takes to cross `width` units: width / 1000 * 7 + 10.
float TickerDuration(float width);

// ---- Bet levels ----

inline constexpr Color kMauXanh{0, 1, 0, 1};
inline constexpr Color kMauVang{1, 1, 0, 1};
inline constexpr Color kMauDo{1, 0, 0, 1};
inline constexpr Color kMauXam{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kMauTrang{1, 1, 1, 1};

// The fill bar's colour for how full a room is: green below 0.3, yellow strictly between 0.3 and
// 0.7, red strictly between 0.7 and 1. Exactly 0.3, exactly 0.7, 1 or more (and NaN) keep the
// template's colour: nullopt.
std::optional<Color> MauThanhMucCuoc(float fill);

// The player can afford a level: gold at least its minimum balance.
inline bool DuTienChoi(int64_t gold, int64_t minimum_balance) { return gold >= minimum_balance; }

// ---- Table rows ----

struct SpriteSoNguoi {
  std::string name;   // "4-2", "4-full", "10-5", "10-full"
  int32_t shown = 0;  // the number before the dash (songuoihienthi)
};
// The players sprite of a table with `max_players` seats and `players` seated. Up to 9 seats:
// "M-P" while P < M, else "M-full". Above 9: "10-K" with K = ceil(P / M * 10) in single
// precision while P < M, else "10-full".
SpriteSoNguoi TenSpriteSoNguoi(int32_t max_players, int32_t players);

// The four sortable columns of the table list, in the order of their arrows.
enum class CotSapXep { TienCuoc = 0, SoNguoi = 1, TienCan = 2, TrangThai = 3 };

// What a table row is sorted by.
struct KhoaSapXepBan {
  int64_t tiencuocban = 0;
  int32_t songuoidangchoi = 0;
  int64_t tiencan = 0;
  bool trangthaiban = false;  // false sorts before true
};
int64_t KhoaCot(const KhoaSapXepBan& row, CotSapXep column);

// The direction of the n-th click (from 0) on a column: even ascending, odd descending.
inline core::Dir HuongSapXep(int32_t clicks) {
  return clicks % 2 == 0 ? core::Dir::ASCENDING : core::Dir::DECENDING;
}

// Sorts `rows` stably by `column` (equal keys keep their present order); `key_of` reads a row's
// keys.
template <typename Row, typename KeyOf>
void SapXepBan(std::vector<Row>& rows, CotSapXep column, core::Dir dir, KeyOf key_of) {
  core::Tool::SapXep(
      rows, [&](const Row& row) { return KhoaCot(key_of(row), column); }, dir);
}

// ---- Table creation ----

// The middle item of a carousel of n items: n / 2 rounded down.
inline int32_t ChiSoGiua(int32_t n) { return n / 2; }

// The x of every carousel item from the widths of their bet texts: item 0 at minus the sum of
// (width + 40) over the items before the middle one, then each item at the previous x plus the
// whole halves of both widths plus 40.
std::vector<int32_t> ViTriMucCuocTaoBan(std::span<const int32_t> widths);

// The seat counts with a toggle, in toggle order.
inline constexpr std::array<int32_t, 4> kSoNguoiCoNut = {2, 4, 5, 9};

struct LuaChonSoNguoi {
  std::array<bool, 4> visible{};  // per kSoNguoiCoNut
  std::optional<int32_t> chosen;  // the first entry, when it has a toggle
};
// Which toggles the game's seat counts show, and the one switched on: the toggle of the first
// entry, when that entry is 2, 4, 5 or 9. Other values are skipped.
LuaChonSoNguoi ChonSoNguoi(std::span<const int32_t> seat_counts);

}  // namespace lobby::lists
