/*
 * Tests the text table and holds the project's own sources to it. The first tests load small
 * tables from strings and check lookup, fallback, logging and argument substitution. The next
 * reads the real table line by line to find keys written twice. The last two use the key scanner:
 * first on a made-up source, which fixes what counts as a use, and then on the project's src
 * folder, where a key found in a lookup call must have both texts.
 */
#include "platform/localization/localization.h"

#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "localization_scan.h"
#include "platform/engine/log.h"
#include "source_root.h"

namespace platform::ui {
namespace {

TEST(LocalizationTest, ReadsBothLanguagesAndFallsBackToVietnamese) {
  Localization loc;
  // The result counts entries: Hello, OnlyVi and Lines give 3, while the comment and the empty
  // line add nothing. The table holds a backslash followed by n, which Get returns as a real line
  // break.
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
  // The once-only state outlives a test, so it is cleared first; a key already logged earlier in
  // the process would otherwise make the count below 0.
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
  // Two arguments are passed, so {2} has no value and stays in the text, as do {x}, {} and a lone
  // brace. An argument may be used twice or out of order.
  const Case cases[] = {
      {"Bạn nhận {0} vàng", "Bạn nhận 1,000 vàng"},
      {"{1} và {0}", "B và 1,000"},
      {"{0}{0}", "1,0001,000"},
      {"thiếu {2}", "thiếu {2}"},
      {"{x} {} {", "{x} {} {"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatArgs(c.pattern, {"1,000", "B"}), c.expected) << c.pattern;
  }
}

TEST(LocalizationTest, ProjectTableLoadsAndNamesEachKeyOnce) {
  const auto file = std::filesystem::path(CASINO_SOURCE_ROOT) / "assets/localization";
  EXPECT_TRUE(Localization().LoadFile(file));
  // A key written twice shows whichever line loads last: two features adding the same key with
  // different texts would change each other's messages.
  std::ifstream in(file);
  std::map<std::string, int> lines_of;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    const std::string key = line.substr(0, line.find('\t'));
    // emplace keeps the value already stored for a key, so at->second is the line where the key
    // first stood and number is the repeat.
    if (const auto [at, fresh] = lines_of.emplace(key, number); !fresh) {
      ADD_FAILURE() << "\"" << key << "\" on lines " << at->second << " and " << number;
    }
  }
}

// The functions that take keys. A helper that looks a key up for its caller belongs here, so that
// the keys written at its call sites are checked too.
const std::vector<testing::LookupFunction>& ProjectLookups() {
  static const std::vector<testing::LookupFunction> lookups = {
      {"Localize", {0}, ""},
      {"LocalizeFormat", {0}, ""},
      // core: the session store's message boxes take the title and button keys.
      {"Box", {1, 3, 5}, "core/lop_luu_tru_chung.cpp"},
      // core: a failed input check shows the toast of its key.
      {"Fail", {0}, "core/tool_format.cpp"},
  };
  return lookups;
}

TEST(LocalizationKeyScanTest, FindsLiteralKeysOfEveryLookupAndReportsMissingTexts) {
  // clang-format off
  const std::string source = R"src(
    // Localize("InAComment") is not a use.
    const char* text = "Localize(\"InAString\")";
    std::string a = platform::ui::Localize("Known");
    std::string b = LocalizeFormat(
        "Missing", {Format(1), "x"});
    std::string c = Localize(key_variable);
    std::string d = Localize("A" "B");
    ShowBox(Box(Localize("Known"), "OnlyVi", true, "Known", [] { Localize("Inner"); }, "Known",
                nullptr));
    auto r = R"raw(Localize("InARawString"))raw";
    std::string Localize(std::string_view key);
  )src";
  // clang-format on
  std::vector<testing::LookupFunction> lookups = {
      {"Localize", {0}, ""}, {"LocalizeFormat", {0}, ""}, {"Box", {1, 3, 5}, "store.cpp"}};
  auto uses = testing::FindKeyUses(source, "core/store.cpp", lookups);
  std::vector<std::string> keys;
  for (const auto& u : uses) keys.push_back(u.key + "@" + std::to_string(u.line));
  EXPECT_EQ(keys, (std::vector<std::string>{"Known@4", "Missing@6", "OnlyVi@9", "Known@9",
                                            "Known@9", "Known@9", "Inner@9"}));
  // A helper limited to one file is not looked for elsewhere.
  EXPECT_EQ(testing::FindKeyUses(source, "core/other.cpp", lookups).size(), 4u);

  Localization table;
  table.LoadText("Known\tBiết\tKnown\nOnlyVi\tChỉ tiếng Việt\t\nInner\tTrong\tInner\n");
  EXPECT_EQ(testing::KeysWithoutTexts(uses, table),
            (std::vector<std::string>{"core/store.cpp:6: Missing", "core/store.cpp:9: OnlyVi"}));
}

TEST(LocalizationKeyScanTest, EveryKeyTheSourcesUseHasBothTexts) {
  Localization table;
  ASSERT_TRUE(table.LoadFile(std::filesystem::path(CASINO_SOURCE_ROOT) / "assets/localization"));
  auto uses =
      testing::ScanSources(std::filesystem::path(CASINO_SOURCE_ROOT) / "src", ProjectLookups());
  // A wrong root or a scanner that finds nothing would leave no missing keys, and the test would
  // pass without having checked anything.
  EXPECT_FALSE(uses.empty());
  auto missing = testing::KeysWithoutTexts(uses, table);
  std::string report;
  for (const auto& m : missing) report += "\n  " + m;
  EXPECT_TRUE(missing.empty()) << "keys without a Vietnamese and an English text in "
                                  "assets/localization:"
                               << report;
}

}  // namespace
}  // namespace platform::ui
