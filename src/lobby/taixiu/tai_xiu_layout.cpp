// The templates "Panel_GameTaiXiu" and "ItemLS_XHTaiXiu". The panel: the round number, the
// clock and the bowl with its dice and the dealer in the middle, Tai on the left and Xiu on the
// right (each with everyone's total, the bettors and the player's own stake), the chip layer over
// them, the notice line and the pending amount, the bet controls, the recent-results row, the
// links to the history, ranking and help views, and the toast box. The chip and history-dot
// templates are the dice tables' ("Chip_prefab", "prefabLichSuTaiXiu").

#include <string>

#include "lobby/shell/layout_kit.h"
#include "lobby/shell/popup_layout.h"
#include "lobby/taixiu/item_ls_xh_tai_xiu.h"
#include "lobby/taixiu/panel_game_tai_xiu.h"
#include "platform/engine/resources.h"
#include "platform/localization/localization.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite.h"
#include "table/chips/lich_su_prefab_layout.h"

namespace lobby {
namespace {

using namespace layout;
using platform::engine::Object;
using platform::engine::TemplateBuilder;
using platform::ui::Vec2;

// Above the lobby's bars and strip, under the popups and the message box.
constexpr int kDepth = 70;
// Shared by both scroll areas, the ranking grid's cell and the row background, which is 20
// narrower (920), so a change here keeps rows and lists in step.
constexpr int kRowWidth = 940;

// The help page: how a round goes.
constexpr const char* kTroGiup =
    "Mỗi ván có ba giai đoạn: đặt cửa, nhà cái cân cửa và mở kết quả.\n"
    "Chọn cửa Tài hoặc Xỉu, bấm các mức cược để cộng tiền rồi bấm Xác nhận.\n"
    "Mỗi ván chỉ đặt được một cửa; đặt thêm vào cửa đã chọn vẫn được.\n"
    "Khi cân cửa, nhà cái có thể trả lại một phần tiền đặt của bạn.\n"
    "Tổng ba xúc xắc từ 11 đến 18 là Tài, từ 3 đến 10 là Xỉu.";

// Moves the anchor to the left edge, so text of any length starts at the given x and grows to the
// right. The label is returned so that calls can be chained.
platform::ui::Label& Left(platform::ui::Label& label) {
  label.set_raw_pivot(platform::ui::Pivot::kLeft);
  return label;
}

// Builds one betting side; BuildMain calls it once for each. The two mirror each other around x =
// 0, and the suffix Tai or Xiu makes the object names that the wiring paths below must repeat
// exactly.
void BuildSide(TemplateBuilder& b, Object& main, Panel_GameTaiXiu& game, bool tai) {
  const float x = tai ? -163.f : 163.f;
  const std::string n = tai ? "Tai" : "Xiu";
  // The depths stack the side: this highlight at 2, the button face at 3, the selection border at
  // 4 and the labels at 5. Highlight and border start hidden because they mark a state, not the
  // resting look.
  AddSprite(Node(main, "sangcua" + n, {x, 150, 0}), "sang-cua", 230, 180, 2)
      .object()
      .SetActive(false);
  auto& side =
      AddButton(main, "btnDat" + n, {x, 150, 0}, 200, 150, "",
                Call(game, tai ? &Panel_GameTaiXiu::ClickDatTai : &Panel_GameTaiXiu::ClickDatXiu));
  // AddButton has to put the Sprite on the button's own object, as the pointer is used here
  // without a test.
  side.object().GetComponent<platform::ui::Sprite>()->set_sprite_name("o-cua");
  side.object().GetComponent<platform::ui::Sprite>()->set_depth(3);
  AddSprite(Node(main, "vienChonCua" + n, {x, 150, 0}), "vienbai", 210, 160, 4)
      .object()
      .SetActive(false);
  auto& name = AddLabel(main, "lblTen" + n, {x, 255, 0}, tai ? "TÀI" : "XỈU", 44, 5);
  name.set_color(tai ? platform::ui::Color{1, 0.36f, 0.45f, 1} : platform::ui::Color{1, 1, 1, 1});
  auto& total = AddLabel(main, "lblGoldNCDat" + n, {x, 58, 0}, "0", 26, 5);
  total.set_color({1, 0.84f, 0.25f, 1});
  AddLabel(main, "lblSoNgDat" + n, {x, 26, 0}, "0", 20, 5);
  auto& own = AddLabel(main, "lblSoTienDat" + n, {x, -8, 0}, "0", 22, 5);
  own.set_color({0.55f, 1, 0.55f, 1});
  const std::string at = "Main/";
  // Wire needs the address of a particular field, so the two sides are spelled out instead of
  // being built from the suffix. Paths start below the template root, hence the Main/ prefix
  // although the nodes were added to main directly.
  if (tai) {
    b.Wire(&game.sangcuaTai, at + "sangcuaTai");
    b.Wire(&game.vienChonCuaTai, at + "vienChonCuaTai");
    b.Wire(&game.lblGoldNCDatTai, at + "lblGoldNCDatTai");
    b.Wire(&game.lblSoNgDatTai, at + "lblSoNgDatTai");
    b.Wire(&game.lblSoTienDatTai, at + "lblSoTienDatTai");
  } else {
    b.Wire(&game.sangcuaXiu, at + "sangcuaXiu");
    b.Wire(&game.vienChonCuaXiu, at + "vienChonCuaXiu");
    b.Wire(&game.lblGoldNCDatXiu, at + "lblGoldNCDatXiu");
    b.Wire(&game.lblSoNgDatXiu, at + "lblSoNgDatXiu");
    b.Wire(&game.lblSoTienDatXiu, at + "lblSoTienDatXiu");
  }
}

void BuildMiddle(TemplateBuilder& b, Object& main, Panel_GameTaiXiu& game) {
  // The bowl over the three dice; the dealer shakes it in its place.
  Object& bowl = Node(main, "XocDia", {0, 150, 0});
  AddSprite(Node(bowl, "Dia"), "icon_xu2", 116, 116, 6);
  // The dice form a triangle: xx1 at (-24, 14), xx2 at (24, 14) and xx3 at (0, -22). Names count
  // from 1 while the array counts from 0, so game.xx[0] is wired to xx1.
  for (size_t i = 0; i < game.xx.size(); ++i) {
    const std::string name = "xx" + std::to_string(i + 1);
    const float dx = i == 0 ? -24.f : (i == 1 ? 24.f : 0.f);
    const float dy = i == 2 ? -22.f : 14.f;
    AddSprite(Node(bowl, name, {dx, dy, 0}), "xucxac1", 40, 40, 8);
    b.Wire(&game.xx[i], "Main/XocDia/" + name);
  }
  auto& clips = bowl.AddComponent<platform::ui::ClipAnimation>();
  clips.AddClip("ResetBat", 0.2f);
  clips.AddClip("TatBatXocDia", 1.0f);
  b.Wire(&game.XocDia, "Main/XocDia");
  // The dice are children of the bowl, so this one call hides them as well.
  bowl.SetActive(false);

  // The dealer shares the bowl's position and is drawn at depth 9, over the dish at 6 and the dice
  // at 8. It has an object of its own beside the bowl, so either can be shown without the other.
  Object& dealer = Node(main, "DealerXoc", {0, 150, 0});
  AddSprite(dealer, "bat-xoc-dia", 116, 90, 9);
  auto& figure = dealer.AddComponent<platform::ui::SkeletalAnimation>();
  figure.skeleton_data = "dealer";
  figure.DefineAnimation("dealer xoc dia", 2);
  b.Wire(&game.DealerXoc, "Main/DealerXoc");
  dealer.SetActive(false);

  // The clock stands on the same spot as bowl and dealer, at depth 10 above both. It stays active
  // and shows nothing while its text is empty, whereas the sum and the notice below are hidden as
  // objects.
  auto& clock = AddLabel(main, "lblDemNguocTime", {0, 150, 0}, "", 60, 10);
  clock.set_color({1, 0.9f, 0.3f, 1});
  b.Wire(&game.lblDemNguocTime, "Main/lblDemNguocTime");
  auto& sum = AddLabel(main, "lblTongDiemKQ", {0, 58, 0}, "", 34, 10);
  sum.set_color({1, 0.84f, 0.25f, 1});
  sum.object().SetActive(false);
  b.Wire(&game.lblTongDiemKQ, "Main/lblTongDiemKQ");
  // Left-anchored near the panel's edge, so a longer round number grows inwards.
  Left(AddLabel(main, "lblIDVan", {-520, 300, 0}, "", 24, 5));
  b.Wire(&game.lblIDVan, "Main/lblIDVan");

  auto& notice = AddLabel(main, "lblThongbao", {0, -48, 0}, "", 24, 10);
  notice.set_color({1, 0.9f, 0.5f, 1});
  notice.object().SetActive(false);
  b.Wire(&game.lblThongbao, "Main/lblThongbao");
  AddLabel(main, "lblTongTienDat", {0, -85, 0}, "0", 28, 10);
  b.Wire(&game.lblTongTienDat, "Main/lblTongTienDat");
}

void BuildControls(TemplateBuilder& b, Object& main, Panel_GameTaiXiu& game) {
  Object& controls = Node(main, "listbtnDatCuoc", {0, -150, 0});
  using Click = void (Panel_GameTaiXiu::*)();
  // kChips and kFaces run in parallel with dsNutMucCuoc and dslblTienCuoc: entry i is the handler,
  // face, button and label of the same chip. Reordering one array alone would make a button act
  // for another's value.
  constexpr Click kChips[] = {&Panel_GameTaiXiu::ClickMucCuoc1, &Panel_GameTaiXiu::ClickMucCuoc2,
                              &Panel_GameTaiXiu::ClickMucCuoc3, &Panel_GameTaiXiu::ClickMucCuoc4,
                              &Panel_GameTaiXiu::ClickMucCuoc5};
  constexpr const char* kFaces[] = {"Chip1", "Chip3", "Chip5", "Chip6", "Chip9"};
  // The count must stay equal to kSoNutMucCuoc, the number of values DsMucCuoc can return. The
  // buttons stand at x = -430, -335, -240, -145 and -50; the last ends at -10, clear of x2, which
  // begins at 45.
  for (size_t i = 0; i < 5; ++i) {
    const std::string name = "btnMucCuoc" + std::to_string(i + 1);
    auto& chip = AddButton(controls, name, {-430.f + 95.f * static_cast<float>(i), 0, 0}, 80, 80,
                           "", Call(game, kChips[i]));
    chip.object().GetComponent<platform::ui::Sprite>()->set_sprite_name(kFaces[i]);
    chip.object().GetComponent<platform::ui::Sprite>()->set_depth(6);
    // The value is left empty because the configuration can change it. Shrinking into 66 by 24
    // keeps a long amount inside the 80 wide chip.
    auto& value = AddLabel(chip.object(), "lblTienCuoc", {}, "", 18, 8);
    value.set_overflow(platform::ui::Overflow::kShrinkToFit);
    value.SetDimensions(66, 24);
    b.Wire(&game.dsNutMucCuoc[i], "Main/listbtnDatCuoc/" + name);
    b.Wire(&game.dslblTienCuoc[i], "Main/listbtnDatCuoc/" + name + "/lblTienCuoc");
  }
  AddButton(controls, "btnx2", {90, 0, 0}, 90, 60, "x2", Call(game, &Panel_GameTaiXiu::Clickx2));
  AddButton(controls, "btnXoa", {195, 0, 0}, 100, 60, "Xóa",
            Call(game, &Panel_GameTaiXiu::ClickXoa));
  AddButton(controls, "btnXacNhan", {330, 0, 0}, 150, 60, "Xác nhận",
            Call(game, &Panel_GameTaiXiu::ClickXacNhan));
  // The button below is 60 high, so its top is 30 above its centre; at 55 the arrow's centre sits
  // over the button instead of on it.
  Object& arrow = Node(controls, "muitenxacnhan", {330, 55, 0});
  AddLabel(arrow, "lbl", {}, "▼", 30, 9).set_color({1, 0.85f, 0.2f, 1});
  arrow.SetActive(false);
  b.Wire(&game.muitenxacnhan, "Main/listbtnDatCuoc/muitenxacnhan");
  b.Wire(&game.listbtnDatCuoc, "Main/listbtnDatCuoc");
  // Hiding the parent takes chips, x2, clear and confirm away together, so they need no switches
  // of their own. The arrow keeps a separate one within it.
  controls.SetActive(false);
}

// Everything on the playing screen hangs under Main, so the screen can be hidden as one when a
// history, ranking or help view takes its place.
void BuildMain(TemplateBuilder& b, Object& root, Panel_GameTaiXiu& game) {
  Object& main = Node(root, "Main");
  BuildSide(b, main, game, true);
  BuildSide(b, main, game, false);
  BuildMiddle(b, main, game);
  BuildControls(b, main, game);

  // The chips lie over the sides, under the labels.
  Object& chips = Node(main, "goListChipCuoc");
  b.Wire(&game.goListChipCuoc, "Main/goListChipCuoc");
  (void)chips;

  // A full row has 20 dots 25 apart, which is 19 steps or 475 in width. Starting at -237, the last
  // dot lies at 238, so the full row is centred. The cell size repeats kKhoangCachCau and must
  // change with it.
  Object& row = Node(main, "gridLichSu", {-237, -232, 0});
  auto& grid = row.AddComponent<platform::ui::Grid>();
  grid.cell_width = 25;
  grid.cell_height = 25;
  grid.set_enabled(false);
  b.Wire(&game.gridLichSu, "Main/gridLichSu");

  AddButton(main, "btnLichSu", {-380, -295, 0}, 160, 54, "Lịch sử",
            Call(game, &Panel_GameTaiXiu::ClickLichSu));
  AddButton(main, "btnXepHang", {-200, -295, 0}, 160, 54, "Xếp hạng",
            Call(game, &Panel_GameTaiXiu::ClickXepHang));
  AddButton(main, "btnTroGiup", {380, -295, 0}, 160, 54, "Hướng dẫn",
            Call(game, &Panel_GameTaiXiu::ClickTroGiup));
  b.Wire(&game.Main, "Main");
}

// Each secondary view gets its own back button as a child, so the button appears and disappears
// with its view; all of them lead to the same handler.
void BuildBack(Object& view, Panel_GameTaiXiu& game) {
  AddButton(view, "btnBack", {-440, 290, 0}, 140, 54, "Quay lại",
            Call(game, &Panel_GameTaiXiu::ClickBackMain));
}

// Headings, notice and list are separate children of the view, so the headings stay put while rows
// scroll, and clearing the list's children leaves the notice alone.
void BuildHistory(TemplateBuilder& b, Object& root, Panel_GameTaiXiu& game) {
  Object& view = Node(root, "PanelLichSu");
  AddLabel(view, "lblTieuDe", {0, 290, 0}, "LỊCH SỬ ĐẶT CỬA", 30, 5);
  BuildBack(view, game);
  constexpr const char* kHeads[] = {"Phiên",      "Cửa đặt", "Tiền đặt", "Kết quả",
                                    "Thắng/Thua", "Trả lại", "Thời gian"};
  // Headings run from x = -390 to 390 in steps of 130. BuildRow places its seven labels by the
  // same formula and in the same order; change both or the values stand under the wrong heading.
  for (int i = 0; i < 7; ++i) {
    AddLabel(view, "lblCot" + std::to_string(i), {-390.f + 130.f * static_cast<float>(i), 225, 0},
             kHeads[i], 20, 5)
        .set_color({1, 0.84f, 0.25f, 1});
  }
  Object& list = Node(view, "listLichSu");
  // Depth 72 lifts the list over the panel's own 70 and keeps it under the toast at 80.
  popup_layout::ScrollArea(list, kDepth + 2, Vec2{kRowWidth, 420}, Vec2{0, -20});
  b.Wire(&game.listLichSu, "PanelLichSu/listLichSu");
  auto& none = AddLabel(view, "lblkcolichsu", {0, 60, 0},
                        platform::ui::Localize("khongcolichsutaixiu"), 24, 5);
  none.object().SetActive(false);
  b.Wire(&game.lblkcolichsu, "PanelLichSu/lblkcolichsu");
  b.Wire(&game.PanelLichSu, "PanelLichSu");
  view.SetActive(false);
}

void BuildRanking(TemplateBuilder& b, Object& root, Panel_GameTaiXiu& game) {
  Object& view = Node(root, "PanelXepHang");
  AddLabel(view, "lblTieuDe", {0, 290, 0}, "BẢNG XẾP HẠNG", 30, 5);
  BuildBack(view, game);
  Object& list = Node(view, "listXepHang");
  popup_layout::ScrollArea(list, kDepth + 2, Vec2{kRowWidth, 500}, Vec2{0, 0});
  // The rows get a node of their own inside the scroll area: a new reply clears and refills
  // gridLSTop, while the scroll position is reset on listXepHang.
  Object& rows = Node(list, "gridLSTop", {0, 205, 0});
  auto& grid = rows.AddComponent<platform::ui::Grid>();
  // One cell per line makes the grid a single column. A step of 72 against a row background 66
  // high leaves a gap of 6 between rows.
  grid.max_per_line = 1;
  grid.cell_width = kRowWidth;
  grid.cell_height = 72;
  grid.pivot = platform::ui::Pivot::kTop;
  // The grid is built switched off; ThietLapXepHangTaiXiu enables it and calls Reposition after
  // the rows are made.
  grid.set_enabled(false);
  b.Wire(&game.listXepHang, "PanelXepHang/listXepHang");
  b.Wire(&game.gridLSTop, "PanelXepHang/listXepHang/gridLSTop");
  auto& none = AddLabel(view, "lblkcoxephang", {0, 60, 0},
                        platform::ui::Localize("khongcoxephangtaixiu"), 24, 5);
  none.object().SetActive(false);
  b.Wire(&game.lblkcoxephang, "PanelXepHang/lblkcoxephang");
  b.Wire(&game.PanelXepHang, "PanelXepHang");
  view.SetActive(false);
}

void BuildHelp(TemplateBuilder& b, Object& root, Panel_GameTaiXiu& game) {
  Object& view = Node(root, "PanelTroGiup");
  AddLabel(view, "lblTieuDe", {0, 290, 0}, "HƯỚNG DẪN", 30, 5);
  BuildBack(view, game);
  auto& text = AddLabel(view, "lblNoiDung", {0, 200, 0}, kTroGiup, 24, 5);
  // With the anchor at the top and the height free to grow, the text runs downwards from y = 200.
  // The width of 900 is fixed, and 40 is just the starting height.
  text.set_raw_pivot(platform::ui::Pivot::kTop);
  text.set_overflow(platform::ui::Overflow::kResizeHeight);
  text.SetDimensions(900, 40);
  b.Wire(&game.PanelTroGiup, "PanelTroGiup");
  view.SetActive(false);
}

// The panel component is created first because the builders after it take its address for button
// handlers and wired fields.
void BuildPanel(TemplateBuilder& b) {
  Object& root = b.root();
  auto& game = root.AddComponent<Panel_GameTaiXiu>();
  AddPanel(root, kDepth);
  AddBackdrop(root);
  AddSprite(Node(root, "Frame"), "bg-popup", 1140, 700, 1);
  BuildMain(b, root, game);
  BuildHistory(b, root, game);
  BuildRanking(b, root, game);
  BuildHelp(b, root, game);
  // The close button hangs on the root rather than on Main, so it remains available in the
  // history, ranking and help views.
  AddButton(root, "btnDong", {530, 305, 0}, 64, 64, "X", Call(game, &Panel_GameTaiXiu::Close));

  // The flying gold change, in the amounts' coloured glyphs.
  auto& change = AddLabel(root, "lblGoldThayDoi", {0, -300, 0}, "", 40, 20);
  change.font = std::string(platform::ui::kColourGlyphFont);
  change.object().SetActive(false);
  b.Wire(&game.lblGoldThayDoi, "lblGoldThayDoi");

  // The toast is a panel of its own at depth 80, above the scroll areas at 72, so a message is not
  // covered by an open list. Its text shrinks to 680 by 60 inside a 700 by 70 background.
  Object& toast = Node(root, "PopupToast", {0, -20, 0});
  AddPanel(toast, kDepth + 10);
  AddSprite(Node(toast, "Nen"), "bg-toast", 700, 70, 1);
  auto& content = AddLabel(toast, "lblContent", {}, "", 24, 3);
  content.set_overflow(platform::ui::Overflow::kShrinkToFit);
  content.SetDimensions(680, 60);
  b.Wire(&game.lblContent, "PopupToast/lblContent");
  b.Wire(&game.PopupToast, "PopupToast");
  toast.SetActive(false);
}

// One template serves both lists: LS holds the history columns and XH the ranking entry, over a
// common background. Neither half is hidden here.
void BuildRow(TemplateBuilder& b) {
  Object& root = b.root();
  auto& row = root.AddComponent<ItemLS_XHTaiXiu>();
  AddSprite(Node(root, "Nen"), "bg-row", kRowWidth - 20, 66, 1);

  Object& history = Node(root, "LS");
  const char* kCols[] = {"lblIDVan",    "lblCuaDat", "lblSoGoldDat", "lblCuaVe",
                         "lblSoGoldAn", "lblTraVe",  "lblThoiGian"};
  // Entry i of kFields receives the label named by kCols[i], so the two arrays must keep the same
  // order and length.
  platform::engine::Ref<platform::ui::Label>* kFields[] = {
      &row.lblIDVan,    &row.lblCuaDat, &row.lblSoGoldDat, &row.lblCuaVe,
      &row.lblSoGoldAn, &row.lblTraVe,  &row.lblThoiGian};
  for (size_t i = 0; i < 7; ++i) {
    auto& label =
        AddLabel(history, kCols[i], {-390.f + 130.f * static_cast<float>(i), 0, 0}, "", 20, 3);
    // Labels are 124 wide in columns 130 apart, so a long amount or time shrinks instead of
    // running into its neighbour.
    label.set_overflow(platform::ui::Overflow::kShrinkToFit);
    label.SetDimensions(124, 28);
    b.Wire(kFields[i], std::string("LS/") + kCols[i]);
  }
  b.Wire(&row.LS, "LS");

  Object& ranking = Node(root, "XH");
  AddSprite(Node(ranking, "sprXepHangTo", {-400, 0, 0}), "cuptx1", 56, 56, 3);
  // Both rank marks occupy the same place. The rank number is a child of the small badge and
  // therefore disappears with it.
  Object& badge = Node(ranking, "sprXepHangNho", {-400, 0, 0});
  AddSprite(badge, "icon-badge", 40, 40, 3);
  AddLabel(badge, "lblXepHang", {}, "", 20, 4);
  // Raised a little, so that a smaller avatar moved down for the places after the third stays
  // inside its row.
  Object& holder = Node(ranking, "Ava", {-320, 5, 0});
  // The scaled node is separate from its holder, so resizing or moving it leaves the holder's
  // raise of 5 untouched.
  Object& scale = Node(holder, "scaleAva");
  popup_layout::Avatar(scale, {}, 52);
  Left(AddLabel(ranking, "lblUsername", {-260, 0, 0}, "", 24, 3));
  Left(AddLabel(ranking, "lblthanhtich", {150, 0, 0}, "", 24, 3)).set_color({1, 0.84f, 0.25f, 1});
  b.Wire(&row.XH, "XH");
  b.Wire(&row.sprXepHangTo, "XH/sprXepHangTo");
  b.Wire(&row.sprXepHangNho, "XH/sprXepHangNho");
  b.Wire(&row.lblXepHang, "XH/sprXepHangNho/lblXepHang");
  b.Wire(&row.scaleAva, "XH/Ava/scaleAva");
  // This path relies on popup_layout::Avatar creating a child named anhavarta under scaleAva.
  b.Wire(&row.anhavarta, "XH/Ava/scaleAva/anhavarta");
  b.Wire(&row.lblUsername, "XH/lblUsername");
  b.Wire(&row.lblthanhtich, "XH/lblthanhtich");
}

}  // namespace

// The names come from the same kTemplate constants that row creation uses, so registration and
// lookup cannot drift apart.
void RegisterTaiXiuTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(std::string(Panel_GameTaiXiu::kTemplate), BuildPanel);
  resources.RegisterTemplate(std::string(ItemLS_XHTaiXiu::kTemplate), BuildRow);
  // The dot template is shared with the dice tables and may be registered already; the test makes
  // the order of registration irrelevant.
  if (!resources.HasTemplate(table::kLichSuTaiXiuPrefab)) {
    table::RegisterLichSuPrefabTemplate(resources);
  }
}

}  // namespace lobby
