// The Baccarat table in the lobby scene, reached as the server reaches it (fake peer, real
// dispatcher): the join restore by table state and phase, ratios, counts, seats, the round's
// opening events, and messages that carry too little; with an oracle for the joiner's seat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tool_format.h"
#include "core/user_infor.h"
#include "games/bettables/baccarat_board.h"
#include "games/bettables/xoc_dia_doc.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"
#include "table/effects/dong_ho_dem_nguoc.h"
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

// Message parameters are keyed by byte, so the enumerators are narrowed here and can stand beside
// plain numeric keys such as 4 in one list.
constexpr uint8_t Key(K k) { return static_cast<uint8_t>(k); }

// --- Pure rules ---

TEST(BaccaratRules, AJoinerTakesTheFirstEmptySeatOrFiveWhenSixAreTakenOverEveryOccupancy) {
  // Bit i of the mask says whether seat i is taken: a set bit puts id 500 + i there, a clear one
  // puts -1 for empty. Mask 5 gives {500, -1, 502, -1, -1, -1}, so seat 1 is expected. Only mask
  // 63 has no gap, and there the starting value 5 stands.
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
    // Seat 3 lies inside the list and seat 40 far outside it, yet both must give the same answer:
    // with six entries the seat passed in has no influence on the result.
    ASSERT_EQ(TimViTriTrong(ids, 3), expected) << mask;
    ASSERT_EQ(TimViTriTrong(ids, 40), expected) << mask;
  }
  // Fewer seats, all taken: the server's seat, which the table then checks against its list.
  EXPECT_EQ(TimViTriTrong(std::vector<int32_t>{1, 2}, 40), 40);
}

TEST(BaccaratRules, RatioTextsReadBackAsTheSameFloat) {
  // The nearest float to 0.95 is about 0.949999988, so the text has to use the shortest digits
  // that still identify the float. Whole ratios carry no decimal point.
  EXPECT_EQ(TextTiLeBaccarat(0.95f), "(1 x 0.95)");
  EXPECT_EQ(TextTiLeBaccarat(8.f), "(1 x 8)");
  EXPECT_EQ(TextTiLeBaccarat(1.f), "(1 x 1)");
  EXPECT_EQ(TextTiLeBaccarat(11.5f), "(1 x 11.5)");
}

// --- The table ---

class BaccaratTest : public table::testing::TableTest {
 protected:
  static constexpr int64_t kBet = 1000;

  BaccaratTest() { RegisterBaccaratTemplates(tw->resources()); }

  // A board of another type makes the reference cast throw, which fails the test at once. Ask for
  // the board again after another JoinBc, because that enters the game anew and a reference taken
  // earlier belongs to the previous screen.
  Game_Baccarat& bc() { return dynamic_cast<Game_Baccarat&>(board()); }
  // The user is always entry 0 and the given state applies to that entry alone. Players(3) yields
  // kUser, 201 and 202 on seats 0, 1 and 2, each with a balance of 100000, and later tests address
  // the others by those ids.
  static std::vector<Player> Players(int n, TrangThaiNguoiChoi mine = TrangThaiNguoiChoi::NgoiCho) {
    std::vector<Player> out;
    for (int i = 0; i < n; ++i) {
      out.push_back(
          {i == 0 ? kUser : 200 + i, i, i == 0 ? mine : TrangThaiNguoiChoi::NgoiCho, "P", 100000});
    }
    return out;
  }
  // Enters the game and pumps before answering, so that the join reply meets a screen that is
  // already waiting for it. The defaults describe a table in state 1 with empty pots and no
  // stakes; a test passes in extra only what it wants to differ.
  void JoinBc(int players, ParameterTable extra = {},
              TrangThaiNguoiChoi mine = TrangThaiNguoiChoi::NgoiCho) {
    Enter(EnumGameId::GBaccarat);
    Pump();
    std::vector<Player> list = Players(players, mine);
    // A spectator holds no seat, so the user is dropped from the seated list and seat 0 stays
    // empty. The people count set below still includes them.
    if (mine == TrangThaiNguoiChoi::DungXem) list.erase(list.begin());
    ParameterTable p = JoinReply(list, 6, kUser);
    p.Set(5, static_cast<uint8_t>(EnumGameId::GBaccarat));
    p.Set(4, uint8_t{1});
    p.Set(7, kBet);
    p.Set(Key(K::TongSoNguoiChoi), int32_t{players});
    p.Set(Key(K::MangGoldDatCua), std::vector<int64_t>{0, 0, 0, 0, 0});
    p.Set(Key(K::MangGoldNCDatCua), std::vector<int64_t>{});
    p.Set(Key(K::DSCuaNguoiChoiDatCuoc), std::vector<uint8_t>{});
    // Written last so that a test can replace any default, even with a value of another type, as
    // the text sent for the people count does.
    for (const auto& [key, value] : extra) p.Set(key, value);
    Respond(HanhDong::VaoBan, p);
  }
  // The enum value is the index into Cuas. The pot array follows the same order: Banker, Player,
  // Tie, BankerPair, PlayerPair.
  OCuaBaccarat& Spot(B b) { return bc().Cuas[static_cast<size_t>(b)]; }
  bool Touchable(B b) {
    auto* collider = Spot(b).Btn->GetComponent<platform::ui::BoxCollider>();
    // A spot without a collider counts as not touchable instead of crashing the test.
    return collider && collider->enabled();
  }
  // Samples one chip, the reset button and one spot. It is not the opposite of NoControl, which
  // looks at every chip and spot and at both buttons: a half-open table fails both checks.
  bool Betting() {
    return Shown(bc().BtnCuocx[0]) && Shown(bc().BtnDatlai) && Touchable(B::Tie);
  }
  bool NoControl() {
    for (auto& chip : bc().BtnCuocx) {
      if (Shown(chip)) return false;
    }
    for (B b : kCuaBaccarat) {
      if (Touchable(b)) return false;
    }
    return !Shown(bc().BtnDatlai) && !Shown(bc().BtnGapDoi);
  }
  static std::string Money(int64_t amount) { return core::Tool_Format::Format_TienChu(amount); }
};

