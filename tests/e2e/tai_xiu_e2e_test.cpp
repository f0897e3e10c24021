// The Tai Xiu panel end to end: the client program and the test server as processes over TLS, from
// the lobby's floating button through a whole round and the panel's other views to a refused
// opening, with tai_xiu.json before the demo's rules; and the demo's round in a screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"
#include "e2e/popup_shots.h"

namespace e2e {
namespace {

constexpr int kOpen = 143;
constexpr int kBet = 144;
constexpr int kLeave = 145;
const std::string kRoot = "tools/testserver/scenarios/";

class TaiXiuTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {kRoot + "tai_xiu.json", kRoot + "demo.json"};
  }
};

class TaiXiuDemo : public EndToEndTest {};

TEST_F(TaiXiuTest, ARoundFromTheFloatingButtonToItsResultTheListsClosingAndARefusal) {
  const ClientRun run = RunClient(kRoot + "tai_xiu.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_TRUE(run.Traced("trace banner Game Tài Xỉu hiện đang bảo trì")) << run.out;

  // One bet reached the server: Tai as a 32-bit integer and the 500 confirmed; the stake beyond
  // the gold and the one under the minimum never left.
  const auto bets = GameParams(kBet);
  ASSERT_EQ(bets.size(), 1u);
  EXPECT_EQ(bets[0]["1"], (nlohmann::json{{"i32", 1}})) << bets[0];
  ASSERT_TRUE(bets[0]["2"].is_object()) << bets[0];
  EXPECT_EQ(bets[0]["2"].begin()->get<std::string>(), "500") << bets[0];
  // Five openings (the last after the drag); the three shown ones each ended with the exit.
  EXPECT_EQ(GameParams(kOpen).size(), 5u);
  EXPECT_EQ(GameParams(kLeave).size(), 3u);
  EXPECT_EQ(GameParams(146).size(), 1u);
  EXPECT_EQ(GameParams(147).size(), 1u);
}

TEST_F(TaiXiuDemo, TheDemoRoundIsDrawnMidResult) {
  const ClientRun run = RunClient(StepsWithShots(kRoot + "demo-tai-xiu.steps", dir_).string());
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  ExpectPopupShot(dir_, "demo-tai-xiu.png");
  ExpectPopupShot(dir_, "demo-tai-xiu-bet.png");
}

}  // namespace
}  // namespace e2e
