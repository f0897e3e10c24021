// The Baccarat table in the lobby scene, reached as the server reaches it (fake peer, real
// dispatcher): the join restore by table state and phase, ratios, counts, seats, the round's
// opening events, and messages that carry too little; with an oracle for the joiner's seat.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "games/bettables/baccarat/baccarat_board.h"
#include "games/bettables/shared/bet_level_rows.h"
#include "games/bettables/shared/bet_messages.h"
#include "games/bettables/shared/dat_cua_util.h"
#include "lobby/notices/popup_tb_xo_xuong.h"
#include "net/dispatch/parser_data_recive.h"
#include "platform/audio/audio.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/localization/localization.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/layout_check.h"
#include "table/table_fixture.h"

namespace games::bettables {
namespace {

using core::EnumGameId;
using core::TrangThaiNguoiChoi;
using net::HanhDong;
using platform::messaging::ParameterTable;
using table::testing::Player;
using K = ThamSoBanChoiBaccarat;
using B = CuaBaccarat;
using Object = platform::engine::Object;
using Vec3 = platform::engine::Vec3;
using table::testing::Cmd;

// Turns a table key into the byte that ParameterTable is keyed by. The enum is scoped, so it needs
// this cast, and the result enum further down gets an overload of its own under the same name.
constexpr uint8_t Key(K k) { return static_cast<uint8_t>(k); }
// Both the user's bet replies and other players' bet events are built from this one set of keys,
// so the two message shapes cannot drift apart in the tests.
constexpr bet_messages::BetKeys kBetKeys = bet_messages::KeysOf(net::ThamSoDatCuaBaccarat::SoTien);

// --- Pure rules ---

TEST(BaccaratRules, AJoinerTakesTheFirstEmptySeatOrFiveWhenSixAreTakenOverEveryOccupancy) {
  // Bit i of the mask says that seat i is taken; an empty seat holds -1. For mask 11 (binary
  // 001011) seats 0, 1 and 3 are taken, so seat 2 is expected. Mask 63 finds no gap and keeps the
  // initial 5.
  for (int mask = 0; mask < 64; ++mask) {
    std::vector<int32_t> ids;
    for (int i = 0; i < 6; ++i) ids.push_back((mask >> i) & 1 ? 500 + i : -1);
    int expected = 5;
    for (int i = 0; i < 6; ++i) {
      if (!((mask >> i) & 1)) {
        expected = i;
        break;
      }
    }
    // With six entries the seat named by the server has no say: a plausible 3 and an impossible 40
    // must both give the same answer. It counts only for the shorter full list below.
    ASSERT_EQ(TimViTriTrong(ids, 3), expected) << mask;
    ASSERT_EQ(TimViTriTrong(ids, 40), expected) << mask;
  }
  // Fewer seats, all taken: the server's seat, which the table then checks against its list.
  EXPECT_EQ(TimViTriTrong(std::vector<int32_t>{1, 2}, 40), 40);
}

// The text has to come from the float's own shortest digits. Widened to double, 0.95f is about
// 0.949999988, which would show as a long tail instead of 0.95. Whole ratios lose their decimal
// part altogether.
TEST(BaccaratRules, RatioTextsReadBackAsTheSameFloat) {
  EXPECT_EQ(TextTiLeBaccarat(0.95f), "(1 x 0.95)");
  EXPECT_EQ(TextTiLeBaccarat(8.f), "(1 x 8)");
  EXPECT_EQ(TextTiLeBaccarat(1.f), "(1 x 1)");
  EXPECT_EQ(TextTiLeBaccarat(11.5f), "(1 x 11.5)");
}

// --- The table ---

class BaccaratTest : public table::testing::TableTest {
 protected:
  // The bet level that JoinBc puts in the reply. The four chips are 1, 2, 5 and 10 times it, so
  // 1000, 2000, 5000 and 10000, and the money in the tests is chosen to match those values.
  static constexpr int64_t kBet = 1000;

  BaccaratTest() { RegisterBaccaratTemplates(tw->resources()); }

