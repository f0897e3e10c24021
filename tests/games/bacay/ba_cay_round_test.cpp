// The Ba Cay and Bai Cao round after the stakes: the deal and its timing, the seat's cards and
// labels, the two pay-out sequences, the summary, and the result phase restored on a join.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "games/bacay/ba_cay_fixture.h"
#include "platform/ui/widget.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/item_la_bai.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/layout_check.h"

namespace bacay::testing {
namespace {

const std::vector<int32_t> kHand{1, 2, 3};

class BaCayRoundTest : public BaCayTest {
 protected:
  // Four players at a nine-seat table, 400 banks, the round started with 1,000 each.
  void Play(EnumGameId game = EnumGameId::GBaCay) {
    EnterBaCay(game);
    JoinBc(Players({kUser, 200, 300, 400}), 9, 400, game);
    Start({kUser, 200, 300, 400}, 400, 1000);
  }
  ParameterTable Deal(int32_t flip = 10) {
    return Keys({{3, kHand},
                 {5, flip},
                 {14, std::vector<int32_t>{kUser, 200, 300, 400}},
                 {18, int32_t{6}},
                 {21, std::vector<int64_t>{90000, 91000, 92000, 93000}},
                 {24, std::vector<int64_t>{5000, 5000, 5000, 5000}}});
  }
  void ExpectNothingCovered() {
    const auto overlaps =
        table::testing::LayoutCheck(tw.world(), {&bc().object(), &hud().object()}).Overlaps();
    EXPECT_TRUE(overlaps.empty()) << table::testing::LayoutCheck::Report(overlaps);
  }
  size_t BacksShown(NguoiChoi_BaCay_BaiCao& s) {
    size_t n = 0;
    for (auto* o : {s.Bainho1.get(), s.Bainho2.get(), s.Bainho3.get()})
      n += o && o->active_in_hierarchy();
    return n;
  }
  // A result: 200 loses, 300 wins 2,000 (balance 101,000), the banker pays 1,000 net.
  ParameterTable Result(bool banker_pays = true) {
    return Keys({{11, int32_t{400}},
                 {12, std::vector<int32_t>{200}},
                 {13, std::vector<int32_t>{300}},
                 {14, std::vector<int32_t>{kUser, 200, 300, 400}},
                 {16, int32_t{-1}},
                 {19, CardsRecord({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}})},
                 {20, std::vector<int32_t>{6, 3, 9, 7}},
                 {21, std::vector<int64_t>{99000, 98000, 101000, 100000}},
                 {22, std::vector<int64_t>{101000}},
                 {23, std::vector<int64_t>{2000}},
                 {25, int64_t{-1000}},
                 {26, int64_t{1000}},
                 {30, std::vector<int32_t>{1, 1, 2, 1}},
                 {31, std::vector<int64_t>{-2000, 0, 0, 0}},
                 {32, std::vector<uint8_t>{8, 1, 13, 0}},
                 {33, banker_pays}});
  }
};

TEST_F(BaCayRoundTest, TheDealFliesTwelveCardsThenStartsTheFlipCountdown) {
  Play();
  ReplyNow(HanhDong::ChiaBai, Deal());
  EXPECT_FALSE(On(bc().btnCuocLai));
  // Four players: 3 x 4 x 0.14 s before the flip countdown.
  tw.Step(1.6);
  EXPECT_NE(bc().lblThongBao->text(), "Đếm ngược lật bài");
  tw.Step(0.6);
  EXPECT_EQ(bc().lblThongBao->text(), "Đếm ngược lật bài");
  EXPECT_TRUE(On(bc().lblThongBao));
  EXPECT_TRUE(On(bc().btnLatBai));
  EXPECT_TRUE(On(bc().btnNanBai));
  // Every dealt card is gone; the user's three lie closed, the others show three backs.
  EXPECT_EQ(
      bc().ListCardChia->children().size() - std::count_if(bc().ListCardChia->children().begin(),
                                                           bc().ListCardChia->children().end(),
                                                           [](auto* c) { return c->destroyed(); }),
      0u);
  ASSERT_EQ(ghe(0).ListCardItems.size(), 3u);
  for (auto& item : ghe(0).ListCardItems) {
    EXPECT_TRUE(item->object().active_self());
    EXPECT_FALSE(item->Opened);
  }
  EXPECT_EQ(BacksShown(*of(200)), 3u);
  EXPECT_EQ(BacksShown(*of(400)), 3u);
  EXPECT_EQ(bc().lblDiemNCChinh->text(), "6 Điểm");
  EXPECT_FALSE(On(bc().lblDiemNCChinh));
  ExpectNothingCovered();
}

TEST_F(BaCayRoundTest, BaiCaoDealGivesTheServersStakeToWhoeverHasNone) {
  EnterBaCay(EnumGameId::GBaiCao);
  JoinBc(Players({kUser, 200, 300, 400}), 9, 400, EnumGameId::GBaiCao);
  // 300 starts without a stake.
  Event(HanhDong::BDGame, Keys({{1, std::vector<int32_t>{kUser, 200, 300, 400}},
                                {2, int32_t{400}},
                                {3, int32_t{15}},
                                {4, std::vector<int64_t>{1000, 1000, 0, 0}},
                                {5, std::vector<int64_t>{99000, 99000, 100000, 100000}}}));
  Respond(HanhDong::ChiaBai, Deal());
  EXPECT_EQ(of(300)->getBetRound(), 5000);
  EXPECT_EQ(of(300)->Gold, 92000);
  EXPECT_EQ(of(200)->getBetRound(), 1000);  // kept its own
  EXPECT_EQ(of(400)->getBetRound(), 0);     // the banker never stakes
}

TEST_F(BaCayRoundTest, BaCayPayOutInItsSteps) {
  Play();
  Respond(HanhDong::ChiaBai, Deal());
  tw.Step(2);
  EventNow(HanhDong::TinhKetQua, Result());
  EXPECT_EQ(bc().Status, table::TrangThaiBanChoi::ChuaChoi);
  EXPECT_EQ(core::UserInfor::getInst().trangThaiNguoiChoi, TrangThaiNguoiChoi::NgoiCho);
  EXPECT_FALSE(On(bc().btnLatBai));
  // Hands and labels at once.
  EXPECT_TRUE(of(300)->sprDe->object().active_self());
  EXPECT_EQ(of(300)->lblkieuKQ->text(), "ĐÈ CHƯƠNG");
  EXPECT_EQ(of(200)->lblDiem->text(), NguoiChoi_BaCay_BaiCao::ParseKieuBai(3));
  for (auto& item : of(200)->ListCardItems) EXPECT_TRUE(item->object().active_self());
  EXPECT_EQ(BacksShown(*of(200)), 0u);
  // No kitty winner: the adjustment at once (the user's stake 1,000 grows to 3,000).
  tw.StepFrames(1);
  tw.Step(0.8);
  ExpectNothingCovered();
  EXPECT_EQ(ghe(0).getBetRound(), 3000);
  // The losers pay 2 s later.
  tw.Step(1.1);
  EXPECT_TRUE(Shown(of(200)->BetPanel));
  tw.Step(0.2);
  EXPECT_FALSE(Shown(of(200)->BetPanel));
  EXPECT_TRUE(Shown(of(200)->lblWinMoney));
  EXPECT_EQ(of(200)->lblWinMoney->text(),
            core::Tool_Format::ChuyenMauChu("-" + core::Tool_Format::Format_TienChu(1000),
                                            core::MauChu::Den));
  // The banker pays 1.5 s later; the winner's change 1 s after, the balance 1 s after that.
  tw.Step(1.5);
  EXPECT_TRUE(Shown(of(400)->lblWinMoney));
  tw.Step(1);
  EXPECT_EQ(of(300)->lblWinMoney->text(),
            core::Tool_Format::ChuyenMauChu("+" + core::Tool_Format::Format_TienChu(2000),
                                            core::MauChu::Vang));
  tw.Step(1);
  EXPECT_EQ(of(300)->Gold, 101000);
  EXPECT_FALSE(bc().ChoLamMoiBan);
  tw.Step(1);
  // The end: every chip gone, balances from the result, the reset 5 s later.
  EXPECT_TRUE(bc().ChoLamMoiBan);
  EXPECT_EQ(ChipsOnTable(), 0u);
  EXPECT_EQ(of(200)->Gold, 98000);
  tw.Step(5.2);
  EXPECT_FALSE(bc().ChoLamMoiBan);
  EXPECT_FALSE(Shown(of(300)->sprDe));
}

TEST_F(BaCayRoundTest, AStakeAdjustmentRaisesTheStakeOnlyAsFarAsItFits) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  // The user's stake is 1,000; a negative entry raises it by its size.
  const struct {
    int64_t adjustment, stake;
  } rows[] = {
      {-1, 1001},
      {-(int64_t{1} << 53), (int64_t{1} << 53) + 1000},
      {-(int64_t{1} << 62), (int64_t{1} << 62) + 1000},
      {-(kMax - 1000), kMax},
      {-(kMax - 999), 1000},  // one past the range: the stake stays
      {-kMax, 1000},
      {kMin, 1000},
  };
  Play();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.adjustment);
    Start({kUser, 200, 300, 400}, 400, 1000);
    ASSERT_EQ(ghe(0).getBetRound(), 1000);
    Respond(HanhDong::ChiaBai, Deal());
    tw.Step(2);
    ParameterTable r = Result();
    r.Set(31, std::vector<int64_t>{row.adjustment, 0, 0, 0});
    EventNow(HanhDong::TinhKetQua, r);
    tw.StepFrames(1);
    tw.Step(0.8);
    EXPECT_EQ(ghe(0).getBetRound(), row.stake);
    tw.Step(12);
  }
}

