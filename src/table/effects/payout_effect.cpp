/*
 * Holds the fixed order of a pay-out, while the derived effects supply the movement of a coin and
 * the end step. ChayTraTien calls RaiChip, BayChip and KetThucTraTien, and those build on the
 * helpers here to find, stop and restart a coin's tweeners. The order of the position tweeners on
 * a coin decides their roles.
 */
#include "table/effects/payout_effect.h"

#include "core/ui/sounds_manager.h"
#include "platform/engine/world.h"

namespace table {

platform::engine::Routine PayoutEffect::ChayTraTien() {
  for (int i = 0; i < static_cast<int>(ListMoneys.size()); ++i) {
    platform::engine::Object* coin = Coin(i);
    if (!coin) continue;
    if (design_.show_coins) coin->SetActive(true);
    RaiChip(i);
  }
  co_await platform::engine::Wait(design_.spill_wait);
  PlayTinhTien();
  // Empty entries are not filtered here as they are in the spill loop, so BayChip has to check its
  // coin itself.
  for (int i = 0; i < static_cast<int>(ListMoneys.size()); ++i) BayChip(i);
  co_await platform::engine::Wait(design_.flight_wait);
  KetThucTraTien();
}

platform::engine::Object* PayoutEffect::Coin(int i) const {
  if (i < 0 || i >= static_cast<int>(ListMoneys.size())) return nullptr;
  return ListMoneys[static_cast<size_t>(i)].get();
}

platform::ui::TweenPosition* PayoutEffect::SpillOf(platform::engine::Object& coin) {
  auto tweeners = coin.GetComponents<platform::ui::TweenPosition>();
  return tweeners.empty() ? nullptr : tweeners[0];
}

// A coin with a single position tweener can spill but has no flight; the callers then leave it
// where it is.
platform::ui::TweenPosition* PayoutEffect::FlightOf(platform::engine::Object& coin) {
  auto tweeners = coin.GetComponents<platform::ui::TweenPosition>();
  return tweeners.size() < 2 ? nullptr : tweeners[1];
}

// Both tweeners move the same coin, so one still running would fight the one about to start.
void PayoutEffect::StopCoin(platform::engine::Object& coin) {
  for (auto* tweener : coin.GetComponents<platform::ui::TweenPosition>()) {
    tweener->set_enabled(false);
  }
}

void PayoutEffect::Restart(platform::ui::TweenPosition& tweener, Vec3 from, Vec3 to,
                           float duration) {
  tweener.duration = duration;
  tweener.from = from;
  tweener.to = to;
  tweener.ResetToBeginning();
  tweener.PlayForward();
}

void PayoutEffect::HideOnArrival(platform::ui::TweenPosition& flight,
                                 platform::engine::Object& coin) {
  // Coins are reused between pay-outs; without clearing, each flight would add one more listener.
  flight.ClearOnFinished();
  // The listener holds a Ref and tests it, as the coin may be destroyed before it arrives.
  flight.AddOnFinished([coin = platform::engine::Ref<platform::engine::Object>(coin)] {
    if (coin) coin->SetActive(false);
  });
}

void PayoutEffect::PlayTinhTien() {
  if (core::Sounds_Manager* sounds = core::Sounds_Manager::Instance()) {
    core::Sounds_Manager::Play(sounds->TinhTien, 1, 1);
  }
}

platform::engine::Random& PayoutEffect::random() const { return world().random(); }

}  // namespace table
