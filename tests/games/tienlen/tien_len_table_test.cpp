// The Tien Len table through the dispatcher: the seat build, the deal, the user's taps and plays,
// passes, other players' plays, chops, results and instant wins, and what malformed server input
// leaves on the table.
#include <gtest/gtest.h>

#include "games/tienlen/tien_len_table_fixture.h"
#include "platform/localization/localization.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/effects/fill_timer.h"

namespace games::tienlen::testing {
namespace {

using table::ItemLaBai;

// Plays hands of Tien Len against a table fed with server messages, then reads back its widgets,
// seat fields, sent requests, toasts and log lines. A hand runs in a fixed order: join, round
// start, deal, turn, plays and passes, end, settlement. Animated results show only after the tween
// clock is stepped, so a check placed before a step sees the state in between. After a four-player
// join the user sits at index 0 and A, B and C at 1 to 3. Card numbers rise by rank in fours, so 0
// to 3 are the threes and 20 to 23 the eights.
class TienLenTableTest : public TienLenTest {
 protected:
  // The end of a four-player hand, A showing the three cards it still held.
  void EndHand() {
    // Keys 1 to 4 are parallel arrays: entry i of each belongs to the uid at i in key 4, so the
    // hand {1, 2, 3} at index 1 is A's.
    Event(HanhDong::KetThucVanDau,
          Keys({{1, std::vector<std::vector<int32_t>>{{}, {1, 2, 3}, {}, {}}},
                {2, std::vector<uint8_t>{1, 2, 3, 5}},
                {3, std::vector<int32_t>{1, 0, 0, 0}},
                {4, std::vector<int32_t>{kUser, kA, kB, kC}},
                {5, uint8_t{0}}}));
  }
  // Its settlement: the user 800 (-200), A 1,300 (+300), B 1,000, C 900 (-100).
  void SettleHand() {
    // Balances in key 1 and changes in key 3 are matched to the uids in key 6 by index.
    Event(HanhDong::TinhKetQua, Keys({{1, std::vector<int64_t>{800, 1300, 1000, 900}},
                                      {3, std::vector<int64_t>{-200, 300, 0, -100}},
                                      {6, std::vector<int32_t>{kUser, kA, kB, kC}}}));
  }
};

TEST_F(TienLenTableTest, EverySeatHoldsExactlyItsThirteenWidgetsAcrossBuilds) {
  JoinFour();
  // Joining again with two and then three players leaves seats empty, yet the checks below cover
  // all four: a seat keeps its widgets with or without a player.
  Join({{kUser, 0}, {kA, 1}}, 4);
  Join({{kUser, 0}, {kA, 1}, {kB, 2}}, 4);
  auto* area = Find("Scene_Main/Camera/TLMN_Board/ListCardsArea");
  ASSERT_NE(area, nullptr);
  // Four seats of thirteen widgets make 52. Counting the area's children would also catch widgets
  // left behind by an earlier build.
  EXPECT_EQ(area->child_count(), 52) << "no widget made by a later build";
  std::set<ItemLaBai*> all;
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_EQ(ghe(i).ListCardItems.size(), 13u) << i;
    for (const auto& w : ghe(i).ListCardItems) all.insert(w.get());
    EXPECT_EQ(ghe(i).banTLMN.get(), &tl());
  }
  EXPECT_EQ(all.size(), 52u) << "no widget shared by two seats";
}

TEST_F(TienLenTableTest, TheDealLaysThirteenFacesSortedAndCountsTheOthersToThirteen) {
  JoinFour();
  const std::vector<int32_t> uids{kUser, kA, kB, kC};
  Event(HanhDong::BDGame, Keys({{1, uids}, {2, false}}));
  EXPECT_EQ(seat(0).object().local_position(), (platform::engine::Vec3{-550, -170, 0}));
  std::vector<int32_t> shuffled = Hand();
  std::reverse(shuffled.begin(), shuffled.end());
  Respond(HanhDong::ChiaBai, Keys({{1, shuffled}, {2, uids}}));
  tw.Step(1);
  const std::string mid = ghe(1).lblRemainCards->text();
  // After one second the deal is still running. std::stoi throws on text without a number, so the
  // badge must already show a count here.
  EXPECT_LT(std::stoi(mid), 13) << "the badge counts up during the deal";
  tw.Step(5);
  EXPECT_EQ(ShownWidgets(0), 13);
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(ghe(i).lblRemainCards->text(), "13") << i;
    EXPECT_TRUE(Shown(ghe(i).RemainCardsArea)) << i;
    EXPECT_EQ(ShownWidgets(i), 0) << "the backs vanish into the badge";
  }
  EXPECT_FALSE(Shown(ghe(0).RemainCardsArea));
  // Sorted by value, laid left to right at the hand's step.
  const auto& hand = ghe(0).ListCards;
  ASSERT_EQ(hand.size(), 13u);
  for (size_t p = 1; p < hand.size(); ++p) {
    // Strictly less, so a card dealt twice would fail here as well as a wrong order.
    EXPECT_LT(hand[p - 1].Value, hand[p].Value);
    // The sorted position and the widget slot are different things: Index leads from a card to its
    // widget, so neighbours on screen must be looked up through it.
    const auto& a = *ghe(0).ListCardItems[static_cast<size_t>(hand[p - 1].Index)];
    const auto& b = *ghe(0).ListCardItems[static_cast<size_t>(hand[p].Index)];
    EXPECT_NEAR(b.object().position().x - a.object().position().x, 0.22f, 1e-4);
    EXPECT_EQ(b.Background->sprite_name(), hand[p].SpriteName());
    EXPECT_FALSE(b.Opened) << "dealt cards can be picked";
  }
  EXPECT_EQ(tl().clickedsortcard, 0);
  EXPECT_TRUE(Shown(tl().btnSortCards));
}

