#pragma once

// The Oan Tu Ti table (game GOanTuTi, template "OanTuTi_Board"): rock-paper-scissors for gold at
// a table of up to five seats, two with a layout of their own. In each round every player in it
// has a stake, may change it in multiples of the table bet up to a cap, and picks one hand on the
// choice panel; the server matches the hands, decides every result and amount, and sends them.
// The table shows them: the countdown and the round's clock, the stake area with its slider, the
// reveal one match-up at a time with the user's counters, the settlement with sweeps and their
// multipliers, the coefficient table, the owner's lock, collusion marks, players leaving and
// standing up, and the restored round of a join.
//
// Server input is never trusted: a missing key or a wrong type skips that step, parallel arrays
// are read as far as every one of them goes, a uid without a seat skips the seat's displays, a
// table bet or a cap of 0 or less leaves the slider without a stake, and a coefficient text that
// does not decode gives an empty list; each is logged once, and the join always opens the gate.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/mini/oan_tu_ti_enums.h"
#include "games/mini/oan_tu_ti_player.h"
#include "games/mini/panel_chon_cuoc_oan_tu_ti.h"
#include "platform/engine/routine.h"
#include "table/ban_choi_chung.h"

namespace platform::ui {
class Label;
class Slider;
class Sprite;
}  // namespace platform::ui

namespace table {
class QuanLyHieuUngBan;
}  // namespace table

namespace games::mini {

class Game_OanTuTi : public table::BanChoi_Chung {
 public:
  static constexpr const char* kTemplate = "OanTuTi_Board";
  static constexpr int kSoGheToiDa = 5;
  static constexpr int kSoHangHeSo = 3;
  using Vec3 = platform::engine::Vec3;
  using Label = platform::ui::Label;

  Game_OanTuTi();

  // --- Parts of the board template ---
  Ref<PanelChonCuocOanTuTi> panelChonCuoc;
  Ref<Object> goDatCuoc;  // the stake area with the stake button
  Ref<Object> btnOkCuoc, btnHuyCuoc, btnCuocLai, btnChonLaiCuoc;
  Ref<Object> dongho, donghochoncuoc;
  Ref<Label> lblDongHo, lblThongBao, lblDongHoChonCuoc;
  Ref<Label> lblTienCuoc;
  Ref<Object> goKQ;
  Ref<platform::ui::Sprite> sprKhoaBan;
  Ref<platform::ui::Sprite> sprKhoaBanSettting;
  Ref<Object> btnThietLapKhoa;
  Ref<Label> lblSoThang, lblSoThua, lblSoHoa;
  Ref<platform::ui::Slider> BetSlider;
  Ref<Label> lblBetValue;
  Ref<table::QuanLyHieuUngBan> QLHieuUngBan;
  Ref<Label> lblHeSoSapLang;
  std::array<Ref<Label>, kSoHangHeSo> lblHeSo, lblSoNguoi;
  Ref<Object> goBangHeSo;
  Ref<Object> goSoCuoc;

  // --- State ---
  bool DongHoDangChay = false;
  float ThoiGianConLai = 0;
  bool clicked = false;
  int64_t SoTienDatCuoc = 0;
  int32_t HeSoCuocToiDa = 0;
  std::array<Vec3, kSoGheToiDa> ViTriBangCuoc{}, ViTriKetQua{}, GocXoayKetQua{};
  DanhSachHeSo DSHeSoSapLang;
  bool DaKhoaBan = false;
  std::vector<platform::engine::RoutineHandle> TraKetQuaDangChay;
  platform::engine::RoutineHandle KetThucVanDangChay;
  int32_t DemThang = 0, DemThua = 0, DemHoa = 0;

  // --- Seats ---
  OanTuTi_Player* Ghe(int32_t uid) const { return GheTheoKieu<OanTuTi_Player>(uid); }
  OanTuTi_Player* GheMinh() const;
  std::vector<OanTuTi_Player*> CacGhe() const { return CacGheTheoKieu<OanTuTi_Player>(); }

