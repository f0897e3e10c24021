#pragma once

// One seat of the Oan Tu Ti table: the base seat (name, picture, balance, ready mark) plus the
// player's stake of the current game on its stake panel, a mark while no hand is chosen, the
// chosen hand, the result effect (win, loss, draw, or a sweep with its multiplier), the amount
// won or lost floating up from the seat, and the collusion-suspect icon. The seat never talks to
// the server; the table calls it.

#include <cstdint>
#include <string>

#include "games/mini/oan_tu_ti_enums.h"
#include "table/nguoi_choi_chinh.h"

namespace platform::ui {
class Label;
class Sprite;
}  // namespace platform::ui

namespace table {
class BangTienCuocChu;
}  // namespace table

namespace games::mini {

class OanTuTi_Player : public table::NguoiChoi_Chinh {
 public:
  static constexpr const char* kTemplate = "OanTuTi_Player";

  // --- Parts of the seat template ---
  Ref<Object> goChoCuoc;     // shown while the player has not chosen a hand
  Ref<Object> icondanhquay;  // the collusion-suspect icon, a button
  Ref<platform::ui::Sprite> sprKQ;
  Ref<table::BangTienCuocChu> BetPanel;
  Ref<platform::ui::Label> lblWinMoney;
  Ref<platform::ui::Label> lblHeSoSapLang;

  // --- State ---
  // The table's coefficient list (the table outlives its seats); nullptr reads as empty.
  const DanhSachHeSo* DSHeSoSapLang = nullptr;
  float DoLechNhanThang = 0;
  int64_t TienCuocVan = 0;

  // Places the hand marker (position `p`, Euler rotation `r`), the stake panel (`q`) and takes
  // the coefficient list; once, when the table is built.
  using NguoiChoi_Chinh::ThietLap;
  void ThietLap(Vec3 p, Vec3 r, Vec3 q, const DanhSachHeSo* list);
  void ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                      core::TrangThaiNguoiChoi state, const std::string& avatar,
                      int32_t item_id) override;
  // Clears the game's display.
  void ResetAll();
  void HienAnBetPanel(bool show);
  void setBetPanel(int64_t amount);
  void setDisplayBalance(int64_t gold) { SetGold(gold); }
  int64_t getBetRound() const { return TienCuocVan; }
  void setBetRound(int64_t amount) { TienCuocVan = amount; }
  void resetBetRound() { TienCuocVan = 0; }
  void SetDanhQuay(bool show);
  void ClickIconDanhQuay();
  // The chosen hand, or the waiting mark for None.
  void SetKieuCuoc(KieuCuocOanTuTi kind);
  void SetKetQuaThangThua(KetQuaOanTuTi result);
  // Floats the amount of a plain win (+) or loss (-); other results show nothing.
  void SetTienThangThua(KetQuaOanTuTi result, int64_t amount);
  void ThietLapKetQuaCuoi(KetQuaOanTuTi result, int64_t amount);
  // Writes and floats the amount; 0 shows nothing.
  void ThietLaplblThang(int64_t amount);
  void HieuUngThang();

  int32_t LayHeSoSapLang(KetQuaOanTuTi result) const;
  void AnNhanThang();
};

}  // namespace games::mini