  // The cast to a reference throws std::bad_cast if another board is on screen, which ends the
  // test there. Each JoinBc enters the table anew, so fetch the board again after a join instead
  // of holding on to an earlier reference.
  Game_Baccarat& bc() { return dynamic_cast<Game_Baccarat&>(board()); }
  // Entry 0 is the user in seat 0 with the given state; entry i is player 200 + i in seat i, so
  // 201 is the first other player. Each starts with 100000, the balance later checks expect when a
  // message must leave a player alone.
  static std::vector<Player> Players(int n, TrangThaiNguoiChoi mine = TrangThaiNguoiChoi::NgoiCho) {
    std::vector<Player> out;
    for (int i = 0; i < n; ++i) {
      out.push_back(
          {i == 0 ? kUser : 200 + i, i, i == 0 ? mine : TrangThaiNguoiChoi::NgoiCho, "P", 100000});
    }
    return out;
  }
  // Enters the lobby's Baccarat table and answers the join as the server would. The defaults
  // describe a table in state 1 without a phase, so betting stays closed until a test sends
  // OpenBetting or passes state 0 with phase 1.
  void JoinBc(int players, ParameterTable extra = {},
              TrangThaiNguoiChoi mine = TrangThaiNguoiChoi::NgoiCho) {
    Enter(EnumGameId::GBaccarat);
    Pump();
    std::vector<Player> list = Players(players, mine);
    // A watcher holds no seat, so the user's entry leaves the list. The others keep their own seat
    // numbers, which leaves seat 0 empty, while the people count in the reply still includes the
    // watcher.
    if (mine == TrangThaiNguoiChoi::DungXem) list.erase(list.begin());
    ParameterTable p = JoinReply(list, 6, kUser);
    p.Set(5, static_cast<uint8_t>(EnumGameId::GBaccarat));
    p.Set(4, uint8_t{1});
    p.Set(7, kBet);
    p.Set(Key(K::TongSoNguoiChoi), int32_t{players});
    p.Set(Key(K::MangGoldDatCua), std::vector<int64_t>{0, 0, 0, 0, 0});
    p.Set(Key(K::MangGoldNCDatCua), std::vector<int64_t>{});
    p.Set(Key(K::DSCuaNguoiChoiDatCuoc), std::vector<uint8_t>{});
    // The extra keys go in last so that they replace the defaults, such as key 4 for the table
    // state or key 7 for the bet level. Setting them earlier would let the defaults win.
    for (const auto& [key, value] : extra) p.Set(key, value);
    Respond(HanhDong::VaoBan, p);
  }
  OCuaBaccarat& Spot(B b) { return bc().Cuas[static_cast<size_t>(b)]; }
  // A spot whose button has no collider counts as closed, so a missing component makes Betting
  // fail instead of crashing the test.
  bool Touchable(B b) {
    auto* collider = Spot(b).Btn->GetComponent<platform::ui::BoxCollider>();
    return collider && collider->enabled();
  }
  // Samples one chip, the reset button and one spot. It is not the opposite of NoControl: a
  // half-open table, such as one during the new round countdown with chips shown and reset hidden,
  // fails both.
  bool Betting() { return Shown(bc().BtnCuocx[0]) && Shown(bc().BtnDatlai) && Touchable(B::Tie); }
  // Goes through every chip, every spot and both the reset and the double button, because a single
  // control left open would let a watcher or a late player bet.
  bool NoControl() {
    for (auto& chip : bc().BtnCuocx) {
      if (Shown(chip)) return false;
    }
    for (B b : kCuaBaccarat) {
      if (Touchable(b)) return false;
    }
    return !Shown(bc().BtnDatlai) && !Shown(bc().BtnGapDoi);
  }
  void OpenBetting() { Event(HanhDong::DatCuoc, Keys({{Key(K::ThoiGianLuotChoi), int32_t{15}}})); }
  // The server's answer to the user's own bet: their stake on the spot, the spot's whole pot and
  // the balance after paying. Code 0 accepts the bet; codes 1 to 4 are the refusals exercised
  // below.
  void OwnBetReply(B spot, int64_t stake, int64_t pot, int64_t balance, uint8_t code = 0) {
    Respond(HanhDong::DatCuaXocDia, bet_messages::OwnBetReply(kBetKeys, static_cast<uint8_t>(spot),
                                                              stake, pot, balance, code));
  }
  void BetEvent(int32_t uid, B spot, int64_t amount, int64_t pot) {
    Event(HanhDong::DatCuaXocDia,
          bet_messages::BetEvent(kBetKeys, uid, static_cast<uint8_t>(spot), amount, pot));
  }
  // An absent panel or label reads as an empty text, so a banner that was never raised shows up as
  // a failed comparison and not as a null access.
  std::string Banner() {
    auto* banner = lobby().panelThongBaoTuTrenXuong_.get();
    return banner && banner->lblContent ? banner->lblContent->text() : "";
  }
  table::ChipCuaDat& Pool(B b) { return bc().ChipCua[static_cast<size_t>(b)]; }
  // Counts active objects, not the pool's size. Chips that flew away are hidden and kept for
  // reuse, so DanhSach can hold more objects than the player sees.
  int ShownChips(B b) {
    int n = 0;
    for (auto& chip : Pool(b).DanhSach) n += chip && chip->active_self() ? 1 : 0;
    return n;
  }
  static std::string Text(const char* key) { return platform::ui::Localize(key); }
  static std::string Money(int64_t amount) { return core::Tool_Format::Format_TienChu(amount); }
};

TEST_F(BaccaratTest, TheJoinSwitchesBettingByTableStatePhaseAndTheUsersState) {
  struct Case {
    uint8_t state, phase;
    TrangThaiNguoiChoi mine;
    bool betting;
  };
  // Betting opens for exactly one combination, table state 0 with phase 1, and then only for a
  // user who is not watching. The last four rows each break one of these conditions while the
  // others hold.
  for (const Case& c : {Case{0, 1, TrangThaiNguoiChoi::NgoiCho, true},
                        Case{0, 1, TrangThaiNguoiChoi::DangChoi, true},
                        Case{0, 1, TrangThaiNguoiChoi::DungXem, false},
                        Case{0, 2, TrangThaiNguoiChoi::NgoiCho, false},
                        Case{1, 1, TrangThaiNguoiChoi::NgoiCho, false},
                        Case{0, 0, TrangThaiNguoiChoi::NgoiCho, false}}) {
    SCOPED_TRACE(testing::Message() << int(c.state) << " " << int(c.phase) << " " << int(c.mine));
    JoinBc(3,
           Keys({{4, c.state},
                 {Key(K::VongChoi), c.phase},
                 {Key(K::ThoiGianDemNguocConLai), int32_t{12}}}),
           c.mine);
    // The gate flag must be cleared in every row, including those where betting stays closed,
    // because being let into the table does not depend on the phase.
    EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
    if (c.betting) {
      EXPECT_TRUE(Betting());
    } else {
      EXPECT_TRUE(NoControl());
    }
    EXPECT_TRUE(Shown(bc().DonghoDemNgc));
    // The two buttons exclude each other here: a watcher is offered a seat, a seated user may
    // invite. With three people present, the crowd limit that hides both does not come into play.
    EXPECT_EQ(Shown(bc().BtnNgoiXuong), c.mine == TrangThaiNguoiChoi::DungXem);
    EXPECT_EQ(Shown(bc().BtnMoiChoi), c.mine != TrangThaiNguoiChoi::DungXem);
  }
}

TEST_F(BaccaratTest, TheJoinRestoresPotsStakesRatiosAndChipValues) {
  // Pots are indexed by spot: 5000 on Banker, 0 on Player, 700 on Tie, 100 on BankerPair, 99 on
  // PlayerPair. The user's stakes come as pairs instead, spot 2 with 300 and spot 0 with 1000. The
  // reversed order catches code that treats the position in the list as the spot.
  JoinBc(2, Keys({{Key(K::MangGoldDatCua), std::vector<int64_t>{5000, 0, 700, 100, 99}},
                  {Key(K::DSCuaNguoiChoiDatCuoc), std::vector<uint8_t>{2, 0}},
                  {Key(K::MangGoldNCDatCua), std::vector<int64_t>{300, 1000}},
                  {Key(K::DSCua), std::vector<uint8_t>{0, 1, 2}},
                  {Key(K::TiLeAn), std::vector<float>{0.95f, 1.f, 8.f}}}));
  Game_Baccarat& t = bc();
  EXPECT_EQ(Spot(B::Banker).LblSoGold->text(), Money(5000));
  EXPECT_TRUE(Shown(Spot(B::Banker).LblSoGold));
  EXPECT_FALSE(Shown(Spot(B::Player).LblSoGold));  // nothing on it
  EXPECT_EQ(Spot(B::PlayerPair).LblSoGold->text(), Money(99));
  EXPECT_EQ(Spot(B::Tie).LblTienDat->text(), Money(300));
  EXPECT_EQ(Spot(B::Banker).LblTienDat->text(), Money(1000));
  EXPECT_TRUE(Shown(Spot(B::Banker).LblTienDat));
  EXPECT_FALSE(Shown(Spot(B::Player).LblTienDat));
  EXPECT_EQ(Spot(B::Banker).LblTiLe->text(), "(1 x 0.95)");
  EXPECT_EQ(Spot(B::Tie).LblTiLe->text(), "(1 x 8)");
  // Each chip is the bet level of 1000 times 1, 2, 5 or 10, and the chip's label must show the
  // same value that a tap would stake.
  EXPECT_EQ(t.tiencuoc, (std::array<int64_t, 4>{1000, 2000, 5000, 10000}));
  EXPECT_EQ(t.LblTiencuoc[3]->text(), Money(10000));
  // A later join whose ratios come as doubles and miss a spot keeps that spot's text.
  JoinBc(2, Keys({{Key(K::DSCua), std::vector<uint8_t>{3}},
                  {Key(K::TiLeAn), std::vector<double>{11.0}}}));
  EXPECT_EQ(Spot(B::BankerPair).LblTiLe->text(), "(1 x 11)");
  EXPECT_EQ(Spot(B::Tie).LblTiLe->text(), "");  // the new screen's own, untouched
}

TEST_F(BaccaratTest, ShortAndUnequalJoinArraysRestoreWholeEntriesAndOpenTheGate) {
  // Each pair of lists is cut to its shorter side. Three staked spots with one amount leave only
  // spot 1 with 400; spot 9, which is not on the table, has no amount either. Two ratio spots with
  // one ratio leave only Banker with a text. The people count arrives as a string and reads as 0.
  JoinBc(2, Keys({{4, uint8_t{0}},
                  {Key(K::VongChoi), uint8_t{1}},
                  {Key(K::MangGoldDatCua), std::vector<int64_t>{5000, 20}},
                  {Key(K::DSCuaNguoiChoiDatCuoc), std::vector<uint8_t>{1, 2, 9}},
                  {Key(K::MangGoldNCDatCua), std::vector<int64_t>{400}},
                  {Key(K::DSCua), std::vector<uint8_t>{0, 1}},
                  {Key(K::TiLeAn), std::vector<float>{2.f}},
                  {Key(K::TongSoNguoiChoi), std::string("many")}}));
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  EXPECT_EQ(Spot(B::Player).LblSoGold->text(), Money(20));
  EXPECT_EQ(Spot(B::Tie).LblSoGold->text(), "0");
  EXPECT_EQ(Spot(B::Player).LblTienDat->text(), Money(400));
  EXPECT_EQ(Spot(B::Tie).LblTienDat->text(), "0");
  EXPECT_EQ(Spot(B::Banker).LblTiLe->text(), "(1 x 2)");
  EXPECT_EQ(Spot(B::Player).LblTiLe->text(), "");
  EXPECT_TRUE(Betting());
  EXPECT_EQ(bc().LblTongSoNguoiChoi->text(), "0");
  // No keys at all beyond the base's: the gate still opens.
  Enter(EnumGameId::GBaccarat);
  Pump();
  Respond(HanhDong::VaoBan, JoinReply(Players(1), 6, kUser));
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  // Without a phase in the reply nothing may open betting, even though the user sits at the table.
  EXPECT_TRUE(NoControl());
}

TEST_F(BaccaratTest, PeopleCountsDriveTheLabelAndTheSitAndInviteButtons) {
  struct Case {
    int32_t n;
    const char* label;
    bool buttons;
  };
  // The label shows the people beyond the six seats: 7 gives 1, 30 gives 24, and 6 gives 0. A few
  // extra people keep the invite button, while 30 hide it. The sit button stays hidden throughout
  // because the user is seated.
  for (const Case& c : {Case{6, "0", true}, Case{7, "1", true}, Case{30, "24", false}}) {
    SCOPED_TRACE(c.n);
    JoinBc(2, Keys({{Key(K::TongSoNguoiChoi), c.n}}));
    EXPECT_EQ(bc().LblTongSoNguoiChoi->text(), c.label);
    EXPECT_EQ(Shown(bc().BtnMoiChoi), c.buttons);
    EXPECT_FALSE(Shown(bc().BtnNgoiXuong));
    EXPECT_EQ(bc().SoNguoiTrongBan, c.n);
    // The join event shows its own count and leaves the table's.
    JoinBc(2);
    // The event names seat 4 and carries its people count under key 9, apart from the count that
    // came with the join. The label and buttons follow the event's number, while SoNguoiTrongBan
    // stays at the 2 of the join.
    ParameterTable e = JoinEvent({300, 4});
    e.Set(9, c.n);
    Event(HanhDong::VaoBan, e);
    EXPECT_EQ(bc().LblTongSoNguoiChoi->text(), c.label);
    EXPECT_EQ(Shown(bc().BtnMoiChoi), c.buttons);
    EXPECT_EQ(bc().SoNguoiTrongBan, 2);
  }
}

TEST_F(BaccaratTest, AJoinerTakesTheFirstFreeSeatOrSeatFiveAtAFullTable) {
  JoinBc(3);
  Event(HanhDong::VaoBan, JoinEvent({300, 1}));  // the server names seat 1, seat 3 is free
  EXPECT_EQ(seat(3).Uid, 300);
  EXPECT_NE(seat(1).Uid, 300);
  EXPECT_EQ(bc().ListUid.back(), 300);
  JoinBc(6);
  // Seat 40 does not exist and all six seats are taken, so the arrival replaces whoever sat in
  // seat 5. The list of ids therefore stays at six and does not grow to seven.
  Event(HanhDong::VaoBan, JoinEvent({301, 40}));
  EXPECT_EQ(seat(5).Uid, 301);
  EXPECT_EQ(bc().LayDSIDNguoiChoi().size(), 6u);
  // An arrival without an id shows no one.
  JoinBc(2);
  Event(HanhDong::VaoBan, Keys({{2, std::string("x")}, {9, int32_t{3}}}));
  EXPECT_EQ(bc().LayDSIDNguoiChoi().size(), 2u);
}

TEST_F(BaccaratTest, TheRoundStartClearsTheSpotsOpensBettingForTheSeatedAndSetsBalances) {
  for (TrangThaiNguoiChoi mine : {TrangThaiNguoiChoi::NgoiCho, TrangThaiNguoiChoi::DungXem}) {
    SCOPED_TRACE(int(mine));
    JoinBc(3, Keys({{Key(K::MangGoldDatCua), std::vector<int64_t>{5000, 0, 0, 0, 0}}}), mine);
    // Id 999 has no seat and sits between two players who do. Its balance of 1 must be skipped
    // together with it; if only the id were dropped, 202 would receive 1 instead of 8000.
    Event(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{201, 999, 202}},
                                  {2, int32_t{20}},
                                  {3, std::vector<int64_t>{7000, 1, 8000}}}));
    EXPECT_EQ(Spot(B::Banker).LblSoGold->text(), "0");
    EXPECT_FALSE(Shown(Spot(B::Banker).LblSoGold));
    EXPECT_EQ(bc().Ghe(201)->Gold, 7000);
    EXPECT_EQ(bc().Ghe(202)->Gold, 8000);
    EXPECT_TRUE(Shown(bc().DonghoDemNgc));
    // The round start opens betting by the user's state and not for the whole table, so a watcher
    // sees the countdown and the cleared spots but gets no controls.
    if (mine == TrangThaiNguoiChoi::DungXem) {
      EXPECT_TRUE(NoControl());
    } else {
      EXPECT_TRUE(Betting());
    }
  }
  // Unequal ids and balances: whole entries only.
  JoinBc(3);
  // Two ids come with one balance: 201 is set to 4000 and 202 keeps the 100000 from the join.
  Event(HanhDong::BDGame,
        Keys({{1, std::vector<int32_t>{201, 202}}, {3, std::vector<int64_t>{4000}}}));
  EXPECT_EQ(bc().Ghe(201)->Gold, 4000);
  EXPECT_EQ(bc().Ghe(202)->Gold, 100000);
}

