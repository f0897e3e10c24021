#pragma once

#include <functional>
#include <optional>

#include "platform/engine/component.h"
#include "platform/ui/collider.h"
#include "platform/ui/geometry.h"

namespace platform::ui {

using engine::Component;
using engine::Object;
using engine::Ref;

class Panel;

// Moves an object's local position towards a target, fast at first and slower as it nears
// (each millisecond closes `strength` thousandths of the gap), in unscaled time. On a panel's
// object the clip offset moves the other way, so the clip region stays put on screen.
// `on_finished` runs once when the target is reached (within 0.1 units), and the spring stops.
class SpringPanel : public Component {
 public:
  Vec3 target;
  float strength = 10;
  std::function<void()> on_finished;

  // Starts (or restarts) the spring of `object` towards `local_target`.
  static SpringPanel& Begin(Object& object, Vec3 local_target, float strength);

 protected:
  void Update() override;
};

// The same spring for any object, without clip offsets.
class SpringPosition : public Component {
 public:
  Vec3 target;
  float strength = 10;
  bool world_space = false;
  std::function<void()> on_finished;

  static SpringPosition& Begin(Object& object, Vec3 target, float strength);

 protected:
  void Update() override;
};

// The new position of a spring after `seconds`.
Vec3 SpringLerp(Vec3 from, Vec3 to, float strength, float seconds);

enum class ScrollMovement { kHorizontal, kVertical, kUnrestricted };

// Content in a clipping panel (on the same object) that the player drags. Dragging moves the
// panel and shifts its clip offset the other way (MoveRelative); at release the content springs
// back inside the clip region (when restrict_within_panel). Rows carry a DragScrollView so that
// a drag starting on a row drags the list.
class ScrollView : public Component, public PointerHandler {
 public:
  ScrollMovement movement = ScrollMovement::kHorizontal;
  bool restrict_within_panel = true;
  // No dragging while the content fits inside the clip region.
  bool disable_drag_if_fits = false;
  // Spring strength of the move back inside the region.
  float restrict_strength = 13;
  std::function<void()> on_drag_started;
  std::function<void()> on_drag_finished;

  Panel* panel() const;
  bool can_move_horizontally() const { return movement != ScrollMovement::kVertical; }
  bool can_move_vertically() const { return movement != ScrollMovement::kHorizontal; }
  bool is_dragging() const { return dragging_; }

  // The bounds of the content (the widgets below the panel) in the panel's local units.
  std::optional<Rect> content_bounds() const;
  // Whether the content fits inside the clip region along the axes it moves on.
  bool ContentFits() const;

  // Back to the start: the content's top-left corner at the clip region's top-left.
  void ResetPosition();
  // Places the clip region on the content: 0 at the left / top edge, 1 at the right / bottom.
  void SetDragAmount(float x, float y);
  // Moves the content by a local offset (the panel's parent units), keeping the clip region.
  void MoveRelative(Vec3 offset);
  // Brings the content back inside the region: at once, or with a spring. False when it was
  // already inside.
  bool RestrictWithinBounds(bool instant);
  // Springs the content so that `target` comes to the centre of the clip region, along the axes
  // the view moves on.
  void CenterOn(const Object& target, float strength);

  // Pointer handling, also used by DragScrollView.
  void Press(bool pressed);
  void Drag(const PointerEvent& event);

  void OnPress(bool pressed, const PointerEvent& /*event*/) override { Press(pressed); }
  void OnDrag(const PointerEvent& event) override { Drag(event); }

 private:
  bool pressed_ = false;
  bool dragging_ = false;
};

// Passes the drags that start on its object (a list row) to a scroll view.
class DragScrollView : public Component, public PointerHandler {
 public:
  Ref<ScrollView> scroll_view;

  void OnPress(bool pressed, const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void Awake() override;
};

// Keeps the scroll view's content centred on one of this object's children: after a drag ends it
// springs to the child nearest the clip region's centre. `on_center` tells which child; the
// spring's `on_finished` runs when the move ends.
class CenterOnChild : public Component {
 public:
  float spring_strength = 8;
  std::function<void()> on_finished;
  std::function<void(Object* centered)> on_center;

  Object* centered_object() const { return centered_.get(); }
  // Centres on the nearest active child.
  void Recenter();
  void CenterOn(Object* target);

 protected:
  void OnEnable() override;

 private:
  ScrollView* FindScrollView() const;
  Ref<Object> centered_;
};

}  // namespace platform::ui
