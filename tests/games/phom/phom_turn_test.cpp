// The Phom turn cycle: buttons, taps, discards, draws, sorting, drag reorder and U.
#include <gtest/gtest.h>

#include "games/phom/phom_table_fixture.h"
#include "platform/ui/label.h"

namespace games::phom::testing {
namespace {

using core::TrangThaiNguoiChoi;

// Drives the user's side of a Phom turn through server messages and checks the hand, buttons,
// timers, toasts and outgoing requests. A test first deals a hand, since turn messages act on a
// finished deal. A round start, discard or draw then sets whose turn it is and which buttons show;
// SubStatus decides what a tap does to a card, and the click handlers send a request built from
// the selection. Some tests set SubStatus directly to get a tap mode without a new round. Hand
// positions in the tests are those after the deal's sort, melds first.
class PhomTurnTest : public PhomTableTest {
 protected:
  // A four-player hand dealt, the user holding `hand`.
  void Dealt(std::vector<int32_t> hand = {1, 20, 5, 24, 9, 28, 40, 44, 49, 33}) {
    // The order matters: the board must exist before the join seats players on it, and the deal
    // needs those seats. Deal also steps the clock to the end of the card flight, so the hand is
    // already sorted on return. The default ten cards give melds 1, 5, 9 and 20, 24, 28 at
    // positions 0 to 5 and the free cards 33, 40, 44, 49 behind them.
    EnterPhom();
    Join(BonNguoi(TrangThaiNguoiChoi::NgoiCho));
    Deal({kUser, 200, 300, 400}, hand);
  }
  // The card number in the latest discard request, or -1 when none was sent or key 1 holds no
  // int32. No card has a negative number, so -1 cannot pass for a real discard.
  int32_t SentCard() {
    auto sent = LastSent(Cmd(HanhDong::DanhBai));
    return sent ? sent->parameters.Get<int32_t>(1).value_or(-1) : -1;
  }
};

// Buttons keep the order of the action list and are packed to the right: the last one sits at 510
// and each earlier one 240 further left, so three actions give 30, 270 and 510.
TEST_F(PhomTurnTest, ButtonsSitInARowEndingAt510AndSetTheTapMode) {
  struct Case {
    std::vector<uint8_t> actions;
    // Pointers to members, so that one table can name the board's button fields and the loop can
    // read them from the live board with `phom().*field`.
    std::vector<std::pair<platform::engine::Ref<platform::engine::Object> BanChoi_Phom::*, float>>
        buttons;
    VongChoiPhom sub;
    bool eat_arrow;
  };
  using B = BanChoi_Phom;
  // The step depends on which actions are present, not on their order: 4 with 3 gives GuiBai
  // either way round, while 4 alone gives HaPhom. In the same way 0 gives DanhBai even when 1 and
  // 5 surround it.
  const Case cases[] = {
      {{0}, {{&B::btnGambleCards, 510}}, VongChoiPhom::DanhBai, false},
      {{1, 2}, {{&B::btnNewCard, 270}, {&B::btnKillCard, 510}}, VongChoiPhom::AnBai, true},
      {{1, 0, 5},
       {{&B::btnNewCard, 30}, {&B::btnGambleCards, 270}, {&B::btnBaoU, 510}},
       VongChoiPhom::DanhBai,
       false},
      {{4, 3}, {{&B::btnShowMelds, 270}, {&B::btnSendCards, 510}}, VongChoiPhom::GuiBai, false},
      {{3, 4}, {{&B::btnSendCards, 270}, {&B::btnShowMelds, 510}}, VongChoiPhom::GuiBai, false},
      {{4}, {{&B::btnShowMelds, 510}}, VongChoiPhom::HaPhom, false},
  };
  Dealt();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions.size());
    // Cleared so that a step left by the previous case cannot satisfy this one; the two GuiBai
    // rows follow each other.
    mine().SubStatus = VongChoiPhom::NONE;
    TurnOfUser(c.actions);
    for (const auto& [field, x] : c.buttons) {
      EXPECT_TRUE(Shown(phom().*field));
      EXPECT_EQ(X(phom().*field), x);
    }
    EXPECT_EQ(mine().SubStatus, c.sub);
    EXPECT_EQ(Shown(phom().muitenchianbai), c.eat_arrow);
  }
  // Another player's turn shows the user nothing.
  Event(HanhDong::BDVongChoiMoi,
        Keys({{1, int32_t{200}}, {2, int32_t{20}}, {4, std::vector<uint8_t>{0}}}));
  // The message carries action 0, which would show this button if the board did not check whose
  // turn it is.
  EXPECT_FALSE(Shown(phom().btnGambleCards));
  EXPECT_TRUE(Shown(ghe(1).FillTimer));
}

