#pragma once

// Small builders for the screens' layouts (the lobby's and the tables'): plain objects, panels,
// sprites, labels, buttons with their collider and caption, text inputs, toggles and the dimmed
// backdrop that keeps taps from reaching what lies under a popup. Every size and position is in
// widget units of the UI root.

#include <functional>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/geometry.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"

namespace core::layout {

using platform::engine::Object;
using platform::ui::Vec3;

// A child object at a local position.
Object& Node(Object& parent, const std::string& name, Vec3 at = {});
// A panel on `object` (its widgets draw and take taps at this depth among panels).
platform::ui::Panel& AddPanel(Object& object, int depth);
// A sprite on `object`, `width` by `height`.
platform::ui::Sprite& AddSprite(Object& object, const std::string& sprite, int width, int height,
                                int depth = 0);
// A child carrying a label.
platform::ui::Label& AddLabel(Object& parent, const std::string& name, Vec3 at,
                              const std::string& text, int font_size = 24, int depth = 2);
// A caption child "lbl" on a button `width` by `height`: one line, shrunk to fit when too long
// (see platform::ui::Overflow::kShrinkToFit).
platform::ui::Label& AddCaption(Object& button, const std::string& caption, int width, int height,
                                int font_size = 24, int depth = 4);
// A child with a face sprite, a collider of its size, a Button running `on_click`, and a caption
// child "lbl" when `caption` is not empty (a word, or a glyph such as "×").
platform::ui::Button& AddButton(Object& parent, const std::string& name, Vec3 at, int width,
                                int height, const std::string& caption,
                                std::function<void()> on_click);
// A child with a frame, a collider, an InputField and its label child "lbl".
platform::ui::InputField& AddInput(Object& parent, const std::string& name, Vec3 at, int width,
                                   const std::string& placeholder, bool password = false);
// A child with a box, a check mark child "check" (shown while on), a caption and a collider.
platform::ui::Toggle& AddToggle(Object& parent, const std::string& name, Vec3 at,
                                const std::string& caption, bool on);
// A tab of a group: a toggle drawn as a tab, `width` wide, centred on `at`, its caption inside; the
// chosen tab's face covers the plain one.
platform::ui::Toggle& AddTab(Object& parent, const std::string& name, Vec3 at,
                             const std::string& caption, bool on, int width = 200);
// A child "Backdrop" dimming the whole screen and taking every tap that reaches it.
Object& AddBackdrop(Object& parent, float alpha = 0.6f);

// A call of `method` on `target` while it lives; nothing once it is gone.
template <class C>
std::function<void()> Call(C& target, void (C::*method)()) {
  platform::engine::Ref<C> self(target);
  return [self, method] {
    if (C* c = self.get()) (c->*method)();
  };
}

}  // namespace core::layout
