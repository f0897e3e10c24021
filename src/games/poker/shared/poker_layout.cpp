// Layout of the betting tables (1280 by 720 around the origin): the seats' area, the board cards'
// area (Poker), the chips' and pots' layer, the table clock in the middle, the action bar at the
// bottom right (fold, check, call, raise, all-in, the raise slider with its confirm button), the
// three auto toggles at the bottom left, the user's hand name above the user's seat (Poker,
// Xi To), the win banner and the dealer button (Poker) and the face-down choice (Xi To). The seats
// are the base seat with the bet panel, the fold mark, the small face-down cards (Poker, Lieng),
// the win amount and the hand type (Lieng, Xi To). "Pot_prefab" is a pot's plate and amount.
#include <string>

#include "core/ui/layout_kit.h"
#include "games/poker/lieng/ban_choi_lieng.h"
#include "games/poker/poker/ban_choi_poker.h"
#include "games/poker/poker/item_xo_so_chung_poker.h"
#include "games/poker/poker_templates.h"
#include "games/poker/xito/ban_choi_xi_to.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/chips/bang_tien_cuoc.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/effects/timers_layout.h"

namespace games::poker {

using namespace core::layout;
using platform::engine::TemplateBuilder;

namespace {

template <class Board>
Board& BuildBoard(TemplateBuilder& b) {
  Object& root = b.root();
  auto& board = root.AddComponent<Board>();
  AddPanel(root, 10);
  Node(root, "ListPlayerArea");
  AddPanel(Node(root, "ListCardsArea"), 12);
  Node(root, "ListCardChia");
  // The chips fly over the seats and lie over the bet panels.
  AddPanel(Node(root, "ListChipCuoc"), 25);
  b.Wire(&board.ListPlayerArea, "ListPlayerArea");
  b.Wire(&board.ListCardsArea, "ListCardsArea");
  b.Wire(&board.ListCardChia, "ListCardChia");
  b.Wire(&board.ListChipCuoc, "ListChipCuoc");

  table::BuildDongHoDemNguoc(b, Node(root, "dongHo"), "dongHo");
  b.Wire(&board.dongHo, "dongHo");

  // The action bar: the server's turn shows the buttons it allows.
  Object& bar = Node(root, "ThanhHanhDong", {0, -310, 0});
  AddPanel(bar, 30);
  struct Nut {
    const char* name;
    const char* caption;
    float x;
    platform::engine::Ref<Object> BanChoi_Cuoc::*field;
    void (BanChoi_Cuoc::*click)();
  };
  const Nut nuts[] = {
      {"btnFold", "Bỏ", 170, &BanChoi_Cuoc::btnFold, &BanChoi_Cuoc::clickFold},
      {"btnCheck", "Xem", 300, &BanChoi_Cuoc::btnCheck, &BanChoi_Cuoc::clickCheck},
      {"btnCall", "Theo", 430, &BanChoi_Cuoc::btnCall, &BanChoi_Cuoc::clickCall},
      {"btnRaise", "Tố", 560, &BanChoi_Cuoc::btnRaise, &BanChoi_Cuoc::clickBtnCuoc},
      {"btnAllIn", "Tất tay", 430, &BanChoi_Cuoc::btnAllIn, &BanChoi_Cuoc::clickAllIn}};
  for (const Nut& nut : nuts) {
    AddButton(bar, nut.name, {nut.x, 0, 0}, 120, 56, nut.caption,
              Call<BanChoi_Cuoc>(board, nut.click))
        .object()
        .SetActive(false);
    b.Wire(&(board.*nut.field), std::string("ThanhHanhDong/") + nut.name);
  }
  Object& slider_bar = Node(bar, "BetSlider", {600, 200, 0});
  AddSprite(slider_bar, "bg-slider", 24, 300, 2);
  auto& fill = AddSprite(Node(slider_bar, "Foreground"), "fg-slider", 24, 300, 3);
  fill.type = platform::ui::SpriteType::kFilled;
  Object& thumb = Node(slider_bar, "Thumb");
  AddSprite(thumb, "thumb-slider", 44, 44, 4);
  slider_bar.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{44, 300, 0});
  auto& slider = slider_bar.AddComponent<platform::ui::Slider>();
  slider.foreground = &fill;
  slider.thumb = &thumb;
  AddLabel(slider_bar, "lblBetValue", {0, 170, 0}, "", 22, 5);
  AddButton(slider_bar, "btnHuySlider", {0, -180, 0}, 44, 44, "×",
            Call<BanChoi_Cuoc>(board, &BanChoi_Cuoc::clickCancelSlider));
  slider_bar.SetActive(false);
  b.Wire(&board.BetSlider, "ThanhHanhDong/BetSlider");
  b.Wire(&board.lblBetValue, "ThanhHanhDong/BetSlider/lblBetValue");
  AddButton(bar, "btnOkCuoc", {560, 70, 0}, 120, 56, "Đồng ý",
            Call<BanChoi_Cuoc>(board, &BanChoi_Cuoc::clickAcceptSlider))
      .object()
      .SetActive(false);
  b.Wire(&board.btnOkCuoc, "ThanhHanhDong/btnOkCuoc");
  // The amount to call rides on the call button: it leaves with it (no stray "0" above the
  // raise button once the turn offers no call).
  Object& call_button = *bar.Find("btnCall");
  AddLabel(call_button, "lblMoneyTheoCuoc", {0, 40, 0}, "", 20, 5);
  b.Wire(&board.lblMoneyTheoCuoc, "ThanhHanhDong/btnCall/lblMoneyTheoCuoc");