// Thirteen good cards plus 77, -1, 1 and 2 make seventeen entries. Bad numbers have to be skipped
// without using up a widget, and the surplus at the end dropped, so that exactly thirteen cards
// remain.
TEST_F(TienLenTableTest, AHandLongerThanTheWidgetsOrWithBadNumbersIsCut) {
  JoinFour();
  std::vector<int32_t> hand = Hand();
  hand.insert(hand.begin() + 2, 77);
  hand.insert(hand.begin(), -1);
  hand.push_back(1);
  hand.push_back(2);
  StartAndDeal(hand);
  EXPECT_EQ(ghe(0).ListCards.size(), 13u);
  EXPECT_EQ(ShownWidgets(0), 13);
  EXPECT_TRUE(logs.Contains("", "card number -1 skipped"));
  EXPECT_TRUE(logs.Contains("", "widgets; the rest skipped"));
}

TEST_F(TienLenTableTest, SortCycleAndTapsOutsideTheTurnToggleSingleCards) {
  JoinFour();
  StartAndDeal();
  // The deal leaves the counter at 0. Three clicks go through 1 and 2 back to 0, and the fourth
  // shows that the cycle starts over.
  const int32_t order[] = {1, 2, 0, 1};
  for (int32_t expected : order) {
    tl().onSortCardClick();
    EXPECT_EQ(tl().clickedsortcard, expected);
  }
  // Nobody acts yet: taps toggle single cards.
  TapCard(5);
  TapCard(10);
  EXPECT_EQ(Selected().size(), 2u);
  TapCard(5);
  EXPECT_EQ(Selected(), std::vector<int32_t>{10});
}

TEST_F(TienLenTableTest, OnTheUsersTurnATapSelectsWhatBeatsTheBoard) {
  JoinFour();
  StartAndDeal();
  Round(kA);
  Play(kA, {17}, 1, kUser);  // the seven of clubs
  EXPECT_TRUE(Shown(tl().btnGambleCards));
  EXPECT_TRUE(Shown(tl().btnSkipTurn));
  // A tap on the eight picks the eight alone (a single beats a single).
  TapCard(21);
  EXPECT_EQ(Selected(), std::vector<int32_t>{21});
  tl().onGambleCardsClick();
  EXPECT_EQ(SentCards(), std::vector<int32_t>{21});

  // An illegal selection: a lower card. Nothing is sent and the selection stays.
  const int sent = CountSent(Cmd(HanhDong::DanhBai));
  // Takes the eight out of the selection, so that the next tap can be checked as picking the three
  // alone.
  ghe(0).BoChonBai({});
  TapCard(0);  // suggestions find nothing that holds the three: it is picked alone
  EXPECT_EQ(Selected(), std::vector<int32_t>{0});
  tl().onGambleCardsClick();
  // Compared with the count taken before the click, because the legal play of the eight has
  // already been sent once.
  EXPECT_EQ(CountSent(Cmd(HanhDong::DanhBai)), sent);
  ASSERT_FALSE(toasts->shown.empty());
  EXPECT_EQ(toasts->shown.back(), platform::ui::Localize("baikhonghople"));
  EXPECT_EQ(Selected(), std::vector<int32_t>{0});

  // The refusal of a lead shows its toast.
  Respond(HanhDong::DanhBai, ParameterTable{}, 2);
  // The reply carries no parameters, so the toast is chosen from the return code 2 alone.
  EXPECT_EQ(toasts->shown.back(), platform::ui::Localize("batdaugamedanhbainhonhat"));
}

