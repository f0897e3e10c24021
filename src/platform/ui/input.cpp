/*
 * Turns pointer, back-key and text events into calls on the PointerHandler components of the
 * object they concern. Posted events wait in a queue that a frame hook drains during the input
 * phase; the public pointer methods and the gesture helpers run the same handlers at once. A
 * press, its moves and its release form one gesture, whose progress is kept in members between
 * calls. Pointer steps find their object by ranking the colliders under the point. Handlers may
 * destroy objects, so the members hold Refs and are read again after handlers have run.
 */
#include "platform/ui/input.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget.h"

namespace platform::ui {
namespace {

constexpr std::string_view kTag = "input";

struct Candidate {
  Object* object;
  int sorting_order;
  int panel_depth;
  int widget_depth;
  int order;  // position in the tree walk
};

// The lowest depth of the enabled widgets in the subtree; `found` tells whether there was one.
int LowestChildDepth(const Object& o, bool& found) {
  // INT_MAX comes back when no enabled widget exists. `found` is only ever set to true here, so
  // the caller must start it at false and check it before using the result.
  int best = INT_MAX;
  for (const Widget* w : o.GetComponentsInChildren<Widget>()) {
    if (!w->enabled()) continue;
    found = true;
    best = std::min(best, w->depth());
  }
  return best;
}

// Climbs from the object itself to the top level. One enabled panel that excludes the point is
// enough, so nested clip regions work as their intersection.
bool ClippedAway(const Object& o, Vec3 world_point) {
  for (const Object* at = &o; at; at = at->parent()) {
    if (auto* p = at->GetComponent<Panel>();
        p && p->enabled() && !p->ContainsWorldPoint(world_point)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void UiRoot::Apply() {
  float s = scale();
  object().set_local_scale({s, s, s});
}

Input::Input(engine::World& world) : world_(world) {
  // The callback captures `this`, so the destructor has to remove the hook, and the world must
  // outlive this object.
  hook_ = world_.AddFrameHook(engine::FramePhase::kInput, [this] { RunFrame(); });
}

Input::~Input() { world_.RemoveFrameHook(hook_); }

Input& Input::Of(engine::World& world) { return world.Service<Input>(); }

void Input::SetScreenSize(int width, int height) {
  // At least one pixel each way: ScreenToWorld divides by half the height.
  screen_width_ = std::max(width, 1);
  screen_height_ = std::max(height, 1);
}

// Both axes are divided by half the height, which keeps pixels square. On a 1280 x 720 screen the
// top-right corner (1280, 0) becomes (640 / 360, 360 / 360), about (1.78, 1).
Vec3 Input::ScreenToWorld(Vec2 screen) const {
  float half_h = static_cast<float>(screen_height_) / 2;
  float half_w = static_cast<float>(screen_width_) / 2;
  return {(screen.x - half_w) / half_h, (half_h - screen.y) / half_h, 0};
}

Vec2 Input::WorldToScreen(Vec3 world) const {
  float half_h = static_cast<float>(screen_height_) / 2;
  float half_w = static_cast<float>(screen_width_) / 2;
  return {world.x * half_h + half_w, half_h - world.y * half_h};
}

Vec2 Input::ScreenPointOf(const Object& object) const {
  if (auto* box = object.GetComponent<BoxCollider>()) return WorldToScreen(box->world_center());
  return WorldToScreen(object.position());
}

namespace {

// Every reachable object at `point` (world space) of the subtrees at `tops`, topmost first: the
// highest panel's sorting order and depth, then the widget's depth, then the later in the walk.
// The walk reads the tree only: children and colliders are visited in place, without the copies
// children() and GetComponents() make (a tap, and a script's look at where one lands, walk the
// whole tree).
std::vector<Object*> RankedHits(std::span<Object* const> tops, Vec3 point, const Object* ignore) {
  std::vector<Candidate> hits;
  int order = 0;
  auto walk = [&](Object& o, const auto& self) -> void {
    // Returning before the children are visited skips the whole subtree of an inactive or ignored
    // object.
    if (!o.active_in_hierarchy() || &o == ignore) return;
    // Parents are numbered before their children, so at equal depths a child ranks above its
    // parent.
    ++order;
    // The first live collider that takes the point decides for the object.
    o.FindComponent<BoxCollider>([&](BoxCollider& box) {
      if (!box.is_active_and_enabled() || !box.ContainsWorldPoint(point)) return false;
      // Returning true without a hit ends the search of this object's colliders; its children are
      // still walked.
      if (ClippedAway(o, point)) return true;
      auto* own = o.GetComponent<Widget>();
      if (own && own->enabled() && own->final_alpha() <= 0.001f) return true;
      Candidate c{&o, 0, 0, 0, order};
      if (auto* panel = o.GetComponentInParent<Panel>()) {
        c.sorting_order = panel->sorting_order;
        c.panel_depth = panel->depth;
      }
      if (own && own->enabled()) {
        c.widget_depth = own->depth();
      } else {
        bool found = false;
        // A collider on an object with no enabled widget ranks by what is drawn below it: enabled
        // child widgets at depths 3 and 5 give 3.
        int d = LowestChildDepth(o, found);
        c.widget_depth = found ? d : 0;
      }
      hits.push_back(c);
      return true;
    });
    o.ForEachChild([&](Object& child) { self(child, self); });
  };
  for (Object* top : tops) walk(*top, walk);
  // Each key counts only when those before it are equal: sorting order 1 with panel depth 0 beats
  // sorting order 0 with panel depth 50.
  std::stable_sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
    if (a.sorting_order != b.sorting_order) return a.sorting_order > b.sorting_order;
    if (a.panel_depth != b.panel_depth) return a.panel_depth > b.panel_depth;
    if (a.widget_depth != b.widget_depth) return a.widget_depth > b.widget_depth;
    return a.order > b.order;
  });
  std::vector<Object*> out;
  out.reserve(hits.size());
  for (const Candidate& c : hits) out.push_back(c.object);
  return out;
}

}  // namespace

std::vector<Object*> Input::RaycastAll(Vec2 screen, const Object* ignore) const {
  return RankedHits(world_.top_level(), ScreenToWorld(screen), ignore);
}

Object* Input::RaycastWithin(Vec2 screen, Object& root) const {
  if (!root.active_in_hierarchy()) return nullptr;
  // Clip regions of panels above `root` still apply, because ClippedAway climbs past it.
  Object* const tops[] = {&root};
  auto all = RankedHits(tops, ScreenToWorld(screen), nullptr);
  return all.empty() ? nullptr : all.front();
}

Object* Input::Raycast(Vec2 screen, const Object* ignore) const {
  auto all = RaycastAll(screen, ignore);
  return all.empty() ? nullptr : all.front();
}

template <typename Fn>
void Input::Notify(Object* object, Fn fn) {
  if (!object || object->destroyed()) return;
  // Copy first: a handler may add, remove or destroy components.
  std::vector<Ref<Component>> targets;
  for (const auto& c : object->components()) {
    if (dynamic_cast<PointerHandler*>(c.get())) targets.emplace_back(c.get());
  }
  for (const Ref<Component>& ref : targets) {
    Component* c = ref.get();
    // An earlier handler in this loop may have destroyed or disabled this one.
    if (!c || !c->is_active_and_enabled()) continue;
    fn(*dynamic_cast<PointerHandler*>(c));
  }
}

PointerEvent Input::MakeEvent(Vec2 screen, Vec2 delta) const {
  PointerEvent e;
  e.screen = screen;
  e.screen_delta = delta;
  e.world = ScreenToWorld(screen);
  // Converting both ends cancels the centring offset: 36 pixels to the right on a 720-pixel-high
  // screen give 0.1 world units.
  e.world_delta = e.world - ScreenToWorld(screen - delta);
  // Callers update `hovered_` before building an event whose `over` must be current.
  e.over = hovered_.get();
  return e;
}

void Input::Select(Object* object) {
  Object* previous = selected_.get();
  if (previous == object) return;
  // Set before the handlers run, so they already see the new selection.
  selected_ = object;
  Notify(previous, [](PointerHandler& h) { h.OnSelect(false); });
  Notify(object, [](PointerHandler& h) { h.OnSelect(true); });
}

void Input::TypeText(std::string_view text) {
  Notify(selected_.get(), [text](PointerHandler& h) { h.OnText(text); });
}

void Input::PointerDown(Vec2 screen) {
  // A second press without a release first ends the open gesture where the pointer was last seen.
  if (down_) PointerUp(last_position_);
  down_ = true;
  drag_started_ = false;
  press_position_ = screen;
  last_position_ = screen;
  Object* hit = Raycast(screen);
  pressed_ = hit;
  hovered_ = hit;
  PointerEvent e = MakeEvent(screen, {});
  Notify(hit, [&e](PointerHandler& h) { h.OnPress(true, e); });
  // A press on empty space passes nullptr and so clears the selection.
  Select(hit);
}

void Input::PointerMove(Vec2 screen) {
  if (!down_) return;
  Vec2 delta = screen - last_position_;
  last_position_ = screen;
  Object* pressed = pressed_.get();
  // Measured from the press, so small moves add up: with a threshold of 10, two moves of 6 pixels
  // the same way start a drag on the second. Exactly 10 does not.
  if (!drag_started_ && pressed && (screen - press_position_).Length() > drag_threshold) {
    drag_started_ = true;
    hovered_ = Raycast(screen, pressed);
    PointerEvent e = MakeEvent(screen, {});
    Notify(pressed, [&e](PointerHandler& h) { h.OnDragStart(e); });
  }
  if (!drag_started_) return;
  // OnDragStart may have destroyed the object.
  pressed = pressed_.get();
  PointerEvent e = MakeEvent(screen, delta);
  Notify(pressed, [&e](PointerHandler& h) { h.OnDrag(e); });
  // What lies under the pointer now, the dragged object (whose collider may be off) excepted.
  pressed = pressed_.get();
  Object* over = Raycast(screen, pressed);
  hovered_ = over;
  Object* before = drag_over_.get();
  if (over == before || !pressed) return;
  drag_over_ = over;
  Notify(before, [pressed](PointerHandler& h) { h.OnDragOut(*pressed); });
  if (Object* still = pressed_.get()) {
    Notify(over, [still](PointerHandler& h) { h.OnDragOver(*still); });
  }
}

void Input::PointerUp(Vec2 screen) {
  if (!down_) return;
  // A release at a new position counts as a move first, so it can still start a drag.
  if (!(screen == last_position_)) PointerMove(screen);
  // Cleared before the handlers run, while `drag_started_` stays set until the end, so dragged()
  // still answers inside OnDragEnd and OnDrop.
  down_ = false;
  const bool dragged = drag_started_;
  Ref<Object> over;
  if (dragged) {
    Object* pressed = pressed_.get();
    // Found before OnDragEnd, so whatever that handler moves or switches on does not change who
    // receives OnDrop.
    over = Raycast(screen, pressed);
    hovered_ = over;
    if (pressed) {
      Object* left = drag_over_.get();
      drag_over_.reset();
      Notify(left, [pressed](PointerHandler& h) { h.OnDragOut(*pressed); });
      PointerEvent e = MakeEvent(screen, {});
      Notify(pressed_.get(), [&e](PointerHandler& h) { h.OnDragEnd(e); });
    }
  }
  PointerEvent e = MakeEvent(screen, {});
  Notify(pressed_.get(), [&e](PointerHandler& h) { h.OnPress(false, e); });
  Object* pressed = pressed_.get();
  if (!dragged) {
    // Tested after OnPress(false), so a handler that hides or covers the object there prevents the
    // click.
    if (pressed && Raycast(screen) == pressed) {
      Notify(pressed, [&e](PointerHandler& h) { h.OnClick(e); });
    }
  } else if (over && pressed) {
    Notify(over.get(), [pressed](PointerHandler& h) { h.OnDrop(*pressed); });
  }
  // Outlives the resets below so that Drag can report it; a release without a drag leaves it null.
  last_release_over_ = over;
  drag_started_ = false;
  pressed_.reset();
  hovered_.reset();
  drag_over_.reset();
}

void Input::RunFrame() {
  back_down_ = back_pending_;
  back_pending_ = false;
  // Events posted by a handler while the queue drains are handled in this same frame.
  while (!queue_.empty()) {
    InputEvent event = std::move(queue_.front());
    queue_.pop_front();
    Handle(event);
  }
}

void Input::Handle(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::kPointerDown:
      PointerDown(event.screen);
      break;
    case InputEvent::Kind::kPointerMove:
      PointerMove(event.screen);
      break;
    case InputEvent::Kind::kPointerUp:
      PointerUp(event.screen);
      break;
    case InputEvent::Kind::kBack:
      // Set directly, since RunFrame has already replaced the last frame's value; the key
      // therefore reads as down in the frame that handles the event.
      back_down_ = true;
      break;
    case InputEvent::Kind::kText:
      TypeText(event.text);
      break;
  }
}

Object* Input::FindPath(std::string_view path) const {
  Object* o = world_.Find(path);
  if (!o) LogWarning(kTag, "no object at '" + std::string(path) + "'");
  return o;
}

Object* Input::Tap(Vec2 screen) {
  // Looked up before the press, whose handlers may change what lies at the point.
  Object* hit = Raycast(screen);
  PointerDown(screen);
  PointerUp(screen);
  return hit;
}

Object* Input::Tap(std::string_view path) {
  Object* o = FindPath(path);
  if (!o) return nullptr;
  return Tap(ScreenPointOf(*o));
}

Input::DragResult Input::Drag(Vec2 from, Vec2 to, int steps) {
  DragResult result;
  PointerDown(from);
  // A copy, because PointerUp resets `pressed_`.
  Ref<Object> pressed = pressed_;
  steps = std::max(steps, 1);
  for (int i = 1; i <= steps; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(steps);
    // Moving 32 pixels in 4 steps makes moves of 8, so with a threshold of 10 the drag starts on
    // the second.
    PointerMove(from + (to - from) * k);
  }
  // Read before PointerUp clears it.
  result.drag_started = drag_started_;
  PointerUp(to);
  result.pressed = pressed.get();
  result.released_over = result.drag_started ? last_release_over_.get() : nullptr;
  return result;
}

Input::DragResult Input::Drag(std::string_view path, Vec2 delta, int steps) {
  Object* o = FindPath(path);
  if (!o) return {};
  Vec2 from = ScreenPointOf(*o);
  return Drag(from, from + delta, steps);
}

Input::DragResult Input::DragTo(std::string_view path, std::string_view target_path, int steps) {
  Object* o = FindPath(path);
  // Both paths are looked up before either is tested, so each missing one is logged.
  Object* target = FindPath(target_path);
  if (!o || !target) return {};
  return Drag(ScreenPointOf(*o), ScreenPointOf(*target), steps);
}

Vec3 LocalDelta(const Object* space, Vec3 world_delta) {
  if (!space) return world_delta;
  // Subtracting the transformed origin removes the position of `space`, leaving its rotation and
  // scale. With a total scale of 2 / 720 and no rotation, 0.1 world units become 36 local ones.
  return space->InverseTransformPoint(world_delta) - space->InverseTransformPoint({0, 0, 0});
}

}  // namespace platform::ui
