// The Xoc Dia tables in the lobby scene, reached as the server reaches them (fake peer, real
// dispatcher): the join restore, seats, the round, bets, take-backs, doubles and the pay-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "games/bettables/shared/bet_level_rows.h"
#include "games/bettables/shared/bet_messages.h"
#include "games/bettables/shared/notice_strip.h"
#include "games/bettables/xocdia/game_xoc_dia.h"
#include "lobby/notices/popup_tb_xo_xuong.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/effects/dong_ho_dem_nguoc.h"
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
using K = ThamSoBanChoiXocDia;

constexpr uint8_t Key(K k) { return static_cast<uint8_t>(k); }
// Built at compile time by the shared helper, with TienNCDatCua as the stake's key. The same key
// is read back from the stakes the board sends, so replies, events and sent stakes agree on where
// the amount lies.
constexpr bet_messages::BetKeys kBetKeys = bet_messages::KeysOf(K::TienNCDatCua);
// Raw parameter keys for the refund, covering and sale messages. kIds, kGold, kFlags and kRefund
// are parallel arrays: entry k of each belongs to bettor k, and a later test sends them with
// unequal lengths on purpose.
constexpr uint8_t kIds = 8, kGold = 11, kFlags = 12, kRefund = 41, kMayBuy = 50;

// Fixture for a board in the lobby scene. A test joins with JoinXd, opens betting, then feeds
// server traffic in two forms: Respond for what answers the user's own request, and Event for what
// the table is told. The clock moves on through tw.Step, so a check on a flying chip or a delayed
// balance needs a step first.
class XocDiaTest : public table::testing::TableTest {
 protected:
  static constexpr int64_t kBet = 1000;

  XocDiaTest() { RegisterXocDiaTemplates(tw->resources()); }

  // Casts to a reference, so a board of another kind throws std::bad_cast here instead of giving a
  // null pointer. The board is looked up on each call; a test that joins again should call this
  // again rather than lean on a reference taken before.
  Game_XocDia& xd() { return dynamic_cast<Game_XocDia&>(board()); }
  // Text of the lobby's drop-down banner, or an empty string when there is no banner or it has no
  // label. The table's own strip is separate and is read through Notices.
  std::string Banner() {
    auto* banner = lobby().panelThongBaoTuTrenXuong_.get();
    return banner && banner->lblContent ? banner->lblContent->text() : "";
  }
  // Makes n waiting players at indexes 0 to n - 1 with 100000 gold each. The user comes first and
  // the others are 200 + i, so Players(3) gives kUser, 201 and 202; tests rely on these ids when
  // they name a seat.
  static std::vector<Player> Players(int n) {
    std::vector<Player> out;
    for (int i = 0; i < n; ++i) {
      out.push_back({i == 0 ? kUser : 200 + i, i, TrangThaiNguoiChoi::NgoiCho, "P", 100000});
    }
    return out;
  }
  // A join reply at a nine-seat table; `extra` laid over it.
  void JoinXd(int players, ParameterTable extra = {}, EnumGameId game = EnumGameId::GXocDia) {
    // The scene must be entered and pumped before the join reply is delivered, since the reply is
    // handled by the board.
    Enter(game);
    Pump();
    // Defaults go in first and `extra` last, so a test can replace any of them: the restore test
    // sets key 4 to 2 in place of 0, and the bet level test puts its own level under key 7. The
    // default banker of -1 means nobody holds the bank.
    ParameterTable p = JoinReply(Players(players), 9, kUser);
    p.Set(5, static_cast<uint8_t>(game));
    p.Set(4, uint8_t{0});
    p.Set(7, kBet);
    p.Set(Key(K::TongSoNguoiChoi), int32_t{players});
    p.Set(Key(K::IdNguoiLamCai), int32_t{-1});
    for (const auto& [key, value] : extra) p.Set(key, value);
    Respond(HanhDong::VaoBan, p);
  }
  void OpenBetting(int32_t seconds = 15) {
    Event(HanhDong::DatCuoc, Keys({{Key(K::ThoiGianLuotChoi), seconds}}));
  }
  // The user's own stake comes as a reply with a result code; code 0 is an accepted bet. The
  // balance matters as well as the stake, because the chip's picture follows the drop from the
  // balance held before.
  void OwnBetReply(Cua spot, int64_t stake, int64_t total, int64_t balance, uint8_t code = 0) {
    Respond(HanhDong::DatCuaXocDia, bet_messages::OwnBetReply(kBetKeys, static_cast<uint8_t>(spot),
                                                              stake, total, balance, code));
  }
  // Another player's stake comes as an event under the same command, with the bettor's id and no
  // code. The balance is left to the helper's default, which is why a bettor's seat reads 5000
  // afterwards.
  void BetEvent(int32_t uid, Cua spot, int64_t amount, int64_t total) {
    Event(HanhDong::DatCuaXocDia,
          bet_messages::BetEvent(kBetKeys, uid, static_cast<uint8_t>(spot), amount, total));
  }
  // Takes the board's index 0 to 5, not the server's spot number: spot 4 is index 0 and spot 9 is
  // index 5.
  std::string Total(size_t i) { return xd().Cuas[i].lblSoGold->text(); }
  std::vector<std::string> Notices() { return notice_strip::NoticesOn(xd()); }
  // The newest notice, which may still be waiting behind the one on show. Empty when the strip is
  // hidden.
  std::string LastNotice() {
    const auto notices = Notices();
    return notices.empty() ? "" : notices.back();
  }
  static std::string Money(int64_t amount) { return core::Tool_Format::Format_TienChu(amount); }
};

