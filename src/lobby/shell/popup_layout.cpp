/*
 * Builds the common parts of a popup as child nodes and components on an object the caller passes
 * in, and returns references into that object's tree. The frame is at depth 1 and the title,
 * avatars and boxed labels at 3, so a face placed between them takes 2.
 */
#include "lobby/shell/popup_layout.h"

#include "platform/ui/panel.h"

namespace lobby::popup_layout {

using namespace layout;

Object& Popup(Object& root, int depth, int width, int height, const std::string& title) {
  AddPanel(root, depth);
  AddBackdrop(root);
  AddSprite(Node(root, "Frame"), "bg-popup", width, height, 1);
  // The title sits 40 units under the frame's top edge, measured from the root's centre: a height
  // of 600 gives y = 300 - 40 = 260.
  AddLabel(root, "lblTitle", {0, static_cast<float>(height) / 2 - 40, 0}, title, 30, 3);
  return root;
}

platform::ui::ScrollView& ScrollArea(Object& o, int depth, Vec2 size, Vec2 center) {
  auto& clip = AddPanel(o, depth);
  clip.clipping = platform::ui::Clipping::kSoftClip;
  clip.base_clip_size = size;
  clip.base_clip_center = center;
  auto& view = o.AddComponent<platform::ui::ScrollView>();
  view.movement = platform::ui::ScrollMovement::kVertical;
  view.disable_drag_if_fits = true;
  return view;
}

platform::ui::Texture& Avatar(Object& parent, Vec3 at, int size, const std::string& name) {
  auto& picture = Node(parent, name, at).AddComponent<platform::ui::Texture>();
  picture.SetDimensions(size, size);
  picture.set_depth(3);
  return picture;
}

platform::ui::Label& BoxedLabel(Object& parent, const std::string& name, Vec3 at, int font_size,
                                Vec2 box, platform::ui::Overflow overflow) {
  auto& label = AddLabel(parent, name, at, "", font_size, 3);
  label.set_overflow(overflow);
  // The cast drops a fraction of the box, so a width of 150.8 becomes 150.
  label.SetDimensions(static_cast<int>(box.x), static_cast<int>(box.y));
  return label;
}

}  // namespace lobby::popup_layout
