// The arithmetic of the game, bet-level and table lists and of the table-creation carousel.

#include "lobby/lists/list_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace lobby::lists {
namespace {

using core::EnumGameId;
using core::TrangThaiGame;

TEST(GameListRulesTest, OnlyTheEightCardGamesGetTilesInTheServersOrder) {
  core::ClassLuuDSGame list;
  list.ListIDGame = {EnumGameId::GTLMN, EnumGameId::GBauCua, EnumGameId::GBaCay,
                     EnumGameId::GBaccarat};
  list.ListTrangThaiGame = {TrangThaiGame::Mo, TrangThaiGame::Mo, TrangThaiGame::BaoTri,
                            TrangThaiGame::Mo};
  list.ListURL = {{"a"}, {"b"}, {"https://x"}, {"d"}};
  list.TrangThaiMoi = {false, true, true, false};
  const auto tiles = GameTiles(list);
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0].id, EnumGameId::GTLMN);
  EXPECT_EQ(tiles[0].link, "a");
  EXPECT_EQ(tiles[1].id, EnumGameId::GBaCay);
  EXPECT_EQ(tiles[1].state, TrangThaiGame::BaoTri);
  EXPECT_EQ(tiles[1].link, "https://x");
  EXPECT_TRUE(tiles[1].is_new);

  // The count over 0 to 255 and the list of ids below pin the set together: the list proves these
  // eight are shown, and the total of 8 proves that no other id is. The int counter can pass 255,
  // so the loop ends.
  int shown = 0;
  for (int id = 0; id <= 255; ++id) shown += KiemTraGameHienThi(static_cast<EnumGameId>(id));
  EXPECT_EQ(shown, 8);
  for (auto id : {1, 2, 3, 7, 9, 11, 23, 28}) {
    EXPECT_TRUE(KiemTraGameHienThi(static_cast<EnumGameId>(id))) << id;
  }
}

// The id array alone decides how many tiles there are. GSam sits at index 1, past the end of the
// one-entry link array, so it still gets a tile, with an empty link, state Mo and no new mark.
TEST(GameListRulesTest, ShortOrMissingArraysLeaveTheirEntriesAtDefaults) {
  core::ClassLuuDSGame list;
  EXPECT_TRUE(GameTiles(list).empty());  // no id array: no tiles
  list.ListIDGame = {EnumGameId::GPoker, EnumGameId::GSam};
  list.ListURL = {{"only-first"}};
  const auto tiles = GameTiles(list);
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0].link, "only-first");
  EXPECT_EQ(tiles[1].link, "");
  EXPECT_EQ(tiles[1].state, TrangThaiGame::Mo);
  EXPECT_FALSE(tiles[1].is_new);
}

// The names are compared exactly, with their uneven capitals and spaces. Ids 4 and 0 have no name
// of their own and fall back to "animation".
TEST(GameListRulesTest, TileAnimationsAndTheTicker) {
  const std::pair<int, std::string_view> names[] = {
      {1, "Tien len"}, {2, "poker"},   {3, "xoc dia"},   {7, "Lieng"},     {9, "Sam loc"},
      {11, "Xi to"},   {23, "Ba cay"}, {28, "mau binh"}, {4, "animation"}, {0, "animation"}};
  for (const auto& [id, name] : names) {
    EXPECT_EQ(TileAnimation(static_cast<EnumGameId>(id)), name) << id;
  }
  // Eight spaces follow each message, the last one included, so one message also ends in a gap.
  const std::vector<std::string> one = {"Chào mừng"};
  EXPECT_EQ(TickerText(one), "Chào mừng        ");
  const std::vector<std::string> two = {"a", "b"};
  EXPECT_EQ(TickerText(two), "a        b        ");
  EXPECT_EQ(TickerText({}), "");
  // An argument of 0 still gives 10, and 1000 adds 7 to that.
  EXPECT_FLOAT_EQ(TickerDuration(1000), 17);
  EXPECT_FLOAT_EQ(TickerDuration(0), 10);
}

