/*
 * Reads JSON into structs and writes it back, checking which inputs are accepted, which fail and
 * where the error is said to be. The records at hand name their fields through CASINO_JSON_FIELDS;
 * ReadJson fills such a record or returns an error with a path, and WriteJson puts its fields out
 * in the order named. Several tests feed the writer's output back to the reader, so the two must
 * agree on nulls, escapes and number formats.
 */
#include "platform/services/json_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::services {
namespace {

// Has no name table, so it is read and written as a number; the name "Guest" is refused.
enum class Kind : uint8_t { TaiKhoan = 0, Facebook = 1, Guest = 2 };

enum class Spot : uint8_t { Tham = 0, Trang = 1, Xiu = 2 };
constexpr std::array<std::pair<std::string_view, Spot>, 3> kSpotNames{
    {{"Tham", Spot::Tham}, {"Trang", Spot::Trang}, {"Xiu", Spot::Xiu}}};
// The argument's value is unused: its type lets overload resolution, through argument-dependent
// lookup, find the table. The function therefore belongs in the same namespace as Spot.
constexpr const auto& JsonEnumNames(Spot) { return kSpotNames; }

struct Switches {
  bool BatTatDoiThuong = false;
  bool BatTatIap = false;
  CASINO_JSON_FIELDS(Switches, BatTatDoiThuong, BatTatIap)
};

struct Card {
  int64_t CardValue = 0;
  int64_t Gold = 0;
  CASINO_JSON_FIELDS(Card, CardValue, Gold)
};

// Has a field of each sort the reader handles: integers of several widths, a double, texts, nested
// records, lists and enumerations. Some sorts appear both plain and optional, because null and a
// missing key leave a plain field at its default but an optional one without a value.
struct Config {
  int64_t RoundToOpenRedeem = 0;
  int32_t PhanTramTruSaiThe = 0;
  // Read as a number from 0 to 255, not as a character.
  uint8_t KenhThanhToan = 0;
  double Ratio = 0;
  std::string Website;
  std::optional<std::string> FbAppId;
  std::optional<Switches> BatTatConfig;
  Switches Plain;
  std::vector<Card> ListVNCardConfigs;
  std::optional<std::vector<int64_t>> DsMucCuocTaiXiu;
  std::vector<std::vector<int>> LaBaiNguoiChoi;
  Kind kieuDangNhap = Kind::TaiKhoan;
  Spot CuaKq = Spot::Tham;
  CASINO_JSON_FIELDS(Config, RoundToOpenRedeem, PhanTramTruSaiThe, KenhThanhToan, Ratio, Website,
                     FbAppId, BatTatConfig, Plain, ListVNCardConfigs, DsMucCuocTaiXiu,
                     LaBaiNguoiChoi, kieuDangNhap, CuaKq)
};

TEST(JsonRecordTest, KeysMatchWithoutCaseAndUnknownKeysAreIgnored) {
  // The keys differ from the fields in case in both directions, and an unknown key is skipped
  // together with everything nested in it.
  auto c = ReadJson<Config>(
      R"({"roundtoopenredeem":7,"WEBSITE":"x.vn","batTatConfig":{"BATTATIAP":true},)"
      R"("Unknown":{"deep":[1,2,{"a":null}]},"listvncardconfigs":[{"cardvalue":10000,"gold":9000},)"
      R"({"CardValue":20000,"Gold":18000,"Extra":"ignored"}]})");
  ASSERT_TRUE(c) << c.error().ToString();
  EXPECT_EQ(c->RoundToOpenRedeem, 7);
  EXPECT_EQ(c->Website, "x.vn");
  ASSERT_TRUE(c->BatTatConfig);
  EXPECT_TRUE(c->BatTatConfig->BatTatIap);
  EXPECT_FALSE(c->BatTatConfig->BatTatDoiThuong);
  ASSERT_EQ(c->ListVNCardConfigs.size(), 2u);
  EXPECT_EQ(c->ListVNCardConfigs[0].CardValue, 10000);
  EXPECT_EQ(c->ListVNCardConfigs[1].Gold, 18000);
}

// Two fields that differ only in case, so matching without case can't tell them apart.
struct TwoCases {
  int a = 0;
  int A = 0;
  CASINO_JSON_FIELDS(TwoCases, a, A)
};

TEST(JsonRecordTest, ExactSpellingPicksTheFieldAndTheLastKeyWins) {
  // "A" comes first in the text while a is declared first, so neither position nor a match without
  // case would give this result.
  auto t = ReadJson<TwoCases>(R"({"A":1,"a":2})");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->a, 2);
  EXPECT_EQ(t->A, 1);
  // Both spellings lead to the same field, and the later value, 2, replaces the 1.
  auto d = ReadJson<Config>(R"({"RoundToOpenRedeem":1,"ROUNDTOOPENREDEEM":2})");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->RoundToOpenRedeem, 2);
}

