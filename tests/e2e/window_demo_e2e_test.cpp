// The demo in a real window: the client program on a private X display against the test server,
// playing the demo steps (a guest sign-in into the lobby), then the screenshot of the lobby; and
// every demo-<subject>.steps beside them, each a test of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/testserver_process.h"  // IWYU pragma: keep
#include "platform/render/private_display.h"
#include "platform/services/web/picture.h"
#include "source_root.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kRoot = CASINO_SOURCE_ROOT;

// Runs the client with `args` and DISPLAY set (and `env` over the defaults); returns its exit
// status (-1: killed at the limit) and what it printed.
int RunClient(const std::vector<std::string>& args, const std::string& display, std::string& out,
              std::chrono::seconds limit, const fs::path& cwd = {},
              const std::vector<std::pair<std::string, std::string>>& env = {}) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return -1;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(pipe_fds[1], STDOUT_FILENO);
    ::dup2(pipe_fds[1], STDERR_FILENO);
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    // The client's clock zone is UTC+7, where the card top-up is offered.
    ::setenv("TZ", "ICT-7", 1);
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // the window test stays silent
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
    // Screenshots a demo's steps take land in the test's folder, not the source tree.
    if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
    std::string path = CLIENT_PATH;
    std::vector<std::string> copy = args;
    std::vector<char*> argv{path.data()};
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(pipe_fds[1]);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  bool killed = false;
  char buffer[4096];
  while (true) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left <= 0ms) {
      ::kill(pid, SIGKILL);
      killed = true;
      break;
    }
    pollfd p{pipe_fds[0], POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    ssize_t n = ::read(pipe_fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (killed || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(WindowDemoEndToEndTest, AGuestReachesTheLobbyInAWindow) {
  const std::string xvfb = platform::render::testing::FindOnPath("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
  const fs::path scenario = kRoot / "tools/testserver/scenarios/demo.json";
  const fs::path steps = kRoot / "tools/testserver/scenarios/demo.steps";
  if (!fs::exists(scenario) || !fs::exists(steps)) GTEST_SKIP() << "no demo scenario in this tree";

  platform::render::testing::PrivateDisplay display(xvfb);
  ASSERT_FALSE(display.display().empty()) << "Xvfb did not start";
  const fs::path dir = fs::temp_directory_path() / ("window_demo_" + std::to_string(::getpid()));
  fs::create_directories(dir);

  e2e::TestServerProcess server;
  e2e::TestServerListeners listeners;
  ASSERT_TRUE(server.Start({"--scenario", scenario.string(), "--cert-dir", (dir / "cert").string(),
                            "--master-port", "0", "--game-port", "0"},
                           listeners));

  const fs::path shot = dir / "lobby.png";
  std::string out;
  int code = RunClient({"--master", "127.0.0.1:" + std::to_string(listeners.master_port), "--pin",
                        listeners.fingerprint, "--data-dir", (dir / "data").string(), "--trace",
                        "--script", steps.string(), "--screenshot", shot.string()},
                       display.display(), out, 120s);
  EXPECT_EQ(code, 0) << out;
  EXPECT_NE(out.find("trace scene Scene_Main"), std::string::npos) << out;

  std::ifstream in(shot, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  std::optional<platform::services::Picture> picture = platform::services::DecodePicture(bytes);
  ASSERT_TRUE(picture) << "no screenshot at " << shot;
  EXPECT_EQ(picture->width, 1280);
  EXPECT_EQ(picture->height, 720);
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < picture->rgba.size(); i += 4) {
    colours.insert(picture->rgba[i] | picture->rgba[i + 1] << 8 | picture->rgba[i + 2] << 16);
  }
  EXPECT_GT(colours.size(), 50u) << "the lobby looks blank";

  fs::remove_all(dir);
}

// Every later screen's and table's demo, scenarios/demo-<subject>.steps, against the shared demo
// scenario, each on a display, a server and a data folder of its own, so that the demos run side
// by side.
std::vector<fs::path> DemoSteps() {
  std::vector<fs::path> demos;
  std::error_code error;
  for (const auto& entry :
       fs::directory_iterator(kRoot / "tools/testserver/scenarios", error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("demo-", 0) == 0 && entry.path().extension() == ".steps") {
      demos.push_back(entry.path());
    }
  }
  std::sort(demos.begin(), demos.end());
  return demos;
}

class WindowDemoStepsTest : public testing::TestWithParam<fs::path> {};

TEST_P(WindowDemoStepsTest, PlaysInAWindow) {
  const std::string xvfb = platform::render::testing::FindOnPath("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
  const fs::path scenario = kRoot / "tools/testserver/scenarios/demo.json";
  const fs::path& demo = GetParam();
  platform::render::testing::PrivateDisplay display(xvfb);
  ASSERT_FALSE(display.display().empty()) << "Xvfb did not start";
  const fs::path dir = fs::temp_directory_path() /
                       (demo.stem().string() + "_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  e2e::TestServerProcess server;
  e2e::TestServerListeners listeners;
  ASSERT_TRUE(server.Start({"--scenario", scenario.string(), "--cert-dir", (dir / "cert").string(),
                            "--master-port", "0", "--game-port", "0"},
                           listeners))
      << demo;
  const fs::path data = dir / "data";
  // The desktop's stand-in store sells the demo's packages.
  fs::create_directories(data);
  std::ofstream(data / "client.settings")
      << "store_catalogue = " << (kRoot / "tools/testserver/scenarios/demo-store.json").string()
      << "\n";
  std::string out;
  const int code =
      RunClient({"--master", "127.0.0.1:" + std::to_string(listeners.master_port), "--pin",
                 listeners.fingerprint, "--data-dir", data.string(), "--trace", "--script",
                 demo.string()},
                display.display(), out, 120s, dir);
  EXPECT_EQ(code, 0) << demo << "\n" << out;
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Demos, WindowDemoStepsTest, testing::ValuesIn(DemoSteps()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                           std::string name = info.param.stem().string();
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// Without a sound device the window still opens, and the start says so in one line of its own:
// ALSA, given a configuration that names no device, prints nothing of its own.
TEST(WindowDemoEndToEndTest, WithoutASoundDeviceTheStartSaysSoOnce) {
  const std::string xvfb = platform::render::testing::FindOnPath("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
  platform::render::testing::PrivateDisplay display(xvfb);
  ASSERT_FALSE(display.display().empty()) << "Xvfb did not start";
  const fs::path dir = fs::temp_directory_path() / ("no_sound_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "alsa.conf") << "";
  std::string out;
  const int code = RunClient({"--data-dir", (dir / "data").string(), "--seconds", "1"},
                             display.display(), out, 60s, {},
                             {{"SDL_AUDIODRIVER", "alsa"},
                              {"ALSA_CONFIG_PATH", (dir / "alsa.conf").string()}});
  EXPECT_EQ(code, 0) << out;
  EXPECT_EQ(out.find("ALSA lib"), std::string::npos) << out;
  size_t lines = 0;
  for (size_t at = out.find("cannot open an audio device"); at != std::string::npos;
       at = out.find("cannot open an audio device", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 1u) << out;
  fs::remove_all(dir);
}

}  // namespace
