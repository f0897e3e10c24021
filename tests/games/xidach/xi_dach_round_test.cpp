// The Xi Dach round from the deal: the deal and its special hands, draws, stands and the refused
// stand's confirmation, the banker's checks and their timing, and the result with its pay-out.
#include <gtest/gtest.h>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "games/xidach/xi_dach_fixture.h"
#include "table/ban_choi_tong_quan.h"
#include "table/effects/fill_timer.h"
#include "table/effects/hieu_ung_tra_tien.h"

namespace xidach::testing {
namespace {

using table::ItemLaBai;

class XiDachRoundTest : public XiDachTest {
 protected:
  // Everybody dealt, the user's turn first.
  void Dealt() {
    Play();
    Respond(HanhDong::ChiaBai, Deal({kUser, 200, 300, 400, kChuong}, {kUser}));
    tw.Step(1);
  }
  static ParameterTable Check(const std::vector<int32_t>& ids, const std::string& cards,
                              std::vector<uint8_t> results) {
    std::vector<uint8_t> types(ids.size(), 3);
    std::vector<int32_t> totals(ids.size(), 18);
    std::vector<int32_t> res(results.begin(), results.end());
    return Keys({{1, ids},
                 {2, cards},
                 {3, types},
                 {4, totals},
                 {8, res},
                 {9, kChuong},
                 {10, std::vector<int32_t>{1, 5, 9}},
                 {11, int32_t{19}},
                 {12, uint8_t{3}}});
  }
  // The result: 200 loses 1,000, 300 wins 1,000, 400 draws (1,000 back), the user wins 2,000.
  static ParameterTable Result(int64_t banker_pays) {
    return Keys({{1, kChuong},
                 {2, std::vector<int32_t>{200}},
                 {3, std::vector<int32_t>{300, kUser}},
                 {4, std::vector<int32_t>{400}},
                 {5, std::vector<int64_t>{1000, 2000}},
                 {6, std::vector<int64_t>{-1000}},
                 {7, banker_pays},
                 {8, int64_t{1000}},
                 {9, std::vector<int64_t>{1000}},
                 {10, std::vector<int64_t>{101000, 98000, 100000, 99000, 97000}},
                 {11, std::vector<int32_t>{kUser, 200, 300, 400, kChuong}}});
  }
};

// --- The deal ---

TEST_F(XiDachRoundTest, DealSkipsASeatlessPlayerWithoutAPauseAndOffersTheUserHisActions) {
  Play();
  ReplyNow(HanhDong::ChiaBai, Deal({kUser, 999, 200}, {kUser, 200}));
  EXPECT_FALSE(xd().clicked);
  EXPECT_FALSE(On(xd().BetSlider));
  EXPECT_EQ(Buttons(), "");
  // Two rounds of two seated players: 4 x 0.05 s.
  tw.Step(0.16);
  EXPECT_EQ(Buttons(), "");
  tw.Step(0.1);
  EXPECT_EQ(Buttons(), "RD");
  EXPECT_EQ(CardsShown(ghe(0)), 2u);
  EXPECT_EQ(CardsShown(*of(200)), 2u);
  EXPECT_EQ(of(200)->CardUsedCount, 2);
  EXPECT_EQ(CardsShown(*of(300)), 0u);
  EXPECT_EQ(ghe(0).lblTongDiem->text(), "7 Điểm");
  EXPECT_FALSE(On(ghe(0).sprNenKieuBai));  // a plain total has no type
  EXPECT_TRUE(On(ghe(0).FillTimer));
  EXPECT_TRUE(On(of(200)->FillTimer));
  EXPECT_FALSE(On(xd().lblThongBao));
  tw.Step(0.5);
  EXPECT_TRUE(ghe(0).ListCardItems[1]->Background->sprite_name() != ItemLaBai::kBack);
  EXPECT_EQ(of(200)->ListCardItems[1]->Background->sprite_name(), ItemLaBai::kBack);
  ExpectNothingCovered();
}

TEST_F(XiDachRoundTest, SpecialHandsTurnTogetherAndWinASecondLater) {
  for (const std::vector<int32_t>& special :
       {std::vector<int32_t>{}, std::vector<int32_t>{300, 400}}) {
    SCOPED_TRACE(special.size());
    Play();
    std::vector<std::vector<int32_t>> hands(special.size(), {0, 36});
    ReplyNow(HanhDong::ChiaBai, Deal({kUser, 200, 300, 400, kChuong}, {kUser},
                                     Keys({{5, special},
                                           {6, CardsRecord(hands)},
                                           {7, std::vector<uint8_t>(special.size(), 5)}})));
    // Ten cards 0.05 s apart; then the special hands turn with their types, and 1 s later they
    // win and the turns start. Without any the turns start at once.
    tw.Step(0.55);
    EXPECT_EQ(Buttons(), special.empty() ? "RD" : "");
    for (int32_t uid : special) {
      EXPECT_EQ(of(uid)->lblKieuBai->text(), "Xì Dách");
      EXPECT_FALSE(On(of(uid)->quanlyHieuUng));
    }
    tw.Step(1);
    EXPECT_EQ(Buttons(), "RD");
    for (int32_t uid : special) {
      EXPECT_TRUE(On(of(uid)->quanlyHieuUng->aniThang));
      EXPECT_TRUE(of(uid)->ListCardItems[1]->Opened);
    }
    Event(HanhDong::ThoatBanChoi, Keys({{1, kUser}}));
    Pump();
  }
}

// --- Draws ---

TEST_F(XiDachRoundTest, AnotherPlayersDrawLaysABackAtHisPlacesScaleAndStep) {
  // The user watches: client index 0 holds another player, drawn large.
  EnterXiDach();
  core::UserInfor::getInst().ViTriServer = 0;
  JoinXd(Players({200, 300, 400, kChuong}));
  ASSERT_EQ(ghe(0).Uid, 200);
  Start({200, 300, 400, kChuong});
  Respond(HanhDong::ChiaBai, Deal({200, 300, 400, kChuong}, {200}));
  tw.Step(1);
  for (const int32_t uid : {200, 300}) {
    NguoiChoi_XiDach& s = *of(uid);
    SCOPED_TRACE(s.ViTriClient);
    Event(HanhDong::RutThemBaiXiDach, Keys({{1, uid}}));
    EXPECT_EQ(s.CardUsedCount, 3);
    tw.Step(0.3);
    ItemLaBai& third = *s.ListCardItems[2];
    const bool large = s.ViTriClient == 0;
    EXPECT_FLOAT_EQ(third.object().local_scale().x, large ? 1.45f : 1.f);
    EXPECT_NEAR(third.object().position().x,
                s.CardsArea->position().x + 2 * (large ? 0.18f : 0.12f), 1e-4);
    EXPECT_EQ(third.Background->sprite_name(), ItemLaBai::kBack);
  }
}

TEST_F(XiDachRoundTest, ADrawThatLandsAfterTheAreaMovedLaysTheWholeRowAgain) {
  Dealt();
  NguoiChoi_XiDach& s = *of(300);
  EventNow(HanhDong::RutThemBaiXiDach, Keys({{1, int32_t{300}}}));
  // The row is laid for four before the third card lands.
  s.ThietLapLaiViTriBai(4);
  tw.Step(0.3);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(s.ListCardItems[k]->object().position().x,
                s.CardsArea->position().x + 0.12f * static_cast<float>(k), 1e-4);
  }
}

TEST_F(XiDachRoundTest, ADrawPastFiveCardsIsNotShown) {
  Dealt();
  for (int i = 0; i < 4; ++i) Event(HanhDong::RutThemBaiXiDach, Keys({{1, int32_t{300}}}));
  EXPECT_EQ(of(300)->CardUsedCount, 5);
  EXPECT_EQ(CardsShown(*of(300)), 5u);
}

TEST_F(XiDachRoundTest, TheUsersDrawFlipsItsCardShowsTheTotalAndTheNextOffer) {
  Dealt();
  Tap("NutHanhDong/btnRutBai");
  EXPECT_EQ(CountSent(Cmd(HanhDong::RutThemBaiXiDach)), 1);
  EXPECT_EQ(Buttons(), "");
  Respond(HanhDong::RutThemBaiXiDach, Keys({{1, kUser},
                                            {2, int32_t{40}},
                                            {3, std::vector<int32_t>{0, 1}},
                                            {6, int32_t{17}},
                                            {7, uint8_t{3}}}));
  EXPECT_EQ(ghe(0).CardUsedCount, 3);
  EXPECT_EQ(ghe(0).ListCards.size(), 3u);
  EXPECT_EQ(ghe(0).lblTongDiem->text(), "17 Điểm");
  EXPECT_EQ(Buttons(), "RD");
  tw.Step(0.5);
  ItemLaBai& third = *ghe(0).ListCardItems[2];
  EXPECT_EQ(third.Background->sprite_name(), ghe(0).ListCards[2].SpriteName());
  EXPECT_NEAR(third.object().position().x, ghe(0).CardsArea->position().x + 2 * 0.18f, 1e-4);
  // A reply without its optional keys shows no total change and no buttons.
  Respond(HanhDong::RutThemBaiXiDach, Keys({{1, kUser}, {2, int32_t{41}}}));
  EXPECT_EQ(ghe(0).lblTongDiem->text(), "17 Điểm");
  EXPECT_EQ(Buttons(), "");
}

// --- Stands ---

TEST_F(XiDachRoundTest, StandEventsPassTheTurn) {
  Dealt();
  core::UserInfor::getInst().Chedorung = true;
  // Nobody next: only the stander's timer stops; the buttons stay.
  Event(HanhDong::DangXiDach, Keys({{1, int32_t{-1}}, {6, kUser}}));
  EXPECT_FALSE(On(ghe(0).FillTimer));
  EXPECT_EQ(Buttons(), "RD");
  // The user next: vibration and the offered buttons.
  const int before = vibration->count;
  Event(HanhDong::DangXiDach,
        Keys({{1, kUser}, {2, int32_t{15}}, {3, std::vector<int32_t>{0}}, {6, int32_t{200}}}));
  EXPECT_EQ(vibration->count, before + 1);
  EXPECT_TRUE(On(ghe(0).FillTimer));
  EXPECT_EQ(Buttons(), "R");
  // Another next: every button goes.
  Event(HanhDong::DangXiDach, Keys({{1, int32_t{300}}, {2, int32_t{15}}, {6, kUser}}));
  EXPECT_EQ(Buttons(), "");
  EXPECT_TRUE(On(of(300)->FillTimer));
}

TEST_F(XiDachRoundTest, ARefusedStandAsksAndTheAnswersSendOrBringTheButtonsBack) {
  Dealt();
  Tap("NutHanhDong/btnDang");
  ASSERT_TRUE(LastSent(Cmd(HanhDong::DangXiDach)));
  EXPECT_EQ(LastSent(Cmd(HanhDong::DangXiDach))->parameters.Get<bool>(1), false);
  Respond(HanhDong::DangXiDach, {}, 0);
  ASSERT_EQ(box->shown.size(), 1u);
  const core::MessageBoxRequest& ask = box->shown.back();
  EXPECT_EQ(ask.text, "Bài của bạn Chưa đủ tuổi. Bạn có chắc muốn Dằng không?");
  EXPECT_EQ(ask.title, platform::ui::Localize("nhacnho"));
  EXPECT_NE(ask.title, "nhacnho");
  EXPECT_FALSE(ask.show_close);
  EXPECT_EQ(ask.ok_label, "Dằng");
  EXPECT_EQ(ask.cancel_label, "Hủy bỏ");
  ask.on_ok();
  EXPECT_EQ(LastSent(Cmd(HanhDong::DangXiDach))->parameters.Get<bool>(1), true);
  // Cancel: draw and stand again; the owner gets only draw.
  ask.on_cancel();
  EXPECT_EQ(Buttons(), "RD");
  xd().AnTatCaNut();
  core::UserInfor::getInst().LaChuBan = true;
  ask.on_cancel();
  EXPECT_EQ(Buttons(), "R");
  // Accepted: the turn ends and the total shows.
  Respond(HanhDong::DangXiDach, Keys({{4, int32_t{19}}, {5, uint8_t{3}}}), 1);
  EXPECT_FALSE(On(ghe(0).FillTimer));
  EXPECT_EQ(ghe(0).lblTongDiem->text(), "19 Điểm");
  EXPECT_EQ(box->shown.size(), 1u);
}

TEST_F(XiDachRoundTest, ARefusalOfAStandTheUserDidNotSendAsksNothingAndSendsNothing) {
  struct Row {
    const char* name;
    bool stand;      // the user taps his stand first
    bool new_round;  // a new round is dealt between the tap and the replies
    std::vector<int16_t> codes;
    size_t boxes;
  };
  const Row rows[] = {
      {"no stand, one refusal", false, false, {0}, 0},
      {"no stand, refusals of several codes", false, false, {0, 2, -1, 0}, 0},
      {"one stand: its refusal asks once, the refusals after it nothing",
       true,
       false,
       {0, 0, 3},
       1},
      {"one stand answered, then a refusal", true, false, {1, 0}, 0},
      {"a stand of the last round, refused in this one", true, true, {0}, 0},
  };
  Dealt();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Start({kUser, 200, 300, 400, kChuong});
    Respond(HanhDong::ChiaBai, Deal({kUser, 200, 300, 400, kChuong}, {kUser}));
    tw.Step(1);
    if (row.stand) Tap("NutHanhDong/btnDang");
    if (row.new_round) {
      Start({kUser, 200, 300, 400, kChuong});
      Respond(HanhDong::ChiaBai, Deal({kUser, 200, 300, 400, kChuong}, {kUser}));
      tw.Step(1);
    }
    const size_t boxes = box->shown.size();
    const int stands = CountSent(Cmd(HanhDong::DangXiDach));
    for (int16_t code : row.codes) Respond(HanhDong::DangXiDach, {}, code);
    EXPECT_EQ(box->shown.size() - boxes, row.boxes);
    EXPECT_EQ(CountSent(Cmd(HanhDong::DangXiDach)), stands);
  }
}

