// The end of a betting hand: the showdown, the hand names, each winner's result and its pots.
#include <gtest/gtest.h>

#include "core/session/user_infor.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "poker_table_fixture.h"
#include "table/layout_check.h"

namespace games::poker::testing {
namespace {

using I = std::vector<int32_t>;
using L = std::vector<int64_t>;

class KetQuaCuocTest : public PokerTableTest {
 protected:
  // Seats the user and two others at a nine-seat table and starts a hand with 1000 each. No ante
  // is sent, so tests begin with no stacks laid by the start.
  void Hand(EnumGameId game) {
    JoinTable(game, {{kUser, 0}, {200, 1}, {300, 2}}, 9);
    Start({kUser, 200, 300}, {1000, 1000, 1000}, std::nullopt);
    ban().Bet = 100;
  }
  // The arrays run in the order of the uids under key 1, so the first hand type belongs to the
  // user. Cards are a flat number array for Poker and a JSON string for Lieng. Passing no hand
  // types leaves key 5 out of the event altogether.
  void Showdown(platform::messaging::Value cards, std::optional<I> hands = I{4, 1, 0}) {
    ParameterTable p = Keys({{1, I{kUser, 200, 300}},
                             {2, std::move(cards)},
                             {6, int32_t{300}},
                             {7, int32_t{2}},
                             {8, int64_t{700}},
                             {9, int64_t{100}},
                             {10, L{600, 300}}});
    if (hands) p.Set(5, *hands);
    Event(HanhDong::KetThucVanDau, std::move(p));
  }
  // Pots and sharers are read side by side: sharers[i] is how many winners split pots[i]. Key 3 is
  // the balance the winner ends with, 1600 here.
  void Result(int32_t winner, I pots, I sharers) {
    Event(HanhDong::TinhKetQua, Keys({{1, winner},
                                      {2, int64_t{600}},
                                      {3, int64_t{1600}},
                                      {4, I{1, 2, 3, 4, 5}},
                                      {5, int32_t{4}},
                                      {6, pots},
                                      {7, sharers}}));
  }
};

TEST_F(KetQuaCuocTest, HandNamesComeFromTheServersNumbers) {
  using platform::ui::Localize;
  EXPECT_EQ(LayTenKieuBai(0), Localize("BAICAO"));
  EXPECT_EQ(LayTenKieuBai(8), Localize("SANHDONGCHAT"));
  // Numbers outside the known types, above or below, fall to the same name as the top hand.
  EXPECT_EQ(LayTenKieuBai(9), Localize("SANHCHUA"));
  EXPECT_EQ(LayTenKieuBai(-1), Localize("SANHCHUA"));
  // Lieng types below 10 are points put into a format text; 10, 11 and 12 have names of their own.
  EXPECT_EQ(LayTenKieuBaiLieng(7), platform::ui::LocalizeFormat("Diem", {"7"}));
  EXPECT_EQ(LayTenKieuBaiLieng(10), Localize("Anh"));
  EXPECT_EQ(LayTenKieuBaiLieng(11), Localize("Lieng"));
  EXPECT_EQ(LayTenKieuBaiLieng(12), Localize("Sap"));
  // Makes sure the key has a real translation. Otherwise the comparisons above could pass on bare
  // keys.
  EXPECT_NE(Localize("SANHCHUA"), "SANHCHUA");
}

TEST_F(KetQuaCuocTest, APokerShowdownShowsTheCardsAndTheUsersHandName) {
  Hand(EnumGameId::GPoker);
  Showdown(I{1, 2, 3, 4, 5, 6});
  EXPECT_EQ(ban().Status, table::TrangThaiBanChoi::ChuaChoi);
  EXPECT_TRUE(Shown(ban().sptKQ));
  EXPECT_EQ(ban().lblKQ->text(), LayTenKieuBai(4));
  ASSERT_FALSE(ghe(1).ListCards.empty());
  // Six cards for three players are two each, so seat 1 takes the third and fourth numbers, 3 and
  // 4.
  EXPECT_EQ(ghe(1).ListCards[0].Value, 3);
  EXPECT_EQ(ghe(2).Gold, 700);
  EXPECT_EQ(seat(1).trangThaiNguoiChoi, TrangThaiNguoiChoi::NgoiCho);
  // Pot 0 goes to this winner alone and pot 1 is split between two, while the balance shown moves
  // to the winner's new total.
  Result(200, {0, 1}, {1, 2});
  EXPECT_TRUE(ban().DangHienKetQua);
  EXPECT_EQ(ghe(1).Gold, 1600);
  EXPECT_TRUE(Shown(dynamic_cast<BanChoi_Poker&>(ban()).nenWin));
  table::testing::LayoutCheck check(tw.world(), {&ban().object(), &hud().object()});
  check.effects.push_back("lblWinMoney");  // the won amount rises over the seat and fades
  auto overlaps = check.Overlaps();
  EXPECT_TRUE(overlaps.empty()) << table::testing::LayoutCheck::Report(overlaps);
  // The result takes itself down after five seconds with no further event from the server.
  tw.Step(5);
  EXPECT_FALSE(ban().DangHienKetQua);
}

TEST_F(KetQuaCuocTest, APotTakenAloneLosesItsPlateAndASharedOneKeepsIt) {
  Hand(EnumGameId::GPoker);
  Showdown(I{1, 2, 3, 4, 5, 6});
  // Both plates must exist before the result, or the check that one is gone would prove nothing.
  ASSERT_TRUE(ban().chip.PotObject(0));
  ASSERT_TRUE(ban().chip.PotObject(1));
  Result(200, {0, 1}, {1, 2});
  EXPECT_FALSE(ban().chip.PotObject(0));
  EXPECT_TRUE(ban().chip.PotObject(1));
}

TEST_F(KetQuaCuocTest, ShortOrBadShowdownsAreReadAsFarAsTheyGo) {
  Hand(EnumGameId::GPoker);
  Showdown(I{1, 2, 3}, std::nullopt);  // cards for one player and a half, no hand names
  EXPECT_FALSE(Shown(ban().sptKQ));
  EXPECT_TRUE(ghe(2).ListCards.empty());
  // Three pots come with one sharer count, and 7 and -1 name no pot on the table. Such entries
  // must not reach outside the pot arrays.
  Result(200, {0, 7, -1}, {1});  // unequal lengths, pots outside
  Result(999, {0}, {1});          // a winner without a seat
  Event(HanhDong::TinhKetQua, Keys({{1, std::string("x")}}));
  EXPECT_TRUE(ban().DangHienKetQua);
  // Lieng reads its cards from JSON, so one string does not parse at all and the other has a
  // single row for three players. The result that follows must still be shown.
  for (const char* json : {"not json", "{\"LaBaiNguoiChoi\":[[1,2,3]]}"}) {
    Hand(EnumGameId::GLieng);
    Showdown(std::string(json), I{10});
    Result(kUser, {0}, {1});
    EXPECT_TRUE(ban().DangHienKetQua);
  }
}

TEST_F(KetQuaCuocTest, ALiengShowdownShowsEachRowWithItsType) {
  Hand(EnumGameId::GLieng);
  // A row of -1 means no cards to show, so seat 1 stays empty while the seats around it keep their
  // own rows. The types are matched by place as well: seat 2 takes the third one, 12.
  Showdown(std::string("{\"LaBaiNguoiChoi\":[[1,2,3],[-1,-1,-1],[7,8,9]]}"), I{5, 10, 12});
  EXPECT_EQ(ghe(2).ListCards.size(), 3u);
  EXPECT_TRUE(ghe(1).ListCards.empty());
  auto& lieng = dynamic_cast<NguoiChoi_Lieng&>(ghe(2));
  ASSERT_TRUE(lieng.lblDiem);
  EXPECT_EQ(lieng.lblDiem->text(), LayTenKieuBaiLieng(12));
}

}  // namespace
}  // namespace games::poker::testing
