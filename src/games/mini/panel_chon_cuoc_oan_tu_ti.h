#pragma once

// The Oan Tu Ti choice panel: the player picks Keo, Bua or La (sent at once), or asks the server
// to draw a hand, which is revealed with its clip for 2.5 s and then sent as the pick; a done
// button tells the server the player has finished choosing, and the auto-random toggle asks for
// a drawn hand at the start of every game. The table resets, shows and hides the panel.

#include "games/mini/oan_tu_ti_enums.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace platform::ui {
class Button;
class ClipAnimation;
class Sprite;
class Toggle;
}  // namespace platform::ui

namespace games::mini {

class PanelChonCuocOanTuTi : public platform::engine::Component {
 public:
  template <class T>
  using Ref = platform::engine::Ref<T>;

  // --- Parts of the table's template ---
  Ref<platform::ui::Button> btnKeo, btnBua, btnLa;
  Ref<platform::ui::Toggle> togAutoRandom;
  Ref<platform::engine::Object> taylac;  // the shaking hand while nothing is picked
  Ref<platform::ui::Sprite> sprKQChon;
  KieuCuocOanTuTi KieuDangChon = KieuCuocOanTuTi::None;
  Ref<platform::ui::ClipAnimation> AniChon;

  // --- Called by the table ---
  void ResetCacNut();
  void CheckAuto();
  // Pictures only: the highlighted button, and the picked hand's sprite.
  void SetSangCuoc(KieuCuocOanTuTi kind);
  void SetKetQuaDangChon(KieuCuocOanTuTi kind);
  // The seconds a draw waits for its reply: the client setting "reply_timeout_seconds", else 15.
  static double ThoiGianChoToiDa();
  // The server's drawn hand (reply 167).
  void HienThiKQRandom(KieuCuocOanTuTi kind);

  // --- Controls ---
  void ClickKeo() { Chon(KieuCuocOanTuTi::Keo); }
  void ClickBua() { Chon(KieuCuocOanTuTi::Bua); }
  void ClickLa() { Chon(KieuCuocOanTuTi::La); }
  void ClickChonNgauNhien();
  void ClickXacNhan();
  void ClickChonXong();
  void ChonSangKeo() { SetSangCuoc(KieuCuocOanTuTi::Keo); }
  void ChonSangBua() { SetSangCuoc(KieuCuocOanTuTi::Bua); }
  void ChonSangLa() { SetSangCuoc(KieuCuocOanTuTi::La); }

  // The hand and random controls take taps.
  bool NutDangBat() const { return nut_bat_; }
  // A drawn hand was asked for and its reveal has not ended.
  bool DangRandom() const { return dang_random_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Chon(KieuCuocOanTuTi kind);
  void BatTatCacNut(bool on);
  platform::engine::Routine HienRandom(KieuCuocOanTuTi kind);
  // A draw the server never answers ends after the reply time-out, with a toast.
  platform::engine::Routine ChoKetQuaRandom();

  bool nut_bat_ = true;
  bool dang_random_ = false;
  platform::engine::RoutineHandle random_;
  platform::engine::RoutineHandle cho_random_;
};

}  // namespace games::mini
