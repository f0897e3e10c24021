// The Xi Dach table end to end: the client program and the test server as processes over TLS, the
// Xi Dach scenarios (read before the demo's sign-in, lobby and round rules) answering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

const std::string kRoot = "tools/testserver/scenarios/";
constexpr int kDaVaoBan = 16;
constexpr int kVaoBan = 9;
constexpr int kDatCuoc = 48;
constexpr int kRutBai = 150;
constexpr int kDang = 151;
constexpr int kXet = 152;
constexpr int kXetHet = 153;

class XiDachRound : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {kRoot + "xi_dach.json", kRoot + "demo.json"};
  }
};

TEST_F(XiDachRound, PlaysARoundThenBanksTheNextAndChecksByMarker) {
  const ClientRun run = RunClient(kRoot + "xi_dach.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", kDaVaoBan), 1);
  // One stake of the slider's amount, a whole number of table bets.
  const auto stakes = GameParams(kDatCuoc);
  ASSERT_EQ(stakes.size(), 1u) << run.out;
  EXPECT_EQ(stakes[0]["1"], nlohmann::json({{"u8", 1}}));
  EXPECT_EQ(stakes[0]["2"], nlohmann::json({{"i64", "3000"}}));
  EXPECT_EQ(CountRequests("game", kRutBai), 1);
  // The stand, refused, then confirmed.
  const auto stands = GameParams(kDang);
  ASSERT_EQ(stands.size(), 2u);
  EXPECT_EQ(stands[0]["1"], nlohmann::json({{"bool", false}}));
  EXPECT_EQ(stands[1]["1"], nlohmann::json({{"bool", true}}));
  // As banker: Lan checked by her marker, then everybody else.
  const auto checks = GameParams(kXet);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0]["1"], nlohmann::json({{"i32", 2001}}));
  EXPECT_EQ(CountRequests("game", kXetHet), 1);
  // The new banker's name is shown as written, markup and all.
  EXPECT_NE(run.out.find("trace toast Người chơi [[]b]Khách 10.. làm Chương!"), std::string::npos)
      << run.out;
}

class XiDachRestore : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {kRoot + "xi_dach_restore.json", kRoot + "demo.json"};
  }
};

TEST_F(XiDachRestore, AnInvitationAndThreeReentriesRestoreEachStateOfTheRound) {
  const ClientRun run = RunClient(kRoot + "xi_dach_restore.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // The invitation names table 601; every entry reports the table open once.
  const auto joins = GameParams(kVaoBan);
  ASSERT_EQ(joins.size(), 4u) << run.out;
  EXPECT_EQ(CountRequests("game", kDaVaoBan), 4);
}

}  // namespace
}  // namespace e2e
