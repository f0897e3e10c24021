/*
 * Declares the table that runs a Poker hand on top of the shared betting flow. Server events enter
 * through the overridden event methods, which either forward to a shared handler or do the Poker
 * work themselves. The protected overrides are hooks that the base class calls at fixed points. A
 * new round shows the board first, which sets a wait, and then starts a routine that hands over
 * the turn after that wait.
 */
#pragma once

// The Poker (hold'em) table, board "Poker_Board": the betting table with the dealer button, the
// blinds and the five board cards. The shared lottery's hooks do nothing here.

#include <span>

#include "games/poker/poker/nguoi_choi_poker.h"
#include "games/poker/shared/ban_choi_cuoc.h"

namespace games::poker {

class BanChoi_Poker : public BanChoi_Cuoc {
 public:
  static constexpr const char* kTemplate = "Poker_Board";
  BanChoi_Poker();

  // --- Parts of the board template ---
  Ref<Object> btnShowBai;
  Ref<platform::ui::Sprite> nenWin;
  Ref<platform::ui::Label> thongbaowin;
  Ref<Object> sptDealer;
  // Another name for the base class's dongHo, not a second clock.
  Ref<table::DongHoDemNguoc>& dongHoDemNguoc = dongHo;

  // --- State ---
  int32_t IdDealer = -1, IdBigBlind = -1, IdSmallBlind = -1;
  // Read from the join reply. The blinds placed at the deal are worked out from the table bet
  // instead.
  int64_t TienSmallBlind = 0;
  std::array<int32_t, 1> BaiCuaToi1{-1};
  std::array<int32_t, 2> BaiCuaToi2{-1, -1};
  // The board as last shown, by place, with -1 for a hidden card. It outlives the hiding of the
  // card objects and is cleared at a join and at a hand's start.
  std::array<int32_t, 5> MangBaiTrenBan{-1, -1, -1, -1, -1};
  std::vector<table::Class_LaBai> DsBaiTrenBan;
  std::vector<Ref<table::ItemLaBai>> BoardCardItems;
  // Where the dealer button last came to rest, and so where its next slide begins.
  Vec3 vecposDealer{-32, 168, 0};
  // The pending turn handover. It must be stopped before another starts, or an old one could still
  // open a turn.
  platform::engine::RoutineHandle ChuyenLuotDangChay;
  // Seconds, rebuilt by each HienBaiTrenBan call: 0.6 for each newly dealt card, so three new
  // cards give 1.8 and an unchanged board gives 0.
  float ThoiGianChoChuyenLuot = 0;

  // --- Operations ---
  void TaoBaiTrenBan();
  void AnBaiTrenBan();
  void XoaHetChip() override;
  void ThietLapViTriDealer(Vec3 from, Vec3 to);
  void HienAnDealer(bool show);
  void HienAnThang(bool show, bool background, const std::string& text, bool = false);
  void HienThang(bool on) { DatHienKetQua(on); }
  void HienAnKieuBai(bool show);
  void HienAnNutShowBai(bool show) override;
  // --- The hand ---
  void DatCuocResponse(const table::OperationResponse& r) override { XuLyDatCuoc(r); }
  void Event_BatDauVongChoiMoi(const table::EventData& e) override;
  // Shows the board: cards already on the table show at once, new ones are dealt in; hidden
  // places (-1) take no place. Sets the wait before the next turn.
  void HienBaiTrenBan(std::span<const int32_t> board);
  platform::engine::Routine ChuyenLuotSau(float delay, int32_t nextId, std::vector<int32_t> actions,
                                          int32_t turnTime);
  void DealerNgoiIm();
  void KetThucVanDau(const table::EventData& e) override { XuLyKetThucVan(e); }
  void Event_TinhKetQuaVanChoi(const table::EventData& e) override { XuLyKetQua(e); }
  void onHandRank(const table::OperationResponse& r) override;
  void HienKieuBai(const std::string& text);
  void ToiTrang(const table::EventData& e) override { XuLyToiTrang(e); }
  void HienBaiThangToiTrang(const table::EventData& e) override {
    XuLyHienBaiToiTrang(e, {50, 160, 0}, {85, 160, 0});
  }
  // The show-cards button: one request, and the button goes.
  void ClickShowBai();

  NguoiChoi_Poker* GhePoker(int32_t uid) const { return GheTheoKieu<NguoiChoi_Poker>(uid); }

 protected:
  void KhoiPhucBan(const platform::messaging::ParameterTable& p) override;
  void KhoiPhucBaiNguoiChoi(const platform::messaging::ParameterTable& p, uint8_t key,
                            const std::vector<int32_t>& uids) override;
  void KhoiPhucBaiCuaToi(NguoiChoi_Cuoc& seat, const std::vector<int32_t>& cards,
                         const platform::messaging::ParameterTable& p) override;
  void KhoiPhucGhe(NguoiChoi_Cuoc& seat, int32_t action, int64_t bet,
                   const platform::messaging::ParameterTable& p) override;
  // A restored hand with no board card out yet shows the blinds.
  bool TruocBlind = false;
  void DungDongHoBan() override;
  void AnKhiVaoBan() override;
  void TruocLamMoiKhiVao(const table::OperationResponse& r) override;
  void LamMoiGhe(NguoiChoi_Cuoc& seat) override;
  void LamMoiBanThem() override;
  void XoaBaiKhiRoi(NguoiChoi_Cuoc& seat, bool playing) override;
  void XoaHienThiGhe(NguoiChoi_Cuoc& seat) override;
  // With false, the start of a hand places no ante and leaves the toggles to SauBatDau.
  bool CoAnte() const override { return false; }
  // Without this, a card that falls on the same place as in the last hand would be taken for one
  // already on the table and would not be dealt in.
  void TruocBatDau() override { MangBaiTrenBan.fill(-1); }
  void SauBatDau() override;
  float BuocChipDungLen() const override { return 0.15f; }
  void AnKhiDungLen() override { HienAnKieuBai(false); }
  void SauDemNguoc() override;
  void SauXoaKetQua() override { SauDemNguoc(); }
  const KhoaLuot& Khoa() const override;
  void TruocDatCuoc() override { StopRoutine(ChuyenLuotDangChay); }
  // Extends the base list of routines with the turn handover, so disabling the table, joining and
  // starting a hand all cancel it too.
  void DungCacTienTrinh() override {
    BanChoi_Cuoc::DungCacTienTrinh();
    StopRoutine(ChuyenLuotDangChay);
  }
  void PhatBai(const platform::messaging::ParameterTable& p) override;
  void HienBaiChia(NguoiChoi_Cuoc& seat, int32_t pass) override;
  Vec3 ViTriBaiChia() const override { return {0, 170, 0}; }
  float TyLeBaiChia() const override { return 0.8f; }
  void LatBaiNguoiChoi(const platform::messaging::ParameterTable& p,
                       const std::vector<int32_t>& shown, const std::vector<int32_t>& hands,
                       int32_t tag) override;
  void TruocDonBaiKetThuc(const platform::messaging::ParameterTable& p) override;
  void TruocKetQua() override;
  void TruocToiTrang() override;
  void KhiTraThuongToiTrang(NguoiChoi_Cuoc& seat) override;
  void HienBaiNhoToiTrang(NguoiChoi_Cuoc& seat, const std::vector<int32_t>& cards) override;
  void HienThangThua(int32_t winner, int32_t hand, const std::vector<int32_t>& five) override;
};

}  // namespace games::poker
