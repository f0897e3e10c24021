#pragma once

// Screenshots of popups in end-to-end runs: a steps file rewritten so that its screenshots go to
// a test's folder, with a lobby screenshot taken as soon as the game list shows; and the check
// that a popup's screenshot is a picture (many colours) and not the lobby's.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/web/picture.h"

namespace e2e {

// Copies `steps` into `dir` with every "screenshot NAME" writing to dir/NAME, and "lobby.png"
// taken when the lobby first shows; returns the copy's path.
inline std::filesystem::path StepsWithShots(const std::filesystem::path& steps,
                                            const std::filesystem::path& dir) {
  std::ifstream in(steps);
  std::stringstream text;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("screenshot ", 0) == 0) line = "screenshot " + (dir / line.substr(11)).string();
    text << line << "\n";
    // The lobby as it is when the game list first shows, to compare the popups with.
    if (line.rfind("expect-scene Scene_Main", 0) == 0) {
      text << "expect-shown Scene_Main/Camera/PanelDSGame/ListGame/ItemGame1\n"
           << "expect-hidden PanelGlobal/loadingChangeScene\n"
           << "screenshot " << (dir / "lobby.png").string() << "\n";
    }
  }
  const std::filesystem::path copy = dir / steps.filename();
  std::ofstream(copy) << text.str();
  return copy;
}

inline std::optional<platform::services::Picture> Shot(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  return platform::services::DecodePicture(bytes);
}

// The popup's picture dir/name is a picture and not the lobby's (dir/lobby.png).
inline void ExpectPopupShot(const std::filesystem::path& dir, const std::string& name) {
  SCOPED_TRACE(name);
  const auto lobby = Shot(dir / "lobby.png");
  const auto popup = Shot(dir / name);
  ASSERT_TRUE(lobby && popup);
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < popup->rgba.size(); i += 4) {
    colours.insert(popup->rgba[i] | popup->rgba[i + 1] << 8 | popup->rgba[i + 2] << 16);
  }
  EXPECT_GT(colours.size(), 20u) << "looks blank";
  EXPECT_NE(popup->rgba, lobby->rgba) << "looks like the lobby";
}

}  // namespace e2e
