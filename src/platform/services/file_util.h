#pragma once

// Small file helpers shared by the stores: the user's data folder, reading a whole file, writing
// one atomically with given rights, and setting a damaged file aside.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::services {

// The folder for this user's data: `configured` when it is not empty (the client's settings may
// name one), else $XDG_DATA_HOME/<app>, else $HOME/.local/share/<app>.
std::filesystem::path UserDataFolder(std::string_view app_name,
                                     const std::filesystem::path& configured = {});

// Creates the folder (and parents) when missing; a folder this creates gets rights 0700.
bool EnsureFolder(const std::filesystem::path& folder);

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

struct AtomicWriteOptions {
  mode_t mode = 0600;
  // Test seam: runs after the temporary file is written and flushed, before the rename; returning
  // false stops there, as a crash would (the temporary file stays behind).
  std::function<bool()> before_rename;
};

// Writes `data` to a temporary file beside `file`, flushes it to disk, renames it over `file` and
// flushes the folder, so that readers see either the old or the new content, never a torn file.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view data,
                         const AtomicWriteOptions& options = {});

// Removes the temporary files that writes of `file` killed half-way left beside it
// ("<name>.tmp-<pid>" of a process that no longer runs); returns how many went.
int RemoveStaleTemporaries(const std::filesystem::path& file);

// Renames a damaged file to "<name>.damaged-<UTC time>[-n]" beside it and returns the new path.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

// True when the file's rights give nothing to group or others.
bool IsPrivateToUser(const std::filesystem::path& file);

}  // namespace platform::services
