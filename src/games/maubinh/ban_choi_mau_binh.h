#pragma once

// The Mau Binh tables: the board of game GMauBinh (template "MauBinh_Board") and its ace-chi twin
// GMauBinhChiAt ("MauBinhChiAt_Board"). Every player gets thirteen cards and arranges them into
// three chi within a time limit; the server deals, starts every hand itself after a countdown,
// collects the arrangements and computes the results; the table shows what the server sends. It
// handles joining (restoring a hand in progress), other players joining, leaving and standing up,
// the countdown, the start and the deal with its animation, the arranging clock, the players'
// arranging states and arranging again. The ace-chi table is the same table with the hooks below
// overridden: its own clock and new-hand notice, and the instant-win declaration.
//
// Server input is never trusted: a missing key or a wrong type skips that step, a user hand that
// is not 3, 5 and 5 different card numbers shows no cards of the user and opens no panel, and a
// restore array short of the uid list skips its missing entries, each with a log line; the join
// always opens the seating gate. A new deal stops the deal routine still running.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/maubinh/ket_qua_mau_binh.h"
#include "games/maubinh/mau_binh_enums.h"
#include "games/maubinh/nguoi_choi_mau_binh.h"
#include "games/maubinh/panel_xep_bai_mau_binh.h"
#include "platform/engine/routine.h"
#include "table/ban_choi_chung.h"

namespace platform::ui {
class Label;
class Sprite;
}  // namespace platform::ui

namespace table {
class DongHoDemNguoc;
class QuanLyHieuUngBan;
}  // namespace table

namespace games::maubinh {

// The instant-win banner of the ace-chi table.
class Panel_ToiTrangMauBinh : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::ui::Label> lblToiTrang;
  std::string clip;  // "HieuUngBaoBinh" once shown
  // Puts the name on the banner, plays its animation and shows it.
  void SetToiTrang(const std::string& name);
};

class BanChoi_MauBinh : public table::BanChoi_Chung {
 public:
  static constexpr const char* kTemplate = "MauBinh_Board";
  using Vec3 = platform::engine::Vec3;

  BanChoi_MauBinh();

  // --- Parts of the board template ---
  Ref<Panel_XepBaiMauBinh> _arrangeObj;
  Ref<platform::ui::Label> lbltimeArrange;
  Ref<platform::ui::Sprite> aniDongHoXepBai;
  bool aniDongHoDangChay = false;
  Ref<platform::ui::Label> lblSoChi;
  Ref<Object> goTinhKQ;
  Ref<Object> goChi;
  Ref<Object> btnBinhLai;
  std::array<Ref<platform::ui::Label>, 3> lblkqchi;
  std::array<Ref<platform::ui::Label>, 3> lblTDchi;
  Ref<Object> lblDangTinhKQ;
  Ref<table::DongHoDemNguoc> dongHoDemNguoc;
  Ref<table::QuanLyHieuUngBan> QLHieuUngBan;
  Ref<platform::ui::Label> lblHeSoSapLangThang, lblHeSoSapLangThua;

  // --- State ---
  int32_t timexepbai = 0;
  bool DangDemXepBai = false;
  float ThoiGianXepBaiConLai = 0;
  bool DangHienKetQua = false;
  double ThoiDiemHienKetQua = 0;
  int32_t ThoiGianXepBaiChiaBai = 0;
  platform::engine::RoutineHandle ChiaBaiDangChay;
  platform::engine::RoutineHandle KetThucVanDangChay, SoChiDangChay, EarlyWinDangChay;
  std::array<int, 3> ThuTuChi{3, 2, 1};

  // --- Seats ---
  NguoiChoi_MauBinh* Ghe(int32_t uid) const;
  NguoiChoi_MauBinh* GheMinh() const;
  std::vector<NguoiChoi_MauBinh*> CacGhe() const;