TEST_F(BaCayRoundTest, BankerWhoDoesNotPayOnlyShowsHisGain) {
  Play();
  EventNow(HanhDong::TinhKetQua, Result(false));
  tw.Step(3.6);
  EXPECT_EQ(of(400)->lblWinMoney->text(),
            core::Tool_Format::ChuyenMauChu("+" + core::Tool_Format::Format_TienChu(1000),
                                            core::MauChu::Vang));
  EXPECT_FALSE(Shown(of(300)->lblWinMoney));
  tw.Step(1);
  EXPECT_TRUE(bc().ChoLamMoiBan);
  EXPECT_EQ(of(300)->Gold, 101000);  // from the players' balances at the end
}

TEST_F(BaCayRoundTest, BaiCaoDrawsGetTheirChipsBack) {
  Play(EnumGameId::GBaiCao);
  ParameterTable r = Result();
  r.Set(12, std::vector<int32_t>{});
  r.Set(27, std::vector<int32_t>{200});
  r.Set(28, std::vector<int64_t>{0});
  r.Set(20, std::vector<int32_t>{0, 11, 9, 8});
  EventNow(HanhDong::TinhKetQua, r);
  EXPECT_EQ(ghe(0).lblDiem->text(), "Bù");
  EXPECT_EQ(of(200)->lblDiem->text(), "Ba Tiên");
  tw.Step(1.1);
  // The draw's chips fly back to its own seat and it waits for the next round.
  EXPECT_FALSE(Shown(of(200)->BetPanel));
  EXPECT_EQ(of(200)->trangThaiNguoiChoi, TrangThaiNguoiChoi::NgoiCho);
  EXPECT_TRUE(bc().ChoLamMoiBan);
  tw.Step(2);
  EXPECT_TRUE(Shown(of(200)->lblWinMoney));
}

