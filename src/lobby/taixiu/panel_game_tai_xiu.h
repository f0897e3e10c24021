#pragma once

// The dice game over the lobby ("Panel_GameTaiXiu"): one shared round after another, run by the
// server for every signed-in player. The player picks Tai or Xiu, builds a stake with the chip
// buttons and confirms it; everyone's bets fly onto the two sides as chips; the banker balances
// the sides (refunding part of a stake); three dice decide, the losing pile goes to the banker,
// the banker pays the winning pile and both go to the winners. Around the game view: the player's
// own history, the ranking of the biggest winners and a help page.
//
// The lobby builds it hidden at its start and shows it on the opening reply; the panel keeps
// taking the round's messages while hidden, so its values stay current, but what plays on screen
// (the result sequence, the toast, the gold-change flight) needs it shown. Hiding it tells the
// server the player left the game and empties its lists.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "net/command_codes.h"
#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"
#include "table/chips/chip_cua_dat.h"

namespace platform::ui {
class ClipAnimation;
class Label;
class ScrollView;
class SkeletalAnimation;
class Sprite;
}  // namespace platform::ui

namespace lobby {

class Panel_GameTaiXiu : public platform::engine::Component, public net::IPanel_GameTaiXiu {
 public:
  template <class T>
  using Ref = platform::engine::Ref<T>;
  using Object = platform::engine::Object;
  using Label = platform::ui::Label;
  using Vec3 = platform::engine::Vec3;
  using CuaTaiXiu = core::CuaTaiXiu;
  using OperationResponse = net::OperationResponse;
  using EventData = net::EventData;

  static constexpr std::string_view kTemplate = "Panel_GameTaiXiu";
  static constexpr int32_t kDoSauChipDau = 7;
  static constexpr float kThoiGianThongBao = 2;
  // Where chips come from and go (the chip layer's local coordinates).
  static constexpr Vec3 kViTriMinh{0, -230, 0};
  static constexpr Vec3 kViTriTai{-165, 315, 0};
  static constexpr Vec3 kViTriXiu{165, 315, 0};
  static constexpr Vec3 kViTriNhaCai{0, 205, 0};

  // --- Layout objects ---
  Ref<Label> lblGoldNCDatTai, lblGoldNCDatXiu, lblSoNgDatTai, lblSoNgDatXiu, lblSoTienDatTai,
      lblSoTienDatXiu, lblTongTienDat, lblTongDiemKQ, lblIDVan, lblThongbao, lblGoldThayDoi,
      lblDemNguocTime, lblContent;
  std::array<Ref<Label>, 5> dslblTienCuoc;
  std::array<Ref<Object>, 5> dsNutMucCuoc;  // the chip buttons, hidden when they have no value
  std::array<Ref<platform::ui::Sprite>, 3> xx;
  Ref<platform::ui::ClipAnimation> XocDia;
  Ref<platform::ui::SkeletalAnimation> DealerXoc;
  Ref<Object> Main, PanelXepHang, PanelLichSu, PanelTroGiup, listbtnDatCuoc, muitenxacnhan,
      vienChonCuaTai, vienChonCuaXiu, sangcuaTai, sangcuaXiu, goListChipCuoc, PopupToast,
      gridLichSu, gridLSTop, listLichSu, listXepHang, lblkcolichsu, lblkcoxephang;

  // --- Round state ---
  int64_t TienCuocTam = 0;
  CuaTaiXiu CuaDangChon = CuaTaiXiu::None;
  CuaTaiXiu CuaDaDat = CuaTaiXiu::None;
  int64_t SoGoldDaDat = 0;
  int64_t SoGoldToiThieu = 0;
  bool DuocDatCuoc = false;
  CuaTaiXiu CuaKetQua = CuaTaiXiu::None;
  float ThoiGianConLai = 0;
  bool DangDemNguoc = false;
  std::vector<int64_t> DsMucCuoc;
  int64_t TongCuaTaiTruoc = 0, TongCuaXiuTruoc = 0;
  int32_t SoChipMax = 50;
  float ThoiGianBayTien = 3;
  // The chip pools of the two sides (their counters are the chips thrown this round).
  table::ChipCuaDat ChipTai = TaoChipCua({-250, -75, 100, 200});
  table::ChipCuaDat ChipXiu = TaoChipCua({75, 250, 100, 200});
  platform::engine::RoutineHandle KetQuaDangChay, ThongBaoDangChay;