// The lists in this reply are uneven on purpose. Each value belongs to the spot at the same place
// in its own list, so the restore has to match by place, stop at the shorter list and pass over
// numbers that are no spot.
TEST_F(XocDiaTest, TheJoinRestoresTotalsRatiosHiddenStakesChipsAndHistory) {
  JoinXd(3, Keys({{4, uint8_t{2}},
                  {Key(K::ThoiGianDemNguocConLai), int32_t{12}},
                  {Key(K::MangGoldDatCua), std::vector<int64_t>{5000, 2000, 0}},  // short of six
                  {Key(K::DSCuaNguoiChoiDatCuoc), std::vector<uint8_t>{4, 9, 5}},
                  {Key(K::MangGoldNCDatCua), std::vector<int64_t>{3000, 1000}},
                  {Key(K::DanhSachTenCua), std::vector<uint8_t>{4, 5, 9, 42}},
                  {Key(K::TiLeAn), std::vector<float>{1.95f, 1.95f, 11.f}},
                  {Key(K::LichSuBanChoi), std::vector<uint8_t>{4, 5, 5}}}));
  Game_XocDia& t = xd();
  EXPECT_FALSE(core::LopLuuTruChung::getInst().ChuaDuocVaoBan);
  EXPECT_EQ(Total(0), Money(5000));
  // The totals go by board index and hold only three entries, so index 3 has none and reads zero.
  EXPECT_EQ(Total(3), "0");
  EXPECT_EQ(t.Cuas[0].lblTiLe->text(), "1x1.95");
  // Ratios go by spot number, not by place: spot 9 is third in the name list and lands at index 5
  // with 11. Spot 42 is none of the six and has no ratio either, while index 2 is not named and
  // keeps its zero.
  EXPECT_EQ(t.Cuas[5].lblTiLe->text(), "1x11");
  EXPECT_EQ(t.Cuas[2].lblTiLe->text(), "0");
  EXPECT_EQ(t.Cuas[0].lblTienDat->text(), Money(3000));
  // The restored stake is written into the label, but the label stays hidden; an accepted bet
  // brings it into view, as the next tests check.
  EXPECT_FALSE(Shown(t.Cuas[0].lblTienDat));
  EXPECT_EQ(t.tiencuoc, (std::array<int64_t, 4>{1000, 2000, 5000, 10000}));
  EXPECT_EQ(t.lblTiencuoc[3]->text(), Money(10000));
  EXPECT_TRUE(Shown(t.btnCuocx[0]));
  EXPECT_TRUE(Shown(t.btnDatlai));
  EXPECT_TRUE(Shown(t.btnDKLamCai));
  EXPECT_EQ(Banner(), platform::ui::Localize("moidatcuoc"));
  EXPECT_EQ(t.LichSu.LblSoVanLe->text(), "2");
  EXPECT_EQ(t.LichSu.GridLichSu->children().size(), 3u);
  // The client confirms the join to the server once; a second confirmation would fail here.
  EXPECT_EQ(CountSent(Cmd(HanhDong::DaVaoBan)), 1);
}

// From ten players up the label shows the count less nine, so 10 reads 1 and 29 reads 20, while 9
// reads zero. The invite button stays up to 29 and goes at 30.
TEST_F(XocDiaTest, PlayerCountsDriveTheLabelAndTheButtons) {
  struct Case {
    int32_t n;
    std::string label;
    bool invite;
  };
  for (const Case& c :
       {Case{9, "0", true}, Case{10, "1", true}, Case{29, "20", true}, Case{30, "0", false}}) {
    SCOPED_TRACE(c.n);
    JoinXd(2);
    // Id 999 was not among the joined players, so no seat empties and the new count under key 2 is
    // what drives the label and the button.
    Event(HanhDong::ThoatBanChoi, Keys({{1, int32_t{999}}, {2, c.n}}));
    EXPECT_EQ(xd().lblTongSoNguoiChoi->text(), c.n >= 10 ? std::to_string(c.n - 9) : c.label);
    EXPECT_EQ(Shown(xd().btnMoiChoi), c.invite);
    EXPECT_FALSE(Shown(xd().btnNgoiXuong));
  }
}

TEST_F(XocDiaTest, BetsLandChipsFromTheirSeatsAndRefusalsShowTheirNotice) {
  JoinXd(3);
  OpenBetting();
  Game_XocDia& t = xd();
  // Chip 2 is the x2 chip, so the tap on the spot must send 2 * 1000 under the spot's server
  // number 4. The choice lasts: the gold check near the end of this test still uses it.
  t.ClickCuoc(2);
  t.ClickCua(Cua::Chan);
  auto sent = LastSent(Cmd(HanhDong::DatCuaXocDia));
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->parameters.Get<int64_t>(Key(K::TienNCDatCua)), 2 * kBet);
  EXPECT_EQ(sent->parameters.Get<uint8_t>(Key(K::CuaDat)), 4);

  // The gold held is set by hand so that the reply's 98000 makes a drop of exactly 2000, the x2
  // chip's value, whose picture is Chip5.
  core::UserInfor::getInst().SoTien = 100000;
  OwnBetReply(Cua::Chan, 2000, 7000, 98000);
  EXPECT_EQ(t.TongTienDaDat, 2000);
  EXPECT_TRUE(Shown(t.Cuas[0].lblTienDat));
  EXPECT_EQ(Total(0), Money(7000));
  ASSERT_EQ(t.ChipCua[0].DanhSach.size(), 1u);
  EXPECT_EQ(t.ChipCua[0].DanhSach[0]->name(), "chipchan");
  EXPECT_EQ(t.ChipCua[0].DanhSach[0]->GetComponent<platform::ui::Sprite>()->sprite_name(), "Chip5");
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 98000);

  // Somebody without a seat bets: the chip still lands on the spot.
  BetEvent(777, Cua::BaTham, 5000, 5000);
  ASSERT_EQ(t.ChipCua[5].DanhSach.size(), 1u);
  tw.Step(0.5);
  // Checked after half a second so the chip has had time to fly. The x bound only places it at the
  // side spot, as its exact resting point is not fixed by this test.
  EXPECT_GE(t.ChipCua[5].DanhSach[0]->local_position().x, 250);
  // A spot outside the six changes nothing but the bettor's gold.
  BetEvent(201, Cua::CaiCanCua, 5000, 5000);
  // The 5000 is the balance carried by the bet event, not the amount staked, which happens to be
  // equal.
  EXPECT_EQ(t.Ghe(201)->Gold, 5000);

  struct Refusal {
    uint8_t code;
    const char* key;
  };
  // Codes 2, 5 and 9 share one text on this kind of table, so 5 has no meaning of its own here and
  // 9 shows the text for a code without one. The house-banker kind gives code 5 another text,
  // checked further down.
  for (const Refusal& r :
       {Refusal{1, "tiendatkhongdu"}, Refusal{2, "kphaithoigiandatcuoc"},
        Refusal{3, "hetthoigiandattien"}, Refusal{4, "lamcaikdcdatcua"},
        Refusal{5, "kphaithoigiandatcuoc"}, Refusal{9, "kphaithoigiandatcuoc"}}) {
    OwnBetReply(Cua::Le, 1000, 1000, 1, r.code);
    EXPECT_EQ(Banner(), platform::ui::Localize(r.key)) << int(r.code);
  }
  // The six refusals each named a stake of 1000, and none of it was added: the total is still the
  // one accepted bet.
  EXPECT_EQ(t.TongTienDaDat, 2000);

  // Not enough gold for the chip: nothing is sent.
  const int before = CountSent(Cmd(HanhDong::DatCuaXocDia));
  // One gold short of the chosen 2000 chip, the nearest amount at which the client must refuse by
  // itself without asking the server.
  t.Ghe(kUser)->SetGold(1999);
  t.ClickCua(Cua::Le);
  EXPECT_EQ(CountSent(Cmd(HanhDong::DatCuaXocDia)), before);
  EXPECT_EQ(Banner(), platform::ui::Localize("tiendatkhongdu"));
}

