#pragma once

#include <array>
#include <memory>

#include "platform/engine/ref.h"
#include "table/effects/payout_effect.h"

namespace table {

// What the lobby's flying coins need of the lobby: the events popup and the menu bar's balance.
// The lobby implements it and installs it in TienBayLobbyHooks.
class ITienBayLobby {
 public:
  virtual ~ITienBayLobby() = default;
  // How many events the events popup holds.
  virtual int SoSuKien() const = 0;
  // Shows or hides the events popup.
  virtual void HienAnBangSuKien(bool show) = 0;
  // Refreshes the menu bar's balance from the player record.
  virtual void UpdateUserinfo() = 0;
};

struct TienBayLobbyHooks {
  std::shared_ptr<ITienBayLobby> lobby;
  // The hooks of the current AppContext.
  static TienBayLobbyHooks& Instance();
};

// The lobby's flying coins: every time its object is shown the coins burst out from their start
// offsets, spin, and fly to the lobby's balance; at the end the object hides, the events popup
// opens when it has events, and the pending login reward is added to the balance once.
class HieuUngTienBay : public PayoutEffect {
 public:
  static constexpr int kOffsets = 30;
  static constexpr Vec3 kBalance{10, 310, 0};

  HieuUngTienBay() : PayoutEffect({.show_coins = false, .spill_wait = 0.7, .flight_wait = 1.5}) {}

  // Stores the target, shows the object, moves it to the world position `from` unless it is
  // (0, 0, 0), and runs the pay-out.
  void ThanhToan(Vec3 payTarget, Vec3 from);

  // Coins beyond the 30 start offsets are not moved.
  void RaiChip(int i) override;
  void BayChip(int i) override;

  // The start offsets of the coins, local to the effect.
  static const std::array<Vec3, kOffsets>& Offsets();

 protected:
  void OnEnable() override;
  void KetThucTraTien() override;

 private:
  // Where each coin's last spill ended, where its flight starts.
  std::array<Vec3, kOffsets> spill_end_ = Offsets();
};

}  // namespace table
