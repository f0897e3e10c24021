// The sign-in popup: the sum checks, the remembered account, registration's checks, the network
// test, the token sign-in once the game server is up, and the deep link.
#include "lobby/signin/popup_login.h"

#include <gtest/gtest.h>

#include "lobby/lobby_fixture.h"
#include "lobby/signin/popup_user_name.h"
#include "net/command_codes.h"
#include "net/network_controller_master.h"
#include "platform/localization/localization.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/label.h"

namespace lobby::testing {
namespace {

using platform::ui::Localize;

// The popup talks to two servers whose actions come from two enumerations. Each is cast to
// int32_t, the form in which the tests hand it to CountSent and LastSent.
constexpr int32_t kMasterSignIn = static_cast<int32_t>(net::HanhDongMasterServer::DangNhap);
constexpr int32_t kMasterRegister = static_cast<int32_t>(net::HanhDongMasterServer::DangKy);
constexpr int32_t kTokenSignIn = static_cast<int32_t>(net::HanhDong::DangNhap);

class PopUpLoginTest : public LobbyTest {
 protected:
  // The result of Game() is dropped: the call is made for its effect, and it comes before the
  // sign-in scene is loaded.
  PopUpLoginTest() {
    Game();
    LoadScene("Scene_Login");
  }
  // Dereferences without a null check, so it may only be used while the sign-in scene is loaded.
  PopUp_Login& popup() { return *PopUp_Login::Instant(); }
  static std::string At(const std::string& child) { return "Scene_Login/PopUp_Login/" + child; }
  platform::ui::InputField& Field(const std::string& child) {
    return *Get<platform::ui::InputField>(At(child));
  }
  std::string Text(const std::string& child) { return Get<platform::ui::Label>(At(child))->text(); }
  // Asks about the whole hierarchy: a child that is itself switched on still counts as not shown
  // while one of its parents is off.
  bool Shown(const std::string& child) { return Find(At(child))->active_in_hierarchy(); }
  void Tap(const std::string& child) { Get<platform::ui::Button>(At(child))->Click(); }
  // The sum a check label asks for ("35 + 4 =").
  int32_t SumOf(const std::string& label) {
    // sscanf returns the number of values it read, 2 for "35 + 4 =", which gives 39. The zeros
    // keep the sum defined when the text has another form; the expectation then prints the label
    // and the test goes on.
    int a = 0, b = 0;
    EXPECT_EQ(std::sscanf(Text(label).c_str(), "%d + %d =", &a, &b), 2) << Text(label);
    return a + b;
  }
};

TEST_F(PopUpLoginTest, OpensOnTheHallWithTheRememberedAccountAndTheVersion) {
  EXPECT_TRUE(Shown("SanhOb"));
  EXPECT_FALSE(Shown("Login"));
  EXPECT_FALSE(Shown("DangKy"));
  EXPECT_EQ(core::LopLuuTruChung::getInst().getCurScreen(), 0);
  EXPECT_EQ(PopUp_Login::statics()._deviceId, kDevice);
  EXPECT_EQ(Text("lblVersion"),
            platform::ui::LocalizeFormat("versionlogin", {Localize("Version")}));
  // No cached configuration: the chat button stays hidden.
  EXPECT_FALSE(Shown("SanhOb/nutChatFB"));
  EXPECT_EQ(preferences->GetString("Nhacnen"), "true");
  EXPECT_TRUE(deep_links->has_handler());
}

TEST_F(PopUpLoginTest, GuestSumCheckRetriesUntilAnsweredThenSignsInAsGuest) {
  Tap("SanhOb/BtnDangNhapGuest");
  ASSERT_TRUE(Shown("xacThucLoginGuest"));
  EXPECT_FALSE(Shown("xacThucLoginGuest/lblthongbaoGuest"));
  // Large operand first: "large + small =".
  EXPECT_GT(popup().soLonKhach, 10);
  EXPECT_EQ(Text("xacThucLoginGuest/lblPheptinhguest"),
            std::to_string(popup().soLonKhach) + " + " + std::to_string(popup().soNhoKhach) + " =");

  const std::string off_by_one = std::to_string(SumOf("xacThucLoginGuest/lblPheptinhguest") + 1);
  // Three kinds of wrong answer: nothing typed, text that is no number, and a number. After each
  // one the box stays open with its message showing.
  for (const std::string& wrong : {std::string(), std::string("abc"), off_by_one}) {
    Field("xacThucLoginGuest/InputXacThucGuest").set_value(wrong);
    Tap("xacThucLoginGuest/btnXacNhan");
    EXPECT_TRUE(Shown("xacThucLoginGuest")) << wrong;
    EXPECT_TRUE(Shown("xacThucLoginGuest/lblthongbaoGuest"));
    // Redrawn, now small operand first.
    EXPECT_EQ(
        Text("xacThucLoginGuest/lblPheptinhguest"),
        std::to_string(popup().soNhoKhach) + " + " + std::to_string(popup().soLonKhach) + " =");
  }
  EXPECT_EQ(CountSent(kMasterSignIn), 0);

  // The sum is read from the label again, because the question was redrawn after each wrong
  // answer.
  Field("xacThucLoginGuest/InputXacThucGuest")
      .set_value(std::to_string(SumOf("xacThucLoginGuest/lblPheptinhguest")));
  Tap("xacThucLoginGuest/btnXacNhan");
  EXPECT_FALSE(Shown("xacThucLoginGuest"));
  // Passing the check stores the device id under "stardev". The tests that need no question set
  // the same key by hand.
  EXPECT_EQ(preferences->GetString("stardev"), kDevice);
  Pump();
  const auto sign_in = LastSent(kMasterSignIn);
  ASSERT_TRUE(sign_in);
  EXPECT_TRUE(sign_in->encrypt);
  // Parameter 4 is read as a single byte, so the enum value is narrowed to the same type before
  // the two are compared.
  EXPECT_EQ(sign_in->parameters.Get<uint8_t>(4), static_cast<uint8_t>(core::KieuDangNhap::Guest));
  EXPECT_EQ(sign_in->parameters.Get<std::string>(11), kDevice);
  EXPECT_EQ(core::LopLuuTruChung::getInst().kieuDangNhap, core::KieuDangNhap::Guest);
}

TEST_F(PopUpLoginTest, ADeviceThatPassedTheCheckSignsInAsGuestAtOnce) {
  preferences->SetString("stardev", kDevice);
  Tap("SanhOb/BtnDangNhapGuest");
  EXPECT_FALSE(Shown("xacThucLoginGuest"));
  Pump();
  EXPECT_EQ(CountSent(kMasterSignIn), 1);
}

TEST_F(PopUpLoginTest, TheMasterReplyLeadsToTheTokenSignInOnTheGameServer) {
  // With the device id already stored, one tap is enough to send the guest sign-in, which leaves
  // the session marked as a guest's for the token request below.
  preferences->SetString("stardev", kDevice);
  Tap("SanhOb/BtnDangNhapGuest");
  Pump();
  // Setting the token by hand takes the place of the master's reply, which this test does not
  // deliver. It must be there before the game server is connected, since the connection is what
  // sets off the token sign-in.
  core::LopLuuTruChung::getInst().LoginToken = "token-1";
  Game().KetNoiGameServer();
  Pump();
  const auto token = LastSent(kTokenSignIn);
  ASSERT_TRUE(token);
  EXPECT_TRUE(token->encrypt);
  EXPECT_EQ(token->parameters.Get<std::string>(17), "token-1");
  EXPECT_EQ(token->parameters.Get<uint8_t>(4), static_cast<uint8_t>(core::KieuDangNhap::Guest));
}

// One row per position of the remember box. The status is the text expected under
// "StatusCheckPass", a string and not a bool.
struct RememberCase {
  bool remember;
  const char* status;
};

class RememberTest : public PopUpLoginTest, public ::testing::WithParamInterface<RememberCase> {};

TEST_P(RememberTest, ThePasswordGoesToTheCredentialStoreOnlyAndFillsTheNextScreen) {
  // An older password is stored first. With the box off, the test then shows that signing in
  // removes it, not merely that nothing new was written.
  credentials->Set("Pass", "old");
  Tap("SanhOb/btnTaiKhoan");
  EXPECT_TRUE(Shown("Login"));
  Field("Login/sUserName").set_value("nguoichoi");
  Field("Login/sPassword").set_value("matkhau1");
  Get<platform::ui::Toggle>(At("Login/checkNhoMatKhau"))->set_value(GetParam().remember);
  Tap("Login/btnDangNhap");
  Pump();
  const auto sign_in = LastSent(kMasterSignIn);
  ASSERT_TRUE(sign_in);
  EXPECT_EQ(sign_in->parameters.Get<std::string>(1), "nguoichoi");
  EXPECT_EQ(sign_in->parameters.Get<std::string>(2), "matkhau1");
  EXPECT_EQ(preferences->GetString("Username"), "nguoichoi");
  EXPECT_EQ(preferences->GetString("StatusCheckPass"), GetParam().status);
  EXPECT_FALSE(preferences->HasKey("Pass"));
  // With the box on, "old" is replaced by "matkhau1"; with it off the entry must be gone, which
  // the empty optional stands for.
  EXPECT_EQ(credentials->Get("Pass"),
            GetParam().remember ? std::optional<std::string>("matkhau1") : std::nullopt);

  // The next sign-in screen.
  LoadScene("Scene_Main");
  // Going through another scene first means that the fields are checked on a newly loaded sign-in
  // scene, where their contents have to come from the stores.
  LoadScene("Scene_Login");
  // The user name comes back in both cases; only the password and the box depend on the choice
  // made before.
  EXPECT_EQ(Field("Login/sUserName").value(), "nguoichoi");
  EXPECT_EQ(Field("Login/sPassword").value(), GetParam().remember ? "matkhau1" : "");
  EXPECT_EQ(Get<platform::ui::Toggle>(At("Login/checkNhoMatKhau"))->value(), GetParam().remember);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, RememberTest,
                         ::testing::Values(RememberCase{true, "true"},
                                           RememberCase{false, "false"}));

TEST_F(PopUpLoginTest, EmptyCredentialsAreRefusedWithTheirToast) {
  Tap("SanhOb/btnTaiKhoan");
  // Two spaces count as an empty user name. The password is filled in, so the toast can only be
  // due to the name.
  Field("Login/sUserName").set_value("  ");
  Field("Login/sPassword").set_value("matkhau1");
  Tap("Login/btnDangNhap");
  Pump();
  // The whole list is compared, so a second toast would fail the test as well.
  EXPECT_EQ(toasts->shown, std::vector<std::string>{"Tài khoản và mật khẩu không được để trống!"});
  EXPECT_EQ(CountSent(kMasterSignIn), 0);
}

struct RegistrationCase {
  // Becomes the last part of the test's name through the lambda at the end of the instantiation,
  // so it has to be unique and made of letters and digits.
  const char* name;
  bool terms;
  bool right_sum;
  const char* user;
  const char* password;
  const char* repeat;
  const char* toast_key;  // nullptr: sent
};

class RegistrationTest : public PopUpLoginTest,
                         public ::testing::WithParamInterface<RegistrationCase> {};

TEST_P(RegistrationTest, ChecksInOrderAndSendsOnlyAValidForm) {
  const RegistrationCase& c = GetParam();
  Tap("SanhOb/btnDangKy");
  ASSERT_TRUE(Shown("DangKy"));
  EXPECT_FALSE(Shown("Login"));
  Get<platform::ui::Toggle>(At("DangKy/togDieuKhoanDangKy"))->set_value(c.terms);
  Field("DangKy/sUserNameDK").set_value(c.user);
  Field("DangKy/sPasswordDK").set_value(c.password);
  Field("DangKy/sPasswordDK2").set_value(c.repeat);
  Field("DangKy/inputSDT").set_value("0912345678");
  const int32_t sum = SumOf("DangKy/lblPhepToan");
  // The sum is read just before it is answered. For "35 + 4 =" the right case types 39 and the
  // wrong one 40.
  Field("DangKy/InputXacNhan").set_value(std::to_string(c.right_sum ? sum : sum + 1));
  Tap("DangKy/btnDangKi");
  Pump();
  if (c.toast_key) {
    // Exactly one toast is expected even when several fields are bad, so the checks must stop at
    // the first failure.
    EXPECT_EQ(toasts->shown, std::vector<std::string>{Localize(c.toast_key)});
    EXPECT_TRUE(Sent().empty()) << "nothing goes to the master";
    // What follows describes a form that was sent and holds only for rows without a toast key.
    return;
  }
  EXPECT_TRUE(toasts->shown.empty());
  const auto form = LastSent(kMasterRegister);
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->encrypt);
  EXPECT_EQ(form->parameters.Get<std::string>(1), c.user);
  EXPECT_EQ(form->parameters.Get<std::string>(2), c.password);
  EXPECT_EQ(form->parameters.Get<std::string>(3), kDevice);
  EXPECT_EQ(form->parameters.Get<std::string>(9), "0912345678");
  EXPECT_EQ(form->parameters.Get<std::string>(14), "");
  // Parameter 7 must be missing from the table altogether, not sent with an empty value.
  EXPECT_FALSE(form->parameters.Find(7));
  // The popup's statics keep the name and password just registered, exactly as typed.
  EXPECT_EQ(PopUp_Login::statics().ten, c.user);
  EXPECT_EQ(PopUp_Login::statics().pass, c.password);
}

// The rows fix the order of the checks. The first is wrong in every respect, yet only the terms
// are reported. "ab" with "123456" reports the password, and "ab" with a good password reports the
// name. A password equal to the name is refused, but "NguoiMoi" for "nguoimoi" is sent, so that
// comparison heeds upper and lower case.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistrationTest,
    ::testing::Values(
        RegistrationCase{"TermsOffOnly", false, false, "ab", "1", "2", "Chuadongydieukhoan"},
        RegistrationCase{"WrongSum", true, false, "nguoimoi", "matkhau1", "matkhau1",
                         "thongbaoxacthuc"},
        // The password rule comes first: the bad user name is not reported.
        RegistrationCase{"PasswordRuleFirst", true, true, "ab", "123456", "123456", "passquade"},
        RegistrationCase{"UserNameRule", true, true, "ab", "matkhau1", "matkhau1",
                         "USERNAME_DO_DAI"},
        RegistrationCase{"RepeatDiffers", true, true, "nguoimoi", "matkhau1", "matkhau2",
                         "PASSWORD_KHONG_GIONG_NHAU"},
        RegistrationCase{"PasswordIsUserName", true, true, "nguoimoi", "nguoimoi", "nguoimoi",
                         "passtrunguser"},
        RegistrationCase{"CaseDiffers", true, true, "nguoimoi", "NguoiMoi", "NguoiMoi", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopUpLoginTest, WithoutNetworkTheBoxOffersToTryAgainAndTheSupportWhenAPhoneIsKnown) {
  reachable = false;
  preferences->SetString("stardev", kDevice);
  Tap("SanhOb/BtnDangNhapGuest");
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].text, Localize("batketnoimang"));
  EXPECT_EQ(box->shown[0].cancel_label, Localize("donglai"));
  // No support phone is stored yet, so the cancel button has no action of its own.
  EXPECT_FALSE(box->shown[0].on_cancel);
  EXPECT_EQ(CountSent(kMasterSignIn), 0);

