// Showing melds and laying off on the Phom table: the client's checks, the requests' keys, a
// refused show, the lay-off choices' groups and colours, the lit meld buttons, and the lay-off
// event that re-lays a meld.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/phom/phom_table_fixture.h"
#include "platform/render/sprite_painter.h"
#include "platform/ui/sprite.h"

namespace games::phom::testing {
namespace {

// Plays the meld and lay-off steps from both ends: clicks whose requests are read back from the
// sent messages, and events or responses pushed in as the server would send them. Dealt seats four
// players and comes first in most tests, TurnOfUser then offers actions by number, and a selection
// or tap followed by a click leads to a request. Cards are plain integers, four to a rank from the
// ace up: the seven of spades is (7 - 1) * 4 + 0 = 24, which is how the event texts spell their
// melds.
constexpr int32_t N(int rank, int suit) { return (rank - 1) * 4 + suit; }
// The suit is the remainder of a card value by 4, so this order is part of the encoding: 39 is 9 *
// 4 + 3, the ten of hearts.
constexpr int s = 0, c = 1, d = 2, h = 3;

class PhomMeldTest : public PhomTableTest {
 protected:
  void Dealt(std::vector<int32_t> hand) {
    EnterPhom();
    Join(BonNguoi(TrangThaiNguoiChoi::NgoiCho));
    Deal({kUser, 200, 300, 400}, hand);
  }
  // Sets the flags on the hand's card data directly, without taps. Each call replaces the whole
  // selection, and a value the hand does not hold is ignored.
  void Select(std::vector<int32_t> values) {
    for (auto& card : mine().ListCards)
      card.Selected = std::find(values.begin(), values.end(), card.Value) != values.end();
  }
  static std::string Melds(const std::string& rows) { return Rows(rows); }
  // `uid` shows these melds (a JSON rows text); nobody goes on.
  void Shows(int32_t uid, const std::string& rows) {
    Event(HanhDong::HaPhom, Keys({{1, uid}, {2, Rows(rows)}}));
  }
  Phom_CardItem& WidgetOf(int32_t value) {
    // The lookup's result is dereferenced unchecked, so the value must be in the hand.
    return Widget(mine(), *LuatChoiPhom::TimBaiTheoGiaTri(mine().ListCards, value));
  }
  // Tap takes a place in the hand, not a card value; this finds the place whatever order the hand
  // is in. 99 lies past any hand dealt here and means the card is not held.
  size_t Pos(int32_t value) {
    for (size_t k = 0; k < mine().ListCards.size(); ++k)
      if (mine().ListCards[k].Value == value) return k;
    return 99;
  }
};

// One leftover card refuses the whole selection. 5-6-7 of spades with three nines splits into two
// melds; with a single nine, that nine belongs to none and nothing is sent.
TEST_F(PhomMeldTest, TheShowCheckSendsOnlySelectionsThatAreAllMelds) {
  struct Case {
    std::vector<int32_t> selected;
    const char* toast;  // nullptr: sent
    size_t melds;
  };
  const Case cases[] = {
      {{N(5, s), N(6, s), N(7, s), N(9, h), N(9, d), N(9, c)}, nullptr, 2},
      {{N(5, s), N(6, s), N(7, s), N(9, h)}, "Hạ phỏm không hợp lệ!", 0},
      {{}, "Bạn chưa chọn phỏm!", 0},
  };
  Dealt({N(5, s), N(6, s), N(7, s), N(9, h), N(9, d), N(9, c), N(13, s), N(2, d), N(4, h)});
  TurnOfUser({4});
  for (const Case& k : cases) {
    SCOPED_TRACE(k.selected.size());
    // A sent show hides its button, so each case starts from a fresh turn.
    TurnOfUser({4});
    // Sent messages pile up over the cases, so the checks compare with the count before the click.
    const int before = CountSent(Cmd(HanhDong::HaPhom));
    Select(k.selected);
    phom().onShowMeldsClick();
    if (k.toast) {
      EXPECT_EQ(CountSent(Cmd(HanhDong::HaPhom)), before);
      EXPECT_EQ(toasts->shown.back(), k.toast);
      continue;
    }
    ASSERT_EQ(CountSent(Cmd(HanhDong::HaPhom)), before + 1);
    const auto sent = LastSent(Cmd(HanhDong::HaPhom));
    const auto& p = sent->parameters;
    const auto* melds = p.Find(1);
    ASSERT_TRUE(melds);
    // The request carries the melds as nested integers under key 1, whereas the event that shows
    // them carries a text under key 2.
    const auto* rows = std::get_if<std::vector<std::vector<int32_t>>>(&melds->storage());
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), k.melds);
    // Hidden by the click itself: no response has been delivered yet.
    EXPECT_FALSE(Shown(phom().btnShowMelds));
  }
  // An eaten card that the selection does not meld.
  mine().DSLaBaiAn.push_back(table::Class_LaBai(core::EnumGameId::GPhom, N(12, h), 20));
  TurnOfUser({4});
  const int before = CountSent(Cmd(HanhDong::HaPhom));
  // These three spades passed as part of the first case. Now the queen of hearts, 47, is in the
  // eaten list and in no chosen meld, so the same cards are refused.
  Select({N(5, s), N(6, s), N(7, s)});
  phom().onShowMeldsClick();
  EXPECT_EQ(CountSent(Cmd(HanhDong::HaPhom)), before);
  EXPECT_EQ(toasts->shown.back(), "Hạ phỏm không hợp lệ!");
}

