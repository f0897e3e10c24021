/*
 * Turns a pattern into compiled PCRE2 code and runs it over UTF-8 text. Compile first passes the
 * pattern through RewriteWordClasses, then hands the result to PCRE2 and wraps the code in a
 * shared, immutable holder, so copies of a Regex use one compiled program. Match allocates its own
 * result block for each call and returns views into the subject, which must therefore outlive the
 * RegexMatch. IsMatch is Match with the groups thrown away.
 */
#include "platform/services/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace platform::services {

namespace {

// Kept without brackets so it can be spliced into a class that is already open: \w{5} becomes
// [\p{L}\p{M}\p{Nd}\p{Pc}]{5}, while [\w.] becomes [\p{L}\p{M}\p{Nd}\p{Pc}.].
constexpr std::string_view kWordInner = "\\p{L}\\p{M}\\p{Nd}\\p{Pc}";

}  // namespace

std::string RewriteWordClasses(std::string_view p) {
  std::string out;
  out.reserve(p.size() + 16);
  bool in_class = false;
  bool in_quote = false;
  for (size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    // Between \Q and \E everything is literal, so a \w or a bracket there must pass through
    // unchanged.
    if (in_quote) {
      if (c == '\\' && i + 1 < p.size() && p[i + 1] == 'E') {
        in_quote = false;
        out += "\\E";
        ++i;
      } else {
        out += c;
      }
      continue;
    }
    // A backslash and the character after it are consumed as a pair. Otherwise the w in \\w (a
    // literal backslash, then w) would be rewritten, and \[ would seem to open a class.
    if (c == '\\' && i + 1 < p.size()) {
      const char n = p[++i];
      if (n == 'Q') {
        in_quote = true;
        out += "\\Q";
      } else if (n == 'w') {
        if (in_class) {
          out += kWordInner;
        } else {
          out += '[';
          out += kWordInner;
          out += ']';
        }
      } else if (n == 'W' && !in_class) {
        out += "[^";
        out += kWordInner;
        out += ']';
      } else {
        out += c;
        out += n;
      }
      continue;
    }
    if (!in_class && c == '[') {
      in_class = true;
      out += c;
      // A leading '^' negates; a ']' right after the opening (or the '^') is a literal.
      if (i + 1 < p.size() && p[i + 1] == '^') out += p[++i];
      if (i + 1 < p.size() && p[i + 1] == ']') out += p[++i];
      continue;
    }
    // A POSIX name such as the one in [[:alpha:]_] is copied whole, because its own ] would
    // otherwise end the class early.
    if (in_class && c == '[' && i + 1 < p.size() && p[i + 1] == ':') {
      size_t end = p.find(":]", i + 2);
      if (end != std::string_view::npos) {
        out.append(p.substr(i, end + 2 - i));
        i = end + 1;
        continue;
      }
    }
    if (in_class && c == ']') in_class = false;
    out += c;
  }
  return out;
}

struct Regex::Code {
  pcre2_code* code = nullptr;
  ~Code() { pcre2_code_free(code); }
};

Regex::Regex(std::shared_ptr<const Code> code, std::string pattern)
    : code_(std::move(code)), pattern_(std::move(pattern)) {}

std::optional<Regex> Regex::Compile(std::string_view pattern, std::string* error) {
  // PCRE2 sees only the rewritten text, so an error offset counts bytes in that text, while
  // pattern() returns the caller's spelling.
  const std::string rewritten = RewriteWordClasses(pattern);
  int error_code = 0;
  PCRE2_SIZE error_offset = 0;
  pcre2_code* code =
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(rewritten.data()), rewritten.size(),
                    PCRE2_UTF | PCRE2_UCP | PCRE2_DOLLAR_ENDONLY | PCRE2_MATCH_INVALID_UTF,
                    &error_code, &error_offset, nullptr);
  if (code == nullptr) {
    if (error != nullptr) {
      PCRE2_UCHAR buf[256];
      pcre2_get_error_message(error_code, buf, sizeof buf);
      *error = std::string(reinterpret_cast<const char*>(buf)) + " at offset " +
               std::to_string(error_offset);
    }
    return std::nullopt;
  }
  // JIT is only a speed-up; without it matching is interpreted.
  pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
  auto holder = std::make_shared<Code>();
  holder->code = code;
  return Regex(std::move(holder), std::string(pattern));
}

namespace {

struct MatchData {
  explicit MatchData(const pcre2_code* code)
      : data(pcre2_match_data_create_from_pattern(code, nullptr)) {}
  ~MatchData() { pcre2_match_data_free(data); }
  MatchData(const MatchData&) = delete;
  MatchData& operator=(const MatchData&) = delete;
  pcre2_match_data* data;
};

}  // namespace

bool Regex::IsMatch(std::string_view subject) const { return Match(subject).has_value(); }

std::optional<RegexMatch> Regex::Match(std::string_view subject, size_t offset) const {
  // An offset equal to the size is allowed, since a pattern such as $ can match the empty text at
  // the end.
  if (offset > subject.size()) return std::nullopt;
  MatchData md(code_->code);
  if (md.data == nullptr) return std::nullopt;
  // Empty views may carry a null pointer; PCRE2 wants a valid one.
  const char* base = subject.data() != nullptr ? subject.data() : "";
  int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(base), subject.size(), offset, 0,
                       md.data, nullptr);
  if (rc < 0) return std::nullopt;  // no match, or a resource limit hit: both read as "no"
  // The block was sized from the pattern, so there is one pair per capture group plus the whole
  // match, and group numbers stay valid indexes even for groups that took no part.
  const uint32_t pairs = pcre2_get_ovector_count(md.data);
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.data);
  RegexMatch m;
  m.groups.reserve(pairs);
  for (uint32_t i = 0; i < pairs; ++i) {
    if (ov[2 * i] == PCRE2_UNSET) {
      m.groups.emplace_back(std::nullopt);
    } else {
      m.groups.emplace_back(subject.substr(ov[2 * i], ov[2 * i + 1] - ov[2 * i]));
    }
  }
  return m;
}

}  // namespace platform::services
