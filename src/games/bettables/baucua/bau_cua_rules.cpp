#include "games/bettables/baucua/bau_cua_rules.h"

#include <algorithm>

#include "games/bettables/shared/lich_su.h"
#include "platform/engine/random.h"

namespace games::bettables {

std::optional<size_t> ViTriCuaBauCua(int64_t spot) {
  for (size_t i = 0; i < kCuaBauCua.size(); ++i) {
    if (static_cast<int64_t>(kCuaBauCua[i]) == spot) return i;
  }
  return std::nullopt;
}

std::vector<Cua> LayCuaThua(std::span<const int64_t> results) {
  std::vector<Cua> left(kTatCaCua.begin(), kTatCaCua.end());
  for (int64_t result : results) {
    auto it = std::find_if(left.begin(), left.end(),
                           [result](Cua c) { return static_cast<int64_t>(c) == result; });
    if (it != left.end()) left.erase(it);
  }
  return left;
}

int32_t TimViTriClient(std::span<const GheBauCua> seats, int32_t server_seat) {
  int32_t counter = 9;
  std::optional<int32_t> found;
  for (const GheBauCua& seat : seats) {
    if (seat.uid == -1) {
      found = seat.vi_tri_client;
      break;
    }
    --counter;
  }
  if (counter <= 0) return 8;
  return found.value_or(server_seat);
}

namespace {

// One axis of a landing area: whole numbers or reals, both ends included.
struct Truc {
  bool nguyen;
  float lo, hi;
  float Rut(platform::engine::Random& random) const {
    return nguyen ? static_cast<float>(
                        random.RangeInclusive(static_cast<int>(lo), static_cast<int>(hi)))
                  : random.Range(lo, hi);
  }
};

struct Vung {
  Cua spot;
  Truc x, y;
};

// Cua, Ca and Ga on the left, Bau, Tom and Huou on the right, top to bottom; XapBa at the
// bottom middle.
constexpr std::array<Vung, 7> kVung{{
    {Cua::Bau, {false, 250, 350}, {false, 120, 185}},
    {Cua::Cua, {true, -250, -151}, {false, 120, 185}},
    {Cua::Tom, {false, 250, 350}, {true, 5, 69}},
    {Cua::Ca, {true, -250, -151}, {true, 5, 69}},
    {Cua::Ga, {true, -250, -151}, {true, -115, -46}},
    {Cua::Huou, {false, 250, 350}, {true, -115, -46}},
    {Cua::XapBa, {true, -10, 99}, {true, -115, -46}},
}};

}  // namespace

platform::engine::Vec3 DiemRoiChip(int64_t spot, platform::engine::Random& random) {
  for (const Vung& v : kVung) {
    if (static_cast<int64_t>(v.spot) != spot) continue;
    // x first, then y: a scripted source gives its values in that order.
    const float x = v.x.Rut(random);
    const float y = v.y.Rut(random);
    return {x, y, 0};
  }
  return {0, 0, 0};
}

std::string_view TenMatXucXac(int64_t face) { return ItemLichSuTomCuaCa::TenMatXucXac(face); }

}  // namespace games::bettables