TEST_F(PhomTurnTest, ShowMeldsPreselectsTheBestMeldsHalfASecondLater) {
  Dealt();
  TurnOfUser({4});
  // Just past the half second after which the preselection runs.
  tw.Step(0.6);
  int selected = 0;
  for (const auto& c : mine().ListCards) selected += c.Selected ? 1 : 0;
  EXPECT_EQ(selected, 6);  // A-2-3 of clubs and 6-7-8 of spades
}

TEST_F(PhomTurnTest, TapsFollowTheStep) {
  Dealt();
  // Returns hand positions, not card numbers, in ascending order whatever the order of the taps.
  auto selected = [&] {
    std::vector<size_t> out;
    for (size_t k = 0; k < mine().ListCards.size(); ++k)
      if (mine().ListCards[k].Selected) out.push_back(k);
    return out;
  };
  // Single selection: a second card replaces the first, a tap on the selected one clears it.
  mine().SubStatus = VongChoiPhom::DanhBai;
  // Position 1 is selected first and must be gone once 3 is tapped. The second tap on 3 then
  // leaves nothing selected, which the multiple-selection part below starts from.
  Tap(1);
  Tap(3);
  EXPECT_EQ(selected(), (std::vector<size_t>{3}));
  Tap(3);
  EXPECT_TRUE(selected().empty());
  // Multiple selection toggles each card.
  mine().SubStatus = VongChoiPhom::AnBai;
  Tap(0);
  Tap(2);
  Tap(4);
  // The second tap on 2 takes it out again, so 0, 2, 4, 2 ends as {0, 4}.
  Tap(2);
  EXPECT_EQ(selected(), (std::vector<size_t>{0, 4}));
  // Other steps only sound.
  mine().BoChonCacLaBai(nullptr);
  // The selection was emptied just before; otherwise 0 and 4 would still be selected and hide
  // whether the tap on 5 did anything.
  for (VongChoiPhom step : {VongChoiPhom::NONE, VongChoiPhom::BocBai, VongChoiPhom::TinhKQ}) {
    mine().SubStatus = step;
    Tap(5);
    EXPECT_TRUE(selected().empty());
  }
}

TEST_F(PhomTurnTest, DiscardSendsTheOneSelectedCardOnly) {
  Dealt();
  TurnOfUser({0});
  // Nothing is selected yet: the first of the two refusals.
  phom().onGambleCardsClick();
  Tap(0);
  // In the DanhBai step a tap on 1 would replace card 0. Switching to AnBai keeps both selected,
  // which gives the second refusal, for too many cards.
  mine().SubStatus = VongChoiPhom::AnBai;
  Tap(1);
  phom().onGambleCardsClick();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DanhBai)), 0);
  EXPECT_EQ(toasts->shown,
            (std::vector<std::string>{"Bài đánh không hợp lệ!", "Bài đánh không hợp lệ!"}));
  mine().BoChonCacLaBai(nullptr);
  mine().SubStatus = VongChoiPhom::DanhBai;
  // Position 9 is the last of ten cards, behind the six meld cards, so this discards a free card.
  Tap(9);
  const int32_t card = mine().ListCards[9].Value;
  phom().onGambleCardsClick();
  EXPECT_EQ(SentCard(), card);
  // Not the user's turn: nothing goes out.
  Event(HanhDong::BDVongChoiMoi, Keys({{1, int32_t{200}}, {2, int32_t{20}}}));
  phom().onGambleCardsClick();
  phom().onNewCardClick();
  // The counts cover the whole test: one discard from the accepted click above, and no draw
  // request at all.
  EXPECT_EQ(CountSent(Cmd(HanhDong::DanhBai)), 1);
  EXPECT_EQ(CountSent(Cmd(HanhDong::BocBaiMoi)), 0);
}

