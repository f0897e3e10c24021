#pragma once

// The Xi To seat: up to five cards in a centred row (the first one kept face down), the hand name
// on its plate, no small cards and no fold flight.

#include "games/poker/shared/nguoi_choi_cuoc.h"

namespace games::poker {

class NguoiChoi_XiTo : public NguoiChoi_Cuoc {
 public:
  static constexpr const char* kTemplate = "XiTo_Player";

  Ref<platform::ui::Sprite> sprNenKieuBai;  // the hand name's plate
  Ref<platform::ui::Label> lblKieuBai;      // the hand name
  Ref<Object>& sprbobai = sprBoBai;         // the fold mark

  using NguoiChoi_Cuoc::ThietLap;
  void ThietLap(Vec3 seat, Vec3 panel, bool right, Vec3 nen_kieu_bai);
  void BoTri(const HangBoCucGhe& r) override {
    ThietLap(r.ViTriGhe, r.ViTriPanelCuoc, r.LatPanelCuoc, r.ViTriNenKieuBai);
  }
  void ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                      TrangThaiNguoiChoi state, const std::string& avatar,
                      int32_t item_id) override;
  void ThietLapLaiTatCa();
  void HienAnMask(bool gray) { MauAvatar(gray); }
  void ThietLapTenHienThi(const std::string& name) { TenHienThi_(name); }
  void ThietLapTrangThai(const std::string& text) { TrangThaiChu(text); }
  void CapNhatTienCuoc(int64_t amount) { DatBangCuoc(amount); }
  void setBetPanel(int64_t amount) { CapNhatTienCuoc(amount); }
  void HienAnNenBet(bool show) { HienBangCuoc(show); }
  void HienAnTienCuoc(bool show) { HienBangCuoc(show); }
  void resetBetChip() { XoaCuocBang(); }
  void HienAn_ImgHandRank(bool show);
  void HienAn_Borderwin(bool) {}
  void ThietLapLblWinMoney(int64_t amount, core::MauChu colour) {
    ThietLapNhanThang(amount, colour);
  }
  void HieuUngThang() { HieuUngThangChung(); }
  void ThietLapBai(std::span<const int32_t> cards, bool = false);
  using NguoiChoi_Cuoc::XoaBai;
  void ThietLapKieuBai(int32_t kind);
  static std::string parseResultToString(int32_t kind);
  void SangNenKieuBai(const std::string& text);
  void ToiNenKieuBai();
  void ThietLapBaiUp(int32_t count);
  void BaiHienDau(int32_t card);
  void ThemCard(int32_t card);
  void HienBai(int32_t card);
  void TayBai(int32_t card);
  int64_t getBetRound() const { return betRound; }
  void setBetRound(int64_t amount) { betRound = amount; }
  void addBetRound(int64_t amount) {
    betRound += amount;
    sumBet += amount;
  }
  void resetBetRound() { betRound = 0; }
  void resetSumBet() { sumBet = 0; }
  void ThietLapTienHienThi(int64_t amount) { ThietLapTien(amount); }
  int64_t getDisplayBalance() const { return Gold; }

 protected:
  int SoLaBai() const override { return 5; }
  void BoCucMinhHayKhac(bool in_layout) override;
  DuongNhanThang DuongBayNhanThang() const override;
  const std::optional<core::BuyInConfig>& CauHinhMuaVao() const override;

 private:
  // The card step and first-card base of a row on this seat.
  bool HangLon() const { return LaGheMinh() && ViTriClient == 0; }
};

}  // namespace games::poker
