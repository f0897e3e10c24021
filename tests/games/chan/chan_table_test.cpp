// The Chan table: its seats and pools, the join, the start and the dealer draw, the deal.
#include <gtest/gtest.h>

#include <set>

#include "core/session/lop_luu_tru_chung.h"
#include "games/chan/chan_table_fixture.h"
#include "platform/ui/markup.h"
#include "table/effects/hieu_ung_chia_bai.h"

namespace games::chan::testing {
namespace {

// Takes the Chan table from the join through the dealer draw to the first turn, feeding it server
// messages and then reading seats, widgets, labels and sent messages. Order matters within a hand:
// the join seats the players, BatDau starts the draw, ChoCocBai lets the piles come up, the deal
// message fills the user's hand, and a clock step lets the piles land before the first turn is
// checked. CardWidgets counts only direct children of the cards area that hold a ChanCardItem, so
// a rebuild that made new widgets would raise the total. A few tests skip the messages and call
// the table or BocCai directly to count arrivals or check pile geometry.
int CardWidgets(BanChoiChanMoi& board) {
  int n = 0;
  for (auto* child : board.ListCardsArea->children())
    n += child->GetComponent<ChanCardItem>() ? 1 : 0;
  return n;
}

TEST_F(ChanTableTest, EverySeatHoldsExactlyItsOwnPoolAfterEveryBuild) {
  EnterChan();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DaVaoBan)), 1);
  Join(BonNguoi());
  ASSERT_EQ(chan().GetListPlayer().size(), 4u);
  // Four seats with a pool of 35 each: 4 * 35 = 140.
  EXPECT_EQ(CardWidgets(chan()), 140);
  std::set<ChanCardItem*> first;
  for (size_t s = 0; s < 4; ++s) {
    ASSERT_EQ(ghe(s).ListCardChanItems.size(), 35u);
    for (const auto& item : ghe(s).ListCardChanItems) first.insert(item.get());
  }
  // The set drops repeated pointers, so 140 distinct widgets from four pools of 35 means no widget
  // is held by two seats.
  EXPECT_EQ(first.size(), 140u);
  // A later join builds again: no widget is made and no seat gains another's.
  Join(BonNguoi());
  Join(BonNguoi());
  EXPECT_EQ(CardWidgets(chan()), 140);
  std::set<ChanCardItem*> again;
  for (size_t s = 0; s < 4; ++s) {
    ASSERT_EQ(ghe(s).ListCardChanItems.size(), 35u);
    for (const auto& item : ghe(s).ListCardChanItems) again.insert(item.get());
  }
  // Compares pointers, not just counts: a build that destroyed the widgets and made 140 new ones
  // would pass the totals above but fail here.
  EXPECT_EQ(again, first);
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
}

TEST_F(ChanTableTest, TwoSeatTablePutsTheOtherPlayerOpposite) {
  EnterChan();
  Join({{kUser, 0}, {200, 1}}, 2);
  ASSERT_EQ(chan().GetListPlayer().size(), 2u);
  // With two seats, server seat 1 goes to client position 2, opposite the user, and not to
  // position 1 as its server number suggests.
  EXPECT_EQ(ghe(1).ViTriClient, 2);
  // Only the two seats in use get pools: 2 * 35 = 70.
  EXPECT_EQ(CardWidgets(chan()), 70);
}

