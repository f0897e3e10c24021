#pragma once

#include <cstdint>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/label.h"
#include "table/effects/payout_effect.h"

namespace table {

// A seat's money change: the signed amount rises from the seat and fades, optionally with chips
// that spill out and fly to another seat. One routine runs at a time: RunEffect and Pay each stop
// the one running (whose end then never comes; chips already flying keep flying), and so does
// disabling the component. The tables show the effect object before they call.
class HieuUngTraTien : public PayoutEffect {
 public:
  static constexpr double kLabelSeconds = 4;

  HieuUngTraTien() : PayoutEffect({.show_coins = true, .spill_wait = 1, .flight_wait = 4}) {}

  platform::engine::Ref<platform::engine::Object> PanelValue;
  // Carries the alpha tweener of the fade.
  platform::engine::Ref<platform::ui::Label> lblValue;
  // Horizontal offset of the label's rising path (set by the tables as they place the seats).
  float xoffset = 0;

  // Shows the signed change `sotienthang` for 4 s, at the world position `from` unless it is
  // (0, 0, 0): yellow when positive (green when `tracua`, money handed back), black when negative.
  // A change of 0 only moves the effect and hides it.
  void RunEffect(int64_t sotienthang, Vec3 from, bool tracua);
  // Shows the amount in black (none for 0) and pays the chips out to the world position
  // `payTarget`; 5 s in all.
  void Pay(Vec3 payTarget, int64_t amount, Vec3 from);
  // The label's rise over 1 s and its fade between 3 s and 4 s.
  void ChayHUTien();

  platform::engine::Routine ThangTien(int64_t sotienthang, Vec3 from, bool tracua);
  void RaiChip(int i) override;
  void BayChip(int i) override;

  bool routine_running() const { return running_.running(); }

 protected:
  void OnDisable() override;
  void KetThucTraTien() override;

 private:
  void MoveTo(Vec3 from);
  void HideAll();
  platform::engine::RoutineHandle running_;
};

}  // namespace table
