// Layout of a card: the picture on the card object itself (so a fan's depths order the cards),
// the border a little larger at the same depth, and a tap box the size of the picture.
#include "table/card/item_la_bai_layout.h"

#include "platform/engine/world.h"
#include "table/layout_path.h"

namespace table {

ItemLaBai& BuildCardItem(platform::engine::TemplateBuilder& b, platform::engine::Object& root,
                         const std::string& path, bool border) {
  return BuildCardItemOn(b, root, root.AddComponent<ItemLaBai>(), path, border);
}

ItemLaBai& BuildCardItemOn(platform::engine::TemplateBuilder& b, platform::engine::Object& root,
                           ItemLaBai& card, const std::string& path, bool border) {
  platform::engine::PictureSize size{100, 140};
  if (auto known = b.world().resources().FindPictureSize(ItemLaBai::kBack)) size = *known;

  auto& picture = root.AddComponent<platform::ui::Sprite>();
  picture.set_sprite_name(ItemLaBai::kBack);
  picture.SetDimensions(size.width, size.height);
  picture.set_depth(10);
  root.AddComponent<platform::ui::BoxCollider>(
      platform::engine::Vec3{},
      platform::engine::Vec3{static_cast<float>(size.width), static_cast<float>(size.height), 0});
  b.Wire(&card.Background, path);
  if (border) {
    auto& edge = root.AddChild("vienbai");
    auto& glow = edge.AddComponent<platform::ui::Sprite>();
    glow.set_sprite_name("vienbai");
    glow.type = platform::ui::SpriteType::kSliced;
    glow.SetDimensions(size.width + 10, size.height + 10);
    glow.set_depth(10);
    edge.SetActive(false);
    b.Wire(&card.vienbai, Under(path, "vienbai"));
  }
  return card;
}

void RegisterCardItemTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate(
      "CardItem", [](platform::engine::TemplateBuilder& b) { BuildCardItem(b, b.root(), ""); });
}

}  // namespace table
