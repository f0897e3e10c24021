// The Bau Cua table end to end: the client program and the test server as processes over TLS, the
// Bau Cua scenario (read before the demo's sign-in and lobby rules) answering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

const std::string kRoot = "tools/testserver/scenarios/";
constexpr int kDaVaoBan = 16;
constexpr int kDangKyLamCai = 56;
constexpr int kDatCua = 59;
constexpr int kChonChoNgoi = 41;
constexpr int kLichSu = 105;
constexpr int kDatLai = 67;
constexpr int kGapDoi = 68;

class BauCuaTable : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {kRoot + "bau_cua.json", kRoot + "demo.json"};
  }
};

TEST_F(BauCuaTable, BetsRefusalsTwoRoundsComingAndGoingAndARestoredEntry) {
  const ClientRun run = RunClient(kRoot + "bau_cua.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // One ready report per entry.
  EXPECT_EQ(CountRequests("game", kDaVaoBan), 2);
  EXPECT_EQ(CountRequests("game", kDangKyLamCai), 1);
  EXPECT_EQ(CountRequests("game", kLichSu), 1);
  // Chip 2 on Tom and on Ga, then chip 1 on Bau; the chip beyond the seat's gold was not sent.
  const auto bets = GameParams(kDatCua);
  ASSERT_EQ(bets.size(), 3u) << run.out;
  EXPECT_EQ(bets[0]["24"], nlohmann::json({{"u8", 14}}));
  EXPECT_EQ(bets[0]["32"], nlohmann::json({{"i64", "10000"}}));
  EXPECT_EQ(bets[1]["24"], nlohmann::json({{"u8", 16}}));
  EXPECT_EQ(bets[1]["32"], nlohmann::json({{"i64", "10000"}}));
  EXPECT_EQ(bets[2]["24"], nlohmann::json({{"u8", 12}}));
  EXPECT_EQ(bets[2]["32"], nlohmann::json({{"i64", "5000"}}));
  // The bet tables' sit button asks for seat 0 with no buy-in.
  const auto sits = GameParams(kChonChoNgoi);
  ASSERT_EQ(sits.size(), 1u);
  EXPECT_EQ(sits[0]["1"], nlohmann::json({{"i32", 0}}));
  EXPECT_EQ(sits[0]["3"], nlohmann::json({{"i64", "0"}}));
}

class BauCuaTakeBacksAndDoubles : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {kRoot + "bau_cua_double.json", kRoot + "demo.json"};
  }
};

TEST_F(BauCuaTakeBacksAndDoubles, NothingStakedSendsNothingAndTheStakeTotalOutlivesTheRound) {
  const ClientRun run = RunClient(kRoot + "bau_cua_double.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // Take-back and double before any bet sent nothing: one double taken, one refused, and the
  // next round's take-back.
  EXPECT_EQ(CountRequests("game", kGapDoi), 2);
  EXPECT_EQ(CountRequests("game", kDatLai), 1);
  EXPECT_EQ(GameParams(kDatCua).size(), 2u);
}

}  // namespace
}  // namespace e2e
