#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/ui/sounds_manager.h"
#include "platform/engine/test_world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/chips/bo_chip_cuoc.h"
#include "table/chips/chia_chip.h"
#include "table/chips/chip_prefabs_layout.h"

namespace table {
namespace {

using platform::engine::Object;
using platform::engine::TestWorld;
using platform::engine::Vec3;

// The split the simple way: the largest chip that fits, again and again.
std::vector<int64_t> NaiveSplit(int64_t n) {
  std::vector<int64_t> chips;
  for (;;) {
    int64_t best = 0;
    for (const MenhGiaChip& d : kMenhGiaChip) {
      if (d.gia <= n && d.gia > best) best = d.gia;
    }
    if (best == 0) return chips;
    chips.push_back(best);
    n -= best;
  }
}

void ExpectSameAsNaive(int64_t amount) {
  const int64_t scaled = QuyDoiTienChip(amount);
  const auto plan = KeHoachChongChip(amount);
  const auto naive = NaiveSplit(scaled);
  ASSERT_EQ(plan.size(), naive.size()) << amount;
  int64_t sum = 0;
  for (size_t i = 0; i < plan.size(); ++i) {
    ASSERT_EQ(plan[i].gia, naive[i]) << amount;
    ASSERT_FLOAT_EQ(plan[i].cao, 5.f * static_cast<float>(i)) << amount;
    sum += plan[i].gia;
  }
  // What no chip shows is below the smallest chip.
  ASSERT_GE(scaled - sum, 0) << amount;
  ASSERT_LT(scaled - sum, 5) << amount;
}

TEST(ChipSplit, AgreesWithTheNaiveSplitOverTheWholeSmallRange) {
  for (int64_t amount = -10; amount <= 2'000'000; ++amount) ExpectSameAsNaive(amount);
}

TEST(ChipSplit, AgreesWithTheNaiveSplitOnRandomLargeAmounts) {
  std::mt19937_64 random(2024);
  for (int i = 0; i < 20000; ++i) {
    // Spread over every magnitude, not only near the top.
    const int64_t amount = static_cast<int64_t>(random() >> (random() % 63));
    ExpectSameAsNaive(amount);
  }
  ExpectSameAsNaive(std::numeric_limits<int64_t>::max());
}

TEST(ChipSplit, ScalingBands) {
  struct Case {
    int64_t amount, scaled;
  };
  for (const Case& c : {Case{999'999'999, 999'999'999}, Case{1'000'000'000, 1'000'000},
                        Case{2'500'000'000, 2'500'000}, Case{999'999'999'999'999, 999'999'999},
                        Case{1'000'000'000'000'000, 1'000'000},
                        Case{std::numeric_limits<int64_t>::max(), 9'223'372'036}}) {
    EXPECT_EQ(QuyDoiTienChip(c.amount), c.scaled) << c.amount;
  }
  // The largest amount no longer makes millions of chips.
  EXPECT_LT(KeHoachChongChip(std::numeric_limits<int64_t>::max()).size(), 50u);
}

TEST(ChipSplit, StacksAndDropTimes) {
  EXPECT_TRUE(KeHoachChongChip(4).empty());
  EXPECT_TRUE(KeHoachChongChip(0).empty());
  EXPECT_TRUE(KeHoachChongChip(-100).empty());
  ASSERT_EQ(KeHoachChongChip(5).size(), 1u);
  EXPECT_EQ(KeHoachChongChip(5)[0].sprite, "Chip12");
  ASSERT_EQ(KeHoachChongChip(1'000'000'000).size(), 1u);
  EXPECT_EQ(KeHoachChongChip(1'000'000'000)[0].sprite, "Chip9");

  const auto top = KeHoachChongChip(999'999'999);
  ASSERT_EQ(top.size(), 29u);
  EXPECT_FLOAT_EQ(top.back().cao, 140);

  const auto big = KeHoachChongChip(2'500'000'000);
  ASSERT_EQ(big.size(), 2u);
  EXPECT_EQ(big[0].sprite, "Chip8");
  EXPECT_EQ(big[1].sprite, "Chip10");

  // 1,750: one 1,000, one 500, two 100 and one 50.
  const auto small = KeHoachChongChip(1'750);
  ASSERT_EQ(small.size(), 5u);
  const float times[] = {0.1f, 0.1f, 0.1f, 0.2f, 0.1f};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(small[i].cao, 5.f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(small[i].thoi_gian, times[i]);
    EXPECT_FALSE(small[i].hien_ngay);
  }

  // The 50,000,000 chip is in place at once; the others of the stack drop in.
  const auto mixed = KeHoachChongChip(60'000'000);
  ASSERT_EQ(mixed.size(), 2u);
  EXPECT_TRUE(mixed[0].hien_ngay);
  EXPECT_FLOAT_EQ(mixed[0].thoi_gian, 0);
  EXPECT_FALSE(mixed[1].hien_ngay);
}

// The chip engine on a world with the chip and pot templates.
class ChipEngineTest : public ::testing::Test {
 protected:
  ChipEngineTest() : tw(5) {
    core::RegisterSoundsManagerTemplate(tw->resources());
    RegisterChipPrefabTemplates(tw->resources());
    tw->resources().RegisterTemplate(BoChipCuoc::kMauPot, [](platform::engine::TemplateBuilder& b) {
      b.root().AddComponent<platform::ui::Sprite>();
      b.root().AddChild("lblPot").AddComponent<platform::ui::Label>();
    });
    tw->Instantiate("Sounds_Manager");
    parent = &tw->CreateObject("ListChipCuoc");
    chips.ListChipCuoc = parent;
    chips.ViTriGhe = {{-65, -170, 0}, {-345, -185, 0}, {-560, -80, 0}};
    chips.ViTriChipCuoc = {{11, -67, 0}, {-263, -95, 0}, {-422, -27, 0}};
    chips.ViTriPot = {{0, 130, 0}, {-60, 165, 0}, {60, 165, 0}};
    chips.ThietLap(3);
  }
  size_t Live() { return parent->children().size(); }
  // Pot `pot` holding exactly `count` chips (one 5 chip each).
  void PotOf(int32_t pot, int count) {
    chips.ChipPot[static_cast<size_t>(pot)].clear();
    for (int i = 0; i < count; ++i) {
      chips.TaoChongChip(chips.ChipPot[static_cast<size_t>(pot)], 5, {}, {});
    }
  }

  TestWorld tw;
  Object* parent = nullptr;
  BoChipCuoc chips;
};

TEST_F(ChipEngineTest, BetStacksStartAtTheSeatAndRestAtTheirPlaces) {
  chips.DatChipGhe(1, 1'750);
  chips.DatChipGhe(1, 150);
  ASSERT_EQ(chips.SoChipGhe(1), 7u);
  tw.Step(1);
  // A second bet of the round stacks again from the base.
  EXPECT_FLOAT_EQ(chips.ChipCuocGhe[1][5]->local_position().y, -95);
  EXPECT_FLOAT_EQ(chips.ChipCuocGhe[1][4]->local_position().y, -95 + 20);
  EXPECT_FLOAT_EQ(chips.ChipCuocGhe[1][0]->local_position().x, -263);
  // Seats out of range are skipped.
  chips.DatChipGhe(7, 100);
  chips.DatChipGhe(-1, 100);
  EXPECT_EQ(Live(), 7u);
}

TEST_F(ChipEngineTest, PotsKeepTheirIndexAndRedrawOnlyOnChange) {
  chips.CapNhatPot({0, 300});
  ASSERT_EQ(chips.DanhSachPot.size(), 1u);
  EXPECT_EQ(chips.DanhSachPot[0].first, 1);
  Object* label = chips.PotObject(1);
  ASSERT_TRUE(label);
  EXPECT_FLOAT_EQ(label->local_position().x, -60);
  EXPECT_FLOAT_EQ(label->local_position().y, 145);
  EXPECT_EQ(label->GetComponentInChildren<platform::ui::Label>()->text(), "300");
  // The same amounts leave the pots alone.
  chips.CapNhatPot({0, 300});
  EXPECT_EQ(chips.PotObject(1), label);
  // Pot 1 paid out in full takes pot 1's label, not the first one listed.
  chips.CapNhatPot({500, 300});
  const size_t pot1 = chips.SoChipPot(1);
  chips.TraChipPot(0, 1, 1);
  EXPECT_EQ(chips.SoChipPot(1), 0u);
  EXPECT_EQ(chips.PotObject(1), nullptr);
  EXPECT_NE(chips.PotObject(0), nullptr);
  EXPECT_GT(pot1, 0u);
  // Pots beyond the layout's rows are skipped.
  chips.CapNhatPot({100, 0, 0, 0, 0, 700});
  EXPECT_EQ(chips.DanhSachPot.size(), 1u);
}

TEST_F(ChipEngineTest, SharedPotsPayOutInFull) {
  for (int count = 0; count <= 60; ++count) {
    for (int winners = 1; winners <= 9; ++winners) {
      chips.XoaHetChip();
      chips.CapNhatPot({});
      chips.TienCacPot.clear();
      chips.CapNhatPot({10});
      PotOf(0, count);
      std::vector<size_t> shares;
      for (int k = 0; k < winners; ++k) {
        const size_t before = chips.SoChipPot(0);
        chips.TraChipPot(k % 3, 0, winners);
        shares.push_back(before - chips.SoChipPot(0));
      }
      ASSERT_EQ(chips.SoChipPot(0), 0u) << count << " / " << winners;
      ASSERT_EQ(chips.PotObject(0), nullptr) << count << " / " << winners;
      const auto [lo, hi] = std::minmax_element(shares.begin(), shares.end());
      ASSERT_LE(*hi - *lo, 1u) << count << " / " << winners;
    }
  }
  // A winner count below 1 counts as one.
  chips.CapNhatPot({20});
  PotOf(0, 4);
  chips.TraChipPot(0, 0, 0);
  EXPECT_EQ(chips.SoChipPot(0), 0u);
}

TEST_F(ChipEngineTest, SweepsAndGatheringDestroyTheChipsOnArrival) {
  chips.DatChipGhe(2, 1'750);
  chips.GomChipGheVaoPot(2, 0.1f);
  EXPECT_EQ(chips.SoChipGhe(2), 0u);
  EXPECT_EQ(Live(), 5u);
  tw.Step(1);
  EXPECT_EQ(Live(), 0u);

  chips.CapNhatPot({300, 200});
  chips.DatChipGhe(1, 100);
  // Pot -1: every pot label goes (their chips are not touched), then the seat's chips fly.
  chips.GomChipVeNguoi(0, -1, 1);
  EXPECT_TRUE(chips.DanhSachPot.empty());
  EXPECT_EQ(chips.SoChipGhe(1), 0u);
  EXPECT_GT(chips.SoChipPot(0), 0u);
  chips.XoaHetChip();
  tw.StepFrames(1);
  EXPECT_EQ(Live(), 0u);
  EXPECT_EQ(chips.ChipPot.size(), 3u);
}

}  // namespace
}  // namespace table
