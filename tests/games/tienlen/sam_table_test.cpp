// The Sam table through the dispatcher: the 10-card seats and deal, the declaration window and
// its answers, the declarer's badge, the Sam rulebook at the play button, chops, the chop
// settlement, the won and failed declarations, results and instant wins, leaving and standing
// up, and the restore of a match in progress.
#include <gtest/gtest.h>

#include "games/tienlen/sam_table_fixture.h"
#include "platform/localization/localization.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"

namespace games::tienlen::testing {
namespace {

using platform::ui::Localize;

// Gives these tests a suite name of their own; the set-up and the helpers come from SamTest.
class SamTableTest : public SamTest {};

TEST_F(SamTableTest, CreationReportsReadyAndTheDealGivesTenCardsWithHiddenCounts) {
  Enter(core::EnumGameId::GSam);
  // Checked before Join, so the message cannot be a result of the join reply.
  EXPECT_EQ(CountSent(Cmd(HanhDong::DaVaoBan)), 1) << "sent when the table is created";
  Join({{kUser, 0}, {kA, 1}, {kB, 2}, {kC, 3}});
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  EXPECT_FALSE(Shown(sam().Baosam));
  // The ten card widgets of a seat must exist before any card is dealt.
  for (size_t i = 0; i < 4; ++i) ASSERT_EQ(gs(i).ListCardItems.size(), 10u) << i;
  StartAndDeal();
  EXPECT_TRUE(sam().AnSoBai);
  EXPECT_EQ(ShownWidgets(0), 10);
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(gs(i).SoBaiConLai, 10) << i;
    EXPECT_TRUE(Shown(gs(i).RemainCardsArea)) << i;
    EXPECT_FALSE(Shown(gs(i).goSoBai)) << "counts always hidden";
    EXPECT_EQ(gs(i).RemainCardsArea->GetComponent<platform::ui::Sprite>()->sprite_name(), "Back")
        << "a hidden count shows a card's back, not an empty box";
  }
  // Sorted by value and laid again at the step plus 0.15 / 10.
  const auto& hand = gs(0).ListCards;
  ASSERT_EQ(hand.size(), 10u);
  // ListCards is in sorted order while ListCardItems is looked up by Index, so the neighbours on
  // screen are found through the first two sorted cards and not as items 0 and 1.
  const auto& a = *gs(0).ListCardItems[static_cast<size_t>(hand[0].Index)];
  const auto& b = *gs(0).ListCardItems[static_cast<size_t>(hand[1].Index)];
  // The expected distance is the step 0.22 plus 0.15 / 10 = 0.015, that is 0.235.
  EXPECT_NEAR(b.object().position().x - a.object().position().x, 0.22f + 0.015f, 1e-4);
}

TEST_F(SamTableTest, TheOneCardBadgePulsesRedAndNeverShowsOnTheUsersSeat) {
  JoinFour();
  StartAndDeal();
  NguoiChoi_Sam& other = gs(1);
  // The count is set by hand and the badge refreshed directly, so no play has to be sent to bring
  // the seat down to one card.
  other.SoBaiConLai = 1;
  other.ThietLapBaiCanh(true, true);
  EXPECT_TRUE(Shown(other.goSoBai));
  EXPECT_EQ(other.lblRemainCards->text(), "1");
  EXPECT_EQ(other.RemainCardsArea->GetComponent<platform::ui::Sprite>()->sprite_name(), "bg-sobai");
  auto* tint = other.RemainCardsArea->GetComponent<platform::ui::TweenColor>();
  ASSERT_NE(tint, nullptr);
  EXPECT_EQ(tint->style, platform::ui::TweenStyle::kPingPong);
  tw.Step(1.0);
  EXPECT_GT(other.RemainCardsArea->local_scale().x, 1.05f) << "grows towards 1.1";
  // Going back to two cards must take away the count and the pulse. The scale is read only after
  // another 1.1 s, when it has to be exactly 1 again.
  other.SoBaiConLai = 2;
  other.ThietLapBaiCanh(true, true);
  EXPECT_FALSE(Shown(other.goSoBai));
  tw.Step(1.1);
  EXPECT_FLOAT_EQ(other.RemainCardsArea->local_scale().x, 1.0f) << "the pulse ends plain";
  // The user's own seat shows no badge even with one card left.
  gs(0).SoBaiConLai = 1;
  gs(0).ThietLapBaiCanh(true, false);
  EXPECT_FALSE(Shown(gs(0).RemainCardsArea));
}

TEST_F(SamTableTest, TheDeclarationWindowFollowsTheCountdown) {
  // `listed` says whether the countdown names the user, `shown` and `buttons` are the expected
  // window and answer buttons, and `y` is the clock's height: 30 when the user is asked, 40 when
  // watching.
  struct Case {
    const char* name;
    int32_t seconds;
    bool listed;
    bool shown, buttons;
    float y;
  };
  const Case cases[] = {
      {"asked, 3 s", 3, true, true, true, 30},
      {"watching, 5 s", 5, false, true, false, 40},
      {"asked, 0 s", 0, true, false, false, 30},
      {"watching, 0 s", 0, false, false, false, 40},
  };
  JoinFour();
  StartAndDeal();
  for (const Case& c : cases) {
    // Each case starts from an open window and a badge switched on by hand, so that closing the
    // one and clearing the other can be seen whatever the case before it left behind.
    Countdown(9, {kUser});
    gs(1).huyhieubaosam->SetActive(true);
    Countdown(c.seconds, c.listed ? std::vector<int32_t>{kUser, kA} : std::vector<int32_t>{kA});
    EXPECT_EQ(Shown(sam().Baosam), c.shown) << c.name;
    if (c.shown) {
      EXPECT_EQ(Shown(sam().btnBaoSam), c.buttons) << c.name;
      EXPECT_EQ(Shown(sam().btnHuyBaoSam), c.buttons) << c.name;
      // Counting down from the seconds sent (the delivery itself takes a few frames).
      EXPECT_NEAR(sam().donghoDemNgc->remaining(), c.seconds - 0.5f, 0.5f) << c.name;
    }
    EXPECT_FLOAT_EQ(sam().donghoDemNgc->object().local_position().y, c.y) << c.name;
    // A window listing the seat clears its badge; a closing one touches no badge.
    EXPECT_EQ(Shown(gs(1).huyhieubaosam), c.seconds < 1) << c.name;
  }
  // In the last three seconds the clock is started again with its flag; nothing else changes.
  Countdown(3, {kUser});
  EXPECT_TRUE(sam().donghoDemNgc->flag());
  const float left = sam().donghoDemNgc->remaining();
  EXPECT_NEAR(left, 2.5f, 0.5f);
  EXPECT_TRUE(Shown(sam().donghoDemNgc));
  // One second of stepping must take one second off the clock, which shows that it is running and
  // not just set.
  tw.Step(1.0);
  EXPECT_NEAR(sam().donghoDemNgc->remaining(), left - 1.0f, 0.05f);
}

TEST_F(SamTableTest, AWatcherTheCountdownNamesIsNotAsked) {
  Enter(core::EnumGameId::GSam);
  // The user is in the table but not among the seated players, so kA has to be the owner.
  Join({{kA, 1}, {kB, 2}, {kC, 3}}, 4, kA);
  // The list names the user all the same; having no seat must count for more than being named.
  Countdown(9, {kUser, kA});
  EXPECT_TRUE(Shown(sam().Baosam));
  EXPECT_FALSE(Shown(sam().btnBaoSam));
  EXPECT_FALSE(Shown(sam().btnHuyBaoSam));
}

TEST_F(SamTableTest, DecliningSendsAtOnceDeclaringOnlyAfterOkAndTheAnswersMarkTheSeats) {
  JoinFour();
  StartAndDeal();
  Countdown(10, {kUser, kA, kB, kC});
  sam().ClickHuyBaoSam();
  ASSERT_EQ(CountSent(Cmd(HanhDong::BaoSam)), 1);
  EXPECT_EQ(LastSent(Cmd(HanhDong::BaoSam))->parameters.Get<bool>(1), false);
  // Declaring goes through a question first, so the count of sent messages stays at the one from
  // declining.
  sam().ClickBaoSam();
  EXPECT_EQ(CountSent(Cmd(HanhDong::BaoSam)), 1) << "nothing before OK";
  ASSERT_FALSE(box->shown.empty());
  EXPECT_EQ(box->shown.back().text, Localize("hoilaibaosam"));
  EXPECT_EQ(box->shown.back().ok_label, Localize("dongy"));
  EXPECT_FALSE(box->shown.back().on_cancel) << "cancel sends nothing";
  // Calls the recorded callback in place of a press on OK; only then does the second message go
  // out, with true under key 1.
  box->shown.back().on_ok();
  ASSERT_EQ(CountSent(Cmd(HanhDong::BaoSam)), 2);
  EXPECT_EQ(LastSent(Cmd(HanhDong::BaoSam))->parameters.Get<bool>(1), true);

  // Key 1 is the player who answered and key 2 the answer. kA sits at place 1, so the mark is
  // looked for on gs(1).
  Event(HanhDong::BaoSam, Keys({{1, kA}, {2, true}}));
  EXPECT_TRUE(Shown(gs(1).baosam));
  EXPECT_FALSE(Shown(gs(1).huybaosam));
  EXPECT_TRUE(Shown(sam().Baosam)) << "another's answer leaves the window open";
  // The user's own answer closes the window, unlike kA's just before, but must not stop the clock.
  Event(HanhDong::BaoSam, Keys({{1, kUser}, {2, false}}));
  EXPECT_TRUE(Shown(gs(0).huybaosam));
  EXPECT_FALSE(Shown(sam().Baosam));
  EXPECT_GT(sam().donghoDemNgc->remaining(), 0.0f) << "the clock goes on";
  Event(HanhDong::BaoSam, Keys({{1, kB}}));  // no flag: skipped
  EXPECT_FALSE(Shown(gs(2).baosam));
  EXPECT_FALSE(Shown(gs(2).huybaosam));

  // The round: the window closes, the answers go, the declarer's badge shows.
  Round(kA, kA);
  EXPECT_FALSE(Shown(sam().Baosam));
  EXPECT_FALSE(Shown(gs(1).baosam));
  EXPECT_FALSE(Shown(gs(0).huybaosam));
  EXPECT_TRUE(Shown(gs(1).huyhieubaosam));
  // A declarer of -1 means that nobody declared, so the badge kA got from the round before has to
  // go.
  Round(kB, -1);
  for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(Shown(gs(i).huyhieubaosam)) << i;
}

TEST_F(SamTableTest, ThePlayButtonUsesTheSamRulebook) {
  JoinFour();
  // The seven of hearts (19) and the eight of clubs (21).
  StartAndDeal({0, 5, 10, 15, 19, 21, 26, 31, 32, 37});
  Round(kA);
  // Card 16 has strength 16 / 4 = 4, the same as card 19. Sam compares ranks alone and needs a
  // higher one, so 19 is refused while 21, of strength 5, goes through.
  Play(kA, {16}, 1, kUser);  // the seven of spades: a seven of another suit does not beat it
  TapCard(19);
  EXPECT_EQ(Selected(), std::vector<int32_t>{19}) << "no Sam suggestion holds the seven";
  tl().onGambleCardsClick();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DanhBai)), 0);
  EXPECT_EQ(toasts->shown.back(), Localize("baikhonghople"));
  // Clears the refused seven first; otherwise it would still be selected with the eight and the
  // two would be played together.
  gs(0).BoChonBai({});
  TapCard(21);
  tl().onGambleCardsClick();
  EXPECT_EQ(SentCards(), std::vector<int32_t>{21});
}