TEST_F(TienLenTableTest, OnAFreeLeadASecondTapCompletesTheCombination) {
  JoinFour();
  // A hand with a straight 3-4-5.
  StartAndDeal({0, 4, 8, 13, 18, 22, 27, 31, 36, 41, 45, 49, 51});
  Round(kUser);
  EXPECT_TRUE(Shown(tl().btnGambleCards));
  EXPECT_FALSE(Shown(tl().btnSkipTurn)) << "a round start shows the play button alone";
  TapCard(0);
  EXPECT_EQ(Selected(), std::vector<int32_t>{0});
  TapCard(4);
  const auto picked = Selected();
  // The run in this hand goes on past the five: 13, 18, 22, 27 and 31 are the six to the ten, and
  // the jack is missing. The pick may therefore hold three to eight cards, and only the lower
  // bound is checked.
  EXPECT_GE(picked.size(), 3u) << "the straight from the three";
  tl().onGambleCardsClick();
  EXPECT_EQ(SentCards(), picked) << "values in hand order";
}

TEST_F(TienLenTableTest, TheUsersPlayLeavesTheHandForTheBoardAndTheRestIsSortedAgain) {
  JoinFour();
  StartAndDeal();
  Round(kUser);
  // 36 is not in the hand: skipped with a log line, the rest played.
  Play(kUser, {5, 36}, 1, kA);
  // One card leaves the hand, 13 - 1 = 12. The board's two lists must also hold one entry each, so
  // the unknown 36 reaches neither.
  EXPECT_EQ(ghe(0).ListCards.size(), 12u);
  ASSERT_EQ(tl().BoardCardItems.size(), 1u);
  EXPECT_TRUE(tl().BoardCardItems[0]->Opened) << "a played card takes no tap";
  EXPECT_EQ(tl().BoardCards.size(), 1u);
  EXPECT_TRUE(logs.Contains("", "hand does not hold"));
  tw.Step(1);
  // 12 cards: the step grows by 0.15 / 12.
  const auto& hand = ghe(0).ListCards;
  const auto& a = *ghe(0).ListCardItems[static_cast<size_t>(hand[0].Index)];
  const auto& b = *ghe(0).ListCardItems[static_cast<size_t>(hand[1].Index)];
  // 0.15 / 12 is 0.0125, so the cards lie 0.2325 apart, against 0.22 for the full thirteen.
  EXPECT_NEAR(b.object().position().x - a.object().position().x, 0.22f + 0.15f / 12, 1e-4);
  EXPECT_FALSE(Shown(tl().btnGambleCards));
}

TEST_F(TienLenTableTest, AnotherPlayersStraightComesFromTheBadgeAndCountsDown) {
  JoinFour();
  StartAndDeal();
  Round(kA);
  // The 5 names the kind of play, a straight, and not its length: a straight of three cards is
  // sent with 5 too. The last argument is the uid to act next.
  Play(kA, {8, 12, 16, 20, 24}, 5, kB);
  ASSERT_EQ(tl().BoardCardItems.size(), 5u);
  EXPECT_EQ(ghe(1).SoBaiConLai, 8);
  EXPECT_EQ(ghe(1).lblRemainCards->text(), "8");
  tw.Step(1);
  for (size_t j = 0; j < 5; ++j) {
    // The pointers are compared because the board borrows the seat's own widgets, from slot 0
    // upwards, and makes none of its own.
    EXPECT_EQ(tl().BoardCardItems[j].get(), ghe(1).ListCardItems[j].get());
    // Five cards run from -0.16 to 0.24 in steps of 0.1.
    EXPECT_NEAR(tl().BoardCardItems[j]->object().position().x, -0.16f + 0.1f * j, 1e-4);
  }
  // A pair on top of two earlier pairs: the oldest fade and go.
  Play(kB, {28, 29}, 2, kC);
  Play(kC, {32, 33}, 2, kA);
  // Three plays were made, 5 + 2 + 2 cards. Only the two latest stay on the board, which leaves
  // the four cards of the pairs.
  EXPECT_EQ(tl().BoardCardItems.size(), 4u);
  tw.Step(1.2);
  for (size_t j = 0; j < 5; ++j) EXPECT_FALSE(Shown(ghe(1).ListCardItems[j])) << j;
}

