/*
 * Holds a value from 0 to 1 and mirrors it in a foreground and a thumb. Pointer input is turned
 * into a fraction along bar_rect and goes through set_value, which snaps, stores, redraws and then
 * notifies. WorldPointAt does the reverse mapping, so both directions must treat the bar's
 * rectangle and inversion alike.
 */
#include "platform/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/object.h"
#include "platform/ui/sprite.h"

namespace platform::ui {
namespace {
ProgressBar* g_current_bar = nullptr;

bool Horizontal(BarDirection d) {
  return d == BarDirection::kLeftToRight || d == BarDirection::kRightToLeft;
}
bool Inverted(BarDirection d) {
  return d == BarDirection::kRightToLeft || d == BarDirection::kTopToBottom;
}
}  // namespace

float ProgressBar::Snap(float v) const {
  // NaN has to go first, since clamp would let it through.
  if (std::isnan(v)) v = 0;
  v = std::clamp(v, 0.0f, 1.0f);
  if (number_of_steps_ > 1) {
    auto last = static_cast<float>(number_of_steps_ - 1);
    // With 5 steps, 0.3 becomes 0.3 * 4 = 1.2, rounds to 1 and gives 0.25.
    v = std::nearbyint(v * last) / last;
  }
  return v;
}

void ProgressBar::set_value(float value) {
  float v = Snap(value);
  // Compares after snapping, so a drag within one step neither redraws nor notifies.
  if (v == value_) return;
  value_ = v;
  ShowValue();
  if (on_change) {
    ProgressBar* previous = g_current_bar;
    g_current_bar = this;
    auto handler = on_change;
    handler();
    g_current_bar = previous;
  }
}

void ProgressBar::set_number_of_steps(int steps) {
  number_of_steps_ = std::max(steps, 0);
  set_value(value_);
}

ProgressBar* ProgressBar::current() { return g_current_bar; }

// Shows the initial value without running on_change.
void ProgressBar::Awake() { ShowValue(); }

// The collider comes first, then the widget, then a fixed 100 by 20 rectangle centred on the
// object.
Rect ProgressBar::bar_rect() const {
  if (auto* box = GetComponent<BoxCollider>()) {
    return Rect::FromCenter({box->center.x, box->center.y}, {box->size.x, box->size.y});
  }
  if (auto* w = GetComponent<Widget>()) return w->local_rect();
  return Rect::FromCenter({}, {100, 20});
}

void ProgressBar::ShowValue() {
  if (Widget* fg = foreground.get()) {
    auto* sprite = dynamic_cast<Sprite*>(fg);
    if (sprite && sprite->type == SpriteType::kFilled) {
      sprite->set_fill_amount(value_);
    } else {
      // Measured only while still 0, because set_width and set_height below overwrite the size it
      // is read from.
      if (full_length_ == 0) full_length_ = Horizontal(direction) ? fg->width() : fg->height();
      int length = static_cast<int>(std::lround(static_cast<float>(full_length_) * value_));
      if (Horizontal(direction)) {
        fg->set_width(length);
      } else {
        fg->set_height(length);
      }
    }
  }
  if (Object* t = thumb.get()) {
    // The thumb may sit anywhere in the tree: place it through world space.
    Vec3 world = WorldPointAt(value_);
    // Keeps the thumb's own depth.
    world.z = t->position().z;
    t->set_position(world);
  }
}

Vec3 ProgressBar::WorldPointAt(float value) const {
  // On a right-to-left bar, 0.25 lies at 0.75 of the width from the left.
  const float shown = Inverted(direction) ? 1 - value : value;
  const Rect r = bar_rect();
  const Vec3 local = Horizontal(direction) ? Vec3{r.x_min + r.width() * shown, r.center().y, 0}
                                           : Vec3{r.center().x, r.y_min + r.height() * shown, 0};
  return object().TransformPoint(local);
}

void Slider::SetFromWorldPoint(Vec3 world) {
  world.z = object().position().z;
  Vec3 local = object().InverseTransformPoint(world);
  Rect r = bar_rect();
  float k = Horizontal(direction) ? (r.width() > 0 ? (local.x - r.x_min) / r.width() : 0)
                                  : (r.height() > 0 ? (local.y - r.y_min) / r.height() : 0);
  if (Inverted(direction)) k = 1 - k;
  // A pointer beyond the ends gives a k outside 0..1, which set_value clamps.
  set_value(k);
}

void Slider::OnPress(bool pressed, const PointerEvent& event) {
  if (pressed) SetFromWorldPoint(event.world);
}

void Slider::OnDrag(const PointerEvent& event) { SetFromWorldPoint(event.world); }

}  // namespace platform::ui
