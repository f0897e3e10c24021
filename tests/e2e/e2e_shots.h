#pragma once

// End-to-end runs whose steps take screenshots: the shots go to the test's folder, a shot of the
// lobby is taken first, and a popup's shot is checked to be a picture that is not the lobby's.

#include <filesystem>
#include <optional>
#include <string>

#include "e2e/e2e_fixture.h"
#include "platform/services/picture.h"

namespace e2e {

class ShotsTest : public EndToEndTest {
 protected:
  // Plays a steps file (named as RunClient takes it) whose `screenshot NAME` steps write NAME into
  // this test's folder, with "lobby.png" taken as soon as the game list shows.
  ClientRun RunWithShots(const std::string& steps, const std::filesystem::path& data = {});
  std::optional<platform::services::Picture> Shot(const std::string& name) const;
  // The shot is a picture (many colours) and not the lobby's.
  void ExpectPopupShot(const std::string& name);
};

}  // namespace e2e
