// The Phom table end to end: the client program and the test server as processes over TLS, the
// Phom scenarios (read before the demo's sign-in and lobby rules) answering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

constexpr int kDanhBai = 21;
constexpr int kBocBai = 24;
constexpr int kBaoU = 129;
constexpr int kDaVaoBan = 16;
constexpr int kSanSang = 17;
constexpr int kHaPhom = 22;
constexpr int kGuiBai = 23;
constexpr int kAnBai = 25;

class PhomTest : public EndToEndTest {};

class PhomWaitingTest : public PhomTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/phom.json", "tools/testserver/scenarios/demo.json"};
  }
};

class PhomRestoreTest : public PhomTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/phom_restore.json", "tools/testserver/scenarios/demo.json"};
  }
};

class PhomHandTest : public PhomTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/phom_hand.json", "tools/testserver/scenarios/demo.json"};
  }
};

nlohmann::json Ints(std::vector<int> v) { return {{"i32[]", v}}; }

TEST_F(PhomHandTest, EatShowLayOffResultAndAHandWonByU) {
  const ClientRun run = RunClient("phom_hand.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // The eat sends the pre-selected A-2-3 of spades (Tuấn's four of spades is the discard).
  const auto eats = GameParams(kAnBai);
  ASSERT_EQ(eats.size(), 1u) << run.out;
  EXPECT_EQ(eats[0]["1"], Ints({0, 4, 8}));
  // The show, refused once and sent again the same: one meld, as arrays of card numbers.
  const auto shows = GameParams(kHaPhom);
  ASSERT_EQ(shows.size(), 2u) << run.out;
  EXPECT_TRUE(run.Traced("trace toast Hạ phỏm không hợp lệ")) << run.out;
  for (const auto& show : shows) {
    EXPECT_EQ(show["1"], nlohmann::json({{"i32[][]", {{0, 4, 8, 12}}}}));
  }
  // The automatic lay-off offers the whole hand; the targeted one the ten of hearts onto Lan's
  // tens (meld 1).
  const auto layoffs = GameParams(kGuiBai);
  ASSERT_EQ(layoffs.size(), 2u) << run.out;
  EXPECT_EQ(layoffs[0]["1"], nlohmann::json({{"bool", true}}));
  EXPECT_EQ(layoffs[0]["5"], Ints({13, 18, 23, 25, 34, 39}));
  EXPECT_EQ(layoffs[1]["1"], nlohmann::json({{"bool", false}}));
  EXPECT_EQ(layoffs[1]["3"], nlohmann::json({{"i32", 2001}}));
  EXPECT_EQ(layoffs[1]["4"], Ints({36, 37, 38}));
  EXPECT_EQ(layoffs[1]["5"], Ints({39}));
  EXPECT_EQ(layoffs[1]["8"], nlohmann::json({{"i32", 1}}));
  // The discards: the queen of clubs, then the seven of clubs that ends the hand.
  const auto discards = GameParams(kDanhBai);
  ASSERT_EQ(discards.size(), 2u) << run.out;
  EXPECT_EQ(discards[1]["1"], nlohmann::json({{"i32", 25}}));
  EXPECT_EQ(CountRequests("game", kSanSang), 1);
  EXPECT_EQ(CountRequests("game", kBaoU), 1);
}

class PhomRestoreChoicesTest : public PhomTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/phom_restore_choices.json",
            "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(PhomRestoreChoicesTest, AJoinAtTheUsersLayOffMarksItsPendingChoices) {
  const ClientRun run = RunClient("phom_restore_choices.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  const auto layoffs = GameParams(kGuiBai);
  ASSERT_EQ(layoffs.size(), 1u) << run.out;
  EXPECT_EQ(layoffs[0]["1"], nlohmann::json({{"bool", false}}));
  EXPECT_EQ(layoffs[0]["3"], nlohmann::json({{"i32", 2001}}));
  EXPECT_EQ(layoffs[0]["4"], Ints({36, 37, 38}));
  EXPECT_EQ(layoffs[0]["5"], Ints({39}));
  EXPECT_EQ(layoffs[0]["8"], nlohmann::json({{"i32", 0}}));
  const auto discards = GameParams(kDanhBai);
  ASSERT_EQ(discards.size(), 1u) << run.out;
  EXPECT_EQ(discards[0]["1"], nlohmann::json({{"i32", 25}}));
}

TEST_F(PhomWaitingTest, DealtHandDiscardsDrawsARefusedUAndARefusedSelection) {
  const ClientRun run = RunClient("phom_waiting.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", kDaVaoBan), 1);
  // The tapped queen of clubs, then (after the two-card selection sent nothing) the three of
  // spades.
  const auto discards = GameParams(kDanhBai);
  ASSERT_EQ(discards.size(), 2u) << run.out;
  EXPECT_EQ(discards[0]["1"], nlohmann::json({{"i32", 45}}));
  EXPECT_EQ(discards[1]["1"], nlohmann::json({{"i32", 8}}));
  EXPECT_EQ(CountRequests("game", kBaoU), 1);
  EXPECT_EQ(CountRequests("game", kBocBai), 1);
  EXPECT_TRUE(run.Traced("trace toast Báo Ù không hợp lệ")) << run.out;
  EXPECT_TRUE(run.Traced("trace toast Bài đánh không hợp lệ!")) << run.out;
}

TEST_F(PhomRestoreTest, AHandInProgressIsRestoredAndTheUsersDiscardGoesOut) {
  const ClientRun run = RunClient("phom_restore.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", kBocBai), 1);
  const auto discards = GameParams(kDanhBai);
  ASSERT_EQ(discards.size(), 1u) << run.out;
  EXPECT_EQ(discards[0]["1"], nlohmann::json({{"i32", 47}}));
}

}  // namespace
}  // namespace e2e
