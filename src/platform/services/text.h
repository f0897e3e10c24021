#pragma once

// Text helpers: UTF-8 characters, invariant number formatting and rounding.
//
// Every text in the program is UTF-8. Lengths and cuts here count characters (Unicode code points),
// never bytes, so a Vietnamese name such as "Nguyễn Đức" is 10 characters long whatever its byte
// count. A byte that does not start a valid UTF-8 sequence counts as one character, so counting and
// cutting never fail.
//
// Numbers are formatted the invariant way, whatever the machine's locale: "," between groups of
// three digits, "." as the decimal point, "-" for negative values and nothing for positive ones.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::services {

// ---- UTF-8 ----

size_t Utf8Length(std::string_view text);
// UTF-16 code units (characters outside the basic plane count two), for rules written in them.
size_t Utf16Length(std::string_view text);
// The first `count` characters (all of the text when shorter); never splits a character.
std::string_view Utf8Prefix(std::string_view text, size_t count);
// `count` characters from character `start` (clipped to the text).
std::string_view Utf8Substr(std::string_view text, size_t start, size_t count = SIZE_MAX);
// Each character as its own slice of the text.
std::vector<std::string_view> Utf8Characters(std::string_view text);
bool IsValidUtf8(std::string_view text);
// Invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t code_point);
// Unicode white space (spaces, tabs, line ends, no-break and other Zs spaces) taken off both ends.
std::string_view TrimWhitespace(std::string_view text);
bool IsUnicodeWhitespace(char32_t c);

// ---- URLs ----

// True when `url` starts with `scheme` ("fb-messenger://"), letter case aside, has something
// after it, and holds no white space or control characters.
bool IsUrlWithScheme(std::string_view url, std::string_view scheme);
// An http:// or https:// URL with a host (letter case of the scheme aside) and no white space
// or control characters.
bool IsWebUrl(std::string_view url);

// ---- Rounding ----

enum class RoundingMode {
  kHalfAwayFromZero,  // 2.5 -> 3, -2.5 -> -3
  kHalfToEven,        // 2.5 -> 2, 3.5 -> 4, -6.5 -> -6
};

double RoundHalfAwayFromZero(double value);
float RoundHalfAwayFromZero(float value);
double RoundHalfToEven(double value);
float RoundHalfToEven(float value);
double Round(double value, RoundingMode mode);
float Round(float value, RoundingMode mode);
// Rounds to `decimals` places on the value's decimal digits (15 significant, as printed), so that
// 2.675 rounds to 2.68 although the nearest double lies just below it.
double RoundToDecimals(double value, int decimals, RoundingMode mode);

// ---- Invariant number formatting ----

// "#,###" on an exact integer: 1234567 -> "1,234,567", 0 -> "0", -1000 -> "-1,000".
std::string FormatGrouped(int64_t value);

// A double with at least `min_decimals` and at most `max_decimals` decimals, the last rounded half
// away from zero, trailing zeros past `min_decimals` and a bare point dropped; grouped by threes
// when `group` is set. The value is first taken to 15 significant digits. A result that is zero
// carries no sign. Examples: (1.5, 0, 3) -> "1.5"; (999.999, 0, 3) -> "999.999";
// (1234.5, 0, 0, group) -> "1,235"; (2.5, 2, 2) -> "2.50". NaN and infinities give "NaN",
// "Infinity" and "-Infinity".
std::string FormatDecimal(double value, int min_decimals, int max_decimals, bool group = false);

// Fixed decimals: FormatFixed(1.005, 2) -> "1.01" (see FormatDecimal for the rounding).
inline std::string FormatFixed(double value, int decimals, bool group = false) {
  return FormatDecimal(value, decimals, decimals, group);
}

// The shortest text that reads back as the same value: 0.1 -> "0.1", 1e21 -> "1e+21".
std::string FormatShortest(double value);
std::string FormatShortest(float value);

// Lenient integer parse of a whole text (optional sign, digits; surrounding white space allowed);
// false when the text is not an integer of that width.
bool ParseInt32(std::string_view text, int32_t& out);
bool ParseInt64(std::string_view text, int64_t& out);

}  // namespace platform::services
