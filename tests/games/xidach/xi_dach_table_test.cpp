// The Xi Dach table around its round: the seats and their card widgets, the card row, the join
// with its restores, the stakes and their chip stacks, the owner change, arrivals and leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "games/xidach/xi_dach_fixture.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/effects/fill_timer.h"

namespace xidach::testing {
namespace {

using table::ItemLaBai;

class XiDachTableTest : public XiDachTest {};

// --- Seats and their widgets ---

TEST_F(XiDachTableTest, EverySeatHoldsItsOwnFiveCardWidgetsAcrossSeatBuilds) {
  EnterXiDach();
  JoinXd(Players({kUser, 200}));
  std::vector<ItemLaBai*> first;
  for (size_t i = 0; i < 5; ++i) {
    ASSERT_EQ(ghe(i).ListCardItems.size(), 5u) << i;
    for (auto& item : ghe(i).ListCardItems) first.push_back(item.get());
  }
  EXPECT_EQ(xd().ListCardsArea->children().size(), 25u);
  // A second join builds the seats again: no widget is made, each seat gets the same five back.
  JoinXd(Players({kUser, 200, 300}));
  std::vector<ItemLaBai*> second;
  for (size_t i = 0; i < 5; ++i) {
    ASSERT_EQ(ghe(i).ListCardItems.size(), 5u) << i;
    for (auto& item : ghe(i).ListCardItems) second.push_back(item.get());
  }
  EXPECT_EQ(xd().ListCardsArea->children().size(), 25u);
  EXPECT_EQ(first, second);
  EXPECT_TRUE(xd().DaTaoBaiGhe);
}

TEST_F(XiDachTableTest, FreedSeatsOfferOneInviteToASeatedUserAndNoneToAWatcher) {
  EnterXiDach();
  JoinXd(Players({kUser, 200}));
  EXPECT_EQ(ghe(2).trangThaiNguoiChoi, TrangThaiNguoiChoi::MoiChoi);
  EXPECT_EQ(ghe(3).trangThaiNguoiChoi, TrangThaiNguoiChoi::TrongKhong);
  EXPECT_EQ(xd().GetSetNone(), TrangThaiNguoiChoi::TrongKhong);  // an invite is already shown
  // 200 leaves: its seat empties without a second invite.
  Event(HanhDong::ThoatBanChoi, Keys({{1, int32_t{200}}}));
  EXPECT_EQ(ghe(1).Uid, -1);
  EXPECT_EQ(ghe(1).trangThaiNguoiChoi, TrangThaiNguoiChoi::TrongKhong);
  // A new player sits while the invite shows: the other empty seats stay without one.
  Event(HanhDong::VaoBan, JoinEvent({300, 3, TrangThaiNguoiChoi::NgoiCho, "Minh"}));
  EXPECT_EQ(ghe(3).Uid, 300);
  size_t invites = 0;
  for (size_t i = 0; i < 5; ++i)
    invites += ghe(i).trangThaiNguoiChoi == TrangThaiNguoiChoi::MoiChoi;
  EXPECT_EQ(invites, 1u);
  // The user stands up: every empty seat becomes a sit-down seat, the user watches.
  Event(HanhDong::DungLen, Keys({{1, kUser}}));
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TrangThaiNguoiChoi::DungXem);
  EXPECT_TRUE(core::UserInfor::getInst().DaTungNgoi);
  EXPECT_TRUE(Shown(hud().lblDangXem));
  EXPECT_EQ(xd().GetSetNone(), TrangThaiNguoiChoi::DungXem);
}

TEST_F(XiDachTableTest, ALeaveThatLeavesOnePlayerHidesTheNewRoundNotice) {
  EnterXiDach();
  JoinXd(Players({kUser, 200}));
  Event(HanhDong::DemNguocVaoVanMoi, Keys({{1, int32_t{5}}}));
  EXPECT_TRUE(Shown(hud().lblthongbaovanmoi));
  Event(HanhDong::ThoatBanChoi, Keys({{1, int32_t{200}}}));
  EXPECT_FALSE(Shown(hud().lblthongbaovanmoi));
}

// --- The card row ---

// Where the row's card k lies for n cards at client index c: from the seat's card area, which
// moves 20 to the left for each card past the first (not at client index 0), one step apart.
struct Hang {
  size_t client;
  int32_t cards;
};

TEST_F(XiDachTableTest, CardRowFollowsItsAreaStepScaleAndDepthForOneToFiveCards) {
  EnterXiDach();
  JoinXd(Players({kUser, 200, 300, 400, kChuong}));
  const auto places = table::Class_ThietLapGame::ListCardPositions(EnumGameId::GKenXiDach);
  ASSERT_EQ(places.size(), 5u);
  for (const Hang h :
       {Hang{0, 1}, Hang{0, 2}, Hang{0, 5}, Hang{2, 1}, Hang{2, 3}, Hang{4, 5}, Hang{1, 4}}) {
    SCOPED_TRACE(::testing::Message() << "client " << h.client << ", " << h.cards << " cards");
    NguoiChoi_XiDach& s = ghe(h.client);
    std::vector<int32_t> cards;
    for (int32_t k = 0; k < h.cards; ++k) cards.push_back(k * 4);
    s.ThietLapBai(cards, true);
    ASSERT_EQ(s.CardUsedCount, h.cards);
    const Vec3 area = s.CardsArea->local_position();
    const Vec3 place = places[h.client];
    const float shift = h.client == 0 ? 0.f : 20.f * static_cast<float>(h.cards - 1);
    EXPECT_FLOAT_EQ(area.x, place.x - shift);
    EXPECT_FLOAT_EQ(area.y, place.y);
    const bool large = h.client == 0;
    const float step = large ? 0.18f : 0.12f;
    const float scale = large ? 1.45f : 1.f;
    for (int32_t k = 0; k < 5; ++k) {
      ItemLaBai& item = *s.ListCardItems[static_cast<size_t>(k)];
      EXPECT_EQ(item.object().active_self(), k < h.cards) << k;
      if (k >= h.cards) continue;
      const Vec3 at = item.object().position();
      EXPECT_NEAR(at.x, s.CardsArea->position().x + step * static_cast<float>(k), 1e-4) << k;
      EXPECT_NEAR(at.y, s.CardsArea->position().y, 1e-4) << k;
      EXPECT_FLOAT_EQ(item.object().local_scale().x, scale);
      EXPECT_EQ(item.Background->depth(), k + 2);
      EXPECT_TRUE(item.Opened);
    }
    // The user's place carries its total and type board along with its last card.
    s.ThietLapTongDiem(15);
    s.ThietLapKieuBai(XiDachHandTypes::Xizach);
    const Vec3 total = s.lblTongDiem->object().local_position();
    const Vec3 type = s.sprNenKieuBai->object().local_position();
    if (h.client == 0) {
      EXPECT_FLOAT_EQ(total.x, 150 + 20.f * static_cast<float>(h.cards - 1));
      EXPECT_FLOAT_EQ(total.y, 100);
      EXPECT_FLOAT_EQ(type.x, 150 + 30.f * static_cast<float>(h.cards - 1));
      EXPECT_FLOAT_EQ(type.y, -50);
    } else {
      EXPECT_EQ(total, s.ViTriTongDiem[h.client]);
      EXPECT_EQ(type, s.ViTriKieuBai[h.client]);
    }
    EXPECT_EQ(s.lblTongDiem->text(), "15 Điểm");
  }
}

TEST_F(XiDachTableTest, AHandOfMoreThanFiveLaysFiveAndBacksStayClosed) {
  EnterXiDach();
  JoinXd(Players({kUser, 200}));
  ghe(1).ThietLapBai({1, 2, 3, 4, 5, 6, 7}, false);
  EXPECT_EQ(ghe(1).CardUsedCount, 5);
  EXPECT_EQ(CardsShown(ghe(1)), 5u);
  for (auto& item : ghe(1).ListCardItems) EXPECT_FALSE(item->Opened);
  ghe(1).XoaBai();
  EXPECT_EQ(CardsShown(ghe(1)), 0u);
  EXPECT_TRUE(ghe(1).ListCards.empty());
}

TEST_F(XiDachTableTest, HandTypesAndResultsShowAsTheServerNamesThem) {
  EnterXiDach();
  JoinXd(Players({kUser, 200}));
  NguoiChoi_XiDach& s = ghe(1);
  struct Case {
    XiDachHandTypes type;
    bool shown;
    std::string text, sprite;
  };
  for (const Case& c : {Case{XiDachHandTypes::ChuaDuTuoi, true, "Chưa Đủ Tuổi", "nendiemdenksao"},
                        Case{XiDachHandTypes::Quac, true, "Quắc", "nendiemdenksao"},
                        Case{XiDachHandTypes::NguLinh, true, "Ngũ Linh", "nendiemvangksao"},
                        Case{XiDachHandTypes::Xizach, true, "Xì Dách", "nendiemvangksao"},
                        Case{XiDachHandTypes::XiBang, true, "Xì Bàng", "nendiemvangksao"},
                        Case{XiDachHandTypes::TongDiem, false, "", ""},
                        Case{XiDachHandTypes::None, false, "", ""}}) {
    s.ThietLapKieuBai(c.type);
    EXPECT_EQ(On(s.sprNenKieuBai), c.shown) << c.text;
    if (!c.shown) continue;
    EXPECT_EQ(s.lblKieuBai->text(), c.text);
    EXPECT_EQ(s.sprNenKieuBai->sprite_name(), c.sprite);
  }
  s.ThietLapTongDiem(-1);
  EXPECT_FALSE(On(s.lblTongDiem));
  // The banker's picture is the other side of the player's result.
  s.ThietLapKQThangThuaCuaChuong(TrangThaiThangThuaXiDach::Thang);
  EXPECT_TRUE(On(s.quanlyHieuUng));
  EXPECT_TRUE(On(s.quanlyHieuUng->aniThua));
  s.ThietLapKQThangThuaCuaChuong(TrangThaiThangThuaXiDach::None);
  EXPECT_FALSE(On(s.quanlyHieuUng));
  // A loss floats "-" and the amount in black, rising, gone after 4 s.
  s.HieuUngTien(-1500);
  EXPECT_EQ(s.lblWinMoney->text(), core::Tool_Format::ChuyenMauChu("-1,500", core::MauChu::Den));
  tw.Step(1.1);
  EXPECT_NEAR(s.lblWinMoney->object().local_position().y, 115, 0.5);
  tw.Step(3.1);
  EXPECT_FALSE(On(s.lblWinMoney));
  EXPECT_EQ(NguoiChoi_XiDach::TienThayDoi(0), "-0");
  EXPECT_EQ(NguoiChoi_XiDach::TienThayDoi(2000), "+2,000");
}

// --- Stakes ---

TEST_F(XiDachTableTest, SliderAtItsEndStakesTheCeilingAndTheEventStacksByDenomination) {
  Play();
  EXPECT_EQ(Buttons(), "C");
  EXPECT_TRUE(On(xd().lblThongBao));
  EXPECT_EQ(xd().lblThongBao->text(), "Bắt đầu đặt cược");
  // Gold 4,500 (shown balance) with no round stake: ceiling 4,500, 4 steps.
  ghe(0).Gold = 4500;
  ghe(0).setBetRound(0);
  xd().ClickCuocLai();
  ASSERT_TRUE(On(xd().BetSlider));
  xd().BetSlider->set_value(1);
  tw.StepFrames(2);
  EXPECT_EQ(xd().BetSlider->number_of_steps(), 4);
  EXPECT_EQ(xd().TienCuocChon, 4500);
  xd().BetSlider->set_value(0.75f);
  tw.StepFrames(1);
  EXPECT_EQ(xd().TienCuocChon, 3000);
  xd().clickAcceptSlider();
  const auto sent = LastSent(Cmd(HanhDong::DatCuoc));
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->parameters.Get<uint8_t>(1), uint8_t{1});
  EXPECT_EQ(sent->parameters.Get<int64_t>(2), int64_t{3000});
  // The server takes 1,234,565 from the user: ten chips, largest first, rising 3 apiece.
  Event(HanhDong::DatCuoc, Keys({{8, kUser}, {9, int64_t{50000}}, {10, int64_t{1234565}}}));
  const auto& stack = xd().ChipCuocGhe.at(0);
  ASSERT_EQ(stack.size(), 10u);
  const char* sprites[] = {"Chip9", "Chip11", "Chip1", "Chip2", "Chip2",
                           "Chip2", "Chip12", "Chip2", "Chip3", "Chip12"};
  tw.Step(1.5);
  for (size_t j = 0; j < stack.size(); ++j) {
    EXPECT_EQ(stack[j]->GetComponent<platform::ui::Sprite>()->sprite_name(), sprites[j]) << j;
    EXPECT_NEAR(stack[j]->local_position().y, -67 + 3.f * static_cast<float>(j), 0.01) << j;
  }
  EXPECT_EQ(ghe(0).getBetRound(), 1234565);
  EXPECT_EQ(Buttons(), "C");
  // A second stake replaces the stack; 2,500,000,000 stands as 2,500,000: two chips.
  Event(HanhDong::DatCuoc, Keys({{8, kUser}, {9, int64_t{50000}}, {10, int64_t{2500000000}}}));
  tw.StepFrames(1);
  EXPECT_EQ(xd().ChipCuocGhe.at(0).size(), 2u);
  EXPECT_EQ(ChipsOnTable(),
            2u + 3u);  // the other three players' 1,000 chips, nothing of the old stack
}

