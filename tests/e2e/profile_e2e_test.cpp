// The profiles, VIP, level-up and the login, daily and chest rewards, end to end: the client
// program and the test server as separate processes, the demo scenario answering (small
// scenarios before it where a run needs other answers), the steps tapping and typing as a player
// would, and the screenshots of each screen checked against the lobby's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/e2e_fixture.h"
#include "platform/services/web/picture.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kUpload = 4;
constexpr int kEnterGame = 14;
constexpr int kOwnProfile = 31;
constexpr int kAddFriend = 33;
constexpr int kPause = 85;
constexpr int kAvatar = 87;
constexpr int kPassword = 88;
constexpr int kDetails = 89;
constexpr int kResume = 114;
constexpr int kRebates = 175;
constexpr int kBox = 197;

class ProfileTest : public EndToEndTest {
 protected:
  std::vector<std::string> Scenarios() const override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The names in this table must match the TEST_F names letter for letter. A test renamed
    // without its row here would run on demo.json alone and lose its special answers.
    const std::pair<const char*, const char*> before[] = {
        {"AnotherPlayersPushedProfileAndItsFriendButton", "pushed_player.json"},
        {"TheSignInChainShowsTheLoginRewardThenTheLevelUpUntilClaimed", "chain.json"},
        {"TheDailyRewardAddsItsGoldOnceAndARefusalSaysSo", "daily_refused.json"},
        {"RepliesOfTheWrongShapeAreSkippedAndTheLobbyGoesOn", "bad_input.json"},
    };
    std::vector<std::string> files;
    for (const auto& [name, file] : before) {
      if (test == name) files.push_back(std::string("tests/e2e/profile/") + file);
    }
    // The demo goes last, so that a test's own rules are read before the demo's general ones.
    files.push_back("tools/testserver/scenarios/demo.json");
    return files;
  }
  // Plays `steps` with its screenshots written into this test's folder, after a shot of the lobby
  // as it first shows.
  ClientRun Run(const fs::path& steps) {
    std::ifstream in(steps);
    std::stringstream text;
    for (std::string line; std::getline(in, line);) {
      // Only the file name of the path is kept, so the tests can ask for a shot by its bare name.
      // The 11 is the length of "screenshot " with its space: "screenshot out/a.png" becomes
      // "screenshot " plus dir_/a.png.
      if (line.rfind("screenshot ", 0) == 0) {
        line = "screenshot " + (dir_ / fs::path(line.substr(11)).filename()).string();
      }
      text << line << "\n";
      // The added steps follow the scene check and wait for the first game item and for the
      // loading cover to go, so the picture to compare with is not taken halfway through the scene
      // change. They are added after each such line, under the same file name.
      if (line.rfind("expect-scene Scene_Main", 0) == 0) {
        text << "expect-shown Scene_Main/Camera/PanelDSGame/ListGame/ItemGame1\n"
             << "expect-hidden PanelGlobal/loadingChangeScene\n"
             << "screenshot " << (dir_ / "lobby.png").string() << "\n";
      }
    }
    const fs::path copy = dir_ / steps.filename();
    // The unnamed stream is closed at the end of this statement, so the copy is complete on disk
    // before the client opens it.
    std::ofstream(copy) << text.str();
    ClientRun run = RunClient(copy.string());
    // Run returns a value, so a fatal ASSERT cannot be used here. A failed run is reported and
    // still handed back for the test's own checks.
    EXPECT_EQ(run.exit_code, 0) << run.err << run.out;
    return run;
  }
  // The span only views the local string, which lives until the decoding is done; the picture
  // returned holds its own pixels. A result without a picture is caught by the ASSERT in
  // CheckShot.
  std::optional<platform::services::Picture> Shot(const std::string& name) const {
    const std::string bytes = ReadFile(dir_ / name);
    return platform::services::DecodePicture(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }
  // A screenshot of a screen: not blank, and not the lobby.
  void CheckShot(const std::string& name) {
    SCOPED_TRACE(name);
    const auto lobby = Shot("lobby.png");
    const auto shot = Shot(name);
    ASSERT_TRUE(lobby && shot);
    std::set<uint32_t> colours;
    // Red, green and blue are packed into one number and alpha is left out: bytes 1, 2, 3 give
    // 0x030201. The i + 3 bound keeps the reads within whole pixels, even for an empty picture.
    for (size_t i = 0; i + 3 < shot->rgba.size(); i += 4) {
      colours.insert(shot->rgba[i] | shot->rgba[i + 1] << 8 | shot->rgba[i + 2] << 16);
    }
    EXPECT_GT(colours.size(), 20u) << "looks blank";
    EXPECT_NE(shot->rgba, lobby->rgba) << "looks like the lobby";
  }
  // Gives the position of the first game request with this command, or -1 if there was none. As -1
  // is below every position, check that a request exists before comparing its order.
  int Order(int command) const {
    const auto all = Requests();
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i].listener == "game" && all[i].command == command) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(ProfileTest, TheDemoWalksThroughTheProfileVipDailyRewardAndChest) {
  const ClientRun run = Run("tools/testserver/scenarios/demo-profile.steps");
  EXPECT_EQ(GameParams(kRebates).size(), 1u);
  const auto boxes = GameParams(kBox);
  ASSERT_EQ(boxes.size(), 2u);
  // The same command serves different boxes, told apart by key 1: first box 0, then box 2.
  EXPECT_EQ(boxes[0]["1"], json({{"i32", 0}}));
  EXPECT_EQ(boxes[1]["1"], json({{"i32", 2}}));
  for (const char* shot : {"demo-profile.png", "demo-vip.png", "demo-vip-history.png",
                           "demo-daily.png", "demo-daily-open.png", "demo-chest.png"}) {
    CheckShot(shot);
  }
}

