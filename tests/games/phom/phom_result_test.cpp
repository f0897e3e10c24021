// The Phom table's results: the end of the hand and the instant win over time (manual clock),
// with money, jingles and the analytics event, and the malformed variants.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/app_services.h"
#include "core/session/user_infor.h"
#include "core/ui/sounds_manager.h"
#include "games/phom/phom_table_fixture.h"
#include "platform/audio/audio.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/ui/label.h"
#include "table/ban_choi_tong_quan.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"

namespace games::phom::testing {
namespace {

// Plays whole results against a manual clock and checks the table just before and after the
// moments when something changes: payments, the win, new balances and the reset for the next hand.
// HandInProgress brings the table into play, Result delivers the event and stops on the frame its
// handler ran, and from there the tests' steps add up to the routine's own time. Played clips and
// analytics events are never cleared between cases, so the tests compare with a count or mark
// taken before the result.
constexpr int32_t N(int rank, int suit) { return (rank - 1) * 4 + suit; }

class PhomResultTest : public PhomTableTest {
 protected:
  PhomResultTest() {
    core::RegisterSoundsManagerTemplate(tw->resources());
    // The sounds manager may outlive a test, so one is made only when none exists; the frame after
    // it lets a new one start.
    if (!core::Sounds_Manager::Instance()) tw->Instantiate("Sounds_Manager");
    tw.StepFrames(1);
    // The member's initialiser has already run when this body starts, so the services receive a
    // live fake.
    core::AppServices::Instance().analytics = analytics;
  }
  // Four players in a hand, the user holding a few cards and the turn passed round once.
  void HandInProgress() {
    EnterPhom();
    Join(BonNguoi(TrangThaiNguoiChoi::NgoiCho));
    // Cards 1, 5 and 9 are the run that InstantWin shows when the user wins, so the two must
    // change together. The king, 50, is the discard below.
    Deal({kUser, 200, 300, 400}, {N(1, 1), N(2, 1), N(3, 1), N(9, 0), N(13, 2)});
    TurnOfUser({0});
    Event(HanhDong::DanhBai, Keys({{1, kUser}, {2, N(13, 2)}, {3, int32_t{200}}}));
    tw.Step(0.5);
  }
  // Delivers a result and returns on the frame its handler ran, so that the routine's clock and
  // the test's agree (Event pumps half a second past the delivery).
  void Result(HanhDong tag, ParameterTable p) {
    p.Set(0, Cmd(tag));
    // Cleared first because the loop below waits for this value to change: one left over from an
    // earlier result would end the wait at once.
    phom().SubStatus = VongChoiPhom::NONE;
    factory.peers.back()->PushEvent(platform::messaging::EventData{200, std::move(p)});
    for (int i = 0; i < 30 && phom().SubStatus != VongChoiPhom::TinhKQ; ++i) tw.StepFrames(1);
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_EQ(phom().SubStatus, VongChoiPhom::TinhKQ);
  }
  // Clips of a family ("Thang", "Thua") played so far.
  int Clips(std::string_view family) {
    int n = 0;
    for (const auto& c : platform::audio::Audio::Of(tw.world()).recording()->played_clips()) {
      // Counts a name that starts with the family and has a digit right after it: "Thua1" counts,
      // a bare "Thua" does not. The size check keeps the index inside the name.
      n += c.rfind(family, 0) == 0 && c.size() > family.size() && std::isdigit(c[family.size()]);
    }
    return n;
  }
  // The amounts of the "Finish-Game" events since the last MarkLogs.
  std::vector<std::string> Analytics() {
    std::vector<std::string> out;
    // Starts at the mark, so events of earlier cases stay out of the result.
    for (size_t i = log_mark; i < analytics->events.size(); ++i) {
      const auto& e = analytics->events[i];
      if (e.name != "Finish-Game") continue;
      for (const auto& [key, value] : e.parameters)
        if (key == "XuThangThua") out.push_back(value);
    }
    return out;
  }
  void MarkLogs() { log_mark = analytics->events.size(); }
  size_t log_mark = 0;
  std::shared_ptr<platform::services::FakeAnalytics> analytics =
      std::make_shared<platform::services::FakeAnalytics>();
  // Wraps the rows in the JSON object the event carries: [[5,6]] becomes
  // {"LaBaiNguoiChoi":[[5,6]]}.
  static std::string Rows(const std::string& rows) { return "{\"LaBaiNguoiChoi\":" + rows + "}"; }
  // The end of the hand won by `winner`; the others lose 1000 each (the user `user_pays`).
  static ParameterTable EndOfHand(int32_t winner, int64_t user_pays = -1000) {
    std::vector<int32_t> losers;
    std::vector<int64_t> pays;
    for (int32_t uid : {kUser, 200, 300, 400}) {
      // The losers keep this fixed order, and the arrays under keys 6 to 9 run parallel to it.
      // With 200 as winner they are the user, 300 and 400, with 12, 17 and 40 points. Seat 400 is
      // third whether the user or 200 wins.
      if (uid == winner) continue;
      losers.push_back(uid);
      pays.push_back(uid == kUser ? user_pays : -1000);
    }
    // Keys 11 and 12 pair uids with balances for all four players, winner included, independently
    // of the losers' order.
    return Keys({{1, winner},
                 {2, losers},
                 {3, std::vector<int32_t>{N(4, 0)}},
                 {4, int32_t{4}},
                 {5, uint8_t{6}},
                 {6, std::vector<uint8_t>{5, 4, 2}},
                 {7, Rows("[[20,21],[30],[40,41,42]]")},
                 {8, std::vector<int32_t>{12, 17, 40}},
                 {9, pays},
                 {10, int64_t{2900}},
                 {11, std::vector<int32_t>{kUser, 200, 300, 400}},
                 {12, std::vector<int64_t>{7000, 6000, 5000, 4000}}});
  }
  static ParameterTable InstantWin(int32_t winner) {
    std::vector<int32_t> losers;
    for (int32_t uid : {kUser, 200, 300, 400})
      if (uid != winner) losers.push_back(uid);
    // Here key 9 is the winner's balance and key 10 the losers', in the order of key 2. When 200
    // wins, the user gets 3000, 300 gets 3100 and 400 gets 3200.
    return Keys({{1, winner},
                 {2, losers},
                 // The user's melds come from the hand (A-2-3 of clubs).
                 {3, Rows(winner == kUser ? "[[1,5,9]]" : "[[0,4,8],[20,24,28,32]]")},
                 {4, std::vector<int32_t>{44, 48, 49}},
                 {5, uint8_t{7}},
                 {6, std::vector<uint8_t>{2, 2, 2}},
                 {7, std::vector<int64_t>{-2000, -2000, -2000}},
                 {8, int64_t{5800}},
                 {9, int64_t{9800}},
                 {10, std::vector<int64_t>{3000, 3100, 3200}}});
  }
  static std::string Label(NguoiChoi_Phom& seat) { return seat.hieuUngTraTien->lblValue->text(); }
  bool Effect(NguoiChoi_Phom& seat) { return Shown(seat.quanlyHieuUng->object()); }
  bool TableEffect() { return phom().QLHieuUngBan->object().active_self(); }
};

TEST_F(PhomResultTest, EndOfHandRunsSeatsPaymentsWinBalancesAndTheNextHand) {
  struct Case {
    const char* name;
    int32_t winner;
    int64_t user_pays;
    int lose_clips, win_clips;
    const char* logged;  // the analytics amount, or nullptr
  };
  // In the first row the user is not among the losers, so the 0 is never sent. In the last row it
  // is sent, and a loss of 0 brings neither clip nor analytics event.
  const Case cases[] = {
      {"the user wins", kUser, 0, 0, 1, "2900"},
      {"the user loses", 200, -1000, 1, 0, "-1000"},
      {"the user loses nothing", 200, 0, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandInProgress();
    const int thua = Clips("Thua"), thang = Clips("Thang");
    MarkLogs();
    const int64_t gold_200 = ghe(1).Gold;
    Result(HanhDong::TinhKetQua, EndOfHand(c.winner, c.user_pays));
    // At once: no buttons, no deck, every seat's points and result; the hand stops dragging.
    EXPECT_FALSE(Shown(phom().btnNewCard));
    EXPECT_FALSE(Shown(phom().goBaiGiuaBan));
    EXPECT_EQ(phom().SubStatus, VongChoiPhom::TinhKQ);
    for (const auto& item : mine().ListCardItems) EXPECT_FALSE(item->chophepkeotha);
    NguoiChoi_Phom& w = c.winner == kUser ? mine() : ghe(1);
    EXPECT_EQ(w.lblTongDiem->text(), "4 Điểm");
    EXPECT_TRUE(Effect(w));
    NguoiChoi_Phom& last = ghe(3);  // the third loser: 40 points, Mom
    // Points were sent for this seat too, but its kind of result shows the effect without them.
    EXPECT_FALSE(Shown(last.lblTongDiem));
    EXPECT_TRUE(Effect(last));
    EXPECT_EQ(last.CardsUsedCount, 3);  // its three remaining cards are face up
    // The payments come at 1.5 s, so the label is read on both sides of that moment.
    tw.Step(1.4);
    EXPECT_EQ(Label(ghe(2)), "");
    tw.Step(0.2);  // 1.6 s: the losers pay; the user's coins fly without a label
    // This is -1,000 with "den" before, between and after its digits and comma.
    EXPECT_EQ(Label(ghe(2)), "-den1den,den0den0den0den");
    if (c.winner != kUser) {
      EXPECT_FALSE(Shown(mine().hieuUngTraTien->PanelValue));
    }
    EXPECT_EQ(Clips("Thua") - thua, c.lose_clips);
    EXPECT_EQ(TableEffect(), c.lose_clips == 1);
    tw.Step(1.5);  // 3.1 s: the win
    EXPECT_EQ(Clips("Thang") - thang, c.win_clips);
    if (c.winner != kUser) {
      EXPECT_TRUE(Shown(ghe(1).hieuUngTraTien->object()));
    }
    // The win is on show, but the balance must not move until the next step.
    EXPECT_EQ(ghe(1).Gold, gold_200);
    tw.Step(1);  // 4.1 s: the balances
    // Taken from keys 11 and 12 by uid: 200 is second in the list, so it gets the second balance.
    EXPECT_EQ(ghe(1).Gold, 6000);
    EXPECT_EQ(core::UserInfor::getInst().SoTien, 7000);
    EXPECT_EQ(Analytics(),
              c.logged ? std::vector<std::string>{c.logged} : std::vector<std::string>{});
    // 6.9 s in all: the hand must still count as being played just before the reset at 7 s.
    tw.Step(2.8);
    EXPECT_EQ(phom().Status, table::TrangThaiBanChoi::DangChoi);
    tw.Step(0.2);  // 7.1 s: the next hand
    EXPECT_EQ(phom().Status, table::TrangThaiBanChoi::ChuaChoi);
    EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TrangThaiNguoiChoi::NgoiCho);
    EXPECT_TRUE(Shown(hud().btnStart));  // the user owns the table
    EXPECT_FALSE(Effect(w));
    EXPECT_EQ(last.CardsUsedCount, 0);
    EXPECT_FALSE(TableEffect());
  }
}

TEST_F(PhomResultTest, InstantWinRunsMeldsPaymentsWinBalancesAndTheNextHand) {
  struct Case {
    const char* name;
    int32_t winner;
    // Clips newly played at each moment, not totals. A losing user hears one at once and another
    // with the payments; a winning user's first is checked apart from this table.
    int thua_at_once, thua_at_1, thang_at_1_5;
  };
  const Case cases[] = {
      {"the user loses", 200, 1, 1, 0},
      {"the user wins", kUser, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandInProgress();
    const int thua = Clips("Thua"), thang = Clips("Thang");
    MarkLogs();
    Result(HanhDong::EarlyWin, InstantWin(c.winner));
    NguoiChoi_Phom& w = c.winner == kUser ? mine() : ghe(1);
    // At once: the winner's melds are laid out and its result runs.
    const size_t melds = c.winner == kUser ? 1 : 2;
    ASSERT_EQ(w.DSPhom.size(), melds);
    EXPECT_EQ(w.DSPhom[0].size(), 3u);
    EXPECT_TRUE(Effect(w));
    EXPECT_FALSE(Shown(w.lblTongDiem));
    EXPECT_EQ(Clips("Thua") - thua, c.thua_at_once);
    EXPECT_EQ(Clips("Thang") - thang, c.winner == kUser ? 1 : 0);
    EXPECT_FALSE(Effect(ghe(2)));
    // The losers' results wait for the first second to pass; until then only the winner's seat has
    // an effect.
    tw.Step(1.05);  // the losers
    EXPECT_TRUE(Effect(ghe(2)));
    EXPECT_NE(Label(ghe(2)), "");
    EXPECT_EQ(Clips("Thua") - thua, c.thua_at_once + c.thua_at_1);
    tw.Step(0.5);  // 1.55 s: the win
    EXPECT_EQ(Clips("Thang") - thang, (c.winner == kUser ? 1 : 0) + c.thang_at_1_5);
    EXPECT_TRUE(TableEffect());
    // Without this the check a second later would prove nothing, as the balance could have been
    // there from the start.
    EXPECT_NE(w.Gold, 9800);
    tw.Step(1);  // 2.55 s: the balances
    EXPECT_EQ(w.Gold, 9800);
    EXPECT_EQ(ghe(3).Gold, 3200);
    EXPECT_EQ(core::UserInfor::getInst().SoTien, c.winner == kUser ? 9800 : 3000);
    // 6.45 s in all: the melds stay laid out until just before the reset at 6.5 s.
    tw.Step(3.9);
    EXPECT_EQ(w.DSPhom.size(), melds);
    tw.Step(0.1);  // 6.55 s: the next hand
    EXPECT_TRUE(w.DSPhom.empty());
    EXPECT_EQ(phom().Status, table::TrangThaiBanChoi::ChuaChoi);
    // Unlike the end of a hand, an instant win logs no "Finish-Game" event, whether the user wins
    // or loses.
    EXPECT_TRUE(Analytics().empty());
  }
}

TEST_F(PhomResultTest, AWatcherStaysWatchingAndTheTableStillResets) {
  EnterPhom();
  Join({{200, 1, TrangThaiNguoiChoi::NgoiCho}, {300, 2, TrangThaiNguoiChoi::NgoiCho}});
  // Set after the join and before the game starts, so the hand begins without the user, whose uid
  // is also missing from the list of players.
  core::UserInfor::getInst().trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
  Event(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{200, 300}}}));
  Event(HanhDong::TinhKetQua, Keys({{1, int32_t{200}},
                                    {2, std::vector<int32_t>{300}},
                                    {6, std::vector<uint8_t>{3}},
                                    {7, Rows("[[5,6]]")},
                                    {8, std::vector<int32_t>{25}},
                                    {9, std::vector<int64_t>{-500}},
                                    {10, int64_t{480}},
                                    {11, std::vector<int32_t>{200, 300}},
                                    {12, std::vector<int64_t>{1480, 500}}}));
  NguoiChoi_Phom* loser = phom().Ghe(300);
  ASSERT_TRUE(loser);
  EXPECT_EQ(loser->lblTongDiem->text(), "25 Điểm");
  // Event has already run half a second past the delivery, so this ends well after the reset at 7
  // s.
  tw.Step(7.1);
  EXPECT_EQ(loser->Gold, 500);
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TrangThaiNguoiChoi::DungXem);
  // The reset offers a watcher neither button, in contrast to the seated owner, who gets the start
  // button.
  EXPECT_FALSE(Shown(hud().btnReady));
  EXPECT_FALSE(Shown(hud().btnStart));
  EXPECT_EQ(loser->CardsUsedCount, 0);
}