// --- Checks ---

TEST_F(XiDachRoundTest, TheBankersCheckMarksOnlyUnrevealedPlayersAndATapChecksThatOne) {
  EnterXiDach();
  JoinXd(Players({kUser, 200, 300, 400}), kUser);
  Start({kUser, 200, 300, 400}, kUser);
  Respond(HanhDong::ChiaBai, Deal({kUser, 200, 300, 400}, {kUser},
                                  Keys({{5, std::vector<int32_t>{300}},
                                        {6, CardsRecord({{0, 36}})},
                                        {7, std::vector<uint8_t>{5}},
                                        {14, std::vector<int32_t>{2, 3}}})));
  tw.Step(1.5);
  EXPECT_EQ(Buttons(), "XH");
  // A user who does not own the table: nothing.
  core::UserInfor::getInst().LaChuBan = false;
  xd().ClickXet();
  EXPECT_FALSE(On(of(200)->goXet));
  core::UserInfor::getInst().LaChuBan = true;
  Tap("NutHanhDong/btnXet");
  EXPECT_EQ(toasts->shown.back(), "Bám vào avatar những người bạn chọn để Xét Bài");
  EXPECT_TRUE(On(of(200)->goXet));
  EXPECT_TRUE(On(of(400)->goXet));
  EXPECT_FALSE(On(of(300)->goXet));  // his special hand is shown
  EXPECT_FALSE(On(ghe(0).goXet));
  EXPECT_EQ(Buttons(), "XH");
  Tap("ListPlayerArea/XiDach_Player1/goXet");
  const auto sent = LastSent(Cmd(HanhDong::XetXiDach));
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->parameters.Get<int32_t>(1), of(200)->Uid);
  Tap("NutHanhDong/btnXetHet");
  EXPECT_EQ(CountSent(Cmd(HanhDong::XetHetXiDach)), 1);
  EXPECT_EQ(Buttons(), "");
}

