/*
 * Pins down the text helpers by example: UTF-8 counting, cutting and trimming, rounding, number
 * formatting and integer parsing. The tests are independent of one another and call plain
 * functions; several run tables whose rows give the input and the expected result. Many rows sit
 * on a boundary, such as a tie, a carry into a new digit or the end of an integer range.
 */
#include "platform/services/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform::services {
namespace {

TEST(Utf8Test, CountsAndCutsCharactersNotBytes) {
  const std::string name = "Nguyễn Đức Thắng";  // 16 characters, more bytes
  EXPECT_EQ(Utf8Length(name), 16u);
  EXPECT_GT(name.size(), 16u);
  EXPECT_EQ(Utf8Prefix(name, 6), "Nguyễn");
  EXPECT_EQ(Utf8Prefix(name, 8), "Nguyễn Đ");
  EXPECT_EQ(Utf8Prefix(name, 100), name);
  EXPECT_EQ(Utf8Substr(name, 7, 3), "Đức");
  EXPECT_EQ(Utf8Substr(name, 15), "g");
  EXPECT_EQ(Utf8Substr(name, 40), "");
  EXPECT_EQ(Utf8Length(""), 0u);

  // Decomposed accents are characters of their own (a base letter and combining marks).
  const std::string decomposed = "u\u031B\u0301";  // ứ as u + horn + acute
  EXPECT_EQ(Utf8Length(decomposed), 3u);

  // Outside the basic plane: one character, two UTF-16 units.
  EXPECT_EQ(Utf8Length("a😀b"), 3u);
  EXPECT_EQ(Utf16Length("a😀b"), 4u);
  EXPECT_EQ(Utf16Length(name), 16u);
}

TEST(Utf8Test, InvalidBytesCountAsOneCharacterAndNeverSplit) {
  // The literal is split because a hex escape takes every hex digit that follows: "\xC3b" would
  // swallow the b.
  const std::string bad =
      "a\xC3"
      "b\xE1\xBB"
      "\xFF";  // truncated sequences and a stray byte
  EXPECT_FALSE(IsValidUtf8(bad));
  EXPECT_TRUE(IsValidUtf8("Đức"));
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));      // overlong "/"
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // a surrogate
  // Each broken byte counts by itself: a, C3, b, E1, BB, FF make 6, although E1 BB looks like the
  // start of one character.
  EXPECT_EQ(Utf8Length(bad), 6u);
  EXPECT_EQ(DecodeUtf8("\xFF"
                       "a"),
            (std::u32string{0xFFFD, U'a'}));
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("Đức_1")), "Đức_1");
  auto chars = Utf8Characters("Đa");
  ASSERT_EQ(chars.size(), 2u);
  EXPECT_EQ(chars[0], "Đ");
}

TEST(Utf8Test, TrimsUnicodeWhiteSpace) {
  EXPECT_EQ(TrimWhitespace(" \t123\u00A0\n"), "123");
  EXPECT_EQ(TrimWhitespace("\u3000 a b \u2003"), "a b");
  EXPECT_EQ(TrimWhitespace("   "), "");
  EXPECT_EQ(TrimWhitespace("Đức"), "Đức");
}

TEST(RoundingTest, HalfAwayFromZeroAndHalfToEvenOnFloatAndDouble) {
  struct Case {
    double in, away, even;
  };
  // Ties tell the modes apart: 2.5 goes to 3 or to 2, while 1.5 gives 2 both ways. -0.0 equals 0.0
  // in EXPECT_EQ, so the sign of zero isn't checked.
  for (const Case& c : {Case{0.5, 1, 0}, Case{1.5, 2, 2}, Case{2.5, 3, 2}, Case{-2.5, -3, -2},
                        Case{6.5, 7, 6}, Case{7.5, 8, 8}, Case{-6.5, -7, -6}, Case{6.75, 7, 7},
                        Case{2.4999, 2, 2}, Case{-0.4, -0.0, -0.0}, Case{1e300, 1e300, 1e300}}) {
    EXPECT_EQ(RoundHalfAwayFromZero(c.in), c.away) << c.in;
    EXPECT_EQ(RoundHalfToEven(c.in), c.even) << c.in;
    EXPECT_EQ(Round(c.in, RoundingMode::kHalfToEven), c.even) << c.in;
    const float f = static_cast<float>(c.in);
    EXPECT_EQ(RoundHalfAwayFromZero(f), static_cast<float>(c.away)) << c.in;
    EXPECT_EQ(RoundHalfToEven(f), static_cast<float>(c.even)) << c.in;
  }
  EXPECT_TRUE(std::isnan(RoundHalfToEven(std::nan(""))));
}