TEST_F(BaccaratTest, BettingOpensAndTheNewRoundCountdownClearTheTable) {
  JoinBc(3, Keys({{Key(K::MangGoldDatCua), std::vector<int64_t>{5000, 0, 0, 0, 0}}}));
  Event(HanhDong::DatCuoc, Keys({{Key(K::ThoiGianLuotChoi), int32_t{15}}}));
  EXPECT_FALSE(Shown(Spot(B::Banker).LblSoGold));
  EXPECT_TRUE(Betting());
  Game_Baccarat& t = bc();
  // The points label, the third card and the win mark are switched on by hand, since nothing has
  // been dealt yet. Otherwise the checks after the countdown would pass even if it cleared
  // nothing.
  Hien(t.LblDiemPlayer, true);
  Hien(t.LaBai[2], true);
  Hien(t.Cuas[0].Win, true);
  Event(HanhDong::DemNguocVaoVanMoi, Keys({{1, int32_t{5}}}));
  EXPECT_FALSE(Shown(t.LblDiemPlayer));
  EXPECT_FALSE(Shown(t.LaBai[2]));
  EXPECT_FALSE(Shown(t.Cuas[0].Win));
  EXPECT_TRUE(Shown(t.DonghoDemNgc));
  // The countdown neither opens nor closes betting, but hides reset and double with the spots.
  EXPECT_TRUE(Shown(t.BtnCuocx[0]));
  EXPECT_FALSE(Shown(t.BtnDatlai));
}

TEST_F(BaccaratTest, ATapSendsTheChosenChipWhenTheSeatCanPayIt) {
  JoinBc(3);
  OpenBetting();
  Game_Baccarat& t = bc();
  t.ClickCuoc3();
  // The third chip is 5 x 1000, and the seat holds exactly 5000. An equal balance must be enough;
  // one unit less, 4999 further down, must be refused.
  t.Ghe(kUser)->SetGold(5 * kBet);
  t.ClickCuaTie();
  auto sent = LastSent(Cmd(HanhDong::DatCuaXocDia));
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->parameters.Get<int64_t>(2), 5 * kBet);
  // Key 1 carries the spot, where 2 is Tie, and key 2 the amount. Both are read with the exact
  // types the server expects, a byte and a 64-bit integer.
  EXPECT_EQ(sent->parameters.Get<uint8_t>(1), 2);
  t.Ghe(kUser)->SetGold(5 * kBet - 1);
  t.ClickCuaTie();
  // The count is still the 1 of the first tap, so the refusal happened on the client before
  // anything was sent.
  EXPECT_EQ(CountSent(Cmd(HanhDong::DatCuaXocDia)), 1);
  EXPECT_EQ(Banner(), Text("tiendatkhongdu"));
}

TEST_F(BaccaratTest, ABankerBetLocksPlayerUntilTheUsersResetAndRefusalsShowTheirBanner) {
  JoinBc(3);
  OpenBetting();
  Game_Baccarat& t = bc();
  t.Ghe(kUser)->SetGold(100000);
  // Set before the reply because the chip's picture comes from the fall of this balance: 100000
  // down to 99000 is 1000, the first chip. With a different starting balance the difference, and
  // so the picture, would not be this one.
  core::UserInfor::getInst().SoTien = 100000;
  OwnBetReply(B::Banker, 1000, 4000, 99000);
  EXPECT_TRUE(t.DaDatCuaBanker);
  EXPECT_EQ(t.TongTienDaCuoc, 1000);
  EXPECT_EQ(Spot(B::Banker).LblSoGold->text(), Money(4000));
  EXPECT_TRUE(Shown(Spot(B::Banker).LblTienDat));
  EXPECT_EQ(Pool(B::Banker).DanhSach.at(0)->GetComponent<platform::ui::Sprite>()->sprite_name(),
            "Chip6");  // the balance fell by the first chip's value
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 99000);
  // Later checks compare with this count, so they show what each tap adds. A Banker bet blocks
  // only Player: the tap on Player adds nothing, the tap on PlayerPair adds one.
  const int before = CountSent(Cmd(HanhDong::DatCuaXocDia));
  t.ClickCuaPlayer();
  EXPECT_EQ(toasts->shown.back(), "Bạn đã đặt cửa Banker");
  EXPECT_EQ(CountSent(Cmd(HanhDong::DatCuaXocDia)), before);
  t.ClickCuaPlayerPair();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DatCuaXocDia)), before + 1);
  // The user's reset frees the other side.
  Event(HanhDong::DatLaiCuoc, Keys({{4, kUser},
                                    {29, std::vector<uint8_t>{0}},
                                    {27, std::vector<int64_t>{3000}},
                                    {28, std::vector<int64_t>{1000}},
                                    {6, int64_t{100000}}}));
  // The reset withdrew 1000 of a pot of 4000, leaving 3000. That was the user's whole stake, so
  // the running total returns to 0 and the lock on the opposite side goes with it.
  EXPECT_FALSE(t.DaDatCuaBanker);
  EXPECT_EQ(t.TongTienDaCuoc, 0);
  EXPECT_FALSE(Shown(Spot(B::Banker).LblTienDat));
  t.ClickCuaPlayer();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DatCuaXocDia)), before + 2);

  struct Refusal {
    uint8_t code;
    const char* key;
  };
  // Codes 2 and 4 share one text, while 1 and 3 have their own. The banner must change with each
  // reply, so a text left over from the refusal before cannot pass for the next, since neighbours
  // in this list differ.
  for (const Refusal& r : {Refusal{1, "tiendatkhongdu"}, Refusal{2, "kphaithoigiandatcuoc"},
                           Refusal{3, "hetthoigiandattien"}, Refusal{4, "kphaithoigiandatcuoc"}}) {
    // The refused reply still carries a stake, a pot of 1000 and a balance of 1. None of them may
    // be applied, which the checks after the loop confirm: Tie still reads 0 and the balance is
    // the 100000 set by the reset.
    OwnBetReply(B::Tie, 1000, 1000, 1, r.code);
    EXPECT_EQ(Banner(), Text(r.key)) << int(r.code);
  }
  EXPECT_EQ(Spot(B::Tie).LblSoGold->text(), "0");
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 100000);
}

TEST_F(BaccaratTest, WithoutASeatATapSendsNothingAReplyAppliesAndADoubleChangesNothing) {
  // State 0 with phase 1 would open betting for a seated user, so the missing seat is the only
  // thing that stops the tap from sending a bet.
  JoinBc(3, Keys({{4, uint8_t{0}}, {Key(K::VongChoi), uint8_t{1}}}), TrangThaiNguoiChoi::DungXem);
  Game_Baccarat& t = bc();
  t.ClickCuaTie();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DatCuaXocDia)), 0);
  // The reply lowers this balance from 10000 to 9000, a fall of 1000, and one chip appears on Tie.
  // A reply is applied even without a seat, because the server has already taken the money.
  core::UserInfor::getInst().SoTien = 10000;
  OwnBetReply(B::Tie, 1000, 1000, 9000);
  EXPECT_EQ(Spot(B::Tie).LblTienDat->text(), Money(1000));
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 9000);
  EXPECT_EQ(ShownChips(B::Tie), 1);
  Respond(HanhDong::GapDoiDatCuoc, Keys({{27, std::vector<int64_t>{9, 9, 9, 9, 9}},
                                         {29, std::vector<uint8_t>{2}},
                                         {28, std::vector<int64_t>{2000}},
                                         {6, int64_t{1}}}));
  // The doubling reply offered pots of 9 and a stake of 2000. For a user without a seat the pot
  // keeps the 1000 of the bet reply and no chip is added, unlike the seated user in the test of
  // resets and doubles.
  EXPECT_EQ(Spot(B::Tie).LblSoGold->text(), Money(1000));
  EXPECT_EQ(ShownChips(B::Tie), 1);
}