  Object& autos = Node(root, "goAuto", {-560, -250, 0});
  AddPanel(autos, 30);
  AddToggle(autos, "togAutoXem", {0, 40, 0}, "Tự xem", false).object().SetActive(false);
  AddToggle(autos, "togAutoTheo", {0, 0, 0}, "Tự theo", false).object().SetActive(false);
  AddToggle(autos, "togAutoBo", {0, -40, 0}, "Tự bỏ", false).object().SetActive(false);
  b.Wire(&board.goAuto, "goAuto");
  b.Wire(&board.togAutoXem, "goAuto/togAutoXem");
  b.Wire(&board.togAutoTheo, "goAuto/togAutoTheo");
  b.Wire(&board.togAutoBo, "goAuto/togAutoBo");
  return board;
}

void AddHandName(TemplateBuilder& b, BanChoi_Cuoc& board, Vec3 at) {
  Object& panel = Node(b.root(), "sptKQ", at);
  AddPanel(panel, 26);
  AddSprite(panel, "nendiemdenksao", 260, 44, 0);
  AddLabel(panel, "lblKQ", {}, "", 24, 2);
  panel.SetActive(false);
  b.Wire(&board.sptKQ, "sptKQ");
  b.Wire(&board.lblKQ, "sptKQ/lblKQ");
}

void BuildPoker(TemplateBuilder& b) {
  auto& board = BuildBoard<BanChoi_Poker>(b);
  Object& root = b.root();
  // The user's hand name lies right of the user's cards, clear of the win amount over the seat.
  AddHandName(b, board, {305, -170, 0});
  AddButton(root, "btnShowBai", {520, -230, 0}, 160, 56, "Show bài",
            Call<BanChoi_Poker>(board, &BanChoi_Poker::ClickShowBai))
      .object()
      .SetActive(false);
  b.Wire(&board.btnShowBai, "btnShowBai");
  // The winning hand's banner lies above the board, whose winning cards light up below it.
  Object& win = Node(root, "nenWin", {0, 150, 0});
  AddPanel(win, 40);
  AddSprite(win, " ", 380, 60, 0);
  AddLabel(win, "thongbaowin", {}, "", 28, 2);
  win.SetActive(false);
  b.Wire(&board.nenWin, "nenWin");
  b.Wire(&board.thongbaowin, "nenWin/thongbaowin");
  Object& dealer = Node(root, "sptDealer", {-32, 168, 0});
  AddPanel(dealer, 16);
  AddSprite(dealer, "icon-dealer", 36, 36, 0);
  dealer.SetActive(false);
  b.Wire(&board.sptDealer, "sptDealer");
}

// Lieng's quick bets stand above the action bar: one to four fifths of the user's gold.
void BuildLieng(TemplateBuilder& b) {
  auto& board = BuildBoard<BanChoi_Lieng>(b);
  // From 245 the four quick bets end inside the window's right edge (from 300 the last one
  // was cut by it).
  Object& quick = Node(b.root(), "CuocNhanh", {245, -240, 0});
  AddPanel(quick, 30);
  void (BanChoi_Lieng::*clicks[])() = {
      &BanChoi_Lieng::ClickCuoc1Phan5, &BanChoi_Lieng::ClickCuoc2Phan5,
      &BanChoi_Lieng::ClickCuoc3Phan5, &BanChoi_Lieng::ClickCuoc4Phan5};
  for (int k = 1; k <= 4; ++k) {
    AddButton(quick, "btnCuoc" + std::to_string(k) + "Phan5", {(k - 1) * 110.0f, 0, 0}, 100, 44,
              std::to_string(k) + "/5", Call<BanChoi_Lieng>(board, clicks[k - 1]));
  }
  quick.SetActive(false);
  b.Wire(&board.CuocNhanh, "CuocNhanh");
}

void BuildXiTo(TemplateBuilder& b) {
  auto& board = BuildBoard<BanChoi_XiTo>(b);
  // The user's hand name lies right of the user's seat, clear of the cards and their plate.
  AddHandName(b, board, {300, -200, 0});
  // The face-up choice lies beside the user's seat, clear of every seat's cards and the table
  // clock: the two dealt cards (the lit one stays face down), a tap on either sends it; its
  // clock at the corner.
  Object& choice = Node(b.root(), "panelTayBai", {370, -120, 0});
  AddPanel(choice, 35);
  AddSprite(choice, "nen-taybai", 320, 190, 0);
  AddLabel(choice, "lblTayBai", {0, 72, 0}, "Chọn lá bài úp", 20, 3);
  void (BanChoi_XiTo::*clicks[])() = {&BanChoi_XiTo::ClickChonBai1, &BanChoi_XiTo::ClickChonBai2};
  for (int k = 1; k <= 2; ++k) {
    const float x = k == 1 ? -55.f : 55.f;
    Object& glow = Node(choice, "viensangbai" + std::to_string(k), {x, -12, 0});
    AddSprite(glow, "hieuungchi", 86, 118, 1).set_color({1, 0.85f, 0.2f, 1});
    glow.SetActive(false);
    auto& card = AddButton(choice, "sprBai" + std::to_string(k), {x, -12, 0}, 74, 104, "",
                           Call<BanChoi_XiTo>(board, clicks[k - 1]));
    if (auto* face = card.object().GetComponent<platform::ui::Sprite>()) {
      face->set_sprite_name("Back");
      face->set_depth(2);
    }
    b.Wire(k == 1 ? &board.viensangbai1 : &board.viensangbai2,
           "panelTayBai/viensangbai" + std::to_string(k));
    b.Wire(k == 1 ? &board.sprBai1 : &board.sprBai2, "panelTayBai/sprBai" + std::to_string(k));
  }
  table::BuildDongHoDemNguoc(b, Node(choice, "donghoDemNgcTayBai", {132, 60, 0}),
                             "panelTayBai/donghoDemNgcTayBai");
  b.Wire(&board.donghoDemNgcTayBai, "panelTayBai/donghoDemNgcTayBai");
  choice.SetActive(false);
  b.Wire(&board.panelTayBai, "panelTayBai");
}

// The parts every betting seat has; `small_cards` small face-down card images (0 for Xi To).
template <class Seat>
Seat& BuildSeat(TemplateBuilder& b, int small_cards) {
  Object& root = b.root();
  auto& seat = root.AddComponent<Seat>();
  table::BuildNguoiChoiChinh(b, root, seat, "");
  // The sit-down sign of a betting seat opens the buy-in first.
  if (Object* sign = root.Find("goNgoiXuong")) {
    if (auto* button = sign->GetComponent<platform::ui::Button>()) {
      button->on_click = Call<NguoiChoi_Cuoc>(seat, &NguoiChoi_Cuoc::ClickMuaVaoNX);
    }
  }
  b.Wire(&seat.ScaleAva, "Avatar");
  b.Wire(&seat.ScaleTT, "InfosArea");

  Object& panel = Node(root, "BetPanel");
  auto& bet = panel.AddComponent<table::Panel_TienCuoc>();
  AddSprite(Node(panel, "nenBet"), "nen-cuoc", 120, 32, 10);
  AddLabel(panel, "lblBet", {-30, -3, 0}, "0", 20, 11);
  panel.SetActive(false);
  (void)bet;
  b.Wire(&seat.BetPanel, "BetPanel");
  b.Wire(&bet.nenBet, "BetPanel/nenBet");
  b.Wire(&bet.lblBet, "BetPanel/lblBet");

  AddSprite(Node(root, "sprBoBai", {0, 0, 0}), "icon-bobai", 90, 40, 12);
  root.Find("sprBoBai")->SetActive(false);
  b.Wire(&seat.sprBoBai, "sprBoBai");
  if (small_cards > 0) {
    Object& group = Node(root, "labai");
    for (int i = 0; i < small_cards; ++i) {
      const std::string name = "Bainho" + std::to_string(i + 1);
      AddSprite(Node(group, name, {10.f * static_cast<float>(i), 0, 0}), "Back", 30, 42, 7 + i);
      b.Wire(&seat.BaiNho[static_cast<size_t>(i)], "labai/" + name);
    }
    group.SetActive(false);
    b.Wire(&seat.labai, "labai");
  }
  auto& win = AddLabel(root, "lblWinMoney", {0, -65, 0}, "", 26, 20);
  win.set_support_encoding(true);
  win.font = std::string(platform::ui::kColourGlyphFont);  // the amount comes colour-encoded
  win.object().SetActive(false);
  b.Wire(&seat.lblWinMoney, "lblWinMoney");
  return seat;
}

void BuildPokerSeat(TemplateBuilder& b) { BuildSeat<NguoiChoi_Poker>(b, 2); }

void BuildLiengSeat(TemplateBuilder& b) {
  auto& seat = BuildSeat<NguoiChoi_Lieng>(b, 3);
  auto& label = AddLabel(b.root(), "lblDiem", {0, -35, 0}, "", 20, 16);
  AddSprite(Node(label.object(), "nendiem"), "nendiemdenksao", 110, 30, 15);
  label.object().SetActive(false);
  b.Wire(&seat.lblDiem, "lblDiem");
  b.Wire(&seat.nendiem, "lblDiem/nendiem");
}

void BuildXiToSeat(TemplateBuilder& b) {
  auto& seat = BuildSeat<NguoiChoi_XiTo>(b, 0);
  Object& plate = Node(b.root(), "sprNenKieuBai");
  AddSprite(plate, "nendiemdenksao", 265, 54, 14);
  AddLabel(plate, "lblKieuBai", {}, "", 22, 15);
  plate.SetActive(false);
  b.Wire(&seat.sprNenKieuBai, "sprNenKieuBai");
  b.Wire(&seat.lblKieuBai, "sprNenKieuBai/lblKieuBai");
}

void BuildPot(TemplateBuilder& b) {
  AddSprite(b.root(), "nen-pot", 80, 30, 20);
  AddLabel(b.root(), "lblPot", {}, "", 20, 21);
}

}  // namespace

void RegisterPokerTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(BanChoi_Poker::kTemplate, BuildPoker);
  resources.RegisterTemplate(BanChoi_Lieng::kTemplate, BuildLieng);
  resources.RegisterTemplate(BanChoi_XiTo::kTemplate, BuildXiTo);
  resources.RegisterTemplate(NguoiChoi_Poker::kTemplate, BuildPokerSeat);
  resources.RegisterTemplate(NguoiChoi_Lieng::kTemplate, BuildLiengSeat);
  resources.RegisterTemplate(NguoiChoi_XiTo::kTemplate, BuildXiToSeat);
  resources.RegisterTemplate(table::BoChipCuoc::kMauPot, BuildPot);
  RegisterItemXoSoChungPokerTemplate(resources);
}

}  // namespace games::poker
