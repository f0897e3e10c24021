// The seat's turn timer and effect players.
// TEMPORARY: filled in when the timer and effect components are merged.
#include "table/nguoi_choi_chinh.h"

namespace table {

void NguoiChoi_Chinh::DatLaiHieuUng() {}
void NguoiChoi_Chinh::HienHieuUng(bool) {}
void NguoiChoi_Chinh::CapNhatXOffsetTraTien() {}
void NguoiChoi_Chinh::startTimer(int32_t, int32_t) {}
void NguoiChoi_Chinh::DungChayDemNguocVong() {}

}  // namespace table
