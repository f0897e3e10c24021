// Layout of the toast: a dark rounded strip across the middle of the screen with one line of
// white text, above every other panel.
#include "core/ui/panel_toast.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"

namespace core {
namespace {
// Gives the child's name alone for an empty path, otherwise "path/child", as the wiring below
// expects.
std::string Under(const std::string& path, const char* child) {
  return path.empty() ? child : path + "/" + child;
}
}  // namespace

Panel_Toast& BuildPanelToast(platform::engine::TemplateBuilder& b, platform::engine::Object& root,
                             const std::string& path) {
  auto& panel = root.AddComponent<platform::ui::Panel>();
  // Higher than the loading indicator's 900, so toasts are drawn over it and its dimmed backdrop.
  panel.depth = 1000;
  auto& background = root.AddChild("background").AddComponent<platform::ui::Sprite>();
  background.set_sprite_name("bg-toast");
  // Slicing keeps the corners undistorted when the strip is stretched to its size.
  background.type = platform::ui::SpriteType::kSliced;
  background.SetDimensions(700, 64);
  background.set_color({0, 0, 0, 0.75f});
  auto& text = root.AddChild("lblContent").AddComponent<platform::ui::Label>();
  text.set_font_size(24);
  text.set_depth(2);
  // A long text is shrunk to fit 660 x 56, which leaves 20 units free at each side of the strip
  // and 4 above and below.
  text.set_overflow(platform::ui::Overflow::kShrinkContent);
  text.SetDimensions(660, 56);

  auto& toast = root.AddComponent<Panel_Toast>();
  b.Wire(&toast.lblContent, Under(path, "lblContent"));
  b.Wire(&toast.background, Under(path, "background"));
  return toast;
}

void RegisterPanelToastTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate("Panel_Toast", [](platform::engine::TemplateBuilder& b) {
    BuildPanelToast(b, b.root(), "");
    // Starts hidden, matching sanSang_, which starts true; ThietLap activates the object.
    // BuildPanelToast itself leaves it active.
    b.root().SetActive(false);
  });
}

}  // namespace core
