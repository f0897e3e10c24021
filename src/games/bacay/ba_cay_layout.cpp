// Layout of the Ba Cay and Bai Cao table (1280 by 720 around the origin): the seats' area, the
// dealt cards and the chips above them; the table clock in the middle with its notice under it;
// the kitty figure with its amount above the middle; at the bottom right the bet button, the
// cancel button and the bet panel with its slider, amount and confirm button; the kitty button
// and the automatic-kitty toggle at the bottom left; the flip and squeeze buttons; the user's
// points; the result summary's four lines. The seat "BaCay_BaiCao_Player" is the base seat with
// its stake panel, the banker's badge and its three small card backs.
#include <string>

#include "core/ui/layout_kit.h"
#include "games/bacay/ban_choi_ba_cay_bai_cao.h"
#include "games/bacay/nguoi_choi_ba_cay_bai_cao.h"
#include "games/bacay/script_nan_bai.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/chips/bang_tien_cuoc.h"
#include "table/chips/thanh_truot_cuoc_layout.h"
#include "table/effects/timers_layout.h"
#include "table/nguoi_choi_chinh.h"

namespace bacay {

using namespace core::layout;
using platform::engine::TemplateBuilder;
using table::BuildThanhTruotCuoc;
using Object = platform::engine::Object;
using Vec3 = platform::engine::Vec3;

namespace {

void BuildBets(TemplateBuilder& b, Object& root, BanChoi_BaCay_BaiCao& board) {
  Object& buttons = Node(root, "NutCuoc");
  AddPanel(buttons, 30);
  auto button = [&](const char* name, Vec3 at, const char* caption,
                    void (BanChoi_BaCay_BaiCao::*click)(), platform::engine::Ref<Object>* field) {
    AddButton(buttons, name, at, 170, 56, caption, Call(board, click)).object().SetActive(false);
    b.Wire(field, std::string("NutCuoc/") + name);
  };
  button("btnCuocLai", {520, -300, 0}, "Đặt cược", &BanChoi_BaCay_BaiCao::ClickCuocLai,
         &board.btnCuocLai);
  button("btnHuyCuoc", {520, -300, 0}, "Hủy", &BanChoi_BaCay_BaiCao::ClickHuyCuoc,
         &board.btnHuyCuoc);
  button("btnLatBai", {520, -300, 0}, "Lật bài", &BanChoi_BaCay_BaiCao::ClickLatBai,
         &board.btnLatBai);
  button("btnNanBai", {340, -300, 0}, "Nặn bài", &BanChoi_BaCay_BaiCao::ClickNanBai,
         &board.btnNanBai);
  button("btnGopGa", {-400, -300, 0}, "Góp gà", &BanChoi_BaCay_BaiCao::ClickGopGa, &board.btnGopGa);

  Object& panel = Node(root, "goDatCuoc", {440, -200, 0});
  AddPanel(panel, 31);
  AddSprite(Node(panel, "Background"), "nen-dat-cuoc", 420, 110, 0)
      .set_color({0.05f, 0.1f, 0.2f, 0.85f});
  panel.SetActive(false);
  b.Wire(&board.goDatCuoc, "goDatCuoc");

  BuildThanhTruotCuoc(
      root, {.at = {400, -200, 0}, .width = 300, .label_y = 36, .ok_x = 200, .ok_width = 90},
      Call<banker::BanChoi_CoCai>(board, &BanChoi_BaCay_BaiCao::clickAcceptSlider));
  b.Wire(&board.lblBetValue, "BetSlider/lblBetValue");
  b.Wire(&board.btnOkCuoc, "BetSlider/btnOkCuoc");
  b.Wire(&board.BetSlider, "BetSlider");

  Object& toggle = Node(root, "goTuGopGa");
  AddPanel(toggle, 30);
  auto& auto_pay = AddToggle(toggle, "togTuGopGa", {-452, 50, 0}, "Tự góp gà", false);
  auto_pay.on_change = Call(board, &BanChoi_BaCay_BaiCao::ClickTogAutoGopGa);
  auto_pay.object().SetActive(false);
  b.Wire(&board.togTuGopGa, "goTuGopGa/togTuGopGa");
}

void BuildMiddle(TemplateBuilder& b, Object& root, BanChoi_BaCay_BaiCao& board) {
  table::BuildDongHoDemNguoc(b, Node(root, "dongHoDemNguoc"), "dongHoDemNguoc");
  b.Wire(&board.dongHoDemNguoc, "dongHoDemNguoc");
  // The notice stands above the clock: below it lie the user's stake and chips.
  Object& notice = Node(root, "ThongBao", {0, 70, 0});
  AddPanel(notice, 28);
  auto& text = AddLabel(notice, "lblThongBao", {}, "", 26, 8);
  text.set_color({1, 0.9f, 0.4f, 1});
  text.object().SetActive(false);
  b.Wire(&board.lblThongBao, "ThongBao/lblThongBao");

  // The kitty figure: a payment or the start plays its "GopGaAnimation", a win its "AnGa"; the
  // chicken on it flaps while the kitty is being won.
  Object& kitty = Node(root, "aniGopGa", {0, 180, 0});
  AddPanel(kitty, 27);
  auto& clips = kitty.AddComponent<platform::ui::ClipAnimation>();
  clips.AddClip(BanChoi_BaCay_BaiCao::kClipGopGa, 0.6f);
  clips.AddClip(BanChoi_BaCay_BaiCao::kClipAnGa, 0.8f);
  Object& chicken = Node(kitty, "sprGopGaVoCanh");
  AddSprite(chicken, "gagop1", 80, 80, 1);
  auto& flap = chicken.AddComponent<platform::ui::FrameAnimation>();
  flap.snap = false;
  flap.set_frames({"gagop1", "gagop2", "gagop3"});
  flap.PauseOnFrame(0);
  b.Wire(&board.sprGopGaVoCanh, "aniGopGa/sprGopGaVoCanh");
  AddLabel(kitty, "lblTienGa", {0, -55, 0}, "Gà: 0 Xu", 20, 2);
  b.Wire(&board.lblTienGa, "aniGopGa/lblTienGa");
  kitty.SetActive(false);
  b.Wire(&board.aniGopGa, "aniGopGa");

  Object& points = Node(root, "Diem", {-65, -60, 0});
  AddPanel(points, 29);
  AddLabel(points, "lblDiemNCChinh", {}, "", 24, 2).object().SetActive(false);
  b.Wire(&board.lblDiemNCChinh, "Diem/lblDiemNCChinh");

  // The squeeze panel: the face of the next closed card with its back lying over it, right of the
  // clock so that the flip countdown stays in sight. The face area around the card is the one
  // place a released back opens the card.
  Object& squeeze = Node(root, "goLatBai", {165, -30, 0});
  AddPanel(squeeze, 40);
  AddSprite(Node(squeeze, "Background", BanChoi_BaCay_BaiCao::kViTriNan), "nen-nan-bai", 120, 160,
            0)
      .set_color({0, 0, 0, 0.6f});
  Object& face_area = Node(squeeze, "MatNan", BanChoi_BaCay_BaiCao::kViTriNan);
  face_area.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{300, 220, 0});
  AddSprite(Node(squeeze, "sprBaiNan", BanChoi_BaCay_BaiCao::kViTriNan), "Back", 100, 140, 1);
  b.Wire(&board.sprBaiNan, "goLatBai/sprBaiNan");
  Object& back = Node(squeeze, "nanbaidrag", BanChoi_BaCay_BaiCao::kViTriNan);
  AddSprite(back, "Back", 100, 140, 2);
  back.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{100, 140, 0});
  auto& drag = back.AddComponent<Script_NanBai>();
  drag.bacaybaicaoboard = platform::engine::Ref<BanChoi_BaCay_BaiCao>(board);
  b.Wire(&drag.MatNan, "goLatBai/MatNan");
  b.Wire(&board.nanbaidrag, "goLatBai/nanbaidrag");
  squeeze.SetActive(false);
  b.Wire(&board.goLatBai, "goLatBai");

