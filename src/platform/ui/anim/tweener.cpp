/*
 * Moves one property of an object from a start to an end value over time. While the tweener is
 * enabled, Update advances a factor between 0 and 1, Sample eases it, and the subclass's OnUpdate
 * writes the blended value to the object. A kOnce run disables itself at the end and then calls
 * its listeners through Finish. The static Begin functions reuse the tweener already on the object
 * or add one, take the current value as the start and launch it with BeginFromCurrent.
 */
#include "platform/ui/anim/tweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/world.h"
#include "platform/tween/tweens.h"
#include "platform/ui/widget.h"

namespace platform::ui {
namespace {

Tweener* g_current_tweener = nullptr;

float BounceOut(float v) {
  if (v < 0.363636f) return 7.5685f * v * v;
  if (v < 0.727272f) {
    v -= 0.545454f;
    return 7.5625f * v * v + 0.75f;
  }
  if (v < 0.909090f) {
    v -= 0.818181f;
    return 7.5625f * v * v + 0.9375f;
  }
  // The last bounce ends at the target: for v = 1 the offset is 0.0454546, its square times 7.5625
  // is 0.015625, and the sum is 1.
  v -= 0.9545454f;
  return 7.5625f * v * v + 0.984375f;
}

// The alpha holders a TweenAlpha drives: those on the object, else the nearest ones below.
void CollectAlphaHolders(Object& at, std::vector<tween::AlphaHolder*>& out) {
  bool any = false;
  for (const auto& c : at.components()) {
    if (c->destroyed()) continue;
    if (auto* h = dynamic_cast<tween::AlphaHolder*>(c.get())) {
      out.push_back(h);
      any = true;
    }
  }
  // A holder ends the descent on its own branch only; sibling branches are still searched, so
  // several holders can be collected.
  if (any) return;
  for (Object* child : at.children()) CollectAlphaHolders(*child, out);
}

std::vector<tween::AlphaHolder*> AlphaHolders(Object& o) {
  std::vector<tween::AlphaHolder*> out;
  CollectAlphaHolders(o, out);
  return out;
}

}  // namespace

// --- Tweener ---

Tweener* Tweener::current() { return g_current_tweener; }

void Tweener::AddOnFinished(std::function<void()> listener, bool one_shot) {
  // Finish calls the stored functions without a check, and calling an empty std::function throws,
  // so empty ones are dropped here.
  if (listener) listeners_.push_back({std::move(listener), one_shot});
}

void Tweener::ClearOnFinished() {
  on_finished = nullptr;
  listeners_.clear();
}

// start_time_ is measured on the clock chosen here, so changing ignore_time_scale during the delay
// compares times from two different clocks.
double Tweener::Now() const {
  const auto& clock = world().clock();
  return ignore_time_scale ? clock.unscaled_time() : clock.time();
}

void Tweener::set_tween_factor(float factor) {
  factor_ = std::clamp(factor, 0.0f, 1.0f);
  Sample(factor_, false);
}

void Tweener::Play(bool forward) {
  forward_ = forward;
  // Only a stopped tweener counts its delay again. One that is still running keeps its start time
  // and turns round at once from the current factor.
  if (!enabled()) {
    started_ = false;
    set_enabled(true);
  }
}

void Tweener::ResetToBeginning() {
  started_ = false;
  factor_ = forward_ ? 0.0f : 1.0f;
  Sample(factor_, false);
}

float Tweener::Ease(float f) const {
  f = std::clamp(f, 0.0f, 1.0f);
  // The input is clamped but the curve's result is not, so a curve may overshoot and take the
  // property past `from` or `to`.
  if (animation_curve) return animation_curve(f);
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (method) {
    case TweenMethod::kLinear:
      return f;
    case TweenMethod::kEaseIn:
      return 1 - std::sin(0.5f * kPi * (1 - f));
    case TweenMethod::kEaseOut:
      return std::sin(0.5f * kPi * f);
    case TweenMethod::kEaseInOut:
      return f - std::sin(2 * kPi * f) / (2 * kPi);
    case TweenMethod::kBounceIn:
      return 1 - BounceOut(1 - f);
    case TweenMethod::kBounceOut:
      return BounceOut(f);
  }
  return f;
}

void Tweener::Sample(float factor, bool finished) { OnUpdate(Ease(factor), finished); }

void Tweener::Start() {
  if (!started_) {
    started_ = true;
    start_time_ = Now() + delay;
  }
}

void Tweener::Update() {
  const auto& clock = world().clock();
  double dt = ignore_time_scale ? clock.unscaled_delta_time() : clock.delta_time();
  double now = Now();
  if (!started_) {
    started_ = true;
    start_time_ = now + delay;
  }
  if (now < start_time_) return;
  // A frame of 0.05 s in a tween of 0.5 s moves the factor by 0.1. A zero duration covers the
  // whole way in one step and avoids the division.
  float step = duration > 0 ? static_cast<float>(dt / duration) : 1.0f;
  factor_ += forward_ ? step : -step;
  switch (style) {
    case TweenStyle::kLoop:
      // Subtracting the floor wraps both ways and keeps the excess: 1.25 becomes 0.25, and -0.25
      // becomes 0.75 when playing in reverse.
      if (factor_ > 1 || factor_ < 0) factor_ -= std::floor(factor_);
      break;
    case TweenStyle::kPingPong:
      if (factor_ > 1) {
        // The overshoot is reflected back from the end: 1.25 becomes 0.75 and the direction turns,
        // so no movement is lost at the turn.
        factor_ = 1 - (factor_ - std::floor(factor_));
        forward_ = !forward_;
      } else if (factor_ < 0) {
        factor_ = -factor_;
        factor_ -= std::floor(factor_);
        forward_ = !forward_;
      }
      break;
    case TweenStyle::kOnce:
      break;
  }
  // A float sum of frames lands a hair off the end; the end counts as reached.
  constexpr float kEnd = 1e-5f;
  if (style == TweenStyle::kOnce) {
    bool at_end = forward_ ? factor_ >= 1 - kEnd : factor_ <= kEnd;
    if (duration <= 0 || at_end) {
      factor_ = forward_ ? 1.0f : 0.0f;
      Sample(factor_, true);
      // Disabling comes before Finish, so a listener that plays the tween again is not switched
      // off afterwards.
      set_enabled(false);
      Finish();
      return;
    }
  }
  Sample(factor_, false);
}

void Tweener::Finish() {
  Tweener* previous = g_current_tweener;
  g_current_tweener = this;
  // A handler may destroy this tweener. The Ref is therefore tested before members are used again,
  // and the loop below runs on local copies.
  engine::Ref<Component> self = this;
  if (on_finished) {
    auto handler = on_finished;
    handler();
  }
  if (self) {
    // Listeners added while these run wait for the next finish.
    auto snapshot = listeners_;
    // One-shot listeners leave the list before they run, so a finish triggered from inside a
    // listener cannot run them a second time.
    std::erase_if(listeners_, [](const Listener& l) { return l.one_shot; });
    for (auto& l : snapshot) {
      if (!self) break;
      l.fn();
    }
  }
  g_current_tweener = previous;
}

// `from` and `to` must be set before this call, because a duration of zero or less writes the end
// value immediately. Delay, method and listeners of a reused tweener stay as they were.
void Tweener::BeginFromCurrent(float duration_in) {
  started_ = false;
  duration = duration_in;
  factor_ = 0;
  forward_ = true;
  style = TweenStyle::kOnce;
  set_enabled(true);
  if (duration_in <= 0) {
    Sample(1, true);
    set_enabled(false);
  }
}

// --- TweenPosition ---

Vec3 TweenPosition::value() const {
  return world_space ? object().position() : object().local_position();
}

void TweenPosition::set_value(Vec3 v) {
  if (world_space) {
    object().set_position(v);
  } else {
    object().set_local_position(v);
  }
}

// This form gives exactly `from` at k = 0 and `to` at k = 1, without a rounding remainder at the
// end.
void TweenPosition::OnUpdate(float k, bool) { set_value(from * (1 - k) + to * k); }

TweenPosition& TweenPosition::Begin(Object& object, float duration, Vec3 position) {
  auto* t = object.GetComponent<TweenPosition>();
  if (!t) t = &object.AddComponent<TweenPosition>();
  // value() follows the component's world_space flag, so on a reused tweener with that flag set
  // `position` is a world position; on a new one it is local.
  t->from = t->value();
  t->to = position;
  t->BeginFromCurrent(duration);
  return *t;
}

// --- TweenScale ---

Vec3 TweenScale::value() const { return object().local_scale(); }
void TweenScale::set_value(Vec3 v) { object().set_local_scale(v); }
void TweenScale::OnUpdate(float k, bool) { set_value(from * (1 - k) + to * k); }

TweenScale& TweenScale::Begin(Object& object, float duration, Vec3 scale) {
  auto* t = object.GetComponent<TweenScale>();
  if (!t) t = &object.AddComponent<TweenScale>();
  t->from = t->value();
  t->to = scale;
  t->BeginFromCurrent(duration);
  return *t;
}

// --- TweenRotation ---

Vec3 TweenRotation::value() const { return object().local_euler_angles(); }
void TweenRotation::set_value(Vec3 v) { object().set_local_euler_angles(v); }
void TweenRotation::OnUpdate(float k, bool) { set_value(from * (1 - k) + to * k); }

TweenRotation& TweenRotation::Begin(Object& object, float duration, Vec3 euler) {
  auto* t = object.GetComponent<TweenRotation>();
  if (!t) t = &object.AddComponent<TweenRotation>();
  t->from = t->value();
  t->to = euler;
  t->BeginFromCurrent(duration);
  return *t;
}

// --- TweenAlpha ---

float TweenAlpha::value() const {
  auto holders = AlphaHolders(object());
  // Only the first holder supplies the start value, while set_value writes to all of them, so
  // holders with different alphas become equal at the first sample.
  return holders.empty() ? 1.0f : holders.front()->alpha();
}

void TweenAlpha::set_value(float v) {
  for (tween::AlphaHolder* h : AlphaHolders(object())) h->SetAlpha(v);
}

void TweenAlpha::OnUpdate(float k, bool) { set_value(from + (to - from) * k); }

TweenAlpha& TweenAlpha::Begin(Object& object, float duration, float alpha) {
  auto* t = object.GetComponent<TweenAlpha>();
  if (!t) t = &object.AddComponent<TweenAlpha>();
  t->from = t->value();
  t->to = alpha;
  t->BeginFromCurrent(duration);
  return *t;
}

// --- TweenColor ---

Color TweenColor::value() const {
  auto* w = GetComponent<Widget>();
  return w ? w->color() : Color{};
}

void TweenColor::set_value(Color v) {
  if (auto* w = GetComponent<Widget>()) w->set_color(v);
}

void TweenColor::OnUpdate(float k, bool) { set_value(engine::Lerp(from, to, k)); }

TweenColor& TweenColor::Begin(Object& object, float duration, Color color) {
  auto* t = object.GetComponent<TweenColor>();
  if (!t) t = &object.AddComponent<TweenColor>();
  t->from = t->value();
  t->to = color;
  t->BeginFromCurrent(duration);
  return *t;
}

}  // namespace platform::ui
