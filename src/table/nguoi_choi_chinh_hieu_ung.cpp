// The seat's turn timer and effect players.
#include <algorithm>
#include <cmath>

#include "table/card/class_thiet_lap_game.h"
#include "table/effects/fill_timer.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/nguoi_choi_chinh.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace table {

void NguoiChoi_Chinh::DatLaiHieuUng() {
  if (quanlyHieuUng) {
    quanlyHieuUng->object().set_local_position({0, 0, 0});
    quanlyHieuUng->object().SetActive(false);
  }
  if (hieuUngTraTien) {
    hieuUngTraTien->object().set_local_position({0, 0, 0});
    hieuUngTraTien->object().SetActive(false);
  }
  CapNhatXOffsetTraTien();
}

void NguoiChoi_Chinh::CapNhatXOffsetTraTien() {
  if (!hieuUngTraTien) return;
  const Vec3 at = object().local_position();
  hieuUngTraTien->xoffset = XOffsetTheoX(at.x);
  // A table may still place the panel before the effect runs.
  if (Object* panel = hieuUngTraTien->PanelValue.get()) {
    panel->set_local_position(
        ViTriBangTien(at, Class_ThietLapGame::ViTriPlayer(GameId), TyLeHieuUngTien()).panel);
  }
}

float NguoiChoi_Chinh::TyLeHieuUngTien() const {
  if (!hieuUngTraTien || !object().parent()) return 1;
  const float seats = object().parent()->lossy_scale().y;
  const float effect = hieuUngTraTien->object().lossy_scale().y;
  return seats > 0 && effect > 0 ? effect / seats : 1;
}

NguoiChoi_Chinh::ChoBangTien NguoiChoi_Chinh::ViTriBangTien(Vec3 at, std::span<const Vec3> seats,
                                                            float scale) {
  // A seat's reach from its middle, and how far above its middle an amount clears its name.
  constexpr float kNearX = 130;
  constexpr float kNearY = 110;
  constexpr float kAboveName = 110;
  // The highest an amount may end: below the table bar at the sides, below the screen's edge
  // between the bar's two groups.
  constexpr float kBarX = 300;
  const float top = std::abs(at.x) < kBarX ? 335 : 250;
  auto same = [&at](const Vec3& other) { return other.x == at.x && other.y == at.y; };
  const float rise = kTienBay * scale;
  float end = std::min(at.y + rise, top);
  for (const Vec3& other : seats) {
    if (!same(other) && other.y > at.y && std::abs(other.x - at.x) < kNearX) {
      end = std::min(end, other.y - kAboveName);
    }
  }
  if (end >= at.y + kAboveName) return {{0, (end - at.y - rise) / scale, 0}, false};
  // Half the widest amount: outwards is taken only where the amount stays on the screen.
  constexpr float kHalfAmount = 75;
  constexpr float kScreenX = 640;
  float side = at.x > 0 ? -1 : 1;
  for (const Vec3& other : seats) {
    const float ahead = (other.x - at.x) * side;
    if (!same(other) && std::abs(other.y - at.y) < kNearY && ahead > 0 &&
        ahead < 2 * kCanhGhe + kNearX) {
      if (std::abs(at.x - side * kCanhGhe) + kHalfAmount <= kScreenX) side = -side;
      break;
    }
  }
  return {{side * kCanhGhe / scale, -kTienBay, 0}, true};
}

void NguoiChoi_Chinh::AnHieuUngKetQua() {
  if (quanlyHieuUng) quanlyHieuUng->object().SetActive(false);
}

void NguoiChoi_Chinh::HienHieuUng(bool on) {
  if (quanlyHieuUng) quanlyHieuUng->object().SetActive(on);
  if (FillTimer) FillTimer->object().SetActive(on);
  if (hieuUngTraTien) hieuUngTraTien->object().SetActive(on);
}

void NguoiChoi_Chinh::startTimer(int32_t total_seconds, int32_t remaining_seconds) {
  if (!FillTimer) return;
  FillTimer->object().SetActive(true);
  FillTimer->Setup(1, static_cast<float>(total_seconds));
  FillTimer->Run(static_cast<float>(remaining_seconds));
}

void NguoiChoi_Chinh::DungChayDemNguocVong() {
  if (FillTimer) FillTimer->Stop();
}

}  // namespace table
