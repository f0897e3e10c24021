// Eating on the Phom table: the pre-selection, the eat button and its refusal, and the eat event's
// card moves, payment and balances over time (manual clock).
#include <gtest/gtest.h>

#include <algorithm>

#include "games/phom/phom_table_fixture.h"
#include "table/effects/hieu_ung_tra_tien.h"

namespace games::phom::testing {
namespace {

// Card numbers: rank * 4 + suit, A = 0, suits spade, club, diamond, heart.
constexpr int32_t N(int rank, int suit) { return (rank - 1) * 4 + suit; }
constexpr int32_t k5h = N(5, 3), k6h = N(6, 3), k7h = N(7, 3);

class PhomEatTest : public PhomTableTest {
 protected:
  // The user holds 5-6 of hearts, A-2-3 of clubs, 8-9-10 of spades, the K of spades and the Q
  // of diamonds; 200 has just discarded the 7 of hearts and the user may eat it.
  void SevenOfHeartsOffered() {
    EnterPhom();
    Join(BonNguoi(TrangThaiNguoiChoi::NgoiCho));
    Deal({kUser, 200, 300, 400},
         {k5h, k6h, N(1, 1), N(2, 1), N(3, 1), N(8, 0), N(9, 0), N(10, 0), N(13, 0), N(12, 2)});
    Event(HanhDong::DanhBai, Keys({{1, int32_t{200}},
                                   {2, k7h},
                                   {3, kUser},
                                   {4, int32_t{20}},
                                   {7, std::vector<uint8_t>{1, 2}}}));
    tw.Step(0.3);
  }
  std::vector<int32_t> Selected() {
    std::vector<int32_t> out;
    for (const auto& c : mine().ListCards)
      if (c.Selected) out.push_back(c.Value);
    std::sort(out.begin(), out.end());
    return out;
  }
  bool Marked(int32_t value) {
    const auto* card = LuatChoiPhom::TimBaiTheoGiaTri(mine().ListCards, value);
    return card && Widget(mine(), *card).sprDanhDauPhom->object().active_self();
  }
  void Select(std::vector<int32_t> values) {
    for (auto& c : mine().ListCards)
      c.Selected = std::find(values.begin(), values.end(), c.Value) != values.end();
  }
};

TEST_F(PhomEatTest, PreselectionRaisesTheCardsThatEatAndMarksTheRest) {
  SevenOfHeartsOffered();
  EXPECT_EQ(Selected(), (std::vector<int32_t>{k5h, k6h}));
  EXPECT_EQ(mine().SubStatus, VongChoiPhom::AnBai);
  EXPECT_FALSE(Marked(k5h));
  EXPECT_FALSE(Marked(k6h));
  for (int32_t v : {N(1, 1), N(2, 1), N(3, 1), N(8, 0), N(9, 0), N(10, 0)}) EXPECT_TRUE(Marked(v));
  EXPECT_FALSE(Marked(N(13, 0)));
  EXPECT_TRUE(Shown(phom().btnKillCard));
}

TEST_F(PhomEatTest, NoMeldWithTheDiscardSelectsNothingButStillEnablesEating) {
  EnterPhom();
  Join(BonNguoi(TrangThaiNguoiChoi::NgoiCho));
  Deal({kUser, 200, 300, 400}, {N(1, 1), N(2, 1), N(3, 1), N(13, 0), N(12, 2)});
  const bool before = Marked(N(1, 1));
  Event(HanhDong::DanhBai, Keys({{1, int32_t{200}},
                                 {2, k7h},
                                 {3, kUser},
                                 {4, int32_t{20}},
                                 {7, std::vector<uint8_t>{1, 2}}}));
  tw.Step(0.3);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(Marked(N(1, 1)), before);
  EXPECT_EQ(mine().SubStatus, VongChoiPhom::AnBai);
}

TEST_F(PhomEatTest, TheEatButtonSendsOnlyAMeldOfTwoOrMore) {
  struct Case {
    std::vector<int32_t> selected;
    bool sent;
  };
  const Case cases[] = {
      {{k5h, k6h}, true},
      {{k6h}, false},           // one card
      {{k5h, N(1, 1)}, false},  // no meld with the 7 of hearts
      {{}, false},
  };
  SevenOfHeartsOffered();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected.size());
    const int before = CountSent(Cmd(HanhDong::AnBai));
    const size_t toasts_before = toasts->shown.size();
    Select(c.selected);
    phom().onKillCardClick();
    EXPECT_EQ(CountSent(Cmd(HanhDong::AnBai)) - before, c.sent ? 1 : 0);
    if (c.sent) {
      auto sent = LastSent(Cmd(HanhDong::AnBai))->parameters.GetIntegers(1);
      ASSERT_TRUE(sent);
      std::vector<int32_t> in_hand_order;
      for (const auto& card : mine().ListCards)
        if (card.Selected) in_hand_order.push_back(card.Value);
      EXPECT_EQ(std::vector<int32_t>(sent->begin(), sent->end()), in_hand_order);
    } else {
      ASSERT_EQ(toasts->shown.size(), toasts_before + 1);
      EXPECT_EQ(toasts->shown.back(), "Ăn bài không hợp lệ!");
    }
  }
  // Not the user's turn: nothing at all.
  phom().TurnPlayer = &ghe(1);
  Select({k5h, k6h});
  const int before = CountSent(Cmd(HanhDong::AnBai));
  phom().onKillCardClick();
  EXPECT_EQ(CountSent(Cmd(HanhDong::AnBai)), before);
}