TEST(JsonRecordTest, AbsentKeysLeaveZeroValues) {
  auto c = ReadJson<Config>("{}");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->RoundToOpenRedeem, 0);
  // A plain text ends up empty, while the optional one below has no value at all, so only the
  // latter can show that the key was missing.
  EXPECT_EQ(c->Website, "");
  EXPECT_FALSE(c->FbAppId);
  EXPECT_FALSE(c->BatTatConfig);
  EXPECT_FALSE(c->DsMucCuocTaiXiu);
  EXPECT_TRUE(c->ListVNCardConfigs.empty());
  EXPECT_EQ(c->kieuDangNhap, Kind::TaiKhoan);
}

TEST(JsonRecordTest, NullIsAcceptedForTextsListsAndRecordsOnly) {
  auto c = ReadJson<Config>(
      R"({"Website":null,"FbAppId":null,"BatTatConfig":null,"Plain":null,)"
      R"("ListVNCardConfigs":null,"DsMucCuocTaiXiu":null,"LaBaiNguoiChoi":[null,[1]]})");
  ASSERT_TRUE(c) << c.error().ToString();
  EXPECT_EQ(c->Website, "");
  EXPECT_FALSE(c->FbAppId);
  EXPECT_FALSE(c->BatTatConfig);
  EXPECT_FALSE(c->DsMucCuocTaiXiu);
  // A null inside a list still counts as an element and becomes an empty inner list, so the size
  // is 2 and not 1.
  ASSERT_EQ(c->LaBaiNguoiChoi.size(), 2u);
  EXPECT_TRUE(c->LaBaiNguoiChoi[0].empty());

  struct Case {
    const char* text;
    const char* path;
  };
  // Numbers and enumerations refuse null, also inside an optional list or record that may itself
  // be null. The error's path starts at $ and counts list elements from 0, so the null in [1,null]
  // is at [1].
  for (const Case& bad :
       {Case{R"({"RoundToOpenRedeem":null})", "$.RoundToOpenRedeem"},
        Case{R"({"BatTatConfig":{"BatTatIap":null}})", "$.BatTatConfig.BatTatIap"},
        Case{R"({"kieuDangNhap":null})", "$.kieuDangNhap"}, Case{R"({"Ratio":null})", "$.Ratio"},
        Case{R"({"DsMucCuocTaiXiu":[1,null]})", "$.DsMucCuocTaiXiu[1]"},
        Case{R"({"ListVNCardConfigs":[{},{"Gold":null}]})", "$.ListVNCardConfigs[1].Gold"}}) {
    auto r = ReadJson<Config>(bad.text);
    ASSERT_FALSE(r) << bad.text;
    EXPECT_EQ(r.error().path, bad.path) << bad.text;
  }
}

