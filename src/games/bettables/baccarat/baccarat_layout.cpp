// Layout of the Baccarat table (1280 by 720 around the origin): six seats around the table; the
// two hands' card slots in the upper middle (Player at the left, Banker at the right, each third
// card outside its pair) with the points beside them and the clock above; the five spots below
// them (Player and Banker large at the sides, Tie between them, the two pairs under it), each
// with a highlight and a win mark over its landing area and, in a strip above that area, its
// name, its ratio, its pot and the user's stake; the chip container above them; the history road
// and its counters under the spots; the four chips, reset and double at the bottom right; sit,
// invite and the player list at the bottom left.
#include <string>

#include "core/ui/layout_kit.h"
#include "games/bettables/baccarat/baccarat_board.h"
#include "games/bettables/shared/ban_choi_dat_cua_layout.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "table/card/item_la_bai_layout.h"
#include "table/chips/lich_su_prefab_layout.h"
#include "table/effects/timers_layout.h"

namespace games::bettables {

using namespace core::layout;
using platform::engine::TemplateBuilder;

namespace {

using Board = Game_Baccarat;

struct CuaLayout {
  const char* ten;  // the suffix of the spot's widget names
  const char* caption;
  Vec3 at;
  int w, h;
  platform::engine::Color color;
};

// Indexed by spot value: Banker, Player, Tie, BankerPair, PlayerPair. Each rectangle covers its
// chips' landing area (and a chip's half around it) and, above it, a strip of two rows: the name
// and the ratio, then the pot and the user's stake, so that no chip lands on them.
const std::array<CuaLayout, 5> kCua{{
    {"Banker", "BANKER", {300, -28, 0}, 172, 180, {0.55f, 0.1f, 0.1f, 0.7f}},
    {"Player", "PLAYER", {-300, -28, 0}, 172, 180, {0.1f, 0.2f, 0.55f, 0.7f}},
    {"Tie", "TIE", {0, 35, 0}, 154, 125, {0.1f, 0.45f, 0.2f, 0.7f}},
    {"BankerPair", "BANKER PAIR", {95, -84, 0}, 146, 108, {0.45f, 0.15f, 0.15f, 0.7f}},
    {"PlayerPair", "PLAYER PAIR", {-95, -84, 0}, 146, 108, {0.15f, 0.2f, 0.45f, 0.7f}},
}};

void BuildSpots(TemplateBuilder& b, Object& root, Board& board) {
  Object& spots = Node(root, "Cua");
  AddPanel(spots, 15);
  // The amounts are drawn above the chips (whose container sits between).
  Object& amounts = Node(spots, "TienCua");
  AddPanel(amounts, 19);
  for (size_t i = 0; i < kCua.size(); ++i) {
    const CuaLayout& c = kCua[i];
    const std::string t = c.ten;
    const std::string base = "Cua/";
    const auto spot = static_cast<CuaBaccarat>(i);
    AddNutCua(
        b, spots, base, "Btn" + t, c.at, c.w, c.h, c.color,
        [&board, spot] { board.ClickCua(spot); }, &board.Cuas[i].Btn);
    const bool small = c.h < 120;
    const float top = c.at.y + c.h / 2.f;
    const float w = static_cast<float>(c.w);
    // The strip's rows: the name left of the ratio, the pot left of the user's stake.
    const float row1 = top - (small ? 11 : 12);
    const float row2 = top - (small ? 31 : 33);
    AddLabel(spots, "LblTen" + t, {c.at.x - w * 0.18f, row1, 0}, c.caption, small ? 12 : 18, 3)
        .set_color({1, 1, 1, 0.75f});
    AddLabel(spots, "LblTiLe" + t, {c.at.x + w * 0.28f, row1, 0}, "", small ? 11 : 14, 4)
        .set_color({0.9f, 0.9f, 0.9f, 1});
    b.Wire(&board.Cuas[i].LblTiLe, base + "LblTiLe" + t);
    AddLabel(amounts, "LblSoGold" + t, {c.at.x - w * 0.25f, row2, 0}, "0", 16, 4);
    b.Wire(&board.Cuas[i].LblSoGold, base + "TienCua/LblSoGold" + t);
    auto& own = AddLabel(amounts, "LblTienDat" + t, {c.at.x + w * 0.25f, row2, 0}, "0", 16, 4);
    own.set_color({1, 0.9f, 0.3f, 1});
    b.Wire(&board.Cuas[i].LblTienDat, base + "TienCua/LblTienDat" + t);
    AddDauCua(b, spots, base, "Hl" + t, c.at, c.w + 10, c.h + 10, 2, kMauSangCua,
              &board.Cuas[i].Hl);
    AddDauCua(b, spots, base, "Win" + t, c.at, c.w + 8, c.h, 5, kMauThangCua, &board.Cuas[i].Win);
  }
}

void BuildHands(TemplateBuilder& b, Object& root, Board& board) {
  Object& hands = Node(root, "BaiBaccarat");
  AddPanel(hands, 20);
  AddLabel(hands, "LblTenPlayer", {-170, 190, 0}, "PLAYER", 18, 3).set_color({0.5f, 0.7f, 1, 1});
  AddLabel(hands, "LblTenBanker", {170, 190, 0}, "BANKER", 18, 3).set_color({1, 0.55f, 0.5f, 1});
  auto& player = AddLabel(hands, "LblDiemPlayer", {-170, 45, 0}, "0", 22, 4);
  player.object().SetActive(false);
  b.Wire(&board.LblDiemPlayer, "BaiBaccarat/LblDiemPlayer");
  auto& banker = AddLabel(hands, "LblDiemBanker", {170, 45, 0}, "0", 22, 4);
  banker.object().SetActive(false);
  b.Wire(&board.LblDiemBanker, "BaiBaccarat/LblDiemBanker");
  // Player's cards first, then Banker's, at the deal's slots.
  const Vec3 slots[6] = {{-190, 125, 0}, {-150, 125, 0}, {-265, 115, 0},
                         {150, 125, 0},  {190, 125, 0},  {265, 115, 0}};
  for (size_t i = 0; i < 6; ++i) {
    const std::string name = "LaBai" + std::to_string(i + 1);
    Object& card = Node(hands, name, slots[i]);
    table::BuildCardItem(b, card, "BaiBaccarat/" + name, false);
    // The second card of a hand lies over the first; the third, turned beside the pair, lies
    // under its edge so that both first cards read whole.
    const int depth = i % 3 == 2 ? 9 : 10 + static_cast<int>(i % 3);
    card.GetComponent<platform::ui::Sprite>()->set_depth(depth);
    card.set_local_scale({0.8f, 0.8f, 0.8f});
    card.SetActive(false);
    b.Wire(&board.LaBai[i], "BaiBaccarat/" + name);
    auto& hand = i < 3 ? board.ListLaBaiPlayers : board.ListLaBaiBankers;
    b.Wire(&hand[i % 3], "BaiBaccarat/" + name);
  }
}

void BuildControls(TemplateBuilder& b, Object& root, Board& board) {
  AddNutBanCuoc(b, root, board,
                {"BtnCuocx", "LblTiencuoc", "BtnDatlai", "BtnGapDoi", "BtnNgoiXuong", "BtnMoiChoi",
                 "BtnDanhSach", "LblTongSoNguoiChoi"},
                false, {{-420, -270, 0}, {-420, -330, 0}, {-345, -330, 0}});
}

void BuildRoad(TemplateBuilder& b, Object& root, Board& board) {
  Object& road = Node(root, "LichSu", {0, -175, 0});
  AddPanel(road, 26);
  AddSprite(Node(road, "Nen", {40, 0, 0}), "nen-ls", 380, 80, 1).set_color({0, 0, 0, 0.35f});
  // The markers are laid out by the road itself, 12 to a row of 4 rows.
  // Columns of four from the left, twelve of them when the road is full.
  Object& grid = Node(road, "GridLichSu", {-126, 28, 0});
  auto& layout = grid.AddComponent<platform::ui::Grid>();
  layout.arrangement = platform::ui::GridArrangement::kVertical;
  layout.max_per_line = 4;
  layout.cell_width = 20;
  layout.cell_height = 20;
  b.Wire(&board.GridLichSu, "LichSu/GridLichSu");
  const char* names[3] = {"Player", "Tie", "Banker"};
  const char* marks[3] = {"iconlsplayer", "iconlstie", "iconlsbanker"};
  platform::engine::Ref<platform::ui::Label>* counters[3] = {
      &board.LblSoVanPlayer, &board.LblSoVanTie, &board.LblSoVanBanker};
  for (size_t i = 0; i < 3; ++i) {
    const float y = 26.f - 26.f * static_cast<float>(i);
    AddSprite(Node(road, std::string("Mark") + names[i], {180, y, 0}), marks[i], 18, 18, 2);
    const std::string name = std::string("LblSoVan") + names[i];
    AddLabel(road, name, {205, y, 0}, "0", 16, 3);
    b.Wire(counters[i], "LichSu/" + name);
  }
}

void BuildBoard(TemplateBuilder& b, Board& board) {
  Object& root = b.root();
  AddPanel(root, 10);
  BuildSpots(b, root, board);
  // Below the seats' own panels, so that a pile at the edge of a spot slides under a seat.
  AddHopChip(b, root, board, 18);
  BuildHands(b, root, board);
  AddVungGhe(b, root, board);
  BuildControls(b, root, board);
  AddDongHo(b, root, board, "DonghoDemNgc", {0, 235, 0});
  BuildRoad(b, root, board);
}

}  // namespace

void RegisterBaccaratTemplates(platform::engine::Resources& resources) {
  RegisterGheTaiXocBau(resources);
  if (!resources.HasTemplate(table::kLichSuTaiXiuPrefab)) {
    table::RegisterLichSuPrefabTemplate(resources);
  }
  resources.RegisterTemplate(Game_Baccarat::kTemplate, [](TemplateBuilder& b) {
    BuildBoard(b, b.root().AddComponent<Game_Baccarat>());
  });
}

}  // namespace games::bettables