TEST_F(PhomMeldTest, ARefusedShowGivesBackEveryButton) {
  Dealt({N(5, s), N(6, s), N(7, s), N(13, s), N(2, d)});
  // Action 4 offers the show and 0 the discard. The click hides the discard button too, so the
  // refusal has to bring back both.
  TurnOfUser({4, 0});
  Select({N(5, s), N(6, s), N(7, s)});
  phom().onShowMeldsClick();
  EXPECT_FALSE(Shown(phom().btnGambleCards));
  Respond(HanhDong::HaPhom, Keys({}), -1);
  EXPECT_EQ(toasts->shown.back(), "Hạ phỏm không hợp lệ");
  EXPECT_TRUE(Shown(phom().btnShowMelds));
  EXPECT_TRUE(Shown(phom().btnGambleCards));
}

TEST_F(PhomMeldTest, ShowEventsLayTheMeldsAndHandTheTurnOn) {
  Dealt({N(5, s), N(6, s), N(7, s), N(13, s), N(2, d)});
  // Key 3 names the next actor and key 4 the actions offered. The meld 16, 20, 24 is the 5-6-7 of
  // spades, which leaves two of the five cards in the hand.
  Event(HanhDong::HaPhom,
        Keys({{1, kUser}, {2, Rows("[[16,20,24]]")}, {3, kUser}, {4, std::vector<uint8_t>{0}}}));
  ASSERT_EQ(mine().DSPhom.size(), 1u);
  EXPECT_EQ(mine().ListCards.size(), 2u);
  EXPECT_TRUE(Shown(phom().btnGambleCards));
  // A shower without a seat, or a text that does not decode: the next actor still gets buttons.
  Event(HanhDong::HaPhom, Keys({{1, int32_t{999}},
                                {2, std::string("{not json")},
                                {3, kUser},
                                {4, std::vector<uint8_t>{0, 5}}}));
  // The discard button was already up from the first event. Only this one, which action 5 adds,
  // shows that the second event was handled to its end.
  EXPECT_TRUE(Shown(phom().btnBaoU));
  EXPECT_EQ(phom().TurnPlayer, &mine());
}