// The pools against a naive model: at most 50 objects, placement n takes object n mod 50, and
// every chip lands inside its spot's bounds (the second bound excluded).
TEST_F(BaccaratTest, ChipPoolsReuseTheirFiftyObjectsAndLandInsideTheirSpots) {
  JoinBc(3);
  OpenBetting();
  Game_Baccarat& t = bc();
  std::vector<Object*> first;
  // The first 50 bets each create an object, so the newest is at the back and can be collected.
  // Bet 51 reuses object 0, which is why it is left out of the list.
  for (int i = 0; i < 51; ++i) {
    BetEvent(201, B::Tie, 1000, 1000);
    if (i < 50) first.push_back(Pool(B::Tie).DanhSach.back().get());
  }
  EXPECT_EQ(Pool(B::Tie).DanhSach.size(), 50u);
  // DemChip keeps counting placements and is what selects the next object, while LaySoChipCua
  // reports what lies on the spot and stops at 50. A spot number outside the table has no chips
  // and gives 0.
  EXPECT_EQ(Pool(B::Tie).DemChip, 51);
  EXPECT_EQ(t.LaySoChipCua(2), 50);
  EXPECT_EQ(t.LaySoChipCua(7), 0);
  // Chips fly to their place, so their positions mean something only after the flight has had time
  // to end.
  tw.Step(0.5);
  for (Object* chip : first) {
    const Vec3 at = chip->local_position();
    ASSERT_TRUE(at.x >= -60 && at.x <= 59 && at.y <= 35 && at.y >= -9) << at.x << " " << at.y;
  }
  // Scripted ends: the first bound is reached, the second never.
  struct Case {
    B spot;
    Vec3 lo, hi;
  };
  // Here lo and hi are the first and the last reachable point, not the smaller and the larger. Tie
  // runs down from y 35 to y -9, so its low end has the larger y. The scripted numbers lie far
  // outside each range and are held to its ends.
  for (const Case& c :
       {Case{B::Banker, {230, 0, 0}, {369, -99, 0}}, Case{B::Player, {-370, 0, 0}, {-231, -99, 0}},
        Case{B::Tie, {-60, 35, 0}, {59, -9, 0}}, Case{B::BankerPair, {40, -90, 0}, {149, -119, 0}},
        Case{B::PlayerPair, {-150, -90, 0}, {-41, -119, 0}}}) {
    platform::engine::Random low, high;
    low.ScriptInts({-100000, -100000});
    EXPECT_EQ(DiemRoiChipBaccarat(static_cast<int64_t>(c.spot), low), c.lo);
    high.ScriptInts({100000, 100000});
    EXPECT_EQ(DiemRoiChipBaccarat(static_cast<int64_t>(c.spot), high), c.hi);
  }
  platform::engine::Random random;
  EXPECT_EQ(DiemRoiChipBaccarat(9, random), (Vec3{0, 0, 0}));
  // A bet on no spot of the table places nothing.
  BetEvent(201, static_cast<B>(9), 1000, 1000);
  EXPECT_EQ(Pool(B::Tie).DemChip, 51);
}

TEST_F(BaccaratTest, ResetsTakeBackTheirShareOfChipsAndDoublesAddChipsOnlyOnTheReply) {
  JoinBc(3);
  OpenBetting();
  Game_Baccarat& t = bc();
  // One chip per event gives six chips on Banker and four on Tie, enough to tell a partial
  // withdrawal from a full one by counting the chips shown.
  for (int i = 0; i < 6; ++i) BetEvent(201, B::Banker, 1000, 6000);
  for (int i = 0; i < 4; ++i) BetEvent(201, B::Tie, 1000, 4000);
  tw.Step(0.5);
  // Nothing withdrawn from Banker, everything from Tie.
  Event(HanhDong::DatLaiCuoc, Keys({{4, int32_t{201}},
                                    {29, std::vector<uint8_t>{0, 2}},
                                    {27, std::vector<int64_t>{6000, 0}},
                                    {28, std::vector<int64_t>{0, 4000}},
                                    {6, int64_t{20000}}}));
  // Withdrawn chips fly back to the seat before they are hidden, so a count taken right after the
  // event would still include them.
  tw.Step(0.6);
  EXPECT_EQ(ShownChips(B::Banker), 6);
  EXPECT_EQ(ShownChips(B::Tie), 0);
  EXPECT_EQ(t.Ghe(201)->Gold, 20000);
  // Unequal arrays: whole entries only.
  Event(HanhDong::DatLaiCuoc, Keys({{4, int32_t{201}},
                                    {29, std::vector<uint8_t>{0, 2}},
                                    {27, std::vector<int64_t>{3000}},
                                    {28, std::vector<int64_t>{3000, 1}}}));
  tw.Step(0.6);
  // The share taken back is the withdrawn part of the old pot: 3000 of 3000 + 3000 is half, so
  // three of six chips go. The Tie entry has a withdrawal but no remaining pot and is dropped.
  EXPECT_EQ(ShownChips(B::Banker), 3);
  // The double event: pots and money only, also for the user; a short pot list only as far as
  // it goes.
  Event(HanhDong::GapDoiDatCuoc,
        Keys({{4, kUser}, {27, std::vector<int64_t>{8000, 10}}, {6, int64_t{50}}}));
  EXPECT_EQ(Spot(B::Player).LblSoGold->text(), Money(10));
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 50);
  EXPECT_EQ(ShownChips(B::Banker), 3);
  // The reply: 1 to 4 chips on a doubled spot, none on a stake of 0, which reads "0".
  Respond(HanhDong::GapDoiDatCuoc, Keys({{27, std::vector<int64_t>{9000, 0, 0, 0, 7}},
                                         {29, std::vector<uint8_t>{0, 4}},
                                         {28, std::vector<int64_t>{2000, 0}},
                                         {6, int64_t{40}}}));
  // The number of added chips is random. Three were on the spot and one to four arrive, so the
  // total has to be checked as the range 4 to 7.
  EXPECT_GE(ShownChips(B::Banker), 4);
  EXPECT_LE(ShownChips(B::Banker), 7);
  EXPECT_EQ(ShownChips(B::PlayerPair), 0);
  EXPECT_EQ(Spot(B::PlayerPair).LblTienDat->text(), "0");
  EXPECT_EQ(Spot(B::Banker).LblTienDat->text(), Money(2000));
  EXPECT_EQ(Spot(B::PlayerPair).LblSoGold->text(), Money(7));
  // Refused: nothing changes.
  Respond(HanhDong::GapDoiDatCuoc, Keys({{27, std::vector<int64_t>{1, 1, 1, 1, 1}}}), -1);
  // This refusal comes as the response's return code of -1 and not as a code among the parameters.
  // The pots of 1 in the same message must not reach the labels.
  EXPECT_EQ(Banner(), Text("tiendatkhongdu"));
  EXPECT_EQ(Spot(B::Banker).LblSoGold->text(), Money(9000));
  // Reset and Double without stakes send nothing.
  t.ClickDatLai();
  t.ClickGapDoi();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DatLaiCuoc)) + CountSent(Cmd(HanhDong::GapDoiDatCuoc)), 0);
  EXPECT_EQ(Banner(), Text("datcuoctruoc"));
}

// Reads the history road as the player sees it, one sprite name per marker in order. A marker
// without a child or a sprite becomes a question mark, so a broken marker fails the comparison and
// does not shorten the list.
std::vector<std::string> Road(Game_Baccarat& t) {
  std::vector<std::string> out;
  for (Object* marker : t.GridLichSu->children()) {
    const auto children = marker->children();
    auto* sprite =
        children.empty() ? nullptr : children.front()->GetComponent<platform::ui::Sprite>();
    out.push_back(sprite ? sprite->sprite_name() : "?");
  }
  return out;
}

TEST_F(BaccaratTest, TheJoinRoadKeepsEveryResultAndCountsTheMainSpots) {
  // Result 3 is not one of the three main spots: it keeps its place in the restored road as a
  // marker with an empty picture, but no counter includes it. The remaining results are 0, 1, 2
  // and 1, hence Player 2, Banker 1 and Tie 1.
  JoinBc(2, Keys({{Key(K::LichSuBanChoi), std::vector<uint8_t>{0, 1, 2, 3, 1}}}));
  Game_Baccarat& t = bc();
  EXPECT_EQ(Road(t), (std::vector<std::string>{"iconlsbanker", "iconlsplayer", "iconlstie", "",
                                               "iconlsplayer"}));
  EXPECT_EQ(t.LblSoVanPlayer->text(), "2");
  EXPECT_EQ(t.LblSoVanBanker->text(), "1");
  EXPECT_EQ(t.LblSoVanTie->text(), "1");
  // A join road longer than the appended cap keeps every element.
  JoinBc(2, Keys({{Key(K::LichSuBanChoi), std::vector<uint8_t>(60, 2)}}));
  EXPECT_EQ(Road(bc()).size(), 60u);
  JoinBc(2, Keys({{Key(K::LichSuBanChoi), std::vector<uint8_t>{}}}));
  EXPECT_TRUE(Road(bc()).empty());
  EXPECT_EQ(bc().LblSoVanTie->text(), "0");
}

