// Layout of the chat panel's own controls and of the chat rows. The panel (480 by 420) holds the
// quick lines on the left, the text and emoticon tabs above them, the 24 emoticon buttons on the
// right (shown by the emoticon tab), and the send button beside the input.
#include "core/ui/layout_kit.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/social/chat_ban.h"

namespace table {

using namespace core::layout;
using platform::engine::TemplateBuilder;

void BuildChatPanelControls(BanChoi_TongQuan& hud, Object& panel) {
  platform::engine::Ref<Object> emos;
  Object& emo_list = Node(panel, "EmoList", {40, 150, 0});
  emos = emo_list;
  auto& grid = emo_list.AddComponent<platform::ui::Grid>();
  grid.cell_width = 46;
  grid.cell_height = 46;
  grid.max_per_line = 4;
  for (int32_t i = 0; i < 24; ++i) {
    platform::ui::Button& button =
        AddButton(emo_list, "emo" + std::to_string(i + 1), {}, 44, 44, "", {});
    auto& item = button.object().AddComponent<ItemEmo>();
    item.imgIcon =
        AddSprite(Node(button.object(), "imgIcon"), "emo" + std::to_string(i + 1), 40, 40, 4);
    item.emoticon_id = i;
    item.refParent = panel;
    item.mId = i;  // the picture is named already; its natural size comes with the atlas
    button.on_click = Call(item, &ItemEmo::OnClick);
  }
  emo_list.SetActive(false);

  platform::engine::Ref<BanChoi_TongQuan> self(hud);
  AddButton(panel, "btnChatText", {-160, 185, 0}, 120, 40, "Chat", [self, emos] {
    if (self) self->ClickChatText();
    BanChoi_TongQuan::Hien(emos, false);
  });
  AddButton(panel, "btnChatEmo", {-30, 185, 0}, 120, 40, ":)", [self, emos] {
    if (self) self->ClickChatEmo();
    BanChoi_TongQuan::Hien(emos, true);
  });
  AddButton(panel, "btnGui", {180, -140, 0}, 90, 40, "Gửi",
            Call(hud, &BanChoi_TongQuan::ClickChem));
  AddButton(panel, "btnDong", {220, 190, 0}, 40, 40, "X", Call(hud, &BanChoi_TongQuan::DongChat));
}

void RegisterChatTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(std::string(ItemQuickChat::kTemplate), [](TemplateBuilder& b) {
    Object& root = b.root();
    auto& item = root.AddComponent<ItemQuickChat>();
    platform::ui::Button& button = AddButton(root, "btn", {}, 220, 40, "", {});
    button.on_click = Call(item, &ItemQuickChat::OnClick);
    AddLabel(root, "lblcontent", {}, "", 20, 4);
    b.Wire(&item.lblcontent, "lblcontent");
  });
  resources.RegisterTemplate("ItemChatText", [](TemplateBuilder& b) {
    Object& root = b.root();
    auto& item = root.AddComponent<ItemChatText>();
    AddSprite(Node(root, "background"), "bg-chat-line", 675, 100, 1);
    Node(root, "txtAvarta", {-290, 0, 0})
        .AddComponent<platform::ui::Texture>()
        .SetDimensions(70, 70);
    AddLabel(root, "lbnND", {-240, 0, 0}, "", 22, 3).set_pivot(platform::ui::Pivot::kLeft);
    AddLabel(root, "lblThoiGian", {280, 30, 0}, "", 16, 3);
    AddSprite(Node(root, "anhdong", {-200, 0, 0}), "", 90, 90, 3);
    b.Wire(&item.background, "background");
    b.Wire(&item.txtAvarta, "txtAvarta");
    b.Wire(&item.lbnND, "lbnND");
    b.Wire(&item.lblThoiGian, "lblThoiGian");
    b.Wire(&item.anhdong, "anhdong");
  });
}

}  // namespace table
