/*
 * Moves and removes the chip objects of one seat in a Bau Cua game. For each of eight spots the
 * seat holds two lists, the staked chips and the won ones, and every operation picks its lists by
 * spot and side or sweeps one side whole. Chips flying to the seat stay listed until a delayed
 * clearing destroys them, while chips flying to the banker leave their list at once and are
 * deleted by the flight itself. ThietLapDuLieu makes the lists; until then the operations skip an
 * unset one.
 */
#include "games/bettables/baucua/bau_cua_player.h"

#include "core/ui/tool_effect.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "table/effects/hieu_ung_tra_tien.h"

namespace games::bettables {

using core::Cua;

namespace {

// The two uses must stay equal: a clearing earlier than the flight's end would destroy chips in
// mid-air.
constexpr float kBay = 0.5f;  // a flight, and the wait before a clearing

bool LaCua(int64_t spot) {
  return spot >= static_cast<int64_t>(Cua::Bau) && spot <= static_cast<int64_t>(Cua::XapBa);
}

}  // namespace

// The rectangle a chip may land in, as x from, x to, y from, y to: Tom's chips land at x -325 to
// -270 and y 109 to 145. An unknown spot has no rectangle, so callers must test the result.
std::optional<BauCuaPlayerController::VungDap> BauCuaPlayerController::Vung(int64_t spot) {
  switch (spot) {
    case static_cast<int64_t>(Cua::Bau):
      return VungDap{110, 170, -30, 10};
    case static_cast<int64_t>(Cua::Cua):
      return VungDap{111, 171, 110, 150};
    case static_cast<int64_t>(Cua::Tom):
      return VungDap{-325, -270, 109, 145};
    case static_cast<int64_t>(Cua::Ca):
      return VungDap{-174, -114, 109, 145};
    case static_cast<int64_t>(Cua::Ga):
      return VungDap{260, 320, 110, 150};
    case static_cast<int64_t>(Cua::Huou):
      return VungDap{-166, -114, -35, 10};
    case static_cast<int64_t>(Cua::XapDoi):
      return VungDap{-317, -271, -35, 10};
    case static_cast<int64_t>(Cua::XapBa):
      return VungDap{260, 320, -30, 10};
    default:
      return std::nullopt;
  }
}

// Returns a pointer to the seat's own list, so callers change it in place. Null means an unknown
// spot; a non-null result may still point to an unset list, which is a second test.
BauCuaPlayerController::Chips* BauCuaPlayerController::DanhSach(int64_t spot, bool thang) {
  switch (spot) {
    case static_cast<int64_t>(Cua::Bau):
      return thang ? &ListChipBauThang : &ListChipBau;
    case static_cast<int64_t>(Cua::Cua):
      return thang ? &ListChipCuaThang : &ListChipCua;
    case static_cast<int64_t>(Cua::Tom):
      return thang ? &listChipTomThang : &listChipTom;
    case static_cast<int64_t>(Cua::Ca):
      return thang ? &ListChipCaThang : &ListChipCa;
    case static_cast<int64_t>(Cua::Ga):
      return thang ? &ListChipGaThang : &ListChipGa;
    case static_cast<int64_t>(Cua::Huou):
      return thang ? &ListChipHuouThang : &ListChipHuou;
    case static_cast<int64_t>(Cua::XapDoi):
      return thang ? &ListChipXapDoiThang : &ListChipXapDoi;
    case static_cast<int64_t>(Cua::XapBa):
      return thang ? &ListChipXapBaThang : &ListChipXapBa;
    default:
      return nullptr;
  }
}

// The pointers are never null, since each spot swept here has a case in DanhSach; a new spot needs
// an entry in both.
std::array<BauCuaPlayerController::Chips*, 8> BauCuaPlayerController::Quet(bool thang) {
  std::array<Chips*, 8> lists{};
  constexpr std::array<Cua, 8> kQuet{Cua::Tom, Cua::Bau,  Cua::Ca,     Cua::Cua,
                                     Cua::Ga,  Cua::Huou, Cua::XapDoi, Cua::XapBa};
  for (size_t i = 0; i < kQuet.size(); ++i)
    lists[i] = DanhSach(static_cast<int64_t>(kQuet[i]), thang);
  return lists;
}

void BauCuaPlayerController::ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold,
                                            int64_t bet, core::TrangThaiNguoiChoi state,
                                            const std::string& avatar, int32_t item_id) {
  // New lists; chips the old ones held stay where they are.
  for (bool thang : {false, true}) {
    for (Chips* list : Quet(thang)) list->emplace();
  }
  if (hieuUngTraTien) hieuUngTraTien->object().SetActive(false);
  NguoiChoi_Chinh::ThietLapDuLieu(uid, name, gold, bet, state, avatar, item_id);
}