TEST_F(PhomEatTest, ARefusalToastsAndKeepsTheSelection) {
  SevenOfHeartsOffered();
  const size_t n = toasts->shown.size();
  Respond(HanhDong::AnBai, Keys({}), 0);
  EXPECT_EQ(toasts->shown.size(), n);
  Respond(HanhDong::AnBai, Keys({}), 1);
  EXPECT_EQ(toasts->shown.back(), "Ăn bài không hợp lệ!");
  EXPECT_EQ(Selected(), (std::vector<int32_t>{k5h, k6h}));
}

TEST_F(PhomEatTest, TheUserEatsThenPaymentAndBalancesFollowTheClock) {
  SevenOfHeartsOffered();
  const int64_t payer_gold = ghe(1).Gold;
  const int64_t my_gold = mine().Gold;
  Event(HanhDong::AnBai, Eat(200, kUser, Keys({{11, kUser}})));
  // At once: the card leaves 200's row and joins the hand as an eaten card.
  EXPECT_TRUE(ghe(1).DSLaBaiDanh.empty());
  EXPECT_EQ(mine().ListCards.size(), 11u);
  ASSERT_EQ(mine().DSLaBaiAn.size(), 1u);
  EXPECT_EQ(mine().DSLaBaiAn[0].Value, k7h);
  const auto* eaten = LuatChoiPhom::TimBaiTheoGiaTri(mine().ListCards, k7h);
  ASSERT_TRUE(eaten);
  EXPECT_EQ(Widget(mine(), *eaten).Background->color().g, NguoiChoi_Phom::kMauBaiAn.g);
  EXPECT_EQ(phom().TurnPlayer, &mine());
  EXPECT_TRUE(Shown(phom().btnShowMelds));
  EXPECT_FALSE(Shown(phom().btnKillCard));
  tw.Step(0.4);
  EXPECT_EQ(ghe(1).Gold, payer_gold);
  tw.Step(0.2);  // 0.6 s: the marker moves and 200 pays
  EXPECT_TRUE(Shown(phom().iconHaDau));
  EXPECT_EQ(ghe(1).Gold, payer_gold);
  tw.Step(1.5);  // 2.1 s: the payer's balance
  EXPECT_EQ(ghe(1).Gold, 3000);
  EXPECT_EQ(mine().Gold, my_gold);
  tw.Step(1);  // 3.1 s: the eater's balance
  EXPECT_EQ(mine().Gold, 5000);
}