TEST_F(PhomMeldTest, LayOffChoicesFormGroupsAndLightTheirMelds) {
  Dealt({N(10, h), N(6, h), N(13, s), N(2, d), N(4, c)});
  Shows(200, "[[27,31,35]]");          // seat A: 7-8-9 of hearts
  Shows(300, "[[1,5,9],[36,38,37]]");  // seat B: meld 1 is the three tens
  TurnOfUser({3});
  phom().onSendCardClick();
  auto sent = LastSent(Cmd(HanhDong::GuiBai));
  ASSERT_TRUE(sent);
  // True under key 1 asks which cards can be laid off and sends all five cards of the hand; a
  // lay-off onto a chosen meld sends false.
  EXPECT_EQ(sent->parameters.Get<bool>(1), true);
  EXPECT_EQ(sent->parameters.GetIntegers(5)->size(), 5u);
  // The ten of hearts, 39, fits two melds: the hearts 27, 31, 35 and the tens 36, 37, 38. The six,
  // 23, fits the hearts alone. Their sets of targets differ, so they get different colours.
  Respond(HanhDong::GuiBai,
          Keys({{1, std::string("[{\"CardValue\":39,\"IDBiGui\":200,\"MeldIndex\":0},"
                                "{\"CardValue\":23,\"IDBiGui\":200,\"MeldIndex\":0},"
                                "{\"CardValue\":39,\"IDBiGui\":300,\"MeldIndex\":1}]")}}));
  tw.Step(0.3);
  EXPECT_EQ(mine().SubStatus, VongChoiPhom::GuiBai);
  const auto green = BanChoi_Phom::MauPhom[0], orange = BanChoi_Phom::MauPhom[1];
  EXPECT_EQ(WidgetOf(N(6, h)).vienbai->color().r, green.r);
  EXPECT_EQ(WidgetOf(N(10, h)).vienbai->color().r, orange.r);
  Tap(Pos(N(10, h)));
  EXPECT_TRUE(Shown(ghe(1).listGoMeld[0]));
  EXPECT_TRUE(Shown(ghe(2).listGoMeld[1]));
  EXPECT_FALSE(Shown(ghe(2).listGoMeld[0]));
  auto* lit = ghe(2).listGoMeld[1]->GetComponent<platform::ui::Sprite>();
  ASSERT_TRUE(lit);
  EXPECT_EQ(lit->color().r, orange.r);
  EXPECT_EQ(lit->width(), 195);
  // A frame round the row in the meld's colour: the row's cards stay in sight under it.
  EXPECT_EQ(platform::render::ClassifySprite(lit->sprite_name(), /*on_button=*/true).kind,
            platform::render::SpriteFace::Kind::kOutline);
  // Tapping a card of the other group moves the light: the tens go dark, while the hearts, a
  // target of both cards, stay lit.
  Tap(Pos(N(6, h)));
  EXPECT_TRUE(Shown(ghe(1).listGoMeld[0]));
  EXPECT_FALSE(Shown(ghe(2).listGoMeld[1]));
}

TEST_F(PhomMeldTest, TheTargetedLayOffSendsTheMeldAndTheSelection) {
  Dealt({N(8, s), N(9, s), N(13, h), N(2, d)});
  Shows(200, "[[16,20,24]]");
  TurnOfUser({3});
  struct Case {
    int32_t selected;
    bool sent;
  };
  // The row 16, 20, 24 ends at the seven of spades. The nine, 32, leaves a gap and is stopped with
  // a toast; the eight, 28, continues the run. The refusal uses up nothing, so the second case
  // needs no new turn.
  for (const Case k : {Case{N(9, s), false}, Case{N(8, s), true}}) {
    SCOPED_TRACE(k.selected);
    const int before = CountSent(Cmd(HanhDong::GuiBai));
    Select({k.selected});
    ghe(1).ClickMeld1();
    ASSERT_EQ(CountSent(Cmd(HanhDong::GuiBai)) - before, k.sent ? 1 : 0);
    if (!k.sent) {
      EXPECT_EQ(toasts->shown.back(), "Bài chọn để gửi không phù hợp");
      continue;
    }
    const auto sent = LastSent(Cmd(HanhDong::GuiBai));
    const auto& p = sent->parameters;
    EXPECT_EQ(p.Get<bool>(1), false);
    EXPECT_EQ(p.Get<int32_t>(3), 200);
    EXPECT_EQ(*p.GetIntegers(5), (std::vector<int64_t>{28}));
    // Key 4 is the meld as it lies on the table, without the card being added; key 8 is its index
    // at the owner's seat.
    EXPECT_EQ(*p.GetIntegers(4), (std::vector<int64_t>{16, 20, 24}));
    EXPECT_EQ(p.Get<int32_t>(8), 0);
  }
}

