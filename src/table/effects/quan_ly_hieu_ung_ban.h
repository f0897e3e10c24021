#pragma once

#include <cstdint>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/label.h"
#include "table/effects/hieu_ung.h"
#include "table/effects/payout_effect.h"

namespace table {

// The table's effect manager: the banner of the player's win or loss with its amount, the sweep
// banners, the three-chi shot, the Sam declaration banners and the instant-win banner, each hidden
// 3 s after the newest one started, and a coin pay-out to a seat.
//
// No code of the client starts the coin flight: onPay, onPay2, ChayHieuUngBayXu, onMove and
// onMoveFinished are public for a template to bind, and the client's templates bind none of them,
// so a sweep shows its banner and stores the target only.
class QuanLyHieuUngBan : public PayoutEffect {
 public:
  static constexpr double kBannerSeconds = 3;

  QuanLyHieuUngBan() : PayoutEffect({.show_coins = true, .spill_wait = 0.7, .flight_wait = 2}) {}

  platform::engine::Ref<platform::ui::Label> lblSoTienThang;  // may be absent
  platform::engine::Ref<platform::ui::Label> lblSoTienThua;   // may be absent
  platform::engine::Ref<platform::ui::SkeletalAnimation> aniThang;
  platform::engine::Ref<platform::ui::SkeletalAnimation> aniThua;
  platform::engine::Ref<platform::engine::Object> KhauSung;
  platform::engine::Ref<platform::engine::Object> VetDan;
  platform::engine::Ref<platform::ui::FrameAnimation> aniTiaLua;

  // Plays a table banner. `amount` is the signed change of the player's money (read by Thang,
  // Thua, SapLang and SapLangThua); `first` is the sweeping seat (SapLang's coin target) or the
  // shooting seat (Sap3Chi), `second` the seat shot at; both world positions.
  void ChayHieuUng(HieuUng kind, int64_t amount, Vec3 first, Vec3 second);

  void onPay(Vec3 payTarget);
  void onPay2(Vec3 from, Vec3 payTarget);
  void ChayHieuUngBayXu();
  void onMove(Vec3 unused);
  void onMoveFinished();
  // Waits `delay` seconds, then hides the effect object.
  platform::engine::Routine ChoTre(double delay);

  void RaiChip(int i) override;
  void BayChip(int i) override;

  bool banner_timer_running() const { return banner_timer_.running(); }

 protected:
  void KetThucTraTien() override;

 private:
  // The amount label's rise and growth.
  static void LabelEntrance(platform::ui::Label& label);
  void Shoot(Vec3 gun, Vec3 hole);

  platform::engine::RoutineHandle banner_timer_;
};

}  // namespace table
