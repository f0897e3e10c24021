// Layout of the lobby scene: under `Camera`, the top bar, the bottom bar, the game list, the
// incoming invitation, the display-name popup, the events popup, the instant notice, the floating
// dice button, the drop-down banner and the table HUD; the lobby controller on the scene's root.
#include "lobby/lists/panel_ds_chon_ban_choi.h"
#include "lobby/lists/panel_dsgame.h"
#include "lobby/lists/panel_tao_ban.h"
#include "lobby/notices/nut_tai_xiu.h"
#include "lobby/notices/popup_sk_game.h"
#include "lobby/notices/popup_tb_tuc_thoi.h"
#include "lobby/notices/popup_tb_xo_xuong.h"
#include "lobby/profile/profile_layout.h"
#include "lobby/shell/layout_kit.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_menu.h"
#include "lobby/shell/panel_thanh_menu_duoi.h"
#include "lobby/shop/panel_shop.h"
#include "lobby/shop/top_up_layout.h"
#include "lobby/signin/popup_user_name.h"
#include "lobby/social/panel_friend_invite.h"
#include "lobby/social/social_layout.h"
#include "net/server_connection.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/input.h"
#include "platform/ui/layout.h"
#include "table/ban_choi_tong_quan.h"
#include "table/social/dao_cu_giao_luu.h"