TEST_F(XiDachRoundTest, ACheckOfThreeTakesNinePointSixSecondsAndTurnsOnlyUnknownCards) {
  Dealt();
  EventNow(HanhDong::XetHetXiDach,
           Check({kUser, 200, 300}, CardsRecord({{0, 4}, {8, 12}, {16, 20, 24}}), {0, 1, 2}));
  // The banker's cards are laid once, face down and turning; the user's own face up at once.
  EXPECT_EQ(CardsShown(*of(kChuong)), 3u);
  EXPECT_TRUE(ghe(0).ListCardItems[0]->Opened);
  EXPECT_EQ(CardsShown(*of(200)), 2u);
  tw.Step(1.05);
  EXPECT_EQ(ghe(0).lblTongDiem->text(), "18 Điểm");
  EXPECT_EQ(of(kChuong)->lblTongDiem->text(), "19 Điểm");
  EXPECT_FALSE(On(ghe(0).quanlyHieuUng));
  tw.Step(0.7);
  EXPECT_TRUE(On(ghe(0).quanlyHieuUng->aniThang));
  EXPECT_TRUE(On(of(kChuong)->quanlyHieuUng->aniThua));  // the banker's side of the user's win
  // The second player after 3.2 s, the third after 6.4 s.
  tw.Step(1.5);
  EXPECT_TRUE(of(200)->ListCardItems[0]->Opened);
  EXPECT_FALSE(On(of(kChuong)->quanlyHieuUng));
  tw.Step(3.2);
  EXPECT_EQ(CardsShown(*of(300)), 3u);
  EXPECT_FALSE(On(of(300)->lblTongDiem));
  tw.Step(3.0);
  EXPECT_TRUE(On(of(300)->lblTongDiem));
  EXPECT_TRUE(On(of(300)->quanlyHieuUng));
  ExpectNothingCovered();
}

