#pragma once

// Layout pieces the lobby's popups share: the framed popup that dims the lobby behind it, the
// clipped vertical scroll area of a list, and an avatar picture drawn above the frame.

#include <string>

#include "lobby/shell/layout_kit.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby::popup_layout {

using platform::engine::Object;
using platform::ui::Vec2;
using platform::ui::Vec3;

// A popup frame `width` by `height` on `root`, with its panel at `depth`, the dimming backdrop
// and the title "lblTitle" near the top.
Object& Popup(Object& root, int depth, int width, int height, const std::string& title);
// A vertical scroll view on `o`, clipped to `size` around `center`; it does not drag when its
// content fits.
platform::ui::ScrollView& ScrollArea(Object& o, int depth, Vec2 size, Vec2 center = {});
// An avatar picture child `name`, `size` square, drawn above the frame and the row faces.
platform::ui::Texture& Avatar(Object& parent, Vec3 at, int size,
                              const std::string& name = "anhavarta");
// A label child `name` kept to a `width` by `height` box by `overflow`: a server's text, however
// long, stays off the row's buttons.
platform::ui::Label& BoxedLabel(Object& parent, const std::string& name, Vec3 at, int font_size,
                                Vec2 box, platform::ui::Overflow overflow);

}  // namespace lobby::popup_layout
