// The layout check of the Chan table at the deal, mid-play with eaten piles and rows on every
// seat, and at the result, during the calling panel and the flights of a won hand.
#include <gtest/gtest.h>

#include "games/chan/chan_table_fixture.h"
#include "games/chan/panel_xuong_cuoc.h"
#include "platform/render/sprite_painter.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/input.h"
#include "platform/ui/sprite.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/layout_check.h"

namespace games::chan::testing {
namespace {

using table::testing::DrawnBox;
using table::testing::LayoutCheck;

class ChanLayoutTest : public ChanTableTest {
 protected:
  // The user's fanned hand rings the user's seat by design: its cards on that seat are left out.
  // The seat's own avatar and balance frames are its parts.
  // The notice banner is checked too: past the dealer draw it covers no seat's name or balance
  // and no card of the user's hand.
  std::vector<std::string> Check() {
    LayoutCheck check(tw.world(), {Find("Scene_Main/Camera/Chan_Board"),
                                   Find("Scene_Main/Camera/BanChoi_TongQuan"),
                                   Find("Scene_Main/Camera/Chan_Board/Panel_XuongCuoc"),
                                   Find("Scene_Main/Camera/PanelThongBao")});
    check.seat_parts.push_back("vienava");
    check.seat_parts.push_back("vientien");
    check.deck_counter.push_back("SoQuanNoc");
    check.notice_bars.push_back("PanelThongBao/panelThongBao");
    std::vector<std::string> hand;
    for (const LaBaiChan& card : mine().ListLaBaiTay) {
      check.user_hand.push_back("ListCardsArea/Card0_" + std::to_string(card.Index));
      hand.push_back("ListCardsArea/Card0_" + std::to_string(card.Index) + " covers ");
    }
    std::vector<std::string> out;
    for (const std::string& line : check.Overlaps()) {
      const bool fan_on_own_seat = line.find("Chan_Player0/") != std::string::npos &&
                                   std::any_of(hand.begin(), hand.end(), [&](const std::string& h) {
                                     return line.find(h) != std::string::npos;
                                   });
      if (!fan_on_own_seat) out.push_back(line);
    }
    return out;
  }
  void DanhRoiAn(int32_t by, int32_t eater, const std::string& card, const std::string& own) {
    Event(HanhDong::DanhBai, Keys({{35, by},
                                   {46, eater},
                                   {47, card},
                                   {44, int32_t{0}},
                                   {34, int32_t{20}},
                                   {62, std::string("")}}));
    Event(HanhDong::AnBai, Keys({{35, eater},
                                 {18, by},
                                 {34, int32_t{20}},
                                 {62, std::string("")},
                                 {47, card},
                                 {48, own}}));
  }
};

TEST_F(ChanLayoutTest, NothingCoversASeatOrTheStockAtTheDealMidPlayAndTheResult) {
  ChiaBaiDenLuotMinh();
  tw.Step(1);
  auto at_deal = Check();
  EXPECT_TRUE(at_deal.empty()) << LayoutCheck::Report(at_deal);
  // Mid-play: every seat eats three pairs and discards twice.
  const int32_t uids[] = {kUser, 200, 300, 400};
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 4; ++i) {
      const int32_t eater = uids[i];
      const int32_t by = uids[(i + 3) % 4];
      const std::string card = std::to_string((round + i) % 9) + "-" + std::to_string(round % 3);
      DanhRoiAn(by, eater, card, eater == kUser ? "1-1" : card);
    }
  }
  for (const int32_t by : {200, 300, 400, 200, 300, 400}) {
    Event(HanhDong::DanhBai, Keys({{35, by},
                                   {46, kUser},
                                   {47, std::string("6-2")},
                                   {44, int32_t{0}},
                                   {34, int32_t{20}},
                                   {62, std::string("21")}}));
  }
  tw.Step(1);
  auto mid_play = Check();
  EXPECT_TRUE(mid_play.empty()) << LayoutCheck::Report(mid_play);

  // The result: the calling panel over the table, then the flights of a won hand.
  chan().panel_xuongCuoc->GetComponent<Panel_XuongCuoc>()->HienThiGiaoGien(
      "7-0,7-0,1-1,1-1", "5-0,5-1", "3-2,3-2", "Chọn cước xướng", true);
  chan().AnHienNutTheoHanhDong(std::string("142"));
  tw.Step(0.5);
  auto at_call = Check();
  EXPECT_TRUE(at_call.empty()) << LayoutCheck::Report(at_call);
  chan().BatDauKetThucVan(
      chan().EndGameChan({9000, -3000, -3000, -3000}, {kUser, 200, 300, 400}, {}));
  tw.Step(8.5);
  auto at_result = Check();
  EXPECT_TRUE(at_result.empty()) << LayoutCheck::Report(at_result);
}

