// Layout of the Phom table (1280 by 720 around its origin): the deck in the middle with its count,
// the first-to-show marker, the lock icon and the owner's lock button, the table notice, the
// seats' area and the card area, the sort button, and the row of action buttons at y 45 under the
// user's hand (the draw arrow beside the draw button, the eat arrow beside the eat button and the
// bobbing last-discard pointer under it). The seat "Phom_Player" is the base seat with
// the points label, three meld buttons, the collusion icon, the side card and the effect players.
#include "core/ui/layout_kit.h"
#include "games/phom/ban_choi_phom.h"
#include "games/phom/nguoi_choi_phom.h"
#include "games/phom/phom_card_item.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/effects/effects_layout.h"
#include "table/nguoi_choi_chinh.h"

namespace games::phom {

using namespace core::layout;

namespace {

void BuildBoard(platform::engine::TemplateBuilder& b) {
  Object& root = b.root();
  auto& board = root.AddComponent<BanChoi_Phom>();
  AddPanel(root, 10);
  Node(root, "ListPlayerArea");
  Object& cards = Node(root, "ListCardsArea");
  AddPanel(cards, 12);
  b.Wire(&board.ListPlayerArea, "ListPlayerArea");
  b.Wire(&board.ListCardsArea, "ListCardsArea");

  // Clear of the top seat's frame above it. The count stands at the deck's lower left: below the
  // deck lies the user's first shown meld.
  Object& deck = Node(root, "goBaiGiuaBan", {0, 90, 0});
  AddSprite(deck, "Back", 80, 112, 3);
  AddLabel(deck, "lblSoBaiConLaiNoc", {-64, -38, 0}, "", 26, 4);
  deck.SetActive(false);
  b.Wire(&board.goBaiGiuaBan, "goBaiGiuaBan");
  b.Wire(&board.lblSoBaiConLaiNoc, "goBaiGiuaBan/lblSoBaiConLaiNoc");
  // A tap on the deck draws as the draw button does. Its frame hugs the deck, above the meld.
  Object& marker = Node(deck, "gobocbai");
  AddSprite(marker, "vienbai", 86, 116, 5);
  marker.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{86, 116, 0});
  marker.AddComponent<platform::ui::Button>().on_click = Call(board, &BanChoi_Phom::onNewCardClick);
  marker.SetActive(false);
  b.Wire(&board.gobocbai, "goBaiGiuaBan/gobocbai");

  Object& first = Node(root, "iconHaDau", {0, 0, 0});
  AddSprite(first, "icon-hadau", 48, 48, 20);
  first.SetActive(false);
  b.Wire(&board.iconHaDau, "iconHaDau");

  // The lock sits under the HUD's leave button.
  Object& lock = Node(root, "sprKhoaBan", {-600, 250, 0});
  AddSprite(lock, "mokhoaban", 40, 40, 6);
  b.Wire(&board.sprKhoaBan, "sprKhoaBan");
  auto& lock_button = AddButton(root, "btnThietLapKhoa", {-600, 250, 0}, 48, 48, "",
                                Call(board, &BanChoi_Phom::ClickKhoaBan));
  lock_button.object().SetActive(false);
  b.Wire(&board.btnThietLapKhoa, "btnThietLapKhoa");
  // The lock's face, the button's size: it stays clear of the leave button above it.
  auto& lock_face =
      Node(lock_button.object(), "sprKhoaBanSettting").AddComponent<platform::ui::Sprite>();
  lock_face.set_sprite_name("nut-mo-ban");
  lock_face.SetDimensions(48, 48);
  b.Wire(&board.sprKhoaBanSettting, "btnThietLapKhoa/sprKhoaBanSettting");

  AddLabel(root, "lblThongBao", {0, 120, 0}, "", 26, 30).object().SetActive(false);
  b.Wire(&board.lblThongBao, "lblThongBao");

  // The table's banners over the seats, the melds and the action buttons.
  Object& effects = Node(root, "QLHieuUngBan");
  AddPanel(effects, 30);
  table::BuildQuanLyHieuUngBan(b, effects, "QLHieuUngBan");
  b.Wire(&board.QLHieuUngBan, "QLHieuUngBan");

  auto& sort = AddButton(root, "btnSortCards", {560, -300, 0}, 120, 56, "Xếp bài",
                         Call(board, &BanChoi_Phom::onSortCardClick));
  (void)sort;
  b.Wire(&board.btnSortCards, "btnSortCards");

