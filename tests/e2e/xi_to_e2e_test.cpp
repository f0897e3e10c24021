// A Xi To hand end to end: the client program and the test server as processes over TLS, on the
// demo scenario's Xi To table (its later joins deal a hand and answer the choice and each action).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

constexpr int kTayBai = 71;
constexpr int kDatCuoc = 48;

class XiToHandTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(XiToHandTest, TheChoiceTheRevealExtraCardsTheShowdownThenAnEarlyWinForLan) {
  const ClientRun run = RunClient("xi_to_hand.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // The picks in order: card 2 of the first hand, card 1 of the second.
  std::vector<int> picks;
  std::vector<int> actions;
  for (const Recorded& r : Requests()) {
    if (r.listener != "game") continue;
    if (r.command == kTayBai) picks.push_back(r.params["1"].begin().value().get<int>());
    if (r.command == kDatCuoc) actions.push_back(r.params["1"].begin().value().get<int>());
  }
  EXPECT_EQ(picks, (std::vector<int>{41, 48}));
  EXPECT_EQ(actions, (std::vector<int>{1, 1, 1, 1, 0}));
}

}  // namespace
}  // namespace e2e
