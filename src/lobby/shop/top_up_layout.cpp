// Layout of the top-up screens: the scene panel "Panel_BuyCoinCard" (built into the lobby scene,
// with the second popup "Popup_NapTien" as its hidden child), the denomination tile
// "ItemGiaTriNapTheCao", the package tile "ItemUnibill" and the prompt "PanelPopupMoNap".
#include "lobby/shop/top_up_layout.h"

#include "lobby/shell/layout_kit.h"
#include "lobby/shop/panel_buy_coin_card.h"
#include "lobby/shop/panel_mo_nap.h"
#include "lobby/shop/popup_nap_tien.h"
#include "lobby/shop/quan_ly_thanh_toan_iap.h"
#include "platform/localization/localization.h"
#include "platform/ui/collider.h"
#include "platform/ui/layout.h"

namespace lobby {
namespace {

using namespace layout;
using platform::engine::TemplateBuilder;
using platform::ui::Localize;

// Toggles of one group are exclusive.
constexpr int kPanelTabs = 3101;
// Separate from the panel's group, because the popup lives inside the panel: with a shared number,
// choosing a tab in one would switch off the tab in the other.
constexpr int kPopupTabs = 3102;
// A group of its own, so choosing an operator leaves the popup's tab on.
constexpr int kPopupOperators = 3103;

// Depths: the panel over the bars, its second popup over it, the top-up guide (410) over both.
constexpr int kPanelDepth = 380;
// Leaves room for the support prompt at 385 below it; the popup's tile column takes 401.
constexpr int kPopupDepth = 400;
// Above the guide at 410 too, so the prompt covers every other top-up screen.
constexpr int kPromptDepth = 430;

// Joins a path for wiring. An empty `at` means the template's root and adds no slash: Under("",
// "gridTab") is "gridTab", Under("A", "gridTab") is "A/gridTab". This lets one builder serve both
// a template and a nested panel.
std::string Under(const std::string& at, const std::string& child) {
  return at.empty() ? child : at + "/" + child;
}

// A popup's own panel, the backdrop that keeps taps from what lies under it, its frame and title.
void Frame(Object& root, int depth, int width, int height, const std::string& title) {
  AddPanel(root, depth);
  AddBackdrop(root);
  AddSprite(Node(root, "Frame"), "bg-popup", width, height, 1);
  // The title stands 36 units below the top edge: a height of 560 puts it at 244. The cast comes
  // before the division, so an odd height keeps its half.
  AddLabel(root, "lblTitle", {0, static_cast<float>(height) / 2 - 36, 0}, title, 30, 3);
}

// A tab of `group`, centred on `at`, that runs `on_tap` when it turns on.
platform::ui::Toggle& Tab(Object& parent, const std::string& name, Vec3 at,
                          const std::string& caption, int group, std::function<void()> on_tap) {
  // Created off, so building a screen chooses no tab.
  auto& toggle = AddTab(parent, name, at, caption, false, 190);
  toggle.group = group;
  // Only the tab coming on runs `on_tap`; the one its group turns off also reports a change, which
  // the value test drops. The handler follows the value, so it also runs when code turns the tab
  // on. The callback holds a Ref to the toggle and a copy of `on_tap`, as it outlives this call.
  toggle.on_change = [t = platform::engine::Ref<platform::ui::Toggle>(toggle), on_tap] {
    if (t && t->value() && on_tap) on_tap();
  };
  return toggle;
}

// A drop-down: its face, collider, the list and its caption label `caption_name`.
platform::ui::PopupList& AddDropDown(Object& parent, const std::string& name, Vec3 at, int width,
                                     const std::string& caption_name) {
  Object& object = Node(parent, name, at);
  AddSprite(object, "bg-input", width, 60, 2);
  // As large as the face, so all of it opens the list.
  object.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{static_cast<float>(width), 60, 0});
  auto& list = object.AddComponent<platform::ui::PopupList>();
  // The list writes its choice into this label. The label is a child of the drop-down, so wiring
  // paths reach it through the drop-down's name.
  list.caption = &AddLabel(object, caption_name, {}, "", 24, 3);
  return list;
}

// Cells are meant to be a little larger than the tile they hold, as the grid's spacing is the only
// gap between tiles.
platform::ui::Grid& AddGrid(Object& object, int per_line, float width, float height) {
  auto& grid = object.AddComponent<platform::ui::Grid>();
  grid.max_per_line = per_line;
  grid.cell_width = width;
  grid.cell_height = height;
  return grid;
}

// Shared by the panel and the second popup. `content` is the node that holds the list and `at` has
// to be the path of that same node, not of its parent.
void BuildPackageList(TemplateBuilder& b, Object& content, QuanLyThanhToanIAP& list,
                      const std::string& at) {
  // Four cells of 250 from -375 put the columns at -375, -125, 125 and 375, even about the centre.
  // The 230 by 190 tile leaves 20 units between neighbours.
  AddGrid(Node(content, "listMuaXu", {-375, 60, 0}), 4, 250, 210);
  b.Wire(&list.listMuaXu, Under(at, "listMuaXu"));
}

// The card form is three steps, buoc1 to buoc3, laid over one another in the same area. This
// builder creates and wires them all and hides none, so the panel's code has to pick the one that
// shows. `at` is the path of `content`.
void BuildCardForm(TemplateBuilder& b, Object& content, Panel_BuyCoinCard& panel,
                   const std::string& at) {
  // Shortens the binding of a button to a method of the panel. The lambda itself is used only
  // while building; what a button keeps is the result of Call.
  auto call = [&panel](void (Panel_BuyCoinCard::*method)()) { return Call(panel, method); };
  auto wire = [&b, &at](auto* field, const std::string& child) { b.Wire(field, Under(at, child)); };
  // Belongs to the form and not to a step, so it stays in view while the steps change. The same
  // holds for the guide and quick top-up buttons.
  AddLabel(content, "lblTBTheCao", {-100, 185, 0}, "", 20, 3);
  // The guide and the quick top-up stand in the tab row, clear of the denomination tiles.
  AddButton(content, "btnHuongDanNap", {270, 230, 0}, 170, 54, "Hướng dẫn",
            call(&Panel_BuyCoinCard::ClickHuongDanNap));
  AddButton(content, "btnNapNhanh", {450, 230, 0}, 170, 54, "Nạp nhanh",
            call(&Panel_BuyCoinCard::ClickMoNapTien));
  wire(&panel.lblTBTheCao, "lblTBTheCao");

  Object& step1 = Node(content, "buoc1");
  AddLabel(step1, "lblTitleBuoc1", {0, 120, 0}, "BƯỚC 1: CHỌN NHÀ MẠNG", 26, 3);
  // The list gets no entries here; operators have to be added at run time.
  AddDropDown(step1, "poplistNhaMang", {0, 40, 0}, 320, "popuptextLabel");
  AddButton(step1, "btnTiep", {0, -60, 0}, 240, 64, "Tiếp tục",
            call(&Panel_BuyCoinCard::ClickTiepBuoc1));
  AddLabel(step1, "lblPhanTramBuoc1", {0, -150, 0}, "", 20, 3);
  wire(&panel.buoc1, "buoc1");
  wire(&panel.poplistNhaMang, "buoc1/poplistNhaMang");
  wire(&panel.popuptextLabel, "buoc1/poplistNhaMang/popuptextLabel");
  wire(&panel.lblPhanTramBuoc1, "buoc1/lblPhanTramBuoc1");

  Object& step2 = Node(content, "buoc2");
  AddLabel(step2, "lblTitleBuoc2", {0, 130, 0}, "", 26, 3);
  // The back buttons of steps two and three share a position but not a handler: this one runs
  // ClickKhoiDau, the other ClickQuayLaiBuoc2.
  AddButton(step2, "btnQuayLai", {-430, 130, 0}, 64, 54, "<",
            call(&Panel_BuyCoinCard::ClickKhoiDau));
  // Three columns at -310, 0 and 310. The 290 by 86 tile leaves 20 units across and 10 down.
  AddGrid(Node(step2, "listItemGiaTriTheCao", {-310, 60, 0}), 3, 310, 96);
  AddLabel(step2, "lblPhanTramBuoc2", {0, -175, 0}, "", 20, 3);
  wire(&panel.buoc2, "buoc2");
  wire(&panel.lblTitleBuoc2, "buoc2/lblTitleBuoc2");
  wire(&panel.listItemGiaTriTheCao, "buoc2/listItemGiaTriTheCao");
  wire(&panel.lblPhanTramBuoc2, "buoc2/lblPhanTramBuoc2");

  Object& step3 = Node(content, "buoc3");
  AddLabel(step3, "lblTitleBuoc3", {0, 130, 0}, "", 26, 3);
  AddButton(step3, "btnQuayLaiBuoc2", {-430, 130, 0}, 64, 54, "<",
            call(&Panel_BuyCoinCard::ClickQuayLaiBuoc2));
  AddLabel(step3, "lblBuoc3", {0, 80, 0}, "", 24, 3);
  // The second popup uses the same input names; only the parent in the path tells them apart, so
  // the fields must be wired by full path.
  AddInput(step3, "inputMaThe", {0, 10, 0}, 420, "Mã thẻ");
  AddInput(step3, "inputSerithe", {0, -60, 0}, 420, "Số seri");
  AddButton(step3, "btnNap", {0, -150, 0}, 240, 64, "Nạp thẻ", call(&Panel_BuyCoinCard::ClickNap));
  wire(&panel.buoc3, "buoc3");
  wire(&panel.lblTitleBuoc3, "buoc3/lblTitleBuoc3");
  wire(&panel.lblBuoc3, "buoc3/lblBuoc3");
  wire(&panel.inputMaThe, "buoc3/inputMaThe");
  wire(&panel.inputSerithe, "buoc3/inputSerithe");
}

void BuildSupportPrompt(TemplateBuilder& b, Object& prompt, Panel_BuyCoinCard& panel,
                        const std::string& at) {
  // Depth 385: over the panel at 380 and under the second popup at 400.
  AddPanel(prompt, kPanelDepth + 5);
  AddBackdrop(prompt);
  AddSprite(Node(prompt, "Frame"), "bg-popup", 640, 320, 1);
  // The text is looked up once, while the prompt is built.
  AddLabel(prompt, "lblNoiDung", {0, 50, 0}, Localize("hotronapthe"), 24, 3);
  // The prompt has no component of its own, so its buttons call the panel that owns it.
  AddButton(prompt, "btnMessenger", {0, -80, 0}, 240, 64, "Liên hệ",
            Call(panel, &Panel_BuyCoinCard::Messenger));
  AddButton(prompt, "btnDong", {290, 130, 0}, 56, 56, "X",
            Call(panel, &Panel_BuyCoinCard::CloseHoTro));
  // `at` is already the prompt's own path, so nothing is appended to it.
  b.Wire(&panel.panelHoTro, at);
  prompt.SetActive(false);
}

// The second popup, at `at` (empty: the template's root).
void BuildPopupNapTien(TemplateBuilder& b, Object& root, const std::string& at) {
  // Everything below hangs under this root and is wired through `at`, so the same code builds the
  // standalone template and the popup nested in the panel. A change here shows in both.
  Frame(root, kPopupDepth, 1000, 560, "NẠP NHANH");
  // Added before the controls, whose handlers bind to it.
  auto& popup = root.AddComponent<Popup_NapTien>();
  auto call = [&popup](void (Popup_NapTien::*method)()) { return Call(popup, method); };
  auto wire = [&b, &at](auto* field, const std::string& child) { b.Wire(field, Under(at, child)); };
  AddButton(root, "btnDong", {470, 250, 0}, 56, 56, "X", call(&Popup_NapTien::Close));

  Object& tabs = Node(root, "gridTab", {-380, 190, 0});
  AddGrid(tabs, 0, 220, 60);
  // The tabs get a zero position because the grid places them, in cells of 220 for tabs 190 wide.
  Tab(tabs, "togNapTheCao", {}, "Thẻ cào", kPopupTabs, call(&Popup_NapTien::ClickTabTC));
  Tab(tabs, "togNapIAP", {}, "Cửa hàng", kPopupTabs, call(&Popup_NapTien::ClickTabIAP));
  wire(&popup.gridTab, "gridTab");
  wire(&popup.togNapTheCao, "gridTab/togNapTheCao");
  wire(&popup.togNapIAP, "gridTab/togNapIAP");

  Object& card = Node(root, "ContentTheCao", {0, -20, 0});
  // One row per operator, so the toggle, its handler and the names of its two pictures stay
  // together. The wiring below repeats these names.
  const struct {
    const char* name;
    const char* caption;
    float x;
    void (Popup_NapTien::*method)();
    const char* picture1;
    const char* picture2;
  } operators[] = {{"togVT", "Viettel", -380, &Popup_NapTien::ClickTCVT, "anhVT1", "anhVT2"},
                   {"togVN", "VinaPhone", -130, &Popup_NapTien::ClickTCVN, "anhVN1", "anhVN2"},
                   {"togMB", "Mobiphone", 120, &Popup_NapTien::ClickTCMB, "anhMB1", "anhMB2"}};
  for (const auto& op : operators) {
    auto& toggle =
        Tab(card, op.name, {op.x, 140, 0}, op.caption, kPopupOperators, Call(popup, op.method));
    // Both pictures take the same place on the toggle and get no image here; each has its own
    // field in the popup.
    Node(toggle.object(), op.picture1, {60, 40, 0}).AddComponent<platform::ui::Texture>();
    Node(toggle.object(), op.picture2, {60, 40, 0}).AddComponent<platform::ui::Texture>();
  }
  // The pictures are children of the toggles, so their paths run through the toggle's name.
  wire(&popup.togVT, "ContentTheCao/togVT");
  wire(&popup.togVN, "ContentTheCao/togVN");
  wire(&popup.togMB, "ContentTheCao/togMB");
  wire(&popup.anhVT1, "ContentTheCao/togVT/anhVT1");
  wire(&popup.anhVT2, "ContentTheCao/togVT/anhVT2");
  wire(&popup.anhVN1, "ContentTheCao/togVN/anhVN1");
  wire(&popup.anhVN2, "ContentTheCao/togVN/anhVN2");
  wire(&popup.anhMB1, "ContentTheCao/togMB/anhMB1");
  wire(&popup.anhMB2, "ContentTheCao/togMB/anhMB2");
  // The tiles stand in a clipped column at the left, the form at the right.
  Object& tiles = Node(card, "Tiles", {-300, -60, 0});
  // Clipping belongs to a panel, so the column needs its own, one step above the popup's depth.
  auto& column = AddPanel(tiles, kPopupDepth + 1);
  column.clipping = platform::ui::Clipping::kSoftClip;
  // The window reaches 150 up and down from the node. With the first tile at 105 and 92 a row,
  // three tiles of height 86 fit whole, centred on 105, 13 and -79.
  column.base_clip_size = {300, 300};
  // One tile a row, the drop-down beside them holds the same denominations.
  AddGrid(Node(tiles, "listItemGiaTriTheCao", {0, 105, 0}), 1, 300, 92);
  AddDropDown(card, "poplistMenhGiaThe", {200, 60, 0}, 360, "popuptextLabel");
  AddInput(card, "inputMaThe", {200, -10, 0}, 360, "Mã thẻ");
  AddInput(card, "inputSerithe", {200, -80, 0}, 360, "Số seri");
  AddButton(card, "btnXacNhan", {200, -170, 0}, 240, 64, "Xác nhận",
            call(&Popup_NapTien::ClickXacNhan));
  AddButton(card, "btnHuongDanNap", {420, 140, 0}, 140, 50, "Hướng dẫn",
            call(&Popup_NapTien::ClickHuongDanNap));
  wire(&popup.ContentTheCao, "ContentTheCao");
  wire(&popup.listItemGiaTriTheCao, "ContentTheCao/Tiles/listItemGiaTriTheCao");
  wire(&popup.poplistMenhGiaThe, "ContentTheCao/poplistMenhGiaThe");
  wire(&popup.popuptextLabel, "ContentTheCao/poplistMenhGiaThe/popuptextLabel");
  wire(&popup.inputMaThe, "ContentTheCao/inputMaThe");
  wire(&popup.inputSerithe, "ContentTheCao/inputSerithe");

  Object& store = Node(root, "ContentIAP", {0, -20, 0});
  // This content has its own package component, separate from the one in the panel's store.
  auto& packages = store.AddComponent<QuanLyThanhToanIAP>();
  // The path is extended by the content's name, as BuildPackageList expects: with an empty `at`
  // the list is found at "ContentIAP/listMuaXu".
  BuildPackageList(b, store, packages, Under(at, "ContentIAP"));
  AddButton(store, "btnXuMienPhi", {380, 160, 0}, 180, 54, "Xu miễn phí",
            call(&Popup_NapTien::ClickXuMienPhi));
  wire(&popup.ContentIAP, "ContentIAP");
  // The package component sits on the content node itself, so both fields are wired to one path.
  wire(&popup.QuanLyThanhToanIAP_, "ContentIAP");
  wire(&popup.btnXuMienPhi, "ContentIAP/btnXuMienPhi");
}

// Builds the whole top-up panel in one pass: frame and component, the player's header, the tabs,
// the two contents, then the support prompt and the second popup. Each sub-builder is given the
// path of its own node, formed with Under, so its wiring doesn't depend on where the panel stands
// in the scene.
void BuildPanel(TemplateBuilder& b, Object& root, const std::string& at) {
  Frame(root, kPanelDepth, 1120, 640, "NẠP XU");
  auto& panel = root.AddComponent<Panel_BuyCoinCard>();
  auto call = [&panel](void (Panel_BuyCoinCard::*method)()) { return Call(panel, method); };
  auto wire = [&b, &at](auto* field, const std::string& child) { b.Wire(field, Under(at, child)); };

  auto& avatar = Node(root, "txtAva", {-500, 250, 0}).AddComponent<platform::ui::Texture>();
  avatar.SetDimensions(64, 64);
  avatar.set_depth(3);  // above the frame, with the labels beside it
  AddLabel(root, "lblUsername", {-300, 250, 0}, "", 22, 3);
  AddLabel(root, "lblSoGold", {300, 250, 0}, "0", 24, 3);
  AddButton(root, "btnDong", {525, 285, 0}, 56, 56, "X", call(&Panel_BuyCoinCard::Close));
  wire(&panel.txtAva, "txtAva");
  wire(&panel.lblUsername, "lblUsername");
  wire(&panel.lblSoGold, "lblSoGold");

  // Both tabs start off; turning one on, by tap or by code, runs its handler.
  Tab(root, "toggleNapIap", {-420, 190, 0}, "Cửa hàng", kPanelTabs,
      call(&Panel_BuyCoinCard::ClickNapQuaIAP));
  Tab(root, "toggleNapTheCao", {-220, 190, 0}, "Thẻ cào", kPanelTabs,
      call(&Panel_BuyCoinCard::ClickNapQuaTheCao));
  // A plain button among the tabs: it belongs to no toggle group, so a tap leaves the chosen tab
  // as it is.
  AddButton(root, "btnSim", {-20, 190, 0}, 140, 54, "Qua SIM",
            call(&Panel_BuyCoinCard::ClickNapQuaSim));
  wire(&panel.toggleNapIap, "toggleNapIap");
  wire(&panel.toggleNapTheCao, "toggleNapTheCao");

  Object& store = Node(root, "contentIAP", {0, -40, 0});
  AddLabel(store, "lblTBIAP", {0, 175, 0}, "", 20, 3);
  AddButton(store, "btnXuMienPhi", {430, 175, 0}, 180, 54, "Xu miễn phí",
            call(&Panel_BuyCoinCard::ClickXuMienPhi));
  auto& packages = store.AddComponent<QuanLyThanhToanIAP>();
  BuildPackageList(b, store, packages, Under(at, "contentIAP"));
  wire(&panel.contentIAP, "contentIAP");
  wire(&panel.lblTBIAP, "contentIAP/lblTBIAP");
  wire(&panel.QuanLyThanhToanIAP_, "contentIAP");

  Object& card = Node(root, "contentNapTheCao", {0, -40, 0});
  BuildCardForm(b, card, panel, Under(at, "contentNapTheCao"));
  wire(&panel.contentNapTheCao, "contentNapTheCao");
  // The store content stays active and the card form is hidden, so the two never overlap when the
  // panel first opens.
  card.SetActive(false);

  BuildSupportPrompt(b, Node(root, "panelHoTro"), panel, Under(at, "panelHoTro"));
  // The node is named after the template, and the same name serves for the paths and the field. As
  // a child of the panel the popup disappears with it, while its own depth keeps it on top.
  Object& second = Node(root, Popup_NapTien::kTemplate);
  BuildPopupNapTien(b, second, Under(at, Popup_NapTien::kTemplate));
  wire(&panel.popupNapTien, Popup_NapTien::kTemplate);
  second.SetActive(false);
}

// One card tile of 290 by 86. The cells of both denomination grids, 310 by 96 and 300 by 92, are
// sized round it, so a larger tile means larger cells there.
void BuildCardTile(TemplateBuilder& b) {
  Object& root = b.root();
  AddSprite(root, "bg-item", 290, 86, 2);
  root.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{290, 86, 0});
  auto& tile = root.AddComponent<ItemGiaNapTheCao>();
  // The collider above gives this button its touch area, which is the whole tile.
  root.AddComponent<platform::ui::Button>().on_click = Call(tile, &ItemGiaNapTheCao::ClickChon);
  AddLabel(root, "lblGiaTriThe", {-70, 16, 0}, "", 24, 3);
  AddLabel(root, "lblNhaMang", {-70, -18, 0}, "", 18, 3);
  AddLabel(root, "lblSoXuNhanDuoc", {60, 16, 0}, "", 22, 3);
  AddLabel(root, "lblPhanTramKM", {60, -18, 0}, "", 18, 3);
  // The first-top-up mark sits on the tile's top right corner, clear of the gold it gives.
  Object& bonus = Node(root, "goCoKMDau", {138, 34, 0});
  // Centred on 138, 34, the 28 unit mark reaches x 152 and y 48, a little past the tile's corner
  // at 145, 43.
  AddSprite(bonus, "icon-km", 28, 28, 4);
  AddLabel(bonus, "lblPhanTramKMLanDau", {0, -22, 0}, "", 16, 5);
  // Hidden from the start but still wired, so the tile's code has a valid label to write to.
  AddLabel(bonus, "lblSoXuNhanDuoc2", {0, 22, 0}, "", 16, 5).object().SetActive(false);
  // Takes the same corner as the first-top-up mark, so the two nodes are alternatives; both are
  // active here and the tile's code has to choose.
  Object& no_bonus = Node(root, "goKCoKMDau", {138, 34, 0});
  AddLabel(no_bonus, "lblPhanTramKM2", {}, "", 16, 5).object().SetActive(false);
  b.Wire(&tile.lblGiaTriThe, "lblGiaTriThe");
  b.Wire(&tile.lblNhaMang, "lblNhaMang");
  b.Wire(&tile.lblSoXuNhanDuoc, "lblSoXuNhanDuoc");
  b.Wire(&tile.lblSoXuNhanDuoc2, "goCoKMDau/lblSoXuNhanDuoc2");
  b.Wire(&tile.lblPhanTramKM, "lblPhanTramKM");
  b.Wire(&tile.lblPhanTramKM2, "goKCoKMDau/lblPhanTramKM2");
  b.Wire(&tile.lblPhanTramKMLanDau, "goCoKMDau/lblPhanTramKMLanDau");
  b.Wire(&tile.goCoKMDau, "goCoKMDau");
  b.Wire(&tile.goKCoKMDau, "goKCoKMDau");
}