TEST_F(SamTableTest, APlayThatWouldLeaveOnlyTwosIsRefusedOneThatEmptiesTheHandIsSent) {
  // Card 20 is an eight, and 48 and 49 are twos. With the board empty and the user to play, the
  // eight is a legal combination, so the refusal can come only from the twos it would leave
  // behind.
  Apply(Restore({20, 48, 49}, kUser, 0, -1));
  ASSERT_TRUE(Shown(sam().btnGambleCards));
  gs(0).ChonBaiGoiY({table::Class_LaBai(core::EnumGameId::GSam, 20, 0)});
  tl().onGambleCardsClick();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DanhBai)), 0);
  EXPECT_EQ(toasts->shown.back(), Localize("Khongduocdanh2cuoi"));
  EXPECT_EQ(Selected(), std::vector<int32_t>{20}) << "the selection stays";

  // Here the hand is the pair of twos itself. Playing both leaves nothing in the hand, so the rule
  // about ending on twos does not hold them back.
  Apply(Restore({48, 49}, kUser, 0, -1));
  gs(0).ChonBaiGoiY({table::Class_LaBai(core::EnumGameId::GSam, 48, 0),
                     table::Class_LaBai(core::EnumGameId::GSam, 49, 1)});
  tl().onGambleCardsClick();
  EXPECT_EQ(SentCards(), (std::vector<int32_t>{48, 49}));
}