  // Stored between two tries: the box must look the phone up each time it is shown, as the second
  // one already has another text and cancel button.
  preferences->SetString("sdtHoTroMoi", "0900");
  box->shown[0].on_ok();  // tries again, still without network
  ASSERT_EQ(box->shown.size(), 2u);
  EXPECT_EQ(box->shown[1].text, Localize("batketnoimangcomes"));
  EXPECT_EQ(box->shown[1].cancel_label, "Liên hệ");
  box->shown[1].on_cancel();
  // The stored phone only decides whether contact is offered; the address opened does not contain
  // it.
  EXPECT_EQ(urls->opened, std::vector<std::string>{"fb-messenger://user-thread/4"});

  reachable = true;
  // The recorded box still has both callbacks, so trying again works even after its cancel action
  // was run. This is the first sign-in request of the whole test.
  box->shown[1].on_ok();
  Pump();
  EXPECT_EQ(CountSent(kMasterSignIn), 1);
}

TEST_F(PopUpLoginTest, DeepLinksStartAGuestSignInOnlyForAGameTheLobbyOffers) {
  auto& session = core::LopLuuTruChung::getInst();
  // Game 23 is accepted at the end of the test with "/1/" before it; with "/2/" it starts nothing.
  deep_links->Deliver("https://link.example/play/2/23");
  EXPECT_FALSE(Shown("xacThucLoginGuest"));
  // 279 would be 23 cut to a byte: refused, as is Tai Xiu (5), which has no tile.
  for (const char* link : {"https://link.example/play/1/279", "https://link.example/1/5",
                           "https://link.example/1/x", "23"}) {
    deep_links->Deliver(link);
    // A refused link must leave the stored game at Lobby as well as open nothing. Both are checked
    // after each link, so that a later link cannot cover up what an earlier one left behind.
    EXPECT_EQ(session.GameIDDynamicLink, core::EnumGameId::Lobby) << link;
    EXPECT_FALSE(Shown("xacThucLoginGuest")) << link;
  }
  // No "stardev" is stored in this test, so the guest sign-in stops at the sum check. The check
  // showing up is the sign that the link was accepted.
  deep_links->Deliver("https://link.example/play/1/23");
  EXPECT_EQ(session.GameIDDynamicLink, core::EnumGameId::GBaCay);
  EXPECT_TRUE(Shown("xacThucLoginGuest"));
}

