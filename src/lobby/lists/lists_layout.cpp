// Layouts of the bet-level and table list and of the table-creation popup, in widget units of a
// 1280 by 720 screen.
//
// The list, between the lobby's top and bottom bars: the game's name at the top, then either the
// bet-level area (a vertical scroll view of 250 by 140 cards, four to a line) or the table area
// (a header row of the four sort columns over a vertical scroll view of 1040 by 56 rows, 60
// apart), the "no table" label in the middle, and a row of refresh, play-now and create buttons
// above the bottom bar.
//
// The creation popup: a dimmed backdrop, a frame of 760 by 460 with the title, the horizontal
// carousel of bet levels between the previous and next buttons, the minimum balance under it, the
// row of seat toggles, and the confirm and close buttons.
#include <string>

#include "lobby/lists/panel_ds_chon_ban_choi.h"
#include "lobby/lists/panel_tao_ban.h"
#include "lobby/shell/layout_kit.h"
#include "platform/localization/localization.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/layout.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"

namespace lobby {
namespace {

using platform::engine::Object;
using platform::ui::Vec2;
using platform::ui::Vec3;

// Wire paths start at the template's root. An empty path means the panel is that root, so
// "goDSBan" stays as it is; with the path "Lobby/List" it becomes "Lobby/List/goDSBan". Testing
// for empty avoids a leading slash.
std::string Under(const std::string& path, const char* child) {
  return path.empty() ? child : path + "/" + child;
}

// The position is relative to the parent, so moving a parent moves what was placed under it.
Object& Node(Object& parent, const char* name, Vec3 at = {}) {
  Object& o = parent.AddChild(name);
  o.set_local_position(at);
  return o;
}

platform::ui::Sprite& AddSprite(Object& o, const char* sprite, int width, int height, int depth) {
  auto& s = o.AddComponent<platform::ui::Sprite>();
  s.set_sprite_name(sprite);
  s.SetDimensions(width, height);
  s.set_depth(depth);
  return s;
}

platform::ui::Label& AddLabel(Object& parent, const char* name, Vec3 at, int font_size, int depth,
                              std::string text = {}) {
  auto& label = Node(parent, name, at).AddComponent<platform::ui::Label>();
  label.set_font_size(font_size);
  label.set_depth(depth);
  // Labels whose text comes later, such as the cells of a row, pass no text and are left untouched
  // here.
  if (!text.empty()) label.set_text(std::move(text));
  return label;
}

// A tappable face: sprite, collider of its size and a button; a caption child "lbl" when given.
platform::ui::Button& AddButton(Object& parent, const char* name, Vec3 at, int width, int height,
                                const char* sprite, std::string caption = {}) {
  Object& o = Node(parent, name, at);
  AddSprite(o, sprite, width, height, 4).auto_resize_box_collider = true;
  o.AddComponent<platform::ui::BoxCollider>(
      Vec3{}, Vec3{static_cast<float>(width), static_cast<float>(height), 0});
  // The click handler is left unset. Callers bind it after they have added the component that
  // handles it, which is why the button is returned.
  auto& button = o.AddComponent<platform::ui::Button>();
  if (!caption.empty()) layout::AddCaption(o, caption, width, height, 24, 5);
  return button;
}

// A vertical or horizontal scroll view clipping `size` around `center`.
platform::ui::ScrollView& AddScrollView(Object& o, platform::ui::ScrollMovement movement,
                                        Vec2 center, Vec2 size, int depth) {
  // The clip panel and the scroll view must sit on the same object: DatLaiVungCuon starts from the
  // scroll view and looks for the panel beside it to reset the clip offset.
  auto& clip = o.AddComponent<platform::ui::Panel>();
  clip.depth = depth;
  clip.clipping = platform::ui::Clipping::kSoftClip;
  clip.base_clip_center = center;
  clip.base_clip_size = size;
  auto& view = o.AddComponent<platform::ui::ScrollView>();
  view.movement = movement;
  view.disable_drag_if_fits = true;
  return view;
}

// Rows pass the drags that start on them to the scroll view above.
void DragsScroll(Object& row) { row.AddComponent<platform::ui::DragScrollView>(); }

// The handler keeps a Ref and tests it at the moment of the click, so a click that comes after the
// component was destroyed does nothing. C is deduced from both arguments, so the method must be
// declared in the target's own class, not inherited.
template <class C>
std::function<void()> Call(C& target, void (C::*method)()) {
  platform::engine::Ref<C> self(target);
  return [self, method] {
    if (C* c = self.get()) (c->*method)();
  };
}

void BuildItemMucCuoc(platform::engine::TemplateBuilder& b) {
  Object& root = b.root();
  AddSprite(root, "bg-muccuoc", 250, 140, 1);
  root.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{250, 140, 0});
  auto& button = root.AddComponent<platform::ui::Button>();
  DragsScroll(root);
  AddLabel(root, "lblBet", {0, 25, 0}, 34, 3);
  Object& bar = Node(root, "progress", {0, -25, 0});
  AddSprite(bar, "bg-progress-phong", 200, 16, 2);
  auto& fill = AddSprite(Node(bar, "sprgress"), "progress-phong", 200, 16, 3);
  fill.type = platform::ui::SpriteType::kFilled;
  auto& progress = bar.AddComponent<platform::ui::ProgressBar>();
  // The bar starts empty; ItemMucCuoc::SetNoiDung gives it the real fill level.
  progress.set_value(0);
  AddSprite(Node(root, "sprCoNguoiChoi", {100, 50, 0}), "off", 24, 24, 3);
  auto& item = root.AddComponent<ItemMucCuoc>();
  // The handler needs a reference to the item, so it is bound here, after the component exists,
  // and not where the button was added.
  button.on_click = Call(item, &ItemMucCuoc::ClickVaoBan);
  b.Wire(&progress.foreground, "progress/sprgress");
  b.Wire(&item.lblBet, "lblBet");
  b.Wire(&item.progress, "progress");
  // The fill sprite is wired twice on purpose: the progress bar uses it as its foreground to show
  // the level, and the item uses it to set the colour.
  b.Wire(&item.sprgress, "progress/sprgress");
  // The empty path names the root itself, whose sprite is the card's background. SetNoiDung tints
  // it when the player's gold is below the level's minimum.
  b.Wire(&item.sprBg, "");
  b.Wire(&item.sprCoNguoiChoi, "sprCoNguoiChoi");
}

// Column x of the table rows and of their header.
constexpr float kColBan = -430;
// A row is 1040 wide, so its edges lie at -520 and 520 and the column centres from -430 to 390
// stay inside. Rows and header both use these constants; a column moved here moves in both.
constexpr float kColMucCuoc = -230;
constexpr float kColSoNguoi = -20;
constexpr float kColTienCan = 190;
constexpr float kColTrangThai = 390;

void BuildItemBan(platform::engine::TemplateBuilder& b) {
  Object& root = b.root();
  AddSprite(root, "bg-itemban", 1040, 56, 1);
  root.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{1040, 56, 0});
  auto& button = root.AddComponent<platform::ui::Button>();
  DragsScroll(root);
  AddLabel(root, "lblstt", {kColBan, 0, 0}, 24, 3);
  AddLabel(root, "lblTiencuoc", {kColMucCuoc, 0, 0}, 24, 3);
  // The players column holds two things around its centre of -20: the "3/5" text at -60 and the
  // seat sprite at 20.
  AddLabel(root, "lblsong", {kColSoNguoi - 40, 0, 0}, 24, 3);
  // The name and the 60 by 30 size are placeholders in the form TenSpriteSoNguoi produces.
  // Item_Board::SetNoiDung sets the real name and then resizes the sprite to fit it.
  AddSprite(Node(root, "spSoNguoi", {kColSoNguoi + 40, 0, 0}), "4-0", 60, 30, 3);
  Object& bar = Node(root, "progresSN", {kColSoNguoi, -22, 0});
  auto& fill = AddSprite(Node(bar, "fill"), "progress-songuoi", 120, 6, 3);
  fill.type = platform::ui::SpriteType::kFilled;
  auto& seats = bar.AddComponent<platform::ui::ProgressBar>();
  AddLabel(root, "lblTiencan", {kColTienCan, 0, 0}, 24, 3);
  AddLabel(root, "lbltrangthai", {kColTrangThai, 0, 0}, 24, 3);
  // The status mark sits 80 to the left of the status text, at 390 - 80 = 310.
  AddSprite(Node(root, "sprTrangThai", {kColTrangThai - 80, 0, 0}), "trangthaiban", 20, 20, 3);
  Object& lock = Node(root, "gokhoaban", {kColBan + 50, 0, 0});
  AddSprite(lock, "khoaban", 24, 28, 3);
  lock.SetActive(false);
  auto& item = root.AddComponent<Item_Board>();
  button.on_click = Call(item, &Item_Board::ClickVaoBan);
  b.Wire(&seats.foreground, "progresSN/fill");
  b.Wire(&item.lblstt, "lblstt");
  b.Wire(&item.lblsong, "lblsong");
  b.Wire(&item.lblTiencuoc, "lblTiencuoc");
  b.Wire(&item.lbltrangthai, "lbltrangthai");
  b.Wire(&item.lblTiencan, "lblTiencan");
  b.Wire(&item.progresSN, "progresSN");
  b.Wire(&item.gokhoaban, "gokhoaban");
  b.Wire(&item.sprTrangThai, "sprTrangThai");
  b.Wire(&item.spSoNguoi, "spSoNguoi");
}

