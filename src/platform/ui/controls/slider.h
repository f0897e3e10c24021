#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/ui/collider.h"
#include "platform/ui/widget.h"

namespace platform::ui {

enum class BarDirection { kLeftToRight, kRightToLeft, kBottomToTop, kTopToBottom };

// A bar showing a value from 0 to 1. With `number_of_steps` of 2 or more the value snaps to the
// nearest of the steps 0, 1/(n-1), 2/(n-1) .. 1: value = round(v * (n - 1)) / (n - 1), where a
// value exactly halfway between two steps goes to the even one. 0 or 1 steps: any value.
// `on_change` runs synchronously inside the setter when the (snapped) value changed, with
// current() naming the bar. The foreground shows the value: a filled sprite by its fill amount,
// any other widget by its length along the direction (the full length is its size when the
// foreground was first set up).
class ProgressBar : public Component {
 public:
  Ref<Widget> foreground;
  Ref<Object> thumb;
  BarDirection direction = BarDirection::kLeftToRight;
  std::function<void()> on_change;

  float value() const { return value_; }
  void set_value(float value);
  int number_of_steps() const { return number_of_steps_; }
  // Re-snaps the current value (and notifies when that changes it).
  void set_number_of_steps(int steps);
  // The value `v` would become.
  float Snap(float v) const;
  // Where along the bar `value` lies, in world space (the thumb's place at that value).
  Vec3 WorldPointAt(float value) const;

  static ProgressBar* current();

 protected:
  void Awake() override;
  // Puts the foreground and the thumb where the value says.
  void ShowValue();
  // The rectangle along which the value runs, in the bar object's local space.
  Rect bar_rect() const;

 private:
  float value_ = 1;
  int number_of_steps_ = 0;
  int full_length_ = 0;
};

// A progress bar the player moves: pressing or dragging on its collider sets the value from where
// the pointer is along the bar.
class Slider : public ProgressBar, public PointerHandler {
 public:
  void OnPress(bool pressed, const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void SetFromWorldPoint(Vec3 world);
};

}  // namespace platform::ui