TEST_F(ProfileTest, TheOwnProfileFormsSendWhatTheyShouldAndNoPasswordIsKept) {
  platform::services::Picture picture{16, 16, std::vector<uint8_t>(16 * 16 * 4, 180)};
  const auto png = platform::services::EncodePng(picture);
  ASSERT_TRUE(png);
  const fs::path file = dir_ / "pick.png";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  // The data folder and its settings must be in place before Run starts the client. They name the
  // picture just written, 16 by 16 pixels of 4 bytes, 1024 bytes in all.
  fs::create_directories(data_);
  std::ofstream(data_ / "client.settings") << "picture_file = " << file.string() << "\n";

  const ClientRun run = Run("tests/e2e/profile/forms.steps");
  EXPECT_TRUE(run.Traced("trace toast Email không hợp lệ")) << run.out;
  EXPECT_TRUE(run.Traced("trace toast Mật khẩu cũ không được để trống")) << run.out;

  const auto details = GameParams(kDetails);
  ASSERT_EQ(details.size(), 1u);  // the bad e-mail sent nothing
  EXPECT_EQ(details[0]["1"], json({{"u8", 1}}));
  EXPECT_EQ(details[0]["2"], json({{"s", "01/02/1990"}}));
  EXPECT_EQ(details[0]["3"], json({{"s", "0912345678"}}));
  EXPECT_EQ(details[0]["5"], json({{"s", "moi@example.com"}}));
  EXPECT_EQ(GameParams(kOwnProfile).size(), 2u);  // the button, then again after the update

  // The full records are walked here because the encrypted flag belongs to the request, not to its
  // parameters.
  const auto all = Requests();
  int changes = 0;
  for (const auto& r : all) {
    if (r.listener != "game" || r.command != kPassword) continue;
    ++changes;
    EXPECT_TRUE(r.encrypted);
  }
  EXPECT_EQ(changes, 1);  // the empty form sent nothing
  for (const std::string secret : {"matkhau1", "matkhauMoi9"}) {
    EXPECT_EQ(run.out.find(secret), std::string::npos) << secret;
    EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
    // Both passwords are looked for in every regular file below the data folder, so a new file
    // that the client starts to write there is covered too.
    for (const auto& entry : fs::recursive_directory_iterator(data_)) {
      if (!entry.is_regular_file()) continue;
      EXPECT_EQ(ReadFile(entry.path()).find(secret), std::string::npos)
          << secret << " in " << entry.path();
    }
  }

  const auto avatar = GameParams(kAvatar);
  ASSERT_EQ(avatar.size(), 1u);
  EXPECT_EQ(avatar[0]["1"], json({{"s", "3"}}));
  ASSERT_EQ(GameParams(kUpload).size(), 1u);
  EXPECT_TRUE(GameParams(kUpload)[0].contains("1"));
  EXPECT_EQ(GameParams(kPause).size(), 1u);
  EXPECT_EQ(GameParams(kResume).size(), 1u);
  // The game must be paused before the upload and resumed after it. The counts above report a
  // missing request, which Order would turn into -1.
  EXPECT_LT(Order(kPause), Order(kUpload));
  EXPECT_LT(Order(kUpload), Order(kResume));
}

TEST_F(ProfileTest, AnotherPlayersPushedProfileAndItsFriendButton) {
  // The result can be dropped, as Run checks the exit code itself.
  Run("tests/e2e/profile/pushed_player.steps");
  const auto friends = GameParams(kAddFriend);
  ASSERT_EQ(friends.size(), 1u);
  EXPECT_EQ(friends[0]["1"], json({{"i32", 2001}}));
  CheckShot("player.png");
}

TEST_F(ProfileTest, TheSignInChainShowsTheLoginRewardThenTheLevelUpUntilClaimed) {
  const ClientRun run = Run("tests/e2e/profile/chain.steps");
  EXPECT_TRUE(run.Traced("trace popup Popup_NhanThuongDN")) << run.out;
  EXPECT_TRUE(run.Traced("trace popup Popup_LevelUp")) << run.out;
  bool wheel = false;
  // One matching request at any place in the list is enough, since other enter requests may come
  // before or after it.
  for (const auto& entry : GameParams(kEnterGame)) wheel |= entry["1"] == json({{"u8", 10}});
  EXPECT_TRUE(wheel);
  CheckShot("login-reward.png");
  CheckShot("level-up.png");
}

TEST_F(ProfileTest, TheDailyRewardAddsItsGoldOnceAndARefusalSaysSo) {
  const ClientRun run = Run("tests/e2e/profile/daily.steps");
  EXPECT_TRUE(run.Traced("trace toast Bạn không được mở thưởng!")) << run.out;
  const auto boxes = GameParams(kBox);
  // Both openings reach the server, so the client does not hold back the second one by itself.
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto& box : boxes) EXPECT_EQ(box["1"], json({{"i32", 0}}));
}

TEST_F(ProfileTest, RepliesOfTheWrongShapeAreSkippedAndTheLobbyGoesOn) {
  const ClientRun run = Run("tests/e2e/profile/bad_input.steps");
  // Each text holds the reply's command number and the key at fault, so a failure shows which
  // reply was not reported.
  for (const char* line : {"own profile (31) key 1", "VIP (109) key 1", "rebate history (175) key 1",
                           "honour (206) key 2", "daily reward (197) key 2"}) {
    EXPECT_NE(run.err.find(line), std::string::npos) << line << "\n" << run.err;
  }
  EXPECT_EQ(GameParams(kBox).size(), 2u);
}

}  // namespace
}  // namespace e2e
