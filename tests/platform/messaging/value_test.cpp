/*
 * Checks a typed value and the table that maps byte keys to such values. The C++ type handed to a
 * constructor or to Set decides the stored type, and the reads differ in how far they bend it: As
 * wants the exact type, Get converts between integer widths when the number fits, and GetLenient
 * also parses text. A read that cannot be served gives a null pointer, nullopt, an empty vector or
 * the caller's fallback. Each test builds its own tables, so none depends on another having run.
 */
#include "platform/messaging/value.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform::messaging {
namespace {

TEST(MessagingValueTest, EachConstructorGivesItsType) {
  struct Case {
    Value value;
    ValueType type;
  };
  ParameterTable nested;
  nested.Set(1, int32_t{7});
  // The "text" row matters most: a literal turns into bool by a built-in conversion, which
  // overload resolution ranks above building a std::string, so without care it would be stored as
  // kBool.
  const Case cases[] = {
      {Value(), ValueType::kNull},
      {Value(nullptr), ValueType::kNull},
      {true, ValueType::kBool},
      {uint8_t{3}, ValueType::kByte},
      {int16_t{-3}, ValueType::kInt16},
      {5, ValueType::kInt32},
      {int64_t{5}, ValueType::kInt64},
      {1.5f, ValueType::kFloat},
      {2.5, ValueType::kDouble},
      {"text", ValueType::kString},
      {std::string("text"), ValueType::kString},
      {std::vector<uint8_t>{1, 2}, ValueType::kByteArray},
      {std::vector<bool>{true}, ValueType::kBoolArray},
      {std::vector<int16_t>{1}, ValueType::kInt16Array},
      {std::vector<int32_t>{1}, ValueType::kInt32Array},
      {std::vector<int64_t>{1}, ValueType::kInt64Array},
      {std::vector<float>{1}, ValueType::kFloatArray},
      {std::vector<double>{1}, ValueType::kDoubleArray},
      {std::vector<std::string>{"a"}, ValueType::kStringArray},
      {std::vector<std::vector<int32_t>>{{1}, {}}, ValueType::kInt32ArrayArray},
      {nested, ValueType::kTable},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.type(), c.type) << ValueTypeName(c.type);
  }
}

TEST(MessagingValueTest, AsIsExactAndEqualityComparesContents) {
  Value v(int32_t{9});
  ASSERT_NE(v.As<int32_t>(), nullptr);
  EXPECT_EQ(*v.As<int32_t>(), 9);
  EXPECT_EQ(v.As<int64_t>(), nullptr);
  EXPECT_EQ(v.As<std::string>(), nullptr);
  EXPECT_NE(Value(int32_t{9}), Value(int64_t{9}));  // same number, other type

  ParameterTable a;
  a.Set(2, "x");
  ParameterTable b;
  b.Set(2, "x");
  EXPECT_EQ(Value(a), Value(b));  // separate nested tables with equal contents
  b.Set(3, true);
  EXPECT_NE(Value(a), Value(b));
  // The temporary Value dies at the end of its full expression, so the pointer from As is used
  // there and not kept; the next line builds another.
  ASSERT_NE(Value(a).As<ParameterTable>(), nullptr);
  EXPECT_EQ(Value(a).As<ParameterTable>()->size(), 1u);
}

TEST(MessagingTableTest, KeepsKeysInOrderAndReplacesOnSet) {
  ParameterTable t;
  t.Set(9, 1);
  t.Set(0, 2);
  t.Set(255, 3);
  // A second Set on a key may change its type as well as its value: 9 goes from Int32 to String.
  t.Set(9, "replaced");
  std::vector<uint8_t> keys;
  for (const auto& [key, value] : t) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<uint8_t>{0, 9, 255}));
  EXPECT_EQ(t.Get<std::string>(9), "replaced");
  t.Erase(0);
  t.Erase(42);  // absent: no effect
  EXPECT_FALSE(t.Has(0));
  EXPECT_EQ(t.size(), 2u);
}

