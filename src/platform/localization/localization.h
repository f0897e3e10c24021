#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace platform::ui {

enum class Language { kVietnamese, kEnglish };

// The localization table: for every key a Vietnamese and an English text, with `{0}`-style
// arguments. Loaded from assets/localization, a tab-separated file with lines "key<TAB>vi<TAB>en";
// blank lines and lines starting with '#' are ignored, and "\n" / "\t" in a text stand for a line
// break / a tab. A missing key shows the key itself and is logged once.
class Localization {
 public:
  // The process-wide table; loads assets/localization from the source tree (or the folder given to
  // SetAssetsDir) on first use.
  static Localization& Instance();

  // Points Instance() at another assets folder and reloads from it.
  static void SetAssetsDir(std::filesystem::path dir);

  // Replaces the table with the contents of `tsv`; returns the number of keys read. Malformed lines
  // (fewer than three fields) are logged and skipped.
  int LoadText(std::string_view tsv);
  bool LoadFile(const std::filesystem::path& path);

  void SetLanguage(Language language) { language_ = language; }
  Language language() const { return language_; }

  bool Has(std::string_view key) const;
  // The text of `key` in the current language (the Vietnamese one when the English text is empty);
  // the key itself when it is missing.
  std::string Get(std::string_view key) const;
  std::string Get(std::string_view key, Language language) const;
  // Get(key) with `{0}`..`{n}` replaced by the arguments; a placeholder without an argument stays.
  std::string Format(std::string_view key, std::initializer_list<std::string_view> args) const;

  // All keys, for the completeness check.
  const std::map<std::string, std::pair<std::string, std::string>, std::less<>>& entries() const {
    return entries_;
  }

 private:
  std::map<std::string, std::pair<std::string, std::string>, std::less<>> entries_;
  Language language_ = Language::kVietnamese;
};

// Replaces `{0}`..`{n}` in `pattern` by the arguments.
std::string FormatArgs(std::string_view pattern, std::initializer_list<std::string_view> args);

// Shorthands for Localization::Instance().Get / Format.
std::string Localize(std::string_view key);
std::string LocalizeFormat(std::string_view key, std::initializer_list<std::string_view> args);

}  // namespace platform::ui
