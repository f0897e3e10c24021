// Layout of the Xoc Dia tables (1280 by 720 around the origin): nine seats around the table; the
// bowl with its four coins at the top middle, under the dealer; the two big spots (even at the
// left, odd at the right) above the four side spots, each with its total, the user's stake, the
// ratio, a highlight and a win mark over its landing area; the chip container above them; the
// four chip choices, take-back and double at the bottom; register, sit, invite and the player
// list at the left; the clock in the middle; the history grid and its counters at the top left.
// The house-banker kind holds its side spots in `panelCuaVi`. The seat "TaiXocBau_Player" is the
// base seat with its win light and its two display groups.
#include <string>

#include "core/ui/layout_kit.h"
#include "games/bettables/game_xoc_dia.h"
#include "games/bettables/player_tai_xoc_bau.h"
#include "platform/ui/animation.h"
#include "platform/ui/button.h"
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

const std::array<CuaLayout, 6> kCua{{
    {"Chan", "CHẴN", {-245, 102, 0}, 230, 80, [](Game_XocDia& g) { g.ClickCua(Cua::Chan); }},
    {"Le", "LẺ", {245, 102, 0}, 230, 80, [](Game_XocDia& g) { g.ClickCua(Cua::Le); }},
    {"4Trang", "4 TRẮNG", {-305, -52, 0}, 130, 62, [](Game_XocDia& g) { g.ClickCua(Cua::BonTrang); }},
    {"4Tham", "4 ĐỎ", {-105, -52, 0}, 130, 62, [](Game_XocDia& g) { g.ClickCua(Cua::BonTham); }},
    {"3Trang", "3 TRẮNG", {105, -52, 0}, 130, 62, [](Game_XocDia& g) { g.ClickCua(Cua::BaTrang); }},
    {"3Tham", "3 ĐỎ", {305, -52, 0}, 130, 62, [](Game_XocDia& g) { g.ClickCua(Cua::BaTham); }},
}};

void BuildSpots(TemplateBuilder& b, Object& root, Game_XocDia& board, bool ken) {
  Object& big = Node(root, "CuaTo");
  AddPanel(big, 15);
  Object* sides = &Node(root, "panelCuaVi");
  auto& side_panel = AddPanel(*sides, 15);
  if (ken) b.Wire(&board.panelCuaVi, "panelCuaVi");
  (void)side_panel;
  for (size_t i = 0; i < kCua.size(); ++i) {
    const CuaLayout& c = kCua[i];
    Object& parent = i < 2 ? big : *sides;
    const std::string base = std::string(i < 2 ? "CuaTo/" : "panelCuaVi/");
    const std::string t = c.ten;
    auto click = c.click;
    auto& button = AddButton(parent, "btn" + t, c.at, c.w, c.h, c.nhan,
                             [&board, click] { click(board); });
    button.object().GetComponent<platform::ui::Sprite>()->set_color({0.1f, 0.35f, 0.2f, 0.6f});
    b.Wire(&board.Cuas[i].btn, base + "btn" + t);
    const std::string total = i < 2 ? "lblSoGoldPot" + t : "lblSoGold" + t;
    AddLabel(parent, total, {c.at.x, c.at.y + c.h / 2.f - 12, 0}, "0", 18, 4);
    b.Wire(&board.Cuas[i].lblSoGold, base + total);
    auto& own = AddLabel(parent, "lblTienDat" + t, {c.at.x, c.at.y - c.h / 2.f + 12, 0}, "0", 18, 4);
    own.set_color({1, 0.9f, 0.3f, 1});
    b.Wire(&board.Cuas[i].lblTienDat, base + "lblTienDat" + t);
    AddLabel(parent, "lblTiLe" + t, {c.at.x + c.w / 2.f - 30, c.at.y, 0}, "0", 16, 4);
    b.Wire(&board.Cuas[i].lblTiLe, base + "lblTiLe" + t);
    Object& hl = Node(parent, "Hl" + t, c.at);
    AddSprite(hl, "hl-cua", c.w + 10, c.h + 10, 3).set_color({1, 1, 0.4f, 0.5f});
    hl.SetActive(false);
    b.Wire(&board.Cuas[i].Hl, base + "Hl" + t);
    Object& win = Node(parent, "win" + t, {c.at.x - c.w / 2.f + 20, c.at.y, 0});
    AddSprite(win, "icon-win", 36, 36, 5);
    win.SetActive(false);
    b.Wire(&board.Cuas[i].win, base + "win" + t);
  }
}

