// Layout of the two countdowns: a seat's ring of 130 by 130 (filled round from the top, drawn
// over the avatar) and a table clock of 90 by 90 with its seconds in the middle.
#include "table/effects/timers_layout.h"

#include "platform/ui/sprite.h"
#include "table/layout_path.h"

namespace table {
// The component sits on root while the ring is a child, so the wired path must start from the
// template's root: with path "FillTimer" the field is wired to "FillTimer/bg", with "" to "bg".
Fill_Timer& BuildFillTimer(platform::engine::TemplateBuilder& b, platform::engine::Object& root,
                           const std::string& path) {
  auto& ring = root.AddChild("bg").AddComponent<platform::ui::Sprite>();
  ring.set_sprite_name("timer");
  ring.type = platform::ui::SpriteType::kFilled;
  ring.fill_direction = platform::ui::FillDirection::kRadial360;
  ring.SetDimensions(130, 130);
  ring.set_depth(6);
  auto& timer = root.AddComponent<Fill_Timer>();
  b.Wire(&timer.bg, Under(path, "bg"));
  root.SetActive(false);
  return timer;
}

DongHoDemNguoc& BuildDongHoDemNguoc(platform::engine::TemplateBuilder& b,
                                    platform::engine::Object& root, const std::string& path) {
  auto& face = root.AddComponent<platform::ui::Sprite>();
  face.set_sprite_name("clock0");
  face.SetDimensions(90, 90);
  face.set_depth(6);
  auto& ticking = root.AddComponent<platform::ui::FrameAnimation>();
  ticking.snap = false;
  // Four frames at 8 a second make one pass last half a second.
  ticking.frames_per_second = 8;
  ticking.set_frames({"clock0", "clock1", "clock2", "clock3"});
  ticking.Pause();
  auto& seconds = root.AddChild("lblDongHo").AddComponent<platform::ui::Label>();
  seconds.set_font_size(30);
  // One above the face's depth of 6, so the digits are drawn over the clock picture.
  seconds.set_depth(7);
  auto& clock = root.AddComponent<DongHoDemNguoc>();
  // The animation is on root itself and takes the bare path; the label is a child and needs Under.
  b.Wire(&clock.aniDongHo, path);
  b.Wire(&clock.lblDongHo, Under(path, "lblDongHo"));
  root.SetActive(false);
  return clock;
}

void RegisterTimerTemplates(platform::engine::Resources& resources) {
  // Both builders work here on the template's own root, hence the empty path; the seat layout
  // calls BuildFillTimer on a child and passes that child's path.
  resources.RegisterTemplate(
      "Fill_Timer", [](platform::engine::TemplateBuilder& b) { BuildFillTimer(b, b.root(), ""); });
  resources.RegisterTemplate("DongHoDemNguoc", [](platform::engine::TemplateBuilder& b) {
    BuildDongHoDemNguoc(b, b.root(), "");
  });
}

}  // namespace table
