// The Bau Cua table in the lobby scene, reached as the server reaches it (fake peer, real
// dispatcher): the join restore, seats and the banker's seat, the round and the shake, bets and
// refusals, the chip pools, take-backs and doubles, the opening's sequence, the history, and
// messages that carry too little; with oracles for the pure rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "games/bettables/baucua/bau_cua_board.h"
#include "games/bettables/shared/bet_level_rows.h"
#include "games/bettables/shared/bet_messages.h"
#include "games/bettables/shared/lich_su.h"
#include "games/bettables/shared/notice_strip.h"
#include "lobby/notices/popup_tb_xo_xuong.h"
#include "platform/engine/random.h"
#include "platform/localization/localization.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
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
using table::testing::Cmd;
using table::testing::Player;
using K = net::ThamSoBanChoiBauCua;
using Vec3 = platform::engine::Vec3;
using Object = platform::engine::Object;

// ParameterTable is keyed by a byte, so each enum key passes through this cast before it goes into
// a message.
constexpr uint8_t Key(K k) { return static_cast<uint8_t>(k); }
// OwnBetReply and BetEvent in the fixture both build their messages from this one key set, so the
// reply to the user and the event about others carry their figures under the same keys.
constexpr bet_messages::BetKeys kBetKeys = bet_messages::KeysOf(K::TienNCDatCua);
// The lookup result is dereferenced unchecked, so pass only a spot that has a position. The index
// returned is valid for both Cuas and ChipCua, which run in the same order.
size_t At(Cua c) { return *ViTriCuaBauCua(static_cast<int64_t>(c)); }

// --- Pure rules ---

TEST(BauCuaRules, LosingSpotsAreAllSpotsLessTheResultsAsAMultisetOverEveryRoll) {
  // Faces run from 12 to 17, so the three loops cover all 6 x 6 x 6 = 216 ordered rolls, pairs and
  // triples included.
  for (int a = 12; a <= 17; ++a) {
    for (int b = 12; b <= 17; ++b) {
      for (int c = 12; c <= 17; ++c) {
        const std::vector<int64_t> roll{a, b, c};
        std::multiset<int64_t> left;
        for (Cua s : kTatCaCua) left.insert(static_cast<int64_t>(s));
        for (int64_t r : roll) {
          // Erasing through the iterator takes out one entry, where erasing by value would drop
          // every equal one. A result whose entries are used up finds nothing and is skipped, as a
          // repeated face can in a roll like 12, 12, 13.
          if (auto it = left.find(r); it != left.end()) left.erase(it);
        }
        const std::vector<Cua> got = LayCuaThua(roll);
        std::multiset<int64_t> got_set;
        for (Cua s : got) got_set.insert(static_cast<int64_t>(s));
        // Multisets ignore order, so this proves only the contents; the order is checked
        // separately below.
        ASSERT_EQ(got_set, left) << a << b << c;
        // In the collection order.
        ASSERT_TRUE(std::is_sorted(got.begin(), got.end(), [](Cua x, Cua y) {
          auto pos = [](Cua s) {
            return std::find(kTatCaCua.begin(), kTatCaCua.end(), s) - kTatCaCua.begin();
          };
          return pos(x) < pos(y);
        }));
      }
    }
  }
}

TEST(BauCuaRules, AJoinerTakesTheFirstEmptySeatOrEightWhenNineAreTakenOverEveryOccupancy) {
  // Bit i of the mask says whether seat i is taken, so 512 masks cover every occupancy of nine
  // seats. Mask 5 (binary 101) takes seats 0 and 2, and the joiner must get seat 1.
  for (int mask = 0; mask < 512; ++mask) {
    std::vector<GheBauCua> seats;
    // A taken seat holds uid 500 + i; -1 is the uid of an empty one.
    for (int i = 0; i < 9; ++i) seats.push_back({(mask >> i) & 1 ? 500 + i : -1, i});
    // The loop below overrides this unless mask 511 leaves no seat free. Mask 255 also ends at 8,
    // but because seat 8 is then the first empty one.
    int expected = 8;
    for (int i = 0; i < 9; ++i) {
      if (!((mask >> i) & 1)) {
        expected = i;
        break;
      }
    }
    // The server's seat, 3 here, must have no influence while the table has nine seats.
    ASSERT_EQ(TimViTriClient(seats, 3), expected) << mask;
  }
  // A smaller table with every seat taken answers with the server's seat.
  EXPECT_EQ(TimViTriClient(std::vector<GheBauCua>{{1, 0}, {2, 1}}, 40), 40);
}

// Bounds differ by spot and some are uneven, such as -151 against -250, so each corner is written
// out rather than derived from a centre and a size.
TEST(BauCuaRules, ChipsLandOnTheInclusiveBoundsOfTheirSpot) {
  struct Case {
    Cua spot;
    Vec3 lo, hi;
  };
  for (const Case& c :
       {Case{Cua::Bau, {250, 120, 0}, {350, 185, 0}},
        Case{Cua::Cua, {-250, 120, 0}, {-151, 185, 0}}, Case{Cua::Tom, {250, 5, 0}, {350, 69, 0}},
        Case{Cua::Ca, {-250, 5, 0}, {-151, 69, 0}}, Case{Cua::Ga, {-250, -115, 0}, {-151, -46, 0}},
        Case{Cua::Huou, {250, -115, 0}, {350, -46, 0}},
        Case{Cua::XapBa, {-10, -115, 0}, {99, -46, 0}}}) {
    SCOPED_TRACE(static_cast<int>(c.spot));
    // Scripted ends: whole-number axes draw ints, real axes floats, in x then y order.
    platform::engine::Random low, high, random;
    // These values lie far below every range, so the low corner comes out only if a scripted draw
    // is held to its bounds. Two ints and two floats are queued because either axis may draw
    // either kind.
    low.ScriptInts({-100000, -100000});
    low.ScriptFloats({-100000, -100000});
    EXPECT_EQ(DiemRoiChip(static_cast<int64_t>(c.spot), low), c.lo);
    high.ScriptInts({100000, 100000});
    high.ScriptFloats({100000, 100000});
    EXPECT_EQ(DiemRoiChip(static_cast<int64_t>(c.spot), high), c.hi);
    // Scripted draws reach only the corners; 200 free draws check that ordinary points stay inside
    // as well.
    for (int k = 0; k < 200; ++k) {
      const Vec3 p = DiemRoiChip(static_cast<int64_t>(c.spot), random);
      ASSERT_TRUE(p.x >= c.lo.x && p.x <= c.hi.x && p.y >= c.lo.y && p.y <= c.hi.y);
    }
  }
  platform::engine::Random random;
  // XapDoi has no landing area, so it yields the origin and needs no draw scripted.
  EXPECT_EQ(DiemRoiChip(static_cast<int64_t>(Cua::XapDoi), random), (Vec3{0, 0, 0}));
}

