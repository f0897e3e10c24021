// Layouts of the lobby's notices, in widget units of a 1280 by 720 screen: the events popup and
// its rows, the instant notice, the floating dice button, the gift-code popups and the help
// popups. Each popup dims the screen behind it with a backdrop that takes the taps, so nothing
// under it answers while it is up.
#include <string>

#include "lobby/notices/nut_tai_xiu.h"
#include "lobby/notices/popup_luat_choi_game.h"
#include "lobby/notices/popup_sd_gift_code.h"
#include "lobby/notices/popup_sk_game.h"
#include "lobby/notices/popup_tb_tuc_thoi.h"
#include "lobby/shell/layout_kit.h"
#include "lobby/shell/popup_layout.h"
#include "platform/localization/localization.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/layout.h"
#include "platform/ui/panel.h"

namespace lobby {

// Declared ahead of the unnamed namespace and defined after it, so both have external linkage and
// other sources can call them.
void BuildPopupTBTucThoi(platform::engine::TemplateBuilder& b, platform::engine::Object& panel,
                         const std::string& at);
void BuildTaiXiuButton(platform::engine::TemplateBuilder& b, platform::engine::Object& button,
                       const std::string& at);

namespace {

using namespace layout;
using platform::ui::Vec2;

// An empty `at` means the object is the template's root; joining it anyway would give a path with
// a leading slash. "Popups" and "Scroll" give "Popups/Scroll".
std::string Under(const std::string& at, const std::string& child) {
  return at.empty() ? child : at + "/" + child;
}

// The clip panel and the scroll view share the object `o`, so whatever should scroll has to be
// added as its child. Callers pass a depth one above their popup's own panel, as 401 over 400.
platform::ui::ScrollView& AddScroll(Object& o, Vec2 size, int depth) {
  auto& clip = AddPanel(o, depth);
  clip.clipping = platform::ui::Clipping::kSoftClip;
  clip.base_clip_size = size;
  auto& view = o.AddComponent<platform::ui::ScrollView>();
  view.movement = platform::ui::ScrollMovement::kVertical;
  view.disable_drag_if_fits = true;
  return view;
}

// A label that wraps at `width` and grows downwards with its text: its position is its top, so a
// long text never climbs over what stands above it.
void Wrap(platform::ui::Label& label, int width) {
  label.set_raw_pivot(platform::ui::Pivot::kTop);
  label.set_overflow(platform::ui::Overflow::kResizeHeight);
  // The width is the wrapping limit; 30 is just the starting height, which the overflow mode lets
  // grow with the text.
  label.SetDimensions(width, 30);
}

// A popup's frame: its panel, the backdrop, the frame sprite and the title.
void Frame(Object& root, int depth, int width, int height, const std::string& title) {
  AddPanel(root, depth);
  AddBackdrop(root);
  AddSprite(Node(root, "Frame"), "bg-popup", width, height, 1);
  // The title's centre stays 40 below the frame's top edge at any height: a frame 600 high puts it
  // at y 260. The frame has depth 1 and the title 3, so contents need a depth above 1 to show over
  // the frame.
  AddLabel(root, "lblTitle", {0, static_cast<float>(height) / 2 - 40, 0}, title, 30, 3);
}

// --- Events ---

void BuildEventRow(platform::engine::TemplateBuilder& b) {
  Object& root = b.root();
  // The box covers y 20 down to -140 and gives the row an area for drags, which DragScrollView
  // passes on to the list.
  root.AddComponent<platform::ui::BoxCollider>(Vec3{0, -60, 0}, Vec3{760, 160, 0});
  root.AddComponent<platform::ui::DragScrollView>();
  auto& picture = Node(root, "ImageSk", {-320, -40, 0}).AddComponent<platform::ui::Texture>();
  picture.SetDimensions(80, 80);
  picture.set_depth(3);  // above the popup's frame, with the row's labels
  AddLabel(root, "lblTieuDe", {-40, 0, 0}, "", 26, 3);
  // The body wraps left of the row's button, which stands beside its last lines.
  auto& body = AddLabel(root, "lblNoiDung", {-80, -40, 0}, "", 22, 3);
  // Centred on x -80, a body 420 wide ends at 130, and the button 160 wide around 216 begins at
  // 136. A wider body would run under the button.
  Wrap(body, 420);
  // A starting place: -100 is what EventRow gives a row with a button and an empty body. The real
  // position depends on the height of the body text.
  AddSprite(Node(root, "linemo", {-115, -100, 0}), "line-event", 700, 2, 2);
  auto& item = root.AddComponent<ItemThongBaoSuKien>();
  // Built without a click handler, since what the button does depends on the notice the row will
  // show (see RowAction).
  AddButton(root, "btnSuDung", {216, -80, 0}, 160, 56, "", nullptr);
  // The button's own text is empty and this child label carries the caption, so that the row can
  // reach it through a wired field.
  AddLabel(*root.Find("btnSuDung"), "tenbutton", {}, "", 22, 6);
  // Paths run from the template's root through the node names given above. Renaming or moving a
  // node means changing its path here too.
  b.Wire(&item.lblTieuDe, "lblTieuDe");
  b.Wire(&item.lblNoiDung, "lblNoiDung");
  b.Wire(&item.linemo, "linemo");
  b.Wire(&item.ImageSk, "ImageSk");
  b.Wire(&item.btnSuDung, "btnSuDung");
  b.Wire(&item.tenbutton, "btnSuDung/tenbutton");
}

// --- Gift codes ---

void BuildGiftCodeRow(platform::engine::TemplateBuilder& b) {
  Object& root = b.root();
  AddSprite(root, "bg-itemgiftcode", 700, 90, 2);
  // The server's texts shrink to one line each, left of the receive button.
  using platform::ui::Overflow;
  // The boxes are 440 wide around x -120 and end at 100; the receive button begins at 190.
  popup_layout::BoxedLabel(root, "lblContent", {-120, 12, 0}, 24, {440, 30},
                           Overflow::kShrinkToFit);
  popup_layout::BoxedLabel(root, "lblNgayGui", {-120, -22, 0}, 18, {440, 24},
                           Overflow::kShrinkToFit);
  auto& item = root.AddComponent<ItemGiftcode>();
  // Bound to this row's own item, so a tap concerns the code of the row it was made on.
  AddButton(root, "btnNhan", {260, 0, 0}, 140, 56, platform::ui::Localize("nhanmagift"),
            Call(item, &ItemGiftcode::ClickNhan));
  b.Wire(&item.lblContent, "lblContent");
  b.Wire(&item.lblNgayGui, "lblNgayGui");
  b.Wire(&item.btnNhan, "btnNhan");
}

void BuildGiftCodePopup(platform::engine::TemplateBuilder& b) {
  Object& root = b.root();
  Frame(root, 400, 820, 520, platform::ui::Localize("tieudegiftcode"));
  auto& popup = root.AddComponent<Popup_SDGiftCode>();
  auto& enter =
      AddTab(root, "togNhap", {-222, 170, 0}, platform::ui::Localize("tabnhapma"), true);
  auto& list =
      AddTab(root, "togNhan", {138, 170, 0}, platform::ui::Localize("tabmadanhan"), false);
  // The shared group number makes the two tabs exclude each other. The events popup uses 30 for
  // its tabs, so the two sets stay independent.
  enter.group = list.group = 29;

  Object& typing = Node(root, "goNhap");
  AddInput(typing, "inputma", {-80, 40, 0}, 420, platform::ui::Localize("nhapmagift"));
  AddButton(typing, "btnDoiThuong", {230, 40, 0}, 180, 64, platform::ui::Localize("doimagift"),
            Call(popup, &Popup_SDGiftCode::ClickDoiThuong));
  AddButton(typing, "btnVaoFanpage", {0, -120, 0}, 260, 60, "Fanpage",
            Call(popup, &Popup_SDGiftCode::VaoFanpage));

  Object& received = Node(root, "goNhan");
  Object& area = Node(received, "Area", {0, 20, 0});
  AddScroll(area, {720, 300}, 401);
  Node(area, "scrollGC", {0, -83, 0});
  // A child of the received part, not of the scroll area, so it neither scrolls nor is clipped. It
  // starts hidden.
  AddLabel(received, "lblKcoGC", {0, 20, 0}, platform::ui::Localize("khongcogiftcode"), 24, 3)
      .object()
      .SetActive(false);
  // Hidden to agree with the tabs' starting values, where togNhap is on and togNhan is off.
  received.SetActive(false);

  // The tabs show their part; the received codes are asked for each time their tab is tapped.
  platform::engine::Ref<Object> typing_ref(typing), received_ref(received);
  // The handlers live in the toggles, so they capture Refs and test them; a handler that runs
  // after a part is gone then does nothing.
  platform::engine::Ref<Popup_SDGiftCode> self(popup);
  enter.on_change = [typing_ref, received_ref] {
    auto* toggle = platform::ui::Toggle::current();
    // A switch changes both tabs, and the one going off reports it as well. Only the one now on
    // may act, or the tab being left could bring its own part back.
    if (!toggle || !toggle->value()) return;
    if (typing_ref) typing_ref->SetActive(true);
    if (received_ref) received_ref->SetActive(false);
  };
  list.on_change = [typing_ref, received_ref, self] {
    auto* toggle = platform::ui::Toggle::current();
    if (!toggle || !toggle->value()) return;
    if (typing_ref) typing_ref->SetActive(false);
    // The part is made visible before the codes are asked for, so the reply fills a list that is
    // already active.
    if (received_ref) received_ref->SetActive(true);
    if (self) self->ClickGCNhan();
  };
  AddButton(root, "btnTat", {370, 220, 0}, 64, 64, "X", Call(popup, &Popup_SDGiftCode::ClickTat));
  b.Wire(&popup.inputma, "goNhap/inputma");
  b.Wire(&popup.btnVaoFanpage, "goNhap/btnVaoFanpage");
  b.Wire(&popup.lblKcoGC, "goNhan/lblKcoGC");
  b.Wire(&popup.togNhap, "togNhap");
  b.Wire(&popup.togNhan, "togNhan");
  b.Wire(&popup.scrollGC, "goNhan/Area/scrollGC");
}

void BuildRewardPopup(platform::engine::TemplateBuilder& b) {
  Object& root = b.root();
  // Depth 420 is above the gift-code popup's 400 and its list's 401, so the rewards show over them
  // when both are open.
  Frame(root, 420, 860, 480, platform::ui::Localize("NHANQUA"));
  auto& popup = root.AddComponent<Panel_DoiMaGiftCode>();
  AddSprite(Node(root, "aniNen", {0, 30, 0}), "ani-nen-qua", 700, 260, 1);
  for (int i = 1; i <= 3; ++i) {
    const std::string slot = "ItemPhanThuong" + std::to_string(i);
    // Slots 1, 2 and 3 start at x -270, 0 and 270, the places RewardSlots gives three rewards. For
    // one or two rewards it gives other places, so these hold only until a claim is shown.
    Object& item = Node(root, slot, {static_cast<float>(-270 + 270 * (i - 1)), 30, 0});
    AddSprite(Node(item, "phanthuong" + std::to_string(i)), "iconShop_Tien8", 150, 150, 3);
    AddLabel(item, "lbl" + std::to_string(i), {0, -100, 0}, "", 26, 4);
    // Each slot starts hidden, so a claim with fewer than three rewards leaves no empty picture
    // behind.
    item.SetActive(false);
  }
  AddLabel(root, "lblLyDo", {0, 150, 0}, "", 24, 3);
  AddButton(root, "goNhanQua", {0, -180, 0}, 240, 70, platform::ui::Localize("NHANQUA"),
            Call(popup, &Panel_DoiMaGiftCode::ClickNhanThuong));
  b.Wire(&popup.ItemPhanThuong1, "ItemPhanThuong1");
  b.Wire(&popup.ItemPhanThuong2, "ItemPhanThuong2");
  b.Wire(&popup.ItemPhanThuong3, "ItemPhanThuong3");
  b.Wire(&popup.phanthuong1, "ItemPhanThuong1/phanthuong1");
  b.Wire(&popup.phanthuong2, "ItemPhanThuong2/phanthuong2");
  b.Wire(&popup.phanthuong3, "ItemPhanThuong3/phanthuong3");
  b.Wire(&popup.lbl1, "ItemPhanThuong1/lbl1");
  b.Wire(&popup.lbl2, "ItemPhanThuong2/lbl2");
  b.Wire(&popup.lbl3, "ItemPhanThuong3/lbl3");
  b.Wire(&popup.aniNen, "aniNen");
  b.Wire(&popup.goNhanQua, "goNhanQua");
  b.Wire(&popup.lblLyDo, "lblLyDo");
}

// --- Rules and guides ---

void BuildRulesPopup(platform::engine::TemplateBuilder& b, bool top_up_guide) {
  // Serves two templates with the same nodes and wiring, so Popup_LuatChoiGame finds its fields
  // filled in both. They differ only in whether the top-up guide starts visible.
  Object& root = b.root();
  Frame(root, 410, 960, 560, "");
  auto& popup = root.AddComponent<Popup_LuatChoiGame>();
  Object& area = Node(root, "Area", {0, -10, 0});
  AddScroll(area, {880, 420}, 411);
  Object& content = Node(area, "scrool");
  auto& text = AddLabel(content, "lblContent", {0, 180, 0}, "", 22, 3);
  // The text is 840 wide in a clip of 880, which leaves 20 on each side. Its top at y 180 is 30
  // below the clip's upper edge at 210.
  Wrap(text, 840);
  content.AddComponent<platform::ui::DragScrollView>();
  Object& guide = Node(root, "ContentHDNap");
  AddLabel(guide, "lblHuongDan", {0, 60, 0}, platform::ui::Localize("noidunghuongdannap"), 24, 3);
  AddButton(guide, "btnNapLanDau", {0, -180, 0}, 260, 64, platform::ui::Localize("naplandau"),
            Call(popup, &Popup_LuatChoiGame::ClickNapLanDau));
  // The guide is built in both variants and merely hidden in the rules one, because the wiring
  // below needs the node to exist.
  guide.SetActive(top_up_guide);
  Object& notice = Node(root, "ContentTB");
  AddLabel(notice, "lblThongBao", {0, 0, 0}, platform::ui::Localize("thongbaonap"), 24, 3);
  notice.SetActive(false);
  AddButton(root, "btnDong", {440, 240, 0}, 64, 64, "X",
            Call(popup, &Popup_LuatChoiGame::ClickDong));
  // The node is called lblTitle because Frame names it, unlike the field it fills. The title is
  // built empty here, so the popup has to set it.
  b.Wire(&popup.lblTieuDe, "lblTitle");
  b.Wire(&popup.lblContent, "Area/scrool/lblContent");
  b.Wire(&popup.scrool, "Area/scrool");
  b.Wire(&popup.ContentHDNap, "ContentHDNap");
  b.Wire(&popup.ContentTB, "ContentTB");
}

void BuildGuidePopup(platform::engine::TemplateBuilder& b) {
  Object& root = b.root();
  Frame(root, 410, 900, 520, platform::ui::Localize("tieudehuongdan"));
  auto& popup = root.AddComponent<Panel_HuongDanGame>();
  auto& text =
      AddLabel(root, "lblNoiDung", {0, 40, 0}, platform::ui::Localize("noidunghuongdan"), 24, 3);
  // The text grows down from y 40 and the contact line stands at -160, so a translation has a
  // little under 200 units of height before the two meet.
  Wrap(text, 800);
  AddLabel(root, "lblTTLienHe", {0, -160, 0}, platform::ui::Localize("lienhehotro"), 22, 3);
  AddButton(root, "btnDong", {410, 220, 0}, 64, 64, "X",
            Call(popup, &Panel_HuongDanGame::ClickDong));
  b.Wire(&popup.lblTTLienHe, "lblTTLienHe");
}

}  // namespace

// Builds onto a panel inside a larger template instead of its own root, so the wired paths go
// through Under with `at`.
void BuildPopupSKGame(platform::engine::TemplateBuilder& b, Object& panel, const std::string& at) {
  Frame(panel, 300, 1000, 600, platform::ui::Localize("tieudesukien"));
  auto& popup = panel.AddComponent<Popup_SKGame>();
  // A row of the table ties a tab's node name, text key, position and click method together. The
  // names are used again for the badges and the wiring below.
  struct Tab {
    const char* name;
    const char* key;
    float x;
    void (Popup_SKGame::*click)();
  };
  const Tab tabs[] = {{"tabThongBao", "tabthongbao", -300, &Popup_SKGame::ClickThongBaoAll},
                      {"tabCaNhan", "tabcanhan", -40, &Popup_SKGame::ClickThongBaoCaNhan},
                      {"tabQuaTang", "tabquatang", 220, &Popup_SKGame::ClickThongBaoQuaTang}};
  for (const Tab& tab : tabs) {
    auto& toggle =
        AddTab(panel, tab.name, {tab.x + 78, 220, 0}, platform::ui::Localize(tab.key), tab.x < -200);
    toggle.group = 30;
    // Keeps one tab on at all times: tapping the current tab does not switch it off.
    toggle.option_can_be_none = false;
    // A tap asks the server for that list; the reply sets the tabs.
    auto& listener = platform::ui::EventListener::Get(toggle.object());
    // Hooked to the tap, not to the toggle's change. The reply also changes the toggles, and a
    // change handler would then send the request again.
    listener.on_click = Call(popup, tab.click);
  }
  // The unread counts sit on a badge at each tab's corner.
  for (const auto& [tab, count] :
       {std::pair{"tabCaNhan", "lblSluongTBCN"}, std::pair{"tabQuaTang", "lblSluongQuaTang"}}) {
    // Find needs the tabs to exist already, so this loop has to follow the one that builds them.
    Object& label = AddLabel(*panel.Find(tab), count, {90, 24, 0}, "", 18, 6).object();
    // The badge is a child of the count label, so hiding or showing the label takes the badge
    // along. Depth 5 keeps it behind the digits at 6.
    AddSprite(Node(label, "badge"), "icon-badge", 30, 30, 5);
    label.SetActive(false);
  }
  Object& area = Node(panel, "Scroll", {0, -10, 0});
  AddScroll(area, {900, 380}, 301);
  // The table hangs from its top at y 170, 20 below the clip's upper edge at 190, and grows
  // downwards as rows are added.
  auto& rows = Node(area, "GridEvent", {0, 170, 0}).AddComponent<platform::ui::Table>();
  rows.columns = 1;
  rows.pivot = platform::ui::Pivot::kTop;
  AddToggle(panel, "togKhongHienNua", {-420, -250, 0}, platform::ui::Localize("khonghiennua"),
            false);
  AddButton(panel, "btnMaThuong", {300, -250, 0}, 240, 60, platform::ui::Localize("mathuongthecao"),
            Call(popup, &Popup_SKGame::ClickMaThuong));
  AddButton(panel, "btnTat", {470, 270, 0}, 64, 64, "X", Call(popup, &Popup_SKGame::ClickTat));
  b.Wire(&popup.tabThongBao, Under(at, "tabThongBao"));
  b.Wire(&popup.tabCaNhan, Under(at, "tabCaNhan"));
  b.Wire(&popup.tabQuaTang, Under(at, "tabQuaTang"));
  b.Wire(&popup.togKhongHienNua, Under(at, "togKhongHienNua"));
  b.Wire(&popup.Scroll, Under(at, "Scroll"));
  b.Wire(&popup.GridEvent, Under(at, "Scroll/GridEvent"));
  b.Wire(&popup.lblSluongTBCN, Under(at, "tabCaNhan/lblSluongTBCN"));
  b.Wire(&popup.lblSluongQuaTang, Under(at, "tabQuaTang/lblSluongQuaTang"));
  panel.SetActive(false);
}

void BuildPopupTBTucThoi(platform::engine::TemplateBuilder& b, Object& panel,
                         const std::string& at) {
  // Depths 690 and 691 are far above those of the popups here (300 to 420), so the notice stays
  // readable while one is open.
  AddPanel(panel, 690);
  auto& notice = panel.AddComponent<Popup_TBTucThoi>();
  Object& box = Node(panel, "khung", {0, 310, 0});
  AddSprite(box, "bg-tbtucthoi", 700, 50, 1);
  // The strip is its own clip of 700 by 50, the size of its background, so text shows only while
  // it passes over the strip.
  auto& clip = AddPanel(box, 691);
  clip.clipping = platform::ui::Clipping::kSoftClip;
  clip.base_clip_size = {700, 50};
  // 350 is half the strip's width, which places the empty label at the right edge of the clip.
  AddLabel(box, "lblContent", {350, 0, 0}, "", 24, 2);
  b.Wire(&notice.khung, Under(at, "khung"));
  b.Wire(&notice.lblContent, Under(at, "khung/lblContent"));
  panel.SetActive(false);
}

void BuildTaiXiuButton(platform::engine::TemplateBuilder& b, Object& button,
                       const std::string& at) {
  auto& panel = AddPanel(button, 80);
  // The sorting order comes from NutTaiXiu, so the button's place among the panels does not rest
  // on depth 80 alone.
  panel.sorting_order = NutTaiXiu::kSortingOrder;
  AddSprite(button, "btn-taixiu", 110, 110, 1);
  // The same 110 by 110 as the sprite, so the area that takes touches matches what is drawn.
  button.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{110, 110, 0});
  auto& nut = button.AddComponent<NutTaiXiu>();
  AddSprite(Node(button, "donghoTaiXiu", {0, 20, 0}), "icon-dongho", 40, 40, 2);
  // At depth 0 this sprite lies behind the button at 1, and being 140 wide against 110 it shows as
  // a rim around it.
  AddSprite(Node(button, "vongsangtaixiu"), "vongsang", 140, 140, 0).object().SetActive(false);
  AddLabel(button, "lblDemNguocTaiXiu", {0, -10, 0}, "", 30, 3);
  // The button starts with its clock and countdown label. This backdrop, the sprites over it and
  // the money label are hidden until they are switched on.
  AddSprite(Node(button, "nenketquaTaiXiu"), "nen-ketqua", 110, 110, 2).object().SetActive(false);
  AddSprite(Node(button, "caican", {0, 10, 0}), "icon-caican", 50, 50, 3).object().SetActive(false);
  AddLabel(button, "lblnhacnhotaixiu", {0, -45, 0}, "", 18, 3);
  AddSprite(Node(button, "sprKetQuaTaiXiu"), "iconkqTai", 90, 90, 3).object().SetActive(false);
  AddLabel(button, "lblSoTienThayDoiTaiXiu", {0, 80, 0}, "", 22, 4).object().SetActive(false);
  b.Wire(&nut.donghoTaiXiu, Under(at, "donghoTaiXiu"));
  b.Wire(&nut.vongsangtaixiu, Under(at, "vongsangtaixiu"));
  b.Wire(&nut.lblDemNguocTaiXiu, Under(at, "lblDemNguocTaiXiu"));
  b.Wire(&nut.nenketquaTaiXiu, Under(at, "nenketquaTaiXiu"));
  b.Wire(&nut.caican, Under(at, "caican"));
  b.Wire(&nut.lblnhacnhotaixiu, Under(at, "lblnhacnhotaixiu"));
  b.Wire(&nut.sprKetQuaTaiXiu, Under(at, "sprKetQuaTaiXiu"));
  b.Wire(&nut.lblSoTienThayDoiTaiXiu, Under(at, "lblSoTienThayDoiTaiXiu"));
  // The panel sits on the button object itself, so its path is `at` with no child name.
  b.Wire(&nut.panel, at);
  // The resting limits: the screen's right and top edges, seen from the button's parent.
  Node(button, "Anchor", {638, 330, 0});
  b.Wire(&nut.Anchor, Under(at, "Anchor"));
  // Hidden last, once the nodes are built and wired; the button stays unseen until something
  // activates it.
  button.SetActive(false);
}

void RegisterEventTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(ItemThongBaoSuKien::kTemplate, BuildEventRow);
}

void RegisterGiftCodeTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(ItemGiftcode::kTemplate, BuildGiftCodeRow);
  resources.RegisterTemplate(Popup_SDGiftCode::kTemplate, BuildGiftCodePopup);
  resources.RegisterTemplate(Panel_DoiMaGiftCode::kTemplate, BuildRewardPopup);
}

void RegisterRulesTemplates(platform::engine::Resources& resources) {
  // The registered builder receives nothing but the TemplateBuilder, so a lambda for each template
  // fixes the flag that tells the two apart.
  resources.RegisterTemplate(
      Popup_LuatChoiGame::kTemplate,
      [](platform::engine::TemplateBuilder& b) { BuildRulesPopup(b, false); });
  resources.RegisterTemplate(
      Popup_LuatChoiGame::kTopUpGuideTemplate,
      [](platform::engine::TemplateBuilder& b) { BuildRulesPopup(b, true); });
  resources.RegisterTemplate(Panel_HuongDanGame::kTemplate, BuildGuidePopup);
}

}  // namespace lobby
