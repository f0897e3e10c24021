/*
 * Turns the client's arguments into options and tests their values before anything is booted.
 * ParseCommandLine walks the arguments once: IsFlag recognises a flag in either spelling, and
 * FlagValue takes its value and moves the shared index on. The values of --master and --pin go
 * through CheckMasterServer and CheckPin during that walk. CheckStartUp works on the finished
 * options and touches the disk, where it may make the data folder and briefly create the
 * screenshot file. These checks answer with text, and an empty string means the value passed.
 */
#include "app/command_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/services/file_util.h"

#ifndef CASINO_VERSION
#error "the build sets CASINO_VERSION from the project's version"
#endif

namespace app {
namespace {

// The value of `--flag value` or `--flag=value` at `i`; moves `i` past it.
std::optional<std::string> FlagValue(std::span<const std::string> args, size_t& i,
                                     std::string_view flag) {
  const std::string& arg = args[i];
  if (arg == flag) {
    // Nothing follows the flag, which differs from an empty joined value: `--open=` gives ""
    // rather than nullopt, so callers that need text test for both.
    if (i + 1 >= args.size()) return std::nullopt;
    return args[++i];
  }
  // Relies on IsFlag having matched first, so the '=' is there to skip. In `--seconds=5` the flag
  // has 9 characters and the value starts at index 10; `--seconds=` gives an empty string.
  return arg.substr(flag.size() + 1);
}

// The character after the flag must be '=', so a longer word that merely starts with a flag, such
// as `--openly`, does not match `--open`. The size is compared first so that the index stays
// inside the argument.
bool IsFlag(const std::string& arg, std::string_view flag) {
  return arg == flag || (arg.size() > flag.size() && arg.compare(0, flag.size(), flag) == 0 &&
                         arg[flag.size()] == '=');
}

bool IsHostChar(char c) {
  // The cast matters: isalnum is undefined for a negative char, which a UTF-8 byte can be.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
}

// "" when the --screenshot file can be written at the end of the run (or none is asked for).
// The file is opened for writing now, without truncating it, so that a folder that is missing,
// read-only or not a folder stops the start rather than the run's end; a file made by the check
// is removed again.
std::string CheckScreenshotFile(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  if (file.empty()) return {};
  // With an error code passed in, the file system calls below report a failure through their
  // result instead of throwing.
  std::error_code ec;
  const std::string name = file.string();
  if (fs::is_directory(file, ec)) return "the screenshot " + name + " is a folder, not a file";
  // A bare name such as `shot.png` has no parent path, so the current folder is the one checked.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) {
    return "cannot write the screenshot " + name + ": there is no folder " + folder.string();
  }
  // Asked before the open, because O_CREAT may make the file and the answer would then be true for
  // the probe's own file.
  const bool existed = fs::exists(file, ec);
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    return "cannot write the screenshot " + name + ": " + std::generic_category().message(errno);
  }
  ::close(fd);
  if (!existed) fs::remove(file, ec);
  return {};
}

}  // namespace

// Splits the text into host and port, then tests each. The brackets tell the colons of an IPv6
// address from the one before the port; the host alone is enough, as the port may be left out.
std::string CheckMasterServer(std::string_view master) {
  std::string_view host = master;
  std::string_view port;
  if (master.starts_with('[')) {  // [IPv6]:port
    const size_t close = master.find(']');
    if (close == std::string_view::npos) return "the address has no closing ']'";
    // For `[::1]:443` the bracket closes at index 4, so the host is the 3 characters `::1` and the
    // rest is `:443`.
    host = master.substr(1, close - 1);
    std::string_view rest = master.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return "unexpected \"" + std::string(rest) + "\" after the address";
      port = rest.substr(1);
      if (port.empty()) return "the port is missing after ':'";
    }
    if (host.empty()) return "the host is empty";
    for (char c : host) {
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') {
        return "\"" + std::string(host) + "\" is not an IPv6 address";
      }
    }
  } else {
    // The first colon ends the host, so an IPv6 address without brackets is refused: `fe80::1`
    // splits into host `fe80` and port `:1`, which is no number.
    const size_t colon = master.find(':');
    if (colon != std::string_view::npos) {
      host = master.substr(0, colon);
      port = master.substr(colon + 1);
      if (port.empty()) return "the port is missing after ':'";
    }
    if (host.empty()) return "the host is empty";
    if (host.size() > 253) return "the host name is too long";
    for (char c : host) {
      if (!IsHostChar(c)) return "\"" + std::string(host) + "\" is not a host name or address";
    }
  }
  // An empty port here means none was given, since a ':' with nothing after it has already
  // returned.
  if (!port.empty()) {
    int value = 0;
    const char* end = port.data() + port.size();
    auto [ptr, ec] = std::from_chars(port.data(), end, value);
    // Each test catches its own case: `ec` a text that is no number or overflows an int, `ptr`
    // trailing text as in `80x`, and the range a value such as 0 or 70000.
    if (ec != std::errc() || ptr != end || value < 1 || value > 65535) {
      return "the port \"" + std::string(port) + "\" is not a number from 1 to 65535";
    }
  }
  return {};
}