TEST_F(XiDachTableTest, APurseBelowTheBetSendsNoStakeOfZeroOrLessAndSaysSo) {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  // The table's bet is 1,000; no round stake. `value` is where the slider stands.
  const struct {
    int64_t gold;
    float value;
    int64_t sent;  // 0: nothing sent
  } rows[] = {
      {500, 1, 500},  // the slider's end stakes the whole purse
      {500, 0.5f, 0}, {0, 1, 0}, {-1, 1, 0}, {kMin, 1, 0},
  };
  Play();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.gold);
    ghe(0).Gold = row.gold;
    ghe(0).setBetRound(0);
    xd().ClickCuocLai();
    ASSERT_TRUE(On(xd().BetSlider));
    xd().BetSlider->set_value(row.value);
    tw.StepFrames(2);
    const int before = CountSent(Cmd(HanhDong::DatCuoc));
    const size_t toasts_before = toasts->shown.size();
    xd().clickAcceptSlider();
    if (row.sent > 0) {
      ASSERT_EQ(CountSent(Cmd(HanhDong::DatCuoc)), before + 1);
      EXPECT_EQ(LastSent(Cmd(HanhDong::DatCuoc))->parameters.Get<int64_t>(2), row.sent);
    } else {
      EXPECT_EQ(CountSent(Cmd(HanhDong::DatCuoc)), before);
      ASSERT_EQ(toasts->shown.size(), toasts_before + 1);
      EXPECT_EQ(toasts->shown.back(), "Số Xu cược không phù hợp");
    }
  }
}

