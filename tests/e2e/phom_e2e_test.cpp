// The Phom table end to end: the client program and the test server as processes over TLS, the
// Phom scenarios (read before the demo's sign-in and lobby rules) answering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

constexpr int kDanhBai = 21;
constexpr int kBocBai = 24;
constexpr int kBaoU = 129;
constexpr int kDaVaoBan = 16;

class PhomTest : public EndToEndTest {
 protected:
  std::vector<nlohmann::json> Game(int command) const {
    std::vector<nlohmann::json> out;
    for (const Recorded& r : Requests()) {
      if (r.listener == "game" && r.command == command) out.push_back(r.params);
    }
    return out;
  }
};

class PhomWaitingTest : public PhomTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/phom.json", "tools/testserver/scenarios/demo.json"};
  }
};

class PhomRestoreTest : public PhomTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/phom_restore.json", "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(PhomWaitingTest, DealtHandDiscardsDrawsARefusedUAndARefusedSelection) {
  const ClientRun run = RunClient("phom_waiting.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", kDaVaoBan), 1);
  // The tapped queen of clubs, then (after the two-card selection sent nothing) the three of
  // spades.
  const auto discards = Game(kDanhBai);
  ASSERT_EQ(discards.size(), 2u) << run.out;
  EXPECT_EQ(discards[0]["1"], nlohmann::json({{"i32", 45}}));
  EXPECT_EQ(discards[1]["1"], nlohmann::json({{"i32", 8}}));
  EXPECT_EQ(CountRequests("game", kBaoU), 1);
  EXPECT_EQ(CountRequests("game", kBocBai), 1);
  EXPECT_TRUE(run.Traced("trace toast Báo Ù không hợp lệ")) << run.out;
  EXPECT_TRUE(run.Traced("trace toast Bài đánh không hợp lệ!")) << run.out;
}

TEST_F(PhomRestoreTest, AHandInProgressIsRestoredAndTheUsersDiscardGoesOut) {
  const ClientRun run = RunClient("phom_restore.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", kBocBai), 1);
  const auto discards = Game(kDanhBai);
  ASSERT_EQ(discards.size(), 1u) << run.out;
  EXPECT_EQ(discards[0]["1"], nlohmann::json({{"i32", 47}}));
}

}  // namespace
}  // namespace e2e