// The user's own bets with amounts near the ends of the range: the stake total never wraps
// round to the zero that means "no bet yet", and a balance drop that does not fit picks no chip
// value by its wrapped remainder.
TEST_F(XocDiaTest, OwnBetsPastTheRangeKeepTheTotalAndPickThePlainChip) {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  JoinXd(3);
  OpenBetting();
  Game_XocDia& t = xd();
  // Two stakes of 2^62 already pass the 64-bit limit, and four add up to 2^64, which would wrap to
  // exactly zero. The total is expected to stop at the maximum instead.
  for (int i = 0; i < 4; ++i) OwnBetReply(Cua::Chan, int64_t{1} << 62, 1000, 1000);
  EXPECT_EQ(t.TongTienDaDat, kMax);
  const int doubles = CountSent(Cmd(HanhDong::GapDoiDatCuoc));
  // Doubling is refused while the total is zero, so one more request sent proves that the total
  // still counts as a bet.
  t.ClickGapDoi();
  EXPECT_EQ(CountSent(Cmd(HanhDong::GapDoiDatCuoc)), doubles + 1);

  // From kMin + 1000 to kMax - 999 the drop wraps to 2000, the x2 chip's value.
  core::UserInfor::getInst().SoTien = kMin + 1000;
  OwnBetReply(Cua::Le, 2000, 2000, kMax - 999);
  ASSERT_FALSE(t.ChipCua[1].DanhSach.empty());
  // Chip6 is the picture for an amount that matches no chip value. A wrapped drop of 2000 would
  // have given Chip5 here.
  EXPECT_EQ(t.ChipCua[1].DanhSach.back()->GetComponent<platform::ui::Sprite>()->sprite_name(),
            "Chip6");
  EXPECT_EQ(core::UserInfor::getInst().SoTien, kMax - 999);
}

// Chips go back by the share taken: taken / (left + taken) of those shown, rounded up and held
// between none and all of them.
TEST_F(XocDiaTest, TakeBacksReturnTheLastChipsAndStakeFiguresOutOfRangeAreHeldToThePile) {
  JoinXd(3);
  OpenBetting();
  Game_XocDia& t = xd();
  for (int i = 0; i < 5; ++i) BetEvent(201, Cua::Chan, 1000, 1000 * (i + 1));
  // Sends a take-back for spot 4 alone and returns how many of its chips are still active. The
  // step of 0.6 seconds lets the returning chips finish their flight and hide before the count.
  auto takeback = [&](int32_t uid, int64_t left, int64_t taken) {
    Event(HanhDong::DatLaiCuoc, Keys({{Key(K::IDNguoiDatCua), uid},
                                      {Key(K::MangGoldDatCua), std::vector<int64_t>{left}},
                                      {Key(K::MangGoldNCDatCua), std::vector<int64_t>{taken}},
                                      {Key(K::DSCuaNguoiChoiDatCuoc), std::vector<uint8_t>{4}},
                                      {Key(K::TaiKhoanNC), int64_t{9000}}}));
    tw.Step(0.6);
    int shown = 0;
    for (auto& chip : t.ChipCua[0].DanhSach) shown += chip->active_self() ? 1 : 0;
    return shown;
  };
  // The share is 2500 / 5000 of five chips, so 2.5 becomes 3 and two stay on the spot.
  EXPECT_EQ(takeback(201, 2500, 2500), 2);  // 2.5 of 5 rounds up to 3 back
  EXPECT_EQ(Total(0), Money(2500));
  // A figure past the pile, then a negative one: never more than is shown, never a crash.
  EXPECT_EQ(takeback(201, -1000, 5000), 0);
  // The call before has emptied the pile: 5000 out of a sum of 4000 is a ratio of 1.25, held to 1,
  // so both remaining chips went back. This one then works on nothing.
  EXPECT_EQ(takeback(201, 1000, -5000), 0);

  // The user's own take-back clears the stakes; take-back and double then ask for a bet first.
  t.TongTienDaDat = 3000;
  takeback(kUser, 0, 3000);
  EXPECT_EQ(t.TongTienDaDat, 0);
  // The two counts are added so that a single comparison shows neither click sent anything once
  // the total was back at zero.
  const int sent = CountSent(Cmd(HanhDong::DatLaiCuoc)) + CountSent(Cmd(HanhDong::GapDoiDatCuoc));
  t.ClickDatLai();
  t.ClickGapDoi();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DatLaiCuoc)) + CountSent(Cmd(HanhDong::GapDoiDatCuoc)), sent);
  EXPECT_EQ(Banner(), platform::ui::Localize("datcuoctruoc"));
}