TEST_F(SamTableTest, CoveredPlaysRiseByPointEighteenAndChopsHaveTheirOwnSound) {
  JoinFour();
  StartAndDeal();
  Round(kA);
  Play(kA, {4}, 1, kB);
  tw.Step(0.5);
  // Held by reference across the next play: the covered card stays the same object on the board
  // and is only moved.
  auto& first = *sam().BoardCardItems.at(0);
  const float before = first.object().position().y;
  // kB sits at place 2, so its count falls from 10 to 9 with this one card.
  Play(kB, {8}, 1, kC);
  tw.Step(0.5);
  EXPECT_NEAR(first.object().position().y - before, 0.18f, 1e-4);
  EXPECT_EQ(gs(2).SoBaiConLai, 9) << "10 minus the cards played";

  // The last argument tells the kind of chop: 1 here gives the clip Chatbai and the notice on kC's
  // seat, 2 in the play after it gives ChatDe. Each clip must have been played exactly once.
  Play(kC, {20, 21, 22, 23}, 4, kA, 1);
  EXPECT_EQ(Played("Chatbai"), 1);
  EXPECT_EQ(gs(3).lblThongBao->text(), Localize("ChatBai"));
  Play(kA, {24, 25, 26, 27}, 4, kB, 2);
  EXPECT_EQ(Played("ChatDe"), 1);
}

