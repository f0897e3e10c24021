// The lucky wheel end to end: the client program and the test server as processes over TLS, from
// the lobby's strip button to closing, with lucky_wheel.json before the demo's rules; and the
// demo's spin with its screenshots mid-turn and at the prize.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"
#include "e2e/popup_shots.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kEnter = 14;
constexpr int kSpin = 70;
constexpr int kExit = 157;
const std::string kRoot = "tools/testserver/scenarios/";

// Key 1 holds game 10, whatever its integer width.
bool IsGame10(const nlohmann::json& params) {
  const auto key = params.find("1");
  return key != params.end() && key->is_object() && !key->empty() && key->begin()->is_number() &&
         key->begin()->get<int>() == 10;
}

class LuckyWheelTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {kRoot + "lucky_wheel.json", kRoot + "demo.json"};
  }
};

class LuckyWheelDemo : public EndToEndTest {};

TEST_F(LuckyWheelTest, SpinsAutoSpinTheLeverAnExitDuringASpinAndTheLinks) {
  const ClientRun run = RunClient(kRoot + "lucky_wheel.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_TRUE(run.Traced("trace toast Bạn đã hết lượt quay")) << run.out;
  EXPECT_TRUE(run.Traced("trace banner Đăng  ký thoát thành công!")) << run.out;
  EXPECT_TRUE(run.Traced("trace popup Popup_TTNCCaNhan")) << run.out;

  // The game server's record in order: both openings ask for game 10; between them five spins
  // (the question's, the second, two automatic ones and the lever's) and then one exit, after
  // which nothing asks for a spin.
  std::vector<Recorded> game;
  for (const Recorded& r : Requests()) {
    if (r.listener == "game" && r.command &&
        (*r.command == kEnter || *r.command == kSpin || *r.command == kExit)) {
      game.push_back(r);
    }
  }
  std::vector<int> wheel;
  for (const Recorded& r : game) {
    if (*r.command == kEnter && !IsGame10(r.params)) continue;
    wheel.push_back(*r.command);
  }
  const std::vector<int> expected = {kEnter, kSpin, kSpin, kSpin, kSpin, kSpin, kExit, kEnter};
  ASSERT_GE(wheel.size(), expected.size()) << run.out;
  EXPECT_EQ(std::vector<int>(wheel.begin(), wheel.begin() + expected.size()), expected);
  for (size_t i = expected.size(); i < wheel.size(); ++i) EXPECT_NE(wheel[i], kSpin);
  const auto exits = GameParams(kExit);
  ASSERT_GE(exits.size(), 1u);
  EXPECT_TRUE(IsGame10(exits[0])) << exits[0];
}

TEST_F(LuckyWheelDemo, TheDemoSpinIsDrawnMidTurnAndAtThePrize) {
  const ClientRun run =
      RunClient(StepsWithShots(kRoot + "demo-lucky-wheel.steps", dir_).string());
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  ExpectPopupShot(dir_, "demo-lucky-wheel-spin.png");
  ExpectPopupShot(dir_, "demo-lucky-wheel-prize.png");
}

}  // namespace
}  // namespace e2e
