// Layout of the Chan table "Chan_Board" (1280 by 720 around its origin): the stock plate and its
// count right of the top seat, the rule captions and the match id at the top right, the kitty area
// at the top left, the seats' area and the card area, the seat anchors "v1" to "v4" at the card
// areas of client seats 0 to 3, the action buttons at their slots under the user's hand, the stock
// and settings buttons, the calling panel with the cuoc board, the chiu panel, the special-cuoc
// animations and the three side views (stock, kitty, settings), each above everything with its
// own backdrop. Also the deal effect "Chan/HieuUngChiaBai" and the stock card
// "Chan/QuanBaiXuongCuoc".
#include "core/ui/layout_kit.h"
#include "games/chan/ban_choi_chan_moi.h"
#include "games/chan/panel_xuong_cuoc.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "table/effects/effects_layout.h"
#include "table/effects/hieu_ung_chia_bai.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"

namespace games::chan {

using namespace core::layout;
using platform::engine::Ref;
using platform::engine::TemplateBuilder;

namespace {

// Depths of the board's panels: cards over seats, buttons over cards, views over all.
constexpr int kDoSauBan = 10;
constexpr int kDoSauBai = 12;
constexpr int kDoSauNut = 25;
constexpr int kDoSauHieuUng = 30;
constexpr int kDoSauCuaSo = 500;
// Where the card area sits on the table (see BuildBoard).
constexpr Vec3 kGocVungBai{0, 55, 0};

Object& CuaSo(Object& root, const std::string& name, int width, int height) {
  Object& view = Node(root, name);
  AddPanel(view, kDoSauCuaSo);
  AddBackdrop(view);
  AddSprite(Node(view, "Frame"), "bg-popup", width, height, 1);
  view.SetActive(false);
  return view;
}

void BuildSideViews(TemplateBuilder& b, BanChoiChanMoi& board) {
  Object& root = b.root();
  // The stock view: two rows of cards.
  Object& noc = CuaSo(root, "PanelXemNoc", 900, 560);
  auto& xem_noc = noc.AddComponent<Panel_XemNoc>();
  AddLabel(noc, "lblTieuDe", {0, 240, 0}, "Nọc", 30, 3);
  for (const auto& [name, y] : {std::pair{"grid_tren", 180.0f}, std::pair{"grid_duoi", -60.0f}}) {
    auto& grid = Node(noc, name, {-330, y, 0}).AddComponent<platform::ui::Grid>();
    grid.cell_width = 60;
    grid.cell_height = 210;
    grid.max_per_line = 12;
  }
  b.Wire(&xem_noc.grid_tren, "PanelXemNoc/grid_tren");
  b.Wire(&xem_noc.grid_duoi, "PanelXemNoc/grid_duoi");
  AddButton(noc, "btnDong", {420, 250, 0}, 64, 64, "X", Call(xem_noc, &Panel_XemNoc::Tat));
  b.Wire(&board.PanelXemNoc, "PanelXemNoc");

  // The kitty view: five lines.
  Object& ga = CuaSo(root, "PanelXemGa", 600, 420);
  auto& xem_ga = ga.AddComponent<PanelXemGa>();
  AddLabel(ga, "lblTieuDe", {0, 170, 0}, "Gà", 30, 3);
  AddLabel(ga, "lblChiBachThu", {-120, 100, 0}, "Chì bạch thủ", 24, 3);
  AddLabel(ga, "sogachibachthu", {150, 100, 0}, "", 24, 3);
  AddLabel(ga, "lblGabachthuchi", {-120, 50, 0}, "", 24, 3);
  AddLabel(ga, "sogabachthuchi", {150, 50, 0}, "", 24, 3);
  AddLabel(ga, "bachdinhhaybachdinhtom", {-120, 0, 0}, "", 24, 3);
  AddLabel(ga, "lblBachDinhGa", {150, 0, 0}, "1 Gà", 24, 3);
  AddLabel(ga, "tamdohaytamdoleo", {-120, -50, 0}, "", 24, 3);
  AddLabel(ga, "lblTamDoGa", {150, -50, 0}, "1 Gà", 24, 3);
  b.Wire(&xem_ga.sogachibachthu, "PanelXemGa/sogachibachthu");
  b.Wire(&xem_ga.sogabachthuchi, "PanelXemGa/sogabachthuchi");
  b.Wire(&xem_ga.bachdinhhaybachdinhtom, "PanelXemGa/bachdinhhaybachdinhtom");
  b.Wire(&xem_ga.tamdohaytamdoleo, "PanelXemGa/tamdohaytamdoleo");
  b.Wire(&xem_ga.lblGabachthuchi, "PanelXemGa/lblGabachthuchi");
  AddButton(ga, "btnDong", {270, 180, 0}, 64, 64, "X", Call(xem_ga, &PanelXemGa::Tat));
  b.Wire(&board.panelXemGa, "PanelXemGa");

  // The settings popup: the rules and the kitty counts, OK and Cancel.
  Object& tl = CuaSo(root, "PanelThietLap", 760, 560);
  auto& thiet_lap = tl.AddComponent<ThietLapBanChoiChan>();
  AddLabel(tl, "lblTieuDe", {0, 240, 0}, "Thiết lập bàn chơi", 30, 3);
  struct Hop {
    const char* name;
    Vec3 at;
    const char* caption;
    int group;
    Ref<platform::ui::Toggle> ThietLapBanChoiChan::*field;
  };
  using T = ThietLapBanChoiChan;
  const Hop hops[] = {
      {"tog_chung", {-250, 180, 0}, "Chung", 11, &T::tog_chung},
      {"tog_luatga", {50, 180, 0}, "Luật gà", 11, &T::tog_luatga},
      {"tog_luatNangCao", {-250, 120, 0}, "Luật nâng cao", 0, &T::tog_luatNangCao},
      {"tog_luat41", {50, 120, 0}, "Ù 4-11", 0, &T::tog_luat41},
      {"tog_chibachthu1ga", {-250, 60, 0}, "Chì bạch thủ 1 gà", 12, &T::tog_chibachthu1ga},
      {"tog_chibachthu2ga", {50, 60, 0}, "Chì bạch thủ 2 gà", 12, &T::tog_chibachthu2ga},
      {"tog_bachthuchi_coga", {-250, 0, 0}, "Bạch thủ chi có gà", 13, &T::tog_bachthuchi_coga},
      {"tog_bachthuchi_kga", {50, 0, 0}, "Bạch thủ chi không gà", 13, &T::tog_bachthuchi_kga},
      {"tog_bachdinh", {-250, -60, 0}, "Bạch định", 14, &T::tog_bachdinh},
      {"tog_bachdinhtom", {50, -60, 0}, "Bạch định tôm", 14, &T::tog_bachdinhtom},
      {"tog_tamdo", {-250, -120, 0}, "Tám đỏ", 15, &T::tog_tamdo},
      {"tog_tamdoleo", {50, -120, 0}, "Tám đỏ lèo", 15, &T::tog_tamdoleo},
  };
  for (const Hop& hop : hops) {
    auto& toggle = AddToggle(tl, hop.name, hop.at, hop.caption, false);
    toggle.group = hop.group;
    b.Wire(&(thiet_lap.*hop.field), std::string("PanelThietLap/") + hop.name);
  }
  AddButton(tl, "btnDongY", {-120, -220, 0}, 180, 60, "Đồng ý", Call(thiet_lap, &T::DongY));
  AddButton(tl, "btnBoQua", {120, -220, 0}, 180, 60, "Bỏ qua", Call(thiet_lap, &T::BoQua));
  b.Wire(&board.panelThietLap, "PanelThietLap");
}

// The calling panel: the title and the countdown, the winner's cards in three grids, the summary
// of the call and the verdict, and under them the cuoc board shown to the winner only (a scroll
// view holding the grid of the 26 cuoc buttons).
void BuildXuongCuoc(TemplateBuilder& b, BanChoiChanMoi& board) {
  // Raised so that the call button below it stays clear.
  Object& xuong = Node(b.root(), "Panel_XuongCuoc", {0, 30, 0});
  AddPanel(xuong, kDoSauHieuUng);
  auto& panel = xuong.AddComponent<Panel_XuongCuoc>();
  AddSprite(Node(xuong, "Frame"), "bg-popup", 1120, 500, 1);
  // Right of the middle: the Chắn row of a full hand runs past the centre of its line.
  auto& title = AddLabel(xuong, "ten_nguoi_u", {270, 218, 0}, "", 26, 3);
  title.SetDimensions(500, 60);
  AddLabel(xuong, "lbldemnguocxuong", {500, 232, 0}, "", 30, 3);
  struct Hang {
    const char* name;
    const char* caption;
    Vec3 at;
    Ref<platform::ui::Grid> Panel_XuongCuoc::*field;
  };
  const Hang hangs[] = {{"grid_chan", "Chắn", {-430, 190, 0}, &Panel_XuongCuoc::grid_chan},
                        {"grid_ca", "Cạ", {-430, 75, 0}, &Panel_XuongCuoc::grid_ca},
                        {"grid_u", "Ù", {250, 75, 0}, &Panel_XuongCuoc::grid_u}};
  for (const Hang& h : hangs) {
    AddLabel(xuong, std::string("lbl_") + h.name, h.at + Vec3{-70, 0, 0}, h.caption, 24, 3);
    Object& o = Node(xuong, h.name, h.at);
    o.set_local_scale({0.5f, 0.5f, 1});
    auto& grid = o.AddComponent<platform::ui::Grid>();
    grid.cell_width = 60;
    grid.cell_height = 210;
    grid.pivot = platform::ui::Pivot::kLeft;
    b.Wire(&(panel.*h.field), std::string("Panel_XuongCuoc/") + h.name);
  }
  auto& summary = AddLabel(xuong, "lbl_tomtat", {0, 0, 0}, "", 26, 3);
  summary.SetDimensions(1000, 36);
  auto& called = AddLabel(xuong, "lbl_xuongCuoc", {0, -40, 0}, "", 26, 3);
  called.SetDimensions(1000, 36);
  auto& verdict = AddLabel(xuong, "lbl_Tien", {0, -80, 0}, "", 26, 3);
  verdict.SetDimensions(1000, 36);
  b.Wire(&panel.ten_nguoi_u, "Panel_XuongCuoc/ten_nguoi_u");
  b.Wire(&panel.lbldemnguocxuong, "Panel_XuongCuoc/lbldemnguocxuong");
  b.Wire(&panel.lbl_xuongCuoc, "Panel_XuongCuoc/lbl_xuongCuoc");
  b.Wire(&panel.lbl_Tien, "Panel_XuongCuoc/lbl_Tien");

  Object& bang = Node(xuong, "BangCuoc", {0, -150, 0});
  AddSprite(bang, "bg-bangcuoc", 1080, 190, 2);
  Object& cuon = Node(bang, "Cuon");
  auto& clip = AddPanel(cuon, kDoSauHieuUng + 1);
  clip.clipping = platform::ui::Clipping::kSoftClip;
  clip.base_clip_size = {1080, 190};
  auto& view = cuon.AddComponent<platform::ui::ScrollView>();
  view.movement = platform::ui::ScrollMovement::kVertical;
  view.disable_drag_if_fits = true;
  Object& nuts = Node(cuon, "grid_xuongcuoc", {-455, 66, 0});
  auto& grid = nuts.AddComponent<platform::ui::Grid>();
  grid.cell_width = 152;
  grid.cell_height = 44;
  grid.max_per_line = 7;
  b.Wire(&panel.grid_xuongcuoc, "Panel_XuongCuoc/BangCuoc/Cuon/grid_xuongcuoc");
  for (int i = 0; i < kSoCuoc; ++i) {
    const CauHinhNutCuoc& c = kCacNutCuoc[i];
    const std::string name = "btn_cuoc" + std::to_string(i);
    Object& o = Node(nuts, name,
                     {152.0f * static_cast<float>(i % 7), -44.0f * static_cast<float>(i / 7), 0});
    auto& nut = o.AddComponent<Btn_XuongCuoc>();
    nut.xuong_cuoc = c.cuoc;
    nut.MaxCount = c.max_count;
    AddCaption(o, c.caption, 146, 40, 20, 4);
    AddSprite(o, "btn-cuoc", 146, 40, 3);
    o.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{146, 40, 0});
    auto& button = o.AddComponent<platform::ui::Button>();
    button.on_click = Call(nut, &Btn_XuongCuoc::OnClick);
    b.Wire(&nut.panelXuongCuoc, "Panel_XuongCuoc");
    b.Wire(&nut.lbl_xuongcuoc, "Panel_XuongCuoc/lbl_tomtat");
  }
  xuong.SetActive(false);
  b.Wire(&board.panel_xuongCuoc, "Panel_XuongCuoc");
  b.Wire(&board.BangCuoc, "Panel_XuongCuoc/BangCuoc");
}

void BuildBoard(TemplateBuilder& b) {
  Object& root = b.root();
  auto& board = root.AddComponent<BanChoiChanMoi>();
  AddPanel(root, kDoSauBan);
  Node(root, "ListPlayerArea");
  // The hand fans out about (0, -190) of this area with its end cards pointing below level; the
  // area sits a little above the table's centre so that those cards stay on the screen. Only the
  // hand is laid out in this area's own units: the rows and flights take world places.
  Object& cards = Node(root, "ListCardsArea", kGocVungBai);
  AddPanel(cards, kDoSauBai);
  b.Wire(&board.ListPlayerArea, "ListPlayerArea");
  b.Wire(&board.ListCardsArea, "ListCardsArea");

  // The seat anchors the dealer-draw piles fan out to.
  const Vec3 anchors[] = {{0, -150, 0}, {430, 30, 0}, {0, 170, 0}, {-430, 30, 0}};
  for (int i = 0; i < 4; ++i) {
    Node(root, "v" + std::to_string(i + 1), anchors[i]);
  }

  Object& noc = Node(root, "DiaNoc", {300, 170, 0});
  AddSprite(noc, "dia-noc", 120, 120, 2);
  AddSprite(Node(noc, "Back"), "Back", 48, 110, 3);
  noc.SetActive(false);
  b.Wire(&board.DiaNoc, "DiaNoc");
  Object& count = Node(root, "SoQuanNoc", {300, 95, 0});
  AddLabel(count, "lbl_soquanbai_noc", {}, "", 26, 4);
  count.SetActive(false);
  b.Wire(&board.lbl_soquanbai_noc, "SoQuanNoc/lbl_soquanbai_noc");

  // The rule captions stand right of the drop-down banner's band (x -450 .. 450, y 130 .. 200),
  // so a notice such as "Hòa cả làng" never hides them.
  AddLabel(root, "lbl_luatcoBan", {540, 236, 0}, "", 22, 3);
  AddLabel(root, "lbl_luat41", {540, 208, 0}, "", 22, 3);
  AddLabel(root, "lblIDVan", {540, 264, 0}, "", 20, 3);
  b.Wire(&board.lbl_luatcoBan, "lbl_luatcoBan");
  b.Wire(&board.lbl_luat41, "lbl_luat41");
  b.Wire(&board.lblIDVan, "lblIDVan");

  // The kitty's mark lies on a child of the tap target, so that it draws as the mark it is, not
  // as a blank button face.
  Object& ga = Node(root, "go_ga", {-470, 250, 0});
  AddSprite(Node(ga, "icon"), "icon-ga", 60, 60, 3);
  ga.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{60, 60, 0});
  ga.AddComponent<platform::ui::Button>().on_click = Call(board, &BanChoiChanMoi::ClickXemGaDiem);
  AddLabel(ga, "lbl_tienga", {0, -45, 0}, "0", 22, 4);
  ga.SetActive(false);
  b.Wire(&board.go_ga, "go_ga");
  b.Wire(&board.lbl_tienga, "go_ga/lbl_tienga");