TEST_F(SamTableTest, TheChopSettlementWaitsFourAndAHalfSecondsForTheBalances) {
  JoinFour();
  StartAndDeal();
  // Key 1 is the player who gains and key 2 the one who pays, with their new balances under keys 3
  // and 4. Key 7 is false, so the game goes on after the settlement.
  Event(HanhDong::TinhKQVongDacBiet,
        Keys({{1, kA}, {2, kC}, {3, int64_t{5000}}, {4, int64_t{700}}, {5, int64_t{300}},
              {6, int64_t{300}}, {7, false}}));
  tw.Step(5.1);  // the Tien Len table's 1.5 s + 3 s are over
  EXPECT_EQ(gs(1).Gold, 1000);
  // The seats' balances must still be old after 5.1 s and new after 6.1 s, which brackets the
  // moment of the change.
  tw.Step(1);
  EXPECT_EQ(gs(1).Gold, 5000);
  EXPECT_EQ(gs(3).Gold, 700);
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TTNC::DangChoi)
      << "a plain chop does not end the game";
}

// Builds the same event as a chop settlement, with the blocker and the declarer under keys 1 and 2
// and their new balances, 5000 and 200, under keys 3 and 4. Key 7 is true, which makes the
// settlement end the game.
ParameterTable FailedDeclaration(int32_t blocker, int32_t declarer) {
  ParameterTable p;
  p.Set(1, blocker);
  p.Set(2, declarer);
  p.Set(3, int64_t{5000});
  p.Set(4, int64_t{200});
  p.Set(5, int64_t{800});
  p.Set(6, int64_t{800});
  p.Set(7, true);
  return p;
}

TEST_F(SamTableTest, AFailedDeclarationBetweenOthersShowsTheirSeatsAndEndsTheGame) {
  // With kA as owner the user is a plain player, so the waiting state shows the ready button; a
  // user who owns the table gets the start button instead.
  JoinFour(kA);
  StartAndDeal();
  // Makes kB the declarer, so that there is a badge to be cleared when the game ends.
  Round(kB, kB);
  Event(HanhDong::TinhKQVongDacBiet, FailedDeclaration(kA, kB));
  EXPECT_EQ(Banner(*gs(1).quanlyHieuUng, true), "Chan sam thanh cong");
  EXPECT_EQ(Banner(*gs(2).quanlyHieuUng, false), "Bao sam that bai");
  EXPECT_FALSE(Shown(sam().QLHieuUngBan)) << "no table banner";
  // The seats' balances, the badge, the cards and the user's state are read only after the
  // settlement has run its course.
  tw.Step(6.1);
  EXPECT_EQ(gs(2).Gold, 200);
  EXPECT_EQ(gs(1).Gold, 5000);
  EXPECT_FALSE(Shown(gs(2).huyhieubaosam));
  EXPECT_EQ(ShownWidgets(0), 0);
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TTNC::NgoiCho);
  EXPECT_TRUE(Shown(hud().btnReady)) << "the waiting state";
  EXPECT_FALSE(Shown(sam().btnSortCards));
}

