// The layout check of the Tien Len and Sam tables at the deal, mid-play and the result: nothing
// covers a seat's avatar, name or balance, the table bar or the deck counter, no notice bar covers
// a seat's name or the user's hand, and it catches a revealed row moved onto a seat.
#include <gtest/gtest.h>

#include <optional>

#include "games/tienlen/sam_table_fixture.h"
#include "games/tienlen/tien_len_table_fixture.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"
#include "table/layout_check.h"

namespace games::tienlen::testing {
namespace {

using table::testing::LayoutCheck;

// The Tien Len or Sam table's fixture with the check and the end of a four-player match: A first,
// the user second, B third and C last, with the cards shown; then the settlement.
template <class Base>
class LayoutTest : public Base {
 protected:
  explicit LayoutTest(std::string board) : board_(std::move(board)) {}
  // With `notices_past` the drop-down notice is read too, and the notice bars (the table's own and
  // the drop-down one) are named: their moment is over, so none may cover a seat's name or
  // balance or a card of the user's hand. Within its moment the drop-down notice lies across the
  // top seat, where every table shows it.
  std::vector<std::string> Check(bool notices_past = true) {
    std::vector<const platform::engine::Object*> roots = {
        this->Find("Scene_Main/Camera/" + board_),
        this->Find("Scene_Main/Camera/BanChoi_TongQuan")};
    if (notices_past) roots.push_back(this->Find("Scene_Main/Camera/PanelThongBao"));
    LayoutCheck check(this->tw.world(), std::move(roots));
    // A seat's result text ("Thối hai", "Cóng") is shown on the seat, as its result banner is.
    check.seat_parts.push_back("lblThongBao");
    if (notices_past) check.notice_bars = {"PanelThongBao/panelThongBao", "Controls/lblThongBao"};
    for (const auto& card : this->ghe(0).ListCardItems) {
      if (card && this->Shown(card)) check.user_hand.push_back(card->object().path());
    }
    return check.Overlaps();
  }
  // The deal, with the notice of a changed rule that a game's start may bring.
  void DealWithANotice() {
    this->StartAndDeal();
    this->Event(HanhDong::ThietLapBanChoi, this->Keys({{1, true}, {2, false}}));
    this->Round(Base::kA);
    this->tw.Step(0.5);
  }
  // Mid-play, the notice's time over: A leads a pair, the user is to answer it.
  void MidPlay() {
    this->tw.Step(6);
    this->Play(Base::kA, {2, 3}, 2, Base::kUser);
    this->tw.Step(0.5);
  }
  void EndAndSettle(const std::vector<std::vector<int32_t>>& shown) {
    const std::vector<int32_t> uids{Base::kUser, Base::kA, Base::kB, Base::kC};
    this->Event(HanhDong::KetThucVanDau, this->Keys({{1, shown},
                                                     {2, std::vector<uint8_t>{3, 2, 4, 5}},
                                                     {3, std::vector<int32_t>{0, 0, 0, 0}},
                                                     {4, uids},
                                                     {5, uint8_t{0}}}));
    this->Event(HanhDong::TinhKetQua,
                this->Keys({{1, std::vector<int64_t>{99500, 23000, 14000, 28500}},
                            {3, std::vector<int64_t>{-500, 3000, -1000, -1500}},
                            {6, uids}}));
    this->tw.Step(1);
  }

