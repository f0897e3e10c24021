#pragma once

// The sign-in popup of the sign-in scene: the hall with the sign-in choices, the account form, the
// registration form with its sum check, the guest sum check, the remembered account (the user name
// in the preferences, the password only in the credential store), the network test, the four
// master requests and the token sign-in once the game server is up, the support chat and the deep
// link that starts a guest sign-in for a game.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/config/client_config.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/label.h"

namespace lobby {

class PopUp_Login : public platform::engine::Component {
 public:
  using Object = platform::engine::Object;
  template <class T>
  using Ref = platform::engine::Ref<T>;

  // Values shared with the master's replies and the configuration, per AppContext.
  struct Statics {
    Ref<PopUp_Login> Instant;
    Ref<Object> btnDangNhapFB;
    Ref<Object> btnChatFB;
    std::string _deviceId;
    // The user name and password of the last registration sent.
    std::string ten;
    std::string pass;
  };
  static Statics& statics();
  static PopUp_Login* Instant() { return statics().Instant.get(); }

  // The operands of a sum check: the small one from 1..8, the large one from 11..98.
  static constexpr int32_t kSmallMin = 1, kSmallEnd = 9, kLargeMin = 11, kLargeEnd = 99;

  // --- Fields bound in the layout ---
  Ref<Object> nutDangNhapFB;
  Ref<Object> nutChatFB;
  Ref<Object> SanhOb;
  Ref<Object> Login;
  Ref<platform::ui::InputField> sUserName;
  Ref<platform::ui::InputField> sPassword;
  Ref<platform::ui::Toggle> checkNhoMatKhau;
  Ref<Object> DangKy;
  Ref<platform::ui::InputField> sUserNameDK;
  Ref<platform::ui::InputField> sPasswordDK;
  Ref<platform::ui::InputField> sPasswordDK2;
  Ref<platform::ui::InputField> inputSDT;
  Ref<platform::ui::Toggle> togDieuKhoanDangKy;
  Ref<platform::ui::Label> lblPhepToan;
  Ref<platform::ui::InputField> InputXacNhan;
  Ref<Object> panelNut;
  Ref<Object> panelPolicy;
  Ref<platform::ui::Label> lblVersion;
  Ref<Object> xacThucLoginGuest;
  Ref<platform::ui::Label> lblPheptinhguest;
  Ref<platform::ui::Label> lblthongbaoGuest;
  Ref<platform::ui::InputField> InputXacThucGuest;
  Ref<Object> BtnDangNhapGuest;

  std::string versionConfig;
  int32_t soNhoKhach = 0;
  int32_t soLonKhach = 0;
  int32_t soNhoDangKy = 0;
  int32_t soLonDangKy = 0;

  // --- Buttons ---
  void onDangNhapClick();
  void KiemTraMangDangNhapFacebook();
  void CliCkLoginGuest();
  void TraLoiXacNhan();
  void CloseXacThuc();
  void ClickButonDangKy();
  void onDangKiClick();
  void ClickDangNhap();
  void btnBackClick();
  void ClickBoQuaDK();
  void ClickCloseAll();
  void OpenNutTongHop();
  void CloseNutTongHop();
  void ClickMoPolicy();
  void ClickDongPolicy();
  void ClickDieuKhoan();
  void DongDieuKhoan() {}
  void ClickMessenger() { MoMessengerHoTro(); }
  void clickCancel();
  void ThoatGame();

  // --- Called from outside ---
  // Shows the social and chat buttons by the session's configuration.
  static void ThietLapLaiConfig();
  // The deep-link handler: outside the sign-in scene it returns there; inside it starts a guest
  // sign-in for the game the link names, when the lobby offers that game.
  static void NhanDynamicLink(const std::string& link);
  // The support chat: the configured page, or page "4" when none is configured.
  static void MoMessengerHoTro();

  // --- The roads ---
  void KiemTraMangDangNhap();
  void KiemTraMangDangNhapKhach();
  void doLogin();
  void DangNhapFacebook();
  void KetQuaDangNhapFacebook();
  void DangNhapKhach();
  void GuiDangNhapTaiKhoan();
  void GuiTokenFacebook();
  void GuiDangNhapKhach();
  void GuiDangKy();
  static void GuiDangNhapGameServer();
  static void KetNoiThatBai();
  static void ThuKetNoiLai();
  static void ThoatUngDung();
  bool KiemTraFormDangKy();

  // Seconds a sign-in attempt may take, from its master connect to the token sign-in's reply,
  // before it ends with the time-out box (a setting, "sign_in_timeout_seconds"); the display
  // name's answer has as long.
  static constexpr double kSignInTimeoutSeconds = 15;
  static double SignInTimeoutSeconds();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Runs `road` when the platform reports the internet reachable; else the no-network box, whose
  // OK runs the same test again.
  void KiemTraMang(void (PopUp_Login::*road)());
  // Connects the master with `send` as its one-shot on-connected call (at once when connected).
  void KetNoiMaster(void (PopUp_Login::*send)());
  void VeTongGuest(bool small_first);
  void VeTongDangKy(bool small_first);
  static void ApplyButtonRule(const core::ClientConfig* config);
  // A sign-in attempt starts: the indicator is held for it, and its time-out runs again.
  void BatDauDangNhap();
  platform::engine::Routine ChoDangNhap();
  // The attempt took too long: both connections stop trying, the time-out box comes up.
  void HetGioDangNhap();
  platform::engine::RoutineHandle sign_in_timer_;
  std::function<void()> Self(void (PopUp_Login::*method)());
};

// The popup's layout (every view of it) on `root`, its fields wired; `path` is the root's path
// below the template being built ("" for the template's own root).
PopUp_Login& BuildPopUpLogin(platform::engine::TemplateBuilder& b, platform::engine::Object& root,
                             const std::string& path);

}  // namespace lobby