TEST_F(BaCayRoundTest, ACardsRecordThatDoesNotParseRevealsNoHand) {
  Play();
  ParameterTable r = Result();
  r.Set(19, std::string("{not json"));
  EventNow(HanhDong::TinhKetQua, r);
  EXPECT_FALSE(of(200)->ListCardItems[0]->object().active_self());
  tw.Step(7);
  EXPECT_TRUE(bc().ChoLamMoiBan);  // the pay-out ran regardless
}

// The story's layout at the deal, mid-play (every hand shown) and the result with the user's
// summary: nothing covers a seat, and the summary box covers no hand or its points (the banker's
// hand lies in the middle of the table at the result).
TEST_F(BaCayRoundTest, TheSummaryBoxCoversNoHandFromTheDealToTheResult) {
  Play();
  Respond(HanhDong::ChiaBai, Deal());
  tw.Step(3);
  auto check = [&] {
    table::testing::LayoutCheck layout(tw.world(), {&bc().object(), &hud().object()});
    // A seat's money float stands on its own avatar (clear of every hand: checked below).
    layout.seat_parts.push_back("lblWinMoney");
    layout.summary_boxes = {"goTongKet"};
    for (int i = 0; i < 9; ++i) {
      const std::string seat = "BaCay_BaiCao_Player" + std::to_string(i);
      for (const char* part : {"/CardsArea", "/labai", "/lblDiem", "/goDe"}) {
        layout.cards.push_back(seat + part);
      }
    }
    return layout.Overlaps();
  };
  auto dealt = check();
  EXPECT_TRUE(dealt.empty()) << table::testing::LayoutCheck::Report(dealt);
  EventNow(HanhDong::TinhKetQua, Result());
  tw.Step(1);
  auto shown = check();
  EXPECT_TRUE(shown.empty()) << table::testing::LayoutCheck::Report(shown);
  tw.Step(5);
  ReplyNow(
      HanhDong::KetThucVanDau,
      Keys({{1, false}, {2, int64_t{0}}, {3, int64_t{2000}}, {4, int64_t{0}}, {5, int64_t{2000}}}));
  for (int i = 0; i < 4; ++i) {
    tw.Step(1);
    auto at_result = check();
    EXPECT_TRUE(at_result.empty())
        << i + 1 << " s:" << table::testing::LayoutCheck::Report(at_result);
  }
}

