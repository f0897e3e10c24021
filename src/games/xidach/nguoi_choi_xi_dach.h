#pragma once

// One seat of the Xi Dach table: the banker tables' seat (name, picture, balance, turn timer,
// result banner, the round's stake) plus the player's cards (two at the deal, up to five with
// draws), the total of points, the hand type on its board, the floating money change, the stake
// panel and the check marker the banker taps to have that player's hand checked. The seat decides
// nothing; the table calls it with what the server sent. Its one request is the check.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/banker/nguoi_choi_co_cai.h"
#include "games/xidach/xi_dach_enums.h"

namespace table {
class Panel_TienCuoc;
}  // namespace table

namespace platform::ui {
class Label;
class Sprite;
}  // namespace platform::ui

namespace xidach {

class NguoiChoi_XiDach : public banker::NguoiChoi_CoCai {
 public:
  static constexpr const char* kTemplate = "XiDach_Player";
  // A hand has at most this many cards; the table gives every seat this many widgets.
  static constexpr int32_t kSoLaToiDa = 5;
  static constexpr float kTiLeLon = 1.45f;  // the cards in the user's place

  // --- Parts of the seat template ---
  Ref<platform::ui::Label> lblWinMoney;
  Ref<platform::ui::Sprite> sprNenKieuBai;
  Ref<platform::ui::Label> lblKieuBai;  // on sprNenKieuBai
  Ref<platform::ui::Label> lblTongDiem;
  Ref<Object> goXet;  // the check marker
  Ref<table::Panel_TienCuoc> BetPanel;

  // --- State ---
  int32_t CardUsedCount = 0;
  int64_t sumBet = 0;
  float DoLechTienThang = 0;
  std::array<Vec3, 5> ViTriTongDiem{};
  std::array<Vec3, 5> ViTriKieuBai{};
  static constexpr Vec3 BuocBaiLon{0.18f, 0, 0};
  static constexpr Vec3 BuocBaiNho{0.12f, 0, 0};

  // Lays the seat's own parts out: the stake panel at `bet_panel` (its label right-aligned when
  // `align_right`), everything of a round hidden.
  using NguoiChoi_Chinh::ThietLap;
  void ThietLap(Vec3 bet_panel, bool align_right);
  void ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                      core::TrangThaiNguoiChoi state, const std::string& avatar,
                      int32_t item_id) override;
  void ThietLapLaiTatCa();

  // --- Cards ---
  // Lays `cards` out face up (`open`) or as backs with their faces kept; at most five.
  void ThietLapBai(const std::vector<int32_t>& cards, bool open);
  void XoaBai();
  void MoHetBai(float duration, float delay);
  // The card area for a row of `count` cards (seats other than client index 0 grow to the left).
  void ThietLapLaiViTriBai(int32_t count);
  // Whether this seat shows its cards large: the user's own, and whoever sits in the user's place.
  bool BaiLon() const;
  Vec3 Buoc() const { return BaiLon() ? BuocBaiLon : BuocBaiNho; }

  // --- Labels ---
  void ThietLapTongDiem(int32_t total);
  void ThietLapKieuBai(XiDachHandTypes type);
  static std::string parseResultToString(XiDachHandTypes type);
  void ThietLapKQThangThua(TrangThaiThangThuaXiDach result);
  void ThietLapKQThangThuaCuaChuong(TrangThaiThangThuaXiDach result);
  void HienAn_ImgHandRank(bool show);
  void HienAn_Borderwin(bool) {}
  void ThietLapTenHienThi(const std::string& name);

  // The round's money change, floating up and fading.
  void HieuUngTien(int64_t amount);
  void HieuUngThang();
  // The text before the glyph conversion: "+10K", "-500", "-0".
  static std::string TienThayDoi(int64_t amount);

  // --- Stake ---
  void addBetRound(int64_t amount) {
    betRound += amount;
    sumBet += amount;
  }
  void resetSumBet() { sumBet = 0; }
  void setBetPanel(int64_t amount) override { updateBetPanel(amount); }
  void updateBetPanel(int64_t amount);
  void updateBetPanel() { updateBetPanel(sumBet); }
  void ActiveBetPanel(bool show) override;
  void setDisplayBalance(int64_t gold) override { ThietLapTienHienThi(gold); }
  void ThietLapTienHienThi(int64_t gold);

  // The marker's tap: asks the server to check this seat's player.
  void ClickXet();

 private:
  void DatNhanTheoViTri();
};

}  // namespace xidach
