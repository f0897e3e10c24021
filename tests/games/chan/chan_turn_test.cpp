// The Chan table's turns: the allowed actions on the buttons, draws, discards, the reply to the
// user's discard and the discard voices.
#include <gtest/gtest.h>

#include "games/chan/chan_table_fixture.h"

namespace games::chan::testing {
namespace {

// Plays turns on a table that ChiaBaiDenLuotMinh has brought to the user's first turn. Draw and
// discard messages are followed into the player's row, the turn clocks, the buttons and the last
// action, and the reply to the user's own discard is tried under both rule sets. The last action
// and the last eaten card are table state that outlives a message, and the choice of voice depends
// on them. Some tests write table fields directly; they do so after the deal, because a new join
// or hand resets part of that state.
TEST_F(ChanTableTest, AllowedActionsTakeTheirSlots) {
  struct Case {
    const char* list;
    std::vector<std::pair<const char*, Vec3>> shown;
    std::string banner;
  };
  // A lone button takes s1, a pair takes s0 and s1 in list order, and a third goes to s2 between
  // them. So 25,122,130 puts eat at 290, the second at 520 and the third at 415. The call button
  // of 142 has a place of its own.
  const Vec3 s0{290, -318, 0}, s1{520, -318, 0}, s2{415, -318, 0};
  const Case cases[] = {
      {"21", {{"btn_danhbai", s1}}, ""},
      {"21,25", {{"btn_danhbai", s0}, {"btn_anbai", s1}}, ""},
      {"120,121", {{"btn_bocbai", s1}, {"btn_duoi", s1}}, ""},
      {"21,136,25", {{"btn_anbai", s1}}, ""},
      {"25,122,130", {{"btn_anbai", s0}, {"btn_chiu", s1}, {"btn_tracua", s2}}, ""},
      {"140", {}, "Chờ người chơi báo ù"},
      {"21,x,25", {{"btn_danhbai", s0}}, ""},
      {"142", {{"btn_xuongcuoc", {250, -283, 0}}}, ""},
      {"", {}, ""},
  };
  ChiaBaiDenLuotMinh();
  const auto all = {"btn_anbai", "btn_bocbai", "btn_duoi",   "btn_chiu",  "btn_baou",
                    "btn_danhbai", "btn_tracua", "btn_bochiu", "btn_bou", "btn_xuongcuoc",
                    "btn_chiuu", "btn_xemnoc"};
  // In 21,136,25 only the eat button is left, at the lone slot. In 21,x,25 the unreadable entry
  // leaves the 25 after it without effect, while the discard button still sits at s0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    // Emptied so that the text checked for 140 must come from this call.
    Banner().set_text("");
    chan().AnHienNutTheoHanhDong(std::string(c.list));
    std::vector<std::string> expected;
    for (const auto& [name, at] : c.shown) {
      expected.emplace_back(name);
      EXPECT_EQ(chan().object().Find(std::string("Actions/") + name)->local_position(), at)
          << name;
    }
    std::vector<std::string> shown = Shown(all);
    // Shown returns names in the order of the full list, the row gives them in action order;
    // sorting both makes this a comparison of sets, with positions already checked above.
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    if (!c.banner.empty()) {
      EXPECT_EQ(Banner().text(), c.banner);
    }
  }
  // Another player's turn hides every button.
  chan().NguoiChoiDenLuot = chan().Ghe(200);
  chan().AnHienNutTheoHanhDong(std::string("21,25"));
  EXPECT_TRUE(Shown(all).empty());
}

TEST_F(ChanTableTest, AnotherPlayersDrawAndDiscardLandInTheirRows) {
  ChiaBaiDenLuotMinh();
  NguoiChoiChanMoi& p200 = *chan().Ghe(200);
  Event(HanhDong::MoNoc, Keys({{35, int32_t{200}},
                               {45, std::string("4-2")},
                               {43, int32_t{22}},
                               {44, int32_t{0}},
                               {34, int32_t{20}},
                               {62, std::string("21")}}));
  ASSERT_EQ(p200.ListBaiDanh.size(), 1u);
  // Wire form is rank-suit, and the rank number is one below the card's name: 4 is Ngu (five),
  // just as 2-2 below is Tam-Sach (three).
  EXPECT_EQ(p200.ListBaiDanh[0].ToString(), "Ngu-Sach");
  EXPECT_TRUE(p200.ListBaiDanhItems[0]->object().active_self());
  // Drawn and discarded cards share one row, and this flag tells them apart: false for the draw
  // here, true for the discard that follows.
  EXPECT_FALSE(p200.ListBaiDanhItems[0]->LaLaDanh);
  EXPECT_EQ(chan().lbl_soquanbai_noc->text(), "22");
  EXPECT_TRUE(TimerRuns(p200));
  EXPECT_FALSE(TimerRuns(mine()));
  // The message allows 21, but for the turn of 200, so the user's button must go.
  EXPECT_FALSE(Shown(chan().btn_danhbai));
  EXPECT_EQ(chan().HanhDongVuaXong, HanhDong::MoNoc);

  // 200 discards; the user is next with discard and eat.
  Event(HanhDong::DanhBai, Keys({{35, int32_t{200}},
                                 {46, kUser},
                                 {47, std::string("2-2")},
                                 {44, int32_t{0}},
                                 {34, int32_t{20}},
                                 {62, std::string("21,25")}}));
  ASSERT_EQ(p200.ListBaiDanh.size(), 2u);
  EXPECT_EQ(p200.ListBaiDanh[1].ToString(), "Tam-Sach");
  EXPECT_TRUE(p200.ListBaiDanhItems[1]->LaLaDanh);
  EXPECT_EQ(chan().QuanBaiTrenBan->ToString(), "Tam-Sach");
  EXPECT_TRUE(TimerRuns(mine()));
  EXPECT_FALSE(TimerRuns(p200));
  // Two allowed actions move discard from the lone slot at 520 to 290, and eat takes 520.
  EXPECT_EQ(At(chan().btn_danhbai), (Vec3{290, -318, 0}));
  EXPECT_EQ(At(chan().btn_anbai), (Vec3{520, -318, 0}));
  EXPECT_EQ(chan().HanhDongVuaXong, HanhDong::DanhBai);
}

TEST_F(ChanTableTest, BadCardsAndMissingSeatsStillPassTheTurn) {
  ChiaBaiDenLuotMinh();
  NguoiChoiChanMoi& p200 = *chan().Ghe(200);
  // A drawn card that does not parse: no card, but the turn goes to the drawer.
  Event(HanhDong::MoNoc, Keys({{35, int32_t{200}}, {45, std::string("x")}, {44, int32_t{0}},
                               {34, int32_t{20}}, {62, std::string("")}}));
  EXPECT_TRUE(p200.ListBaiDanh.empty());
  EXPECT_TRUE(TimerRuns(p200));
  EXPECT_EQ(chan().HanhDongVuaXong, HanhDong::MoNoc);
  // A discard that does not parse, the user next.
  Event(HanhDong::DanhBai, Keys({{35, int32_t{200}}, {46, kUser}, {47, std::string("9")},
                                 {44, int32_t{0}}, {34, int32_t{20}}, {62, std::string("21")}}));
  EXPECT_TRUE(p200.ListBaiDanh.empty());
  EXPECT_TRUE(TimerRuns(mine()));
  EXPECT_TRUE(Shown(chan().btn_danhbai));
  // A draw by a player without a seat: every clock stops, no button.
  Event(HanhDong::MoNoc, Keys({{35, int32_t{999}}, {45, std::string("1-1")}, {44, int32_t{0}}}));
  EXPECT_FALSE(TimerRuns(mine()));
  EXPECT_FALSE(Shown(chan().btn_danhbai));
  // A discard whose keys are all missing: the last action still moves on.
  Event(HanhDong::DanhBai, Keys({}));
  EXPECT_EQ(chan().HanhDongVuaXong, HanhDong::DanhBai);
}

TEST_F(ChanTableTest, ABannedUsersDrawUnderAdvancedRulesLeavesButtonsAndClocks) {
  ChiaBaiDenLuotMinh();
  chan().CoLuatNangCao = 1;
  mine().BanNguoiChoi(true);
  // Hides the buttons and gives the clock to 300 first. An ordinary draw by the user with 21
  // allowed would bring the button back and move the clock, so leaving both alone becomes visible.
  chan().setActive_All_Btn(false);
  chan().ChuyenLuot(chan().Ghe(300), 20, 20);
  Event(HanhDong::MoNoc, Keys({{35, kUser}, {45, std::string("3-0")}, {44, int32_t{0}},
                               {34, int32_t{20}}, {62, std::string("21")}}));
  // The ban stops only the turn handling; the drawn card still lands in the user's row.
  ASSERT_EQ(mine().ListBaiDanh.size(), 1u);
  EXPECT_TRUE(TimerRuns(*chan().Ghe(300)));
  EXPECT_FALSE(Shown(chan().btn_danhbai));
}

TEST_F(ChanTableTest, TheUsersDiscardReplyUnderBothRuleSets) {
  struct Case {
    const char* name;
    int32_t advanced;
    int16_t code;
    uint8_t rule;
    bool moved, banned;
    // Read only when the card stays in hand, so the accepted rows leave it at zero.
    Vec3 button;
  };
  const Case cases[] = {
      {"basic, refused with code 5", 0, 1, 5, false, false, {520, -318, 0}},
      {"advanced, accepted with code 1", 1, 0, 1, true, true, {}},
      {"basic, accepted", 0, 0, 0, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Joins and deals afresh for each row. Otherwise the ban and the discarded card of the
    // advanced row would carry into the last row, which expects no ban and exactly one card in the
    // discard row.
    ChiaBaiDenLuotMinh();
    chan().CoLuatNangCao = c.advanced;
    // Hand19 produces this text twice, at i = 1 and i = 10, so an accepted discard must remove one
    // copy and not both: 19 becomes 18.
    const std::string card = "1-1";  // Nhi-VanCheo, in the hand
    const size_t before = mine().ListLaBaiTay.size();
    Respond(HanhDong::DanhBai, Keys({{1, c.rule}, {2, card}}), c.code);
    EXPECT_EQ(mine().ListLaBaiTay.size(), c.moved ? before - 1 : before);
    EXPECT_EQ(mine().ListBaiDanh.size(), c.moved ? 1u : 0u);
    EXPECT_EQ(mine().DaBiBan(), c.banned);
    if (!c.moved) {
      EXPECT_TRUE(Shown(chan().btn_danhbai));
      EXPECT_EQ(At(chan().btn_danhbai), c.button);
    } else {
      EXPECT_FALSE(Shown(chan().btn_danhbai));
      EXPECT_EQ(chan().QuanBaiTrenBan->ToString(), "Nhi-VanCheo");
    }
  }
  // With no keys in the reply, the text can only be chosen by the return code -2.
  Respond(HanhDong::DanhBai, Keys({}), -2);
  EXPECT_EQ(Banner().text(), "Bạn chưa chọn lá đánh");
}

TEST_F(ChanTableTest, DiscardVoices) {
  struct Case {
    const char* name;
    std::string card;
    bool drawn;
    bool after_eat;
    std::vector<std::string> clips;
  };
  const Case cases[] = {
      {"drawn, key 85 = 0", "", true, false, {"DealCard", "NhaiRoi"}},
      {"drawn Ngu VanCheo, key 85 = 1", "4-1", true, false, {"DealCard", "NguVanGoiChiChi"}},
      {"Tam Sach discarded", "2-2", false, false, {"DanhBai", "BoTomOmLeo"}},
      {"same rank right after an eat", "5-2", false, true, {"DanhBai", "AnGiDanhNay"}},
      {"Chi chi discarded", "0-3", false, false, {"DanhBai", "ChiChi"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChiaBaiDenLuotMinh();
    if (c.after_eat) {
      // Sets up the state right after an eat. The eaten card is Luc of another suit than the 5-2
      // discarded next, which is also Luc, so the voice matches on rank alone.
      chan().HanhDongVuaXong = HanhDong::AnBai;
      chan().QuanBaiVuaAn = LaBaiChan(So::Luc, Chat::VanVuong);
    }
    // Taken after the deal, so that the sounds of the start and the deal are not counted.
    MarkClips();
    if (c.drawn) {
      ParameterTable p = Keys({{35, int32_t{200}}, {45, c.card.empty() ? "6-2" : c.card},
                               {44, int32_t{0}}, {34, int32_t{20}}});
      // A row without a card draws 6-2 with key 85 at 0; a row with one sends it with key 85 at 1.
      p.Set(85, int32_t{c.card.empty() ? 0 : 1});
      Event(HanhDong::MoNoc, p);
    } else {
      Event(HanhDong::DanhBai, Keys({{35, int32_t{200}}, {46, int32_t{300}}, {47, c.card},
                                     {44, int32_t{0}}, {34, int32_t{20}}}));
    }
    // Compares the whole list, so the action sound must come first, the voice second, and nothing
    // else may play.
    EXPECT_EQ(ClipsSinceMark(), c.clips);
  }
}

}  // namespace
}  // namespace games::chan::testing
