#pragma once

// The chips of one bet spot of the dice tables. Each spot keeps a pool of chip objects (made from
// "Chip_prefab" under the table's chip container) that never holds more than the spot's limit:
// placements past the limit reuse the spot's chips in cyclic order, the oldest first, so a big
// round never makes more objects than the layout allows. Clearing hides the chips and keeps them
// for the next round. The limit and the landing area are the spot's own (the layout sets them).

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace table {

// Where chips land on a spot: whole numbers drawn from [x_min, x_max) and [y_min, y_max).
struct VungChipCua {
  int32_t x_min = 0, x_max = 0, y_min = 0, y_max = 0;
};

// Which object of the pool the next placement takes: the index into the pool, and whether the
// object is a new one appended there. `placed` is the count since the last clearing, `size` the
// pool's length and `limit` the spot's limit (below 1 counts as 1, so the pool is never divided
// by zero).
struct ChonChip {
  size_t index = 0;
  bool moi = false;
};
ChonChip ChonChipCua(int32_t placed, size_t size, int32_t limit);

class ChipCuaDat {
 public:
  using Object = platform::engine::Object;
  using Vec3 = platform::engine::Vec3;

  static constexpr int32_t kDoSauDau = 5;

  ChipCuaDat() = default;
  ChipCuaDat(int32_t limit, VungChipCua area) : GioiHan(limit), Vung(area) {}

  int32_t GioiHan = 1;
  VungChipCua Vung;
  std::vector<platform::engine::Ref<Object>> DanhSach;  // in creation order; never shortened
  int32_t DemChip = 0;                                  // placed since the last clearing
  int32_t DoSauChip = kDoSauDau;                        // the depth the next chip is drawn at

  // The limit actually used: at least 1.
  int32_t GioiHanDung() const { return GioiHan < 1 ? 1 : GioiHan; }
  // The chips shown: the placements since the clearing, capped at the limit.
  int32_t SoChipHienThi() const;
  // Takes the next chip (a new one under `parent` named `name`, or "" for the template's name),
  // shows it and counts it. nullptr when a chip is needed but cannot be made.
  Object* LayChip(Object* parent, std::string_view name = {});
  // Takes a chip, gives it `sprite` and the next depth, and flies it from `start` to a random point
  // of the area in `time` seconds. The chip, or nullptr.
  Object* DatChip(Object* parent, std::string_view sprite, Vec3 start, float time = 0.3f,
                  std::string_view name = {});
  float ToaDoXNgauNhien() const;
  float ToaDoYNgauNhien() const;
  // The last `m` shown chips (clamped to what is shown), oldest of them first.
  std::vector<Object*> ChipCuoi(int32_t m) const;
  // The shown chips in pool order.
  std::vector<Object*> ChipHienThi() const;
  // Counters back to the start, every chip hidden (kept for reuse).
  void XoaChip();
};

}  // namespace table
