#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text operations the core's formats and checks need, in one place: character counts and
// cuts over UTF-8, and whole-text matches with the Unicode-aware regular expressions.
namespace core::text {

// Number of characters (code points) in UTF-8 text.
std::size_t CharCount(std::string_view utf8);
// The first `n` characters (all of them when there are fewer; none when n <= 0).
std::string CutChars(std::string_view utf8, std::int64_t n);
// The text split into its characters.
std::vector<std::string_view> SplitChars(std::string_view utf8);

// True when `pattern` matches `subject`. `\w` covers letters, marks and digits of every script
// and connector punctuation; `$` matches only at the very end. An invalid pattern or subject
// (not UTF-8) never matches.
bool Matches(std::string_view pattern, std::string_view subject);

}  // namespace core::text
