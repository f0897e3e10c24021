/*
 * Parses the tab-separated table, looks up texts by key and language, and fills in numbered
 * placeholders. LoadFile passes the whole file to LoadText, which replaces the entries; Format
 * takes a text from Get and hands it to FormatArgs. The table has no lock, so a load must not
 * overlap lookups on another thread.
 */
#include "platform/localization/localization.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/engine/log.h"
#include "source_root.h"

namespace platform::ui {
namespace {

constexpr std::string_view kTag = "Localization";

// Returns a reference so that SetAssetsDir can assign through it; the local static is built on
// first call, whatever the order of static initialization.
std::filesystem::path& AssetsDir() {
  static std::filesystem::path dir = std::filesystem::path(CASINO_SOURCE_ROOT) / "assets";
  return dir;
}

// A single pass, so an escaped backslash cannot start another escape: two backslashes and an n
// give one backslash and an n. Unknown escapes and a lone final backslash stay as written.
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      char next = text[i + 1];
      if (next == 'n') {
        out += '\n';
        ++i;
        continue;
      }
      if (next == 't') {
        out += '\t';
        ++i;
        continue;
      }
      if (next == '\\') {
        out += '\\';
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// The views point into `line` and must not outlive its text. Empty fields are kept, so a key, two
// tabs and "Hi" give three fields, the second empty.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

}  // namespace

Localization& Localization::Instance() {
  static Localization instance = [] {
    Localization loc;
    loc.LoadFile(AssetsDir() / "localization");
    return loc;
  }();
  return instance;
}

// The folder is stored first, so if this call is what creates the instance, its initial load
// already reads the new folder. The chosen language survives the reload.
void Localization::SetAssetsDir(std::filesystem::path dir) {
  AssetsDir() = std::move(dir);
  Instance().LoadFile(AssetsDir() / "localization");
}

int Localization::LoadText(std::string_view tsv) {
  entries_.clear();
  int line_number = 0;
  size_t pos = 0;
  while (pos <= tsv.size()) {
    size_t end = tsv.find('\n', pos);
    if (end == std::string_view::npos) end = tsv.size();
    std::string_view line = tsv.substr(pos, end - pos);
    pos = end + 1;
    ++line_number;
    // With CRLF line ends the '\r' would otherwise stay at the end of the English text and make
    // blank lines look malformed.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') {
      if (end == tsv.size()) break;
      continue;
    }
    auto fields = SplitTabs(line);
    if (fields.size() < 3 || fields[0].empty()) {
      LogWarning(
          kTag, "line " + std::to_string(line_number) + " has no key, Vietnamese and English text");
    } else {
      // Unescaping after the split keeps an escaped tab inside its field. A repeated key
      // overwrites the earlier one and counts once; fields past the third are ignored.
      entries_[std::string(fields[0])] = {Unescape(fields[1]), Unescape(fields[2])};
    }
    if (end == tsv.size()) break;
  }
  return static_cast<int>(entries_.size());
}

bool Localization::LoadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    LogError(kTag, "cannot read " + path.string());
    // After a failed read lookups return their keys, not texts from the previous file.
    entries_.clear();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  LoadText(text.str());
  return true;
}

bool Localization::Has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

std::string Localization::Get(std::string_view key) const { return Get(key, language_); }

std::string Localization::Get(std::string_view key, Language language) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    LogOnce(LogLevel::kWarning, kTag, key, "missing key \"" + std::string(key) + "\"");
    return std::string(key);
  }
  const auto& [vi, en] = it->second;
  if (language == Language::kEnglish && !en.empty()) return en;
  return vi;
}

std::string Localization::Format(std::string_view key,
                                 std::initializer_list<std::string_view> args) const {
  return FormatArgs(Get(key), args);
}

// Inserted arguments are not scanned again, so an argument containing "{1}" appears literally.
// "{0} of {1}" with "3" and "10" gives "3 of 10".
std::string FormatArgs(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::vector<std::string_view> list(args);
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      size_t close = pattern.find('}', i + 1);
      if (close != std::string_view::npos && close > i + 1) {
        std::string_view digits = pattern.substr(i + 1, close - i - 1);
        bool numeric = digits.size() <= 3;
        size_t index = 0;
        for (char c : digits) {
          if (c < '0' || c > '9') {
            numeric = false;
            break;
          }
          index = index * 10 + static_cast<size_t>(c - '0');
        }
        if (numeric && index < list.size()) {
          out += list[index];
          i = close;
          continue;
        }
      }
    }
    // Only the brace itself is copied and scanning goes on right after it, so "{{0}" with "x"
    // gives "{x".
    out += pattern[i];
  }
  return out;
}

std::string Localize(std::string_view key) { return Localization::Instance().Get(key); }

std::string LocalizeFormat(std::string_view key, std::initializer_list<std::string_view> args) {
  return Localization::Instance().Format(key, args);
}

}  // namespace platform::ui