  Object& effects = Node(root, "QLHieuUngBan");
  table::BuildQuanLyHieuUngBan(b, effects, "QLHieuUngBan");
  b.Wire(&board.QLHieuUngBan, "QLHieuUngBan");

  // The action buttons, hidden until a turn shows them at their slots.
  Object& actions = Node(root, "Actions");
  AddPanel(actions, kDoSauNut);
  using B = BanChoiChanMoi;
  struct Nut {
    const char* name;
    const char* caption;
    Ref<Object> BanChoiChanMoi::*field;
    void (BanChoiChanMoi::*click)();
  };
  const Nut nuts[] = {
      {"btn_anbai", "Ăn", &B::btn_anbai, &B::ClickAnBai},
      {"btn_bocbai", "Bốc", &B::btn_bocbai, &B::ClickBocBai},
      {"btn_duoi", "Dưới", &B::btn_duoi, &B::ClickDuoi},
      {"btn_chiu", "Chíu", &B::btn_chiu, &B::ClickChiu},
      {"btn_baou", "Báo ù", &B::btn_baou, &B::ClickBaoU},
      {"btn_danhbai", "Đánh", &B::btn_danhbai, &B::ClickDanhBai},
      {"btn_tracua", "Trả cửa", &B::btn_tracua, &B::ClickTraCua},
      {"btn_bochiu", "Bỏ chíu", &B::btn_bochiu, &B::ClickBoQuaChiu},
      {"btn_bou", "Bỏ ù", &B::btn_bou, &B::ClickBoU},
      {"btn_chiuu", "Chíu ù", &B::btn_chiuu, &B::ClickChiuU},
  };
  for (const Nut& nut : nuts) {
    auto& button =
        AddButton(actions, nut.name, {520, -318, 0}, 110, 56, nut.caption, Call(board, nut.click));
    button.object().SetActive(false);
    b.Wire(&(board.*nut.field), std::string("Actions/") + nut.name);
  }
  auto& call = AddButton(actions, "btn_xuongcuoc", BanChoiChanMoi::kViTriNutXuongCuoc, 140, 56,
                         "Xướng", Call(board, &B::ClickXuongCuoc));
  call.object().SetActive(false);
  b.Wire(&board.btn_xuongcuoc, "Actions/btn_xuongcuoc");
  auto& stock = AddButton(actions, "btn_xemnoc", {-560, -250, 0}, 120, 56, "Xem nọc",
                          Call(board, &B::ClickXemNoc));
  stock.object().SetActive(false);
  b.Wire(&board.btn_xemnoc, "Actions/btn_xemnoc");
  auto& settings = AddButton(actions, "btn_thietlap", {-560, 180, 0}, 120, 56, "Thiết lập",
                             Call(board, &B::ClickThietLap));
  settings.object().SetActive(false);
  b.Wire(&board.btn_thietlap, "Actions/btn_thietlap");
  // Chat stays at hand beside the user's seat; the HUD's own chat group is hidden at this table.
  AddButton(actions, "btn_chat", {-560, -320, 0}, 120, 56, "Chat", Call(board, &B::ClickChat));

