// Players leaving and standing up at the Chan table, the owner changing, and the kitty messages.
#include <gtest/gtest.h>

#include "core/app_services.h"
#include "core/session/user_infor.h"
#include "games/chan/chan_table_fixture.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/device.h"
#include "table/bo_cuc_ghe.h"

namespace games::chan::testing {
namespace {

using table::testing::Player;

// Fixture for seat changes: Roi and DungLen send the leave and stand-up events with the uid in key
// 1, and DanhDau with DaChuanBiVanMoi tell whether the table prepared a new hand in between.
class ChanGheTest : public ChanTableTest {
 protected:
  void Roi(int32_t uid) { Event(HanhDong::ThoatBanChoi, Keys({{1, uid}})); }
  void DungLen(int32_t uid) { Event(HanhDong::DungLen, Keys({{1, uid}})); }
  TrangThaiNguoiChoi StateOf(size_t seat_index) { return ghe(seat_index).trangThaiNguoiChoi; }
  // A mark that only the table's new-hand preparation clears.
  void DanhDau() { chan().SoLanXoeXong = 3; }
  // Tells something only after DanhDau has set the counter to 3, since a counter already at 0
  // would also read as prepared.
  bool DaChuanBiVanMoi() { return chan().SoLanXoeXong == 0; }
};

TEST_F(ChanGheTest, AFreedSeatShowsWhatTheUserMayDoWithIt) {
  // The two lists run in parallel: freed[i] is the state expected of the seat as soon as
  // leaving[i] has gone, before the next player leaves.
  struct Case {
    const char* name;
    TrangThaiNguoiChoi user;
    std::vector<int32_t> leaving;
    std::vector<TrangThaiNguoiChoi> freed;
  };
  // A watching user gets no invite on a freed seat, a waiting or playing one gets a single invite.
  // In the last case the seat of 300 takes it, so the seat of 400, freed second, becomes
  // TrongKhong and not a second MoiChoi.
  const Case cases[] = {
      {"watching", TrangThaiNguoiChoi::DungXem, {300}, {TrangThaiNguoiChoi::DungXem}},
      {"seated, no invite yet", TrangThaiNguoiChoi::NgoiCho, {300}, {TrangThaiNguoiChoi::MoiChoi}},
      {"seated, invite shown", TrangThaiNguoiChoi::DangChoi, {300, 400},
       {TrangThaiNguoiChoi::MoiChoi, TrangThaiNguoiChoi::TrongKhong}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterChan();
    std::vector<Player> players = BonNguoi(TrangThaiNguoiChoi::NgoiCho);
    players[0].state = c.user;
    Join(players);
    // Set after the join, so that whatever the join stored for the user is replaced by the state
    // of the case.
    core::UserInfor::getInst().trangThaiNguoiChoi = c.user;
    for (size_t i = 0; i < c.leaving.size(); ++i) {
      // The pointer is taken before the leave, because the seat's Uid turns to -1 and a lookup by
      // the old uid could not find it afterwards.
      NguoiChoiChanMoi* seat = chan().Ghe(c.leaving[i]);
      ASSERT_NE(seat, nullptr);
      // Gives the seat a chosen card, without which the later check that the leave clears it would
      // prove nothing.
      seat->LaBaiChon = LaBaiChan::FromString("6-1", 0);
      Roi(c.leaving[i]);
      EXPECT_EQ(seat->Uid, -1);
      EXPECT_EQ(seat->trangThaiNguoiChoi, c.freed[i]);
      EXPECT_FALSE(seat->LaBaiChon);
      EXPECT_EQ(std::count(chan().ListUid.begin(), chan().ListUid.end(), c.leaving[i]), 0);
    }
    // Each case ends away from the table, so that the next EnterChan does not start among the
    // seats of this one.
    lobby().RoiBanChoi();
    Pump();
  }
}

// Seats 2 and 3 empty with the invites given; a player sits down in seat 1.
TEST_F(ChanGheTest, AJoinKeepsTheLastInviteShown) {
  using S = TrangThaiNguoiChoi;
  struct Case {
    const char* name;
    S user;
    S seat2, seat3;      // before the join
    S after2, after3;    // after it
  };
  // The rule is one invite, on the highest seat that had one. With invites on 2 and 3, seat 2
  // drops to TrongKhong and seat 3 keeps its own; with none, seat 2 receives it as the first empty
  // seat. A watcher's seats stay as they were.
  const Case cases[] = {
      {"two invites: the last stays", S::NgoiCho, S::MoiChoi, S::MoiChoi, S::TrongKhong,
       S::MoiChoi},
      {"one invite, on the last seat", S::DangChoi, S::TrongKhong, S::MoiChoi, S::TrongKhong,
       S::MoiChoi},
      {"no invite: the first empty seat", S::NgoiCho, S::TrongKhong, S::TrongKhong, S::MoiChoi,
       S::TrongKhong},
      {"watching: nothing changes", S::DungXem, S::DungXem, S::DungXem, S::DungXem, S::DungXem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterChan();
    Join({{kUser, 0, TrangThaiNguoiChoi::NgoiCho}});
    core::UserInfor::getInst().trangThaiNguoiChoi = c.user;
    // The seat states are forced after the user's own join, so that each row starts from exactly
    // its seat2 and seat3 values.
    ghe(2).ThietLapTrangThaiNC(c.seat2);
    ghe(3).ThietLapTrangThaiNC(c.seat3);
    // Key 1 is the uid and key 4 the seat, here seat 1, as the Uid check below shows.
    Event(HanhDong::VaoBan, Keys({{1, int32_t{500}},
                                  {2, std::string("Hoa")},
                                  {3, int64_t{7000}},
                                  {4, int32_t{1}},
                                  {5, uint8_t{1}},
                                  {6, std::string("2")},
                                  {7, int32_t{0}}}));
    EXPECT_EQ(ghe(1).Uid, 500);
    EXPECT_EQ(StateOf(2), c.after2);
    EXPECT_EQ(StateOf(3), c.after3);
    // The uid must be listed once: a duplicate would make the table count more players than are
    // seated.
    EXPECT_EQ(std::count(chan().ListUid.begin(), chan().ListUid.end(), 500), 1);
    lobby().RoiBanChoi();
    Pump();
  }
  // A join without its seat changes nothing.
  EnterChan();
  Join({{kUser, 0, TrangThaiNguoiChoi::NgoiCho}});
  Event(HanhDong::VaoBan, Keys({{1, int32_t{500}}, {5, uint8_t{1}}}));
  EXPECT_EQ(std::count(chan().ListUid.begin(), chan().ListUid.end(), 500), 0);
}

TEST_F(ChanGheTest, TheSecondToLastLeavingPreparesANewHandAStandUpDoesNot) {
  EnterChan();
  Join({{kUser, 0, TrangThaiNguoiChoi::DangChoi}, {200, 1, TrangThaiNguoiChoi::DangChoi},
        {300, 2, TrangThaiNguoiChoi::DangChoi}});
  // With the mark set, 300 leaves two players behind and the mark stays. Then 200 stands up, which
  // leaves one player in ListUid, and the mark must still stay: the count alone does not trigger
  // the preparation, the leave event does.
  DanhDau();
  Roi(300);
  EXPECT_FALSE(DaChuanBiVanMoi());
  DungLen(200);
  EXPECT_EQ(chan().ListUid.size(), 1u);
  EXPECT_FALSE(DaChuanBiVanMoi());
  // 200 sits again and leaves: one player is left, and the table prepares a new hand.
  Event(HanhDong::VaoBan, JoinEvent({200, 1, TrangThaiNguoiChoi::NgoiCho}));
  // Turned on by hand, so that finding it hidden after the leave shows the preparation put it
  // away.
  chan().activeBtnDanhBai(true, 0);
  Roi(200);
  EXPECT_TRUE(DaChuanBiVanMoi());
  EXPECT_FALSE(Shown(chan().btn_danhbai));
  // A leave of nobody, or of an id without a seat, changes nothing.
  DanhDau();
  // The mark was cleared by the previous leave and has been set again; an event without key 1 and
  // one for an unseated uid must both leave it alone.
  Event(HanhDong::ThoatBanChoi, Keys({}));
  Roi(999);
  EXPECT_FALSE(DaChuanBiVanMoi());
}

TEST_F(ChanGheTest, TheUserStandsUpAndWatches) {
  EnterChan();
  Join(BonNguoi(TrangThaiNguoiChoi::NgoiCho));
  Roi(400);  // an empty seat with its invite
  // From here to the stand-up each control is put in the opposite of its expected state and seat 0
  // is moved off its place, so that the checks below cannot pass on values left from the join.
  hud().btnHuyDKThoat->SetActive(true);
  hud().btnThoatNgay->SetActive(false);
  chan().panel_xuongCuoc->SetActive(true);
  chan().activeBtnBaoU(true, 0);
  mine().object().set_local_position({11, 22, 0});
  DungLen(kUser);
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TrangThaiNguoiChoi::DungXem);
  EXPECT_FALSE(Shown(hud().btnHuyDKThoat));
  EXPECT_TRUE(Shown(hud().btnThoatNgay));
  EXPECT_TRUE(Shown(hud().lblDangXem));
  EXPECT_EQ(Banner().text(), platform::ui::Localization::Instance().Get("bandahettienchoi"));
  // If the text were missing and the lookup gave back its key, the check above would compare the
  // key with itself and pass; this one would not.
  EXPECT_NE(Banner().text(), "bandahettienchoi");
  EXPECT_FALSE(Shown(chan().panel_xuongCuoc));
  EXPECT_FALSE(Shown(chan().btn_baou));
  EXPECT_EQ(ghe(0).object().local_position(),
            table::BoCucGhe::ViTri(core::EnumGameId::GChan, 0)->ViTriPlayer);
  EXPECT_EQ(ghe(0).Uid, -1);
  // Covers both empty seats, the user's own and the one 400 left with its invite: a watcher must
  // not be invited anywhere.
  for (NguoiChoiChanMoi* seat : chan().CacGhe()) {
    if (seat->Uid == -1) {
      EXPECT_EQ(seat->trangThaiNguoiChoi, TrangThaiNguoiChoi::DungXem);
    }
  }
  // Another player's stand-up with no seat changes nothing.
  const size_t players = chan().ListUid.size();
  DungLen(999);
  // The uid key holds a string here, so it has the wrong type and must not be taken for a player.
  Event(HanhDong::DungLen, Keys({{1, std::string("x")}}));
  EXPECT_EQ(chan().ListUid.size(), players);
}

TEST_F(ChanGheTest, OwnershipMovesToTheUser) {
  struct Case {
    const char* name;
    bool in_hand;
  };
  for (const Case c : {Case{"between hands", false}, Case{"during a hand", true}}) {
    SCOPED_TRACE(c.name);
    EnterChan();
    Join(BonNguoi(), 4, 200);
    // The buttons start as ready shown and start hidden. Between hands the new owner's buttons
    // swap; during a hand they stay as set here, and only the settings button appears.
    hud().btnReady->SetActive(true);
    hud().btnStart->SetActive(false);
    if (c.in_hand) chan().Status = table::TrangThaiBanChoi::DangChoi;
    Event(HanhDong::ThayDoiChuBan, Keys({{1, kUser}}));
    EXPECT_TRUE(core::UserInfor::getInst().LaChuBan);
    EXPECT_TRUE(Shown(chan().btn_thietlap));
    EXPECT_EQ(Shown(hud().btnStart), !c.in_hand);
    EXPECT_EQ(Shown(hud().btnReady), c.in_hand);
    // Away again: the settings button goes.
    Event(HanhDong::ThayDoiChuBan, Keys({{1, int32_t{300}}}));
    EXPECT_FALSE(Shown(chan().btn_thietlap));
    Event(HanhDong::ThayDoiChuBan, Keys({}));
    lobby().RoiBanChoi();
    Pump();
  }
}

TEST_F(ChanGheTest, KittyMessagesOfADeparture) {
  VaoBanBonNguoi();
  // Starts the label away from both amounts, so the text 1500 can only come from the event.
  chan().lbl_tienga->set_text("0");
  Event(HanhDong::CapNhapTienGaChan, Keys({{2, int64_t{1500}}}));
  EXPECT_EQ(Banner().text(), "Người chơi thoát bàn cập nhật lại tiền gà");
  EXPECT_EQ(chan().lbl_tienga->text(), "1500");
  // The same code as a reply to the user carries the amount given back, not the kitty's total: 700
  // goes into the notice and the label stays at 1500.
  Respond(HanhDong::CapNhapTienGaChan, Keys({{2, int64_t{700}}}));
  EXPECT_EQ(Banner().text(), "Rời khỏi bàn trả lại + 700 tiền gà");
  EXPECT_EQ(chan().lbl_tienga->text(), "1500");
  // A wrong type: the notice of the event still shows, the amount stays.
  Event(HanhDong::CapNhapTienGaChan, Keys({{2, std::string("x")}}));
  EXPECT_EQ(chan().lbl_tienga->text(), "1500");
}

TEST_F(ChanGheTest, RungVibratesOnlyForTheUserWithVibrationOn) {
  auto vibration = std::make_shared<platform::services::FakeVibration>();
  // A counting fake replaces the shared service. The count goes 0 for another player's uid, 1 for
  // the user, and stays 1 once the user's setting is off.
  core::AppServices::Instance().vibration = vibration;
  auto& user = core::UserInfor::getInst();
  user.Chedorung = true;
  BanChoiChanMoi::Rung(200);
  EXPECT_EQ(vibration->count, 0);
  BanChoiChanMoi::Rung(kUser);
  EXPECT_EQ(vibration->count, 1);
  user.Chedorung = false;
  BanChoiChanMoi::Rung(kUser);
  EXPECT_EQ(vibration->count, 1);
  // The service object is a singleton that outlives this test, so the fake is taken out again.
  core::AppServices::Instance().vibration = nullptr;
}

}  // namespace
}  // namespace games::chan::testing