TEST_F(TienLenTableTest, ARoundStartRightAfterAPlayStillHidesTheFadingCards) {
  JoinFour();
  StartAndDeal();
  Round(kA);
  // Straight to the table, with no frame between: A's card fades and waits to be hidden when
  // the round starts, which stops the waiting routine.
  auto play = [&](int32_t who, int32_t card, int32_t next) {
    // Calling the handler directly avoids the frames that the dispatcher helpers let pass. With
    // them the fade could finish before the round starts, and the case would not be met.
    tl().Event_DanhBai(
        {200, Keys({{1, who}, {2, std::vector<int32_t>{card}}, {3, uint8_t{1}}, {4, next}})});
  };
  // It takes three plays to push A's card off the board, since the two latest stay.
  play(kA, 8, kB);
  play(kB, 12, kC);
  play(kC, 20, kA);
  tl().Event_BatDauVongChoiMoi({200, Keys({{1, kC}, {2, int32_t{15}}})});
  tw.Step(1.2);
  EXPECT_EQ(ShownWidgets(1), 0);
  EXPECT_EQ(ShownWidgets(2), 0);
  EXPECT_EQ(ShownWidgets(3), 0);
  // The list of outgoing cards must end up empty even though the routine that would have hidden
  // them was stopped.
  EXPECT_TRUE(tl().listcardcu.empty());
}

TEST_F(TienLenTableTest, APlayBeyondTheWidgetsOrByAUidWithoutASeatDrawsNothing) {
  JoinFour();
  StartAndDeal();
  Round(kA);
  Play(55, {8, 12, 16}, 5, kA);
  // BoardCards holds the cards as data and BoardCardItems the widgets drawn for them, so the two
  // may differ in size when a play cannot be drawn.
  EXPECT_EQ(tl().BoardCards.size(), 3u) << "the board still holds the play";
  EXPECT_TRUE(tl().BoardCardItems.empty());
  EXPECT_TRUE(logs.Contains("", "without a seat"));
  // With 11 of 13 widgets used, two are left for a play of three cards: two are drawn and the
  // third is logged.
  ghe(1).CardsUsedCount = 11;
  Play(kA, {20, 24, 28}, 5, kB);
  EXPECT_EQ(tl().BoardCardItems.size(), 2u);
  // The number of cards left stops at 0 and does not become 13 - 11 - 3 = -1.
  EXPECT_EQ(ghe(1).SoBaiConLai, 0);
  EXPECT_TRUE(logs.Contains("", "past the seat's widgets"));
}

TEST_F(TienLenTableTest, PassesMarkTheSeatAndTheUsersPassHidesTheButtons) {
  JoinFour();
  StartAndDeal();
  Round(kA);
  Play(kA, {50}, 1, kUser);
  tl().onSkipTurnClick();
  EXPECT_EQ(CountSent(Cmd(HanhDong::BoLuot)), 1);
  // The buttons go on the click itself. The server's pass arrives only below, so a second tap in
  // between finds nothing to press.
  EXPECT_FALSE(Shown(tl().btnGambleCards));
  EXPECT_FALSE(Shown(tl().btnSkipTurn));
  Pass(kUser, kB);
  EXPECT_TRUE(Shown(ghe(0).sprbobai));
  // A next uid of -1 names nobody, and B's pass is still marked.
  Pass(kB, -1);
  EXPECT_TRUE(Shown(ghe(2).sprbobai));
  Round(kA);
  for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(Shown(ghe(i).sprbobai)) << i;
  EXPECT_TRUE(tl().BoardCards.empty());
}

