#pragma once

// The lucky wheel ("VQMM_Game"): a screen over the lobby on which the player spends free spins on
// a wheel of twelve prize slots. The server decides the prize and keeps the spins and the gold;
// the screen asks for a spin, turns the wheel 6 s so that it stops on the slot the server chose,
// then lights the slot, shows the prize with flying coins and counts the balance to the new gold.
// Around that: an arithmetic question before the first manual spin of each opening, auto-spin, a
// close button that only registers the exit while the wheel turns, quick-buy buttons, a drag
// lever, and links to the shop, the own profile and the settings.
//
// The lobby builds it on the reply that enters the wheel and calls MoVQMM; the dispatcher routes
// the spin and purchase replies to it while it lives. Hiding the screen closes it: it is
// destroyed, and its destruction tells the server the player left the wheel.

#include <array>
#include <cstdint>
#include <string>

#include "core/session/avatar.h"
#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"

namespace platform::ui {
class Button;
class InputField;
class Label;
class SkeletalAnimation;
class Sprite;
class Texture;
class Toggle;
}  // namespace platform::ui

namespace games::mini {

class HieuUngVongQuay;
class ThanhKeoVQMM;

class Game_VQMM : public platform::engine::Component, public net::IGame_VQMM {
 public:
  template <class T>
  using Ref = platform::engine::Ref<T>;
  using Object = platform::engine::Object;
  using OperationResponse = net::OperationResponse;

  static constexpr std::string_view kTemplate = "VQMM_Game";
  static constexpr int kSoO = 12;           // prize slots on the wheel
  static constexpr float kThoiGianQuay = 6;  // seconds of a turn
  static constexpr float kThoiGianHienThuong = 3.5f;
  static constexpr int kSoVongQuay = 10;  // full turns before the slot
  // What a slot without a prize (an advertisement slot) reads.
  static constexpr std::string_view kQuangCao = "QUẢNG CÁO";

  // The wheel rotation (degrees about the screen's normal) that brings slot `i` under the pointer:
  // 120 + 30 i, brought into (-180, 180].
  static float GocCuaO(int i);
  // The turn for slot `slot` that stops `r` (0..9) degrees short of its angle after ten turns.
  static float GocQuay(int slot, int r);
  // The quick-buy count shown in `text`: its integer, or 0 (logged) when it holds none.
  static int32_t SoLuotTrongChu(const std::string& text);

  // --- Layout objects ---
  Ref<platform::ui::Label> lblten, lblSoGold, lblUID, lblsoluotcon, lblNut, lblIDVan;
  Ref<platform::ui::Texture> Avatar;
  std::array<Ref<platform::ui::Label>, kSoO> lblGiaiThuong;
  std::array<Ref<platform::ui::Label>, 3> lblSoLuotMuaNhanh, lblSoLuotMuaNhanhSo;
  std::array<Ref<platform::ui::Sprite>, kSoO> SprNhapNhay;
  Ref<HieuUngVongQuay> spinWheel;
  Ref<ThanhKeoVQMM> thanhKeo;
  Ref<platform::ui::Button> btnMua;
  Ref<platform::ui::Toggle> togTuDong;
  Ref<platform::ui::Label> txtGiaiThuong;
  Ref<Object> btnThoatNgay, btnDKThoat;
  Ref<platform::ui::SkeletalAnimation> hieuUngTienBay;
  Ref<Object> xacThucPanel;
  Ref<platform::ui::Label> lblPhepToan, lblThongBaoXacThuc;
  Ref<platform::ui::InputField> inPutXacThuc;

  // --- Screen state ---
  std::array<float, kSoO> GocGiaiThuong{};
  int64_t TienHienThi = 0;
  bool CanXacThuc = false;
  bool DangQuay = false;
  bool ChoPhepThoatNgay = true;
  bool DaDangKyThoat = false;
  bool TuDongKhiQuay = false;
  int32_t SoLuotMuaChon = 0;
  int32_t SoHang1 = 0, SoHang2 = 0;

  // --- Called from outside (net::IGame_VQMM) ---
  void MoVQMM(const OperationResponse& r) override;
  void QuayVQMM(const OperationResponse& r) override;
  void MuaLuotQuayVQMM(const OperationResponse& r) override;
  void CapNhatLaiSoLuot() override;
  void CapNhatLaiSoGold() override;
  void CheckAutoSauXemQC() override;

  // --- The controls ---
  void ClickQuay();
  void TraLoiXacNhan();
  void CloseXacNhan();
  // Not bound to a control: the toggle's own change runs ClickTuDong, so one switch sends one
  // spin.
  void ClickMoTuDong();
  void ClickTatTuDong();
  void ClickTuDong();
  void ClickTat();
  void ClickHuyDKThoat();
  void ClickMua1Luot();
  void ClickMuaSoLuot1() { MuaGoi(0); }
  void ClickMuaSoLuot2() { MuaGoi(1); }
  void ClickMuaSoLuot3() { MuaGoi(2); }
  void ClickNap();
  void ClickAva();
  void ClickThietLap();
  void ClickTroGiup() {}

  // The prize of slot `slot` from the configuration (0 for a slot it does not list).
  static int64_t GiaiThuongCuaO(int slot);
  bool dang_chay_giai_thuong() const { return prize_.running(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void HienPhanThuong();
  void TatNhapNhay();
  void DatTuDong(bool on);
  bool TuDongBat() const;
  void ThietLapAvatar(const std::string& link);
  void OnTaiAnhXong(const std::optional<core::AvatarPicture>& picture);
  void GuiQuay();
  // Sends a spin from a control that asks no question: main button off, highlights off.
  void GuiQuayTuDong();
  void DatCauHoi();
  platform::engine::Routine ChayGiaiThuong(int slot);
  void HienChuGiaiThuong();
  void ChayTienHienThi(int64_t target);
  void CapNhatNhanTien();
  void KetThucLuotQuay();
  void XacNhanMuaLuot();
  void MuaGoi(int pack);
  void CapNhatSoLuot();
  // The main button's caption for the spins left.
  void CapNhatNut();
  // A spin that cannot be shown (refused, or a reply that does not add up) leaves the wheel
  // usable: main button on, auto-spin off.
  void DungLuotQuay();
  void EnableNut(bool on);
  // Hiding the screen closes it.
  void Dong();

  core::AvatarLoader avatar_;
  platform::engine::RoutineHandle prize_;
  platform::engine::RoutineHandle fade_out_;
  platform::engine::RoutineHandle fade_in_;
  uint64_t money_tween_ = 0;
  bool closing_ = false;
  bool exit_sent_ = false;
};

// Registers "VQMM_Game".
void RegisterVQMMTemplates(platform::engine::Resources& resources);

}  // namespace games::mini
