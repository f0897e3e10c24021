// The Mau Binh tables at a hand's end, on the manual clock: the chi-by-chi comparison (both
// walks), the settlement, the ace-chi totals and aces, the instant win, and what the server may
// leave out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session/user_infor.h"
#include "games/maubinh/maubinh_table_fixture.h"
#include "platform/localization/localization.h"
#include "platform/render/window.h"
#include "platform/ui/label.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"
#include "table/layout_check.h"

namespace games::maubinh::testing {
namespace {

using core::EnumGameId;
using platform::ui::LocalizeFormat;

// Player p's thirteen cards: 13p .. 13p + 12, as chi of 3, 5 and 5.
BaChi Hand(int p) {
  BaChi b;
  for (int k = 0; k < 13; ++k) b[k < 3 ? 0 : k < 8 ? 1 : 2].push_back(13 * p + k);
  return b;
}

std::string Json(const std::vector<int32_t>& v) {
  std::string s = "[";
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s + "]";
}
// The JSON rows of chi `chi` of players `ps`.
std::string Rows(const std::vector<int>& ps, int chi) {
  std::string s = "{\"LaBaiNguoiChoi\":[";
  for (size_t i = 0; i < ps.size(); ++i) s += (i ? "," : "") + Json(Hand(ps[i])[chi]);
  return s + "]}";
}
std::string Record(int so_chi, const std::vector<int32_t>& kieu,
                   const std::vector<int32_t>& thang_thua) {
  return "{\"SoChi\":" + std::to_string(so_chi) + ",\"DSKieuBai\":" + Json(kieu) +
         ",\"DSSoChiThangThua\":" + Json(thang_thua) + "}";
}
// Three records in chi order for `n` compared players: the user wins 1 against each opponent in
// the back chi, loses 1 in the middle and the front.
std::vector<std::string> Records(size_t n) {
  std::vector<std::string> out;
  for (int c = 0; c < 3; ++c) {
    std::vector<int32_t> kieu(n, c + 1), delta(n, c == 2 ? 1 : -1);
    out.push_back(Record(c, kieu, delta));
  }
  return out;
}

class MauBinhKetQuaTest : public MauBinhTableTest {
 protected:
  static constexpr int32_t kA = 200, kB = 300;

  // Seated at the table with two others, the table cleared as for a new hand.
  void Ngoi(EnumGameId game = EnumGameId::GMauBinh) {
    if (!entered_) EnterMauBinh(game);
    entered_ = true;
    Join(BaNguoi());
    Event(HanhDong::DemNguocVaoVanMoi, Keys({{1, int32_t{0}}}));
  }
  // Delivers a message and stops at the frame that handled it: timelines start there.
  void Now(HanhDong tag, ParameterTable p, bool response = true) {
    p.Set(0, Cmd(tag));
    auto& peer = *factory.peers.back();
    const int before = peer.service_calls;
    if (response) {
      peer.PushResponse(platform::messaging::OperationResponse{200, 0, "", std::move(p)});
    } else {
      peer.PushEvent(platform::messaging::EventData{200, std::move(p)});
    }
    for (int i = 0; i < 30 && peer.service_calls == before; ++i) tw.StepFrames(1);
  }
  bool entered_ = false;
  NguoiChoi_MauBinh& Seat(int32_t uid) { return *mb().Ghe(uid); }

