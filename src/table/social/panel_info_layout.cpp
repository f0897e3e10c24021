// Layout of the message box: a dimmed backdrop that takes the taps, a frame of 800 by 480 with the
// title at the top and the close cross at its top-right corner, the message in the middle and
// the buttons in a row at the bottom (OK on the right, Cancel or the messenger button on the
// left).
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "table/social/panel_info.h"

namespace table {
namespace {

using platform::engine::Object;
using platform::engine::Ref;

std::string Under(const std::string& path, const char* child) {
  return path.empty() ? child : path + "/" + child;
}

platform::ui::Label& AddLabel(Object& object, int font_size, int depth) {
  auto& label = object.AddComponent<platform::ui::Label>();
  label.set_font_size(font_size);
  label.set_depth(depth);
  return label;
}

// A button object with its sprite, collider and caption child (when `caption` is set).
Object& AddButton(Object& parent, const char* name, const char* sprite, platform::ui::Vec3 at,
                  const char* caption) {
  auto& object = parent.AddChild(name);
  object.set_local_position(at);
  auto& face = object.AddComponent<platform::ui::Sprite>();
  face.set_sprite_name(sprite);
  face.SetDimensions(240, 80);
  face.set_depth(4);
  face.auto_resize_box_collider = true;
  object.AddComponent<platform::ui::BoxCollider>(platform::ui::Vec3{},
                                                 platform::ui::Vec3{240, 80, 0});
  object.AddComponent<platform::ui::Button>();
  if (caption) {
    auto& label = AddLabel(object.AddChild(caption), 26, 5);
    // Captions set later (the box's button texts) shrink to the button rather than overflow it.
    label.set_overflow(platform::ui::Overflow::kShrinkToFit);
    label.SetDimensions(228, 80);
  }
  return object;
}

// The fixed caption or glyph of a button whose text never changes.
void SetCaption(Object& button, const char* caption_name, const char* text, int width, int height) {
  auto& label = AddLabel(button.AddChild(caption_name), 26, 5);
  label.set_overflow(platform::ui::Overflow::kShrinkToFit);
  label.SetDimensions(width, height);
  label.set_text(text);
}

}  // namespace

Panel_Info& BuildPanelInfo(platform::engine::TemplateBuilder& b, Object& root,
                           const std::string& path) {
  auto& panel = root.AddComponent<platform::ui::Panel>();
  panel.depth = 800;

  auto& backdrop = root.AddChild("Backdrop");
  auto& dim = backdrop.AddComponent<platform::ui::Sprite>();
  dim.set_sprite_name("bg-black");
  dim.SetDimensions(1600, 900);
  dim.set_color({0, 0, 0, 0.6f});
  backdrop.AddComponent<platform::ui::BoxCollider>(platform::ui::Vec3{},
                                                   platform::ui::Vec3{1600, 900, 0});

  auto& frame = root.AddChild("Frame").AddComponent<platform::ui::Sprite>();
  frame.set_sprite_name("bg-popup");
  frame.type = platform::ui::SpriteType::kSliced;
  frame.SetDimensions(800, 480);
  frame.set_depth(1);

  auto& header = root.AddChild("LbHeader");
  header.set_local_position({0, 200, 0});
  AddLabel(header, 32, 3);

  auto& content = root.AddChild("lblContent");
  content.set_local_position({0, 20, 0});
  auto& text = AddLabel(content, 26, 3);
  text.set_overflow(platform::ui::Overflow::kShrinkContent);
  text.SetDimensions(700, 260);

  Object& ok = AddButton(root, "ButtonOK", "btn-xanh", {170, -190, 0}, "lblbtnOK");
  Object& cancel = AddButton(root, "ButtonCancel", "btn-do", {-170, -190, 0}, "lblbtnCancel");
  Object& messenger = AddButton(root, "ButtonMessenger", "btn-messenger", {-170, -190, 0}, nullptr);
  SetCaption(messenger, "lblbtnMessenger", "Hỗ trợ", 228, 80);
  messenger.SetActive(false);
  Object& cross = AddButton(root, "btnX", "btn-x", {375, 215, 0}, nullptr);
  if (auto* face = cross.GetComponent<platform::ui::Sprite>()) face->SetDimensions(64, 64);
  if (auto* box = cross.GetComponent<platform::ui::BoxCollider>()) box->size = {64, 64, 0};
  SetCaption(cross, "lblX", "×", 56, 56);

  auto& info = root.AddComponent<Panel_Info>();
  Ref<Panel_Info> self(info);
  ok.GetComponent<platform::ui::Button>()->on_click = [self] {
    if (self) self->clickOk();
  };
  cancel.GetComponent<platform::ui::Button>()->on_click = [self] {
    if (self) self->clickCancel();
  };
  messenger.GetComponent<platform::ui::Button>()->on_click = [self] {
    if (self) self->Messenger();
  };
  cross.GetComponent<platform::ui::Button>()->on_click = [self] {
    if (self) self->ClickTat();
  };

  b.Wire(&info.LbHeader, Under(path, "LbHeader"));
  b.Wire(&info.lblContent, Under(path, "lblContent"));
  b.Wire(&info.ButtonOK, Under(path, "ButtonOK"));
  b.Wire(&info.ButtonCancel, Under(path, "ButtonCancel"));
  b.Wire(&info.ButtonMessenger, Under(path, "ButtonMessenger"));
  b.Wire(&info.btnX, Under(path, "btnX"));
  b.Wire(&info.lblbtnOK, Under(path, "ButtonOK/lblbtnOK"));
  b.Wire(&info.lblbtnCancel, Under(path, "ButtonCancel/lblbtnCancel"));
  return info;
}

void RegisterPanelInfoTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate("Panel_Info", [](platform::engine::TemplateBuilder& b) {
    BuildPanelInfo(b, b.root(), "");
    b.root().SetActive(false);
  });
}

}  // namespace table
