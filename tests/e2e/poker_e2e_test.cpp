// A Poker hand through every street end to end: the client program and the test server as
// processes over TLS, the streets scenario (read before the demo's sign-in and lobby) answering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

constexpr int kDatCuoc = 48;
constexpr int kThoatBan = 28;

class PokerStreetsTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/poker_streets.json",
            "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(PokerStreetsTest, CallCheckAutoCheckCheckToTheShowdownThenAFoldAndTheLeave) {
  const ClientRun run = RunClient("poker_streets.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // The actions in the order sent: the call, the tapped check, the auto-check on the turn (no
  // tap), the tapped check on the river, and the fold of the second hand.
  std::vector<int> codes;
  for (const Recorded& r : Requests()) {
    if (r.listener == "game" && r.command == kDatCuoc) codes.push_back(r.params["1"].begin().value().get<int>());
  }
  EXPECT_EQ(codes, (std::vector<int>{2, 1, 1, 1, 0}));
  EXPECT_EQ(CountRequests("game", kThoatBan), 1);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

class PokerRestoreTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/poker_restore.json",
            "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(PokerRestoreTest, PokerLiengAndXiToHandsInProgressAreRestoredAndPlayGoesOn) {
  const ClientRun run = RunClient("poker_restore.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // The one bet the guest made: the call at the restored Poker turn.
  EXPECT_EQ(CountRequests("game", kDatCuoc), 1);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

class PokerDropTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/poker_drop.json", "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(PokerDropTest, AHandRestoredOnTheSameBoardAfterADroppedLineKeepsNothingOfTheOld) {
  const ClientRun run = RunClient("poker_drop.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", 30), 1);
}

}  // namespace
}  // namespace e2e
