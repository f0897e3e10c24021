// The reward-exchange shop end to end: the client program and the test server as separate
// processes, the demo scenario answering (small scenarios before it where a run needs other
// answers), the steps tapping as a player would; the demo's own steps capture the three tabs and
// a card's detail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"
#include "e2e/popup_shots.h"

namespace e2e {
namespace {

using nlohmann::json;

constexpr int kPause = 85;
constexpr int kTopUp = 204;
constexpr int kCards = 208;
constexpr int kWinners = 209;
constexpr int kHistory = 210;
constexpr int kDetail = 211;
constexpr int kExchange = 212;
constexpr int kTakeCode = 215;

class ExchangeTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::pair<const char*, const char*> before[] = {
        {"AnEmptyWinnersListShowsItsNotice", "empty_winners.json"},
        {"TheCollectButtonOpensTheHistoryAndATakenCardIsToppedUp", "approved.json"},
        {"RepliesThatDoNotReadAreSkippedAndTheLobbyGoesOn", "bad_input.json"},
    };
    std::vector<std::string> files;
    for (const auto& [name, file] : before) {
      if (test == name) files.push_back(std::string("tests/e2e/exchange/") + file);
    }
    files.push_back("tools/testserver/scenarios/demo.json");
    return files;
  }
  ClientRun Run(const std::string& steps) {
    ClientRun run = RunClient("tests/e2e/exchange/" + steps);
    EXPECT_EQ(run.exit_code, 0) << run.err << run.out;
    return run;
  }
  static bool Logged(const ClientRun& run, const std::string& text) {
    return run.err.find(text) != std::string::npos || run.out.find(text) != std::string::npos;
  }
};

TEST_F(ExchangeTest, CardsOfThreeOperatorsTheExchangeResultsAndTheWinners) {
  const ClientRun run = Run("exchange.steps");
  EXPECT_EQ(GameParams(kCards).size(), 1u);
  const auto exchanges = GameParams(kExchange);
  ASSERT_EQ(exchanges.size(), 3u);
  const struct {
    int64_t value;
    int op;
    const char* product;
  } sent[] = {{10000, 0, "vt10"}, {20000, 1, "mb20"}, {100000, 2, "vn100"}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(exchanges[i]["1"], json({{"i64", std::to_string(sent[i].value)}}));
    EXPECT_EQ(exchanges[i]["2"], json({{"u8", sent[i].op}}));
    EXPECT_EQ(exchanges[i]["3"], json({{"s", sent[i].product}}));
  }
  // The activation prompt's OK sends the pause request.
  EXPECT_EQ(GameParams(kPause).size(), 1u);
  EXPECT_EQ(GameParams(kWinners).size(), 1u);
  EXPECT_TRUE(run.Traced("trace popup PanelShop")) << run.out;
  EXPECT_TRUE(run.Traced("trace popup PopupDoithecao")) << run.out;
}

TEST_F(ExchangeTest, AnEmptyWinnersListShowsItsNotice) {
  Run("empty_winners.steps");
  EXPECT_EQ(GameParams(kWinners).size(), 1u);
}

TEST_F(ExchangeTest, TheCollectButtonOpensTheHistoryAndATakenCardIsToppedUp) {
  const ClientRun run = Run("history.steps");
  // The opening asked for the cards; the collect button's history page 0, then next (1) and
  // previous (0): previous on page 0 asked nothing.
  EXPECT_EQ(GameParams(kCards).size(), 1u);
  const auto pages = GameParams(kHistory);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0]["1"], json({{"i32", 0}}));
  EXPECT_EQ(pages[1]["1"], json({{"i32", 1}}));
  EXPECT_EQ(pages[2]["1"], json({{"i32", 0}}));
  const auto details = GameParams(kDetail);
  ASSERT_EQ(details.size(), 2u);  // the row, then again after the code was taken
  for (const auto& d : details) EXPECT_EQ(d["1"], json({{"i64", "5001"}}));
  const auto taken = GameParams(kTakeCode);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0]["1"], json({{"i64", "5001"}}));
  // The taken Mobiphone card tops up encrypted with operator MB (2), its serial, code and value.
  int top_ups = 0;
  for (const auto& r : Requests()) {
    if (r.listener != "game" || r.command != kTopUp) continue;
    ++top_ups;
    EXPECT_TRUE(r.encrypted);
    EXPECT_EQ(r.params["1"], json({{"u8", 2}}));
    EXPECT_EQ(r.params["2"], json({{"s", "36271849501"}}));
    EXPECT_EQ(r.params["3"], json({{"s", "913482765012"}}));
    EXPECT_EQ(r.params["4"], json({{"i32", 50000}}));
  }
  EXPECT_EQ(top_ups, 1);
  // Neither the code nor the serial reaches the client's output.
  EXPECT_FALSE(Logged(run, "913482765012"));
  EXPECT_FALSE(Logged(run, "36271849501"));
}

TEST_F(ExchangeTest, RepliesThatDoNotReadAreSkippedAndTheLobbyGoesOn) {
  const ClientRun run = Run("bad_input.steps");
  EXPECT_EQ(GameParams(kExchange).size(), 1u);
  EXPECT_EQ(GameParams(kDetail).size(), 1u);
  EXPECT_TRUE(Logged(run, "winners list that does not parse")) << run.err;
  EXPECT_TRUE(Logged(run, "card list: record 1 skipped")) << run.err;
  EXPECT_TRUE(Logged(run, "history page: record 1 skipped")) << run.err;
  EXPECT_TRUE(Logged(run, "history page without its page count")) << run.err;
  EXPECT_TRUE(Logged(run, "transaction detail: key 5 is not a text")) << run.err;
}

// The demo's steps reach each tab and the detail; their shots are pictures and not the lobby.
TEST_F(ExchangeTest, TheDemoCapturesTheThreeTabsAndTheDetail) {
  const ClientRun run =
      RunClient(StepsWithShots("tools/testserver/scenarios/demo-exchange.steps", dir_).string());
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  for (const char* shot : {"exchange-cards.png", "exchange-winners.png", "exchange-history.png",
                           "exchange-detail.png"}) {
    ExpectPopupShot(dir_, shot);
  }
  EXPECT_NE(Shot(dir_ / "exchange-cards.png")->rgba, Shot(dir_ / "exchange-history.png")->rgba);
}

}  // namespace
}  // namespace e2e