// The bands leave out their upper and lower edges: exactly 0.3, 0.7 and 1.0 give no colour, while
// 0 counts as green. The edges hold only in float arithmetic: 0.3f is slightly above the double
// 0.3 and would turn yellow if compared with it. NaN fails every ordered comparison and so gets no
// colour.
TEST(BetLevelRulesTest, FillColoursAtTheirEdges) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float fill;
    std::optional<Color> colour;
  } cases[] = {{0.2f, kMauXanh},     {0.0f, kMauXanh},   {0.29f, kMauXanh}, {0.3f, std::nullopt},
               {0.31f, kMauVang},    {0.5f, kMauVang},   {0.69f, kMauVang}, {0.7f, std::nullopt},
               {0.71f, kMauDo},      {0.8f, kMauDo},     {0.99f, kMauDo},   {1.0f, std::nullopt},
               {1.5f, std::nullopt}, {nan, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(MauThanhMucCuoc(c.fill), c.colour) << c.fill;
}

TEST(BetLevelRulesTest, GoldEqualToTheMinimumAffords) {
  EXPECT_TRUE(DuTienChoi(5000, 5000));
  EXPECT_FALSE(DuTienChoi(4999, 5000));
  EXPECT_TRUE(DuTienChoi(0, 0));
}

// A table for 12 is drawn with the ten-seat picture, so 12 seats with 5 players give "10-5" and a
// shown count of 10. Player counts at or above the real maximum give "full", even when they exceed
// it, as 10 of 9 does.
TEST(TableRowRulesTest, PlayersSprites) {
  const struct {
    int32_t max, players;
    std::string name;
    int32_t shown;
  } cases[] = {
      {4, 2, "4-2", 4},     {4, 4, "4-full", 4},     {4, 0, "4-0", 4},    {9, 8, "9-8", 9},
      {9, 10, "9-full", 9}, {12, 5, "10-5", 10},     {12, 0, "10-0", 10}, {12, 12, "10-full", 10},
      {10, 9, "10-9", 10},  {12, 13, "10-full", 10}, {12, 1, "10-1", 10},
  };
  for (const auto& c : cases) {
    const auto sprite = TenSpriteSoNguoi(c.max, c.players);
    EXPECT_EQ(sprite.name, c.name) << c.max << " " << c.players;
    EXPECT_EQ(sprite.shown, c.shown) << c.max << " " << c.players;
  }
}

TEST(TableRowRulesTest, SortIsStableAndEachClickAlternates) {
  struct Row {
    int id;
    KhoaSapXepBan key;
  };
  std::vector<Row> rows = {
      {1, {500, 3, 10, true}}, {2, {100, 1, 30, false}}, {3, {500, 2, 20, false}}};
  auto ids = [&] {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r.id);
    return out;
  };
  auto key = [](const Row& r) { return r.key; };
  // HuongSapXep takes the number of earlier clicks: even counts sort ascending, odd ones
  // descending. Each sort below starts from the order the previous one left.
  SapXepBan(rows, CotSapXep::TienCuoc, HuongSapXep(0), key);
  EXPECT_EQ(ids(), (std::vector<int>{2, 1, 3}));  // the two 500 rows keep their order
  // Descending is not the ascending result reversed, which would be 3, 1, 2: rows 1 and 3 tie at
  // 500 and keep their order.
  SapXepBan(rows, CotSapXep::TienCuoc, HuongSapXep(1), key);
  EXPECT_EQ(ids(), (std::vector<int>{1, 3, 2}));
  // Rows 3 and 2 tie on false and stand in that order after the previous sort, hence 3, 2, 1.
  // Starting from the initial order would give 2, 3, 1.
  SapXepBan(rows, CotSapXep::TrangThai, HuongSapXep(0), key);
  EXPECT_EQ(ids(), (std::vector<int>{3, 2, 1}));  // false before true
  SapXepBan(rows, CotSapXep::SoNguoi, HuongSapXep(2), key);
  EXPECT_EQ(ids(), (std::vector<int>{2, 3, 1}));
  SapXepBan(rows, CotSapXep::TienCan, HuongSapXep(3), key);
  EXPECT_EQ(ids(), (std::vector<int>{2, 3, 1}));
}

TEST(TableCreationRulesTest, CarouselPositionsAndTheMiddleItem) {
  const std::vector<int32_t> three = {60, 80, 70};
  // Neighbours stand half of each width plus 40 apart: 30 + 40 + 40 = 110 leads from -100 to 10,
  // and 40 + 35 + 40 = 115 leads on to 125. The start of -100 is the first width plus 40, negated.
  EXPECT_EQ(ViTriMucCuocTaoBan(three), (std::vector<int32_t>{-100, 10, 125}));
  EXPECT_EQ(ChiSoGiua(3), 1);
  const std::vector<int32_t> one = {90};
  EXPECT_EQ(ViTriMucCuocTaoBan(one), (std::vector<int32_t>{0}));
  EXPECT_EQ(ChiSoGiua(1), 0);
  // Odd widths use whole halves.
  const std::vector<int32_t> two = {61, 81};
  EXPECT_EQ(ViTriMucCuocTaoBan(two), (std::vector<int32_t>{-101, -101 + 30 + 40 + 40}));
  // The middle index is the count halved and rounded down, so an even count picks the later of its
  // two middle items.
  EXPECT_EQ(ChiSoGiua(2), 1);
  EXPECT_EQ(ChiSoGiua(5), 2);
  EXPECT_TRUE(ViTriMucCuocTaoBan({}).empty());
}

// The four flags are fixed toggles, not positions in the input: 4 and 2 light the first two, 9
// lights the last, and 3 has no toggle and is ignored. A visible toggle does not imply a choice,
// since 9 alone leaves chosen empty.
TEST(TableCreationRulesTest, SeatTogglesFollowTheGamesCounts) {
  const std::vector<int32_t> four_two = {4, 2};
  auto choice = ChonSoNguoi(four_two);
  EXPECT_EQ(choice.visible, (std::array<bool, 4>{true, true, false, false}));
  EXPECT_EQ(choice.chosen, 4);

  const std::vector<int32_t> three_nine = {3, 9};
  choice = ChonSoNguoi(three_nine);
  EXPECT_EQ(choice.visible, (std::array<bool, 4>{false, false, false, true}));
  EXPECT_FALSE(choice.chosen);

  choice = ChonSoNguoi({});
  EXPECT_EQ(choice.visible, (std::array<bool, 4>{}));
  EXPECT_FALSE(choice.chosen);
}

}  // namespace
}  // namespace lobby::lists