  // --- Operations ---
  void LamMoiBan();
  virtual void BatDemNguocVanMoi(int32_t seconds);
  virtual void BatDongHoXepBai(int32_t seconds);
  void AnKetQuaChi();
  void DungHieuUngKetQua();
  void setshowwwin(bool show);
  // The deal (effect) or the restore of a hand in progress (no effect: done at once, no routine).
  // A user hand that is not 3, 5 and 5 different cards is treated as no hand.
  struct DuLieuChia {
    std::vector<int32_t> dsidnc;
    BaChi bai;
    std::optional<std::vector<int32_t>> trangThaiXepBai;
    bool choxepbai = true;
    int kieutoitrang = 1;
    bool baobinh = false;
  };
  platform::engine::Routine TienTrinhChiaBai(DuLieuChia d);
  void KhoiPhucGhe(const DuLieuChia& d, bool effect);
  void ClickBinhLai();
  void OnApplicationFocus(bool focus) override;
  // The arranging panel is shown.
  bool PanelMo() const;

  // --- Server messages ---
  using BanChoi_Chung::XepBaiMauBinh;
  void JoinBoardResponse(const table::OperationResponse& r) override;
  void Event_OtherPlayerJoin(const table::EventData& e) override;
  void Event_StartGame(const table::EventData& e) override;
  void Response_ChiaBai(const table::OperationResponse& r) override;
  void NguoiChoiThoatBanEvent(const table::EventData& e) override;
  void DonGheRoiBan(table::NguoiChoi_Chinh& seat) override;
  void KhiConMotNguoiChoi() override;
  void NguoiChoiDungDay(const table::EventData& e) override;
  void Event_DemNguocVaoVanMoi(const table::EventData& e) override;
  void XepBaiMauBinh(const table::EventData& e) override;
  void XepBaiMauBinh(const table::OperationResponse& r) override;

  // --- The hand's end (ket_qua_mau_binh.cpp) ---
  using BanChoi_Chung::KetThucVanDau;
  void Respon_TinhKetQuaVanChoi(const table::OperationResponse& r) override;
  void KetThucVanDau(const table::OperationResponse& r) override;
  void ToiTrang(const table::EventData& e) override;
  // The chi-by-chi comparison: the user's walk when the user is compared (first), else the
  // observer's; the ace-chi table then shows the totals, the sweep and the aces.
  platform::engine::Routine HieuUngSoChi(KetQuaSoChi kq);
  // The settlement: the sweep, the three-chi shots, every seat's result and money.
  platform::engine::Routine HieuUngKetThucVanDau(KetQuaVanDau kq);
  // The instant win's display and settlement.
  virtual platform::engine::Routine TinhKQEarlyWin(KetQuaToiTrang kq);

 protected:
  explicit BanChoi_MauBinh(core::EnumGameId game);
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  std::string MauGhe() const override { return NguoiChoi_MauBinh::kTemplate; }
  void TaoViTriNguoiChoi(int32_t seat_count) override;

  // --- Where the ace-chi table differs ---
  virtual table::DongHoDemNguoc* DongHo() const;
  // The new-hand notice is hidden (the start, and a table left with one player or none).
  virtual void AnThongBaoVanMoi() {}
  // After the new-game countdown's reset.
  virtual void SauDemNguocVanMoi() {}
  // The instant-win values of a deal or a restore.
  virtual void DocToiTrang(int /*kieu*/, bool /*choxepbai*/) {}
  // The restore's finished arrangement found mis-set.
  virtual void HienLungKhoiPhuc(NguoiChoi_MauBinh& seat);
  // The mis-set mark of the user's finished arrangement (the arrangement response).
  virtual void HienLungSauXep(NguoiChoi_MauBinh& seat);
  // The restore of a user who has an instant win and does not arrange.
  virtual void KhoiPhucToiTrang(NguoiChoi_MauBinh& seat, int kieu, bool baobinh);
  // After the user's 13th card and its wait.
  virtual void MoPanelSauChia(NguoiChoi_MauBinh& seat, const DuLieuChia& d);
  // After the arrange-again request.
  virtual void SauBinhLai() {}
  // The restored results box's chi title.
  virtual std::string TieuDeChi(int k) const;
  virtual void DatTieuDeKetQua() {}

  // --- Where the ace-chi table's results differ ---
  bool ChiAt() const { return GameId == core::EnumGameId::GMauBinhChiAt; }
  // The result response and the instant win stop the table's clock.
  virtual void DungDongHoKetQua() {}
  // After an instant-win name is put on a seat.
  virtual void SauSetToiTrang(NguoiChoi_MauBinh& /*seat*/) {}
  // After the comparison's three chi.
  virtual platform::engine::Routine SauSoChi(KetQuaSoChi kq);
  // The results box's title for the totals.
  virtual void DatTieuDeTongKet() {}