void BauCuaPlayerController::Bay(Chips& chips, Vec3 to) {
  if (!chips) return;
  for (auto& chip : *chips) {
    if (chip) core::Tool_Effect::Move_ObNotFrom(*chip, to, kBay, nullptr);
  }
}

// Destroys the objects but leaves their entries in the list, so the caller must empty it
// afterwards.
void BauCuaPlayerController::Xoa(Chips& chips) {
  if (!chips) return;
  for (auto& chip : *chips) {
    // A listed chip may already have been destroyed elsewhere; it is not destroyed twice.
    if (chip && !chip->destroyed()) world().Destroy(chip.get());
  }
}

// Each call schedules its own pair; several may be pending, each runs once and clears whatever
// the lists hold then.
void BauCuaPlayerController::HenXoa(bool thang_truoc) {
  Invoke("XoaChip", kBay, [this, thang_truoc] {
    if (thang_truoc) {
      XoaChipThang();
      XoaChip();
    } else {
      XoaChip();
      XoaChipThang();
    }
  });
}

// Only the stakes fly back to the seat, yet the clearing 0.5 s later empties the won lists too.
void BauCuaPlayerController::HuyCuoc() {
  const Vec3 seat = object().local_position();
  for (Chips* list : Quet(false)) Bay(*list, seat);
  HenXoa(false);
}

// Only this spot's chips fly, but the clearing that follows sweeps all the spots.
void BauCuaPlayerController::TraTienVe(int64_t spot) {
  const Vec3 seat = object().local_position();
  if (Chips* won = DanhSach(spot, true)) Bay(*won, seat);
  if (Chips* bet = DanhSach(spot, false)) Bay(*bet, seat);
  HenXoa(true);
}

void BauCuaPlayerController::TraTienNhaCai(int64_t spot, Vec3 point) {
  Chips* bet = DanhSach(spot, false);
  if (!bet) return;
  // Held by no list once they go, the chips leave the screen as their flight ends.
  if (*bet) {
    for (auto& chip : **bet) {
      if (chip) core::Tool_Effect::MoveThenDelete(*chip, point, kBay);
    }
  }
  // Must come before XoaChipThua, which destroys whatever the list still holds and would cut the
  // flights short. It also leaves a set, empty list where there was none.
  bet->emplace();
  XoaChipThua(spot);
}

void BauCuaPlayerController::NhaCaiBayVeCua(int64_t spot, Vec3 start) {
  Chips* won = DanhSach(spot, true);
  const auto area = Vung(spot);
  // Without a won list or a landing area nothing moves and no random number is drawn.
  if (!won || !*won || !area) return;
  platform::engine::Random& random = world().random();
  for (auto& chip : **won) {
    if (!chip) continue;
    // Drawn anew for each chip, so the pile spreads over the area.
    const float x = random.Range(area->x_min, area->x_max);
    const float y = random.Range(area->y_min, area->y_max);
    chip->set_local_position(start);
    core::Tool_Effect::Move_Ob(*chip, start, {x, y, 0}, kBay, nullptr);
  }
}

void BauCuaPlayerController::XoaChip() {
  for (Chips* list : Quet(false)) Xoa(*list);
  for (Chips* list : Quet(false)) list->emplace();
}

void BauCuaPlayerController::XoaChipThang() {
  for (Chips* list : Quet(true)) Xoa(*list);
  for (Chips* list : Quet(true)) list->emplace();
}

// The list is emptied too, so that no later operation touches a removed chip.
void BauCuaPlayerController::XoaChipThua(int64_t spot) {
  if (!LaCua(spot)) return;
  Chips* bet = DanhSach(spot, false);
  if (!bet || !*bet) return;
  Xoa(*bet);
  (*bet)->clear();
}

}  // namespace games::bettables