  BuildXuongCuoc(b, board);
  // The chiu panel: under its first child the caption, then the four cards of the chiu.
  Object& chiu = Node(root, "panel_chiu", {0, 60, 0});
  AddPanel(chiu, kDoSauHieuUng);
  AddSprite(chiu, "chiu", 420, 260, 2);
  Object& la = Node(chiu, "QuanChiu");
  AddLabel(la, "lblChiu", {0, 95, 0}, "Chíu", 30, 4);
  for (int i = 0; i < 4; ++i) {
    AddSprite(
        Node(la, "La" + std::to_string(i + 1), {-96.0f + 64.0f * static_cast<float>(i), -20, 0}),
        "Back", 55, 150, 3);
  }
  chiu.SetActive(false);
  b.Wire(&board.panel_chiu, "panel_chiu");

  // The special-cuoc animations and their caption.
  // In the calling panel's lower band, under the verdict's texts, which stay readable.
  Object& special = Node(root, "panelhieuUngXuongCuoc", {0, -125, 0});
  AddPanel(special, kDoSauHieuUng + 1);
  struct HieuUng {
    const char* name;
    Ref<platform::ui::SkeletalAnimation> BanChoiChanMoi::*field;
  };
  const HieuUng anims[] = {{"hieuUngCaLoiSanDinh", &BanChoiChanMoi::hieuUngCaLoiSanDinh},
                           {"hieuUngCaNhayManThuyen", &BanChoiChanMoi::hieuUngCaNhayManThuyen},
                           {"hieuUngChuaDoNatHoa", &BanChoiChanMoi::hieuUngChuaDoNatHoa},
                           {"hieuUngHoaRoiCuaPhat", &BanChoiChanMoi::hieuUngHoaRoiCuaPhat},
                           {"hieuUngNhaLauXeHoi", &BanChoiChanMoi::hieuUngNhaLauXeHoi}};
  for (const HieuUng& a : anims) {
    // The rig draws the whole animation: no picture of its own under it.
    Object& o = Node(special, a.name);
    auto& animation = o.AddComponent<platform::ui::SkeletalAnimation>();
    animation.skeleton_data = a.name;
    animation.animation_name = "animation";
    o.SetActive(false);
    b.Wire(&(board.*a.field), std::string("panelhieuUngXuongCuoc/") + a.name);
  }
  AddLabel(special, "lblTenCuocXuong", {0, -66, 0}, "", 30, 4);
  b.Wire(&board.lblTenCuocXuong, "panelhieuUngXuongCuoc/lblTenCuocXuong");
  special.SetActive(false);
  b.Wire(&board.panelhieuUngXuongCuoc, "panelhieuUngXuongCuoc");