TEST_F(XiDachTableTest, StakeRepliesToastAndTheRefusalReopensTheBetButton) {
  Play();
  xd().ClickCuocLai();
  Respond(HanhDong::DatCuoc, {}, 2);
  EXPECT_EQ(toasts->shown.back(), "Hết thời gian đặt cược");
  EXPECT_TRUE(On(xd().BetSlider));
  Respond(HanhDong::DatCuoc, {}, 1);
  EXPECT_EQ(toasts->shown.back(), "Số Xu cược không phù hợp");
  EXPECT_FALSE(On(xd().BetSlider));
  EXPECT_EQ(Buttons(), "C");
}

TEST_F(XiDachTableTest, TheBankerAndAWatcherWaitWhileTheOthersStake) {
  EnterXiDach();
  JoinXd(Players({kUser, 200, 300}), kUser);
  Start({kUser, 200, 300}, kUser);
  EXPECT_EQ(xd().lblThongBao->text(), "Chờ người chơi đặt cược");
  EXPECT_EQ(Buttons(), "");
  EXPECT_TRUE(xd().ChipCuocGhe.at(0).empty());  // the banker never stakes
  EXPECT_FALSE(xd().ChipCuocGhe.at(1).empty());
  // A watcher waits too.
  Event(HanhDong::DungLen, Keys({{1, kUser}}));
  Start({200, 300}, 200);
  EXPECT_EQ(xd().lblThongBao->text(), "Chờ người chơi đặt cược");
  EXPECT_EQ(Buttons(), "");
  // A zero-second countdown shows neither notice nor clock; a player still gets the bet button.
  Event(HanhDong::ThoatBanChoi, Keys({{1, kUser}}));
  EnterXiDach();
  JoinXd(Players({kUser, 200, 300}), 200);
  Event(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{kUser, 200}},
                                {2, std::vector<int64_t>{1000, 1000}},
                                {3, std::vector<int64_t>{99000, 99000}},
                                {4, int32_t{200}},
                                {5, int32_t{0}}}));
  EXPECT_FALSE(On(xd().lblThongBao));
  EXPECT_FALSE(On(xd().donghoDemNgc));
  EXPECT_EQ(Buttons(), "C");
}

