/*
 * Turns pointer events into button states, plain callbacks and on/off values. A button's state
 * changes all go through SetState, which stores the state and has ApplyLook repaint the target.
 * Toggles register with a per-world list while enabled, and Toggle::Set uses that list to switch
 * off the others of its group before it notifies. User handlers run from a copy, with a global
 * naming the running control, in Button and Toggle; EventListener simply forwards to its members.
 */
#include "platform/ui/controls/button.h"

#include <algorithm>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/sprite.h"

namespace platform::ui {
namespace {

Button* g_current_button = nullptr;
Toggle* g_current_toggle = nullptr;

// The live toggles of a world, for the groups.
struct ToggleRegistry {
  // The list holds raw pointers, so a toggle must take itself out before it dies. Add ignores
  // duplicates and Remove ignores absentees, which lets OnDisable and OnDestroy both call Remove.
  explicit ToggleRegistry(engine::World&) {}
  std::vector<Toggle*> live;
  void Add(Toggle* t) {
    if (std::find(live.begin(), live.end(), t) == live.end()) live.push_back(t);
  }
  void Remove(Toggle* t) { std::erase(live, t); }
};

template <typename T>
class ScopedCurrent {
 public:
  // The old value is kept and put back on leaving, so a click fired inside another handler
  // restores the outer control. The slot is a global, not a member, so this still works when the
  // handler destroys the control.
  ScopedCurrent(T*& slot, T* value) : slot_(slot), previous_(slot) { slot_ = value; }
  ~ScopedCurrent() { slot_ = previous_; }