TEST(BauCuaRules, ADoubledSpotGetsOneToFourChipsWithTheChancesOfItsDraws) {
  std::array<int, 5> chips_by_count{};
  // Four possible draws taken five times make 4^5 = 1024 sequences, each visited once, so the
  // counts below are exact rather than sampled.
  for (int seq = 0; seq < 1024; ++seq) {
    std::array<int, 5> draws{};
    // The digits of seq in base 4, plus one, are the draws. For example, seq 6 gives 3, 2, 1, 1,
    // 1: 0 < 3 adds a chip, 1 < 2 adds another, 2 < 1 fails, and the spot ends with two.
    for (int i = 0, v = seq; i < 5; ++i, v /= 4) draws[i] = 1 + v % 4;
    int used = 0, added = 0;
    // Five draws are enough, because after four chips no draw of at most 4 can exceed the count. A
    // sixth request would throw from at() instead of reading past the array.
    ThemChipGapDoi([&] { return draws.at(static_cast<size_t>(used++)); },
                   [&] {
                     // A chip only while the count is below the draw just made.
                     ASSERT_LT(added, draws[static_cast<size_t>(used - 1)]);
                     ++added;
                   });
    // The first draw is at least 1 and the count starts at 0, so one chip is certain.
    ASSERT_GE(added, 1);
    ASSERT_LE(added, 4);
    ++chips_by_count[static_cast<size_t>(added)];
  }
  // Of 1024 equally likely sequences: 1/4, 3/8, 9/32 and 3/32.
  EXPECT_EQ(chips_by_count[1], 256);
  // A second chip needs a draw above 1 (3/4) and stopping there needs a draw of 1 or 2 (1/2): 1024
  // x 3/8 = 384. A third needs a draw above 2 and a fourth a draw of 4, which gives the next two
  // counts.
  EXPECT_EQ(chips_by_count[2], 384);
  EXPECT_EQ(chips_by_count[3], 288);
  EXPECT_EQ(chips_by_count[4], 96);
}

// The take-back count over a grid: within 0..shown, 0 for nothing withdrawn or a zero sum, all
// when nothing is left, never falling as more is withdrawn.
TEST(BauCuaRules, TheTakeBackCountStaysInRangeAndGrowsWithTheAmount) {
  for (int32_t shown : {0, 1, 7, 50}) {
    // p is the pot left after the take-back and a is the amount withdrawn, so p + a is the pot
    // before it. The negative p is input no sound message carries, and the result must still stay
    // in range.
    for (int64_t p : {int64_t{-500}, int64_t{0}, int64_t{1}, int64_t{999}, int64_t{100000}}) {
      int32_t last = 0;
      for (int64_t a = -200; a <= 3000; a += 50) {
        const int32_t n = SoChipTraLai(p, a, shown);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, shown);
        // The share is a / (p + a), so a zero sum would divide by zero. The grid reaches that case
        // at p = -500 with a = 500.
        if (a == 0 || p + a == 0) {
          ASSERT_EQ(n, 0);
        }
        if (p == 0 && a > 0) {
          ASSERT_EQ(n, shown);
        }
        // Growth is asked for only where it holds. With p = -500 the raw share falls as a rises:
        // 600 / 100 = 6 at a = 600, but 1000 / 500 = 2 at a = 1000.
        if (a > 0 && p >= 0) {
          ASSERT_GE(n, last) << shown << " " << p << " " << a;
          last = n;
        }
      }
    }
  }
  EXPECT_EQ(SoChipTraLai(100, 50, 50), 17);  // a third of the pot: ceil(50 / 3)
}

// --- The table ---

class BauCuaTest : public table::testing::TableTest {
 protected:
  static constexpr int64_t kBet = 1000;

  // The templates must be in the resources before the first JoinBc enters the table, so they are
  // registered at construction.
  BauCuaTest() { RegisterBauCuaTemplates(tw->resources()); }

  // A cast to a reference throws if the current board is of another type, so a test stops there
  // rather than working on the wrong table.
  BauCuaBoardController& bc() { return dynamic_cast<BauCuaBoardController&>(board()); }
  // A missing banner or label reads as an empty string, so a test that expects a notice fails on
  // the comparison instead of crashing.
  std::string Banner() {
    auto* banner = lobby().panelThongBaoTuTrenXuong_.get();
    return banner && banner->lblContent ? banner->lblContent->text() : "";
  }
  // The user takes seat 0 and the others get uid 200 + i on seat i, so Players(4) holds kUser,
  // 201, 202 and 203. Tests name these uids directly, which makes the numbering part of the
  // contract.
  static std::vector<Player> Players(int n, TrangThaiNguoiChoi mine = TrangThaiNguoiChoi::NgoiCho) {
    std::vector<Player> out;
    for (int i = 0; i < n; ++i) {
      out.push_back(
          {i == 0 ? kUser : 200 + i, i, i == 0 ? mine : TrangThaiNguoiChoi::NgoiCho, "P", 100000});
    }
    return out;
  }
  // Enters the lobby's game and answers with a complete join reply: no banker, no stakes, a bet
  // level of kBet. Tests call it repeatedly within one body to start again from a fresh join.
  void JoinBc(int players, ParameterTable extra = {},
              TrangThaiNguoiChoi mine = TrangThaiNguoiChoi::NgoiCho, int seats = 9) {
    Enter(EnumGameId::GBauCua);
    Pump();
    std::vector<Player> list = Players(players, mine);
    // A spectator holds no seat, so the user's entry, the first one, is dropped; the people count
    // below still includes them.
    if (mine == TrangThaiNguoiChoi::DungXem) list.erase(list.begin());
    ParameterTable p = JoinReply(list, seats, kUser);
    p.Set(5, static_cast<uint8_t>(EnumGameId::GBauCua));
    // Key 4 carries the table state. The default of 1 leaves betting closed, so tests call
    // OpenBetting or pass state 2 in extra.
    p.Set(4, uint8_t{1});
    p.Set(7, kBet);
    p.Set(Key(K::TongSoNguoiChoi), int32_t{players});
    p.Set(Key(K::IdNguoiLamCai), int32_t{-1});
    p.Set(Key(K::MangGoldDatCua), std::vector<int64_t>{});
    p.Set(Key(K::MangGoldNCDatCua), std::vector<int64_t>{});
    p.Set(Key(K::DSCuaNguoiChoiDatCuoc), std::vector<uint8_t>{});
    // Extras are written last, so a key given by a test replaces the default set above.
    for (const auto& [key, value] : extra) p.Set(key, value);
    Respond(HanhDong::VaoBan, p);
  }
  void OpenBetting(int32_t seconds = 15) {
    Event(HanhDong::DatCuoc, Keys({{Key(K::ThoiGianLuotChoi), seconds}}));
  }
  // The pot is the spot's total after the bet, shown as it comes, not an amount to add. Code 0
  // accepts the bet; any other code is a refusal.
  void OwnBetReply(Cua spot, int64_t stake, int64_t pot, int64_t balance, uint8_t code = 0) {
    Respond(HanhDong::DatCuaXocDia, bet_messages::OwnBetReply(kBetKeys, static_cast<uint8_t>(spot),
                                                              stake, pot, balance, code));
  }
  // Carries a bet placed by any uid, seated or not, and again gives the spot's whole pot rather
  // than an increase.
  void BetEvent(int32_t uid, Cua spot, int64_t amount, int64_t pot) {
    Event(HanhDong::DatCuaXocDia,
          bet_messages::BetEvent(kBetKeys, uid, static_cast<uint8_t>(spot), amount, pot));
  }
  std::string Pot(Cua c) { return bc().Cuas[At(c)].lblSoGoldPot->text(); }
  std::string Own(Cua c) { return bc().Cuas[At(c)].lblSoGoldCuoc->text(); }
  // Counts active objects only. The pools keep hidden chips for reuse, so the size of DanhSach can
  // exceed what the player sees.
  int ShownChips(Cua c) {
    int n = 0;
    for (auto& chip : bc().ChipCua[At(c)].DanhSach) n += chip && chip->active_self() ? 1 : 0;
    return n;
  }
  // A spot without a collider counts as untouchable, the same as one whose collider is switched
  // off.
  bool Touchable(Cua c) {
    auto* collider = bc().Cuas[At(c)].btn->GetComponent<platform::ui::BoxCollider>();
    return collider && collider->enabled();
  }
  static std::string Money(int64_t amount) { return core::Tool_Format::Format_TienChu(amount); }
  static std::string Text(const char* key) { return platform::ui::Localize(key); }
};

