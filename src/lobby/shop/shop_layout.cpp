// Layout of the reward-exchange shop, in widget units of a 1280 by 720 screen: a frame over the
// whole lobby with three tabs (cards, winners, history) and the inert product button, the card
// grids of the three operators in one scroll view, the two lists with their empty notices, the
// history's paging, the confirmation popup and the history detail; and the three row templates.
#include <string>

#include "lobby/shell/layout_kit.h"
#include "lobby/shop/exchange_rules.h"
#include "lobby/shop/panel_shop.h"
#include "lobby/shop/shop_items.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/layout.h"

namespace lobby {
namespace {

using namespace layout;
using platform::engine::TemplateBuilder;
using platform::ui::Vec2;

// Builds the shop's object tree in code and ties its nodes to component fields by path.
// BuildPanelShop adds the PanelShop component first, because the buttons made by the part builders
// bind their handlers to it, and wires the fields last, once the named nodes exist. The three tab
// contents share one place and are switched by exclusive toggles, while the confirmation and the
// detail are hidden children on higher panels. The row builders stand apart: RegisterShopTemplates
// registers them under the names held in the row classes.
constexpr int kShopTabs = 3320;
// Base depth of the shop; its other panels are offsets from it, so they move together: the lists
// at 251 to 253, the confirmation at 260, the detail at 270.
constexpr int kShopDepth = 250;

// A vertical scroll view clipped to `size` below its origin (rows start at the top edge).
void ScrollBelow(Object& o, int depth, Vec2 size) {
  auto& clip = AddPanel(o, depth);
  clip.clipping = platform::ui::Clipping::kSoftClip;
  clip.base_clip_size = size;
  // The clip centre lies half a height down, so the window hangs from the origin: a height of 430
  // gives a centre of -215 and a window from 0 to -430.
  clip.base_clip_center = {0, -size.y / 2};
  auto& view = o.AddComponent<platform::ui::ScrollView>();
  view.movement = platform::ui::ScrollMovement::kVertical;
  // A list shorter than its window stays still instead of being dragged about.
  view.disable_drag_if_fits = true;
}

// One column, so each new row goes under the last, hung from the top edge where ScrollBelow starts
// its window.
platform::ui::Table& Rows(Object& o) {
  auto& table = o.AddComponent<platform::ui::Table>();
  table.columns = 1;
  table.pivot = platform::ui::Pivot::kTop;
  table.padding = {0, 3};
  return table;
}

// A row face that takes taps and drags its list.
void RowFace(Object& root, int width, int height, const std::string& face) {
  AddSprite(root, face, width, height, 1);
  // The collider has the face's exact size, so the whole row answers to a tap; change the two
  // together.
  root.AddComponent<platform::ui::BoxCollider>(
      Vec3{}, Vec3{static_cast<float>(width), static_cast<float>(height), 0});
  // The collider catches touches that would otherwise reach the list, so the row has to pass drags
  // on to the scroll view. Which view that is isn't set here; the rows' SetContent takes one.
  root.AddComponent<platform::ui::DragScrollView>();
}

// Puts column captions at height `y` of `parent`. The x values have to repeat those of the labels
// in the matching row template, or captions and columns drift apart.
void Headers(Object& parent, float y,
             std::initializer_list<std::pair<float, const char*>> columns) {
  int i = 0;
  for (const auto& [x, text] : columns) {
    // Captions are named cap0, cap1 and so on from the left, unique as long as a parent gets one
    // set of headers.
    AddLabel(parent, "cap" + std::to_string(i++), {x, y, 0}, text, 22, 3);
  }
}

// --- Rows ---

void BuildItemTheCao(TemplateBuilder& b) {
  Object& root = b.root();
  RowFace(root, 170, 130, "bg-itemban");
  // The component comes before the button because the tap handler binds to it.
  auto& item = root.AddComponent<ItemNapTheCao>();
  root.AddComponent<platform::ui::Button>().on_click = Call(item, &ItemNapTheCao::OnClick);
  AddSprite(Node(root, "iconThe", {0, 14, 0}), "vtt", 150, 86, 2);
  // Shares the icon's position on purpose: depth 4 against the icon's 2 writes the value across
  // the operator picture.
  AddLabel(root, "lblMenhgiathe", {0, 14, 0}, "", 28, 4);
  AddLabel(root, "lblSotiendoi", {0, -46, 0}, "", 20, 4);
  // Paths in a row template start at its root, so a direct child is wired by its bare name.
  b.Wire(&item.iconThe, "iconThe");
  b.Wire(&item.lblMenhgiathe, "lblMenhgiathe");
  b.Wire(&item.lblSotiendoi, "lblSotiendoi");
}

// This row has no button: its collider serves only for dragging the list.
void BuildItemDanhSachDoi(TemplateBuilder& b) {
  Object& root = b.root();
  RowFace(root, 1060, 48, "bg-itemban");
  auto& item = root.AddComponent<ItemNguoiDoiThuong>();
  // The four x positions, -390, -120, 160 and 410, are those of the captions in BuildWinners.
  AddLabel(root, "lblTenNguoiChoi", {-390, 0, 0}, "", 20, 3);
  AddLabel(root, "lblTenSanPham", {-120, 0, 0}, "", 20, 3);
  AddLabel(root, "lblThoiGianNhan", {160, 0, 0}, "", 20, 3);
  AddLabel(root, "lblGiaDoi", {410, 0, 0}, "", 20, 3);
  b.Wire(&item.lblTenNguoiChoi, "lblTenNguoiChoi");
  b.Wire(&item.lblTenSanPham, "lblTenSanPham");
  b.Wire(&item.lblThoiGianNhan, "lblThoiGianNhan");
  b.Wire(&item.lblGiaDoi, "lblGiaDoi");
}

void BuildItemLichSuDoi(TemplateBuilder& b) {
  Object& root = b.root();
  RowFace(root, 1060, 48, "bg-itemban");
  auto& item = root.AddComponent<ItemLichSuDoiThuong>();
  // A tap anywhere on the row runs its detail handler, while a drag still scrolls the list.
  root.AddComponent<platform::ui::Button>().on_click =
      Call(item, &ItemLichSuDoiThuong::ClickXemChiTietLichSuGD);
  // These five x positions match the captions in BuildHistory.
  AddLabel(root, "lblthutu", {-450, 0, 0}, "", 20, 3);
  AddLabel(root, "lblTenSanPham", {-230, 0, 0}, "", 20, 3);
  AddLabel(root, "lblThoigiandoi", {20, 0, 0}, "", 20, 3);
  AddLabel(root, "lblThoigiannhan", {240, 0, 0}, "", 20, 3);
  AddLabel(root, "lbltrangthai", {440, 0, 0}, "", 20, 3);
  b.Wire(&item.lblthutu, "lblthutu");
  b.Wire(&item.lblTenSanPham, "lblTenSanPham");
  b.Wire(&item.lblThoigiandoi, "lblThoigiandoi");
  b.Wire(&item.lblThoigiannhan, "lblThoigiannhan");
  b.Wire(&item.lbltrangthai, "lbltrangthai");
}

// --- The shop's parts ---

void BuildCards(Object& content) {
  // The node marks the top edge of the window, not its centre: from 210 it reaches down to -220
  // within the content.
  Object& area = Node(content, "scrollTheCao", {0, 210, 0});
  ScrollBelow(area, kShopDepth + 1, {1120, 430});
  struct Line {
    const char* grid;
    const char* caption;
    float y;
  };
  // One line of cards per operator, 140 apart like the cell height. A 130 high card centred on -70
  // spans -5 to -135 and the last line ends at -415, inside the 430 high window. The grid names
  // return in the wiring paths of BuildPanelShop.
  const Line lines[] = {{"gridDoiTheVT", "Viettel", -70},
                        {"gridDoiTheMobi", "Mobiphone", -210},
                        {"gridDoiTheVina", "VinaPhone", -350}};
  for (const Line& line : lines) {
    AddLabel(area, std::string("cap") + line.grid, {-490, line.y, 0}, line.caption, 22, 3);
    auto& grid = Node(area, line.grid, {-310, line.y, 0}).AddComponent<platform::ui::Grid>();
    // Cells are 10 units larger than the 170 by 130 card each way, which leaves the gap between
    // cards.
    grid.cell_width = 180;
    grid.cell_height = 140;
    grid.pivot = platform::ui::Pivot::kLeft;
  }
}

void BuildWinners(Object& content) {
  Headers(content, 180,
          {{-390, "Người chơi"}, {-120, "Vật phẩm"}, {160, "Thời gian"}, {410, "Giá đổi"}});
  Object& frame = Node(content, "KhungDS", {0, 150, 0});
  Object& area = Node(frame, "scroolDSDoi");
  ScrollBelow(area, kShopDepth + 2, {1080, 380});
  Rows(Node(area, "gridDanhSachDoi"));
  // The notice hangs on the content and not in the scroll area, so it neither scrolls nor is
  // clipped. It starts hidden.
  AddLabel(content, "lblchuacodl", {0, -20, 0}, "Chưa có dữ liệu", 24, 3).object().SetActive(false);
}

void BuildHistory(PanelShop& shop, Object& content) {
  Headers(content, 180,
          {{-450, "Mã GD"},
           {-230, "Vật phẩm"},
           {20, "Thời gian đổi"},
           {240, "Thời gian nhận"},
           {440, "Trạng thái"}});
  Object& frame = Node(content, "KhungLS", {0, 150, 0});
  Object& area = Node(frame, "scroolLSDoi");
  // 40 units shorter than the winners' window: it ends at -190, which leaves room for the paging
  // buttons, whose top edge is at -222.
  ScrollBelow(area, kShopDepth + 3, {1080, 340});
  Rows(Node(area, "gridLichSuDoi"));
  AddLabel(content, "lblchuacols", {0, -20, 0}, "Chưa có giao dịch", 24, 3)
      .object()
      .SetActive(false);
  AddButton(content, "btnTrangSau", {-120, -250, 0}, 80, 56, "<",
            Call(shop, &PanelShop::ClickTrangSau));
  // Shows page 1 until the panel writes another number.
  AddLabel(content, "lblTrangNhanThuong", {0, -250, 0}, "1", 24, 3);
  AddButton(content, "btnTrangTiep", {120, -250, 0}, 80, 56, ">",
            Call(shop, &PanelShop::ClickTrangTiep));
}

void BuildConfirmation(Object& popup) {
  AddPanel(popup, kShopDepth + 10);
  AddBackdrop(popup);
  AddSprite(Node(popup, "Frame"), "bg-popup", 700, 420, 1);
  // The component sits on the popup node itself, where BuildPanelShop fetches it again to wire its
  // fields.
  auto& confirm = popup.AddComponent<Popup_DoiTheCao>();
  AddSprite(Node(popup, "sprIcon", {0, 100, 0}), "vtt", 180, 100, 2);
  AddLabel(popup, "lblGiaThe", {0, 100, 0}, "", 32, 4);
  auto& text = AddLabel(popup, "lblmenhgiathe", {0, -10, 0}, "", 22, 3);
  // The text keeps its width of 620 and grows in height as it wraps; 30 is only the starting
  // height.
  text.set_overflow(platform::ui::Overflow::kResizeHeight);
  text.SetDimensions(620, 30);
  AddButton(popup, "btnDongY", {-130, -140, 0}, 220, 64, "Đồng ý",
            Call(confirm, &Popup_DoiTheCao::ClickDongY));
  AddButton(popup, "btnHuyBo", {130, -140, 0}, 220, 64, "Hủy bỏ",
            Call(confirm, &Popup_DoiTheCao::ClickHuyBo));
  // Spans -110 to 110 and so overlaps both other buttons (-240 to -20 and 20 to 240): it must not
  // be shown together with them. Which buttons show is left to the popup's own code.
  AddButton(popup, "btnXacNhan", {0, -140, 0}, 220, 64, "Xác nhận",
            Call(confirm, &Popup_DoiTheCao::ClickXacNhan));
  popup.SetActive(false);
}

// Unlike the confirmation, the detail has no component of its own: its buttons call the PanelShop
// and its labels are wired to fields of it.
void BuildDetail(PanelShop& shop, Object& popup) {
  AddPanel(popup, kShopDepth + 20);
  AddBackdrop(popup);
  AddSprite(Node(popup, "Frame"), "bg-popup", 760, 560, 1);
  auto& item = AddLabel(popup, "lbltensp", {0, 210, 0}, "", 24, 3);
  item.set_overflow(platform::ui::Overflow::kResizeHeight);
  item.SetDimensions(700, 30);
  // The card's lines have a node of their own, wired as popupchitietthe, so they can be shown or
  // hidden as one without touching the item name or the note.
  Object& card = Node(popup, "popupchitietthe");
  const std::pair<const char*, const char*> lines[] = {{"lblnhamang", "Nhà mạng:"},
                                                       {"lblMenhGiaThe", "Mệnh giá:"},
                                                       {"lblseri", "Số seri:"},
                                                       {"lblmathe", "Mã thẻ:"}};
  // The four lines fall at 130, 80, 30 and -20. The value label takes the plain name that the
  // wiring looks for, its caption the same name with "cap" in front.
  float y = 130;
  for (const auto& [name, caption] : lines) {
    AddLabel(card, std::string("cap") + name, {-150, y, 0}, caption, 22, 3);
    AddLabel(card, name, {90, y, 0}, "", 22, 3);
    y -= 50;
  }
  auto& note = AddLabel(popup, "lblPhanTramNap", {0, -100, 0}, "", 20, 3);
  note.set_overflow(platform::ui::Overflow::kResizeHeight);
  note.SetDimensions(700, 26);
  AddButton(popup, "btnHienMaThe", exchange::kNutTrai, 220, 64, "Lấy mã thẻ",
            Call(shop, &PanelShop::ClickLayMaThe));
  // Shares the position kNutPhai with btnNapVaoGame below, so just one of the two may show at a
  // time; they run different handlers.
  Object& uncoded = AddButton(popup, "btnNapVaoGameChuaLayMa", exchange::kNutPhai, 220, 64,
                              "Nạp vào game", Call(shop, &PanelShop::ClickNapTheVaoGameChuaLayMa))
                        .object();
  // A child of the button, so the percentage disappears with it; its wiring path therefore goes
  // through the button's name.
  AddLabel(uncoded, "lblPhanTramNapONut", {90, 30, 0}, "", 18, 6);
  Object& taken = AddButton(popup, "btnNapVaoGame", exchange::kNutPhai, 220, 64, "Nạp vào game",
                            Call(shop, &PanelShop::ClickNapTheVaoGame))
                      .object();
  // Plain button faces: a face named after a game would be drawn as a game tile.
  for (Object* button : {&uncoded, &taken}) {
    if (auto* face = button->GetComponent<platform::ui::Sprite>())
      face->set_sprite_name("btn-napthe");
  }
  AddButton(popup, "bntDongChiTiet", exchange::kNutGiua, 220, 64, "Đóng",
            Call(shop, &PanelShop::DongChiTietLS));
  // A card whose code is not taken has no close button among its actions: the cross always
  // closes, so looking at a card never forces taking its code or topping it up.
  AddButton(popup, "btnTatChiTiet", {345, 245, 0}, 56, 56, "X",
            Call(shop, &PanelShop::DongChiTietLS));
  popup.SetActive(false);
}

}  // namespace

// `at` is the panel's path from the root of the template being built. It must not be empty, since
// the wire helper always puts a slash after it.
void BuildPanelShop(TemplateBuilder& b, Object& panel, const std::string& at) {
  AddPanel(panel, kShopDepth);
  AddBackdrop(panel);
  AddSprite(Node(panel, "Frame"), "bg-popup", 1220, 680, 1);
  AddLabel(panel, "lblTitle", {0, 300, 0}, "Đổi thưởng", 30, 3);
  // Added before any part is built, as the history, the tabs and the detail bind handlers to this
  // component.
  auto& shop = panel.AddComponent<PanelShop>();
  auto wire = [&b, &at](auto* field, const std::string& child) { b.Wire(field, at + "/" + child); };

  Object& cards = Node(panel, "goDoiTheCao", {0, -40, 0});
  BuildCards(cards);
  Object& winners = Node(panel, "goDanhSachDoi", {0, -40, 0});
  BuildWinners(winners);
  Object& history = Node(panel, "goLichSuDoi", {0, -40, 0});
  BuildHistory(shop, history);

  // Each tab shows its part when it comes on; a tap on the winners or history tab asks for its
  // list (the card list comes with the opening).
  struct Tab {
    const char* name;
    const char* caption;
    float x;
    Object* content;
    // A null handler also marks the tab that is on at the start: that tab gets no tap request, its
    // toggle starts on and its content starts visible. Giving the cards tab a handler would change
    // all three.
    void (PanelShop::*click)();
    // A pointer to member lets the loop wire a different field of the panel for each tab.
    platform::engine::Ref<platform::ui::Toggle> PanelShop::*field;
  };
  const Tab tabs[] = {
      {"tabDoiTheCao", "Đổi thẻ cào", -440, &cards, nullptr, &PanelShop::tabDoiTheCao},
      {"tabDanhSachDoi", "Danh sách đổi", -200, &winners, &PanelShop::ClickLayDsDoiThuong,
       &PanelShop::tabDanhSachDoi},
      {"tabLichSuDoi", "Lịch sử đổi", 40, &history, &PanelShop::ClickLayLichSuGD,
       &PanelShop::tabLichSuDoi}};
  // Has to run before the approved-reward count is made, which looks up the finished history tab
  // and uses the result without a check.
  for (const Tab& tab : tabs) {
    auto& toggle = AddTab(panel, tab.name, {tab.x, 235, 0}, tab.caption, tab.click == nullptr, 220);
    toggle.group = kShopTabs;
    // A tap on the tab that is on can't turn it off, so one part always stays in view.
    toggle.option_can_be_none = false;
    // The callback outlives this loop and its table, so it keeps its own reference, which it tests
    // before use.
    platform::engine::Ref<Object> content(*tab.content);
    // Runs for the tab going off as well as for the one coming on, and the toggle's value decides,
    // so a switch hides the old part and shows the new.
    toggle.on_change = [content] {
      auto* t = platform::ui::Toggle::current();
      if (t && content) content->SetActive(t->value());
    };
    if (tab.click) {
      // Hooked to the tap and not to on_change, so the request follows the player's tap and not a
      // value set by code.
      platform::ui::EventListener::Get(toggle.object()).on_click = Call(shop, tab.click);
    }
    // Sets the first state directly, in step with the toggle, without waiting for a change
    // callback.
    tab.content->SetActive(tab.click == nullptr);
    wire(&(shop.*tab.field), tab.name);
  }
  // The product tab exists in the layout and does nothing.
  AddButton(panel, "btnDoiSanPham", {300, 235, 0}, 220, 56, "Đổi vật phẩm",
            Call(shop, &PanelShop::ClickDoiSanPham));
  // The approved-reward count beside the history tab; its badge hides with it.
  auto& count = AddLabel(*panel.Find("tabLichSuDoi"), "lblSLDuyetThuong", {100, 22, 0}, "", 18, 6);
  // Depth 5 keeps the badge behind its number at 6.
  AddSprite(Node(count.object(), "badge"), "icon-badge", 30, 30, 5);
  count.object().SetActive(false);
  AddButton(panel, "btnBack", {570, 300, 0}, 64, 64, "X", Call(shop, &PanelShop::clickBack));

  BuildConfirmation(Node(panel, "PopupDoithecao"));
  BuildDetail(shop, Node(panel, "popupchitietlichsu"));

  // The paths repeat the node names and nesting used by the builders above; renaming or moving a
  // node means changing its path here too.
  wire(&shop.gridDoiTheVT, "goDoiTheCao/scrollTheCao/gridDoiTheVT");
  wire(&shop.gridDoiTheMobi, "goDoiTheCao/scrollTheCao/gridDoiTheMobi");
  wire(&shop.gridDoiTheVina, "goDoiTheCao/scrollTheCao/gridDoiTheVina");
  wire(&shop.scrollTheCao, "goDoiTheCao/scrollTheCao");
  wire(&shop.scroolDSDoi, "goDanhSachDoi/KhungDS/scroolDSDoi");
  wire(&shop.gridDanhSachDoi, "goDanhSachDoi/KhungDS/scroolDSDoi/gridDanhSachDoi");
  wire(&shop.lblchuacodl, "goDanhSachDoi/lblchuacodl");
  wire(&shop.scroolLSDoi, "goLichSuDoi/KhungLS/scroolLSDoi");
  wire(&shop.gridLichSuDoi, "goLichSuDoi/KhungLS/scroolLSDoi/gridLichSuDoi");
  wire(&shop.lblchuacols, "goLichSuDoi/lblchuacols");
  wire(&shop.lblTrangNhanThuong, "goLichSuDoi/lblTrangNhanThuong");
  wire(&shop.lblSLDuyetThuong, "tabLichSuDoi/lblSLDuyetThuong");

  const std::string confirm = "PopupDoithecao/";
  wire(&shop.PopupDoithecao, "PopupDoithecao");
  // Two fields of the panel refer to the same popup node.
  wire(&shop.popupmuathe, "PopupDoithecao");
  // Relies on BuildConfirmation having added the component; the popup is already hidden at this
  // point and is still found.
  auto& popup = *panel.Find("PopupDoithecao")->GetComponent<Popup_DoiTheCao>();
  wire(&popup.lblmenhgiathe, confirm + "lblmenhgiathe");
  wire(&popup.lblGiaThe, confirm + "lblGiaThe");
  wire(&popup.sprIcon, confirm + "sprIcon");
  wire(&popup.btnDongY, confirm + "btnDongY");
  wire(&popup.btnHuyBo, confirm + "btnHuyBo");
  wire(&popup.btnXacNhan, confirm + "btnXacNhan");

  const std::string detail = "popupchitietlichsu/";
  wire(&shop.popupchitietlichsu, "popupchitietlichsu");
  wire(&shop.popupchitietthe, detail + "popupchitietthe");
  wire(&shop.lbltensp, detail + "lbltensp");
  wire(&shop.lblseri, detail + "popupchitietthe/lblseri");
  wire(&shop.lblmathe, detail + "popupchitietthe/lblmathe");
  wire(&shop.lblMenhGiaThe, detail + "popupchitietthe/lblMenhGiaThe");
  wire(&shop.lblnhamang, detail + "popupchitietthe/lblnhamang");
  wire(&shop.lblPhanTramNap, detail + "lblPhanTramNap");
  wire(&shop.lblPhanTramNapONut, detail + "btnNapVaoGameChuaLayMa/lblPhanTramNapONut");
  wire(&shop.btnHienMaThe, detail + "btnHienMaThe");
  wire(&shop.btnNapVaoGameChuaLayMa, detail + "btnNapVaoGameChuaLayMa");
  wire(&shop.btnNapVaoGame, detail + "btnNapVaoGame");
  wire(&shop.bntDongChiTiet, detail + "bntDongChiTiet");
  panel.SetActive(false);
}

// The names come from the row classes' kTemplate and differ from the class names: ItemNapTheCao is
// registered as "ItemTheCao".
void RegisterShopTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(ItemNapTheCao::kTemplate, BuildItemTheCao);
  resources.RegisterTemplate(ItemNguoiDoiThuong::kTemplate, BuildItemDanhSachDoi);
  resources.RegisterTemplate(ItemLichSuDoiThuong::kTemplate, BuildItemLichSuDoi);
}

}  // namespace lobby
