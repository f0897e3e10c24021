#pragma once

// The lobby's top bar: the player's name, id, avatar and gold, the badges (new mail, approved
// exchanges, promotion, lucky-wheel spins) and the buttons that open the lobby's functions. Its
// Back leads from the bet list to the game list and from the game list to the exit confirmation.

#include <cstdint>
#include <optional>
#include <string>

#include "core/session/avatar.h"
#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

class Panel_Menu : public platform::engine::Component, public net::IPanel_Menu {
 public:
  using Object = platform::engine::Object;
  template <class T>
  using Ref = platform::engine::Ref<T>;

  Ref<platform::ui::Label> lblUsername;
  Ref<platform::ui::Label> lblSoGold;
  Ref<platform::ui::Label> lblUID;
  Ref<platform::ui::Texture> txtAva;
  Ref<Object> goKM;
  Ref<platform::ui::Sprite> imgBaoMail;
  Ref<platform::ui::Label> lblSoEmail;
  Ref<Object> thumoi;
  Ref<Object> ThongTinNC;
  Ref<Object> btnInmenu;
  Ref<Object> btnInListCuoc;
  Ref<Object> gobattatDoiThuong;
  Ref<Object> logogame;
  Ref<Object> btnDoiThuong;
  Ref<Object> btnNhanThuong;
  Ref<Object> btnGiftCode;
  Ref<Object> btnDieuKhoan;
  Ref<platform::ui::Label> lblSLGiftcode;
  Ref<platform::ui::Label> lblSLDoiThuong;
  Ref<Object> btnChinhsach;
  Ref<Object> xacThucPanel;
  Ref<platform::ui::Label> lblPhepToan;
  Ref<platform::ui::Label> lblThongBaoXacThuc;
  Ref<platform::ui::InputField> inPutXacThuc;
  Ref<Object> panelPolicy;
  Ref<platform::ui::Label> lblVqmm;
  int32_t soNho = 0;
  int32_t soLon = 0;

  // --- Called by the program ---
  void UpdateUserinfo();
  void CapNhatVqmm() override;
  void HienThiSoLuongDoiThuong(int32_t count) override;
  void HienThiThuMoi(int32_t count) override;
  void HienThiSoLuongGiftcodeMoi(int32_t) override {}
  void SetKhuyenMaiMarkVisible(bool visible) override;
  void SetUsername(const std::string& text) override;
  void ThietLapAnh(const std::optional<core::AvatarPicture>& picture);
  void ThietLapNutInMenu(bool in_menu);
  void MoVqmm();
  void ClickNapThe() override;
  void ClickGiftCodeWithParam(const std::string& code);
  void SetLaiShop(bool on);

  // --- Buttons ---
  void ClickThietLap();
  void ClickBanBe();
  void ClickHopThu();
  void ClickNapTheCallBack();
  void ClickGiftCode();
  void ClickThongBao();
  void ClickXepHang();
  void ClickXemThongTinCaNhan();
  void ClickHuongDan();
  void ClickLuatChoi();
  void ClickDieuKhoan();
  void ClickDoiThuong();
  void ClickNhanThuong();
  void ClickMoTaiXiu();
  void ClickHoTro();
  void ClickNapXuMienPhi();
  void ClickGoToAnotherIAP();
  void OpenPolicy();
  void ClosePolicy();
  void CloseXacNhan();
  void TraLoiXacNhan();
  void ClickBack();

  // The exit confirmation's OK (both bars): log-out to the sign-in scene.
  static void XacNhanThoat();
  // The exit confirmation asked by Back on the game list (both bars).
  static void HoiThoat();
  // Whether the reward-exchange group is open to the player.
  static bool DoiThuongMo();

 protected:
  void OnEnable() override;
  void Update() override { UpdateUserinfo(); }

 private:
  // What the gold label was last given: it is formatted again only when the gold changes.
  std::optional<int64_t> shown_gold_;
  std::string shown_gold_text_;
};

// The sign-in kind is social and the SDK has a user: sign out of it.
void SignOutSocial();
// The support chat of both bars: the configured page, else the fallback thread of the settings.
void MoHoTro();

}  // namespace lobby
