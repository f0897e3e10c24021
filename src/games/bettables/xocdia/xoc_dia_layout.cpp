// Layout of the Xoc Dia tables (1280 by 720 around the origin): nine seats around the table; the
// bowl with its four coins at the top middle, under the dealer; the two big spots (even at the
// left, odd at the right) above the four side spots, each with its total, the user's stake, the
// ratio, a highlight and a win mark over its landing area; the chip container above them; the
// four chip choices, take-back and double at the bottom; register, sit, invite and the player
// list at the left; the clock in the middle; the history grid and its counters at the top left.
// The house-banker kind holds its side spots in `panelCuaVi`. The seat "TaiXocBau_Player" is the
// bet tables' shared one.
#include <string>

#include "core/ui/layout_kit.h"
#include "core/ui/tool_effect.h"
#include "games/bettables/shared/ban_choi_dat_cua_layout.h"
#include "games/bettables/xocdia/game_xoc_dia.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "table/chips/lich_su_prefab_layout.h"
#include "table/effects/timers_layout.h"

namespace games::bettables {

using namespace core::layout;
using platform::engine::TemplateBuilder;

namespace {

struct CuaLayout {
  const char* ten;  // the suffix of the spot's widget names
  const char* nhan;
  Vec3 at;
  int w, h;
  void (*click)(Game_XocDia&);
};

// Each spot's button frames its landing area with a margin: the name and the total in the top
// margin, the user's stake and the ratio in the bottom one, so landed chips cover no text.
const std::array<CuaLayout, 6> kCua{{
    {"Chan", "CHẴN", {-245, 102, 0}, 270, 130, [](Game_XocDia& g) { g.ClickCua(Cua::Chan); }},
    {"Le", "LẺ", {245, 102, 0}, 270, 130, [](Game_XocDia& g) { g.ClickCua(Cua::Le); }},
    {"4Trang",
     "4 TRẮNG",
     {-305, -46, 0},
     150,
     124,
     [](Game_XocDia& g) { g.ClickCua(Cua::BonTrang); }},
    {"4Tham", "4 ĐỎ", {-105, -46, 0}, 150, 124, [](Game_XocDia& g) { g.ClickCua(Cua::BonTham); }},
    {"3Trang",
     "3 TRẮNG",
     {105, -46, 0},
     150,
     124,
     [](Game_XocDia& g) { g.ClickCua(Cua::BaTrang); }},
    {"3Tham", "3 ĐỎ", {305, -46, 0}, 150, 124, [](Game_XocDia& g) { g.ClickCua(Cua::BaTham); }},
}};

// The characters of a UTF-8 text (its code points).
size_t SoKyTu(std::string_view text) {
  size_t n = 0;
  for (char ch : text) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

void BuildSpots(TemplateBuilder& b, Object& root, Game_XocDia& board, bool ken) {
  Object& big = Node(root, "CuaTo");
  AddPanel(big, 15);
  Object* sides = &Node(root, "panelCuaVi");
  AddPanel(*sides, 15);
  if (ken) b.Wire(&board.panelCuaVi, "panelCuaVi");
  for (size_t i = 0; i < kCua.size(); ++i) {
    const CuaLayout& c = kCua[i];
    Object& parent = i < 2 ? big : *sides;
    const std::string base = std::string(i < 2 ? "CuaTo/" : "panelCuaVi/");
    const std::string t = c.ten;
    auto click = c.click;
    const float top = c.at.y + c.h / 2.f - 12;
    const float bottom = c.at.y - c.h / 2.f + 12;
    const float left = c.at.x - c.w / 2.f + 8;
    const float right = c.at.x + c.w / 2.f - 8;
    AddNutCua(
        b, parent, base, "btn" + t, c.at, c.w, c.h, kMauNutCua, [&board, click] { click(board); },
        &board.Cuas[i].btn);
    // Centred on an estimate of its width: the name's marks make a left pivot drift.
    const float half = 4.6f * static_cast<float>(SoKyTu(c.nhan));
    auto& name = AddLabel(parent, "lblTen" + t, {left + half, top, 0}, c.nhan, 17, 4);
    name.set_color({0.85f, 0.95f, 0.85f, 1});
    const std::string total = i < 2 ? "lblSoGoldPot" + t : "lblSoGold" + t;
    auto& sum = AddLabel(parent, total, {right, top, 0}, "0", 17, 4);
    sum.set_pivot(platform::ui::Pivot::kRight);
    b.Wire(&board.Cuas[i].lblSoGold, base + total);
    auto& own = AddLabel(parent, "lblTienDat" + t, {right, bottom, 0}, "0", 17, 4);
    own.set_pivot(platform::ui::Pivot::kRight);
    own.set_color({1, 0.9f, 0.3f, 1});
    b.Wire(&board.Cuas[i].lblTienDat, base + "lblTienDat" + t);
    auto& ratio = AddLabel(parent, "lblTiLe" + t, {left, bottom, 0}, "0", 15, 4);
    ratio.set_pivot(platform::ui::Pivot::kLeft);
    b.Wire(&board.Cuas[i].lblTiLe, base + "lblTiLe" + t);
    AddDauCua(b, parent, base, "Hl" + t, c.at, c.w + 10, c.h + 10, 3, kMauSangCua,
              &board.Cuas[i].Hl);
    // The win mark sits in the top margin, between the name and the total.
    Object& win = Node(parent, "win" + t, {c.at.x, top, 0});
    auto& mark = AddLabel(win, "lblThang", {}, "THẮNG", 16, 5);
    mark.set_color({1, 0.85f, 0.2f, 1});
    win.SetActive(false);
    b.Wire(&board.Cuas[i].win, base + "win" + t);
  }
}

void BuildBoard(TemplateBuilder& b, Game_XocDia& board, bool ken) {
  Object& root = b.root();
  AddPanel(root, 10);
  AddVungGhe(b, root, board);

  BuildSpots(b, root, board, ken);
  AddHopChip(b, root, board, 20);

  // The bowl: the plate with its four coins under the cover. `XocBat` is the whole bowl (the
  // shaking hides it); its clip "TatBatXocDia" lifts the cover off the coins, "ResetBat" puts it
  // back.
  Object& bowl = Node(root, "XocBat", {0, 196, 0});
  AddPanel(bowl, 22);
  AddSprite(Node(bowl, "Dia"), "dia-xoc-dia", 130, 130, 1);
  for (size_t i = 0; i < 4; ++i) {
    const std::string name = "sprdongxu" + std::to_string(i);
    const Vec3 at{i % 2 == 0 ? -22.f : 22.f, i < 2 ? 20.f : -20.f, 0};
    AddSprite(Node(bowl, name, at), "icon_xu1", 34, 34, 2);
    b.Wire(&board.sprdongxu[i], "XocBat/" + name);
  }
  Object& cover = Node(bowl, "Nap");
  AddSprite(cover, "bat-xoc-dia", 116, 116, 4);
  auto& clips = bowl.AddComponent<platform::ui::ClipAnimation>();
  clips.AddClip("ResetBat", 0.2f, false, {{0, "DongNap"}});
  clips.AddClip("TatBatXocDia", 1.0f, false, {{0, "MoNap"}});
  Object* lid = &cover;
  clips.SetEventHandler("MoNap", [lid] {
    core::Tool_Effect::Move_Ob(*lid, {0, 0, 0}, {130, 35, 0}, 0.6f, nullptr);
  });
  clips.SetEventHandler("DongNap", [lid] { lid->set_local_position({0, 0, 0}); });
  b.Wire(&board.XocBat, "XocBat");

  // Chips, take-back and double; register, sit, invite and the player list.
  const NutBanCuoc nut =
      AddNutBanCuoc(b, root, board,
                    {"btnCuocx", "lblTiencuoc", "btnDatlai", "btnGapDoi", "btnNgoiXuong",
                     "btnMoiChoi", "btnDanhSach", "lblTongSoNguoiChoi"},
                    true, {{-430, -270, 0}, {-450, -325, 0}, {-375, -325, 0}});
  Object& controls = nut.cuoc;
  auto button = [&](Object& parent, const std::string& path, const char* name, Vec3 at,
                    const char* caption, void (Game_XocDia::*click)(),
                    platform::engine::Ref<Object>* field) {
    AddNutAn(b, parent, path, name, at, caption, Call(board, click), field);
  };
  button(nut.ban, "NutBan/", "btnDKLamCai", {-430, -215, 0}, "Làm cái", &Game_XocDia::ClickDKLamCai,
         &board.btnDKLamCai);
  // The banker's three choices of the covering turn, over the two big spots (whose touch is off
  // then) and between them; hidden until the turn comes.
  Object& choices = Node(root, "NutCanCua");
  AddPanel(choices, 32);
  button(choices, "NutCanCua/", "btnBanChan", {-245, 102, 0}, "Bán chẵn",
         &Game_XocDia::ClickBanChan, &board.btnBanChan);
  button(choices, "NutCanCua/", "btnBanLe", {245, 102, 0}, "Bán lẻ", &Game_XocDia::ClickBanLe,
         &board.btnBanLe);
  AddButton(choices, "btnCanTat", {0, 22, 0}, 96, 40, "Cân tất",
            Call(board, &Game_XocDia::ClickCanTat))
      .object()
      .SetActive(false);
  b.Wire(&board.btnCanTat, "NutCanCua/btnCanTat");
  // The buy button of a side on sale stands where the chip buttons stand, in their place.
  AddButton(controls, "btnMuaCua", {107, -300, 0}, 250, 60, "",
            Call(board, &Game_XocDia::ClickMuaCua))
      .object()
      .SetActive(false);
  AddLabel(*controls.FindInChildren("btnMuaCua"), "lblMuacua", {}, "", 22, 4);
  b.Wire(&board.btnMuaCua, "NutCuoc/btnMuaCua");
  b.Wire(&board.lblMuacua, "NutCuoc/btnMuaCua/lblMuacua");

  AddDongHo(b, root, board, "donghoDemNgc", {0, 88, 0});
  // The round's notices stand between the two top seats, above the bowl: the middle of the
  // screen, where the app's toast would show them, holds the side spots' captions and totals.
  AddThongBaoBan(b, root, board, {0, 297, 0}, 290);

  // The history under the side spots, columns of six from the left; its counters beside it.
  Object& history = Node(root, "LichSu", {-130, -140, 0});
  AddPanel(history, 26);
  Object& grid = Node(history, "GridLichSu");
  auto& layout = grid.AddComponent<platform::ui::Grid>();
  layout.arrangement = platform::ui::GridArrangement::kVertical;
  layout.max_per_line = 6;
  layout.cell_width = 22;
  layout.cell_height = 22;
  b.Wire(&board.LichSu.GridLichSu, "LichSu/GridLichSu");
  AddSprite(Node(history, "iconChan", {150, -20, 0}), "icon_Xiu", 20, 20, 2);
  AddSprite(Node(history, "iconLe", {150, -50, 0}), "icon_Tai", 20, 20, 2);
  AddLabel(history, "LblSoVanChan", {180, -20, 0}, "0", 18, 4);
  AddLabel(history, "LblSoVanLe", {180, -50, 0}, "0", 18, 4);
  b.Wire(&board.LichSu.LblSoVanChan, "LichSu/LblSoVanChan");
  b.Wire(&board.LichSu.LblSoVanLe, "LichSu/LblSoVanLe");
}

}  // namespace

void RegisterXocDiaTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(Game_XocDia::kTemplate, [](TemplateBuilder& b) {
    BuildBoard(b, b.root().AddComponent<Game_XocDia>(), false);
  });
  resources.RegisterTemplate(Game_XocDiaKen::kTemplate, [](TemplateBuilder& b) {
    BuildBoard(b, b.root().AddComponent<Game_XocDiaKen>(), true);
  });
  RegisterGheTaiXocBau(resources);
  // The history entry is shared with the Tai Xiu table: whichever registers first.
  if (!resources.HasTemplate(table::kLichSuTaiXiuPrefab))
    table::RegisterLichSuPrefabTemplate(resources);
}

}  // namespace games::bettables
