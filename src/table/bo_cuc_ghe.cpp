/*
 * Gathers one seat's entries from the separate layout rows into a single ViTriGhe, reading each
 * row at the same client index behind its own bounds check.
 */
#include "table/bo_cuc_ghe.h"

#include <span>

#include "table/card/class_thiet_lap_game.h"

namespace table {
namespace {

template <class T>
std::optional<T> At(std::span<const T> row, int index) {
  // The sign test comes first, because casting a negative index to size_t would give a huge
  // offset.
  if (index < 0 || index >= static_cast<int>(row.size())) return std::nullopt;
  return row[static_cast<size_t>(index)];
}

}  // namespace

int BoCucGhe::SoViTri(core::EnumGameId game) {
  return static_cast<int>(Class_ThietLapGame::ViTriPlayer(game).size());
}

std::optional<ViTriGhe> BoCucGhe::ViTri(core::EnumGameId game, int client_index) {
  using T = Class_ThietLapGame;
  // The seat row decides whether the seat exists; a gap in another row just leaves that part none,
  // zero or 0.
  const auto player = At(T::ViTriPlayer(game), client_index);
  if (!player) return std::nullopt;
  ViTriGhe place;
  place.ViTriPlayer = *player;
  place.ViTriVatPham = At(T::ViTriVatPham(game), client_index).value_or(Vec3{});
  place.ViTriRemainCard = At(T::ViTriRemainCard(game), client_index);
  place.ListCardPositions = At(T::ListCardPositions(game), client_index);
  place.ViTriBaiDanh = At(T::ViTriBaiDanh(game), client_index);
  place.ListCardPositions3 = At(T::ListCardPositions3(game), client_index);
  place.PanelChatIndex = At(T::PanelChatIndexs(game), client_index).value_or(0);
  return place;
}

}  // namespace table