  // Results helpers shared by the routines.
  void HienSapLang(const std::vector<int32_t>& ids, int32_t sweeper, int32_t heso,
                   int64_t amount, bool others_first);
  void KetQuaMinh(int32_t total, int kind, int64_t gold, bool swept);
  void DongKetQua(int row, const std::string& title, const std::string& text);
  void XepXongVaBai(NguoiChoi_MauBinh& seat, const BaChi& bai, bool faceDown);
  void XoaBaiChiaTam(Object* holder);
  void BatDauHienKetQua();
  // An instant win's result on one seat: outcome, total, name or mis-set mark, money.
  void GheToiTrang(NguoiChoi_MauBinh& seat, int k, int32_t t, int64_t g);
  // The instant win's last step: balances, the dealt-card objects, the user's state, the display.
  void KetThucToiTrang(const KetQuaToiTrang& kq);

  void HienPanel(bool on);
  void MoPanel(const BaChi& bai);
  // Loads the three chi into the panel without showing it, to read whether they are mis-set.
  bool KiemTraLung(const BaChi& bai);

 private:
  bool da_tao_la_bai_ = false;
};

class BanChoi_MauBinh_ChiAt : public BanChoi_MauBinh {
 public:
  static constexpr const char* kTemplate = "MauBinhChiAt_Board";

  BanChoi_MauBinh_ChiAt();

  Ref<table::DongHoDemNguoc> goDongHo;
  Ref<Object> lblDemNgcVanMoi;
  Ref<Object> btnBaoBinh;
  Ref<platform::ui::Label> lblKieuToiTrang;
  Ref<platform::ui::Label> lblTieuDeSoChi;
  Ref<Panel_ToiTrangMauBinh> PanelToiTrang;

  bool IsBinh = false;
  bool isDaHien = false;
  int kieuToiTrang = 1;

  void BatDemNguocVanMoi(int32_t seconds) override;
  void BatDongHoXepBai(int32_t seconds) override;
  void GuiBaoBinh();
  void CapNhapBtnBinh(bool show, const std::string& name, uint8_t kieu);
  void BaoBinhMauBinh(const table::OperationResponse& r) override;
  platform::engine::Routine TinhKQEarlyWin(KetQuaToiTrang kq) override;

 protected:
  void DungDongHoKetQua() override;
  void SauSetToiTrang(NguoiChoi_MauBinh& seat) override;
  platform::engine::Routine SauSoChi(KetQuaSoChi kq) override;
  void DatTieuDeTongKet() override;
  void DongTinhChi(int32_t chi, bool cotinhat);
  // Copies its lists: the routine outlives the record it was read from.
  platform::engine::Routine SapLangRoiTinhAt(std::vector<int32_t> ids, int32_t sweeper,
                                             int32_t heso, std::vector<int32_t> at, bool cotinhat,
                                             net::HanhDong tag);
  // The ace phase: the aces lit and their chi, or only the plates hidden.
  void HienAt(const std::vector<int32_t>& ids, const std::vector<int32_t>& at, bool cotinhat,
              net::HanhDong tag);
  void Awake() override;
  table::DongHoDemNguoc* DongHo() const override;
  void AnThongBaoVanMoi() override;
  void SauDemNguocVanMoi() override;
  void DocToiTrang(int kieu, bool choxepbai) override;
  void HienLungKhoiPhuc(NguoiChoi_MauBinh& seat) override;
  void HienLungSauXep(NguoiChoi_MauBinh& seat) override;
  void KhoiPhucToiTrang(NguoiChoi_MauBinh& seat, int kieu, bool baobinh) override;
  void MoPanelSauChia(NguoiChoi_MauBinh& seat, const DuLieuChia& d) override;
  void SauBinhLai() override;
  std::string TieuDeChi(int k) const override;
  void DatTieuDeKetQua() override;
};

// The Mau Binh templates: both boards, the seat, the panel's card.
void RegisterMauBinhTemplates(platform::engine::Resources& resources);

}  // namespace games::maubinh