TEST_F(TienLenTableTest, ATurnForAUidWithoutASeatLeavesNoTimerRunning) {
  JoinFour();
  StartAndDeal();
  Round(kA);
  // Makes sure that A's timer was running, since otherwise the loop below would pass without
  // proving anything.
  ASSERT_TRUE(Shown(ghe(1).FillTimer));
  // A passes and the server names 55, who has no seat: nobody shown is acting.
  Pass(kA, 55);
  for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(Shown(ghe(i).FillTimer)) << i;
  // The current player must be cleared too, not left pointing at A, who has just passed.
  EXPECT_EQ(tl().NguoiChoiHienTai.get(), nullptr);
  EXPECT_FALSE(Shown(tl().btnGambleCards));
}

TEST_F(TienLenTableTest, ChopLabelsAndTheSettlement) {
  JoinFour();
  StartAndDeal();
  Round(kB);
  Play(kB, {48}, 1, kA);
  // A four of a kind without a chop count: the yellow notice.
  Play(kA, {20, 21, 22, 23}, 4, kC);
  EXPECT_TRUE(Shown(tl().lblThongBao));
  EXPECT_EQ(tl().lblThongBao->text(), platform::ui::Localize("TuQuy"));
  // With a chop: the seat's label and the big chop name.
  Play(kC, {24, 25, 26, 27}, 4, kA, 1);
  // C sits at index 3. The final argument of the play is the chop count: 1 gives the ChatBai label
  // and 2, in the next play, ChatDe.
  EXPECT_TRUE(Shown(ghe(3).lblThongBao));
  EXPECT_EQ(ghe(3).lblThongBao->text(), platform::ui::Localize("ChatBai"));
  EXPECT_TRUE(Shown(tl().lblCardType));
  EXPECT_EQ(tl().lblCardType->text(), platform::ui::Localize("TLMNTUQUY"));
  Play(kA, {28, 29, 30, 31}, 4, kC, 2);
  EXPECT_EQ(ghe(1).lblThongBao->text(), platform::ui::Localize("ChatDe"));

  // Key 3 is the new balance of the uid in key 1 and key 4 that of the uid in key 2, so A ends on
  // 5,000 and C on 700.
  Event(HanhDong::TinhKQVongDacBiet,
        Keys({{1, kA}, {2, kC}, {3, int64_t{5000}}, {4, int64_t{700}}, {5, int64_t{300}},
              {6, int64_t{300}}}));
  tw.Step(5);
  EXPECT_EQ(ghe(1).Gold, 5000);
  EXPECT_EQ(ghe(3).Gold, 700);
}

TEST_F(TienLenTableTest, ResultsShowNoticeBannerBalancesThenTheWaitingState) {
  // A owns the table, so the user's waiting state offers the ready button; an owner gets the start
  // button instead.
  JoinFour(kA);
  StartAndDeal();
  EndHand();
  EXPECT_EQ(tl().lblThongBao->text(), platform::ui::Localize("thoihai"));
  EXPECT_EQ(ShownWidgets(1), 3) << "the cards A still held, face up";
  EXPECT_FALSE(Shown(tl().btnSortCards));
  SettleHand();
  // The user's own balance is set as soon as the message is handled, while the seats' Gold is read
  // only after the animation has had time to run.
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 800);
  tw.Step(1.2);
  EXPECT_EQ(ghe(1).Gold, 1300);
  tw.Step(2);
  // By now 3.2 seconds have passed since the settlement. A's cards are gone and the seats wait,
  // but the notice is only checked as hidden two seconds later.
  EXPECT_EQ(ShownWidgets(1), 0);
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TTNC::NgoiCho);
  EXPECT_EQ(board().Status, table::TrangThaiBanChoi::ChuaChoi);
  EXPECT_TRUE(Shown(hud().btnReady)) << "the waiting state";
  tw.Step(2);
  EXPECT_FALSE(Shown(tl().lblThongBao));
}

