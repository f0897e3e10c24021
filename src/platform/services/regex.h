#pragma once

// Unicode-aware regular expressions (PCRE2 with UTF and UCP) for the input checks.
//
//   auto re = platform::services::Regex::Compile("^(\\w{5,20})$");
//   bool ok = re && re->IsMatch(name);
//
// Meanings the checks rely on:
// - `\w` is a letter or a combining mark of any script, a decimal digit of any script, or connector
//   punctuation ("_" and its kin): the pattern's `\w` and `\W` are rewritten to those Unicode
//   classes before compiling, so "Đức_1" matches ^\w+$ whether its accents are precomposed or
//   written as combining marks. (`\b` and `\W` inside a bracket keep PCRE2's own word notion.)
// - `\d` is a decimal digit of any script, `\s` Unicode white space, `\S` anything else.
// - `^` and `$` anchor the whole text: `$` does not also match before a final line end.
// - `[A-z]` is the range of code points from "A" to "z".
// A subject that is not valid UTF-8 is matched safely: an invalid byte matches no pattern item, so
// ^\S+$ fails on it. Nothing here throws.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::services {

struct RegexMatch {
  // Group 0 is the whole match; an unset group is std::nullopt.
  std::vector<std::optional<std::string_view>> groups;
};

class Regex {
 public:
  // Compiles `pattern`; on failure returns std::nullopt and, when given, sets `error` to PCRE2's
  // message with the offset.
  static std::optional<Regex> Compile(std::string_view pattern, std::string* error = nullptr);

  // True when the pattern matches somewhere in `subject` (anchors decide whether it must be whole).
  bool IsMatch(std::string_view subject) const;
  // The first match at or after byte `offset`.
  std::optional<RegexMatch> Match(std::string_view subject, size_t offset = 0) const;

  const std::string& pattern() const { return pattern_; }

 private:
  struct Code;
  Regex(std::shared_ptr<const Code> code, std::string pattern);
  std::shared_ptr<const Code> code_;
  std::string pattern_;
};

// The pattern with `\w` and `\W` spelled as the Unicode classes above (exposed for tests).
std::string RewriteWordClasses(std::string_view pattern);

}  // namespace platform::services