TEST_F(XiDachRoundTest, ACheckWhoseCardsDoNotDecodeStillShowsTypesAndResults) {
  Dealt();
  Event(HanhDong::XetXiDach, Check({200}, "[broken", {1}));
  EXPECT_EQ(CardsShown(*of(200)), 2u);  // the dealt backs stay
  EXPECT_EQ(of(200)->ListCardItems[0]->Background->sprite_name(), ItemLaBai::kBack);
  tw.Step(1.8);
  EXPECT_EQ(of(200)->lblTongDiem->text(), "18 Điểm");
  EXPECT_TRUE(On(of(200)->quanlyHieuUng->aniThua));
}

// --- The result ---

TEST_F(XiDachRoundTest, AResultWithoutTheBankersPaymentGoesStraightToTheEffects) {
  Dealt();
  const size_t chips = ChipsOnTable();
  ASSERT_GT(chips, 0u);
  EventNow(HanhDong::TinhKetQua, Result(0));
  tw.Step(1.05);
  // The draw's refund at once after the collection, then again with the others.
  EXPECT_TRUE(On(of(400)->hieuUngTraTien));
  EXPECT_TRUE(On(of(kChuong)->hieuUngTraTien));  // no pause: the banker's win of key 8
  EXPECT_TRUE(On(of(300)->hieuUngTraTien));
  tw.Step(1);
  EXPECT_EQ(ChipsOnTable(), 0u);
  EXPECT_EQ(ghe(0).Gold, 101000);
  EXPECT_EQ(of(kChuong)->Gold, 97000);
  EXPECT_TRUE(xd().ChoLamMoiBan);
  ExpectNothingCovered();
  // 5 s later the table clears itself.
  tw.Step(5.1);
  EXPECT_FALSE(xd().ChoLamMoiBan);
  EXPECT_EQ(CardsShown(ghe(0)), 0u);
}