TEST_F(BauCuaTest, TheJoinRestoresPotsStakesChipValuesAndTheWindowByTableState) {
  struct Case {
    uint8_t state;
    int32_t banker;
    TrangThaiNguoiChoi mine;
    const char* notice;
    bool betting, clock;
  };
  // Betting opens only in state 2, and then neither for a user who banks nor for a spectator. The
  // spectator still gets the notice and the clock, and the clock also runs in state 0, where
  // betting is closed.
  for (const Case& c : {Case{2, -1, TrangThaiNguoiChoi::NgoiCho, "moidatcuoc", true, true},
                        Case{2, kUser, TrangThaiNguoiChoi::NgoiCho, "chovanmoi", false, false},
                        Case{0, -1, TrangThaiNguoiChoi::NgoiCho, "chovanmoi", false, true},
                        Case{3, -1, TrangThaiNguoiChoi::NgoiCho, "chovanmoi", false, false},
                        Case{2, -1, TrangThaiNguoiChoi::DungXem, "moidatcuoc", false, true}}) {
    SCOPED_TRACE(testing::Message() << int(c.state) << " " << c.banker << " " << int(c.mine));
    // Entries pair by index and the lengths differ: four spots, five pots, two stakes. Spot 13
    // comes fourth, so it takes the pot of 100 and has no stake, while the fifth pot, 99, belongs
    // to no spot.
    JoinBc(3,
           Keys({{4, c.state},
                 {Key(K::IdNguoiLamCai), c.banker},
                 {Key(K::ThoiGianDemNguocConLai), int32_t{12}},
                 {Key(K::DSCuaNguoiChoiDatCuoc), std::vector<uint8_t>{14, 19, 18, 13}},
                 {Key(K::MangGoldDatCua), std::vector<int64_t>{5000, 2000, 700, 100, 99}},
                 {Key(K::MangGoldNCDatCua), std::vector<int64_t>{3000, 1000}}}),
           c.mine);
    BauCuaBoardController& t = bc();
    // This flag must drop once the join is handled, or the player would stay locked out of tables.
    EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
    EXPECT_EQ(Pot(Cua::Tom), Money(5000));
    EXPECT_EQ(Pot(Cua::XapBa), Money(2000));
    EXPECT_EQ(Pot(Cua::Cua), Money(100));
    EXPECT_EQ(Own(Cua::Tom), Money(3000));
    EXPECT_EQ(Own(Cua::Cua), "0");  // no stake for it
    // The chip values are the bet level of 1000 times 1, 2, 5 and 10.
    EXPECT_EQ(t.tiencuoc, (std::array<int64_t, 4>{1000, 2000, 5000, 10000}));
    EXPECT_EQ(Banner(), Text(c.notice));
    EXPECT_EQ(Shown(t.btnCuocx[0]), c.betting);
    EXPECT_EQ(Shown(t.btnDatLai), c.betting);
    EXPECT_EQ(Touchable(Cua::Ga), c.betting);
    EXPECT_EQ(Shown(t.donghoDemNgc), c.clock);
    EXPECT_EQ(Shown(t.btnXinLamCai), c.banker == -1 && c.mine != TrangThaiNguoiChoi::DungXem);
  }
}

TEST_F(BauCuaTest, AJoinWithoutStakeKeysRestoresNoneAndStillOpensTheGate) {
  Enter(EnumGameId::GBauCua);
  Pump();
  // The reply is built by hand because JoinBc fills in the very keys this test leaves out.
  ParameterTable p = JoinReply(Players(2), 9, kUser);
  p.Set(4, uint8_t{2});
  // Pots arrive without the list of spots they belong to, so the 5000 cannot be placed and every
  // pot stays at 0.
  p.Set(Key(K::MangGoldDatCua), std::vector<int64_t>{5000});
  // A value of the wrong type must count as no banker, leaving the id at -1.
  p.Set(Key(K::IdNguoiLamCai), std::string("not a number"));
  Respond(HanhDong::VaoBan, p);
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  EXPECT_EQ(Pot(Cua::Bau), "0");
  EXPECT_EQ(bc().IdNguoiLamCai, -1);
}

TEST_F(BauCuaTest, PeopleCountsDriveTheLabelTheSitAndInviteButtons) {
  struct Case {
    int32_t n;
    const char* label;
    bool invite;
  };
  // The label counts the people beyond the nine seats: 9 gives 0, 10 gives 1, 30 gives 21. The
  // invite button is gone at 30 but still there at 10.
  for (const Case& c : {Case{9, "0", true}, Case{10, "1", true}, Case{30, "21", false}}) {
    SCOPED_TRACE(c.n);
    JoinBc(2, Keys({{Key(K::TongSoNguoiChoi), c.n}}));
    EXPECT_EQ(bc().lblTongSoNguoiChoi->text(), c.label);
    EXPECT_EQ(Shown(bc().btnMoiChoi), c.invite);
    // The user is seated in all these cases, so the sit-down button stays hidden whatever the
    // count.
    EXPECT_FALSE(Shown(bc().btnNgoiXuong));
  }
  // Alone with the house banking: no banker button, and no empty seat marked as the banker's,
  // neither by the join nor by a round start of the house.
  JoinBc(1);
  EXPECT_FALSE(Shown(bc().btnXinLamCai));
  Event(HanhDong::BDGame,
        Keys({{Key(K::IdNguoiLamCai), int32_t{-1}}, {Key(K::ThoiGianLuotChoi), int32_t{5}}}));
  // The house's banker id is -1, which is also the uid of an empty seat in TimViTriClient's input.
  // Matching by uid alone would put the mark on seats with nobody in them.
  for (const auto& seat : bc().GetListPlayer())
    EXPECT_FALSE(Shown(seat->iconOwner)) << seat->ViTriClient;
}

