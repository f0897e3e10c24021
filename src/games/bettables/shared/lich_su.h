#pragma once

// The even/odd history of the Xoc Dia tables, and the row of the Bau Cua history list.
//
// `LichSuChanLe` is the grid's own bookkeeping: the pictures of its entries in grid order and the
// two counters. A rebuild keeps every result it is given; an append keeps the grid at 33 entries
// by dropping the oldest, and the counters keep counting what was dropped. `GridLichSuXocDia`
// mirrors it onto the grid's entry objects.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/component_base.h"
#include "games/bettables/shared/bettables_enums.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "table/chips/lich_su_prefab_layout.h"

namespace platform::ui {
class Label;
class Sprite;
}  // namespace platform::ui

namespace games::bettables {

inline constexpr size_t kSoLichSuToiDa = 33;
inline constexpr const char* kMauLichSu = table::kLichSuTaiXiuPrefab;

// The entry picture of a result: "icon_Xiu" for Chan, "icon_Tai" for Le, "" for anything else.
std::string_view AnhLichSu(int64_t result);

struct LichSuChanLe {
  std::vector<std::string> entries;  // pictures, oldest first
  int32_t SoVanChan = 0;
  int32_t SoVanLe = 0;

  void TaoLai(std::span<const int64_t> results);
  // True when an entry was added (Chan or Le); whether the oldest went is `dropped`.
  bool Them(int64_t result, bool* dropped = nullptr);
};

// The grid of history entries made from the "prefabLichSuTaiXiu" template.
class GridLichSuXocDia {
 public:
  platform::engine::Ref<platform::engine::Object> GridLichSu;
  platform::engine::Ref<platform::ui::Label> LblSoVanChan, LblSoVanLe;
  LichSuChanLe model;

  void TaoLichSuVanChoi(std::span<const int64_t> results);
  void ThemKetQuaLichSu(int64_t result);

 private:
  platform::engine::Object* TaoO(std::string_view picture);
  void HienSo();
  void Lay();
};

// One row of the Bau Cua history list: the three faces of one past round.
class ItemLichSuTomCuaCa : public core::ComponentBase {
 public:
  platform::engine::Ref<platform::ui::Sprite> iconLs1, iconLs2, iconLs3;
  platform::engine::Ref<platform::ui::Sprite> nenLs1, nenLs2, nenLs3;

  // Shows the first three faces; a shorter list leaves the rest as they are.
  void init(std::span<const int64_t> faces);
  static std::string_view TenMatXucXac(int64_t face);
};

}  // namespace games::bettables
