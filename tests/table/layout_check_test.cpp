// The layout check on a seated test table: a result banner or an amount that holds still is read
// like any other part of the table, one that moves is not; a seat's own banner may cross its own
// avatar and its own spilled coins may lie on it, but not on another seat.
#include "table/layout_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/layout_kit.h"
#include "platform/tween/tweens.h"
#include "table/effects/hieu_ung.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung.h"
#include "table/table_fixture.h"

namespace table::testing {
namespace {

using platform::engine::Vec3;

class LayoutCheckTest : public TableTest {
 protected:
  void SetUp() override {
    Enter();
    Join({{kUser, 0}, {200, 1}});
  }
  std::vector<std::string> Check() {
    return LayoutCheck(tw.world(), {Find("Scene_Main/Camera/TLMN_Board"),
                                    Find("Scene_Main/Camera/BanChoi_TongQuan")})
        .Overlaps();
  }
  static bool Names(const std::vector<std::string>& found, const std::string& cover,
                    const std::string& covered) {
    return std::any_of(found.begin(), found.end(), [&](const std::string& line) {
      const auto at = line.find(" covers ");
      return at != std::string::npos && line.substr(0, at).ends_with(cover) &&
             line.substr(at + 8).ends_with(covered);
    });
  }
  // Seat 1's result banner, shown and past its entrance.
  platform::engine::Object& Banner() {
    QuanLyHieuUng& banner = *seat(1).quanlyHieuUng;
    banner.ChayHieuUng(HieuUng::Thua);
    tw.Step(1);
    return banner.object();
  }
};

TEST_F(LayoutCheckTest, AStillBannerIsCheckedAndAMovingOneIsNot) {
  ASSERT_TRUE(Check().empty()) << LayoutCheck::Report(Check());
  platform::engine::Object& banner = Banner();
  EXPECT_TRUE(Check().empty()) << "centred on its own seat it crosses only its own avatar:"
                               << LayoutCheck::Report(Check());

  // Held over the other seat's avatar, over its own name: both are found.
  banner.set_position(seat(0).Avatar->object().position());
  EXPECT_TRUE(Names(Check(), "TLMN_Player1/quanlyHieuUng/aniThua", "TLMN_Player0/Avatar"))
      << LayoutCheck::Report(Check());
  banner.set_position(seat(1).lblName->object().position());
  EXPECT_TRUE(Names(Check(), "TLMN_Player1/quanlyHieuUng/aniThua", "InfosArea/lblName"))
      << LayoutCheck::Report(Check());

  // On its way there it is in flight.
  platform::tween::Tweens::Of(tw.world())
      .MoveWorld(banner, seat(0).Avatar->object().position(), 10);
  tw.StepFrames(1);
  EXPECT_TRUE(Check().empty()) << LayoutCheck::Report(Check());
}

TEST_F(LayoutCheckTest, AnAmountIsCheckedOnceItHasRisenAndCoinsOnlyOffTheirSeat) {
  HieuUngTraTien& effect = *seat(1).hieuUngTraTien;
  effect.object().SetActive(true);
  effect.RunEffect(1000, seat(0).Avatar->object().position(), false);
  tw.StepFrames(1);
  EXPECT_TRUE(Check().empty()) << "rising: " << LayoutCheck::Report(Check());
  // Risen (1 s) it stands still for two seconds: put there, over the other seat's avatar, it is
  // found.
  tw.Step(1.5);
  const Vec3 label = effect.lblValue->object().position();
  effect.object().set_position(effect.object().position() +
                               (seat(0).Avatar->object().position() - label));
  EXPECT_TRUE(Names(Check(), "hieuUngTraTien/PanelValue/lblValue", "TLMN_Player0/Avatar"))
      << LayoutCheck::Report(Check());

  // The pay-out's coins, spilled and lying still on the paying seat, then on the other one.
  effect.object().SetActive(false);
  effect.object().SetActive(true);
  effect.Pay(seat(0).object().position(), 0, seat(1).object().position());
  tw.Step(0.95);
  EXPECT_TRUE(Check().empty()) << LayoutCheck::Report(Check());
  effect.object().set_position(seat(0).object().position());
  EXPECT_TRUE(Names(Check(), "hieuUngTraTien/Moneys/Coin0", "TLMN_Player0/Avatar"))
      << LayoutCheck::Report(Check());
}

// The kinds a story names: a notice bar left up over a seat's name, the user's hand or a spot's
// caption or total; a chip over a spot's caption or the user's stake; a summary box over cards.
// Each pair lies on the board outside any seat, where nothing else would find it.
TEST_F(LayoutCheckTest, TheNamedKindsAreReportedWhereTheStoryNamesThem) {
  platform::engine::Object& board = *Find("Scene_Main/Camera/TLMN_Board");
  auto box = [&](const std::string& name, Vec3 at, int width, int height) {
    platform::engine::Object& o = core::layout::Node(board, name);
    core::layout::AddSprite(o, "white", width, height, 20);
    o.set_position(at);
    return &o;
  };
  const Vec3 middle = board.position();
  struct Case {
    const char* over;
    const char* under;
    std::vector<std::string> LayoutCheck::*over_list;
    std::vector<std::string> LayoutCheck::*under_list;
  };
  const Case cases[] = {
      {"ThongBao", "BaiCuaToi/Card0", &LayoutCheck::notice_bars, &LayoutCheck::user_hand},
      {"ThongBao", "CuaChan/lblTen", &LayoutCheck::notice_bars, &LayoutCheck::spot_captions},
      {"ThongBao", "CuaChan/lblTong", &LayoutCheck::notice_bars, &LayoutCheck::spot_totals},
      {"Chip0", "CuaChan/lblTen", &LayoutCheck::chips, &LayoutCheck::spot_captions},
      {"Chip0", "CuaChan/lblCuocMinh", &LayoutCheck::chips, &LayoutCheck::stake_labels},
      {"TongKet", "BaiNhaCai/Card1", &LayoutCheck::summary_boxes, &LayoutCheck::cards},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.over) + " over " + c.under);
    platform::engine::Object* under = box(c.under, middle, 60, 80);
    platform::engine::Object* over = box(c.over, middle, 300, 70);
    over->set_local_position(over->local_position() + Vec3{10, 10, 0});
    auto check = [&](bool named) {
      LayoutCheck layout(tw.world(), {Find("Scene_Main/Camera/TLMN_Board"),
                                      Find("Scene_Main/Camera/BanChoi_TongQuan")});
      if (named) {
        (layout.*c.over_list).push_back(c.over);
        (layout.*c.under_list)
            .push_back(std::string(c.under).substr(0, std::string(c.under).find('/')));
      }
      return layout.Overlaps();
    };
    EXPECT_TRUE(check(false).empty()) << "left off: " << LayoutCheck::Report(check(false));
    EXPECT_TRUE(Names(check(true), c.over, c.under)) << LayoutCheck::Report(check(true));
    tw.world().Destroy(over);
    tw.world().Destroy(under);
    tw.StepFrames(1);
  }

