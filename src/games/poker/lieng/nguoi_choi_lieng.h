/*
 * Adapts the shared betting seat to Lieng: most methods are one-line forwards to the base class,
 * and the others place three cards and a label for the hand's kind. BoTri lays the seat out first,
 * SetCards and SetTypeCard then fill it, and ResetAll hides what they showed. The round's bet and
 * the summed bet are base fields with a reset each, so clearing one leaves the other.
 */
#pragma once

// The Lieng seat: three cards fanned on the user's seat, three small face-down cards, the fold
// flight and the hand-type label.

#include "games/poker/shared/nguoi_choi_cuoc.h"

namespace games::poker {

class NguoiChoi_Lieng : public NguoiChoi_Cuoc {
 public:
  static constexpr const char* kTemplate = "Lieng_Player";

  Ref<platform::ui::Label> lblDiem;   // the hand type
  Ref<platform::ui::Sprite> nendiem;  // its background
  // A second name for the base class's sprBoBai, bound by reference, so a change through either
  // name is seen through both.
  Ref<Object>& sprbobai = sprBoBai;   // the fold mark

  using NguoiChoi_Cuoc::ThietLap;
  void ThietLap(Vec3 seat, Vec3 panel, bool right, Vec3 la_bai, Vec3 bo_bai, Vec3 bai_nho,
                Vec3 vat_pham, int32_t chat, Vec3 bai_mo);
  void BoTri(const HangBoCucGhe& r) override;
  void ResetAll();
  void ActiveMask(bool gray) { MauAvatar(gray); }
  void SetUserName(const std::string& name) { TenHienThi_(name); }
  void ThietLapTrangThaiNguoiChoi(const std::string& text) { TrangThaiChu(text); }
  void updateBetPanel(int64_t amount) { DatBangCuoc(amount); }
  void ThietLapBetPanel(int64_t amount) { updateBetPanel(amount); }
  void ActiveNenBetPanel(bool show) { HienBangCuoc(show); }
  void ActiveBetPanel(bool show) { HienBangCuoc(show); }
  void resetBetChip() { XoaCuocBang(); }
  void ThietLapBoBai() { BoBaiChung(); }
  void Active2LaBai(bool show) { TatCaBaiNho(show); }
  void ActiveBaiNho1(bool show) { BaiNhoMot(show); }
  void ActiveBaiNho2(bool show) { BaiNhoThu(1, show); }
  void ActiveBaiNho3(bool show) { BaiNhoThu(2, show); }
  void SetBaiNho(std::span<const int32_t> cards) { MoBaiNho(cards, 1.2f); }
  void ACtive_ImgHandRank(bool show);
  void HienAn_Borderwin(bool) {}
  void ThietLapLblWinMoney(int64_t amount, core::MauChu colour) {
    ThietLapNhanThang(amount, colour);
  }
  void tweenWinner() { HieuUngThangChung(); }
  void SetCards(std::span<const int32_t> cards, bool = false);
  void DeleteCard() { XoaBai(); }
  void SetTypeCard(int32_t kind);
  // Kinds 10, 11 and 12 have names of their own; another number goes into the "Diem" text, so 7
  // gives that text with "7" filled in.
  static std::string ParseKieuBai(int32_t kind);
  void ThietLapBetRound(int64_t amount) { betRound = amount; }
  void resetBetRound() { betRound = 0; }
  void resetSumBet() { sumBet = 0; }

 protected:
  int SoLaBai() const override { return 3; }
  int SoBaiNho() const override { return 3; }
  void BoCucMinhHayKhac(bool in_layout) override;
  const std::optional<core::BuyInConfig>& CauHinhMuaVao() const override;
};

}  // namespace games::poker
