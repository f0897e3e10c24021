// Layouts of the Tien Len seat ("TLMN_Player") and board ("TLMN_Board"), in widget units of the
// lobby's UI root (1280 by 720 around the middle).
//
// The board: the seats under ListPlayerArea, every card widget under ListCardsArea, the play,
// pass and sort buttons just above the user's hand (to the right of the board cards and left of
// the right-hand seat), the chop label and the table notice above the board, and at the top right
// the rule caption or, for the owner, the settings button that opens the rule switch and the lock
// switch. The table's effect manager lies over everything.
#include "games/tienlen/tien_len_layout.h"

#include "core/ui/layout_kit.h"
#include "games/tienlen/ban_choi_tlmn.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/collider.h"
#include "table/effects/effects_layout.h"
#include "table/layout_path.h"

namespace games::tienlen {

using namespace core::layout;

void BuildTienLenSeat(platform::engine::TemplateBuilder& b, NguoiChoi_TienLenMienNam& seat) {
  Object& root = b.root();
  table::BuildNguoiChoiChinh(b, root, seat, "");
  AddLabel(root, "lblThongBao", {0, -20, 0}, "", 26, 12).object().SetActive(false);
  b.Wire(&seat.lblThongBao, "lblThongBao");
  Object& mark = Node(root, "icondanhquay", {60, -60, 0});
  AddSprite(mark, "icon-danhquay", 36, 36, 11);
  mark.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{36, 36, 0});
  mark.AddComponent<platform::ui::Button>().on_click =
      Call(seat, &NguoiChoi_TienLenMienNam::ClickIconDanhQuay);
  mark.SetActive(false);
  b.Wire(&seat.icondanhquay, "icondanhquay");
  Object& pass = Node(root, "sprbobai", {0, 0, 0});
  AddSprite(pass, "bo-luot", 120, 50, 11);
  pass.SetActive(false);
  b.Wire(&seat.sprbobai, "sprbobai");
  b.Wire(&seat.gosobai, "RemainCardsArea/lblRemainCards");
}

Object& BuildTienLenBoard(platform::engine::TemplateBuilder& b, BanChoi_TLMN& board) {
  Object& root = b.root();
  AddPanel(root, 10);
  Node(root, "ListPlayerArea");
  AddPanel(Node(root, "ListCardsArea"), 25);
  Node(root, "ListCardChia");
  b.Wire(&board.ListPlayerArea, "ListPlayerArea");
  b.Wire(&board.ListCardsArea, "ListCardsArea");
  b.Wire(&board.ListCardChia, "ListCardChia");

  Object& controls = Node(root, "Controls");
  AddPanel(controls, 30);
  AddButton(controls, "btnSortCards", {-330, -30, 0}, 130, 56,
            platform::ui::Localize("tlmn_xepbai"), Call(board, &BanChoi_TLMN::onSortCardClick))
      .object()
      .SetActive(false);
  AddButton(controls, "btnSkipTurn", {190, -30, 0}, 130, 56, platform::ui::Localize("tlmn_boluot"),
            Call(board, &BanChoi_TLMN::onSkipTurnClick))
      .object()
      .SetActive(false);
  AddButton(controls, "btnGambleCards", {330, -30, 0}, 130, 56, platform::ui::Localize("tlmn_danh"),
            Call(board, &BanChoi_TLMN::onGambleCardsClick))
      .object()
      .SetActive(false);
  b.Wire(&board.btnSortCards, "Controls/btnSortCards");
  b.Wire(&board.btnSkipTurn, "Controls/btnSkipTurn");
  b.Wire(&board.btnGambleCards, "Controls/btnGambleCards");
  b.Wire(&board.sprDanhBai, "Controls/btnGambleCards");
  b.Wire(&board.lblGambleCards, "Controls/btnGambleCards/lbl");

  auto& chop = AddLabel(controls, "lblCardType", {0, 130, 0}, "", 48, 5);
  auto& fade = chop.object().AddComponent<platform::ui::TweenAlpha>();
  fade.from = 1;
  fade.to = 0;
  fade.delay = 1.5f;
  fade.duration = 1;
  fade.set_enabled(false);  // started by each chop
  chop.object().SetActive(false);
  b.Wire(&board.lblCardType, "Controls/lblCardType");
  AddLabel(controls, "lblThongBao", {0, 65, 0}, "", 30, 5).object().SetActive(false);
  b.Wire(&board.lblThongBao, "Controls/lblThongBao");

  Object& lock = Node(controls, "sprKhoaBan", {450, 320, 0});
  AddSprite(lock, "mokhoaban", 40, 40, 5);
  lock.SetActive(false);
  b.Wire(&board.sprKhoaBan, "Controls/sprKhoaBan");

  Object& effects = Node(root, "QLHieuUngBan");
  AddPanel(effects, 40);
  table::BuildQuanLyHieuUngBan(b, effects, "QLHieuUngBan");
  b.Wire(&board.QLHieuUngBan, "QLHieuUngBan");
  return controls;
}

