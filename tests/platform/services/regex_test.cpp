/*
 * Pins down how patterns behave on UTF-8 text: what the word class takes in, where the anchors
 * hold, how unset groups and bad patterns are reported, and what invalid bytes do. Most checks go
 * through one helper that compiles the pattern anew and searches the subject, so a test that means
 * the whole text has to anchor its pattern itself.
 */
#include "platform/services/regex.h"

#include <gtest/gtest.h>

namespace platform::services {
namespace {

bool Matches(std::string_view pattern, std::string_view subject) {
  std::string error;
  auto re = Regex::Compile(pattern, &error);
  // A pattern that does not compile fails the test here and then reads as no match, so an expected
  // false cannot hide a broken pattern.
  EXPECT_TRUE(re) << pattern << ": " << error;
  return re && re->IsMatch(subject);
}

TEST(RegexTest, WordCoversLettersMarksDigitsAndConnectorsOfEveryScript) {
  EXPECT_TRUE(Matches("^\\w+$", "Đức_1"));
  EXPECT_TRUE(Matches("^\\w+$", "Du\u031B\u0301c"));  // accents as combining marks
  EXPECT_TRUE(Matches("^\\w+$", "Привет"));
  EXPECT_TRUE(Matches("^\\w+$", "١٢٣"));       // Arabic-Indic digits
  EXPECT_TRUE(Matches("^\\w+$", "a\u203Fb"));  // undertie, connector punctuation
  EXPECT_TRUE(Matches("^[\\w-]+$", "a-b_c"));
  EXPECT_FALSE(Matches("^\\w+$", "a-b"));
  EXPECT_FALSE(Matches("^\\w+$", "a b"));
  EXPECT_FALSE(Matches("^\\w+$", "²"));  // a number, but not a decimal digit
  EXPECT_TRUE(Matches("^\\W+$", "-# "));
  EXPECT_FALSE(Matches("^\\W+$", "Đ"));
  // Counting in characters, not bytes.
  EXPECT_TRUE(Matches("^(\\w{5,20})$", "Đứcab"));
  // The subject is five characters but eight bytes in UTF-8, so a count of bytes would satisfy
  // this minimum of six.
  EXPECT_FALSE(Matches("^(\\w{6,20})$", "Đứcab"));
}

TEST(RegexTest, InputCheckPatterns) {
  struct Case {
    const char* pattern;
    const char* subject;
    bool match;
  };
  // The range A-z also covers the signs between Z and a, underscore among them, so _abcd matches.
  // The long subject has 17 characters: the range can take ab at most and the word part 14 more,
  // which makes 16.
  for (const Case& c : {
           Case{"^[\\S]+$", "abc", true},
           Case{"^[\\S]+$", "", false},
           Case{"^[\\S]+$", "a b", false},
           Case{"^[\\S]+$", "a\u00A0b", false},  // no-break space is white space
           Case{"^[0-9]*$", "0912345678", true},
           Case{"^[0-9]*$", "091234567a", false},
           Case{"^[0-9]*$", "123\n", false},  // $ is the end of the text, not of a line
           Case{"^([A-z]+\\w{2,14})$", "1abcd", false},
           Case{"^([A-z]+\\w{2,14})$", "_abcd", true},
           Case{"^([A-z]+\\w{2,14})$", "abc_1", true},
           Case{"^([A-z]+\\w{2,14})$", "ab1cdefghijklmnop", false},
           Case{"^(\\w{12,14})$", "12345678-012", false},
           Case{"^[]a]+$", "]a]", true},
           Case{"^[[:digit:]\\w]+$", "9Đ", true},
           Case{"^\\Q\\w\\E$", "\\w", true},
       }) {
    EXPECT_EQ(Matches(c.pattern, c.subject), c.match) << c.pattern << " on " << c.subject;
  }
}

TEST(RegexTest, EmailPatternAcceptsVietnameseLocalParts) {
  const char* kEmail =
      "^(([\\w-]+\\.)+[\\w-]+|([a-zA-Z]{1}|[\\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])"
      "\\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\\.([0-1]?"
      "[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\\w-]+\\.)+[a-zA-Z]{2,4})$";
  EXPECT_TRUE(Matches(kEmail, "duc.nguyen@mail.vn"));
  EXPECT_TRUE(Matches(kEmail, "đức@mail.com"));
  EXPECT_TRUE(Matches(kEmail, "a@10.0.0.255"));
  EXPECT_FALSE(Matches(kEmail, "a@@mail.vn"));
  EXPECT_FALSE(Matches(kEmail, "duc@mail.vn\n"));
}

TEST(RegexTest, GroupsBadPatternsAndBadSubjects) {
  auto re = Regex::Compile("(\\d+)-(x)?(\\w+)");
  ASSERT_TRUE(re);
  auto m = re->Match("id 42-Đức");
  ASSERT_TRUE(m);
  ASSERT_EQ(m->groups.size(), 4u);
  EXPECT_EQ(m->groups[0], "42-Đức");
  EXPECT_EQ(m->groups[1], "42");
  // An optional group that took no part is an empty optional, and it keeps its place so that later
  // groups do not shift.
  EXPECT_FALSE(m->groups[2]);
  EXPECT_EQ(m->groups[3], "Đức");

  std::string error;
  EXPECT_FALSE(Regex::Compile("(unclosed", &error));
  EXPECT_NE(error.find("offset"), std::string::npos);

  EXPECT_FALSE(Matches("^\\S+$", "ab\xFF"));  // an invalid byte matches nothing
  EXPECT_FALSE(Matches("^.+$", "\xC3"));
  // The literal is split because b is a hex digit and would otherwise be read as part of the
  // escape.
  EXPECT_TRUE(Matches("b",
                      "a\xFF"
                      "b"));
  // Inside brackets the properties go in bare; outside they need brackets of their own.
  EXPECT_EQ(RewriteWordClasses("[\\w-]\\w"),
            "[\\p{L}\\p{M}\\p{Nd}\\p{Pc}-][\\p{L}\\p{M}\\p{Nd}\\p{Pc}]");
}

}  // namespace
}  // namespace platform::services
