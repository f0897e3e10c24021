// Layout of the boot scene: the splash backdrop, the progress bar near the bottom with the
// percent label above it.
#include "core/ui/loading_screen_layout.h"
#include "core/ui/panel_khoi_dong.h"
#include "platform/ui/input.h"
#include "platform/ui/sprite.h"

namespace core {

void RegisterBootSceneTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate(Panel_KhoiDong::kBootScene, [](platform::engine::TemplateBuilder& b) {
    auto& root = b.root();
    root.AddComponent<platform::ui::UiRoot>();
    auto& panel = root.AddChild("Panel_KhoiDong");

    auto parts = AddLoadingScreen(b, panel, "Panel_KhoiDong", "Splash", "progresbar");
    parts.percent->set_text("0%");

    auto& boot = panel.AddComponent<Panel_KhoiDong>();
    b.Wire(&boot.progresbar, "Panel_KhoiDong/progresbar");
    b.Wire(&boot.lblphantram, "Panel_KhoiDong/lblphantram");
  });
}

}  // namespace core