  // A notice bar named past its moment over a seat's name (any other thing over it is found
  // too), and one named but away from everything.
  platform::engine::Object* notice = box("ThongBao", seat(1).lblName->object().position(), 300, 70);
  LayoutCheck layout(tw.world(), {Find("Scene_Main/Camera/TLMN_Board")});
  layout.notice_bars = {"ThongBao"};
  EXPECT_TRUE(Names(layout.Overlaps(), "TLMN_Board/ThongBao", "InfosArea/lblName"))
      << LayoutCheck::Report(layout.Overlaps());
  notice->set_position(middle);
  EXPECT_TRUE(layout.Overlaps().empty()) << LayoutCheck::Report(layout.Overlaps());
}

// The table bar over a seat: over its name plate and over the amount floating from it.
TEST_F(LayoutCheckTest, TheTableBarOverASeatAndItsAmountIsReported) {
  const Vec3 bars =
      Find("Scene_Main/Camera/BanChoi_TongQuan/Controls/TopRight/sprVachSong")->position();
  seat(1).object().set_position(seat(1).object().position() +
                                (bars - seat(1).lblName->object().position()));
  EXPECT_TRUE(Names(Check(), "TopRight/sprVachSong", "InfosArea/lblName"))
      << LayoutCheck::Report(Check());

  HieuUngTraTien& effect = *seat(1).hieuUngTraTien;
  effect.object().SetActive(true);
  effect.RunEffect(1000, seat(1).Avatar->object().position(), false);
  tw.Step(1.5);
  effect.object().set_position(effect.object().position() +
                               (bars - effect.lblValue->object().position()));
  EXPECT_TRUE(Names(Check(), "TopRight/sprVachSong", "PanelValue/lblValue"))
      << LayoutCheck::Report(Check());
}

}  // namespace
}  // namespace table::testing