TEST_F(XocDiaTest, AJoinerBeyondTheSeatsIsNotShownButJoinsTheList) {
  // A four-seat table whose seats are all taken answers with the server's own index.
  Enter(EnumGameId::GXocDia);
  Pump();
  // The reply is built by hand because JoinXd asks for nine seats, and this test needs a table of
  // four that is already full.
  ParameterTable p = JoinReply(Players(4), 4, kUser);
  p.Set(5, uint8_t{3});
  Respond(HanhDong::VaoBan, p);
  const size_t seats = xd().GetListPlayer().size();
  // Index 40 has no place among the four seats. The newcomer must end up in the id list only: no
  // seat object and no change in the number of seats.
  Event(HanhDong::VaoBan, JoinEvent({555, 40, TrangThaiNguoiChoi::NgoiCho, "X", 100}));
  EXPECT_EQ(xd().Ghe(555), nullptr);
  EXPECT_EQ(xd().ListUid.back(), 555);
  EXPECT_EQ(xd().GetListPlayer().size(), seats);
}

TEST_F(XocDiaTest, TheBankerIsMarkedAtSeatThreeMovedFromEightAndShownAtFiveWithoutASeat) {
  JoinXd(9);
  Game_XocDia& t = xd();
  // Name, gold and state travel with the banker's id, so the board has what it needs to show a
  // banker who was not in the join reply.
  auto choose = [&](int32_t banker) {
    Event(HanhDong::ChonNguoiLamCai, Keys({{Key(K::IdNguoiLamCai), banker},
                                           {Key(K::DSTenNguoiChoi), std::string("Cai")},
                                           {Key(K::DSMangTienGold), int64_t{50000}},
                                           {Key(K::DSTrangThaiNguoiChoi), uint8_t{2}}}));
  };
  choose(203);
  EXPECT_EQ(t.Ghe(203)->ViTriClient, 3);
  EXPECT_TRUE(Shown(t.Ghe(203)->iconOwner));
  // Player 208 joined at index 8 and is moved to client place 5 when made banker, whereas 203
  // keeps place 3.
  choose(208);
  ASSERT_NE(t.Ghe(208), nullptr);
  EXPECT_EQ(t.Ghe(208)->ViTriClient, 5);
  // A banker of -1 takes the mark off every seat, including the one just moved.
  choose(-1);
  for (const auto& seat : t.GetListPlayer()) EXPECT_FALSE(Shown(seat->iconOwner));
  // Id 900 has no seat at all. Choosing it creates one at place 5 and adds the id to the table's
  // list, so both are checked.
  choose(900);
  ASSERT_NE(t.Ghe(900), nullptr);
  EXPECT_EQ(t.Ghe(900)->ViTriClient, 5);
  EXPECT_NE(std::find(t.ListUid.begin(), t.ListUid.end(), 900), t.ListUid.end());
}

TEST_F(XocDiaTest, TheOpeningCollectsPaysSplitsAndClearsTheBoard) {
  JoinXd(3);
  OpenBetting();
  Game_XocDia& t = xd();
  // The seven chips alternate between 201 and 202, four and three. Together with three on a losing
  // side spot they give the opening one pile to pay and one to collect.
  for (int i = 0; i < 7; ++i) BetEvent(201 + i % 2, Cua::Chan, 1000, 1000);
  for (int i = 0; i < 3; ++i) BetEvent(201, Cua::BaTham, 1000, 1000);
  // One pay-out record for spot 4, with nobody as payer. Winner 999 has no seat, so the split has
  // to handle a winner who is off screen.
  const char* records = R"([{"CuaKq":4,"IdNguoiTraCua":-1,"DsIdThangCua":[201,202,999]}])";
  Event(HanhDong::MoBat, Keys({{25, std::vector<int32_t>{1, 0, 1, 0, 1}},
                               {44, std::vector<uint8_t>{4, 10}},
                               {Key(K::IdNguoiLamCai), int32_t{-1}},
                               {8, std::vector<int32_t>{kUser, 201, 202}},
                               {11, std::vector<int64_t>{90000, 120000, 110000}},
                               {45, std::vector<int64_t>{0, 3000, 4000}},
                               {52, std::string(records)}}));
  // The coin list picks the pictures: 1 gives icon_xu1 and 0 gives icon_xu2.
  EXPECT_EQ(t.sprdongxu[0]->sprite_name(), "icon_xu1");
  EXPECT_EQ(t.sprdongxu[1]->sprite_name(), "icon_xu2");
  EXPECT_TRUE(Shown(t.Cuas[0].win));
  // The steps add up: collected by 1.6 seconds, paid by 3.1, settled by 5.7 and cleared by 8.2. A
  // change in the length of one phase shifts the later checks too.
  tw.Step(1.6);  // collected: the side spot's chips are at the house
  for (auto& chip : t.ChipCua[5].DanhSach) EXPECT_FALSE(chip->active_self());
  tw.Step(1.5);  // paid: the odd spot's pool lays seven chips beside the winning pile
  ASSERT_EQ(t.ChipCua[1].DanhSach.size(), 7u);
  EXPECT_TRUE(t.ChipCua[1].DanhSach[6]->active_self());
  tw.Step(2.6);  // settled
  EXPECT_EQ(t.Ghe(201)->Gold, 120000);
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 90000);
  EXPECT_EQ(t.LichSu.model.entries.back(), "icon_Xiu");
  tw.Step(2.5);  // cleared
  EXPECT_EQ(t.ChipCua[0].DemChip, 0);
  EXPECT_FALSE(Shown(t.Cuas[0].win));
  EXPECT_EQ(Total(0), "0");
}

