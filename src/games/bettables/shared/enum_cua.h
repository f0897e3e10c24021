#pragma once

// The spot records of the bet tables: a spot with its own-stake label, its button and its ratio
// label. The Xoc Dia tables keep six (`EnumCuaXocDia`), the Baccarat table five
// (`EnumCuaBaccarat`); readers look a record up by its spot.

#include <optional>
#include <span>

#include "games/bettables/shared/bettables_enums.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace platform::ui {
class Label;
}

namespace games::bettables {

class EnumCuaXocDia {
 public:
  using LabelRef = platform::engine::Ref<platform::ui::Label>;
  using ObjectRef = platform::engine::Ref<platform::engine::Object>;

  EnumCuaXocDia(Cua spot, LabelRef own, ObjectRef button, LabelRef ratio)
      : TenCua(spot),
        LblTheHien(std::move(own)),
        GameObCua(std::move(button)),
        lblTiLe(std::move(ratio)) {}

  Cua TenCua;
  LabelRef LblTheHien;
  ObjectRef GameObCua;
  LabelRef lblTiLe;
};

class EnumCuaBaccarat {
 public:
  using LabelRef = platform::engine::Ref<platform::ui::Label>;
  using ObjectRef = platform::engine::Ref<platform::engine::Object>;

  EnumCuaBaccarat(CuaBaccarat spot, LabelRef own, ObjectRef button, LabelRef ratio)
      : TenCua(spot),
        LblTheHien(std::move(own)),
        GameObCua(std::move(button)),
        LblTiLe(std::move(ratio)) {}

  CuaBaccarat TenCua;
  LabelRef LblTheHien;
  ObjectRef GameObCua;
  LabelRef LblTiLe;
};

// The record of `spot` in `records`, or nullptr.
template <class Record, class Spot>
Record* TimCua(std::span<Record> records, Spot spot) {
  for (Record& record : records) {
    if (static_cast<int64_t>(record.TenCua) == static_cast<int64_t>(spot)) return &record;
  }
  return nullptr;
}

}  // namespace games::bettables
