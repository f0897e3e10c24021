/*
 * Pins down, mostly with tables of inputs and results, how amounts and names are shown and which
 * typed-in values are accepted. The formatting functions return text, which is compared directly.
 * The checks return a bool and report a failure through the toast of the current context, so their
 * fixture installs a recording toast and examines both. A row that breaks several rules also fixes
 * the order in which the rules are tried.
 */
#include "core/tool_format.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/app_context.h"
#include "core/fakes.h"
#include "platform/localization/localization.h"

namespace core {
namespace {

// Amounts are 64-bit because the tables go far beyond the 32-bit range, up to INT64_MAX.
struct MoneyCase {
  std::int64_t amount;
  const char* text;
};

TEST(ToolFormatTest, FormatTienChu) {
  const MoneyCase cases[] = {
      {-5, "0"},
      {0, "0"},
      {1, "1"},
      {1'000, "1,000"},
      {999'999, "999,999"},
      {1'000'000, "1,000K"},
      {1'234'567, "1,235K"},
      {1'500'500, "1,501K"},
      {999'999'999, "1,000,000K"},
      {1'000'000'000, "1,000M"},
      {2'500'000'000, "2,500M"},
      {3'000'000'000'000, "3,000B"},
      {INT64_MAX, "9,223,372,037B"},
  };
  for (const auto& c : cases) EXPECT_EQ(Tool_Format::Format_TienChu(c.amount), c.text) << c.amount;
}

// Differs from Format_TienChu between 1,000 and 999,999: the amount is given in K with up to three
// decimals and no trailing zeros, so 1,500 is 1.5K and 1,001 is 1.001K. The larger amounts here
// are again rounded to whole units.
TEST(ToolFormatTest, FormatTienChu2) {
  const MoneyCase cases[] = {
      {-1, "0"},
      {0, "0"},
      {999, "999"},
      {1'000, "1K"},
      {1'001, "1.001K"},
      {1'500, "1.5K"},
      {999'999, "999.999K"},
      {1'234'567, "1,235K"},
      {2'500'000'000, "2,500M"},
  };
  for (const auto& c : cases) EXPECT_EQ(Tool_Format::Format_TienChu2(c.amount), c.text) << c.amount;
}

// Groups digits without any unit, however large the amount; negative amounts become "0" here too.
TEST(ToolFormatTest, FormatTienPhay) {
  const MoneyCase cases[] = {
      {-1, "0"}, {0, "0"}, {7, "7"}, {1'234'567, "1,234,567"}, {100'000, "100,000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Tool_Format::Format_TienPhay(c.amount), c.text) << c.amount;
}

// `n` is a limit in characters, not bytes.
struct NameCase {
  const char* name;
  int n;
  const char* text;
};

// A name of exactly n characters stays whole; a longer one keeps n - 1 characters before the dots,
// so "abcdef" with 5 becomes "abcd..". Counting bytes would cut "Đặng", which has four characters
// but takes more than four bytes in UTF-8.
TEST(ToolFormatTest, NameCutsCountCharacters) {
  const NameCase user_names[] = {
      {"abcde", 5, "abcde"},
      {"abcdef", 5, "abcd.."},
      {"Nguyễn Văn An", 10, "Nguyễn Vă.."},
      {"Đặng", 4, "Đặng"},
  };
  for (const auto& c : user_names) EXPECT_EQ(Tool_Format::Format_UserName(c.name, c.n), c.text);

  // Same cut with three dots: a limit of 13 keeps the 12 characters of "Trần Thị Thu".
  const NameCase table_names[] = {
      {"", 13, ""},
      {"Trần Thị Thu Hà", 13, "Trần Thị Thu..."},
      {"Lê Lợi", 13, "Lê Lợi"},
  };
  for (const auto& c : table_names) EXPECT_EQ(Tool_Format::FormatTenTrongBan(c.name, c.n), c.text);

  // This one pads short names on the left up to n, three spaces plus two letters making 5. A long
  // name keeps all n characters, so with its dots the result is wider than n.
  EXPECT_EQ(Tool_Format::DinhDangTenChuan("Hà", 5), "   Hà");
  EXPECT_EQ(Tool_Format::DinhDangTenChuan("Phương", 4), "Phươ...");
}

// Each character is followed by the name of its colour, and "ă" must stay whole although it takes
// two bytes. Khac gives an empty result, dropping the text as well.
TEST(ToolFormatTest, ChuyenMauChu) {
  EXPECT_EQ(Tool_Format::ChuyenMauChu("Aă", MauChu::Vang), "Avangăvang");
  EXPECT_EQ(Tool_Format::ChuyenMauChu("12", MauChu::Xanh), "1xanh2xanh");
  EXPECT_EQ(Tool_Format::ChuyenMauChu("12", MauChu::Den), "1den2den");
  EXPECT_EQ(Tool_Format::ChuyenMauChu("12", MauChu::Khac), "");
}

// The checks answer true or false and show their own toast on the first failing rule.
class ToolFormatCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { UiHooks::Instance().toast = toast_; }

  // Runs `check` on `input`: passing must show nothing; failing must show the one toast of
  // `key` for `seconds`.
  template <typename Check>
  void Expect(Check check, std::string_view input, std::string_view key, float seconds) {
    // The cases of a table share one toast, so leftovers from the previous case would spoil the
    // count below.
    toast_->shown.clear();
    const bool passed = check(input);
    if (key.empty()) {
      EXPECT_TRUE(passed) << input;
      EXPECT_TRUE(toast_->shown.empty()) << input;
      return;
    }
    EXPECT_FALSE(passed) << input;
    // Guards the access to shown[0]. A failed ASSERT leaves only this function, so the loop in the
    // calling test goes on to its next case.
    ASSERT_EQ(toast_->shown.size(), 1u) << input;
    EXPECT_EQ(toast_->shown[0].text, platform::ui::Localize(key)) << input << " wanted " << key;
    EXPECT_EQ(toast_->shown[0].seconds, seconds) << input;
  }

  ScopedAppContext context_;
  std::shared_ptr<testing::RecordingToast> toast_ = std::make_shared<testing::RecordingToast>();
};

struct CheckCase {
  const char* input;
  const char* key;  // "" when the input passes
};

// Empty input and spaces share one message and are looked for first, then other characters, then
// the length. "09123456a8" has ten characters, as the accepted number does, so only its letter can
// fail it. Digits must be ASCII.
TEST_F(ToolFormatCheckTest, PhoneNumber) {
  const CheckCase cases[] = {
      {"0912345678", ""},
      {"", "SDT_KHOANG_TRANG"},
      {"0912 345678", "SDT_KHOANG_TRANG"},
      {"09123456a8", "SDT_KY_TU_DAC_BIET"},
      {"０９１２３４５６７８", "SDT_KY_TU_DAC_BIET"},  // full-width digits
      {"09123456", "SDT_DO_DAI"},
      {"012345678901234567890", "SDT_DO_DAI"},
  };
  for (const auto& c : cases) Expect(Tool_Format::DinhDangSDT, c.input, c.key, 2);
}

// Five to 20 characters pass: 4 and 21 are refused. The longer the name, the more letters it needs
// in front; the rows agree with length minus 14, so 17 needs 3, 19 needs 5 and 20 needs 6. An
// underscore may stand first, a digit may not.
TEST_F(ToolFormatCheckTest, AccountName) {
  const CheckCase cases[] = {
      {"abc_1", ""},
      {"_abcd", ""},
      {"abcdef12345678901234", ""},  // 20 characters, the first six letters
      {"", "USERNAME_KHOANG_TRANG"},
      {"an nguyen", "USERNAME_KHOANG_TRANG"},
      {"nguyễn", "USERNAME_KY_TU_DAC_BIET"},
      {"ab-cd", "USERNAME_KY_TU_DAC_BIET"},
      {"abcd", "USERNAME_DO_DAI"},
      {"abcdefghijklmnopqrstu", "USERNAME_DO_DAI"},
      {"1abcd", "USERNAME_BAT_DAU_CHU_SO"},
      {"ab1cdefghijklmnop", "USERNAME_BAT_DAU_CHU_SO"},    // 17: the first three must be letters
      {"abc1234567890123456", "USERNAME_BAT_DAU_CHU_SO"},  // 19: five letters needed
  };
  for (const auto& c : cases) Expect(Tool_Format::DinhDangTenTaiKhoan, c.input, c.key, 2);
}

// A space counts as a special character here, not as blank input. The list of too simple passwords
// matches case and whole text, so "qwert" is refused while "QWERT1" passes.
TEST_F(ToolFormatCheckTest, Password) {
  const CheckCase cases[] = {
      {"matkhau1", ""},
      {"mat khau1", "mkkhongchuakytudacbiet"},
      {"mậtkhẩu12", "mkkhongchuakytudacbiet"},
      {"", "PASSWORD_KHOANG_TRANG"},
      {"12345", "passquade"},
      {"qwert", "passquade"},
      {"iloveyou", "passquade"},
      {"QWERT1", ""},
      {"abc", "PASSWORD_DO_DAI"},
      {"abcdefghij0123456789x", "PASSWORD_DO_DAI"},
  };
  for (const auto& c : cases) Expect(Tool_Format::DinhDangMatKhau, c.input, c.key, 2);
}

// The numeric host passes although its label "1" has a single character, so the two-character
// minimum applies to named hosts only. One character before "@" is enough.
TEST_F(ToolFormatCheckTest, Email) {
  const CheckCase cases[] = {
      {"an.nguyen@gmail.com", ""},
      {"tên@ví.vn", ""},  // word characters of any script before "@" and inside labels
      {"a@mail.com.vn", ""},
      {"user@192.168.1.20", ""},
      {"", "EMAIL_Trong"},
      {"an@x.com", "EMAIL_khonghople"},  // a label needs two characters
      {"an@gmail", "EMAIL_khonghople"},
      {"an nguyen@gmail.com", "EMAIL_khonghople"},
      {"an@gmail.comvnxx", "EMAIL_khonghople"},
  };
  for (const auto& c : cases) Expect(Tool_Format::IsEmail, c.input, c.key, 1);
}

TEST_F(ToolFormatCheckTest, CardCharacters) {
  const CheckCase cases[] = {
      {"ABC123_x", ""},
      {"12 34", "thecokhoangtrang"},
      {"12-34", "thechuakytudacbiet"},
      {"1234Đ", "thechuakytudacbiet"},
  };
  for (const auto& c : cases) Expect(Tool_Format::DinhDangMaNT, c.input, c.key, 1);
  // Kept out of the table because the empty input shows its toast for 2 seconds, the others for 1.
  Expect(Tool_Format::DinhDangMaNT, "", "SERIALPINTRONG", 2);
}

// Each row carries its own check as a function pointer, and std::string(12, '1') means twelve
// ones. Length is counted in word characters, not bytes: eight "Đ" take 16 bytes and still pass as
// 8, while the serial with "-" fails although it is 12 characters long.
TEST_F(ToolFormatCheckTest, CardLengthsPerOperator) {
  struct LengthCase {
    bool (*check)(std::string_view);
    std::string input;
    const char* key;
  };
  const LengthCase cases[] = {
      {Tool_Format::KiemTraMaNapVt, std::string(12, '1'), "dodaimavtsai"},
      {Tool_Format::KiemTraMaNapVt, std::string(13, '1'), ""},
      {Tool_Format::KiemTraMaNapVt, std::string(16, '1'), "dodaimavtsai"},
      {Tool_Format::KiemTraSerriVt, std::string(11, '1'), ""},
      {Tool_Format::KiemTraSerriVt, std::string(10, '1'), "dodaiserivtsai"},
      {Tool_Format::KiemTraMaNapVN, std::string(12, '1'), ""},
      {Tool_Format::KiemTraMaNapVN, std::string(15, '1'), "dodaimavinasai"},
      {Tool_Format::KiemTraSerriVN, std::string(8, '1'), ""},
      {Tool_Format::KiemTraSerriVN, "12345-789012", "dodaiserivinasai"},  // "-" is no word char
      {Tool_Format::KiemTraSerriVN, "ĐĐĐĐĐĐĐĐ", ""},  // letters of any script count
      {Tool_Format::KiemTraMaNapMB, std::string(11, '1'), "dodaimamobisai"},
      {Tool_Format::KiemTraMaNapMB, std::string(14, '1'), ""},
      {Tool_Format::DinhDangSerriNT, std::string(9, '1'), ""},
      {Tool_Format::DinhDangSerriNT, std::string(16, '1'), "dodaiserimobisai"},
  };
  for (const auto& c : cases) Expect(c.check, c.input, c.key, 1);
}

}  // namespace
}  // namespace core
