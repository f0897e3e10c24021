// Layout of the table HUD, for a screen of 1280 by 720 centred on the HUD: the table background
// (left and right halves) on a panel of its own below the boards, the controls on a panel above
// them. Top-left: leave (or cancel the registered leave), stand up, and the information block
// that moves aside for the stand-up button. Top-right: the connection bar, camera, top-up and
// settings. Centre: the watching label, the new-game notice, the start and ready buttons with
// the pointing hand. Bottom-left: the chat buttons; the chat panel opens above them.
#include "core/ui/layout_kit.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/text_list.h"
#include "platform/ui/layout.h"
#include "table/ban_choi_tong_quan.h"
#include "table/social/chat_ban.h"

namespace table {

using namespace core::layout;
using platform::engine::TemplateBuilder;

namespace {

std::string Under(const std::string& path, const std::string& child) {
  return path.empty() ? child : path + "/" + child;
}

}  // namespace

BanChoi_TongQuan& BuildBanChoiTongQuan(TemplateBuilder& b, Object& root, const std::string& path) {
  auto& hud = root.AddComponent<BanChoi_TongQuan>();
  auto call = [&hud](void (BanChoi_TongQuan::*method)()) { return Call(hud, method); };
  auto wire = [&b, &path](auto* field, const std::string& child) {
    b.Wire(field, Under(path, child));
  };

  // Below the boards: the table background.
  Object& background = Node(root, "Background");
  AddPanel(background, 2);
  Object& left = Node(background, "backgroundTrai", {-320, 0, 0});
  left.AddComponent<platform::ui::Texture>().SetDimensions(640, 720);
  Object& right = Node(background, "backgroundPhai", {320, 0, 0});
  auto& right_texture = right.AddComponent<platform::ui::Texture>();
  right_texture.SetDimensions(640, 720);
  right_texture.SetPicture("bg-ban-phai");
  wire(&hud.backgroundTrai, "Background/backgroundTrai");
  wire(&hud.backgroundPhai, "Background/backgroundPhai");

  Object& dealer = Node(background, "dealerAni", {0, 273, 0});
  auto& figure = dealer.AddComponent<platform::ui::SkeletalAnimation>();
  figure.skeleton_data = "dealer";
  for (const char* name : {"dealer ngoi ban", "dealer chia bai", "dealer xoc dia"}) {
    figure.DefineAnimation(name, 2);
  }
  dealer.SetActive(false);
  wire(&hud.dealerAni, "Background/dealerAni");

  // Above the boards: the controls.
  Object& controls = Node(root, "Controls");
  AddPanel(controls, 40);

  Object& top_left = Node(controls, "TopLeft", {-640, 360, 0});
  AddButton(top_left, "btnThoatNgay", {45, -40, 0}, 70, 70, "Rời",
            call(&BanChoi_TongQuan::ClickThoatBan));
  AddButton(top_left, "btnHuyDKThoat", {45, -40, 0}, 70, 70, "Ở lại",
            call(&BanChoi_TongQuan::ClickHuyDKThoat))
      .object()
      .SetActive(false);
  AddButton(top_left, "btnDungLen", {125, -40, 0}, 70, 70, "Đứng",
            call(&BanChoi_TongQuan::ClickDungLen))
      .object()
      .SetActive(false);
  Object& info = Node(top_left, "diChuyenTTBan", {105, -32, 0});
  auto& name = AddLabel(info, "lblIDBan", {0, 10, 0}, "", 24);
  name.set_pivot(platform::ui::Pivot::kLeft);
  auto& bet = AddLabel(info, "lblTienCuoc", {0, -16, 0}, "", 20);
  bet.set_pivot(platform::ui::Pivot::kLeft);
  wire(&hud.btnThoatNgay, "Controls/TopLeft/btnThoatNgay");
  wire(&hud.btnHuyDKThoat, "Controls/TopLeft/btnHuyDKThoat");
  wire(&hud.btnDungLen, "Controls/TopLeft/btnDungLen");
  wire(&hud.diChuyenTTBan, "Controls/TopLeft/diChuyenTTBan");
  wire(&hud.lblIDBan, "Controls/TopLeft/diChuyenTTBan/lblIDBan");
  wire(&hud.lblTienCuoc, "Controls/TopLeft/diChuyenTTBan/lblTienCuoc");

  Object& top_right = Node(controls, "TopRight", {640, 360, 0});
  Object& bar = Node(top_right, "sprVachSong", {-330, -40, 0});
  auto& fill = AddSprite(bar, "vach-song", 48, 36, 3);
  fill.type = platform::ui::SpriteType::kFilled;
  fill.fill_direction = platform::ui::FillDirection::kHorizontal;
  Object& lost = Node(top_right, "goMatMang", {-330, -40, 0});
  AddSprite(lost, "icon-mat-mang", 48, 36, 4);
  lost.SetActive(false);
  AddButton(top_right, "btnChupAnh", {-255, -40, 0}, 70, 70, "Chụp",
            call(&BanChoi_TongQuan::ClickChupAnh));
  AddButton(top_right, "btnNap", {-175, -40, 0}, 70, 70, "Nạp", call(&BanChoi_TongQuan::ClickNap));
  AddButton(top_right, "btnThietLap", {-95, -40, 0}, 70, 70, "Cài đặt",
            call(&BanChoi_TongQuan::ClickThietLap));
  // The dealer's button does nothing yet, so it is not shown.
  AddButton(top_right, "btnDealer", {-35, -40, 0}, 50, 70, "",
            call(&BanChoi_TongQuan::ClickMoDCDearler))
      .object()
      .SetActive(false);
  wire(&hud.sprVachSong, "Controls/TopRight/sprVachSong");
  wire(&hud.goMatMang, "Controls/TopRight/goMatMang");

  Object& watching = Node(controls, "lblDangXem", {0, 120, 0});
  AddLabel(watching, "lbl", {}, "Bạn đang xem", 28, 3);
  watching.SetActive(false);
  wire(&hud.lblDangXem, "Controls/lblDangXem");
  auto& notice = AddLabel(controls, "lblthongbaovanmoi", {0, 60, 0}, "", 26, 3);
  notice.object().SetActive(false);
  wire(&hud.lblthongbaovanmoi, "Controls/lblthongbaovanmoi");

  AddButton(controls, "btnStart", {0, -60, 0}, 200, 70, "Bắt đầu",
            call(&BanChoi_TongQuan::ClickStartGame))
      .object()
      .SetActive(false);
  AddButton(controls, "btnReady", {0, -60, 0}, 200, 70, "Sẵn sàng",
            call(&BanChoi_TongQuan::ClickSanSang))
      .object()
      .SetActive(false);
  Object& hand = Node(controls, "anibantay", {130, -80, 0});
  AddSprite(hand, "ban-tay", 60, 60, 5);
  hand.SetActive(false);
  wire(&hud.btnStart, "Controls/btnStart");
  wire(&hud.btnReady, "Controls/btnReady");
  wire(&hud.anibantay, "Controls/anibantay");

  // Thrown items fly above everything else of the table.
  Node(controls, "GiftsArea");
  wire(&hud.GiftsArea, "Controls/GiftsArea");

  // Chat: the button group, the last line, and the panel with the quick lines, the log and the
  // input.
  // The group rests at the origin (a table puts it back there after a hand); its parts sit at
  // the bottom-left corner.
  Object& chat_buttons = Node(controls, "movechat");
  AddButton(chat_buttons, "btnChat", {-580, -320, 0}, 70, 70, "Chat",
            call(&BanChoi_TongQuan::ClickMoChatText));
  auto& last_line = AddLabel(chat_buttons, "lblchatnho", {-520, -320, 0}, "", 20, 3);
  last_line.set_pivot(platform::ui::Pivot::kLeft);
  wire(&hud.movechat, "Controls/movechat");
  wire(&hud.lblchatnho, "Controls/movechat/lblchatnho");

  Object& chat = Node(controls, "PanelChat", {-380, -60, 0});
  AddSprite(chat, "bg-chat", 480, 420, 1);
  // The quick lines (220 wide) start under the tab row and inside the panel's left edge.
  Object& quick = Node(chat, "ListChatText", {-110, 135, 0});
  auto& grid = quick.AddComponent<platform::ui::Grid>();
  grid.cell_height = 44;
  Object& log = Node(chat, "listTxtChat", {0, -60, 0});
  auto& log_text = AddLabel(log, "lbl", {}, "", 20, 3);
  log.AddComponent<platform::ui::TextList>().label = &log_text;
  AddInput(chat, "inputChat", {0, -180, 0}, 440, "");
  BuildChatPanelControls(hud, chat);
  chat.SetActive(false);
  wire(&hud.PanelChat, "Controls/PanelChat");
  wire(&hud.ListChatText, "Controls/PanelChat/ListChatText");
  wire(&hud.listTxtChat, "Controls/PanelChat/listTxtChat");
  wire(&hud.inputChat, "Controls/PanelChat/inputChat");
  return hud;
}

void RegisterBanChoiTongQuanTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate(std::string(BanChoi_TongQuan::kTemplate),
                             [](TemplateBuilder& b) { BuildBanChoiTongQuan(b, b.root(), ""); });
}

}  // namespace table