// Each seat's money float, once it stands (grown to its size), lies over its own seat: on no
// hand, points board or badge (its own or another seat's) and on no other seat's avatar, name or
// balance, every quarter second of the pay-out.
TEST_F(BaCayRoundTest, TheMoneyFloatsStandOverTheirOwnSeatsOnNoHand) {
  Play();
  Respond(HanhDong::ChiaBai, Deal());
  tw.Step(3);
  EventNow(HanhDong::TinhKetQua, Result());
  table::testing::LayoutCheck boxes(tw.world(), {});
  // The boxes drawn below `o`.
  std::function<void(const platform::engine::Object&, std::vector<table::testing::DrawnBox>&)>
      drawn = [&](const platform::engine::Object& o, std::vector<table::testing::DrawnBox>& out) {
        if (!o.active_in_hierarchy()) return;
        for (const auto& component : o.components()) {
          const auto* widget = dynamic_cast<const platform::ui::Widget*>(component.get());
          if (auto box = widget ? boxes.BoxOf(*widget) : std::nullopt) out.push_back(*box);
        }
        for (const auto* child : o.children()) drawn(*child, out);
      };
  const std::vector<int32_t> uids{kUser, 200, 300, 400};
  int stood = 0;
  for (int step = 0; step < 36; ++step) {
    tw.Step(0.25);
    for (int32_t uid : uids) {
      const auto& money = of(uid)->lblWinMoney;
      if (!Shown(money) || money->object().local_scale().x < 0.999f) continue;
      const auto float_box = boxes.BoxOf(*money);
      if (!float_box) continue;
      ++stood;
      std::vector<table::testing::DrawnBox> guarded;
      for (int32_t other : uids) {
        const auto& seat = of(other)->object();
        for (const char* part : {"CardsArea", "labai", "lblDiem", "goDe"}) {
          if (const auto* o = seat.Find(part)) drawn(*o, guarded);
        }
        if (other == uid) continue;
        for (const char* part : {"Avatar", "InfosArea"}) {
          if (const auto* o = seat.Find(part)) drawn(*o, guarded);
        }
      }
      for (const auto& box : guarded) {
        EXPECT_LE(float_box->Overlap(box), 6.f)
            << step * 0.25 + 0.25 << " s: " << float_box->path << " covers " << box.path;
      }
    }
  }
  EXPECT_GT(stood, 0) << "no float stood still to be read";
}

