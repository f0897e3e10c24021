// The Baccarat table's bets: where chips land, spot taps with the Banker/Player side lock; the
// bet reply and event, the reset and the double are the bet tables' base's.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/tool.h"
#include "games/bettables/baccarat/baccarat_board.h"
#include "net/send_data.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace games::bettables {

using core::UserInfor;

namespace {

// A whole number from `from` toward `to`, `to` excluded; `from` when the two are equal.
int32_t TuToi(int32_t from, int32_t to, platform::engine::Random& random) {
  if (from == to) return from;
  if (from < to) return random.Range(from, to);
  return from - random.Range(0, from - to);
}

struct VungRoi {
  int32_t x0, x1, y0, y1;
};
// Indexed by spot value: where a chip lands, each axis from the first bound toward the second.
constexpr std::array<VungRoi, 5> kVungRoi{{{230, 370, 0, -100},
                                           {-370, -230, 0, -100},
                                           {-60, 60, 35, -10},
                                           {40, 150, -90, -120},
                                           {-150, -40, -90, -120}}};

}  // namespace

platform::engine::Vec3 DiemRoiChipBaccarat(int64_t spot, platform::engine::Random& random) {
  if (spot < 0 || spot >= static_cast<int64_t>(kVungRoi.size())) return {0, 0, 0};
  const VungRoi& v = kVungRoi[static_cast<size_t>(spot)];
  const int32_t x = TuToi(v.x0, v.x1, random);
  const int32_t y = TuToi(v.y0, v.y1, random);
  return {static_cast<float>(x), static_cast<float>(y), 0};
}

platform::engine::Vec3 Game_Baccarat::DiemRoiCua(size_t i) {
  return DiemRoiChipBaccarat(static_cast<int64_t>(i), world().random());
}

float Game_Baccarat::ToaDoXNgauNhien(int64_t spot) {
  return DiemRoiChipBaccarat(spot, world().random()).x;
}
float Game_Baccarat::ToaDoYNgauNhien(int64_t spot) {
  if (spot < 0 || spot >= static_cast<int64_t>(kVungRoi.size())) return 0;
  const VungRoi& v = kVungRoi[static_cast<size_t>(spot)];
  return static_cast<float>(TuToi(v.y0, v.y1, world().random()));
}

// --- Taps ---

void Game_Baccarat::ClickCua(CuaBaccarat spot) {
  if (spot == CuaBaccarat::Player && DaDatCuaBanker) {
    return core::Tool::ShowToast("Bạn đã đặt cửa Banker", 1);
  }
  if (spot == CuaBaccarat::Banker && DaDatCuaPlayer) {
    return core::Tool::ShowToast("Bạn đã đặt cửa Player", 1);
  }
  if (const auto amount = TienGuiDatCua()) net::SendData::DatCuocBaccarat(*amount, spot);
}

// --- The side lock ---

void Game_Baccarat::DaDatCua(size_t i) {
  if (i == static_cast<size_t>(CuaBaccarat::Banker)) DaDatCuaBanker = true;
  if (i == static_cast<size_t>(CuaBaccarat::Player)) DaDatCuaPlayer = true;
}

void Game_Baccarat::XoaTienDatCuaToi() {
  BanChoi_DatCua::XoaTienDatCuaToi();
  DaDatCuaPlayer = DaDatCuaBanker = false;
}

}  // namespace games::bettables