// --- The owner ---

TEST_F(XiDachTableTest, OwnerChangeToastsTheNameCutAndEscaped) {
  EnterXiDach();
  JoinXd(Players({kUser, 200}));
  Event(HanhDong::ThayDoiChuBan, Keys({{1, int32_t{200}}, {2, std::string("[b]Abcdefghijk")}}));
  EXPECT_EQ(xd().IdChuong, 200);
  EXPECT_FALSE(core::UserInfor::getInst().LaChuBan);
  // 14 characters: the first 11 and two dots, every "[" shown as written.
  EXPECT_EQ(toasts->shown.back(), "Người chơi [[]b]Abcdefgh.. làm Chương!");
  Event(HanhDong::ThayDoiChuBan, Keys({{1, kUser}, {2, std::string("Tôi")}}));
  EXPECT_EQ(toasts->shown.back(), "Người chơi Tôi làm Chương!");
  EXPECT_TRUE(core::UserInfor::getInst().LaChuBan);
}

// --- Joins with a round running ---

ParameterTable Running(uint8_t state, ParameterTable extra) {
  ParameterTable p;
  p.Set(4, uint8_t{0});
  p.Set(16, int32_t{20});
  p.Set(17, int32_t{8});
  p.Set(19, int32_t{-1});
  p.Set(20, std::vector<int32_t>{0, 4});
  p.Set(23, std::string("{\"LaBaiNguoiChoi\":[[0,4],[-1,-1],[8,12],[-1,-1,-1]]}"));
  p.Set(29, std::vector<int64_t>{1000, 2000, 3000, 0});
  p.Set(30, std::vector<int32_t>{3, 3, 3, 3});
  p.Set(31, state);
  for (const auto& [key, value] : extra) p.Set(key, value);
  return p;
}

