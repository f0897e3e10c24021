// The Oan Tu Ti round's end through the dispatcher: the watcher's and the user's reveals with
// their timings, amounts and counters, the settlement with sweeps and balances, the settlement
// stopping a reveal, two reveals side by side, and results the server sent short.
#include <gtest/gtest.h>

#include "core/session/user_infor.h"
#include "core/ui/sounds_manager.h"
#include "games/mini/oan_tu_ti_fixture.h"
#include "platform/audio/audio.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"
#include "table/layout_check.h"

namespace games::mini::testing {
namespace {

using R = KetQuaOanTuTi;
constexpr uint8_t B(R r) { return static_cast<uint8_t>(r); }

class OanTuTiResultsTest : public OanTuTiTest {
 protected:
  OanTuTiResultsTest() {
    core::RegisterSoundsManagerTemplate(tw->resources());
    tw->Instantiate("Sounds_Manager");
  }
  // The clips played so far whose name starts with `prefix`.
  int Played(std::string_view prefix) {
    int n = 0;
    for (const auto& c : platform::audio::Audio::Of(tw.world()).recording()->played_clips()) {
      n += std::string_view(c).substr(0, prefix.size()) == prefix;
    }
    return n;
  }
  // Three players in a round: the user stakes 5,000, 200 stakes 2,000, 300 stakes 8,000.
  void Round() {
    EnterOanTuTi();
    JoinOtt(Players({kUser, 200, 300}));
    Start({kUser, 200, 300});
    for (auto [uid, stake] : {std::pair{kUser, 5000}, {200, 2000}, {300, 8000}}) {
      of(uid)->setBetRound(stake);
    }
  }
  bool Effect(int32_t uid) { return On(of(uid)->quanlyHieuUng); }
};

TEST_F(OanTuTiResultsTest, AWatchersRevealShowsEachResultWithTheNextHand) {
  EnterOanTuTi();
  JoinOtt(Players({200, 300, 400}), 5, 200);
  Start({200, 300, 400});
  ReplyNow(HanhDong::TinhKetQua,
           Keys({{1, std::vector<int32_t>{200, 300, 400}},
                 {2, std::vector<uint8_t>{1, 2, 3}},
                 {3, std::vector<uint8_t>{B(R::Thang), B(R::Hoa), B(R::Thua)}}}));
  EXPECT_TRUE(On(ott().goSoCuoc));
  EXPECT_FALSE(On(ott().dongho) && ott().DongHoDangChay);
  EXPECT_EQ(Hand(*of(200)), "keo");
  EXPECT_EQ(Hand(*of(300)), "");
  tw.Step(0.95);
  EXPECT_FALSE(Effect(200));
  tw.Step(0.1);  // 1 s: result 0 with hand 1
  EXPECT_TRUE(Effect(200));
  EXPECT_EQ(Hand(*of(300)), "bua");
  EXPECT_FALSE(Effect(300));
  tw.Step(1);  // 2 s
  EXPECT_TRUE(Effect(300));
  EXPECT_EQ(Hand(*of(400)), "la");
  tw.Step(1);  // 3 s: the last result, and the result area goes
  EXPECT_TRUE(Effect(400));
  EXPECT_FALSE(On(ott().goKQ));
  // The watcher has no counters of its own.
  EXPECT_EQ(ott().lblSoThang->text(), "0");
}

TEST_F(OanTuTiResultsTest, AUsersRevealMatchesEachOpponentWithTheSmallerStake) {
  Round();
  ReplyNow(HanhDong::TinhKetQua, Keys({{1, std::vector<int32_t>{kUser, 200, 300}},
                                       {2, std::vector<uint8_t>{2, 1, 2}},
                                       {3, std::vector<uint8_t>{0, B(R::Thang), B(R::Hoa)}}}));
  EXPECT_EQ(Hand(mine()), "bua");
  EXPECT_TRUE(On(ott().goKQ));
  EXPECT_EQ(Hand(*of(200)), "keo");
  tw.Step(1.05);  // 1 s: the first result, the smaller stake on both seats
  EXPECT_TRUE(Effect(200));
  EXPECT_TRUE(Effect(kUser));
  EXPECT_EQ(mine().lblWinMoney->text(), "+vang2vang,vang0vang0vang0vang");
  EXPECT_EQ(of(200)->lblWinMoney->text(), "-den2den,den0den0den0den");
  EXPECT_EQ(ott().lblSoThang->text(), "0");
  tw.Step(1);  // 2 s: counted; the next opponent's hand, the old results cleared
  EXPECT_EQ(ott().lblSoThang->text(), "1");
  EXPECT_EQ(Hand(*of(300)), "bua");
  EXPECT_FALSE(Effect(200));
  EXPECT_FALSE(Effect(kUser));
  tw.Step(1);  // 3 s: a draw shows no amount
  EXPECT_TRUE(Effect(300));
  EXPECT_FALSE(On(of(300)->lblWinMoney));
  tw.Step(1);  // 4 s
  EXPECT_EQ(ott().lblSoThang->text(), "1");
  EXPECT_EQ(ott().lblSoThua->text(), "0");
  EXPECT_EQ(ott().lblSoHoa->text(), "1");
  EXPECT_TRUE(On(ott().goKQ));  // the last match-up stays
  // A sweep is shown but not counted.
  ReplyNow(HanhDong::TinhKetQua, Keys({{1, std::vector<int32_t>{kUser, 200}},
                                       {2, std::vector<uint8_t>{1, 3}},
                                       {3, std::vector<uint8_t>{0, B(R::SapLang3Nguoi)}}}));
  tw.Step(2.1);
  EXPECT_EQ(ott().lblSoThang->text(), "0");
  EXPECT_EQ(ott().lblSoThua->text(), "0");
}

TEST_F(OanTuTiResultsTest, TheSettlementStopsTheRevealAndSetsAmountsSweepsAndBalances) {
  Round();
  ReplyNow(HanhDong::TinhKetQua, Keys({{1, std::vector<int32_t>{kUser, 200, 300}},
                                       {2, std::vector<uint8_t>{2, 1, 1}},
                                       {3, std::vector<uint8_t>{0, B(R::Thang), B(R::Thang)}}}));
  tw.Step(0.5);
  EventNow(HanhDong::KetThucVanDau,
           Keys({{1, std::vector<int32_t>{kUser, 200, 300}},
                 {2, std::vector<uint8_t>{B(R::SapLang3Nguoi), B(R::Thua), B(R::Thua)}},
                 {3, std::vector<int64_t>{10000, -2000, -8000}},
                 {4, std::vector<int64_t>{110000, 98000, 92000}}}));
  // The user's sweep plays on the table with its multiplier; the others lose.
  EXPECT_TRUE(On(ott().QLHieuUngBan));
  EXPECT_EQ(ott().lblHeSoSapLang->text(), "xvang2vang");
  EXPECT_EQ(of(300)->lblWinMoney->text(), "-den8den,den0den0den0den");
  EXPECT_FALSE(On(mine().BetPanel));
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 110000);
  tw.Step(0.4);
  EXPECT_EQ(of(200)->Gold, 100000);
  tw.Step(0.2);
  EXPECT_EQ(of(200)->Gold, 98000);
  EXPECT_EQ(mine().Gold, 110000);
  // The stopped reveal never shows its second match-up.
  tw.Step(3);
  EXPECT_EQ(Hand(*of(300)), "");
  EXPECT_EQ(ott().lblSoThang->text(), "0");
}

// Nothing of the table covers a seat's avatar, name or balance when the round starts, during the
// reveal of the hands and at its settlement (the banners and amounts in flight aside).
TEST_F(OanTuTiResultsTest, NothingCoversASeatAtTheStartTheRevealAndTheSettlement) {
  Round();
  // The countdown to the next round, were it still up, covers no seat's name or balance.
  auto check = [&] {
    table::testing::LayoutCheck layout(tw.world(), {&ott().object(), &hud().object()});
    layout.notice_bars = {"lblthongbaovanmoi"};
    return layout.Overlaps();
  };
  const auto at_start = check();
  EXPECT_TRUE(at_start.empty()) << table::testing::LayoutCheck::Report(at_start);
  ReplyNow(HanhDong::TinhKetQua, Keys({{1, std::vector<int32_t>{kUser, 200, 300}},
                                       {2, std::vector<uint8_t>{2, 1, 1}},
                                       {3, std::vector<uint8_t>{0, B(R::Thang), B(R::Thang)}}}));
  tw.Step(1);
  const auto at_reveal = check();
  EXPECT_TRUE(at_reveal.empty()) << table::testing::LayoutCheck::Report(at_reveal);
  EventNow(HanhDong::KetThucVanDau,
           Keys({{1, std::vector<int32_t>{kUser, 200, 300}},
                 {2, std::vector<uint8_t>{B(R::SapLang3Nguoi), B(R::Thua), B(R::Thua)}},
                 {3, std::vector<int64_t>{10000, -2000, -8000}},
                 {4, std::vector<int64_t>{110000, 98000, 92000}}}));
  tw.Step(2);
  const auto at_result = check();
  EXPECT_TRUE(at_result.empty()) << table::testing::LayoutCheck::Report(at_result);
}

TEST_F(OanTuTiResultsTest, TheUsersSettlementSoundsALossForNothingWonAndAWinOtherwise) {
  Round();
  for (auto [amount, loss, win] :
       {std::tuple{int64_t{0}, 1, 0}, {int64_t{-3000}, 2, 0}, {int64_t{2000}, 2, 1}}) {
    EventNow(HanhDong::KetThucVanDau, Keys({{1, std::vector<int32_t>{kUser}},
                                            {2, std::vector<uint8_t>{B(R::Hoa)}},
                                            {3, std::vector<int64_t>{amount}},
                                            {4, std::vector<int64_t>{100000}}}));
    tw.Step(0.6);
    EXPECT_EQ(Played("Thua"), loss) << amount;
    EXPECT_EQ(Played("Thang"), win) << amount;
  }
}

TEST_F(OanTuTiResultsTest, ASecondResultsReplyRunsBesideTheFirst) {
  Round();
  const auto results = Keys({{1, std::vector<int32_t>{kUser, 200, 300}},
                             {2, std::vector<uint8_t>{2, 1, 1}},
                             {3, std::vector<uint8_t>{0, B(R::Thang), B(R::Thang)}}});
  ReplyNow(HanhDong::TinhKetQua, results);
  tw.Step(1.5);
  ReplyNow(HanhDong::TinhKetQua, results);
  EXPECT_EQ(ott().TraKetQuaDangChay.size(), 2u);
  tw.Step(3);
  // The first finished (two wins), the second counted its first win after it had been cleared.
  EXPECT_EQ(ott().lblSoThang->text(), "3");
}

TEST_F(OanTuTiResultsTest, ShortOrMissingArraysSkipWhatIsNotWholeAndNeverStall) {
  Round();
  // Hands short of the uids: only the first entry is whole.
  ReplyNow(HanhDong::TinhKetQua, Keys({{1, std::vector<int32_t>{kUser, 200, 300}},
                                       {2, std::vector<uint8_t>{2}},
                                       {3, std::vector<uint8_t>{0, 3, 3}}}));
  EXPECT_EQ(Hand(mine()), "bua");
  tw.Step(3);
  EXPECT_EQ(Hand(*of(200)), "");
  // A settlement without balances places nothing; one with a stranger skips it.
  EventNow(HanhDong::KetThucVanDau, Keys({{1, std::vector<int32_t>{kUser}},
                                          {2, std::vector<uint8_t>{3}},
                                          {3, std::vector<int64_t>{5000}}}));
  tw.Step(1);
  EXPECT_EQ(mine().Gold, 100000);
  EventNow(HanhDong::KetThucVanDau, Keys({{1, std::vector<int32_t>{999, kUser}},
                                          {2, std::vector<uint8_t>{1, 3}},
                                          {3, std::vector<int64_t>{-5000, 5000}},
                                          {4, std::vector<int64_t>{1, 105000}}}));
  tw.Step(1);
  EXPECT_EQ(mine().Gold, 105000);
  // A join then starts the next round cleanly.
  Start({kUser, 200, 300});
  EXPECT_TRUE(On(ott().panelChonCuoc));
}

TEST_F(OanTuTiResultsTest, TheCoefficientTableOpensAndClosesAndAOneRowListFillsOneRow) {
  EnterOanTuTi();
  JoinOtt(Players({kUser, 200}), 5, kUser,
          Keys({{31, std::string(R"([{"SoNguoi":3,"SoLanAn":2}])")}}));
  EXPECT_EQ(ott().lblHeSo[0]->text(), "x2");
  EXPECT_EQ(ott().lblSoNguoi[0]->text(), "Bàn 3 người");
  EXPECT_EQ(ott().lblHeSo[1]->text(), "");
  ott().SetKetQuaThangThua(R::SapLang4Nguoi, {}, 1000);
  EXPECT_EQ(ott().lblHeSoSapLang->text(), "xvang0vang");
  ott().ClickMoBangHeSo();
  EXPECT_TRUE(On(ott().goBangHeSo));
  tw.Step(1.1);
  EXPECT_EQ(ott().goBangHeSo->local_position().y, -200);
  ott().ClickDongBangHeSo();
  tw.Step(1.1);
  EXPECT_FALSE(On(ott().goBangHeSo));
  // A malformed list is empty: the join goes on and sweeps show x0.
  EnterOanTuTi();
  JoinOtt(Players({kUser, 200}), 5, kUser, Keys({{31, std::string("not json")}}));
  EXPECT_TRUE(ott().DSHeSoSapLang.empty());
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
}

}  // namespace
}  // namespace games::mini::testing