namespace lobby {

// These two declarations stand outside the unnamed namespace below; inside it they would declare
// separate functions internal to this file.
void BuildPopupTBTucThoi(platform::engine::TemplateBuilder& b, platform::engine::Object& panel,
                         const std::string& at);
void BuildTaiXiuButton(platform::engine::TemplateBuilder& b, platform::engine::Object& button,
                       const std::string& at);

namespace {

using namespace layout;

// Fills `bar` and hands its nodes to the Panel_Menu placed on it. `at` is the path of `bar` from
// the template's root, and each wired path must repeat the names given to Node, AddButton and
// AddLabel, so renaming a node means changing its wire too.
void BuildTopBar(platform::engine::TemplateBuilder& b, Object& bar, const std::string& at) {
  AddPanel(bar, 50);
  AddSprite(Node(bar, "Nen"), "bg-topbar", 1280, 110, 0);
  auto& menu = bar.AddComponent<Panel_Menu>();
  // Ties a click to a method of this bar's own Panel_Menu, so the buttons need no wiring of their
  // own.
  auto call = [&menu](void (Panel_Menu::*method)()) { return Call(menu, method); };
  // The field type is deduced, so one helper serves labels, textures and plain nodes alike;
  // `child` is relative to the bar.
  auto wire = [&b, &at](auto* field, const std::string& child) { b.Wire(field, at + "/" + child); };

  AddButton(bar, "btnBack", {-590, 0, 0}, 80, 80, "<", call(&Panel_Menu::ClickBack));
  Object& player = Node(bar, "ThongTinNC", {-470, 0, 0});
  Node(player, "txtAva").AddComponent<platform::ui::Texture>().SetDimensions(80, 80);
  AddLabel(player, "lblUsername", {120, 22, 0}, "", 24);
  AddLabel(player, "lblUID", {120, -2, 0}, "", 18);
  AddLabel(player, "lblSoGold", {120, -28, 0}, "0", 24);
  wire(&menu.ThongTinNC, "ThongTinNC");
  wire(&menu.txtAva, "ThongTinNC/txtAva");
  wire(&menu.lblUsername, "ThongTinNC/lblUsername");
  wire(&menu.lblUID, "ThongTinNC/lblUID");
  wire(&menu.lblSoGold, "ThongTinNC/lblSoGold");

  // The lobby's button group. With the group at x 60 its buttons stand at -100, 10, 120, 230 and
  // 340 on the bar.
  Object& lobby_buttons = Node(bar, "btnInmenu", {60, 0, 0});
  AddButton(lobby_buttons, "btnBanBe", {-160, 0, 0}, 100, 80, "Bạn bè",
            call(&Panel_Menu::ClickBanBe));
  Object& mail = AddButton(lobby_buttons, "btnHopThu", {-50, 0, 0}, 100, 80, "Thư",
                           call(&Panel_Menu::ClickHopThu))
                     .object();
  // The count label is a child of the badge, so switching `thumoi` on or off takes both; its depth
  // 6 keeps the number above the icon's 5.
  Object& badge = Node(mail, "thumoi", {36, 30, 0});
  AddSprite(badge, "icon-badge", 32, 32, 5);
  AddLabel(badge, "lblSoEmail", {}, "", 18, 6);
  badge.SetActive(false);
  AddButton(lobby_buttons, "btnXepHang", {60, 0, 0}, 100, 80, "Xếp hạng",
            call(&Panel_Menu::ClickXepHang));
  AddButton(lobby_buttons, "btnNapThe", {170, 0, 0}, 100, 80, "Nạp",
            call(&Panel_Menu::ClickNapThe));
  AddButton(lobby_buttons, "btnGiftCode", {280, 0, 0}, 100, 80, "Quà",
            call(&Panel_Menu::ClickGiftCode));
  wire(&menu.btnInmenu, "btnInmenu");
  wire(&menu.thumoi, "btnInmenu/btnHopThu/thumoi");
  wire(&menu.lblSoEmail, "btnInmenu/btnHopThu/thumoi/lblSoEmail");
  wire(&menu.btnGiftCode, "btnInmenu/btnGiftCode");

  // This group covers the same stretch of the bar as btnInmenu: its buttons stand at 60 and 190.
  // It therefore starts hidden, and showing one group calls for hiding the other.
  Object& table_buttons = Node(bar, "btnInListCuoc", {120, 0, 0});
  AddButton(table_buttons, "btnLuatChoi", {-60, 0, 0}, 120, 80, "Luật chơi",
            call(&Panel_Menu::ClickLuatChoi));
  AddButton(table_buttons, "btnHuongDan", {70, 0, 0}, 120, 80, "Hướng dẫn",
            call(&Panel_Menu::ClickHuongDan));
  table_buttons.SetActive(false);
  wire(&menu.btnInListCuoc, "btnInListCuoc");

  // The exchange and collect buttons lie on the same spot, so at most one of them should be
  // active. Both also depend on this parent, which starts hidden: activating btnNhanThuong alone
  // shows nothing.
  Object& exchange = Node(bar, "gobattatDoiThuong", {445, 0, 0});
  AddButton(exchange, "btnDoiThuong", {}, 100, 80, "Đổi thưởng", call(&Panel_Menu::ClickDoiThuong));
  Object& collect =
      AddButton(exchange, "btnNhanThuong", {}, 100, 80, "Nhận", call(&Panel_Menu::ClickNhanThuong))
          .object();
  // The badge icon hangs under the label, not beside it, so it follows whatever is done to
  // lblSLDoiThuong.
  AddSprite(Node(AddLabel(collect, "lblSLDoiThuong", {36, 30, 0}, "", 18, 6).object(), "badge"),
            "icon-badge", 30, 30, 5);
  collect.SetActive(false);
  exchange.SetActive(false);
  wire(&menu.gobattatDoiThuong, "gobattatDoiThuong");
  wire(&menu.btnDoiThuong, "gobattatDoiThuong/btnDoiThuong");
  wire(&menu.btnNhanThuong, "gobattatDoiThuong/btnNhanThuong");
  wire(&menu.lblSLDoiThuong, "gobattatDoiThuong/btnNhanThuong/lblSLDoiThuong");

  // Shares x 445 with gobattatDoiThuong and is the one visible at the start. Code that turns the
  // exchange group on has to turn this button off, or the two overlap.
  AddButton(bar, "btnChinhsach", {445, 0, 0}, 100, 80, "Chính sách", call(&Panel_Menu::OpenPolicy));
  wire(&menu.btnChinhsach, "btnChinhsach");
  // The right end is tight: btnChinhsach ends at 495, this button spans 500 to 564 and btnThietLap
  // 568 to 632, on a bar that ends at 640.
  AddButton(bar, "btnHoTro", {532, 0, 0}, 64, 80, "?", call(&Panel_Menu::ClickHoTro));
  AddButton(bar, "btnThietLap", {600, 0, 0}, 64, 80, "Cài đặt", call(&Panel_Menu::ClickThietLap));

  // The promotion mark sits on the top-up button and leaves the bar with it (the bet list's
  // buttons stand where it is).
  Object& promotion = Node(lobby_buttons, "goKM", {170 + 36, 30, 0});
  // The mark's x is the 170 of btnNapThe plus 36, the same corner offset as the mail badge, so
  // moving that button means moving the mark too.
  AddSprite(promotion, "icon-km", 32, 32, 5);
  // A tap on the promotion mark offers the top-up.
  promotion.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{32, 32, 0});
  // The handler keeps a Ref and tests it on each tap, so a tap does nothing once the Ref is empty.
  promotion.AddComponent<platform::ui::Button>().on_click = [ref = platform::engine::Ref(menu)] {
    if (ref) ref->SetLaiShop(true);
  };
  promotion.SetActive(false);
  wire(&menu.goKM, "btnInmenu/goKM");
  // The spin count: a badge on the gift button's corner, not over its caption.
  auto& spins = AddLabel(bar, "lblVqmm", {376, 30, 0}, "", 18, 6);
  // The label is a child of the bar, so its x is absolute there: 60 for the group, 280 for
  // btnGiftCode and 36 to the corner make 376. For the same reason it does not vanish with
  // btnInmenu and has to be hidden separately.
  AddSprite(Node(spins.object(), "badge"), "icon-badge", 30, 30, 5);
  spins.object().SetActive(false);
  wire(&menu.lblVqmm, "lblVqmm");