// Appends against a naive list model over random results: at most 48 markers once appended,
// the oldest going first, and counts that never fall.
TEST_F(BaccaratTest, AppendsMatchANaiveRoadModelOverRandomResults) {
  JoinBc(2, Keys({{Key(K::LichSuBanChoi), std::vector<uint8_t>{0, 1, 2, 1, 0}}}));
  Game_Baccarat& t = bc();
  std::vector<std::string> model = Road(t);
  // The counts of the restored road 0, 1, 2, 1, 0. They are tracked apart from the markers because
  // dropping the oldest marker must not lower a total.
  std::array<int, 3> counts{2, 2, 1};  // Banker, Player, Tie
  // The fixed seed makes the sequence the same on every run, so a failure reported at index i can
  // be repeated.
  std::mt19937 gen(61);
  for (int i = 0; i < 150; ++i) {
    // Values 3 and 4 are drawn on purpose. An append with either must add no marker and change no
    // counter, unlike the join, which keeps a marker for them.
    const int64_t result = static_cast<int64_t>(gen() % 5);
    t.ThemLichSuVanChoi(result);
    if (result < 3) {
      // The oldest marker leaves before the new one is added, so the road goes from 48 to 47 and
      // back to 48. A joined road may be longer than that, but this one starts with five.
      if (model.size() >= 48) model.erase(model.begin());
      model.emplace_back(AnhLichSuBaccarat(result));
      ++counts[static_cast<size_t>(result)];
    }
    tw.Step(0.02);
    ASSERT_EQ(Road(t), model) << i;
    ASSERT_EQ(t.LblSoVanBanker->text(), std::to_string(counts[0]));
    ASSERT_EQ(t.LblSoVanPlayer->text(), std::to_string(counts[1]));
    ASSERT_EQ(t.LblSoVanTie->text(), std::to_string(counts[2]));
  }
  EXPECT_EQ(model.size(), 48u);
}

TEST_F(BaccaratTest, ALeavingPlayersSeatBecomesTheInviteSeatOnlyWhenNoneShowsIt) {
  struct Case {
    TrangThaiNguoiChoi mine;
    bool invite_shown;
    TrangThaiNguoiChoi freed;
  };
  // ViTriMoiChoi decides what a freed seat turns into: empty if some seat already shows the
  // invite, the invite itself if none does, and the watching state when the user has no seat.
  for (const Case& c : {Case{TrangThaiNguoiChoi::NgoiCho, true, TrangThaiNguoiChoi::TrongKhong},
                        Case{TrangThaiNguoiChoi::NgoiCho, false, TrangThaiNguoiChoi::MoiChoi},
                        Case{TrangThaiNguoiChoi::DungXem, false, TrangThaiNguoiChoi::DungXem}}) {
    SCOPED_TRACE(testing::Message() << int(c.mine) << c.invite_shown);
    JoinBc(4, {}, c.mine);
    Game_Baccarat& t = bc();
    // The join may have put the invite on an empty seat by itself. Hiding it everywhere first,
    // then showing exactly one where the row asks for it, makes each row start from a known state.
    for (const auto& s : t.GetListPlayer()) {
      if (s->Uid == -1 && s->goMoiChoi) s->goMoiChoi->SetActive(false);
    }
    if (c.invite_shown) {
      for (const auto& s : t.GetListPlayer()) {
        if (s->Uid == -1 && s->goMoiChoi) {
          s->goMoiChoi->SetActive(true);
          break;
        }
      }
    }
    EXPECT_EQ(t.ViTriMoiChoi(), c.freed);
    auto* leaving = t.Ghe(202);
    ASSERT_TRUE(leaving);
    Event(HanhDong::ThoatBanChoi, Keys({{1, int32_t{202}}, {2, int32_t{7}}}));
    // The event brings the new total of 7 people, one more than the six seats, so the label reads
    // 1. Unlike an arrival, a departure also stores the total in SoNguoiTrongBan.
    EXPECT_EQ(t.LblTongSoNguoiChoi->text(), "1");
    EXPECT_EQ(t.SoNguoiTrongBan, 7);
    EXPECT_EQ(std::count(t.ListUid.begin(), t.ListUid.end(), 202), 0);
    EXPECT_EQ(Shown(t.BtnNgoiXuong), c.mine == TrangThaiNguoiChoi::DungXem);
  }
  // An id no seat holds: the count and the buttons only; 30 hides both buttons.
  Event(HanhDong::ThoatBanChoi, Keys({{1, int32_t{999}}, {2, int32_t{30}}}));
  EXPECT_EQ(bc().LblTongSoNguoiChoi->text(), "24");
  EXPECT_FALSE(Shown(bc().BtnNgoiXuong));
  EXPECT_FALSE(Shown(bc().BtnMoiChoi));
}

TEST_F(BaccaratTest, TheUserStandsUpToWatchAndLeavesToTheTableList) {
  JoinBc(3, Keys({{4, uint8_t{0}}, {Key(K::VongChoi), uint8_t{1}}}));
  Game_Baccarat& t = bc();
  ASSERT_TRUE(Betting());
  // The two leave buttons start in the opposite of the expected end state, so the checks below
  // prove that standing up swaps them.
  Hien(hud().btnHuyDKThoat, true);
  Hien(hud().btnThoatNgay, false);
  auto* mine = t.Ghe(kUser);
  // Moves the seat away from its place, so that finding it at (-250, -260) afterwards shows that
  // standing up puts it back.
  mine->object().set_local_position({0, 0, 0});
  Event(HanhDong::DungLen, Keys({{1, kUser}, {2, int32_t{3}}}));
  EXPECT_EQ(mine->object().local_position(), (Vec3{-250, -260, 0}));
  EXPECT_EQ(Banner(), Text("bandahettienchoi"));
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TrangThaiNguoiChoi::DungXem);
  EXPECT_TRUE(core::UserInfor::getInst().DaTungNgoi);
  // The table is still in its betting phase, as checked at the start. The controls close because
  // the user lost the seat and not because betting ended.
  EXPECT_TRUE(NoControl());
  EXPECT_TRUE(Shown(t.BtnNgoiXuong));
  EXPECT_FALSE(Shown(t.BtnMoiChoi));
  EXPECT_FALSE(Shown(hud().btnHuyDKThoat));
  EXPECT_TRUE(Shown(hud().btnThoatNgay));
  // Another player stands up: their seat empties.
  Event(HanhDong::DungLen, Keys({{1, int32_t{201}}, {2, int32_t{3}}}));
  EXPECT_EQ(t.Ghe(201), nullptr);
  // The user's leave: the count first, then back to the list and the screen is gone.
  Event(HanhDong::ThoatBanChoi, Keys({{1, kUser}, {2, int32_t{8}}}));
  // Leaving runs over time, and after it the board is destroyed. The references t and mine must
  // not be used past this step, so the checks go through the lobby and the scene.
  tw.Step(8);
  EXPECT_EQ(lobby().CurrentBoard(), nullptr);
  EXPECT_EQ(Find("Scene_Main/Camera/Game_Baccarat"), nullptr);
}

// Nothing of the table covers a seat's avatar, name or balance with a full table betting.
TEST_F(BaccaratTest, NothingCoversASeatWhileBetting) {
  // Fills the table as far as it goes: six seats, the 48 markers an appended road may reach, all
  // five pots and ratios, and open controls. An overlap that shows up only with some of these
  // would otherwise be missed.
  JoinBc(6, Keys({{4, uint8_t{0}},
                  {Key(K::VongChoi), uint8_t{1}},
                  {Key(K::LichSuBanChoi), std::vector<uint8_t>(48, 1)},
                  {Key(K::MangGoldDatCua), std::vector<int64_t>{5000, 4000, 300, 200, 100}},
                  {Key(K::DSCuaNguoiChoiDatCuoc), std::vector<uint8_t>{0}},
                  {Key(K::MangGoldNCDatCua), std::vector<int64_t>{1000}},
                  {Key(K::DSCua), std::vector<uint8_t>{0, 1, 2, 3, 4}},
                  {Key(K::TiLeAn), std::vector<float>{0.95f, 1, 8, 11, 11}}}));
  table::testing::LayoutCheck layout(tw.world(), {Find("Scene_Main/Camera/Game_Baccarat"),
                                                  Find("Scene_Main/Camera/BanChoi_TongQuan")});
  // The seat's light counts as part of the seat here, so the layout check does not report it for
  // covering the avatar it belongs to.
  layout.seat_parts.push_back("winLight");
  const std::vector<std::string> overlaps = layout.Overlaps();
  EXPECT_TRUE(overlaps.empty()) << table::testing::LayoutCheck::Report(overlaps);
}

// --- The deal and the result ---

using KQ = net::ThamSoKQBaccarat;
// The result message has its own enum, so the overload chosen by argument type keeps the two sets
// of keys apart although both end up as plain bytes.
constexpr uint8_t Key(KQ k) { return static_cast<uint8_t>(k); }