void BuildItemMucCuocTaoBan(platform::engine::TemplateBuilder& b) {
  Object& root = b.root();
  AddLabel(root, "lblMucCuoc", {}, 36, 3);
  root.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{120, 60, 0});
  // A tap is taken through an event listener, so this item has no Button, unlike the cards and
  // rows above. The tap area is built at 120 by 60, whatever the length of the bet text.
  auto& listener = platform::ui::EventListener::Get(root);
  DragsScroll(root);
  auto& item = root.AddComponent<ItemMucCuocTaoBan>();
  listener.on_click = Call(item, &ItemMucCuocTaoBan::OnClick);
  b.Wire(&item.lblMucCuoc, "lblMucCuoc");
}

}  // namespace

// Builds the panel under an object the caller supplies, either as a template of its own or nested
// in a larger one. `path` must be that object's place below the template's root, since the wires
// at the end are looked up from there.
void BuildPanelDSChonBanChoi(platform::engine::TemplateBuilder& b, Object& panel,
                             const std::string& path) {
  // The scroll areas below clip at depth 21, one above this panel, so their content draws over the
  // panel's own sprites.
  panel.AddComponent<platform::ui::Panel>().depth = 20;
  AddLabel(panel, "lblTenGame", {0, 215, 0}, 36, 3);

  Object& bets = Node(panel, "goDSMucCuoc");
  Object& bet_area = Node(bets, "ListMucCuocArea");
  // The clip is centred at -20 and 320 high, so it spans -180 to 140. The first line of cards is
  // centred at 70 and a card is 140 high, which puts its top edge exactly at 140.
  AddScrollView(bet_area, platform::ui::ScrollMovement::kVertical, {0, -20}, {1100, 320}, 21);
  auto& bet_grid = Node(bet_area, "gridMucCuoc", {-405, 70, 0}).AddComponent<platform::ui::Grid>();
  // A 250 by 140 card in a 270 by 160 cell leaves gaps of 20. Four columns from -405 are centred
  // at -405, -135, 135 and 405, even about the middle and within the 1100 of the clip.
  bet_grid.cell_width = 270;
  bet_grid.cell_height = 160;
  bet_grid.max_per_line = 4;

  Object& tables = Node(panel, "goDSBan");
  Object& header = Node(tables, "Header", {0, 170, 0});
  AddSprite(header, "bg-header-ban", 1040, 50, 2);
  AddLabel(header, "lblBan", {kColBan, 0, 0}, 24, 3, platform::ui::Localize("DSBan_Ban"));
  // The order must match CotSapXep: the index here selects the sort button and also the slot in
  // sprTG, which SapXep reads by column value. Swapping two entries would turn the wrong arrow and
  // sort by the wrong key.
  const struct {
    const char* name;
    float x;
    const char* key;
  } columns[] = {{"btnTienCuoc", kColMucCuoc, "DSBan_MucCuoc"},
                 {"btnSoNguoi", kColSoNguoi, "DSBan_SoNguoi"},
                 {"btnTienCan", kColTienCan, "DSBan_TienCan"},
                 {"btnTrangThai", kColTrangThai, "DSBan_TrangThai"}};
  // Kept until the list component exists further down, when the handlers can be bound.
  platform::ui::Button* sort_buttons[4] = {};
  for (int c = 0; c < 4; ++c) {
    auto& button = AddButton(header, columns[c].name, {columns[c].x, 0, 0}, 180, 44, "btn-sapxep",
                             platform::ui::Localize(columns[c].key));
    // The arrow is a child of its button under a fixed name, because the wiring loop below finds
    // it by that path. SapXep turns it by 180 degrees for descending order.
    AddSprite(Node(button.object(), "sprTG", {70, 0, 0}), "muiten-sapxep", 18, 12, 6);
    sort_buttons[c] = &button;
  }
  Object& table_area = Node(tables, "listBan");
  // This clip spans -170 to 130. The first row is centred at 100 and is 56 high, so its top is at
  // 128, just inside.
  AddScrollView(table_area, platform::ui::ScrollMovement::kVertical, {0, -20}, {1060, 300}, 21);
  auto& table_grid =
      Node(table_area, "gridListBan", {0, 100, 0}).AddComponent<platform::ui::Grid>();
  table_grid.arrangement = platform::ui::GridArrangement::kVertical;
  table_grid.cell_width = 1040;
  table_grid.cell_height = Panel_DSChonBanChoi::kRowStep;
  // TaoDSBan places the rows by hand and SapXep swaps their positions. An active grid could lay
  // them out again and undo that, so it stays off.
  table_grid.set_enabled(false);
  // Bet levels and tables share the same space. The tables start hidden, and TaoDSMucCuoc and
  // TaoDSBan then show one area and hide the other.
  tables.SetActive(false);

  AddLabel(panel, "lblKCoBan", {0, 0, 0}, 30, 3, platform::ui::Localize("KhongCoBanChoi"))
      .object()
      .SetActive(false);
  // The strip lies at the same height as the game's name, so it starts hidden; OnEnable hides it
  // again whenever the panel comes up.
  Object& notice = Node(panel, "nennoti", {0, 215, 0});
  AddSprite(notice, "bg-noti", 1280, 40, 1);
  notice.SetActive(false);

  // The button row is centred at -215 and 64 high, so its top is at -183, just under the lower
  // edge of the bet-level clip at -180.
  auto& refresh = AddButton(panel, "btnRefresh", {-300, -215, 0}, 200, 64, "btn-xanh",
                            platform::ui::Localize("LamMoi"));
  auto& play_now = AddButton(panel, "btnChoiNgay", {0, -215, 0}, 200, 64, "btn-vang",
                             platform::ui::Localize("ChoiNgay"));
  auto& create = AddButton(panel, "btnTaoBan", {300, -215, 0}, 200, 64, "btn-xanh",
                           platform::ui::Localize("TaoBan"));

  auto& list = panel.AddComponent<Panel_DSChonBanChoi>();
  sort_buttons[0]->on_click = Call(list, &Panel_DSChonBanChoi::ClickOrderTienCuoc);
  sort_buttons[1]->on_click = Call(list, &Panel_DSChonBanChoi::ClickOrderSoNguoi);
  sort_buttons[2]->on_click = Call(list, &Panel_DSChonBanChoi::ClickOrderTienCan);
  sort_buttons[3]->on_click = Call(list, &Panel_DSChonBanChoi::ClickOrderTrangThai);
  refresh.on_click = Call(list, &Panel_DSChonBanChoi::RefreshBoard);
  play_now.on_click = Call(list, &Panel_DSChonBanChoi::ClickChoiNgay);
  create.on_click = Call(list, &Panel_DSChonBanChoi::ClickTaoBan);

  // These paths repeat the names given to Node above. Renaming a node means changing its path here
  // as well, or the field loses its target.
  b.Wire(&list.goDSMucCuoc, Under(path, "goDSMucCuoc"));
  b.Wire(&list.goDSBan, Under(path, "goDSBan"));
  b.Wire(&list.listBan, Under(path, "goDSBan/listBan"));
  b.Wire(&list.gridListBan, Under(path, "goDSBan/listBan/gridListBan"));
  b.Wire(&list.ListMucCuocArea, Under(path, "goDSMucCuoc/ListMucCuocArea"));
  b.Wire(&list.gridMucCuoc, Under(path, "goDSMucCuoc/ListMucCuocArea/gridMucCuoc"));
  b.Wire(&list.lblKCoBan, Under(path, "lblKCoBan"));
  b.Wire(&list.lblTenGame, Under(path, "lblTenGame"));
  for (int c = 0; c < 4; ++c) {
    // For c = 1 the path is "goDSBan/Header/btnSoNguoi/sprTG". The temporary string behind c_str()
    // lives until the end of the full expression, and Under has built its own copy by then.
    b.Wire(&list.sprTG[static_cast<size_t>(c)],
           Under(path, (std::string("goDSBan/Header/") + columns[c].name + "/sprTG").c_str()));
  }
  b.Wire(&list.nennoti, Under(path, "nennoti"));
}