TEST(MessagingTableTest, IntegerReadsConvertWhenTheValueFits) {
  ParameterTable t;
  // 200 is above 127, so a byte read as signed would show up as -56.
  t.Set(1, uint8_t{200});
  t.Set(2, int64_t{70000});
  t.Set(3, int64_t{std::numeric_limits<int64_t>::min()});
  t.Set(4, int16_t{-1});
  t.Set(5, "12");
  t.Set(6, true);

  EXPECT_EQ(t.Get<int32_t>(1), 200);
  EXPECT_EQ(t.Get<int16_t>(1), 200);
  EXPECT_EQ(t.Get<int32_t>(2), 70000);
  // Plain truncation to 16 bits would give 4464 (70000 - 65536).
  EXPECT_EQ(t.Get<int16_t>(2), std::nullopt);  // does not fit
  EXPECT_EQ(t.Get<int64_t>(3), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(t.Get<int32_t>(3), std::nullopt);
  EXPECT_EQ(t.Get<uint8_t>(4), std::nullopt);  // negative into a byte
  EXPECT_EQ(t.Get<int64_t>(4), -1);
  EXPECT_EQ(t.Get<int32_t>(5), std::nullopt);   // text only through GetLenient
  EXPECT_EQ(t.Get<int32_t>(6), std::nullopt);   // bool is not a number
  EXPECT_EQ(t.Get<int32_t>(77), std::nullopt);  // absent
  EXPECT_EQ(t.GetOr<int32_t>(77, -5), -5);
  // With no template argument given, the type read follows from the fallback.
  EXPECT_EQ(t.GetOr(77, "none"), "none");
}

TEST(MessagingTableTest, LenientReadsTakeNumericText) {
  ParameterTable t;
  t.Set(1, " 42 ");
  // This is 2^53 + 1, which a double cannot hold; parsing by way of double would give ...992.
  t.Set(2, "9007199254740993");
  // The whole text must be a number: the leading 4 is not taken alone.
  t.Set(3, "4x");
  t.Set(4, "");
  t.Set(5, "1.25");
  t.Set(6, int32_t{1});
  // Parsed text is still range checked, and 70000 is above the int16_t limit of 32767.
  t.Set(7, "70000");
  EXPECT_EQ(t.GetLenient<int32_t>(1), 42);
  EXPECT_EQ(t.GetLenient<int64_t>(2), 9007199254740993);
  EXPECT_EQ(t.GetLenient<int32_t>(3), std::nullopt);
  EXPECT_EQ(t.GetLenient<int32_t>(4), std::nullopt);
  EXPECT_EQ(t.GetLenient<double>(5), 1.25);
  EXPECT_EQ(t.GetLenient<double>(6), 1.0);
  EXPECT_EQ(t.GetLenient<bool>(6), true);
  EXPECT_EQ(t.GetLenient<int16_t>(7), std::nullopt);
  EXPECT_EQ(t.GetLenient<int32_t>(6), 1);
}

TEST(MessagingTableTest, ArraysAreReadOnlyAsTheirOwnType) {
  ParameterTable t;
  t.Set(1, std::vector<int32_t>{1, 2, 3});
  t.Set(2, std::vector<int64_t>{1, 2, 3});
  t.Set(3, std::vector<std::string>{"Tiến lên", ""});
  EXPECT_EQ(t.GetArray<int32_t>(1), (std::vector<int32_t>{1, 2, 3}));
  // A wrong type and an absent key both read as an empty array, just as a stored empty one would;
  // Get tells a mismatch apart with nullopt.
  EXPECT_TRUE(t.GetArray<int32_t>(2).empty());
  EXPECT_TRUE(t.GetArray<int32_t>(99).empty());
  EXPECT_EQ(t.Get<std::vector<int32_t>>(2), std::nullopt);
  EXPECT_EQ(t.GetArray<std::string>(3)[0], "Tiến lên");
  EXPECT_EQ(t.Get<std::string>(3), std::nullopt);
}

TEST(MessagingTableTest, IntegerArraysOfAnyWidthReadWidened) {
  ParameterTable t;
  t.Set(1, std::vector<uint8_t>{0, 255});
  t.Set(2, std::vector<int16_t>{-300});
  t.Set(3, std::vector<int32_t>{});
  t.Set(4, std::vector<int64_t>{9007199254740993});
  t.Set(5, std::vector<std::string>{"1"});
  t.Set(6, int32_t{1});
  EXPECT_EQ(t.GetIntegers(1), (std::vector<int64_t>{0, 255}));
  EXPECT_EQ(t.GetIntegers(2), (std::vector<int64_t>{-300}));
  // A stored empty array is a result holding no elements, distinct from the nullopt that string
  // arrays, single integers and absent keys give below.
  EXPECT_EQ(t.GetIntegers(3), std::vector<int64_t>{});
  EXPECT_EQ(t.GetIntegers(4), (std::vector<int64_t>{9007199254740993}));
  // The cast to int makes a failure print the key as a number, since a uint8_t streams as a
  // character.
  for (uint8_t key : {5, 6, 99}) EXPECT_EQ(t.GetIntegers(key), std::nullopt) << int{key};
}

TEST(MessagingTableTest, DebugStringNamesTypes) {
  ParameterTable t;
  t.Set(0, 2);
  t.Set(1, "an");
  t.Set(2, std::vector<int32_t>{1, 2});
  EXPECT_EQ(t.DebugString(), "{0: Int32 2, 1: String \"an\", 2: Int32[] [1, 2]}");
}

}  // namespace
}  // namespace platform::messaging