TEST_F(TienLenTableTest, AWatcherTheServerDealsInStaysAWatcher) {
  // The user watches (no seat); the server names it among the players and deals it a hand.
  Enter();
  // Seat 0 stays empty and the user is not in the list, which makes it a watcher. Being named in
  // the later uid lists must not change that.
  Join({{kA, 1}, {kB, 2}, {kC, 3}}, 4, kA);
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TTNC::DungXem);
  const std::vector<int32_t> uids{kUser, kA, kB, kC};
  Event(HanhDong::BDGame, Keys({{1, uids}, {2, false}}));
  Respond(HanhDong::ChiaBai, Keys({{1, Hand()}, {2, uids}}));
  tw.Step(6);
  EXPECT_FALSE(Shown(tl().btnSortCards));
  EndHand();
  SettleHand();
  tw.Step(6);
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TTNC::DungXem);
  EXPECT_FALSE(Shown(hud().btnReady)) << "no ready button for a table the user never sat at";
  EXPECT_FALSE(Shown(hud().btnStart));
}

TEST_F(TienLenTableTest, TurnsNamingAWatcherShowItNoButtons) {
  Enter();
  Join({{kA, 1}, {kB, 2}, {kC, 3}}, 4, kA);
  const std::vector<int32_t> uids{kA, kB, kC};
  Event(HanhDong::BDGame, Keys({{1, uids}, {2, false}}));
  Respond(HanhDong::ChiaBai, Keys({{1, Hand()}, {2, uids}}));
  tw.Step(6);
  // A round start, a play and a pass can each hand over the turn, so each has to check that the
  // user is seated before showing buttons.
  Round(kUser);
  EXPECT_FALSE(Shown(tl().btnGambleCards)) << "a round led by the watcher";
  Round(kA);
  Play(kA, {0}, 1, kUser);
  EXPECT_FALSE(Shown(tl().btnGambleCards)) << "a play naming the watcher next";
  EXPECT_FALSE(Shown(tl().btnSkipTurn));
  Pass(kB, kUser);
  EXPECT_FALSE(Shown(tl().btnGambleCards)) << "a pass naming the watcher next";
  EXPECT_FALSE(Shown(tl().btnSkipTurn));
}

TEST_F(TienLenTableTest, UnequalResultArraysAreCut) {
  JoinFour();
  StartAndDeal();
  // The arrays hold one, two and three entries and key 1 is absent, so only index 0, the user's,
  // is complete.
  Event(HanhDong::KetThucVanDau, Keys({{2, std::vector<uint8_t>{1}},
                                       {3, std::vector<int32_t>{1, 0}},
                                       {4, std::vector<int32_t>{kUser, kA, kB}}}));
  Event(HanhDong::TinhKetQua, Keys({{1, std::vector<int64_t>{800}},
                                    {3, std::vector<int64_t>{-200, 300}},
                                    {6, std::vector<int32_t>{kUser, kA, kB}}}));
  tw.Step(6);
  EXPECT_TRUE(logs.Contains("", "unequal length"));
  // The user's entry is whole in all three settlement arrays, so its balance is still applied.
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 800);
  EXPECT_TRUE(Shown(hud().btnStart)) << "the owner still reaches the waiting state";
}

TEST_F(TienLenTableTest, TheUsersInstantWin) {
  JoinFour();
  StartAndDeal();
  Event(HanhDong::KetThucVanDau, Keys({{2, std::vector<uint8_t>{0, 1, 1, 1}},
                                       {3, std::vector<int32_t>{8, 0, 0, 0}},
                                       {4, std::vector<int32_t>{kUser, kA, kB, kC}},
                                       {5, uint8_t{4}}}));
  EXPECT_EQ(tl().lblThongBao->text(), "SẢNH RỒNG");
  EXPECT_EQ(tl().lblThongBao->object().local_position(), (platform::engine::Vec3{0, 65, 0}));
  // Only two of the four players are listed. The balances come from key 3, so the user ends on
  // 4,000, not on the 3,000 of key 4.
  Event(HanhDong::EarlyWin, Keys({{2, std::vector<int32_t>{kUser, kA}},
                                  {3, std::vector<int64_t>{4000, 100}},
                                  {4, std::vector<int64_t>{3000, 0}}}));
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 4000);
  tw.Step(1.6);
  EXPECT_EQ(ghe(0).Gold, 4000);
  EXPECT_TRUE(Shown(hud().btnStart));
}

