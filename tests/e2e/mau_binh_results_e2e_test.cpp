// Mau Binh hands to their end, end to end: the client program and the test server as processes
// over TLS, a results scenario (read before the demo's sign-in and lobby rules) answering. Each
// story is one short hand of two or three players; the step files check what the table shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

constexpr int kXepBai = 73;

// One results scenario and its step file (same name).
class MauBinhResultsTest : public EndToEndTest, public ::testing::WithParamInterface<const char*> {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {std::string("tools/testserver/scenarios/") + GetParam() + ".json",
            "tools/testserver/scenarios/demo.json"};
  }
  // The arrangements the user finished (state 1).
  int Finished() const {
    int n = 0;
    for (const Recorded& r : Requests()) {
      n += r.listener == "game" && r.command == kXepBai &&
           r.params["2"] == nlohmann::json{{"u8", 1}};
    }
    return n;
  }
};

TEST_P(MauBinhResultsTest, TheHandPlaysToItsSettlementAndTheTableClears) {
  const ClientRun run = RunClient(std::string(GetParam()) + ".steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // An instant win ends the hand before anyone finishes; otherwise the user's finish starts it.
  EXPECT_EQ(Finished(), std::string(GetParam()) == "mau_binh_early_win" ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Stories, MauBinhResultsTest,
                         ::testing::Values("mau_binh_results", "mau_binh_sweep",
                                           "mau_binh_results_chi_at", "mau_binh_early_win"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace e2e