TEST_F(XiDachTableTest, JoinWhilePlayingRestoresStakesCardsTurnsAndTheOffer) {
  EnterXiDach();
  auto players = Players({kUser, 200, 300, 400}, TrangThaiNguoiChoi::DangChoi);
  JoinXd(
      players, 400,
      Running(2, Keys({{24, std::vector<int32_t>{0, 1}}, {33, std::vector<int32_t>{kUser, 300}}})));
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  // The user's own cards face up from key 20; another's backs where the record says -1.
  EXPECT_EQ(CardsShown(ghe(0)), 2u);
  EXPECT_TRUE(ghe(0).ListCardItems[0]->Opened);
  EXPECT_EQ(CardsShown(*of(200)), 2u);
  EXPECT_FALSE(of(200)->ListCardItems[0]->Opened);
  EXPECT_TRUE(of(300)->ListCardItems[0]->Opened);
  EXPECT_EQ(CardsShown(*of(400)), 3u);  // the banker, without a stake, still shows his cards
  EXPECT_EQ(of(200)->getBetRound(), 2000);
  EXPECT_FALSE(xd().ChipCuocGhe.at(1).empty());
  EXPECT_TRUE(xd().ChipCuocGhe.at(3).empty());
  EXPECT_TRUE(On(ghe(0).FillTimer));
  EXPECT_TRUE(On(of(300)->FillTimer));
  EXPECT_EQ(Buttons(), "RD");
}

