/*
 * Turns round results into history pictures. A model counts the two outcomes and holds a list of
 * sprite names, and a grid view mirrors that list as child objects. A full load clears and
 * rebuilds both, while a single new result is offered to the model first and the view adds or
 * removes a child only as the model reports. A separate item shows up to three faces as icons.
 */
#include "games/bettables/lich_su.h"

#include <string>

#include "core/tool.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite.h"

namespace games::bettables {

// A result that is neither outcome gives an empty name, which is how Them recognises what it must
// refuse.
std::string_view AnhLichSu(int64_t result) {
  if (result == static_cast<int64_t>(Cua::Chan)) return "icon_Xiu";
  if (result == static_cast<int64_t>(Cua::Le)) return "icon_Tai";
  return {};
}

// The cap is not applied here and unknown results still take a place, with an empty name and no
// count. Forty results give forty entries, and each later Them then drops one for the one it adds,
// so the list stays at forty.
void LichSuChanLe::TaoLai(std::span<const int64_t> results) {
  SoVanChan = 0;
  SoVanLe = 0;
  entries.clear();
  for (int64_t result : results) {
    if (result == static_cast<int64_t>(Cua::Chan)) ++SoVanChan;
    if (result == static_cast<int64_t>(Cua::Le)) ++SoVanLe;
    entries.emplace_back(AnhLichSu(result));
  }
}

bool LichSuChanLe::Them(int64_t result, bool* dropped) {
  if (dropped) *dropped = false;
  const std::string_view picture = AnhLichSu(result);
  if (picture.empty()) return false;
  // Only a grid at its cap of 33 (or past it, after a long rebuild) drops its oldest entry.
  if (entries.size() >= kSoLichSuToiDa) {
    entries.erase(entries.begin());
    if (dropped) *dropped = true;
  }
  entries.emplace_back(picture);
  // The else can stand for Le because the empty-picture test has already turned away other values.
  // Dropping an entry leaves the counters alone, so they cover results that have scrolled out of
  // the list.
  if (result == static_cast<int64_t>(Cua::Chan)) ++SoVanChan;
  else ++SoVanLe;
  return true;
}

// Returns null without a grid or when no object is made. An entry whose first child has no sprite
// is still returned, just without a picture.
platform::engine::Object* GridLichSuXocDia::TaoO(std::string_view picture) {
  if (!GridLichSu) return nullptr;
  platform::engine::Object* entry =
      core::Tool::TaoDoiTuong(kMauLichSu, GridLichSu.get(), {1, 1, 1}, {0, 0, 0});
  if (!entry) return nullptr;
  const auto children = entry->children();
  if (!children.empty()) {
    if (auto* sprite = children.front()->GetComponent<platform::ui::Sprite>()) {
      sprite->set_sprite_name(std::string(picture));
    }
  }
  return entry;
}

void GridLichSuXocDia::HienSo() {
  if (LblSoVanChan) LblSoVanChan->set_text(std::to_string(model.SoVanChan));
  if (LblSoVanLe) LblSoVanLe->set_text(std::to_string(model.SoVanLe));
}

void GridLichSuXocDia::Lay() {
  if (!GridLichSu) return;
  if (auto* grid = GridLichSu->GetComponent<platform::ui::Grid>()) {
    grid->set_enabled(true);
    grid->Reposition();
  }
}

void GridLichSuXocDia::TaoLichSuVanChoi(std::span<const int64_t> results) {
  model.TaoLai(results);
  if (GridLichSu) {
    GridLichSu->SetActive(true);
    core::Tool::XoaDoiTuong(GridLichSu.get());
  }
  // Ends up as the newest entry, the one that gets the animation.
  platform::engine::Object* last = nullptr;
  for (const std::string& picture : model.entries) last = TaoO(picture);
  Lay();
  if (last) {
    if (auto* anim = last->GetComponent<platform::ui::ClipAnimation>()) anim->Play("LSPingPongAni");
  }
  HienSo();
}

void GridLichSuXocDia::ThemKetQuaLichSu(int64_t result) {
  if (GridLichSu) GridLichSu->SetActive(true);
  bool dropped = false;
  platform::engine::Object* added = nullptr;
  if (model.Them(result, &dropped)) {
    if (dropped && GridLichSu) {
      // The first child is taken as the oldest, matching the model's erase at the front of its
      // list.
      const auto children = GridLichSu->children();
      if (!children.empty()) GridLichSu->world().Destroy(children.front());
    }
    added = TaoO(model.entries.back());
  }
  Lay();
  HienSo();
  if (added) {
    if (auto* anim = added->GetComponent<platform::ui::ClipAnimation>()) anim->Play("LSPingPongAni");
  }
}

std::string_view ItemLichSuTomCuaCa::TenMatXucXac(int64_t face) {
  switch (face) {
    case static_cast<int64_t>(Cua::Bau): return "Bau";
    case static_cast<int64_t>(Cua::Cua): return "Cua";
    case static_cast<int64_t>(Cua::Tom): return "Tom";
    case static_cast<int64_t>(Cua::Ca): return "Ca";
    case static_cast<int64_t>(Cua::Ga): return "Ga";
    case static_cast<int64_t>(Cua::Huou): return "Huou";
    default: return {};
  }
}

// With fewer than three faces the remaining icons keep what they showed, and faces past the third
// are ignored. An unknown face yields the bare name "bg_".
void ItemLichSuTomCuaCa::init(std::span<const int64_t> faces) {
  platform::ui::Sprite* icons[] = {iconLs1.get(), iconLs2.get(), iconLs3.get()};
  for (size_t i = 0; i < 3 && i < faces.size(); ++i) {
    if (!icons[i]) continue;
    icons[i]->set_sprite_name("bg_" + std::string(TenMatXucXac(faces[i])));
    icons[i]->MakePixelPerfect();
  }
}

}  // namespace games::bettables
