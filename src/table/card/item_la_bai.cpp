/*
 * Puts one card on screen and animates its scale and position. HienThiBai stores the face name,
 * the tap action and the resting place that MoBai, OnClick and ChonBai read later, so it comes
 * before them. Animated scaling goes through PhongToTu, which ends running tweens before it starts
 * its own. The tween callbacks built here hold a Ref and test it, since the card can be gone when
 * they run.
 */
#include "table/card/item_la_bai.h"

#include <utility>

#include "core/ui/sounds_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/tween/tweens.h"

namespace table {
namespace {

using platform::tween::TweenOptions;
using platform::tween::Tweens;

TweenOptions After(float delay, ItemLaBai::EndCallback action) {
  TweenOptions options;
  options.delay = delay > 0 ? delay : 0;
  options.on_complete = std::move(action);
  return options;
}

}  // namespace

void ItemLaBai::HienThiBai(const std::string& spriteName, bool open, EndCallback action,
                           Vec3 restPosition) {
  object().SetActive(true);
  if (vienbai) vienbai->object().SetActive(false);
  BackgroundSpriteName = spriteName;
  ShowSprite(kBack);
  if (Background) Background->set_color({1, 1, 1, 1});
  Opened = open;
  ActionWhenClick = std::move(action);
  Closed = false;
  ParentPosition = restPosition;
  ShowSprite(open ? spriteName : std::string(kBack));
}

void ItemLaBai::MoBai(float duration, float delay) {
  if (Opened) return;
  // Set before the routine starts, so a second call during the delay or the flip returns at the
  // test above.
  Opened = true;
  currentScale = object().local_scale();
  object().SetActive(true);
  hieuungmobai = StartRoutine(MoBaiTre(true, duration, delay));
}

// With delay 0.2 and duration 0.15 the card narrows from 0.2 s to 0.35 s, changes its picture and
// is wide again at 0.5 s.
platform::engine::Routine ItemLaBai::MoBaiTre(bool open, float duration, float delay) {
  co_await platform::engine::Wait(delay);
  if (core::Sounds_Manager* sounds = core::Sounds_Manager::Instance()) {
    core::Sounds_Manager::Play(sounds->latbai, 1, 1);
  }
  Vec3 narrow{0, currentScale.y, currentScale.z};
  PhongToTu(currentScale, narrow, duration, {}, 0);
  co_await platform::engine::Wait(duration);
  // The picture changes while the width is 0, so the swap itself is not seen.
  ShowSprite(open ? BackgroundSpriteName : std::string(kBack));
  PhongToTu(narrow, currentScale, duration, {}, 0);
}

void ItemLaBai::ResetAll() {
  object().SetActive(true);
  if (vienbai) vienbai->object().SetActive(false);
  object().set_local_position({0, 0, 0});
  object().set_local_scale(Vec3::One());
  currentScale = Vec3::One();
  object().set_local_euler_angles({0, 0, 0});
  if (Background) Background->set_color({1, 1, 1, 1});
}

void ItemLaBai::SetColour(bool bright) {
  if (!Background) return;
  Background->set_color(bright ? platform::engine::Color{1, 1, 1, 1}
                               : platform::engine::Color{0.5f, 0.5f, 0.5f, 1});
}

void ItemLaBai::SangToiBai(bool bright) {
  if (vienbai) vienbai->object().SetActive(bright);
  SetColour(bright);
}

void ItemLaBai::ChuyenMauNenBai(bool bright) { SetColour(bright); }

void ItemLaBai::ThietLapDepth(int depth) {
  if (Background) Background->set_depth(depth);
  if (vienbai) vienbai->set_depth(depth);
}

void ItemLaBai::ChonBai(bool selected) {
  Vec3 here = object().position();
  // The height comes from ParentPosition, not from where the card is now: with a resting y of 0.5
  // a picked card goes to 0.56, and picking it again still gives 0.56.
  Vec3 to{here.x, ParentPosition.y + (selected ? kRaise : 0.0f), 0};
  Tweens::Of(object()).MoveWorld(object(), here, to, 0.15);
}

void ItemLaBai::CompleteRunningAnimations() { Tweens::Of(object()).CompleteAll(object()); }

ItemLaBai::EndCallback ItemLaBai::SetScaleLater(Vec3 scale) {
  return [card = platform::engine::Ref<platform::engine::Object>(object()), scale] {
    if (card) card->set_local_scale(scale);
  };
}

void ItemLaBai::PhongTo(float duration, Vec3 toScale, float delay) {
  currentScale = toScale;
  PhongToTu(Vec3::One(), toScale, duration, SetScaleLater(toScale), delay);
}

void ItemLaBai::PhongToTu(Vec3 fromScale, Vec3 toScale, float duration, EndCallback action,
                          float delay) {
  // Completing a scale tween writes its final scale, so this comes before fromScale is set; the
  // other way round it would overwrite the start.
  CompleteRunningAnimations();
  object().set_local_scale(fromScale);
  Tweens::Of(object()).Scale(object(), fromScale, toScale, duration,
                             After(delay, std::move(action)));
}

void ItemLaBai::onZoomOut(float duration, Vec3 toScale) {
  // The scale is read before PhongToTu completes the running tweens, so a zoom that interrupts
  // another starts from the size on screen. currentScale is left as it was.
  PhongToTu(object().local_scale(), toScale, duration, SetScaleLater(toScale), 0);
}

void ItemLaBai::DichuyenLaBai(Vec3 from, Vec3 to, float duration, EndCallback action, bool world,
                              float delay) {
  CompleteRunningAnimations();
  // Follows the completion above, so a card hidden by an earlier onMoveCard3 is visible for this
  // move.
  object().SetActive(true);
  auto& tweens = Tweens::Of(object());
  if (world) {
    tweens.MoveWorld(object(), from, to, duration, After(delay, std::move(action)));
  } else {
    tweens.MoveLocal(object(), from, to, duration, After(delay, std::move(action)));
  }
}

void ItemLaBai::onMoveCard3(Vec3 from, Vec3 to, float duration, bool world) {
  platform::engine::Ref<ItemLaBai> self(*this);
  auto& tweens = Tweens::Of(object());
  if (world) {
    tweens.MoveWorld(object(), from, to, duration, After(0, [self] {
                       if (self) self->AnLaBai();
                     }));
  } else {
    tweens.MoveLocal(object(), from, to, duration, After(0, [self] {
                       if (self) self->AnLaBai2();
                     }));
  }
}

void ItemLaBai::onSortCard(Vec3 target) {
  object().set_local_position({0, 0, 0});
  CompleteRunningAnimations();
  Tweens::Of(object()).MoveLocal(object(), target, 0);
}

void ItemLaBai::AnLaBai() { object().SetActive(false); }

void ItemLaBai::AnLaBai2() { object().SetActive(false); }

void ItemLaBai::ShowSprite(const std::string& name) {
  // BackgroundSpriteName is not touched, so a card showing its back keeps the face name for a
  // later flip.
  if (Background) Background->set_sprite_name(name);
}

void ItemLaBai::OnClick(const platform::ui::PointerEvent& /*event*/) {
  if (!ActionWhenClick) return;
  EndCallback action = ActionWhenClick;  // the action may replace itself or destroy the card
  action();
}

ItemLaBai* TaoLaBaiTuMau(platform::engine::World& world, platform::engine::Object* parent,
                         std::string_view owner, std::string_view what) {
  platform::engine::Object* made = world.Instantiate("CardItem", parent);
  ItemLaBai* item = made ? made->GetComponent<ItemLaBai>() : nullptr;
  if (!item) {
    platform::LogOnce(platform::LogLevel::kError, owner, "card template",
                      "no card widget for " + std::string(what));
    // Otherwise an object without a card widget would stay under the parent.
    if (made) world.Destroy(made);
    return nullptr;
  }
  return item;
}

}  // namespace table
