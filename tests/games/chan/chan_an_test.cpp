// The Chan table around the card on the table: eats, chiu and its panel, the waits for chiu and
// u, tra cua, the rule report and the replies to the user's eat and tra cua.
#include <gtest/gtest.h>

#include "games/chan/chan_table_fixture.h"

namespace games::chan::testing {
namespace {

// Feeds keyed messages and replies into a dealt Chan table, then checks the rows, eaten piles,
// buttons, banner and turn clocks they leave behind. Most eats and chius follow a DanhBoi, because
// they take the discarded card back out of the discarder's row. Table state carries over from one
// event to the next within a test, so the order of the events matters, and table-driven tests deal
// again for each case. Card codes are rank-suit pairs: 4-2 reads back as Ngu-Sach and 4-0 as
// Ngu-VanVuong.
class ChanAnTest : public ChanTableTest {
 protected:
  // 300 discards `card`, `next` to act with `actions`.
  void DanhBoi(int32_t by, const std::string& card, int32_t next = 200,
               const std::string& actions = "") {
    Event(HanhDong::DanhBai, Keys({{35, by}, {46, next}, {47, card}, {44, int32_t{0}},
                                   {34, int32_t{20}}, {62, actions}}));
  }
  // Key 47 is the card taken from the row of `from` and key 48 the eater's own card; the pile
  // receives them in that order. The default action 21 brings up btn_danhbai when the eater is the
  // user.
  void An(int32_t eater, int32_t from, const std::string& eaten, const std::string& own,
          const std::string& actions = "21") {
    Event(HanhDong::AnBai, Keys({{35, eater}, {18, from}, {34, int32_t{20}}, {62, actions},
                                 {47, eaten}, {48, own}}));
  }
  // The result is sorted, so expected lists must be written in alphabetical order. Buttons outside
  // these seven, such as btn_tracua and btn_bocbai, are not reported.
  std::vector<std::string> NutHien() {
    std::vector<std::string> shown = Shown({"btn_chiu", "btn_bochiu", "btn_baou", "btn_bou",
                                            "btn_danhbai", "btn_anbai", "btn_chiuu"});
    std::sort(shown.begin(), shown.end());
    return shown;
  }
};

TEST_F(ChanAnTest, AnotherPlayersEatsLandInPairsFromTheCardArea) {
  ChiaBaiDenLuotMinh();
  NguoiChoiChanMoi& p200 = *chan().Ghe(200);
  NguoiChoiChanMoi& p300 = *chan().Ghe(300);
  DanhBoi(300, "4-2");
  ASSERT_EQ(p300.ListBaiDanh.size(), 1u);
  // Read after the discard and before the eat. The eaten card comes with its widget from 300's
  // row, so 200's pool gives up one widget, for the own card, and the count rises by 1 rather than
  // 2.
  const int32_t used = p200.CardsUsedCount;
  An(200, 300, "4-2", "4-0");
  tw.Step(0.3);
  ASSERT_EQ(p200.ListBaiAn.size(), 2u);
  EXPECT_EQ(p200.ListBaiAn[0].ToString(), "Ngu-Sach");
  EXPECT_EQ(p200.ListBaiAn[1].ToString(), "Ngu-VanVuong");
  EXPECT_TRUE(p300.ListBaiDanh.empty());
  EXPECT_TRUE(p300.ListBaiDanhItems.empty());
  EXPECT_EQ(p200.CardsUsedCount, used + 1);
  // The table card has to be forgotten once it is eaten, or a later eat or chiu could be matched
  // against a card that has already left the row.
  EXPECT_FALSE(chan().QuanBaiTrenBan);
  EXPECT_TRUE(TimerRuns(p200));
  EXPECT_EQ(chan().HanhDongVuaXong, HanhDong::AnBai);
  // This remembers the eater's own card (4-0), not the card taken from the row (4-2).
  EXPECT_EQ(chan().QuanBaiVuaAn->ToString(), "Ngu-VanVuong");

  // The next eat of the same player adds the next pair.
  DanhBoi(300, "6-1");
  // The first pair keeps indexes 0 and 1, so the eaten 6-1 is expected at index 2 and its partner
  // follows at 3.
  An(200, 300, "6-1", "6-2");
  ASSERT_EQ(p200.ListBaiAn.size(), 4u);
  EXPECT_EQ(p200.ListBaiAn[2].ToString(), "That-VanCheo");
  EXPECT_EQ(p200.ListBaiAnItems.size(), 4u);
}

TEST_F(ChanAnTest, AnEatWithNoKnownTableCardLooksInTheRowItIsTakenFrom) {
  struct Case {
    const char* name;
    bool in_row;
  };
  // The pile must hold exactly two cards in the second case as well, which relies on the new deal
  // to empty what the first case left.
  for (const Case c : {Case{"in 300's row", true}, Case{"in no row", false}}) {
    SCOPED_TRACE(c.name);
    ChiaBaiDenLuotMinh();
    NguoiChoiChanMoi& p200 = *chan().Ghe(200);
    NguoiChoiChanMoi& p300 = *chan().Ghe(300);
    if (c.in_row) DanhBoi(300, "4-2");
    // Dropping both the card and its widget leaves the eat no shortcut: it has to search 300's row
    // by the card code from the message.
    chan().QuanBaiTrenBan.reset();
    chan().QuanBaiTrenBanItem = {};
    const int32_t used = p200.CardsUsedCount;
    An(200, 300, "4-2", "4-0");
    // Either way the eaten pile holds a whole pair and the row loses the eaten card.
    ASSERT_EQ(p200.ListBaiAn.size(), 2u);
    ASSERT_EQ(p200.ListBaiAnItems.size(), 2u);
    EXPECT_EQ(p200.ListBaiAn[0].ToString(), "Ngu-Sach");
    EXPECT_TRUE(p300.ListBaiDanh.empty());
    // With the card in the row its widget is reused and the pool supplies one; with no such card
    // the pool supplies both halves of the pair.
    EXPECT_EQ(p200.CardsUsedCount, used + (c.in_row ? 1 : 2));
  }
}

TEST_F(ChanAnTest, TheUsersEatTakesTheCardFromTheHand) {
  ChiaBaiDenLuotMinh();
  DanhBoi(300, "1-2", kUser, "25");
  // Taken after the discard, so the difference below comes from the eat alone: 1-1 leaves the
  // hand, while 1-2 comes from 300's row.
  const size_t before = mine().ListLaBaiTay.size();
  An(kUser, 300, "1-2", "1-1");
  EXPECT_EQ(mine().ListLaBaiTay.size(), before - 1);
  ASSERT_EQ(mine().ListBaiAn.size(), 2u);
  EXPECT_EQ(mine().ListBaiAn[1].ToString(), "Nhi-VanCheo");
  // The card that came from the hand must carry no click action in the pile, so that tapping it
  // there runs nothing.
  EXPECT_FALSE(mine().ListBaiAnItems[1]->ActionWhenClick);
  EXPECT_TRUE(Shown(chan().btn_danhbai));
}

TEST_F(ChanAnTest, ChiuMovesFourCardsAndTheUsersShowsThePanelForThreeSeconds) {
  ChiaBaiDenLuotMinh();
  NguoiChoiChanMoi& p200 = *chan().Ghe(200);
  DanhBoi(300, "0-0");
  // A chiu puts four equal cards in the pile. One is the discard from 300's row and three are
  // drawn from 200's pool, hence the rise of 3.
  const int32_t used = p200.CardsUsedCount;
  Event(HanhDong::Chiu, Keys({{49, int32_t{200}}, {35, int32_t{300}}, {46, int32_t{200}},
                              {47, std::string("0-0")}, {34, int32_t{20}}, {62, std::string("")}}));
  EXPECT_EQ(p200.ListBaiAn.size(), 4u);
  EXPECT_EQ(p200.CardsUsedCount, used + 3);
  EXPECT_TRUE(chan().Ghe(300)->ListBaiDanh.empty());
  // The panel belongs to the user's own chiu; another player's must leave it hidden.
  EXPECT_FALSE(Shown(chan().panel_chiu));

  // The user holds three 0-0 (Hand19) and chius 400's discard.
  DanhBoi(400, "0-0");
  // The user's three copies come out of the hand instead of a pool, so the hand shrinks by 3 while
  // the pile still gains 4.
  const size_t hand = mine().ListLaBaiTay.size();
  Event(HanhDong::Chiu, Keys({{49, kUser}, {35, int32_t{400}}, {46, kUser},
                              {47, std::string("0-0")}, {34, int32_t{20}}, {62, std::string("130")}}));
  EXPECT_EQ(mine().ListLaBaiTay.size(), hand - 3);
  EXPECT_EQ(mine().ListBaiAn.size(), 4u);
  EXPECT_TRUE(Shown(chan().btn_tracua));
  ASSERT_TRUE(Shown(chan().panel_chiu));
  const auto sprites = chan().panel_chiu->children()[0]->children();
  EXPECT_EQ(sprites[1]->GetComponent<platform::ui::Sprite>()->sprite_name(), "ChiChi-VanVuong");
  // A second panel 2 s later keeps its own 3 s.
  tw.Step(2);
  // The first panel would close at 3 s. After 2 + 1.5 s the panel must still be up, so the earlier
  // timer may not close the later panel; 1.6 s more makes 3.1 s since the second call, and it is
  // gone.
  chan().HienHieuUngChiu("Nhi-VanCheo");
  tw.Step(1.5);
  EXPECT_TRUE(Shown(chan().panel_chiu));
  tw.Step(1.6);
  EXPECT_FALSE(Shown(chan().panel_chiu));
}

TEST_F(ChanAnTest, AChiuOfAnotherCardOnlySoundsAndAShortPoolSkipsTheRest) {
  ChiaBaiDenLuotMinh();
  NguoiChoiChanMoi& p200 = *chan().Ghe(200);
  DanhBoi(300, "4-2");
  MarkClips();
  // The table holds 4-2 while the message names 0-0, so no cards move. The sound still plays and
  // the clock still goes to the player in key 46. Key 62 is left out here, which the handler has
  // to accept.
  Event(HanhDong::Chiu, Keys({{49, int32_t{200}}, {35, int32_t{300}}, {46, int32_t{400}},
                              {47, std::string("0-0")}, {34, int32_t{20}}}));
  EXPECT_TRUE(p200.ListBaiAn.empty());
  EXPECT_EQ(ClipsSinceMark(), std::vector<std::string>{"Chatbai"});
  EXPECT_TRUE(TimerRuns(*chan().Ghe(400)));
  // A pool with one widget left: the chiu'd card and the one copy it can show.
  DanhBoi(300, "0-0");
  // Leaves one unused widget. The chiu needs three copies beside the row's card, so the pile stops
  // at 1 + 1 = 2 cards, and the card and widget lists must stay the same length.
  p200.CardsUsedCount = static_cast<int32_t>(p200.ListCardChanItems.size()) - 1;
  Event(HanhDong::Chiu, Keys({{49, int32_t{200}}, {35, int32_t{300}}, {46, int32_t{400}},
                              {47, std::string("0-0")}, {34, int32_t{20}}}));
  EXPECT_EQ(p200.ListBaiAn.size(), 2u);
  EXPECT_EQ(p200.ListBaiAn.size(), p200.ListBaiAnItems.size());
  EXPECT_TRUE(TimerRuns(*chan().Ghe(400)));
}

TEST_F(ChanAnTest, WaitsForChiu) {
  struct Case {
    const char* name;
    int32_t who, returner, type;
    bool shown;
    bool lit;
    std::vector<std::string> buttons;
    std::string banner;
  };
  // Type 0 puts the card into 300's row and type 1 does not. A returner other than -1 makes the
  // shown card lit. The action codes are the same in all four cases, yet buttons appear only when
  // key 49 is the user; otherwise the banner tells the user to wait.
  const Case cases[] = {
      {"another's chiu of a drawn card, type 1", 200, -1, 1, false, false, {}, "Chờ người chơi chíu"},
      {"another's chiu of 300's card, type 0", 200, -1, 0, true, false, {}, "Chờ người chơi chíu"},
      {"the user's chiu", kUser, -1, 0, true, false, {"btn_bochiu", "btn_chiu"}, ""},
      {"a card returned by 400", kUser, 400, 0, true, true, {"btn_bochiu", "btn_chiu"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChiaBaiDenLuotMinh();
    // Cleared after the deal so that the text checked below can only come from this wait.
    Banner().set_text("");
    Event(HanhDong::ChoChiu, Keys({{49, c.who}, {35, int32_t{300}}, {70, int32_t{300}},
                                   {69, c.returner}, {47, std::string("0-0")}, {50, c.type},
                                   {34, int32_t{15}}, {62, std::string("122,127")}}));
    NguoiChoiChanMoi& row = *chan().Ghe(300);
    ASSERT_EQ(row.ListBaiDanh.size(), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_EQ(row.ListBaiDanhItems[0]->LaLaDanh, c.lit);
    }
    EXPECT_EQ(NutHien(), c.buttons);
    EXPECT_EQ(TimerRuns(mine()), c.who == kUser);
    EXPECT_EQ(Banner().text(), c.banner);
  }
}

TEST_F(ChanAnTest, WaitsForU) {
  struct Case {
    const char* list;
    bool clock;
    std::vector<std::pair<const char*, Vec3>> buttons;
    std::string banner;
  };
  // Slots for the buttons: a single one sits at s1, and with two the first in the list takes s0.
  const Vec3 s0{290, -318, 0}, s1{520, -318, 0};
  // An entry that is not a number is skipped and takes no slot, so x,129 places btn_baou at s1
  // just as in 128,129. Code 140 gives no button and no clock, just the waiting banner.
  const Case cases[] = {
      {"128,129", true, {{"btn_bou", s0}, {"btn_baou", s1}}, ""},
      {"140", false, {}, "Chờ người chơi báo Ù"},
      {"x,129", true, {{"btn_baou", s1}}, ""},
      {"139", true, {{"btn_chiuu", s1}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    ChiaBaiDenLuotMinh();
    // Starts 200's clock first, so the check below proves that the wait for u stops a running
    // turn.
    chan().ChuyenLuot(chan().Ghe(200), 20, 20);
    Banner().set_text("");
    Event(HanhDong::ChoU, Keys({{62, std::string(c.list)}, {34, int32_t{10}}}));
    EXPECT_EQ(TimerRuns(mine()), c.clock);
    EXPECT_FALSE(TimerRuns(*chan().Ghe(200)));
    for (const auto& [name, at] : c.buttons) {
      Object* b = chan().object().Find(std::string("Actions/") + name);
      EXPECT_TRUE(b->active_self()) << name;
      EXPECT_EQ(b->local_position(), at) << name;
    }
    EXPECT_EQ(Banner().text(), c.banner);
  }
}

TEST_F(ChanAnTest, TraCuaByKey44) {
  ChiaBaiDenLuotMinh();
  for (auto* p : {chan().Ghe(200), chan().Ghe(300)}) p->trangThaiNguoiChoi = TrangThaiNguoiChoi::DangChoi;
  // 44 = 1: the wait for u only (400 returns into 300's row, the user may declare u).
  Banner().set_text("");
  // Key 35 names the row that receives the card, while key 69 names who returned it. The clock
  // goes to the user in key 49, not to 200 in key 46.
  Event(HanhDong::TraCua, Keys({{44, int32_t{1}}, {35, int32_t{300}}, {46, int32_t{200}},
                                {47, std::string("3-0")}, {34, int32_t{20}}, {49, kUser},
                                {69, int32_t{400}}, {62, std::string("129")}}));
  EXPECT_EQ(chan().HanhDongVuaXong, HanhDong::TraCua);
  ASSERT_EQ(chan().Ghe(300)->ListBaiDanh.size(), 1u);
  EXPECT_FALSE(chan().Ghe(300)->ListBaiDanhItems[0]->LaLaDanh);
  EXPECT_TRUE(TimerRuns(mine()));
  EXPECT_TRUE(Shown(chan().btn_baou));
  // 44 = 0: 200 returns into 300's row, 200 plays on.
  Event(HanhDong::TraCua, Keys({{44, int32_t{0}}, {35, int32_t{300}}, {46, int32_t{200}},
                                {47, std::string("5-0")}, {34, int32_t{20}}, {49, int32_t{200}},
                                {62, std::string("21")}}));
  ASSERT_EQ(chan().Ghe(300)->ListBaiDanh.size(), 2u);
  EXPECT_EQ(chan().QuanBaiTrenBan->ToString(), "Luc-VanVuong");
  EXPECT_TRUE(TimerRuns(*chan().Ghe(200)));
  // Action 21 is in the message, but the turn is 200's, so the user must not get the discard
  // button.
  EXPECT_FALSE(Shown(chan().btn_danhbai));
}

TEST_F(ChanAnTest, RepliesToTheUsersEatAndTraCua) {
  struct Case {
    const char* name;
    HanhDong tag;
    int32_t advanced;
    int16_t code;
    uint8_t rule;
    bool banned, notice, moved, button;
  };
  // A ban comes from the advanced rules and depends on the code: 5 and 3 ban, 1 does not. An
  // accepted eat can still ban, without a notice. A refused tra cua with code 3 moves the card
  // anyway under advanced rules, while under basic rules the card stays and btn_tracua is offered
  // again.
  const Case cases[] = {
      {"eat accepted, code 5, advanced", HanhDong::AnBai, 1, 0, 5, true, false, false, false},
      {"eat refused, code 3, basic", HanhDong::AnBai, 0, 1, 3, false, true, false, false},
      {"tra cua refused, code 3, basic", HanhDong::TraCua, 0, 1, 3, false, true, false, true},
      {"tra cua refused, code 3, advanced", HanhDong::TraCua, 1, 1, 3, true, true, true, false},
      {"tra cua refused, code 1, advanced", HanhDong::TraCua, 1, 1, 1, false, true, false, false},
      {"tra cua accepted", HanhDong::TraCua, 0, 0, 0, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChiaBaiDenLuotMinh();
    // Hides what the deal left visible, so a btn_tracua seen at the end was brought up by the
    // reply.
    chan().setActive_All_Btn(false);
    chan().CoLuatNangCao = c.advanced;
    Banner().set_text("");
    const size_t hand = mine().ListLaBaiTay.size();
    // The two replies carry the rule code under different keys: 1 for an eat, 2 for a tra cua,
    // which also names the player, the row and the card.
    if (c.tag == HanhDong::AnBai) {
      Respond(c.tag, Keys({{1, c.rule}}), c.code);
    } else {
      Respond(c.tag, Keys({{2, c.rule}, {3, kUser}, {4, int32_t{300}}, {5, std::string("3-0")}}),
              c.code);
    }
    EXPECT_EQ(mine().DaBiBan(), c.banned);
    EXPECT_EQ(!Banner().text().empty(), c.notice);
    EXPECT_EQ(mine().ListLaBaiTay.size(), c.moved ? hand - 1 : hand);
    EXPECT_EQ(chan().Ghe(300)->ListBaiDanh.size(), c.moved ? 1u : 0u);
    if (c.moved) {
      EXPECT_EQ(chan().QuanBaiTrenBan->ToString(), "Tu-VanVuong");
    }
    EXPECT_EQ(Shown(chan().btn_tracua), c.button);
    if (c.button) {
      EXPECT_EQ(At(chan().btn_tracua), (Vec3{520, -318, 0}));
    }
  }
}

TEST_F(ChanAnTest, RuleReportsPassesDeclinesAndGivingUpU) {
  ChiaBaiDenLuotMinh();
  // Code 2 leaves the player in the game and code 3 bans. The order matters, since a ban set first
  // would hide whether code 2 sets one.
  Event(HanhDong::BiBaoLoi, Keys({{1, int32_t{200}}, {2, uint8_t{2}}}));
  EXPECT_FALSE(chan().Ghe(200)->DaBiBan());
  Event(HanhDong::BiBaoLoi, Keys({{1, int32_t{200}}, {2, uint8_t{3}}}));
  EXPECT_TRUE(chan().Ghe(200)->DaBiBan());
  Event(HanhDong::BiBaoLoi, Keys({{1, std::string("x")}}));  // skipped

  Event(HanhDong::CuaDuoi, Keys({{46, kUser}, {35, int32_t{200}}, {34, int32_t{20}},
                                 {62, std::string("120")}}));
  EXPECT_EQ(chan().HanhDongVuaXong, HanhDong::CuaDuoi);
  // Key 35 is recorded as the last player to act even though 200 passed without discarding.
  EXPECT_EQ(chan().NguoiChoiVuaDanh, chan().Ghe(200));
  EXPECT_TRUE(TimerRuns(mine()));
  EXPECT_TRUE(Shown(chan().btn_bocbai));
  Event(HanhDong::BoChiu, Keys({{46, int32_t{300}}, {49, kUser}, {34, int32_t{20}},
                                {62, std::string("21")}}));
  EXPECT_EQ(chan().HanhDongVuaXong, HanhDong::BoChiu);
  EXPECT_TRUE(TimerRuns(*chan().Ghe(300)));
  EXPECT_FALSE(Shown(chan().btn_danhbai));
  // Opened by hand so that the BoU event has a panel to close.
  chan().panel_xuongCuoc->SetActive(true);
  Event(HanhDong::BoU, Keys({{44, int32_t{0}}, {46, kUser}, {34, int32_t{20}},
                             {62, std::string("21")}}));
  EXPECT_EQ(chan().HanhDongVuaXong, HanhDong::BoU);
  EXPECT_TRUE(TimerRuns(mine()));
  EXPECT_TRUE(Shown(chan().btn_danhbai));
  EXPECT_FALSE(Shown(chan().panel_xuongCuoc));
  // Key 44 = 2 runs the chiu wait of the same message.
  Banner().set_text("");
  Event(HanhDong::BoU, Keys({{44, int32_t{2}}, {49, int32_t{400}}, {35, int32_t{300}},
                             {69, int32_t{-1}}, {50, int32_t{1}}, {34, int32_t{20}}}));
  EXPECT_EQ(Banner().text(), "Chờ người chơi chíu");
  EXPECT_TRUE(TimerRuns(*chan().Ghe(400)));
}

}  // namespace
}  // namespace games::chan::testing