// The message has no coins, ids or balances, and its record text is not JSON. The round must still
// count the odd result once and empty the pile, or the next round would start on a dirty board.
TEST_F(XocDiaTest, AnOpeningThatCarriesLittleStillRunsAndClears) {
  JoinXd(3);
  OpenBetting();
  BetEvent(201, Cua::Le, 1000, 1000);
  Event(HanhDong::MoBat, Keys({{44, std::vector<uint8_t>{5}}, {52, std::string("not json")}}));
  tw.Step(8);
  EXPECT_EQ(xd().ChipCua[1].DemChip, 0);
  EXPECT_EQ(xd().LichSu.model.SoVanLe, 1);
}

// On this kind of table the side panel is at half strength while nobody holds the bank and at full
// strength once a player does. A refusal with code 5 names the reason in its own words and dims
// the panel again.
TEST_F(XocDiaTest, TheHouseBankerKindDimsItsSidesAndNamesCodeFive) {
  JoinXd(3, {}, EnumGameId::GKenXocDia);
  Game_XocDia& t = xd();
  ASSERT_TRUE(t.panelCuaVi);
  EXPECT_FLOAT_EQ(t.panelCuaVi->alpha(), 0.5f);
  Event(HanhDong::BDGame, Keys({{Key(K::IdNguoiLamCai), int32_t{201}}, {28, int32_t{10}}}));
  EXPECT_FLOAT_EQ(t.panelCuaVi->alpha(), 1.f);
  OwnBetReply(Cua::BaTham, 1000, 1000, 1, 5);
  EXPECT_EQ(Banner(), "Máy làm cái không được đặt cửa vị");
  EXPECT_FLOAT_EQ(t.panelCuaVi->alpha(), 0.5f);
}

}  // namespace
}  // namespace games::bettables

namespace games::bettables {
namespace {

// Nothing of the table covers a seat's avatar, name or balance, and no chip covers a spot's
// caption, total or the user's stake: at the deal (betting just open), mid-round and at the
// result; there the lifted cover lies clear of every spot's caption.
TEST_F(XocDiaTest, NothingCoversASeatOrASpotsCaptionsFromTheDealToTheResult) {
  // Nine players give the layout check the fullest table: the user and 201 to 208.
  JoinXd(9);
  OpenBetting();
  tw.Step(0.5);
  // Builds a new check on each call, since chips, notices and the lid move between the phases. The
  // label names are put together from the scene's six spot names, so renaming a label there breaks
  // this list.
  auto check = [&] {
    table::testing::LayoutCheck layout(tw.world(), {Find("Scene_Main/Camera/XocDia_Board"),
                                                    Find("Scene_Main/Camera/BanChoi_TongQuan")});
    layout.seat_parts.push_back("winLight");  // the seat's own win highlight
    layout.chips = {"XocDia_Board/ListChipCuoc"};
    // The round's notices may stand whenever they come: they cover no seat and no spot's text.
    layout.notice_bars = {"XocDia_Board/ThongBaoBan"};
    for (const char* spot : {"Chan", "Le", "4Trang", "4Tham", "3Trang", "3Tham"}) {
      layout.spot_captions.push_back(std::string("lblTen") + spot);
      layout.spot_captions.push_back(std::string("lblTiLe") + spot);
      layout.spot_totals.push_back(std::string("lblSoGoldPot") + spot);
      layout.spot_totals.push_back(std::string("lblSoGold") + spot);
      layout.stake_labels.push_back(std::string("lblTienDat") + spot);
    }
    return layout.Overlaps();
  };
  auto dealt = check();
  EXPECT_TRUE(dealt.empty()) << table::testing::LayoutCheck::Report(dealt);
  // Twenty bets go round 201 to 208 and round the six spots, so each spot holds three or four
  // chips. The user's two bets after them bring stake labels into view.
  for (int i = 0; i < 20; ++i) BetEvent(201 + i % 8, kCuaXocDia[i % 6], 1000, 1000);
  OwnBetReply(Cua::Le, 2000, 9000, 98000);
  OwnBetReply(Cua::BaTham, 1000, 9000, 97000);
  tw.Step(0.5);
  auto betting = check();
  EXPECT_TRUE(betting.empty()) << table::testing::LayoutCheck::Report(betting);
  // The covering turn: its notices stand on the table's strip, clear of the side spots.
  Event(HanhDong::CaiCanCua, Keys({{Key(K::ThoiGianLuotChoi), int32_t{10}}}));
  Respond(HanhDong::BanCua, Keys({{Key(K::CuaBanCanCua), uint8_t{5}}, {kMayBuy, int32_t{0}}}));
  tw.Step(0.5);
  // Both notices arrived close together: the first is on show and the second waits behind it. The
  // wait is part of the expectation, as a notice must not push out the one before it.
  EXPECT_EQ(Notices(),
            (std::vector<std::string>{platform::ui::Localize("caicancua"), "Nhà cái bán cửa Lẻ"}));
  auto covering = check();
  EXPECT_TRUE(covering.empty()) << table::testing::LayoutCheck::Report(covering);
  // The sale's notice follows when the turn's has had its time.
  for (int frames = 0; frames < 8 && Notices().size() > 1; ++frames) tw.Step(0.5);
  EXPECT_EQ(Notices(), std::vector<std::string>{"Nhà cái bán cửa Lẻ"});
  auto sold = check();
  EXPECT_TRUE(sold.empty()) << table::testing::LayoutCheck::Report(sold);
  tw.Step(1.5);
  EXPECT_TRUE(Notices().empty()) << "a notice leaves when its time is up";
  Event(HanhDong::MoBat, Keys({{25, std::vector<int32_t>{1, 1, 0, 0}},
                               {44, std::vector<uint8_t>{4, 10}},
                               {Key(K::IdNguoiLamCai), int32_t{-1}},
                               {8, std::vector<int32_t>{201}},
                               {11, std::vector<int64_t>{9000}},
                               {45, std::vector<int64_t>{1000}}}));
  tw.Step(5);
  auto result = check();
  EXPECT_TRUE(result.empty()) << table::testing::LayoutCheck::Report(result);
  // Needs no scene roots, as it is used only to measure the boxes of single widgets.
  table::testing::LayoutCheck boxes(tw.world(), {});
  const auto* lid = Find("Scene_Main/Camera/XocDia_Board/XocBat/Nap");
  ASSERT_TRUE(lid);
  const auto lid_box = boxes.BoxOf(*lid->GetComponent<platform::ui::Sprite>());
  ASSERT_TRUE(lid_box);
  for (const char* caption : {"CuaTo/lblTenChan", "CuaTo/lblTenLe"}) {
    const auto* o = Find(std::string("Scene_Main/Camera/XocDia_Board/") + caption);
    ASSERT_TRUE(o);
    const auto box = boxes.BoxOf(*o->GetComponent<platform::ui::Label>());
    ASSERT_TRUE(box);
    // Zero shared area between the lifted lid and the two big captions. Both boxes are asserted to
    // exist first, because they are dereferenced here.
    EXPECT_EQ(lid_box->Overlap(*box), 0) << caption;
  }
}

}  // namespace
}  // namespace games::bettables