void BuildBoard(TemplateBuilder& b, Game_XocDia& board, bool ken) {
  Object& root = b.root();
  AddPanel(root, 10);
  Node(root, "ListPlayerArea");
  Node(root, "ListCardsArea");
  b.Wire(&board.ListPlayerArea, "ListPlayerArea");
  b.Wire(&board.ListCardsArea, "ListCardsArea");

  BuildSpots(b, root, board, ken);
  Object& chips = Node(root, "ListChipCuoc");
  AddPanel(chips, 20);
  b.Wire(&board.ListChipCuoc, "ListChipCuoc");

  // The bowl and its coins.
  Object& bowl = Node(root, "Bat", {0, 230, 0});
  AddPanel(bowl, 22);
  for (size_t i = 0; i < 4; ++i) {
    const std::string name = "sprdongxu" + std::to_string(i);
    AddSprite(Node(bowl, name, {-45.f + 30.f * static_cast<float>(i), 0, 0}), "icon_xu1", 26, 26, 2);
    b.Wire(&board.sprdongxu[i], "Bat/" + name);
  }
  Object& cover = Node(bowl, "XocBat");
  AddSprite(cover, "bat-xoc-dia", 150, 110, 4);
  auto& clips = cover.AddComponent<platform::ui::ClipAnimation>();
  clips.AddClip("ResetBat", 0.2f);
  clips.AddClip("TatBatXocDia", 1.0f);
  b.Wire(&board.XocBat, "Bat/XocBat");

  // Chips, take-back and double.
  Object& controls = Node(root, "NutCuoc");
  AddPanel(controls, 30);
  const char* faces[4] = {"Chip6", "Chip5", "Chip3", "Chip9"};
  for (int32_t n = 1; n <= 4; ++n) {
    const std::string name = "btnCuocx" + std::to_string(n);
    auto& chip = AddButton(controls, name, {-20.f + 85.f * static_cast<float>(n - 1), -300, 0}, 70,
                           70, "", [&board, n] { board.ClickCuoc(n); });
    chip.object().GetComponent<platform::ui::Sprite>()->set_sprite_name(faces[n - 1]);
    AddLabel(chip.object(), "lblTiencuoc", {0, 0, 0}, "", 16, 4);
    b.Wire(&board.btnCuocx[static_cast<size_t>(n - 1)], "NutCuoc/" + name);
    b.Wire(&board.lblTiencuoc[static_cast<size_t>(n - 1)], "NutCuoc/" + name + "/lblTiencuoc");
  }
  auto button = [&](Object& parent, const std::string& path, const char* name, Vec3 at,
                    const char* caption, void (Game_XocDia::*click)(),
                    platform::engine::Ref<Object>* field) {
    AddButton(parent, name, at, 140, 50, caption, Call(board, click)).object().SetActive(false);
    b.Wire(field, path + name);
  };
  button(controls, "NutCuoc/", "btnDatlai", {345, -300, 0}, "Đặt lại", &Game_XocDia::ClickDatLai,
         &board.btnDatlai);
  button(controls, "NutCuoc/", "btnGapDoi", {500, -300, 0}, "Gấp đôi", &Game_XocDia::ClickGapDoi,
         &board.btnGapDoi);
  Object& side = Node(root, "NutBan");
  AddPanel(side, 30);
  button(side, "NutBan/", "btnDKLamCai", {-560, -235, 0}, "Làm cái", &Game_XocDia::ClickDKLamCai,
         &board.btnDKLamCai);
  button(side, "NutBan/", "btnNgoiXuong", {-560, -295, 0}, "Ngồi xuống",
         &Game_XocDia::ClicKNgoiXuong, &board.btnNgoiXuong);
  button(side, "NutBan/", "btnMoiChoi", {-560, -295, 0}, "Mời chơi", &Game_XocDia::CliCkMoiChoi,
         &board.btnMoiChoi);
  AddButton(side, "btnDanhSach", {-420, -330, 0}, 120, 40, "Người chơi",
            Call(board, &Game_XocDia::ClickXemDsNcTrongBan));
  AddLabel(side, "lblTongSoNguoiChoi", {-345, -330, 0}, "0", 18, 4);
  b.Wire(&board.lblTongSoNguoiChoi, "NutBan/lblTongSoNguoiChoi");
  // The banker's buttons of the covering turn stay hidden until it comes.
  for (auto [name, field] : {std::pair{"btnCanTat", &board.btnCanTat}, {"btnBanChan", &board.btnBanChan},
                             {"btnBanLe", &board.btnBanLe}, {"btnMuaCua", &board.btnMuaCua}}) {
    Node(side, name).SetActive(false);
    b.Wire(field, std::string("NutBan/") + name);
  }

  Object& clock = Node(root, "donghoDemNgc", {0, 20, 0});
  AddPanel(clock, 28);
  table::BuildDongHoDemNguoc(b, clock, "donghoDemNgc");
  b.Wire(&board.donghoDemNgc, "donghoDemNgc");

  Object& history = Node(root, "LichSu", {-60, -110, 0});
  AddPanel(history, 26);
  Object& grid = Node(history, "GridLichSu");
  auto& layout = grid.AddComponent<platform::ui::Grid>();
  layout.arrangement = platform::ui::GridArrangement::kVertical;
  layout.max_per_line = 6;
  layout.cell_width = 24;
  layout.cell_height = 24;
  b.Wire(&board.LichSu.GridLichSu, "LichSu/GridLichSu");
  AddLabel(history, "LblSoVanChan", {175, -20, 0}, "0", 18, 4);
  AddLabel(history, "LblSoVanLe", {175, -50, 0}, "0", 18, 4);
  b.Wire(&board.LichSu.LblSoVanChan, "LichSu/LblSoVanChan");
  b.Wire(&board.LichSu.LblSoVanLe, "LichSu/LblSoVanLe");
}

