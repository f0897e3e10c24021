#pragma once

// The Xi To table, board "XiTo_Board": the betting table with an ante, five cards, the choice of
// the card kept face down and the hand names.

#include "games/poker/ban_choi_cuoc.h"
#include "games/poker/nguoi_choi_xi_to.h"

namespace games::poker {

class BanChoi_XiTo : public BanChoi_Cuoc {
 public:
  static constexpr const char* kTemplate = "XiTo_Board";
  BanChoi_XiTo();

  Ref<Object> panelTayBai;  // the face-down card choice
  Ref<table::DongHoDemNguoc>& donghoDemNgcBan = dongHo;
  Vec3 vecposDealer{-32, 168, 0};  // kept for the family; Xi To has no dealer button

  void HienAnKieuBai(bool show);
  void ThietLapThang(bool on) { DatHienKetQua(on); }
  NguoiChoi_XiTo* GheXiTo(int32_t uid) const { return GheTheoKieu<NguoiChoi_XiTo>(uid); }

 protected:
  void Awake() override;
  void AnKhiVaoBan() override;
  void LamMoiGhe(NguoiChoi_Cuoc& seat) override;
  void LamMoiBanThem() override;
  void XoaBaiKhiRoi(NguoiChoi_Cuoc& seat, bool playing) override;
  void XoaHienThiGhe(NguoiChoi_Cuoc& seat) override;
  void DatAnte(NguoiChoi_Cuoc& seat, int64_t ante) override;
  void AnKhiDungLen() override;
};

}  // namespace games::poker
