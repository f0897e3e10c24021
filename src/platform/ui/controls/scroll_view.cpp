/*
 * Scrolls content by moving the panel's object and shifting its clip offset the opposite way, so
 * the clip region stays put. Drags go through Press and Drag to MoveRelative, while settling moves
 * go through one SpringPanel on the same object, which a later Begin retargets. Offsets are
 * measured in the panel's own units against the clip rectangle and must be converted to parent
 * units before they change the local position. CenterOnChild builds on the view: it picks a child
 * and lets the view spring to it.
 */
#include "platform/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/world.h"
#include "platform/ui/input.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget.h"

namespace platform::ui {
namespace {

// A local offset (the object's own units) in its parent's units.
Vec3 ToParentUnits(const Object& o, Vec3 offset) {
  return o.local_rotation().Rotate(engine::Scale(offset, o.local_scale()));
}

// A parent-units offset in the object's own units.
Vec3 ToOwnUnits(const Object& o, Vec3 offset) {
  Vec3 s = o.local_scale();
  Vec3 own = o.local_rotation().Inverse().Rotate(offset);
  // An axis with zero scale yields 0 instead of a division by zero.
  return {s.x != 0 ? own.x / s.x : 0, s.y != 0 ? own.y / s.y : 0, 0};
}

}  // namespace

// Compounds the per-millisecond step, so the result hardly depends on the frame rate. Strength 10
// over 0.016 s gives step 0.01 and k = 1 - 0.99^16, about 0.15 of the gap. Time is rounded to
// whole milliseconds, so below half a millisecond nothing moves, and a long frame counts as one
// second at most.
Vec3 SpringLerp(Vec3 from, Vec3 to, float strength, float seconds) {
  if (seconds > 1) seconds = 1;
  int ms = static_cast<int>(std::lround(seconds * 1000));
  float step = std::clamp(0.001f * strength, 0.0f, 1.0f);
  float k = 1 - std::pow(1 - step, static_cast<float>(ms));
  return Lerp(from, to, k);
}

// --- SpringPanel ---

SpringPanel& SpringPanel::Begin(Object& object, Vec3 local_target, float strength) {
  auto* spring = object.GetComponent<SpringPanel>();
  if (!spring) spring = &object.AddComponent<SpringPanel>();
  spring->target = local_target;
  spring->strength = strength;
  // A restart drops the earlier callback, so a caller that wants one must assign it after Begin
  // returns.
  spring->on_finished = nullptr;
  spring->set_enabled(true);
  return *spring;
}

void SpringPanel::Update() {
  Object& o = object();
  Vec3 before = o.local_position();
  float dt = static_cast<float>(world().clock().unscaled_delta_time());
  Vec3 after = SpringLerp(before, target, strength, dt);
  bool done = (after - target).SquaredLength() < 0.01f;
  // Snapping before the clip offset is updated lets the last step include the remaining gap, so
  // position and clip region stay in line.
  if (done) after = target;
  o.set_local_position(after);
  if (auto* panel = GetComponent<Panel>()) {
    // The clip region moves back by the same offset in the panel's own units.
    Vec3 moved = ToOwnUnits(o, after - before);
    panel->clip_offset.x -= moved.x;
    panel->clip_offset.y -= moved.y;
  }
  if (done) {
    // Disabled before the handler runs, so a handler that calls Begin again leaves the spring
    // enabled.
    set_enabled(false);
    if (on_finished) {
      auto handler = on_finished;
      handler();
    }
  }
}

// --- SpringPosition ---

SpringPosition& SpringPosition::Begin(Object& object, Vec3 target, float strength) {
  // world_space is left as it was on a reused component; it decides how Update reads the target.
  auto* spring = object.GetComponent<SpringPosition>();
  if (!spring) spring = &object.AddComponent<SpringPosition>();
  spring->target = target;
  spring->strength = strength;
  spring->on_finished = nullptr;
  spring->set_enabled(true);
  return *spring;
}

void SpringPosition::Update() {
  Object& o = object();
  Vec3 before = world_space ? o.position() : o.local_position();
  float dt = static_cast<float>(world().clock().unscaled_delta_time());
  Vec3 after = SpringLerp(before, target, strength, dt);
  bool done = (after - target).SquaredLength() < 0.01f;
  if (done) after = target;
  if (world_space) {
    o.set_position(after);
  } else {
    o.set_local_position(after);
  }
  if (done) {
    set_enabled(false);
    if (on_finished) {
      auto handler = on_finished;
      handler();
    }
  }
}

// --- ScrollView ---

Panel* ScrollView::panel() const { return GetComponent<Panel>(); }

// Joins the bounds of the direct children, each measured relative to this object; children without
// bounds are skipped, and nullopt means none had any.
std::optional<Rect> ScrollView::content_bounds() const {
  std::optional<Rect> bounds;
  for (Object* child : object().children()) {
    if (auto b = RelativeWidgetBounds(object(), *child)) bounds = bounds ? bounds->Union(*b) : *b;
  }
  return bounds;
}

bool ScrollView::ContentFits() const {
  Panel* p = panel();
  auto b = content_bounds();
  // With no panel or no content the answer is true, so disable_drag_if_fits then blocks dragging.
  if (!p || !b) return true;
  Rect clip = p->local_clip_rect();
  // The small tolerance keeps rounding errors from making content of exactly the region's size
  // count as too large.
  bool fits_x = b->width() <= clip.width() + 1e-3f;
  bool fits_y = b->height() <= clip.height() + 1e-3f;
  if (movement == ScrollMovement::kHorizontal) return fits_x;
  if (movement == ScrollMovement::kVertical) return fits_y;
  return fits_x && fits_y;
}

void ScrollView::MoveRelative(Vec3 offset) {
  Object& o = object();
  o.set_local_position(o.local_position() + offset);
  if (Panel* p = panel()) {
    // The offset is in parent units but the clip offset is in own units: at scale 2 without
    // rotation, a move of 10 shifts the clip offset by -5.
    Vec3 own = ToOwnUnits(o, offset);
    p->clip_offset.x -= own.x;
    p->clip_offset.y -= own.y;
  }
}

void ScrollView::SetDragAmount(float x, float y) {
  Panel* p = panel();
  auto b = content_bounds();
  if (!p || !b || b->width() <= 0 || b->height() <= 0) return;
  Rect clip = p->local_clip_rect();
  Vec2 center = clip.center();
  float hx = clip.width() / 2;
  float hy = clip.height() / 2;
  // These are the clip centres at which the region's edge meets the content's edge. Content from 0
  // to 300 in a region 100 wide gives 50 and 250, so x = 0.5 puts the centre at 150.
  float left = b->x_min + hx;
  float right = b->x_max - hx;
  float bottom = b->y_min + hy;
  float top = b->y_max - hy;
  float ox = std::lerp(left, right, x);
  // Starts from the top because y grows upwards while an amount of 0 means the top.
  float oy = std::lerp(top, bottom, y);
  // Move the content (in the panel's units) so that the clip region lands at (ox, oy).
  Vec3 own{can_move_horizontally() ? center.x - ox : 0, can_move_vertically() ? center.y - oy : 0,
           0};
  MoveRelative(ToParentUnits(object(), own));
}

void ScrollView::ResetPosition() {
  // A spring still running would pull the content away from the start again on its next update.
  if (SpringPanel* spring = GetComponent<SpringPanel>()) spring->set_enabled(false);
  SetDragAmount(0, 0);
}

bool ScrollView::RestrictWithinBounds(bool instant) {
  Panel* p = panel();
  auto b = content_bounds();
  if (!p || !b) return false;
  Rect clip = p->local_clip_rect();
  auto constrain = [](float c0, float c1, float a0, float a1) {
    float content = c1 - c0;
    float area = a1 - a0;
    // Content larger than the region may overhang it but leave no gap, so the allowed area grows
    // by the excess on both sides. Content 50..350 in a region 0..100 has an excess of 200 and an
    // allowed area of -200..300; the offset is -50, which puts the left edge back at 0.
    if (content > area) {
      float diff = content - area;
      a0 -= diff;
      a1 += diff;
    }
    float offset = 0;
    if (c0 < a0) offset += a0 - c0;
    if (c1 > a1) offset -= c1 - a1;
    return offset;
  };
  Vec3 own{can_move_horizontally() ? constrain(b->x_min, b->x_max, clip.x_min, clip.x_max) : 0,
           can_move_vertically() ? constrain(b->y_min, b->y_max, clip.y_min, clip.y_max) : 0, 0};
  // Tiny offsets count as inside, so rounding errors don't start a spring.
  if (own.SquaredLength() < 1e-6f) return false;
  Vec3 offset = ToParentUnits(object(), own);
  if (instant) {
    if (SpringPanel* spring = GetComponent<SpringPanel>()) spring->set_enabled(false);
    MoveRelative(offset);
  } else {
    SpringPanel::Begin(object(), object().local_position() + offset, restrict_strength);
  }
  return true;
}

void ScrollView::CenterOn(const Object& target, float strength) {
  Panel* p = panel();
  if (!p) return;
  Object& o = object();
  Vec3 cp = o.InverseTransformPoint(target.position());
  Vec2 cc = p->local_clip_rect().center();
  Vec3 local_offset{can_move_horizontally() ? cp.x - cc.x : 0,
                    can_move_vertically() ? cp.y - cc.y : 0, 0};
  // Subtracted because the content has to move against the target's offset: a target right of the
  // centre moves the panel left.
  SpringPanel::Begin(o, o.local_position() - ToParentUnits(o, local_offset), strength);
}

void ScrollView::Press(bool pressed) {
  if (pressed) {
    pressed_ = true;
    if (SpringPanel* spring = GetComponent<SpringPanel>()) spring->set_enabled(false);
    return;
  }
  // A release without a press before it is ignored, so it neither springs the content nor runs the
  // handler.
  if (!pressed_) return;
  pressed_ = false;
  bool was_dragging = dragging_;
  dragging_ = false;
  // This comes before Recenter on purpose: both use the same spring, and the later Begin wins, so
  // centring on a child overrides the move back inside.
  if (restrict_within_panel) RestrictWithinBounds(false);
  if (was_dragging) {
    if (on_drag_finished) {
      auto handler = on_drag_finished;
      handler();
    }
    if (auto* center = object().GetComponentInChildren<CenterOnChild>()) {
      if (center->enabled()) center->Recenter();
    }
  }
}

void ScrollView::Drag(const PointerEvent& event) {
  if (!pressed_) return;
  if (disable_drag_if_fits && ContentFits()) return;
  if (!dragging_) {
    dragging_ = true;
    if (on_drag_started) {
      auto handler = on_drag_started;
      handler();
    }
  }
  // Converted to the parent's units because MoveRelative adds it to the local position.
  Vec3 offset = LocalDelta(object().parent(), event.world_delta);
  if (!can_move_horizontally()) offset.x = 0;
  if (!can_move_vertically()) offset.y = 0;
  offset.z = 0;
  MoveRelative(offset);
}

// --- DragScrollView ---

void DragScrollView::Awake() {
  // A view assigned beforehand is kept; otherwise the nearest one found through the parents is
  // used.
  if (!scroll_view) scroll_view = object().GetComponentInParent<ScrollView>();
}

void DragScrollView::OnPress(bool pressed, const PointerEvent&) {
  if (ScrollView* s = scroll_view.get(); s && s->is_active_and_enabled()) s->Press(pressed);
}

void DragScrollView::OnDrag(const PointerEvent& event) {
  if (ScrollView* s = scroll_view.get(); s && s->is_active_and_enabled()) s->Drag(event);
}

// --- CenterOnChild ---

ScrollView* CenterOnChild::FindScrollView() const {
  return object().GetComponentInParent<ScrollView>();
}

void CenterOnChild::OnEnable() { Recenter(); }

void CenterOnChild::Recenter() {
  ScrollView* view = FindScrollView();
  if (!view || !view->panel()) return;
  Vec3 center = view->panel()->world_clip_center();
  Object* best = nullptr;
  float best_distance = std::numeric_limits<float>::max();
  for (Object* child : object().children()) {
    if (!child->active_in_hierarchy()) continue;
    Vec3 d = child->position() - center;
    // Depth is left out, so only the distance on the view's plane decides; on a tie the earlier
    // child stays.
    d.z = 0;
    float distance = d.SquaredLength();
    if (distance < best_distance) {
      best_distance = distance;
      best = child;
    }
  }
  if (best) CenterOn(best);
}

void CenterOnChild::CenterOn(Object* target) {
  ScrollView* view = FindScrollView();
  if (!view || !target) return;
  centered_ = target;
  view->CenterOn(*target, spring_strength);
  if (auto* spring = view->GetComponent<SpringPanel>()) {
    // Assigned after the view's CenterOn, whose Begin has just cleared the callback.
    spring->on_finished = on_finished;
  }
  // Runs as the move starts, whereas on_finished waits for the spring to arrive.
  if (on_center) {
    auto handler = on_center;
    handler(target);
  }
}

}  // namespace platform::ui