// A package tile holds three complete layouts on top of one another, each with its coin, gold and
// price. The tile's code is to show one of them; this builder leaves them all active.
void BuildPackageTile(TemplateBuilder& b) {
  Object& root = b.root();
  AddSprite(root, "bg-item", 230, 190, 2);
  root.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{230, 190, 0});
  auto& tile = root.AddComponent<MucThanhToanIAP>();
  root.AddComponent<platform::ui::Button>().on_click = Call(tile, &MucThanhToanIAP::ClickMua);
  const struct {
    const char* layout;
    const char* coin;
    const char* gold;
    const char* price;
  } layouts[] = {{"KoKM", "sprXu", "lblSoXu", "lblGia"},
                 {"KMDai", "sprXuDai", "lblSoXuDai", "lblGiaDai"},
                 {"KMNgan", "sprXuNgan", "lblSoXuNgan", "lblGiaNgan"}};
  for (const auto& l : layouts) {
    Object& layout = Node(root, l.layout);
    AddSprite(Node(layout, l.coin, {0, 30, 0}), "iconShop_Tien1", 96, 96, 3);
    AddLabel(layout, l.gold, {0, -40, 0}, "", 22, 4);
    AddLabel(layout, l.price, {0, -70, 0}, "", 20, 4);
    // The comparison goes through std::string because comparing two char pointers would compare
    // addresses, not text. Whatever is neither KoKM nor KMDai falls to KMNgan, so a fourth layout
    // would need its own branch.
    b.Wire(l.layout == std::string("KoKM")    ? &tile.KoKM
           : l.layout == std::string("KMDai") ? &tile.KMDai
                                              : &tile.KMNgan,
           l.layout);
  }
  // The node names differ between layouts as the fields do, so each one is wired by hand.
  b.Wire(&tile.sprXu, "KoKM/sprXu");
  b.Wire(&tile.lblSoXu, "KoKM/lblSoXu");
  b.Wire(&tile.lblGia, "KoKM/lblGia");
  b.Wire(&tile.sprXuDai, "KMDai/sprXuDai");
  b.Wire(&tile.lblSoXuDai, "KMDai/lblSoXuDai");
  b.Wire(&tile.lblGiaDai, "KMDai/lblGiaDai");
  b.Wire(&tile.sprXuNgan, "KMNgan/sprXuNgan");
  b.Wire(&tile.lblSoXuNgan, "KMNgan/lblSoXuNgan");
  b.Wire(&tile.lblGiaNgan, "KMNgan/lblGiaNgan");
  // The promotion labels: the long layout spells the promoted gold out, the short one a badge.
  Object* long_layout = root.FindInChildren("KMDai");
  // Both lookups are used without a check and rely on the loop above having made the nodes.
  Object* short_layout = root.FindInChildren("KMNgan");
  // At 80 the promoted gold stands just above the coin, whose 96 units centred on 30 end at 78.
  AddLabel(*long_layout, "lblsogoldKMDai", {0, 80, 0}, "", 20, 5);
  AddLabel(*long_layout, "lblSoPhanTramKMDai", {80, 60, 0}, "", 20, 5);
  AddLabel(*short_layout, "lblsogoldKMNgan", {0, 80, 0}, "", 18, 5);
  AddLabel(*short_layout, "lblSoPhanTramKMNgan", {80, 60, 0}, "", 18, 5);
  b.Wire(&tile.lblsogoldKMDai, "KMDai/lblsogoldKMDai");
  b.Wire(&tile.lblSoPhanTramKMDai, "KMDai/lblSoPhanTramKMDai");
  b.Wire(&tile.lblsogoldKMNgan, "KMNgan/lblsogoldKMNgan");
  b.Wire(&tile.lblSoPhanTramKMNgan, "KMNgan/lblSoPhanTramKMNgan");
  // The mark sits at the upper left, away from the percentage labels at the upper right, and
  // outside the layouts, so it can go with whichever one shows.
  Object& best = Node(root, "goBest", {-80, 70, 0});
  AddSprite(best, "icon-km", 40, 40, 5);
  b.Wire(&tile.goBest, "goBest");
}

