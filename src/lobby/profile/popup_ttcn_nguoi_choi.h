#pragma once

// The signed-in player's own profile: the account's data and four sub-panels (the information,
// the choice of a built-in avatar or an uploaded picture, the personal details form and the
// password form), plus linking the account with a social-network account. Built by the lobby
// controller when the profile reply arrives; destroyed once hidden.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/session/avatar.h"
#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/services/web/picture.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

class Popup_TTCNNguoiChoi : public platform::engine::Component, public net::IPopup_TTCNNguoiChoi {
 public:
  static constexpr std::string_view kTemplate = "Popup_TTNCCaNhan";
  // The largest PNG an upload sends.
  static constexpr size_t kMaxUploadBytes = 512000;

  template <class T>
  using Ref = platform::engine::Ref<T>;
  using Object = platform::engine::Object;

  Ref<Object> panelThongTinCaNhan;
  Ref<Object> panelThongTInNguoiChoi;
  Ref<Object> panelThayAvar;
  Ref<Object> panelThayDoiLyLich;
  Ref<Object> PanelDoiMK;
  Ref<platform::ui::Label> lblUIDTT;
  Ref<platform::ui::Label> lblTenHienThi;
  Ref<platform::ui::Label> lblTenDangNhap;
  Ref<platform::ui::Label> lblSoGold;
  Ref<platform::ui::Label> lblSDT;
  Ref<platform::ui::Label> lblGioiTinh;
  Ref<platform::ui::Label> lblNgaySinh;
  Ref<platform::ui::Label> lblLanDNCuoi;
  Ref<platform::ui::Label> lblemail;
  Ref<platform::ui::Sprite> sprLevel;
  Ref<platform::ui::Texture> texAvatar;
  Ref<platform::ui::InputField> inputSDT;
  Ref<platform::ui::InputField> inputNgaySinh;
  Ref<platform::ui::InputField> inputEmail;
  Ref<platform::ui::Toggle> togNam;
  Ref<platform::ui::Toggle> togNu;
  Ref<Object> btnDoiTT;
  Ref<Object> btnDoiMK;
  Ref<platform::ui::InputField> inputMKCu;
  Ref<platform::ui::InputField> inputMKMoi;
  Ref<platform::ui::InputField> inputNhapLaiMK;
  std::array<Ref<platform::ui::TweenAlpha>, 9> ListBtnAva;
  std::string urlthayavar;

  // --- net::IPopup_TTCNNguoiChoi ---
  void ThietLapThongTinNC(const net::OperationResponse& r) override;

  // Shows the player's avatar picture.
  void ThietLapAnh(const std::optional<core::AvatarPicture>& picture);
  // The picture the picker handed back.
  void GuiAnhChon(const platform::services::Picture& picture, std::string_view path);

  // --- Buttons ---
  void ClickMoThongTinCaNhan();
  void ClickMoThayAvar();
  void ClickMoThayTen();
  void ClickMoDoiKhau();
  void ClickItemAvar(int index);
  void ClickThayAvarta();
  void clickBtnUpload();
  void ClickCapNhatThongTin();
  void clickThayDoiMK();
  void ClickDongBo();
  void ClickKichHoat() {}
  void Close();

  // The gender the details update sends: 1 male, 0 female, 2 when neither toggle is on.
  uint8_t GioiTinhGui() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HienPanel(Object* panel);
  void LamMoAvatar(std::optional<int> highlighted);
  void GuiTokenFacebook();
};

// Ends a pick of the picture picker, whatever its result: the application reports going to the
// background and back again, and the server hears the player is back (when connected and signed
// in).
void KetThucChonAnh();

}  // namespace lobby
