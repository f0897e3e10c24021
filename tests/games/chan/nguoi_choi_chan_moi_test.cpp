// The Chan seat on its own: the hand's grouping against the counting oracle, the fan and its
// taps, selection, the discard row of each client seat, the eaten pile, the restore of both, the
// pool's end and a new hand.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "games/chan/chan_seat_fixture.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "table/effects/fill_timer.h"

namespace games::chan::testing {
namespace {

// The two-argument constructor leaves each card's Index at 0, so a hand built here does not yet
// say which pool widget shows which card. ExpectOrderedAsTheOracle numbers the cards itself.
std::vector<LaBaiChan> FromValues(const std::vector<std::pair<So, Chat>>& values) {
  std::vector<LaBaiChan> hand;
  for (auto [so, chat] : values) hand.emplace_back(so, chat);
  return hand;
}

// Runs many hands through one seat of the fixture. Each hand starts from a reset seat, so nothing
// laid out for the last hand counts in the next.
class ChanSeatOrderTest : public ChanSeatTest {
 protected:
  // The seat's order of a hand, its widgets' depths following it.
  void ExpectOrderedAsTheOracle(const std::vector<std::pair<So, Chat>>& values) {
    auto& me = seat(0);
    // The reset empties the piles and hides the pool but keeps ListLaBaiTay, so the hand has to be
    // assigned after it.
    me.BatDauVanMoi();
    me.ListLaBaiTay = FromValues(values);
    // Index is the card's place in the widget pool. If all cards kept Index 0, they would name one
    // widget and the depth check below could not hold for a second card.
    for (size_t i = 0; i < me.ListLaBaiTay.size(); ++i) {
      me.ListLaBaiTay[i].Index = static_cast<int32_t>(i);
    }
    // Taken before XepBai, which reorders ListLaBaiTay in place; the oracle has to see the
    // shuffled hand.
    const Oracle oracle = GroupByCounting(me.ListLaBaiTay);
    me.XepBai(0);
    // The message rebuilds the hand from values because the seat's own list is already sorted
    // here. A failing ASSERT leaves only this helper, so the caller's loop goes on to the next
    // hand.
    ASSERT_EQ(DisplayForms(me.ListLaBaiTay), oracle.order) << Text(FromValues(values));
    for (size_t i = 0; i < me.ListLaBaiTay.size(); ++i) {
      // The widget is found by the card's Index, while the depth follows its place after sorting.
      // If the card with Index 5 is sorted to the front, widget 5 must have depth 0.
      ASSERT_EQ(item(0, me.ListLaBaiTay[i].Index).Background->depth(), static_cast<int>(i));
    }
  }
};

TEST_F(ChanSeatOrderTest, EveryHandOfTwoRanksAndChiChiOrdersAsTheOracle) {
  // The fixed seed gives the same hands on each run with the same standard library, so a failing
  // hand can be met again.
  std::mt19937 rng(106);
  EveryHand(TwoRanksAndChiChi(So::Tu, So::Cuu), 7, [&](const auto& sorted) {
    // The generated hand comes as a const reference, so the shuffle needs a copy.
    auto shuffled = sorted;
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    ExpectOrderedAsTheOracle(shuffled);
  });
}

TEST_F(ChanSeatOrderTest, RandomNineteenCardHandsOrderAsTheOracle) {
  std::mt19937 rng(19);
  const auto deck = Deck();
  for (int round = 0; round < 300; ++round) {
    // Shuffling a copy of the whole deck and cutting it to 19 draws without replacement, so a hand
    // never holds more copies of a card than the deck does.
    auto cards = deck;
    std::shuffle(cards.begin(), cards.end(), rng);
    cards.resize(19);
    ExpectOrderedAsTheOracle(cards);
  }
}

TEST_F(ChanSeatTest, AnEmptyHandLaysNothingOut) {
  seat(0).ListLaBaiTay.clear();
  seat(0).XepBai(1);
  EXPECT_TRUE(seat(0).ListLaBaiTay.empty());
}

// Fans of 1, 2, 19, 20 and 21 cards: angles 14 degrees apart, centred; each card's raised place
// from the table for its parity, the cards of a 21-card hand past the ends at the end entries.
TEST_F(ChanSeatTest, FansTurnEachCardToItsAngleAndRaisedPlace) {
  struct Case {
    int n;
    // Centring gives 7 * (n - 1) degrees: 19 cards start at 126 and 21 at 140. With 14 degrees
    // less per card, the last card ends at minus the first angle.
    float first_angle;
    Vec3 first_raised;
    Vec3 last_raised;
  };
  const Case cases[] = {
      {1, 0, {0, -142}, {0, -142}},       {2, 7, {-7, -136}, {6, -137}},
      {19, 126, {-40, -219}, {37, -217}}, {20, 133, {-36, -224}, {38, -226}},
      {21, 140, {-40, -219}, {37, -217}},
  };
  const auto deck = Deck();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    seat(0).BatDauVanMoi();
    Deal(FromValues({deck.begin(), deck.begin() + c.n}));
    const auto& hand = seat(0).ListLaBaiTay;
    ASSERT_EQ(hand.size(), static_cast<size_t>(c.n));
    for (int i = 0; i < c.n; ++i) {
      const ChanCardItem& w = item(0, hand[static_cast<size_t>(i)].Index);
      EXPECT_TRUE(w.object().active_self());
      EXPECT_FLOAT_EQ(w.object().local_euler_angles().z, c.first_angle - 14.0f * i);
      // All cards share one pivot position when at rest, so the fan comes from rotation alone. The
      // raised place is kept apart in vectoTo.
      EXPECT_TRUE(Near(w.object().local_position(), ChanCardItem::kTamQuat)) << i;
      EXPECT_EQ(w.Background->depth(), i);
      // An odd hand puts its middle card, i = n / 2, at entry 9. One card takes entry 9, and 19
      // cards take entries 0 to 18. With 21 cards the formula would give -1 for the first card, so
      // that size is left out here.
      if (c.n <= 20 && c.n % 2 == 1) {
        EXPECT_TRUE(
            Near(w.vectoTo, NguoiChoiChanMoi::ViTriXoeLe[static_cast<size_t>(i + 9 - c.n / 2)]));
      } else if (c.n <= 20) {
        // An even hand has no middle card and straddles entries 9 and 10. Two cards take exactly
        // those, and 20 cards take entries 0 to 19.
        EXPECT_TRUE(
            Near(w.vectoTo, NguoiChoiChanMoi::ViTriXoeChan[static_cast<size_t>(i + 10 - c.n / 2)]));
      }
    }
    // For 21 cards the two end checks are the only ones on raised places; they expect the same
    // values as the 19-card row.
    EXPECT_TRUE(Near(item(0, hand.front().Index).vectoTo, c.first_raised));
    EXPECT_TRUE(Near(item(0, hand.back().Index).vectoTo, c.last_raised));
  }
}

TEST_F(ChanSeatTest, AFanOverASecondSweepsInFromTheRaisedPlaces) {
  Deal(L("Nhi-Sach Tam-Sach Tu-Sach"), 1);
  const ChanCardItem& first = item(0, seat(0).ListLaBaiTay[0].Index);
  // The strict bounds catch the sweep under way: it has left 0 and not yet reached 14, the end
  // angle of the first of three cards. Stepping a full second then finishes it.
  EXPECT_GT(first.object().local_euler_angles().z, 0);
  EXPECT_LT(first.object().local_euler_angles().z, 14);
  EXPECT_FALSE(Near(first.object().local_position(), ChanCardItem::kTamQuat));
  tw.Step(1);
  EXPECT_FLOAT_EQ(first.object().local_euler_angles().z, 14);
  EXPECT_TRUE(Near(first.object().local_position(), ChanCardItem::kTamQuat));
}

// A person's tap at the middle of each card of a 19-card fan picks that card, through the input
// module: no neighbour covers another card's middle.
TEST_F(ChanSeatTest, ATapAtEachCardsMiddleOfANineteenCardFanSelectsThatCard) {
  const auto deck = Deck();
  Deal(FromValues({deck.begin(), deck.begin() + 19}));
  auto& input = platform::ui::Input::Of(tw.world());
  auto& me = seat(0);
  for (size_t i = 0; i < me.ListLaBaiTay.size(); ++i) {
    SCOPED_TRACE(i);
    const LaBaiChan card = me.ListLaBaiTay[i];
    ChanCardItem& w = item(0, card.Index);
    // Read before the tap, because selecting the card moves it out to its raised place.
    const Vec3 middle = w.boxclider->world_center();
    platform::engine::Object* reached = input.Tap(input.WorldToScreen(middle));
    tw.StepFrames(1);
    EXPECT_EQ(reached, &w.object());
    ASSERT_TRUE(me.LaBaiChon);
    EXPECT_EQ(me.LaBaiChon->Index, card.Index);
    // From the second pass on, another card is still selected when the tap comes. A count of 1
    // therefore also shows that the earlier card lost its flag.
    int selected = 0;
    for (const auto& c : me.ListLaBaiTay) selected += c.Selected;
    EXPECT_EQ(selected, 1);
    // The tapped card is out at its raised place at once.
    EXPECT_TRUE(Near(w.object().local_position(), w.vectoTo));
  }
}

TEST_F(ChanSeatTest, ASecondTapDeselectsAndAnotherCardTakesTheSelection) {
  Deal(L("Nhi-Sach Tam-Sach Tu-Sach Ngu-Sach"));
  auto& me = seat(0);
  // onSelectCards takes the pool index, not the place in the hand, so both are looked up from the
  // cards after the deal.
  const int32_t a = me.ListLaBaiTay[0].Index;
  const int32_t b = me.ListLaBaiTay[2].Index;
  me.onSelectCards(a);
  EXPECT_TRUE(me.ListLaBaiTay[0].Selected);
  me.onSelectCards(a);
  EXPECT_FALSE(me.LaBaiChon);
  EXPECT_FALSE(me.ListLaBaiTay[0].Selected);
  // Unlike the tapped card in the fan test, a card going back is checked only after 0.3 seconds,
  // when its move has ended.
  tw.Step(0.3);
  EXPECT_TRUE(Near(item(0, a).object().local_position(), ChanCardItem::kTamQuat));

  me.onSelectCards(a);
  tw.Step(0.3);
  // Picked while a is still out, so this one call has to put a back and raise b.
  me.onSelectCards(b);
  ASSERT_TRUE(me.LaBaiChon);
  EXPECT_EQ(me.LaBaiChon->Index, b);
  EXPECT_FALSE(me.ListLaBaiTay[0].Selected);
  EXPECT_TRUE(me.ListLaBaiTay[2].Selected);
  tw.Step(0.3);
  EXPECT_TRUE(Near(item(0, a).object().local_position(), ChanCardItem::kTamQuat));
  EXPECT_TRUE(Near(item(0, b).object().local_position(), item(0, b).vectoTo));

  // A new layout clears the flags but the picked card is still named.
  me.XepBai(0);
  for (const auto& c : me.ListLaBaiTay) EXPECT_FALSE(c.Selected);
  ASSERT_TRUE(me.LaBaiChon);
  EXPECT_EQ(me.LaBaiChon->Index, b);
  // A click on a widget that shows no hand card changes nothing.
  me.onSelectCards(30);
  EXPECT_EQ(me.LaBaiChon->Index, b);
}

// The discard row: for each client seat and row length, where the anchor stands (in widget
// units from the seat's table entry) and where card i goes (in steps s and v from the anchor).
TEST_F(ChanSeatTest, DiscardRowsLayOutByClientSeat) {
  const auto anchors = table::Class_ThietLapGame::ViTriBaiDanh(core::EnumGameId::GChan);
  ASSERT_EQ(anchors.size(), 4u);
  EXPECT_TRUE(Near(anchors[0], {300, 10}));
  EXPECT_TRUE(Near(anchors[1], {-280, 40}));
  EXPECT_TRUE(Near(anchors[2], {-110, 0}));
  EXPECT_TRUE(Near(anchors[3], {280, 40}));
  struct Case {
    int seat;
    int n;
    float anchor_shift;  // widget units along x from the table's entry
    int i;
    float along;  // steps of s
    float down;   // steps of v
    // Depth of the row's first card; card i lies at base + i. Card 9 of seat 1 is thus at 59, and
    // card 16 of seat 0 at 26.
    int base;
  };
  // Seats 0, 1 and 3 break after eight cards. Seat 0 counts away from the anchor, so card 16 is at
  // step 16 - 8 = 8 of the second line. Seat 1 counts towards it: card 0 of 4 is at step 4 and
  // card 3 at step 1, and seat 3 mirrors this with negative steps. Seat 2 keeps 13 cards in one
  // line. The shifts are multiples of 35: 105 for one card at seat 1, which is three short of
  // four, and -70 for two cards at seat 3.
  const Case cases[] = {
      {0, 1, 0, 0, 0, 0, 10},    {0, 9, 0, 8, 0, -1, 10},    {0, 17, 0, 16, 8, -1, 10},
      {0, 17, 0, 7, 7, 0, 10},   {1, 1, 105, 0, 1, 0, 50},   {1, 4, 0, 0, 4, 0, 50},
      {1, 4, 0, 3, 1, 0, 50},    {1, 10, 0, 7, 1, 0, 50},    {1, 10, 0, 9, 1, -1, 50},
      {1, 10, 0, 8, 2, -1, 50},  {2, 12, 0, 11, -11, 0, 10}, {2, 13, 35, 12, -12, 0, 10},
      {3, 2, -70, 0, -2, 0, 50}, {3, 9, 0, 0, -8, 0, 50},    {3, 9, 0, 8, -1, -1, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "seat " << c.seat << " n " << c.n << " i " << c.i);
    auto& s = seat(c.seat);
    // Seats come up in several cases, and the row must hold exactly n cards, so the former row is
    // dropped first.
    s.BatDauVanMoi();
    // The user's row is expected to stay where its anchor already stands, not at the table's
    // entry. Reading it after the layout would compare the anchor with itself.
    const Vec3 user_anchor = seat(0).ViTriBaiDanh->local_position();
    for (int k = 0; k < c.n; ++k) {
      ChanCardItem* w = s.LayItemMoi();
      w->ThietLap();
      w->show("Nhi-Sach", nullptr);
      // Alternating the flag lets the colour check below cover both looks: kTrang for discarded
      // cards, kXam for the others.
      w->LaLaDanh = k % 2 == 0;
      // The card list and the widget list run in parallel, so entry i of one must always belong to
      // entry i of the other.
      s.ListBaiDanh.emplace_back(So::Nhi, Chat::Sach);
      s.ListBaiDanhItems.emplace_back(w);
    }
    s.SapXepLaiBaiDanh();
    tw.Step(0.3);
    const Vec3 table_entry = c.seat == 0 ? user_anchor : anchors[static_cast<size_t>(c.seat)];
    EXPECT_TRUE(Near(s.ViTriBaiDanh->local_position(), table_entry + Vec3{c.anchor_shift, 0, 0}));
    // Read after the layout, as the anchor may have been shifted. The steps are added to world
    // positions, while the anchor check above is in local ones.
    const Vec3 a = s.ViTriBaiDanh->position();
    const ChanCardItem& w = *s.ListBaiDanhItems[static_cast<size_t>(c.i)];
    EXPECT_TRUE(
        Near(w.object().position(), a + s.KhoangCachNgang * c.along + s.KhoangCachDoc * c.down));
    EXPECT_EQ(w.Background->depth(), c.base + c.i);
    EXPECT_EQ(w.Background->color(), c.i % 2 == 0 ? ChanCardItem::kTrang : ChanCardItem::kXam);
    EXPECT_EQ(w.Background->pivot(), platform::ui::Pivot::kCenter);
    EXPECT_FALSE(w.boxclider->enabled());
  }
}

TEST_F(ChanSeatTest, EatenPilesStandInColumnsOfPairs) {
  for (int seat_index : {0, 2}) {
    SCOPED_TRACE(seat_index);
    auto& s = seat(seat_index);
    for (int k = 0; k < 4; ++k) {
      ChanCardItem* w = s.LayItemMoi();
      w->ThietLap();
      w->show("Bat-Sach", nullptr);
      s.ListBaiAn.emplace_back(So::Bat, Chat::Sach);
      s.ListBaiAnItems.emplace_back(w);
    }
    s.SapXepLaiBaiAn();
    tw.Step(0.3);
    const Vec3 b = s.CardsArea->position();
    // The user's columns grow in the negative step direction, and those of seat 2 in the positive
    // one.
    const Vec3 step = s.KhoangCachNgang * (seat_index == 0 ? -1.0f : 1.0f);
    // Cards fill a column of two before the next begins: cards 0 and 1 share the first, cards 2
    // and 3 the second.
    const Vec3 expected[] = {b, b - s.KhoangCachDoc, b + step, b + step - s.KhoangCachDoc};
    for (size_t i = 0; i < 4; ++i) {
      const ChanCardItem& w = *s.ListBaiAnItems[i];
      EXPECT_TRUE(Near(w.object().position(), expected[i])) << i;
      EXPECT_EQ(w.Background->color(), i % 2 == 0 ? ChanCardItem::kXam : ChanCardItem::kTrang);
      EXPECT_EQ(w.Background->depth(), 3 + static_cast<int>(i));
    }
  }
}

TEST_F(ChanSeatTest, RestoredRowsSkipBadCardsAndReadMissingFlagsAsDiscarded) {
  auto& s = seat(1);
  const std::vector<std::string> cards = {"8-1", "7-2", "x-1", "0-3", "2-2"};
  // Flags belong to the texts by position, so the third one goes with the unreadable "x-1" and is
  // dropped with it. The reading ignores case, as "fALSE" shows.
  const std::vector<std::string> flags = {"True", "fALSE", "True", "yes"};
  s.ThietLapBaiDaDanh(cards, flags);
  tw.Step(0.3);
  ASSERT_EQ(s.ListBaiDanh.size(), 4u);
  EXPECT_EQ(Text(s.ListBaiDanh), "Cuu-VanCheo Bat-Sach ChiChi-Khong Tam-Sach");
  // An unreadable text uses up no widget: five texts give four cards, and Index runs from 0 to 3
  // without a gap.
  EXPECT_EQ(s.CardsUsedCount, 4);
  std::vector<bool> lit;
  for (size_t i = 0; i < 4; ++i) {
    const ChanCardItem& w = *s.ListBaiDanhItems[i];
    EXPECT_EQ(w.TenLa(), s.ListBaiDanh[i].ToString());
    EXPECT_EQ(s.ListBaiDanh[i].Index, static_cast<int32_t>(i));
    EXPECT_TRUE(w.object().active_self());
    EXPECT_FALSE(w.ActionWhenClick);
    lit.push_back(w.LaLaDanh);
  }
  // "0-3" has the non-boolean "yes" and "2-2" no flag at all: both drawn as discarded.
  EXPECT_EQ(lit, (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(s.ListBaiDanhItems[1]->Background->color(), ChanCardItem::kXam);

  // The eaten pile draws from the same pool as the discards, so the count goes from 4 to 6, with
  // the empty text skipped.
  s.ThietLapBaiDaAn(std::vector<std::string>{"1-1", "", "1-1"});
  tw.Step(0.3);
  EXPECT_EQ(Text(s.ListBaiAn), "Nhi-VanCheo Nhi-VanCheo");
  EXPECT_EQ(s.CardsUsedCount, 6);
  EXPECT_EQ(s.ListBaiAnItems[0]->Background->color(), ChanCardItem::kXam);
  EXPECT_EQ(s.ListBaiAnItems[1]->Background->color(), ChanCardItem::kTrang);
}

TEST_F(ChanSeatTest, APoolOfThirtyFiveSkipsTheCardsPastIt) {
  auto& s = seat(2);
  std::vector<std::string> many(40, "3-1");
  s.ThietLapBaiDaDanh(many, {});
  EXPECT_EQ(s.ListBaiDanh.size(), 35u);
  EXPECT_EQ(s.ListBaiDanhItems.size(), 35u);
  EXPECT_EQ(s.CardsUsedCount, 35);
  // An exhausted pool gives null and leaves the count alone, so callers that may pass 35 cards
  // have to test the result.
  EXPECT_EQ(s.LayItemMoi(), nullptr);
  EXPECT_EQ(s.CardsUsedCount, 35);
  s.ThietLapBaiDaAn(std::vector<std::string>{"3-1"});
  EXPECT_TRUE(s.ListBaiAn.empty());
  tw.Step(0.3);

  // A hand of more than the pool takes the pool's widgets only.
  std::string text;
  for (int i = 0; i < 36; ++i) text += (i ? "," : "") + std::string("4-2");
  // The discards still hold all 35 widgets by count, yet the hand gets 35 cards: it addresses the
  // pool from the start and does not go through CardsUsedCount.
  s.ThietLapBai(text, true);
  EXPECT_EQ(s.ListLaBaiTay.size(), 35u);
  // Each call replaces the whole hand. The skipped "bad" leaves no gap, so the second card has
  // Index 1, and the false argument leaves its widget hidden.
  s.ThietLapBai("4-2,bad,5-1", false);
  EXPECT_EQ(Text(s.ListLaBaiTay), "Ngu-Sach Luc-VanCheo");
  EXPECT_EQ(s.ListLaBaiTay[1].Index, 1);
  EXPECT_FALSE(item(2, 1).object().active_self());
  s.ThietLapBai("", true);
  EXPECT_TRUE(s.ListLaBaiTay.empty());
}

TEST_F(ChanSeatTest, LookupsOfTheLastDiscardAndOfTheHand) {
  auto& me = seat(0);
  EXPECT_EQ(me.HienThiLaBaiVuaDanh("7-2"), nullptr);
  EXPECT_FALSE(me.LaBaiVuaDanh("7-2"));
  me.ThietLapBaiDaDanh(std::vector<std::string>{"7-2", "3-0", "7-2", "1-1"}, {});
  tw.Step(0.3);
  EXPECT_EQ(me.HienThiLaBaiVuaDanh("7-2"), nullptr);  // not the last discard
  // The text is compared by the card it parses to, so "01-1" finds the card given as "1-1".
  ChanCardItem* last = me.HienThiLaBaiVuaDanh("01-1");
  ASSERT_EQ(last, me.ListBaiDanhItems.back().get());
  EXPECT_TRUE(Near(last->object().local_scale(), {1.2f, 1.2f, 1.2f}));  // at once
  EXPECT_EQ(me.HienThiLaBaiVuaDanh("garbage"), nullptr);
  // This lookup searches the whole row, unlike HienThiLaBaiVuaDanh, which answers for the last
  // discard only.
  ASSERT_TRUE(me.LaBaiVuaDanh("7-2"));
  EXPECT_EQ(me.LaBaiVuaDanh("7-2")->Index, 2);  // of two, the last
  EXPECT_FALSE(me.LaBaiVuaDanh("8-2"));

  me.BatDauVanMoi();
  Deal(L("Bat-Sach Tam-Khong Bat-Sach Cuu-Khong"));
  const auto chiu = me.ListBaiChiu("Bat-Sach");
  ASSERT_EQ(chiu.size(), 2u);
  EXPECT_EQ(chiu[0]->TenLa(), "Bat-Sach");
  // Equal cards must come back as two different widgets, not one widget twice.
  EXPECT_NE(chiu[0], chiu[1]);
  EXPECT_TRUE(me.ListBaiChiu("Bat-VanCheo").empty());
  ASSERT_NE(me.getQuanBaiToList("Cuu-Khong"), nullptr);
  EXPECT_EQ(me.getQuanBaiToList("Cuu-Khong")->ToString(), "Cuu-Khong");
  EXPECT_EQ(me.getQuanBaiToList("Cuu-Sach"), nullptr);

  // Rule marks and a changed card look are set by hand first, so that CapNhatMauBoBai has both to
  // undo.
  for (auto& c : me.ListLaBaiTay) c.LuatAnCa = LuatDanhBai::AnLao;
  item(0, me.ListLaBaiTay[0].Index).SetSangBai(false);
  me.CapNhatMauBoBai();
  EXPECT_EQ(item(0, me.ListLaBaiTay[0].Index).Background->color(), ChanCardItem::kTrang);
  for (const auto& c : me.ListLaBaiTay) EXPECT_EQ(c.LuatAnCa, LuatDanhBai::Khong);

  me.ThietLapBaiDaAn(std::vector<std::string>{"2-2", "2-2"});
  me.AnHienBaiTayAnDanh();
  for (const auto& c : me.ListLaBaiTay) EXPECT_FALSE(item(0, c.Index).object().active_self());
  for (const auto& w : me.ListBaiAnItems) EXPECT_FALSE(w->object().active_self());
}

TEST_F(ChanSeatTest, ANewHandEmptiesThePilesLiftsTheBanAndHidesThePool) {
  auto& s = seat(3);
  // The "False" makes the first widget's LaLaDanh false, which gives the reset at the end
  // something to restore.
  s.ThietLapBaiDaDanh(std::vector<std::string>{"7-2", "3-0"}, std::vector<std::string>{"False"});
  s.ThietLapBaiDaAn(std::vector<std::string>{"2-2", "2-2"});
  s.BanNguoiChoi(true);
  EXPECT_TRUE(s.DaBiBan());
  EXPECT_TRUE(s.iconbannc->object().active_self());
  s.ListLaBaiTay = L("Nhi-Sach");
  s.BatDauVanMoi();
  EXPECT_FALSE(s.DaBiBan());
  EXPECT_FALSE(s.iconbannc->object().active_self());
  EXPECT_EQ(s.CardsUsedCount, 0);
  EXPECT_TRUE(s.ListBaiDanh.empty() && s.ListBaiDanhItems.empty());
  EXPECT_TRUE(s.ListBaiAn.empty() && s.ListBaiAnItems.empty());
  EXPECT_EQ(s.ListLaBaiTay.size(), 1u);  // the table replaces the hand at the next deal
  for (const auto& w : s.ListCardChanItems) {
    EXPECT_FALSE(w->object().active_self());
    EXPECT_TRUE(w->LaLaDanh);
  }
}

TEST(ChanSeatStepTest, WideScreensSpreadThePilesFurther) {
  // The wider step starts at a ratio of 1.7, that value included; 16:9 is about 1.78.
  EXPECT_EQ(NguoiChoiChanMoi::KhoangCachNgangCho(16.0f / 9.0f).x, 0.12f);
  EXPECT_EQ(NguoiChoiChanMoi::KhoangCachNgangCho(1.7f).x, 0.12f);
  EXPECT_EQ(NguoiChoiChanMoi::KhoangCachNgangCho(1.69f).x, 0.1f);
  EXPECT_EQ(NguoiChoiChanMoi::KhoangCachNgangCho(0).x, 0.1f);  // no application root
}

TEST_F(ChanSeatTest, TheUsersSeatDrawsAboveTheOthers) {
  struct Case {
    int seat;
    // The widget depths are offsets from this base: the name is at 47 for the user and at 10 for
    // seat 1, while the ban icon and the timer stay far above both.
    int base;
    int money_width;
  };
  for (const Case& c : {Case{0, 40, 200}, Case{1, 3, 140}}) {
    SCOPED_TRACE(c.seat);
    auto& s = seat(c.seat);
    EXPECT_EQ(s.Avatar->depth(), c.base + 4);
    EXPECT_EQ(s.vienava->depth(), c.base + 5);
    EXPECT_EQ(s.VatPham->depth(), c.base + 6);
    EXPECT_EQ(s.vientien->depth(), c.base + 6);
    EXPECT_EQ(s.lblName->depth(), c.base + 7);
    EXPECT_EQ(s.iconbannc->depth(), c.base + 200);
    EXPECT_EQ(s.FillTimer->bg->depth(), c.base + 201);
    EXPECT_EQ(s.vientien->width(), c.money_width);
  }
}

}  // namespace
}  // namespace games::chan::testing