  // --- Controls ---
  void ClickKhoaBan();
  void SetContentThietLapBan(bool locked);
  void clickBtnCuoc();
  void clickAcceptSlider();
  void ClickCuocLai();
  void ClickHuyCuoc();
  void ClickChonLaiCuoc();
  void ClickMoBangHeSo();
  void ClickDongBangHeSo();

  // --- Round operations ---
  void ResetDatCuoc();
  void HienPanelDatCuoc(bool show);
  void ResetBanChoi();
  void ChayDongHoVanMoi(int32_t seconds);
  void BatDauDemNguoc(int32_t seconds, const std::string& text, bool hideNotice);
  void SetHeSo(const DanhSachHeSo& rows);
  // The table's sweep effect at a seat's world position.
  void SetKetQuaThangThua(KetQuaOanTuTi r, Vec3 position, int64_t amount);
  void AnKetQuaChi();
  void CongDemKetQua(KetQuaOanTuTi r);

  // --- Server messages ---
  using BanChoi_Chung::KetThucVanDau;
  void Event_ThayDoiChuBan(const table::EventData& e) override;
  void JoinBoardResponse(const table::OperationResponse& r) override;
  void ThayDoiLuatChoi(bool rule_switch, bool locked) override;
  void Event_CapNhatDanhQuay(const table::EventData& e) override;
  void Event_StartGame(const table::EventData& e) override;
  void DatCuocResponse(const table::OperationResponse& r) override;
  void NguoiChoiThoatBanEvent(const table::EventData& e) override;
  void Respon_TinhKetQuaVanChoi(const table::OperationResponse& r) override;
  void NguoiChoiDungDay(const table::EventData& e) override;
  void DatCuocEvent(const table::EventData& e) override;
  void KetThucVanDau(const table::EventData& e) override;
  void Event_DemNguocVaoVanMoi(const table::EventData& e) override;
  void DemNguocChonCuoc(const table::EventData&) override {}
  void RandomKieuCuoc(const table::OperationResponse& r) override;
  void ChonKieuCuocOanTuTi(const table::OperationResponse& r) override;
  void ThayDoiTrangThaiChonOanTuTi(const table::EventData& e) override;

  // The results of response 29 and event 46, read whole.
  struct KetQuaVan {
    std::vector<int32_t> uids;
    std::vector<KieuCuocOanTuTi> hands;
    std::vector<KetQuaOanTuTi> results;
  };
  struct KetThucVan {
    std::vector<int32_t> uids;
    std::vector<KetQuaOanTuTi> results;
    std::vector<int64_t> amounts;
    std::vector<int64_t> totals;
  };
  platform::engine::Routine TraKetQuaVanChoi(KetQuaVan kq);
  platform::engine::Routine HieuUngKetThucVanDau(KetThucVan kq);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  std::string MauGhe() const override { return OanTuTi_Player::kTemplate; }
  void TaoViTriNguoiChoi(int32_t seat_count) override;

 private:
  void ThietLapViTriBan();
  void HienChuBan(bool owner);
  void DatAnhKhoaBan(bool locked);
  void KhoiPhucVan(const platform::messaging::ParameterTable& p);
  // A seat is freed (leaving or standing up): cleared, its timer stopped, shown empty.
  void GiaiPhongGhe(int32_t uid);
  void HienTienCuocMinh(int64_t amount);
  void CapNhatThanhTruot();
  void CapNhatDongHo();
  void HienThanhTruot(bool on);
  void HienChonCuoc(bool on) {
    if (panelChonCuoc) panelChonCuoc->object().SetActive(on);
  }
  bool ThanhTruotMo() const;
};

// The Oan Tu Ti templates: the board and the seat.
void RegisterOanTuTiTemplates(platform::engine::Resources& resources);

}  // namespace games::mini
