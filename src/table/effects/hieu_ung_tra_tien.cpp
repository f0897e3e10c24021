/*
 * Shows a seat's money change as a rising label, alone through RunEffect or together with flying
 * chips through Pay. Both stop the routine held in running_, start their own and keep its handle
 * there. ThangTien times the label by itself, while Pay sets up the label and leaves the timing to
 * the shared ChayTraTien, which calls back RaiChip, BayChip and KetThucTraTien. Both ways end in
 * HideAll.
 */
#include "table/effects/hieu_ung_tra_tien.h"

#include <string>

#include "platform/engine/world.h"
#include "platform/tween/tweens.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/sprite.h"
#include "table/effects/hieu_ung.h"

namespace table {

using platform::engine::Vec3;

// The zero vector means "stay where you are", so the effect cannot be sent to the exact world
// origin.
void HieuUngTraTien::MoveTo(Vec3 from) {
  if (from != Vec3::Zero()) object().set_position(from);
}

void HieuUngTraTien::HideAll() {
  if (PanelValue) PanelValue->SetActive(false);
  if (lblValue) lblValue->object().SetActive(false);
  object().SetActive(false);
}

// Without the stop, an earlier routine would hide the new amount too soon: a call 3 s after the
// first would lose its label after 1 s.
void HieuUngTraTien::RunEffect(int64_t sotienthang, Vec3 from, bool tracua) {
  StopRoutine(running_);
  running_ = StartRoutine(ThangTien(sotienthang, from, tracua));
}

platform::engine::Routine HieuUngTraTien::ThangTien(int64_t sotienthang, Vec3 from, bool tracua) {
  // This variant shows the label alone, so chips left visible by an earlier Pay are hidden.
  for (const auto& coin : ListMoneys) {
    if (coin) coin->SetActive(false);
  }
  MoveTo(from);
  if (sotienthang == 0) {
    object().SetActive(false);
    co_return;
  }
  object().SetActive(true);
  if (PanelValue) PanelValue->SetActive(true);
  if (lblValue) {
    lblValue->object().SetActive(true);
    // MoneyGlyphs drops the amount's own sign, so the sign is passed separately. `tracua` matters
    // for positive amounts only; a loss is black either way.
    lblValue->set_text(sotienthang < 0 ? MoneyGlyphs("-", sotienthang, core::MauChu::Den)
                       : tracua        ? MoneyGlyphs("+", sotienthang, core::MauChu::Xanh)
                                       : MoneyGlyphs("+", sotienthang, core::MauChu::Vang));
  }
  ChayHUTien();
  // Matches the fade in ChayHUTien, whose 3 s delay and 1 s duration end at 4 s.
  co_await platform::engine::Wait(kLabelSeconds);
  HideAll();
}

void HieuUngTraTien::ChayHUTien() {
  if (!lblValue) return;
  auto& label = lblValue->object();
  auto& tweens = platform::tween::Tweens::Of(label);
  // The label climbs 180 units while the scale tween below grows it from nothing to full size. A
  // label without an alpha tweener still rises and grows.
  tweens.MoveLocal(label, {xoffset, 0, 0}, {xoffset, 180, 0}, 1);
  if (auto* fade = label.GetComponent<platform::ui::TweenAlpha>()) {
    fade->style = platform::ui::TweenStyle::kOnce;
    fade->from = 1;
    fade->to = 0;
    fade->delay = 3;
    fade->duration = 1;
    fade->ResetToBeginning();
    fade->PlayForward();
  }
  tweens.Scale(label, Vec3::Zero(), Vec3::One(), 1);
}

void HieuUngTraTien::Pay(Vec3 payTarget, int64_t amount, Vec3 from) {
  StopRoutine(running_);
  if (amount != 0) {
    if (PanelValue) PanelValue->SetActive(true);
    if (lblValue) {
      lblValue->set_text(MoneyGlyphs(amount < 0 ? "-" : "+", amount, core::MauChu::Den));
    }
    MoveTo(from);
    object().SetActive(true);
    if (lblValue) lblValue->object().SetActive(true);
    ChayHUTien();
  } else {
    // With no amount the object is still shown, because the chips need it; only the value panel is
    // hidden.
    object().SetActive(true);
    if (PanelValue) PanelValue->SetActive(false);
    MoveTo(from);
  }
  target = payTarget;
  running_ = StartRoutine(ChayTraTien());
}

// Gives the chip a random face, "Chip1" to "Chip13", and spills it from below the centre. The
// spill takes at most 0.9 s, so it fits in the 1 s spill wait.
void HieuUngTraTien::RaiChip(int i) {
  platform::engine::Object* coin = Coin(i);
  if (!coin) return;
  StopCoin(*coin);
  int chip = random().RangeInclusive(1, 13);
  float x = static_cast<float>(random().RangeInclusive(-80, 79));
  float y = static_cast<float>(random().RangeInclusive(-40, 39));
  float duration = random().Range(0.5f, 0.9f);
  if (auto* sprite = coin->GetComponent<platform::ui::Sprite>()) {
    sprite->set_sprite_name("Chip" + std::to_string(chip));
  }
  if (auto* spill = SpillOf(*coin)) Restart(*spill, {0, -64, 0}, {x, y, 0}, duration);
}

void HieuUngTraTien::BayChip(int i) {
  platform::engine::Object* coin = Coin(i);
  if (!coin) return;
  StopCoin(*coin);
  float duration = 0.7f + random().Range(0.2f, 0.5f);
  float dx = random().Range(-0.05f, 0.05f);
  float dy = random().Range(-0.075f, 0.075f);
  auto* flight = FlightOf(*coin);
  if (!flight) return;
  flight->world_space = true;
  // The flight starts at the chip's current world position, so the chip does not jump even if its
  // spill was cut short. The small random shift of the target keeps the chips from landing on one
  // point.
  Vec3 from = coin->position();
  from.z = 0;
  Restart(*flight, from, {target.x + dx, target.y + dy, 0}, duration);
  HideOnArrival(*flight, *coin);
}

void HieuUngTraTien::KetThucTraTien() { HideAll(); }

void HieuUngTraTien::OnDisable() { StopRoutine(running_); }

}  // namespace table