namespace {

void BuildSeat(platform::engine::TemplateBuilder& b) {
  BuildTienLenSeat(b, b.root().AddComponent<NguoiChoi_TienLenMienNam>());
}

void BuildBoard(platform::engine::TemplateBuilder& b) {
  auto& board = b.root().AddComponent<BanChoi_TLMN>();
  Object& controls = BuildTienLenBoard(b, board);
  // The rule caption, or the owner's settings, below the table bar's top-right buttons. The
  // settings open in a strip below the button, between the top seat and the right edge and above
  // the right seat, so that they cover neither the button nor a seat.
  AddLabel(controls, "lblLuatChoi", {520, 262, 0}, "", 20, 5);
  b.Wire(&board.lblLuatChoi, "Controls/lblLuatChoi");
  AddButton(controls, "btnThietLapSoBai", {565, 256, 0}, 120, 44, "Thiết lập",
            Call(board, &BanChoi_TLMN::ClickThietLapSoBai))
      .object()
      .SetActive(false);
  b.Wire(&board.btnThietLapSoBai, "Controls/btnThietLapSoBai");
  Object& khoa = Node(controls, "btnThietLapKhoa", {520, 320, 0});
  khoa.SetActive(false);
  b.Wire(&board.btnThietLapKhoa, "Controls/btnThietLapKhoa");

  Object& settings = Node(controls, "ThietLapBan", {398, 177, 0});
  // Under its switches: the strip's background is the lowest of its parts.
  AddSprite(settings, "bg-thietlapban", 460, 92, 1);
  auto& rule = AddToggle(settings, "togSettingLuatChoi", {-200, 0, 0},
                         platform::ui::Localize("luathienbai"), true);
  // The switch shows the rule; a tap asks before the request goes (the toggle waits for the
  // server's event), so the tap lands on a target over the switch and its caption, which draws
  // nothing of its own.
  if (auto* box = rule.object().GetComponent<platform::ui::BoxCollider>()) box->set_enabled(false);
  b.Wire(&board.togSettingLuatChoi, "Controls/ThietLapBan/togSettingLuatChoi");
  Object& rule_tap = Node(settings, "btnLuatChoi", {-110, 0, 0});
  rule_tap.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{240, 50, 0});
  rule_tap.AddComponent<platform::ui::Button>().on_click = Call(board, &BanChoi_TLMN::ClickHienBai);
  // The lock switch draws its padlock, shut or open.
  AddButton(settings, "sprKhoaBanSettting", {175, 0, 0}, 64, 64, "",
            Call(board, &BanChoi_TLMN::ClickKhoaBan))
      .object()
      .GetComponent<platform::ui::Sprite>()
      ->set_sprite_name("nut-mo-ban");
  b.Wire(&board.sprKhoaBanSettting, "Controls/ThietLapBan/sprKhoaBanSettting");
  settings.SetActive(false);
  b.Wire(&board.ThietLapBan, "Controls/ThietLapBan");
}

}  // namespace

void RegisterTienLenTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate("TLMN_Player", BuildSeat);
  resources.RegisterTemplate(std::string(BanChoi_TLMN::kTemplate), BuildBoard);
}

}  // namespace games::tienlen
