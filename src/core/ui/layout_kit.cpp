/*
 * Builds the common pieces of a screen by adding child objects and attaching components to them.
 * Node creates and places the child, and the larger builders combine it with AddSprite, AddLabel
 * or AddCaption and a collider. Fixed depths stack the parts of one control: the frame lowest,
 * then the mark or chosen face, with a button's or tab's caption on top. The returned references
 * belong to components on the new objects, so callers use them for further set-up and do not own
 * them.
 */
#include "core/ui/layout_kit.h"

#include <algorithm>

#include "platform/ui/collider.h"

namespace core::layout {

using platform::ui::BoxCollider;

Object& Node(Object& parent, const std::string& name, Vec3 at) {
  Object& child = parent.AddChild(name);
  child.set_local_position(at);
  return child;
}

platform::ui::Panel& AddPanel(Object& object, int depth) {
  auto& panel = object.AddComponent<platform::ui::Panel>();
  panel.depth = depth;
  return panel;
}

platform::ui::Sprite& AddSprite(Object& object, const std::string& sprite, int width, int height,
                                int depth) {
  auto& face = object.AddComponent<platform::ui::Sprite>();
  face.set_sprite_name(sprite);
  face.SetDimensions(width, height);
  face.set_depth(depth);
  return face;
}

platform::ui::Label& AddLabel(Object& parent, const std::string& name, Vec3 at,
                              const std::string& text, int font_size, int depth) {
  auto& label = Node(parent, name, at).AddComponent<platform::ui::Label>();
  label.set_font_size(font_size);
  label.set_depth(depth);
  label.set_text(text);
  return label;
}

platform::ui::Label& AddCaption(Object& button, const std::string& caption, int width, int height,
                                int font_size, int depth) {
  // A little room on either side, so the caption never touches the button's edge.
  constexpr int kMargin = 6;
  // The label starts empty and gets its caption last, once the overflow mode and the box it must
  // fit are set.
  auto& label = AddLabel(button, "lbl", {}, "", font_size, depth);
  label.set_overflow(platform::ui::Overflow::kShrinkToFit);
  // A width of 200 leaves 188 for the text. Widths of 12 or less would leave nothing or a negative
  // size, so the box is held at 1.
  label.SetDimensions(std::max(1, width - 2 * kMargin), std::max(1, height));
  label.set_text(caption);
  return label;
}

platform::ui::Button& AddButton(Object& parent, const std::string& name, Vec3 at, int width,
                                int height, const std::string& caption,
                                std::function<void()> on_click) {
  Object& object = Node(parent, name, at);
  // The face comes from the object's name: "ok" looks for the sprite "btn-ok", so renaming a
  // button also changes its picture. Depth 3 lies under the caption's default 4.
  AddSprite(object, "btn-" + name, width, height, 3);
  object.AddComponent<BoxCollider>(Vec3{},
                                   Vec3{static_cast<float>(width), static_cast<float>(height), 0});
  auto& button = object.AddComponent<platform::ui::Button>();
  button.on_click = std::move(on_click);
  // A button without a caption has no "lbl" child, so code that looks for one must expect none.
  if (!caption.empty()) AddCaption(object, caption, width, height);
  return button;
}

platform::ui::InputField& AddInput(Object& parent, const std::string& name, Vec3 at, int width,
                                   const std::string& placeholder, bool password) {
  Object& object = Node(parent, name, at);
  AddSprite(object, "bg-input", width, 56, 2);
  object.AddComponent<BoxCollider>(Vec3{}, Vec3{static_cast<float>(width), 56, 0});
  // Created empty: the placeholder goes to the field's default_text, and the field is given this
  // label to write into.
  auto& text = AddLabel(object, "lbl", {}, "", 24, 3);
  auto& input = object.AddComponent<platform::ui::InputField>();
  input.label = &text;
  input.default_text = placeholder;
  input.character_limit = 64;
  if (password) input.input_type = platform::ui::InputType::kPassword;
  return input;
}

// The 44-wide box ends 22 units right of the centre and the caption starts at 36, leaving a gap of
// 14.
platform::ui::Toggle& AddToggle(Object& parent, const std::string& name, Vec3 at,
                                const std::string& caption, bool on) {
  Object& object = Node(parent, name, at);
  AddSprite(object, "bg-checkbox", 44, 44, 2);
  Object& check = Node(object, "check");
  auto& mark = AddSprite(check, "icon-check", 40, 40, 3);
  // The caption starts right of the box, whatever its length.
  AddLabel(object, "lbl", {36, 0, 0}, caption, 22, 3).set_raw_pivot(platform::ui::Pivot::kLeft);
  object.AddComponent<BoxCollider>(Vec3{}, Vec3{44, 44, 0});
  auto& toggle = object.AddComponent<platform::ui::Toggle>();
  toggle.active_sprite = &mark;
  // The starting state is set after the mark is assigned, and without notifying, so building a
  // layout does not look like a player's tap.
  toggle.Set(on, /*notify=*/false);
  return toggle;
}

platform::ui::Toggle& AddTab(Object& parent, const std::string& name, Vec3 at,
                             const std::string& caption, bool on, int width) {
  constexpr int kHeight = 56;
  Object& object = Node(parent, name, at);
  AddSprite(object, "tab-off", width, kHeight, 2);
  // At depth 3 the chosen face covers the plain one at 2, while the caption at 4 stays readable
  // over both.
  auto& chosen = AddSprite(Node(object, "check"), "tab-on", width, kHeight, 3);
  AddCaption(object, caption, width, kHeight, 22, 4);
  object.AddComponent<BoxCollider>(Vec3{},
                                   Vec3{static_cast<float>(width), static_cast<float>(kHeight), 0});
  auto& toggle = object.AddComponent<platform::ui::Toggle>();
  toggle.active_sprite = &chosen;
  toggle.Set(on, /*notify=*/false);
  return toggle;
}

Object& AddBackdrop(Object& parent, float alpha) {
  Object& backdrop = Node(parent, "Backdrop");
  auto& dim = AddSprite(backdrop, "bg-black", 2600, 1500, 0);
  dim.set_color({0, 0, 0, alpha});
  // The same size as the dimming sprite, so taps are taken over the whole dimmed area.
  backdrop.AddComponent<BoxCollider>(Vec3{}, Vec3{2600, 1500, 0});
  return backdrop;
}

}  // namespace core::layout