TEST_F(ChanTableTest, JoinSetsStatesRulesAndTheMatchId) {
  struct Case {
    const char* name;
    std::vector<Player> players;
    TrangThaiNguoiChoi user;
    TrangThaiNguoiChoi empty1, empty2;
  };
  const Case cases[] = {
      {"seated: one invite, then plain empty",
       {{kUser, 0}, {200, 2}},
       TrangThaiNguoiChoi::NgoiCho,
       TrangThaiNguoiChoi::MoiChoi,
       TrangThaiNguoiChoi::TrongKhong},
      {"watching: empty seats keep the base states",
       {{200, 2}},
       TrangThaiNguoiChoi::DungXem,
       TrangThaiNguoiChoi::MoiChoi,
       TrangThaiNguoiChoi::MoiChoi},
  };
  EnterChan();
  // Both rows run on the same table, so the second join also has to replace the states the first
  // one left. The user is absent from the second player list, which is what makes that row a
  // watching join.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParameterTable p = JoinReply(c.players, 4, 200);
    p.Set(31, true);
    p.Set(32, int32_t{1});
    p.Set(33, int32_t{0});
    Respond(HanhDong::VaoBan, p);
    EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, c.user);
    std::vector<TrangThaiNguoiChoi> empty;
    for (size_t i = 0; i < 4; ++i) {
      // Uid -1 marks a seat nobody holds. The states are collected in seat order, so empty[0] is
      // the first free seat, which gets the invite, and empty[1] the next one.
      if (ghe(i).Uid == -1) empty.push_back(ghe(i).trangThaiNguoiChoi);
    }
    if (c.user == TrangThaiNguoiChoi::NgoiCho) {
      ASSERT_EQ(empty.size(), 2u);
      EXPECT_EQ(empty[0], c.empty1);
      EXPECT_EQ(empty[1], c.empty2);
    }
    EXPECT_FALSE(Shown(chan().DiaNoc));
    EXPECT_TRUE(Shown(chan().go_ga));
    EXPECT_EQ(chan().lbl_luatcoBan->text(), "Luật nâng cao");
    EXPECT_EQ(chan().lbl_luat41->text(), "Ù tự do");
    EXPECT_EQ(chan().lblIDVan->text(), "ID ván: #77");
    EXPECT_FALSE(Shown(chan().btn_thietlap));  // 200 owns the table
  }
  // The id is larger than a 32-bit integer can hold (2147483647), so it must stay 64-bit from the
  // message to the label.
  Event(HanhDong::CapNhatThongTinBan, Keys({{1, int64_t{123456789012}}}));
  EXPECT_EQ(chan().lblIDVan->text(), "ID ván: #123456789012");
}

TEST_F(ChanTableTest, RunningJoinMarksTheBannedPlayers) {
  struct Case {
    const char* name;
    // An empty optional leaves key 76 out of the reply altogether, which is a different input from
    // a list that is present but too short.
    std::optional<std::vector<bool>> flags;
    std::vector<bool> banned;
  };
  const Case cases[] = {
      {"flags", std::vector<bool>{false, true, false, true}, {false, true, false, true}},
      {"no key 76", std::nullopt, {false, false, false, false}},
      {"short flags", std::vector<bool>{true}, {true, false, false, false}},
  };
  EnterChan();
  // The rows share one table, so a ban from the first row must not outlive the next join: 200 is
  // banned by the full list and must be free again when key 76 is absent.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParameterTable p = JoinReply(BonNguoi(TrangThaiNguoiChoi::DangChoi));
    p.Set(4, uint8_t{0});
    p.Set(8, std::vector<int32_t>{kUser, 200, 300, 400});
    if (c.flags) p.Set(76, *c.flags);
    Respond(HanhDong::VaoBan, p);
    // Index i follows the uid order of key 8: 0 is the user, 1 is 200, 2 is 300, 3 is 400. Players
    // past the end of a short list count as not banned.
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(chan().Ghe(i == 0 ? kUser : static_cast<int32_t>(i + 1) * 100)->DaBiBan(),
                c.banned[i]);
    }
    EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  }
}

