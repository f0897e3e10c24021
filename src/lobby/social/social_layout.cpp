// Layouts of the friend list, the mail box, the rankings, the top player's details, the
// invitation list and the top-player strip, and of their rows, in widget units of a 1280 by 720
// screen. Each popup dims the lobby behind it and sits in a frame with its title and a close
// button at the top right; lists are vertical scroll views whose rows drag them.
#include "lobby/social/social_layout.h"

#include "lobby/shell/layout_kit.h"
#include "lobby/shell/popup_layout.h"
#include "lobby/social/panel_ds_moi_choi.h"
#include "lobby/social/panel_ds_xep_hang.h"
#include "lobby/social/panel_friendlist.h"
#include "lobby/social/popup_thu_gui_nhan.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/layout.h"

namespace lobby {
namespace {

using namespace layout;
using popup_layout::Avatar;
using popup_layout::BoxedLabel;
using popup_layout::Popup;
using popup_layout::ScrollArea;
using platform::engine::TemplateBuilder;
using platform::ui::Vec2;

// Toggles of one group are exclusive: the friend rows, the mail tabs, the ranking tabs and the
// invitation tabs.
constexpr int kFriendRows = 3301;
// The groups have separate numbers because two of these screens can be open together: the friend
// list lies over the mail box, and picking a friend must not switch off the chosen mail tab.
constexpr int kMailTabs = 3302;
constexpr int kRankingTabs = 3303;
constexpr int kInviteTabs = 3304;

// A tab toggle of `group` with its caption.
platform::ui::Toggle& Tab(Object& parent, const std::string& name, Vec3 at,
                          const std::string& caption, int group, std::function<void()> on_tap) {
  // `at` is where the tab's left part begins.
  auto& toggle = AddTab(parent, name, {at.x + 78, at.y, at.z}, caption, false, 180);
  // The caller names the group, so the same helper serves the mail, ranking and invitation tabs;
  // choosing one tab then turns off the others of its own screen.
  toggle.group = group;
  // The change callback runs when a tab goes off as well as when it comes on. Going from one tab
  // to the next changes two toggles, and the value test lets the newly chosen one alone call
  // `on_tap`.
  toggle.on_change = [t = platform::engine::Ref<platform::ui::Toggle>(toggle), on_tap] {
    // The reference is tested first because it can read empty once the toggle is gone, and an
    // empty `on_tap` is skipped.
    if (t && t->value() && on_tap) on_tap();
  };
  return toggle;
}

// A row that can be tapped and drags its list.
void TappableRow(Object& root, int width, int height, const std::string& face) {
  // The background takes depth 1 so that the labels and icons the rows add at depth 3 and 4 are
  // drawn over it.
  AddSprite(root, face, width, height, 1);
  // The collider has the size of the background, so the whole face of the row takes the tap and
  // the drag; a 300 by 56 friend row can be touched anywhere on it.
  root.AddComponent<platform::ui::BoxCollider>(
      Vec3{}, Vec3{static_cast<float>(width), static_cast<float>(height), 0});
  root.AddComponent<platform::ui::DragScrollView>();
}

// --- Friends ---

void BuildItemBanBe(TemplateBuilder& b) {
  // The row is a toggle instead of a button because one friend stays selected while the details
  // are shown beside the list.
  Object& root = b.root();
  TappableRow(root, 300, 56, "bg-itemban");
  auto& toggle = root.AddComponent<platform::ui::Toggle>();
  toggle.group = kFriendRows;
  Object& on = Node(root, "sprOn", {-130, 0, 0});
  AddSprite(on, "icon-check", 16, 16, 3);
  on.SetActive(false);  // the online flag is not shown
  // Avatar gets no name here and the picture is wired below as "anhavarta". Rows whose field is
  // spelled "anhavatar" pass that name themselves, so the two spellings must not be mixed.
  Avatar(root, {-100, 0, 0}, 44);
  AddLabel(root, "lblUsernane", {20, 0, 0}, "", 22, 3);
  auto& item = root.AddComponent<ItemFriend>();
  // Selecting another friend also fires the row that goes off, so OnClick is called for the row
  // whose toggle is now on. Both references are tested because the row may be gone by then.
  toggle.on_change = [t = platform::engine::Ref<platform::ui::Toggle>(toggle),
                      row = platform::engine::Ref<ItemFriend>(item)] {
    if (t && t->value() && row) row->OnClick();
  };
  b.Wire(&item.lblUsernane, "lblUsernane");
  b.Wire(&item.sprOn, "sprOn");
  b.Wire(&item.anhavarta, "anhavarta");
  b.Wire(&item.togBB, "");
}

void BuildPopupDSBanBe(TemplateBuilder& b) {
  // Above the mail box (80, its list 81), whose friends button opens this list over it.
  Object& root = Popup(b.root(), 82, 980, 560, "Bạn bè");
  // The component is added before the buttons, since their tap handlers are bound to it while they
  // are built.
  auto& panel = root.AddComponent<Panel_Friendlist>();
  Object& list_area = Node(root, "ListArea", {-290, 0, 0});
  Object& list = Node(list_area, "Listbanbe");
  ScrollArea(list, 83, {320, 420});
  // The list view is 420 high, so its top edge is at 210. A 56 high row centred at 180 reaches
  // from 208 down to 152 and lies just inside it.
  Node(list, "gridListBanBe", {0, 180, 0});
  // Starts hidden, and hangs from ListArea beside the scroll view, so it neither scrolls nor
  // disappears with Listbanbe.
  AddLabel(list_area, "lblKhongCoBan", {}, "Bạn chưa có người bạn nào", 22, 3)
      .object()
      .SetActive(false);

  Object& info = Node(root, "InforNC", {170, 0, 0});
  Avatar(info, {-200, 150, 0}, 90);
  AddLabel(info, "lblUsername", {40, 150, 0}, "", 28, 3);
  // Names and captions are paired by index and the loop below runs over five of each, so a new
  // detail needs an entry in both arrays, a higher count and a Wire line.
  const char* names[] = {"lblUID", "lblLua", "lblSoVanChoi", "lblTiLeThang", "lblNgayOnlGanNhat"};
  const char* captions[] = {"ID:", "Vàng:", "Số ván:", "Tỉ lệ thắng:", "Online:"};
  float y = 80;
  // The lines step down by 44 from 80: 80, 36, -8, -52 and -96. The last one stays clear of the
  // button below, whose top edge is at -158.
  for (int i = 0; i < 5; ++i, y -= 44) {
    // The "cap" prefix keeps the fixed caption apart from the value label, so the path
    // "InforNC/lblUID" leads to the label that is filled in and not to its caption.
    AddLabel(info, std::string("cap") + names[i], {-130, y, 0}, captions[i], 22, 3);
    AddLabel(info, names[i], {110, y, 0}, "", 22, 3);
  }
  // Centred under the details: the private chat beside it is not offered.
  AddButton(info, "btnXoaBan", {-10, -190, 0}, 200, 64, "Hủy kết bạn",
            Call(panel, &Panel_Friendlist::ClickXoaBan));
  // Built without a tap handler and hidden, but still wired to the panel. Its left edge at 40 lies
  // over the delete button, which ends at 90, so showing it means moving one of them.
  Object& chat =
      AddButton(info, "btnChatRieng", {140, -190, 0}, 200, 64, "Nhắn tin", nullptr).object();
  chat.SetActive(false);
  AddButton(root, "btnDong", {450, 240, 0}, 64, 64, "X", Call(panel, &Panel_Friendlist::Close));

  // The paths repeat the node names and nesting built above. Renaming a node or moving it to
  // another parent means changing its path here too.
  b.Wire(&panel.gridListBanBe, "ListArea/Listbanbe/gridListBanBe");
  b.Wire(&panel.Listbanbe, "ListArea/Listbanbe");
  b.Wire(&panel.lblKhongCoBan, "ListArea/lblKhongCoBan");
  b.Wire(&panel.InforNC, "InforNC");
  b.Wire(&panel.anhavarta, "InforNC/anhavarta");
  b.Wire(&panel.lblUsername, "InforNC/lblUsername");
  b.Wire(&panel.lblUID, "InforNC/lblUID");
  b.Wire(&panel.lblLua, "InforNC/lblLua");
  b.Wire(&panel.lblSoVanChoi, "InforNC/lblSoVanChoi");
  b.Wire(&panel.lblTiLeThang, "InforNC/lblTiLeThang");
  b.Wire(&panel.lblNgayOnlGanNhat, "InforNC/lblNgayOnlGanNhat");
  b.Wire(&panel.btnChatRieng, "InforNC/btnChatRieng");
}

// --- Mail ---

void BuildItemThu(TemplateBuilder& b) {
  Object& root = b.root();
  TappableRow(root, 860, 110, "bg-itemban");
  auto& item = root.AddComponent<ItemThu>();
  // The title and the sender line shrink to one line, the text wraps and shrinks to two.
  using platform::ui::Overflow;
  BoxedLabel(root, "lblTieuDe", {-200, 30, 0}, 24, {400, 30}, Overflow::kShrinkToFit);
  BoxedLabel(root, "lblChuThich", {-200, 0, 0}, 18, {400, 24}, Overflow::kShrinkToFit);
  BoxedLabel(root, "lblNoiDung", {-100, -32, 0}, 20, {580, 48}, Overflow::kShrinkContent);
  // Read covers 200 to 320 and delete 335 to 425, which leaves a gap between them and ends just
  // inside the row's right edge at 430.
  AddButton(root, "btnDocThu", {260, 0, 0}, 120, 56, "Đọc", Call(item, &ItemThu::ClickDocThu));
  AddButton(root, "btnXoa", {380, 0, 0}, 90, 56, "Xóa", Call(item, &ItemThu::ClickXoa));
  // Has no tap handler and starts hidden; the row keeps a reference to it in btnXemTraThuong.
  Object& reward =
      AddButton(root, "btnXemTraThuong", {150, 0, 0}, 120, 56, "Nhận", nullptr).object();
  reward.SetActive(false);
  b.Wire(&item.lblTieuDe, "lblTieuDe");
  b.Wire(&item.lblChuThich, "lblChuThich");
  b.Wire(&item.lblNoiDung, "lblNoiDung");
  b.Wire(&item.btnXemTraThuong, "btnXemTraThuong");
}

void BuildPopupHopThu(TemplateBuilder& b) {
  // Depth 80 is paired with 81 for the list inside it. The same step of one is used by the friend
  // list (82 and 83) and the invitations (85 and 86), so a list is drawn over its own frame.
  Object& root = Popup(b.root(), 80, 1000, 600, "Hộp thư");
  auto& mail = root.AddComponent<Popup_ThuGuiNhan>();
  // Captures the component by reference, which is sound because the lambda is used up while this
  // function runs; the controls keep the result of Call and not this lambda.
  auto call = [&mail](void (Popup_ThuGuiNhan::*method)()) { return Call(mail, method); };
  // Positions of the tabs count from this node: at -380 they begin at -380, -160 and 60, and the
  // last one ends before the friends button, whose left edge is 310.
  Object& tabs = Node(root, "Tabs", {-380, 200, 0});
  Tab(tabs, "tabThuDaNhan", {0, 0, 0}, "Thư đến", kMailTabs,
      call(&Popup_ThuGuiNhan::ClickThuDaNhan));
  Tab(tabs, "tabThuDaGui", {220, 0, 0}, "Thư đã gửi", kMailTabs,
      call(&Popup_ThuGuiNhan::ClickThuDaGui));
  Tab(tabs, "tabSoanThu", {440, 0, 0}, "Soạn thư", kMailTabs,
      call(&Popup_ThuGuiNhan::CLickSoanThu));
  AddButton(root, "btnBanBe", {380, 200, 0}, 140, 56, "Bạn bè",
            call(&Popup_ThuGuiNhan::ClickBanBe));

  Object& list_area = Node(root, "PanelThu", {0, -40, 0});
  // The rows start at the scroll view's origin, the top edge of its clip region.
  Object& content = Node(Node(list_area, "Khung", {0, 200, 0}), "contentThu");
  // The offset moves the 400 high clip region down by half its height, so it runs from the
  // content's origin to 400 below it. In the popup that is from 160 (-40 + 200) down to -240.
  ScrollArea(content, 81, {900, 400}, {0, -200});
  Object& rows = Node(content, "ListThu", {0, 0, 0});
  // One column pinned at its top grows downwards from the clip's top edge, so a short list starts
  // at the top and is not centred; the padding adds vertical space only.
  auto& table = rows.AddComponent<platform::ui::Table>();
  table.columns = 1;
  table.pivot = platform::ui::Pivot::kTop;
  table.padding = {0, 4};
  // Placed beside the scroll view and not in it, so that hiding the list does not hide the message
  // that explains why it is empty.
  AddLabel(list_area, "lblKhongcothu", {}, "Không có thư", 24, 3).object().SetActive(false);

  // Takes the same place as PanelThu, so the two must not show together. It is switched off at the
  // end of its layout and the popup begins with the list.
  Object& write = Node(root, "contentSoanThu", {0, -40, 0});
  AddLabel(write, "capTieuDe", {-380, 120, 0}, "Tiêu đề", 22, 3);
  AddInput(write, "inputTieuDe", {60, 120, 0}, 700, "Tiêu đề");
  AddLabel(write, "capNoiDung", {-380, 40, 0}, "Nội dung", 22, 3);
  // The body is limited to 500 characters here; the title keeps whatever limit AddInput gives it.
  AddInput(write, "inputNoiDung", {60, 40, 0}, 700, "Nội dung").character_limit = 500;
  AddButton(write, "btnGuiThu", {-130, -120, 0}, 220, 64, "Gửi",
            call(&Popup_ThuGuiNhan::ClickGuiThu));
  AddButton(write, "btnHuyBo", {130, -120, 0}, 220, 64, "Hủy", call(&Popup_ThuGuiNhan::HuyBo));
  write.SetActive(false);
  AddButton(root, "btnDong", {460, 260, 0}, 64, 64, "X", call(&Popup_ThuGuiNhan::Close));

  b.Wire(&mail.tabThuDaNhan, "Tabs/tabThuDaNhan");
  b.Wire(&mail.tabThuDaGui, "Tabs/tabThuDaGui");
  b.Wire(&mail.tabSoanThu, "Tabs/tabSoanThu");
  // The paths below pass through "Khung", a node with no field of its own that holds the scroll
  // view at the top of the area.
  b.Wire(&mail.PanelThu, "PanelThu");
  b.Wire(&mail.contentThu, "PanelThu/Khung/contentThu");
  b.Wire(&mail.ListThu, "PanelThu/Khung/contentThu/ListThu");
  b.Wire(&mail.lblKhongcothu, "PanelThu/lblKhongcothu");
  b.Wire(&mail.contentSoanThu, "contentSoanThu");
  b.Wire(&mail.inputTieuDe, "contentSoanThu/inputTieuDe");
  b.Wire(&mail.inputNoiDung, "contentSoanThu/inputNoiDung");
}

// --- Rankings ---

void BuildItemXepHang(TemplateBuilder& b) {
  Object& root = b.root();
  TappableRow(root, 820, 70, "bg-itemban");
  auto& item = root.AddComponent<ItemXepHang>();
  // Cup and badge share the spot at -360 and are both built visible, so whoever fills the row has
  // to hide one of them.
  Object& cup = Node(root, "sprXepHangTo", {-360, 0, 0});
  AddSprite(cup, "cuptx1", 56, 56, 3);
  Object& badge = Node(root, "sprXepHangNho", {-360, 0, 0});
  AddSprite(badge, "icon-badge", 44, 44, 3);
  // A child of the badge, so the rank number disappears together with it; its path therefore
  // starts with "sprXepHangNho/".
  AddLabel(badge, "lblXepHang", {}, "", 24, 4);
  Avatar(root, {-280, 0, 0}, 56, "anhavatar");
  AddLabel(root, "lblUsername", {-100, 0, 0}, "", 24, 3);
  AddLabel(root, "lblthanhtich", {250, 0, 0}, "", 24, 3);
  Object& level = Node(root, "sprLevel", {-200, 0, 0});
  AddSprite(level, "Level0", 40, 40, 3);
  // Hidden until the row is filled, so the placeholder sprite "Level0" does not show as a player's
  // level.
  level.SetActive(false);
  b.Wire(&item.sprXepHangTo, "sprXepHangTo");
  b.Wire(&item.sprXepHangNho, "sprXepHangNho");
  b.Wire(&item.lblXepHang, "sprXepHangNho/lblXepHang");
  b.Wire(&item.anhavatar, "anhavatar");
  b.Wire(&item.lblUsername, "lblUsername");
  b.Wire(&item.lblthanhtich, "lblthanhtich");
  b.Wire(&item.sprLevel, "sprLevel");
}

void BuildPopupDSXepHang(TemplateBuilder& b) {
  Object& root = Popup(b.root(), 80, 920, 600, "Xếp hạng");
  auto& panel = root.AddComponent<Panel_DSXepHang>();
  Tab(root, "toggleDaiGia", {-300, 200, 0}, "Đại gia", kRankingTabs,
      Call(panel, &Panel_DSXepHang::ClickLayDSDaiGia));
  Tab(root, "toggDoi", {60, 200, 0}, "Đổi thưởng", kRankingTabs,
      Call(panel, &Panel_DSXepHang::ClickLayDSDoiThuong));
  Object& content = Node(root, "ListContent", {0, -40, 0});
  ScrollArea(content, 81, {840, 420});
  // The clip region is 420 high with its top edge at 210. A 70 high row centred at 175 reaches
  // exactly from 210 to 140.
  Object& rows = Node(content, "gridLSTop", {0, 175, 0});
  auto& grid = rows.AddComponent<platform::ui::Grid>();
  // Lines are filled sideways, but with one cell per line each new row starts below the last,
  // which gives a vertical list. Cells of 76 around rows of 70 leave a gap of 6.
  grid.arrangement = platform::ui::GridArrangement::kHorizontal;
  grid.max_per_line = 1;
  grid.cell_width = 820;
  grid.cell_height = 76;
  grid.pivot = platform::ui::Pivot::kTop;
  AddButton(root, "btnBack", {420, 260, 0}, 64, 64, "X", Call(panel, &Panel_DSXepHang::clickBack));
  b.Wire(&panel.toggleDaiGia, "toggleDaiGia");
  b.Wire(&panel.toggDoi, "toggDoi");
  b.Wire(&panel.ListContent, "ListContent");
  b.Wire(&panel.gridLSTop, "ListContent/gridLSTop");
}

void BuildPanelTTTop(TemplateBuilder& b) {
  // Depth 90 puts the details over the ranking popup at 80 and its list at 81, so both can stay
  // open underneath.
  Object& root = Popup(b.root(), 90, 640, 420, "Thông tin");
  auto& panel = root.AddComponent<Panel_ThongTinTop>();
  Avatar(root, {-180, 20, 0}, 140);
  AddLabel(root, "lblUsername", {80, 90, 0}, "", 28, 3);
  AddLabel(root, "lblUID", {80, 40, 0}, "", 22, 3);
  AddLabel(root, "lblLua", {80, -10, 0}, "", 24, 3);
  AddLabel(root, "lblPhuongTien", {80, -60, 0}, "", 22, 3);
  AddSprite(Node(root, "sprLevel", {-180, -120, 0}), "LevelTB0", 64, 64, 3);
  AddButton(root, "btnDong", {290, 180, 0}, 64, 64, "X", Call(panel, &Panel_ThongTinTop::Close));
  b.Wire(&panel.anhavarta, "anhavarta");
  b.Wire(&panel.lblUsername, "lblUsername");
  b.Wire(&panel.lblUID, "lblUID");
  b.Wire(&panel.lblLua, "lblLua");
  b.Wire(&panel.lblPhuongTien, "lblPhuongTien");
  b.Wire(&panel.sprLevel, "sprLevel");
}

void BuildItemTop(TemplateBuilder& b) {
  Object& root = b.root();
  TappableRow(root, 150, 60, "bg-itemban");
  auto& item = root.AddComponent<ItemTop>();
  // A plain button and not a toggle: a tap on a strip row reports itself and leaves no row
  // selected.
  root.AddComponent<platform::ui::Button>().on_click = Call(item, &ItemTop::OnClick);
  Avatar(root, {-50, 0, 0}, 40, "anhavatar");
  // Set 18 below the avatar's centre, so it overlaps the picture's lower half; depth 4 also places
  // it over the labels at 3.
  AddSprite(Node(root, "sprLevel", {-50, -18, 0}), "Level0", 40, 40, 4);
  AddLabel(root, "lblUsername", {18, 12, 0}, "", 18, 3);
  AddLabel(root, "lblsoxu", {18, -14, 0}, "", 16, 3);
  b.Wire(&item.anhavatar, "anhavatar");
  b.Wire(&item.sprLevel, "sprLevel");
  b.Wire(&item.lblUsername, "lblUsername");
  b.Wire(&item.lblsoxu, "lblsoxu");
}

// --- Invitations ---

void BuildMoiBanBeItem(TemplateBuilder& b) {
  Object& root = b.root();
  AddSprite(root, "bg-itemban", 400, 70, 1);
  root.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{400, 70, 0});
  root.AddComponent<platform::ui::DragScrollView>();
  auto& item = root.AddComponent<ItemMoiChoi>();
  // This toggle gets no group, unlike the friend rows, so several players can be ticked for one
  // invitation.
  auto& toggle = root.AddComponent<platform::ui::Toggle>();
  Object& check = Node(root, "check", {170, 0, 0});
  // The toggle shows and hides this sprite with its value, so the tick needs no code of its own.
  toggle.active_sprite = &AddSprite(check, "icon-check", 32, 32, 4);
  // Bound without a test of the value: ClickItem runs both when the row is ticked and when the
  // tick is removed.
  toggle.on_change = Call(item, &ItemMoiChoi::ClickItem);
  Avatar(root, {-160, 0, 0}, 52);
  AddLabel(root, "lblName", {-20, 14, 0}, "", 22, 3);
  AddLabel(root, "lblMoney", {-20, -16, 0}, "", 20, 3);
  b.Wire(&item.lblName, "lblName");
  b.Wire(&item.lblMoney, "lblMoney");
  b.Wire(&item.anhavarta, "anhavarta");
  b.Wire(&item.togChon, "");
}

}  // namespace