// Adds what the timed tests need: a sound manager whose clips are recorded, deals and results
// handed straight to the dispatcher, and access to cards and chips by position. A test then steps
// the clock to just before or just after a moment and looks at the table.
class BaccaratRoundTest : public BaccaratTest {
 protected:
  // The base constructor has already run, so the world exists. The template must be registered
  // before Instantiate can find it by name.
  BaccaratRoundTest() {
    core::RegisterSoundsManagerTemplate(tw->resources());
    tw->Instantiate("Sounds_Manager");
  }
  // The recording keeps growing for the whole test, so callers take the count before an action and
  // compare the difference. Matching by prefix counts all clips whose names start alike as one
  // sound.
  int Played(std::string_view prefix) {
    int n = 0;
    for (const auto& c : platform::audio::Audio::Of(tw.world()).recording()->played_clips()) {
      n += std::string_view(c).substr(0, prefix.size()) == prefix;
    }
    return n;
  }
  // Handed to the dispatcher at once, so that the sequences' clocks start at the call.
  void EventNow(HanhDong tag, ParameterTable p) {
    // The dispatcher picks the handler by the command under key 0, so it is written here for every
    // event, replacing anything a caller may have put there.
    p.Set(0, Cmd(tag));
    net::Parser_DataRecive::parse(table::EventData{200, std::move(p)});
  }
  // Banker's list comes first in the message although Player's cards land first. The points are
  // passed separately because the table shows the server's numbers and does not add up the cards.
  void Deal(std::vector<int32_t> banker, std::vector<int32_t> player, int32_t banker_points,
            int32_t player_points) {
    EventNow(HanhDong::ChiaBai, Keys({{1, std::move(banker)},
                                      {2, std::move(player)},
                                      {5, banker_points},
                                      {6, player_points}}));
  }
  // Ids, wins and balances are parallel lists, and a test may pass them with unequal lengths on
  // purpose. Winners and refunds are JSON texts: an array of records, each with a spot in CuaKq
  // and its player ids in DsIdThangCua.
  void End(std::vector<uint8_t> won, std::vector<uint8_t> lost, std::string winners,
           std::string refunds, std::vector<int32_t> ids, std::vector<int64_t> wins,
           std::vector<int64_t> balances) {
    EventNow(HanhDong::KetThucVanDau, Keys({{Key(KQ::KetQua), std::move(won)},
                                            {Key(KQ::CuaThua), std::move(lost)},
                                            {Key(KQ::DSKetQuaThang), std::move(winners)},
                                            {Key(KQ::DSTraCua), std::move(refunds)},
                                            {Key(KQ::DSIDNguoiChoi), std::move(ids)},
                                            {Key(KQ::TienThang), std::move(wins)},
                                            {Key(KQ::TaiKhoanNC), std::move(balances)}}));
  }
  table::ItemLaBai& Card(bool player, size_t i) {
    return *(player ? bc().ListLaBaiPlayers : bc().ListLaBaiBankers)[i];
  }
  static std::string Face(table::ItemLaBai& card) { return card.Background->sprite_name(); }
  // Where a chip of a pool lies and whether it is shown.
  Vec3 At(B b, size_t i) { return Pool(b).DanhSach.at(i)->local_position(); }
  bool On(B b, size_t i) { return Pool(b).DanhSach.at(i)->active_self(); }
  Vec3 SeatAt(int32_t uid) { return bc().Ghe(uid)->object().local_position(); }
};

TEST_F(BaccaratRoundTest, AFirstDealLandsFourCardsOnTheirClockWithBothPoints) {
  JoinBc(3, Keys({{4, uint8_t{0}}, {Key(K::VongChoi), uint8_t{1}}}));
  ASSERT_TRUE(Betting());
  const int clips = Played("ChiaBai");
  // A card number divided by 4 gives the rank counted from 2, and the remainder gives the suit in
  // the order bich, chuon, ro, co. So 21 is 5 rest 1, the 7_chuon, and 38 is 9 rest 2, the j_ro.
  // Number 51 is 12 rest 3, the ace 1_co.
  Deal({38, 51}, {0, 21}, 1, 9);
  EXPECT_TRUE(NoControl());
  // Landing order and slots: Player first and second, then Banker's.
  struct Landing {
    double at;
    bool player;
    size_t card;
    Vec3 slot;
    const char* face;
  };
  const Landing landings[4] = {{0.3, true, 0, {-190, 125, 0}, "2_bich"},
                               {0.6, true, 1, {-150, 125, 0}, "7_chuon"},
                               {0.9, false, 0, {150, 125, 0}, "j_ro"},
                               {1.2, false, 1, {190, 125, 0}, "1_co"}};
  double now = 0;
  for (const Landing& l : landings) {
    SCOPED_TRACE(l.at);
    // Stops 0.05 s before the landing, when the card must still be closed and on its way. The next
    // step of 0.3 s covers those 0.05 s and the 0.2 s turn. It ends at 0.55 s for the first card,
    // exactly where the check of the second begins.
    tw.Step(l.at - 0.05 - now);
    now = l.at - 0.05;
    table::ItemLaBai& card = Card(l.player, l.card);
    EXPECT_FALSE(card.Opened);
    EXPECT_NE(card.object().local_position(), l.slot);
    tw.Step(0.3);  // landed, turned over in 0.2 s
    now += 0.3;
    EXPECT_EQ(card.object().local_position(), l.slot);
    EXPECT_TRUE(card.Opened);
    EXPECT_EQ(Face(card), l.face);
    EXPECT_NEAR(card.object().local_scale().x, 0.8f, 1e-3);
    EXPECT_NEAR(card.object().local_euler_angles().z, 0, 1e-3);
  }
  // One clip per card. The two empty third slots add none and stay hidden, and the sequence has
  // ended by itself.
  EXPECT_EQ(Played("ChiaBai") - clips, 4);
  EXPECT_EQ(bc().LblDiemPlayer->text(), "9");
  EXPECT_EQ(bc().LblDiemBanker->text(), "1");
  EXPECT_FALSE(Shown(bc().ListLaBaiPlayers[2]));
  EXPECT_FALSE(bc().HieuUngChiaBaiDangChay.running());
}

TEST_F(BaccaratRoundTest, AThirdPlayerCardFliesTurnedToItsSlotAndTakesTheNewPoints) {
  JoinBc(3);
  // The cards 2 and 7 would make 9, but the message says 4. The label must follow the message, and
  // the different number makes the change to 6 visible later.
  Deal({38, 51}, {0, 21}, 1, 4);
  tw.Step(1.5);
  const int clips = Played("ChiaBai");
  // An empty Banker list with one Player card is a third draw for Player alone. It goes into slot
  // 2 and the first two cards stay where they are.
  Deal({}, {17}, 1, 6);
  tw.Step(0.2);
  EXPECT_EQ(bc().LblDiemPlayer->text(), "4");  // not before it lands
  tw.Step(0.3);
  table::ItemLaBai& third = Card(true, 2);
  EXPECT_EQ(third.object().local_position(), (Vec3{-265, 115, 0}));
  // The third card lies across the others, turned by 90 degrees. Its world angle is read so that a
  // turn inherited from a parent is included.
  EXPECT_NEAR(third.object().euler_angles().z, 90, 1e-2);
  EXPECT_EQ(Face(third), "6_chuon");
  EXPECT_EQ(bc().LblDiemPlayer->text(), "6");
  EXPECT_EQ(bc().LblDiemBanker->text(), "1");
  EXPECT_FALSE(Shown(bc().ListLaBaiBankers[2]));
  EXPECT_EQ(Played("ChiaBai"), clips);  // third cards fly in silence
  // Both lists empty: nothing changes.
  Deal({}, {}, 3, 3);
  tw.Step(0.5);
  EXPECT_EQ(bc().LblDiemPlayer->text(), "6");
  EXPECT_FALSE(Shown(bc().ListLaBaiBankers[2]));
}

TEST_F(BaccaratRoundTest, CardNumbersOfNoCardLandShowingTheirBack) {
  JoinBc(3);
  platform::ScopedLogCapture log;
  // 52, -1 and 1000 lie outside the pack, while 3 is a real card dealt in the same message. It
  // shows that one bad number spoils only its own card.
  Deal({52, 3}, {-1, 1000}, 0, 0);
  tw.Step(1.6);
  EXPECT_EQ(Face(Card(true, 0)), table::ItemLaBai::kBack);
  EXPECT_EQ(Face(Card(true, 1)), table::ItemLaBai::kBack);
  EXPECT_EQ(Face(Card(false, 0)), table::ItemLaBai::kBack);
  EXPECT_EQ(Face(Card(false, 1)), "2_co");
  // The card counts as opened although its back is showing, so the deal still runs to its end and
  // the points appear.
  EXPECT_TRUE(Card(true, 1).Opened);
  EXPECT_TRUE(Shown(bc().LblDiemBanker));
  EXPECT_TRUE(log.Contains("", "outside 0..51"));
}

