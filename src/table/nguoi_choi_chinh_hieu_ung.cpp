// The seat's turn timer and effect players.
#include <algorithm>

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
  // The amount rises 180 units above its panel: a seat near the top of the table starts it
  // lower, so that it ends on the screen (a table may still place the panel before it runs).
  if (Object* panel = hieuUngTraTien->PanelValue.get()) {
    Vec3 p = panel->local_position();
    p.y = std::min(0.0f, kDinhTienBay - at.y);
    panel->set_local_position(p);
  }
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
