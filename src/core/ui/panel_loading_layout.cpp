// Layout of the loading indicator: a dimmed full-screen backdrop that takes the taps, the spinner
// in the middle and the status line under it.
#include "core/ui/panel_loading.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/ui/collider.h"
#include "platform/ui/panel.h"

namespace core {

namespace {
// Joins a wiring path: "" with "bgLoading" gives "bgLoading", and "A/B" gives "A/B/bgLoading". The
// empty case is separate so that no path starts with a slash.
std::string Under(const std::string& path, const char* child) {
  return path.empty() ? child : path + "/" + child;
}
}  // namespace

Panel_Loading& BuildPanelLoading(platform::engine::TemplateBuilder& b,
                                 platform::engine::Object& root, const std::string& path) {
  auto& panel = root.AddComponent<platform::ui::Panel>();
  // Lower than the toast panel's 1000, so a toast stays visible over the loading indicator.
  panel.depth = 900;
  auto& backdrop = root.AddChild("Backdrop");
  auto& dim = backdrop.AddComponent<platform::ui::Sprite>();
  dim.set_sprite_name("bg-black");
  dim.SetDimensions(1600, 900);
  dim.set_color({0, 0, 0, 0.5f});
  backdrop.AddComponent<platform::ui::BoxCollider>();
  // Ties the collider to the sprite's 1600 x 900, so the area that takes taps matches the dimmed
  // area.
  dim.auto_resize_box_collider = true;

  auto& spinner = root.AddChild("bgLoading").AddComponent<platform::ui::Sprite>();
  spinner.set_sprite_name("loading");
  spinner.SetDimensions(96, 96);
  spinner.set_depth(2);

  auto& status = root.AddChild("lblReconnect");
  status.set_local_position({0, -90, 0});
  auto& label = status.AddComponent<platform::ui::Label>();
  label.set_font_size(24);
  label.set_depth(3);

  auto& loading = root.AddComponent<Panel_Loading>();
  // Wiring paths start at the template's root, not at `root`, hence the prefix. Their last parts
  // must match the child names given above.
  b.Wire(&loading.bgLoading, Under(path, "bgLoading"));
  b.Wire(&loading.lblReconnect, Under(path, "lblReconnect"));
  return loading;
}

void RegisterPanelLoadingTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate("Panel_Loading", [](platform::engine::TemplateBuilder& b) {
    // Here the indicator is the template's root itself, so its children need no prefix.
    BuildPanelLoading(b, b.root(), "");
  });
}

}  // namespace core
