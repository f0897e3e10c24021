// The Baccarat table end to end: the client program and the test server as processes over TLS,
// the Baccarat scenario (read before the demo's sign-in and lobby rules) answering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

const std::string kRoot = "tools/testserver/scenarios/";
constexpr int kDaVaoBan = 16;
constexpr int kDatCua = 59;
constexpr int kChonChoNgoi = 41;
constexpr int kDatLai = 67;
constexpr int kGapDoi = 68;

class BaccaratTable : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {kRoot + "baccarat.json", kRoot + "demo.json"};
  }
};

TEST_F(BaccaratTable, BetsTheSideLockTwoRoundsComingAndGoingAndARestoredEntry) {
  const ClientRun run = RunClient(kRoot + "baccarat.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // One ready report per entry.
  EXPECT_EQ(CountRequests("game", kDaVaoBan), 2);
  // Chip 3 (5 x the bet of 1,000) on Banker, then Tie; Player was refused by the side lock and
  // never sent; Banker again after the reset, and in the second round.
  const auto bets = GameParams(kDatCua);
  ASSERT_EQ(bets.size(), 4u) << run.out;
  const int spots[4] = {0, 2, 0, 0};
  for (size_t i = 0; i < bets.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bets[i]["1"], nlohmann::json({{"u8", spots[i]}}));
    EXPECT_EQ(bets[i]["2"], nlohmann::json({{"i64", "5000"}}));
  }
  EXPECT_EQ(CountRequests("game", kGapDoi), 1);
  EXPECT_EQ(CountRequests("game", kDatLai), 1);
  // The sit button asks for seat 0 with no buy-in.
  const auto sits = GameParams(kChonChoNgoi);
  ASSERT_EQ(sits.size(), 1u);
  EXPECT_EQ(sits[0]["1"], nlohmann::json({{"i32", 0}}));
  EXPECT_EQ(sits[0]["3"], nlohmann::json({{"i64", "0"}}));
}

}  // namespace
}  // namespace e2e