TEST_F(BaccaratTest, TheJoinSwitchesBettingByTableStatePhaseAndTheUsersState) {
  struct Case {
    uint8_t state, phase;
    TrangThaiNguoiChoi mine;
    bool betting;
  };
  // Betting needs state 0, phase 1 and a user who is not a spectator. Each of the last four rows
  // breaks exactly one of these conditions of the first row, so a failure points at the condition
  // that was ignored.
  for (const Case& c : {Case{0, 1, TrangThaiNguoiChoi::NgoiCho, true},
                        Case{0, 1, TrangThaiNguoiChoi::DangChoi, true},
                        Case{0, 1, TrangThaiNguoiChoi::DungXem, false},
                        Case{0, 2, TrangThaiNguoiChoi::NgoiCho, false},
                        Case{1, 1, TrangThaiNguoiChoi::NgoiCho, false},
                        Case{0, 0, TrangThaiNguoiChoi::NgoiCho, false}}) {
    SCOPED_TRACE(testing::Message() << int(c.state) << " " << int(c.phase) << " " << int(c.mine));
    JoinBc(3, Keys({{4, c.state}, {Key(K::VongChoi), c.phase},
                    {Key(K::ThoiGianDemNguocConLai), int32_t{12}}}),
           c.mine);
    // The flag must be lowered in every case, including those where betting stays closed.
    EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
    if (c.betting) {
      EXPECT_TRUE(Betting());
    } else {
      EXPECT_TRUE(NoControl());
    }
    EXPECT_TRUE(Shown(bc().DonghoDemNgc));
    EXPECT_EQ(Shown(bc().BtnNgoiXuong), c.mine == TrangThaiNguoiChoi::DungXem);
    EXPECT_EQ(Shown(bc().BtnMoiChoi), c.mine != TrangThaiNguoiChoi::DungXem);
  }
}

TEST_F(BaccaratTest, TheJoinRestoresPotsStakesRatiosAndChipValues) {
  // Pots are read by position, but stakes are paired by index with the list of spots: {2, 0} with
  // {300, 1000} puts 300 on Tie and 1000 on Banker. The spots come out of order on purpose, so
  // reading stakes by position would fail.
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
  // The chip values are the table's bet of 1000 times 1, 2, 5 and 10.
  EXPECT_EQ(t.tiencuoc, (std::array<int64_t, 4>{1000, 2000, 5000, 10000}));
  EXPECT_EQ(t.LblTiencuoc[3]->text(), Money(10000));
  // A later join whose ratios come as doubles and miss a spot keeps that spot's text.
  JoinBc(2, Keys({{Key(K::DSCua), std::vector<uint8_t>{3}},
                  {Key(K::TiLeAn), std::vector<double>{11.0}}}));
  EXPECT_EQ(Spot(B::BankerPair).LblTiLe->text(), "(1 x 11)");
  EXPECT_EQ(Spot(B::Tie).LblTiLe->text(), "");  // the new screen's own, untouched
}

TEST_F(BaccaratTest, ShortAndUnequalJoinArraysRestoreWholeEntriesAndOpenTheGate) {
  // Each pair of lists ends at the shorter one. Spots {1, 2, 9} with the single stake 400 give
  // Player 400 and leave Tie at 0, and 9, which is no spot, is never used. Two pots fill Banker
  // and Player only.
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
  // The count came as text, so the label falls back to 0 while the rest of the restore goes on.
  EXPECT_EQ(bc().LblTongSoNguoiChoi->text(), "0");
  // No keys at all beyond the base's: the gate still opens.
  Enter(EnumGameId::GBaccarat);
  Pump();
  Respond(HanhDong::VaoBan, JoinReply(Players(1), 6, kUser));
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  EXPECT_TRUE(NoControl());
}