TEST_F(TienLenTableTest, RuleNoticesLockAndRuleRequests) {
  JoinFour(kA);
  Event(HanhDong::ThietLapBanChoi, Keys({{1, false}, {2, true}}));
  EXPECT_EQ(tl().sprKhoaBanSettting->sprite_name(), "nut-khoa-ban");
  EXPECT_TRUE(tl().KhoaBanThietLap);
  // The lock stays true and only the rule changes from false to true, so the banner must be the
  // rule's notice.
  Event(HanhDong::ThietLapBanChoi, Keys({{1, true}, {2, true}}));
  auto* banner = Get<platform::ui::Label>("Scene_Main/Camera/PanelThongBao/panelThongBao/lblContent");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->text(), platform::ui::Localize("tbtdtlanquanban"));
  tl().ClickKhoaBan();
  auto sent = LastSent(Cmd(HanhDong::ThietLapBanChoi));
  ASSERT_TRUE(sent);
  // A request carries both settings, so a click must send the untouched one along with its current
  // value.
  EXPECT_EQ(sent->parameters.Get<bool>(1), true) << "the rule unchanged";
  EXPECT_EQ(sent->parameters.Get<bool>(2), false) << "the lock flipped";
  tl().ClickHienBai();
  ASSERT_FALSE(box->shown.empty());
  EXPECT_EQ(box->shown.back().text, platform::ui::Localize("hoilaithietlaphien"));
  // The rule request goes out through the box's OK callback, while the lock click above sent its
  // request directly.
  box->shown.back().on_ok();
  sent = LastSent(Cmd(HanhDong::ThietLapBanChoi));
  EXPECT_EQ(sent->parameters.Get<bool>(1), false) << "the rule flipped";
  // Still true after the lock click asked for false: a click only sends a request, and the table's
  // values change when the server's event arrives.
  EXPECT_EQ(sent->parameters.Get<bool>(2), true) << "the lock unchanged";
}

TEST_F(TienLenTableTest, TheOwnersSettingsButtonAndTheCollusionMarks) {
  Enter();
  Join({{kUser, 0}});
  EXPECT_TRUE(Shown(tl().btnThietLapSoBai)) << "alone at the table";
  EXPECT_FALSE(Shown(tl().lblLuatChoi));
  Join({{kUser, 0}, {kA, 1}});
  EXPECT_FALSE(Shown(tl().btnThietLapSoBai));
  EXPECT_TRUE(Shown(tl().lblLuatChoi));

  // 55 has no seat. It must be passed over without keeping A's mark from showing.
  Event(HanhDong::CapNhatTrangThaiDanhQuay, Keys({{1, std::vector<int32_t>{kA, 55}}}));
  EXPECT_TRUE(Shown(ghe(1).icondanhquay));
  Event(HanhDong::CapNhatTrangThaiDanhQuay, Keys({{2, int32_t{1}}}));
  EXPECT_TRUE(Shown(ghe(1).icondanhquay)) << "without key 1 ignored";
  EXPECT_TRUE(logs.Contains("", "without key 1"));
}

TEST_F(TienLenTableTest, OthersLeavingShowTheInviteSignAndTheUserLeavesToTheList) {
  JoinFour();
  Event(HanhDong::ThoatBanChoi, Keys({{1, kB}}));
  EXPECT_EQ(seat(2).Uid, -1);
  EXPECT_EQ(seat(2).trangThaiNguoiChoi, TTNC::MoiChoi);
  // The uid leaves the list and the others keep their order.
  EXPECT_EQ(board().ListUid, (std::vector<int32_t>{kUser, kA, kC}));
  Event(HanhDong::ThoatBanChoi, Keys({{1, kUser}}));
  EXPECT_EQ(lobby().CurrentBoard(), nullptr);
}

TEST_F(TienLenTableTest, TheTurnVibratesWhenTheUserAsks) {
  JoinFour();
  StartAndDeal();
  core::UserInfor::getInst().Chedorung = true;
  Round(kUser);
  Play(kUser, {0}, 1, kA);
  // One in total: the round start naming the user vibrated, and the play handing the turn to A did
  // not.
  EXPECT_EQ(vibration->count, 1);
  Pass(kA, kUser);
  EXPECT_EQ(vibration->count, 2);
  core::UserInfor::getInst().Chedorung = false;
  // The setting is read at each turn, so switching it off works in the middle of a round, even for
  // a turn that names the user.
  Pass(kUser, kUser);
  EXPECT_EQ(vibration->count, 2);
}

}  // namespace
}  // namespace games::tienlen::testing