TEST_F(ChanTableTest, ReadyNoticeForTheOthersAndThePointerForTheOwner) {
  EnterChan();
  // The last argument names the table owner. The same ready message from 200 is sent under both
  // owners, so the different outcome comes from who owns the table.
  Join({{kUser, 0}, {200, 1}}, 4, 200);
  Event(HanhDong::SanSang, Keys({{1, int32_t{200}}}));
  EXPECT_TRUE(Shown(hud().lblthongbaovanmoi));
  EXPECT_EQ(hud().lblthongbaovanmoi->text(), table::BanChoi_TongQuan::kHaySanSang);
  Join({{kUser, 0}, {200, 1}}, 4, kUser);
  Event(HanhDong::SanSang, Keys({{1, int32_t{200}}}));
  EXPECT_FALSE(Shown(hud().lblthongbaovanmoi));
  EXPECT_TRUE(Shown(hud().anibantay));
}

TEST_F(ChanTableTest, DealerDrawAnnouncesTheDrawerAndSendsOnePileOnce) {
  VaoBanBonNguoi();
  BatDau(kUser);
  ASSERT_TRUE(chan().HieuUngChiaBaiHienTai);
  EXPECT_EQ(chan().HieuUngChiaBaiHienTai->name(), "HieuUngChiaBai");
  EXPECT_TRUE(core::LopLuuTruChung::getInst().DuocBocCai);
  ChoCocBai();  // the piles come up 1 s after the effect
  EXPECT_EQ(Banner().text(), "Mời bạn bốc cái");
  EXPECT_TRUE(TimerRuns(mine()));
  auto* effect = chan().HieuUngChiaBaiHienTai->GetComponent<table::HieuUngChiaBai>();
  ASSERT_EQ(effect->listBaiChia.size(), 4u);
  ASSERT_TRUE(effect->listBaiChia[2]->active_in_hierarchy());
  ASSERT_EQ(effect->listBaiChia[2]->name(), "3");
  auto* pile = effect->listBaiChia[2]->GetComponent<BocCai>();
  pile->OnClick();
  pile->OnClick();
  effect->listBaiChia[1]->GetComponent<BocCai>()->OnClick();  // another pile: the draw is sent
  EXPECT_EQ(CountSent(Cmd(HanhDong::HoanThanhBocCai)), 2);
  EXPECT_EQ(LastSent(Cmd(HanhDong::HoanThanhBocCai))->parameters.Get<uint8_t>(42), uint8_t{2});

  // Another player draws: the user's taps send nothing.
  BatDau(300);
  ChoCocBai();
  EXPECT_EQ(Banner().text(), "Chờ người chơi P bốc cái ...");
  EXPECT_TRUE(TimerRuns(*chan().Ghe(300)));
  // Looked up again after the second start, because the earlier pointer was taken from the first
  // draw's effect.
  effect = chan().HieuUngChiaBaiHienTai->GetComponent<table::HieuUngChiaBai>();
  effect->listBaiChia[0]->GetComponent<BocCai>()->OnClick();
  // The total carries over from the user's own draw, so an unchanged 2 means that this tap sent
  // nothing.
  EXPECT_EQ(CountSent(Cmd(HanhDong::HoanThanhBocCai)), 2);
}

TEST_F(ChanTableTest, TheDrawersNameShowsAsWrittenInTheNotice) {
  EnterChan();
  std::vector<Player> players = BonNguoi();
  // The name looks like a colour tag. It survives StripMarkup only if it was escaped when put in
  // the notice; unescaped, it would be stripped as markup.
  players[2].name = "[FF0000FF]Tí";
  Join(players);
  BatDau(300);
  ChoCocBai();
  EXPECT_EQ(platform::ui::StripMarkup(Banner().text()), "Chờ người chơi [FF0000FF]Tí bốc cái ...");
}

