// The Bau Cua seat's chip stacks on a stepped world, driven in the order of a reveal: stakes to
// the banker, the banker's payment, the returns to the seat, and a withdrawn bet.
#include "games/bettables/baucua/bau_cua_player.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/app_context.h"
#include "platform/engine/random.h"
#include "platform/engine/test_world.h"
#include "platform/engine/world.h"

namespace games::bettables {
namespace {

using core::Cua;
using platform::engine::Object;
using platform::engine::Ref;
using Vec3 = platform::engine::Vec3;

constexpr int64_t S(Cua c) { return static_cast<int64_t>(c); }

class BauCuaSeatTest : public ::testing::Test {
 protected:
  BauCuaSeatTest() {
    area = &tw->CreateObject("ListPlayerArea");
    Object& o = area->AddChild("Seat");
    o.set_local_position(kSeat);
    seat = &o.AddComponent<BauCuaPlayerController>();
    tw.StepFrames(1);
  }
  // Chips on a spot's list, laid at `at`.
  std::vector<Object*> Lay(int64_t spot, bool thang, int n, Vec3 at = {0, 0, 0}) {
    BauCuaPlayerController::Chips* list = seat->DanhSach(spot, thang);
    if (!*list) list->emplace();
    std::vector<Object*> made;
    for (int i = 0; i < n; ++i) {
      Object& chip = area->AddChild("chip");
      chip.set_local_position(at);
      (*list)->emplace_back(chip);
      made.push_back(&chip);
    }
    return made;
  }
  size_t Alive() const {
    size_t n = 0;
    for (Object* child : area->children()) n += child->name() == "chip" && !child->destroyed();
    return n;
  }
  bool AllListsEmpty() {
    for (int64_t spot = 12; spot <= 19; ++spot) {
      for (bool thang : {false, true}) {
        auto* list = seat->DanhSach(spot, thang);
        if (!*list || !(*list)->empty()) return false;
      }
    }
    return true;
  }