TEST_F(BauCuaTest, JoinersLeaversAndTheUserStandingUp) {
  JoinBc(9);
  BauCuaBoardController& t = bc();
  // Nine seats taken: the joiner lands on client seat 8.
  Event(HanhDong::VaoBan, JoinEvent({555, 2, TrangThaiNguoiChoi::NgoiCho, "X", 100}));
  ASSERT_NE(t.Ghe(555), nullptr);
  // The event names server seat 2, but with every seat taken the joiner shows on client seat 8,
  // where player 208 was.
  EXPECT_EQ(t.Ghe(555)->ViTriClient, 8);
  Event(HanhDong::ThoatBanChoi, Keys({{1, int32_t{203}}, {2, int32_t{9}}}));
  EXPECT_EQ(t.Ghe(203), nullptr);
  // A leaver must go from the uid list as well as from the seat, or later lookups would still
  // count them.
  EXPECT_EQ(std::count(t.ListUid.begin(), t.ListUid.end(), 203), 0);
  Event(HanhDong::DungLen, Keys({{1, kUser}, {2, int32_t{8}}}));
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TrangThaiNguoiChoi::DungXem);
  EXPECT_EQ(Banner(), Text("bandahettienchoi"));
  EXPECT_TRUE(Shown(t.btnNgoiXuong));
  EXPECT_FALSE(Touchable(Cua::Bau));
  EXPECT_EQ(t.GetListPlayer()[0]->object().local_position(), (Vec3{-250, -260, 0}));
  // A reset naming the house clears the user's own seat's mark only.
  t.GetListPlayer()[1]->SetOwner(true);
  Event(HanhDong::EarlyWin, Keys({{1, int32_t{-1}}}));
  EXPECT_EQ(Banner(), Text("ngchoithoatresetban"));
  EXPECT_TRUE(Shown(t.GetListPlayer()[1]->iconOwner));
}

TEST_F(BauCuaTest, TheBankerIsMarkedMovedFromEightAndShownAtFiveWithoutASeat) {
  JoinBc(9);
  BauCuaBoardController& t = bc();
  // Every banker change goes through this one message shape; passing -1 hands the bank back to the
  // house.
  auto choose = [&](int32_t banker) {
    Event(HanhDong::ChonNguoiLamCai, Keys({{Key(K::IdNguoiLamCai), banker},
                                           {Key(K::DSTenNguoiChoi), std::string("Cai")},
                                           {Key(K::DSMangTienGold), int64_t{50000}},
                                           {Key(K::DSTrangThaiNguoiChoi), uint8_t{2}}}));
  };
  choose(203);
  EXPECT_TRUE(Shown(t.Ghe(203)->iconOwner));
  // Read before the next change, because afterwards seat 5 shows player 208 and its former
  // occupant can no longer be looked up.
  const int32_t five = t.TimNguoiChoiTheoViTri(5)->Uid;
  choose(208);  // on client seat 8
  ASSERT_NE(t.Ghe(208), nullptr);
  EXPECT_EQ(t.Ghe(208)->ViTriClient, 5);
  EXPECT_EQ(std::count(t.ListUid.begin(), t.ListUid.end(), five), 0);
  // Without a seat: whoever seat 5 showed (read before the seat is refilled) leaves the list
  // once, the banker joins it once.
  const auto before = std::count(t.ListUid.begin(), t.ListUid.end(), 208);
  choose(900);
  ASSERT_NE(t.Ghe(900), nullptr);
  // Compared with the earlier count rather than with zero: only one entry for 208 may go, however
  // many the list held.
  EXPECT_EQ(std::count(t.ListUid.begin(), t.ListUid.end(), 208), before - 1);
  EXPECT_EQ(std::count(t.ListUid.begin(), t.ListUid.end(), 900), 1);
  choose(-1);
  for (const auto& seat : t.GetListPlayer()) EXPECT_FALSE(Shown(seat->iconOwner));
  // The user as banker: no betting controls, and betting does not open for them.
  choose(kUser);
  OpenBetting();
  EXPECT_FALSE(Touchable(Cua::Tom));
  EXPECT_FALSE(Shown(t.btnDatLai));
}

TEST_F(BauCuaTest, ABankerWithoutSeatFiveAtASmallTableIsSkipped) {
  JoinBc(3, {}, TrangThaiNguoiChoi::NgoiCho, 4);
  // With four seats there is no client seat 5 to show the banker on, so neither a seat nor the uid
  // list may change.
  const size_t uids = bc().ListUid.size();
  Event(HanhDong::ChonNguoiLamCai, Keys({{Key(K::IdNguoiLamCai), int32_t{900}}}));
  EXPECT_EQ(bc().Ghe(900), nullptr);
  EXPECT_EQ(bc().ListUid.size(), uids);
}

TEST_F(BauCuaTest, TheShakeLiftsHidesAndSetsDownTheBowl) {
  JoinBc(3);
  BauCuaBoardController& t = bc();
  Object& bowl = t.XocBat->object();
  Event(HanhDong::XocDia, {});
  // Steps add up on one clock, so the samples fall at 1.05, 3.55 and 4.55 s, each just after a
  // movement ends. By the first, the bowl has risen, shrunk to a quarter and been hidden.
  tw.Step(1.05);
  EXPECT_NEAR(bowl.local_position().y, 170, 0.5);
  EXPECT_NEAR(bowl.local_scale().x, 0.25, 0.01);
  EXPECT_FALSE(bowl.active_self());
  tw.Step(2.5);  // 3.55 s
  EXPECT_TRUE(bowl.active_self());
  // The bowl reappears before it is set down, so its resting height and size are read only after
  // another second.
  tw.Step(1.0);  // 4.55 s
  EXPECT_NEAR(bowl.local_position().y, 67, 0.5);
  EXPECT_NEAR(bowl.local_scale().x, 1.5, 0.01);
}

