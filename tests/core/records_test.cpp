/*
 * Checks how JSON text becomes configuration and result records, and how a hand-off record is
 * written back to text. ReadJson returns either a value or an error, so the tests check it before
 * they dereference it. They share no state and need neither a context nor a world.
 */
#include <gtest/gtest.h>

#include "core/config/client_config.h"
#include "core/result_records.h"
#include "core/session/user_infor.h"

namespace core {
namespace {

using platform::services::ReadJson;
using platform::services::WriteJson;

TEST(ClientConfigJsonTest, KeysMatchWithoutRegardToCaseAndAbsentKeysStayZero) {
  // The keys are in mixed case on purpose, at the top level and inside nested records, and
  // SomethingNew is an unknown key that must be skipped with all it holds.
  auto config = ReadJson<ClientConfig>(R"({
      "roundtoopenredeem": 5,
      "BATTATCONFIG": {"battatdoithuong": true, "BatTatNapTheCao": true},
      "userfanpagefb": " 123 ",
      "ListVNCardConfigs": [{"CardValue": 10000, "Gold": 9000}, {"cardvalue": 20000, "gold": 18500}],
      "dsmuccuoctaixiu": [100, 200],
      "SomethingNew": {"deep": [1, 2, 3]},
      "SoTienChoiThu": 9007199254740993})");
  ASSERT_TRUE(config) << config.error().ToString();
  EXPECT_EQ(config->RoundToOpenRedeem, 5);
  ASSERT_TRUE(config->BatTatConfig.has_value());
  EXPECT_TRUE(config->BatTatConfig->BatTatDoiThuong);
  EXPECT_TRUE(config->BatTatConfig->BatTatNapTheCao);
  EXPECT_FALSE(config->BatTatConfig->BatTatIap);
  // This is 2^53 + 1, which a double cannot hold; reading it through one would give
  // 9007199254740992.
  EXPECT_EQ(config->SoTienChoiThu, 9007199254740993);  // 64-bit exact
  EXPECT_EQ(config->DsMucCuocTaiXiu, (std::vector<std::int64_t>{100, 200}));

  // Only the VN operator is offered, with its two denominations in the listed order.
  EXPECT_EQ(config->CardList(NhaMangNap::VT), nullptr);
  EXPECT_EQ(config->CardList(NhaMangNap::MB), nullptr);
  const auto* vn = config->CardList(NhaMangNap::VN);
  ASSERT_NE(vn, nullptr);
  ASSERT_EQ(vn->size(), 2u);
  EXPECT_EQ((*vn)[0].CardValue, 10000);
  EXPECT_EQ((*vn)[1].Gold, 18500);

  // Absent keys: zero values, no records, no lists.
  EXPECT_FALSE(config->BattatKhoiDongGame.has_value());
  EXPECT_FALSE(config->VqmmConfig.has_value());
  EXPECT_EQ(config->PhanTramTruSaiThe, 0);
  EXPECT_EQ(config->Website, "");

  // The page id came in as " 123 ", so the blanks must be gone by the time the link is built. The
  // second argument is the link used when the id is empty.
  EXPECT_EQ(SupportChatLink(config->SupportPageId(false), "fb-messenger://user-thread/4"),
            "fb-messenger://user-thread/123");
  EXPECT_EQ(SupportChatLink(config->SupportPageId(true), "fb-messenger://user-thread/4"),
            "fb-messenger://user-thread/4");  // UserFanPagePro is empty: the fixed page
  // With neither an id nor a fixed page, the bare prefix is left, not an empty text.
  EXPECT_EQ(SupportChatLink("", ""), "fb-messenger://user-thread/");
}

TEST(ClientConfigJsonTest, NullIsAcceptedForTextsListsAndRecordsOnly) {
  auto ok = ReadJson<ClientConfig>(
      R"({"Website": null, "BattatKhoiDongGame": null, "ListMBCardConfigs": null,
          "VqmmConfig": {"GiaMuaLuot": 1000, "DsGiaiThuong": null}})");
  ASSERT_TRUE(ok) << ok.error().ToString();
  EXPECT_EQ(ok->Website, "");
  EXPECT_FALSE(ok->BattatKhoiDongGame.has_value());
  EXPECT_FALSE(ok->ListMBCardConfigs.has_value());
  ASSERT_TRUE(ok->VqmmConfig.has_value());
  EXPECT_FALSE(ok->VqmmConfig->DsGiaiThuong.has_value());