 private:
  T*& slot_;
  T* previous_;
};

}  // namespace

// --- Button ---

Widget* Button::target() const {
  if (Widget* w = tween_target.get()) return w;
  return GetComponent<Widget>();
}

void Button::Awake() {
  // A colour given through set_default_color before waking is kept instead of being replaced by
  // the widget's.
  if (!default_known_) {
    if (Widget* w = target()) default_color_ = w->color();
    default_known_ = true;
  }
  if (normal_sprite.empty()) {
    if (auto* s = dynamic_cast<Sprite*>(target())) normal_sprite = s->sprite_name();
  }
}

void Button::OnEnable() { SetState(is_enabled() ? ButtonState::kNormal : ButtonState::kDisabled); }

void Button::OnDisable() { SetState(ButtonState::kNormal); }

void Button::set_default_color(Color color) {
  default_color_ = color;
  default_known_ = true;
  ApplyLook();
}

bool Button::is_enabled() const {
  if (!enabled()) return false;
  auto* box = GetComponent<BoxCollider>();
  return !box || box->enabled();
}

void Button::set_is_enabled(bool enabled) {
  // With a collider, only the collider is switched and the component's own flag stays as it is;
  // is_enabled needs both to be on.
  if (auto* box = GetComponent<BoxCollider>()) {
    box->set_enabled(enabled);
    SetState(enabled ? ButtonState::kNormal : ButtonState::kDisabled);
  } else {
    set_enabled(enabled);
  }
}

void Button::SetState(ButtonState state) {
  state_ = state;
  ApplyLook();
}

void Button::ApplyLook() {
  Widget* w = target();
  if (!w) return;
  // The widget's colour has to be read before the switch below paints over it, or a pressed or
  // disabled tint would be remembered as the normal colour.
  if (!default_known_) {
    default_color_ = w->color();
    default_known_ = true;
  }
  switch (state_) {
    case ButtonState::kNormal:
      w->set_color(default_color_);
      break;
    case ButtonState::kHover:
      w->set_color(hover_color);
      break;
    case ButtonState::kPressed:
      w->set_color(pressed_color);
      break;
    case ButtonState::kDisabled:
      w->set_color(disabled_color);
      break;
  }
  if (auto* s = dynamic_cast<Sprite*>(w)) {
    const std::string* name = &normal_sprite;
    if (state_ == ButtonState::kPressed && !pressed_sprite.empty()) name = &pressed_sprite;
    if (state_ == ButtonState::kDisabled && !disabled_sprite.empty()) name = &disabled_sprite;
    // With no name to show, the sprite keeps the one it has.
    if (!name->empty()) s->set_sprite_name(*name);
  }
}

Button* Button::current() { return g_current_button; }

void Button::OnPress(bool pressed, const PointerEvent&) {
  // A release that arrives after the button was disabled is ignored, so it cannot replace the
  // disabled look with the normal one.
  if (!is_enabled()) return;
  SetState(pressed ? ButtonState::kPressed : ButtonState::kNormal);
}

void Button::OnClick(const PointerEvent&) { Click(); }

void Button::Click() {
  if (!is_enabled() || !on_click) return;
  ScopedCurrent<Button> scope(g_current_button, this);
  auto handler = on_click;  // the handler may replace on_click or destroy the button
  handler();
}

// --- EventListener ---

EventListener& EventListener::Get(Object& object) {
  if (auto* l = object.GetComponent<EventListener>()) return *l;
  return object.AddComponent<EventListener>();
}

void EventListener::OnPress(bool pressed, const PointerEvent&) {
  // Unset members are skipped here and in the methods below, since calling an empty std::function
  // throws.
  if (on_press) on_press(pressed);
}
void EventListener::OnClick(const PointerEvent&) {
  if (on_click) on_click();
}
void EventListener::OnDragStart(const PointerEvent&) {
  if (on_drag_start) on_drag_start();
}
void EventListener::OnDrag(const PointerEvent& e) {
  if (on_drag) on_drag(e.screen_delta);
}
void EventListener::OnDragEnd(const PointerEvent&) {
  if (on_drag_end) on_drag_end();
}
void EventListener::OnDragOver(Object& dragged) {
  if (on_drag_over) on_drag_over(dragged);
}
void EventListener::OnDragOut(Object& dragged) {
  if (on_drag_out) on_drag_out(dragged);
}
void EventListener::OnDrop(Object& dragged) {
  if (on_drop) on_drop(dragged);
}
void EventListener::OnSelect(bool selected) {
  if (on_select) on_select(selected);
}

// --- Toggle ---

void Toggle::Awake() { ApplyLook(); }

void Toggle::OnEnable() { world().Service<ToggleRegistry>().Add(this); }

void Toggle::OnDisable() { world().Service<ToggleRegistry>().Remove(this); }

void Toggle::OnDestroy() { world().Service<ToggleRegistry>().Remove(this); }

Toggle* Toggle::current() { return g_current_toggle; }

Toggle* Toggle::GetActiveToggle(engine::World& world, int group) {
  for (Toggle* t : world.Service<ToggleRegistry>().live) {
    // If several toggles of the group are on, the one registered earliest is returned.
    if (t->group == group && t->value_) return t;
  }
  return nullptr;
}

void Toggle::Set(bool value, bool notify) {
  // Setting the same value again does nothing, which also stops handlers that set each other's
  // toggles from looping.
  if (value == value_) return;
  // The value changes before the peers are told. With A on and B switched on in one group, A's
  // handler already sees B on; then B's own handler runs.
  value_ = value;
  NoteContentChange();
  Ref<Toggle> self = this;
  // The group acts among the live toggles: a hidden one switched on leaves the others alone.
  if (value && group != 0 && is_active_and_enabled()) {
    // Copy: the peers' handlers may enable or disable toggles.
    std::vector<Ref<Toggle>> peers;
    for (Toggle* t : world().Service<ToggleRegistry>().live) {
      if (t != this && t->group == group && t->value_) peers.emplace_back(t);
    }
    for (const Ref<Toggle>& peer : peers) {
      // A peer destroyed by an earlier handler yields null and is skipped; one that was switched
      // off meanwhile returns at once from Set.
      if (Toggle* t = peer.get()) t->Set(false, notify);
    }
  }
  // A peer's handler may have destroyed this toggle, so no member may be touched before this
  // check.
  if (!self) return;
  ApplyLook();
  if (notify && on_change) {
    ScopedCurrent<Toggle> scope(g_current_toggle, this);
    auto handler = on_change;
    handler();
  }
}

void Toggle::ApplyLook() {
  if (Widget* w = active_sprite.get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

void Toggle::OnClick(const PointerEvent&) {
  if (value_ && group != 0 && !option_can_be_none) return;
  set_value(!value_);
}

}  // namespace platform::ui