TEST(RoundingTest, ToDecimalsWorksOnPrintedDigits) {
  // The double nearest 2.675 lies slightly below it, so rounding the binary value would give 2.67;
  // going by the printed digits makes it a true tie.
  EXPECT_EQ(RoundToDecimals(2.675, 2, RoundingMode::kHalfAwayFromZero), 2.68);
  // Half to even looks at the last digit kept: 2.665 stays at 6, while 2.675 goes from 7 to 8.
  EXPECT_EQ(RoundToDecimals(2.665, 2, RoundingMode::kHalfToEven), 2.66);
  EXPECT_EQ(RoundToDecimals(2.675, 2, RoundingMode::kHalfToEven), 2.68);
  EXPECT_EQ(RoundToDecimals(-1.005, 2, RoundingMode::kHalfAwayFromZero), -1.01);
  EXPECT_EQ(RoundToDecimals(9.995, 2, RoundingMode::kHalfAwayFromZero), 10.0);
}

TEST(FormatTest, GroupedIntegers) {
  struct Case {
    int64_t in;
    const char* out;
  };
  for (const Case& c : {Case{0, "0"}, Case{1, "1"}, Case{999, "999"}, Case{1000, "1,000"},
                        Case{999999, "999,999"}, Case{1234567, "1,234,567"}, Case{-1000, "-1,000"},
                        Case{INT64_MAX, "9,223,372,036,854,775,807"},
                        Case{INT64_MIN, "-9,223,372,036,854,775,808"}}) {
    // INT64_MIN has no positive counterpart in 64 bits, so a formatter that simply negates its
    // input would overflow on that row.
    EXPECT_EQ(FormatGrouped(c.in), c.out);
  }
}

TEST(FormatTest, DecimalsAreInvariantAndRoundHalfAwayFromZero) {
  struct Case {
    double in;
    int min, max;
    bool group;
    const char* out;
  };
  // min and max bound the decimals: 1.5 with 0 to 3 prints "1.5", 2.5 with exactly 2 prints
  // "2.50". A value that rounds to zero loses its minus, as -0.0001 does.
  for (const Case& c : {Case{1.5, 0, 3, false, "1.5"}, Case{1.0, 0, 3, false, "1"},
                        Case{1.001, 0, 3, false, "1.001"}, Case{999.999, 0, 3, false, "999.999"},
                        Case{1234.567, 0, 0, true, "1,235"}, Case{1500.5, 0, 0, true, "1,501"},
                        Case{999999.999, 0, 0, true, "1,000,000"},
                        Case{2500.0, 0, 0, true, "2,500"}, Case{2.5, 2, 2, false, "2.50"},
                        Case{1.005, 2, 2, false, "1.01"}, Case{-1.5, 0, 0, false, "-2"},
                        Case{-0.0001, 0, 3, false, "0"}, Case{0.0005, 0, 3, false, "0.001"},
                        Case{0.0, 0, 3, false, "0"}, Case{1234567.891, 2, 2, true, "1,234,567.89"},
                        Case{1e20, 0, 0, true, "100,000,000,000,000,000,000"},
                        Case{0.1 + 0.2, 0, 3, false, "0.3"}}) {
    EXPECT_EQ(FormatDecimal(c.in, c.min, c.max, c.group), c.out) << c.in;
  }
  EXPECT_EQ(FormatFixed(3.14159, 2), "3.14");
  EXPECT_EQ(FormatDecimal(std::numeric_limits<double>::infinity(), 0, 0), "Infinity");
  EXPECT_EQ(FormatDecimal(std::nan(""), 0, 0), "NaN");
}

TEST(FormatTest, ShortestRoundTripText) {
  EXPECT_EQ(FormatShortest(0.1), "0.1");
  // Has to be handled as a float: 0.1f widened to double would print as 0.10000000149011612.
  EXPECT_EQ(FormatShortest(0.1f), "0.1");
  EXPECT_EQ(FormatShortest(1.0), "1");
  EXPECT_EQ(FormatShortest(-2.5), "-2.5");
  EXPECT_EQ(FormatShortest(1.0 / 3), "0.3333333333333333");
  EXPECT_EQ(FormatShortest(6.75), "6.75");
  EXPECT_EQ(FormatShortest(1e21), "1e+21");
}

TEST(ParseTest, IntegersOfTheWholeText) {
  int32_t v = 0;
  EXPECT_TRUE(ParseInt32(" 39 ", v));
  EXPECT_EQ(v, 39);
  EXPECT_TRUE(ParseInt32("-7", v));
  EXPECT_EQ(v, -7);
  EXPECT_TRUE(ParseInt32("+7", v));
  // 2147483648 is one past the int32_t maximum, and the last entry holds digits that aren't ASCII.
  for (const char* bad : {"", " ", "3a", "1.0", "2147483648", "+-1", "--1", "١٢"}) {
    EXPECT_FALSE(ParseInt32(bad, v)) << bad;
  }
  int64_t w = 0;
  // This is 2^53 + 1, which a double can't hold, so parsing by way of double would be off by one.
  EXPECT_TRUE(ParseInt64("9007199254740993", w));
  EXPECT_EQ(w, 9007199254740993LL);
}

}  // namespace
}  // namespace platform::services