TEST_F(PhomResultTest, MalformedResultsSkipWhatIsMissingAndStillReachTheNextHand) {
  struct Case {
    const char* name;
    HanhDong tag;
    ParameterTable p;
    // 0 can serve as the marker because no case expects an empty balance.
    int64_t gold_300;       // 300's balance afterwards (0: unchanged)
    bool pays_400 = false;  // 400 pays at 1.5 s
  };
  ParameterTable short_end = EndOfHand(200);
  // Three losers remain under key 2, but the kinds, amounts and balances now stop after the first,
  // the user, and there are no points at all. 300 therefore keeps its old balance.
  short_end.Set(6, std::vector<uint8_t>{5});
  short_end.Set(7, std::string("not json"));
  short_end.Set(8, std::vector<int32_t>{});
  short_end.Set(9, std::vector<int64_t>{-1000});
  short_end.Set(12, std::vector<int64_t>{7000});
  ParameterTable odd_end = EndOfHand(200);
  // The uid without a seat stands in the middle on purpose: 400 after it must still pay. 300 is no
  // longer a loser, yet gets its 5000 through keys 11 and 12.
  odd_end.Set(2, std::vector<int32_t>{kUser, 999, 400});
  odd_end.Set(5, uint8_t{77});
  odd_end.Set(6, std::string("x"));
  ParameterTable short_u = InstantWin(200);
  short_u.Set(3, std::string("{"));
  short_u.Set(6, std::vector<uint8_t>{});
  short_u.Set(7, std::vector<int64_t>{-2000});
  short_u.Set(10, std::vector<int64_t>{});
  // With 999 as winner all four players are losers, while the arrays still hold three entries. 300
  // is now third and gets 3200; 400 has no entry left.
  ParameterTable winner_gone = InstantWin(999);
  const Case cases[] = {
      {"end: short arrays and rows that do not decode", HanhDong::TinhKetQua, short_end, 0},
      {"end: a loser without a seat, a kind out of range", HanhDong::TinhKetQua, odd_end, 5000,
       true},
      {"end: no keys at all", HanhDong::TinhKetQua, Keys({}), 0},
      {"U: short arrays and melds that do not decode", HanhDong::EarlyWin, short_u, 0},
      {"U: a winner without a seat; the losers' balances still show", HanhDong::EarlyWin,
       winner_gone, 3200},
      {"U: no keys at all", HanhDong::EarlyWin, Keys({}), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandInProgress();
    const int64_t gold_300 = ghe(2).Gold;
    Result(c.tag, c.p);
    tw.Step(1.6);
    if (c.pays_400) {
      EXPECT_EQ(Label(ghe(3)), "-den1den,den0den0den0den");
    }
    // 7.1 s in all, which is past the reset of both kinds of result.
    tw.Step(5.5);
    EXPECT_EQ(phom().Status, table::TrangThaiBanChoi::ChuaChoi);
    EXPECT_TRUE(Shown(hud().btnStart));
    EXPECT_EQ(mine().CardsUsedCount, 0);
    EXPECT_EQ(ghe(2).Gold, c.gold_300 ? c.gold_300 : gold_300);
  }
}

TEST_F(PhomResultTest, ANewHandOrAJoinStopsAResultStillRunning) {
  for (const bool join : {false, true}) {
    SCOPED_TRACE(join ? "join" : "game start");
    HandInProgress();
    const int64_t gold_200 = ghe(1).Gold;
    Event(HanhDong::TinhKetQua, EndOfHand(kUser));
    // Stops the result midway, before the balances at 4 s, so a routine left running would still
    // have visible work to do.
    tw.Step(1);
    if (join) {
      Join(BonNguoi(TrangThaiNguoiChoi::NgoiCho));
    } else {
      Event(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{kUser, 200, 300, 400}}}));
    }
    // The status differs between a join and a game start, so it is noted here and must merely stay
    // the same.
    const auto status = phom().Status;
    tw.Step(7);
    // A join sets the balance to 1000 and a game start leaves it alone. 6000 would mean that the
    // old result had run on.
    EXPECT_EQ(ghe(1).Gold, join ? 1000 : gold_200);
    EXPECT_EQ(phom().Status, status);
  }
}

}  // namespace
}  // namespace games::phom::testing
