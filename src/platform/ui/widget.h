#pragma once

#include <array>
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/geometry.h"

namespace platform::ui {

using engine::Component;
using engine::Object;
using engine::Ref;

class Panel;

// The base of everything the toolkit draws: a colour with its alpha, a drawing depth (higher is
// drawn above), a size in widget units and a pivot. A widget is shown when its object is active,
// the component is enabled and its drawn alpha is above zero.
//
// Alpha reaches a subtree by multiplication: the drawn alpha of a widget is its own alpha times
// the alpha of every widget and panel above it (and of a panel on its own object), so a fade of a
// container fades what is inside it. Fades and colour tweens of the tween library drive widgets
// through AlphaHolder and ColorHolder.
class Widget : public Component, public tween::AlphaHolder, public tween::ColorHolder {
 public:
  Color color() const override { return color_; }
  void SetColor(Color color) override { set_color(color); }
  void set_color(Color color);
  float alpha() const override { return color_.a; }
  void SetAlpha(float alpha) override;
  // Alpha as drawn, after the widgets and panels above.
  float final_alpha() const;
  // The same, given AlphaFactor of the object above (for walks down the tree that carry it).
  float FinalAlphaUnder(float factor_above) const;

  int depth() const { return depth_; }
  void set_depth(int depth) { depth_ = depth; }

  int width() const { return width_; }
  int height() const { return height_; }
  // Sizes below 2 are taken as 2, as a widget never collapses to nothing.
  void set_width(int width);
  void set_height(int height);
  void SetDimensions(int width, int height);

  Pivot pivot() const { return pivot_; }
  // Changes the pivot; the widget's origin moves, so the rectangle stays where it was drawn.
  void set_pivot(Pivot pivot);
  // Changes the pivot and leaves the origin where it is (the rectangle moves).
  void set_raw_pivot(Pivot pivot) { pivot_ = pivot; }
  Vec2 pivot_offset() const { return PivotOffset(pivot_); }

  // The rectangle in the object's local units.
  Rect local_rect() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> world_corners() const;

  // Drawn at all: active, enabled and with a drawn alpha above 0.001.
  bool is_visible() const;
  bool IsVisibleUnder(float factor_above) const;
  // The nearest panel on this object or above it (none when the widget is outside every panel).
  Panel* panel() const;

  // Keeps a box collider on the same object the size of the widget whenever the size changes.
  bool auto_resize_box_collider = false;
  void ResizeCollider() const;

  // Sets the size the content asks for (a sprite its picture's, a label its text's).
  virtual void MakePixelPerfect() {}

 protected:
  Widget() = default;
  void Awake() override;
  // After the size changed.
  virtual void OnResize() {}

 private:
  Color color_;
  int depth_ = 0;
  int width_ = 100;
  int height_ = 100;
  Pivot pivot_ = Pivot::kCenter;
};

// The product of the alphas of the widgets and panels on `object` and above it.
float AlphaFactor(const Object* object);

// The bounds of every enabled widget in the subtree of `child`, in `relative_to`'s local space.
// Inactive objects are skipped. An empty subtree gives nullopt.
std::optional<Rect> RelativeWidgetBounds(const Object& relative_to, const Object& child);

}  // namespace platform::ui
