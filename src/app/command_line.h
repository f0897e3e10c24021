#pragma once

// The client's command line: what it asks for, how it is read, and the checks made at start so
// that a value the client cannot use stops it at once with a message and exit code 2 rather than
// failing later (at sign-in, or by saving nothing).

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The exit codes of the client.
enum class ExitCode : int {
  kOk = 0,
  kFailed = 1,    // a script expectation did not hold, or the screenshot could not be written
  kBadUsage = 2,  // the command line cannot be used (see --help)
};

// What the command line asks for:
//   client [--headless] [--seconds S] [--master HOST:PORT] [--pin SHA256] [--data-dir DIR]
//          [--trace] [--screenshot FILE] [--script FILE] [--open URL] [--version] [--help]
struct ClientOptions {
  bool headless = false;
  // A PNG of the last frame, written when the run ends (drawn offscreen when headless).
  std::filesystem::path screenshot;
  std::optional<double> seconds;   // stop after this much frame time
  std::filesystem::path data_dir;  // preferences, credentials, caches; empty: the user's folder
  bool trace = false;
  // `--master` and `--pin` with their values, applied over the settings files at boot.
  std::vector<std::string> connection_args;
  std::filesystem::path script;  // the player's steps to play; empty: none
  std::string open_url;          // a link delivered through the deep-link service at start
};

struct ParsedCommandLine {
  ClientOptions options;
  std::string error;  // set when the command line cannot be used
  bool help = false;
  bool version = false;
};

// Reads the command line (without the program name). A value may follow its flag or be joined
// to it with '='. Values that can be checked without the file system are checked here.
ParsedCommandLine ParseCommandLine(std::span<const std::string> args);

// The checks that need the file system: the data folder can be made and written, the script is
// a readable file, the screenshot's file can be written. An empty result when all is well, else
// the message.
std::string CheckStartUp(const ClientOptions& options, std::string_view app_name);

// "" when `master` is a usable "HOST[:PORT]" (port 1 to 65535), else why not.
std::string CheckMasterServer(std::string_view master);
// "" when `pin` is a SHA-256 fingerprint (64 hex digits, ':' or spaces between), else why not.
std::string CheckPin(std::string_view pin);

// The client's version, set in one place by the build.
std::string_view Version();
// The --help text: flags, exit codes and the environment the client reads.
std::string Usage();

}  // namespace app