// Builds into an object of the lobby scene and not into a template root, so the wire paths need
// the panel's own path in front: the list is found at `at` + "/scroll/ListMoiChoi".
void BuildPanelDSMoiChoi(TemplateBuilder& b, Object& panel, const std::string& at) {
  Popup(panel, 85, 920, 600, "Mời chơi");
  auto& list = panel.AddComponent<Panel_DSMoiChoi>();
  auto call = [&list](void (Panel_DSMoiChoi::*method)()) { return Call(list, method); };
  Tab(panel, "togBanBe", {-300, 200, 0}, "Bạn bè", kInviteTabs,
      call(&Panel_DSMoiChoi::ClickTabBanBe));
  Tab(panel, "togNC", {0, 200, 0}, "Người chơi", kInviteTabs,
      call(&Panel_DSMoiChoi::ClickTabNguoiChoi));
  // Has no group, so it stays independent of the two tabs beside it, and its handler runs for
  // ticking and for clearing.
  auto& all = AddToggle(panel, "togChonTatCa", {250, 200, 0}, "Chọn tất cả", false);
  all.on_change = call(&Panel_DSMoiChoi::ClickChonTatCa);
  Object& content = Node(panel, "scroll", {0, -10, 0});
  ScrollArea(content, 86, {840, 360});
  // Two columns 420 apart have their centres at -210 and 210 and fill the 840 wide view. The first
  // row, 70 high at 145, touches the clip's top edge at 180.
  Object& rows = Node(content, "ListMoiChoi", {-210, 145, 0});
  auto& grid = rows.AddComponent<platform::ui::Grid>();
  grid.max_per_line = 2;
  grid.cell_width = 420;
  grid.cell_height = 80;
  AddLabel(panel, "lblkcoai", {0, -10, 0}, "Không có ai", 24, 3).object().SetActive(false);
  AddButton(panel, "btnMoiChoi", {-130, -240, 0}, 220, 64, "Mời",
            call(&Panel_DSMoiChoi::ClickMoiChoi));
  AddButton(panel, "btnBoQua", {130, -240, 0}, 220, 64, "Bỏ qua",
            call(&Panel_DSMoiChoi::ClickBoQua));
  b.Wire(&list.togBanBe, at + "/togBanBe");
  b.Wire(&list.togNC, at + "/togNC");
  b.Wire(&list.togChonTatCa, at + "/togChonTatCa");
  b.Wire(&list.scroll, at + "/scroll");
  b.Wire(&list.ListMoiChoi, at + "/scroll/ListMoiChoi");
  b.Wire(&list.lblkcoai, at + "/lblkcoai");
  // The panel exists as soon as the scene does, so it has to start hidden; it comes last, when the
  // children are built and wired.
  panel.SetActive(false);
}