 private:
  std::string board_;
};

class TienLenLayoutTest : public LayoutTest<TienLenTest> {
 protected:
  TienLenLayoutTest() : LayoutTest("TLMN_Board") {}
};

class SamLayoutTest : public LayoutTest<SamTest> {
 protected:
  SamLayoutTest() : LayoutTest("Sam_Board") {}
  // The user declares, leads, wins the declaration and the hand is settled.
  void WinTheDeclaration() {
    JoinFour(kA);
    StartAndDeal();
    Round(kUser, kUser);
    Play(kUser, {0}, 1, kA);
    Event(HanhDong::KetThucVanDau, Keys({{2, std::vector<uint8_t>{0, 1, 1, 1}},
                                         {3, std::vector<int32_t>{7, 1, 0, 7}},
                                         {4, std::vector<int32_t>{kUser, kA, kB, kC}},
                                         {5, uint8_t{0}}}));
    Event(HanhDong::TinhKetQua, Keys({{1, std::vector<int64_t>{4000, 500, 500, 500}},
                                      {3, std::vector<int64_t>{3000, -1000, -1000, -1000}},
                                      {6, std::vector<int32_t>{kUser, kA, kB, kC}}}));
  }
};

TEST_F(TienLenLayoutTest, NothingCoversASeatAtTheDealMidPlayAndTheResult) {
  JoinFour(kA);
  DealWithANotice();
  auto at_deal = Check(/*notices_past=*/false);
  EXPECT_TRUE(at_deal.empty()) << LayoutCheck::Report(at_deal);
  MidPlay();
  auto mid_play = Check();
  EXPECT_TRUE(mid_play.empty()) << LayoutCheck::Report(mid_play);

  // Ten cards left to B and C, the most a result shows of another player's hand.
  EndAndSettle(
      {{}, {}, {2, 6, 10, 14, 18, 22, 26, 30, 34, 38}, {3, 7, 11, 15, 19, 23, 27, 31, 35, 39}});
  auto at_result = Check();
  EXPECT_TRUE(at_result.empty()) << LayoutCheck::Report(at_result);
}

TEST_F(TienLenLayoutTest, ARevealedRowMovedOntoItsSeatIsReported) {
  JoinFour(kA);
  StartAndDeal();
  EndAndSettle({{}, {}, {2, 6, 10, 14}, {3, 7, 11, 15}});
  // B's revealed row put where B's avatar is.
  for (const auto& card : ghe(2).ListCardItems) {
    if (card && Shown(card)) card->object().set_position(ghe(2).Avatar->object().position());
  }
  auto found = Check();
  ASSERT_FALSE(found.empty());
  bool on_avatar = false;
  for (const auto& line : found) {
    on_avatar |= line.find("covers " + ghe(2).Avatar->object().path()) != std::string::npos;
  }
  EXPECT_TRUE(on_avatar) << LayoutCheck::Report(found);
}

// The owner's settings, opened in play: the button says what it is, the opened switches stand
// on their background, nothing covers the button or a seat, and every part stays on the screen.
TEST_F(TienLenLayoutTest, TheOwnersSettingsCanBeRead) {
  JoinFour(kUser);
  StartAndDeal();
  Round(kUser);
  ASSERT_TRUE(Shown(tl().btnThietLapSoBai));
  bool captioned = false;
  for (const auto* label : tl().btnThietLapSoBai->GetComponentsInChildren<platform::ui::Label>()) {
    captioned |= !label->printed_lines().empty();
  }
  EXPECT_TRUE(captioned) << "the settings button shows no caption";

  tl().ClickThietLapSoBai();
  tw.Step(0.1);
  ASSERT_TRUE(Shown(tl().ThietLapBan));
  auto open = Check();
  EXPECT_TRUE(open.empty()) << LayoutCheck::Report(open);

  LayoutCheck check(tw.world(), {});
  std::optional<table::testing::DrawnBox> background;
  std::vector<table::testing::DrawnBox> parts;
  for (const auto* w : tl().ThietLapBan->GetComponentsInChildren<platform::ui::Widget>()) {
    auto box = check.BoxOf(*w);
    if (!box) continue;
    const auto* sprite = dynamic_cast<const platform::ui::Sprite*>(w);
    if (sprite && sprite->sprite_name() == "bg-thietlapban") {
      background = box;
    } else {
      parts.push_back(*box);
    }
  }
  ASSERT_TRUE(background);
  ASSERT_GE(parts.size(), 3u);  // the rule switch, its caption, the lock switch
  for (const auto& part : parts) {
    SCOPED_TRACE(part.path);
    if (part.Overlap(*background) > 0) {
      EXPECT_GT(part.order, background->order) << "the background covers it";
    }
    EXPECT_GE(part.x0, 0);
    EXPECT_LE(part.x1, 1280);
    EXPECT_GE(part.y0, 0);
    EXPECT_LE(part.y1, 720);
  }
}

TEST_F(SamLayoutTest, NothingCoversASeatAtTheDealMidPlayAndTheResult) {
  JoinFour(kA);
  DealWithANotice();
  auto at_deal = Check(/*notices_past=*/false);
  EXPECT_TRUE(at_deal.empty()) << LayoutCheck::Report(at_deal);
  MidPlay();
  auto mid_play = Check();
  EXPECT_TRUE(mid_play.empty()) << LayoutCheck::Report(mid_play);

  EndAndSettle({{}, {}, {2, 6, 10, 14, 18, 22, 26}, {3, 7, 11, 15, 19, 23, 27}});
  auto at_result = Check();
  EXPECT_TRUE(at_result.empty()) << LayoutCheck::Report(at_result);
}

// A won declaration's result: the user's declaration badge keeps off the left seat's balance
// above it, with the seats' result texts up; no table banner carries the user's own win, so it
// floats from the user's seat, clear of the user's hand and of the left seat.
TEST_F(SamLayoutTest, AWonDeclarationsBadgeAndAmountKeepOffTheHandAndTheLeftSeat) {
  WinTheDeclaration();
  tw.Step(1.2);
  ASSERT_TRUE(Shown(gs(0).huyhieubaosam));
  auto found = Check();
  EXPECT_TRUE(found.empty()) << LayoutCheck::Report(found);
  // The user's hand as it lies now, and the user's amount where it comes to rest.
  LayoutCheck check(tw.world(), {});
  std::vector<table::testing::DrawnBox> hand;
  for (const auto& card : ghe(0).ListCardItems) {
    const auto* face = card && Shown(card) ? card->GetComponent<platform::ui::Sprite>() : nullptr;
    if (auto box = face ? check.BoxOf(*face) : std::nullopt) hand.push_back(*box);
  }
  EXPECT_EQ(hand.size(), 10u);  // the nine left and the one on the board
  tw.Step(0.9);
  found = Check();
  EXPECT_TRUE(found.empty()) << LayoutCheck::Report(found);
  ASSERT_TRUE(gs(0).hieuUngTraTien && gs(0).hieuUngTraTien->lblValue);
  const auto amount = check.BoxOf(*gs(0).hieuUngTraTien->lblValue);
  ASSERT_TRUE(amount);
  for (const auto& card : hand) {
    EXPECT_EQ(amount->Overlap(card), 0) << "the user's amount covers " << card.path;
  }
}

// Once the next hand's wait begins, the won declaration's banner leaves: it covers no part of
// the wait's notice.
TEST_F(SamLayoutTest, TheWaitsNoticeIsClearOfTheDeclarationsBanner) {
  WinTheDeclaration();
  const auto& notice = hud().lblthongbaovanmoi;
  ASSERT_TRUE(notice);
  // The banner still standing as the hand ends (a declaration's banner runs for seconds).
  tw.Step(1.5);
  ASSERT_FALSE(Shown(notice));
  sam().QLHieuUngBan->ChayHieuUng(table::HieuUng::BaoSamThanhCong, 0, {}, {});
  for (int i = 0; i < 20 && !Shown(notice); ++i) tw.Step(0.1);
  ASSERT_TRUE(Shown(notice));
  tw.Step(0.1);
  LayoutCheck check(tw.world(), {});
  const auto text = check.BoxOf(*notice);
  ASSERT_TRUE(text);
  const auto& banner = sam().QLHieuUngBan->aniThang;
  const auto face =
      banner && banner->object().active_in_hierarchy() ? check.FaceBoxOf(*banner) : std::nullopt;
  if (face) {
    EXPECT_EQ(face->Overlap(*text), 0) << "the banner covers the wait's notice";
  }
}

}  // namespace
}  // namespace games::tienlen::testing
