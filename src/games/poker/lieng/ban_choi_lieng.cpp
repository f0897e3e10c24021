/*
 * Sets up the Lieng table and clears its seats, both for a new hand and when a player leaves; the
 * base class passes seats of the general type, and one that is not a Lieng seat is skipped.
 */
#include "games/poker/lieng/ban_choi_lieng.h"

#include "platform/ui/label.h"

namespace games::poker {

BanChoi_Lieng::BanChoi_Lieng() : BanChoi_Cuoc(core::EnumGameId::GLieng) {}

void BanChoi_Lieng::Awake() {
  BanChoi_Cuoc::Awake();
  if (auto* sounds = core::Sounds_Manager::Instance()) {
    core::Sounds_Manager::Play(sounds->vaothoatban);
  }
}

void BanChoi_Lieng::LamMoiGhe(NguoiChoi_Cuoc& base) {
  auto* seat = dynamic_cast<NguoiChoi_Lieng*>(&base);
  if (!seat) return;
  seat->resetSumBet();
  seat->resetBetRound();
  seat->ActiveBetPanel(false);
  if (!seat->TenHienThi.empty()) seat->SetUserName(seat->TenHienThi);
  if (seat->sprbobai) seat->sprbobai->SetActive(false);
  if (seat->lblDiem) seat->lblDiem->object().SetActive(false);
  seat->ACtive_ImgHandRank(false);
  seat->HienAn_Borderwin(false);
  seat->Active2LaBai(false);
  // The value -1 means no hand type, the same as PhatBai stores when the server sends none.
  seat->SetTypeCard(-1);
  seat->DeleteCard();
}

void BanChoi_Lieng::XoaBaiKhiRoi(NguoiChoi_Cuoc& base, bool playing) {
  auto* seat = dynamic_cast<NguoiChoi_Lieng*>(&base);
  if (!seat) return;
  // Only a player who was still in the hand is marked as folded; the cards are removed in both
  // cases.
  if (playing) seat->ThietLapBoBai();
  seat->DeleteCard();
}

void BanChoi_Lieng::XoaHienThiGhe(NguoiChoi_Cuoc& base) {
  if (auto* seat = dynamic_cast<NguoiChoi_Lieng*>(&base)) seat->ResetAll();
}

}  // namespace games::poker
