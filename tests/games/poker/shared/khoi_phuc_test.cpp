// Joining a betting hand in progress: the join reply's hand rebuilt at Poker, Lieng and Xi To,
// read as far as bad input allows, and play going on with the next bet response.
#include <gtest/gtest.h>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "games/poker/poker_table_fixture.h"
#include "platform/engine/log.h"
#include "platform/ui/label.h"
#include "table/card/item_la_bai.h"
#include "table/effects/fill_timer.h"

namespace games::poker::testing {
namespace {

using I = std::vector<int32_t>;
using L = std::vector<int64_t>;
constexpr auto kPlaying = TrangThaiNguoiChoi::DangChoi;

class KhoiPhucTest : public PokerTableTest {
 protected:
  // A join into a running hand of four at a table of bet 100, the user first; `extra` the
  // game's hand keys.
  void JoinRunning(EnumGameId game, ParameterTable extra) {
    EnterGame(game);
    ParameterTable p = JoinReply({{kUser, 0, kPlaying}, {200, 1, kPlaying}, {300, 2, kPlaying},
                                  {400, 3, kPlaying}},
                                 game == EnumGameId::GXiTo ? 5 : 9);
    p.Set(4, uint8_t{0});
    p.Set(5, static_cast<uint8_t>(game));
    for (uint8_t key = 16; key < 40; ++key) {
      if (const auto* v = extra.Find(key)) p.Set(key, *v);
    }
    Respond(HanhDong::VaoBan, std::move(p));
  }
  bool TurnRunning(size_t i) { return seat(i).FillTimer && seat(i).FillTimer->running(); }
};

TEST_F(KhoiPhucTest, APokerHandBeforeTheFlopShowsTheBlindsTheCardsAndTheRunningTurn) {
  JoinRunning(EnumGameId::GPoker, Keys({{16, int32_t{15}},
                                        {17, int32_t{9}},
                                        {19, kUser},
                                        {20, I{12, 25}},
                                        {23, I{-1, -1, -1, -1, -1}},
                                        {24, int64_t{100}},
                                        {25, int32_t{200}},
                                        {26, int32_t{400}},
                                        {27, int32_t{300}},
                                        {28, L{0}},
                                        {29, L{0, 0, 100, 200}},
                                        {30, I{-1, -1, -1, -1}},
                                        {31, I{2, 3}},
                                        {33, int64_t{200}}}));
  EXPECT_TRUE(ban().object().active_in_hierarchy());
  EXPECT_EQ(ghe(2).lblName->text(), "Small Blind");
  EXPECT_EQ(ghe(2).betRound, 100);
  EXPECT_EQ(ghe(3).lblName->text(), "Big Blind");
  EXPECT_EQ(ghe(3).betRound, 200);
  EXPECT_EQ(ghe(0).ListCards.size(), 2u);
  EXPECT_TRUE(Shown(ban().btnCall));
  EXPECT_TRUE(TurnRunning(0));
  EXPECT_EQ(ban().tientheocuoc, 200);
  // Play goes on with the next bet response.
  Respond(HanhDong::DatCuoc, Keys({{1, int32_t{2}}, {6, int32_t{200}}, {7, int32_t{15}},
                                   {8, int64_t{0}}, {10, kUser}, {11, int64_t{800}},
                                   {13, int64_t{200}}, {16, I{1, 3}}}));
  EXPECT_FALSE(Shown(ban().btnCall));
  EXPECT_TRUE(TurnRunning(1));
}

TEST_F(KhoiPhucTest, ALiengHandWithBetsAndAFoldedPlayer) {
  JoinRunning(EnumGameId::GLieng,
              Keys({{16, int32_t{15}},
                    {17, int32_t{5}},
                    {19, int32_t{300}},
                    {20, I{1, 2, 3}},
                    {23, L{400}},
                    {24, L{100, 0, 300, 100}},
                    {25, I{2, 0, 3, 1}},
                    {26, I{1, 3}},
                    {27, std::string(R"({"LaBaiNguoiChoi":[[-1],[-1],[-1],[-1]]})")},
                    {29, int32_t{11}},
                    {30, int64_t{200}}}));
  EXPECT_EQ(ghe(0).betRound, 100);
  EXPECT_EQ(ghe(0).ListCards.size(), 3u);
  EXPECT_EQ(seat(1).trangThaiNguoiChoi, TrangThaiNguoiChoi::NgoiCho);
  EXPECT_TRUE(Shown(ghe(1).sprBoBai));
  EXPECT_EQ(ghe(2).betRound, 300);
  EXPECT_TRUE(TurnRunning(2));
  EXPECT_FALSE(Shown(ban().btnCall));  // the turn is another player's
  // The clock runs from the seconds left (5 of 15), not from the whole turn.
  tw.Step(5.5);
  EXPECT_FALSE(TurnRunning(2));
}

TEST_F(KhoiPhucTest, AXiToHandWhereTheUserFoldedGreysTheCardsAndHidesTheBar) {
  JoinRunning(EnumGameId::GXiTo,
              Keys({{16, int32_t{15}},
                    {17, int32_t{5}},
                    {19, int32_t{200}},
                    {20, I{12, 25, 30}},
                    {23, L{600}},
                    {24, L{0, 200, 200, 0}},
                    {25, I{0, 3, 2, -1}},
                    {26, I{1, 3}},
                    {27, std::string(R"({"LaBaiNguoiChoi":[[12,25,30],[-1,7,8],[-1,9,10],[-1,11,13]]})")},
                    {28, int32_t{12}},
                    {30, int64_t{0}}}));
  EXPECT_EQ(seat(0).trangThaiNguoiChoi, TrangThaiNguoiChoi::NgoiCho);
  ASSERT_EQ(ghe(0).ListCards.size(), 3u);
  for (const auto& card : ghe(0).ListCardItems) {
    if (card && card->object().active_self()) {
      EXPECT_LT(card->Background->color().r, 0.9f);
    }
  }
  EXPECT_FALSE(Shown(ban().btnFold));
  EXPECT_EQ(ghe(1).ListCards.size(), 3u);
  EXPECT_EQ(ghe(1).betRound, 200);
  EXPECT_EQ(ghe(1).lblName->text(), "P");  // the player to act shows his name
  EXPECT_EQ(ghe(2).lblName->text(), "Theo tố");
  EXPECT_FALSE(Shown(dynamic_cast<BanChoi_XiTo&>(ban()).panelTayBai));
}

// The card rows of a restored hand come with the join (9): a text that does not decode is logged
// under the join, and neither it nor a join without the rows logs the end of a hand (46).
TEST_F(KhoiPhucTest, UnreadableCardRowsAreLoggedUnderTheJoin) {
  for (EnumGameId game : {EnumGameId::GXiTo, EnumGameId::GLieng}) {
    for (bool text : {true, false}) {
      platform::ResetLogOnce();
      platform::ScopedLogCapture log;
      ParameterTable keys = Keys({{19, int32_t{200}}});
      if (text) keys.Set(27, std::string("{oops"));
      JoinRunning(game, std::move(keys));
      SCOPED_TRACE(::testing::Message() << static_cast<int>(game) << (text ? " text" : " none"));
      EXPECT_EQ(log.Contains("", "tag 9: card rows that do not decode"), text);
      EXPECT_FALSE(log.Contains("", "tag 46"));
    }
  }
}

TEST_F(KhoiPhucTest, BadHandKeysAreReadAsFarAsTheyGoAndTheJoinEnds) {
  struct Case {
    EnumGameId game;
    ParameterTable keys;
  };
  const Case cases[] = {
      // A board of seven, actions shorter than the players, bets of another type.
      {EnumGameId::GPoker, Keys({{19, kUser}, {17, int32_t{3}}, {23, I{1, 2, 3, 4, 5, 6, 7}},
                                 {29, std::string("x")}, {30, I{1}}, {31, I{1}}})},
      // Card rows that do not decode, pots of another type.
      {EnumGameId::GLieng, Keys({{19, int32_t{999}}, {23, std::string("x")}, {24, L{1}},
                                 {25, I{1, 2, 3, 4, 5}}, {27, std::string("{oops")}})},
      // Own cards empty, a short card list, a hole card of another type.
      {EnumGameId::GXiTo, Keys({{20, I{}}, {27, std::string(R"({"LaBaiNguoiChoi":[[1]]})")},
                                {28, std::string("x")}, {24, L{1, 2}}, {25, I{1, 2}}})},
  };
  for (const Case& c : cases) {
    JoinRunning(c.game, c.keys);
    EXPECT_TRUE(ban().object().active_in_hierarchy()) << static_cast<int>(c.game);
    EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan) << static_cast<int>(c.game);
  }
}

}  // namespace
}  // namespace games::poker::testing
