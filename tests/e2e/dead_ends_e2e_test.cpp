// No dead ends, end to end: small scenarios read before the demo's make the servers answer badly
// or not at all; each run ends with the loading indicator down, a message where the player must
// know, and the next tap working (the steps tap through the box).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

constexpr int kPushRegistration = 171;

struct DeadEnd {
  const char* name;
  // Texts the client's trace must hold (a box's or a toast's line, a scene).
  std::vector<std::string> traced;
  int master_sign_ins;  // master sign-in requests the server received
};

void PrintTo(const DeadEnd& dead_end, std::ostream* os) { *os << dead_end.name; }

class DeadEndTest : public EndToEndTest, public ::testing::WithParamInterface<DeadEnd> {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {std::string("tests/e2e/dead_ends/") + GetParam().name + ".json",
            "tools/testserver/scenarios/demo.json"};
  }
};

TEST_P(DeadEndTest, EndsWithTheIndicatorDownAndTheNextTapWorking) {
  // The silent master's attempt times out after 3 s here instead of 15.
  std::filesystem::create_directories(data_);
  std::ofstream(data_ / "client.settings") << "sign_in_timeout_seconds = 3\n";
  const ClientRun run = RunClient(std::string("tests/e2e/dead_ends/") + GetParam().name + ".steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  for (const std::string& text : GetParam().traced) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
  }
  EXPECT_EQ(CountRequests("master", 1), GetParam().master_sign_ins);
  // The lobby came once: one push registration, however often the sign-in was answered.
  EXPECT_EQ(CountRequests("game", kPushRegistration), 1);
}

const char kBoxFailed[] = "Đăng nhập không thành công, vui lòng thử lại.";
const char kBoxTimedOut[] = "Máy chủ không trả lời, vui lòng thử lại sau.";

INSTANTIATE_TEST_SUITE_P(
    Scenarios, DeadEndTest,
    ::testing::Values(
        DeadEnd{"pushed_friends", {"trace popup Popup_DSBanBe"}, 1},
        DeadEnd{"play_now_unknown", {}, 1},
        DeadEnd{"join_not_offered", {"trace toast", "trace scene Scene_Main"}, 1},
        DeadEnd{"sign_in_wrong_type", {kBoxFailed, "trace scene Scene_Main"}, 2},
        DeadEnd{"silent_master", {kBoxTimedOut, "trace scene Scene_Main"}, 2},
        DeadEnd{"master_closes", {"Không kết nối được tới máy chủ.", "trace scene Scene_Main"}, 2},
        DeadEnd{"signin-late-master", {kBoxTimedOut, "trace scene Scene_Main"}, 2},
        DeadEnd{"signin-late-game", {kBoxTimedOut, "trace scene Scene_Main"}, 2},
        DeadEnd{"signin-twice", {"trace scene Scene_Main"}, 1},
        DeadEnd{"signin-rename",
                {"trace toast Tên hiển thị phải dài từ 6 đến 20 ký tự",
                 "trace toast Tên hiển thị không được chứa ký tự đặc biệt",
                 "trace toast Tên này đã có người dùng", "trace toast Đặt tên thành công"},
                1}),
    [](const auto& info) {
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
}  // namespace e2e