TEST_F(ChanTableTest, ANewHandClearsTheLastOne) {
  // Two allowed actions bring up both the discard and the eat button, and the discard by 200 then
  // puts a card on the table, so the new hand has something to clear in each place checked below.
  ChiaBaiDenLuotMinh("21,25");
  Event(HanhDong::DanhBai, Keys({{35, int32_t{200}}, {46, kUser}, {47, std::string("2-2")},
                                 {44, int32_t{0}}, {34, int32_t{20}}, {62, std::string("21")}}));
  // These three are opened by hand, since no win or pile view has happened in this hand.
  chan().panel_xuongCuoc->SetActive(true);
  chan().hieuUngHoaRoiCuaPhat->object().SetActive(true);
  chan().PanelXemNoc->object().SetActive(true);
  BatDau(300);
  for (NguoiChoiChanMoi* s : chan().CacGhe()) {
    EXPECT_TRUE(s->ListBaiDanh.empty());
    for (const auto& item : s->ListCardChanItems) EXPECT_FALSE(item->object().active_self());
  }
  EXPECT_FALSE(chan().QuanBaiTrenBan);
  EXPECT_FALSE(Shown(chan().btn_danhbai));
  EXPECT_FALSE(Shown(chan().btn_anbai));
  EXPECT_FALSE(Shown(chan().panel_xuongCuoc));
  EXPECT_FALSE(chan().hieuUngHoaRoiCuaPhat->object().active_self());
  EXPECT_FALSE(chan().PanelXemNoc->object().active_self());
  EXPECT_FALSE(Shown(chan().DiaNoc));
  EXPECT_FALSE(core::LopLuuTruChung::getInst().DuocBocCai);  // 300 draws
  // Clearing the old hand must leave the new hand's own draw effect in place.
  ASSERT_TRUE(chan().HieuUngChiaBaiHienTai);
}

TEST_F(ChanTableTest, PilesFanToTheAnchorsFromTheFirstPlayer) {
  struct Case {
    int32_t first_plus_one, pile;
    std::array<int32_t, 4> anchors;
  };
  // The expected rows fit ((i + first_plus_one - pile) wrapped into 0..3) + 1. For first 1 and
  // pile 4, i = 0 gives -3, which wraps to 1, so anchor 2; the negative differences are why the
  // wrap matters.
  const Case cases[] = {{1, 1, {1, 2, 3, 4}}, {1, 3, {3, 4, 1, 2}}, {3, 1, {3, 4, 1, 2}},
                        {4, 2, {3, 4, 1, 2}}, {2, 4, {3, 4, 1, 2}}, {1, 4, {2, 3, 4, 1}}};
  for (const Case& c : cases) {
    for (int32_t i = 0; i < 4; ++i) {
      EXPECT_EQ(BocCai::NeoCho(i, c.first_plus_one, c.pile), c.anchors[static_cast<size_t>(i)])
          << c.first_plus_one << " " << c.pile << " " << i;
    }
  }
  // Both angles fit 90 * (first - second) - 45: -2 steps give -225 and 2 steps give 135. They are
  // a full turn apart, so they point the same way, but the sign is kept and not normalised.
  EXPECT_EQ(BocCai::GocXoay(1, 3), -225);
  EXPECT_EQ(BocCai::GocXoay(3, 1), 135);
}

TEST_F(ChanTableTest, DealFansTheHandOutAndStartsTheFirstTurnAfterTheFanOut) {
  VaoBanBonNguoi();
  BatDau(kUser);
  ChoCocBai();
  Event(HanhDong::BatDauChoiChan, Deal(Hand19(), kUser, "21"));
  EXPECT_FALSE(core::LopLuuTruChung::getInst().DuocBocCai);
  // Until the piles land, the hand stays hidden and no button shows.
  EXPECT_EQ(mine().ListLaBaiTay.size(), 19u);
  EXPECT_FALSE(mine().ItemAt(0)->object().active_self());
  EXPECT_FALSE(Shown(chan().btn_danhbai));
  // The count comes from key 43 of the deal message and shows at once, before the piles have
  // landed.
  EXPECT_EQ(chan().lbl_soquanbai_noc->text(), "23");
  tw.Step(2);
  for (int i = 0; i < 19; ++i) EXPECT_TRUE(mine().ItemAt(i)->object().active_self()) << i;
  EXPECT_TRUE(Shown(chan().btn_danhbai));
  EXPECT_EQ(At(chan().btn_danhbai), (Vec3{520, -318, 0}));
  EXPECT_TRUE(TimerRuns(mine()));
  EXPECT_TRUE(Shown(chan().DiaNoc));
  EXPECT_FALSE(chan().HieuUngChiaBaiHienTai);
  // A hand card's tap raises it; a second lowers it.
  mine().ItemAt(4)->OnClick();
  ASSERT_TRUE(mine().LaBaiChon);
  mine().ItemAt(4)->OnClick();
  EXPECT_FALSE(mine().LaBaiChon);
}