// A template of its own, so its paths start at the root. Unlike the panel and its popups, it is
// left active once built.
void BuildPrompt(TemplateBuilder& b) {
  Object& root = b.root();
  Frame(root, kPromptDepth, 640, 360, "NẠP XU");
  auto& prompt = root.AddComponent<Panel_MoNap>();
  AddLabel(root, "lblPhanTramKM", {0, 30, 0}, "", 26, 3);
  AddButton(root, "btnMoNap", {0, -100, 0}, 240, 64, "Nạp ngay",
            Call(prompt, &Panel_MoNap::ClickMoNap));
  AddButton(root, "btnDong", {290, 150, 0}, 56, 56, "X", Call(prompt, &Panel_MoNap::ClickDong));
  b.Wire(&prompt.lblPhanTramKM, "lblPhanTramKM");
}

}  // namespace

void BuildPanelBuyCoinCard(TemplateBuilder& b, Object& panel, const std::string& at) {
  BuildPanel(b, panel, at);
  // Hidden last, after all of its parts are built and wired.
  panel.SetActive(false);
}

void RegisterTopUpTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(ItemGiaNapTheCao::kTemplate, BuildCardTile);
  resources.RegisterTemplate(MucThanhToanIAP::kTemplate, BuildPackageTile);
  resources.RegisterTemplate(Panel_MoNap::kTemplate, BuildPrompt);
  // This builder needs a root and a path besides the TemplateBuilder, so a lambda supplies them;
  // the empty path makes the wiring start at the template's root.
  resources.RegisterTemplate(Popup_NapTien::kTemplate,
                             [](TemplateBuilder& b) { BuildPopupNapTien(b, b.root(), ""); });
}

}  // namespace lobby
