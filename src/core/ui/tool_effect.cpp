/*
 * Wraps the tween library and the widget toolkit's tweeners in one-call motions. The move, turn
 * and scale methods turn their delay and callback into a TweenOptions through Options and start
 * the tween with Tweens::Of for that object. The disabling and deleting variants pass a callback
 * built by Deactivate or Delete in place of one from the caller. Alpha_Ob and
 * DichChuyenDoiTuongTheoKieu instead set up a tweener through Begin, and they treat a time of 0 or
 * less as a separate case.
 */
#include "core/ui/tool_effect.h"

#include <utility>

#include "platform/engine/ref.h"
#include "platform/engine/world.h"
#include "platform/tween/tweens.h"
#include "platform/ui/anim/tweener.h"

namespace core {
namespace {

using platform::engine::Ref;
using platform::tween::Loop;
using platform::tween::TweenOptions;
using platform::tween::Tweens;

// A delay of 0 or less becomes 0, so -0.5 starts the motion without waiting. The callback is taken
// by value and moved on, and an empty one is passed through as it is.
TweenOptions Options(float delay, Tool_Effect::Callback on_complete) {
  TweenOptions options;
  options.delay = delay > 0 ? delay : 0;
  options.on_complete = std::move(on_complete);
  return options;
}

// Runs when the motion ends: the captured object is deactivated or destroyed, if still there.
Tool_Effect::Callback Deactivate(platform::engine::Object& object) {
  return [target = Ref<platform::engine::Object>(object)] {
    if (auto* o = target.get()) o->SetActive(false);
  };
}

Tool_Effect::Callback Delete(platform::engine::Object& object) {
  // The closure keeps a Ref and not a plain reference, because the object may be destroyed by
  // other code while the motion is still running.
  return [target = Ref<platform::engine::Object>(object)] {
    if (auto* o = target.get()) o->world().Destroy(o);
  };
}

}  // namespace

void Tool_Effect::Move_Ob(Object& object, Vec3 from, Vec3 to, float time, Callback onComplete) {
  Tweens::Of(object).MoveLocal(object, from, to, time, Options(0, std::move(onComplete)));
}

void Tool_Effect::Move_ObPosition(Object& object, Vec3 from, Vec3 to, float time,
                                  Callback onComplete) {
  Tweens::Of(object).MoveWorld(object, from, to, time, Options(0, std::move(onComplete)));
}

void Tool_Effect::Move_ObNotFrom(Object& object, Vec3 to, float time, Callback onComplete,
                                 float delay) {
  Tweens::Of(object).MoveLocal(object, to, time, Options(delay, std::move(onComplete)));
}

void Tool_Effect::MovethemDisable(Object& object, Vec3 to, float time, float delay) {
  Tweens::Of(object).MoveLocal(object, to, time, Options(delay, Deactivate(object)));
}

void Tool_Effect::MoveThenDelete(Object& object, Vec3 to, float time, float delay) {
  Tweens::Of(object).MoveLocal(object, to, time, Options(delay, Delete(object)));
}

void Tool_Effect::MovePositionThenDelete(Object& object, Vec3 to, float time, float delay) {
  Tweens::Of(object).MoveWorld(object, to, time, Options(delay, Delete(object)));
}

void Tool_Effect::RotateOb(Object& object, Vec3 from, Vec3 to, float time, Callback onComplete) {
  TweenOptions options = Options(0, std::move(onComplete));
  // With this set, a turn from 350 to 10 degrees covers 20 degrees forward and not 340 back.
  options.shortest_rotation = true;
  Tweens::Of(object).RotateWorld(object, from, to, time, std::move(options));
}

void Tool_Effect::Scale_Ob(Object& object, Vec3 from, Vec3 to, float time, float delay,
                           Callback onComplete) {
  Tweens::Of(object).Scale(object, from, to, time, Options(delay, std::move(onComplete)));
}

void Tool_Effect::Alpha_Ob(Object& object, float from, float to, float time, Callback onFinished,
                           float delay) {
  if (time > 0) {
    auto& fade = platform::ui::TweenAlpha::Begin(object, time, to);
    fade.delay = delay > 0 ? delay : 0;
    if (onFinished) fade.AddOnFinished(std::move(onFinished), /*one_shot=*/true);
  } else {
    // Stops a fade under way and shows `from` at once; no finish listener runs.
    platform::ui::TweenAlpha::Begin(object, 0, from);
  }
}

void Tool_Effect::DichChuyenDoiTuongTheoKieu(Object& object, Vec3 from, Vec3 to, float time,
                                             Callback onFinished, float delay, int kind) {
  auto& move = platform::ui::TweenPosition::Begin(object, time, to);
  if (time <= 0) return;  // landed on `to`, the tweener stopped
  // Begin received only the target, so the start is written here, after it.
  move.from = from;
  move.to = to;
  move.delay = delay > 0 ? delay : 0;
  move.duration = time;
  // An unknown kind such as 7 falls through to a single run.
  move.style = kind == 1   ? platform::ui::TweenStyle::kLoop
               : kind == 2 ? platform::ui::TweenStyle::kPingPong
                           : platform::ui::TweenStyle::kOnce;
  // One-shot, so the listener does not stay behind for a later motion.
  if (onFinished) move.AddOnFinished(std::move(onFinished), /*one_shot=*/true);
}

}  // namespace core
