/*
 * Fills and builds one row of a winners list. The registered template creates the nodes and wires
 * them to the row's members by name, and SetContent then writes the texts, the five cards and the
 * avatar into them. Parts that are not wired are skipped. The avatar may arrive later than the
 * rest, through a callback that works on its own reference to the texture.
 */
#include "games/poker/item_xo_so_chung_poker.h"

#include "core/tool_format.h"
#include "core/ui/layout_kit.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/markup.h"
#include "platform/ui/sprite.h"
#include "table/card/class_la_bai.h"

namespace games::poker {

std::string ItemXoSoChungPoker::LaySpriteNameBai(int32_t card) {
  return table::Class_LaBai(core::EnumGameId::GPoker, card, 0).SpriteName();
}

void ItemXoSoChungPoker::SetContent(const std::string& name, const std::string& avatar,
                                    int64_t prize, int32_t card1, int32_t card2, int32_t card3,
                                    int32_t card4, int32_t card5, const std::string& time) {
  if (lblTen) {
    // The name is formatted to its limit of 12 before the markup is escaped, so the added escape
    // characters do not count towards the limit and are not cut in half.
    lblTen->set_text(platform::ui::EscapeMarkup(core::Tool_Format::Format_UserName(name, 12)));
  }
  if (lblTienThuong) {
    lblTienThuong->set_text(
        platform::ui::LocalizeFormat("thangxoso", {core::Tool_Format::Format_TienChu(prize)}));
  }
  TaiAnhDaiDien(avatar);
  const std::array<int32_t, 5> cards{card1, card2, card3, card4, card5};
  // These are pointers to the members themselves, in the same order as the card values, so index 0
  // pairs card1 with bai1 and index 4 pairs card5 with bai5.
  const std::array<platform::engine::Ref<platform::ui::Sprite>*, 5> sprites{&bai1, &bai2, &bai3,
                                                                            &bai4, &bai5};
  for (size_t i = 0; i < 5; ++i) {
    if (*sprites[i]) (*sprites[i])->set_sprite_name(LaySpriteNameBai(cards[i]));
  }
  if (lblThoiGian) lblThoiGian->set_text(platform::ui::EscapeMarkup(time));
}

void ItemXoSoChungPoker::TaiAnhDaiDien(const std::string& avatar) {
  if (!anh) return;
  anh->object().SetActive(true);
  const core::AvatarSource source = core::PhanLoaiAvatar(avatar);
  // The callback keeps its own reference and does not use the row. It tests the texture again
  // because the object may be gone by the time a download ends.
  platform::engine::Ref<platform::ui::Texture> texture = anh;
  avatar_.Show(avatar, [texture, source](const std::optional<core::AvatarPicture>& picture) {
    if (!texture) return;
    // A downloaded picture comes first, then a built-in one with its own size, then a built-in one
    // without. With no picture at all, a web avatar falls back to the default and a built-in one
    // to its own resource name.
    if (picture && picture->downloaded) {
      texture->SetPicture(picture->downloaded);
    } else if (picture && picture->size) {
      texture->SetPicture(picture->resource, *picture->size);
    } else if (picture) {
      texture->SetPicture(picture->resource);
    } else {
      texture->SetPicture(source.web ? std::string(core::kDefaultAvatar) : source.resource);
    }
  });
}

void RegisterItemXoSoChungPokerTemplate(platform::engine::Resources& resources) {
  using namespace core::layout;
  resources.RegisterTemplate(ItemXoSoChungPoker::kTemplate, [](platform::engine::TemplateBuilder&
                                                                   b) {
    Object& root = b.root();
    auto& row = root.AddComponent<ItemXoSoChungPoker>();
    AddSprite(root, "bg-item", 700, 80, 0);
    auto& avatar = Node(root, "anh", {-310, 0, 0}).AddComponent<platform::ui::Texture>();
    avatar.SetDimensions(64, 64);
    avatar.set_depth(2);
    b.Wire(&row.anh, "anh");
    AddLabel(root, "lblTen", {-200, 15, 0}, "", 22, 3);
    AddLabel(root, "lblTienThuong", {-200, -15, 0}, "", 20, 3);
    AddLabel(root, "lblThoiGian", {280, 0, 0}, "", 18, 3);
    b.Wire(&row.lblTen, "lblTen");
    b.Wire(&row.lblTienThuong, "lblTienThuong");
    b.Wire(&row.lblThoiGian, "lblThoiGian");
    platform::engine::Ref<platform::ui::Sprite>* cards[5] = {&row.bai1, &row.bai2, &row.bai3,
                                                             &row.bai4, &row.bai5};
    // The cards stand 45 apart from x = -40, at -40, 5, 50, 95 and 140. The names run from bai1 to
    // bai5 and must be the same for the node and the wiring. Each card shows its back until
    // SetContent runs.
    for (int i = 0; i < 5; ++i) {
      const std::string name = "bai" + std::to_string(i + 1);
      AddSprite(Node(root, name, {-40.f + 45.f * static_cast<float>(i), 0, 0}), "Back", 40, 56, 3);
      b.Wire(cards[i], name);
    }
  });
}

}  // namespace games::poker
