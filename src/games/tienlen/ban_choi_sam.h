#pragma once

// The Sam table: the component on the root of the board template "Sam_Board". It plays as the
// Tien Len table with Sam's differences: 10-card hands in the Sam numbering, the Sam rulebook
// (no play may leave only twos), counts of the others' cards always hidden, no rule setting and a
// lock control that stays hidden, and the Sam declaration: the window `Baosam` with its clock,
// the declarer's badge, and the won and failed declarations with their banners.
//
// It tells the server it is ready when it is created (the Tien Len table when it is enabled).

#include <cstdint>
#include <string>
#include <vector>

#include "games/tienlen/ban_choi_tlmn.h"
#include "games/tienlen/nguoi_choi_sam.h"

namespace table {
class DongHoDemNguoc;
}  // namespace table

namespace games::tienlen {

class BanChoi_Sam : public BanChoi_TLMN {
 public:
  static constexpr std::string_view kTemplate = "Sam_Board";

  BanChoi_Sam();

  // --- Parts of the board template ---
  Ref<Object> Baosam;  // the declaration window: the clock and the two buttons
  Ref<Object> btnBaoSam;
  Ref<Object> btnHuyBaoSam;
  Ref<platform::ui::Sprite> sprSettingKhoaBan;
  Ref<table::DongHoDemNguoc> donghoDemNgc;

  // --- State ---
  // Whether the result routine plays the user's standard win or lose banner: false once the
  // user's own Sam banner has shown, true again at every AnThongBaoBan.
  bool ChoPhepHieuUngThangThua = true;
  bool DaKhoaBan = false;

  NguoiChoi_Sam* TimGheSam(int32_t uid) const { return GheTheoKieu<NguoiChoi_Sam>(uid); }
  std::vector<NguoiChoi_Sam*> CacGheSam() const { return CacGheTheoKieu<NguoiChoi_Sam>(); }

  // --- Shared operations ---
  void AnThongBaoBan() override;
  void HienThongBaoBan(const std::string& text, bool white) override;
  void ThietLapNutKhoaBan(bool locked);
  // Opens the declaration window for `seconds` (closes it below 1); the buttons only when
  // `asked`.
  void MoCuaSoBaoSam(int32_t seconds, bool asked);

  // --- Controls ---
  void ClickKhoaBan();
  void ClickBaoSam();
  void ClickHuyBaoSam();
  void GuiBaoSam();

  // --- Handlers ---
  void Event_ThayDoiChuBan(const table::EventData& e) override;
  void JoinBoardResponse(const table::OperationResponse& r) override;
  void ThayDoiLuatChoi(bool counts_hidden, bool locked) override;
  void NguoiChoiThoatBanEvent(const table::EventData& e) override;
  void NguoiChoiDungDay(const table::EventData& e) override;
  void KetThucVanDau(const table::EventData& e) override;
  void NguoiChoiBaoSam(const table::EventData& e) override;
  void DemNguocBaoSam(const table::EventData& e) override;

  void ThongBaoKetQuaCuaToi(int32_t kind, int32_t instant_win) override;
  void ThongBaoToiTrang(int32_t instant_win);

 protected:
  void Awake() override;
  void OnEnable() override {}

  bool CoTheDanh(const CardList& board, const CardList& selection) const override;
  CardList GoiYBaiCoTheDanh(const CardList& board, const CardList& hand) const override;
  float DoNangBaiCu() const override { return 0.18f; }
  bool ChiConHai(const CardList& hand, const CardList& selection) const override;
  void PhatAmChat(bool over) override;
  void ThietLapLuatVaoBan(const platform::messaging::ParameterTable& p, int32_t owner,
                          bool running) override;
  uint8_t KhoaDSBoLuot() const override { return net::KeyOf(net::ThamSoBanChoiSam::DSIDBoBai); }
  Vec3 ViTriBaiKhoiPhuc(const Seat& seat, int32_t i, size_t n) const override;
  void ThietLapLuatKhiBatDau(const table::EventData& e) override;
  void KhiBatDauVong(const table::EventData& e) override;
  void AnDieuKhienKhongPhaiChu(net::HanhDong tag) override;
  bool XoaBanKhiKetThuc() const override { return false; }
  bool ChoPhepBangThangThua() const override { return ChoPhepHieuUngThangThua; }
  bool CanNhanNguoiThua() const override { return false; }
  double ChoVongDacBiet() const override { return 4.5; }
  bool CoBaoSam(const platform::messaging::ParameterTable& p) const override;
  void KhiBaoSamThatBai(int32_t blocker, int32_t declarer) override;
  void KetThucVongBaoSam() override;

 private:
  void DatDongHo(float y);
  void AnKhoa();
};

// The seat and board templates "Sam_Player" and "Sam_Board".
void RegisterSamTemplates(platform::engine::Resources& resources);

}  // namespace games::tienlen
