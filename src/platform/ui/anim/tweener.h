#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/geometry.h"

namespace platform::ui {

using engine::Component;
using engine::Object;

enum class TweenStyle { kOnce, kLoop, kPingPong };
enum class TweenMethod { kLinear, kEaseIn, kEaseOut, kEaseInOut, kBounceIn, kBounceOut };

// The toolkit's tweener components: one property of their object between `from` and `to`, driven
// by a factor from 0 to 1 that moves `1 / duration` a second (in unscaled time unless
// ignore_time_scale is off), after `delay`. Style kOnce stops at the end and runs the finish
// listeners; kLoop starts again from the beginning; kPingPong turns round at each end.
//
// A tweener runs while it is enabled; PlayForward / PlayReverse go on from the current factor in
// that direction, so a tween played forward and then back returns to its start. ResetToBeginning
// puts the factor (and the property) back at the beginning of the current direction.
//
// Finish listeners: `on_finished` and the lasting ones added with AddOnFinished run every time a
// kOnce tween ends; one-shot listeners run once and are removed.
class Tweener : public Component {
 public:
  TweenMethod method = TweenMethod::kLinear;
  // Used in place of `method` when set: factor in, eased factor out.
  std::function<float(float)> animation_curve;
  TweenStyle style = TweenStyle::kOnce;
  float delay = 0;
  float duration = 1;
  bool ignore_time_scale = true;
  int tween_group = 0;
  std::function<void()> on_finished;

  void AddOnFinished(std::function<void()> listener, bool one_shot = false);
  void ClearOnFinished();

  float tween_factor() const { return factor_; }
  // Sets the factor (clamped) and shows it.
  void set_tween_factor(float factor);
  // 1 forward, -1 back.
  int direction() const { return forward_ ? 1 : -1; }

  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Plays in the other direction.
  void Toggle() { Play(!forward_); }
  void ResetToBeginning();
  // Shows the property at a factor (eased).
  void Sample(float factor, bool finished);
  // The eased value of a factor.
  float Ease(float factor) const;
  // Sets the start or the end to the property's current value.
  virtual void SetStartToCurrentValue() = 0;
  virtual void SetEndToCurrentValue() = 0;

  // The tweener whose finish listeners are running.
  static Tweener* current();

 protected:
  Tweener() = default;
  void Start() override;
  void Update() override;
  // Shows the property at eased factor `k`.
  virtual void OnUpdate(float k, bool finished) = 0;
  // Begins a tween of `duration` from the current value (the Begin helpers of the subclasses).
  void BeginFromCurrent(float duration_in);

 private:
  double Now() const;
  void Finish();

  struct Listener {
    std::function<void()> fn;
    bool one_shot = false;
  };
  std::vector<Listener> listeners_;
  float factor_ = 0;
  bool forward_ = true;
  bool started_ = false;
  double start_time_ = 0;
};

// The local position (or the world position).
class TweenPosition : public Tweener {
 public:
  Vec3 from;
  Vec3 to;
  bool world_space = false;
  Vec3 value() const;
  void set_value(Vec3 v);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  static TweenPosition& Begin(Object& object, float duration, Vec3 position);

 protected:
  void OnUpdate(float k, bool finished) override;
};

class TweenScale : public Tweener {
 public:
  Vec3 from = Vec3::One();
  Vec3 to = Vec3::One();
  Vec3 value() const;
  void set_value(Vec3 v);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  static TweenScale& Begin(Object& object, float duration, Vec3 scale);

 protected:
  void OnUpdate(float k, bool finished) override;
};

// The local Euler angles, each component from its own start to its own end (a turn of 270
// degrees goes three quarters round).
class TweenRotation : public Tweener {
 public:
  Vec3 from;
  Vec3 to;
  Vec3 value() const;
  void set_value(Vec3 v);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  static TweenRotation& Begin(Object& object, float duration, Vec3 euler);

 protected:
  void OnUpdate(float k, bool finished) override;
};

// The alpha of the widget or panel on the object (the first alpha holder there; else the nearest
// ones below it).
class TweenAlpha : public Tweener {
 public:
  float from = 1;
  float to = 1;
  float value() const;
  void set_value(float v);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  static TweenAlpha& Begin(Object& object, float duration, float alpha);

 protected:
  void OnUpdate(float k, bool finished) override;
};

// The colour of the widget on the object.
class TweenColor : public Tweener {
 public:
  Color from;
  Color to;
  Color value() const;
  void set_value(Color v);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  static TweenColor& Begin(Object& object, float duration, Color color);

 protected:
  void OnUpdate(float k, bool finished) override;
};

}  // namespace platform::ui
