#pragma once

// The seat of the bet tables (Xoc Dia in both kinds, Bau Cua, Baccarat): the base seat plus its
// win light and the two display groups that a seat scales down for other players than the user.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "table/nguoi_choi_chinh.h"

namespace games::bettables {

class Player_TaiXocBau : public table::NguoiChoi_Chinh {
 public:
  static constexpr const char* kTemplate = "TaiXocBau_Player";

  Ref<Object> winLight;
  Ref<Object> ScaleTT;
  Ref<Object> ScaleAva;

  void ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                      core::TrangThaiNguoiChoi state, const std::string& avatar,
                      int32_t item_id) override;
  void HienWinLight(bool on);

  // A top seat of the dice tables in its display group: a smaller avatar with the name below it,
  // over the balance.
  static constexpr float kAvatarGheTren = 0.82f;
  static constexpr Vec3 kTenGheTren{0, -55, 0};
};

// What a spot tap stakes with chip `chip` (1 to 4 of `tiencuoc`) from the user's seat `mine`:
// nothing with no chip chosen, without the seat (logged: there is no balance to test) or for a chip
// of no value (logged: its bet level did not fit); `thieu`
// when the seat's balance is short of it (the table shows its toast and sends nothing).
struct TienDatCua {
  int64_t amount = 0;
  bool thieu = false;
};
std::optional<TienDatCua> TienDatCuaChon(const Player_TaiXocBau* mine, int32_t chip,
                                         const std::array<int64_t, 4>& tiencuoc);

}  // namespace games::bettables
