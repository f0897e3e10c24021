// The Chan table's settings and kitty events, the all-draw, the end of a won hand (its flight
// plan and its timings on the manual clock), the special-cuoc animation and the voice chain.
#include <gtest/gtest.h>

#include <set>

#include "games/chan/chan_table_fixture.h"
#include "games/chan/ke_hoach_tra_tien.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"

namespace games::chan::testing {
namespace {

TEST(KeHoachTraTienTest, FlightsBySplit) {
  constexpr int32_t kMe = 100;
  // The uid 999 used in the cases is left out, which makes it a player without a seat.
  const std::set<int32_t> seated{100, 200, 300, 400, 500};
  struct Case {
    const char* name;
    std::vector<int64_t> amounts;
    std::vector<int32_t> uids;
    std::vector<ChuyenTien> flights;
    std::optional<int64_t> mine;
  };
  // A flight reads loser, winner, seat and label. The label is the loser's whole loss, not a
  // share, and 0 when the loser is the user, whose loss goes into mine instead. Within a plan the
  // third fields differ: with losers 400 and 100 and winners 200 and 300 they are 200, 400, 300
  // and 100, so no seat is asked for two flights. A split of two winners and three losers gives no
  // flights and no mine, even with the user among the losers.
  const Case cases[] = {
      {"one winner, the user among the losers",
       {300, -100, -200},
       {200, 100, 300},
       {{100, 200, 100, 0}, {300, 200, 300, -200}},
       -100},
      {"two winners, one loser", {150, 150, -300}, {200, 300, 400},
       {{400, 200, 200, -300}, {400, 300, 300, -300}}, std::nullopt},
      {"two winners, two losers, the user the second",
       {200, 200, -100, -300},
       {200, 300, 400, 100},
       {{400, 200, 200, -100}, {100, 200, 400, 0}, {400, 300, 300, -100}, {100, 300, 100, 0}},
       -300},
      {"three winners, the user the loser",
       {100, 100, 100, -300},
       {200, 300, 400, 100},
       {{100, 200, 200, 0}, {100, 300, 300, 0}, {100, 400, 400, 0}},
       -300},
      {"nobody won", {0, 0}, {200, 300}, {}, std::nullopt},
      {"the loser has no seat", {300, -300}, {200, 999}, {}, std::nullopt},
      {"an amount without a uid", {300, -300, -5}, {200, 300}, {{300, 200, 300, -300}},
       std::nullopt},
      {"two winners, three losers", {1, 1, -1, -1, -1}, {200, 300, 400, 100, 500}, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The planner asks about seats through a callable, so it is tested here without a table.
    const KeHoachTraTien k = LapKeHoachTraTien(
        c.amounts, c.uids, [&](int32_t uid) { return seated.contains(uid); }, kMe);
    EXPECT_EQ(k.chuyen, c.flights);
    EXPECT_EQ(k.minh_thua, c.mine);
  }
}

class ChanKetThucTest : public ChanTableTest {
 protected:
  platform::ui::Label& TienGa() { return *chan().lbl_tienga; }
};

TEST_F(ChanKetThucTest, SettingsChangeTheCaptionsAtOnce) {
  VaoBanBonNguoi();
  // Both event codes must behave alike, so the same pair of events is sent under each.
  for (HanhDong tag : {HanhDong::CaiDatBanChoiChan, HanhDong::DatLaiThamSoBanChoi}) {
    Banner().set_text("");
    // Keys 2, 5 and 7 flip between this event and the next, and the two captions and the kitty
    // object flip with them. The second event leaves the opposite values behind, so the next code
    // has to change them again. The notice speaks of the next hand, but the captions must not wait
    // for it.
    Event(tag, Keys({{1, int64_t{1000}}, {2, false}, {5, int32_t{1}}, {7, int32_t{0}}}));
    EXPECT_EQ(chan().lbl_luat41->text(), "Ù tự do");
    EXPECT_EQ(chan().lbl_luatcoBan->text(), "Luật nâng cao");
    EXPECT_FALSE(Shown(chan().go_ga));
    EXPECT_EQ(Banner().text(), "Thiết lập bàn chơi thay đổi từ ván sau");
    Event(tag, Keys({{1, int64_t{1000}}, {2, true}, {5, int32_t{0}}, {7, int32_t{1}}}));
    EXPECT_EQ(chan().lbl_luat41->text(), "Ù 4-11");
    EXPECT_EQ(chan().lbl_luatcoBan->text(), "Luật cơ bản");
    EXPECT_TRUE(Shown(chan().go_ga));
    EXPECT_EQ(chan().CoLuatNangCao, 0);
  }
}

TEST_F(ChanKetThucTest, KittyPaymentsAndTheirNotices) {
  // The reason goes out in key 5 and the payers in key 1; effects lists the seats whose payment
  // effect must run, and an empty banner means that no notice may show.
  struct Case {
    const char* name;
    uint8_t reason;
    std::vector<int32_t> payers;
    std::vector<int64_t> each;
    std::string banner;
    std::vector<int32_t> effects;
  };
  // A chiu names the player when there is one payer and speaks of the whole table when there are
  // several. Payer 999 has no seat: alone it suppresses the notice, among others it is just
  // skipped. In the last case 400 is a seated payer but the amounts 10 and 20 end before it, so it
  // gets no effect.
  const Case cases[] = {
      {"a chiu, one payer", 2, {200}, {}, "Người chơi P bị chíu góp tiền vào gà", {200}},
      {"a chiu, the payer has no seat", 2, {999}, {}, "", {}},
      {"a chiu, everyone", 2, {200, 300, 999}, {}, "Người chơi bốc nọc chíu, cả làng góp tiền vào gà",
       {200, 300}},
      {"an imitation", 1, {200, 300}, {}, "Người chơi P nhái quân Tam-VanCheo cả làng góp tiền vào gà",
       {200, 300}},
      {"an imitation, no payer seated", 1, {999}, {}, "", {}},
      {"the start of a hand, a short list of amounts", 0, {200, 300, 400}, {10, 20},
       "Bắt đầu ván mới cả làng góp gà", {200, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VaoBanBonNguoi();
    Banner().set_text("");
    // Key 6 is the card of an imitation: "2-1" is shown as Tam-VanCheo. Key 7 is the new kitty
    // total that the label must show.
    ParameterTable p = Keys({{1, c.payers}, {3, int64_t{50}}, {5, c.reason},
                             {6, std::string("2-1")}, {7, int64_t{750}}, {8, int32_t{400}}});
    // Without a case list key 2 is absent, and the effects must still run with key 3 as the amount
    // sent.
    if (!c.each.empty()) p.Set(2, c.each);
    Event(HanhDong::VaoGa, p);
    EXPECT_EQ(Banner().text(), c.banner);
    if (!c.effects.empty()) {
      EXPECT_EQ(TienGa().text(), "750");
    }
    for (const int32_t uid : {200, 300, 400}) {
      NguoiChoiChanMoi& seat = *chan().Ghe(uid);
      // The effect pointer may be null on a seat that has not paid, so it is tested before its
      // object is read.
      const bool ran = seat.hieuUngTraTien && seat.hieuUngTraTien->object().active_self();
      EXPECT_EQ(ran, std::find(c.effects.begin(), c.effects.end(), uid) != c.effects.end())
          << uid;
    }
  }
}

TEST_F(ChanKetThucTest, AnAllDrawResetsAtFiveSecondsAndWaitsAtSixAndAHalf) {
  ChiaBaiDenLuotMinh();
  NguoiChoiChanMoi& p200 = *chan().Ghe(200);
  // Straight to the handler, so the clock starts with it.
  chan().HoaCaLang(table::EventData{200, Keys({{35, int32_t{200}}, {45, std::string("3-1")}})});
  EXPECT_EQ(Banner().text(), "Hòa cả làng");
  EXPECT_EQ(chan().lbl_soquanbai_noc->text(), "1");
  ASSERT_EQ(p200.ListBaiDanh.size(), 1u);
  // The card drawn by 200 joins the row with its discard mark off, so it is not taken for a card
  // thrown from the hand.
  EXPECT_FALSE(p200.ListBaiDanhItems[0]->LaLaDanh);
  EXPECT_EQ(chan().QuanBaiTrenBan->ToString(), "Tu-VanCheo");
  EXPECT_FALSE(TimerRuns(mine()));
  hud().btnStart->SetActive(false);
  // The steps add up to 4.9, 5.1 and 6.6 seconds, on either side of the reset at 5 and the start
  // button at 6.5. The button was hidden by hand above, so its return belongs to the second wait.
  tw.Step(4.9);
  EXPECT_EQ(p200.ListBaiDanh.size(), 1u);
  tw.Step(0.2);
  EXPECT_EQ(chan().Status, table::TrangThaiBanChoi::ChuaChoi);
  EXPECT_TRUE(p200.ListBaiDanh.empty());
  EXPECT_FALSE(Shown(chan().DiaNoc));
  EXPECT_FALSE(Shown(hud().btnStart));
  tw.Step(1.5);
  EXPECT_TRUE(Shown(hud().btnStart));
}

TEST_F(ChanKetThucTest, AWonHandPaysAtSevenSecondsAndResetsAtEleven) {
  ChiaBaiDenLuotMinh();
  // Opened by hand, so that its closing at the payment is visible.
  chan().panel_xuongCuoc->SetActive(true);
  MarkClips();
  // The three lists run in parallel: amounts won or lost, uids, and new balances. Player 200 wins
  // 300 and must end with 1300.
  chan().BatDauKetThucVan(chan().EndGameChan({300, -100, -200}, {200, kUser, 300}, {1300, 900, 800}));
  hud().btnStart->SetActive(false);
  // The clock is read at 6.9 and 7.1 around the payment, 10.9 and 11.1 around the reset, then 12.3
  // and 12.6 around the start button, 1.5 seconds after the reset. The balance must hold at 1000
  // until the reset, not change with the flights.
  tw.Step(6.9);
  EXPECT_TRUE(Shown(chan().panel_xuongCuoc));
  tw.Step(0.2);
  EXPECT_FALSE(Shown(chan().panel_xuongCuoc));
  EXPECT_TRUE(Shown(chan().QLHieuUngBan));
  EXPECT_TRUE(chan().Ghe(300)->hieuUngTraTien->object().active_self());  // labelled loss
  EXPECT_TRUE(mine().hieuUngTraTien->object().active_self());            // unlabelled
  bool lost = false;
  for (const auto& clip : ClipsSinceMark()) lost = lost || clip.starts_with("Thua");
  EXPECT_TRUE(lost);
  tw.Step(3.8);
  EXPECT_EQ(chan().Ghe(200)->Gold, 1000);
  tw.Step(0.2);
  EXPECT_EQ(chan().Ghe(200)->Gold, 1300);
  EXPECT_EQ(chan().Status, table::TrangThaiBanChoi::ChuaChoi);
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TrangThaiNguoiChoi::NgoiCho);
  tw.Step(1.2);
  EXPECT_FALSE(Shown(hud().btnStart));
  tw.Step(0.3);
  EXPECT_TRUE(Shown(hud().btnStart));
}

TEST_F(ChanKetThucTest, TheUsersWinShowsASecondAfterTheFlights) {
  ChiaBaiDenLuotMinh();
  chan().BatDauKetThucVan(chan().EndGameChan({600, -300, -300}, {kUser, 200, 300}, {}));
  tw.Step(7.1);
  // Marked just after the flights start at 7 seconds; the winning clip must be absent at 7.9 and
  // present at 8.1.
  MarkClips();
  tw.Step(0.8);
  for (const auto& clip : ClipsSinceMark()) EXPECT_FALSE(clip.starts_with("Thang")) << clip;
  tw.Step(0.2);
  bool won = false;
  for (const auto& clip : ClipsSinceMark()) won = won || clip.starts_with("Thang");
  EXPECT_TRUE(won);
}

TEST_F(ChanKetThucTest, AWatcherEndsWatchingWithoutANewHandWait) {
  ChiaBaiDenLuotMinh();
  // Taking the user out of the list of players makes the user a watcher for the end of this hand.
  chan().ListUid = {200, 300, 400};
  chan().BatDauKetThucVan(chan().EndGameChan({300, -300}, {200, 300}, {1300, 700}));
  // Goes past 12.5 seconds, when a player would get the start button back.
  tw.Step(13);
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TrangThaiNguoiChoi::DungXem);
  EXPECT_FALSE(Shown(hud().btnStart));
}

TEST_F(ChanKetThucTest, ANewHandOrAJoinStopsTheLastHandsEnd) {
  for (const bool join : {false, true}) {
    SCOPED_TRACE(join ? "join" : "hand start");
    ChiaBaiDenLuotMinh();
    chan().BatDauKetThucVan(chan().EndGameChan({300, -300}, {200, 300}, {1300, 700}));
    // Stops before the payment at 7 seconds, so both the payment and the reset of the old hand are
    // still pending.
    tw.Step(5);
    if (join) {
      ParameterTable p = JoinReply(BonNguoi(TrangThaiNguoiChoi::DangChoi));
      p.Set(4, uint8_t{0});
      Respond(HanhDong::VaoBan, p);
    } else {
      BatDau(kUser);
    }
    NguoiChoiChanMoi& p200 = *chan().Ghe(200);
    // An old reset that still ran would empty this row, and the old balances would turn 1000 into
    // 1300. The step below reaches 14 seconds, past the whole old schedule.
    p200.ListBaiDanh.push_back(LaBaiChan(So::Tam, Chat::Sach));  // a card of the new hand
    tw.Step(9);
    EXPECT_EQ(p200.Gold, 1000);
    EXPECT_EQ(p200.ListBaiDanh.size(), 1u);
  }
  // A second end replaces a running one: only its own balances are set.
  ChiaBaiDenLuotMinh();
  chan().BatDauKetThucVan(chan().EndGameChan({300, -300}, {200, 300}, {1300, 700}));
  tw.Step(2);
  // The draw brings no balances, so the gold stays at 1000 if the first end was really dropped;
  // the status shows that the second one still ran to its reset.
  chan().BatDauKetThucVan(chan().EndGameChanHoa());
  tw.Step(12);
  EXPECT_EQ(chan().Ghe(200)->Gold, 1000);
  EXPECT_EQ(chan().Status, table::TrangThaiBanChoi::ChuaChoi);
}

TEST_F(ChanKetThucTest, SpecialCuocAnimations) {
  struct Case {
    int32_t cuoc;
    bool panel;
    std::optional<std::string> caption;
  };
  // Code 25 opens the panel without a caption, and code 3 has no animation at all, so its panel
  // must stay closed.
  const Case cases[] = {{18, true, "Hoa rơi cửa Phật"},
                        {19, true, "Nhà lầu xe hơi - hoa đào đón Tết"},
                        {22, true, "Cá nhảy đầu thuyền"},
                        {25, true, std::nullopt},
                        {3, false, std::nullopt}};
  VaoBanBonNguoi();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cuoc);
    // The panel is checked with no step in between: the routine must open it as soon as it is
    // started.
    chan().StartRoutine(chan().HieuUngCuocDacBiet(c.cuoc));
    EXPECT_EQ(Shown(chan().panelhieuUngXuongCuoc), c.panel);
    if (c.panel) {
      EXPECT_EQ(Shown(chan().lblTenCuocXuong), c.caption.has_value());
      if (c.caption) {
        EXPECT_EQ(chan().lblTenCuocXuong->text(), *c.caption);
      }
    }
    tw.Step(3.6);
    EXPECT_FALSE(Shown(chan().panelhieuUngXuongCuoc));
    for (const auto* a : {&chan().hieuUngHoaRoiCuaPhat, &chan().hieuUngChuaDoNatHoa,
                          &chan().hieuUngNhaLauXeHoi}) {
      EXPECT_FALSE((*a)->object().active_self());
    }
  }
}

TEST_F(ChanKetThucTest, VoiceClipsStartEightTenthsApart) {
  VaoBanBonNguoi();
  MarkClips();
  chan().StartRoutine(chan().PhatChuoiAmThanh({{"XuongCuoc_2_1", 2}, {"XuongCuoc_16_2", 2}}, 0));
  // The first clip plays at the start itself. At 0.75 seconds it is still alone, at 0.85 the
  // second has joined, and two seconds later nothing has been added.
  EXPECT_EQ(ClipsSinceMark(), std::vector<std::string>{"XuongCuoc_2_1"});
  tw.Step(0.75);
  EXPECT_EQ(ClipsSinceMark().size(), 1u);
  tw.Step(0.1);
  EXPECT_EQ(ClipsSinceMark(), (std::vector<std::string>{"XuongCuoc_2_1", "XuongCuoc_16_2"}));
  tw.Step(2);
  EXPECT_EQ(ClipsSinceMark().size(), 2u);
  chan().StartRoutine(chan().PhatChuoiAmThanh({}, 0));  // nothing to play
  EXPECT_EQ(ClipsSinceMark().size(), 2u);
}

}  // namespace
}  // namespace games::chan::testing
