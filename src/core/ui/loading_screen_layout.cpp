/*
 * Adds the splash backdrop, progress bar and percent label under a screen object, then returns
 * pointers to the bar and the label so the caller can update them; the objects keep ownership.
 */
#include "core/ui/loading_screen_layout.h"

#include "platform/ui/sprite.h"

namespace core {

LoadingScreenParts AddLoadingScreen(platform::engine::TemplateBuilder& b,
                                    platform::engine::Object& screen, std::string_view screen_path,
                                    std::string_view backdrop_name, std::string_view bar_name) {
  auto& backdrop = screen.AddChild(std::string(backdrop_name)).AddComponent<platform::ui::Sprite>();
  backdrop.set_sprite_name("bg-khoidong");
  backdrop.SetDimensions(1280, 720);

  auto& bar_object = screen.AddChild(std::string(bar_name));
  bar_object.set_local_position({0, -280, 0});
  auto& track = bar_object.AddComponent<platform::ui::Sprite>();
  track.set_sprite_name("bg-progress");
  track.SetDimensions(800, 24);
  track.set_depth(1);
  auto& fill = bar_object.AddChild("Foreground").AddComponent<platform::ui::Sprite>();
  fill.set_sprite_name("progress-fill");
  fill.type = platform::ui::SpriteType::kFilled;
  // Same size as the track and one depth above it, so a full bar hides the track completely.
  fill.SetDimensions(800, 24);
  fill.set_depth(2);
  auto& bar = bar_object.AddComponent<platform::ui::ProgressBar>();
  bar.set_value(0);
  // The path must repeat the child names used above: screen "Root/Load" with bar "Bar" gives
  // "Root/Load/Bar/Foreground". Renaming the child means changing this too.
  b.Wire(&bar.foreground, std::string(screen_path) + "/" + std::string(bar_name) + "/Foreground");

  auto& percent = screen.AddChild("lblphantram");
  percent.set_local_position({0, -245, 0});
  auto& label = percent.AddComponent<platform::ui::Label>();
  label.set_font_size(22);
  label.set_depth(3);
  return {&bar, &label};
}

}  // namespace core
