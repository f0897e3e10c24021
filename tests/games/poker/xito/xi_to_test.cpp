// The Xi To hand: the two-card deal and the face-up choice (request, response and event 71), the
// new rounds with their extra cards, the showdown and the early win, on the stepped clock.
#include <gtest/gtest.h>

#include <map>

#include "core/session/user_infor.h"
#include "games/poker/poker_table_fixture.h"
#include "platform/engine/log.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/card/item_la_bai.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/effects/fill_timer.h"
#include "table/layout_check.h"

namespace games::poker::testing {
namespace {

using table::testing::Cmd;
using I = std::vector<int32_t>;

class XiToTest : public PokerTableTest {
 protected:
  // A hand of four at a five-seat table of bet 100; the user is seated first.
  void Hand(bool user_playing = true) {
    JoinTable(EnumGameId::GXiTo, {{kUser, 0}, {200, 1}, {300, 2}, {400, 3}}, 5);
    if (user_playing) {
      Start({kUser, 200, 300, 400}, {1000, 1000, 1000, 1000}, int64_t{100});
    } else {
      Start({200, 300, 400}, {1000, 1000, 1000}, int64_t{100});
    }
    ban().Bet = 100;
  }
  void Deal(I cards = {12, 25}, I players = {200, 300, 400, kUser}) {
    Respond(HanhDong::DatCuoc,
            Keys({{1, int32_t{5}}, {2, cards}, {14, players}, {16, int32_t{10}}}));
  }
  // The deal of four players takes 2 passes x 4 cards x 0.2 s (0.5 s of it in the reply's pump).
  void DealDone() { tw.Step(1.3); }
  void Click(platform::engine::Object& o) { o.GetComponent<platform::ui::Button>()->Click(); }
  void Reveal(I ids = {200, 300, 400, kUser}, I shown = {7, 8, 9, 25}) {
    Event(
        HanhDong::TayBaiXiTo,
        Keys({{2, ids}, {3, shown}, {4, I{1, 3}}, {5, int64_t{0}}, {6, int32_t{15}}, {7, kUser}}));
  }
  // A new round; with `pump` false the event is only queued (the caller steps the frames).
  void Round(I players, std::optional<I> extra, int32_t next = kUser, int32_t code = 2,
             bool pump = true) {
    ParameterTable p = Keys({{1, code},
                             {3, next},
                             {4, int32_t{15}},
                             {7, int32_t{200}},
                             {8, int64_t{700}},
                             {10, int64_t{200}},
                             {12, I{1, 3}},
                             {13, std::vector<int64_t>{800}},
                             {14, players}});
    if (extra) p.Set(15, *extra);
    if (pump) {
      Event(HanhDong::BDVongChoiMoi, std::move(p));
      return;
    }
    p.Set(0, Cmd(HanhDong::BDVongChoiMoi));
    factory.peers.back()->PushEvent(platform::messaging::EventData{200, std::move(p)});
  }
  BanChoi_XiTo& xito() { return dynamic_cast<BanChoi_XiTo&>(ban()); }
  NguoiChoi_XiTo& gx(size_t i) { return dynamic_cast<NguoiChoi_XiTo&>(seat(i)); }
  size_t Cards(size_t i) { return gx(i).ListCards.size(); }
  size_t Faces(size_t i) {
    size_t n = 0;
    for (const auto& item : gx(i).ListCardItems) n += item && item->object().active_self();
    return n;
  }
  bool Grey(size_t seat_index, size_t card) {
    const auto& item = gx(seat_index).ListCardItems.at(card);
    return item && item->Background && item->Background->color().r < 0.9f;
  }
  std::vector<int32_t> Picks() const {
    std::vector<int32_t> out;
    for (const auto& s : Sent()) {
      if (s.command() == Cmd(HanhDong::TayBaiXiTo)) {
        out.push_back(*s.parameters.template Get<int32_t>(1));
      }
    }
    return out;
  }
  bool TurnRunning(size_t i) { return seat(i).FillTimer && seat(i).FillTimer->running(); }
};

TEST_F(XiToTest, TheDealOpensTheChoiceWithCardOneLitAndTheClocks) {
  Hand();
  Deal();
  EXPECT_FALSE(Shown(xito().panelTayBai));
  DealDone();
  ASSERT_TRUE(Shown(xito().panelTayBai));
  EXPECT_TRUE(Shown(xito().viensangbai1));
  EXPECT_FALSE(Shown(xito().viensangbai2));
  EXPECT_EQ(xito().BaiTayDaChon, 12);
  EXPECT_EQ(xito().sprBai2->sprite_name(),
            table::Class_LaBai(EnumGameId::GXiTo, 25, 0).SpriteName());
  EXPECT_EQ(Cards(0), 2u);  // the user's two faces
  EXPECT_EQ(Faces(1), 2u);  // two backs before the others
  EXPECT_TRUE(xito().donghoDemNgcTayBai->object().active_self());
  EXPECT_EQ(xito().dongHo->object().local_position().y, 160);
  ExpectLaidOut("at the deal");
}

TEST_F(XiToTest, CardTwoThenCardOneSendsBothAndTheResponseDimsTheHoleCard) {
  Hand();
  Deal();
  DealDone();
  Click(xito().sprBai2->object());
  Click(xito().sprBai1->object());
  EXPECT_EQ(Picks(), (I{25, 12}));
  EXPECT_TRUE(Shown(xito().viensangbai1));
  EXPECT_FALSE(Shown(xito().viensangbai2));
  Respond(HanhDong::TayBaiXiTo, Keys({{1, int32_t{12}}, {2, kUser}, {3, int32_t{25}}}));
  EXPECT_FALSE(Shown(xito().panelTayBai));
  EXPECT_EQ(xito().BaiTayXiTo, (I{12, 25}));
  EXPECT_TRUE(Grey(0, 0));
  EXPECT_FALSE(Grey(0, 1));
}

TEST_F(XiToTest, ChoicesThatCannotBeSentOrShown) {
  // A deal of one own card: neither card of the panel sends anything.
  Hand();
  Deal({12});
  DealDone();
  Click(xito().sprBai1->object());
  Click(xito().sprBai2->object());
  EXPECT_TRUE(Picks().empty());
}

TEST_F(XiToTest, AWatcherSeesTheClocksButNoPanelAndTheOthersReveal) {
  Hand(false);
  Deal({}, {200, 300, 400});
  tw.Step(1.0);
  EXPECT_FALSE(Shown(xito().panelTayBai));
  EXPECT_TRUE(xito().donghoDemNgcTayBai->object().active_self() ||
              xito().dongHo->object().active_self());
  Reveal({200, 300, 400, 999}, {7, 8});  // unequal lengths: pairs only; 999 has no seat
  EXPECT_EQ(Cards(1), 2u);
  EXPECT_EQ(Cards(3), 0u);
}

TEST_F(XiToTest, TheRevealShowsEveryFaceUpCardAndStartsTheFirstTurn) {
  Hand();
  Deal();
  DealDone();
  // The user never picked: the server's face-up card leaves the other dimmed.
  Reveal();
  EXPECT_FALSE(Shown(xito().panelTayBai));
  EXPECT_TRUE(Grey(0, 0));
  EXPECT_FALSE(Grey(0, 1));
  EXPECT_EQ(gx(1).ListCards.at(1).Value, 7);
  EXPECT_TRUE(Shown(ban().btnCheck));
  EXPECT_TRUE(TurnRunning(0));
}

TEST_F(XiToTest, ARevealWithoutATurnTimeStartsTheTurnWithNone) {
  Hand();
  Deal();
  DealDone();
  Event(HanhDong::TayBaiXiTo,
        Keys({{2, I{200, kUser}}, {3, I{7, 25}}, {4, I{1, 3}}, {7, int32_t{200}}}));
  EXPECT_FALSE(TurnRunning(1));
  EXPECT_TRUE(Shown(ban().togAutoXem));  // another player's turn: the user's toggles show
}

TEST_F(XiToTest, ExtraCardsJoinEachSeatInTurnAndNeverASixth) {
  Hand();
  Deal();
  DealDone();
  Reveal();
  // Seat of 300 gone: its entry costs 0.12 s and no card, a seated player 0.24 s (each wait a
  // little longer on whole frames): 200's card, 400's 0.36 s later, the user's 0.24 s after it.
  Round({200, 999, 400, kUser}, I{30, 31, 32, 33}, kUser, 2, false);
  std::map<size_t, double> arrived;  // seconds since the event was queued
  for (int frame = 0; frame < 120; ++frame) {
    for (size_t i : {0u, 1u, 3u}) {
      if (Cards(i) == 3 && !arrived.count(i)) arrived[i] = frame / 60.0;
    }
    tw.StepFrames(1);
  }
  ASSERT_EQ(arrived.size(), 3u);
  EXPECT_NEAR(arrived[3] - arrived[1], 0.36, 0.06);
  EXPECT_NEAR(arrived[0] - arrived[3], 0.24, 0.04);
  EXPECT_EQ(Cards(2), 2u);
  EXPECT_EQ(ban().tientheocuoc, 0);
  // A round whose extra cards fall short deals to the listed pairs only.
  Round({200, 400, kUser}, I{40});
  tw.Step(1);
  EXPECT_EQ(Cards(1), 4u);
  EXPECT_EQ(Cards(3), 3u);
  // Two more rounds fill five; a sixth card is left out.
  for (int32_t c : {50, 60}) {
    Round({200}, I{c});
    tw.Step(0.5);
  }
  EXPECT_EQ(Cards(1), 5u);
}

TEST_F(XiToTest, ChecksKeepAPositiveRoundBetAndAutoCheckFiresFirstInANewRound) {
  Hand();
  Deal();
  DealDone();
  Reveal({200, 300, 400, kUser}, {7, 8, 9, 25});
  ghe(1).betRound = 200;
  Respond(HanhDong::DatCuoc, Keys({{1, int32_t{1}},
                                   {3, int32_t{300}},
                                   {4, int32_t{15}},
                                   {5, int64_t{0}},
                                   {7, int32_t{200}},
                                   {8, int64_t{700}},
                                   {12, I{1, 3}}}));
  EXPECT_EQ(ghe(1).betRound, 200);
  EXPECT_EQ(ghe(1).lblName->text(), "Nhường tố");
  // Auto-check set during another's turn fires when the new round starts on the user.
  ban().togAutoXem->Set(true, false);
  const int before = CountSent(Cmd(HanhDong::DatCuoc));
  Round({200, 300, 400, kUser}, I{1, 2, 3, 4});
  EXPECT_EQ(CountSent(Cmd(HanhDong::DatCuoc)), before + 1);
  EXPECT_FALSE(ban().togAutoXem->value());
}

TEST_F(XiToTest, TheShowdownNamesTheHandsAndTheResultLightsTheWinner) {
  Hand();
  Deal();
  DealDone();
  Reveal();
  // Mid-play: a round's extra card on every seat, the bets in the pot.
  Round({200, 300, 400, kUser}, I{30, 31, 32, 33});
  tw.Step(1.5);
  ExpectLaidOut("mid-play");
  Event(HanhDong::KetThucVanDau,
        Keys({{1, I{kUser, 200}},
              {2, std::string(R"({"LaBaiNguoiChoi":[[12,25,30,40,41],[1,7,9,10,11]]})")},
              {5, I{9, -1}},
              {6, int32_t{200}},
              {7, int32_t{1}},
              {10, std::vector<int64_t>{800}}}));
  EXPECT_EQ(Cards(0), 5u);
  EXPECT_EQ(gx(1).lblKieuBai->text(), "Thùng phá sảnh lớn");
  EXPECT_EQ(xito().lblKQ->text(), "Thùng phá sảnh lớn");
  platform::ResetLogOnce();
  platform::ScopedLogCapture log;
  Event(HanhDong::TinhKetQua, Keys({{1, kUser},
                                    {2, int64_t{800}},
                                    {3, int64_t{1700}},
                                    {5, int32_t{3}},
                                    {6, I{0}},
                                    {7, I{1}}}));
  // Without Poker's winning five (key 4), which Xi To never sends, nothing is logged.
  EXPECT_FALSE(log.Contains("", "tag 29"));
  EXPECT_EQ(gx(0).lblKieuBai->text(), "Sám cô");
  EXPECT_EQ(gx(0).sprNenKieuBai->sprite_name(), "nendiemvangksao");
  EXPECT_EQ(gx(1).sprNenKieuBai->sprite_name(), "nendiemdenksao");
  EXPECT_TRUE(ban().DangHienKetQua);
  ExpectLaidOut("at the result");
  // Risen and standing, the user's win amount leaves the hand name above the seat readable.
  tw.Step(1.5);
  ExpectLaidOut("with the win amount standing");
  table::testing::LayoutCheck check(tw.world(), {&ban().object()});
  const auto amount = check.BoxOf(*gx(0).lblWinMoney);
  const auto plate = check.BoxOf(*gx(0).sprNenKieuBai);
  ASSERT_TRUE(amount && plate);
  EXPECT_EQ(amount->Overlap(*plate), 0) << amount->y0 << " " << plate->y1;
}

TEST_F(XiToTest, AnEarlyWinForAnotherPlayerPaysAfterTwoSecondsWithNoShowCards) {
  Hand();
  Deal();
  DealDone();
  Event(HanhDong::EarlyWin,
        Keys({{5, kUser}, {6, int32_t{200}}, {7, int64_t{400}}, {8, int64_t{1300}}}));
  EXPECT_FALSE(Shown(xito().panelTayBai));
  tw.Step(1.4);  // 0.5 s of the 2-s wait passed in the event's pump
  EXPECT_EQ(ghe(1).Gold, 900);
  tw.Step(0.2);
  EXPECT_EQ(ghe(1).Gold, 1300);
  EXPECT_TRUE(ban().DangHienKetQua);
}

}  // namespace
}  // namespace games::poker::testing