TEST_F(BaccaratRoundTest, AnEndHalfASecondIntoTheDealStopsItAndClearsTheCardsAtTheEnd) {
  JoinBc(3);
  Deal({38, 51}, {0, 21}, 1, 9);
  // At 0.5 s Player's first card has landed at 0.3 s, the second is in flight and due at 0.6 s,
  // and Banker's two have not started. Stopping the deal treats these three stages differently.
  tw.Step(0.5);
  End({0}, {1}, "[]", "[]", {}, {}, {});
  EXPECT_FALSE(bc().HieuUngChiaBaiDangChay.running());
  EXPECT_FALSE(Shown(bc().DonghoDemNgc));
  EXPECT_TRUE(Shown(Spot(B::Banker).Hl));  // lit at once
  EXPECT_TRUE(Shown(Spot(B::Banker).Win));
  tw.Step(0.3);  // the second card started before the end lands all the same
  EXPECT_TRUE(Card(true, 1).Opened);
  EXPECT_EQ(bc().LblDiemPlayer->text(), "9");
  // Now 1.8 s after the deal, well past the 0.9 s and 1.2 s at which Banker's cards would have
  // landed. That they are still hidden proves the sequence stopped for good.
  tw.Step(1.0);
  EXPECT_FALSE(Shown(bc().ListLaBaiBankers[0]));
  EXPECT_FALSE(Shown(bc().ListLaBaiBankers[1]));
  EXPECT_FALSE(Shown(bc().LblDiemBanker));
  tw.Step(5.3);  // 6.6 s into the result
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Shown(bc().ListLaBaiPlayers[i]));
  EXPECT_FALSE(Shown(bc().LblDiemPlayer));
  EXPECT_FALSE(Shown(Spot(B::Banker).Win));
  EXPECT_FALSE(bc().HieuUngKetQua.running());
}

// Seven chips on Banker, won by 201, 202 and a player without a seat: shares of 3, 3 and 1, each
// spot chip with the dealer's chip of the same position (from Player, the first losing spot).
TEST_F(BaccaratRoundTest, TheResultCollectsPaysSharesSettlesAndClearsOnItsClock) {
  JoinBc(4);
  OpenBetting();
  Game_Baccarat& t = bc();
  const char* faces[3] = {"Chip6", "Chip5", "Chip9"};
  // Chips 2 and 5 are worth 10000 and the rest 1000, so the pictures form a pattern. The dealer's
  // seven chips can then be checked to copy each Banker chip by position and not just by number.
  for (int i = 0; i < 7; ++i) BetEvent(201 + i % 2, B::Banker, i % 3 == 2 ? 10000 : 1000, 1000);
  for (int i = 0; i < 2; ++i) BetEvent(203, B::Player, 1000, 2000);
  tw.Step(0.5);
  // An unlikely starting balance, so that the 90000 seen after the settling step can only come
  // from the result message.
  core::UserInfor::getInst().SoTien = 1;
  const int road = static_cast<int>(t.GridLichSu->children().size());
  End({0}, {1, 2, 3, 4}, R"([{"CuaKq":0,"DsIdThangCua":[201,202,999]}])", "[]",
      {kUser, 201, 202, 203}, {0, 3000, 2000, -2000}, {90000, 120000, 110000, 7});
  tw.Step(1.05);  // collected to the dealer
  tw.Step(0.5);
  EXPECT_FALSE(On(B::Player, 0));
  // The dealer's point. Losing chips are gathered here and hidden, and the payment later starts
  // from the same pool.
  EXPECT_EQ(At(B::Player, 1), (Vec3{0, 256, 0}));
  tw.Step(0.5);  // 2.05 s: Player's pool pays seven chips onto Banker, in Banker's faces
  // Player held two chips but seven must be paid, one for each chip on Banker, so the losing
  // spot's pool grows from 2 to 7 objects.
  ASSERT_EQ(Pool(B::Player).DanhSach.size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_TRUE(On(B::Player, i));
    EXPECT_EQ(Pool(B::Player).DanhSach[i]->GetComponent<platform::ui::Sprite>()->sprite_name(),
              faces[i % 3 == 2 ? 2 : 0]);
  }
  EXPECT_EQ(t.Ghe(201)->Gold, 5000);  // not yet: the bet event's balance
  tw.Step(2.0);                       // 4.05 s: balances, the road, the shares in flight
  EXPECT_EQ(t.Ghe(201)->Gold, 120000);
  EXPECT_EQ(t.Ghe(203)->Gold, 7);
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 90000);
  EXPECT_EQ(static_cast<int>(t.GridLichSu->children().size()), road + 1);
  EXPECT_EQ(t.LblSoVanBanker->text(), "1");
  EXPECT_TRUE(Shown(t.Ghe(203)->hieuUngTraTien));  // a loss shows its amount
  EXPECT_FALSE(Shown(t.Ghe(201)->winLight));       // no win lights at this table
  tw.Step(0.6);
  // Seven chips among three winners are handed out three at a time, rounded up, and the last
  // winner takes the one left. Id 999 has no seat, so its chip flies to a fixed point at (592,
  // -150).
  const Vec3 to[7] = {SeatAt(201), SeatAt(201), SeatAt(201),       SeatAt(202),
                      SeatAt(202), SeatAt(202), Vec3{592, -150, 0}};
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(At(B::Banker, i), to[i]);
    EXPECT_EQ(At(B::Player, i), to[i]);
    EXPECT_FALSE(On(B::Banker, i));
    EXPECT_FALSE(On(B::Player, i));
  }
  EXPECT_TRUE(Shown(Spot(B::Banker).Win));
  tw.Step(1.9);  // 6.55 s: cleared
  EXPECT_FALSE(Shown(Spot(B::Banker).Win));
  EXPECT_FALSE(Shown(Spot(B::Banker).Hl));
  EXPECT_FALSE(Shown(Spot(B::Banker).LblSoGold));
  // Clearing resets the placement counter but keeps the objects, so the next bet starts again at
  // object 0 of the pool.
  EXPECT_EQ(Pool(B::Banker).DemChip, 0);
  EXPECT_EQ(Pool(B::Player).DanhSach.size(), 7u);  // kept for the next round's bets
}

TEST_F(BaccaratRoundTest, ATieHandsTheBankerAndPlayerStakesBackToTheirOwners) {
  JoinBc(3);
  OpenBetting();
  // Four replies with the same balance: at least the last three show no fall in money, yet each
  // must still place a chip, since four chips are expected on Banker.
  for (int i = 0; i < 4; ++i) OwnBetReply(B::Banker, 1000, 1000, 50000);
  for (int i = 0; i < 3; ++i) BetEvent(201, B::Player, 1000, 1000);
  BetEvent(202, B::Tie, 1000, 1000);
  tw.Step(0.5);
  // Banker and Player appear in neither the won nor the lost list and are handled through the
  // refund text alone. The losing spots are the two pairs, of which the first, BankerPair,
  // supplies the dealer's chip although nobody bet on it.
  End({2}, {3, 4}, R"([{"CuaKq":2,"DsIdThangCua":[202]}])",
      R"([{"CuaKq":0,"DsIdThangCua":[100]},{"CuaKq":1,"DsIdThangCua":[201,999]}])",
      {kUser, 201, 202}, {0, 0, 8000}, {54000, 3000, 9000});
  // 4.6 s is after the shares have landed and before the table is cleared at about 6.5 s, so the
  // chips still lie where they were sent.
  tw.Step(4.6);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(At(B::Banker, i), SeatAt(kUser)) << i;
  // Three Player chips among two: 2 to the seat, 1 to the seatless point.
  EXPECT_EQ(At(B::Player, 0), SeatAt(201));
  EXPECT_EQ(At(B::Player, 1), SeatAt(201));
  EXPECT_EQ(At(B::Player, 2), (Vec3{592, -150, 0}));
  EXPECT_FALSE(On(B::Player, 2));
  // The Tie chip and the dealer's chip from BankerPair go to the winner.
  EXPECT_EQ(At(B::Tie, 0), SeatAt(202));
  EXPECT_EQ(At(B::BankerPair, 0), SeatAt(202));
  EXPECT_EQ(bc().LblSoVanTie->text(), "1");
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 54000);
}

// No losing spots: nothing is paid and no winning chip is handed out; the road and balances
// still follow and the clearing hides the chips left.
TEST_F(BaccaratRoundTest, WinnersWithoutLosingSpotsKeepTheirChipsUntilTheClearing) {
  JoinBc(3);
  OpenBetting();
  for (B b : {B::Tie, B::PlayerPair, B::BankerPair}) BetEvent(201, b, 1000, 1000);
  tw.Step(0.5);
  platform::ScopedLogCapture log;
  // The lost list is empty, so there is no pool to pay from. The last record also has no winners,
  // which must not divide the chips by zero.
  End({2, 4, 3}, {},
      R"([{"CuaKq":2,"DsIdThangCua":[201]},{"CuaKq":4,"DsIdThangCua":[201]},)"
      R"({"CuaKq":3,"DsIdThangCua":[]}])",
      "[]", {201}, {9000}, {99000});
  tw.Step(4.6);
  for (B b : {B::Tie, B::PlayerPair, B::BankerPair}) {
    EXPECT_TRUE(On(b, 0)) << int(b);
    EXPECT_EQ(Pool(b).DanhSach.size(), 1u);
  }
  // Three spots won, but only Tie is a main spot, so only Tie's counter moves.
  EXPECT_EQ(bc().LblSoVanTie->text(), "1");
  EXPECT_EQ(bc().Ghe(201)->Gold, 99000);
  EXPECT_TRUE(log.Contains("", "without a losing spot"));
  tw.Step(2);
  for (B b : {B::Tie, B::PlayerPair, B::BankerPair}) EXPECT_FALSE(On(b, 0)) << int(b);
}