namespace games::bettables {
namespace {

using table::testing::Cmd;

// Each case joins afresh and clicks through a member pointer. The event tells the whole table of
// the turn and shows a notice only; the reply to the banker is what brings up the three choices,
// so they are checked hidden after the first and shown after the second.
TEST_F(XocDiaTest, TheCoveringTurnOffersTheBankerThreeChoicesAndOnlyCoverAllStopsTheClock) {
  struct Case {
    void (Game_XocDia::*click)();
    uint8_t side;
    bool clock_runs;
  };
  for (const Case& c :
       {Case{&Game_XocDia::ClickBanChan, 4, true}, Case{&Game_XocDia::ClickBanLe, 5, true},
        Case{&Game_XocDia::ClickCanTat, 11, false}}) {
    SCOPED_TRACE(int(c.side));
    JoinXd(3);
    OpenBetting();
    Game_XocDia& t = xd();
    Event(HanhDong::CaiCanCua, Keys({{Key(K::ThoiGianLuotChoi), int32_t{10}}}));
    EXPECT_EQ(LastNotice(), platform::ui::Localize("caicancua"));
    EXPECT_FALSE(Shown(t.btnDatlai));
    EXPECT_FALSE(Shown(t.btnBanChan));
    EXPECT_TRUE(Shown(t.btnCuocx[0])) << "the chip buttons are left as they are";
    Respond(HanhDong::CaiCanCua, Keys({{Key(K::ThoiGianLuotChoi), int32_t{9}}}));
    EXPECT_TRUE(Shown(t.btnBanChan) && Shown(t.btnBanLe) && Shown(t.btnCanTat));
    EXPECT_TRUE(Shown(t.donghoDemNgc));
    (t.*c.click)();
    // One choice takes all three buttons away, so the banker cannot answer twice in a turn.
    EXPECT_FALSE(Shown(t.btnBanChan) || Shown(t.btnBanLe) || Shown(t.btnCanTat));
    // Selling a side leaves the clock running, while covering everything (side 11) hides it.
    EXPECT_EQ(Shown(t.donghoDemNgc), c.clock_runs);
    auto sent = LastSent(Cmd(HanhDong::BanCua));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->parameters.Get<uint8_t>(Key(K::CuaBanCanCua)), c.side);
  }
}

// The sale is announced whether or not the user may buy. Only a purchase flag of 1 brings up the
// buy button, and then the chip buttons give way to it.
TEST_F(XocDiaTest, ASaleIsOfferedOnlyToThoseWhoMayBuyAndEveryPurchaseTakesTheOfferAway) {
  JoinXd(3);
  OpenBetting();
  Game_XocDia& t = xd();
  Respond(HanhDong::BanCua, Keys({{Key(K::CuaBanCanCua), uint8_t{5}}, {kMayBuy, int32_t{0}}}));
  EXPECT_EQ(LastNotice(), "Nhà cái bán cửa Lẻ");
  EXPECT_FALSE(Shown(t.btnMuaCua));
  EXPECT_TRUE(Shown(t.btnCuocx[3]));
  Respond(HanhDong::BanCua, Keys({{Key(K::CuaBanCanCua), uint8_t{4}}, {kMayBuy, int32_t{1}}}));
  EXPECT_EQ(LastNotice(), "Nhà cái bán cửa Chẵn");
  EXPECT_TRUE(Shown(t.btnMuaCua));
  EXPECT_EQ(t.lblMuacua->text(), "Mua cửa chẵn");
  for (auto& chip : t.btnCuocx) EXPECT_FALSE(Shown(chip));

  // Somebody off screen buys it: no announcement, no mark, but the offer goes.
  const auto notices_before = Notices();
  Event(HanhDong::MuaCua,
        Keys({{Key(K::IDNguoiMuaCua), int32_t{777}}, {Key(K::CuaBanCanCua), uint8_t{4}}}));
  EXPECT_FALSE(Shown(t.btnMuaCua));
  EXPECT_EQ(Notices(), notices_before);

  // A seated buyer is named as written (markup in the name is not applied) and marked.
  Respond(HanhDong::BanCua, Keys({{Key(K::CuaBanCanCua), uint8_t{5}}, {kMayBuy, int32_t{1}}}));
  t.ClickMuaCua();
  EXPECT_FALSE(Shown(t.btnMuaCua));
  EXPECT_EQ(CountSent(Cmd(HanhDong::MuaCua)), 1);
  t.Ghe(202)->TenHienThi = "[b]Mua";
  Event(HanhDong::MuaCua,
        Keys({{Key(K::IDNguoiMuaCua), int32_t{202}}, {Key(K::CuaBanCanCua), uint8_t{5}}}));
  // The opening bracket of the name is escaped, [b] becoming [[]b], so the label prints it instead
  // of reading it as markup.
  EXPECT_EQ(LastNotice(), platform::ui::LocalizeFormat("nguoichoimuacuale", {"[[]b]Mua"}));
  EXPECT_TRUE(Shown(t.Ghe(202)->iconOwner));
  // A sale of no side offers nothing.
  Respond(HanhDong::BanCua, Keys({{Key(K::CuaBanCanCua), uint8_t{9}}, {kMayBuy, int32_t{1}}}));
  // Spot 9 is a side spot, and only 4 and 5 can be sold, so the user's flag of 1 has no effect.
  EXPECT_FALSE(Shown(t.btnMuaCua));
}

// The refund of a side: over every pile to 120 placements and 0 to 12 bettors, each shown chip
// flies to exactly one bettor, in order, shares of ceil(shown / n) and the last taking the rest;
// chips past the pile and piles refunded to nobody stay where they are.
TEST_F(XocDiaTest, EveryRefundedChipGoesToOneBettorInOrderAndNothingPastThePile) {
  JoinXd(9);
  OpenBetting();
  Game_XocDia& t = xd();
  table::ChipCuaDat& le = t.ChipCua[1];
  // A place far from any seat or spot. A chip still there after the step was not moved, which is
  // how untouched chips are told apart.
  const platform::engine::Vec3 away{9999, 9999, 0};
  for (int32_t c = 0; c <= 120; ++c) {
    for (int32_t n = 0; n <= 12; ++n) {
      SCOPED_TRACE(testing::Message() << "placed " << c << ", bettors " << n);
      le.XoaChip();
      for (int32_t k = 0; k < c; ++k) le.LayChip(t.ListChipCuoc.get());
      for (auto& chip : le.DanhSach) chip->set_local_position(away);
      std::vector<int32_t> ids;
      std::vector<platform::engine::Vec3> to;
      for (int32_t k = 0; k < n; ++k) {
        // The first nine are seated (the user last), the rest have no seat on screen.
        ids.push_back(k < 8 ? 201 + k : k == 8 ? kUser : 900 + k);
        // The expected landing point comes from the board's own lookup, taken before the event;
        // the second argument covers bettors without a seat.
        to.push_back(t.DiemNguoi(ids.back(), Game_XocDia::kDiemKhongGhe));
      }
      Event(HanhDong::BanCua, Keys({{Key(K::CuaBanCanCua), uint8_t{5}},
                                    {kIds, ids},
                                    {kRefund, std::vector<int64_t>(static_cast<size_t>(n), 1000)},
                                    {kGold, std::vector<int64_t>(static_cast<size_t>(n), 5000)}}));
      tw.Step(0.55);
      // At most 100 chips of a pile are shown, so 120 placed chips still share out as 100.
      const int32_t shown = std::min(c, 100);
      // Rounded up by adding n - 1 first: 7 chips among 3 bettors give shares of 3, so they get 3,
      // 3 and 1. With no bettors the share stays 0, and the loop below leaves before dividing by
      // it.
      const int32_t share = n == 0 ? 0 : (shown + n - 1) / n;
      for (size_t j = 0; j < le.DanhSach.size(); ++j) {
        const auto at = le.DanhSach[j]->local_position();
        const int32_t i = static_cast<int32_t>(j);
        if (n == 0 || i >= shown) {
          EXPECT_EQ(at, away) << "chip " << j;
          continue;
        }
        EXPECT_EQ(at, to[static_cast<size_t>(std::min(i / share, n - 1))]) << "chip " << j;
        EXPECT_FALSE(le.DanhSach[j]->active_self());
      }
      // The pile's count goes back to zero even when nobody was refunded and the chips did not
      // move.
      ASSERT_EQ(le.DemChip, 0);
    }
  }
  // The refunds show in green on the seats, then the balances follow.
  tw.Step(1);
  EXPECT_EQ(t.Ghe(201)->Gold, 5000);
  EXPECT_EQ(Total(1), "0");
}

// The house's per-bettor covering against a naive count of the pile: a bettor whose chip is new
// sees one chip come and one go (the pile stays), any other takes the top chip (the pile shrinks,
// never below empty).
TEST_F(XocDiaTest, TheHouseCoveringLeavesThePileTheNaiveCountGives) {
  JoinXd(3, {}, EnumGameId::GKenXocDia);
  Game_XocDia& t = xd();
  table::ChipCuaDat& chan = t.ChipCua[0];
  // A fixed seed makes each run repeat the same 300 trials, so a failing trial number can be found
  // again.
  std::mt19937 random(7);
  for (int trial = 0; trial < 300; ++trial) {
    chan.XoaChip();
    // Piles of 0 to 109 cover both the empty pile and those past the 100 shown chips.
    const int32_t start = static_cast<int32_t>(random() % 110);
    for (int32_t k = 0; k < start; ++k) chan.LayChip(t.ListChipCuoc.get());
    const size_t n = random() % 13;
    std::vector<bool> flags;
    std::vector<int32_t> ids;
    for (size_t k = 0; k < n; ++k) {
      flags.push_back(random() % 2 == 0);
      ids.push_back(k % 2 == 0 ? 201 : 950);
    }
    int32_t count = start, m = 0;
    for (bool flag : flags) {
      if (flag) {
        ++count;
        ++m;
      } else if (std::min(count, 100) >= 1) {
        --count;
      }
    }
    // A new chip raises the count and is owed one removal at the end. From an empty pile with
    // flags true then false, the count goes to 1 and back to 0, and the owed removal would make it
    // -1, so it is held at zero.
    count = std::max(count - m, 0);
    Event(HanhDong::CanCuaXocDia, Keys({{Key(K::IdNguoiLamCai), int32_t{-1}},
                                        {Key(K::CuaBanCanCua), uint8_t{4}},
                                        {kIds, ids},
                                        {kFlags, flags},
                                        {kRefund, std::vector<int64_t>(n, 100)},
                                        {kGold, std::vector<int64_t>(n, 900)},
                                        {Key(K::MangGoldNCDatCua), std::vector<int64_t>(n, 0)},
                                        {Key(K::MangGoldDatCua), int64_t{1000}}}));
    // Both sides are cut at 100, so only the part of the pile that can be shown is compared.
    ASSERT_EQ(std::min(chan.DemChip, 100), std::min(count, 100))
        << "trial " << trial << " from " << start;
  }
}

TEST_F(XocDiaTest, TheHouseCoveringSetsTheUsersStakeTheSideTotalAndTheDimming) {
  JoinXd(3, {}, EnumGameId::GKenXocDia);
  Game_XocDia& t = xd();
  // The total is passed as a general value, so a case can send it with another type. Entry 0 of
  // each array is the user: refund 500, balance 99500, stake 1500.
  auto cover = [&](int32_t banker, uint8_t side, platform::messaging::Value total) {
    Event(HanhDong::CanCuaXocDia,
          Keys({{Key(K::IdNguoiLamCai), banker},
                {Key(K::CuaBanCanCua), side},
                {kIds, std::vector<int32_t>{kUser, 201}},
                {kFlags, std::vector<bool>{false, true}},
                {kRefund, std::vector<int64_t>{500, 0}},
                {kGold, std::vector<int64_t>{99500, 7000}},
                {Key(K::MangGoldNCDatCua), std::vector<int64_t>{1500, 2000}},
                {Key(K::MangGoldDatCua), std::move(total)}}));
  };
  cover(201, 5, int64_t{3500});
  EXPECT_FLOAT_EQ(t.panelCuaVi->alpha(), 1.f);
  EXPECT_EQ(t.Cuas[1].lblTienDat->text(), Money(1500));
  EXPECT_EQ(Total(1), Money(3500));
  // Covering one side must leave the user's stake on the other alone.
  EXPECT_EQ(t.Cuas[0].lblTienDat->text(), "0");
  // A total sent as an array is of another type: the label stays; a side spot has no own label.
  cover(-1, 4, std::vector<int64_t>{1, 2});
  EXPECT_FLOAT_EQ(t.panelCuaVi->alpha(), 0.5f);
  EXPECT_EQ(Total(0), "0");
  EXPECT_EQ(t.Cuas[0].lblTienDat->text(), Money(1500));
  cover(-1, 7, int64_t{100});
  EXPECT_EQ(t.Cuas[3].lblTienDat->text(), "0");
  // The user's balance is checked only after the refund has had time to play, unlike the labels
  // above, which change at once.
  tw.Step(2.6);
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 99500);
  // The plain kind keeps the base's empty handler.
  JoinXd(3);
  cover(201, 4, int64_t{3500});
  EXPECT_EQ(Total(0), "0");
}