  // The result response: `ids` compared (players 0.. by index), `lung` set apart as mis-set.
  ParameterTable KetQua(const std::vector<int32_t>& ids, std::vector<std::string> records,
                        const std::vector<int32_t>& lung = {}) {
    std::vector<int> ps, pl;
    for (size_t i = 0; i < ids.size(); ++i) ps.push_back(static_cast<int>(i));
    for (size_t i = 0; i < lung.size(); ++i) pl.push_back(static_cast<int>(ids.size() + i));
    ParameterTable p = Keys({{1, ids},
                             {2, Rows(ps, 0)},
                             {3, Rows(ps, 1)},
                             {4, Rows(ps, 2)},
                             {5, std::move(records)},
                             {7, std::vector<int32_t>{-2, -1, 2}}});
    if (!lung.empty()) {
      p.Set(8, lung);
      p.Set(9, Rows(pl, 0));
      p.Set(10, Rows(pl, 1));
      p.Set(11, Rows(pl, 2));
    }
    return p;
  }
  // The settlement of the user and the two others.
  static ParameterTable VanDau(std::vector<int64_t> gold, int32_t sweeper = -1,
                               std::vector<int32_t> shot = {}) {
    return Keys({{1, std::vector<int32_t>{kUser, kA, kB}},
                 {2, std::vector<uint8_t>{0, 0, 0}},
                 {3, std::vector<int32_t>{6, -3, -3}},
                 {4, std::move(gold)},
                 {5, std::vector<int64_t>{1600, 700, 700}},
                 {6, sweeper},
                 {7, int32_t{2}},
                 {8, std::move(shot)}});
  }
  // An instant win of the three players with kinds `kinds`.
  static ParameterTable EarlyWin(std::vector<uint8_t> kinds, int32_t sweeper = -1) {
    return Keys({{1, std::vector<int32_t>{kUser, kA, kB}},
                 {2, Rows({0, 1, 2}, 0)},
                 {3, Rows({0, 1, 2}, 1)},
                 {4, Rows({0, 1, 2}, 2)},
                 {5, std::move(kinds)},
                 {6, std::vector<int32_t>{6, -3, -3}},
                 {7, std::vector<int64_t>{600, -300, -300}},
                 {8, std::vector<int64_t>{1600, 700, 700}},
                 {9, int32_t{2}},
                 {10, sweeper},
                 {11, std::vector<int32_t>{4, -2, -2}},
                 {12, true},
                 {13, std::vector<int32_t>{2, -1, -1}}});
  }
  std::string Title() { return mb().lblSoChi->text(); }
  std::string Row(int r) { return mb().lblTDchi[static_cast<size_t>(r)]->text(); }
  std::string RowValue(int r) { return mb().lblkqchi[static_cast<size_t>(r)]->text(); }
  bool RowShown(int r) { return Shown(mb().lblkqchi[static_cast<size_t>(r)]); }
  // The table banner's amounts while it shows.
  std::string TableWin() {
    return Shown(mb().QLHieuUngBan) ? mb().QLHieuUngBan->lblSoTienThang->text() : "";
  }
  std::string TableLoss() {
    return Shown(mb().QLHieuUngBan) ? mb().QLHieuUngBan->lblSoTienThua->text() : "";
  }
  static std::string SeatMoney(NguoiChoi_MauBinh& s) {
    return Shown(s.hieuUngTraTien) ? s.hieuUngTraTien->lblValue->text() : "";
  }
};

// --- The comparison ---

TEST_F(MauBinhKetQuaTest, BothWalksLastAsLongAsTheirPairings) {
  struct Case {
    const char* name;
    std::vector<int32_t> ids;
    std::vector<int32_t> lung;
    double seconds;
    bool rows;  // the user's results box fills
  } cases[] = {
      {"user and two opponents", {kUser, kA, kB}, {}, 3 * 2 * 3.9, true},
      {"user and one opponent", {kUser, kA}, {kB}, 3 * 3.9, true},
      {"only the user compared", {kUser}, {kA, kB}, 0, true},
      {"an observer of two", {kA, kB}, {}, 3 * (0.4 + 3.5), false},
      {"a mis-set user watches", {kA, kB}, {kUser}, 3 * (0.4 + 3.5), false},
      {"the user listed but not first", {kA, kUser, kB}, {}, 3 * (0.4 + 2 * 3.5), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ngoi();
    Now(HanhDong::TinhKetQua, KetQua(c.ids, Records(c.ids.size()), c.lung));
    if (c.seconds > 0) {
      tw.Step(c.seconds - 0.1);
      EXPECT_TRUE(mb().SoChiDangChay.running());
    }
    tw.Step(0.2);
    EXPECT_FALSE(mb().SoChiDangChay.running());
    EXPECT_FALSE(Shown(mb().goChi));
    EXPECT_EQ(Shown(mb().goTinhKQ), c.rows);
    for (const int32_t id : c.lung) {
      EXPECT_EQ(Seat(id).lblKieuBai->text(), platform::ui::Localize("Lung"));
      EXPECT_EQ(Seat(id).ListCardsChi3.size(), 5u);
    }
  }
}

TEST_F(MauBinhKetQuaTest, TheUsersWalkShowsTheBackChiFirstWithEachPairingsCount) {
  Ngoi();
  Now(HanhDong::TinhKetQua, KetQua({kUser, kA, kB}, Records(3)));
  // The back chi (index 2) first: the user's and the first opponent's cards lit, the others dim.
  EXPECT_EQ(Title(), "SO CHI 1");
  EXPECT_TRUE(Shown(mb().goChi));
  tw.Step(0.5);
  const auto& back_a = Seat(kA).ListItemsChi3[0];
  const auto& back_b = Seat(kB).ListItemsChi3[0];
  EXPECT_GT(back_a->Background->depth(), 10);
  EXPECT_LT(back_b->Background->depth(), 11);
  // Both hand names and the pairing's count: +1 for the user, -1 for the opponent.
  const std::string name = NguoiChoi_MauBinh::parseResultToString(3);
  EXPECT_EQ(Seat(kA).lblDiem->text(), name);
  EXPECT_EQ(mine().lblDiem->text(), name);
  EXPECT_EQ(mine().lblslChi->text(), "[2FB6EFFF]+1 chi[-]");
  EXPECT_EQ(Seat(kA).lblslChi->text(), LocalizeFormat("slchitru", {"-1"}));
  EXPECT_TRUE(Shown(mine().slchi));
  // The counts go after 3.5 s; the second opponent follows.
  tw.Step(3.6);
  EXPECT_FALSE(Shown(mine().slchi));
  EXPECT_GT(back_b->Background->depth(), 10);
  // The back chi's row, then the middle chi.
  tw.Step(3.9);
  EXPECT_EQ(Title(), "SO CHI 2");
  EXPECT_EQ(Row(2), "Chi 1: ");
  EXPECT_EQ(RowValue(2), LocalizeFormat("KQChiDuong", {"2"}));
  EXPECT_FALSE(RowShown(1));
  tw.Step(7.8);
  EXPECT_EQ(Title(), "SO CHI 3");
  EXPECT_EQ(Row(1), "Chi 2: ");
  EXPECT_EQ(RowValue(1), LocalizeFormat("KQChiAm", {"-1"}));
  tw.Step(7.8);
  EXPECT_EQ(Row(0), "Chi 3: ");
  EXPECT_EQ(RowValue(0), LocalizeFormat("KQChiAm", {"-2"}));
  EXPECT_TRUE(RowShown(0) && RowShown(1) && RowShown(2));
}

TEST_F(MauBinhKetQuaTest, AUserOutsideTheHandSeesTheComputingNotice) {
  EnterMauBinh();
  Join({{kUser, 0, TrangThaiNguoiChoi::NgoiCho},
        {kA, 1, TrangThaiNguoiChoi::DangChoi},
        {kB, 2, TrangThaiNguoiChoi::DangChoi}});
  Now(HanhDong::TinhKetQua, KetQua({kA, kB}, Records(2)));
  EXPECT_TRUE(Shown(mb().lblDangTinhKQ));
  // The observer's walk: every compared seat's hand name, no count.
  tw.Step(0.5);
  EXPECT_TRUE(Shown(Seat(kA).nendiem));
  EXPECT_TRUE(Shown(Seat(kB).nendiem));
  EXPECT_FALSE(Shown(Seat(kA).slchi));
}

// A result that names nobody is read before the screen changes: the arranging goes on (panel,
// clock) and no "computing" notice stays up; the next usable result ends the arranging.
TEST_F(MauBinhKetQuaTest, AResultThatNamesNobodyLeavesTheArrangingAlone) {
  Ngoi();
  Deal();
  ASSERT_TRUE(panel().object().active_self());
  ASSERT_TRUE(mb().DangDemXepBai);
  const ParameterTable unusable[] = {
      {},
      Keys({{1, std::string("not ids")}, {8, int32_t{7}}}),
      Keys({{1, std::vector<int32_t>{}}, {2, Rows({0}, 0)}, {12, std::vector<int32_t>{}}}),
  };
  for (const ParameterTable& p : unusable) {
    Now(HanhDong::TinhKetQua, p);
    EXPECT_TRUE(panel().object().active_self());
    EXPECT_TRUE(mb().DangDemXepBai);
    EXPECT_FALSE(Shown(mb().lblDangTinhKQ));
  }
  EXPECT_TRUE(logs.Contains("", "names no player"));
  Now(HanhDong::TinhKetQua, KetQua({kUser, kA, kB}, Records(3)));
  EXPECT_FALSE(panel().object().active_self());
  EXPECT_FALSE(mb().DangDemXepBai);
}

TEST_F(MauBinhKetQuaTest, AMalformedResultStillWalksWhatDecodes) {
  struct Case {
    const char* name;
    std::vector<std::string> records;
    bool short_rows;
    size_t walked;  // chi walked, 3.9 s each with one opponent
  } cases[] = {
      {"two records", {Record(0, {1, 1}, {0, 1}), Record(2, {1, 1}, {0, 1})}, false, 2},
      {"one undecodable",
       {"{not json", Record(1, {1, 1}, {0, 1}), Record(2, {2, 2}, {0, 1})},
       false,
       2},
      {"a chi outside 0..2",
       {Record(0, {1, 1}, {0, 1}), Record(5, {1, 1}, {0, 1}), Record(2, {1, 1}, {0, 1})},
       false,
       2},
      {"short value arrays",
       {Record(0, {1}, {0}), Record(1, {}, {}), Record(2, {1}, {})},
       false,
       3},
      {"card rows short of the ids", Records(2), true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ngoi();
    ParameterTable p = KetQua({kUser, kA}, c.records);
    if (c.short_rows) p.Set(3, Rows({0}, 1));
    Now(HanhDong::TinhKetQua, std::move(p));
    tw.Step(3.9 * static_cast<double>(c.walked) - 0.1);
    EXPECT_TRUE(mb().SoChiDangChay.running());
    tw.Step(0.2);
    EXPECT_FALSE(mb().SoChiDangChay.running());
    // The settlement still comes and ends in the display.
    Now(HanhDong::KetThucVanDau, VanDau({600, -300, -300}));
    tw.Step(2.1);
    EXPECT_TRUE(mb().DangHienKetQua);
  }
}

// --- The settlement ---

TEST_F(MauBinhKetQuaTest, TheSettlementsStepsWithAndWithoutSweepAndShots) {
  struct Case {
    const char* name;
    int32_t sweeper;
    std::vector<int32_t> shot;
    double seconds;
  } cases[] = {
      {"plain", -1, {}, 2},
      {"a sweep", kUser, {}, 1.5 + 2},
      {"two shot in three chi", -1, {kA, kB}, 2 * 2 + 2},
      {"a shot id without a seat keeps its wait", -1, {kA, 999}, 2 * 2 + 2},
      {"a sweep and a shot", kA, {kB}, 1.5 + 2 + 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ngoi();
    Now(HanhDong::KetThucVanDau, VanDau({600, -300, -300}, c.sweeper, c.shot));
    tw.Step(c.seconds - 0.1);
    EXPECT_FALSE(mb().DangHienKetQua);
    tw.Step(0.2);
    EXPECT_TRUE(mb().DangHienKetQua);
    EXPECT_EQ(core::UserInfor::getInst().SoTien, 1600);
    EXPECT_EQ(Seat(kA).Gold, 700);
    EXPECT_TRUE(Shown(Seat(kA).goTongChiKQ));
    // 5 s later the table clears itself.
    tw.Step(5.1);
    EXPECT_FALSE(mb().DangHienKetQua);
    EXPECT_FALSE(Shown(Seat(kA).goTongChiKQ));
    EXPECT_TRUE(Seat(kA).ListCardsChi1.empty());
  }
}

TEST_F(MauBinhKetQuaTest, TheUsersGoldShowsOnTheTableUnlessZeroOrSwept) {
  struct Case {
    const char* name;
    int64_t gold;
    int32_t sweeper;
    bool table_win, table_loss, seat_money;
  } cases[] = {
      {"a gain", 600, -1, true, false, false},
      {"zero", 0, -1, false, false, false},
      {"a loss", -600, -1, false, true, false},
      {"a gain in a sweep", 600, kUser, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ngoi();
    Now(HanhDong::KetThucVanDau, VanDau({c.gold, -300, -300}, c.sweeper));
    tw.Step(c.sweeper == -1 ? 0.1 : 1.6);
    EXPECT_EQ(!TableWin().empty(), c.table_win);
    EXPECT_EQ(!TableLoss().empty() && c.sweeper == -1, c.table_loss);
    EXPECT_EQ(!SeatMoney(mine()).empty(), c.seat_money);
    EXPECT_EQ(SeatMoney(Seat(kA)).empty(), false) << "another seat shows its own money";
  }
}

TEST_F(MauBinhKetQuaTest, ASweepMarksTheTableForTheSweeperAndTheSwept) {
  Ngoi();
  Now(HanhDong::KetThucVanDau, VanDau({600, -300, -300}, kUser));
  EXPECT_EQ(mb().lblHeSoSapLangThang->text(),
            core::Tool_Format::ChuyenMauChu("x2", core::MauChu::Vang));
  EXPECT_FALSE(Seat(kA).lblHeSoSapLangThua->text().empty());
  Ngoi();
  Now(HanhDong::KetThucVanDau, VanDau({-600, 900, -300}, kA));
  EXPECT_EQ(mb().lblHeSoSapLangThua->text(),
            core::Tool_Format::ChuyenMauChu("x2", core::MauChu::Den));
  EXPECT_FALSE(Seat(kA).lblHeSoSapLangThang->text().empty());
  EXPECT_TRUE(Shown(mb().QLHieuUngBan));
}

TEST_F(MauBinhKetQuaTest, TheSettlementArrivingMidComparisonStopsIt) {
  Ngoi();
  Now(HanhDong::TinhKetQua, KetQua({kUser, kA, kB}, Records(3)));
  tw.Step(5);
  ASSERT_TRUE(mb().SoChiDangChay.running());
  Now(HanhDong::KetThucVanDau, VanDau({600, -300, -300}));
  EXPECT_FALSE(mb().SoChiDangChay.running());
  EXPECT_FALSE(Shown(mb().goChi));
  tw.Step(2.1);
  EXPECT_TRUE(mb().DangHienKetQua);
  EXPECT_EQ(Title(), "SO CHI 1") << "the comparison went no further";
}

// --- The ace-chi table ---

TEST_F(MauBinhKetQuaTest, AceChiTotalsAndAcesFillTheirRows) {
  for (const bool ace : {true, false}) {
    SCOPED_TRACE(ace);
    Ngoi(EnumGameId::GMauBinhChiAt);
    ParameterTable p = KetQua({kUser, kA}, Records(2), {kB});
    p.Set(17, std::vector<int32_t>{kUser, kA, kB});
    p.Set(18, std::vector<int32_t>{3, -1, -2});
    p.Set(19, int32_t{-1});
    p.Set(20, int32_t{1});
    p.Set(21, std::vector<uint8_t>{0, 0, 1});
    p.Set(22, ace);
    p.Set(23, std::vector<int32_t>{2, -2, 0});
    Now(HanhDong::TinhKetQua, std::move(p));
    // Three chi of one pairing, the wait of 1 s, the totals.
    tw.Step(3 * 3.9 + 1.1);
    EXPECT_EQ(at().lblTieuDeSoChi->text(), "TỔNG KẾT");
    const int r = ace ? 0 : 2;
    EXPECT_EQ(Row(r), "Tính Chi: ");
    EXPECT_EQ(RowValue(r), "[FBD603FF]+3 chi[-]");
    EXPECT_EQ(Seat(kB).lblKieuBai->text(), platform::ui::Localize("Lung"));
    // No sweep: 3 s, then the aces.
    tw.Step(3);
    EXPECT_EQ(Shown(mb().goChi), ace);
    if (ace) {
      EXPECT_EQ(Title(), "TÍNH ÁT");
      EXPECT_EQ(Row(1), "Tính Át: ");
      EXPECT_EQ(RowValue(1), "[FBD603FF]+2 chi[-]");
    }
    EXPECT_FALSE(mb().SoChiDangChay.running());
    Now(HanhDong::KetThucVanDau, Keys({{1, std::vector<int32_t>{kUser, kA, kB}},
                                       {2, std::vector<uint8_t>{0, 0, 1}},
                                       {3, std::vector<int32_t>{5, -3, -2}},
                                       {4, std::vector<int64_t>{500, -300, -200}},
                                       {5, std::vector<int64_t>{1500, 700, 800}},
                                       {8, std::vector<int32_t>{}}}));
    EXPECT_EQ(Row(2), "Tổng Chi: ");
    EXPECT_EQ(RowValue(2), " [FBD603FF]+5 chi[-]");
    EXPECT_EQ(RowShown(0), ace);
    EXPECT_EQ(RowShown(1), ace);
    EXPECT_FALSE(TableWin().empty());
    EXPECT_TRUE(SeatMoney(mine()).empty());
    tw.Step(2.1);
    EXPECT_TRUE(mb().DangHienKetQua);
  }
}

TEST_F(MauBinhKetQuaTest, AceChiSweepAfterTheTotalsWaitsFiveSeconds) {
  Ngoi(EnumGameId::GMauBinhChiAt);
  ParameterTable p = KetQua({kUser, kA, kB}, Records(3));
  p.Set(17, std::vector<int32_t>{kUser, kA, kB});
  p.Set(18, std::vector<int32_t>{6, -3, -3});
  p.Set(19, kUser);
  p.Set(20, int32_t{2});
  p.Set(21, std::vector<uint8_t>{3, 0, 0});
  p.Set(22, false);
  p.Set(23, std::vector<int32_t>{0, 0, 0});
  Now(HanhDong::TinhKetQua, std::move(p));
  tw.Step(3 * 2 * 3.9 + 1.1);
  EXPECT_EQ(mb().lblHeSoSapLangThang->text(),
            core::Tool_Format::ChuyenMauChu("x2", core::MauChu::Vang));
  tw.Step(4.8);
  EXPECT_TRUE(mb().SoChiDangChay.running());
  tw.Step(0.2);
  EXPECT_FALSE(mb().SoChiDangChay.running());
}

// --- The instant win ---

TEST_F(MauBinhKetQuaTest, PlainInstantWinWithAndWithoutASweep) {
  constexpr auto kLung = static_cast<uint8_t>(KieuToiTrangMauBinh::Lung);
  constexpr auto kSap = static_cast<uint8_t>(KieuToiTrangMauBinh::SapLang);
  constexpr auto kBaSanh = static_cast<uint8_t>(KieuToiTrangMauBinh::BaSanh);
  constexpr auto kNone = static_cast<uint8_t>(KieuToiTrangMauBinh::None);
  struct Case {
    const char* name;
    std::vector<uint8_t> kinds;
    int32_t sweeper;
    double seconds;
  } cases[] = {
      {"the user's three straights, a mis-set opponent", {kBaSanh, kLung, kNone}, -1, 3},
      {"the user sweeps", {kSap, kNone, kLung}, kUser, 1.5 + 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ngoi();
    Deal(kChi1, kChi2, kChi3, false);
    // A transient dealt card under the holder goes; the seats' widgets stay.
    mb().ListCardChia->AddChild("flying");
    Now(HanhDong::EarlyWin, EarlyWin(c.kinds, c.sweeper), false);
    EXPECT_FALSE(mb().ChiaBaiDangChay.running());
    EXPECT_EQ(mb().ListCardChia->child_count(), 0);
    EXPECT_FALSE(panel().object().active_self());
    EXPECT_EQ(mine().ListCardsChi3.size(), 5u);
    tw.Step(c.seconds - 0.1);
    EXPECT_FALSE(mb().DangHienKetQua);
    // The opponent's mis-set mark and the user's kind; the others' money on their seats.
    NguoiChoi_MauBinh& lung = Seat(c.kinds[1] == kLung ? kA : kB);
    EXPECT_EQ(lung.lblKieuBai->text(), platform::ui::Localize("Lung"));
    if (c.sweeper == -1) {
      EXPECT_EQ(mine().lblToiTrang->text(), platform::ui::Localize("BaSanh"));
      EXPECT_FALSE(TableWin().empty());
      EXPECT_TRUE(SeatMoney(mine()).empty());
    } else {
      EXPECT_EQ(mine().lblKieuBai->text(), platform::ui::Localize("SapLang"));
      EXPECT_FALSE(SeatMoney(mine()).empty());
    }
    EXPECT_FALSE(SeatMoney(Seat(kA)).empty());
    tw.Step(0.2);
    EXPECT_TRUE(mb().DangHienKetQua);
    EXPECT_EQ(core::UserInfor::getInst().SoTien, 1600);
    EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TrangThaiNguoiChoi::NgoiCho);
    EXPECT_EQ(Seat(kB).Gold, 700);
    // The next hand still has its cards.
    tw.Step(5.1);
    Deal();
    EXPECT_EQ(Seat(kA).ListCardsChi3.size(), 5u);
    EXPECT_TRUE(panel().object().active_self());
  }
}

TEST_F(MauBinhKetQuaTest, AceChiInstantWinStepsAndRows) {
  constexpr auto kLung = static_cast<uint8_t>(KieuToiTrangMauBinh::Lung);
  constexpr auto kSap = static_cast<uint8_t>(KieuToiTrangMauBinh::SapLang);
  constexpr auto kBaThung = static_cast<uint8_t>(KieuToiTrangMauBinh::BaThung);
  struct Case {
    const char* name;
    std::vector<uint8_t> kinds;
    int32_t sweeper;
    bool ace;
    double seconds;
  } cases[] = {
      {"three flushes with aces", {kBaThung, kLung, 1}, -1, true, 3 + 2 + 3},
      {"three flushes, no aces", {kBaThung, kLung, 1}, -1, false, 3 + 2 + 3},
      {"the user sweeps", {kSap, 1, 1}, kUser, true, 5 + 2 + 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ngoi(EnumGameId::GMauBinhChiAt);
    core::UserInfor::getInst().ThietLapTien(1000);
    ParameterTable p = EarlyWin(c.kinds, c.sweeper);
    p.Set(12, c.ace);
    Now(HanhDong::EarlyWin, std::move(p), false);
    EXPECT_FALSE(Shown(at().goDongHo));
    EXPECT_EQ(at().lblTieuDeSoChi->text(), "TỔNG KẾT");
    EXPECT_EQ(Row(c.ace ? 0 : 2), "Tính Chi: ");
    EXPECT_EQ(RowValue(c.ace ? 0 : 2), "[FBD603FF]+4 chi[-]");
    tw.Step(c.seconds - 3 - 1.9);
    EXPECT_EQ(Shown(mb().goChi), c.ace);
    if (c.ace) {
      EXPECT_EQ(Row(1), "Tính Át: ");
    }
    tw.Step(2);  // the settlement
    const bool sweep = c.sweeper != -1;
    EXPECT_EQ(Row(2), sweep ? std::string() : "Tổng Chi: ");
    EXPECT_EQ(core::UserInfor::getInst().SoTien, sweep ? 1000 : 1600);
    if (!sweep) {
      EXPECT_EQ(RowShown(0), c.ace);
      EXPECT_EQ(mine().lblToiTrang->text(), platform::ui::Localize("BaThung"));
    }
    EXPECT_EQ(Seat(kA).lblKieuBai->text(),
              c.kinds[1] == kLung ? platform::ui::Localize("Lung") : std::string());
    tw.Step(3);
    EXPECT_TRUE(mb().DangHienKetQua);
    EXPECT_EQ(mine().Gold, 1600) << "the shown gold is refreshed in every case";
  }
}

TEST_F(MauBinhKetQuaTest, TheNextHandStopsAnInstantWinStillShowing) {
  struct Case {
    const char* name;
    HanhDong tag;
    bool response;
  } cases[] = {
      {"the countdown", HanhDong::DemNguocVaoVanMoi, false},
      {"the start", HanhDong::BDGame, false},
      {"a join", HanhDong::VaoBan, true},
      {"another instant win", HanhDong::EarlyWin, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ngoi();
    Now(HanhDong::EarlyWin, EarlyWin({2, 1, 1}), false);
    tw.Step(1);
    if (c.tag == HanhDong::VaoBan) {
      Join(BaNguoi());
    } else if (c.tag == HanhDong::BDGame) {
      Event(c.tag, Keys({{1, std::vector<int32_t>{kUser, kA, kB}},
                         {2, std::vector<int64_t>{1000, 1000, 1000}}}));
    } else if (c.tag == HanhDong::EarlyWin) {
      Event(c.tag, Keys({{1, std::vector<int32_t>{kA}}}));
    } else {
      Event(c.tag, Keys({{1, int32_t{5}}}));
    }
    core::UserInfor::getInst().trangThaiNguoiChoi = TrangThaiNguoiChoi::DangChoi;
    // The old routine's end would have come at 3 s and set the display.
    tw.Step(2.5);
    EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TrangThaiNguoiChoi::DangChoi);
    if (c.tag != HanhDong::EarlyWin) {
      EXPECT_FALSE(mb().DangHienKetQua);
    }
  }
}

TEST_F(MauBinhKetQuaTest, MalformedEndMessagesStillSettle) {
  Ngoi();
  // Every key of the wrong type or missing.
  Now(HanhDong::KetThucVanDau, Keys({{1, std::string("x")}, {8, int32_t{3}}}));
  tw.Step(2.1);
  EXPECT_TRUE(mb().DangHienKetQua);
  // Arrays short of the ids: the listed entries settle.
  Ngoi();
  Now(HanhDong::KetThucVanDau, Keys({{1, std::vector<int32_t>{kUser, kA, kB}},
                                     {2, std::vector<uint8_t>{0}},
                                     {3, std::vector<int32_t>{6, -3}},
                                     {4, std::vector<int64_t>{600, -300}},
                                     {5, std::vector<int64_t>{1600}}}));
  tw.Step(2.1);
  EXPECT_TRUE(mb().DangHienKetQua);
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 1600);
  EXPECT_FALSE(Shown(Seat(kA).goTongChiKQ));
  // An instant win with short card rows, a card number outside 0..51 and no amounts.
  Ngoi();
  ParameterTable p = EarlyWin({2, 1, 1});
  p.Set(2, std::string("{\"LaBaiNguoiChoi\":[[0,1,99],null]}"));
  p.Erase(7);
  Now(HanhDong::EarlyWin, std::move(p), false);
  EXPECT_EQ(mine().ListCardsChi1.size(), 3u);
  EXPECT_EQ(mine().ListItemsChi1[2]->BackgroundSpriteName, std::string(table::ItemLaBai::kBack));
  EXPECT_TRUE(Seat(kA).ListCardsChi1.empty());
  tw.Step(3.1);
  EXPECT_TRUE(mb().DangHienKetQua);
  EXPECT_EQ(core::UserInfor::getInst().SoTien, 1600);
}

// --- What the player sees ---

// The layout check at the deal, during the comparison and at the settlement of both tables, and
// the sweep's banner among the texts the renderer draws.
TEST_F(MauBinhKetQuaTest, NothingCoversASeatAndTheSweepBannerIsDrawn) {
  for (EnumGameId game : {EnumGameId::GMauBinh, EnumGameId::GMauBinhChiAt}) {
    SCOPED_TRACE(static_cast<int>(game));
    entered_ = false;
    Ngoi(game);
    const std::string board = game == EnumGameId::GMauBinh ? "MauBinh_Board" : "MauBinhChiAt_Board";
    // The hand names of the chi being compared, each seat's total and the table's results box
    // cover no seat's cards: the rows compared before stay readable.
    auto check = [&] {
      table::testing::LayoutCheck layout(tw.world(), {Find("Scene_Main/Camera/" + board),
                                                      Find("Scene_Main/Camera/BanChoi_TongQuan")});
      layout.summary_boxes = {"nendiem", "goTongChiKQ", "goTinhKQ"};
      layout.cards = {"CardsArea"};
      // The table's notices (the countdown to the next hand, the wait for the results) cover
      // no seat's name or balance and no card of the user's.
      layout.notice_bars = {"lblthongbaovanmoi", "lblDangTinhKQ"};
      layout.user_hand = {"MauBinh_Player0/CardsArea"};
      return layout.Overlaps();
    };
    Deal();
    auto at_deal = check();
    EXPECT_TRUE(at_deal.empty()) << table::testing::LayoutCheck::Report(at_deal);

    Now(HanhDong::TinhKetQua, KetQua({kUser, kA, kB}, Records(3)));
    // Every half second of the three chi, their hand names and counts included.
    for (int step = 0; step < 24; ++step) {
      tw.Step(0.5);
      auto comparing = check();
      EXPECT_TRUE(comparing.empty()) << step << table::testing::LayoutCheck::Report(comparing);
    }
    Now(HanhDong::KetThucVanDau, VanDau({600, -300, -300}, kUser));
    if (game == EnumGameId::GMauBinh) {
      // The plain table shows the user's sweep at once, with its factor in colour glyphs.
      std::string error;
      auto window = platform::render::Window::Open(tw.world(), {.offscreen = true}, &error);
      ASSERT_TRUE(window) << error;
      tw.Step(0.2);
      window->Draw(tw.world());
      const auto& texts = window->drawn_texts();
      EXPECT_NE(std::find(texts.begin(), texts.end(), "Sập làng"), texts.end());
      EXPECT_NE(std::find(texts.begin(), texts.end(), "x2"), texts.end());
    }
    tw.Step(2);
    auto at_result = check();
    EXPECT_TRUE(at_result.empty()) << table::testing::LayoutCheck::Report(at_result);
    tw.Step(6);
  }
}

}  // namespace
}  // namespace games::maubinh::testing