TEST_F(BaccaratRoundTest, TheUsersVoiceFollowsTheWinAndTheEffectAnyAmountButZero) {
  struct Case {
    bool listed;
    int64_t won;
    int thang, thua;
    bool effect;
  };
  // Being listed with a win of 0 still plays the losing sound but shows no amount. A loss shows
  // its amount with the same sound. A user who is not in the list hears and sees nothing, and
  // keeps the balance.
  for (const Case& c : {Case{true, 0, 0, 1, false}, Case{true, -500, 0, 1, true},
                        Case{true, 800, 1, 0, true}, Case{false, 800, 0, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.listed << " " << c.won);
    JoinBc(3);
    core::UserInfor::getInst().SoTien = 4321;
    const int thang = Played("Thang"), thua = Played("Thua");
    // Player 201 comes first, so the user's entry, when present, is at index 1. Code that read the
    // first entry for the user would give the wrong sound and balance.
    std::vector<int32_t> ids{201};
    std::vector<int64_t> wins{0}, balances{1};
    if (c.listed) {
      ids.push_back(kUser);
      wins.push_back(c.won);
      balances.push_back(7777);
    }
    End({1}, {0}, "[]", "[]", ids, wins, balances);
    tw.Step(4.1);
    EXPECT_EQ(Played("Thang") - thang, c.thang);
    EXPECT_EQ(Played("Thua") - thua, c.thua);
    EXPECT_EQ(Shown(bc().Ghe(kUser)->hieuUngTraTien), c.effect);
    EXPECT_EQ(core::UserInfor::getInst().SoTien, c.listed ? 7777 : 4321);
  }
}

TEST_F(BaccaratRoundTest, ResultTextsThatDoNotParseAndUnequalListsStillSettleAndClear) {
  JoinBc(3);
  OpenBetting();
  BetEvent(201, B::Banker, 1000, 1000);
  BetEvent(202, B::Player, 1000, 1000);
  tw.Step(0.5);
  platform::ScopedLogCapture log;
  // Three ids and three balances come with only two wins, so just the first two entries are whole.
  // The user's entry has a balance of 1 but no win and must be skipped as a unit.
  End({0}, {1}, "[{bad", "not json", {201, 202, kUser}, {500, -500}, {6000, 4000, 1});
  tw.Step(4.6);
  EXPECT_TRUE(log.Contains("", "do not parse"));
  EXPECT_TRUE(log.Contains("", "unequal length"));
  EXPECT_TRUE(On(B::Banker, 0));  // no records: nothing paid or handed out
  EXPECT_EQ(bc().Ghe(201)->Gold, 6000);
  EXPECT_EQ(bc().Ghe(202)->Gold, 4000);
  EXPECT_NE(core::UserInfor::getInst().SoTien, 1);  // the user's entry was not whole
  // The road comes from the list of winning spots and not from the JSON text, so an unreadable
  // text does not cost the round its marker.
  EXPECT_EQ(bc().LblSoVanBanker->text(), "1");
  tw.Step(2);
  EXPECT_FALSE(On(B::Banker, 0));
  EXPECT_EQ(Pool(B::Banker).DemChip, 0);
  // An end with no keys at all runs to the clearing too.
  Event(HanhDong::KetThucVanDau, {});
  tw.Step(7);
  EXPECT_FALSE(bc().HieuUngKetQua.running());
}

TEST_F(BaccaratRoundTest, TheNewRoundCountdownStopsARunningResult) {
  JoinBc(3);
  OpenBetting();
  BetEvent(201, B::Banker, 1000, 1000);
  End({0}, {1}, R"([{"CuaKq":0,"DsIdThangCua":[201]}])", "[]", {201}, {900}, {5555});
  // 2.5 s lies between the payment at about 2 s and the settling at about 4 s, so the countdown
  // interrupts a result whose balances are still to come.
  tw.Step(2.5);
  Event(HanhDong::DemNguocVaoVanMoi, Keys({{1, int32_t{5}}}));
  EXPECT_FALSE(bc().HieuUngKetQua.running());
  EXPECT_FALSE(Shown(Spot(B::Banker).Win));
  // Brings the clock to 5.5 s after the end, past the moment the balances would have been set.
  tw.Step(3);
  EXPECT_NE(bc().Ghe(201)->Gold, 5555);  // the settling step never ran
}

// Nothing of the table covers a seat's avatar, name or balance, and no chip covers a spot's
// name, ratio, pot or the user's own stake: while everybody bets, at the deal and at the result.
TEST_F(BaccaratRoundTest, NothingCoversASeatOrASpotsCaptionsFromTheBetsToTheResult) {
  JoinBc(6, Keys({{4, uint8_t{0}},
                  {Key(K::VongChoi), uint8_t{1}},
                  {Key(K::LichSuBanChoi), std::vector<uint8_t>(48, 0)},
                  {Key(K::DSCua), std::vector<uint8_t>{0, 1, 2, 3, 4}},
                  {Key(K::TiLeAn), std::vector<float>{0.95f, 1, 8, 11, 11}}}));
  // Spreads 60 bets evenly, twelve chips on each of the five spots, so every landing area is well
  // filled. The pots grow up to 60000, which gives the labels realistic widths.
  for (int i = 0; i < 60; ++i) {
    BetEvent(201 + i % 5, static_cast<B>(i % 5), 1000, 1000 * (i + 1));
  }
  // Gives the user a stake on three spots so that their stake labels are on screen too. Each reply
  // lowers the balance a little further, as three bets in a row would.
  OwnBetReply(B::Banker, 2000, 70000, 98000);
  OwnBetReply(B::Tie, 1000, 70000, 97000);
  OwnBetReply(B::PlayerPair, 1000, 70000, 96000);
  tw.Step(0.5);
  // Builds a new check on every call, so each of the three moments is measured as it stands then.
  // The caption names are put together from the spot's name, and the stake labels are listed apart
  // from the other captions.
  auto check = [&] {
    table::testing::LayoutCheck layout(tw.world(), {Find("Scene_Main/Camera/Game_Baccarat"),
                                                    Find("Scene_Main/Camera/BanChoi_TongQuan")});
    layout.seat_parts.push_back("winLight");
    layout.chips = {"Game_Baccarat/ListChipCuoc"};
    for (const char* spot : {"Banker", "Player", "Tie", "BankerPair", "PlayerPair"}) {
      layout.spot_captions.push_back(std::string("Cua/LblTen") + spot);
      layout.spot_captions.push_back(std::string("Cua/LblTiLe") + spot);
      layout.spot_captions.push_back(std::string("Cua/TienCua/LblSoGold") + spot);
      layout.stake_labels.push_back(std::string("Cua/TienCua/LblTienDat") + spot);
    }
    return layout.Overlaps();
  };
  auto betting = check();
  EXPECT_TRUE(betting.empty()) << table::testing::LayoutCheck::Report(betting);
  Deal({38, 51}, {0, 21}, 1, 9);
  tw.Step(1.5);
  // One more card for each side brings both third cards onto the table, the widest the deal can
  // get.
  Deal({7}, {17}, 2, 6);
  tw.Step(0.5);
  auto dealt = check();
  EXPECT_TRUE(dealt.empty()) << table::testing::LayoutCheck::Report(dealt);
  End({0, 3}, {1, 2, 4},
      R"([{"CuaKq":0,"DsIdThangCua":[201,202]},{"CuaKq":3,"DsIdThangCua":[203]}])", "[]",
      {201, 202, 203, 204, 205}, {100, 200, 300, -400, 0}, {1, 2, 3, 4, 5});
  // Just after the settling at about 4 s, when the amounts won and lost are shown at the seats and
  // the shares are still flying.
  tw.Step(4.2);
  auto result = check();
  EXPECT_TRUE(result.empty()) << table::testing::LayoutCheck::Report(result);
}

TEST_F(BaccaratTest,
       ABetLevelWhoseChipsDoNotFitOffersOnlyTheChipsThatDoAndSendsNoStakeOfZeroOrLess) {
  // The shared check drives the table through these four callbacks: join at a bet level, ask
  // whether a chip is shown, stake with it, and list what was sent. Ten times a level above a
  // tenth of the 64-bit maximum does not fit, so such a chip must not be offered.
  bet_rows::ExpectOnlyFittingChipsStake(
      [&](int64_t bet) {
        JoinBc(3, Keys({{7, bet}}));
        OpenBetting();
        // The largest possible balance rules out a refusal for lack of money, so a chip that sends
        // nothing does so because its value does not fit.
        bc().Ghe(kUser)->SetGold(std::numeric_limits<int64_t>::max());
      },
      [&](int32_t chip) { return Shown(bc().BtnCuocx[static_cast<size_t>(chip - 1)]); },
      [&](int32_t chip) {
        // Chips are numbered from 1 here while BtnCuocx starts at 0, hence the minus one in the
        // callback above and none in this call.
        bc().ClickCuoc(chip);
        bc().ClickCuaTie();
      },
      [&] {
        std::vector<int64_t> stakes;
        for (const auto& sent : Sent()) {
          // Other commands, such as the join, are in the same list and are skipped. A bet without
          // an amount counts as 0, so it shows up as a bad stake and is not silently left out.
          if (sent.command() == Cmd(HanhDong::DatCuaXocDia))
            stakes.push_back(sent.parameters.Get<int64_t>(2).value_or(0));
        }
        return stakes;
      });
}

}  // namespace
}  // namespace games::bettables