TEST_F(BauCuaTest, BetsSendTheChipLandTheReplyAndTheEventsAndRefusalsShowTheirNotice) {
  JoinBc(3);
  OpenBetting();
  BauCuaBoardController& t = bc();
  t.ClickCuoc(2);
  // Exactly the stake of the second chip, 2000: a balance equal to the stake is still enough.
  t.Ghe(kUser)->SetGold(2 * kBet);
  t.ClickCuaTom();
  auto sent = LastSent(Cmd(HanhDong::DatCuaXocDia));
  ASSERT_TRUE(sent);
  // Raw key numbers pin the message as the server reads it: 32 holds the stake, 24 the spot.
  EXPECT_EQ(sent->parameters.Get<int64_t>(32), 2 * kBet);
  EXPECT_EQ(sent->parameters.Get<uint8_t>(24), 14);
  const int before = CountSent(Cmd(HanhDong::DatCuaXocDia));
  // One unit short is refused on the client, so the count of sent messages must not move and only
  // the notice appears.
  t.Ghe(kUser)->SetGold(2 * kBet - 1);
  t.ClickCuaGa();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DatCuaXocDia)), before);
  EXPECT_EQ(Banner(), Text("tiendatkhongdu"));

  core::UserInfor::getInst().SoTien = 100000;
  OwnBetReply(Cua::Tom, 2000, 7000, 98000);
  EXPECT_EQ(t.TongTienDaCuoc, 2000);
  EXPECT_EQ(Pot(Cua::Tom), Money(7000));
  EXPECT_EQ(Own(Cua::Tom), Money(2000));
  ASSERT_EQ(t.ChipCua[At(Cua::Tom)].DanhSach.size(), 1u);
  EXPECT_EQ(
      t.ChipCua[At(Cua::Tom)].DanhSach[0]->GetComponent<platform::ui::Sprite>()->sprite_name(),
      "Chip5");
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 98000);
  // XapDoi: balances only.
  OwnBetReply(Cua::XapDoi, 1000, 1000, 97000);
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 97000);
  EXPECT_EQ(t.TongTienDaCuoc, 2000);

  // An unseated bettor's chip lands on its spot; an odd amount shows as Chip6.
  BetEvent(777, Cua::XapBa, 1234, 5000);
  Object* chip = t.ChipCua[At(Cua::XapBa)].DanhSach.at(0).get();
  EXPECT_EQ(chip->GetComponent<platform::ui::Sprite>()->sprite_name(), "Chip6");
  // Half a second lets the chip finish its flight; its x must then lie within XapBa's landing
  // bounds, -10 to 99.
  tw.Step(0.5);
  EXPECT_GE(chip->local_position().x, -10);
  EXPECT_LE(chip->local_position().x, 99);
  // Another player's bet raises the pot but must leave the user's own stake on that spot alone.
  EXPECT_EQ(Own(Cua::XapBa), "0");

  struct Refusal {
    uint8_t code;
    const char* key;
  };
  // Code 9 lies outside the listed codes and gets the same notice as 2 and 5, so an unfamiliar
  // refusal still tells the player something.
  for (const Refusal& r :
       {Refusal{1, "tiendatkhongdu"}, Refusal{2, "kphaithoigiandatcuoc"},
        Refusal{3, "hetthoigiandattien"}, Refusal{4, "lamcaikdcdatcua"},
        Refusal{5, "kphaithoigiandatcuoc"}, Refusal{9, "kphaithoigiandatcuoc"}}) {
    OwnBetReply(Cua::Ca, 1000, 1000, 1, r.code);
    EXPECT_EQ(Banner(), Text(r.key)) << int(r.code);
  }
  // The refusals carried a pot and a stake of 1000, yet neither may reach the spot or the user's
  // total.
  EXPECT_EQ(Pot(Cua::Ca), "0");
  EXPECT_EQ(t.TongTienDaCuoc, 2000);
}

TEST_F(BauCuaTest, ATapOrAReplyWithoutTheUsersSeatSendsNothingAndStillSetsTheLabels) {
  // State 2 means betting is open, so the missing seat is what keeps the tap from sending.
  JoinBc(3, Keys({{4, uint8_t{2}}}), TrangThaiNguoiChoi::DungXem);
  BauCuaBoardController& t = bc();
  t.ClickCuaBau();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DatCuaXocDia)), 0);
  // The stake label and the balance must not depend on finding the user's seat, since there is
  // none here.
  OwnBetReply(Cua::Bau, 1000, 1000, 9000);
  EXPECT_EQ(Own(Cua::Bau), Money(1000));
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 9000);
}

// The pools against a naive model: at most 50 objects, placement n takes object n mod 50.
TEST_F(BauCuaTest, ChipPoolsMatchANaiveModelOverRandomPlacementsAndClears) {
  JoinBc(3);
  BauCuaBoardController& t = bc();
  // A fixed seed repeats the same sequence in each run, so a failure can be reproduced.
  std::mt19937 gen(7);
  std::array<int, 7> placed{};
  // The model's objects are kept across clears while the placement counts start again from zero:
  // after a clear, the first chip on a spot must be the first object made for it.
  std::array<std::vector<Object*>, 7> objects;
  for (int step = 0; step < 1500; ++step) {
    const size_t i = gen() % 7;
    // About one step in 97 clears the table, so the pools are checked both while filling and while
    // being reused.
    if (gen() % 97 == 0) {
      t.XoaChipTrenBan();
      placed.fill(0);
      continue;
    }
    Object* chip = t.DatChip(i, "Chip6", {0, 0, 0});
    ASSERT_NE(chip, nullptr);
    const size_t n = static_cast<size_t>(placed[i]++);
    // Below the known size the object is reused; up to 50 a new one is made; from then on
    // placements wrap, so n = 50 takes object 0 again.
    if (n < objects[i].size()) {
      ASSERT_EQ(chip, objects[i][n % 50]);
    } else if (objects[i].size() < 50) {
      objects[i].push_back(chip);
    } else {
      ASSERT_EQ(chip, objects[i][n % 50]);
    }
    ASSERT_LE(t.ChipCua[i].DanhSach.size(), 50u);
    ASSERT_EQ(t.LaySoChipCua(static_cast<int64_t>(kCuaBauCua[i])), std::min(placed[i], 50));
  }
  // XapDoi is answered with the cap of 50 rather than with a count of placed chips.
  EXPECT_EQ(t.LaySoChipCua(static_cast<int64_t>(Cua::XapDoi)), 50);
}

