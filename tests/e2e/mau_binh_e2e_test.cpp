// The plain Mau Binh table end to end: the client program and the test server as processes over
// TLS, the Mau Binh scenario (read before the demo's sign-in and lobby rules) answering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

constexpr int kXepBai = 73;
constexpr int kDaVaoBan = 16;

class MauBinhTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/mau_binh.json", "tools/testserver/scenarios/demo.json"};
  }
  std::vector<nlohmann::json> Game(int command) const {
    std::vector<nlohmann::json> out;
    for (const Recorded& r : Requests()) {
      if (r.listener == "game" && r.command == command) out.push_back(r.params);
    }
    return out;
  }
};

TEST_F(MauBinhTest, DealtHandIsArrangedByDragFinishedAndArrangedAgain) {
  const ClientRun run = RunClient("mau_binh_waiting.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(CountRequests("game", kDaVaoBan), 1);
  const auto sent = Game(kXepBai);
  // The drag (state 0, the ace of clubs and the eight of diamonds exchanged), the finish
  // (state 1) and arranging again (state 0).
  ASSERT_EQ(sent.size(), 3u) << run.out;
  EXPECT_EQ(sent[0]["2"], nlohmann::json({{"u8", 0}}));
  EXPECT_EQ(sent[0]["4"], nlohmann::json({{"i32[]", {49, 27, 26, 5, 10}}}));
  EXPECT_EQ(sent[1]["2"], nlohmann::json({{"u8", 1}}));
  EXPECT_EQ(sent[2]["2"], nlohmann::json({{"u8", 0}}));
}

}  // namespace
}  // namespace e2e