void BuildSeat(TemplateBuilder& b) {
  Object& root = b.root();
  auto& seat = root.AddComponent<Player_TaiXocBau>();
  // The seat's parts sit in the display group that other players' seats scale down.
  Object& group = Node(root, "ScaleAva");
  table::BuildNguoiChoiChinh(b, group, seat, "ScaleAva");
  Object& light = Node(group, "winLight");
  AddSprite(light, "win-light", 130, 130, -1).set_color({1, 0.9f, 0.3f, 0.6f});
  light.SetActive(false);
  b.Wire(&seat.winLight, "ScaleAva/winLight");
  Node(root, "ScaleTT");
  b.Wire(&seat.ScaleTT, "ScaleTT");
  b.Wire(&seat.ScaleAva, "ScaleAva");
}

}  // namespace

void RegisterXocDiaTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(Game_XocDia::kTemplate, [](TemplateBuilder& b) {
    BuildBoard(b, b.root().AddComponent<Game_XocDia>(), false);
  });
  resources.RegisterTemplate(Game_XocDiaKen::kTemplate, [](TemplateBuilder& b) {
    BuildBoard(b, b.root().AddComponent<Game_XocDiaKen>(), true);
  });
  resources.RegisterTemplate(Player_TaiXocBau::kTemplate, BuildSeat);
  // The history entry is shared with the Tai Xiu table: whichever registers first.
  if (!resources.HasTemplate(table::kLichSuTaiXiuPrefab)) table::RegisterLichSuPrefabTemplate(resources);
}

}  // namespace games::bettables
