// Layout of the Baccarat table (1280 by 720 around the origin): six seats around the table; the
// two hands' card slots in the upper middle (Player at the left, Banker at the right, each third
// card outside its pair) with the points beside them and the clock above; the five spots below
// them (Player and Banker large at the sides, Tie between them, the two pairs under it), each
// with its name, its pot, the user's stake, its ratio, a highlight and a win mark over its
// landing area; the chip container above them; the history road and its counters under the
// spots; the four chips, reset and double at the bottom right; sit, invite and the player list
// at the bottom left.
#include <string>

#include "core/ui/layout_kit.h"
#include "games/bettables/baccarat_board.h"
#include "games/bettables/chip_buttons_layout.h"
#include "games/bettables/game_xoc_dia.h"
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
// chips' landing area.
const std::array<CuaLayout, 5> kCua{{
    {"Banker", "BANKER", {300, -50, 0}, 170, 130, {0.55f, 0.1f, 0.1f, 0.7f}},
    {"Player", "PLAYER", {-300, -50, 0}, 170, 130, {0.1f, 0.2f, 0.55f, 0.7f}},
    {"Tie", "TIE", {0, 12, 0}, 150, 80, {0.1f, 0.45f, 0.2f, 0.7f}},
    {"BankerPair", "BANKER PAIR", {95, -105, 0}, 130, 56, {0.45f, 0.15f, 0.15f, 0.7f}},
    {"PlayerPair", "PLAYER PAIR", {-95, -105, 0}, 130, 56, {0.15f, 0.2f, 0.45f, 0.7f}},
}};

