#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace core {

// The cached client configuration (up to megabytes of JSON): a file of its own beside the
// preferences, read once when made and written only when the version or the text changes, so
// that a preference change never rewrites it. The version also stays in the preferences
// ("VersionConfigMoi"), which the sign-in requests send.
class ConfigCache {
 public:
  // Without a file (tests, no data folder) the text lives in memory only.
  explicit ConfigCache(std::filesystem::path file = {});

  // The cache of the current AppContext: the one AppServices holds, else one in memory.
  static ConfigCache& Current();

  const std::string& text() const { return text_; }
  const std::string& version() const { return version_; }
  // Keeps `text` for `version`; the file is written only when either differs from what it holds.
  void Store(std::string_view version, std::string_view text);
  // Empties the cache (written once, when it held something).
  void Clear() { Store({}, {}); }
  // Writes of the file so far (benchmarks and tests).
  int writes() const { return writes_; }

 private:
  std::filesystem::path file_;
  std::string version_;
  std::string text_;
  int writes_ = 0;
};

}  // namespace core
