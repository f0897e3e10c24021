#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/ui/collider.h"
#include "platform/ui/widget.h"

namespace platform::ui {

class Sprite;

enum class ButtonState { kNormal, kHover, kPressed, kDisabled };

// A tappable control. `on_click` runs on a tap while the button is enabled; the look (the colour
// of `tween_target`, by default the widget on the button's object, and optionally its sprite)
// follows the state: normal, pressed, disabled.
class Button : public Component, public PointerHandler {
 public:
  std::function<void()> on_click;

  Ref<Widget> tween_target;
  Color hover_color{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1};
  Color pressed_color{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1};
  Color disabled_color{0.5f, 0.5f, 0.5f, 1};
  // Sprites shown per state on a sprite target; an empty name keeps the normal sprite.
  std::string normal_sprite;
  std::string pressed_sprite;
  std::string disabled_sprite;

  // The colour of the normal state: the target's colour when the button first woke.
  Color default_color() const { return default_color_; }
  void set_default_color(Color color);

  // Takes taps: the component is enabled and its collider (when it has one) too. Setting it
  // switches the collider and shows the normal or the disabled look.
  bool is_enabled() const;
  void set_is_enabled(bool enabled);

  ButtonState state() const { return state_; }
  void SetState(ButtonState state);

  // The button whose on_click is running (nullptr outside).
  static Button* current();

  void OnPress(bool pressed, const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;
  // Runs on_click as a tap would (when enabled).
  void Click();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Widget* target() const;
  void ApplyLook();
  Color default_color_;
  bool default_known_ = false;
  ButtonState state_ = ButtonState::kNormal;
};

// Plain function members for the pointer events of one object, for code that wants a tap or a
// drag without a button of its own.
class EventListener : public Component, public PointerHandler {
 public:
  std::function<void()> on_click;
  std::function<void(bool)> on_press;
  std::function<void()> on_drag_start;
  std::function<void(Vec2 screen_delta)> on_drag;
  std::function<void()> on_drag_end;
  std::function<void(Object& dragged)> on_drag_over;
  std::function<void(Object& dragged)> on_drag_out;
  std::function<void(Object& dragged)> on_drop;
  std::function<void(bool)> on_select;

  // The listener on the object, added when there is none.
  static EventListener& Get(Object& object);

  void OnPress(bool pressed, const PointerEvent& e) override;
  void OnClick(const PointerEvent& e) override;
  void OnDragStart(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnDragEnd(const PointerEvent& e) override;
  void OnDragOver(Object& dragged) override;
  void OnDragOut(Object& dragged) override;
  void OnDrop(Object& dragged) override;
  void OnSelect(bool selected) override;
};

// An on/off control. Toggles that share a non-zero `group` are exclusive among those that are
// active and enabled: switching one of them on switches the others off. Hidden toggles take no
// part (another popup, hidden, may use the same group number).
//
// The change notification `on_change` runs synchronously inside the setter, after the value
// changed, with current() naming the toggle; the toggles of a group switched off by it notify
// first. A tap flips the value, except that a tap on the toggle that is on in a group does nothing
// unless `option_can_be_none`; code can always set either value.
class Toggle : public Component, public PointerHandler {
 public:
  int group = 0;
  bool option_can_be_none = false;
  // Shown (alpha 1) while on and hidden (alpha 0) while off.
  Ref<Widget> active_sprite;
  std::function<void()> on_change;

  bool value() const { return value_; }
  void set_value(bool value) { Set(value, true); }
  // Changes the value; `notify` false keeps on_change quiet (the group still follows).
  void Set(bool value, bool notify = true);

  static Toggle* current();
  // The toggle of the group that is on among the active ones of the world (nullptr: none).
  static Toggle* GetActiveToggle(engine::World& world, int group);

  void OnClick(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyLook();
  bool value_ = false;
};

}  // namespace platform::ui