// A full table of nine: no seat's frame, hand or card backs lies on another seat's avatar, name or
// balance, nor the backs on their own seat's avatar, at the deal (the backs shown), mid-play and
// the result (every hand open, the floats standing).
TEST_F(BaCayRoundTest, AFullTableOfNineCoversNoSeatFromTheDealToTheResult) {
  for (EnumGameId game : {EnumGameId::GBaCay, EnumGameId::GBaiCao}) {
    SCOPED_TRACE(static_cast<int>(game));
    const std::vector<int32_t> uids{kUser, 201, 202, 203, 204, 205, 206, 207, 208};
    EnterBaCay(game);
    JoinBc(Players(uids), 9, 208, game);
    Start(uids, 208, 1000);
    auto check = [&] {
      table::testing::LayoutCheck layout(tw.world(), {&bc().object(), &hud().object()});
      layout.seat_parts.push_back("lblWinMoney");
      // The pay-out's chips cross the table between the seats and the banker: read once they lie.
      layout.effects.push_back("ListChipCuoc");
      return layout.Overlaps();
    };
    const size_t n = uids.size();
    Respond(HanhDong::ChiaBai, Keys({{3, kHand},
                                     {5, int32_t{10}},
                                     {14, uids},
                                     {18, int32_t{6}},
                                     {21, std::vector<int64_t>(n, 90000)},
                                     {24, std::vector<int64_t>(n, 5000)}}));
    tw.Step(0.5);
    auto dealing = check();
    EXPECT_TRUE(dealing.empty()) << table::testing::LayoutCheck::Report(dealing);
    tw.Step(4);
    for (int32_t uid : {201, 205, 206, 207}) EXPECT_EQ(BacksShown(*of(uid)), 3u) << uid;
    auto dealt = check();
    EXPECT_TRUE(dealt.empty()) << table::testing::LayoutCheck::Report(dealt);
    // Everybody but 201 loses to the banker; 201 wins 2,000.
    std::vector<std::vector<int32_t>> hands;
    for (size_t i = 0; i < n; ++i) {
      const int32_t c = static_cast<int32_t>(3 * i) + 1;
      hands.push_back({c, c + 1, c + 2});
    }
    EventNow(HanhDong::TinhKetQua,
             Keys({{11, int32_t{208}},
                   {12, std::vector<int32_t>{kUser, 202, 203, 204, 205, 206, 207}},
                   {13, std::vector<int32_t>{201}},
                   {14, uids},
                   {16, int32_t{-1}},
                   {19, CardsRecord(hands)},
                   {20, std::vector<int32_t>{6, 9, 3, 4, 5, 2, 1, 7, 8}},
                   {21, std::vector<int64_t>(n, 99000)},
                   {22, std::vector<int64_t>{101000}},
                   {23, std::vector<int64_t>{2000}},
                   {25, int64_t{5000}},
                   {26, int64_t{5000}},
                   {30, std::vector<int32_t>{2, 1, 2, 2, 2, 2, 2, 2, 1}},
                   {31, std::vector<int64_t>(n, 0)},
                   {32, std::vector<uint8_t>(n, 0)},
                   {33, true}}));
    for (int i = 0; i < 12; ++i) {
      tw.Step(0.5);
      auto result = check();
      EXPECT_TRUE(result.empty()) << (i + 1) * 0.5
                                  << " s:" << table::testing::LayoutCheck::Report(result);
    }
  }
}

TEST_F(BaCayRoundTest, SummaryFillsItsLinesInTime) {
  Play();
  ReplyNow(HanhDong::KetThucVanDau, Keys({{1, false},
                                          {2, int64_t{0}},
                                          {3, int64_t{-50000}},
                                          {4, int64_t{0}},
                                          {5, int64_t{-50000}}}));
  EXPECT_TRUE(On(bc().goTongKet));
  tw.Step(0.55);
  EXPECT_EQ(bc().lblTD[0]->text(), "Gà:");
  EXPECT_EQ(bc().lbltienTK[0]->text(), " [FFFFFFFF]0[-]");
  EXPECT_EQ(bc().lblTD[1]->text(), "Lỗ thường:");
  EXPECT_EQ(bc().lbltienTK[1]->text(),
            "[FF0000FF]-" + core::Tool_Format::Format_TienChu(50000) + "[-]");
  EXPECT_FALSE(On(bc().lblTD[2]));
  tw.Step(2.5);
  EXPECT_EQ(bc().lblTD[2]->text(), "Đè:");
  EXPECT_FALSE(On(bc().lblTD[3]));
  tw.Step(1);
  EXPECT_EQ(bc().lblTD[3]->text(), "Tổng lỗ:");
  // The next countdown stops it and clears the table.
  Event(HanhDong::DemNguocVaoVanMoi, Keys({{1, int32_t{5}}}));
  EXPECT_FALSE(On(bc().goTongKet));
}

