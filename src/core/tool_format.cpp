/*
 * Turns money amounts and names into display text and checks typed text such as account names,
 * passwords and e-mail addresses. The short money formats share Scaled and Group, while name
 * lengths and cuts go through CharCount and Cut, so both measure in characters. A check runs its
 * tests in a fixed order through Matches and stops at the first refusal, where Fail shows the
 * toast and supplies the false result. That order decides which message the player sees. The
 * compiled patterns in Matches are the one state kept between calls.
 */
#include "core/tool_format.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "core/tool.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/services/regex.h"
#include "platform/services/text.h"

namespace core {
namespace {

namespace services = platform::services;

std::string Group(std::int64_t amount) { return services::FormatGrouped(amount); }

std::size_t CharCount(std::string_view text) { return services::Utf8Length(text); }

// The first n characters (none when n <= 0).
std::string Cut(std::string_view text, std::int64_t n) {
  return n <= 0 ? std::string() : std::string(services::Utf8Prefix(text, static_cast<size_t>(n)));
}

// Whole-text match of one of the checks' fixed patterns, compiled once.
bool Matches(std::string_view pattern, std::string_view subject) {
  // Keyed by the pattern text; std::less<> lets find take the string_view without building a
  // string on each check.
  static std::map<std::string, std::optional<services::Regex>, std::less<>> compiled;
  auto it = compiled.find(pattern);
  if (it == compiled.end()) {
    std::string error;
    auto regex = services::Regex::Compile(pattern, &error);
    if (!regex)
      platform::LogError("Tool_Format", "bad pattern " + std::string(pattern) + ": " + error);
    // A pattern that did not compile is stored too, as an empty optional, so it is logged once and
    // from then on matches nothing.
    it = compiled.emplace(std::string(pattern), std::move(regex)).first;
  }
  return it->second && it->second->IsMatch(subject);
}

// amount / divisor in double precision, rounded half away from zero, grouped, with the suffix.
std::string Scaled(std::int64_t amount, double divisor, char suffix) {
  // Divides before rounding: 1,000,500 by 1e3 is 1000.5, which becomes 1001 and then "1,001K".
  const double value = std::round(static_cast<double>(amount) / divisor);
  return Group(static_cast<std::int64_t>(value)) + suffix;
}

// Shows the toast of a failed check and answers false.
bool Fail(std::string_view key, float seconds) {
  Tool::ShowToast(platform::ui::Localize(key), seconds);
  return false;
}

constexpr std::string_view kNoSpace = R"(^[\S]+$)";
constexpr std::string_view kAsciiWord = R"(^[a-zA-Z0-9_]*$)";

}  // namespace

// The unit changes only once the number has seven digits, so the shown figure keeps its detail:
// 2,500,000 gives "2,500K" and 2,500,000,000 gives "2,500M". B starts at a million million.
std::string Tool_Format::Format_TienChu(std::int64_t amount) {
  if (amount <= 0) return "0";
  if (amount < 1'000'000) return Group(amount);
  if (amount < 1'000'000'000) return Scaled(amount, 1e3, 'K');
  if (amount < 1'000'000'000'000) return Scaled(amount, 1e6, 'M');
  return Scaled(amount, 1e9, 'B');
}

std::string Tool_Format::Format_TienChu2(std::int64_t amount) {
  if (amount <= 0) return "0";
  if (amount < 1'000) return Group(amount);
  if (amount < 1'000'000) {
    // Thousands with at most three decimals: exact, since the amount is whole.
    std::string text = std::to_string(amount / 1000);
    // Adding 1000 keeps the leading zeros of the remainder: 12,050 leaves 50, "1050" loses its
    // first digit to give "050", and trimming makes "12.05K". For 1,000 the decimals trim away to
    // nothing, giving "1K".
    std::string decimals = std::to_string(1000 + amount % 1000).substr(1);
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    if (!decimals.empty()) text += "." + decimals;
    return text + "K";
  }
  return Format_TienChu(amount);
}

std::string Tool_Format::Format_TienPhay(std::int64_t amount) {
  return amount <= 0 ? "0" : Group(amount);
}

std::string Tool_Format::Format_UserName(std::string_view name, int n) {
  // Compared as signed numbers, so a zero or negative n works as a limit that is simply exceeded;
  // Cut then gives nothing and only the dots remain.
  if (static_cast<std::int64_t>(CharCount(name)) <= n) return std::string(name);
  return Cut(name, n - 1) + "..";
}

std::string Tool_Format::FormatTenTrongBan(std::string_view name, int n) {
  if (name.empty()) return {};
  if (static_cast<std::int64_t>(CharCount(name)) <= n) return std::string(name);
  return Cut(name, n - 1) + "...";
}

// Unlike the two cuts above, this one keeps n whole characters before the dots: "abcdefgh" with n
// = 5 gives "abcde...".
std::string Tool_Format::DinhDangTenChuan(std::string_view name, int n) {
  const auto count = static_cast<std::int64_t>(CharCount(name));
  if (count > n) return Cut(name, n) + "...";
  // count is at most n here, so the difference cannot wrap when cast to an unsigned size. "Lan"
  // with n = 5 gets two spaces in front.
  return std::string(static_cast<std::size_t>(n - count), ' ') + std::string(name);
}

std::string Tool_Format::ChuyenMauChu(std::string_view text, MauChu colour) {
  std::string_view word;
  switch (colour) {
    case MauChu::Vang:
      word = "vang";
      break;
    case MauChu::Den:
      word = "den";
      break;
    case MauChu::Xanh:
      word = "xanh";
      break;
    case MauChu::Khac:
      // Returns before the loop, so a colour without a word yields no text at all rather than the
      // plain characters.
      return {};
  }
  std::string out;
  for (std::string_view ch : services::Utf8Characters(text)) {
    out += ch;
    out += word;
  }
  return out;
}

bool Tool_Format::DinhDangSDT(std::string_view text) {
  // kNoSpace needs at least one character, so empty text is refused here, with this toast and not
  // the length one.
  if (!Matches(kNoSpace, text)) return Fail("SDT_KHOANG_TRANG", 2);
  if (!Matches(R"(^[0-9]*$)", text)) return Fail("SDT_KY_TU_DAC_BIET", 2);
  // Only digits get this far, so \w counts digits: eight are refused, nine to twenty pass.
  if (!Matches(R"(^(\w{9,20})$)", text)) return Fail("SDT_DO_DAI", 2);
  return true;
}

// The order picks the toast: "ab c" is refused for its space before its length of four is looked
// at.
bool Tool_Format::DinhDangTenTaiKhoan(std::string_view text) {
  if (!Matches(kNoSpace, text)) return Fail("USERNAME_KHOANG_TRANG", 2);
  if (!Matches(kAsciiWord, text)) return Fail("USERNAME_KY_TU_DAC_BIET", 2);
  if (!Matches(R"(^(\w{5,20})$)", text)) return Fail("USERNAME_DO_DAI", 2);
  if (!Matches(R"(^([A-z]+\w{2,14})$)", text)) return Fail("USERNAME_BAT_DAU_CHU_SO", 2);
  return true;
}

bool Tool_Format::DinhDangMatKhau(std::string_view text) {
  static constexpr std::array<std::string_view, 10> kWeak = {
      "123456", "12345",    "12345678", "123456789", "1234",
      "111111", "iloveyou", "1234567",  "123123",    "qwert"};
  if (!Matches(kAsciiWord, text)) return Fail("mkkhongchuakytudacbiet", 2);
  // A text with a space has already failed kAsciiWord, which does accept empty text; this test is
  // what refuses an empty password.
  if (!Matches(kNoSpace, text)) return Fail("PASSWORD_KHOANG_TRANG", 2);
  // Runs before the length test, so "12345" is reported as a listed password and not as one that
  // is too short.
  for (std::string_view weak : kWeak) {
    if (text == weak) return Fail("passquade", 2);
  }
  if (!Matches(R"(^(\S{6,20})$)", text)) return Fail("PASSWORD_DO_DAI", 2);
  return true;
}

bool Tool_Format::IsEmail(std::string_view text) {
  if (text.empty()) return Fail("EMAIL_Trong", 1);
  if (!Matches(MatchEmailPattern, text)) return Fail("EMAIL_khonghople", 1);
  return true;
}

bool Tool_Format::DinhDangMaNT(std::string_view text) {
  // Tested first because kNoSpace refuses empty text as well and would show the toast meant for
  // spaces.
  if (text.empty()) return Fail("SERIALPINTRONG", 2);
  if (!Matches(kNoSpace, text)) return Fail("thecokhoangtrang", 1);
  if (!Matches(kAsciiWord, text)) return Fail("thechuakytudacbiet", 1);
  return true;
}

bool Tool_Format::KiemTraMaNapVt(std::string_view text) {
  // The || calls Fail only when the pattern refuses the text, and Fail's false then becomes the
  // answer. The checks below work the same way and differ in their length range and toast.
  return Matches(R"(^(\w{13,15})$)", text) || Fail("dodaimavtsai", 1);
}

bool Tool_Format::KiemTraSerriVt(std::string_view text) {
  return Matches(R"(^(\w{11,15})$)", text) || Fail("dodaiserivtsai", 1);
}

bool Tool_Format::KiemTraMaNapVN(std::string_view text) {
  return Matches(R"(^(\w{12,14})$)", text) || Fail("dodaimavinasai", 1);
}

bool Tool_Format::KiemTraSerriVN(std::string_view text) {
  return Matches(R"(^(\w{8,15})$)", text) || Fail("dodaiserivinasai", 1);
}

bool Tool_Format::KiemTraMaNapMB(std::string_view text) {
  return Matches(R"(^(\w{12,14})$)", text) || Fail("dodaimamobisai", 1);
}

bool Tool_Format::DinhDangSerriNT(std::string_view text) {
  return Matches(R"(^(\w{9,15})$)", text) || Fail("dodaiserimobisai", 1);
}

}  // namespace core
