/*
 * Loads tab-separated text tables, looks keys up in the chosen language and fills numbered
 * placeholders. The lookup tests build their own Localization from literals, so nothing carries
 * over between them; the last test loads the table from the project's assets.
 */
#include "platform/ui/localization.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"

namespace platform::ui {
namespace {

TEST(LocalizationTest, ReadsBothLanguagesAndFallsBackToVietnamese) {
  Localization loc;
  // Three entries count: Hello, OnlyVi and Lines. The comment and the blank line do not.
  EXPECT_EQ(loc.LoadText("# comment\n"
                         "Hello\tXin chào\tHello\n"
                         "\n"
                         "OnlyVi\tChỉ tiếng Việt\t\n"
                         "Lines\tDòng 1\\nDòng 2\tLine 1\\nLine 2\r\n"),
            3);
  EXPECT_EQ(loc.Get("Hello"), "Xin chào");
  EXPECT_EQ(loc.Get("Lines"), "Dòng 1\nDòng 2");
  loc.SetLanguage(Language::kEnglish);
  EXPECT_EQ(loc.Get("Hello"), "Hello");
  EXPECT_EQ(loc.Get("OnlyVi"), "Chỉ tiếng Việt");
}

TEST(LocalizationTest, MissingKeyShowsItselfAndIsLoggedOnce) {
  // Cleared first so that the count of one below does not depend on what was logged earlier in the
  // process.
  ResetLogOnce();
  ScopedLogCapture capture;
  Localization loc;
  loc.LoadText("A\ta\ta\nbroken line without tabs\n");
  EXPECT_TRUE(capture.Contains("Localization", "line 2"));
  EXPECT_EQ(loc.Get("NoSuchKey"), "NoSuchKey");
  EXPECT_EQ(loc.Get("NoSuchKey"), "NoSuchKey");
  int missing = 0;
  for (const auto& line : capture.lines()) {
    if (line.text.find("NoSuchKey") != std::string::npos) ++missing;
  }
  EXPECT_EQ(missing, 1);
}

TEST(LocalizationTest, FormatsArguments) {
  struct Case {
    std::string_view pattern;
    std::string expected;
  };
  const Case cases[] = {
      {"Bạn nhận {0} vàng", "Bạn nhận 1,000 vàng"},
      {"{1} và {0}", "B và 1,000"},
      {"{0}{0}", "1,0001,000"},
      {"thiếu {2}", "thiếu {2}"},
      {"{x} {} {", "{x} {} {"},
  };
  for (const auto& c : cases) {
    // {0} is "1,000" and {1} is "B". {2} has no argument and stays as written, like braces without
    // a number.
    EXPECT_EQ(FormatArgs(c.pattern, {"1,000", "B"}), c.expected) << c.pattern;
  }
}

TEST(LocalizationTest, ProjectTableLoads) {
  EXPECT_TRUE(
      Localization().LoadFile(std::filesystem::path(CASINO_SOURCE_ROOT) / "assets/localization"));
}

}  // namespace
}  // namespace platform::ui
