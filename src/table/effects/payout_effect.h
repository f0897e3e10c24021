#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/random.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/anim/tweener.h"

namespace table {

// The coin pay-out that three effects share: every coin spills out of the effect, then, after a
// pause and the "TinhTien" sound, flies to the target; after a last pause the effect ends. Each
// coin carries two position tweeners, the first for the spill and the second for the flight.
// How a coin spills and flies (the draws, durations and spaces), the two pauses, whether the
// coins are shown first and what the end does belong to the effect.
class PayoutEffect : public platform::engine::Component {
 public:
  using Vec3 = platform::engine::Vec3;

  std::vector<platform::engine::Ref<platform::engine::Object>> ListMoneys;
  // Where the coins fly, in the flight tweener's space.
  Vec3 target;

  // The pay-out routine; run it on this component.
  platform::engine::Routine ChayTraTien();
  // One coin's spill and flight; an index outside ListMoneys, or a destroyed coin, is skipped.
  virtual void RaiChip(int i) = 0;
  virtual void BayChip(int i) = 0;

 protected:
  struct Design {
    bool show_coins = true;  // show each coin before it spills
    double spill_wait = 1;   // from the spills to the flights
    double flight_wait = 1;  // from the flights to the end
  };
  explicit PayoutEffect(Design design) : design_(design) {}

  // After the last pause.
  virtual void KetThucTraTien() = 0;

  // Coin i, or null.
  platform::engine::Object* Coin(int i) const;
  // The coin's spill and flight tweeners (null when it lacks them).
  static platform::ui::TweenPosition* SpillOf(platform::engine::Object& coin);
  static platform::ui::TweenPosition* FlightOf(platform::engine::Object& coin);
  // Disables both position tweeners of the coin.
  static void StopCoin(platform::engine::Object& coin);
  // Restarts a tweener from `from` to `to` over `duration` and plays it forward.
  static void Restart(platform::ui::TweenPosition& tweener, Vec3 from, Vec3 to, float duration);
  // Empties the flight's finish listeners and adds one that hides the coin on arrival.
  static void HideOnArrival(platform::ui::TweenPosition& flight, platform::engine::Object& coin);
  static void PlayTinhTien();
  platform::engine::Random& random() const;

 private:
  Design design_;
};

}  // namespace table
