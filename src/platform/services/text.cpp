#include "platform/services/text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform::services {

namespace {

// Decodes one character at `pos`; returns its byte length (1 for an invalid byte, whose value is
// then U+FFFD). Rejects overlong forms, surrogates and values past U+10FFFF.
size_t DecodeOne(std::string_view s, size_t pos, char32_t& out) {
  const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(pos);
  out = 0xFFFD;
  if (c < 0x80) {
    out = c;
    return 1;
  }
  size_t len;
  char32_t cp;
  char32_t min;
  if ((c & 0xE0) == 0xC0) {
    len = 2, cp = c & 0x1F, min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3, cp = c & 0x0F, min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4, cp = c & 0x07, min = 0x10000;
  } else {
    return 1;
  }
  if (pos + len > s.size()) return 1;
  for (size_t i = 1; i < len; ++i) {
    if ((b(pos + i) & 0xC0) != 0x80) return 1;
    cp = (cp << 6) | (b(pos + i) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 1;
  out = cp;
  return len;
}

// Byte offset of character `count` (or the end).
size_t ByteOffset(std::string_view text, size_t count) {
  size_t pos = 0;
  char32_t cp;
  while (count > 0 && pos < text.size()) {
    pos += DecodeOne(text, pos, cp);
    --count;
  }
  return pos;
}

}  // namespace

size_t Utf8Length(std::string_view text) {
  size_t n = 0;
  char32_t cp;
  for (size_t pos = 0; pos < text.size(); ++n) pos += DecodeOne(text, pos, cp);
  return n;
}

size_t Utf16Length(std::string_view text) {
  size_t n = 0;
  char32_t cp;
  for (size_t pos = 0; pos < text.size();) {
    pos += DecodeOne(text, pos, cp);
    n += cp >= 0x10000 ? 2 : 1;
  }
  return n;
}

std::string_view Utf8Prefix(std::string_view text, size_t count) {
  return text.substr(0, ByteOffset(text, count));
}

std::string_view Utf8Substr(std::string_view text, size_t start, size_t count) {
  std::string_view rest = text.substr(ByteOffset(text, start));
  return rest.substr(0, ByteOffset(rest, count));
}

std::vector<std::string_view> Utf8Characters(std::string_view text) {
  std::vector<std::string_view> out;
  char32_t cp;
  for (size_t pos = 0; pos < text.size();) {
    size_t len = DecodeOne(text, pos, cp);
    out.push_back(text.substr(pos, len));
    pos += len;
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  char32_t cp;
  for (size_t pos = 0; pos < text.size();) {
    size_t len = DecodeOne(text, pos, cp);
    if (cp == 0xFFFD && len == 1 && static_cast<unsigned char>(text[pos]) >= 0x80) return false;
    pos += len;
  }
  return true;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  char32_t cp;
  for (size_t pos = 0; pos < text.size();) {
    pos += DecodeOne(text, pos, cp);
    out.push_back(cp);
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) AppendUtf8(out, cp);
  return out;
}

bool IsUnicodeWhitespace(char32_t c) {
  switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

bool IsUrlWithScheme(std::string_view url, std::string_view scheme) {
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return false;
  }
  if (url.size() <= scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != scheme[i]) return false;
  }
  return true;
}

bool IsWebUrl(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (IsUrlWithScheme(url, scheme)) {
      const char host = url[scheme.size()];
      return host != '/' && host != '?' && host != '#';
    }
  }
  return false;
}

std::string_view TrimWhitespace(std::string_view text) {
  size_t begin = 0;
  char32_t cp;
  while (begin < text.size()) {
    size_t len = DecodeOne(text, begin, cp);
    if (!IsUnicodeWhitespace(cp)) break;
    begin += len;
  }
  size_t end = begin;
  for (size_t pos = begin; pos < text.size();) {
    size_t len = DecodeOne(text, pos, cp);
    pos += len;
    if (!IsUnicodeWhitespace(cp)) end = pos;
  }
  return text.substr(begin, end - begin);
}

// ---- Rounding ----

namespace {

template <class F>
F HalfToEven(F x) {
  if (!std::isfinite(x)) return x;
  // x - trunc(x) is exact; only a true tie takes the even neighbour.
  if (std::fabs(x - std::trunc(x)) == F(0.5)) return F(2) * std::round(x / F(2));
  return std::round(x);
}

// The decimal digits of |value| to 15 significant digits: digits[0..point) is the integer part.
struct Decimal {
  std::string digits;
  int point = 0;
  bool negative = false;
};

Decimal ToDecimal(double value) {
  Decimal d;
  d.negative = std::signbit(value);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  // buf: "d.dddddddddddddde+XX"
  std::string_view s(buf);
  size_t e = s.find('e');
  d.digits.push_back(s[0]);
  d.digits.append(s.substr(2, e - 2));
  int exp = std::atoi(buf + e + 1);
  d.point = exp + 1;
  if (d.point <= 0) {
    d.digits.insert(0, static_cast<size_t>(1 - d.point), '0');
    d.point = 1;
  }
  return d;
}

// Rounds `d` to `decimals` places in `mode`; the digit string then ends exactly there.
void RoundDecimal(Decimal& d, int decimals, RoundingMode mode) {
  const size_t keep = static_cast<size_t>(d.point + decimals);
  if (d.digits.size() <= keep) {
    d.digits.append(keep - d.digits.size(), '0');
    return;
  }
  bool up;
  const char next = d.digits[keep];
  if (mode == RoundingMode::kHalfAwayFromZero) {
    up = next >= '5';
  } else {
    bool rest_zero = d.digits.find_first_not_of('0', keep + 1) == std::string::npos;
    bool odd = keep > 0 && ((d.digits[keep - 1] - '0') % 2 == 1);
    up = next > '5' || (next == '5' && (!rest_zero || odd));
  }
  d.digits.resize(keep);
  if (!up) return;
  size_t i = keep;
  while (i > 0) {
    --i;
    if (d.digits[i] == '9') {
      d.digits[i] = '0';
    } else {
      ++d.digits[i];
      return;
    }
  }
  d.digits.insert(d.digits.begin(), '1');
  ++d.point;
}

}  // namespace

double RoundHalfAwayFromZero(double value) { return std::round(value); }
float RoundHalfAwayFromZero(float value) { return std::round(value); }
double RoundHalfToEven(double value) { return HalfToEven(value); }
float RoundHalfToEven(float value) { return HalfToEven(value); }

double Round(double value, RoundingMode mode) {
  return mode == RoundingMode::kHalfToEven ? HalfToEven(value) : std::round(value);
}

float Round(float value, RoundingMode mode) {
  return mode == RoundingMode::kHalfToEven ? HalfToEven(value) : std::round(value);
}

double RoundToDecimals(double value, int decimals, RoundingMode mode) {
  if (!std::isfinite(value) || decimals > 15) return value;
  if (decimals < 0) decimals = 0;
  Decimal d = ToDecimal(value);
  RoundDecimal(d, decimals, mode);
  std::string text = d.negative ? "-" : "";
  text += d.digits.substr(0, static_cast<size_t>(d.point));
  if (decimals > 0) text += "." + d.digits.substr(static_cast<size_t>(d.point));
  return std::strtod(text.c_str(), nullptr);
}

// ---- Formatting ----

namespace {

void AppendGrouped(std::string& out, std::string_view digits) {
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
}

}  // namespace

std::string FormatGrouped(int64_t value) {
  // Unsigned magnitude so that INT64_MIN has one too.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out = value < 0 ? "-" : "";
  AppendGrouped(out, digits);
  return out;
}

std::string FormatDecimal(double value, int min_decimals, int max_decimals, bool group) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (max_decimals < 0) max_decimals = 0;
  if (max_decimals > 15) max_decimals = 15;
  if (min_decimals < 0) min_decimals = 0;
  if (min_decimals > max_decimals) min_decimals = max_decimals;

