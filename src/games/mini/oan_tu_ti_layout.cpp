// Layout of the Oan Tu Ti table (1280 by 720 around the origin): the seats' area; the table clock
// in the middle with its notice above it; at the bottom left the choice panel (three hand
// buttons, the random and done buttons, the auto-random toggle, the shaking hand or the picked
// hand, and the choice clock); at the bottom right the stake button, the raise-again, re-choose
// and cancel buttons and the stake slider with its amount and confirm button; the user's stake
// under the user's seat; the counters at the top; the result area and the sweep multiplier in
// the middle; the lock mark and the owner's lock button at the top right, under the HUD's buttons; the coefficient table,
// opened from its button at the top left. The seat "OanTuTi_Player" is the base seat with the
// waiting mark, the hand, the stake panel, the floating amount, the sweep multiplier and the
// collusion icon.
#include <string>

#include "core/ui/layout_kit.h"
#include "games/mini/game_oan_tu_ti.h"
#include "games/mini/oan_tu_ti_player.h"
#include "games/mini/panel_chon_cuoc_oan_tu_ti.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/chips/bang_tien_cuoc.h"
#include "table/chips/thanh_truot_cuoc_layout.h"
#include "table/effects/effects_layout.h"

namespace games::mini {

using namespace core::layout;
using platform::engine::TemplateBuilder;
using table::BuildThanhTruotCuoc;

namespace {

// A clock face with its paused ticking frames and its seconds label; left hidden.
void BuildClock(TemplateBuilder& b, Object& root, const std::string& path, int size,
                platform::engine::Ref<platform::ui::Label>* seconds) {
  // The caller passes the clock's own path from the template root, because the label is wired by
  // path: "dongho" leads to "dongho/lbl". The label's size is a whole-number third of the face, so
  // a 90 face gets 30 and a 60 face gets 20.
  auto& face = root.AddComponent<platform::ui::Sprite>();
  face.set_sprite_name("clock0");
  face.SetDimensions(size, size);
  face.set_depth(6);
  // The frames replace the sprite of the face on this same object, and they start from "clock0",
  // the picture already set above. They are paused as built, so the clock does not tick until it
  // is started.
  auto& ticking = root.AddComponent<platform::ui::FrameAnimation>();
  ticking.snap = false;
  ticking.frames_per_second = 8;
  ticking.set_frames({"clock0", "clock1", "clock2", "clock3"});
  ticking.Pause();
  AddLabel(root, "lbl", {}, "", size / 3, 7);
  b.Wire(seconds, path + "/lbl");
}

// Positions inside the panel are relative to its node, so btnKeo at x -170 stands at -500 on the
// table. The parts go to two owners: the hands, toggle and pictures are wired into the panel
// component, while the choice clock and the panel object itself are wired into the board.
void BuildPanel(TemplateBuilder& b, Object& root, Game_OanTuTi& board) {
  Object& at = Node(root, "panelChonCuoc", {-330, -235, 0});
  AddPanel(at, 30);
  auto& panel = at.AddComponent<PanelChonCuocOanTuTi>();
  AddSprite(Node(at, "Background"), "nen-chon-cuoc", 470, 180, 0)
      .set_color({0.05f, 0.15f, 0.25f, 0.85f});
  // The panel component looks for this clip player on its own object when it is enabled, so it
  // must stay on the panel node and needs no wiring. The clip names and the length of 2.5 s have
  // to agree with PanelChonCuocOanTuTi::HienRandom, which plays them by name and waits 2.5 s
  // before it sends the hand.
  auto& clips = at.AddComponent<platform::ui::ClipAnimation>();
  for (const char* clip : {"KeoAni", "BuaAni", "LaAni"}) clips.AddClip(clip, 2.5f);
  // One name serves as both the node name and the end of the wired path, so the two cannot drift
  // apart. The face is set on the sprite and as the button's normal sprite, the same pair that the
  // panel later switches between its Off and On pictures.
  auto hand = [&](const char* name, float x, const char* face, void (PanelChonCuocOanTuTi::*click)(),
                  platform::engine::Ref<platform::ui::Button>* field) {
    auto& button = AddButton(at, name, {x, 30, 0}, 96, 96, "", Call(panel, click));
    button.object().GetComponent<platform::ui::Sprite>()->set_sprite_name(face);
    button.normal_sprite = face;
    b.Wire(field, std::string("panelChonCuoc/") + name);
  };
  hand("btnKeo", -170, "btnKeoOff", &PanelChonCuocOanTuTi::ClickKeo, &panel.btnKeo);
  hand("btnBua", -65, "btnBuaOff", &PanelChonCuocOanTuTi::ClickBua, &panel.btnBua);
  hand("btnLa", 40, "btnLaOff", &PanelChonCuocOanTuTi::ClickLa, &panel.btnLa);
  // The shaking hand and the picked hand share one spot, and the panel shows one of them at a
  // time. The template starts in the nothing-picked state: "taylac" visible and "sprKQChon"
  // hidden.
  Object& shaking = Node(at, "taylac", {165, 30, 0});
  AddSprite(shaking, "taylac", 90, 90, 3);
  b.Wire(&panel.taylac, "panelChonCuoc/taylac");
  auto& picked = AddSprite(Node(at, "sprKQChon", {165, 30, 0}), "keo", 90, 90, 4);
  picked.object().SetActive(false);
  b.Wire(&panel.sprKQChon, "panelChonCuoc/sprKQChon");
  AddButton(at, "btnNgauNhien", {-120, -55, 0}, 150, 50, "Ngẫu nhiên",
            Call(panel, &PanelChonCuocOanTuTi::ClickChonNgauNhien));
  AddButton(at, "btnXong", {30, -55, 0}, 120, 50, "Xong",
            Call(panel, &PanelChonCuocOanTuTi::ClickChonXong));
  AddToggle(at, "togAutoRandom", {140, -55, 0}, "Tự động", false);
  b.Wire(&panel.togAutoRandom, "panelChonCuoc/togAutoRandom");
  // As a child of the panel, this clock appears and disappears with it. Its y of 125 is relative
  // to the panel, which puts it at -110 on the table.
  Object& clock = Node(at, "donghochoncuoc", {165, 125, 0});
  BuildClock(b, clock, "panelChonCuoc/donghochoncuoc", 60, &board.lblDongHoChonCuoc);
  b.Wire(&board.donghochoncuoc, "panelChonCuoc/donghochoncuoc");
  at.SetActive(false);
  b.Wire(&board.panelChonCuoc, "panelChonCuoc");
}

// The first stake button sits at the origin of its own area at (300, -255), whereas the buttons
// under "NutCuoc" use table coordinates because that node stays at the origin. The cancel button
// at (300, -320) is therefore directly below the stake button: 65 apart with a height of 56 leaves
// a gap of 9.
void BuildStakes(TemplateBuilder& b, Object& root, Game_OanTuTi& board) {
  Object& area = Node(root, "goDatCuoc", {300, -255, 0});
  AddPanel(area, 30);
  AddButton(area, "btnCuoc", {}, 170, 56, "Đặt cược", Call(board, &Game_OanTuTi::clickBtnCuoc));
  area.SetActive(false);
  b.Wire(&board.goDatCuoc, "goDatCuoc");
  Object& buttons = Node(root, "NutCuoc");
  AddPanel(buttons, 30);
  // The group node stays active and the buttons are hidden one by one, so the board can show them
  // in different combinations through their separate references.
  auto button = [&](const char* name, Vec3 at, const char* caption, void (Game_OanTuTi::*click)(),
                    platform::engine::Ref<Object>* field) {
    AddButton(buttons, name, at, 170, 56, caption, Call(board, click)).object().SetActive(false);
    b.Wire(field, std::string("NutCuoc/") + name);
  };
  button("btnCuocLai", {490, -255, 0}, "Cược thêm", &Game_OanTuTi::ClickCuocLai, &board.btnCuocLai);
  button("btnChonLaiCuoc", {490, -320, 0}, "Chọn lại", &Game_OanTuTi::ClickChonLaiCuoc,
         &board.btnChonLaiCuoc);
  button("btnHuyCuoc", {300, -320, 0}, "Hủy", &Game_OanTuTi::ClickHuyCuoc, &board.btnHuyCuoc);

  // The shared builder creates the nodes under "BetSlider", and the three paths wired below depend
  // on the names it gives them. A rename there has to be repeated here.
  BuildThanhTruotCuoc(
      root, {.at = {360, -175, 0}, .width = 320, .label_y = 40, .ok_x = 230, .ok_width = 100},
      Call(board, &Game_OanTuTi::clickAcceptSlider));
  b.Wire(&board.lblBetValue, "BetSlider/lblBetValue");
  b.Wire(&board.btnOkCuoc, "BetSlider/btnOkCuoc");
  b.Wire(&board.BetSlider, "BetSlider");
  AddLabel(root, "lblTienCuoc", {0, -330, 0}, "", 22, 5);
  b.Wire(&board.lblTienCuoc, "lblTienCuoc");
}

// Stacking between these groups comes from their panel depths, not from the order of building:
// counters and result at 25, effects at 40, the sweep multiplier at 41 and the coefficient table
// at 50, above the buttons at 30.
void BuildResults(TemplateBuilder& b, Object& root, Game_OanTuTi& board) {
  Object& counters = Node(root, "goSoCuoc", {0, 320, 0});
  AddPanel(counters, 25);
  AddSprite(Node(counters, "Background"), "nen-so-cuoc", 360, 44, 0)
      .set_color({0, 0, 0, 0.55f});
  // The three arrays run in parallel: one index ties a caption to its label name and to the board
  // field that receives the label. A reordering must be made in all three, or a count would appear
  // under the wrong caption.
  const char* captions[3] = {"Thắng", "Thua", "Hòa"};
  const char* names[3] = {"lblSoThang", "lblSoThua", "lblSoHoa"};
  platform::engine::Ref<platform::ui::Label>* fields[3] = {&board.lblSoThang, &board.lblSoThua, &board.lblSoHoa};
  for (int i = 0; i < 3; ++i) {
    // The columns are centred on x -120, 0 and 120, with the caption 20 to the left and the number
    // 30 to the right. The first pair thus stands at -140 and -90.
    const float x = -120.f + 120.f * static_cast<float>(i);
    AddLabel(counters, std::string("cap") + names[i], {x - 20, 0, 0}, captions[i], 20, 2);
    AddLabel(counters, names[i], {x + 30, 0, 0}, "0", 22, 2);
    b.Wire(fields[i], std::string("goSoCuoc/") + names[i]);
  }
  counters.SetActive(false);
  b.Wire(&board.goSoCuoc, "goSoCuoc");
  Object& result = Node(root, "goKQ", {0, 40, 0});
  AddPanel(result, 25);
  AddSprite(result, "nen-ketqua", 140, 60, 0);
  AddLabel(result, "lblVS", {}, "VS", 34, 2).set_color({1, 0.85f, 0.2f, 1});
  result.SetActive(false);
  b.Wire(&board.goKQ, "goKQ");

  // The table's result banner stands over the middle, below the top seats' balances.
  Object& effects = Node(root, "QLHieuUngBan", {0, -40, 0});
  AddPanel(effects, 40);
  table::BuildQuanLyHieuUngBan(b, effects, "QLHieuUngBan");
  b.Wire(&board.QLHieuUngBan, "QLHieuUngBan");
  // The multiplier has its own panel one step above the effects, so the banner cannot cover it.
  // The node stays active with an empty text, which shows nothing until the board writes to it.
  Object& factor = Node(root, "HeSoBan");
  AddPanel(factor, 41);
  AddLabel(factor, "lblHeSoSapLang", {0, -70, 0}, "", 40, 2).font =
      std::string(platform::ui::kColourGlyphFont);
  b.Wire(&board.lblHeSoSapLang, "HeSoBan/lblHeSoSapLang");

  Object& table = Node(root, "goBangHeSo", {0, 100, 0});
  AddPanel(table, 50);
  AddSprite(Node(table, "Background"), "bg-popup", 360, 240, 0);
  AddLabel(table, "lblTieuDe", {0, 85, 0}, "Hệ số ăn sập làng", 24, 2);
  // The row count comes from lblHeSo, and the same index is used for lblSoNguoi, so that array
  // needs at least as many entries. Rows go down by 45 from y 35: row 0 at 35, row 1 at -10. The
  // texts are left empty for the board to fill.
  for (size_t i = 0; i < board.lblHeSo.size(); ++i) {
    const float y = 35.f - 45.f * static_cast<float>(i);
    const std::string row = std::to_string(i);
    AddLabel(table, "lblSoNguoi" + row, {-70, y, 0}, "", 22, 2);
    AddLabel(table, "lblHeSo" + row, {90, y, 0}, "", 22, 2);
    b.Wire(&board.lblSoNguoi[i], "goBangHeSo/lblSoNguoi" + row);
    b.Wire(&board.lblHeSo[i], "goBangHeSo/lblHeSo" + row);
  }
  // The close button fits just inside the top right corner of the 360 by 240 background: its edges
  // reach 155 + 22 = 177 and 95 + 22 = 117, against 180 and 120.
  AddButton(table, "btnDong", {155, 95, 0}, 44, 44, "X",
            Call(board, &Game_OanTuTi::ClickDongBangHeSo));
  table.SetActive(false);
  b.Wire(&board.goBangHeSo, "goBangHeSo");
  // The opening button lives outside "goBangHeSo", since a button inside it would be hidden
  // together with the closed table.
  Object& open = Node(root, "NutHeSo");
  AddPanel(open, 30);
  AddButton(open, "btnMoBangHeSo", {-560, 200, 0}, 110, 50, "Hệ số",
            Call(board, &Game_OanTuTi::ClickMoBangHeSo));
}

// The board component is added first because the builders called below bind its methods to buttons
// and its fields to nodes. Parts that belong to a phase of the game start hidden, and the board
// switches them through the wired references.
void BuildBoard(TemplateBuilder& b) {
  Object& root = b.root();
  auto& board = root.AddComponent<Game_OanTuTi>();
  AddPanel(root, 10);
  // These three nodes are empty holders at the origin; the board gets references to them and
  // nothing is placed in them here.
  Node(root, "ListPlayerArea");
  Node(root, "ListCardsArea");
  Node(root, "ListCardChia");
  b.Wire(&board.ListPlayerArea, "ListPlayerArea");
  b.Wire(&board.ListCardsArea, "ListCardsArea");
  b.Wire(&board.ListCardChia, "ListCardChia");

  Object& clock = Node(root, "dongho");
  AddPanel(clock, 28);
  BuildClock(b, clock, "dongho", 90, &board.lblDongHo);
  // The notice is hidden on its own and also sits inside the clock node, so it is visible only
  // when both are active. Showing the label alone while the clock is hidden has no visible effect.
  auto& notice = AddLabel(clock, "lblThongBao", {0, 70, 0}, "", 28, 8);
  notice.set_color({1, 0.9f, 0.4f, 1});
  notice.object().SetActive(false);
  b.Wire(&board.lblThongBao, "dongho/lblThongBao");
  clock.SetActive(false);
  b.Wire(&board.dongho, "dongho");

  Object& lock = Node(root, "Khoa");
  AddPanel(lock, 30);
  // The mark and the button occupy the same place at (560, 245). Both start hidden, and they are
  // wired separately so that the board can choose which one to show.
  Object& mark = Node(lock, "sprKhoaBan", {560, 245, 0});
  AddSprite(mark, "mokhoaban", 40, 40, 5);
  mark.SetActive(false);
  b.Wire(&board.sprKhoaBan, "Khoa/sprKhoaBan");
  auto& button = AddButton(lock, "btnThietLapKhoa", {560, 245, 0}, 120, 44, "",
                           Call(board, &Game_OanTuTi::ClickKhoaBan));
  button.object().GetComponent<platform::ui::Sprite>()->set_sprite_name("nut-mo-ban");
  button.object().SetActive(false);
  b.Wire(&board.btnThietLapKhoa, "Khoa/btnThietLapKhoa");
  // This path is the button's node again: the board holds a second reference to it for the lock
  // picture, which is why the picture has no node of its own.
  b.Wire(&board.sprKhoaBanSettting, "Khoa/btnThietLapKhoa");

  BuildResults(b, root, board);
  BuildStakes(b, root, board);
  BuildPanel(b, root, board);
}

// The base seat is built first on the same root, and the parts of this game are added beside it.
// Several nodes have no position here because OanTuTi_Player::ThietLap places them for the seat's
// spot at the table.
void BuildSeat(TemplateBuilder& b) {
  Object& root = b.root();
  auto& seat = root.AddComponent<OanTuTi_Player>();
  table::BuildNguoiChoiChinh(b, root, seat, "");
  Object& waiting = Node(root, "goChoCuoc");
  AddSprite(waiting, "icon-dongho", 44, 44, 12);
  waiting.SetActive(false);
  b.Wire(&seat.goChoCuoc, "goChoCuoc");
  // The size of 160 is only a starting value: SetKieuCuoc fits the sprite to the chosen picture
  // and scales it to half. The depth of 13 puts the hand above the waiting mark at 12, and
  // ThietLap sets the same depth again.
  auto& hand = AddSprite(Node(root, "sprKQ"), "keo", 160, 160, 13);
  hand.object().SetActive(false);
  b.Wire(&seat.sprKQ, "sprKQ");
  // The stake panel is a component with its own background and label references, so these are
  // wired into it, while the seat holds only the panel. The label's depth of 15 keeps the amount
  // above the background at 14.
  Object& stake = Node(root, "BetPanel");
  auto& panel = stake.AddComponent<table::BangTienCuocChu>();
  AddSprite(Node(stake, "nenBet"), "nen-tien-cuoc", 130, 34, 14).set_color({0, 0, 0, 0.6f});
  AddLabel(stake, "lblBet", {}, "", 20, 15).set_color({1, 0.9f, 0.3f, 1});
  b.Wire(&panel.nenBet, "BetPanel/nenBet");
  b.Wire(&panel.lblBet, "BetPanel/lblBet");
  stake.SetActive(false);
  b.Wire(&seat.BetPanel, "BetPanel");
  auto& money = AddLabel(root, "lblWinMoney", {0, -65, 0}, "", 30, 25);
  money.font = std::string(platform::ui::kColourGlyphFont);
  // HieuUngThang configures and starts this fade, so it is disabled here. The component must
  // exist, since the end of the fade is what hides the amount; without it the label would stay
  // until the seat is reset.
  money.object().AddComponent<platform::ui::TweenAlpha>().set_enabled(false);
  money.object().SetActive(false);
  b.Wire(&seat.lblWinMoney, "lblWinMoney");
  // Unlike its neighbours this label stays active and is blank while there is no sweep:
  // SetKetQuaThangThua writes the multiplier or an empty text without switching the object on.
  AddLabel(root, "lblHeSoSapLang", {0, -30, 0}, "", 30, 24).font =
      std::string(platform::ui::kColourGlyphFont);
  b.Wire(&seat.lblHeSoSapLang, "lblHeSoSapLang");
  auto& suspect = AddButton(root, "icondanhquay", {60, -20, 0}, 36, 36, "",
                            Call(seat, &OanTuTi_Player::ClickIconDanhQuay));
  suspect.object().GetComponent<platform::ui::Sprite>()->set_sprite_name("icon-danhquay");
  suspect.object().SetActive(false);
  b.Wire(&seat.icondanhquay, "icondanhquay");
}

}  // namespace

// The builders are stored under the names the two classes declare, so this must run before either
// template is instantiated.
void RegisterOanTuTiTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(Game_OanTuTi::kTemplate, BuildBoard);
  resources.RegisterTemplate(OanTuTi_Player::kTemplate, BuildSeat);
}

}  // namespace games::mini
