#pragma once

// The Xi To table, board "XiTo_Board": the betting table with an ante, five cards, the choice of
// the card kept face down and the hand names.
//
// A hand: two cards dealt to each player; the user picks on the choice panel which of the two
// stays face down (request 71; the server picks for whoever does not); the response dims the
// user's hole card and event 71 shows every face-up card and starts the first betting turn; each
// later round deals one more face-up card to each player still in, up to five.

#include <cstdint>
#include <vector>

#include "games/poker/shared/ban_choi_cuoc.h"
#include "games/poker/xito/nguoi_choi_xi_to.h"

namespace games::poker {

class BanChoi_XiTo : public BanChoi_Cuoc {
 public:
  static constexpr const char* kTemplate = "XiTo_Board";
  BanChoi_XiTo();

  // --- The face-up card choice, shown above the user's seat ---
  Ref<Object> panelTayBai;
  Ref<platform::ui::Sprite> sprBai1, sprBai2;  // the two dealt cards
  Ref<Object> viensangbai1, viensangbai2;     // the lit one stays face down
  Ref<table::DongHoDemNguoc> donghoDemNgcTayBai;
  Ref<table::DongHoDemNguoc>& donghoDemNgcBan = dongHo;
  Vec3 vecposDealer{-32, 168, 0};  // kept for the family; Xi To has no dealer button

  // The user's two cards: as dealt, then (hole card, face-up card) from the choice response.
  std::vector<int32_t> BaiTayXiTo;
  int32_t BaiTayDaChon = -1;

  void HienAnKieuBai(bool show);
  void HienKieuBai(const std::string& text);
  void ThietLapThang(bool on) { DatHienKetQua(on); }
  void HienAnNutToTatTay(bool show);
  NguoiChoi_XiTo* GheXiTo(int32_t uid) const { return GheTheoKieu<NguoiChoi_XiTo>(uid); }

  // Both clocks of the choice with the same seconds; the table clock above the board.
  void ChayDongHoTayBai(int32_t seconds);
  // The two cards of the choice panel: each click sends the pick at once.
  void ClickChonBai1() { ChonBai(0); }
  void ClickChonBai2() { ChonBai(1); }
  void ClickTayBai() {}
  // One more face-up card for each listed player, in order (0.24 s a seated player, 0.12 s one
  // without a seat). Not kept: it ends on its own.
  platform::engine::Routine ChiaThemBai(std::vector<int32_t> ids, std::vector<int32_t> cards);

  // --- Server messages ---
  void DatCuocResponse(const table::OperationResponse& r) override { XuLyDatCuoc(r); }
  void Event_BatDauVongChoiMoi(const table::EventData& e) override;
  void KetThucVanDau(const table::EventData& e) override;
  void Event_TinhKetQuaVanChoi(const table::EventData& e) override { XuLyKetQua(e); }
  void ToiTrang(const table::EventData& e) override { XuLyToiTrang(e); }
  void onHandRank(const table::OperationResponse& r) override;
  void TayBaiXiTo(const table::EventData& e) override;
  void TayBaiXiTo(const table::OperationResponse& r) override;

 protected:
  void Awake() override;
  void KhoiPhucBaiNguoiChoi(const platform::messaging::ParameterTable& p, uint8_t key,
                            const std::vector<int32_t>& uids) override;
  void KhoiPhucBaiCuaToi(NguoiChoi_Cuoc& seat, const std::vector<int32_t>& cards,
                         const platform::messaging::ParameterTable& p) override;
  void KhoiPhucGhe(NguoiChoi_Cuoc& seat, int32_t action, int64_t bet,
                   const platform::messaging::ParameterTable& p) override;

  void AnKhiVaoBan() override;
  void LamMoiGhe(NguoiChoi_Cuoc& seat) override;
  void LamMoiBanThem() override;
  void XoaBaiKhiRoi(NguoiChoi_Cuoc& seat, bool playing) override;
  void XoaHienThiGhe(NguoiChoi_Cuoc& seat) override;
  void DatAnte(NguoiChoi_Cuoc& seat, int64_t ante) override;
  void AnKhiDungLen() override;

  void PhatBai(const platform::messaging::ParameterTable& p) override;
  void HienBaiChia(NguoiChoi_Cuoc& seat, int32_t pass) override;
  Vec3 DichBaiChia(NguoiChoi_Cuoc& seat, int32_t pass) const override;
  void XongChiaBai(const std::vector<int32_t>& actions, int32_t time) override;
  void LatBaiNguoiChoi(const platform::messaging::ParameterTable& p,
                       const std::vector<int32_t>& shown, const std::vector<int32_t>& hands,
                       int32_t tag) override;
  void TruocKetQua() override;
  void HienThangThua(int32_t winner, int32_t hand, const std::vector<int32_t>& five) override;
  void TruocToiTrang() override;
  void KhiTraThuongToiTrang(NguoiChoi_Cuoc& seat) override;

 private:
  void ChonBai(size_t which);
  void HienPanelTayBai(bool show);
};

}  // namespace games::poker