  // Each text breaks one rule: null for a number, null for a nested flag, text for a number, a
  // fraction for an integer, no JSON at all, and an array where an object is due. One bad member
  // fails the whole read.
  for (const char* text :
       {R"({"RoundToOpenRedeem": null})", R"({"BatTatConfig": {"BatTatIap": null}})",
        R"({"PhanTramTruSaiThe": "x"})", R"({"RoundToOpenRedeem": 1.5})", "not json", "[1, 2]"}) {
    EXPECT_FALSE(ReadJson<ClientConfig>(text)) << text;
  }
}

// Member names in JSON match without regard to case, unlike EnumFromName, which turns down "xapba"
// for XapBa.
TEST(ClientConfigJsonTest, EnumerationsByNumberOrMemberName) {
  auto config = ReadJson<ClientConfig>(
      R"({"ListConfigLinkLoadAsset": [{"GameID": 20, "Link": "a"}, {"GameID": "gbaccarat"}]})");
  ASSERT_TRUE(config) << config.error().ToString();
  ASSERT_TRUE(config->ListConfigLinkLoadAsset.has_value());
  EXPECT_EQ((*config->ListConfigLinkLoadAsset)[0].GameID, EnumGameId::GPhom);
  EXPECT_EQ((*config->ListConfigLinkLoadAsset)[1].GameID, EnumGameId::GBaccarat);
}

// The first argument is the threshold for the third, and reaching it is enough: 4 of 5 is closed,
// 5 of 5 is open. A true flag opens it at any count, as does a threshold of 0.
TEST(UserInforTest, OpenExchangeTest) {
  EXPECT_FALSE(UserInfor::KiemTraMoDoiThuong(5, false, 4));
  EXPECT_TRUE(UserInfor::KiemTraMoDoiThuong(5, false, 5));
  EXPECT_TRUE(UserInfor::KiemTraMoDoiThuong(5, true, 0));
  EXPECT_TRUE(UserInfor::KiemTraMoDoiThuong(0, false, 0));
}

TEST(ResultRecordsTest, SpotLists) {
  auto xoc_dia = ReadJson<std::vector<KetQuaCuaXocDia>>(
      R"([{"CuaKq": 4, "DsIdThangCua": [7, 9], "IdNguoiTraCua": -1}])");
  ASSERT_TRUE(xoc_dia) << xoc_dia.error().ToString();
  ASSERT_EQ(xoc_dia->size(), 1u);
  EXPECT_EQ((*xoc_dia)[0].CuaKq, Cua::Chan);
  EXPECT_EQ((*xoc_dia)[0].DsIdThangCua, (std::vector<std::int32_t>{7, 9}));
  EXPECT_EQ((*xoc_dia)[0].IdNguoiTraCua, -1);  // the house pays

  auto none = ReadJson<std::vector<KetQuaCuaBauCua>>("[]");
  // This tests that the read succeeded, not that the list has entries: an empty array is a valid
  // result.
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());

  auto baccarat = ReadJson<std::vector<KetQuaCuaBaccarat>>(R"([{"cuakq": "Tie"}])");
  ASSERT_TRUE(baccarat);
  EXPECT_EQ((*baccarat)[0].CuaKq, CuaBaccarat::Tie);
}

TEST(ResultRecordsTest, CardListsKeepThePlayersOrder) {
  auto cards = ReadJson<DsLaBaiNguoiChoi>(R"({"LaBaiNguoiChoi": [[1, 2, 3], [], [51]]})");
  ASSERT_TRUE(cards);
  ASSERT_EQ(cards->LaBaiNguoiChoi.size(), 3u);
  EXPECT_EQ(cards->LaBaiNguoiChoi[0], (std::vector<std::int32_t>{1, 2, 3}));
  // An empty hand keeps its place. Dropping it would move the third player's card 51 to index 1
  // and give it to the wrong player.
  EXPECT_TRUE(cards->LaBaiNguoiChoi[1].empty());
  EXPECT_EQ(cards->LaBaiNguoiChoi[2], (std::vector<std::int32_t>{51}));
}

TEST(ResultRecordsTest, HandOffTextIsCompactInDeclaredOrder) {
  ExtraIntentString extra;
  extra.GameServerAddress = "10.0.0.5:4530";
  extra.GameServerAppId = "QUIB";
  extra.LoginToken = "tok\"en";
  extra.kieuDangNhap = KieuDangNhap::Guest;
  // The order is that of the declaration, so LoginToken comes first although it was set third. The
  // unset Devicesid is written as null instead of being left out, the enumeration goes out as its
  // number, and the quote inside the token is escaped.
  EXPECT_EQ(
      WriteJson(extra),
      R"({"LoginToken":"tok\"en","GameServerAddress":"10.0.0.5:4530","GameServerAppId":"QUIB",)"
      R"("Devicesid":null,"kieuDangNhap":2})");
}

}  // namespace
}  // namespace core