  // The summary: a strip of two rows of two lines each in the band under the table's bottom left,
  // between the chat button and the user's seat, where no seat, hand or button stands (the middle
  // of the table holds the banker's hand at the result).
  Object& summary = Node(root, "goTongKet", {-350, -312, 0});
  AddPanel(summary, 45);
  AddSprite(Node(summary, "Background"), "nen-tong-ket", 360, 84, 0).set_color({0, 0, 0, 0.92f});
  for (int i = 0; i < 4; ++i) {
    const float x = i % 2 == 0 ? -130.f : 50.f;
    const float y = i < 2 ? 18.f : -18.f;
    AddLabel(summary, "lblTD" + std::to_string(i), {x, y, 0}, "", 18, 2);
    AddLabel(summary, "lbltienTK" + std::to_string(i), {x + 90, y, 0}, "", 18, 2);
    b.Wire(&board.lblTD[i], "goTongKet/lblTD" + std::to_string(i));
    b.Wire(&board.lbltienTK[i], "goTongKet/lbltienTK" + std::to_string(i));
  }
  summary.SetActive(false);
  b.Wire(&board.goTongKet, "goTongKet");
}

void BuildBoard(TemplateBuilder& b) {
  Object& root = b.root();
  auto& board = root.AddComponent<BanChoi_BaCay_BaiCao>();
  AddPanel(root, 10);
  Node(root, "ListPlayerArea");
  AddPanel(Node(root, "ListCardsArea"), 12);
  AddPanel(Node(root, "ListCardChia"), 26);
  // The chips fly over the seats and lie over the stake panels.
  AddPanel(Node(root, "ListChipCuoc"), 25);
  b.Wire(&board.ListPlayerArea, "ListPlayerArea");
  b.Wire(&board.ListCardsArea, "ListCardsArea");
  b.Wire(&board.ListCardChia, "ListCardChia");
  b.Wire(&board.ListChipCuoc, "ListChipCuoc");
  BuildMiddle(b, root, board);
  BuildBets(b, root, board);
}

