// The lobby's notices end to end: the client program and the test server as separate processes
// over TLS on loopback. The notice chain at sign-in, gift codes, the rules popup, and damaged
// replies of every notice; the screenshot steps capture the events, gift-code and rules popups.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"
#include "e2e/popup_shots.h"
#include "platform/render/private_display.h"
#include "platform/services/web/picture.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kEvents = 10;
constexpr int kEventsShown = 11;
constexpr int kGiftCode = 82;
constexpr int kGiftCodes = 83;

class NoticesTest : public EndToEndTest {
 protected:
  // Plays a steps file whose screenshots go to this test's folder, with a lobby screenshot
  // taken first by the steps themselves.
  ClientRun RunWithShots(const std::string& steps, const fs::path& data = {}) {
    return RunClient(StepsWithShots(fs::path("tests/e2e/steps") / steps, dir_).string(), data);
  }
  void ExpectPopupShot(const std::string& name) { e2e::ExpectPopupShot(dir_, name); }
  bool Logged(const ClientRun& run, const std::string& text) const {
    return run.err.find(text) != std::string::npos || run.out.find(text) != std::string::npos;
  }
};

class NoticeChainTest : public NoticesTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tests/e2e/scenarios/notice_chain.json", "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(NoticeChainTest, TheGrantComesFirstThenTheEventsWithTheirTabsAndTheGiftRow) {
  const ClientRun run = RunWithShots("notice_chain.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_TRUE(run.Traced("trace popup Popup_Giftcode")) << run.out;
  EXPECT_TRUE(run.Traced("trace popup Popup_SDGift")) << run.out;
  // The server's repeat count of the instant notice is cut.
  EXPECT_TRUE(Logged(run, "instant notice repeated 500 times; shown 20")) << run.err;

  const auto events = GameParams(kEvents);
  ASSERT_EQ(events.size(), 4u);  // the personal and gift tabs, the bottom bar, the gift tab
  EXPECT_EQ(events[0]["2"], nlohmann::json({{"u8", 1}}));
  EXPECT_EQ(events[1]["2"], nlohmann::json({{"u8", 2}}));
  EXPECT_EQ(events[2]["2"], nlohmann::json({{"u8", 0}}));
  EXPECT_EQ(events[3]["2"], nlohmann::json({{"u8", 2}}));
  const auto closed = GameParams(kEventsShown);
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0]["1"], nlohmann::json({{"bool", false}}));
  ExpectPopupShot("events.png");
}

TEST_F(NoticesTest, GiftCodesEmptyGoodWrongAndFromTheList) {
  const ClientRun run = RunWithShots("gift_code.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_TRUE(run.Traced("trace toast Vui lòng nhập mã gift")) << run.out;
  EXPECT_TRUE(run.Traced("trace banner Mã quà tặng không đúng")) << run.out;

  const auto claims = GameParams(kGiftCode);
  ASSERT_EQ(claims.size(), 3u);  // the empty code sent nothing
  EXPECT_EQ(claims[0]["1"], nlohmann::json({{"s", "QUA2026"}}));
  EXPECT_EQ(claims[1]["1"], nlohmann::json({{"s", "SAIMA"}}));
  EXPECT_EQ(claims[2]["1"], nlohmann::json({{"s", "TANTHU01"}}));
  EXPECT_EQ(GameParams(kGiftCodes).size(), 1u);
  ExpectPopupShot("gift-rewards.png");
  ExpectPopupShot("gift-code.png");
}

TEST_F(NoticesTest, TheRulesButtonOverTienLensTablesShowsItsRules) {
  const ClientRun run = RunWithShots("rules_tien_len.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  EXPECT_TRUE(run.Traced("trace popup Popup_LuatChoi")) << run.out;
  // The steps' text is the rules file's own.
  const std::string rules = ReadFile("assets/rules.json");
  const auto json = nlohmann::json::parse(rules);
  std::string tien_len;
  for (const auto& entry : json["LuatChoiContent"]) {
    if (entry["KeyGame"] == "GTLMN") tien_len = entry["Content"];
  }
  ASSERT_FALSE(tien_len.empty());
  const std::string steps = ReadFile("tests/e2e/steps/rules_tien_len.steps");
  std::string plain = tien_len;
  for (const std::string mark : {"[b]", "[/b]"}) {
    for (size_t at; (at = plain.find(mark)) != std::string::npos;) plain.erase(at, mark.size());
  }
  EXPECT_NE(steps.find(plain), std::string::npos);
  ExpectPopupShot("rules.png");
}

// The same popups drawn in a real window on a private X display (skipped without Xvfb).
TEST_F(NoticeChainTest, TheEventsPopupInAWindow) {
  const std::string xvfb = platform::render::testing::FindOnPath("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
  platform::render::testing::PrivateDisplay display(xvfb);
  ASSERT_FALSE(display.display().empty()) << "Xvfb did not start";
  display_ = display.display();
  const ClientRun run = RunWithShots("notice_chain.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  ExpectPopupShot("events.png");
}

TEST_F(NoticesTest, TheGiftCodeAndRulesPopupsInAWindow) {
  const std::string xvfb = platform::render::testing::FindOnPath("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
  platform::render::testing::PrivateDisplay display(xvfb);
  ASSERT_FALSE(display.display().empty()) << "Xvfb did not start";
  display_ = display.display();
  ClientRun run = RunWithShots("gift_code.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  ExpectPopupShot("gift-code.png");
  ExpectPopupShot("gift-rewards.png");
  run = RunWithShots("rules_tien_len.steps", dir_ / "data-rules");  // a fresh guest
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  ExpectPopupShot("rules.png");
}

class BadNoticesTest : public NoticesTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    return {"tests/e2e/scenarios/bad_notices.json", "tools/testserver/scenarios/demo.json"};
  }
};

TEST_F(BadNoticesTest, EveryDamagedReplyIsSkippedAndTheLobbyGoesOn) {
  const ClientRun run = RunClient("bad_notices.steps");
  ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
  for (const char* line : {"events list that does not read", "events reply without its list",
                           "events reply: key 1 is not a list", "gift-code reward of unknown kind",
                           "tag 94", "tag 108", "tag 182", "tag 159"}) {
    EXPECT_TRUE(Logged(run, line)) << line << "\n" << run.err;
  }
  EXPECT_EQ(GameParams(kEvents).size(), 1u);  // the tap after the damage was answered
}

}  // namespace
}  // namespace e2e
