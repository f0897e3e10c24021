// The seat's turn timer and effect players.
#include "table/fill_timer.h"
#include "table/nguoi_choi_chinh.h"

namespace table {

// TEMPORARY until the effect components are merged: the effect players are not built yet.
void NguoiChoi_Chinh::DatLaiHieuUng() {}
void NguoiChoi_Chinh::CapNhatXOffsetTraTien() {}

void NguoiChoi_Chinh::HienHieuUng(bool on) {
  if (FillTimer) FillTimer->object().SetActive(on);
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
