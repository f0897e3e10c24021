// The Ba Cay table end to end: the client program and the test server as processes over TLS, the
// Ba Cay scenario (read before the demo's sign-in, lobby and round rules) answering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

const std::string kRoot = "tools/testserver/scenarios/";
constexpr int kDaVaoBan = 16;
constexpr int kDatCuoc = 48;
constexpr int kGopGa = 117;
constexpr int kLatBai = 118;

class BaCayRound : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {kRoot + "ba_cay.json", kRoot + "demo.json"};
  }
};

TEST_F(BaCayRound, StakesPaysTheKittyOpensTheCardsAndSeesThreeRounds) {
  const ClientRun run = RunClient(kRoot + "ba_cay.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", kDaVaoBan), 1);
  // The first stake: the action a byte 1, the amount the slider's, a whole number of table bets.
  const auto stakes = GameParams(kDatCuoc);
  ASSERT_EQ(stakes.size(), 2u) << run.out;
  EXPECT_EQ(stakes[0]["1"], nlohmann::json({{"u8", 1}}));
  EXPECT_EQ(stakes[0]["2"], nlohmann::json({{"i64", "3000"}}));
  // The second, in round 2, is refused as late.
  EXPECT_NE(run.out.find("trace toast Hết thời gian đặt cược"), std::string::npos) << run.out;
  // The kitty: the tap in round 1 and the automatic payment in round 2; switched off at once in
  // round 3, none.
  EXPECT_EQ(CountRequests("game", kGopGa), 2) << run.out;
  // The flip: the squeeze's last card in round 1, the flip button in round 2.
  EXPECT_EQ(CountRequests("game", kLatBai), 2) << run.out;
}

class BaiCaoRound : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {kRoot + "ba_cay_bai_cao.json", kRoot + "demo.json"};
  }
};

TEST_F(BaiCaoRound, JoinsMidRoundSeesFlipsSeatsTheResultOwnerChangesAndBanksARound) {
  const ClientRun run = RunClient(kRoot + "ba_cay_bai_cao.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", kDaVaoBan), 1);
  // A watcher of a restored round sends no stake, no kitty payment and no flip.
  EXPECT_EQ(CountRequests("game", kDatCuoc), 0);
  EXPECT_EQ(CountRequests("game", kGopGa), 0);
  EXPECT_EQ(CountRequests("game", kLatBai), 0);
}

}  // namespace
}  // namespace e2e