void BuildSeat(TemplateBuilder& b) {
  Object& root = b.root();
  auto& seat = root.AddComponent<NguoiChoi_BaCay_BaiCao>();
  table::BuildNguoiChoiChinh(b, root, seat, "");
  Object& stake = Node(root, "BetPanel");
  auto& panel = stake.AddComponent<table::BangTienCuocChu>();
  AddSprite(Node(stake, "nenBet"), "nen-tien-cuoc", 120, 34, 14).set_color({0, 0, 0, 0.6f});
  AddLabel(stake, "lblBet", {}, "", 20, 15).set_color({1, 0.9f, 0.3f, 1});
  b.Wire(&panel.nenBet, "BetPanel/nenBet");
  b.Wire(&panel.lblBet, "BetPanel/lblBet");
  stake.SetActive(false);
  b.Wire(&seat.BetPanel, "BetPanel");
  Object& cards = Node(root, "CardsArea");
  AddPanel(cards, 18);
  b.Wire(&seat.CardsArea, "CardsArea");
  Object& backs = Node(root, "labai");
  platform::engine::Ref<Object>* back_fields[3] = {&seat.Bainho1, &seat.Bainho2, &seat.Bainho3};
  for (int i = 1; i <= 3; ++i) {
    const std::string name = "Bainho" + std::to_string(i);
    // The backs fan out from the group's place, away from the picture.
    Object& back = Node(backs, name, {8.f + 10.f * static_cast<float>(i), 0, 0});
    AddSprite(back, "Back", 22, 30, 13);
    back.SetActive(false);
    b.Wire(back_fields[i - 1], "labai/" + name);
  }
  backs.SetActive(false);
  b.Wire(&seat.labai, "labai");
  Object& kitty = Node(root, "goGopGa", {60, 20, 0});
  AddSprite(kitty, "icon-gopga", 30, 30, 16);
  kitty.SetActive(false);
  b.Wire(&seat.goGopGa, "goGopGa");
  // Each points board is a child of its label, hidden with it.
  auto& points = AddLabel(root, "lblDiem", {}, "", 20, 16);
  AddSprite(Node(points.object(), "nendiem"), "nendiemdenksao", 110, 34, 15);
  points.object().SetActive(false);
  b.Wire(&seat.lblDiem, "lblDiem");
  b.Wire(&seat.nendiem, "lblDiem/nendiem");
  // The over-bet badge stands at the points' place.
  Object& anchor = Node(root, "goDe");
  b.Wire(&seat.goDe, "goDe");
  Object& badge_de = Node(anchor, "sprDe", {0, 20, 0});
  AddSprite(badge_de, "de-thuong", 120, 60, 17);
  AddLabel(badge_de, "lblkieuKQ", {0, 8, 0}, "", 20, 18);
  auto& factor = AddLabel(badge_de, "lblHesode", {0, -8, 0}, "", 20, 18);
  factor.font = std::string(platform::ui::kColourGlyphFont);
  badge_de.SetActive(false);
  b.Wire(&seat.sprDe, "goDe/sprDe");
  b.Wire(&seat.lblkieuKQ, "goDe/sprDe/lblkieuKQ");
  b.Wire(&seat.lblHesode, "goDe/sprDe/lblHesode");
  auto& points_de = AddLabel(root, "lbldiemde", {}, "", 20, 16);
  AddSprite(Node(points_de.object(), "nendiemde"), "nendiemdenksao", 110, 34, 15);
  points_de.object().SetActive(false);
  b.Wire(&seat.lbldiemde, "lbldiemde");
  b.Wire(&seat.nendiemde, "lbldiemde/nendiemde");
  Object& money_panel = Node(root, "paneltien");
  money_panel.SetActive(false);
  b.Wire(&seat.paneltien, "paneltien");
  auto& money = AddLabel(root, "lblWinMoney", {0, -65, 0}, "", 30, 25);
  money.font = std::string(platform::ui::kColourGlyphFont);
  money.object().SetActive(false);
  b.Wire(&seat.lblWinMoney, "lblWinMoney");
}

}  // namespace

void RegisterBaCayTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(BanChoi_BaCay_BaiCao::kTemplate, BuildBoard);
  resources.RegisterTemplate(NguoiChoi_BaCay_BaiCao::kTemplate, BuildSeat);
}

}  // namespace bacay