TEST_F(PopUpLoginTest, ADeepLinkInTheLobbyReturnsToTheSignInSceneWithoutSigningIn) {
  LoadScene("Scene_Main");
  core::LopLuuTruChung::getInst().Logged = true;
  deep_links->Deliver("https://link.example/play/1/23");
  // The list holds only the change of scene the link asked for, not the scenes the test loaded
  // itself.
  EXPECT_EQ(scenes, std::vector<std::string>{"Scene_Login"});
  EXPECT_FALSE(core::LopLuuTruChung::getInst().Logged);
  EXPECT_TRUE(Game().force_disconnect());
  // The same link is kept when it arrives on the sign-in screen, but here the game stays at Lobby:
  // the player is signed out and has to choose again.
  EXPECT_EQ(core::LopLuuTruChung::getInst().GameIDDynamicLink, core::EnumGameId::Lobby);
}

struct NameCase {
  const char* name;
  const char* toast_key;  // nullptr: accepted
};

// Built on LobbyTest without loading a scene, because the name check is a static function and
// needs no open popup.
class DisplayNameTest : public LobbyTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(DisplayNameTest, RulesInOrder) {
  // Needed by the last row, whose display name equals this account name.
  preferences->SetString("Username", "taikhoan1");
  EXPECT_EQ(PopUp_UserName::CheckTenHienThi(GetParam().name), GetParam().toast_key == nullptr);
  if (GetParam().toast_key) {
    EXPECT_EQ(toasts->shown, std::vector<std::string>{Localize(GetParam().toast_key)});
  } else {
    EXPECT_TRUE(toasts->shown.empty());
  }
}

// Lengths of 5 and 21 get the same toast. Six underscores are long enough and fail only on the
// next rule, so the length is checked first. The accepted name shows that Vietnamese letters and a
// space are allowed, while "#" is not.
INSTANTIATE_TEST_SUITE_P(Names, DisplayNameTest,
                         ::testing::Values(NameCase{"Người Chơi", nullptr},
                                           NameCase{"abcde", "dattendodai"},
                                           NameCase{"abcdefghijklmnopqrstu", "dattendodai"},
                                           NameCase{"______", "dattenchuaquanhieukitudacbiet"},
                                           NameCase{"ten#hay", "dattenkytudacbiet"},
                                           NameCase{"taikhoan1", "dattenkhongtrungtentk"}));

}  // namespace
}  // namespace lobby::testing