// The amounts of the side seats end below what the table shows above them: the kitty plate and
// its amount at the left, the rule captions and the match id at the right.
TEST_F(ChanLayoutTest, TheSideSeatsAmountsEndBelowTheKittyAndTheRuleCaptions) {
  ChiaBaiDenLuotMinh();
  chan().go_ga->SetActive(true);
  // The kitty plate draws its mark, not a blank button face.
  const auto* mark = chan().go_ga->GetComponentInChildren<platform::ui::Sprite>();
  ASSERT_TRUE(mark);
  EXPECT_NE(platform::render::ClassifySprite(
                mark->sprite_name(), mark->object().GetComponent<platform::ui::Button>() != nullptr)
                .kind,
            platform::render::SpriteFace::Kind::kButton);
  chan().lbl_tienga->set_text("6200");
  chan().lbl_luat41->set_text("Ù 4-11");
  chan().lbl_luatcoBan->set_text("Luật nâng cao");
  chan().lblIDVan->set_text("ID ván: #5022");
  chan().BatDauKetThucVan(
      chan().EndGameChan({24000, -8000, -8000, -8000}, {kUser, 200, 300, 400}, {}));
  tw.Step(8.5);  // the losers' amounts have risen
  LayoutCheck check(tw.world(), {});
  std::vector<std::pair<std::string, DrawnBox>> above;
  for (const platform::ui::Widget* w :
       {static_cast<const platform::ui::Widget*>(chan().lbl_tienga.get()),
        static_cast<const platform::ui::Widget*>(
            chan().go_ga->GetComponentInChildren<platform::ui::Sprite>()),
        static_cast<const platform::ui::Widget*>(chan().lbl_luat41.get()),
        static_cast<const platform::ui::Widget*>(chan().lbl_luatcoBan.get()),
        static_cast<const platform::ui::Widget*>(chan().lblIDVan.get())}) {
    auto box = check.BoxOf(*w);
    ASSERT_TRUE(box) << w->object().name();
    above.emplace_back(w->object().name(), *box);
  }
  int amounts = 0;
  for (NguoiChoiChanMoi* seat : chan().CacGhe()) {
    if (!seat->hieuUngTraTien || !seat->hieuUngTraTien->lblValue) continue;
    const auto box = check.BoxOf(*seat->hieuUngTraTien->lblValue);
    if (!box) continue;
    ++amounts;
    for (const auto& [name, thing] : above) {
      EXPECT_EQ(box->Overlap(thing), 0) << seat->TenHienThi << "'s amount covers " << name;
    }
  }
  EXPECT_EQ(amounts, 3);
}

// The fan's end cards point below level; with 19 cards and with a dealer's 20 every card stays
// inside the screen.
TEST_F(ChanLayoutTest, TheHandFanStaysOnTheScreen) {
  for (const int extra : {0, 1}) {
    SCOPED_TRACE(19 + extra);
    VaoBanBonNguoi();
    BatDau(kUser);
    ChoCocBai();
    Event(HanhDong::BatDauChoiChan, Deal(Hand19() + (extra ? ",2-1" : ""), kUser, "21"));
    tw.Step(2.5);
    ASSERT_EQ(mine().ListLaBaiTay.size(), static_cast<size_t>(19 + extra));
    const auto& input = platform::ui::Input::Of(tw.world());
    for (const LaBaiChan& card : mine().ListLaBaiTay) {
      ChanCardItem* item = mine().ItemAt(card.Index);
      ASSERT_TRUE(item && item->Background);
      const platform::ui::Sprite& face = *item->Background;
      const platform::ui::Rect r = face.local_rect();
      for (auto [x, y] : {std::pair{r.x_min, r.y_min}, std::pair{r.x_min, r.y_max},
                          std::pair{r.x_max, r.y_min}, std::pair{r.x_max, r.y_max}}) {
        const platform::ui::Vec2 at = input.WorldToScreen(face.object().TransformPoint({x, y, 0}));
        EXPECT_GE(at.x, 0) << card.ToString();
        EXPECT_LE(at.x, input.screen_width()) << card.ToString();
        EXPECT_GE(at.y, 0) << card.ToString();
        EXPECT_LE(at.y, input.screen_height()) << card.ToString();
      }
    }
    lobby().RoiBanChoi();
    Pump();
  }
}

}  // namespace
}  // namespace games::chan::testing