// Counts the digits and ignores where the separators stand, so 32 pairs joined by 31 colons and 64
// digits in a row both pass. The text is only judged, not rewritten.
std::string CheckPin(std::string_view pin) {
  int digits = 0;
  for (char c : pin) {
    if (std::isxdigit(static_cast<unsigned char>(c))) {
      ++digits;
    } else if (c != ':' && c != ' ') {
      return std::string("'") + c + "' is not a hex digit";
    }
  }
  if (digits != 64) {
    return "a SHA-256 fingerprint has 64 hex digits, this one " + std::to_string(digits);
  }
  return {};
}

std::string_view Version() { return CASINO_VERSION; }

// The text is kept by hand, apart from the parser, so a flag added to ParseCommandLine needs its
// line here too.
std::string Usage() {
  return "usage: client [--headless] [--seconds S] [--master HOST:PORT] [--pin SHA256]\n"
         "              [--data-dir DIR] [--trace] [--screenshot FILE] [--script FILE]\n"
         "              [--open URL] [--version] [--help]\n"
         "  --headless      run without a window (also when no display is there)\n"
         "  --seconds S     stop after S seconds of frame time\n"
         "  --master H:P    the master server (overrides the settings files)\n"
         "  --pin SHA256    the SHA-256 fingerprint of the servers' certificate to trust\n"
         "  --data-dir DIR  the folder of preferences, credentials and caches\n"
         "  --trace         print one line per scene, popup, toast, banner, message box,\n"
         "                  request and message\n"
         "  --screenshot F  write the last frame as a PNG file when the run ends\n"
         "  --script FILE   play the steps of FILE (tap, tap-sprite, type, drag, slide,\n"
         "                  reveal, back, wait, screenshot, expect-...) and exit\n"
         "  --open URL      deliver URL to the client as an opened link (a game's link signs\n"
         "                  in as a guest and opens that game)\n"
         "  --version       print the version and exit\n"
         "  --help, -h      print this text and exit\n"
         "exit codes:\n"
         "  0  the run ended normally (window closed, --seconds passed, script passed)\n"
         "  1  a script expectation did not hold, or the screenshot could not be written\n"
         "  2  the command line cannot be used (the message says why)\n"
         "environment:\n"
         "  CASINO_LOG=debug  log every line to stderr (default: warnings and errors)\n"
         "  DISPLAY, WAYLAND_DISPLAY  the display for the window; without one the client\n"
         "                  runs headless\n"
         "  XDG_DATA_HOME, HOME  where the default data folder is\n"
         "                  ($XDG_DATA_HOME/casino-client, else ~/.local/share/casino-client)\n"
         "  XDG_DATA_DIRS   where installed card decks are looked for\n"
         "  TMPDIR          the folder of temporary files\n";
}