TEST_F(ChanTableTest, FirstTurnStartsAtTheLastDealtPlayersPile) {
  VaoBanBonNguoi();
  BatDau(kUser);
  ChoCocBai();
  // Three dealt players: a pile naming no pile deals at once (one arrival already counted), so
  // count the arrivals from a fresh deal by hand.
  Event(HanhDong::BatDauChoiChan, Deal(Hand19(), 200, "21", 3, {kUser, 200, 300}));
  // From here the arrivals are counted by hand, so nothing may still be flying that would add one
  // of its own.
  chan().resetValue();  // the piles stop where they are
  chan().SoLanXoeXong = 0;
  // Stops the running clock, so that a clock seen below can only have been started by the counted
  // arrivals.
  chan().ChuyenLuot(nullptr, 0, 0);
  chan().KetThucXoebai();
  chan().KetThucXoebai();
  EXPECT_FALSE(TimerRuns(*chan().Ghe(200)));
  // The third arrival equals the number of dealt players (user, 200, 300), and that is what starts
  // the turn of 200.
  chan().KetThucXoebai();
  EXPECT_TRUE(TimerRuns(*chan().Ghe(200)));
  chan().ChuyenLuot(nullptr, 0, 0);
  chan().KetThucXoebai();  // a fourth arrival starts nothing
  EXPECT_FALSE(TimerRuns(*chan().Ghe(200)));
}

TEST_F(ChanTableTest, ADealThatCannotFanOutStillEnds) {
  struct Case {
    const char* name;
    uint8_t pile;
    int32_t first;
    std::string hand;
    size_t cards;
    // The default lets the other rows leave the dealer card out; only the last row replaces it
    // with text that does not parse.
    std::string dealer_card = "2-1";
  };
  // 19 + 19 = 38 cards against a pool of 35 widgets, so the hand is cut to 35 and the last three
  // are dropped.
  std::string long_hand = Hand19() + "," + Hand19();  // 38 cards
  const Case cases[] = {
      {"pile 9 names no pile", 9, kUser, Hand19(), 19},
      {"first player without a seat", 3, 999, Hand19(), 19},
      {"bad card texts skipped", 3, kUser, "1-1,x-2,,2-2,300-1", 2},
      {"a hand longer than the pool", 3, kUser, long_hand, 35},
      {"a dealer card that does not parse", 3, kUser, Hand19(), 19, "zz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VaoBanBonNguoi();
    BatDau(kUser, {kUser, 200, 300, 400}, c.dealer_card);
    ChoCocBai();
    Event(HanhDong::BatDauChoiChan, Deal(c.hand, c.first, "21", c.pile));
    tw.Step(2);
    // In the bad text row only 1-1 and 2-2 survive: x is no number, the text between the two
    // commas is empty and 300 is out of range, which leaves 2.
    EXPECT_EQ(mine().ListLaBaiTay.size(), c.cards);
    EXPECT_TRUE(mine().ItemAt(0)->object().active_self());
    EXPECT_TRUE(Shown(chan().DiaNoc));
    EXPECT_FALSE(chan().HieuUngChiaBaiHienTai);
    // The turn buttons depend on who acts first. With uid 999 nobody seated has the turn, so the
    // hand shows but the discard button stays hidden.
    EXPECT_EQ(Shown(chan().btn_danhbai), c.first == kUser);
  }
}

}  // namespace
}  // namespace games::chan::testing