TEST_F(SamTableTest, TheUsersFailedDeclarationAndABlockerWithoutASeat) {
  JoinFour(kA);
  StartAndDeal();
  // The user is the declarer now, so the banner appears on the table and not on a seat. The user's
  // own money is updated at once, before any time has passed.
  Event(HanhDong::TinhKQVongDacBiet, FailedDeclaration(kA, kUser));
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 200);
  EXPECT_TRUE(Shown(sam().QLHieuUngBan));
  EXPECT_EQ(Banner(*sam().QLHieuUngBan, false), "Bao sam that bai");
  EXPECT_TRUE(Shown(sam().lblThongBao));
  // The notice is shown but has no text; the banner alone tells the result.
  EXPECT_EQ(sam().lblThongBao->text(), "");
  EXPECT_FALSE(sam().ChoPhepHieuUngThangThua);
  tw.Step(6.1);
  EXPECT_TRUE(sam().ChoPhepHieuUngThangThua) << "the end of the game resets the banner flag";

  // A second game on the same table, this time with user 55 as blocker, who has no seat. The
  // declarer kB must still get the pay effect and the banner.
  StartAndDeal();
  Event(HanhDong::TinhKQVongDacBiet, FailedDeclaration(55, kB));
  EXPECT_TRUE(Shown(gs(2).hieuUngTraTien)) << "the declarer's own pay effect";
  EXPECT_EQ(Banner(*gs(2).quanlyHieuUng, false), "Bao sam that bai");
}

TEST_F(SamTableTest, AWonDeclarationSkipsTheWinBannerAndTheBoardStays) {
  JoinFour(kA);
  StartAndDeal();
  Round(kUser, kUser);
  // Puts a card on the board, so that there is something for the end of the match to leave lying.
  Play(kUser, {0}, 1, kA);
  ASSERT_EQ(sam().BoardCardItems.size(), 1u);
  // The lists under keys 2, 3 and 4 run in parallel, one entry per player. The kinds 7, 1, 0, 7
  // therefore give the user and kC the won-declaration banner and kA the notice thoihai.
  Event(HanhDong::KetThucVanDau, Keys({{2, std::vector<uint8_t>{0, 1, 1, 1}},
                                       {3, std::vector<int32_t>{7, 1, 0, 7}},
                                       {4, std::vector<int32_t>{kUser, kA, kB, kC}},
                                       {5, uint8_t{0}}}));
  EXPECT_EQ(sam().BoardCardItems.size(), 1u) << "the last play stays on the board";
  EXPECT_TRUE(Shown(sam().BoardCardItems[0]));
  EXPECT_EQ(sam().lblThongBao->text(), "");
  EXPECT_FALSE(sam().ChoPhepHieuUngThangThua);
  auto& table_effects = *sam().QLHieuUngBan;
  EXPECT_EQ(Banner(table_effects, true), "Bao sam thanh cong");
  EXPECT_EQ(gs(1).lblThongBao->text(), Localize("thoihai"));
  EXPECT_EQ(Banner(*gs(3).quanlyHieuUng, true), "Bao sam thanh cong");
  EXPECT_FALSE(Shown(gs(3).lblThongBao));
  // Key 1 holds the new balances, key 3 the gains and losses and key 6 the players they belong to.
  Event(HanhDong::TinhKetQua, Keys({{1, std::vector<int64_t>{4000, 500, 500, 500}},
                                    {3, std::vector<int64_t>{3000, -1000, -1000, -1000}},
                                    {6, std::vector<int32_t>{kUser, kA, kB, kC}}}));
  // The test does not fix which of the eight win clips is played, so it adds up their counts; a
  // sum of 1 also rules out two clips at once.
  EXPECT_EQ(Played("Thang1") + Played("Thang2") + Played("Thang3") + Played("Thang4") +
                Played("Thang5") + Played("Thang6") + Played("Thang7") + Played("Thang8"),
            1);
  EXPECT_EQ(Banner(table_effects, true), "Bao sam thanh cong") << "no Thang banner";
  tw.Step(5);
  EXPECT_TRUE(sam().ChoPhepHieuUngThangThua);
  EXPECT_TRUE(Shown(hud().btnReady));
}