  // The bar sits at y 305 in the scene, so -300 brings this popup to y 5, about the middle of the
  // screen. Its own panel at 55 puts it above the bar's 50.
  Object& policy = Node(bar, "panelPolicy", {0, -300, 0});
  AddPanel(policy, 55);
  AddBackdrop(policy);
  AddSprite(Node(policy, "Frame"), "bg-popup", 800, 400, 1);
  AddLabel(policy, "lblNoiDung", {}, "Chính sách bảo mật và điều khoản của trò chơi.", 24);
  AddButton(policy, "btnDong", {0, -150, 0}, 220, 70, "Đóng", call(&Panel_Menu::ClosePolicy));
  policy.SetActive(false);
  wire(&menu.panelPolicy, "panelPolicy");

  // Lies on the same spot as panelPolicy, one panel depth higher, so it covers that popup if both
  // are open.
  Object& check = Node(bar, "xacThucPanel", {0, -300, 0});
  AddPanel(check, 56);
  AddBackdrop(check);
  AddSprite(Node(check, "Frame"), "bg-popup", 640, 360, 1);
  AddLabel(check, "lblPhepToan", {-100, 40, 0}, "", 32);
  AddInput(check, "inPutXacThuc", {130, 40, 0}, 200, "Kết quả");
  // The text is already in place and only the object is hidden, so reporting a wrong answer takes
  // no more than activating it.
  AddLabel(check, "lblThongBaoXacThuc", {0, -30, 0}, "Kết quả chưa đúng", 22)
      .object()
      .SetActive(false);
  AddButton(check, "btnXacNhan", {0, -120, 0}, 220, 70, "Xác nhận",
            call(&Panel_Menu::TraLoiXacNhan));
  AddButton(check, "btnDong", {270, 140, 0}, 64, 64, "X", call(&Panel_Menu::CloseXacNhan));
  check.SetActive(false);
  wire(&menu.xacThucPanel, "xacThucPanel");
  wire(&menu.lblPhepToan, "xacThucPanel/lblPhepToan");
  wire(&menu.inPutXacThuc, "xacThucPanel/inPutXacThuc");
  wire(&menu.lblThongBaoXacThuc, "xacThucPanel/lblThongBaoXacThuc");
}

// Works like BuildTopBar, with Panel_ThanhMenuDuoi as the owner of clicks and fields and paths
// relative to `at`.
void BuildBottomBar(platform::engine::TemplateBuilder& b, Object& bar, const std::string& at) {
  AddPanel(bar, 50);
  AddSprite(Node(bar, "Nen"), "bg-bottombar", 1280, 90, 0);
  auto& menu = bar.AddComponent<Panel_ThanhMenuDuoi>();
  auto call = [&menu](void (Panel_ThanhMenuDuoi::*method)()) { return Call(menu, method); };
  auto wire = [&b, &at](auto* field, const std::string& child) { b.Wire(field, at + "/" + child); };

  Node(bar, "txtAva", {-590, 0, 0}).AddComponent<platform::ui::Texture>().SetDimensions(64, 64);
  AddLabel(bar, "lblUsername", {-470, 14, 0}, "", 22);
  AddLabel(bar, "lblSoLua", {-470, -16, 0}, "0", 22);
  wire(&menu.txtAva, "txtAva");
  wire(&menu.lblUsername, "lblUsername");
  wire(&menu.lblSoLua, "lblSoLua");

  struct Entry {
    const char* name;
    const char* caption;
    void (Panel_ThanhMenuDuoi::*method)();
  };
  // The order here is the order on screen, left to right. An entry needs only a node name, a
  // caption and a method without parameters.
  const Entry entries[] = {
      {"btnThongTin", "Hồ sơ", &Panel_ThanhMenuDuoi::ClickMoThongTinCaNhan},
      {"btnShop", "Cửa hàng", &Panel_ThanhMenuDuoi::clickShop},
      {"btnSuKien", "Sự kiện", &Panel_ThanhMenuDuoi::ClickSuKien},
      {"btnHopThu", "Thư", &Panel_ThanhMenuDuoi::ClickHopThu},
      {"btnGiftCode", "Giftcode", &Panel_ThanhMenuDuoi::ClickGiftCode},
      {"btnBanBe", "Bạn bè", &Panel_ThanhMenuDuoi::ClickBanBe},
      {"btnXepHang", "Xếp hạng", &Panel_ThanhMenuDuoi::ClickXepHang},
      {"btnCaiDat", "Cài đặt", &Panel_ThanhMenuDuoi::ClickCaiDat},
      {"btnThoat", "Thoát", &Panel_ThanhMenuDuoi::ClickBack},
  };
  // Buttons are 100 wide with a step of 110, so the nine stand from -300 to -300 + 8 * 110 = 580.
  // The last ends at 630 on a bar that ends at 640, which leaves no room for a tenth at this step.
  float x = -300;
  for (const Entry& entry : entries) {
    AddButton(bar, entry.name, {x, 0, 0}, 100, 70, entry.caption, call(entry.method));
    x += 110;
  }
  // -190 is the x the loop gives btnShop, -300 + 110. The mark is a child of the bar, not of the
  // button, so reordering the entries leaves it behind.
  Object& promotion = Node(bar, "goKM", {-190, 26, 0});
  AddSprite(promotion, "icon-km", 28, 28, 5);
  promotion.SetActive(false);
  wire(&menu.goKM, "goKM");
  // 140 is the x of btnGiftCode, the fifth entry: -300 + 4 * 110. It has to be changed by hand
  // with the order too.
  Object& gift = Node(bar, "goTBGift", {140, 26, 0});
  AddSprite(gift, "icon-badge", 28, 28, 5);
  wire(&menu.goTBGift, "goTBGift");
  Object& chat = Node(bar, "goTBChatRieng", {360, 26, 0});
  AddSprite(chat, "icon-badge", 28, 28, 5);
  wire(&menu.goTBChatRieng, "goTBChatRieng");
}

// Builds the game list on panel depth 10, below both bars at 50. The Panel_DSGame is created first
// because the strip and the reward buttons further down are given a reference to it.
void BuildGameList(platform::engine::TemplateBuilder& b, Object& panel, const std::string& at) {
  AddPanel(panel, 10);
  auto& list = panel.AddComponent<Panel_DSGame>();
  Object& background = Node(panel, "backgroundnoti", {0, 220, 0});
  AddSprite(background, "bg-notify", 1000, 44, 1);
  Object& ticker = Node(panel, "Notify", {0, 220, 0});
  // The ticker's text scrolls through its bar: clip it there so it never runs over the tiles.
  auto& ticker_clip = AddPanel(ticker, 11);
  // The clip size equals the 1000 by 44 of the background sprite, and both nodes stand at y 220;
  // resize or move them together.
  ticker_clip.clipping = platform::ui::Clipping::kSoftClip;
  ticker_clip.base_clip_size = {1000, 44};
  auto& text = AddLabel(ticker, "lblNotify", {}, "", 22, 2);
  auto& move = text.object().AddComponent<platform::ui::TweenPosition>();
  // Off from the start, so the text stays still until the tween is enabled.
  move.set_enabled(false);
  Object& tiles = Node(panel, "ListGame", {-360, 80, 0});
  // Four cells of 240 starting from x -360 give columns at -360, -120, 120 and 360, symmetric
  // about the panel's middle. Changing the cell width or the count calls for a new start x. No
  // tiles are made here; the node is only handed to the list.
  auto& grid = tiles.AddComponent<platform::ui::Grid>();
  grid.max_per_line = 4;
  grid.cell_width = 240;
  grid.cell_height = 230;
  b.Wire(&list.ListGame, at + "/ListGame");
  b.Wire(&list.Notify, at + "/Notify");
  b.Wire(&list.backgroundnoti, at + "/backgroundnoti");
  b.Wire(&list.lblNotify, at + "/Notify/lblNotify");
  BuildMiniGameStrip(b, panel, list, at);
  BuildPanelTopNguoiChoi(b, Node(panel, "PanelTopNguoiChoi", {-558, 40, 0}),
                         at + "/PanelTopNguoiChoi");
  // Takes neither the builder nor a path, unlike the calls above, and gets the list itself
  // instead.
  BuildRewardButtons(panel, list);
}

void BuildInvitation(platform::engine::TemplateBuilder& b, Object& panel, const std::string& at) {
  // An invitation waits for an answer: it lies above the lobby's popups and the table's panels,
  // under the loading indicator and the message box only.
  AddPanel(panel, 850);
  AddBackdrop(panel);
  AddSprite(Node(panel, "Frame"), "bg-popup", 700, 420, 1);
  // Both buttons call this component directly, while the three labels and the toggle reach it
  // through the wires below.
  auto& invite = panel.AddComponent<Panel_FriendInvite>();
  AddLabel(panel, "lblNguoiMoi", {0, 130, 0}, "", 26);
  AddLabel(panel, "lblInfoRoom", {0, 70, 0}, "", 24);
  AddLabel(panel, "lblMucCuoc", {0, 20, 0}, "", 24);
  AddToggle(panel, "togTuChoi", {-200, -60, 0}, "Không nhận lời mời", false);
  AddButton(panel, "btnDongY", {-130, -150, 0}, 220, 70, "Đồng ý",
            Call(invite, &Panel_FriendInvite::ClickDongY));
  AddButton(panel, "btnDongLai", {130, -150, 0}, 220, 70, "Đóng lại",
            Call(invite, &Panel_FriendInvite::ClickDongLai));
  b.Wire(&invite.lblNguoiMoi, at + "/lblNguoiMoi");
  b.Wire(&invite.lblInfoRoom, at + "/lblInfoRoom");
  b.Wire(&invite.lblMucCuoc, at + "/lblMucCuoc");
  b.Wire(&invite.togTuChoi, at + "/togTuChoi");
  // This builder hides its own panel, so the scene's template does not do it again after the call.
  panel.SetActive(false);
}

// The component sits on `panel`, which stays active, and only the child frame is hidden. The
// banner can thus be reached and can show its frame, which it could not do from an inactive object
// of its own. Depth 700 puts it over the bars and under the invitation's 850.
void BuildBanner(platform::engine::TemplateBuilder& b, Object& panel, const std::string& at) {
  AddPanel(panel, 700);
  auto& banner = panel.AddComponent<Popup_TBXoXuong>();
  Object& frame = Node(panel, "panelThongBao", {0, 310, 0});
  AddSprite(Node(frame, "background"), "bg-banner", 900, 70, 1);
  AddLabel(frame, "lblContent", {}, "", 24, 2);
  Node(frame, "Anchor");
  frame.SetActive(false);
  b.Wire(&banner.panelThongBao, at + "/panelThongBao");
  b.Wire(&banner.lblContent, at + "/panelThongBao/lblContent");
  b.Wire(&banner.background, at + "/panelThongBao/background");
  // Anchor carries no widget; the banner gets it purely as a node with a place in the frame.
  b.Wire(&banner.Anchor, at + "/panelThongBao/Anchor");
}

}  // namespace