TEST(JsonRecordTest, SixtyFourBitIntegersStayExact) {
  // 2^53 + 1 is the first integer a double cannot hold.
  auto c = ReadJson<Config>(R"({"RoundToOpenRedeem":9007199254740993})");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->RoundToOpenRedeem, 9007199254740993LL);
  EXPECT_EQ(WriteJson(*c).find("9007199254740993") != std::string::npos, true);

  auto lo = ReadJson<std::vector<int64_t>>("[-9223372036854775808,9223372036854775807]");
  ASSERT_TRUE(lo);
  EXPECT_EQ((*lo)[0], INT64_MIN);
  EXPECT_EQ((*lo)[1], INT64_MAX);
  EXPECT_EQ(WriteJson(*lo), "[-9223372036854775808,9223372036854775807]");

  // Twice the signed range, so unsigned values can't pass through int64_t on the way.
  auto big = ReadJson<std::vector<uint64_t>>("[18446744073709551615]");
  ASSERT_TRUE(big);
  EXPECT_EQ((*big)[0], UINT64_MAX);
}

TEST(JsonRecordTest, NumbersOutOfRangeOrWithFractionsFail) {
  // The numbers lie just outside their types: 2147483648 is one past int32_t, 256 and -1 miss
  // uint8_t on either side, and 300 does not fit the one byte under Kind. The rest have the wrong
  // type, such as 1 for a bool or "5" for a number.
  for (const char* bad : {R"({"PhanTramTruSaiThe":2147483648})", R"({"KenhThanhToan":256})",
                          R"({"KenhThanhToan":-1})", R"({"RoundToOpenRedeem":9223372036854775808})",
                          R"({"RoundToOpenRedeem":1.5})", R"({"RoundToOpenRedeem":"5"})",
                          R"({"BatTatConfig":{"BatTatIap":1}})", R"({"kieuDangNhap":300})",
                          R"({"Website":{}})", R"({"ListVNCardConfigs":{}})"}) {
    EXPECT_FALSE(ReadJson<Config>(bad)) << bad;
  }
  // 5.0 has a decimal point but no fraction, so an integer field takes it; a double takes a whole
  // number as well.
  auto whole = ReadJson<Config>(R"({"RoundToOpenRedeem":5.0,"Ratio":3})");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->RoundToOpenRedeem, 5);
  EXPECT_EQ(whole->Ratio, 3.0);
}

TEST(JsonRecordTest, EnumerationsAsNumbersAndNamesWhereGiven) {
  // Names match without case, as keys do: "xiu" finds "Xiu".
  auto c = ReadJson<Config>(R"({"kieuDangNhap":2,"CuaKq":"xiu"})");
  ASSERT_TRUE(c) << c.error().ToString();
  EXPECT_EQ(c->kieuDangNhap, Kind::Guest);
  EXPECT_EQ(c->CuaKq, Spot::Xiu);
  EXPECT_FALSE(ReadJson<Config>(R"({"kieuDangNhap":"Guest"})"));  // no name table
  // A name missing from the table is an error and does not fall back to the value 0.
  EXPECT_FALSE(ReadJson<Config>(R"({"CuaKq":"Bau"})"));
}

TEST(JsonRecordTest, TextFieldTakesNumbersAsTheirText) {
  // This works in one direction only: a text field takes a bare number or bool, but a number field
  // refuses "5".
  auto c = ReadJson<Config>(R"({"Website":123,"FbAppId":true})");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Website, "123");
  EXPECT_EQ(*c->FbAppId, "true");
}

TEST(JsonRecordTest, InvalidTextFails) {
  // The whole input has to be a single value, so a second record or a stray letter after the first
  // fails, while white space around it is fine.
  for (const char* bad : {"", "{", "{} {}", "[1,]", "{'a':1}", "nul", "{\"a\":1} x"}) {
    auto r = ReadJson<Config>(bad);
    EXPECT_FALSE(r) << bad;
  }
  EXPECT_FALSE(ReadJson<Config>("[]"));  // a list where a record is wanted
  EXPECT_TRUE(ReadJson<Config>(" \n{}\t"));
}