  // The row sits under the user's hand, clear of the other seats' melds, and above the cards
  // and seats in drawing order, so a button is never under a card.
  Object& actions = Node(root, "Actions", {-150, -355, 0});
  AddPanel(actions, 25);
  struct Nut {
    const char* name;
    const char* caption;
    void (BanChoi_Phom::*click)();
    platform::engine::Ref<Object> BanChoi_Phom::*field;
  };
  const Nut nuts[] = {
      {"btnGambleCards", "Đánh", &BanChoi_Phom::onGambleCardsClick, &BanChoi_Phom::btnGambleCards},
      {"btnNewCard", "Bốc", &BanChoi_Phom::onNewCardClick, &BanChoi_Phom::btnNewCard},
      {"btnKillCard", "Ăn", &BanChoi_Phom::onKillCardClick, &BanChoi_Phom::btnKillCard},
      {"btnShowMelds", "Hạ", &BanChoi_Phom::onShowMeldsClick, &BanChoi_Phom::btnShowMelds},
      {"btnSendCards", "Gửi", &BanChoi_Phom::onSendCardClick, &BanChoi_Phom::btnSendCards},
      {"btnBaoU", "Ù", &BanChoi_Phom::ClickBaoU, &BanChoi_Phom::btnBaoU},
  };
  for (const Nut& nut : nuts) {
    std::function<void()> click = nut.click ? Call(board, nut.click) : std::function<void()>{};
    auto& button = AddButton(actions, nut.name, {510, 45, 0}, 180, 60, nut.caption, click);
    button.object().SetActive(false);
    b.Wire(&(board.*nut.field), std::string("Actions/") + nut.name);
  }
  // The hint arrows stand in the gap left of their button, pointing at it.
  Object& draw_arrow = Node(*actions.Find("btnNewCard"), "muitenchibocbai", {-115, 0, 0});
  draw_arrow.set_local_euler_angles({0, 0, 90});
  AddSprite(draw_arrow, "muiten", 40, 40, 8);
  draw_arrow.SetActive(false);
  b.Wire(&board.muitenchibocbai, "Actions/btnNewCard/muitenchibocbai");
  Object& eat = *actions.Find("btnKillCard");
  Object& eat_arrow = Node(eat, "muitenchianbai", {-115, 0, 0});
  eat_arrow.set_local_euler_angles({0, 0, 90});
  AddSprite(eat_arrow, "muiten", 40, 40, 8);
  eat_arrow.SetActive(false);
  b.Wire(&board.muitenchianbai, "Actions/btnKillCard/muitenchianbai");
  Object& pointer = Node(eat, "goChiAnBai");
  AddSprite(pointer, "muiten", 36, 36, 40);
  pointer.AddComponent<platform::ui::TweenPosition>().set_enabled(false);
  b.Wire(&board.goChiAnBai, "Actions/btnKillCard/goChiAnBai");
}

void BuildSeat(platform::engine::TemplateBuilder& b) {
  Object& root = b.root();
  auto& seat = root.AddComponent<NguoiChoi_Phom>();
  table::BuildNguoiChoiChinh(b, root, seat, "");
  AddLabel(root, "lblTongDiem", {240, 80, 0}, "", 24, 12).object().SetActive(false);
  b.Wire(&seat.lblTongDiem, "lblTongDiem");
  for (int i = 0; i < 3; ++i) {
    const std::string name = "goMeld" + std::to_string(i);
    void (NguoiChoi_Phom::*clicks[])() = {&NguoiChoi_Phom::ClickMeld1, &NguoiChoi_Phom::ClickMeld2,
                                          &NguoiChoi_Phom::ClickMeld3};
    // A lit meld the user may lay off onto: a frame in the meld's colour round its row, which
    // stays in sight.
    auto& meld = AddButton(root, name, {0, 0, 0}, 120, 40, "", Call(seat, clicks[i]));
    meld.object().GetComponent<platform::ui::Sprite>()->set_sprite_name("vienbai");
    meld.object().SetActive(false);
    b.Wire(&seat.listGoMeld[static_cast<size_t>(i)], name);
  }
  auto& flag = AddButton(root, "icondanhquay", {70, -70, 0}, 36, 36, "!",
                         Call(seat, &NguoiChoi_Phom::ClickIconDanhQuay));
  flag.object().SetActive(false);
  b.Wire(&seat.icondanhquay, "icondanhquay");
  if (Object* remain = root.Find("RemainCardsArea")) {
    Object& side = Node(*remain, "sprCard");
    AddSprite(side, "Back", 48, 66, 6);
    b.Wire(&seat.sprCard, "RemainCardsArea/sprCard");
  }
}

}  // namespace

void RegisterPhomPlayerTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate(NguoiChoi_Phom::kTemplate, BuildSeat);
}

void RegisterPhomTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(BanChoi_Phom::kTemplate, BuildBoard);
  RegisterPhomPlayerTemplate(resources);
  RegisterPhomCardItemTemplate(resources);
}

}  // namespace games::phom
