#pragma once

// The key-value preferences store: strings, ints and floats under text keys, kept in one file in
// the user's data folder.
//
// Every change is written through at once (unless write_through is off, then Save() writes), and
// every write is atomic: a temporary file is written and flushed, then renamed over the old one,
// so a crash leaves either the old or the new file, never a torn one. A file that cannot be read
// back is reported, renamed aside ("preferences.json.damaged-<time>") and the store starts empty;
// nothing is silently lost.
//
// Values are typed as in the engine's store: reading a key as another type than it was written
// gives the default. Secrets never go here; see credential_store.h. Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform::services {

class Preferences {
 public:
  struct Options {
    bool write_through = true;
    // Test seam passed to the atomic write (see WriteFileAtomically).
    std::function<bool()> before_rename;
  };

  enum class LoadState { kNew, kLoaded, kDamaged };

  // Loads `file` (a missing file is an empty store). Use PreferencesFile() for the usual place.
  explicit Preferences(std::filesystem::path file);
  Preferences(std::filesystem::path file, Options options);

  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  bool HasKey(std::string_view key) const;

  // Each returns false when the write to disk failed (the value is kept in memory all the same).
  bool SetString(std::string_view key, std::string_view value);
  bool SetInt(std::string_view key, int32_t value);
  bool SetFloat(std::string_view key, float value);
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  // Writes the store now; true when it is on disk.
  bool Save();

  LoadState load_state() const { return load_state_; }
  // Where a damaged file was moved, when it was.
  const std::optional<std::filesystem::path>& damaged_copy() const { return damaged_copy_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<std::string, int32_t, float>;
  bool Changed();
  void Load();
  bool Parse(const std::string& text);

  std::filesystem::path file_;
  Options options_;
  std::map<std::string, Value, std::less<>> values_;
  LoadState load_state_ = LoadState::kNew;
  std::optional<std::filesystem::path> damaged_copy_;
};

// "<data folder>/preferences.json"; see UserDataFolder.
std::filesystem::path PreferencesFile(std::string_view app_name,
                                      const std::filesystem::path& configured_folder = {});

}  // namespace platform::services