TEST(JsonRecordTest, ListsOfRecordsAtTheTop) {
  // A list can be the outermost value, and its records follow the same key rules, as "gold" shows.
  auto spots = ReadJson<std::vector<Card>>(R"([{"CardValue":-1,"gold":3}])");
  ASSERT_TRUE(spots);
  ASSERT_EQ(spots->size(), 1u);
  EXPECT_EQ((*spots)[0].CardValue, -1);
  auto empty = ReadJson<std::vector<Card>>("[]");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  auto nested = ReadJson<Config>(R"({"LaBaiNguoiChoi":[[1,2],[],[51]]})");
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested->LaBaiNguoiChoi, (std::vector<std::vector<int>>{{1, 2}, {}, {51}}));
}

struct HandOff {
  std::optional<std::string> LoginToken;
  std::optional<std::string> GameServerAddress;
  std::optional<std::string> GameServerAppId;
  std::optional<std::string> Devicesid;
  Kind kieuDangNhap = Kind::TaiKhoan;
  CASINO_JSON_FIELDS(HandOff, LoginToken, GameServerAddress, GameServerAppId, Devicesid,
                     kieuDangNhap)
};

// A field without a value keeps its key and is written as null, so the output has the same keys
// whatever is set. Letters outside ASCII are written as they are, not as escapes.
TEST(JsonRecordTest, WriterIsCompactInDeclaredOrderWithNullForNoValue) {
  HandOff h;
  h.LoginToken = "t\"1";
  h.GameServerAddress = "10.0.0.1:4530";
  h.Devicesid = "Đức";
  h.kieuDangNhap = Kind::Guest;
  EXPECT_EQ(WriteJson(h),
            R"({"LoginToken":"t\"1","GameServerAddress":"10.0.0.1:4530","GameServerAppId":null,)"
            R"("Devicesid":"Đức","kieuDangNhap":2})");
  auto back = ReadJson<HandOff>(WriteJson(h));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->LoginToken, h.LoginToken);
  EXPECT_FALSE(back->GameServerAppId);
  EXPECT_EQ(back->kieuDangNhap, Kind::Guest);
}

TEST(JsonRecordTest, WriterEscapesTextsAndReplacesInvalidUtf8) {
  JsonWriter w;
  // The length is given by hand and counts bytes: Đ takes 2 and ứ 3, which makes 18 in all. Change
  // it along with the literal, or the text is cut short or read past its end.
  w.String(std::string("a\"b\\c\n\t\x01\x1f/Đức\xFFz", 18));
  EXPECT_EQ(w.text(), R"("a\"b\\c\n\t\u0001\u001f/Đức\ufffdz")");
  auto back = ReadJson<std::string>(w.text());
  ASSERT_TRUE(back);
  // The replaced byte does not come back: reading gives the character U+FFFD in its place.
  EXPECT_EQ(*back, "a\"b\\c\n\t\x01\x1f/Đức\uFFFDz");
}

TEST(JsonRecordTest, WriterRoundTripsNestedRecordsAndFloats) {
  Config c;
  c.Ratio = 0.1;
  c.BatTatConfig = Switches{true, false};
  c.ListVNCardConfigs = {{10000, 9000}};
  // A list that is present but empty is written as [], distinct from the null of an absent one.
  c.DsMucCuocTaiXiu = std::vector<int64_t>{};
  std::string text = WriteJson(c);
  // The comma in the search text pins the end of the number, so 0.1000000000000000055 would not
  // match.
  EXPECT_NE(text.find(R"("Ratio":0.1,)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("BatTatConfig":{"BatTatDoiThuong":true,"BatTatIap":false})"),
            std::string::npos);
  EXPECT_NE(text.find(R"("DsMucCuocTaiXiu":[])"), std::string::npos);
  EXPECT_EQ(text.find(' '), std::string::npos);
  auto back = ReadJson<Config>(text);
  ASSERT_TRUE(back);
  // Comparing the text written a second time checks all the listed fields at once.
  EXPECT_EQ(WriteJson(*back), text);

  Config inf;
  // JSON has no way to write infinity, so null stands in for it. Such a record can't be read back,
  // since Ratio refuses null.
  inf.Ratio = std::numeric_limits<double>::infinity();
  EXPECT_NE(WriteJson(inf).find(R"("Ratio":null)"), std::string::npos);
}

}  // namespace
}  // namespace platform::services