  BuildSideViews(b, board);
}

// The deal effect: the dealer's two side piles and the main pile, then, raised 1 s after the
// effect shows, the four draw piles "1" to "4" under one turning group, and the flying card.
void BuildHieuUngChiaBai(TemplateBuilder& b) {
  Object& root = b.root();
  AddPanel(root, kDoSauHieuUng);
  auto& effect = root.AddComponent<table::HieuUngChiaBai>();
  auto& view = root.AddComponent<HienThiBaiChonLoc>();
  for (const auto& [name, x] :
       {std::pair{"left", -120.0f}, std::pair{"right", 120.0f}, std::pair{"main", 0.0f}}) {
    // Under the top seat's balance, above the four draw piles.
    AddSprite(Node(root, name, {x, 100, 0}), "Back", 48, 110, 2);
  }
  b.Wire(&effect.left, "left");
  b.Wire(&effect.right, "right");
  b.Wire(&effect.main, "main");
  b.Wire(&view.panelLeft, "left");
  b.Wire(&view.panelRight, "right");

  Object& flying = Node(root, "baiBocCai", {0, 260, 0});
  AddSprite(flying, "Back", 48, 110, 6);
  auto& flight = flying.AddComponent<platform::ui::TweenPosition>();
  flight.from = {0, 260, 0};
  flight.to = {0, 260, 0};
  flight.duration = BocCai::kThoiGianBay;
  flight.set_enabled(false);
  flying.SetActive(false);

  Object& group = Node(root, "CocBai", {0, -10, 0});
  auto& turn = group.AddComponent<platform::ui::TweenRotation>();
  turn.duration = BocCai::kThoiGianXoay;
  turn.set_enabled(false);
  effect.listBaiChia.resize(4);
  for (int i = 0; i < 4; ++i) {
    const std::string name = std::to_string(i + 1);
    Object& pile = Node(group, name, {-150.0f + 100.0f * static_cast<float>(i), 0, 0});
    AddSprite(pile, "Back", 48, 110, 3);
    pile.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{60, 120, 0});
    auto& boc = pile.AddComponent<BocCai>();
    auto& fan = pile.AddComponent<platform::ui::TweenPosition>();
    fan.duration = BocCai::kThoiGianXoe;
    fan.set_enabled(false);
    b.Wire(&boc.baiBocCai, "baiBocCai");
    b.Wire(&effect.listBaiChia[static_cast<size_t>(i)], "CocBai/" + name);
  }
  group.SetActive(false);
  b.Wire(&view.cocBai, "CocBai");
}

void BuildQuanBaiXuongCuoc(TemplateBuilder& b) { AddSprite(b.root(), "Back", 55, 203, 4); }

}  // namespace

void RegisterChanBoardTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(BanChoiChanMoi::kTemplate, BuildBoard);
  resources.RegisterTemplate(BanChoiChanMoi::kMauHieuUngChiaBai, BuildHieuUngChiaBai);
  resources.RegisterTemplate(Panel_XemNoc::kMauQuanBai, BuildQuanBaiXuongCuoc);
}

}  // namespace games::chan