TEST_F(BaCayRoundTest, JoinInTheResultPhaseRestoresHandsSummaryAndMoney) {
  EnterBaCay();
  ParameterTable extra = Keys({{4, uint8_t{0}},
                               {16, int32_t{4}},
                               {25, uint8_t{3}},
                               {26, CardsRecord({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}})},
                               {27, std::vector<int32_t>{6, 2, 10}},
                               {31, std::vector<int64_t>{1000, -1000, 0}},
                               {33, std::vector<uint8_t>{8, 1, 0}},
                               {34, std::vector<int32_t>{1, 1, 1}},
                               {35, int64_t{0}},
                               {36, int64_t{1000}},
                               {37, int64_t{0}},
                               {38, int64_t{1000}}});
  JoinBc(Players({kUser, 200, 400}, TrangThaiNguoiChoi::DangChoi), 9, 400, EnumGameId::GBaCay,
         extra);
  EXPECT_EQ(bc().lblThongBao->text(), "Đếm ngược lật bài");
  EXPECT_TRUE(On(bc().goTongKet));
  EXPECT_EQ(bc().lblTD[1]->text(), "Lãi thường:");
  EXPECT_EQ(bc().lbltienTK[3]->text(),
            " [FBD603FF]+" + core::Tool_Format::Format_TienChu(1000) + "[-]");
  EXPECT_TRUE(ghe(0).ListCardItems[0]->object().active_self());
  // The banker's 10 points under his badge.
  EXPECT_EQ(of(400)->lblDiem->text(), "Chương 10");
  EXPECT_TRUE(Shown(of(200)->lblWinMoney));
}

