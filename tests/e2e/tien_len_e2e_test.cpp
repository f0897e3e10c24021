// A Tien Len table end to end: the client program and the test server as processes over TLS, the
// table's story scenario before the demo's sign-in and lobby rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

constexpr int kPlay = 21;
constexpr int kPass = 43;
constexpr int kReady = 17;
constexpr int kChat = 13;
constexpr int kThrowItem = 34;
const std::string kRoot = "tools/testserver/scenarios/";

class TienLenStory : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/tien_len.json", "tools/testserver/scenarios/demo.json"};
  }
};

class TienLenRestore : public TienLenStory {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/tien_len_restore.json",
            "tools/testserver/scenarios/demo.json"};
  }
};

class TableSocial : public TienLenStory {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tools/testserver/scenarios/table_social.json", "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(TienLenStory, AGuestPlaysTwoHandsAndLeaves) {
  const ClientRun run = RunClient(kRoot + "tien_len.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_EQ(GameParams(kReady).size(), 2u);
  // The illegal set sent nothing; the refused lead, then the pair of threes in hand order.
  const auto plays = GameParams(kPlay);
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0]["1"], nlohmann::json({{"i32[]", {5}}}));
  EXPECT_EQ(plays[1]["1"], nlohmann::json({{"i32[]", {0, 1}}}));
  EXPECT_TRUE(run.Traced("trace toast Ván đầu phải đánh lá bài nhỏ nhất")) << run.out;
  EXPECT_TRUE(run.Traced("trace toast Bài đánh không hợp lệ")) << run.out;
  EXPECT_EQ(GameParams(kPass).size(), 1u);
}

TEST_F(TienLenRestore, AJoinIntoAHandInProgressRestoresItAndPlayGoesOn) {
  const ClientRun run = RunClient(kRoot + "tien_len_restore.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  const auto plays = GameParams(kPlay);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0]["1"], nlohmann::json({{"i32[]", {42, 43}}}));
}

// The steps check what the seats, the last line and the log show; here, what went out.
TEST_F(TableSocial, AQuickChatLineAndAThrownItemGoOutAndComeBackToTheTable) {
  const ClientRun run = RunClient(kRoot + "table_social.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  const auto chats = GameParams(kChat);
  ASSERT_EQ(chats.size(), 1u);
  EXPECT_EQ(chats[0]["3"], nlohmann::json({{"s", "Chào cả nhà"}}));
  const auto items = GameParams(kThrowItem);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]["2"], nlohmann::json({{"i32", 1001}}));  // the guest's own seat
  EXPECT_EQ(items[0]["3"], nlohmann::json({{"i32", 0}}));     // a slipper
}

}  // namespace
}  // namespace e2e