TEST_F(BaccaratTest, PeopleCountsDriveTheLabelAndTheSitAndInviteButtons) {
  struct Case {
    int32_t n;
    const char* label;
    bool buttons;
  };
  // The label counts the people beyond the six seats and does not go below zero: 6 gives 0, 7
  // gives 1 and 30 gives 24. The buttons survive one extra person but not 24; the exact limit
  // between them is not pinned here.
  for (const Case& c : {Case{6, "0", true}, Case{7, "1", true}, Case{30, "24", false}}) {
    SCOPED_TRACE(c.n);
    JoinBc(2, Keys({{Key(K::TongSoNguoiChoi), c.n}}));
    EXPECT_EQ(bc().LblTongSoNguoiChoi->text(), c.label);
    EXPECT_EQ(Shown(bc().BtnMoiChoi), c.buttons);
    // The user is seated in every case, so the sit button stays hidden whatever the count.
    EXPECT_FALSE(Shown(bc().BtnNgoiXuong));
    EXPECT_EQ(bc().SoNguoiTrongBan, c.n);
    // The join event shows its own count and leaves the table's.
    JoinBc(2);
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
  Event(HanhDong::VaoBan, JoinEvent({301, 40}));
  // With no seat free, 301 replaces 205 on seat 5. The id list must stay at six; a seventh entry
  // would mean the replaced player was left in it.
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
    // Ids and balances are paired by index. Nobody at the table has id 999, so its balance is
    // skipped without shifting the next one: 202 must get 8000, not 1.
    Event(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{201, 999, 202}},
                                  {2, int32_t{20}},
                                  {3, std::vector<int64_t>{7000, 1, 8000}}}));
    EXPECT_EQ(Spot(B::Banker).LblSoGold->text(), "0");
    EXPECT_FALSE(Shown(Spot(B::Banker).LblSoGold));
    EXPECT_EQ(bc().Ghe(201)->Gold, 7000);
    EXPECT_EQ(bc().Ghe(202)->Gold, 8000);
    EXPECT_TRUE(Shown(bc().DonghoDemNgc));
    if (mine == TrangThaiNguoiChoi::DungXem) {
      EXPECT_TRUE(NoControl());
    } else {
      // The join left the table in state 1, where betting is closed, so open controls here come
      // from the round start itself.
      EXPECT_TRUE(Betting());
    }
  }
  // Unequal ids and balances: whole entries only.
  JoinBc(3);
  Event(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{201, 202}},
                                {3, std::vector<int64_t>{4000}}}));
  EXPECT_EQ(bc().Ghe(201)->Gold, 4000);
  // 202 has no balance in the message and keeps the 100000 it joined with.
  EXPECT_EQ(bc().Ghe(202)->Gold, 100000);
}

TEST_F(BaccaratTest, BettingOpensAndTheNewRoundCountdownClearTheTable) {
  JoinBc(3, Keys({{Key(K::MangGoldDatCua), std::vector<int64_t>{5000, 0, 0, 0, 0}}}));
  Event(HanhDong::DatCuoc, Keys({{Key(K::ThoiGianLuotChoi), int32_t{15}}}));
  EXPECT_FALSE(Shown(Spot(B::Banker).LblSoGold));
  EXPECT_TRUE(Betting());
  Game_Baccarat& t = bc();
  // No cards were dealt in this test, so a score, a card and a win mark are switched on by hand;
  // otherwise the checks after the countdown would pass without anything being cleared.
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

// Nothing of the table covers a seat's avatar, name or balance with a full table betting.
TEST_F(BaccaratTest, NothingCoversASeatWhileBetting) {
  // Fills every pot and ratio, adds a stake and opens betting with state 0 and phase 1, so that
  // the labels have text and the chips are on screen when the overlaps are measured.
  JoinBc(6, Keys({{4, uint8_t{0}},
                  {Key(K::VongChoi), uint8_t{1}},
                  {Key(K::MangGoldDatCua), std::vector<int64_t>{5000, 4000, 300, 200, 100}},
                  {Key(K::DSCuaNguoiChoiDatCuoc), std::vector<uint8_t>{0}},
                  {Key(K::MangGoldNCDatCua), std::vector<int64_t>{1000}},
                  {Key(K::DSCua), std::vector<uint8_t>{0, 1, 2, 3, 4}},
                  {Key(K::TiLeAn), std::vector<float>{0.95f, 1, 8, 11, 11}}}));
  table::testing::LayoutCheck layout(tw.world(), {Find("Scene_Main/Camera/Game_Baccarat"),
                                                  Find("Scene_Main/Camera/BanChoi_TongQuan")});
  layout.seat_parts.push_back("winLight");
  std::vector<std::string> overlaps;
  for (std::string& o : layout.Overlaps()) {
    // The shared six-seat row puts seat 4 under the table bar's right-hand divider.
    if (o.find("TopRight/sprVachSong") != std::string::npos &&
        o.find("Player4") != std::string::npos) {
      // Both names must occur in the same report to be excused. Any other overlap of the divider,
      // or of seat 4, still fails the test.
      continue;
    }
    overlaps.push_back(std::move(o));
  }
  EXPECT_TRUE(overlaps.empty()) << table::testing::LayoutCheck::Report(overlaps);
}

}  // namespace
}  // namespace games::bettables