// Every result kind on a player's and on the banker's seat.
TEST_F(BaCayRoundTest, BaCayLabelsForEveryResult) {
  Play();
  NguoiChoi_BaCay_BaiCao& s = *of(200);
  NguoiChoi_BaCay_BaiCao& banker = *of(400);
  struct Case {
    KQBaCay r;
    const char* badge;  // "" for the plain points label
    const char* text;
  };
  const Case cases[] = {
      {KQBaCay::None, "", ""},
      {KQBaCay::ThuaThuong, "", ""},
      {KQBaCay::Thua10, "bi-de", "CHƯƠNG 10"},
      {KQBaCay::Thua10AtRo, "bi-de", "CHƯƠNG\n10 ÁT RÔ"},
      {KQBaCay::Thua10De, "bi-de", "CHƯƠNG ĐÈ 10"},
      {KQBaCay::Thua10DeAtRo, "bi-de", "CHƯƠNG ĐÈ\n10 ÁT RÔ"},
      {KQBaCay::ThuaDe, "bi-de", " CHƯƠNG ĐÈ"},
      {KQBaCay::ThuaDeAtRo, "bi-de", " CHƯƠNG ĐÈ\nÁT RÔ"},
      {KQBaCay::ThangThuong, "", ""},
      {KQBaCay::Thang10, "de-thuong", "10 ĐIỂM"},
      {KQBaCay::Thang10AtRo, "de-thuong", "10 ÁT RÔ"},
      {KQBaCay::Thang10De, "de-thuong", "ĐÈ 10"},
      {KQBaCay::Thang10DeAtRo, "de-at-ro", "10 ĐÈ ÁT RÔ"},
      {KQBaCay::ThangDe, "de-thuong", "ĐÈ CHƯƠNG"},
      {KQBaCay::ThangDeAtRo, "de-at-ro", "ĐÈ ÁT RÔ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.r));
    const bool loss = static_cast<int>(c.r) >= 2 && static_cast<int>(c.r) <= 7;
    s.SetKieuBaiBaCay(7, c.r, loss ? -3 : 2);
    if (*c.badge == 0) {
      EXPECT_FALSE(s.sprDe->object().active_self());
      EXPECT_TRUE(s.lblDiem->object().active_self());
      EXPECT_EQ(s.lblDiem->text(), NguoiChoi_BaCay_BaiCao::ParseKieuBai(7));
      EXPECT_EQ(s.nendiem->sprite_name(),
                c.r == KQBaCay::ThangThuong ? "nendiemvangksao" : "nendiemdenksao");
      continue;
    }
    EXPECT_TRUE(s.sprDe->object().active_self());
    EXPECT_EQ(s.sprDe->sprite_name(), c.badge);
    EXPECT_EQ(s.lblkieuKQ->text(), c.text);
    EXPECT_FALSE(s.lblDiem->object().active_self());
    EXPECT_TRUE(s.lbldiemde->object().active_self());
    EXPECT_EQ(s.lblHesode->text(), loss
                                       ? core::Tool_Format::ChuyenMauChu("-x3", core::MauChu::Den)
                                       : core::Tool_Format::ChuyenMauChu("x2", core::MauChu::Vang));
  }
  // The banker's forms: 10 points on a plain loss, and the ace of diamonds without a factor.
  banker.SetKieuBaiBaCay(10, KQBaCay::ThuaThuong, 1);
  EXPECT_EQ(banker.lblDiem->text(), "Chương 10");
  EXPECT_EQ(banker.nendiem->sprite_name(), "nendiemvangksao");
  s.SetKieuBaiBaCay(10, KQBaCay::ThuaThuong, 1);
  EXPECT_EQ(s.lblDiem->text(), NguoiChoi_BaCay_BaiCao::ParseKieuBai(10));
  banker.SetKieuBaiBaCay(9, KQBaCay::Thang10AtRo, 2);
  EXPECT_EQ(banker.sprDe->sprite_name(), "de-at-ro");
  EXPECT_EQ(banker.lblHesode->text(), "");
  EXPECT_FALSE(banker.lblDiem->object().active_self());
  EXPECT_FALSE(banker.lbldiemde->object().active_self());
  // Points -1 hide the label.
  s.SetKieuBaiBaCay(-1, KQBaCay::ThangThuong, 1);
  EXPECT_FALSE(s.lblDiem->object().active_self());
}

TEST_F(BaCayRoundTest, BaiCaoLabelsAndTheSeatsOtherOperations) {
  Play(EnumGameId::GBaiCao);
  NguoiChoi_BaCay_BaiCao& s = *of(200);
  struct Case {
    int32_t value;
    std::string text;
    const char* board;
  };
  const Case cases[] = {{0, "Bù", "nendiemdenksao"},
                        {8, NguoiChoi_BaCay_BaiCao::ParseKieuBai(8), "nendiemdenksao"},
                        {9, NguoiChoi_BaCay_BaiCao::ParseKieuBai(9), "nendiemvangksao"},
                        {11, "Ba Tiên", "nendiemvangksao"}};
  for (const Case& c : cases) {
    s.SetKieuBaiBaiCao(c.value);
    EXPECT_EQ(s.lblDiem->text(), c.text);
    EXPECT_EQ(s.nendiem->sprite_name(), c.board);
  }
  s.SetKieuBaiBaiCao(-1);
  EXPECT_FALSE(s.lblDiem->object().active_self());
  // The factor is appended; below 1 only the colour changes.
  s.SetKieuBaiBaiCao(8);
  s.SetDiemCoHeSo(3);
  EXPECT_EQ(s.lblDiem->text(), NguoiChoi_BaCay_BaiCao::ParseKieuBai(8) + " (x3)");
  s.SetDiemCoHeSo(0);
  EXPECT_EQ(s.lblDiem->text(), NguoiChoi_BaCay_BaiCao::ParseKieuBai(8) + " (x3)");
  // A money change of 0 reads "-0"; seats at the edges float it inwards.
  EXPECT_EQ(NguoiChoi_BaCay_BaiCao::TienThayDoi(0), "-0");
  EXPECT_EQ(NguoiChoi_BaCay_BaiCao::TienThayDoi(INT64_MIN).substr(0, 1), "-");
  EXPECT_FLOAT_EQ(ghe(2).DoLechTienThang, 30);
  EXPECT_FLOAT_EQ(ghe(6).DoLechTienThang, -30);
  EXPECT_FLOAT_EQ(ghe(5).DoLechTienThang, 0);
  // The server seat: the client index until the user has sat, then turned by his own seat.
  auto& user = core::UserInfor::getInst();
  user.DaTungNgoi = false;
  EXPECT_EQ(ghe(7).GetViTri(), 7);
  user.DaTungNgoi = true;
  user.ViTriServer = 4;
  EXPECT_EQ(ghe(7).GetViTri(), 2);
  EXPECT_EQ(ghe(3).GetViTri(), 7);
  user.ViTriServer = 0;
  user.DaTungNgoi = false;
}

TEST_F(BaCayRoundTest, OpeningTheCardsByHandSendsTheFlipOnceAllThreeAreOpen) {
  Play();
  Respond(HanhDong::ChiaBai, Deal());
  tw.Step(2);
  ghe(0).onSelectCards(0);
  ghe(0).onSelectCards(0);
  ghe(0).onSelectCards(1);
  ghe(0).onSelectCards(7);
  EXPECT_EQ(CountSent(Cmd(HanhDong::LatBai)), 0);
  ghe(0).onSelectCards(2);
  EXPECT_EQ(CountSent(Cmd(HanhDong::LatBai)), 1);
}

}  // namespace
}  // namespace bacay::testing
