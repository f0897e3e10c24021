// Joining a Tien Len table with a match in progress: the hand, the counts, the finished seats,
// the passes, the board, the owner and the turn come back from the join reply, and what is
// absent or short in it leaves those seats empty.
#include <gtest/gtest.h>

#include "games/tienlen/tien_len_table_fixture.h"
#include "platform/ui/label.h"
#include "table/effects/fill_timer.h"

namespace games::tienlen::testing {
namespace {

class TienLenRestoreTest : public TienLenTest {
 protected:
  // A running match: the user (playing) holds `hand`; A, B and C hold `left`'s entries 1..3.
  ParameterTable Restore(const std::vector<int32_t>& hand, const std::vector<int32_t>& left,
                         int32_t last, const std::vector<int32_t>& board, int32_t turn,
                         int32_t time_left) {
    ParameterTable p = JoinReply({{kUser, 0, TTNC::DangChoi},
                                  {kA, 1, TTNC::DangChoi},
                                  {kB, 2, TTNC::DangChoi},
                                  {kC, 3, TTNC::DangChoi}},
                                 4, kA);
    p.Set(4, uint8_t{0});
    p.Set(16, int32_t{20});
    p.Set(17, time_left);
    p.Set(18, last);
    p.Set(19, turn);
    p.Set(20, hand);
    p.Set(21, left);
    p.Set(23, std::vector<int32_t>{0, 0, 0, 0});
    p.Set(24, board);
    p.Set(25, true);
    p.Set(26, false);
    p.Set(27, std::vector<int32_t>{kB});
    return p;
  }
  void Apply(const ParameterTable& p) {
    Enter();
    Respond(HanhDong::VaoBan, p);
    tw.Step(0.5);
  }
};

TEST_F(TienLenRestoreTest, AMatchComesBackWithHandCountsBoardPassesAndTheTurn) {
  const std::vector<int32_t> hand{0, 5, 10, 15, 16, 21, 26};
  Apply(Restore(hand, {7, 3, 13, 13}, kA, {20, 24, 28, 32, 36}, kUser, 9));
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TTNC::DangChoi);
  EXPECT_EQ(ghe(0).ListCards.size(), 7u);
  EXPECT_EQ(ShownWidgets(0), 7);
  // Laid at the hand's step plus 0.15 / 7 and sorted by value.
  const auto& h = ghe(0).ListCards;
  const auto& a = *ghe(0).ListCardItems[static_cast<size_t>(h[0].Index)];
  const auto& b = *ghe(0).ListCardItems[static_cast<size_t>(h[1].Index)];
  tw.Step(0.5);
  EXPECT_NEAR(b.object().position().x - a.object().position().x, 0.22f + 0.15f / 7, 1e-4);
  EXPECT_EQ(tl().clickedsortcard, 0);
  // A holds 3: the board of 5 comes from A's widgets 3 to 7, starting at -0.16.
  ASSERT_EQ(tl().BoardCardItems.size(), 5u);
  for (size_t j = 0; j < 5; ++j) {
    EXPECT_EQ(tl().BoardCardItems[j].get(), ghe(1).ListCardItems[3 + j].get()) << j;
    EXPECT_NEAR(tl().BoardCardItems[j]->object().position().x, -0.16f + 0.1f * j, 1e-4);
  }
  EXPECT_EQ(ghe(1).SoBaiConLai, 3);
  EXPECT_EQ(ghe(1).CardsUsedCount, 10);
  EXPECT_EQ(ShownWidgets(2), 0) << "the backs go under the badge";
  EXPECT_TRUE(Shown(ghe(2).sprbobai)) << "B passed";
  EXPECT_TRUE(Shown(ghe(1).iconOwner));
  EXPECT_TRUE(tl().AnSoBai);
  EXPECT_FALSE(Shown(ghe(1).gosobai)) << "counts hidden";
  // The user's turn with 9 s left of 20, a board to beat: both buttons.
  EXPECT_EQ(tl().NguoiChoiHienTai.get(), &ghe(0));
  EXPECT_TRUE(Shown(ghe(0).FillTimer));
  EXPECT_TRUE(Shown(tl().btnGambleCards));
  EXPECT_TRUE(Shown(tl().btnSkipTurn));
  EXPECT_TRUE(ghe(0).chedoautonhacbai);
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  // Play goes on.
  Play(kUser, {0}, 1, kA);
  EXPECT_EQ(ghe(0).ListCards.size(), 6u);
}

TEST_F(TienLenRestoreTest, TheRestoreAfterTheLineCameBackClearsTheHandBefore) {
  // A passed and B is acting when the line drops; while it is down the round ends. The restore
  // reaches the same table and names no passes and nobody acting.
  JoinFour();
  StartAndDeal();
  Round(kA);
  Pass(kA, kB);
  ASSERT_TRUE(Shown(ghe(1).sprbobai));
  ASSERT_TRUE(Shown(ghe(2).FillTimer));
  ParameterTable p = Restore({0, 5, 10}, {3, 5, 5, 5}, -1, {}, -1, 0);
  p.Set(27, std::vector<int32_t>{});
  Respond(HanhDong::VaoBan, p);
  tw.Step(0.5);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FALSE(Shown(ghe(i).sprbobai)) << i;
    EXPECT_FALSE(Shown(ghe(i).FillTimer)) << i;
  }
  EXPECT_EQ(ShownWidgets(0), 3);
}