// The strip has no scroll view and stays visible. Rows 64 apart starting at 160 fit six times on
// the 440 high background: the sixth ends at -190, while a seventh would cross the lower edge at
// -220.
void BuildPanelTopNguoiChoi(TemplateBuilder& b, Object& panel, const std::string& at) {
  AddSprite(Node(panel, "Nen"), "bg-notify", 160, 440, 1);
  AddLabel(panel, "lblTitle", {0, 200, 0}, "Top", 24, 3);
  auto& strip = panel.AddComponent<PanelTopNguoiChoi>();
  Object& rows = Node(panel, "gridTop", {0, 160, 0});
  auto& grid = rows.AddComponent<platform::ui::Grid>();
  grid.max_per_line = 1;
  grid.cell_width = 150;
  grid.cell_height = 64;
  grid.pivot = platform::ui::Pivot::kTop;
  b.Wire(&strip.gridTop, at + "/gridTop");
}

// Each builder is registered under its class's kTemplate, so creating a row or popup by that
// constant finds the matching layout. This must run before the first of them is created; the two
// panels built into the scene are not registered.
void RegisterSocialTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(std::string(ItemFriend::kTemplate), BuildItemBanBe);
  resources.RegisterTemplate(std::string(Panel_Friendlist::kTemplate), BuildPopupDSBanBe);
  resources.RegisterTemplate(std::string(ItemThu::kTemplate), BuildItemThu);
  resources.RegisterTemplate(std::string(Popup_ThuGuiNhan::kTemplate), BuildPopupHopThu);
  resources.RegisterTemplate(std::string(ItemXepHang::kTemplate), BuildItemXepHang);
  resources.RegisterTemplate(std::string(Panel_DSXepHang::kTemplate), BuildPopupDSXepHang);
  resources.RegisterTemplate(std::string(Panel_ThongTinTop::kTemplate), BuildPanelTTTop);
  resources.RegisterTemplate(std::string(ItemTop::kTemplate), BuildItemTop);
  resources.RegisterTemplate(std::string(ItemMoiChoi::kTemplate), BuildMoiBanBeItem);
}

}  // namespace lobby
