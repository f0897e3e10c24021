// The dice panel's bets, replies, everyone's chips, the refund, the end of betting with its result
// sequence, the win or loss, the two lists, and server messages that do not add up.
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/app_services.h"
#include "core/fakes.h"
#include "core/session/avatar.h"
#include "core/tool_format.h"
#include "lobby/taixiu/item_ls_xh_tai_xiu.h"
#include "lobby/taixiu/tai_xiu_fixture.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/sprite.h"

namespace lobby::testing {
namespace {

using core::TrangThaiTaiXiu;

// Each test starts with the panel open on the default snapshot: round 501, betting on, a minimum
// of 1,000 and 100,000 gold. The constructor uses EXPECT_TRUE because GoogleTest's ASSERT macros
// return from the function, which a constructor can't do.
class TaiXiuBets : public TaiXiuTest {
 protected:
  TaiXiuBets() { EXPECT_TRUE(Open()); }
  Panel_GameTaiXiu& p() { return Panel(); }
  // Counts bet requests sent since the test began. The number never resets, so a test that bets
  // several times compares it with an earlier reading.
  int Bets() const { return CountSent(Cmd(HanhDong::DatCuocTaiXiuMoi)); }
};

TEST_F(TaiXiuBets, ChipsDoubleClearAndConfirmSendTheSideAs32Bits) {
  // The pending amount shows with the chip row only: no stray "0" while no stake is built.
  EXPECT_FALSE(Shown(p().lblTongTienDat));
  p().ClickDatTai();
  EXPECT_TRUE(Shown(p().listbtnDatCuoc));
  EXPECT_TRUE(Shown(p().lblTongTienDat));
  p().ClickMucCuoc1();
  // The two chips add up: 500 + 1,000 = 1,500, and x2 then makes 3,000.
  p().ClickMucCuoc2();
  EXPECT_EQ(Text(p().lblTongTienDat), "1,500");
  EXPECT_TRUE(Shown(p().muitenxacnhan));
  p().Clickx2();
  EXPECT_EQ(p().TienCuocTam, 3000);
  p().ClickXoa();
  EXPECT_EQ(Text(p().lblTongTienDat), "0");
  EXPECT_FALSE(Shown(p().muitenxacnhan));
  p().ClickMucCuoc2();
  p().ClickXacNhan();
  const auto bet = LastSent(Cmd(HanhDong::DatCuocTaiXiuMoi));
  ASSERT_TRUE(bet);
  const auto* side = bet->parameters.Find(1);
  ASSERT_NE(side, nullptr);
  // Checks the stored type and not just the value: the side must travel as a 32-bit integer, while
  // the amount beside it is 64-bit.
  EXPECT_TRUE(std::holds_alternative<int32_t>(side->storage()));
  EXPECT_EQ(bet->parameters.Get<int32_t>(1), 1);
  EXPECT_EQ(bet->parameters.Get<int64_t>(2), 1000);
  EXPECT_EQ(p().TienCuocTam, 1000);  // nothing changes until the reply

  // Code 0 accepts the bet. Only this reply turns the pending 1,000 into a placed stake; it also
  // fixes the side for the round and hides the chip row together with the pending label.
  BetReply(0, 1, 1000);
  EXPECT_EQ(p().CuaDaDat, CuaTaiXiu::Tai);
  EXPECT_EQ(p().SoGoldDaDat, 1000);
  EXPECT_EQ(Text(p().lblSoTienDatTai), "1,000");
  EXPECT_FALSE(Shown(p().lblSoTienDatXiu));
  EXPECT_FALSE(Shown(p().listbtnDatCuoc));
  EXPECT_FALSE(Shown(p().lblTongTienDat));
  // One side a round.
  p().ClickDatXiu();
  EXPECT_EQ(Text(p().lblContent), "Bạn đã đặt cửa Tài, không thể đặt tiếp cho cửa Xỉu!");
  EXPECT_EQ(p().CuaDangChon, CuaTaiXiu::Tai);
}

TEST_F(TaiXiuBets, TheClientRefusesWhatItCanSeeBeforeSending) {
  // With 4,000 gold the limit is inclusive: 2,000 + 1,000 + 1,000 is accepted, while 2,000 + 1,000
  // + 2,000 is refused and leaves the earlier 3,000 pending.
  core::UserInfor::getInst().SoTien = 4000;
  p().ClickDatTai();
  p().ClickMucCuoc3();  // 2,000
  p().ClickMucCuoc2();  // 1,000: 3,000 pending
  p().ClickMucCuoc2();  // 4,000 is not above the gold
  EXPECT_EQ(p().TienCuocTam, 4000);
  p().ClickXoa();
  p().ClickMucCuoc3();
  p().ClickMucCuoc2();
  p().ClickMucCuoc3();  // 5,000 is
  EXPECT_EQ(p().TienCuocTam, 3000);
  EXPECT_EQ(Text(p().lblContent), "Bạn không đủ tiền để tăng cược!");
  // Doubling obeys the same limit as a chip: 6,000 would pass the 4,000 gold, so the amount stays
  // at 3,000.
  p().Clickx2();
  EXPECT_EQ(p().TienCuocTam, 3000);

  p().ClickXoa();
  p().ClickMucCuoc1();  // 500 under the minimum of 1,000
  p().ClickXacNhan();
  EXPECT_EQ(Bets(), 0);
  EXPECT_EQ(Text(p().lblContent), "Bạn phải đặt tối thiểu 1,000 Xu");
  EXPECT_TRUE(Shown(p().PopupToast));
  tw.Step(2.1);
  EXPECT_FALSE(Shown(p().PopupToast));
}

TEST_F(TaiXiuBets, EachRefusalOfTheServerTellsAndClearsThePendingAmountButALateOne) {
  struct Case {
    uint8_t code;
    std::string toast;
    // True when the pending amount survives the refusal. Only code 3 does this, and it is also the
    // one that switches betting off, which is why DuocDatCuoc is expected to be the opposite of
    // this field.
    bool keeps;
  } cases[] = {
      {1, "Số tiền đặt không phù hợp!", false},
      {2, "Không phải thời gian đặt cược", false},
      {3, "Đã hết thời gian đặt cược", true},
      {4, "Không được phép đặt 2 Cửa!", false},
      {5, "Hiện tại đang bảo trì tài xỉu! Bạn vui lòng đặt cược sau.", false},
      {6, "Bạn đang làm cái không thể chơi Tài xỉu vào lúc này!", false},
      {99, "Không phải thời gian đặt cược", false},
  };
  for (const auto& c : cases) {
    // Betting has to be on again for each case, since code 3 turns it off; without a new round the
    // taps of the case after it would build no stake.
    NewRound();
    p().ClickDatXiu();
    p().ClickMucCuoc2();
    // The reply names side 1 by default although Xiu was tapped. With a refusal code that side
    // must not be recorded, so CuaDaDat stays None.
    BetReply(c.code);
    EXPECT_EQ(Text(p().lblContent), c.toast) << int(c.code);
    EXPECT_EQ(p().TienCuocTam, c.keeps ? 1000 : 0) << int(c.code);
    EXPECT_EQ(p().CuaDaDat, CuaTaiXiu::None);
    EXPECT_EQ(p().DuocDatCuoc, !c.keeps) << int(c.code);
  }
}

TEST_F(TaiXiuBets, BetEventsThrowAChipOnlyWhenTheSideTotalChanges) {
  // The second argument is the running total of the side, not the size of one bet. A throw happens
  // when that total differs from the last one, and the bettor's id decides where the chip starts:
  // 2002 is another player, 1001 the player of the fixture.
  BetEvent(1, 5000, 2002);
  EXPECT_EQ(Text(p().lblGoldNCDatTai), "5,000");
  EXPECT_EQ(p().SoLuotCuocTheoCua(CuaTaiXiu::Tai), 1);
  EXPECT_GT(p().ChipTai.DanhSach[0]->local_position().y, 300);  // from the other players
  BetEvent(1, 5000, 1001);  // the same total, even the player's own: no chip
  EXPECT_EQ(p().SoLuotCuocTheoCua(CuaTaiXiu::Tai), 1);
  BetEvent(2, 3000, 1001);
  EXPECT_LT(p().ChipXiu.DanhSach[0]->local_position().y, -200);  // from the player
  BetEvent(2, 9000, -1, 4);  // no bettor to animate: labels only
  EXPECT_EQ(Text(p().lblSoNgDatXiu), "4");
  EXPECT_EQ(p().SoLuotCuocTheoCua(CuaTaiXiu::Xiu), 1);
  BetEvent(0, 7000, 2002);  // side None writes the Xiu labels and throws nothing
  EXPECT_EQ(Text(p().lblGoldNCDatXiu), "7,000");
  EXPECT_EQ(p().SoLuotCuocTheoCua(CuaTaiXiu::Xiu), 1);
}

TEST_F(TaiXiuBets, AThrowTakesObjectNModTheLimitOverRandomRoundsAndAtMostFiftyObjects) {
  // The fixed seed makes every run take the same steps, so a failing throw number can be
  // reproduced.
  std::mt19937 random(11);
  int64_t total = 0;
  int thrown = 0;
  for (int step = 0; step < 600; ++step) {
    // A round lasts 80 steps on average, long enough for many rounds to pass 50 throws and start
    // reusing objects. The counters restart here because the panel's throw count and side total
    // restart with the round.
    if (random() % 80 == 0) {
      NewRound();
      thrown = 0;
      total = 0;
      continue;
    }
    auto& chips = p().ChipTai;
    // The total must grow at each step, since an unchanged total throws no chip and the model
    // would run ahead of the panel.
    total += 100;
    BetEvent(1, total, 2002);
    ASSERT_LE(chips.DanhSach.size(), 50u);
    // Throws 0 to 49 take objects 0 to 49; throw 50 takes object 0 again, throw 51 object 1, and
    // so on.
    const auto taken = static_cast<size_t>(thrown % 50);
    // Needed before the loop: if the expected object were absent, no index would equal taken and
    // the loop could pass without having found the thrown chip.
    ASSERT_LT(taken, chips.DanhSach.size());
    // Each throw draws its chip one deeper than the last (from 7 each round): only the object
    // taken carries this throw's depth.
    for (size_t i = 0; i < chips.DanhSach.size(); ++i) {
      const int depth = chips.DanhSach[i]->GetComponent<platform::ui::Sprite>()->depth();
      // Checked in both directions, so exactly one object may carry the new depth. At throw 50
      // object 0 goes from depth 7 to 57, while the others still hold 8 to 56.
      ASSERT_EQ(depth == 7 + thrown, i == taken) << "throw " << thrown << " object " << i;
    }
    ++thrown;
    ASSERT_EQ(p().LaySoChipCua(CuaTaiXiu::Tai), std::min(thrown, 50));
  }
}

TEST_F(TaiXiuBets, TheResultSequencePaysBothPilesToTheWinnersAndClearsThem) {
  // Each total differs from the one before, so every event throws. Tai goes past the 50-object
  // limit on purpose, to run the payout with reused objects.
  for (int i = 1; i <= 60; ++i) BetEvent(1, 1000 * i, 2002);  // 60 chips on Tai
  for (int i = 1; i <= 3; ++i) BetEvent(2, 1000 * i, 2002);
  const size_t dots = p().CauHienThi().size();
  // Dice 1 + 2 + 3 give 6, and side 2 is Xiu. The sum is written to its label at once but stays
  // hidden until the bowl has been opened.
  End({1, 2, 3}, 2, 15);
  EXPECT_FALSE(p().DuocDatCuoc);
  EXPECT_TRUE(p().dang_chay_ket_qua());
  EXPECT_TRUE(Shown(p().DealerXoc));
  EXPECT_EQ(p().DealerXoc->current_animation(), "dealer xoc dia");
  EXPECT_EQ(Text(p().lblTongDiemKQ), "6");
  EXPECT_FALSE(Shown(p().lblTongDiemKQ));
  // The steps add up: the dealer is gone by 2.6 s, the winner is lit by 5.1 s, the payout is out
  // by 6.7 s and everything is cleared by 12.2 s, inside the 15 s countdown. Changing one delay of
  // the sequence moves all the later checks.
  tw.Step(2.6);
  EXPECT_FALSE(Shown(p().DealerXoc));
  EXPECT_TRUE(p().XocDia->IsPlaying("TatBatXocDia"));
  tw.Step(2.5);  // the winner lit, a new dot, the losing pile to the banker
  EXPECT_TRUE(Shown(p().sangcuaXiu));
  EXPECT_TRUE(Shown(p().lblTongDiemKQ));
  EXPECT_EQ(p().CauHienThi().size(), dots + 1);
  EXPECT_EQ(p().CauHienThi().back(), CuaTaiXiu::Xiu);
  tw.Step(1.6);  // the banker pays: as many of Tai's objects as Xiu shows
  // Xiu holds three chips, so just three of Tai's objects may be visible now; the rest of the
  // losing pile must already be hidden.
  int paid = 0;
  for (auto& chip : p().ChipTai.DanhSach) paid += chip->active_self() ? 1 : 0;
  EXPECT_EQ(paid, 3);
  EXPECT_LE(p().ChipTai.DanhSach.size(), 50u);
  tw.Step(5.5);
  EXPECT_FALSE(p().dang_chay_ket_qua());
  for (auto* chips : {&p().ChipTai, &p().ChipXiu}) {
    for (auto& chip : chips->DanhSach) EXPECT_FALSE(chip->active_self());
  }
  EXPECT_EQ(p().SoLuotCuocTheoCua(CuaTaiXiu::Tai), 0);
  EXPECT_FALSE(Shown(p().lblTongDiemKQ));
}

TEST_F(TaiXiuBets, ABankerWhoReturnsTheBetsClearsTheRound) {
  p().ClickDatTai();
  p().ClickMucCuoc2();
  BetReply(0, 1, 1000);
  BetEvent(1, 1000, 1001);
  // No dice and side 0 mean that the banker returned the bets. There is no result to play, so the
  // labels and chips are cleared at once instead of at the end of a sequence.
  End({}, 0, 12);
  EXPECT_FALSE(p().dang_chay_ket_qua());
  EXPECT_EQ(Text(p().lblThongbao), "Nhà cái trả cửa. Ván mới bắt đầu sau");
  for (const auto& label : {p().lblSoTienDatTai, p().lblSoTienDatXiu, p().lblTongTienDat,
                            p().lblGoldNCDatTai, p().lblSoNgDatXiu}) {
    // Reads the text whether or not the label is visible, so a stale amount can't hide behind an
    // inactive label.
    EXPECT_EQ(Text(label), "0");
  }
  EXPECT_EQ(p().SoLuotCuocTheoCua(CuaTaiXiu::Tai), 0);
  // Betting remains off after the return; the 12 seconds shown count down to the next round, whose
  // own message turns it on.
  EXPECT_FALSE(p().DuocDatCuoc);
  EXPECT_TRUE(Shown(p().lblDemNguocTime));
}

TEST_F(TaiXiuBets, RefundsAgainstATwentyThousandStakeAndTheRoundsWinOrLoss) {
  p().ClickDatXiu();
  // Two taps of the 10,000 chip make the 20,000 stake that the refunds are measured against.
  p().ClickMucCuoc5();
  p().ClickMucCuoc5();
  BetReply(0, 2, 20000);
  Panel_Controller::Instance()->SetDemNguocTaiXiu(TrangThaiTaiXiu::CaiCanCua, 5, CuaTaiXiu::None);
  ParameterTable refund;
  // Key 1 tells the two kinds apart: 1 is a refund during the round, 2 the win or loss at its end.
  refund.Set(1, int32_t{1});
  refund.Set(2, int64_t{5000});
  Receive(HanhDong::ThayDoiTienTaiXiu, refund);
  EXPECT_TRUE(Shown(p().lblGoldThayDoi));
  EXPECT_EQ(Text(p().lblGoldThayDoi),
            core::Tool_Format::ChuyenMauChu("+5,000", core::MauChu::Xanh));
  // The label shows what is left, 20,000 - 5,000 = 15,000, while SoGoldDaDat keeps the full stake.
  EXPECT_EQ(Text(p().lblSoTienDatXiu), "15,000");
  EXPECT_EQ(p().SoGoldDaDat, 20000);
  tw.Step(3.1);
  EXPECT_FALSE(Shown(p().lblGoldThayDoi));
  // A refund larger than the stake still shows its floating amount, but the stake label is not
  // lowered, so it can't go negative.
  refund.Set(2, int64_t{30000});
  Receive(HanhDong::ThayDoiTienTaiXiu, refund);
  EXPECT_TRUE(Shown(p().lblGoldThayDoi));
  EXPECT_EQ(Text(p().lblSoTienDatXiu), "15,000");

  // Lets the previous refund's label disappear first; otherwise the hidden check below could not
  // tell it from the label of the loss.
  tw.Step(3.1);
  ParameterTable loss;
  loss.Set(1, int32_t{2});
  loss.Set(2, int64_t{-20000});
  Receive(HanhDong::ThayDoiTienTaiXiu, loss);
  EXPECT_EQ(Text(p().lblGoldThayDoi),
            core::Tool_Format::ChuyenMauChu("-20,000", core::MauChu::Den));
  // The text is set on arrival but shown only after ThoiGianBayTien, 7 seconds: still hidden at
  // 6.8 s, visible at 7.1 s.
  tw.Step(6.8);
  EXPECT_FALSE(Shown(p().lblGoldThayDoi));
  tw.Step(0.3);
  EXPECT_TRUE(Shown(p().lblGoldThayDoi));
  EXPECT_FLOAT_EQ(p().ThoiGianBayTien, 7);
}

TEST_F(TaiXiuBets, TheHistoryListsWholeEntries) {
  p().ClickLichSu();
  EXPECT_TRUE(LastSent(Cmd(HanhDong::XemLichSuTaiXiu)));
  EXPECT_TRUE(loading);
  ParameterTable h;
  // The arrays are parallel: index i of every key describes row i. Key 7 has three entries against
  // four elsewhere, so only three whole rows can be built and round 903 is the last.
  h.Set(1, std::vector<int64_t>{901, 902, 903, 904});
  h.Set(2, std::vector<uint8_t>{1, 2, 1, 2});
  h.Set(3, std::vector<int64_t>{1000, 2000, 3000, 4000});
  h.Set(4, std::vector<uint8_t>{1, 1, 2, 2});
  h.Set(5, std::vector<int64_t>{0, -15000, 3000, 1});
  h.Set(6, std::vector<int64_t>{0, 0, 500, 0});
  h.Set(7, std::vector<std::string>{"10:00", "10:01", "10:02"});  // one short
  Receive(HanhDong::XemLichSuTaiXiu, h);
  EXPECT_FALSE(loading);  // the reply ends the tap's wait
  EXPECT_TRUE(Shown(p().PanelLichSu));
  EXPECT_FALSE(Shown(p().Main));
  auto rows = RowsUnder<ItemLS_XHTaiXiu>(p().listLichSu.get());
  ASSERT_EQ(rows.size(), 3u);
  // Rows start at 130 and go down by 70 each.
  const float ys[] = {130, 60, -10};
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(rows[i]->object().local_position().y, ys[i]);
  EXPECT_EQ(Text(rows[0]->lblSoGoldAn), "[FBD603FF]+0[-]");
  EXPECT_EQ(Text(rows[1]->lblSoGoldAn), "[FF0500FF]-15,000[-]");
  // Rows 0 and 1 differ in key 2 but agree in key 4, so these two checks prove that the side bet
  // on is read from key 2.
  EXPECT_EQ(Text(rows[0]->lblCuaDat), "Tài");
  EXPECT_EQ(Text(rows[1]->lblCuaDat), "Xỉu");
  EXPECT_EQ(Text(rows[2]->lblIDVan), "#903");
  EXPECT_EQ(Text(rows[2]->lblThoiGian), "10:02");
  EXPECT_TRUE(logs.Contains("dispatch", "arrays of unequal length"));
  // An empty history keeps the rows and says so.
  Receive(HanhDong::XemLichSuTaiXiu, {});
  EXPECT_TRUE(Shown(p().lblkcolichsu));
  EXPECT_EQ(RowsUnder<ItemLS_XHTaiXiu>(p().listLichSu.get()).size(), 3u);
  p().ClickBackMain();
  EXPECT_TRUE(Shown(p().Main));
  EXPECT_FALSE(Shown(p().PanelLichSu));
  p().ClickTroGiup();
  EXPECT_TRUE(Shown(p().PanelTroGiup));
}

TEST_F(TaiXiuBets, TheRankingShowsCupsBadgesAvatarsAndCutNames) {
  p().ClickXepHang();
  ParameterTable r;
  // The position in the arrays gives the rank. These strings pick the avatars: an empty one falls
  // back to ava0, and "5" selects ava5.
  r.Set(1, std::vector<std::string>{"", "5", "3", "7"});
  r.Set(2, std::vector<std::string>{"An", "Bình", "Chi", "Nguyễn Văn Dũng Hai!"});
  r.Set(3, std::vector<int64_t>{900000, 500000, 300000, 100000});
  Receive(HanhDong::XemXepHangTaiXiu, r);
  EXPECT_TRUE(Shown(p().PanelXepHang));
  auto rows = RowsUnder<ItemLS_XHTaiXiu>(p().gridLSTop.get());
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->sprXepHangTo->sprite_name(), "cuptx1");
  EXPECT_EQ(rows[2]->sprXepHangTo->sprite_name(), "cuptx3");
  EXPECT_TRUE(Shown(rows[2]->sprXepHangTo));
  // From fourth place the cup gives way to a small badge with the number, and the avatar shrinks
  // to 0.7 and moves down to fit.
  EXPECT_FALSE(Shown(rows[3]->sprXepHangTo));
  EXPECT_TRUE(Shown(rows[3]->sprXepHangNho));
  EXPECT_EQ(Text(rows[3]->lblXepHang), "4");
  EXPECT_FLOAT_EQ(rows[3]->scaleAva->local_scale().x, 0.7f);
  EXPECT_FLOAT_EQ(rows[3]->scaleAva->local_position().y, -15);
  EXPECT_FLOAT_EQ(rows[0]->scaleAva->local_scale().x, 1);
  // The name has 20 characters; the first 16, ending in a space, are kept and two dots follow. The
  // accented letters take several bytes in UTF-8, so a cut by bytes would end earlier.
  EXPECT_EQ(Text(rows[3]->lblUsername), "Nguyễn Văn Dũng ..");
  EXPECT_EQ(rows[0]->anhavarta->picture_name(), "Avatar/ava0");
  EXPECT_EQ(rows[1]->anhavarta->picture_name(), "Avatar/ava5");
  EXPECT_FALSE(loading);

