// The Oan Tu Ti table end to end: the client program and the test server as processes over TLS,
// an Oan Tu Ti scenario (read before the demo's sign-in and lobby rules) answering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

const std::string kRoot = "tools/testserver/scenarios/";
constexpr int kDaVaoBan = 16;
constexpr int kDatCuoc = 48;
constexpr int kThietLapBanChoi = 102;
constexpr int kChonKieuCuoc = 166;
constexpr int kRandomKieuCuoc = 167;
constexpr int kTrangThaiChon = 173;

nlohmann::json Bool(bool v) { return {{"bool", v}}; }

class OanTuTiRound : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {kRoot + "oan_tu_ti.json", kRoot + "demo.json"};
  }
};

class OanTuTiJoins : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {kRoot + "oan_tu_ti_restore.json", kRoot + "demo.json"};
  }
};

TEST_F(OanTuTiRound, LockStakesHandsRevealSettlementAndLeaving) {
  const ClientRun run = RunClient(kRoot + "oan_tu_ti.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", kDaVaoBan), 1);
  const auto lock = GameParams(kThietLapBanChoi);
  ASSERT_EQ(lock.size(), 1u) << run.out;
  EXPECT_EQ(lock[0]["1"], Bool(false));
  EXPECT_EQ(lock[0]["2"], Bool(true));
  // Both stakes: the action kind a byte 0, the whole stake a multiple of the table bet.
  const auto stakes = GameParams(kDatCuoc);
  ASSERT_EQ(stakes.size(), 2u) << run.out;
  for (const auto& stake : stakes) {
    EXPECT_EQ(stake["1"], nlohmann::json({{"u8", 0}}));
    const int64_t amount = std::stoll(stake["2"]["i64"].get<std::string>());
    EXPECT_EQ(amount, 6000);
    EXPECT_EQ(amount % 1000, 0);
  }
  // Keo, then the drawn Bua, as 32-bit hands.
  const auto hands = GameParams(kChonKieuCuoc);
  ASSERT_EQ(hands.size(), 2u) << run.out;
  EXPECT_EQ(hands[0]["1"], nlohmann::json({{"i32", 1}}));
  EXPECT_EQ(hands[1]["1"], nlohmann::json({{"i32", 2}}));
  EXPECT_EQ(CountRequests("game", kRandomKieuCuoc), 1);
  const auto done = GameParams(kTrangThaiChon);
  ASSERT_EQ(done.size(), 2u) << run.out;
  EXPECT_EQ(done[0]["1"], Bool(true));
  EXPECT_EQ(done[1]["1"], Bool(false));
  EXPECT_TRUE(run.Traced("trace toast Số Xu cược không phù hợp")) << run.out;
}

TEST_F(OanTuTiJoins, AWatcherSeesTheClockAndARejoiningPlayerItsHand) {
  const ClientRun run = RunClient(kRoot + "oan_tu_ti_restore.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", kDaVaoBan), 2);
  // The restored hand is not sent again, and nothing is drawn for it.
  EXPECT_EQ(CountRequests("game", kChonKieuCuoc), 0);
  EXPECT_EQ(CountRequests("game", kRandomKieuCuoc), 0);
}

}  // namespace
}  // namespace e2e
