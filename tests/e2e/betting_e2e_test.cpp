// The betting tables end to end: the client program and the test server as processes over TLS,
// the betting scenario (read before the demo's, whose Poker and Xi To tables it uses) answering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

constexpr int kJoin = 9;
constexpr int kDaVaoBan = 16;
constexpr int kThoatBan = 28;
constexpr int kDungLen = 37;

class BettingTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/betting.json", "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(BettingTest, PokerLiengAndXiToTablesJoinStartStandAndLeave) {
  const ClientRun run = RunClient("betting.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // Three bet levels joined, each table announced itself once and was left once.
  EXPECT_EQ(CountRequests("game", kJoin), 3);
  EXPECT_EQ(CountRequests("game", kDaVaoBan), 3);
  EXPECT_EQ(CountRequests("game", kThoatBan), 3);
  EXPECT_EQ(CountRequests("game", kDungLen), 1);
  EXPECT_TRUE(run.Traced("trace popup Popup_MuaVaoNX")) << run.out;
}

class PokerHandTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/poker_hand.json", "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(PokerHandTest, AHandIsCalledCheckedAndWonThenARaiseWinsEarly) {
  constexpr int kDatCuoc = 48;
  const ClientRun run = RunClient("poker_hand.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  constexpr int kHienBai = 63;
  // A call, a check and a raise, each a single bet request; the cards shown once.
  EXPECT_EQ(CountRequests("game", kDatCuoc), 3);
  EXPECT_EQ(CountRequests("game", kHienBai), 1);
}

class LiengHandTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/lieng_hand.json", "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(LiengHandTest, AnAnteThreePassesAQuickBetAndTheShowdown) {
  const ClientRun run = RunClient("lieng_hand.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // The quick bet is the one bet request: a raise of a fifth of the guest's gold.
  EXPECT_EQ(CountRequests("game", 48), 1);
}

}  // namespace
}  // namespace e2e
