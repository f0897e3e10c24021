#pragma once

// The Lieng table, board "Lieng_Board": the betting table with an ante, three cards and the hand
// types.

#include "games/poker/lieng/nguoi_choi_lieng.h"
#include "games/poker/shared/ban_choi_cuoc.h"

namespace games::poker {

class BanChoi_Lieng : public BanChoi_Cuoc {
 public:
  static constexpr const char* kTemplate = "Lieng_Board";
  BanChoi_Lieng();

  Ref<table::DongHoDemNguoc>& donghoDemNgc = dongHo;
  // The quick bets, shown with the raise button.
  Ref<Object> CuocNhanh;

  int32_t KieuBaiCuaToi = -1;
  std::array<int32_t, 1> BaiCuaToi1{-1};
  std::array<int32_t, 2> BaiCuaToi2{-1, -1};
  std::array<int32_t, 3> BaiCuaToi3{-1, -1, -1};

  // Lieng has no show-cards button and no win banner: both do nothing.
  void HienAnNutShowBai(bool) override {}
  void HienAnThang(bool, bool, const std::string&, bool = false) {}
  void HienThang(bool on) { DatHienKetQua(on); }
  // The quick bets: k fifths of the user's gold, at least the slider's minimum, at most the gold.
  void ClickCuoc1Phan5() { CuocPhan5(1); }
  void ClickCuoc2Phan5() { CuocPhan5(2); }
  void ClickCuoc3Phan5() { CuocPhan5(3); }
  void ClickCuoc4Phan5() { CuocPhan5(4); }
  void CuocPhan5(int k);
  void HienAnCuocNhanh(bool show) override {
    if (CuocNhanh) CuocNhanh->SetActive(show);
  }

  // --- The hand ---
  void DatCuocResponse(const table::OperationResponse& r) override { XuLyDatCuoc(r); }
  void Event_BatDauVongChoiMoi(const table::EventData& e) override;
  void KetThucVanDau(const table::EventData& e) override { XuLyKetThucVan(e); }
  void Event_TinhKetQuaVanChoi(const table::EventData& e) override { XuLyKetQua(e); }
  void ToiTrang(const table::EventData& e) override { XuLyToiTrang(e); }
  void HienBaiThangToiTrang(const table::EventData& e) override {
    XuLyHienBaiToiTrang(e, {-47, 155, 0}, {45, 155, 0});
  }
  // Sends the show-cards request; no control of this table is bound to it.
  void ClickShowBai();

  NguoiChoi_Lieng* GheLieng(int32_t uid) const { return GheTheoKieu<NguoiChoi_Lieng>(uid); }

 protected:
  void Awake() override;
  void KhoiPhucBaiNguoiChoi(const platform::messaging::ParameterTable& p, uint8_t key,
                            const std::vector<int32_t>& uids) override;
  void KhoiPhucBaiCuaToi(NguoiChoi_Cuoc& seat, const std::vector<int32_t>& cards,
                         const platform::messaging::ParameterTable& p) override;
  void KhoiPhucGhe(NguoiChoi_Cuoc& seat, int32_t action, int64_t bet,
                   const platform::messaging::ParameterTable& p) override;

  void PhatBai(const platform::messaging::ParameterTable& p) override;
  int32_t SoLuotChia() const override { return 3; }
  void HienBaiChia(NguoiChoi_Cuoc& seat, int32_t pass) override;
  void LatBaiNguoiChoi(const platform::messaging::ParameterTable& p,
                       const std::vector<int32_t>& shown, const std::vector<int32_t>& hands,
                       int32_t tag) override;
  void HienThangThua(int32_t winner, int32_t hand, const std::vector<int32_t>& five) override;
  void KhiTraThuongToiTrang(NguoiChoi_Cuoc& seat) override;
  void HienBaiNhoToiTrang(NguoiChoi_Cuoc& seat, const std::vector<int32_t>& cards) override;
  void LamMoiGhe(NguoiChoi_Cuoc& seat) override;
  void XoaBaiKhiRoi(NguoiChoi_Cuoc& seat, bool playing) override;
  void XoaHienThiGhe(NguoiChoi_Cuoc& seat) override;
};

}  // namespace games::poker