TEST_F(SamTableTest, InstantWinLabelsAndTheSeatsResultKinds) {
  struct Case {
    int32_t kind;
    uint8_t instant;
    bool shown;
    std::string text;
  };
  // Kind 6 shows a notice only when the instant-win code names one: code 5 gives a text, code 0
  // leaves the label hidden. Kinds 5 and 2 have a text with code 0.
  const Case cases[] = {
      {6, 5, true, Localize("TTSanh10La")},
      {6, 0, false, ""},
      {5, 0, true, Localize("Cong")},
      {2, 0, true, Localize("thoituquy")},
  };
  for (const Case& c : cases) {
    // Entering again for each case keeps a label shown by one case from being taken for the next
    // one's result.
    JoinFour();
    StartAndDeal();
    // The user and kA get the same kind, so one event covers both the table's notice and a seat's
    // label.
    Event(HanhDong::KetThucVanDau, Keys({{2, std::vector<uint8_t>{0, 1, 1, 1}},
                                         {3, std::vector<int32_t>{c.kind, c.kind, 0, 0}},
                                         {4, std::vector<int32_t>{kUser, kA, kB, kC}},
                                         {5, c.instant}}));
    EXPECT_EQ(Shown(sam().lblThongBao), c.shown) << c.kind << "/" << int{c.instant};
    if (c.shown) {
      EXPECT_EQ(sam().lblThongBao->text(), c.text);
    }
    EXPECT_EQ(Shown(gs(1).lblThongBao), c.shown);
    if (c.shown) {
      EXPECT_EQ(gs(1).lblThongBao->text(), c.text);
    }
    EXPECT_EQ(sam().lblThongBao->object().local_position(), (platform::engine::Vec3{0, 65, 0}))
        << "the notice does not move";
    EXPECT_NE(Banner(*sam().QLHieuUngBan, true), "Toi trang");
  }
  // The instant win's money and the waiting state.
  Event(HanhDong::EarlyWin, Keys({{2, std::vector<int32_t>{kUser, kA}},
                                  {3, std::vector<int64_t>{4000, 100}},
                                  {4, std::vector<int64_t>{3000, -900}}}));
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 4000);
  tw.Step(1.6);
  EXPECT_EQ(gs(0).Gold, 4000);
  // JoinFour without an argument makes the user the owner, hence the start button and not the
  // ready one.
  EXPECT_TRUE(Shown(hud().btnStart));

  // The seat's own result kinds: a won declaration plays its banner with no label; None hides
  // the label and the badge and leaves the banner.
  gs(1).ThieLapKetQua(7, 0);
  EXPECT_FALSE(Shown(gs(1).lblThongBao));
  EXPECT_EQ(Banner(*gs(1).quanlyHieuUng, true), "Bao sam thanh cong");
  // Switched on by hand, so that the result kind 0 has a badge to take away.
  gs(1).huyhieubaosam->SetActive(true);
  gs(1).ThieLapKetQua(0, 0);
  EXPECT_FALSE(Shown(gs(1).huyhieubaosam));
  EXPECT_TRUE(Shown(gs(1).quanlyHieuUng));
}

TEST_F(SamTableTest, StartLeaveStandUpAndTheLockControls) {
  JoinFour();
  StartAndDeal();
  // The list of players leaves out the user, who was in the game dealt just before.
  Event(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{kA, kB, kC}}}));
  EXPECT_EQ(seat(0).object().local_position(),
            table::Class_ThietLapGame::ViTriPlayer(core::EnumGameId::GSam)[0])
      << "a user left out of the game goes back to the first place";

  Enter(core::EnumGameId::GSam);
  Join({{kUser, 0}, {kA, 1}, {kB, 2}});
  // Two players are left after this, so the label is switched on only now and must go when kA
  // leaves as well.
  Event(HanhDong::ThoatBanChoi, Keys({{1, kB}}));
  hud().lblthongbaovanmoi->object().SetActive(true);
  Event(HanhDong::ThoatBanChoi, Keys({{1, kA}}));
  EXPECT_FALSE(Shown(hud().lblthongbaovanmoi)) << "one player left";

  const TTNC before = core::UserInfor::getInst().trangThaiNguoiChoi;
  // User 55 has no seat here; someone else standing up must not alter the user's own state.
  Event(HanhDong::DungLen, Keys({{1, int32_t{55}}}));
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, before);

  // Key 2 is the lock. The sprites are set to the locked images even though both objects stay
  // hidden.
  Event(HanhDong::ThietLapBanChoi, Keys({{1, false}, {2, true}}));
  EXPECT_EQ(sam().sprKhoaBan->sprite_name(), "khoabandong");
  EXPECT_EQ(sam().sprSettingKhoaBan->sprite_name(), "nut-khoa-ban");
  EXPECT_FALSE(Shown(sam().sprKhoaBan));
  EXPECT_FALSE(Shown(sam().sprSettingKhoaBan));
  // Asks for the opposite of the current lock, so a locked table sends false under key 2. Key 1
  // goes out as true although the event had just set it to false.
  sam().ClickKhoaBan();
  auto sent = LastSent(Cmd(HanhDong::ThietLapBanChoi));
  // Stops here if nothing was sent, as the next lines read through `sent`.
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->parameters.Get<bool>(1), true) << "always the hidden-count rule";
  EXPECT_EQ(sent->parameters.Get<bool>(2), false);
}

