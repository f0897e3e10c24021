// The client program's start-up checks: each unusable value stops it at once with its message on
// stderr and exit code 2, before any window, connection or data folder is touched.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "source_root.h"

namespace {

namespace fs = std::filesystem;

// An exit code lies between 0 and 255, so the initial -1 cannot be mistaken for one and marks a
// run that did not end normally.
struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

// Makes one shell word of any argument. Inside single quotes the shell takes everything literally
// except the quote itself, so that one closes the string, adds an escaped quote and opens it
// again: it's becomes 'it'\''s'. An empty argument becomes '' and still reaches the program.
std::string Quote(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// comparison.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ClientCommandLineTest : public ::testing::Test {
 protected:
  // The folder must exist before the first run, because the shell opens the output files in it.
  ClientCommandLineTest() { fs::create_directories(folder); }
  ~ClientCommandLineTest() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // Runs the program through the shell with both streams sent to files. The arguments are quoted,
  // the redirections are not, and each run overwrites the files of the one before.
  Outcome Run(const std::vector<std::string>& args) {
    std::string command = Quote(CLIENT_PATH);
    for (const auto& arg : args) command += " " + Quote(arg);
    command += " >" + Quote((folder / "out").string()) + " 2>" + Quote((folder / "err").string());
    const int status = std::system(command.c_str());
    Outcome outcome;
    // system() returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512,
    // and WEXITSTATUS turns it back into 2.
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = ReadFile(folder / "out");
    outcome.err = ReadFile(folder / "err");
    return outcome;
  }

  fs::path folder =
      fs::temp_directory_path() / ("client_command_line_" + std::to_string(::getpid()));
};

TEST_F(ClientCommandLineTest, EachUnusableValueStopsTheStartWithItsMessage) {
  const fs::path file = folder / "a-file";
  // The temporary stream closes at the end of the statement, so the content is on disk before the
  // client starts.
  std::ofstream(file) << "x";
  const fs::path empty_script = folder / "empty.steps";
  std::ofstream(empty_script) << "# nothing but a comment\n";
  // This folder is not created here. The script and screenshot cases pass it so that their data
  // folder is usable and the complaint can only be about the other value.
  const fs::path data = (folder / "data").string();
  const fs::path shot = folder / "shot.png";
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each case holds a single unusable value, so its message shows which check stopped the start.
  // The messages are fragments, looked for anywhere in stderr.
  const std::vector<Case> cases = {
      {{"--master", "not a host!"}, "--master \"not a host!\" cannot be used"},
      {{"--master=example.test:99999"}, "the port \"99999\" is not a number from 1 to 65535"},
      {{"--master", "example.test:"}, "the port is missing"},
      {{"--pin", "AB:CD"}, "a SHA-256 fingerprint has 64 hex digits, this one 4"},
      {{"--pin=xyz"}, "'x' is not a hex digit"},
      {{"--data-dir", file.string()}, "the data folder " + file.string() + " is a file"},
      {{"--data-dir", (file / "below").string()}, "cannot make the data folder"},
      {{"--data-dir", data.string(), "--script", folder.string()},
       "the script " + folder.string() + " is a folder, not a file"},
      {{"--data-dir", data.string(), "--script", (folder / "missing").string()},
       "cannot read the script"},
      {{"--data-dir", data.string(), "--script", empty_script.string()}, "has no steps"},
      {{"--data-dir", data.string(), "--screenshot", folder.string()},
       "the screenshot " + folder.string() + " is a folder, not a file"},
      {{"--data-dir", data.string(), "--screenshot", (folder / "missing" / "shot.png").string()},
       "cannot write the screenshot " + (folder / "missing" / "shot.png").string() +
           ": there is no folder"},
      {{"--data-dir", data.string(), "--screenshot", (file / "shot.png").string()},
       "there is no folder " + file.string()},
      {{"--data-dir", data.string(), "--screenshot=/proc/casino-shot.png"},
       "cannot write the screenshot /proc/casino-shot.png: "},
      // A usable screenshot with another unusable value: the check leaves no file behind.
      {{"--data-dir", data.string(), "--screenshot", shot.string(), "--script",
        (folder / "missing").string()},
       "cannot read the script"},
      {{"--seconds", "soon"}, "--seconds needs a number of seconds"},
      {{"--open"}, "--open needs a link"},
      {{"--window"}, "unknown argument \"--window\""},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.code, 2) << c.args[0] << " " << outcome.err;
    EXPECT_NE(outcome.err.find("client: "), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << c.args[0] << ": " << outcome.err;
  }
  // A path below a plain file counts as not found and does not make exists() throw.
  EXPECT_FALSE(fs::exists(file / "below"));
  EXPECT_FALSE(fs::exists(shot));
}

TEST_F(ClientCommandLineTest, VersionAndHelp) {
  const Outcome version = Run({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "client " CASINO_VERSION "\n");
  // The same version as the sign-in screen shows and the requests send: the localization's row.
  std::istringstream localization(ReadFile(fs::path(CASINO_SOURCE_ROOT) / "assets/localization"));
  std::string row_version;
  for (std::string line; std::getline(localization, line);) {
    // The prefix with its tab is 8 characters long, so the value starts at 8 and runs to the next
    // tab: in "Version\t1.2\tx" that tab is at 11, which leaves 3 characters, "1.2". Without a
    // second tab the count is huge and substr stops at the end of the line.
    if (line.rfind("Version\t", 0) == 0) {
      row_version = line.substr(8, line.find('\t', 8) - 8);
      break;
    }
  }
  // If no row was found, row_version is still empty and this comparison fails.
  EXPECT_EQ(version.out, "client " + row_version + "\n");
  const Outcome help = Run({"--help"});
  EXPECT_EQ(help.code, 0);
  for (const char* part : {"usage: client", "--open URL", "exit codes:", "  2  the command line",
                           "CASINO_LOG=debug", "XDG_DATA_HOME"}) {
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  }
}

}  // namespace
