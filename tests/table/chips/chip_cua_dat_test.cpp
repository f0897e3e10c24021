/*
 * Drives the chip pool in lockstep with a model that is plain index arithmetic, then pins down
 * reuse at the limit, the landing area and the clamping of the last-chips query. Both sides are
 * cleared at the same moments: a clearing hides the chips and restarts the count but keeps the
 * objects, so later placements must find them again in the order they were made.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "platform/engine/test_world.h"
#include "platform/ui/sprite.h"
#include "table/chips/chip_cua_dat.h"
#include "table/chips/chip_prefabs_layout.h"

namespace table {
namespace {

using platform::engine::Object;
using platform::engine::TestWorld;

// The pool the plain way: the k-th placement since a clearing wants the (k mod limit)-th object
// ever made for the spot, and an object is made only when that one does not exist yet.
struct NaivePool {
  int32_t limit;
  int32_t made = 0;
  int32_t placed = 0;
  // The ordinal of the object the placement takes.
  int32_t Place() {
    // want never exceeds made, since placed climbs by one from 0, so equality is the one case that
    // needs a new object. With limit 7 and 3 made, the placements after a clearing take 0, 1 and 2
    // and then create 3.
    const int32_t want = placed % limit;
    if (want == made) ++made;
    ++placed;
    return want;
  }
  int32_t Shown() const { return std::min(placed, limit); }
};

class ChipPoolTest : public ::testing::Test {
 protected:
  ChipPoolTest() : tw(3) {
    RegisterChipPrefabTemplates(tw->resources());
    parent = &tw->CreateObject("ListChipCuoc");
  }
  TestWorld tw;
  Object* parent = nullptr;
};

TEST_F(ChipPoolTest, EveryPlacementTakesTheObjectOfTheNaiveModelWithClearings) {
  std::mt19937 random(11);
  for (int32_t limit : {1, 2, 7, 50, 100}) {
    ChipCuaDat pool(limit, {-350, -140, 75, 130});
    NaivePool naive{limit};
    std::map<Object*, int32_t> ordinal;
    for (int32_t k = 0; k < 3 * limit + 1; ++k) {
      if (k > 0 && random() % 37 == 0) {
        pool.XoaChip();
        naive.placed = 0;
        for (auto& chip : pool.DanhSach) ASSERT_FALSE(chip->active_self());
      }
      Object* chip = pool.DatChip(parent, "Chip5", {0, 0, 0});
      ASSERT_NE(chip, nullptr);
      const int32_t made_before = naive.made;
      const int32_t want = naive.Place();
      // An object's ordinal is the order in which its pointer first appears, so fresh must be true
      // exactly when the model made an object.
      auto [it, fresh] = ordinal.emplace(chip, static_cast<int32_t>(ordinal.size()));
      ASSERT_EQ(it->second, want) << "limit " << limit << " placement " << k;
      ASSERT_EQ(fresh, naive.made > made_before);
      ASSERT_TRUE(chip->active_self());
      ASSERT_EQ(pool.SoChipHienThi(), naive.Shown());
      ASSERT_EQ(static_cast<int32_t>(pool.DanhSach.size()), naive.made);
      ASSERT_LE(static_cast<int32_t>(pool.DanhSach.size()), limit);
    }
  }
}

TEST_F(ChipPoolTest, TheHundredAndFirstChipReusesTheFirstAndTheDepthKeepsRising) {
  ChipCuaDat chan(100, {-350, -140, 75, 130});
  Object* first = chan.DatChip(parent, "Chip6", {-580, -205, 0});
  for (int i = 1; i < 100; ++i) chan.DatChip(parent, "Chip6", {0, 0, 0});
  Object* again = chan.DatChip(parent, "Chip9", {0, 0, 0});
  EXPECT_EQ(again, first);
  EXPECT_EQ(chan.SoChipHienThi(), 100);
  EXPECT_EQ(chan.DemChip, 101);
  EXPECT_EQ(first->GetComponent<platform::ui::Sprite>()->sprite_name(), "Chip9");
  // The depth follows the placements, not the slot: the chip is the first object again, but 100
  // placements came before this one.
  EXPECT_EQ(first->GetComponent<platform::ui::Sprite>()->depth(), ChipCuaDat::kDoSauDau + 100);
  // The chip lands inside the area.
  tw.Step(0.5);
  const auto p = first->local_position();
  EXPECT_GE(p.x, -350);
  EXPECT_LT(p.x, -140);
  EXPECT_GE(p.y, 75);
  EXPECT_LT(p.y, 130);
}

TEST_F(ChipPoolTest, LastChipsAreClampedToWhatIsShownAndAZeroLimitActsAsOne) {
  ChipCuaDat spot(0, {45, 165, -75, -30});
  EXPECT_TRUE(spot.ChipCuoi(3).empty());
  Object* a = spot.DatChip(parent, "Chip6", {0, 0, 0});
  Object* b = spot.DatChip(parent, "Chip6", {0, 0, 0});
  EXPECT_EQ(a, b);
  ChipCuaDat side(50, {45, 165, -75, -30});
  for (int i = 0; i < 5; ++i) side.DatChip(parent, "Chip6", {0, 0, 0});
  EXPECT_EQ(side.ChipCuoi(-2).size(), 0u);
  EXPECT_EQ(side.ChipCuoi(99).size(), 5u);
  const auto last = side.ChipCuoi(3);
  ASSERT_EQ(last.size(), 3u);
  // Of slots 0 to 4 the last three are 2, 3 and 4, oldest first.
  EXPECT_EQ(last[0], side.DanhSach[2].get());
  EXPECT_EQ(last[2], side.DanhSach[4].get());
}

}  // namespace
}  // namespace table
