/*
 * Puts chips on a bet spot out of a recycled pool. DatChip gets its object from LayChip, which
 * asks ChonChipCua for the slot, and then sends the chip flying to a random point. DemChip drives
 * both the slot choice and the number shown, so it advances only once a chip has been obtained.
 * XoaChip rewinds the counters but leaves the pool as long as it was.
 */
#include "table/chips/chip_cua_dat.h"

#include <algorithm>
#include <string>

#include "core/tool.h"
#include "core/ui/tool_effect.h"
#include "platform/ui/sprite.h"
#include "table/chips/chip_prefabs_layout.h"

namespace table {

// With a limit of 3, placements 0, 1 and 2 append slots 0, 1 and 2, and placement 3 takes slot 0
// again because 3 % 3 is 0.
ChonChip ChonChipCua(int32_t placed, size_t size, int32_t limit) {
  const size_t l = static_cast<size_t>(std::max(limit, 1));
  const size_t c = static_cast<size_t>(std::max(placed, 0));
  // The modulo matters when the limit is below the pool's length: with 5 objects and a limit of 3,
  // placement 4 takes slot 1.
  if (c < size) return {c % l, false};
  if (size < l && c < l) return {size, true};
  // A pool filled to its limit; `size` can only be below `l` here if the pool failed to grow.
  const size_t index = c % l;
  if (index < size) return {index, false};
  return {size, true};
}

int32_t ChipCuaDat::SoChipHienThi() const {
  return std::min(std::max(DemChip, 0), GioiHanDung());
}

platform::engine::Object* ChipCuaDat::LayChip(Object* parent, std::string_view name) {
  const ChonChip pick = ChonChipCua(DemChip, DanhSach.size(), GioiHanDung());
  Object* chip = nullptr;
  if (pick.moi) {
    if (!parent) return nullptr;
    chip = core::Tool::TaoDoiTuong(kChipPrefab, parent, {1, 1, 1}, {0, 0, 0});
    if (!chip) return nullptr;
    if (!name.empty()) chip->set_name(std::string(name));
    DanhSach.emplace_back(*chip);
  } else {
    chip = DanhSach[pick.index].get();
    if (!chip) return nullptr;
  }
  chip->SetActive(true);
  ++DemChip;
  return chip;
}

platform::engine::Object* ChipCuaDat::DatChip(Object* parent, std::string_view sprite, Vec3 start,
                                              float time, std::string_view name) {
  Object* chip = LayChip(parent, name);
  if (!chip) return nullptr;
  if (auto* face = chip->GetComponent<platform::ui::Sprite>()) {
    face->set_sprite_name(std::string(sprite));
    // A reused chip gets a fresh depth as well, so it does not keep the layer of its earlier
    // placement.
    face->set_depth(DoSauChip);
  }
  ++DoSauChip;
  const Vec3 to{ToaDoXNgauNhien(), ToaDoYNgauNhien(), 0};
  core::Tool_Effect::Move_Ob(*chip, start, to, time, nullptr);
  return chip;
}

float ChipCuaDat::ToaDoXNgauNhien() const {
  // An inverted area is narrowed to its minimum: x_min 10 with x_max 4 draws from 10 to 10.
  return static_cast<float>(core::Tool::TuyChon(Vung.x_min, std::max(Vung.x_min, Vung.x_max)));
}

float ChipCuaDat::ToaDoYNgauNhien() const {
  return static_cast<float>(core::Tool::TuyChon(Vung.y_min, std::max(Vung.y_min, Vung.y_max)));
}

std::vector<platform::engine::Object*> ChipCuaDat::ChipCuoi(int32_t m) const {
  // The pool's length caps the count too, which keeps the indexes below inside DanhSach. With 5
  // shown and m = 2, slots 3 and 4 are read.
  const int32_t shown = std::min(SoChipHienThi(), static_cast<int32_t>(DanhSach.size()));
  const int32_t count = std::clamp(m, 0, shown);
  std::vector<Object*> chips;
  for (int32_t i = shown - count; i < shown; ++i) {
    if (Object* chip = DanhSach[static_cast<size_t>(i)].get()) chips.push_back(chip);
  }
  return chips;
}

std::vector<platform::engine::Object*> ChipCuaDat::ChipHienThi() const {
  return ChipCuoi(SoChipHienThi());
}

void ChipCuaDat::XoaChip() {
  DemChip = 0;
  DoSauChip = kDoSauDau;
  for (auto& chip : DanhSach) {
    if (chip) chip->SetActive(false);
  }
}

}  // namespace table