  Receive(HanhDong::XemXepHangTaiXiu, {});
  EXPECT_TRUE(Shown(p().lblkcoxephang));
}

TEST_F(TaiXiuBets, AFailedDownloadShowsTheDefaultAvatarAndARowsDownloadEndsWithIt) {
  auto pictures = std::make_shared<core::testing::FakePictureLoader>();
  // The fake has to be in place before the ranking arrives, because the rows ask for their
  // pictures while they are being built.
  core::AppServices::Instance().picture_loader = pictures;
  ParameterTable r;
  r.Set(1, std::vector<std::string>{"http://127.0.0.1:9/a", "http://127.0.0.1:9/b"});
  r.Set(2, std::vector<std::string>{"An", "Bình"});
  r.Set(3, std::vector<int64_t>{2, 1});
  Receive(HanhDong::XemXepHangTaiXiu, r);
  auto rows = RowsUnder<ItemLS_XHTaiXiu>(p().gridLSTop.get());
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(pictures->requests.size(), 2u);
  // An 8 by 8 picture counts as a failed download, so the row shows ava0 instead of the picture it
  // was given.
  pictures->Finish(0, core::testing::FakePictureLoader::Sized(8, 8));
  EXPECT_EQ(rows[0]->anhavarta->picture_name(), "Avatar/ava0");
  // The next ranking destroys the rows: the pending download goes with its row.
  Receive(HanhDong::XemXepHangTaiXiu, r);
  tw.StepFrames(1);
  // Index 1 is still the request of the old second row, the one never finished; requests of the
  // new rows come after it.
  EXPECT_TRUE(pictures->requests[1]->cancelled);
}

// The two lists: the tap that asks, the view it opens and the list its rows go under.
struct DanhSach {
  // Pointers to members let one test body run over both lists: p().*d.ask taps the button,
  // p().*d.view and p().*d.list reach the matching objects.
  const char* name;
  HanhDong tag;
  void (Panel_GameTaiXiu::*ask)();
  platform::engine::Ref<platform::engine::Object> Panel_GameTaiXiu::*view;
  platform::engine::Ref<platform::engine::Object> Panel_GameTaiXiu::*list;
  ParameterTable reply;
};

std::vector<DanhSach> CacDanhSach() {
  ParameterTable h;
  h.Set(1, std::vector<int64_t>{901, 902});
  h.Set(2, std::vector<uint8_t>{1, 2});
  h.Set(3, std::vector<int64_t>{1000, 2000});
  h.Set(4, std::vector<uint8_t>{1, 1});
  h.Set(5, std::vector<int64_t>{1000, -2000});
  h.Set(6, std::vector<int64_t>{0, 0});
  h.Set(7, std::vector<std::string>{"10:00", "10:01"});
  ParameterTable r;
  r.Set(1, std::vector<std::string>{"1", "2"});
  r.Set(2, std::vector<std::string>{"An", "Bình"});
  r.Set(3, std::vector<int64_t>{900000, 500000});
  return {{"history", HanhDong::XemLichSuTaiXiu, &Panel_GameTaiXiu::ClickLichSu,
           &Panel_GameTaiXiu::PanelLichSu, &Panel_GameTaiXiu::listLichSu, h},
          {"ranking", HanhDong::XemXepHangTaiXiu, &Panel_GameTaiXiu::ClickXepHang,
           &Panel_GameTaiXiu::PanelXepHang, &Panel_GameTaiXiu::gridLSTop, r}};
}

TEST_F(TaiXiuBets, AListOpensOnlyWhenThePlayerAskedForIt) {
  for (const DanhSach& d : CacDanhSach()) {
    SCOPED_TRACE(d.name);
    // Looks the rows up anew at every call, since each reply rebuilds them and closing the panel
    // removes them.
    auto rows = [&] { return RowsUnder<ItemLS_XHTaiXiu>((p().*d.list).get()).size(); };
    ASSERT_TRUE(Open());
    // Unasked, over the bets: the list takes the rows, the bets stay in view.
    Receive(d.tag, d.reply);
    EXPECT_TRUE(Shown(p().Main));
    // Tests the view's own flag, so it can't pass merely because a parent is hidden.
    EXPECT_FALSE((p().*d.view)->active_self());
    EXPECT_EQ(rows(), 2u);
    EXPECT_TRUE(logs.Contains("dispatch", "nobody asked for"));
    // Asked: the reply opens its view, once; the next unasked one leaves it as it is.
    (p().*d.ask)();
    Receive(d.tag, d.reply);
    EXPECT_TRUE(Shown(p().*d.view));
    EXPECT_FALSE(Shown(p().Main));
    p().ClickBackMain();
    Receive(d.tag, d.reply);
    EXPECT_TRUE(Shown(p().Main));
    EXPECT_FALSE((p().*d.view)->active_self());
    EXPECT_FALSE(loading);
    // Asked, then the panel closed before the answer: the answer opens nothing, and a hidden
    // panel keeps no rows.
    (p().*d.ask)();
    Panel_Controller::Instance()->activePanelTaiXiu(false);
    Receive(d.tag, d.reply);
    EXPECT_EQ(rows(), 0u);
    // Reopening must not revive the request made before the panel closed: the next reply counts as
    // unasked and the bets stay in view.
    ASSERT_TRUE(Open());
    Receive(d.tag, d.reply);
    EXPECT_TRUE(Shown(p().Main));
    EXPECT_FALSE((p().*d.view)->active_self());
  }
}

// Stakes built from chips whose values come from the configuration, against the player's gold and
// a minimum the server sends: the stake sent is the sum of the chips tapped, never past the gold,
// never 0 or less.
TEST_F(TaiXiuBets, AStakeIsTheExactSumOfItsChipsAndNeverZeroOrLess) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t k53 = int64_t{1} << 53, k62 = int64_t{1} << 62;
  struct Case {
    // The cases with a negative chip send the lowest possible minimum, so the minimum check lets
    // them through and only the rule that a stake is above zero can stop them.
    int64_t chip, gold, minimum;
    bool doubled;  // one chip, then x2; else the chip twice
    // Empty when no bet may leave the client. For k62, a second chip or x2 would reach 2^63, one
    // past the largest int64_t, so the first chip alone is sent.
    std::optional<int64_t> sent;
  } cases[] = {
      {1, 100000, 0, false, 2},
      {0, 100000, 0, false, std::nullopt},
      {-1, 100000, kMin, false, std::nullopt},
      {kMin, kMax, kMin, false, std::nullopt},
      {k53, kMax, 0, false, 2 * k53},
      {k62, kMax, 0, false, k62},  // the second chip would pass the largest amount
      {k62, kMax, 0, true, k62},
      {kMax, kMax, 0, false, kMax},
      {kMax, kMax - 1, 0, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.chip << " gold " << c.gold << " x2 " << c.doubled);
    MoBan open;
    open.minimum = c.minimum;
    Receive(HanhDong::MoTaiXiu, open.Table());
    core::UserInfor::getInst().SoTien = c.gold;
    // Replaces the whole chip list, so the first chip button carries the value under test.
    p().DsMucCuoc = {c.chip};
    const int before = Bets();
    // An opening during betting keeps the pending amount, so without this the previous case's
    // stake would be added to this one.
    p().ClickXoa();
    p().ClickDatTai();
    p().ClickMucCuoc1();
    c.doubled ? p().Clickx2() : p().ClickMucCuoc1();
    p().ClickXacNhan();
    const auto bet = LastSent(Cmd(HanhDong::DatCuocTaiXiuMoi));
    // The last bet found may belong to an earlier case, so a refusal is judged by the count and
    // not by the message.
    if (!c.sent) {
      EXPECT_EQ(Bets(), before);
      continue;
    }
    ASSERT_EQ(Bets(), before + 1);
    EXPECT_EQ(bet->parameters.Get<int64_t>(2), *c.sent);
    EXPECT_EQ(Text(p().lblTongTienDat), core::Tool_Format::Format_TienPhay(*c.sent));
  }
}