// The arrays differ in length in each message: three ids with one refund and two balances, then
// two ids with three flags and one stake. A handler that trusted one length for all would read
// past the end of another.
TEST_F(XocDiaTest, RefundsWithNobodyUnequalArraysOrPastThePileLetTheRoundGoOn) {
  JoinXd(3, {}, EnumGameId::GKenXocDia);
  OpenBetting();
  Game_XocDia& t = xd();
  BetEvent(201, Cua::Le, 1000, 1000);
  Event(HanhDong::BanCua, Keys({{Key(K::CuaBanCanCua), uint8_t{5}}}));
  Event(HanhDong::BanCua, Keys({{Key(K::CuaBanCanCua), uint8_t{5}},
                                {kIds, std::vector<int32_t>{201, 202, 203}},
                                {kRefund, std::vector<int64_t>{1000}},
                                {kGold, std::vector<int64_t>{9000, 8000}}}));
  // Nobody's flag on an empty pile: nothing to take, the count stays at zero.
  Event(HanhDong::CanCuaXocDia, Keys({{Key(K::CuaBanCanCua), uint8_t{4}},
                                      {kIds, std::vector<int32_t>{201, 202}},
                                      {kFlags, std::vector<bool>{false, false, true}},
                                      {kRefund, std::vector<int64_t>{1, 2}},
                                      {kGold, std::vector<int64_t>{9000, 8000}},
                                      {Key(K::MangGoldNCDatCua), std::vector<int64_t>{0}}}));
  EXPECT_EQ(t.ChipCua[0].DemChip, 0);
  tw.Step(5);
  // The balance for 201 is first in both uneven lists, so it must arrive although the others are
  // incomplete.
  EXPECT_EQ(t.Ghe(201)->Gold, 9000);
  Event(HanhDong::MoBat, Keys({{44, std::vector<uint8_t>{4, 10}}}));
  tw.Step(8);
  EXPECT_EQ(t.LichSu.model.SoVanChan, 1);
}

