/*
 * Turns list data into the plain values that the list widgets show: tiles, texts, colours, sprite
 * names, sort keys and item positions. The functions keep no state between calls, so a result
 * depends on the arguments alone. GameTiles also logs when its input arrays do not line up.
 */
#include "lobby/lists/list_rules.h"

#include <cmath>

#include "platform/engine/log.h"

namespace lobby::lists {

using core::EnumGameId;

bool KiemTraGameHienThi(EnumGameId game) {
  switch (game) {
    case EnumGameId::GTLMN:
    case EnumGameId::GPoker:
    case EnumGameId::GXocDia:
    case EnumGameId::GLieng:
    case EnumGameId::GSam:
    case EnumGameId::GXiTo:
    case EnumGameId::GBaCay:
    case EnumGameId::GMauBinhChiAt:
      return true;
    default:
      return false;
  }
}

std::vector<GameTile> GameTiles(const core::ClassLuuDSGame& list) {
  std::vector<GameTile> tiles;
  if (!list.ListIDGame) return tiles;
  const auto& ids = *list.ListIDGame;
  const size_t n = ids.size();
  // A missing array counts as short, so one test covers both cases for the log line; the loop
  // below checks again before each read.
  auto short_of = [n](const auto& array) { return !array || array->size() < n; };
  if (short_of(list.ListTrangThaiGame) || short_of(list.ListURL) || short_of(list.TrangThaiMoi)) {
    platform::LogOnce(platform::LogLevel::kWarning, "lists", "game list short",
                      "game list: a state, link or new-flag array is shorter than the ids; "
                      "the missing entries read as open, no link, not new");
  }
  for (size_t i = 0; i < n; ++i) {
    // Skipping leaves `i` in step with the arrays: if the second of three ids has no tile, the
    // third still reads its state, link and flag at index 2.
    if (!KiemTraGameHienThi(ids[i])) continue;
    GameTile tile;
    tile.id = ids[i];
    if (list.ListTrangThaiGame && i < list.ListTrangThaiGame->size()) {
      tile.state = (*list.ListTrangThaiGame)[i];
    }
    if (list.ListURL && i < list.ListURL->size()) tile.link = (*list.ListURL)[i];
    if (list.TrangThaiMoi && i < list.TrangThaiMoi->size()) tile.is_new = (*list.TrangThaiMoi)[i];
    tiles.push_back(std::move(tile));
  }
  return tiles;
}

std::string_view TileAnimation(EnumGameId game) {
  switch (game) {
    case EnumGameId::GTLMN:
      return "Tien len";
    case EnumGameId::GPoker:
      return "poker";
    case EnumGameId::GXocDia:
      return "xoc dia";
    case EnumGameId::GLieng:
      return "Lieng";
    case EnumGameId::GSam:
      return "Sam loc";
    case EnumGameId::GXiTo:
      return "Xi to";
    case EnumGameId::GBaCay:
      return "Ba cay";
    case EnumGameId::GMauBinhChiAt:
      return "mau binh";
    default:
      return "animation";
  }
}

std::string TickerText(std::span<const std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "        ";
  }
  return text;
}

// A text 1280 units wide takes 1.28 * 7 + 10 = 18.96 seconds; the fixed 10 keeps short texts from
// rushing past.
float TickerDuration(float width) { return width / 1000.0f * 7.0f + 10.0f; }

std::optional<Color> MauThanhMucCuoc(float fill) {
  if (fill < 0.3f) return kMauXanh;
  if (fill > 0.3f && fill < 0.7f) return kMauVang;
  if (fill > 0.7f && fill < 1.0f) return kMauDo;
  return std::nullopt;
}

SpriteSoNguoi TenSpriteSoNguoi(int32_t max_players, int32_t players) {
  SpriteSoNguoi out;
  if (max_players <= 9) {
    out.shown = max_players;
    out.name = std::to_string(max_players) + "-" +
               (players < max_players ? std::to_string(players) : std::string("full"));
    return out;
  }
  out.shown = 10;
  if (players < max_players) {
    // max_players > 9 here, so the division is safe.
    const float k =
        std::ceil(static_cast<float>(players) / static_cast<float>(max_players) * 10.0f);
    // With 3 of 12 seats taken, 3 / 12 * 10 = 2.5 rounds up to "10-3". Rounding up means a single
    // player never reads as 0, and 11 of 12 gives "10-10", which is distinct from "10-full".
    out.name = "10-" + std::to_string(static_cast<int32_t>(k));
  } else {
    out.name = "10-full";
  }
  return out;
}

int64_t KhoaCot(const KhoaSapXepBan& row, CotSapXep column) {
  switch (column) {
    case CotSapXep::TienCuoc:
      return row.tiencuocban;
    case CotSapXep::SoNguoi:
      return row.songuoidangchoi;
    case CotSapXep::TienCan:
      return row.tiencan;
    case CotSapXep::TrangThai:
      return row.trangthaiban ? 1 : 0;
  }
  // Reached only by a value outside the enum. Such rows all get the same key, so a stable sort
  // leaves their order alone.
  return 0;
}

std::vector<int32_t> ViTriMucCuocTaoBan(std::span<const int32_t> widths) {
  std::vector<int32_t> xs;
  if (widths.empty()) return xs;
  const size_t half = static_cast<size_t>(ChiSoGiua(static_cast<int32_t>(widths.size())));
  int64_t x = 0;
  // For widths 100, 60 and 80 the middle index is 1, so item 0 starts at -(100 + 40) = -140.
  for (size_t k = 0; k < half; ++k) x -= static_cast<int64_t>(widths[k]) + 40;
  xs.reserve(widths.size());
  xs.push_back(static_cast<int32_t>(x));
  for (size_t i = 1; i < widths.size(); ++i) {
    // Continuing that example: -140 + 50 + 30 + 40 = -20, then -20 + 30 + 40 + 40 = 90. The halves
    // are cut separately, so two widths of 61 add 60, not 61.
    x += widths[i - 1] / 2 + widths[i] / 2 + 40;
    xs.push_back(static_cast<int32_t>(x));
  }
  return xs;
}

LuaChonSoNguoi ChonSoNguoi(std::span<const int32_t> seat_counts) {
  LuaChonSoNguoi out;
  for (size_t j = 0; j < seat_counts.size(); ++j) {
    for (size_t t = 0; t < kSoNguoiCoNut.size(); ++t) {
      if (seat_counts[j] != kSoNguoiCoNut[t]) continue;
      out.visible[t] = true;
      // Only the first entry can be chosen: {6, 4} shows the toggle for 4 but leaves `chosen`
      // empty. Duplicates just set the same flag again.
      if (j == 0) out.chosen = seat_counts[j];
    }
  }
  return out;
}

}  // namespace lobby::lists