TEST_F(PhomMeldTest, LayOffEventsReLayTheMeldAndSkipBadRecords) {
  Dealt({N(8, s), N(13, h), N(2, d)});
  Shows(300, "[[16,20,24]]");  // client position 2: right-aligned
  const auto json = std::string(
      "[{\"CardValue\":12,\"IDBiGui\":300,\"MeldIndex\":0},"
      "{\"CardValue\":13,\"IDBiGui\":300,\"MeldIndex\":2},"
      "{\"CardValue\":14,\"IDBiGui\":999,\"MeldIndex\":0},"
      "{\"CardValue\":28,\"IDBiGui\":300,\"MeldIndex\":0}]");
  // Two of the four records count: 12 goes before the run and 28 after it. Card 13 names a third
  // meld where the seat has one, and 14 a uid without a seat; both are skipped without stopping
  // the records after them.
  Event(HanhDong::GuiBai,
        Keys({{2, int32_t{400}}, {7, json}, {9, kUser}, {10, std::vector<uint8_t>{0}}}));
  ASSERT_EQ(ghe(2).DSPhom.size(), 1u);
  std::vector<int32_t> row;
  for (const auto& card : ghe(2).DSPhom[0]) row.push_back(card.Value);
  EXPECT_EQ(row, (std::vector<int32_t>{12, 16, 20, 24, 28}));
  EXPECT_TRUE(Shown(phom().btnGambleCards));
  tw.Step(0.3);
  const auto& items = ghe(2).DSPhomItems[0];
  EXPECT_LT(items.front()->object().position().x, items.back()->object().position().x);
  // The row is anchored at its last card, so a longer meld grows to the left.
  EXPECT_NEAR(items.back()->object().position().x, ghe(2).CardsArea3->position().x, 0.01f);
  // A layer without a seat or a text that does not decode: the buttons still come.
  Event(HanhDong::GuiBai, Keys({{2, int32_t{999}},
                                {7, std::string("[")},
                                {9, kUser},
                                {10, std::vector<uint8_t>{0, 5}}}));
  EXPECT_TRUE(Shown(phom().btnBaoU));
}

// After another player's lay-off (a seated one, or a uid without a seat) that hands the turn to
// the user, the buttons the user is shown act.
TEST_F(PhomMeldTest, TheButtonsShownAfterAnotherPlayersLayOffAct) {
  for (const int32_t layer : {int32_t{400}, int32_t{999}}) {
    SCOPED_TRACE(layer);
    Dealt({N(8, s), N(13, h), N(2, d)});
    // An empty list of records moves no card, so the event does nothing but hand the turn on.
    Event(HanhDong::GuiBai,
          Keys({{2, layer}, {7, std::string("[]")}, {9, kUser}, {10, std::vector<uint8_t>{0}}}));
    ASSERT_TRUE(Shown(phom().btnGambleCards));
    EXPECT_EQ(phom().TurnPlayer, &mine());
    Select({N(13, h)});
    const int before = CountSent(Cmd(HanhDong::DanhBai));
    // A visible button is not enough: the click has to send a discard.
    phom().onGambleCardsClick();
    EXPECT_EQ(CountSent(Cmd(HanhDong::DanhBai)), before + 1);
  }
}

TEST_F(PhomMeldTest, AJoinWithPendingChoicesMarksThem) {
  struct Case {
    std::string json;
    bool marked;
  };
  const Case cases[] = {
      {"[{\"CardValue\":1,\"IDBiGui\":300,\"MeldIndex\":0}]", true},
      {"{broken", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.json);
    EnterPhom();
    ParameterTable p = Restore(
        Rows("[[],[],[],[]]"), Rows("[[],[],[],[]]"),
        "[" + Rows("[]") + "," + Rows("[]") + "," + Rows("[[12,13,14]]") + "," + Rows("[]") + "]");
    p.Set(33, std::vector<uint8_t>{3});
    // Key 33 holds the open actions and key 36 the lay-off choices as text. The marks follow that
    // text, not the rules of the game: card 1, an ace, is marked for a meld of fours.
    p.Set(36, k.json);
    Respond(HanhDong::VaoBan, p);
    tw.Step(0.5);
    EXPECT_EQ(WidgetOf(1).vienbai->object().active_self(), k.marked);
    // The lay-off step is entered from the action alone, even when the choices do not decode.
    EXPECT_EQ(mine().SubStatus == VongChoiPhom::GuiBai, true);
  }
}

}  // namespace
}  // namespace games::phom::testing
