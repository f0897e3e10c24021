/*
 * Finds string keys passed to given lookup functions in C++ source and lists those that lack a
 * text in a localization table. ScanSources collects the source files and passes each one's
 * contents to FindKeyUses, which reads the characters, steps over comments and literals, and
 * splits the arguments of matching calls. KeysWithoutTexts then compares the uses found with the
 * table. There is no real parsing: a key counts only when it is written as one plain literal in
 * the call.
 */
#include "localization_scan.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace platform::ui::testing {
namespace {

bool IsIdentChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Skips a comment, or a string or character literal (raw strings included), starting at i.
// Returns the index past it, or i when there is none there.
size_t SkipNonCode(std::string_view s, size_t i) {
  if (s.compare(i, 2, "//") == 0) {
    size_t end = s.find('\n', i);
    // Stops on the newline, not after it; the caller then handles it as ordinary text.
    return end == std::string_view::npos ? s.size() : end;
  }
  if (s.compare(i, 2, "/*") == 0) {
    size_t end = s.find("*/", i + 2);
    return end == std::string_view::npos ? s.size() : end + 2;
  }
  // An R that ends a longer name does not open a raw string, hence the look at the character
  // before it.
  if (s[i] == 'R' && i + 1 < s.size() && s[i + 1] == '"' && (i == 0 || !IsIdentChar(s[i - 1]))) {
    size_t open = s.find('(', i + 2);
    if (open == std::string_view::npos) return s.size();
    // The closing mark repeats the delimiter: for R"x(a)x" it is )x", so a plain )" inside the
    // text does not end it.
    std::string close = ")" + std::string(s.substr(i + 2, open - i - 2)) + "\"";
    size_t end = s.find(close, open);
    return end == std::string_view::npos ? s.size() : end + close.size();
  }
  // A single quote after a letter or digit is a digit separator, as in 1'000, not the start of a
  // character literal.
  if (s[i] == '"' || (s[i] == '\'' && (i == 0 || !IsIdentChar(s[i - 1])))) {
    char quote = s[i];
    for (size_t k = i + 1; k < s.size(); ++k) {
      if (s[k] == '\\') {
        ++k;
      } else if (s[k] == quote || s[k] == '\n') {
        return k + 1;
      }
    }
    return s.size();
  }
  return i;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() &&
         (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) {
    s.remove_prefix(1);
  }
  while (!s.empty() &&
         (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

// The text of a single plain string literal, or nullopt.
std::optional<std::string> PlainLiteral(std::string_view arg) {
  if (arg.size() < 2 || arg.front() != '"') return std::nullopt;
  // The first literal must reach the end of the argument. Two adjacent literals such as "a" "b",
  // or "a" + x, are turned down here.
  if (SkipNonCode(arg, 0) != arg.size() || arg.back() != '"') return std::nullopt;
  std::string out;
  for (size_t i = 1; i + 1 < arg.size(); ++i) {
    // The bound keeps the closing quote from being taken as the escaped character. Only \n and \t
    // are translated; any other escape yields the character after the backslash.
    if (arg[i] == '\\' && i + 2 < arg.size()) {
      char n = arg[++i];
      out += n == 'n' ? '\n' : n == 't' ? '\t' : n;
    } else {
      out += arg[i];
    }
  }
  return out;
}

// The text is a view into the scanned source, so it is valid only while that source lives. The
// offset counts from the start of the source and leads to the line number.
struct Argument {
  std::string_view text;
  size_t offset;
};

// The top-level arguments of the call whose '(' is at `open`; empty when it does not close.
std::vector<Argument> SplitArguments(std::string_view s, size_t open) {
  std::vector<Argument> args;
  // Counts open brackets of all three kinds together, so the comma in f(g(a, b), c) splits only
  // after g's call, giving two arguments.
  int depth = 0;
  size_t start = open + 1;
  for (size_t i = open + 1; i < s.size();) {
    size_t skipped = SkipNonCode(s, i);
    if (skipped != i) {
      i = skipped;
      continue;
    }
    char c = s[i];
    if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == ')' || c == ']' || c == '}') {
      if (depth == 0) {
        if (c != ')') return {};
        // The last argument has no comma after it and is added here. A call with nothing between
        // its parentheses therefore gives one empty argument.
        args.push_back({s.substr(start, i - start), start});
        return args;
      }
      --depth;
    } else if (c == ',' && depth == 0) {
      args.push_back({s.substr(start, i - start), start});
      start = i + 1;
    }
    ++i;
  }
  return {};
}

int LineOf(std::string_view s, size_t offset) {
  return 1 + static_cast<int>(std::count(s.begin(), s.begin() + static_cast<long>(offset), '\n'));
}

}  // namespace

std::vector<KeyUse> FindKeyUses(std::string_view text, std::string_view file_name,
                                const std::vector<LookupFunction>& lookups) {
  std::vector<const LookupFunction*> active;
  for (const LookupFunction& f : lookups) {
    // An empty only_in applies to every file; otherwise the file name must end with it.
    if (f.only_in.empty() || file_name.ends_with(f.only_in)) active.push_back(&f);
  }
  std::vector<KeyUse> uses;
  if (active.empty()) return uses;
  for (size_t i = 0; i < text.size();) {
    size_t skipped = SkipNonCode(text, i);
    if (skipped != i) {
      i = skipped;
      continue;
    }
    // Names are matched whole, so a lookup called Get is not found inside Target.
    if (!IsIdentChar(text[i]) || (i > 0 && IsIdentChar(text[i - 1]))) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && IsIdentChar(text[end])) ++end;
    std::string_view word = text.substr(i, end - i);
    size_t open = end;
    while (open < text.size() && (text[open] == ' ' || text[open] == '\n')) ++open;
    if (open < text.size() && text[open] == '(') {
      for (const LookupFunction* f : active) {
        if (word != f->name) continue;
        auto args = SplitArguments(text, open);
        for (int index : f->key_arguments) {
          if (index < 0 || static_cast<size_t>(index) >= args.size()) continue;
          std::string_view arg = args[static_cast<size_t>(index)].text;
          std::string_view trimmed = Trim(arg);
          auto key = PlainLiteral(trimmed);
          if (!key) continue;
          // Trim returns a view into the same text, so the pointer difference is the number of
          // blanks removed in front. The line reported is then that of the literal, even when the
          // call opened on an earlier line.
          size_t at = args[static_cast<size_t>(index)].offset +
                      static_cast<size_t>(trimmed.data() - arg.data());
          uses.push_back({*key, std::string(file_name), LineOf(text, at)});
        }
      }
    }
    // Continues right after the name, not after the call, so lookups nested in the arguments are
    // found as well.
    i = end;
  }
  return uses;
}

std::vector<KeyUse> ScanSources(const std::filesystem::path& root,
                                const std::vector<LookupFunction>& lookups) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    auto ext = entry.path().extension();
    if (ext == ".h" || ext == ".cpp") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting gives the same report on every run.
  std::sort(files.begin(), files.end());
  std::vector<KeyUse> uses;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto found = FindKeyUses(text.str(), path.lexically_relative(root).generic_string(), lookups);
    uses.insert(uses.end(), found.begin(), found.end());
  }
  return uses;
}

std::vector<std::string> KeysWithoutTexts(const std::vector<KeyUse>& uses,
                                          const Localization& table) {
  std::vector<std::string> missing;
  for (const KeyUse& use : uses) {
    // An entry holds a pair of texts and both must be non-empty. A key used in several places is
    // reported once for each use.
    auto it = table.entries().find(use.key);
    bool ok =
        it != table.entries().end() && !it->second.first.empty() && !it->second.second.empty();
    if (!ok) missing.push_back(use.file + ":" + std::to_string(use.line) + ": " + use.key);
  }
  return missing;
}

}  // namespace platform::ui::testing