TEST_F(XocDiaTest, ABetLevelWhoseChipsDoNotFitOffersOnlyTheChipsThatDoAndSendsNoStakeOfZeroOrLess) {
  bet_rows::ExpectOnlyFittingChipsStake(
      [&](int64_t bet) {
        JoinXd(3, Keys({{7, bet}}));
        OpenBetting();
        // Gold at the maximum keeps the client's own balance check out of the way, so a chip that
        // sends nothing does so because its value does not fit.
        xd().Ghe(kUser)->SetGold(std::numeric_limits<int64_t>::max());
      },
      [&](int32_t chip) { return Shown(xd().btnCuocx[static_cast<size_t>(chip - 1)]); },
      [&](int32_t chip) {
        // Chips are numbered 1 to 4 for the click and 0 to 3 in the button array, hence the minus
        // one above.
        xd().ClickCuoc(chip);
        xd().ClickCua(Cua::Chan);
      },
      [&] {
        // A sent bet without a stake counts as 0, which the shared check rejects, so a missing
        // amount cannot pass unnoticed.
        std::vector<int64_t> stakes;
        for (const auto& sent : Sent()) {
          if (sent.command() == Cmd(HanhDong::DatCuaXocDia))
            stakes.push_back(sent.parameters.Get<int64_t>(Key(K::TienNCDatCua)).value_or(0));
        }
        return stakes;
      });
}

}  // namespace
}  // namespace games::bettables