TEST_F(SamTableTest, RestoreCases) {
  // No game running.
  Enter(core::EnumGameId::GSam);
  // A join reply without a running match must leave the declaration window closed.
  Join({{kUser, 0}, {kA, 1}});
  EXPECT_FALSE(Shown(sam().Baosam));

  struct Case {
    const char* name;
    bool user_plays;
    int32_t seconds;
    bool shown, buttons;
  };
  const Case cases[] = {
      {"playing, 4 s", true, 4, true, true},
      {"watching, 4 s", false, 4, true, false},
      {"playing, 0 s", true, 0, false, false},
  };
  for (const Case& c : cases) {
    // The declarer is kB and the turn is kA's in each case, so the differences come from the
    // seconds and from whether the user plays.
    Apply(Restore({0, 5, 10}, kA, c.seconds, kB, c.user_plays));
    EXPECT_EQ(Shown(sam().Baosam), c.shown) << c.name;
    EXPECT_EQ(Shown(sam().btnBaoSam), c.buttons) << c.name;
    if (c.shown) {
      // Apply steps half a second after the reply, so the range sits lower than for a live
      // countdown: with 4 s sent, 2.4 to 3.6 may remain.
      EXPECT_NEAR(sam().donghoDemNgc->remaining(), c.seconds - 1.0f, 0.6f) << c.name;
    }
    // After a restore the clock is at 40 even for a user who is asked, whereas a live countdown
    // puts it at 30.
    EXPECT_FLOAT_EQ(sam().donghoDemNgc->object().local_position().y, 40) << c.name;
    EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan) << c.name;
  }
  // The declarer's badge, the passes, the counts and the lock images.
  ParameterTable p = Restore({0, 5, 10}, kA, 0, kB);
  // The counts follow the order of the players: the user 3, kA 3, kB 10, kC 10. Having 3 of 10
  // cards left makes kA's used count 7.
  p.Set(21, std::vector<int32_t>{3, 3, 10, 10});
  p.Set(28, true);
  // Lists the players who have passed; kC sits at place 3, so the mark is expected on gs(3).
  p.Set(29, std::vector<int32_t>{kC});
  Apply(p);
  EXPECT_TRUE(Shown(gs(2).huyhieubaosam));
  EXPECT_TRUE(Shown(gs(3).sprbobai));
  EXPECT_EQ(gs(1).CardsUsedCount, 7);
  EXPECT_EQ(sam().sprKhoaBan->sprite_name(), "khoabandong");
  EXPECT_FALSE(Shown(sam().sprKhoaBan));
  EXPECT_FALSE(Shown(sam().sprSettingKhoaBan));
  EXPECT_EQ(ShownWidgets(0), 3);
  EXPECT_FALSE(Shown(gs(1).goSoBai)) << "key 27 is not read: counts hidden";
  // Neither nobody (-1) nor a player without a seat (55) may put the badge on anyone.
  for (int32_t declarer : {-1, 55}) {
    Apply(Restore({0, 5, 10}, kA, 0, declarer));
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(Shown(gs(i).huyhieubaosam)) << declarer;
  }
  // A count outside 0..10 is held.
  p = Restore({0, 5, 10}, kA, 0, -1);
  // kA is sent 13 cards where a seat has 10 at most; the count is cut to 10 and the log has to
  // mention it.
  p.Set(21, std::vector<int32_t>{3, 13, 10, 10});
  Apply(p);
  EXPECT_EQ(gs(1).SoBaiConLai, 10);
  EXPECT_TRUE(logs.Contains("", "card count outside 0..10"));
}

}  // namespace
}  // namespace games::tienlen::testing
