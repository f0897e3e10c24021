/*
 * Gives a widget its size, pivot, alpha and visibility, and measures the widgets under an object.
 * The size setters clamp to at least 2, return early if nothing changes, then call OnResize and
 * refit the box collider. local_rect is the basis for the collider, the world corners and the
 * bounds. Alpha is a product up the parent chain; the Under variants take the part above from the
 * caller, who can reuse it for several widgets.
 */
#include "platform/ui/widget.h"

#include <algorithm>
#include <optional>

#include "platform/ui/collider.h"
#include "platform/ui/panel.h"

namespace platform::ui {

void Widget::set_color(Color color) { color_ = color; }

void Widget::SetAlpha(float alpha) { color_.a = std::clamp(alpha, 0.0f, 1.0f); }

float Widget::final_alpha() const { return FinalAlphaUnder(AlphaFactor(object().parent())); }

// factor_above must cover the parents only: this object's panel and own alpha are multiplied in
// here.
float Widget::FinalAlphaUnder(float factor_above) const {
  float factor = factor_above;
  if (auto* own_panel = GetComponent<Panel>()) factor *= own_panel->alpha();
  return color_.a * factor;
}

void Widget::set_width(int width) {
  // Clamped before the comparison, so asking for 0 on a widget 2 wide counts as no change.
  width = std::max(width, 2);
  if (width == width_) return;
  width_ = width;
  OnResize();
  if (auto_resize_box_collider) ResizeCollider();
}

void Widget::set_height(int height) {
  height = std::max(height, 2);
  if (height == height_) return;
  height_ = height;
  OnResize();
  if (auto_resize_box_collider) ResizeCollider();
}

void Widget::SetDimensions(int width, int height) {
  width = std::max(width, 2);
  height = std::max(height, 2);
  if (width == width_ && height == height_) return;
  // Both sides are set before OnResize, so it runs once and sees the final size.
  width_ = width;
  height_ = height;
  OnResize();
  if (auto_resize_box_collider) ResizeCollider();
}

void Widget::set_pivot(Pivot pivot) {
  if (pivot == pivot_) return;
  // Keep the rectangle in place: move the origin by the difference of the pivot points.
  Vec2 before = pivot_offset();
  Vec2 after = PivotOffset(pivot);
  // Going from a left to a centred pivot on a width of 100 gives a shift of 50, while the local
  // rectangle's left edge goes from 0 to -50.
  Vec3 shift{(after.x - before.x) * static_cast<float>(width_),
             (after.y - before.y) * static_cast<float>(height_), 0};
  Object& o = object();
  Vec3 scale = o.local_scale();
  // The shift is in the widget's own units; scale and then rotation bring it into the parent's,
  // where local_position lives.
  shift = o.local_rotation().Rotate(engine::Scale(shift, scale));
  o.set_local_position(o.local_position() + shift);
  pivot_ = pivot;
  // The size is the same, but the rectangle has moved relative to the origin, so the collider's
  // centre must follow.
  if (auto_resize_box_collider) ResizeCollider();
}

Rect Widget::local_rect() const {
  Vec2 p = pivot_offset();
  float w = static_cast<float>(width_);
  float h = static_cast<float>(height_);
  float x0 = -p.x * w;
  float y0 = -p.y * h;
  return {x0, y0, x0 + w, y0 + h};
}

std::array<Vec3, 4> Widget::world_corners() const {
  Rect r = local_rect();
  const Object& o = object();
  // Runs from bottom left through top left and top right to bottom right.
  return {o.TransformPoint({r.x_min, r.y_min, 0}), o.TransformPoint({r.x_min, r.y_max, 0}),
          o.TransformPoint({r.x_max, r.y_max, 0}), o.TransformPoint({r.x_max, r.y_min, 0})};
}

bool Widget::is_visible() const { return IsVisibleUnder(AlphaFactor(object().parent())); }

bool Widget::IsVisibleUnder(float factor_above) const {
  return is_active_and_enabled() && FinalAlphaUnder(factor_above) > 0.001f;
}

Panel* Widget::panel() const { return object().GetComponentInParent<Panel>(); }

void Widget::ResizeCollider() const {
  auto* box = GetComponent<BoxCollider>();
  if (!box) return;
  Rect r = local_rect();
  Vec2 c = r.center();
  // Only x and y follow the widget; the collider keeps its depth values.
  box->center = {c.x, c.y, box->center.z};
  box->size = {r.width(), r.height(), box->size.z};
}

void Widget::Awake() {
  // Fits the collider even if no setter has changed the size, as the setters skip equal values.
  if (auto_resize_box_collider) ResizeCollider();
}

// Includes the object itself and returns 1 for null. Disabled widgets and panels count too, as
// only their alpha is read.
float AlphaFactor(const Object* object) {
  float factor = 1;
  for (const Object* o = object; o; o = o->parent()) {
    if (auto* w = o->GetComponent<Widget>()) factor *= w->alpha();
    if (auto* p = o->GetComponent<Panel>()) factor *= p->alpha();
  }
  return factor;
}

namespace {

void CollectBounds(const Object& relative_to, const Object& at, std::optional<Rect>& bounds) {
  // An inactive object ends the whole branch, while a disabled widget below is skipped alone and
  // its children still count.
  if (!at.active_in_hierarchy()) return;
  for (const Widget* w : at.GetComponents<Widget>()) {
    if (!w->enabled()) continue;
    for (const Vec3& corner : w->world_corners()) {
      Vec3 p = relative_to.InverseTransformPoint(corner);
      Rect point{p.x, p.y, p.x, p.y};
      // The first corner seeds the bounds, so the origin isn't drawn in. Taking corners one by one
      // gives a rotated widget its enclosing upright box.
      bounds = bounds ? bounds->Union(point) : point;
    }
  }
  for (const Object* child : at.children()) CollectBounds(relative_to, *child, bounds);
}

}  // namespace

std::optional<Rect> RelativeWidgetBounds(const Object& relative_to, const Object& child) {
  std::optional<Rect> bounds;
  CollectBounds(relative_to, child, bounds);
  return bounds;
}

}  // namespace platform::ui
