// The Baccarat table's history road: the markers of past Banker, Player and Tie results and the
// three counters beside them.
#include <string>

#include "core/tool.h"
#include "games/bettables/baccarat_board.h"
#include "platform/engine/world.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite.h"
#include "table/chips/lich_su_prefab_layout.h"

namespace games::bettables {

// Only the three main results have a picture. Pair spots and unknown values give an empty view,
// which ThemLichSuVanChoi reads as "not a road result".
std::string_view AnhLichSuBaccarat(int64_t result) {
  switch (result) {
    case static_cast<int64_t>(CuaBaccarat::Banker):
      return "iconlsbanker";
    case static_cast<int64_t>(CuaBaccarat::Player):
      return "iconlsplayer";
    case static_cast<int64_t>(CuaBaccarat::Tie):
      return "iconlstie";
    default:
      return {};
  }
}

namespace {

// Other values are left uncounted, so after a join the three counters can add up to less than the
// number of markers.
void Dem(Game_Baccarat& t, int64_t result) {
  switch (result) {
    case static_cast<int64_t>(CuaBaccarat::Banker):
      ++t.SoVanBanker;
      break;
    case static_cast<int64_t>(CuaBaccarat::Player):
      ++t.SoVanPlayer;
      break;
    case static_cast<int64_t>(CuaBaccarat::Tie):
      ++t.SoVanTie;
      break;
    default:
      break;
  }
}

// Null is accepted because both callers pass it on when no marker was made, as after an empty
// result list.
void PhatMoi(platform::engine::Object* marker) {
  if (!marker) return;
  if (auto* anim = marker->GetComponent<platform::ui::ClipAnimation>()) anim->Play("LSPingPongAni");
}

}  // namespace

// The picture sits on the prefab's first child, not on its root. A prefab without that child or
// sprite still yields a marker, which takes its place unpainted.
platform::engine::Object* Game_Baccarat::TaoODuong(int64_t result) {
  if (!GridLichSu) return nullptr;
  Object* marker =
      core::Tool::TaoDoiTuong(table::kLichSuTaiXiuPrefab, GridLichSu.get(), {1, 1, 1}, {0, 0, 0});
  if (!marker) return nullptr;
  const auto children = marker->children();
  if (!children.empty()) {
    if (auto* sprite = children.front()->GetComponent<platform::ui::Sprite>()) {
      sprite->set_sprite_name(std::string(AnhLichSuBaccarat(result)));
    }
  }
  return marker;
}

// Called once after a whole batch of markers, so the grid is laid out a single time. Without a
// grid object the counters are not refreshed either.
void Game_Baccarat::XepDuong() {
  if (!GridLichSu) return;
  if (auto* grid = GridLichSu->GetComponent<platform::ui::Grid>()) {
    grid->set_enabled(true);
    grid->Reposition();
  }
  if (LblSoVanPlayer) LblSoVanPlayer->set_text(std::to_string(SoVanPlayer));
  if (LblSoVanBanker) LblSoVanBanker->set_text(std::to_string(SoVanBanker));
  if (LblSoVanTie) LblSoVanTie->set_text(std::to_string(SoVanTie));
}

// Replaces the whole road and counts again from zero. Results come oldest first, since the last
// marker made is the one that plays the clip.
void Game_Baccarat::TaoLichSuVanChoi(std::span<const int64_t> results) {
  SoVanPlayer = SoVanBanker = SoVanTie = 0;
  if (GridLichSu) {
    GridLichSu->SetActive(true);
    core::Tool::XoaDoiTuong(GridLichSu.get());
  }
  Object* last = nullptr;
  // The join's road keeps every result sent; a value of no main spot takes a blank place.
  for (int64_t result : results) {
    last = TaoODuong(result);
    Dem(*this, result);
  }
  XepDuong();
  PhatMoi(last);
}

void Game_Baccarat::ThemLichSuVanChoi(int64_t result) {
  if (GridLichSu) GridLichSu->SetActive(true);
  Object* added = nullptr;
  if (!AnhLichSuBaccarat(result).empty()) {
    if (GridLichSu) {
      const auto children = GridLichSu->children();
      // One marker goes for each one added, so a full road keeps its length. The counters are not
      // lowered with it and so cover more rounds than the road shows.
      if (children.size() >= kSoODuong) world().Destroy(children.front());
    }
    added = TaoODuong(result);
    Dem(*this, result);
  }
  XepDuong();
  PhatMoi(added);
}

}  // namespace games::bettables