ParsedCommandLine ParseCommandLine(std::span<const std::string> args) {
  ParsedCommandLine result;
  // Returns a copy of the result with the error set. Options read before the bad argument stay
  // filled in, so callers look at `error` before using them.
  auto fail = [&](std::string error) {
    result.error = std::move(error);
    return result;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--headless") {
      result.options.headless = true;
    } else if (arg == "--trace") {
      result.options.trace = true;
    } else if (arg == "--help" || arg == "-h") {
      // Reading goes on after --help and --version, so a bad argument later on the line still sets
      // the error.
      result.help = true;
    } else if (arg == "--version") {
      result.version = true;
    } else if (IsFlag(arg, "--seconds")) {
      auto value = FlagValue(args, i, "--seconds");
      if (!value) return fail("--seconds needs a number of seconds");
      double seconds = 0;
      const char* end = value->data() + value->size();
      auto [ptr, ec] = std::from_chars(value->data(), end, seconds);
      // from_chars also reads `inf` and `nan`, which the finite test turns away. Zero is accepted.
      if (ec != std::errc() || ptr != end || !std::isfinite(seconds) || seconds < 0) {
        return fail("--seconds needs a number of seconds, not \"" + *value + "\"");
      }
      result.options.seconds = seconds;
    } else if (IsFlag(arg, "--screenshot")) {
      auto value = FlagValue(args, i, "--screenshot");
      if (!value || value->empty()) return fail("--screenshot needs a file name");
      result.options.screenshot = *value;
    } else if (IsFlag(arg, "--data-dir")) {
      auto value = FlagValue(args, i, "--data-dir");
      if (!value || value->empty()) return fail("--data-dir needs a folder");
      result.options.data_dir = *value;
    } else if (IsFlag(arg, "--script")) {
      auto value = FlagValue(args, i, "--script");
      if (!value || value->empty()) return fail("--script needs a file");
      result.options.script = *value;
    } else if (IsFlag(arg, "--open")) {
      auto value = FlagValue(args, i, "--open");
      if (!value || value->empty()) return fail("--open needs a link");
      result.options.open_url = *value;
    } else if (IsFlag(arg, "--master") || IsFlag(arg, "--pin")) {
      const bool master = IsFlag(arg, "--master");
      const std::string_view flag = master ? "--master" : "--pin";
      auto value = FlagValue(args, i, flag);
      if (!value || value->empty()) return fail(std::string(flag) + " needs a value");
      const std::string problem = master ? CheckMasterServer(*value) : CheckPin(*value);
      if (!problem.empty()) {
        return fail(std::string(flag) + " \"" + *value + "\" cannot be used: " + problem);
      }
      // Both spellings are stored in the joined form, so `--master H` becomes `--master=H`.
      // Repeated flags add entries in order, whereas a repeated --seconds or --script replaces the
      // earlier value.
      result.options.connection_args.push_back(std::string(flag) + "=" + *value);
    } else {
      return fail("unknown argument \"" + arg + "\"");
    }
  }
  return result;
}

std::string CheckStartUp(const ClientOptions& options, std::string_view app_name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path data = platform::services::UserDataFolder(app_name, options.data_dir);
  // Tested before EnsureFolder so that a file standing in the way gets its own message.
  if (fs::exists(data, ec) && !fs::is_directory(data, ec)) {
    return "the data folder " + data.string() + " is a file, not a folder";
  }
  if (!platform::services::EnsureFolder(data) || !fs::is_directory(data, ec)) {
    return "cannot make the data folder " + data.string();
  }
  // Making a file in a folder takes both write and search permission on it.
  if (::access(data.c_str(), W_OK | X_OK) != 0) {
    return "cannot write in the data folder " + data.string();
  }
  // Comes after the data folder is made, so a screenshot path directly inside that folder passes
  // on a first run too.
  if (std::string problem = CheckScreenshotFile(options.screenshot); !problem.empty()) {
    return problem;
  }
  if (!options.script.empty()) {
    if (fs::is_directory(options.script, ec)) {
      return "the script " + options.script.string() + " is a folder, not a file";
    }
    // is_regular_file follows symbolic links, so a link to a script is accepted, while a pipe or
    // device is refused.
    if (!fs::is_regular_file(options.script, ec) || ::access(options.script.c_str(), R_OK) != 0) {
      return "cannot read the script " + options.script.string();
    }
  }
  return {};
}

}  // namespace app