TEST_F(XiDachTableTest, JoinWhileBettingRestoresTheCountdownAndTheBetButton) {
  struct Case {
    int32_t left;
    int32_t banker;
    bool notice;
    std::string text, buttons;
  };
  for (const Case& c : {Case{8, 400, true, "Bắt đầu đặt cược", "C"}, Case{0, 400, false, "", "C"},
                        Case{8, kUser, true, "Chờ người chơi đặt cược", ""}}) {
    SCOPED_TRACE(c.text + " " + std::to_string(c.left));
    EnterXiDach();
    JoinXd(Players({kUser, 200, 300, 400}, TrangThaiNguoiChoi::DangChoi), c.banker,
           Running(4, Keys({{17, c.left}})));
    EXPECT_EQ(On(xd().lblThongBao), c.notice);
    if (c.notice) {
      EXPECT_EQ(xd().lblThongBao->text(), c.text);
    }
    EXPECT_EQ(Buttons(), c.buttons);
    EXPECT_EQ(of(300)->getBetRound(), 3000);
    EXPECT_EQ(CardsShown(*of(300)), 0u);  // no cards before the deal
    Event(HanhDong::ThoatBanChoi, Keys({{1, kUser}}));
    Pump();
  }
}

TEST_F(XiDachTableTest, JoinWhileTheBankerChecksRestoresTotalsTypesAndHisClock) {
  EnterXiDach();
  JoinXd(Players({kUser, 200, 300, 400}, TrangThaiNguoiChoi::DangChoi), kUser,
         Running(5, Keys({{19, kUser},
                          {24, std::vector<int32_t>{2, 3}},
                          {25, std::vector<int32_t>{17, -1, 21, 0}},
                          {26, std::vector<uint8_t>{3, 0, 5, 0}}})));
  EXPECT_EQ(of(300)->lblTongDiem->text(), "21 Điểm");
  EXPECT_EQ(of(300)->lblKieuBai->text(), "Xì Dách");
  EXPECT_FALSE(On(of(200)->lblTongDiem));
  EXPECT_TRUE(On(ghe(0).FillTimer));
  EXPECT_EQ(Buttons(), "XH");
}

TEST_F(XiDachTableTest, JoinAtTheResultRestoresResultsAndOnlyTheArraysGiven) {
  EnterXiDach();
  // Keys 25 and 26 absent: no totals and no types; 27 given: the money changes float.
  JoinXd(Players({kUser, 200, 300, 400}, TrangThaiNguoiChoi::DangChoi), 400,
         Running(6, Keys({{27, std::vector<int64_t>{1000, -2000, 3000, -2000}},
                          {30, std::vector<int32_t>{0, 1, 2, 3}}})));
  EXPECT_TRUE(On(of(200)->quanlyHieuUng->aniThua));
  EXPECT_TRUE(On(ghe(0).quanlyHieuUng->aniThang));
  EXPECT_FALSE(On(of(300)->lblTongDiem));
  EXPECT_FALSE(On(of(300)->sprNenKieuBai));
  EXPECT_TRUE(On(of(300)->lblWinMoney));
  EXPECT_EQ(CardsShown(*of(300)), 2u);
}

TEST_F(XiDachTableTest, JoinArraysOfUnequalLengthRestoreWholeEntriesAndABadRecordNoCards) {
  EnterXiDach();
  // Three stakes for four players, and a cards record that does not decode.
  JoinXd(Players({kUser, 200, 300, 400}, TrangThaiNguoiChoi::DangChoi), 400,
         Running(2, Keys({{23, std::string("not a record")},
                          {29, std::vector<int64_t>{1000, 2000, 3000}},
                          {33, std::vector<int32_t>{200}}})));
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  EXPECT_EQ(of(300)->getBetRound(), 3000);
  EXPECT_EQ(of(400)->getBetRound(), 0);
  EXPECT_EQ(CardsShown(*of(200)), 0u);
  EXPECT_EQ(CardsShown(ghe(0)), 2u);  // the user's own from key 20
  EXPECT_TRUE(On(of(200)->FillTimer));
}

}  // namespace
}  // namespace xidach::testing
