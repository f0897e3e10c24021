/*
 * Rewrites a steps file so its pictures land in the test's folder, plays the copy, then decodes
 * the pictures to compare them. ExpectPopupShot needs the lobby.png that RunWithShots adds, so the
 * run comes first.
 */
#include "e2e/e2e_shots.h"

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace e2e {

namespace fs = std::filesystem;

ClientRun ShotsTest::RunWithShots(const std::string& steps, const fs::path& data) {
  const fs::path file =
      steps.find('/') != std::string::npos ? fs::path(steps) : fs::path("tests/e2e/steps") / steps;
  std::ifstream in(file);
  std::stringstream text;
  for (std::string line; std::getline(in, line);) {
    // The prefix is 11 characters long, so substr(11) is the bare name. A full path is needed
    // because the client runs in another folder.
    if (line.rfind("screenshot ", 0) == 0) line = "screenshot " + (dir_ / line.substr(11)).string();
    text << line << "\n";
    // The lobby as it is when the game list first shows, to compare the popups with.
    if (line.rfind("expect-scene Scene_Main", 0) == 0) {
      text << "expect-shown Scene_Main/Camera/PanelDSGame/ListGame/ItemGame1\n"
           << "expect-hidden PanelGlobal/loadingChangeScene\n"
           << "screenshot " << (dir_ / "lobby.png").string() << "\n";
    }
  }
  const fs::path copy = dir_ / file.filename();
  // The temporary stream closes at the end of this statement, so the copy is complete before the
  // client reads it.
  std::ofstream(copy) << text.str();
  return RunClient(copy.string(), data);
}

std::optional<platform::services::Picture> ShotsTest::Shot(const std::string& name) const {
  const std::string bytes = ReadFile(dir_ / name);
  return platform::services::DecodePicture(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void ShotsTest::ExpectPopupShot(const std::string& name) {
  SCOPED_TRACE(name);
  const auto lobby = Shot("lobby.png");
  const auto popup = Shot(name);
  // Returns on failure, so the dereferences below are valid.
  ASSERT_TRUE(lobby && popup);
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < popup->rgba.size(); i += 4) {
    // Packs red, green and blue without alpha: bytes 1, 2, 3 give 0x030201.
    colours.insert(popup->rgba[i] | popup->rgba[i + 1] << 8 | popup->rgba[i + 2] << 16);
  }
  EXPECT_GT(colours.size(), 20u) << "looks blank";
  EXPECT_NE(popup->rgba, lobby->rgba) << "looks like the lobby";
}

}  // namespace e2e
