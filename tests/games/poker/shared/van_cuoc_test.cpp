// The betting hand: the deal, the bet responses, the new rounds and Poker's board, on the stepped
// clock.
#include <gtest/gtest.h>

#include <limits>

#include "core/session/user_infor.h"
#include "games/poker/poker_table_fixture.h"
#include "platform/ui/label.h"
#include "table/card/item_la_bai.h"
#include "table/drawn_boxes.h"
#include "table/effects/fill_timer.h"

namespace games::poker::testing {
namespace {

using table::testing::Cmd;
using I = std::vector<int32_t>;

// The helpers build server messages as numbered keys, and a key's meaning depends on the game and
// the message. In a bet response the next player is key 6 at Poker and 3 at Lieng, the amount to
// call is 8 or 5, and the allowed actions are 16 or 12. Key 1 is the code: 0 fold, 1 check, 2
// call, 5 the deal.
class VanCuocTest : public PokerTableTest {
 protected:
  // A hand of four at a table of bet 100; the user is seated first.
  void Hand(EnumGameId game) {
    JoinTable(game, {{kUser, 0}, {200, 1}, {300, 2}, {400, 3}}, 9);
    // Bet is set after the start but before any deal, since the deal response carries no blind
    // amounts and they are worked out from Bet.
    Start({kUser, 200, 300, 400}, {1000, 1000, 1000, 1000}, std::nullopt);
    ban().Bet = 100;
  }
  // Key 5 names the small blind (300, seat 2) and key 4 the big blind (400, seat 3), so with a bet
  // of 100 the seats post 100 and 200. Key 16 offers call and raise; `next` gets the turn once the
  // cards are out.
  void PokerDeal(I cards = {12, 25}, int32_t next = kUser) {
    Respond(HanhDong::DatCuoc, Keys({{1, int32_t{5}},
                                     {2, cards},
                                     {3, int32_t{200}},
                                     {4, int32_t{400}},
                                     {5, int32_t{300}},
                                     {6, next},
                                     {7, int32_t{15}},
                                     {8, int64_t{200}},
                                     {16, I{2, 3}},
                                     {18, I{200, 300, 400, kUser}}}));
  }
  // The same code 5 as Poker's deal, but without blinds, with the keys moved and check and raise
  // offered instead of call and raise.
  void LiengDeal(I cards = {1, 2, 3}) {
    Respond(HanhDong::DatCuoc, Keys({{1, int32_t{5}},
                                     {2, cards},
                                     {3, kUser},
                                     {4, int32_t{15}},
                                     {5, int64_t{0}},
                                     {12, I{1, 3}},
                                     {14, I{200, 300, 400, kUser}},
                                     {15, int32_t{11}}}));
  }
  // A new round also reports the action that closed the last one: here player 200 called 200 and
  // has 800 left. Key 16 offers check and raise, so the tests recognise the user's turn by
  // btnCheck.
  void PokerRound(std::optional<I> board, int32_t next = kUser) {
    ParameterTable p = Keys({{1, int32_t{2}},
                             {6, next},
                             {7, int32_t{15}},
                             {10, int32_t{200}},
                             {11, int64_t{800}},
                             {13, int64_t{200}},
                             {16, I{1, 3}},
                             {17, std::vector<int64_t>{800}}});
    // No board leaves key 15 out altogether, which differs from a board of -1 places: without the
    // key the cards on the table stay and no deal delays the turn.
    if (board) p.Set(15, *board);
    Event(HanhDong::BDVongChoiMoi, std::move(p));
  }
  // A seat may have no timer, which counts as not running.
  bool TurnRunning(size_t i) { return seat(i).FillTimer && seat(i).FillTimer->running(); }
  BanChoi_Poker& poker() { return dynamic_cast<BanChoi_Poker&>(ban()); }
  std::vector<table::testing::DrawnBox> Boxes(const platform::engine::Object& root) {
    return table::testing::DrawnBoxesUnder(tw.world(), root);
  }
  // `at` throws on an index past the board instead of reading outside it.
  table::ItemLaBai& board(size_t i) { return *poker().BoardCardItems.at(i); }
};

TEST_F(VanCuocTest, APokerDealPostsTheBlindsAndTheTurnFollowsTheCards) {
  Hand(EnumGameId::GPoker);
  PokerDeal();
  EXPECT_EQ(ghe(2).lblName->text(), "Small Blind");
  EXPECT_EQ(ghe(2).betRound, 100);
  // The blind moves from the balance to the round's bet: 1000 - 100 leaves 900 here, and 1000 -
  // 200 leaves 800 at the big blind.
  EXPECT_EQ(ghe(2).Gold, 900);
  EXPECT_EQ(ghe(3).lblName->text(), "Big Blind");
  EXPECT_EQ(ghe(3).betRound, 200);
  EXPECT_EQ(ghe(3).Gold, 800);
  // The reply's pump took 0.5 s: 2 passes of 4 cards, 0.2 s each, begin the turn at 1.6 s.
  tw.Step(0.8);
  // 0.5 + 0.8 = 1.3 s, still inside the deal; the next 0.3 s reaches the 1.6 s at which the turn
  // begins.
  EXPECT_FALSE(Shown(ban().btnFold));
  tw.Step(0.3);
  EXPECT_TRUE(Shown(ban().btnFold));
  EXPECT_TRUE(Shown(ban().btnCall));
  EXPECT_FALSE(Shown(ban().btnCheck));
  EXPECT_TRUE(TurnRunning(0));
  EXPECT_EQ(ghe(0).ListCardItems.size() >= 2 && ghe(0).ListCardItems[1]->object().active_self(),
            true);
  // The other players' cards are kept in BaiNho, the user's own in ListCardItems, so each needs
  // its own check.
  EXPECT_TRUE(ghe(1).BaiNho[1] && ghe(1).BaiNho[1]->object().active_self());
  ExpectLaidOut("at the deal");
  // Mid-play: the flop on the board, the round's bets gathered into the pot.
  PokerRound(I{10, 20, 30, -1, -1});
  tw.Step(2);
  ExpectLaidOut("at the flop");
  // Poker's showdown cards are one flat list, two for each player of key 1 in the same order: 12
  // and 25 for the user, 1 and 2 for player 200. Lieng sends rows in a JSON text instead.
  Event(HanhDong::KetThucVanDau, Keys({{1, I{kUser, 200}},
                                       {2, I{12, 25, 1, 2}},
                                       {5, I{4, 1}},
                                       {6, int32_t{300}},
                                       {7, int32_t{2}},
                                       {8, int64_t{700}},
                                       {9, int64_t{100}},
                                       {10, std::vector<int64_t>{800}}}));
  Event(HanhDong::TinhKetQua, Keys({{1, kUser},
                                    {2, int64_t{800}},
                                    {3, int64_t{1600}},
                                    {4, I{12, 25, 10, 20, 30}},
                                    {5, int32_t{4}},
                                    {6, I{0}},
                                    {7, I{1}}}));
  ExpectLaidOut("at the result");
  tw.Step(1.5);
  ExpectLaidOut("with the win amount standing");
}

// The blinds come from the table bet, the server's: a big blind past 64 bits is not posted, and a
// balance that cannot lose its blind keeps its amount instead of wrapping.
TEST_F(VanCuocTest, BlindsThatDoNotFitArePostedAsFarAsTheyFit) {
  Hand(EnumGameId::GPoker);
  // The small blind is 2^62 and fits; the big blind would be 2^63, one more than int64_t holds.
  ban().Bet = int64_t{1} << 62;
  // Set after Hand, whose start gives out the balances, and before the deal that posts the blinds.
  // Taking 2^62 from this balance would pass the lowest int64_t, so the bet is shown while the
  // balance stays.
  ghe(2).Gold = std::numeric_limits<int64_t>::min() + 5;
  PokerDeal();
  EXPECT_EQ(ghe(2).lblName->text(), "Small Blind");
  EXPECT_EQ(ghe(2).betRound, int64_t{1} << 62);
  EXPECT_EQ(ghe(2).Gold, std::numeric_limits<int64_t>::min() + 5);
  EXPECT_NE(ghe(3).lblName->text(), "Big Blind");
  EXPECT_EQ(ghe(3).betRound, 0);
  EXPECT_EQ(ghe(3).Gold, 1000);
}
TEST_F(VanCuocTest, ALiengDealTakesThreePassesAndShowsTheHandType) {
  Hand(EnumGameId::GLieng);
  LiengDeal();
  // Three passes of 4 cards at 0.2 s take 2.4 s. With the 0.5 s of the response's pump this step
  // ends at 2.2 s, and the next one reaches 2.4 s.
  tw.Step(1.7);
  EXPECT_FALSE(Shown(ban().btnFold));
  tw.Step(0.2);
  EXPECT_TRUE(Shown(ban().btnFold));
  EXPECT_TRUE(ghe(1).BaiNho[2] && ghe(1).BaiNho[2]->object().active_self());
}

// The Lieng hand as a player sees it: the ante on every seat and the deal, the user's call, the
// showdown. The chips stand beside the bet amounts and off every seat's name and balance.
TEST_F(VanCuocTest, NothingCoversASeatThroughALiengHand) {
  // Hand is not used here because it starts without an ante; this test passes 100 to Start, so
  // that the ante chips are on the table when the layout is checked.
  JoinTable(EnumGameId::GLieng, {{kUser, 0}, {200, 1}, {300, 2}, {400, 3}}, 9);
  ban().Bet = 100;
  Start({kUser, 200, 300, 400}, {1000, 1000, 1000, 1000}, int64_t{100});
  // A name as long as a guest's, which reaches the ante chip's place beside it.
  dynamic_cast<NguoiChoi_Lieng&>(ghe(0)).SetUserName("Khách 1001");
  tw.Step(1.5);
  ExpectLaidOut("at the ante");
  LiengDeal();
  tw.Step(2);
  ExpectLaidOut("at the deal");
  // The user's turn: the quick bets lie whole inside the window.
  auto& lieng = dynamic_cast<BanChoi_Lieng&>(ban());
  // Asserted first because the loop dereferences the panel, and a hidden one could leave no boxes
  // to check, so the loop would pass without testing anything.
  ASSERT_TRUE(lieng.CuocNhanh && lieng.CuocNhanh->active_in_hierarchy());
  for (const auto& box : Boxes(*lieng.CuocNhanh)) {
    EXPECT_TRUE(box.x0 >= 0 && box.x1 <= 1280) << box.path << " " << box.x0 << ".." << box.x1;
  }
  // The user's call: code 2 with the user in key 7, and the turn passing to player 200 in key 3.
  Respond(HanhDong::DatCuoc, Keys({{1, int32_t{2}},
                                   {3, int32_t{200}},
                                   {4, int32_t{15}},
                                   {5, int64_t{0}},
                                   {7, kUser},
                                   {8, int64_t{800}},
                                   {10, int64_t{200}},
                                   {12, I{1, 3}}}));
  tw.Step(1);
  ExpectLaidOut("mid-play");
  Event(HanhDong::KetThucVanDau, Keys({{1, I{kUser, 200}},
                                       {2, std::string(R"({"LaBaiNguoiChoi":[[1,2,3],[7,8,9]]})")},
                                       {5, I{11, 7}},
                                       {6, int32_t{300}},
                                       {7, int32_t{1}},
                                       {8, int64_t{700}},
                                       {9, int64_t{100}},
                                       {10, std::vector<int64_t>{800}}}));
  Event(HanhDong::TinhKetQua, Keys({{1, kUser},
                                    {2, int64_t{800}},
                                    {3, int64_t{1500}},
                                    {5, int32_t{11}},
                                    {6, I{0}},
                                    {7, I{1}}}));
  ExpectLaidOut("at the result");
  tw.Step(1.5);
  ExpectLaidOut("with the win amount standing");
}

TEST_F(VanCuocTest, OwnCardsShortOrMissingDealWhatThereIs) {
  for (EnumGameId game : {EnumGameId::GPoker, EnumGameId::GLieng}) {
    // None, too few and too many cards: in each case the turn must still begin. Six passes of 4
    // cards would take 4.8 s, more than the 3.5 s that go by here, so the bar also shows that
    // surplus cards do not lengthen the deal.
    for (const I& cards : {I{}, I{7}, I{1, 2, 3, 4, 5, 6}}) {
      Hand(game);
      game == EnumGameId::GPoker ? PokerDeal(cards) : LiengDeal(cards);
      tw.Step(3);
      EXPECT_TRUE(Shown(ban().btnFold)) << cards.size();
    }
  }
}

TEST_F(VanCuocTest, ACodeOfSixOnlyStopsTheTurn) {
  Hand(EnumGameId::GPoker);
  PokerDeal();
  tw.Step(2);
  // Without a running clock here, the check after the response would prove nothing.
  ASSERT_TRUE(TurnRunning(0));
  // Key 6 names player 200 as next, but with code 6 it is not applied: the turn stays the user's
  // and his bar stays up, with only the clock stopped.
  Respond(HanhDong::DatCuoc, Keys({{1, int32_t{6}}, {6, int32_t{200}}}));
  EXPECT_FALSE(TurnRunning(0));
  EXPECT_EQ(ban().IdNguoiDenLuot, kUser);
  EXPECT_TRUE(Shown(ban().btnFold));
}

TEST_F(VanCuocTest, ChecksAndCallsPerGame) {
  struct Case {
    EnumGameId game;
    int32_t code;
    int64_t round_after;
    int64_t to_call_after;
  };
  // Poker's check clears the round bet; Lieng's changes the text only; a Lieng call leaves the
  // slider's minimum at one bet.
  for (const Case& c :
       {Case{EnumGameId::GPoker, 1, 0, 300}, Case{EnumGameId::GLieng, 1, 200, 300},
        Case{EnumGameId::GLieng, 2, 200, 0}, Case{EnumGameId::GPoker, 2, 200, 300}}) {
    Hand(c.game);
    // A bet already standing makes the difference visible: Poker's check clears it to 0 and
    // Lieng's leaves 200. After a call of 200 it is still 200, not 400, so the response's bet is
    // not added to it.
    ghe(1).betRound = 200;
    const bool poker = c.game == EnumGameId::GPoker;
    ParameterTable p = Keys({{1, c.code}});
    p.Set(poker ? 16 : 12, I{1, 2});
    p.Set(poker ? 8 : 5, int64_t{300});
    p.Set(poker ? 6 : 3, kUser);
    p.Set(poker ? 11 : 8, int64_t{700});
    p.Set(poker ? 13 : 10, int64_t{200});
    p.Set(poker ? 10 : 7, int32_t{200});
    Respond(HanhDong::DatCuoc, std::move(p));
    SCOPED_TRACE(static_cast<int>(c.game) * 10 + c.code);
    EXPECT_EQ(ghe(1).betRound, c.round_after);
    EXPECT_EQ(ban().tientheocuoc, c.to_call_after);
    // The balance is the one the response gives, not 1000 less the bet of 200.
    EXPECT_EQ(ghe(1).Gold, 700);
    // No step is needed: outside a deal the turn begins with the response itself.
    EXPECT_TRUE(Shown(ban().btnCheck));
  }
}

TEST_F(VanCuocTest, TheUsersFoldGreysTheCardsAndHidesTheBar) {
  Hand(EnumGameId::GPoker);
  PokerDeal();
  tw.Step(2);
  ASSERT_TRUE(ghe(0).ListCardItems[0]->object().active_self());
  // A fold names its player in key 14, where a check or call uses key 10.
  Respond(HanhDong::DatCuoc, Keys({{1, int32_t{0}},
                                   {6, int32_t{200}},
                                   {14, kUser},
                                   {7, int32_t{15}},
                                   {8, int64_t{200}},
                                   {16, I{2}}}));
  EXPECT_FALSE(Shown(ban().btnFold));
  EXPECT_EQ(seat(0).trangThaiNguoiChoi, TrangThaiNguoiChoi::NgoiCho);
  ASSERT_FALSE(ghe(0).ListCardItems.empty());
  // Folded cards stay on the table; only the bar goes.
  EXPECT_TRUE(ghe(0).ListCardItems[0]->object().active_self());
  EXPECT_TRUE(TurnRunning(1));
}

TEST_F(VanCuocTest, TheBoardDealsNewCardsAndTheTurnWaitsForThem) {
  Hand(EnumGameId::GPoker);
  PokerDeal();
  tw.Step(2);
  PokerRound(I{10, 20, 30, -1, -1});
  // The wait is 0.6 s for each newly dealt card: 1.8 s for the flop's three, and 0.6 s for the
  // single card of the next round. Cards already on the board add nothing.
  EXPECT_FLOAT_EQ(poker().ThoiGianChoChuyenLuot, 1.8f);
  tw.Step(1.2);  // 0.5 s passed in the event's pump
  EXPECT_FALSE(Shown(ban().btnCheck));
  tw.Step(0.2);
  EXPECT_TRUE(Shown(ban().btnCheck));
  EXPECT_FLOAT_EQ(board(2).object().local_position().x, 0);
  // The pot stands above the board, off the cards' top edge.
  ASSERT_TRUE(ban().chip.PotObject(0));
  const auto pot = Boxes(*ban().chip.PotObject(0));
  ASSERT_FALSE(pot.empty());
  for (size_t i = 0; i < 3; ++i) {
    for (const auto& card : Boxes(board(i).object())) {
      for (const auto& part : pot) EXPECT_LE(part.Overlap(card), 6) << part.path << " " << i;
    }
  }
  // The next round deals the fourth card alone.
  PokerRound(I{10, 20, 30, 40, -1});
  EXPECT_FLOAT_EQ(poker().ThoiGianChoChuyenLuot, 0.6f);
  // A bet response during the board cancels the pending turn; its own turn applies.
  Respond(HanhDong::DatCuoc, Keys({{1, int32_t{1}},
                                   {16, I{2}},
                                   {8, int64_t{0}},
                                   {6, int32_t{200}},
                                   {11, int64_t{800}},
                                   {13, int64_t{0}},
                                   {7, int32_t{15}},
                                   {10, kUser}}));
  // Longer than the 0.6 s wait, so a pending turn that had survived the response would have shown
  // the user's bar by now.
  tw.Step(1);
  EXPECT_FALSE(Shown(ban().btnCheck));
  EXPECT_TRUE(TurnRunning(1));
}

TEST_F(VanCuocTest, ANewHandStopsTheDealAndThePendingTurn) {
  Hand(EnumGameId::GPoker);
  PokerDeal();
  Start({kUser, 200, 300, 400}, {1000, 1000, 1000, 1000}, std::nullopt);
  // With the deal's turn due at 1.6 s and the round's at 1.8 s, 2 s is enough for either to show
  // the bar if the new hand had not cancelled it.
  tw.Step(2);
  EXPECT_FALSE(Shown(ban().btnFold));
  PokerRound(I{10, 20, 30, -1, -1});
  Start({kUser, 200, 300, 400}, {1000, 1000, 1000, 1000}, std::nullopt);
  tw.Step(2);
  EXPECT_FALSE(Shown(ban().btnCheck));
}

TEST_F(VanCuocTest, HiddenPlacesTakeNoPlaceAndABoardIsCutAtFive) {
  Hand(EnumGameId::GPoker);
  PokerRound(I{-1, 11, -1, -1, -1});
  tw.Step(1);
  EXPECT_FALSE(board(0).object().active_self());
  // Card 11 is second in the list but stands at -160, the first place, because the -1 before it is
  // skipped. In a full flop the third card stands at 0.
  EXPECT_FLOAT_EQ(board(1).object().local_position().x, -160);
  PokerRound(I{1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(poker().DsBaiTrenBan.size(), 5u);
  // Without a board the cards stay and the turn starts at once.
  PokerRound(std::nullopt);
  EXPECT_EQ(poker().DsBaiTrenBan.size(), 5u);
  // A single pump and no step: with no cards to deal there is no wait before the turn.
  Pump();
  EXPECT_TRUE(Shown(ban().btnCheck));
}

}  // namespace
}  // namespace games::poker::testing