TEST_F(PhomEatTest, AnotherPlayerEatsAndADiscardChangesRows) {
  struct Case {
    int32_t eater;
    size_t seat;
    bool leftwards;
  };
  for (const Case c : {Case{300, 2, false}, Case{200, 1, true}}) {
    SCOPED_TRACE(c.eater);
    EnterPhom();
    Join(BonNguoi(TrangThaiNguoiChoi::NgoiCho));
    Deal({kUser, 200, 300, 400}, {k5h, k6h, N(1, 1), N(2, 1), N(3, 1)});
    TurnOfUser({0});
    Event(HanhDong::DanhBai, Keys({{1, kUser}, {2, k5h}, {3, c.eater}, {4, int32_t{20}}}));
    Event(HanhDong::DanhBai, Keys({{1, int32_t{400}}, {2, N(9, 2)}, {3, c.eater}}));
    tw.Step(0.5);
    Event(HanhDong::AnBai, Eat(kUser, c.eater, Keys({{9, int32_t{400}}, {10, kUser}})));
    NguoiChoi_Phom& eater = ghe(c.seat);
    ASSERT_EQ(eater.DSLaBaiAn.size(), 1u);
    EXPECT_EQ(eater.DSLaBaiAn[0].Value, k5h);
    ASSERT_EQ(eater.DSLaBaiAnItems.size(), 1u);
    // 400's last discard moves to the user's emptied row.
    EXPECT_TRUE(ghe(3).DSLaBaiDanh.empty());
    ASSERT_EQ(mine().DSLaBaiDanh.size(), 1u);
    EXPECT_EQ(mine().DSLaBaiDanh[0].Value, N(9, 2));
    EXPECT_FALSE(Shown(phom().btnShowMelds));  // buttons are the eater's
    tw.Step(0.3);
    const float x = eater.DSLaBaiAnItems[0]->object().position().x;
    const float area = eater.RemainCardsArea->position().x;
    EXPECT_EQ(x < area - 0.01f, c.leftwards) << x << " " << area;
    tw.Step(3);
    EXPECT_EQ(eater.Gold, 5000);
    EXPECT_EQ(mine().Gold, 3000);
  }
}

TEST_F(PhomEatTest, MalformedOrStaleEatsNeverLandOnTheNextHand) {
  // A payer without discards moves nothing but still pays.
  SevenOfHeartsOffered();
  Event(HanhDong::AnBai, Eat(300, kUser));
  EXPECT_EQ(mine().ListCards.size(), 10u);
  tw.Step(3.1);
  EXPECT_EQ(ghe(2).Gold, 3000);
  EXPECT_EQ(mine().Gold, 5000);

  // A payer without a seat: nothing moves or pays, and the eater still gets the buttons.
  SevenOfHeartsOffered();
  const int64_t my_gold = mine().Gold;
  Event(HanhDong::AnBai, Eat(999, kUser));
  EXPECT_EQ(ghe(1).DSLaBaiDanh.size(), 1u);
  EXPECT_TRUE(Shown(phom().btnShowMelds));
  tw.Step(3.1);
  EXPECT_EQ(mine().Gold, my_gold);

  // Keys missing altogether: skipped, no crash.
  Event(HanhDong::AnBai, Keys({}));
  tw.Step(3.1);

  // A new hand stops an eat in flight: its balances never reach the new seats.
  SevenOfHeartsOffered();
  const int64_t payer_gold = ghe(1).Gold;
  Event(HanhDong::AnBai, Eat(200, kUser));
  tw.Step(0.6);
  Event(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{kUser, 200, 300, 400}}}));
  tw.Step(3);
  EXPECT_EQ(ghe(1).Gold, payer_gold);
  EXPECT_NE(mine().Gold, 5000);
}

}  // namespace
}  // namespace games::phom::testing
