/*
 * Gives the Poker table its own method names over the shared betting seat; most of them forward
 * straight to one base operation. The few with bodies elsewhere handle layout, the open cards, the
 * hand-rank effect and the balance. The protected overrides tell the base class how many cards a
 * seat has and which buy-in settings apply.
 */
#pragma once

// The Poker seat: two cards, the small face-down pair and the fold flight.

#include "games/poker/shared/nguoi_choi_cuoc.h"

namespace games::poker {

class NguoiChoi_Poker : public NguoiChoi_Cuoc {
 public:
  static constexpr const char* kTemplate = "Poker_Player";

  using NguoiChoi_Cuoc::ThietLap;
  void ThietLap(Vec3 seat, Vec3 panel, bool right, Vec3 la_bai, Vec3 bo_bai, Vec3 bai_nho,
                Vec3 vat_pham, int32_t chat, Vec3 bai_mo);
  void BoTri(const HangBoCucGhe& r) override;
  void ThietLapLaiTatCa();
  void ActiveMaskAva(bool gray) { MauAvatar(gray); }
  void ThietLapTenHienThi(const std::string& name) { TenHienThi_(name); }
  void ThietLapTrangThai(const std::string& text) { TrangThaiChu(text); }
  void CapNhatBangTienCuoc(int64_t amount) { DatBangCuoc(amount); }
  void SetBetPanel(int64_t amount) { CapNhatBangTienCuoc(amount); }
  void HienAnBangTienCuoc(bool show) { HienBangCuoc(show); }
  void Active_PanelBet(bool show) { HienBangCuoc(show); }
  void ThietLapLaiChipDat() { XoaCuocBang(); }
  void BoBai() { BoBaiChung(); }
  void Active2Bai(bool show) { TatCaBaiNho(show); }
  void ActiveBaiNho1(bool show) { BaiNhoMot(show); }
  // The index counts from zero, so 1 is the second small card.
  void ActiveBaiNho2(bool show) { BaiNhoThu(1, show); }
  void ThietLapBaiNho(std::span<const int32_t> cards) { MoBaiNho(cards, 2); }
  void HienAn_ImgHandRank(bool show);
  // Does nothing, but the table's seat reset calls it, so it has to stay.
  void HienAn_Borderwin(bool) {}
  void ThietLaplblThang(int64_t amount, core::MauChu colour) { ThietLapNhanThang(amount, colour); }
  void HieuUngThang() { HieuUngThangChung(); }
  void ThietLapMangBai(std::span<const int32_t> cards, bool = false);
  void DeleteCard() { XoaBai(); }
  int64_t LayTienCuocVong() const { return betRound; }
  // Changes the stored amount alone; the bet panel needs its own SetBetPanel call.
  void SetBetRound(int64_t amount) { betRound = amount; }
  void ThietLapLaiTienCuocVong() { betRound = 0; }
  // Separate from the round's bet, so the table's seat reset clears both.
  void resetSumBet() { sumBet = 0; }
  void ThietLapTienHienThi(int64_t amount) { ThietLapTien(amount); }
  void setExceptDisplayBalance(int64_t amount);

 protected:
  int SoLaBai() const override { return 2; }
  bool LaBaiTrongCardsArea() const override { return false; }
  int SoBaiNho() const override { return 2; }
  void BoCucMinhHayKhac(bool in_layout) override;
  const std::optional<core::BuyInConfig>& CauHinhMuaVao() const override;
};

}  // namespace games::poker
