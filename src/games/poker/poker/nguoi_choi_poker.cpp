/*
 * Lays out a Poker seat, draws its open cards and takes blinds off its balance. BoTri has to run
 * first, since it creates the card items that ThietLapMangBai fills. Placement depends on whether
 * the seat is the user's own, another player's at client position 0, or elsewhere.
 */
#include "games/poker/poker/nguoi_choi_poker.h"

#include "core/checked_math.h"
#include "core/session/lop_luu_tru_chung.h"
#include "platform/engine/log.h"
#include <string>
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/card/item_la_bai.h"
#include "table/chips/bang_tien_cuoc.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace games::poker {

void NguoiChoi_Poker::ThietLap(Vec3 seat, Vec3 panel, bool right, Vec3 la_bai, Vec3 bo_bai,
                               Vec3 bai_nho, Vec3 vat_pham, int32_t chat, Vec3 bai_mo) {
  BoTri({seat, panel, right, la_bai, bo_bai, bai_nho, vat_pham, chat, bai_mo, {}});
}

void NguoiChoi_Poker::BoTri(const HangBoCucGhe& r) {
  BoTriCoBan(r);
  if (quanlyHieuUng) {
    quanlyHieuUng->object().SetActive(false);
    quanlyHieuUng->object().set_local_position({0, 0, 0});
  }
  BoCucMinhHayKhac(true);
  TaoLaBai();
  // Must follow BoCucMinhHayKhac, which can move the seat to x = -65; computed earlier, the offset
  // would belong to the old place.
  DoLechNhanThang = DoLechTheoX(object().local_position().x);
}

void NguoiChoi_Poker::BoCucMinhHayKhac(bool in_layout) {
  TyLeNhom(0.8f);
  if (LaGheMinh()) {
    // Two places for the user's panel: the layout's and the state's, whichever ran last.
    if (BetPanel)
      BetPanel->object().set_local_position(in_layout ? Vec3{130, 95, 0} : Vec3{124, 104, 0});
  } else if (ViTriClient == 0) {
    if (BetPanel) BetPanel->object().set_local_position({123, 119, 0});
    object().set_local_position({-65, -185, 0});
  }
}

// Clears the display of a seat being emptied. The open cards are not deleted here: the table calls
// XoaBaiKhiRoi before this.
void NguoiChoi_Poker::ThietLapLaiTatCa() {
  HienBangCuoc(false);
  if (quanlyHieuUng) quanlyHieuUng->object().SetActive(false);
  if (sprBoBai) sprBoBai->SetActive(false);
  DungChayDemNguocVong();
  AnNhanThang();
  MauAvatar(true);
  if (labai) labai->SetActive(false);
}

void NguoiChoi_Poker::HienAn_ImgHandRank(bool show) {
  if (quanlyHieuUng) quanlyHieuUng->object().SetActive(show);
}

// Replaces the whole hand, so an empty span just clears it. Starting at x = 100, two cards stand
// at 100 and 135 for the user, and at 100 and 130 for others, whose cards are smaller.
void NguoiChoi_Poker::ThietLapMangBai(std::span<const int32_t> cards, bool) {
  DeleteCard();
  if (cards.empty()) return;
  const bool mine = LaGheMinh();
  float x = ViTriBaiMo.x;
  for (size_t i = 0; i < cards.size() && i < ListCardItems.size(); ++i) {
    HienMat(i, cards[i], {x, ViTriBaiMo.y, 0}, mine ? 1.2f : 0.8f, -1);
    x += mine ? 35.f : 30.f;
  }
}

void NguoiChoi_Poker::setExceptDisplayBalance(int64_t amount) {
  // The balance and the blind are the server's: a balance that cannot lose it stays as it is.
  if (const auto left = core::CheckedSub(Gold, amount)) {
    // With 10000 and a blind of 500, Gold itself becomes 9500, not merely the number on show.
    Gold = *left;
  } else {
    platform::Log(platform::LogLevel::kWarning, "NguoiChoi_Poker",
                  "a blind of " + std::to_string(amount) + " off a balance of " +
                      std::to_string(Gold) + " does not fit: the balance is kept");
  }
  ChayTienHienThi(Gold);
}

const std::optional<core::BuyInConfig>& NguoiChoi_Poker::CauHinhMuaVao() const {
  return core::LopLuuTruChung::getInst().clientConfig.pokerConfig;
}

}  // namespace games::poker