  Decimal d = ToDecimal(value);
  RoundDecimal(d, max_decimals, RoundingMode::kHalfAwayFromZero);
  std::string_view integer(d.digits.data(), static_cast<size_t>(d.point));
  std::string_view fraction(d.digits.data() + d.point, d.digits.size() - d.point);
  while (fraction.size() > static_cast<size_t>(min_decimals) && fraction.back() == '0') {
    fraction.remove_suffix(1);
  }
  while (integer.size() > 1 && integer.front() == '0') integer.remove_prefix(1);
  const bool zero = integer == "0" && fraction.find_first_not_of('0') == std::string_view::npos;

  std::string out = d.negative && !zero ? "-" : "";
  if (group) {
    AppendGrouped(out, integer);
  } else {
    out += integer;
  }
  if (!fraction.empty()) {
    out += '.';
    out += fraction;
  }
  return out;
}

namespace {

template <class F>
std::string Shortest(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

template <class I>
bool ParseInteger(std::string_view text, I& out) {
  // Plain ASCII white space around the number, as typed into a field.
  while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r')))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || (text.back() >= '\t' && text.back() <= '\r')))
    text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  I value{};
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
  out = value;
  return true;
}

}  // namespace

std::string FormatShortest(double value) { return Shortest(value); }
std::string FormatShortest(float value) { return Shortest(value); }

bool ParseInt32(std::string_view text, int32_t& out) { return ParseInteger(text, out); }
bool ParseInt64(std::string_view text, int64_t& out) { return ParseInteger(text, out); }

}  // namespace platform::services
