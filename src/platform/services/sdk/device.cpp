/*
 * Answers questions about the Linux desktop and carries out two user actions: opening a URL and
 * picking a picture. The opener checks the URL, then starts an external program without blocking
 * on it. The picker chooses, reads and decodes on the calling thread and posts just the result to
 * the main-thread queue. The device facts come from system files and calls, each with a fallback,
 * so a missing file yields a plainer answer instead of an error; only the device id is cached.
 */
#include "platform/services/sdk/device.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <thread>

#include "platform/engine/log.h"
#include "platform/services/crypto.h"
#include "platform/services/file_util.h"
#include "platform/services/text.h"

extern char** environ;

namespace platform::services {

namespace {

// The scheme name only, so a log line never carries the rest of a URL.
std::string SchemeOf(std::string_view url) {
  size_t colon = url.find(':');
  // The cut at 20 characters limits what an odd URL can put in the log; a text without a colon
  // shows as "(none)".
  return std::string(colon == std::string_view::npos ? std::string_view("(none)")
                                                     : url.substr(0, std::min<size_t>(colon, 20)));
}

// A missing file and a blank one both give an empty string, so callers need one test for "no
// value".
std::string ReadTrimmed(const std::filesystem::path& file) {
  auto text = ReadWholeFile(file);
  return text ? std::string(TrimWhitespace(*text)) : std::string();
}

}  // namespace

// ---- URL opener ----

bool IsOpenableUrl(std::string_view url) {
  return IsWebUrl(url) || IsUrlWithScheme(url, "fb-messenger://");
}

bool DesktopUrlOpener::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    LogWarning("url", "refused to open a URL with scheme " + SchemeOf(url));
    return false;
  }
  // argv needs writable, null-terminated strings, hence the local copies. No shell is involved, so
  // the URL reaches the program as one argument whatever characters it holds.
  std::string program = program_;
  std::string argument(url);
  char* argv[] = {program.data(), argument.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    // posix_spawnp returns the error number itself, so strerror takes rc and not errno.
    LogWarning("url", "cannot start " + program_ + ": " + std::strerror(rc));
    return false;
  }
  // Reap the opener when it ends; the frame loop never waits for it.
  std::thread([pid] {
    int status = 0;
    // A signal can interrupt the wait, so EINTR tries again; any other error ends the thread.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

bool FakeUrlOpener::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    refused.emplace_back(url);
    return false;
  }
  if (fail) return false;
  opened.emplace_back(url);
  return true;
}

// ---- Picture picker ----

DesktopPicturePicker::DesktopPicturePicker(MainThreadQueue& queue, ChoosePath choose_path,
                                           size_t max_bytes)
    : queue_(queue), choose_path_(std::move(choose_path)), max_bytes_(max_bytes) {}

void DesktopPicturePicker::PickPicture(std::function<void(std::optional<PickedPicture>)> done) {
  std::optional<PickedPicture> picked;
  // The chooser runs right here, so this call lasts as long as the chooser does. An empty path
  // means nothing was chosen: no warning is logged, but done still gets std::nullopt.
  std::optional<std::filesystem::path> path = choose_path_ ? choose_path_() : std::nullopt;
  if (!choose_path_) LogWarning("picker", "no picture picker is set up on this desktop");
  if (path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(*path, ec);
    std::optional<std::string> bytes;
    // The size is checked before reading, so an oversized file is not loaded into memory.
    if (!ec && size <= max_bytes_) bytes = ReadWholeFile(*path);
    std::string error;
    if (bytes) {
      if (auto picture = DecodePicture(AsBytes(*bytes), &error)) {
        picked = PickedPicture{std::move(*picture), path->string()};
      }
    } else {
      error = ec ? ec.message() : "file missing or too large";
    }
    if (!picked) LogWarning("picker", "not a usable picture: " + path->string() + ": " + error);
  }
  if (done) {
    // The lambda is mutable so that the picture can be moved on to done instead of copied; the
    // queue runs the task once.
    queue_.Post([done = std::move(done), picked = std::move(picked)]() mutable {
      done(std::move(picked));
    });
  }
}

void FakePicturePicker::PickPicture(std::function<void(std::optional<PickedPicture>)> done) {
  ++picks;
  pending_ = std::move(done);
}