TEST_F(BauCuaTest, TakeBacksAndDoubles) {
  JoinBc(3);
  OpenBetting();
  BauCuaBoardController& t = bc();
  // Six chips from one player, the pot growing from 1000 to 6000, give the take-backs below a
  // known number to work on.
  for (int i = 0; i < 6; ++i) BetEvent(201, Cua::Bau, 1000, 1000 * (i + 1));
  auto reset = [&](int32_t uid, std::vector<uint8_t> spots, std::vector<int64_t> pots,
                   std::vector<int64_t> taken) {
    Event(HanhDong::DatLaiCuoc, Keys({{Key(K::IDNguoiDatCua), uid},
                                      {Key(K::DSCuaNguoiChoiDatCuoc), spots},
                                      {Key(K::MangGoldDatCua), pots},
                                      {Key(K::MangGoldNCDatCua), taken},
                                      {Key(K::TaiKhoanNC), int64_t{9000}}}));
    // Withdrawn chips fly off before they are hidden, so the count is taken after the flight.
    tw.Step(0.6);
  };
  reset(201, {12, 18}, {0, 5}, {0});  // unequal: the first entry only, nothing withdrawn
  EXPECT_EQ(ShownChips(Cua::Bau), 6);
  // The share is 2000 / (4000 + 2000), so 2 of the 6 shown chips leave and 4 stay.
  reset(201, {12}, {4000}, {2000});  // a quarter of 6 rounds up to 2
  EXPECT_EQ(ShownChips(Cua::Bau), 4);
  EXPECT_EQ(Pot(Cua::Bau), Money(4000));
  // The total and balance are seeded by hand so that a change, or the lack of one, shows in the
  // checks that follow.
  t.TongTienDaCuoc = 3000;
  core::UserInfor::getInst().SoTien = 1;
  reset(kUser + 1, {12}, {0}, {0});  // another player: the user's figures stay
  EXPECT_EQ(t.TongTienDaCuoc, 3000);
  reset(kUser, {12}, {0}, {4000});  // a pot of 0 left: every shown chip goes
  EXPECT_EQ(ShownChips(Cua::Bau), 0);
  // The reply withdraws 4000 from a recorded 3000, and the total ends at 0, not below it.
  EXPECT_EQ(t.TongTienDaCuoc, 0);
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 9000);
  // With nothing staked, both buttons must refuse on the client: no message goes out and the
  // notice asks for a bet first.
  t.ClickDatLai();
  t.ClickGapDoi();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DatLaiCuoc)) + CountSent(Cmd(HanhDong::GapDoiDatCuoc)), 0);
  EXPECT_EQ(Banner(), Text("datcuoctruoc"));

  // A double event moves pots and money only; more pots than spots are cut to seven.
  Event(HanhDong::GapDoiDatCuoc, Keys({{Key(K::IDNguoiDatCua), int32_t{201}},
                                       {Key(K::TaiKhoanNC), int64_t{4444}},
                                       {Key(K::MangGoldDatCua), std::vector<int64_t>(9, 800)}}));
  EXPECT_EQ(Pot(Cua::XapBa), Money(800));
  EXPECT_EQ(t.Ghe(201)->Gold, 4444);
  // Another player's double brings no chip count with it, so no chip may be added to the pools.
  EXPECT_EQ(t.ChipCua[At(Cua::Ca)].DemChip, 0);
  // The reply: a refusal changes nothing; then chip counts from the draws (2 and 1 chips).
  Respond(HanhDong::GapDoiDatCuoc, {}, -1);
  EXPECT_EQ(Banner(), Text("tiendatkhongdu"));
  // Ca: a draw of 3 adds, a face, its landing x and y; a draw of 2 adds again; 1 stops.
  tw->random().ScriptInts({3, 0, -200, 30, 2, 1, -200, 30, 1});
  // Draws follow the order of the spot list, so Ca must stay first to receive the scripted values.
  // It uses all nine; Ga has no stake and Cua's draws are unscripted, which is why Cua's chip
  // count is not checked.
  Respond(HanhDong::GapDoiDatCuoc,
          Keys({{Key(K::DSCuaNguoiChoiDatCuoc), std::vector<uint8_t>{15, 16, 13}},
                {Key(K::MangGoldDatCua), std::vector<int64_t>{4000, 2000, 1}},
                {Key(K::MangGoldNCDatCua), std::vector<int64_t>{2000, 0, 5}},
                {Key(K::TaiKhoanNC), int64_t{70000}}}));
  EXPECT_EQ(t.ChipCua[At(Cua::Ca)].DemChip, 2);
  EXPECT_EQ(t.ChipCua[At(Cua::Ga)].DemChip, 0);  // a stake of 0 adds none
  EXPECT_EQ(Own(Cua::Ga), "0");
  EXPECT_EQ(Own(Cua::Ca), Money(2000));
  EXPECT_EQ(Pot(Cua::Cua), Money(1));
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 70000);
}

TEST_F(BauCuaTest, TheOpeningCollectsPaysSplitsSettlesAndClearsOnItsClock) {
  JoinBc(4);
  OpenBetting();
  BauCuaBoardController& t = bc();
  // Seven chips from three players on a winning spot, and below it three on Ga, which loses, give
  // the opening something to pay and something to collect.
  for (int i = 0; i < 7; ++i) BetEvent(201 + i % 3, Cua::Tom, 1000, 1000);
  for (int i = 0; i < 3; ++i) BetEvent(201, Cua::Ga, 1000, 1000);
  core::UserInfor::getInst().SoTien = 1;
  // Only Tom's record lists winners, and 999 has no seat. Its seven chips split by rounding up: 7
  // / 3 gives 3, then 3, and the last winner gets the 1 left.
  const char* records =
      R"([{"CuaKq":14,"DsIdThangCua":[201,202,999]},{"CuaKq":13,"DsIdThangCua":[]}])";
  // Ids, balances and amounts won pair by index: player 202 comes third, so 110000 and the loss of
  // 400 are theirs.
  Event(HanhDong::MoBat,
        Keys({{Key(K::MangXucXac), std::vector<int32_t>{14, 13, 12}},
              {Key(K::MangKetQua), std::vector<uint8_t>{14, 13, 12}},
              {Key(K::IdNguoiLamCai), int32_t{-1}},
              {Key(K::DSIDNguoiChoi), std::vector<int32_t>{kUser, 201, 202, 203}},
              {Key(K::DSMangTienGold), std::vector<int64_t>{90000, 120000, 110000, 7}},
              {Key(K::MangTienGoldThang), std::vector<int64_t>{0, 3000, -400, 0}},
              {Key(K::MangLichSu), std::vector<int32_t>{1, 2, 3, 4, 5, 6}},
              {Key(K::KetQuaVanTruoc), std::vector<int32_t>{14, 13, 12}},
              {Key(K::DSKetQua), std::string(records)}}));
  EXPECT_EQ(t.xx[0]->sprite_name(), "icon_xxTom");
  tw.Step(1.05);  // collected to the house
  EXPECT_TRUE(Shown(t.Cuas[At(Cua::Tom)].Lt));
  EXPECT_FALSE(Shown(t.Bat));
  EXPECT_EQ(t.lblLsNgoai[5]->text(), "6");
  EXPECT_EQ(t.sprLs[0]->sprite_name(), "bg_Tom");
  tw.Step(0.6);
  // The losing chips need their flight to the house to end before they are hidden, hence the extra
  // 0.6 s.
  EXPECT_EQ(ShownChips(Cua::Ga), 0);
  tw.Step(0.4);  // 2.05 s: the first losing spot in order (Ca) pays seven chips onto Tom
  // Seven chips are paid because Tom holds seven: the payout matches the number on the winning
  // spot.
  ASSERT_GE(t.ChipCua[At(Cua::Ca)].DanhSach.size(), 7u);
  EXPECT_TRUE(t.ChipCua[At(Cua::Ca)].DanhSach[6]->active_self());
  tw.Step(2.0);  // 4.05 s: shares of 3, 3 and 1 fly to the winners; balances are set
  EXPECT_EQ(t.Ghe(201)->Gold, 120000);
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 90000);
  EXPECT_TRUE(Shown(t.Ghe(202)->winLight));   // a loss shows too
  EXPECT_FALSE(Shown(t.Ghe(203)->winLight));  // nothing won or lost
  tw.Step(0.6);
  EXPECT_EQ(ShownChips(Cua::Tom), 0);
  tw.Step(1.9);  // 6.55 s: cleared
  EXPECT_EQ(t.ChipCua[At(Cua::Tom)].DemChip, 0);
  EXPECT_FALSE(Shown(t.Cuas[At(Cua::Tom)].Lt));
  EXPECT_FALSE(Shown(t.Ghe(202)->winLight));
  EXPECT_EQ(Pot(Cua::Tom), "0");
}

