// The game, bet-level and table lists and table creation, end to end: the client program and the
// test server as separate processes over TLS on loopback, the demo scenario answering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

constexpr int kBetList = 6;
constexpr int kCreateTable = 8;
constexpr int kJoin = 9;
constexpr int kEnterGame = 14;
constexpr int kPlayNow = 19;

class ListsTest : public EndToEndTest {
 protected:
  // The game-server requests of one command, in the order they arrived, with the index of each in
  // the whole record.
  std::vector<std::pair<size_t, nlohmann::json>> Game(int command) const {
    std::vector<std::pair<size_t, nlohmann::json>> out;
    const auto all = Requests();
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i].listener == "game" && all[i].command == command)
        out.emplace_back(i, all[i].params);
    }
    return out;
  }
};

TEST_F(ListsTest, TienLenTablesSortedThenARefusedCreationThenJoiningTheTopTable) {
  const ClientRun run = RunClient("tien_len_tables.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;

  const auto enter = Game(kEnterGame);
  ASSERT_FALSE(enter.empty());
  EXPECT_EQ(enter.back().second["1"], nlohmann::json({{"u8", 1}}));
  const auto lists = Game(kBetList);
  ASSERT_EQ(lists.size(), 2u);  // on entering, and again after leaving the table
  EXPECT_EQ(lists[0].second["1"], nlohmann::json({{"u8", 1}}));

  // The creation request carries the chosen level (the one after the middle) and seat count.
  const auto create = Game(kCreateTable);
  ASSERT_EQ(create.size(), 1u);
  EXPECT_EQ(create[0].second["1"], nlohmann::json({{"u8", 1}}));
  EXPECT_EQ(create[0].second["2"], nlohmann::json({{"i64", "50000"}}));
  EXPECT_EQ(create[0].second["3"], nlohmann::json({{"i32", 2}}));
  EXPECT_TRUE(run.Traced("trace toast Bạn không đủ Xu để tạo bàn")) << run.out;

  // The join names the table that the bet sort brought to the top.
  const auto join = Game(kJoin);
  ASSERT_EQ(join.size(), 1u);
  EXPECT_EQ(join[0].second["1"], nlohmann::json({{"u8", 1}}));
  EXPECT_EQ(join[0].second["3"], nlohmann::json({{"i32", 104}}));
  EXPECT_EQ(join[0].second["4"], nlohmann::json({{"s", ""}}));
  EXPECT_LT(lists[0].first, create[0].first);
  EXPECT_LT(create[0].first, join[0].first);
  EXPECT_LT(join[0].first, lists[1].first);
}

TEST_F(ListsTest, PokerBetLevelsPlayNowFindsNoTableThenJoiningALevel) {
  const ClientRun run = RunClient("poker_bet_levels.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;

  const auto play_now = Game(kPlayNow);
  ASSERT_EQ(play_now.size(), 1u);
  EXPECT_EQ(play_now[0].second["1"], nlohmann::json({{"u8", 2}}));
  EXPECT_TRUE(run.Traced("trace toast Không tìm thấy bàn phù hợp")) << run.out;

  // A bet level joins by game and bet, with no table id.
  const auto join = Game(kJoin);
  ASSERT_EQ(join.size(), 1u);
  EXPECT_EQ(join[0].second["1"], nlohmann::json({{"u8", 2}}));
  EXPECT_EQ(join[0].second["2"], nlohmann::json({{"i64", "1000"}}));
  EXPECT_FALSE(join[0].second.contains("3"));
  EXPECT_EQ(Game(kBetList).size(), 2u);
}

}  // namespace
}  // namespace e2e