TEST_F(PhomTurnTest, DiscardEventsMoveTheCardAndPassTheTurn) {
  Dealt();
  TurnOfUser({0});
  const int32_t card = mine().ListCards[9].Value;
  // Key 1 is who discards, 2 the card, 3 who acts next and 7 the next player's actions. One
  // message therefore both moves the card and hands over the turn.
  Event(HanhDong::DanhBai, Keys({{1, kUser},
                                 {2, card},
                                 {3, int32_t{200}},
                                 {4, int32_t{20}},
                                 {7, std::vector<uint8_t>{1}}}));
  EXPECT_EQ(mine().ListCards.size(), 9u);
  ASSERT_EQ(mine().DSLaBaiDanh.size(), 1u);
  EXPECT_EQ(mine().DSLaBaiDanh[0].Value, card);
  // Opened is false on a card in the hand and becomes true once the card lies among the discards.
  EXPECT_TRUE(mine().DSLaBaiDanhItems[0]->Opened);
  EXPECT_FALSE(Shown(phom().btnGambleCards));
  EXPECT_EQ(phom().TurnPlayer, &ghe(1));
  // 200 draws and discards; the user is next, with the pointer over the discard.
  Event(HanhDong::BocBaiMoi, Keys({{1, int32_t{200}}}));
  // The four-player deal leaves 15 in the deck, and another player's draw takes one. The event
  // names no card, since the user may not see it.
  EXPECT_EQ(phom().lblSoBaiConLaiNoc->text(), "14");
  Event(HanhDong::DanhBai, Keys({{1, int32_t{200}},
                                 {2, int32_t{48}},
                                 {3, kUser},
                                 {4, int32_t{20}},
                                 {7, std::vector<uint8_t>{1, 2}}}));
  ASSERT_EQ(ghe(1).DSLaBaiDanh.size(), 1u);
  EXPECT_TRUE(ghe(1).DSLaBaiDanhItems[0]->object().active_self());
  // Card numbers run four to a rank from the ace, spades first: 48 = 12 * 4 + 0, the king of
  // spades.
  EXPECT_EQ(ghe(1).DSLaBaiDanhItems[0]->Background->sprite_name(), "k_bich");
  EXPECT_EQ(phom().CardVuaDanh->Value, 48);
  EXPECT_EQ(phom().TurnPlayer, &mine());
  EXPECT_TRUE(Shown(phom().btnNewCard));
  // A discard of the user's that the hand does not hold is shown as it came; the turn goes on.
  Event(HanhDong::DanhBai, Keys({{1, kUser},
                                 {2, int32_t{51}},
                                 {3, int32_t{300}},
                                 {4, int32_t{20}},
                                 {7, std::vector<uint8_t>{1}}}));
  EXPECT_EQ(mine().ListCards.size(), 9u);
  EXPECT_EQ(mine().DSLaBaiDanh.back().Value, 51);
  EXPECT_EQ(phom().TurnPlayer, &ghe(2));
}

TEST_F(PhomTurnTest, ADiscardByAUidWithoutASeatStillPassesTheTurn) {
  Dealt();
  // 900 has no seat here (it left a moment ago); its discard names the user next.
  Event(HanhDong::DanhBai, Keys({{1, int32_t{900}},
                                 {2, int32_t{48}},
                                 {3, kUser},
                                 {4, int32_t{20}},
                                 {7, std::vector<uint8_t>{1}}}));
  // Long enough for the 0.2 s delay before the next player's buttons and countdown appear.
  tw.Step(0.3);
  EXPECT_EQ(phom().TurnPlayer, &mine());
  EXPECT_TRUE(Shown(phom().btnNewCard));
  EXPECT_TRUE(Shown(mine().FillTimer));
  // The card itself is dropped rather than credited to some other seat.
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(ghe(i).DSLaBaiDanh.empty()) << i;
  // A round led by 900: nobody shown acts, so the user's timer stops and the buttons go.
  Event(HanhDong::BDVongChoiMoi,
        Keys({{1, int32_t{900}}, {2, int32_t{20}}, {4, std::vector<uint8_t>{0}}}));
  EXPECT_FALSE(Shown(mine().FillTimer));
  EXPECT_FALSE(Shown(phom().btnNewCard));
}

TEST_F(PhomTurnTest, ATurnNamingAWatcherShowsItNoButtons) {
  EnterPhom();
  Join({{200, 1, TrangThaiNguoiChoi::NgoiCho},
        {300, 2, TrangThaiNguoiChoi::NgoiCho},
        {400, 3, TrangThaiNguoiChoi::NgoiCho}});
  // The user is neither seated nor among the dealt players, so the hand is empty. The turn below
  // still names the user's uid, and the uid alone must not bring up buttons.
  Deal({200, 300, 400}, {});
  TurnOfUser({0, 1});
  EXPECT_FALSE(Shown(phom().btnGambleCards));
  EXPECT_FALSE(Shown(phom().btnNewCard));
}