TEST_F(TienLenRestoreTest, TurnEdgeCases) {
  struct Case {
    const char* name;
    std::vector<int32_t> board;
    int32_t turn;
    int32_t time_left;
    bool timer, play, pass;
  };
  const Case cases[] = {
      {"no time left", {20}, kUser, 0, false, false, false},
      {"an empty board", {}, kUser, 9, true, true, false},
      {"another's turn", {20}, kA, 9, false, false, false},
  };
  for (const Case& c : cases) {
    Apply(Restore({0, 5, 10}, {3, 5, 5, 5}, c.board.empty() ? -1 : kA, c.board, c.turn,
                  c.time_left));
    EXPECT_EQ(Shown(ghe(0).FillTimer), c.timer) << c.name;
    EXPECT_EQ(Shown(tl().btnGambleCards), c.play) << c.name;
    EXPECT_EQ(Shown(tl().btnSkipTurn), c.pass) << c.name;
  }
}

TEST_F(TienLenRestoreTest, AbsentOrShortKeysLeaveThoseSeatsEmpty) {
  ParameterTable p = Restore({0, 5, 10}, {3, 5}, -1, {}, kA, 9);
  p.Set(23, std::vector<int32_t>{1});
  p.Erase(27);
  Apply(p);
  EXPECT_EQ(ghe(1).SoBaiConLai, 5);
  EXPECT_EQ(ghe(2).SoBaiConLai, 0) << "no entry of key 21";
  EXPECT_EQ(ShownWidgets(2), 0);
  EXPECT_FALSE(Shown(ghe(2).RemainCardsArea));
  EXPECT_FALSE(Shown(ghe(2).sprbobai));
  EXPECT_TRUE(logs.Contains("", "key 21 shorter"));
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
}

TEST_F(TienLenRestoreTest, CountsOutsideTheHandAndAnEmptyHandWithACountAreHeld) {
  // The user's count says 5 but no hand came; A's count is 40; B's is -2.
  Apply(Restore({}, {5, 40, -2, 13}, -1, {}, kA, 9));
  EXPECT_EQ(ghe(0).SoBaiConLai, 0) << "the hand the server sent is what the user holds";
  EXPECT_EQ(ShownWidgets(0), 0);
  EXPECT_EQ(ghe(1).SoBaiConLai, 13);
  EXPECT_EQ(ghe(2).SoBaiConLai, 0);
  EXPECT_TRUE(logs.Contains("", "card count outside 0..13"));
  EXPECT_TRUE(logs.Contains("", "key 20 does not hold"));
}

TEST_F(TienLenRestoreTest, ABoardBeyondTheLastPlayersWidgetsIsCut) {
  // A holds 11 cards: only widgets 11 and 12 remain for a board of 5.
  Apply(Restore({0}, {1, 11, 13, 13}, kA, {20, 24, 28, 32, 36}, kA, 9));
  EXPECT_EQ(tl().BoardCardItems.size(), 2u);
  EXPECT_EQ(tl().BoardCards.size(), 5u);
  EXPECT_TRUE(logs.Contains("", "board beyond the seat's widgets"));
}

TEST_F(TienLenRestoreTest, AFinishedSeatShowsItsPlaceAndASeatedUserSeesOneInviteSign) {
  ParameterTable p = Restore({0, 5}, {2, 0, 6, 6}, -1, {}, kB, 9);
  p.Set(23, std::vector<int32_t>{0, 1, 0, 0});
  Apply(p);
  EXPECT_FALSE(Shown(ghe(1).RemainCardsArea));

  Enter();
  Join({{kUser, 0}, {kA, 2}});
  EXPECT_EQ(seat(1).trangThaiNguoiChoi, TTNC::MoiChoi);
  EXPECT_EQ(seat(3).trangThaiNguoiChoi, TTNC::TrongKhong);
}

}  // namespace
}  // namespace games::tienlen::testing
