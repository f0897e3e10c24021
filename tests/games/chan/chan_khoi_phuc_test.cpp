// Joining a Chan hand in progress: the restore by the table's state and by the last action.
#include <gtest/gtest.h>

#include "core/session/lop_luu_tru_chung.h"
#include "games/chan/chan_table_fixture.h"
#include "games/chan/panel_xuong_cuoc.h"

namespace games::chan::testing {
namespace {

// Fixture for joins into a running hand: Van builds a full join reply, a test overrides the keys
// it is about, and VaoVan enters the table and delivers it.
class ChanKhoiPhucTest : public ChanTableTest {
 protected:
  // A join into a running hand of four playing players in table state `state`.
  ParameterTable Van(uint8_t state) {
    ParameterTable p = JoinReply(BonNguoi(TrangThaiNguoiChoi::DangChoi));
    p.Set(4, uint8_t{0});
    // Key 73 chooses the restore path; the other keys below describe a hand that is the same for
    // each state.
    p.Set(73, int32_t{state});
    p.Set(63, Hand19());
    p.Set(43, int32_t{12});
    p.Set(34, int32_t{20});
    p.Set(36, int32_t{9});
    // Key 62 lists action codes for the user's buttons; with 21, the discard, the discard button
    // shows when it is the user's turn.
    p.Set(62, std::string("21"));
    // One entry per seat in seat order, cards separated by commas. Seat 1, player 200, has two
    // eaten cards.
    p.Set(29, std::vector<std::string>{"", "6-1,6-2", "", ""});
    p.Set(30, std::vector<std::string>{"", "1-1", "2-2,3-0", ""});
    // Runs parallel to key 30, card by card: the second card of seat 2 is "3-0" with False, so it
    // is restored as not being a discard.
    p.Set(84, std::vector<std::string>{"", "True", "True,False", ""});
    return p;
  }
  void VaoVan(ParameterTable p) {
    EnterChan();
    // Cleared before the reply, so that a text found later comes from the restore.
    Banner().set_text("");
    Respond(HanhDong::VaoBan, std::move(p));
  }
  Panel_XuongCuoc& Cuoc() { return *chan().panel_xuongCuoc->GetComponent<Panel_XuongCuoc>(); }
};

TEST_F(ChanKhoiPhucTest, ARunningHandByItsLastAction) {
  // The last action goes into key 255 and decides which of the keys name the next player and the
  // card on the table.
  struct Case {
    const char* name;
    int32_t last;
    std::vector<std::pair<uint8_t, platform::messaging::Value>> keys;
    int32_t clock;  // the seat whose clock runs
    std::optional<std::string> table_card;
    size_t row300;
    bool buttons;
    std::string banner;
  };
  // Key 30 already gives 300 a row of two. A draw, a tra cua or a declined chiu adds its own card
  // and makes three. After the discard the row stays at two, because its card "3-0" is already the
  // last one of the row. The clock follows key 35 after a draw, key 46 after a discard, and key 41
  // on the first turn.
  const Case cases[] = {
      {"after a draw by 300", 120, {{35, int32_t{300}}, {45, std::string("3-1")}}, 300,
       "Tu-VanCheo", 3, false, ""},
      {"after a discard by 300", 21, {{35, int32_t{300}}, {46, kUser}, {47, std::string("3-0")}},
       kUser, "Tu-VanVuong", 2, true, ""},
      {"after an eat", 25, {{35, int32_t{200}}, {46, int32_t{200}}}, 200, std::nullopt, 2, false,
       ""},
      {"after a tra cua into 300's row", 130,
       {{35, int32_t{300}}, {46, kUser}, {47, std::string("5-2")}}, kUser, "Luc-Sach", 3, true, ""},
      {"after a declined chiu of a discard", 127,
       {{46, kUser}, {70, int32_t{300}}, {50, int32_t{1}}, {47, std::string("7-2")}}, kUser,
       "Bat-Sach", 3, true, ""},
      {"waiting for u", 137, {}, -1, std::nullopt, 2, false, "Chờ người chơi ù"},
      {"the first turn", 119, {{41, kUser}}, kUser, std::nullopt, 2, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParameterTable p = Van(3);
    p.Set(255, c.last);
    // Applied after the common keys, so a case can replace one of them.
    for (const auto& [k, v] : c.keys) p.Set(k, v);
    VaoVan(p);
    EXPECT_EQ(mine().ListLaBaiTay.size(), 19u);
    EXPECT_TRUE(Shown(chan().DiaNoc));
    EXPECT_EQ(chan().lbl_soquanbai_noc->text(), "12");
    EXPECT_EQ(chan().Ghe(200)->ListBaiAn.size(), 2u);
    NguoiChoiChanMoi& p300 = *chan().Ghe(300);
    ASSERT_EQ(p300.ListBaiDanh.size(), c.row300);
    EXPECT_FALSE(p300.ListBaiDanhItems[1]->LaLaDanh);
    if (c.last == 120) {
      EXPECT_FALSE(p300.ListBaiDanhItems[2]->LaLaDanh);
    }
    // Turned into an optional text, so that an empty table compares equal to a case without a
    // card.
    EXPECT_EQ(chan().QuanBaiTrenBan ? std::optional(chan().QuanBaiTrenBan->ToString())
                                    : std::nullopt,
              c.table_card);
    // Checks every seat, so that a clock left running on a second player is caught too.
    for (const int32_t uid : {kUser, 200, 300, 400}) {
      EXPECT_EQ(TimerRuns(*chan().Ghe(uid)), uid == c.clock) << uid;
    }
    EXPECT_EQ(Shown(chan().btn_danhbai), c.buttons);
    EXPECT_EQ(Banner().text(), c.banner);
    EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  }
}

TEST_F(ChanKhoiPhucTest, WaitsForChiuAndU) {
  {
    SCOPED_TRACE("chiu, the user may chiu 300's discard");
    ParameterTable p = Van(4);
    // Player 300 discarded the card of key 47 and key 49 names who may chiu it. The card is not
    // yet in the row of key 30, so the row grows from two to three.
    for (const auto& [k, v] : std::initializer_list<std::pair<uint8_t, platform::messaging::Value>>{
             {35, int32_t{300}}, {49, kUser}, {50, int32_t{1}}, {47, std::string("0-0")},
             {62, std::string("122,127")}}) {
      p.Set(k, v);
    }
    VaoVan(p);
    ASSERT_EQ(chan().Ghe(300)->ListBaiDanh.size(), 3u);
    EXPECT_EQ(chan().QuanBaiTrenBan->ToString(), "ChiChi-VanVuong");
    EXPECT_TRUE(TimerRuns(mine()));
    EXPECT_TRUE(Shown(chan().btn_chiu));
    EXPECT_EQ(core::LopLuuTruChung::getInst().IdNguoiChoiDuocDanh, kUser);
    EXPECT_EQ(Banner().text(), "Chờ người chơi chíu");
  }
  for (const bool offered : {true, false}) {
    SCOPED_TRACE(offered ? "u, offered to the user" : "u, for another player");
    ParameterTable p = Van(5);
    p.Set(18, int32_t{300});
    p.Set(47, std::string("8-1"));
    // Key 75 lists the players who may call u. The action codes in key 62 are the same in both
    // passes, so the button and the clock must depend on this list.
    p.Set(75, std::vector<int32_t>{offered ? kUser : 400});
    p.Set(62, std::string("129,128"));
    VaoVan(p);
    ASSERT_EQ(chan().Ghe(300)->ListBaiDanh.size(), 3u);
    EXPECT_EQ(chan().QuanBaiTrenBan->ToString(), "Cuu-VanCheo");
    EXPECT_EQ(TimerRuns(mine()), offered);
    EXPECT_EQ(Shown(chan().btn_baou), offered);
    EXPECT_EQ(Banner().text(), "Chờ người chơi báo ù");
  }
}

TEST_F(ChanKhoiPhucTest, TheCallingPhaseForTheWinnerAndTheOthers) {
  for (const int32_t caller : {kUser, 200}) {
    SCOPED_TRACE(caller);
    ParameterTable p = Van(6);
    p.Set(35, caller);
    p.Set(51, std::string("7-0,7-0"));
    p.Set(52, std::string("1-1,1-1"));
    p.Set(53, std::string("4-2,4-2"));
    // Replaces the 20 seconds from Van; the calling player's countdown takes its length from this
    // key.
    p.Set(34, int32_t{30});
    VaoVan(p);
    tw.Step(0.05);
    Panel_XuongCuoc& panel = Cuoc();
    EXPECT_TRUE(Shown(chan().panel_xuongCuoc));
    // The board of choices opens for the caller alone; the others see the panel with the winner's
    // name and no countdown text.
    EXPECT_EQ(Shown(chan().BangCuoc), caller == kUser);
    EXPECT_EQ(panel.ten_nguoi_u->text(),
              caller == kUser ? "Chọn cước xướng"
                              : "Người chơi [b][FFDD50FF]P[-][/b] đã ù\nChờ người chơi xướng cước ");
    // The winner's countdown of key 34 runs (the join's delivery takes a few frames).
    EXPECT_EQ(panel.DangDemNguoc, caller == kUser);
    EXPECT_EQ(panel.lbldemnguocxuong->text().empty(), caller != kUser);
    EXPECT_EQ(panel.grid_chan->object().child_count(), 2);
    EXPECT_TRUE(TimerRuns(*chan().Ghe(caller)));
    EXPECT_TRUE(Shown(chan().btn_xemnoc));
    EXPECT_TRUE(mine().ListLaBaiTay.empty() || !mine().ListCardChanItems[0]->object().active_self());
  }
  // The winner's choice: Chì, then Lèo twice.
  for (Btn_XuongCuoc* b : Cuoc().CacNut()) {
    if (b->xuong_cuoc == XuongCuoc::Chi) b->OnClick();
  }
  // A second click on the same button raises its count instead of clearing it.
  for (int i = 0; i < 2; ++i) {
    for (Btn_XuongCuoc* b : Cuoc().CacNut()) {
      if (b->xuong_cuoc == XuongCuoc::Leo) b->OnClick();
    }
  }
  // Each choice is written as its number and its count, with a dash between choices: Chi is 2
  // taken once, Leo is 16 taken twice.
  EXPECT_EQ(Cuoc().TraVeXuongCuoc(), "2,1-16,2");
}

TEST_F(ChanKhoiPhucTest, TheEndOfAHandAndTheDealerDraw) {
  {
    SCOPED_TRACE("checking the cuoc: the end of the hand runs");
    ParameterTable p = Van(7);
    // Keys 80, 81 and 82 are the parallel uids, amounts and balances of a won hand, so 200 must
    // end with 1500.
    p.Set(80, std::vector<int32_t>{200, kUser});
    p.Set(81, std::vector<int64_t>{500, -500});
    p.Set(82, std::vector<int64_t>{1500, 500});
    VaoVan(p);
    EXPECT_TRUE(Shown(chan().DiaNoc));
    EXPECT_TRUE(mine().ListLaBaiTay.empty());
    // Just past the reset at 11 seconds, when the balances are set and the table is cleared.
    tw.Step(11.2);
    EXPECT_EQ(chan().Ghe(200)->Gold, 1500);
    EXPECT_FALSE(Shown(chan().DiaNoc));
    EXPECT_EQ(chan().Status, table::TrangThaiBanChoi::ChuaChoi);
  }
  {
    SCOPED_TRACE("the dealer draw, the user drawing");
    ParameterTable p = Van(8);
    // Key 37 names the player who draws for dealer. As it is the user, the draw is allowed and the
    // user's clock runs; the hand in key 63 must not be laid out.
    p.Set(37, kUser);
    p.Set(38, int32_t{15});
    p.Set(40, std::string("2-1"));
    VaoVan(p);
    ASSERT_TRUE(chan().HieuUngChiaBaiHienTai);
    EXPECT_TRUE(chan().HieuUngChiaBaiHienTai->active_self());
    EXPECT_TRUE(core::LopLuuTruChung::getInst().DuocBocCai);
    EXPECT_TRUE(TimerRuns(mine()));
    EXPECT_TRUE(mine().ListLaBaiTay.empty());
  }
  {
    SCOPED_TRACE("the countdown to a new hand: the hand restored, then reset");
    VaoVan(Van(2));
    // The turn time comes from key 34, so the join was read before the reset hid the cards.
    EXPECT_EQ(chan().TurnTime, 20);
    EXPECT_FALSE(Shown(chan().DiaNoc));
    EXPECT_FALSE(mine().ListCardChanItems[0]->object().active_self());
  }
}

TEST_F(ChanKhoiPhucTest, UnevenOrBrokenJoinKeysRestoreWholeEntriesOnly) {
  ParameterTable p = Van(3);
  p.Set(255, int32_t{21});
  // Two entries for four seats. The unreadable "zz" is dropped alone and "6-1" is kept, so 200
  // ends with one eaten card.
  p.Set(29, std::vector<std::string>{"", "6-1,zz"});          // short, and a bad card
  p.Set(30, std::vector<std::string>{"", "1-1", "2-2,3-0"});  // one short
  // Seat 2 has no flags here, and both its cards must still be restored to its row.
  p.Set(84, std::vector<std::string>{"", "True"});            // shorter still
  // The last action is a discard, whose next player is read from key 46, so the unusable uid here
  // must not keep the user's clock and button from starting.
  p.Set(35, std::string("300"));                              // a wrong type
  p.Set(46, kUser);
  // The bad middle card is skipped and reading goes on after it, which leaves two cards in the
  // hand.
  p.Set(63, std::string("1-1,qq,2-2"));
  VaoVan(p);
  EXPECT_EQ(mine().ListLaBaiTay.size(), 2u);
  EXPECT_EQ(chan().Ghe(200)->ListBaiAn.size(), 1u);
  EXPECT_EQ(chan().Ghe(300)->ListBaiDanh.size(), 2u);
  EXPECT_TRUE(TimerRuns(mine()));
  EXPECT_TRUE(Shown(chan().btn_danhbai));
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  // A state the client does not know restores nothing more than the hand.
  ParameterTable q = Van(42);
  VaoVan(q);
  EXPECT_EQ(mine().ListLaBaiTay.size(), 19u);
}

}  // namespace
}  // namespace games::chan::testing
