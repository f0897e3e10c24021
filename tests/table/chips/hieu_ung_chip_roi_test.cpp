// The chip shower frame by frame at 10 and at 2 frames a second, the registry, the render delay,
// and the chip rain's end with and without credited gold.
#include "table/chips/hieu_ung_chip_roi.h"

#include <gtest/gtest.h>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/ui/moving_object.h"
#include "platform/ui/sprite.h"
#include "table/table_fixture.h"

namespace table::testing {
namespace {

class ChipRoiTest : public TableTest {
 protected:
  HieuUngChipRoi3D& Shower(const std::string& name) {
    if (!tw->resources().HasTemplate("Chip")) {
      tw->resources().RegisterTemplate("Chip", [](platform::engine::TemplateBuilder& b) {
        b.root().AddComponent<platform::ui::Sprite>();
      });
    }
    auto& root = tw->CreateObject("Shower");
    auto& shower = root.AddComponent<HieuUngChipRoi3D>();
    shower.Name = name;
    shower.ObjectPrefab = "Chip";
    shower.Count = 10;
    shower.Duration = 1;
    shower.LifeTime = 30;
    shower.anh = {"chip1", "chip2", "chip3", "chip4"};
    tw.StepFrames(1);
    return shower;
  }
  size_t Chips(HieuUngChipRoi3D& s) { return s.object().children().size(); }
};

TEST_F(ChipRoiTest, ChipsSpawnByElapsedIntervals) {
  // Run, then a frame at the same instant, then frames `dt` apart.
  auto counts = [this](const std::string& name, double dt, int frames) {
    HieuUngChipRoi3D& shower = Shower(name);
    shower.Run();
    std::vector<size_t> out;
    for (int f = 0; f < frames; ++f) {
      const double step = f == 0 ? 0 : dt;
      tw.real_clock().Advance(step);
      tw->RunFrame(step);
      out.push_back(Chips(shower));
    }
    return out;
  };
  // A slow frame spawns every interval it spans at once.
  const std::vector<size_t> slow = counts("slow", 0.5, 6);
  EXPECT_EQ(slow.front(), 1u);
  EXPECT_EQ(slow[1], 6u);  // the five intervals the frame spans, at once
  EXPECT_EQ(slow[2], 10u);
  EXPECT_EQ(slow.back(), 10u);
  const std::vector<size_t> fast = counts("fast", 0.1, 12);
  EXPECT_EQ(fast.front(), 1u);
  EXPECT_EQ(fast.back(), 10u);
  for (size_t f = 1; f < fast.size(); ++f) EXPECT_LE(fast[f] - fast[f - 1], 2u) << f;
}

TEST_F(ChipRoiTest, TheRegistryAndTheRenderDelay) {
  HieuUngChipRoi3D& shower = Shower("named");
  EXPECT_EQ(HieuUngChipRoi3D::Find("named"), &shower);
  HieuUngChipRoi3D::Run("nobody");  // only logged
  shower.RenderDelay = 0.5f;
  HieuUngChipRoi3D::Run("named");
  tw.StepFrames(1);
  ASSERT_GE(Chips(shower), 1u);
  auto* moving = shower.object().children()[0]->GetComponent<core::MovingObject>();
  ASSERT_NE(moving, nullptr);
  EXPECT_FALSE(moving->renderer_visible());
  tw.Step(0.6);
  EXPECT_TRUE(moving->renderer_visible());
}

TEST_F(ChipRoiTest, TheChipRainCreditsTheServersGoldWhenItEnds) {
  for (int64_t credit : {int64_t{0}, int64_t{250}}) {
    HieuUngChipRoi3D& shower = Shower("rain");
    auto& rain_object = tw->CreateObject("ChipRoiXuong");
    rain_object.SetActive(false);
    auto& rain = rain_object.AddComponent<ChipRoiXuong>();
    rain.Animations = shower;
    rain.Models = "Chip";
    core::UserInfor::getInst().SoTien = 1000;
    core::LopLuuTruChung::getInst().SoTienCongSV = credit;
    rain_object.SetActive(true);
    tw.Step(2.9);
    EXPECT_TRUE(rain_object.active_self());
    tw.Step(0.2);
    EXPECT_FALSE(rain_object.active_self()) << credit;
    EXPECT_EQ(core::UserInfor::getInst().SoTien, 1000 + credit);
    EXPECT_EQ(core::LopLuuTruChung::getInst().SoTienCongSV, 0);
  }
}

}  // namespace
}  // namespace table::testing
