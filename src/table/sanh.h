#pragma once

// What a table asks of the lobby around it. The lobby controller implements ISanh and registers
// itself while it lives; the table framework never includes the lobby. Every caller goes through
// Sanh(), which is nullptr outside the lobby scene, so a table works (and tests run) without one.

#include <cstdint>
#include <string>

#include "net/command_codes.h"
#include "platform/engine/math.h"

namespace table {

class BanChoi_TongQuan;
class Popup_MuaVaoNgoiXuong;

// The social-item panel (the lobby's panelNemDaoCu) as the seats fill it.
class IPanel_DCGL {
 public:
  virtual ~IPanel_DCGL() = default;
  // The items the user can throw from the seat of `uid`, the panel placed at `position`.
  virtual void SetContent(int32_t uid, platform::engine::Vec3 position) = 0;
};

class ISanh {
 public:
  virtual ~ISanh() = default;

  // The one table HUD of the lobby scene (nullptr while absent).
  virtual BanChoi_TongQuan* banChoi_TongQuan() = 0;
  // Leaves the table screen: back to the game's table list when LopLuuTruChung::ThoatBan is set,
  // otherwise to the game list.
  virtual void RoiBanChoi() = 0;
  // The drop-down banner with a text.
  virtual void HienThongBaoXoXuong(const std::string& text) = 0;
  // Raises the banner at once when it still shows `text`: a table ends a notice whose moment has
  // passed (the next phase has come) so it does not lie over what the player reads next.
  virtual void AnThongBaoXoXuong(const std::string& /*text*/) {}
  // The invitation list, the top-up panel and the settings popup.
  virtual void HienAnMoiChoi(bool on) = 0;
  virtual void HienAnCuaHang(bool on) = 0;
  virtual void HienAnBangThietLap(bool on) = 0;
  // Shows the social-item panel and fills it for the seat of `uid` at `position`.
  virtual void MoPanelNemDaoCu(int32_t uid, platform::engine::Vec3 position) = 0;
  // Hides the social-item panel.
  virtual void DongPanelNemDaoCu() {}
  // The buy-in popup, built from "Popup_MuaVaoNX" unless one is open; nullptr when it cannot be.
  virtual Popup_MuaVaoNgoiXuong* SetBangMuaVaoNgoiXuong() = 0;
  // The lobby's redeem-features gate.
  virtual bool KiemTraDieuKienDoiThuong() = 0;
  // Waits for the reply `tag` of a table request about to be sent as the lobby's requests wait:
  // the loading indicator until it comes, and the lobby's "no answer" toast when it does not come
  // in time, so the player can ask again.
  virtual void ChoTraLoi(net::HanhDong /*tag*/) {}
  // Asks for the player's own profile, which opens when its reply comes (the lobby's own entry,
  // with its loading indicator).
  virtual void MoThongTinCaNhan() {}
};

// The registered lobby, or nullptr.
ISanh* Sanh();
// Called by the lobby controller as it comes and goes; Unregister clears only its own entry.
void RegisterSanh(ISanh* lobby);
void UnregisterSanh(ISanh* lobby);

}  // namespace table