void BuildSpots(TemplateBuilder& b, Object& root, Board& board) {
  Object& spots = Node(root, "Cua");
  AddPanel(spots, 15);
  // The amounts are drawn above the chips (whose container sits between), so that a pile on a
  // spot never hides its pot or the user's stake.
  Object& amounts = Node(spots, "TienCua");
  AddPanel(amounts, 19);
  for (size_t i = 0; i < kCua.size(); ++i) {
    const CuaLayout& c = kCua[i];
    const std::string t = c.ten;
    const std::string base = "Cua/";
    const auto spot = static_cast<CuaBaccarat>(i);
    auto& button =
        AddButton(spots, "Btn" + t, c.at, c.w, c.h, "", [&board, spot] { board.ClickCua(spot); });
    button.object().GetComponent<platform::ui::Sprite>()->set_color(c.color);
    b.Wire(&board.Cuas[i].Btn, base + "Btn" + t);
    const bool small = c.h < 70;
    const float top = c.at.y + c.h / 2.f;
    const float bottom = c.at.y - c.h / 2.f;
    AddLabel(spots, "LblTen" + t, {c.at.x, small ? c.at.y : c.at.y + 8, 0}, c.caption,
             small ? 14 : 22, 3)
        .set_color({1, 1, 1, 0.55f});
    // On the small spots the pot sits left of the ratio, both along the top edge.
    AddLabel(amounts, "LblSoGold" + t, {small ? c.at.x - 22 : c.at.x, top - 11, 0}, "0", 16, 4);
    b.Wire(&board.Cuas[i].LblSoGold, base + "TienCua/LblSoGold" + t);
    auto& own = AddLabel(amounts, "LblTienDat" + t, {c.at.x, bottom + 11, 0}, "0", 16, 4);
    own.set_color({1, 0.9f, 0.3f, 1});
    b.Wire(&board.Cuas[i].LblTienDat, base + "TienCua/LblTienDat" + t);
    // The ratio sits under the name on the large spots and at the right edge of the small ones.
    const Vec3 ratio_at =
        small ? Vec3{c.at.x + c.w / 2.f - 22, top - 10, 0} : Vec3{c.at.x, c.at.y - 16, 0};
    AddLabel(spots, "LblTiLe" + t, ratio_at, "", small ? 11 : 15, 4)
        .set_color({0.9f, 0.9f, 0.9f, 1});
    b.Wire(&board.Cuas[i].LblTiLe, base + "LblTiLe" + t);
    Object& hl = Node(spots, "Hl" + t, c.at);
    AddSprite(hl, "hl-cua", c.w + 10, c.h + 10, 2).set_color({1, 1, 0.4f, 0.5f});
    hl.SetActive(false);
    b.Wire(&board.Cuas[i].Hl, base + "Hl" + t);
    Object& mark = Node(spots, "Win" + t, c.at);
    AddSprite(mark, "hl-cua", c.w + 8, c.h, 5).set_color({1, 0.85f, 0.2f, 0.45f});
    mark.SetActive(false);
    b.Wire(&board.Cuas[i].Win, base + "Win" + t);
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
  Object& controls = Node(root, "NutCuoc");
  AddPanel(controls, 30);
  AddChipButtons(b, controls, "BtnCuocx", "LblTiencuoc", board.BtnCuocx,
                 board.LblTiencuoc, false, [&board](int32_t n) { board.ClickCuoc(n); });
  auto button = [&](Object& parent, const std::string& path, const char* name, Vec3 at,
                    const char* caption, void (Board::*click)(),
                    platform::engine::Ref<Object>* field) {
    AddButton(parent, name, at, 140, 50, caption, Call(board, click)).object().SetActive(false);
    b.Wire(field, path + name);
  };
  button(controls, "NutCuoc/", "BtnDatlai", {345, -300, 0}, "Đặt lại", &Board::ClickDatLai,
         &board.BtnDatlai);
  button(controls, "NutCuoc/", "BtnGapDoi", {500, -300, 0}, "Gấp đôi", &Board::ClickGapDoi,
         &board.BtnGapDoi);
  Object& side = Node(root, "NutBan");
  AddPanel(side, 30);
  button(side, "NutBan/", "BtnNgoiXuong", {-420, -270, 0}, "Ngồi xuống", &Board::ClicKNgoiXuong,
         &board.BtnNgoiXuong);
  button(side, "NutBan/", "BtnMoiChoi", {-420, -270, 0}, "Mời chơi", &Board::CliCkMoiChoi,
         &board.BtnMoiChoi);
  AddButton(side, "BtnDanhSach", {-420, -330, 0}, 120, 40, "Người chơi",
            Call(board, &Board::ClickXemDsNcTrongBan));
  AddLabel(side, "LblTongSoNguoiChoi", {-345, -330, 0}, "0", 18, 4);
  b.Wire(&board.LblTongSoNguoiChoi, "NutBan/LblTongSoNguoiChoi");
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
  Object& chips = Node(root, "ListChipCuoc");
  AddPanel(chips, 18);
  b.Wire(&board.ListChipCuoc, "ListChipCuoc");
  BuildHands(b, root, board);
  Node(root, "ListPlayerArea");
  Node(root, "ListCardsArea");
  b.Wire(&board.ListPlayerArea, "ListPlayerArea");
  b.Wire(&board.ListCardsArea, "ListCardsArea");
  BuildControls(b, root, board);
  Object& clock = Node(root, "DonghoDemNgc", {0, 235, 0});
  AddPanel(clock, 28);
  table::BuildDongHoDemNguoc(b, clock, "DonghoDemNgc");
  b.Wire(&board.DonghoDemNgc, "DonghoDemNgc");
  BuildRoad(b, root, board);
}

}  // namespace

void RegisterBaccaratTemplates(platform::engine::Resources& resources) {
  // The seat is the bet tables' shared one, registered with the Xoc Dia tables.
  if (!resources.HasTemplate(Player_TaiXocBau::kTemplate)) RegisterXocDiaTemplates(resources);
  if (!resources.HasTemplate(table::kLichSuTaiXiuPrefab)) {
    table::RegisterLichSuPrefabTemplate(resources);
  }
  resources.RegisterTemplate(Game_Baccarat::kTemplate, [](TemplateBuilder& b) {
    BuildBoard(b, b.root().AddComponent<Game_Baccarat>());
  });
}

}  // namespace games::bettables
