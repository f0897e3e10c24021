/*
 * Walks UTF-8 text one character at a time and runs cached PCRE2 patterns over it. Counting,
 * cutting and splitting share ForEachChar, so they agree on where characters begin, even in
 * malformed text. Matches takes its compiled pattern from a cache guarded by a mutex.
 */
#include "core/text.h"

// Must come before pcre2.h, which uses it to map the generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <map>
#include <memory>
#include <mutex>

namespace core::text {
namespace {

// Length of the UTF-8 sequence that starts with `lead` (1 for a stray byte, so every byte is
// consumed exactly once).
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

template <typename Visit>
void ForEachChar(std::string_view utf8, Visit visit) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[i]));
    // A sequence cut short by the end of the text counts as one character made of the bytes left.
    if (i + length > utf8.size()) length = utf8.size() - i;
    if (!visit(utf8.substr(i, length))) return;
    i += length;
  }
}

struct CodeDeleter {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};

// Compiled patterns by text; the checks use a handful of fixed patterns.
pcre2_code* Compiled(std::string_view pattern) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<pcre2_code, CodeDeleter>, std::less<>> cache;
  std::lock_guard lock(mutex);
  auto it = cache.find(pattern);
  if (it != cache.end()) return it->second.get();
  int error = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* code =
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                    PCRE2_UTF | PCRE2_UCP | PCRE2_DOLLAR_ENDONLY, &error, &offset, nullptr);
  // A pattern that fails to compile is cached as null, so it is not compiled again. Entries are
  // not erased, which keeps the returned pointer valid after the lock is released.
  cache.emplace(std::string(pattern), std::unique_ptr<pcre2_code, CodeDeleter>(code));
  return code;
}

}  // namespace

std::size_t CharCount(std::string_view utf8) {
  std::size_t count = 0;
  ForEachChar(utf8, [&](std::string_view) {
    ++count;
    return true;
  });
  return count;
}

std::string CutChars(std::string_view utf8, std::int64_t n) {
  std::string out;
  std::int64_t taken = 0;
  ForEachChar(utf8, [&](std::string_view ch) {
    // Tested before appending, so n <= 0 gives an empty string. With n = 2, "héllo" gives "hé",
    // which is three bytes.
    if (taken >= n) return false;
    out += ch;
    ++taken;
    return true;
  });
  return out;
}

// The pieces are views into the caller's buffer and must not outlive it.
std::vector<std::string_view> SplitChars(std::string_view utf8) {
  std::vector<std::string_view> chars;
  ForEachChar(utf8, [&](std::string_view ch) {
    chars.push_back(ch);
    return true;
  });
  return chars;
}

bool Matches(std::string_view pattern, std::string_view subject) {
  pcre2_code* code = Compiled(pattern);
  if (code == nullptr) return false;
  pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
  const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0,
                             0, data, nullptr);
  pcre2_match_data_free(data);
  // No match and errors such as invalid UTF-8 are both negative codes. The search is not anchored,
  // so a pattern needs its own ^ and $ to cover the whole subject.
  return rc >= 0;
}

}  // namespace core::text
