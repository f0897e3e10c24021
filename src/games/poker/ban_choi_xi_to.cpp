/*
 * Gives the shared betting table its Xi To behaviour, mainly what is hidden or cleared when the
 * user enters or stands up, when the table is reset and when the ante is placed. The base class
 * drives the hand and hands over seats of the general type. The methods that need Xi To's own seat
 * functions cast first and skip a seat of another kind.
 */
#include "games/poker/ban_choi_xi_to.h"

#include "table/effects/quan_ly_hieu_ung.h"

namespace games::poker {

namespace {
// An object that is not set is skipped, so the callers need no test of their own.
void Hien(const platform::engine::Ref<platform::engine::Object>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

BanChoi_XiTo::BanChoi_XiTo() : BanChoi_Cuoc(core::EnumGameId::GXiTo) {
  chip.AmKetThucTra = &core::Sounds_Manager::TinhTien;
}

void BanChoi_XiTo::Awake() {
  BanChoi_Cuoc::Awake();
  if (auto* sounds = core::Sounds_Manager::Instance()) {
    core::Sounds_Manager::Play(sounds->vaothoatban);
  }
}

void BanChoi_XiTo::AnKhiVaoBan() {
  Hien(goAuto, true);
  Hien(panelTayBai, false);
  Hien(sptKQ, false);
  vecposDealer = {-32, 168, 0};
}

void BanChoi_XiTo::HienAnKieuBai(bool show) { Hien(sptKQ, show); }

// The stored bets are cleared together with their display, so the next hand does not start from
// old sums.
void BanChoi_XiTo::LamMoiGhe(NguoiChoi_Cuoc& base) {
  auto* seat = dynamic_cast<NguoiChoi_XiTo*>(&base);
  if (!seat) return;
  seat->resetSumBet();
  seat->resetBetRound();
  seat->HienAnTienCuoc(false);
  if (!seat->TenHienThi.empty()) seat->ThietLapTenHienThi(seat->TenHienThi);
  seat->ThietLapLaiTatCa();
  seat->HienAn_ImgHandRank(false);
  seat->HienAn_Borderwin(false);
  seat->XoaBai();
}

void BanChoi_XiTo::LamMoiBanThem() {
  HienAnKieuBai(false);
  Hien(panelTayBai, false);
}

void BanChoi_XiTo::XoaBaiKhiRoi(NguoiChoi_Cuoc& base, bool) {
  if (auto* seat = dynamic_cast<NguoiChoi_XiTo*>(&base)) seat->XoaBai();
}

void BanChoi_XiTo::XoaHienThiGhe(NguoiChoi_Cuoc& base) {
  if (auto* seat = dynamic_cast<NguoiChoi_XiTo*>(&base)) seat->ThietLapLaiTatCa();
}

void BanChoi_XiTo::DatAnte(NguoiChoi_Cuoc& seat, int64_t ante) {
  // The base places the ante first; then the effects and the fold mark left on the seat are
  // hidden.
  BanChoi_Cuoc::DatAnte(seat, ante);
  if (seat.quanlyHieuUng) seat.quanlyHieuUng->object().SetActive(false);
  Hien(seat.sprBoBai, false);
}

void BanChoi_XiTo::AnKhiDungLen() {
  HienAnKieuBai(false);
  Hien(panelTayBai, false);
}

}  // namespace games::poker
