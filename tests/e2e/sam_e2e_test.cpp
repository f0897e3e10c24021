// A Sam table end to end: the client program and the test server as processes over TLS, the
// table's scenarios before the demo's sign-in and lobby rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

constexpr int kPlay = 21;
constexpr int kPass = 43;
constexpr int kDeclare = 55;
const std::string kRoot = "tools/testserver/scenarios/";

class SamStory : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {kRoot + "sam.json", kRoot + "demo.json"};
  }
};

class SamRestore : public SamStory {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {kRoot + "sam_restore.json", kRoot + "demo.json"};
  }
};

TEST_F(SamStory, AGuestDeclinesPassesDeclaresWinsAtOnceAndLeaves) {
  const ClientRun run = RunClient(kRoot + "sam.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  // Declined at once, declared only after OK.
  const auto answers = GameParams(kDeclare);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["1"], nlohmann::json({{"bool", false}}));
  EXPECT_EQ(answers[1]["1"], nlohmann::json({{"bool", true}}));
  EXPECT_EQ(GameParams(kPass).size(), 1u);
  const auto plays = GameParams(kPlay);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0]["1"], nlohmann::json({{"i32[]", {0, 1}}}));
}

TEST_F(SamRestore, AJoinDuringTheDeclarationWindowRestoresItAndOnlyTwosAreNeverLeft) {
  const ClientRun run = RunClient(kRoot + "sam_restore.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_TRUE(run.Traced("trace toast Không được để lại toàn heo cuối cùng")) << run.out;
  const auto plays = GameParams(kPlay);
  ASSERT_EQ(plays.size(), 1u) << "the eight alone sent nothing";
  EXPECT_EQ(plays[0]["1"], nlohmann::json({{"i32[]", {48, 49}}}));
}

}  // namespace
}  // namespace e2e