TEST_F(BauCuaTest, OpeningsThatCarryTooLittleStillRunToTheClearedBoard) {
  // The first text does not parse at all. The second parses, but most records lack a winner list
  // and the last names a spot, 99, that does not exist.
  for (const char* json : {"not json",
                           "[{\"CuaKq\":14,\"DsIdThangCua\":[201]},{\"CuaKq\":13},"
                           "{\"CuaKq\":12},{\"CuaKq\":15},{\"CuaKq\":16},{\"CuaKq\":17},"
                           "{\"CuaKq\":19},{\"CuaKq\":18},{\"CuaKq\":99}]"}) {
    SCOPED_TRACE(json);
    JoinBc(3);
    OpenBetting();
    BetEvent(201, Cua::Tom, 1000, 1000);
    // Lengths disagree throughout: one die, two players with one balance and three amounts, two
    // history counts. Player 201 comes first and so still receives the balance of 5.
    Event(HanhDong::MoBat, Keys({{Key(K::MangXucXac), std::vector<int32_t>{14}},
                                 {Key(K::MangKetQua), std::vector<uint8_t>{14}},
                                 {Key(K::DSIDNguoiChoi), std::vector<int32_t>{201, kUser}},
                                 {Key(K::DSMangTienGold), std::vector<int64_t>{5}},
                                 {Key(K::MangTienGoldThang), std::vector<int64_t>{1, 2, 3}},
                                 {Key(K::MangLichSu), std::vector<int32_t>{1, 2}},
                                 {Key(K::KetQuaVanTruoc), std::vector<int32_t>{14, 13}},
                                 {Key(K::DSKetQua), std::string(json)}}));
    // A full opening is cleared by 6.55 s, so 7 s covers the whole sequence.
    tw.Step(7);
    EXPECT_EQ(bc().ChipCua[At(Cua::Tom)].DemChip, 0);
    EXPECT_EQ(bc().Ghe(201)->Gold, 5);
    EXPECT_EQ(bc().lblLsNgoai[1]->text(), "2");
    // Counts absent from the message read as 0 rather than keeping an old text.
    EXPECT_EQ(bc().lblLsNgoai[2]->text(), "0");
  }
}

TEST_F(BauCuaTest, LeavingMidSequenceStopsItWithoutACrash) {
  JoinBc(3);
  OpenBetting();
  BetEvent(201, Cua::Tom, 1000, 1000);
  Event(HanhDong::XocDia, {});
  Event(HanhDong::MoBat, Keys({{Key(K::MangKetQua), std::vector<uint8_t>{12, 12, 13}}}));
  // At 1.5 s both sequences still have steps to come: the bowl is hidden and the opening has not
  // yet paid out.
  tw.Step(1.5);
  Event(HanhDong::ThoatBanChoi, Keys({{1, kUser}, {2, int32_t{2}}}));
  // Eight more seconds outlast both sequences, so a step still tied to the removed board would
  // fire within this wait.
  tw.Step(8);
  EXPECT_EQ(lobby().CurrentBoard(), nullptr);
}

TEST_F(BauCuaTest, TheHistoryListShowsEachReplysRowsOnly) {
  JoinBc(3);
  BauCuaBoardController& t = bc();
  t.ClickXemListLichSu();
  EXPECT_TRUE(Shown(t.DanhSachLichSu));
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemLichSuBauCua)), 1);
  std::string twelve = "[";
  // The third result varies with the record, 12 + i % 6, which lets a row be traced to its record:
  // the last, i = 11, ends in 17, the Huou face.
  for (int i = 0; i < 12; ++i)
    twelve +=
        std::string(i ? "," : "") + "{\"Listketqua\":[12,13," + std::to_string(12 + i % 6) + "]}";
  twelve += "]";
  Respond(HanhDong::XemLichSuBauCua, Keys({{1, twelve}}));
  Respond(HanhDong::XemLichSuBauCua, Keys({{1, twelve}}));  // a second reply replaces the rows
  const auto rows = t.ListLichSu->children();
  ASSERT_EQ(rows.size(), 12u);
  for (size_t k = 0; k < rows.size(); ++k) {
    // Rows start at 460 and go down 75 each, so the twelfth lies at 460 - 825 = -365.
    EXPECT_EQ(rows[k]->local_position(), (Vec3{-180, 460.f - 75.f * k, 0}));
  }
  // The top row is the last record, tinted.
  auto* top = rows[0]->GetComponent<ItemLichSuTomCuaCa>();
  EXPECT_EQ(top->iconLs3->sprite_name(), "bg_Huou");
  EXPECT_NEAR(top->nenLs1->color().b, 0.984, 0.001);
  EXPECT_FALSE(Shown(t.lichsuvantrc));
  // A list that cannot be read must clear the old rows and bring back the object that was hidden
  // while rows stood there.
  Respond(HanhDong::XemLichSuBauCua, Keys({{1, std::string("{bad")}}));
  EXPECT_TRUE(t.ListLichSu->children().empty());
  EXPECT_TRUE(Shown(t.lichsuvantrc));
  t.ClickTatListLichSu();
  EXPECT_FALSE(Shown(t.DanhSachLichSu));
}

