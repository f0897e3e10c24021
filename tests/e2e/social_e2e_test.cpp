// Friends, the incoming invitation, mail and rankings, end to end: the client program and the
// test server as separate processes, the demo scenario answering (small scenarios before it where
// a run needs other answers), the steps tapping and typing as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"

namespace e2e {
namespace {

using nlohmann::json;

constexpr int kJoinById = 9;
constexpr int kRefuse = 40;
constexpr int kRemoveFriend = 35;
constexpr int kFriends = 75;
constexpr int kFriendDetails = 76;
constexpr int kRanking = 77;
constexpr int kSendMail = 78;
constexpr int kDeleteMail = 79;
constexpr int kMailBox = 80;
constexpr int kReadMail = 101;
constexpr int kTopDetails = 207;

class SocialTest : public EndToEndTest {
 protected:
  // The server starts before a test's body runs: each test's own scenario goes by its name.
  std::vector<std::string> Scenarios() const override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::pair<const char*, const char*> before[] = {
        {"AnEmptyFriendListSendsNoDetailRequest", "no_friends.json"},
        {"AnInvitationShowsTheNameEscapedAndAcceptingJoinsThenSendsTheToggle", "invitation.json"},
        {"RankingsTheExchangeTabAndATopPlayer", "exchange_on.json"},
        {"RepliesThatDoNotAddUpAreSkippedAndTheLobbyGoesOn", "bad_input.json"},
    };
    std::vector<std::string> files;
    for (const auto& [name, file] : before) {
      if (test == name) files.push_back(std::string("tests/e2e/social/") + file);
    }
    files.push_back("tools/testserver/scenarios/demo.json");
    return files;
  }
  ClientRun Run(const std::string& steps) {
    ClientRun run = RunClient("tests/e2e/social/" + steps);
    EXPECT_EQ(run.exit_code, 0) << run.err << run.out;
    return run;
  }
  // A screenshot the steps took (in the client's folder): written and not a blank frame; removed
  // after the check.
  void CheckShot(const std::string& name) {
    const std::filesystem::path shot = run_dir_ / name;
    ASSERT_TRUE(std::filesystem::exists(shot)) << shot;
    EXPECT_GT(std::filesystem::file_size(shot), 20000u) << shot << " looks blank";
    std::filesystem::remove(shot);
  }
  // The first index of each command among the game requests, -1 when absent.
  int Order(int command) const {
    const auto all = Requests();
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i].listener == "game" && all[i].command == command) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(SocialTest, FriendsListDetailsAndRemoval) {
  const ClientRun run = Run("friends.steps");
  EXPECT_EQ(GameParams(kFriends).size(), 2u);  // the button, then again after the removal
  const auto details = GameParams(kFriendDetails);
  ASSERT_GE(details.size(), 1u);
  EXPECT_EQ(details[0]["1"], json({{"i32", 7001}}));
  const auto removed = GameParams(kRemoveFriend);
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0]["1"], json({{"i32", 7001}}));
  EXPECT_TRUE(run.Traced("trace popup Popup_DSBanBe")) << run.out;
  CheckShot("friends.png");
}

TEST_F(SocialTest, AnEmptyFriendListSendsNoDetailRequest) {
  Run("no_friends.steps");
  EXPECT_EQ(GameParams(kFriends).size(), 1u);
  EXPECT_TRUE(GameParams(kFriendDetails).empty());
}

TEST_F(SocialTest, AnInvitationShowsTheNameEscapedAndAcceptingJoinsThenSendsTheToggle) {
  const ClientRun run = Run("invitation.steps");
  const auto join = GameParams(kJoinById);
  ASSERT_EQ(join.size(), 1u);
  EXPECT_EQ(join[0]["1"], json({{"u8", 1}}));
  EXPECT_EQ(join[0]["3"], json({{"i32", 104}}));
  EXPECT_EQ(join[0]["4"], json({{"s", "mk12"}}));
  const auto refuse = GameParams(kRefuse);
  ASSERT_EQ(refuse.size(), 1u);
  EXPECT_EQ(refuse[0]["1"], json({{"bool", true}}));
  EXPECT_LT(Order(kJoinById), Order(kRefuse));
  EXPECT_TRUE(run.Traced("trace popup PanelFriendInvite")) << run.out;
  CheckShot("invitation.png");
}

TEST_F(SocialTest, MailReadDeleteSentBoxAndWriting) {
  const ClientRun run = Run("mail.steps");
  const auto boxes = GameParams(kMailBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]["1"], json({{"u8", 0}}));
  EXPECT_EQ(boxes[1]["1"], json({{"u8", 1}}));
  const auto read = GameParams(kReadMail);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0]["1"], json({{"s", "thu1"}}));
  const auto deleted = GameParams(kDeleteMail);
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0]["1"], json({{"s", "thu1"}}));
  // The empty title was refused on the client: one message sent, the filled one.
  EXPECT_TRUE(run.Traced("trace toast Tiêu đề không được để trống")) << run.out;
  const auto sent = GameParams(kSendMail);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["1"], json({{"s", "Góp ý mới"}}));
  EXPECT_EQ(sent[0]["2"], json({{"s", "Nội dung thư"}}));
  EXPECT_TRUE(run.Traced("trace banner Gửi thư thành công")) << run.out;
  CheckShot("mail.png");
}

TEST_F(SocialTest, RankingsTheExchangeTabAndATopPlayer) {
  Run("rankings.steps");
  const auto rankings = GameParams(kRanking);
  ASSERT_EQ(rankings.size(), 2u);
  EXPECT_EQ(rankings[0]["1"], json({{"u8", 1}}));
  EXPECT_EQ(rankings[1]["1"], json({{"u8", 0}}));
  const auto top = GameParams(kTopDetails);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0]["1"], json({{"i32", 501}}));
  CheckShot("rankings.png");
  CheckShot("top_player.png");
}

TEST_F(SocialTest, RepliesThatDoNotAddUpAreSkippedAndTheLobbyGoesOn) {
  const ClientRun run = Run("bad_input.steps");
  EXPECT_EQ(GameParams(kFriends).size(), 1u);
  EXPECT_EQ(GameParams(kRanking).size(), 1u);
  EXPECT_EQ(GameParams(kTopDetails).size(), 1u);
  EXPECT_EQ(run.out.find("trace popup PanelFriendInvite"), std::string::npos);
}

}  // namespace
}  // namespace e2e
