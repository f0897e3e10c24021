// Layout of the Xi Dach table (1280 by 720 around the origin): the seats' area, the cards drawn
// at half size (a card in the user's place at 1.45 of that, elsewhere at 1) and the chips above
// them; the table clock in the middle with its notice above it; along the bottom right the draw,
// stand, check and check-all buttons, and in their place the bet and cancel buttons; the bet
// panel with its slider, amount and confirm button right of the middle. The seat "XiDach_Player"
// is the base seat with its stake panel, total, hand-type board, money change and check marker.
#include <string>

#include "core/ui/layout_kit.h"
#include "games/xidach/ban_choi_ken_xi_dach.h"
#include "games/xidach/nguoi_choi_xi_dach.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/chips/bang_tien_cuoc.h"
#include "table/effects/timers_layout.h"
#include "table/nguoi_choi_chinh.h"

namespace xidach {

using namespace core::layout;
using platform::engine::TemplateBuilder;
using Object = platform::engine::Object;
using Vec3 = platform::engine::Vec3;

namespace {

// The cards' parent draws them at half their picture size.
constexpr float kTiLeBai = 0.5f;

void BuildButtons(TemplateBuilder& b, Object& root, BanChoi_KenXiDach& board) {
  Object& buttons = Node(root, "NutHanhDong");
  AddPanel(buttons, 30);
  auto button = [&](const char* name, Vec3 at, const char* caption,
                    void (BanChoi_KenXiDach::*click)(), platform::engine::Ref<Object>* field) {
    AddButton(buttons, name, at, 140, 56, caption, Call(board, click)).object().SetActive(false);
    b.Wire(field, std::string("NutHanhDong/") + name);
  };
  button("btnRutBai", {110, -305, 0}, "Rút bài", &BanChoi_KenXiDach::ClickRutBai, &board.btnRutBai);
  button("btnDang", {260, -305, 0}, "Dằng", &BanChoi_KenXiDach::ClickDang, &board.btnDang);
  button("btnXet", {410, -305, 0}, "Xét bài", &BanChoi_KenXiDach::ClickXet, &board.btnXet);
  button("btnXetHet", {560, -305, 0}, "Xét hết", &BanChoi_KenXiDach::ClickXetHet,
         &board.btnXetHet);
  button("btnCuocLai", {560, -305, 0}, "Đặt cược", &BanChoi_KenXiDach::ClickCuocLai,
         &board.btnCuocLai);
  button("btnHuyCuoc", {560, -305, 0}, "Hủy", &BanChoi_KenXiDach::ClickHuyCuoc,
         &board.btnHuyCuoc);
}

void BuildBets(TemplateBuilder& b, Object& root, BanChoi_KenXiDach& board) {
  // Between the user's seat and the right-hand seat.
  Object& panel = Node(root, "goDatCuoc", {170, -100, 0});
  AddPanel(panel, 31);
  AddSprite(Node(panel, "Background"), "nen-dat-cuoc", 400, 110, 0)
      .set_color({0.05f, 0.1f, 0.2f, 0.85f});
  panel.SetActive(false);
  b.Wire(&board.goDatCuoc, "goDatCuoc");

  Object& bar = Node(root, "BetSlider", {130, -100, 0});
  AddPanel(bar, 32);
  AddSprite(bar, "bg-slider", 300, 24, 2);
  auto& fill = AddSprite(Node(bar, "Foreground"), "fg-slider", 300, 24, 3);
  fill.type = platform::ui::SpriteType::kFilled;
  Object& thumb = Node(bar, "Thumb");
  AddSprite(thumb, "thumb-slider", 40, 40, 4);
  bar.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{300, 40, 0});
  auto& slider = bar.AddComponent<platform::ui::Slider>();
  slider.foreground = &fill;
  slider.thumb = &thumb;
  AddLabel(bar, "lblBetValue", {0, 36, 0}, "0", 26, 5);
  b.Wire(&board.lblBetValue, "BetSlider/lblBetValue");
  AddButton(bar, "btnOkCuoc", {200, 0, 0}, 90, 50, "Cược",
            Call(board, &BanChoi_KenXiDach::clickAcceptSlider))
      .object()
      .SetActive(false);
  b.Wire(&board.btnOkCuoc, "BetSlider/btnOkCuoc");
  bar.SetActive(false);
  b.Wire(&board.BetSlider, "BetSlider");
}

void BuildMiddle(TemplateBuilder& b, Object& root, BanChoi_KenXiDach& board) {
  table::BuildDongHoDemNguoc(b, Node(root, "donghoDemNgc"), "donghoDemNgc");
  b.Wire(&board.donghoDemNgc, "donghoDemNgc");
  // Above the clock: below it the user's stake panel stands.
  Object& notice = Node(root, "ThongBao", {0, 62, 0});
  AddPanel(notice, 28);
  auto& text = AddLabel(notice, "lblThongBao", {}, "", 26, 8);
  text.set_color({1, 0.9f, 0.4f, 1});
  text.object().SetActive(false);
  b.Wire(&board.lblThongBao, "ThongBao/lblThongBao");
}

void BuildBoard(TemplateBuilder& b) {
  Object& root = b.root();
  auto& board = root.AddComponent<BanChoi_KenXiDach>();
  AddPanel(root, 10);
  Node(root, "ListPlayerArea");
  Object& cards = Node(root, "ListCardsArea");
  cards.set_local_scale({kTiLeBai, kTiLeBai, 1});
  AddPanel(cards, 20);
  // The chips fly over the seats and lie over the stake panels.
  AddPanel(Node(root, "ListChipCuoc"), 25);
  b.Wire(&board.ListPlayerArea, "ListPlayerArea");
  b.Wire(&board.ListCardsArea, "ListCardsArea");
  b.Wire(&board.ListChipCuoc, "ListChipCuoc");
  BuildMiddle(b, root, board);
  BuildButtons(b, root, board);
  BuildBets(b, root, board);
}

void BuildSeat(TemplateBuilder& b) {
  Object& root = b.root();
  auto& seat = root.AddComponent<NguoiChoi_XiDach>();
  table::BuildNguoiChoiChinh(b, root, seat, "");
  Object& stake = Node(root, "BetPanel");
  auto& panel = stake.AddComponent<table::Panel_TienCuoc>();
  AddPanel(stake, 22);
  AddSprite(Node(stake, "nenBet"), "nen-tien-cuoc", 110, 30, 14).set_color({0, 0, 0, 0.6f});
  AddLabel(stake, "lblBet", {}, "", 20, 15).set_color({1, 0.9f, 0.3f, 1});
  b.Wire(&panel.nenBet, "BetPanel/nenBet");
  b.Wire(&panel.lblBet, "BetPanel/lblBet");
  stake.SetActive(false);
  b.Wire(&seat.BetPanel, "BetPanel");

  // The total and the type board draw above the cards.
  Object& total = Node(root, "Tong");
  AddPanel(total, 23);
  auto& points = AddLabel(total, "lblTongDiem", {}, "", 24, 4);
  points.set_color({1, 0.95f, 0.5f, 1});
  points.object().SetActive(false);
  b.Wire(&seat.lblTongDiem, "Tong/lblTongDiem");
  Object& type_root = Node(total, "sprNenKieuBai");
  AddSprite(type_root, "nendiemvangksao", 130, 36, 2);
  AddLabel(type_root, "lblKieuBai", {}, "", 22, 3);
  type_root.SetActive(false);
  b.Wire(&seat.sprNenKieuBai, "Tong/sprNenKieuBai");
  b.Wire(&seat.lblKieuBai, "Tong/sprNenKieuBai/lblKieuBai");

  auto& money = AddLabel(root, "lblWinMoney", {0, -65, 0}, "", 30, 25);
  money.font = std::string(platform::ui::kColourGlyphFont);
  money.object().SetActive(false);
  b.Wire(&seat.lblWinMoney, "lblWinMoney");

  // The check marker covers the picture: the banker taps the players he checks.
  Object& marker = Node(root, "goXet");
  AddPanel(marker, 24);
  AddSprite(marker, "icon-xet-bai", 110, 110, 2).set_color({1, 0.85f, 0.2f, 0.85f});
  AddLabel(marker, "lblXet", {}, "Xét", 26, 3).set_color({0.2f, 0.05f, 0, 1});
  marker.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{110, 110, 0});
  marker.AddComponent<platform::ui::Button>().on_click = Call(seat, &NguoiChoi_XiDach::ClickXet);
  marker.SetActive(false);
  b.Wire(&seat.goXet, "goXet");
}

}  // namespace

void RegisterXiDachTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(BanChoi_KenXiDach::kTemplate, BuildBoard);
  resources.RegisterTemplate(NguoiChoi_XiDach::kTemplate, BuildSeat);
}

}  // namespace xidach