TEST_F(PhomTurnTest, AStaleTurnRoutineShowsNothing) {
  Dealt();
  // A discard makes the user next, and before its 0.2 s are over the server starts a round for
  // 300: the old routine must not bring back the user's buttons.
  factory.peers.back()->PushEvent({200, Keys({{0, Cmd(HanhDong::DanhBai)},
                                              {1, int32_t{200}},
                                              {2, int32_t{48}},
                                              {3, kUser},
                                              {4, int32_t{20}},
                                              {7, std::vector<uint8_t>{1}}})});
  factory.peers.back()->PushEvent({200, Keys({{0, Cmd(HanhDong::BDVongChoiMoi)},
                                              {1, int32_t{300}},
                                              {2, int32_t{20}},
                                              {4, std::vector<uint8_t>{1}}})});
  // Both messages are queued before this single pump. Sent through Event, as in the other tests,
  // the first routine would have finished and shown its buttons before the second message arrived.
  // Both carry action 1, so a visible draw button means that the old routine ran on or that 300's
  // actions were shown to the user.
  Pump();
  EXPECT_FALSE(Shown(phom().btnNewCard));
  EXPECT_EQ(phom().TurnPlayer, &ghe(2));
}

TEST_F(PhomTurnTest, DrawAddsTheCardAtTheRightEndAndARefusalAddsNothing) {
  // Nine cards, so the user has to draw. The deck count does not follow the size of this hand: one
  // of the four players opens with ten, so 52 - 4 * 9 - 1 = 15.
  Dealt({1, 20, 5, 24, 9, 28, 40, 44, 49});
  TurnOfUser({1});
  phom().onNewCardClick();
  EXPECT_EQ(CountSent(Cmd(HanhDong::BocBaiMoi)), 1);
  struct Refusal {
    int16_t code;
    ParameterTable p;
  };
  // In turn: an error code with a valid card, no card at all, 52 as the first number past the
  // deck's 0..51, and a card sent as text. A good return code is not enough; the card must be
  // valid too.
  const Refusal refusals[] = {
      {1, Keys({{1, int32_t{33}}})},
      {0, Keys({})},
      {0, Keys({{1, int32_t{52}}})},
      {0, Keys({{1, std::string("33")}})},
  };
  for (const Refusal& r : refusals) {
    Respond(HanhDong::BocBaiMoi, r.p, r.code);
    EXPECT_EQ(mine().ListCards.size(), 9u);
    EXPECT_EQ(phom().lblSoBaiConLaiNoc->text(), "15");
    // The draw button stays, so the user can try again.
    EXPECT_TRUE(Shown(phom().btnNewCard));
  }
  // Key 2 holds the actions that follow the draw, here 0, so the discard button replaces the draw
  // button without a new round start.
  Respond(HanhDong::BocBaiMoi, Keys({{1, int32_t{33}}, {2, std::vector<uint8_t>{0}}}));
  ASSERT_EQ(mine().ListCards.size(), 10u);
  EXPECT_EQ(mine().ListCards.back().Value, 33);
  EXPECT_EQ(phom().lblSoBaiConLaiNoc->text(), "14");
  EXPECT_TRUE(Shown(phom().btnGambleCards));
  EXPECT_FALSE(Shown(phom().btnNewCard));
  const auto& drawn = Widget(mine(), mine().ListCards.back());
  const auto& first = Widget(mine(), mine().ListCards.front());
  const float step = NguoiChoi_Phom::BuocBaiTrenTay().x;
  // The tenth card lies nine steps to the right of the first, so it is placed by its position in
  // the hand.
  EXPECT_NEAR(drawn.object().position().x - first.object().position().x, 9 * step, 1e-3);
  EXPECT_FALSE(drawn.Opened);
}

TEST_F(PhomTurnTest, DraggingOneCardOntoAnotherReordersTheHand) {
  Dealt({0, 4, 8, 12, 16, 20, 24, 28});
  const std::vector<int32_t> before = Hand();
  // This moves a card rather than swapping two: the card from 2 lands on 5, and those at 3, 4 and
  // 5 each shift one place left.
  mine().HoanDoiViTriBai(&mine().ListCards[2], &mine().ListCards[5]);
  const std::vector<int32_t> after = Hand();
  EXPECT_EQ(after[5], before[2]);
  EXPECT_EQ((std::vector<int32_t>{after[2], after[3], after[4]}),
            (std::vector<int32_t>{before[3], before[4], before[5]}));
  for (size_t k = 0; k < mine().ListCards.size(); ++k) {
    EXPECT_FALSE(mine().ListCards[k].Selected);
    // Depth follows the position, from 2 for the first card to 9 for the eighth, so a reorder has
    // to renumber the widgets as well as the list.
    EXPECT_EQ(Widget(mine(), mine().ListCards[k]).depth, static_cast<int>(k) + 2);
  }
}