// The lambda captures nothing, so it does not depend on anything alive at registration time. Paths
// count from the template's root, which is why each starts with "Camera" and leaves the root's
// name out.
void RegisterSceneMainTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate(
      std::string(net::kSceneMain), [](platform::engine::TemplateBuilder& b) {
        Object& root = b.root();
        root.AddComponent<platform::ui::UiRoot>();
        Object& camera = Node(root, "Camera");
        // The 1280 by 720 of this background is the area the positions below are laid out for,
        // with the origin in its centre: x runs from -640 to 640 and y from -360 to 360.
        AddSprite(Node(camera, "Nen"), "bg-lobby", 1280, 720, 0);
        // Every builder gets its node and, separately, the path of that node. The two must agree,
        // since the wires inside the builder are formed from the path alone.
        BuildGameList(b, Node(camera, "PanelDSGame"), "Camera/PanelDSGame");
        Object& bet_list = Node(camera, "Panel_DSChonBanChoi");
        BuildPanelDSChonBanChoi(b, bet_list, "Camera/Panel_DSChonBanChoi");
        // Hidden here and not in the builder; the same holds for Panel_TaoBan, the table HUD and
        // Panel_DCGL.
        bet_list.SetActive(false);
        Object& create_table = Node(camera, "Panel_TaoBan");
        BuildPanelTaoBan(b, create_table, "Camera/Panel_TaoBan");
        create_table.SetActive(false);
        // The bar is 110 high, so a centre at y 305 puts its upper edge at 360, the top of the
        // screen.
        BuildTopBar(b, Node(camera, "PanelMenu", {0, 305, 0}), "Camera/PanelMenu");
        // The bar is 90 high, so a centre at y -315 puts its lower edge at -360, the bottom of the
        // screen.
        BuildBottomBar(b, Node(camera, "PanelMenuDuoi", {0, -315, 0}), "Camera/PanelMenuDuoi");
        BuildInvitation(b, Node(camera, "PanelFriendInvite"), "Camera/PanelFriendInvite");
        BuildPanelDSMoiChoi(b, Node(camera, "Panel_DSMoiChoi"), "Camera/Panel_DSMoiChoi");
        BuildPopUpUserName(b, Node(camera, "PopUp_UserName"), "Camera/PopUp_UserName");
        // The node is named by the class's constant but the path is spelled out, here and in the
        // controller's wires. Changing kName without both strings would leave those paths pointing
        // at no node. The same goes for Popup_TBTucThoi, PanelShop and the table HUD's kTemplate.
        BuildPopupSKGame(b, Node(camera, Popup_SKGame::kName), "Camera/Popup_SKGame");
        BuildPopupTBTucThoi(b, Node(camera, Popup_TBTucThoi::kName), "Camera/Popup_TBTucThoi");
        BuildPanelShop(b, Node(camera, PanelShop::kName), "Camera/PanelShop");
        BuildPanelBuyCoinCard(b, Node(camera, "Panel_BuyCoinCard"), "Camera/Panel_BuyCoinCard");
        // The floating dice button starts in the free corner of the left column, between the
        // top players and the reward buttons.
        BuildTaiXiuButton(b, Node(camera, "PanelDragTaiXiu", {-558, -137, 0}),
                          "Camera/PanelDragTaiXiu");
        // Added at the scene's origin; the builder itself moves the visible frame up to y 310.
        BuildBanner(b, Node(camera, "PanelThongBao"), "Camera/PanelThongBao");
        // The one table HUD, shown while a table is open.
        Object& hud = Node(camera, std::string(table::BanChoi_TongQuan::kTemplate));
        table::BuildBanChoiTongQuan(b, hud, "Camera/BanChoi_TongQuan");
        hud.SetActive(false);
        // The social-item panel, over the table.
        Object& items = Node(camera, "Panel_DCGL");
        table::BuildPanelDCGL(b, items, "Camera/Panel_DCGL");
        items.SetActive(false);

        // The controller comes last, so that its lobby start sees every panel in place.
        auto& controller = root.AddComponent<Panel_Controller>();
        // A new panel needs a node, a builder call with its path and, if the controller is to use
        // it, a wire here.
        b.Wire(&controller.Camera, "Camera");
        // The field names mislead: panelMenuGame_ receives the game list, while the top bar named
        // PanelMenu goes to panelThanhMenu.
        b.Wire(&controller.panelMenuGame_, "Camera/PanelDSGame");
        b.Wire(&controller.panelListMucCuoc_, "Camera/Panel_DSChonBanChoi");
        b.Wire(&controller.panelTaoBan, "Camera/Panel_TaoBan");
        b.Wire(&controller.panelThanhMenu, "Camera/PanelMenu");
        b.Wire(&controller.panelThanhMenuDuoi, "Camera/PanelMenuDuoi");
        // The incoming invitation goes to panelDuocMoiChoi; panelMoiChoi, next, receives the
        // separate Panel_DSMoiChoi.
        b.Wire(&controller.panelDuocMoiChoi, "Camera/PanelFriendInvite");
        b.Wire(&controller.panelMoiChoi, "Camera/Panel_DSMoiChoi");
        b.Wire(&controller.panelDoiTen, "Camera/PopUp_UserName");
        b.Wire(&controller.panelThongBaoTuTrenXuong_, "Camera/PanelThongBao");
        b.Wire(&controller.panelSuKien_, "Camera/Popup_SKGame");
        b.Wire(&controller.panelThongBaoTucThoi, "Camera/Popup_TBTucThoi");
        // Easy to mix up: PanelShop belongs to panelDoiThuong_, while panelShop_ at the end of the
        // list receives Panel_BuyCoinCard.
        b.Wire(&controller.panelDoiThuong_, "Camera/PanelShop");
        b.Wire(&controller.PanelDragTaiXiu, "Camera/PanelDragTaiXiu");
        b.Wire(&controller.banChoi_TongQuan_, "Camera/BanChoi_TongQuan");
        b.Wire(&controller.panelNemDaoCu, "Camera/Panel_DCGL");
        b.Wire(&controller.panelShop_, "Camera/Panel_BuyCoinCard");
      });
}

}  // namespace lobby
