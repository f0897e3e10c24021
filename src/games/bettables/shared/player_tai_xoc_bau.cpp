/*
 * Dresses a bet table's seat for the player put in it and turns a chip choice into a stake. The
 * base seat is filled first, then scales and offsets are set over it by whether the uid is the
 * user's, by the seat's client position and by the current game. The stake helper only computes:
 * it neither sends nor changes the balance, so the caller must act on its result.
 */
#include "games/bettables/shared/player_tai_xoc_bau.h"

#include "core/enums.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "games/bettables/shared/dat_cua_util.h"
#include "platform/ui/sprite.h"  // IWYU pragma: keep (the avatar)
#include "table/effects/hieu_ung_tra_tien.h"

namespace games::bettables {

namespace {

void Dat(platform::engine::Object* object, platform::engine::Vec3 scale,
         platform::engine::Vec3 position) {
  if (!object) return;
  object->set_local_scale(scale);
  object->set_local_position(position);
}

}  // namespace

void Player_TaiXocBau::ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold,
                                      int64_t bet, core::TrangThaiNguoiChoi state,
                                      const std::string& avatar, int32_t item_id) {
  NguoiChoi_Chinh::ThietLapDuLieu(uid, name, gold, bet, state, avatar, item_id);
  HienWinLight(false);
  if (iconOwner) iconOwner->SetActive(false);
  if (hieuUngTraTien) hieuUngTraTien->object().set_local_position({0, -65, 0});
  // Both branches set both groups, so a seat used again for another player does not keep the
  // former one's scale.
  if (Uid == core::UserInfor::getInst().Uid) {
    Dat(ScaleAva.get(), {1, 1, 1}, {0, 0, 0});
    Dat(ScaleTT.get(), {1, 1, 1}, {0, 0, 0});
  } else {
    Dat(ScaleAva.get(), {0.72f, 0.72f, 0}, {0, 7.6f, 0});
    Dat(ScaleTT.get(), {0.9f, 0.9f, 0}, {0, 7.6f, 0});
    if (ViTriClient == 0) object().set_local_position({0, -260, 0});
  }
  using core::EnumGameId;
  const EnumGameId game = core::LopLuuTruChung::getInst().GameIDCurrent;
  const bool top = ViTriClient == 4 || ViTriClient == 5;
  if (top && hieuUngTraTien &&
      (game == EnumGameId::GXocDia || game == EnumGameId::GKenXocDia ||
       game == EnumGameId::GBauCua)) {
    const auto& children = hieuUngTraTien->object().children();
    if (!children.empty() && children.front()) {
      // This offset is local to the effect object, itself placed at -65, so the two add up: -160
      // while that object is unscaled.
      children.front()->set_local_position({0, -95, 0});
    }
    // The amount of a top seat ends over the top of its frame, where the name stands on the
    // other seats: here the name goes below the avatar, above the balance.
    if (lblName) lblName->object().set_local_position(kTenGheTren);
    if (Avatar) Avatar->object().set_local_scale({kAvatarGheTren, kAvatarGheTren, 1});
  }
}

void Player_TaiXocBau::HienWinLight(bool on) {
  if (winLight) winLight->SetActive(on);
}

std::optional<TienDatCua> TienDatCuaChon(const Player_TaiXocBau* mine, int32_t chip,
                                         const std::array<int64_t, 4>& tiencuoc) {
  // Also keeps the index `chip - 1` within 0..3.
  if (chip < 1 || chip > 4) return std::nullopt;
  if (!mine) {
    BoQua(net::HanhDong::DatCuaXocDia, "a spot tap without the user's seat: not sent");
    return std::nullopt;
  }
  const int64_t amount = tiencuoc[static_cast<size_t>(chip - 1)];
  if (amount <= 0) {
    BoQua(net::HanhDong::DatCuaXocDia, "a spot tap with a chip of no value: not sent");
    return std::nullopt;
  }
  // With values 100, 200, 500 and 1000, chip 3 and a balance of 400 give {500, true}; a balance of
  // exactly 500 is enough and gives false.
  return TienDatCua{amount, mine->Gold < amount};
}

}  // namespace games::bettables