void BuildPanelTaoBan(platform::engine::TemplateBuilder& b, Object& panel,
                      const std::string& path) {
  // Depth 60 puts the popup over the list panel at 20 and its scroll areas at 21; the carousel
  // clips at 61 to draw above the popup's frame.
  panel.AddComponent<platform::ui::Panel>().depth = 60;
  Object& backdrop = Node(panel, "Backdrop");
  AddSprite(backdrop, "bg-black", 1600, 900, 0).set_color({0, 0, 0, 0.6f});
  // The backdrop is larger than the 1280 by 720 screen and has a collider, so taps beside the
  // frame land on it and not on the list behind.
  backdrop.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{1600, 900, 0});
  AddSprite(Node(panel, "Frame"), "bg-popup", 760, 460, 1).type = platform::ui::SpriteType::kSliced;
  AddLabel(panel, "lblTieuDe", {0, 190, 0}, 34, 3);

  Object& carousel = Node(panel, "scrollview", {0, 50, 0});
  // The object is at 50 and the clip centre is 34 above it, which gives 84, the height of the
  // previous and next buttons. The clip reaches 220 to either side, clear of the buttons, whose
  // inner edges are at 255.
  AddScrollView(carousel, platform::ui::ScrollMovement::kHorizontal, {0, 34}, {440, 90}, 61);
  // Overrides the setting made by AddScrollView. Here a drag picks the item in the centre, so it
  // must work even when all items fit in the clip.
  carousel.GetComponent<platform::ui::ScrollView>()->disable_drag_if_fits = false;
  carousel.AddComponent<platform::ui::CenterOnChild>();
  auto& minus = AddButton(panel, "btnTru", {-290, 84, 0}, 70, 70, "btn-tru", "−");
  auto& plus = AddButton(panel, "btnCong", {290, 84, 0}, 70, 70, "btn-cong", "+");
  AddLabel(panel, "lblSoDuLabel", {-90, 10, 0}, 26, 3, platform::ui::Localize("SoDuToiThieu"));
  AddLabel(panel, "lblSoDuToiThieu", {110, 10, 0}, 26, 3);

  Object& seats = Node(panel, "GridTogSoNguoi", {-240, -70, 0});
  auto& seat_grid = seats.AddComponent<platform::ui::Grid>();
  // Steps of 160 from -240 put the four toggles at -240, -80, 80 and 240, even about the middle.
  seat_grid.cell_width = 160;
  seat_grid.cell_height = 60;
  // The order follows kSoNguoiCoNut (2, 4, 5, 9) and must also match seat_clicks below, which is
  // read with the same index.
  const struct {
    const char* name;
    const char* key;
  } toggles[] = {{"Tog2Ng", "TaoBan_2Nguoi"},
                 {"Tog4Ng", "TaoBan_4Nguoi"},
                 {"Tog5Ng", "TaoBan_5Nguoi"},
                 {"Tog9Ng", "TaoBan_9Nguoi"}};
  platform::ui::Toggle* seat_toggles[4] = {};
  for (int t = 0; t < 4; ++t) {
    Object& o = Node(seats, toggles[t].name);
    // The lobby's check box: its frame and its tick.
    AddSprite(o, "bg-checkbox", 40, 40, 3);
    auto& check = AddSprite(Node(o, "check"), "icon-check", 36, 36, 4);
    AddLabel(o, "lbl", {60, 0, 0}, 24, 3, platform::ui::Localize(toggles[t].key));
    // The collider is shifted by 30 to take in the caption as well as the box: it spans -40 to
    // 100. The next toggle's area starts at 160 - 40 = 120, so neighbours do not overlap.
    o.AddComponent<platform::ui::BoxCollider>(Vec3{30, 0, 0}, Vec3{140, 50, 0});
    auto& toggle = o.AddComponent<platform::ui::Toggle>();
    // Sharing one group makes the four exclusive: switching one on switches the one before it off.
    toggle.group = 22;
    toggle.active_sprite = &check;
    seat_toggles[t] = &toggle;
  }

  auto& ok = AddButton(panel, "btnDongY", {0, -170, 0}, 220, 70, "btn-xanh",
                       platform::ui::Localize("dongy"));
  auto& close = AddButton(panel, "btnDong", {350, 200, 0}, 64, 64, "btn-x", "X");

  auto& popup = panel.AddComponent<Panel_TaoBan>();
  minus.on_click = Call(popup, &Panel_TaoBan::ClickTru);
  plus.on_click = Call(popup, &Panel_TaoBan::ClickCong);
  ok.on_click = Call(popup, &Panel_TaoBan::ClickDongY);
  close.on_click = Call(popup, &Panel_TaoBan::ClickDong);
  // Pointers to members in toggle order, so that a single loop can bind all four.
  void (Panel_TaoBan::*seat_clicks[4])() = {&Panel_TaoBan::Click2Nguoi, &Panel_TaoBan::Click4Nguoi,
                                            &Panel_TaoBan::Click5Nguoi, &Panel_TaoBan::Click9Nguoi};
  for (int t = 0; t < 4; ++t) {
    // A seat count is chosen when its toggle comes on, not when the group switches it off.
    auto click = Call(popup, seat_clicks[t]);
    // Going from 2 to 4 seats changes two toggles, and both report it. The one going off has a
    // false value and is ignored, so only Click4Nguoi runs. The pointer to the current toggle is
    // tested because it may be null.
    seat_toggles[t]->on_change = [click] {
      if (auto* toggle = platform::ui::Toggle::current(); toggle && toggle->value()) click();
    };
  }

  b.Wire(&popup.scrollview, Under(path, "scrollview"));
  b.Wire(&popup.lblSoDuToiThieu, Under(path, "lblSoDuToiThieu"));
  b.Wire(&popup.Tog2Ng, Under(path, "GridTogSoNguoi/Tog2Ng"));
  b.Wire(&popup.Tog4Ng, Under(path, "GridTogSoNguoi/Tog4Ng"));
  b.Wire(&popup.Tog5Ng, Under(path, "GridTogSoNguoi/Tog5Ng"));
  b.Wire(&popup.Tog9Ng, Under(path, "GridTogSoNguoi/Tog9Ng"));
  b.Wire(&popup.GridTogSoNguoi, Under(path, "GridTogSoNguoi"));
  b.Wire(&popup.lblTieuDe, Under(path, "lblTieuDe"));
}

// The templates have to be registered before TaoDSMucCuoc and TaoDSBan create rows from them by
// name.
void RegisterListTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(ItemMucCuoc::kTemplate, BuildItemMucCuoc);
  resources.RegisterTemplate(Item_Board::kTemplate, BuildItemBan);
  // The lambda fits the builder, which takes three parameters, to the single one a template
  // receives. Here the panel is the root, hence the empty path.
  resources.RegisterTemplate("Panel_DSChonBanChoi", [](platform::engine::TemplateBuilder& b) {
    BuildPanelDSChonBanChoi(b, b.root(), "");
  });
}

void RegisterTaoBanTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(ItemMucCuocTaoBan::kTemplate, BuildItemMucCuocTaoBan);
  // Same arrangement as for the list panel: the popup is the root of its own template, so its
  // wires need no prefix.
  resources.RegisterTemplate("Panel_TaoBan", [](platform::engine::TemplateBuilder& b) {
    BuildPanelTaoBan(b, b.root(), "");
  });
}

}  // namespace lobby