TEST_F(PhomTurnTest, ADraggedCardDroppedOffTheHandGoesBackAndOntoACardReorders) {
  Dealt({0, 4, 8, 12, 16, 20, 24, 28});
  tw.Step(1);
  auto& in = input();
  // The last card, dropped well above the hand (over the table or nothing): back at its place
  // and depth, the hand unchanged.
  const std::vector<int32_t> before = Hand();
  Phom_CardItem& last = Widget(mine(), mine().ListCards.back());
  const auto at = last.object().position();
  const int depth = last.Background->depth();
  const auto from = in.ScreenPointOf(last.object());
  const auto off = in.Drag(from, {from.x, from.y - 250});
  // Checks that the gesture really picked up this card and became a drag; without that, an
  // unchanged hand would prove nothing.
  ASSERT_EQ(off.pressed, &last.object());
  ASSERT_TRUE(off.drag_started);
  tw.StepFrames(2);
  EXPECT_EQ(Hand(), before);
  EXPECT_NEAR(last.object().position().x, at.x, 1e-4);
  EXPECT_NEAR(last.object().position().y, at.y, 1e-4);
  EXPECT_EQ(last.Background->depth(), depth);
  EXPECT_FALSE(last.drag->is_dragging());
  // Dropped on the card at position 2, it takes that place.
  Phom_CardItem& target = Widget(mine(), mine().ListCards[2]);
  const auto on = in.Drag(in.ScreenPointOf(last.object()), in.ScreenPointOf(target.object()));
  // The drop must hit the intended card and not a neighbour, or the positions below would mean
  // something else.
  ASSERT_EQ(on.released_over, &target.object());
  tw.Step(0.5);
  EXPECT_EQ(Hand()[2], before.back());
  // A move to the left pushes the target right: the card from 7 takes position 2 and the old card
  // there goes to 3.
  EXPECT_EQ(Hand()[3], before[2]);
}

TEST_F(PhomTurnTest, MeldMarkersColourEachBestMeld) {
  // Two melds (A-2-3 of spades, 6-7-8 of spades) and free cards.
  Dealt({0, 4, 8, 20, 24, 28, 41, 46, 51});
  // The marker colour of a card, or no value when its marker is hidden or the hand does not hold
  // it.
  auto colour = [&](int32_t value) {
    for (const auto& c : mine().ListCards) {
      if (c.Value != value) continue;
      const auto& mark = *Widget(mine(), c).sprDanhDauPhom;
      return mark.object().active_self() ? std::optional(mark.color()) : std::nullopt;
    }
    return std::optional<platform::engine::Color>();
  };
  EXPECT_TRUE(colour(0));
  EXPECT_TRUE(colour(20));
  // Two melds side by side in the hand can be told apart only if their colours differ.
  EXPECT_NE(*colour(0), *colour(20));
  EXPECT_FALSE(colour(41));
}

TEST_F(PhomTurnTest, RefusedUShowsItsToastAndHidesTheButton) {
  Dealt();
  TurnOfUser({0, 5});
  phom().ClickBaoU();
  EXPECT_EQ(CountSent(Cmd(HanhDong::BaoU)), 1);
  Respond(HanhDong::BaoU, Keys({}), -1);
  EXPECT_EQ(toasts->shown.back(), "Báo Ù không hợp lệ");
  EXPECT_FALSE(Shown(phom().btnBaoU));
  // Only the refused action goes; the discard offered in the same round stays available.
  EXPECT_TRUE(Shown(phom().btnGambleCards));
  // A refused discard keeps the hand and names why.
  Respond(HanhDong::DanhBai, Keys({{1, int32_t{1}}}));
  // Key 1 of the reply selects the text: 1 says the card belongs to a meld, 0 gives the general
  // refusal.
  EXPECT_EQ(toasts->shown.back(), "Không được phép đánh bài trong phỏm!");
  Respond(HanhDong::DanhBai, Keys({{1, int32_t{0}}}));
  EXPECT_EQ(toasts->shown.back(), "Đánh bài không hợp lệ!");
  EXPECT_EQ(mine().ListCards.size(), 10u);
}

}  // namespace
}  // namespace games::phom::testing
