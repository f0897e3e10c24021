// The layout check of the Phom table at the deal, mid-play and the result: the shown melds, the
// losers' cards, the discards and the notice bars cover no seat's avatar, name or balance, the deck
// counter, the table bar or the user's hand; and at the result every seat's rows keep clear of the
// discards.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ui/main_appilication.h"
#include "games/phom/phom_table_fixture.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/layout_check.h"

namespace games::phom::testing {
namespace {

using table::testing::LayoutCheck;

class PhomLayoutTest : public PhomTableTest {
 protected:
  // The notice bars (the table's own and the drop-down one) are named: none may cover a seat's
  // name or balance or a card of the user's hand.
  std::vector<std::string> Check() {
    LayoutCheck check(tw.world(), {Find("Scene_Main/Camera/Phom_Board"),
                                   Find("Scene_Main/Camera/BanChoi_TongQuan"),
                                   Find("Scene_Main/Camera/PanelThongBao")});
    check.notice_bars = {"PanelThongBao/panelThongBao", "Phom_Board/lblThongBao"};
    for (const auto& card : mine().ListCardItems) {
      if (card && Shown(card)) check.user_hand.push_back(card->object().path());
    }
    // The amounts (each seat's and the user's own on the table's banner) and the first-to-show
    // marker cover no card of any seat: hand, rows, discards or side card.
    check.summary_boxes = {"Phom_Board/iconHaDau", "QLHieuUngBan/aniThang/SoTien",
                           "QLHieuUngBan/aniThua/SoTien"};
    for (size_t i = 0; i < 4; ++i) {
      NguoiChoi_Phom& seat = ghe(i);
      if (seat.hieuUngTraTien && seat.hieuUngTraTien->PanelValue) {
        check.summary_boxes.push_back(seat.hieuUngTraTien->PanelValue->path());
      }
      for (const auto& card : seat.ListCardItems) {
        if (card) check.cards.push_back(card->object().path());
      }
      if (seat.sprCard) check.cards.push_back(seat.sprCard->object().path());
    }
    return check.Overlaps();
  }
  // The demo's 1280 x 720 window: the hand spreads at its widest step.
  void WideWindow() {
    tw->CreateObject("App").AddComponent<core::Main_Appilication>();
    Pump();
    auto* app = core::Main_Appilication::getInst();
    ASSERT_TRUE(app);
    app->sizeCamera = 1280.0f / 720.0f;
  }
  void Show(int32_t uid, const std::string& rows) {
    Event(HanhDong::HaPhom, Keys({{1, uid}, {2, Rows(rows)}}));
  }
  void Discard(int32_t uid, int32_t card, int32_t next) {
    Event(HanhDong::DanhBai,
          Keys({{1, uid}, {2, card}, {3, next}, {4, int32_t{20}}, {7, std::vector<uint8_t>{1}}}));
  }
  // Every shown discard that touches a card of the rows (melds or cards left) of any seat.
  std::vector<std::string> DiscardsTouchingRows() {
    LayoutCheck check(tw.world(), {});
    std::vector<table::testing::DrawnBox> discards, rows;
    for (size_t i = 0; i < 4; ++i) {
      NguoiChoi_Phom& seat = ghe(i);
      for (const auto& item : seat.ListCardItems) {
        if (!item || !item->object().active_in_hierarchy() || !item->Background) continue;
        auto box = check.BoxOf(*item->Background);
        if (!box) continue;
        const bool discard = std::find(seat.DSLaBaiDanhItems.begin(), seat.DSLaBaiDanhItems.end(),
                                       item) != seat.DSLaBaiDanhItems.end();
        // The user's hand and melds keep the places the table fixes for the user's own seat.
        if (!discard && i == 0) continue;
        (discard ? discards : rows).push_back(*box);
      }
    }
    std::vector<std::string> found;
    for (const auto& d : discards) {
      for (const auto& r : rows) {
        // Within a few pixels counts as touching: the rows need a visible gap.
        table::testing::DrawnBox grown = d;
        grown.x0 -= 4, grown.y0 -= 4, grown.x1 += 4, grown.y1 += 4;
        if (grown.Overlap(r) > 0) found.push_back(r.path + " touches " + d.path);
      }
    }
    return found;
  }
};

TEST_F(PhomLayoutTest, NothingCoversASeatOrTheDeckAtTheDealMidPlayAndTheResult) {
  EnterPhom();
  WideWindow();
  Join(BonNguoi(TrangThaiNguoiChoi::NgoiCho));
  Deal({kUser, 200, 300, 400}, {0, 4, 8, 13, 18, 23, 25, 34, 39, 45});
  auto at_deal = Check();
  EXPECT_TRUE(at_deal.empty()) << LayoutCheck::Report(at_deal);

  // Three rounds of discards, everyone's melds shown, then the end of the hand with the losers'
  // cards face up.
  const int32_t order[] = {kUser, 200, 300, 400};
  const int32_t cards[4][3] = {{7, 9, 10}, {17, 19, 21}, {27, 28, 29}, {43, 47, 49}};
  for (int round = 0; round < 3; ++round) {
    for (int s = 0; s < 4; ++s) Discard(order[s], cards[s][round], order[(s + 1) % 4]);
  }
  tw.Step(1);
  // The user eats the left seat's last discard and is the first to show: the payer's amount and
  // the user's stand still beside their seats, the marker beside the user's hand.
  Event(HanhDong::AnBai, Eat(400, kUser, Keys({{11, kUser}})));
  tw.Step(3.2);
  ASSERT_TRUE(mine().hieuUngTraTien && mine().hieuUngTraTien->lblValue);
  ASSERT_TRUE(mine().hieuUngTraTien->lblValue->object().active_in_hierarchy());
  auto after_eat = Check();
  EXPECT_TRUE(after_eat.empty()) << LayoutCheck::Report(after_eat);
  Show(200, "[[44,45,46],[36,37,38]]");
  Show(300, "[[32,33,35]]");
  Show(kUser, "[[0,4,8]]");
  Show(400, "[[16,20,24]]");
  tw.Step(1);
  auto mid_play = Check();
  EXPECT_TRUE(mid_play.empty()) << LayoutCheck::Report(mid_play);
  Event(HanhDong::TinhKetQua, Keys({{1, int32_t{300}},
                                    {2, std::vector<int32_t>{200, kUser, 400}},
                                    {3, std::vector<int32_t>{7, 10}},
                                    {4, int32_t{9}},
                                    {5, uint8_t{6}},
                                    {6, std::vector<uint8_t>{4, 5, 2}},
                                    {7, Rows("[[1,2,3,5],[13,18,23],[6,11,14,15,26,30,31,40,41]]")},
                                    {8, std::vector<int32_t>{20, 15, 60}},
                                    {9, std::vector<int64_t>{-2000, -1000, -4000}},
                                    {10, int64_t{7000}},
                                    {11, std::vector<int32_t>{kUser, 200, 300, 400}},
                                    {12, std::vector<int64_t>{99000, 249000, 187000, 85000}}}));
  // The losers' amounts stand from 2 s, the user's own on the table's banner from 3 s, the
  // winner's from 3.5 s; the banner leaves at 4 s.
  tw.Step(3.7);
  auto at_result = Check();
  EXPECT_TRUE(at_result.empty()) << LayoutCheck::Report(at_result);
  auto crowded = DiscardsTouchingRows();
  EXPECT_TRUE(crowded.empty()) << LayoutCheck::Report(crowded);
}

// The right seat's shown melds, of three cards and of four, stand clear of the user's full hand:
// its last cards reach under that seat.
TEST_F(PhomLayoutTest, TheRightSeatsMeldsLeaveTheUsersLastCardsInSight) {
  EnterPhom();
  WideWindow();
  Join(BonNguoi(TrangThaiNguoiChoi::NgoiCho));
  Deal({kUser, 200, 300, 400}, {0, 4, 8, 13, 18, 23, 25, 34, 39, 45});
  tw.Step(1);
  ASSERT_EQ(ghe(1).Uid, 200);
  ASSERT_GT(ghe(1).object().local_position().x, 0);  // the right seat
  Show(200, "[[44,45,46,47],[36,37,38],[28,29,30]]");
  // A card laid off onto the second row makes it four cards long too.
  Event(HanhDong::GuiBai,
        Keys({{2, int32_t{400}},
              {7, std::string("[{\"CardValue\":39,\"IDBiGui\":200,\"MeldIndex\":1}]")},
              {9, kUser},
              {10, std::vector<uint8_t>{0}}}));
  tw.Step(1);
  ASSERT_EQ(ghe(1).DSPhom.at(1).size(), 4u);
  LayoutCheck check(tw.world(), {});
  std::vector<table::testing::DrawnBox> hand;
  for (const auto& card : mine().ListCards) {
    Phom_CardItem* item = mine().ItemAt(card.Index);
    if (!item || !item->Background) continue;
    if (auto box = check.BoxOf(*item->Background)) hand.push_back(*box);
  }
  ASSERT_EQ(hand.size(), 10u);
  int melds = 0;
  for (const auto& row : ghe(1).DSPhomItems) {
    for (const auto& item : row) {
      if (!item || !item->Background) continue;
      const auto box = check.BoxOf(*item->Background);
      if (!box) continue;
      ++melds;
      for (const auto& h : hand) {
        EXPECT_EQ(box->Overlap(h), 0) << box->path << " covers " << h.path;
      }
    }
  }
  EXPECT_EQ(melds, 11);
}

}  // namespace
}  // namespace games::phom::testing
