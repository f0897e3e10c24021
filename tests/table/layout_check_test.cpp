// The layout check on a seated test table: a result banner or an amount that holds still is read
// like any other part of the table, one that moves is not; a seat's own banner may cross its own
// avatar and its own spilled coins may lie on it, but not on another seat.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/tween/tweens.h"
#include "table/effects/hieu_ung.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung.h"
#include "table/layout_check.h"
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

}  // namespace
}  // namespace table::testing