  static constexpr Vec3 kSeat{-250, -260, 0};
  core::ScopedAppContext context;
  platform::engine::TestWorld tw;
  Object* area = nullptr;
  BauCuaPlayerController* seat = nullptr;
};

TEST_F(BauCuaSeatTest, AWithdrawnBetFliesTheStakesHomeAndClearsEverythingHalfASecondLater) {
  auto tom = Lay(S(Cua::Tom), false, 2);
  auto ba = Lay(S(Cua::XapBa), false, 1);
  auto won = Lay(S(Cua::Cua), true, 2, {140, 130, 0});
  seat->HuyCuoc();
  auto late = Lay(S(Cua::Ga), false, 1, {290, 130, 0});  // added between the call and its clearing
  tw.Step(0.45);
  EXPECT_NEAR(tom[0]->local_position().x, kSeat.x, 25);
  EXPECT_EQ(won[0]->local_position(), (Vec3{140, 130, 0}));
  EXPECT_EQ(late[0]->local_position(), (Vec3{290, 130, 0}));
  tw.Step(0.1);
  EXPECT_EQ(Alive(), 0u);
  EXPECT_TRUE(AllListsEmpty());
}

TEST_F(BauCuaSeatTest, AReturnMovesOnlyItsSpotButClearsEverySpot) {
  auto ba_won = Lay(S(Cua::XapBa), true, 2, {290, -10, 0});
  auto ba_bet = Lay(S(Cua::XapBa), false, 1, {290, -10, 0});
  auto ga = Lay(S(Cua::Ga), false, 2, {290, 130, 0});
  seat->TraTienVe(S(Cua::XapBa));
  tw.Step(0.45);
  EXPECT_NEAR(ba_won[1]->local_position().y, kSeat.y, 30);
  EXPECT_NEAR(ba_bet[0]->local_position().y, kSeat.y, 30);
  EXPECT_EQ(ga[0]->local_position(), (Vec3{290, 130, 0}));
  tw.Step(0.1);
  EXPECT_EQ(Alive(), 0u);
  // A value that is no spot moves nothing and still clears.
  auto bau = Lay(S(Cua::Bau), false, 1, {140, 0, 0});
  seat->TraTienVe(4);
  tw.Step(0.45);
  EXPECT_EQ(bau[0]->local_position(), (Vec3{140, 0, 0}));
  tw.Step(0.1);
  EXPECT_EQ(Alive(), 0u);
  EXPECT_TRUE(AllListsEmpty());
}

TEST_F(BauCuaSeatTest, TheBankersPaymentLandsInsideTheSpotsRectangle) {
  auto won = Lay(S(Cua::Ga), true, 3);
  const Vec3 banker{0, 256, 0};
  seat->NhaCaiBayVeCua(S(Cua::Ga), banker);
  for (Object* chip : won) EXPECT_EQ(chip->local_position(), banker);
  tw.Step(0.6);
  for (Object* chip : won) {
    const Vec3 p = chip->local_position();
    EXPECT_TRUE(p.x >= 260 && p.x <= 320 && p.y >= 110 && p.y <= 150 && p.z == 0)
        << p.x << "," << p.y;
  }
  // The exact bounds, both ends included.
  for (float end : {-1e6f, 1e6f}) {
    tw->random().ScriptFloats({end, end});
    seat->NhaCaiBayVeCua(S(Cua::Cua), banker);  // no winning chips there: nothing drawn
    Lay(S(Cua::Cua), true, 1);
    seat->NhaCaiBayVeCua(S(Cua::Cua), banker);
    tw.Step(0.6);
    const Vec3 p = seat->ListChipCuaThang->back()->local_position();
    EXPECT_EQ(p.x, end < 0 ? 111 : 171);
    EXPECT_EQ(p.y, end < 0 ? 110 : 150);
    seat->XoaChipThang();
  }
}

TEST_F(BauCuaSeatTest, StakesToTheBankerLeaveTheListEmptyAndTheScreenAsTheyArrive) {
  seat->TraTienNhaCai(S(Cua::Bau), {0, 256, 0});  // the list is missing: nothing flies
  ASSERT_TRUE(seat->ListChipBau.has_value());
  EXPECT_TRUE(seat->ListChipBau->empty());
  auto tom = Lay(S(Cua::Tom), false, 3, {-300, 120, 0});
  seat->TraTienNhaCai(S(Cua::Tom), {0, 256, 0});
  EXPECT_TRUE(seat->listChipTom->empty());
  tw.Step(0.4);
  EXPECT_EQ(Alive(), 3u);
  EXPECT_GT(tom[0]->local_position().y, 200);
  tw.Step(0.2);
  EXPECT_EQ(Alive(), 0u);
  // A value outside the spots changes nothing.
  auto ca = Lay(S(Cua::Ca), false, 1);
  seat->TraTienNhaCai(3, {0, 0, 0});
  seat->XoaChipThua(20);
  EXPECT_EQ(seat->ListChipCa->size(), 1u);
  seat->XoaChipThua(S(Cua::Ca));
  tw.Step(0.1);
  EXPECT_EQ(Alive(), 0u);
  EXPECT_TRUE(seat->ListChipCa->empty());
}

TEST_F(BauCuaSeatTest, EveryOperationBeforeTheSetUpIsSafeAndAClearingMakesItsLists) {
  seat->NhaCaiBayVeCua(S(Cua::Ga), {0, 0, 0});
  seat->XoaChipThua(S(Cua::Huou));
  seat->TraTienNhaCai(S(Cua::XapDoi), {0, 0, 0});
  seat->HuyCuoc();
  EXPECT_FALSE(seat->ListChipGaThang.has_value());
  tw.Step(0.6);
  EXPECT_TRUE(AllListsEmpty());
  // The set-up gives new lists and hides the pay-out effect.
  Lay(S(Cua::Bau), false, 1);
  seat->ThietLapDuLieu(7, "A", 1000, 0, core::TrangThaiNguoiChoi::NgoiCho, "1", 0);
  EXPECT_TRUE(AllListsEmpty());
  EXPECT_EQ(Alive(), 1u);  // the old list's chip stays where it is
}

}  // namespace
}  // namespace games::bettables
