#include "platform/services/file_util.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/engine/log.h"

namespace platform::services {

namespace {

constexpr std::string_view kTag = "files";

std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::filesystem::path UserDataFolder(std::string_view app_name,
                                     const std::filesystem::path& configured) {
  if (!configured.empty()) return configured;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The XDG rules ignore a relative value.
  if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / app_name;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / app_name;
  }
  return std::filesystem::temp_directory_path() / app_name;
}

bool EnsureFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  if (folder.has_parent_path() && folder.parent_path() != folder) {
    std::filesystem::create_directories(folder.parent_path(), ec);
  }
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    LogError(kTag, "cannot create " + folder.string() + ": " + ErrnoText());
    return false;
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string out;
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view data,
                         const AtomicWriteOptions& options) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::filesystem::path temp = file;
  temp += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, options.mode);
  if (fd < 0) {
    LogError(kTag, "cannot write " + temp.string() + ": " + ErrnoText());
    return false;
  }
  // The rights given to open() are reduced by the umask; set them exactly.
  bool ok = ::fchmod(fd, options.mode) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
  const std::string error = ok ? "" : ErrnoText();
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    LogError(kTag, "cannot write " + temp.string() + ": " + error);
    ::unlink(temp.c_str());
    return false;
  }
  if (options.before_rename && !options.before_rename()) return false;
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    LogError(kTag, "cannot replace " + file.string() + ": " + ErrnoText());
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

int RemoveStaleTemporaries(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const std::string prefix = file.filename().string() + ".tmp-";
  std::error_code ec;
  int removed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string pid_text = name.substr(prefix.size());
    if (pid_text.find_first_not_of("0123456789") != std::string::npos) continue;
    const long pid = std::strtol(pid_text.c_str(), nullptr, 10);
    // A write of another running process (a second client on the same folder) is left alone.
    if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 ||
        errno != ESRCH) {
      continue;
    }
    std::error_code remove_ec;
    if (std::filesystem::remove(entry.path(), remove_ec)) {
      ++removed;
      LogInfo(kTag, "removed the stale temporary file " + entry.path().string());
    }
  }
  return removed;
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) {
  char stamp[32];
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
  std::error_code ec;
  for (int n = 0; n < 1000; ++n) {
    std::filesystem::path target = file;
    target += std::string(".damaged-") + stamp + (n > 0 ? "-" + std::to_string(n) : "");
    if (std::filesystem::exists(target, ec)) continue;
    if (::rename(file.c_str(), target.c_str()) == 0) return target;
    LogError(kTag, "cannot set aside " + file.string() + ": " + ErrnoText());
    return std::nullopt;
  }
  return std::nullopt;
}

bool IsPrivateToUser(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return false;
  return (st.st_mode & 077) == 0 && st.st_uid == ::geteuid();
}

}  // namespace platform::services
