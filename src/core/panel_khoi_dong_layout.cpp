// Layout of the boot scene: the splash backdrop, the progress bar near the bottom with the
// percent label above it.
#include "core/panel_khoi_dong.h"
#include "platform/ui/input.h"
#include "platform/ui/sprite.h"

namespace core {

// The paths given to Wire repeat the node names given to AddChild, so a renamed node needs its
// path changed as well.
void RegisterBootSceneTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate(Panel_KhoiDong::kBootScene, [](platform::engine::TemplateBuilder& b) {
    auto& root = b.root();
    root.AddComponent<platform::ui::UiRoot>();
    auto& panel = root.AddChild("Panel_KhoiDong");

    auto& splash = panel.AddChild("Splash").AddComponent<platform::ui::Sprite>();
    splash.set_sprite_name("bg-khoidong");
    splash.SetDimensions(1280, 720);

    auto& bar_object = panel.AddChild("progresbar");
    bar_object.set_local_position({0, -280, 0});
    auto& track = bar_object.AddComponent<platform::ui::Sprite>();
    track.set_sprite_name("bg-progress");
    track.SetDimensions(800, 24);
    // Depths rise from track (1) to fill (2) to label (3), so the fill covers the track and the
    // percent text stays on top.
    track.set_depth(1);
    auto& fill = bar_object.AddChild("Foreground").AddComponent<platform::ui::Sprite>();
    fill.set_sprite_name("progress-fill");
    fill.type = platform::ui::SpriteType::kFilled;
    // Same 800 x 24 as the track, so that a full bar covers it exactly; change both sizes
    // together.
    fill.SetDimensions(800, 24);
    fill.set_depth(2);
    auto& bar = bar_object.AddComponent<platform::ui::ProgressBar>();
    bar.set_value(0);
    b.Wire(&bar.foreground, "Panel_KhoiDong/progresbar/Foreground");

    auto& percent = panel.AddChild("lblphantram");
    // Relative to the panel, like the bar: -245 is 35 units above the bar's -280.
    percent.set_local_position({0, -245, 0});
    auto& label = percent.AddComponent<platform::ui::Label>();
    label.set_text("0%");
    label.set_font_size(22);
    label.set_depth(3);

    // The boot component sits on the panel itself and reaches the bar and the label through the
    // two fields wired below.
    auto& boot = panel.AddComponent<Panel_KhoiDong>();
    b.Wire(&boot.progresbar, "Panel_KhoiDong/progresbar");
    b.Wire(&boot.lblphantram, "Panel_KhoiDong/lblphantram");
  });
}

}  // namespace core