TEST_F(XiDachRoundTest, TheBankersPaymentFliesChipsToEachWinnerThenPauses) {
  Dealt();
  EventNow(HanhDong::TinhKetQua, Result(3000));
  tw.Step(1.05);
  // Chips fly from the banker to the two winners; the effects wait 1.5 s.
  EXPECT_GE(ChipsOnTable(), 6u);
  EXPECT_FALSE(On(of(300)->hieuUngTraTien));
  tw.Step(1.5);
  EXPECT_TRUE(On(of(300)->hieuUngTraTien));
  EXPECT_TRUE(On(of(kChuong)->hieuUngTraTien));
  tw.Step(1);
  EXPECT_EQ(ChipsOnTable(), 0u);
  EXPECT_EQ(of(300)->Gold, 100000);
}

TEST_F(XiDachRoundTest, ANewRoundCountdownDuringTheResultResetsTheSeatsAndTheRoutineFinishes) {
  Dealt();
  EventNow(HanhDong::TinhKetQua, Result(0));
  tw.Step(1.05);
  Event(HanhDong::DemNguocVaoVanMoi, Keys({{1, int32_t{5}}}));
  EXPECT_FALSE(xd().ChoLamMoiBan);
  EXPECT_EQ(CardsShown(ghe(0)), 0u);
  tw.Step(1);
  // The routine's last step still sets the balances and the pending reset.
  EXPECT_EQ(ghe(0).Gold, 101000);
  EXPECT_TRUE(xd().ChoLamMoiBan);
}

TEST_F(XiDachRoundTest, ResultArraysOfUnequalLengthPayWholeEntriesOnly) {
  Dealt();
  ParameterTable p = Result(0);
  p.Set(5, std::vector<int64_t>{1000});            // one amount for two winners
  p.Set(10, std::vector<int64_t>{101000, 98000});  // two balances for five players
  EventNow(HanhDong::TinhKetQua, std::move(p));
  tw.Step(2.1);
  EXPECT_TRUE(On(of(300)->hieuUngTraTien));
  EXPECT_EQ(of(200)->Gold, 98000);
  EXPECT_EQ(of(300)->Gold, 99000);  // kept from the start
}

}  // namespace
}  // namespace xidach::testing