// Nothing of the table covers a seat's avatar, name or balance, and no chip covers a spot's face,
// caption, pot or the user's own stake: at the deal (betting just open), mid-play (everybody's
// chips, the user's stakes doubled) and at the result.
TEST_F(BauCuaTest, NothingCoversASeatOrASpotsFaceAndAmountsFromTheDealToTheResult) {
  JoinBc(9);
  OpenBetting();
  tw.Step(0.5);
  // Builds the checker anew for each sample and names which objects count as seats, chips, notices
  // and spot texts. The same rules thus apply at the deal, during betting and at the result.
  auto check = [&] {
    table::testing::LayoutCheck layout(tw.world(), {Find("Scene_Main/Camera/PanelBauCuaBoard"),
                                                    Find("Scene_Main/Camera/BanChoi_TongQuan")});
    layout.seat_parts.push_back("winLight");
    layout.chips = {"PanelBauCuaBoard/ListChipCuoc"};
    // The round's notices may stand whenever they come: they cover no seat and no spot's text.
    layout.notice_bars = {"PanelBauCuaBoard/ThongBaoBan"};
    for (const char* spot : {"Bau", "Cua", "Tom", "Ca", "Huou", "Ga"}) {
      layout.spot_captions.push_back(std::string("Cua/btn") + spot + "/Mat");
    }
    // The three-of-a-kind spot has a caption instead of a face picture, so its path is added apart
    // from the six others.
    layout.spot_captions.push_back("Cua/btn3Con/lblTen");
    for (const char* spot : {"Bau", "Cua", "Tom", "Ca", "Huou", "Ga", "3Con"}) {
      layout.spot_captions.push_back(std::string("Cua/lblSoGoldPot") + spot);
      layout.stake_labels.push_back(std::string("Cua/lblSoGoldCuoc") + spot);
    }
    return layout.Overlaps();
  };
  EXPECT_EQ(notice_strip::NoticesOn(bc()),
            std::vector<std::string>{platform::ui::Localize("moidatcuoc")});
  auto dealt = check();
  EXPECT_TRUE(dealt.empty()) << table::testing::LayoutCheck::Report(dealt);
  // The eight other players bet in turn over seven spots. As 8 and 7 share no factor, all 40 pairs
  // differ, and each spot gets five or six chips.
  for (int i = 0; i < 40; ++i) BetEvent(201 + i % 8, kCuaBauCua[i % 7], 1000, 1000);
  OwnBetReply(Cua::Tom, 2000, 9000, 96000);
  OwnBetReply(Cua::Ga, 2000, 9000, 94000);
  // The double raises each stake from 2000 to 4000 and each pot by the same 2000, from 9000 to
  // 11000, and takes 4000 from the balance in all.
  Respond(HanhDong::GapDoiDatCuoc,
          Keys({{Key(K::DSCuaNguoiChoiDatCuoc), std::vector<uint8_t>{14, 16}},
                {Key(K::MangGoldDatCua), std::vector<int64_t>{11000, 11000}},
                {Key(K::MangGoldNCDatCua), std::vector<int64_t>{4000, 4000}},
                {Key(K::TaiKhoanNC), int64_t{90000}}}));
  tw.Step(0.5);
  auto betting = check();
  EXPECT_TRUE(betting.empty()) << table::testing::LayoutCheck::Report(betting);
  Event(HanhDong::MoBat,
        Keys({{Key(K::MangXucXac), std::vector<int32_t>{14, 14, 12}},
              {Key(K::MangKetQua), std::vector<uint8_t>{14, 14, 12}},
              {Key(K::DSIDNguoiChoi), std::vector<int32_t>{201, 204, 205}},
              {Key(K::DSMangTienGold), std::vector<int64_t>{9000, 9000, 9000}},
              {Key(K::MangTienGoldThang), std::vector<int64_t>{1000, 1000, 1000}}}));
  EXPECT_EQ(notice_strip::NoticesOn(bc()),
            std::vector<std::string>{platform::ui::Localize("mobat")});
  // Every half second of the result, the winners' amounts (the two top seats' among them) while
  // they rise and while they stand, and the chips paid onto the winning spots.
  // A seat's amount, once it stands (grown to its size) to be read for seconds, lies on no
  // spot's face, caption, pot or own stake.
  table::testing::LayoutCheck boxes(tw.world(), {});
  std::vector<std::string> spot_texts;
  for (const char* spot : {"Bau", "Cua", "Tom", "Ca", "Huou", "Ga"}) {
    spot_texts.push_back(std::string("Cua/btn") + spot + "/Mat");
  }
  spot_texts.push_back("Cua/btn3Con/lblTen");
  for (const char* spot : {"Bau", "Cua", "Tom", "Ca", "Huou", "Ga", "3Con"}) {
    spot_texts.push_back(std::string("Cua/lblSoGoldPot") + spot);
    spot_texts.push_back(std::string("Cua/lblSoGoldCuoc") + spot);
  }
  // A second check beside the layout one: it measures each seat's won or lost amount against the
  // spot texts and returns the pairs that overlap.
  auto amounts_over_spots = [&] {
    std::vector<std::string> found;
    for (const auto& seat : bc().GetListPlayer()) {
      const auto* effect = seat ? seat->hieuUngTraTien.get() : nullptr;
      const auto* value = effect ? effect->lblValue.get() : nullptr;
      // An amount still growing is passed over, since only one that has reached full size is there
      // to be read; 0.999 leaves room for rounding at the end of the scaling.
      if (!value || !value->object().active_in_hierarchy() ||
          value->object().local_scale().x < 0.999f) {
        continue;
      }
      const auto amount = boxes.BoxOf(*value);
      if (!amount) continue;
      for (const auto& path : spot_texts) {
        const auto* o = Find("Scene_Main/Camera/PanelBauCuaBoard/" + path);
        if (!o || !o->active_in_hierarchy()) continue;
        for (const auto& component : o->components()) {
          const auto* widget = dynamic_cast<const platform::ui::Widget*>(component.get());
          const auto box = widget ? boxes.BoxOf(*widget) : std::nullopt;
          // An overlap of up to 6 is tolerated; only more than that counts as covering.
          if (box && amount->Overlap(*box) > 6) found.push_back(amount->path + " covers " + path);
        }
      }
    }
    return found;
  };
  // Twelve half-second steps follow the result for 6 s, through collecting, paying and the
  // standing amounts.
  for (int i = 0; i < 12; ++i) {
    tw.Step(0.5);
    auto result = check();
    EXPECT_TRUE(result.empty()) << (i + 1) * 0.5
                                << " s:" << table::testing::LayoutCheck::Report(result);
    auto amounts = amounts_over_spots();
    EXPECT_TRUE(amounts.empty()) << (i + 1) * 0.5
                                 << " s:" << table::testing::LayoutCheck::Report(amounts);
  }
  EXPECT_TRUE(notice_strip::NoticesOn(bc()).empty()) << "the opening's notice is gone";
}

TEST_F(BauCuaTest, ABetLevelWhoseChipsDoNotFitOffersOnlyTheChipsThatDoAndSendsNoStakeOfZeroOrLess) {
  // The shared check drives this table through four callbacks: join at a bet level, ask whether a
  // chip is offered, stake with a chip, and read the stakes sent.
  bet_rows::ExpectOnlyFittingChipsStake(
      [&](int64_t bet) {
        JoinBc(3, Keys({{7, bet}}));
        OpenBetting();
        // The largest possible balance rules out a refusal for lack of money, so only the size of
        // the chip's value decides.
        bc().Ghe(kUser)->SetGold(std::numeric_limits<int64_t>::max());
      },
      [&](int32_t chip) { return Shown(bc().btnCuocx[static_cast<size_t>(chip - 1)]); },
      [&](int32_t chip) {
        // Choosing the chip must come before the tap on Tom, which stakes whatever chip is
        // selected. Chips count from 1 here, while btnCuocx counts from 0.
        bc().ClickCuoc(chip);
        bc().ClickCuaTom();
      },
      [&] {
        // A bet message without an amount is read as 0, so it counts as a stake of zero instead of
        // being passed over.
        std::vector<int64_t> stakes;
        for (const auto& sent : Sent()) {
          if (sent.command() == Cmd(HanhDong::DatCuaXocDia))
            stakes.push_back(sent.parameters.Get<int64_t>(32).value_or(0));
        }
        return stakes;
      });
}

}  // namespace
}  // namespace games::bettables