  // --- Server messages (net::IPanel_GameTaiXiu) ---
  bool IsActive() const override;
  void BatGameTaiXiu(const OperationResponse& r) override;
  void DatCuocTaiXiuMoi(const EventData& e) override;
  void DatCuocTaiXiuMoi(const OperationResponse& r) override;
  void ThietLapLichSuTaiXiu(const OperationResponse& r) override;
  void ThietLapXepHangTaiXiu(const OperationResponse& r) override;
  void DemNguocDatCuocTaiXiu(const EventData& e) override;
  void KetThucDatCuocTaiXiu(const EventData& e) override;
  void SetSoGoldThayDoiTaiXiu(core::TrangThaiTaiXiu state, int64_t gold) override;
  void DemNguocCaiCanCuaTaiXiu(int32_t seconds) override;

  // --- The controls ---
  void ClickDatTai() { ChonCua(CuaTaiXiu::Tai); }
  void ClickDatXiu() { ChonCua(CuaTaiXiu::Xiu); }
  void ClickMucCuoc(size_t i);
  void ClickMucCuoc1() { ClickMucCuoc(0); }
  void ClickMucCuoc2() { ClickMucCuoc(1); }
  void ClickMucCuoc3() { ClickMucCuoc(2); }
  void ClickMucCuoc4() { ClickMucCuoc(3); }
  void ClickMucCuoc5() { ClickMucCuoc(4); }
  void Clickx2();
  void ClickXoa();
  void ClickXacNhan();
  void Close();
  void XacNhanKhiDong();
  void HuyXacNhanKhiDong();
  void ClickLichSu();
  void ClickXepHang();
  void ClickTroGiup();
  void ClickBackMain();

  // --- Shown state, for the screen and its tests ---
  void setDemNguoc(int32_t seconds);
  void HienThongBaoBan(const std::string& text);
  void ThongBaoNhanh(const std::string& text, float seconds);
  void TaoLichSuVanChoi(const std::vector<CuaTaiXiu>& results);
  void ThemKetQuaLichSu(CuaTaiXiu side);
  // The sides of the recent-results row's dots, left to right.
  std::vector<CuaTaiXiu> CauHienThi() const;
  table::ChipCuaDat* ChipCua(CuaTaiXiu side);
  int32_t LaySoChipCua(CuaTaiXiu side);
  int32_t SoLuotCuocTheoCua(CuaTaiXiu side);
  static Vec3 ViTriNguoiChoiCua(CuaTaiXiu side);
  bool CapNhatTongCua(CuaTaiXiu side, int64_t total);
  void NemChipVaoCua(CuaTaiXiu side, Vec3 start, float seconds);
  bool dang_chay_ket_qua() const { return KetQuaDangChay.running(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ChonCua(CuaTaiXiu side);
  void HienDongHo();
  void LamMoiBan();
  void LamMoiChip();
  void HienTienCuocTam();
  // Shows or hides the chip row together with the pending amount above it, which means
  // nothing while no stake is being built.
  void HienHangDatCuoc(bool show);
  // Adds to the stake being built, or refuses (with the toast) past the player's gold.
  bool TangCuocTam(int64_t add);
  void HienMucCuoc();
  void SangCuaVe();
  void NhaCaiBayVeCua(CuaTaiXiu winner);
  void ChayTienHienThi();
  void AnTienThayDoi();
  void GuiCuoc();
  void DungKetQua();
  void HienXucXac(const std::vector<int64_t>& dice, int32_t tag);
  void AnCacManHinh(Object* shown);
  // Whether a history or ranking reply fills its list: its view opens only when the player asked
  // for it (`asked`, cleared here); see the .cpp.
  bool MoDanhSach(bool& asked, Object* view, net::HanhDong tag);
  platform::engine::Routine TraKetQuaVanChoi(CuaTaiXiu winner);
  platform::engine::Routine ChayThongBaoNhanh(std::string text, float seconds);
  Object* TaoCau(CuaTaiXiu side);
  void XepCau();

  static std::vector<int64_t> DsMucCuocCauHinh();
  static table::ChipCuaDat TaoChipCua(table::VungChipCua area);

  bool dang_dong_ = false;  // the closing dialog's confirmation: the panel hides right after
  // The player tapped for the history or the ranking and its reply has not come yet.
  bool cho_lich_su_ = false;
  bool cho_xep_hang_ = false;
};

// Registers "Panel_GameTaiXiu" and the list row "ItemLS_XHTaiXiu" (and the history dot
// "prefabLichSuTaiXiu" when no table registered it yet).
void RegisterTaiXiuTemplates(platform::engine::Resources& resources);

}  // namespace lobby