void FakePicturePicker::Answer(std::optional<PickedPicture> picked) {
  // Unlike the desktop picker, this calls done directly, before Answer returns, without a queue.
  if (auto done = std::move(pending_)) done(std::move(picked));
  pending_ = nullptr;
}

// ---- Device facts ----

std::string DesktopDeviceInfo::UniqueId() {
  // The cached id keeps the answer constant for this object even when a random id could not be
  // saved.
  if (unique_id_) return *unique_id_;
  std::string machine = ReadTrimmed(options_.machine_id_file);
  // The second location is tried only for the standard path, so a caller that names another file
  // does not get this machine's real id from there.
  if (machine.empty() && options_.machine_id_file == "/etc/machine-id") {
    machine = ReadTrimmed("/var/lib/dbus/machine-id");
  }
  if (machine.empty()) {
    // No machine id: a random one kept beside the user's data keeps the id stable.
    const auto file =
        options_.data_folder.empty() ? std::filesystem::path() : options_.data_folder / "device-id";
    // An id saved by an earlier run is used before a new one is made; making one first would
    // change the device id at each start.
    if (!file.empty()) machine = ReadTrimmed(file);
    if (machine.empty()) {
      machine = ToHex(SecureRandomBytes(16));
      if (file.empty() || !EnsureFolder(options_.data_folder) ||
          !WriteFileAtomically(file, machine)) {
        LogWarning("device", "no machine id and nowhere to keep one: the device id will change");
      }
    }
  }
  // The raw machine id is not handed out, and different salts give unrelated ids on one machine.
  // The result is the first 32 of 64 hex digits, or 128 bits; changing the salt, the separator or
  // the length changes the id of existing installations.
  const std::string hash = ToHex(Sha256(AsBytes(options_.salt + "\n" + machine)));
  unique_id_ = hash.substr(0, 32);
  return *unique_id_;
}

std::string DesktopDeviceInfo::Model() {
  std::string model = ReadTrimmed("/sys/devices/virtual/dmi/id/product_name");
  return model.empty() ? "PC" : model;
}

std::string DesktopDeviceInfo::Name() {
  char host[256] = {};
  // The buffer starts zeroed and its last byte is withheld from gethostname, so even a truncated
  // name is terminated.
  if (::gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return "desktop";
  return host;
}

std::string DesktopDeviceInfo::OperatingSystem() {
  std::string pretty;
  if (auto text = ReadWholeFile("/etc/os-release")) {
    std::string_view rest(*text);
    while (!rest.empty()) {
      size_t nl = rest.find('\n');
      // On a last line without a newline nl is npos, so substr takes all that remains and the loop
      // then ends.
      std::string_view line = rest.substr(0, nl);
      rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
      if (line.starts_with("PRETTY_NAME=")) {
        // Drops the 12 characters of PRETTY_NAME= and then one pair of quotes, so
        // PRETTY_NAME="Some Linux 1" leaves Some Linux 1. If the key occurs again, the later line
        // wins.
        line.remove_prefix(12);
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
          line = line.substr(1, line.size() - 2);
        }
        pretty = std::string(line);
      }
    }
  }
  utsname u{};
  std::string kernel = ::uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "Linux";
  return pretty.empty() ? kernel : pretty + " / " + kernel;
}

double DesktopDeviceInfo::UtcOffsetHours() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::tzset();
  ::localtime_r(&now, &local);
  // tm_gmtoff is in seconds east of UTC with daylight saving included; 19800 gives 5.5, which is
  // why the result is not an integer.
  return static_cast<double>(local.tm_gmtoff) / 3600.0;
}

NetworkReachability DesktopDeviceInfo::Reachability() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return NetworkReachability::kNotReachable;
  bool up = false;
  // One running, non-loopback interface with an IPv4 or IPv6 address is enough, and the loop stops
  // there. This shows that a network is attached, not that a server can be reached, and the kind
  // of link is not told apart.
  for (ifaddrs* a = list; a != nullptr && !up; a = a->ifa_next) {
    // getifaddrs may list an interface without an address, so the pointer is checked before the
    // family is read.
    if (a->ifa_addr == nullptr) continue;
    const int family = a->ifa_addr->sa_family;
    up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
         !(a->ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6);
  }
  ::freeifaddrs(list);
  return up ? NetworkReachability::kViaLocalAreaNetwork : NetworkReachability::kNotReachable;
}

}  // namespace platform::services