TEST_F(TaiXiuBets, MessagesThatDoNotAddUpAreLoggedAndThePanelAnswersTheNextTap) {
  using Tags = std::vector<HanhDong>;
  ParameterTable wrong;
  // Covers every key an opening uses, 1 to 13, each with a string where most handlers expect a
  // number or an array.
  for (uint8_t k = 1; k <= 13; ++k) wrong.Set(k, std::string("x"));
  ParameterTable short_dice;
  short_dice.Set(1, std::vector<int32_t>{4});
  short_dice.Set(2, uint8_t{1});
  short_dice.Set(3, int32_t{10});
  ParameterTable bad_side;
  bad_side.Set(2, uint8_t{9});
  bad_side.Set(4, int64_t{100});
  bad_side.Set(6, int32_t{2002});
  // Inside this loop p is the message and hides the method p().
  for (const ParameterTable& p : {ParameterTable{}, wrong, short_dice, bad_side}) {
    for (HanhDong tag :
         Tags{HanhDong::MoTaiXiu, HanhDong::DatCuocTaiXiuMoi, HanhDong::XemLichSuTaiXiu,
              HanhDong::XemXepHangTaiXiu, HanhDong::ThayDoiTienTaiXiu}) {
      Receive(tag, p);
    }
    for (HanhDong tag : Tags{HanhDong::DatCuocTaiXiuMoi, HanhDong::DemNguocDatCuocTaiXiu,
                             HanhDong::KetThucDatCuocTaiXiu, HanhDong::DemNguocTaiXiuChung}) {
      Event(tag, p);
    }
  }
  // Gives whatever timers or sequences the messages started time to run out before the panel is
  // checked.
  tw.Step(15);
  EXPECT_FALSE(loading);
  EXPECT_TRUE(logs.Contains("dispatch", "fewer than three dice"));
  EXPECT_EQ(p().ChipCua(CuaTaiXiu::None), nullptr);
  // A fresh round and a tap work as ever.
  ASSERT_TRUE(Open());
  p().ClickBackMain();
  p().ClickDatTai();
  p().ClickMucCuoc2();
  p().ClickXacNhan();
  // The count covers the whole test, so it also proves that none of the bad messages caused a bet
  // to be sent.
  EXPECT_EQ(Bets(), 1);
}

}  // namespace
}  // namespace lobby::testing
