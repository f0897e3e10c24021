// The own and the other player's profile, the VIP panel, the level-up popup and the login, daily
// and chest rewards, fed through the game-server dispatcher as the server would, on the stepped
// clock: what they show, what they send, when rewards are added, and replies that do not add up.
#include <gtest/gtest.h>

#include "core/config/client_settings.h"
#include "core/fakes.h"
#include "core/session/loading_waits.h"
#include "core/ui/main_appilication.h"
#include "lobby/lists/panel_dsgame.h"
#include "lobby/lobby_fixture.h"
#include "lobby/profile/panel_ttvip.h"
#include "lobby/profile/popup_mo_thuong_ngay.h"
#include "lobby/profile/popup_thong_tin_ca_nhan.h"
#include "lobby/profile/popup_thuong.h"
#include "lobby/profile/popup_ttcn_nguoi_choi.h"
#include "lobby/profile/profile_util.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_global_controller.h"
#include "lobby/shell/panel_thanh_menu_duoi.h"
#include "net/command_codes.h"
#include "net/dispatch/parser_data_recive.h"
#include "net/send_data.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/device.h"
#include "platform/services/sdk/social_network.h"
#include "platform/ui/collider.h"

namespace lobby::testing {
namespace {

using net::HanhDong;
using platform::messaging::ParameterTable;
using platform::ui::Localize;

// LastSent and CountSent take the command as a plain number, and a scoped enum does not convert by
// itself.
constexpr int32_t Cmd(HanhDong h) { return static_cast<int32_t>(h); }

// Shared ground for every test here: a logged-in player with id 1002, a connected game server and
// the main scene loaded. Replies are pushed in with Receive, sent messages are read back through
// LastSent and CountSent, and time moves only when a test steps the clock.
class ProfileTest : public LobbyTest {
 protected:
  // The picture fakes are created by their member initialisers before this body runs, so they
  // already exist when they are handed to AppServices. Dispatchers, services and hooks go in
  // before the connection is opened and before the scene loads, so whatever those steps trigger
  // finds them in place.
  ProfileTest() {
    net::InstallDispatchers();
    // Ownership is shared with the services, while the fixture keeps the concrete fake type so
    // that tests can inspect requests and answer a pick by hand.
    core::AppServices::Instance().picture_loader = pictures;
    core::AppServices::Instance().picture_picker = picker;
    auto& startup = core::StartupHooks::Instance();
    startup.game_server_connected = [] { return true; };
    startup.send_resume = [] { net::SendData::MResume(); };
    Game();
    Game().KetNoiGameServer();
    Pump();
    core::LopLuuTruChung::getInst().Logged = true;
    // The same id that Profile() puts under key 1. The other-player test relies on it to tell a
    // stranger's reply (2001) from the player's own (1002).
    core::UserInfor::getInst().Uid = 1002;
    LoadScene("Scene_Main");
  }
  Panel_Controller& lobby() { return *Panel_Controller::Instance(); }
  // Delivers the reply and then looks the popup up by its object name. The result is null when
  // nothing opened, so callers assert on it before use. It sends no request itself, which matters
  // to tests that count them.
  Popup_TTCNNguoiChoi* OwnProfile(ParameterTable p) {
    Receive(HanhDong::XemThongTinCaNhan, std::move(p));
    return Popup<Popup_TTCNNguoiChoi>("Popup_TTNCCaNhan");
  }
  // A complete, valid reply that tests can take as it is or vary by gender. What shows on screen
  // is derived from it: level "5" under key 3 becomes the sprite LevelTB5, 2500000 under key 4
  // becomes "2,500K", and 5 under key 15 becomes Avatar/ava5.
  static ParameterTable Profile(uint8_t gender = 1) {
    ParameterTable p;
    p.Set(1, int32_t{1002});
    p.Set(2, std::string("Người Chơi"));
    p.Set(3, std::string("5"));
    p.Set(4, int64_t{2500000});
    p.Set(6, std::string("0912345678"));
    p.Set(7, gender);
    p.Set(8, std::string("01/02/1990"));
    p.Set(10, std::string("30/12/2026 08:00"));
    p.Set(12, std::string("nguoichoi"));
    p.Set(13, std::string("a@example.com"));
    p.Set(15, int32_t{5});
    return p;
  }
  static void Type(platform::engine::Ref<platform::ui::InputField>& field, std::string text) {
    field->set_value(std::move(text));
  }
  // Reads the live balance at each call, so a value taken before a step and one taken after it can
  // be compared.
  int64_t Gold() const { return core::UserInfor::getInst().SoTien; }

  std::shared_ptr<core::testing::FakePictureLoader> pictures =
      std::make_shared<core::testing::FakePictureLoader>();
  std::shared_ptr<platform::services::FakePicturePicker> picker =
      std::make_shared<platform::services::FakePicturePicker>();
};

// --- Own profile ---

TEST_F(ProfileTest, TheReplyFillsTheScreenAndTheBirthdayTheUpdateSends) {
  // Goes through the menu rather than straight to the reply, so that the request is sent and the
  // loading indicator is up for the reply to lower.
  lobby().panelThanhMenuDuoi->ClickMoThongTinCaNhan();
  EXPECT_TRUE(loading);
  auto* own = OwnProfile(Profile());
  ASSERT_NE(own, nullptr);
  EXPECT_FALSE(loading);
  EXPECT_EQ(own->lblUIDTT->text(), "1002");
  EXPECT_EQ(own->lblTenDangNhap->text(), "(nguoichoi)");
  EXPECT_EQ(own->lblSoGold->text(), "2,500K");
  EXPECT_EQ(own->lblNgaySinh->text(), "01/02/1990");
  EXPECT_EQ(own->sprLevel->sprite_name(), "LevelTB5");
  EXPECT_TRUE(own->panelThongTInNguoiChoi->active_self());
  EXPECT_EQ(own->texAvatar->picture_name(), "Avatar/ava5");
  EXPECT_EQ(core::LopLuuTruChung::getInst().getCurScreen(), Panel_Controller::kOwnProfile);

  own->ClickMoThayTen();
  own->ClickCapNhatThongTin();
  const auto update = LastSent(Cmd(HanhDong::CapNhatThongTin));
  ASSERT_TRUE(update);
  // The update repeats what the reply brought in: gender 1 from key 7, the birthday from key 8,
  // the phone from key 6 and the email from key 13, now under the update's own key numbers.
  EXPECT_EQ(update->parameters.Get<int32_t>(1), 1);
  EXPECT_EQ(update->parameters.Get<std::string>(2), "01/02/1990");
  EXPECT_EQ(update->parameters.Get<std::string>(3), "0912345678");
  EXPECT_EQ(update->parameters.Get<std::string>(5), "a@example.com");

  // Its success asks for the profile again, which refreshes the same popup.
  Receive(HanhDong::CapNhatThongTin, {}, 1);
  // One request from the menu tap at the start and one from the successful update, 1 + 1 = 2.
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemThongTinCaNhan)), 2);
}

TEST_F(ProfileTest, GenderTogglesFollowTheReplyAndNeitherSendsNotGiven) {
  struct Case {
    // The gender arrives as a single byte but is sent back as a 32-bit number, so the two columns
    // have different types and are read differently.
    uint8_t gender;
    bool male, female;
    std::string label;
    int sent;
  };
  // 0 turns on only the female toggle, 1 only the male one, and 2 leaves both off. With neither
  // on, the update sends 2 again, so an unset gender is not turned into 0, which would mean
  // female.
  const Case cases[] = {{0, false, true, Localize("gioitinhnu"), 0},
                        {1, true, false, Localize("gioitinhnam"), 1},
                        {2, false, false, Localize("Chuacapnhatgioitinh"), 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.gender));
    auto* own = OwnProfile(Profile(c.gender));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->togNam->value(), c.male);
    EXPECT_EQ(own->togNu->value(), c.female);
    EXPECT_EQ(own->lblGioiTinh->text(), c.label);
    own->ClickCapNhatThongTin();
    EXPECT_EQ(LastSent(Cmd(HanhDong::CapNhatThongTin))->parameters.Get<int32_t>(1), c.sent);
    own->Close();
    // The closed popup needs a frame to go away. Without it the next round's lookup by name could
    // find the old one.
    tw.StepFrames(1);
  }
}

TEST_F(ProfileTest, ABadEmailOrPhoneSendsNothingAndAnEmptyPhoneIsSentEmpty) {
  auto* own = OwnProfile(Profile());
  ASSERT_NE(own, nullptr);
  // Three refusals follow, each with a single cause: a malformed email, an empty email, then a
  // malformed phone. Each adds one toast, which gives the 3 checked below.
  Type(own->inputEmail, "not-an-email");
  own->ClickCapNhatThongTin();
  Type(own->inputEmail, "");
  own->ClickCapNhatThongTin();
  // The email has to be valid again here, otherwise it would be refused first and the phone check
  // would not be reached.
  Type(own->inputEmail, "b@example.com");
  Type(own->inputSDT, "12ab");
  own->ClickCapNhatThongTin();
  EXPECT_EQ(CountSent(Cmd(HanhDong::CapNhatThongTin)), 0);
  EXPECT_EQ(toasts->shown.size(), 3u);
  // An empty phone is allowed, unlike an empty email, and travels as an empty string under key 3.
  Type(own->inputSDT, "");
  own->ClickCapNhatThongTin();
  EXPECT_EQ(LastSent(Cmd(HanhDong::CapNhatThongTin))->parameters.Get<std::string>(3), "");
}

TEST_F(ProfileTest, PasswordChecksRunInOrderAndAValidChangeGoesEncrypted) {
  struct Case {
    const char *old_password, *new_password, *repeat;
    // The localization key of the first check that fails, or nullopt when the change is accepted.
    std::optional<std::string_view> key;
  };
  // Several rows break more than one rule to pin the order. "moi 12345" with repeat "x" has a
  // space and a mismatch, and the space is reported; "ngan5" with "khac" is too short and
  // mismatched, and the length is reported. The 21-character row is too long. "mậtkhẩu" has seven
  // letters but takes more bytes than that in UTF-8, and is accepted.
  const Case cases[] = {
      {"", "", "", "MKCukhongduocdetrong"},
      {"matkhau1", "", "", "MKMoikhongduocdetrong"},
      {"matkhau1", "moi12345", "", "MKNhaplaikhongduocdetrong"},
      {"matkhau1", "moi 12345", "x", "PASSWORD_KHOANG_TRANG"},
      {"matkhau1", "ngan5", "khac", "PASSWORD_DO_DAI"},
      {"matkhau1", "qua-dai-hai-muoi-mot!", "x", "PASSWORD_DO_DAI"},
      {"matkhau1", "mậtkhẩu", "mậtkhẩu", std::nullopt},
      {"matkhau1", "moi12345", "moi12346", "PASSWORD_KHONG_GIONG_NHAU"},
      {"matkhau1", "moi12345", "moi12345", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.new_password);
    // The check is a free function, so the whole table runs without a popup. The part below then
    // shows that the form uses it.
    EXPECT_EQ(profile::KiemTraDoiMatKhau(c.old_password, c.new_password, c.repeat), c.key);
  }

  auto* own = OwnProfile(Profile());
  ASSERT_NE(own, nullptr);
  own->ClickMoDoiKhau();
  ASSERT_TRUE(own->PanelDoiMK->active_self());
  EXPECT_EQ(own->inputMKMoi->input_type, platform::ui::InputType::kPassword);
  // All three fields are still empty, so this matches the first row of the table and must show
  // that row's text.
  own->clickThayDoiMK();
  ASSERT_EQ(toasts->shown.size(), 1u);
  EXPECT_EQ(toasts->shown[0], Localize("MKCukhongduocdetrong"));
  Type(own->inputMKCu, "matkhau1");
  Type(own->inputMKMoi, "matkhau2");
  Type(own->inputNhapLaiMK, "matkhau2");
  own->clickThayDoiMK();
  const auto change = LastSent(Cmd(HanhDong::ThayDoiMatKhau));
  ASSERT_TRUE(change);
  EXPECT_TRUE(change->encrypt);
  EXPECT_EQ(change->parameters.Get<std::string>(2), "matkhau2");
  // Both passwords contain "matkhau", so one search proves that neither the old nor the new one
  // reached the log.
  EXPECT_FALSE(logs.Contains("", "matkhau"));
  // Shown again, the form is empty.
  own->Close();
  tw.StepFrames(1);
  own = OwnProfile(Profile());
  // The popup was closed and looked up again, so this reads the new form and not the pointer from
  // before the close.
  EXPECT_EQ(own->inputMKCu->value(), "");
}

TEST_F(ProfileTest, SocialAndGuestAccountsGetNoDetailsFormAndFacebookNoPassword) {
  for (auto kind : {core::KieuDangNhap::Facebook, core::KieuDangNhap::Guest}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // Set before the reply arrives, because the popup arranges its buttons by the kind of login
    // when it is shown.
    core::LopLuuTruChung::getInst().kieuDangNhap = kind;
    auto* own = OwnProfile(Profile());
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->btnDoiTT->active_self());
    EXPECT_EQ(own->btnDoiMK->local_position(), (platform::ui::Vec3{0, -188, 0}));
    // The toast list keeps growing across rounds. Without this, the one from the Facebook round
    // would be counted in the guest round, which expects none.
    toasts->shown.clear();
    own->ClickMoDoiKhau();
    const bool facebook = kind == core::KieuDangNhap::Facebook;
    // The two kinds part here: a guest gets the password panel and no toast, a Facebook login gets
    // the toast and no panel.
    EXPECT_EQ(own->PanelDoiMK->active_self(), !facebook);
    EXPECT_EQ(toasts->shown.size(), facebook ? 1u : 0u);
    own->Close();
    tw.StepFrames(1);
  }
}

TEST_F(ProfileTest, TheAvatarChoiceHighlightsTheCurrentOneAndSendsOnlyAChoice) {
  auto* own = OwnProfile(Profile());
  ASSERT_NE(own, nullptr);
  own->ClickMoThayAvar();
  tw.Step(0.5);
  // The list is indexed by avatar number, so entry 5 is the current avatar from key 15 of the
  // reply. The highlighted entry heads for 1.0 and the others for 0.5.
  EXPECT_FLOAT_EQ(own->ListBtnAva[5]->to, 1.0f);
  EXPECT_FLOAT_EQ(own->ListBtnAva[4]->to, 0.5f);
  // Confirming with nothing picked sends nothing: the highlighted current avatar does not count as
  // a choice.
  own->ClickThayAvarta();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DoiAvar)), 0);
  own->ClickItemAvar(3);
  EXPECT_FLOAT_EQ(own->ListBtnAva[3]->to, 1.0f);
  EXPECT_FLOAT_EQ(own->ListBtnAva[5]->to, 0.5f);
  own->ClickThayAvarta();
  ASSERT_EQ(CountSent(Cmd(HanhDong::DoiAvar)), 1);
  EXPECT_EQ(LastSent(Cmd(HanhDong::DoiAvar))->parameters.Get<std::string>(1), "3");
  // The choice is used up by the first send, so a second tap does not repeat the message and the
  // count stays at 1.
  own->ClickThayAvarta();
  EXPECT_EQ(CountSent(Cmd(HanhDong::DoiAvar)), 1);
}

TEST_F(ProfileTest, AnUploadPausesSendsThePngAndResumesWhateverThePickGives) {
  // The pause flag lives on this component, so the test creates one to have something to watch.
  auto& app = tw->CreateObject("App").AddComponent<core::Main_Appilication>();
  auto* own = OwnProfile(Profile());
  ASSERT_NE(own, nullptr);
  // 2 by 2 pixels with four bytes each make the 16 bytes of the buffer.
  platform::services::Picture picture{2, 2, std::vector<uint8_t>(16, 200)};

  // The fake picker does not answer by itself. That leaves the time while the picker is open
  // observable: the pause has been sent and the flag is up.
  own->clickBtnUpload();
  EXPECT_EQ(CountSent(Cmd(HanhDong::TamDungGame)), 1);
  EXPECT_TRUE(app.pauseInitiative);
  picker->Answer(platform::services::PickedPicture{picture, "/tmp/a.png"});
  EXPECT_FALSE(app.pauseInitiative);
  ASSERT_EQ(CountSent(Cmd(HanhDong::UploadAvatar)), 1);
  EXPECT_EQ(CountSent(Cmd(HanhDong::QuayLaiGame)), 1);
  // A successful pick also leaves the flag and the image data in the session, beyond the message
  // itself.
  EXPECT_TRUE(core::LopLuuTruChung::getInst().ThayAvar);
  EXPECT_FALSE(core::LopLuuTruChung::getInst().AnhUpload.empty());

  // A cancelled pick still resumes and clears the flag.
  own->clickBtnUpload();
  picker->Answer(std::nullopt);
  EXPECT_FALSE(app.pauseInitiative);
  // The counts are running totals: a second resume for the second pick, but still only the one
  // upload from the first.
  EXPECT_EQ(CountSent(Cmd(HanhDong::QuayLaiGame)), 2);
  EXPECT_EQ(CountSent(Cmd(HanhDong::UploadAvatar)), 1);
}

TEST_F(ProfileTest, APictureOverTheLimitIsNotSent) {
  auto* own = OwnProfile(Profile());
  ASSERT_NE(own, nullptr);
  // Noise does not compress: 400 by 400 RGBA is well over 512000 bytes of PNG.
  platform::services::Picture big{400, 400, std::vector<uint8_t>(400 * 400 * 4)};
  uint32_t x = 12345;
  // A linear congruential generator with a fixed seed, so the picture is the same on each run. The
  // top byte is used because the low bits of such a generator repeat after short periods, and a
  // repeating pattern would compress and could bring the PNG under the limit.
  for (auto& byte : big.rgba) byte = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24);
  // Called directly with the picture, so the size check is tested without the picker and the pause
  // around it.
  own->GuiAnhChon(big, "/tmp/big.png");
  EXPECT_EQ(CountSent(Cmd(HanhDong::UploadAvatar)), 0);
  ASSERT_EQ(toasts->shown.size(), 1u);
  EXPECT_EQ(toasts->shown[0], Localize("CHONANHNHO"));
}

TEST_F(ProfileTest, LinkingAsksTheNetworkToSignInFirstAndARefusalSendsNothing) {
  auto social = std::make_shared<platform::services::FakeSocialNetwork>();
  core::AppServices::Instance().social_network = social;
  auto* own = OwnProfile(Profile());
  ASSERT_NE(own, nullptr);
  own->ClickDongBo();
  // A refused sign-in gives no token. The second tap below shows that the refusal does not block
  // another try.
  social->AnswerLogin(std::nullopt);
  EXPECT_EQ(CountSent(Cmd(HanhDong::DongBoTaiKhoan)), 0);
  own->ClickDongBo();
  social->AnswerLogin(platform::services::AccessToken{"fb-7", "token-7"});
  // The link message is looked for one frame after the sign-in answer, not in the same call.
  tw.StepFrames(1);
  const auto link = LastSent(Cmd(HanhDong::DongBoTaiKhoan));
  ASSERT_TRUE(link);
  EXPECT_TRUE(link->encrypt);
  EXPECT_EQ(link->parameters.Get<std::string>(1), "fb-7");
  EXPECT_EQ(link->parameters.Get<std::string>(2), "token-7");
  EXPECT_TRUE(loading);
}

// --- Another player's profile ---

TEST_F(ProfileTest, AnotherPlayersProfileAndItsFriendButton) {
  ParameterTable p;
  // An id other than the player's own 1002, which is what selects the stranger's title and hides
  // the avatar edit button.
  p.Set(1, int32_t{2001});
  p.Set(2, std::string("http://127.0.0.1:9/a.png"));
  p.Set(3, std::string("Lan"));
  p.Set(4, int64_t{150000});
  p.Set(5, int32_t{3});
  p.Set(6, int32_t{12});
  p.Set(7, int32_t{4});
  p.Set(8, std::string("Phú hộ"));
  Receive(HanhDong::XemThongTinNguoiChoiCungBan, p);
  auto* other = Popup<Popup_ThongTinCaNhan>("Popup_TTNCCungBan");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->lblTieude->text(), "THÔNG TIN NGƯỜI CHƠI");
  EXPECT_FALSE(other->btnSuaAva->active_self());
  EXPECT_EQ(other->lblGold->text(), "150,000");
  EXPECT_EQ(other->lblSoVanThang->text(), "12");
  ASSERT_EQ(pictures->open(), 1);

  // A newer reply replaces the older download.
  p.Set(2, std::string("http://127.0.0.1:9/b.png"));
  Receive(HanhDong::XemThongTinNguoiChoiCungBan, p);
  // Without the cancel, the older picture could arrive late and replace the newer one. One request
  // stays open, not two.
  EXPECT_TRUE(pictures->requests[0]->cancelled);
  EXPECT_EQ(pictures->open(), 1);

  other->KetBan();
  tw.StepFrames(1);
  // The friend request carries the id from the reply. The same tap closes the popup and resets the
  // clicked player to -1.
  EXPECT_EQ(LastSent(Cmd(HanhDong::KetBan))->parameters.Get<int32_t>(1), 2001);
  EXPECT_EQ(Popup<Popup_ThongTinCaNhan>("Popup_TTNCCungBan"), nullptr);
  EXPECT_EQ(core::LopLuuTruChung::getInst().IDPlayerClicked, -1);

  // The same table with only the id changed to the player's own: the title switches and the avatar
  // edit button appears.
  p.Set(1, int32_t{1002});
  Receive(HanhDong::XemThongTinNguoiChoiCungBan, p);
  other = Popup<Popup_ThongTinCaNhan>("Popup_TTNCCungBan");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->lblTieude->text(), "THÔNG TIN CÁ NHÂN");
  EXPECT_TRUE(other->btnSuaAva->active_self());
}

// --- VIP ---

TEST_F(ProfileTest, VipBenefitTexts) {
  // Negative and zero do not mean the same for the two limits. For the advance, -1 is "not
  // allowed" and 0 is printed as an amount; for card exchanges, a negative number is "unlimited"
  // and 0 is "not allowed".
  EXPECT_EQ(profile::DongUngXuMax(-1), "Không được ứng!");
  EXPECT_EQ(profile::DongUngXuMax(0), "0 Xu");
  EXPECT_EQ(profile::DongSoTheDoiMax(-5), "Không giới hạn!");
  EXPECT_EQ(profile::DongSoTheDoiMax(0), "Không được đổi!");
  EXPECT_EQ(profile::DongSoTheDoiMax(3), "3 lần");
  EXPECT_EQ(profile::DongLoaiVIP("VIP 2", "Casino Việt"), "Bạn đang là VIP 2 của Casino Việt");
}

TEST_F(ProfileTest, APushedVipReplyShowsItsBenefitsAndTheHistoryRows) {
  // The portal name is a client setting and not part of the reply, so it has to be set before the
  // text is built.
  core::ClientSettings::Instance().Set("portal_name", "Casino Việt");
  ParameterTable p;
  p.Set(1, std::string("VIP 1"));
  p.Set(4, int64_t{-1});
  p.Set(6, int32_t{-1});
  p.Set(7, 2.5);
  // No request went out first, so this shows that the reply opens the panel by itself.
  Receive(HanhDong::XemThongTinVIP, p);
  auto* vip = Popup<Panel_TTVIP>("Popup_TTVIP");
  ASSERT_NE(vip, nullptr);
  EXPECT_EQ(vip->lblLoaiVIP->text(), "Bạn đang là VIP 1 của Casino Việt");
  EXPECT_EQ(vip->lblUngXuMax->text(), "Không được ứng!");
  EXPECT_EQ(vip->lblSoTheDoiMax->text(), "Không giới hạn!");
  EXPECT_EQ(vip->lblHoanPhe->text(), "2.5%");
  EXPECT_EQ(vip->lblTitle->text(), "QUYỀN LỢI VIP");

  vip->ClickXemHoanPhe();
  EXPECT_EQ(CountSent(Cmd(HanhDong::XemHoanPhe)), 1);
  EXPECT_TRUE(loading);
  // Three labels against four amounts: only complete pairs become rows, so the fourth amount is
  // dropped.
  ParameterTable history;
  history.Set(1, std::vector<std::string>{"Tuần 1", "Tuần 2", "Tuần 3"});
  history.Set(2, std::vector<int64_t>{1000, 2000, 3000, 4000});
  // The second round shows that opening the history again rebuilds the list; leftover rows would
  // give six positions and not three.
  for (int round = 0; round < 2; ++round) {
    Receive(HanhDong::XemHoanPhe, history);
    EXPECT_FALSE(loading);
    EXPECT_EQ(vip->lblTitle->text(), "LỊCH SỬ HOÀN PHẾ");
    std::vector<float> ys;
    for (auto* row : vip->ListHoanPhe->children()) {
      // Destroyed rows can still be listed as children for a while, so they are filtered out
      // before counting.
      if (!row->destroyed()) ys.push_back(row->local_position().y);
    }
    // Rows start at 83 and go down by 40: 83, 43, 3.
    EXPECT_EQ(ys, (std::vector<float>{83, 43, 3}));
    vip->ClickQuayLaiTT();
    tw.StepFrames(1);
  }
}

// --- Level-up ---

TEST_F(ProfileTest, LevelUpKindsAndTheClaimAddsAfterTheCoinsToTheBalanceThen) {
  auto& session = core::LopLuuTruChung::getInst();
  ParameterTable honour;
  // Kind 2 is a new level, with the level under key 2; kind 1, used further down, is an honour
  // with its own text. With no coins under key 3 the amount is hidden and the button says confirm
  // instead of claim.
  honour.Set(1, uint8_t{2});
  honour.Set(2, int32_t{7});
  honour.Set(3, int64_t{0});
  honour.Set(4, std::string("Xe máy"));
  Receive(HanhDong::CapNhatLevelVinhDanh, honour);
  auto* level = Popup<Panel_LevelUp>("Popup_LevelUp");
  ASSERT_NE(level, nullptr);
  // The stored notice is cleared once shown, so the notice chain does not show it a second time.
  EXPECT_FALSE(session.responseVinhDanh);
  EXPECT_TRUE(level->gohdlenlvel->active_self());
  EXPECT_FALSE(level->lblSoXu->object().active_self());
  EXPECT_EQ(level->lblNut->text(), Localize("xacnhan"));
  EXPECT_EQ(level->lblLevel->text(), platform::ui::LocalizeFormat("levelup", {"7"}));
  tw.Step(5);
  ASSERT_NE(Popup<Panel_LevelUp>("Popup_LevelUp"), nullptr);  // stays until claimed
  const int64_t before = Gold();
  level->ClickNhanThuong();
  tw.Step(4);
  EXPECT_EQ(Gold(), before);
  EXPECT_EQ(Popup<Panel_LevelUp>("Popup_LevelUp"), nullptr);

  honour.Set(1, uint8_t{1});
  honour.Set(3, int64_t{50000});
  Receive(HanhDong::CapNhatLevelVinhDanh, honour);
  level = Popup<Panel_LevelUp>("Popup_LevelUp");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->lblLevel->text(), Localize("vinhdanhnoitieng"));
  EXPECT_EQ(level->lblSoXu->text(), "+50,000 Xu");
  EXPECT_EQ(level->lblNut->text(), Localize("Nhanthuong"));
  EXPECT_FALSE(level->gohdlenlvel->active_self());
  // The balance changes between the tap and the moment the coins arrive. 100000 + 7000 + 50000 =
  // 157000; adding to a balance remembered at the tap would give 150000 and lose the winnings.
  core::UserInfor::getInst().SoTien = 100000;
  level->ClickNhanThuong();
  tw.Step(1);
  core::UserInfor::getInst().SoTien += 7000;  // won meanwhile
  tw.Step(3);
  EXPECT_EQ(Gold(), 157000);
}

// --- Login reward ---

TEST_F(ProfileTest, TheLoginRewardIsAddedTwoAndAHalfSecondsAfterTheTapThenTheChainGoesOn) {
  auto& session = core::LopLuuTruChung::getInst();
  core::UserInfor::getInst().SoTien = 1000;
  // One spin left and the wheel not yet shown are what make the notice chain ask for the wheel
  // below.
  core::UserInfor::getInst().SoLuotVQMM = 1;
  session.showVqmm = false;
  session.ThuongDangNhap(5000);
  // Taken as a baseline, so the check below counts only the entry request made by the chain.
  const int entries = CountSent(Cmd(HanhDong::VaoGame));
  lobby().HienCacThongBao();
  auto* reward = Popup<Popup_ThuongDangNhap>("Popup_NhanThuongDN");
  ASSERT_NE(reward, nullptr);
  // The wheel is asked for in the same call.
  ASSERT_EQ(CountSent(Cmd(HanhDong::VaoGame)), entries + 1);
  EXPECT_EQ(LastSent(Cmd(HanhDong::VaoGame))->parameters.Get<int32_t>(1), 10);
  EXPECT_EQ(reward->lblgold->text(), "5,000");
  EXPECT_FALSE(session.thuongDangNhap);
  // The tap hides the content at once, but the popup itself stays until the reward has been added.
  reward->ClickMask();
  EXPECT_FALSE(reward->Content->active_self());
  // The steps straddle the 2.5 seconds: at 2.4 the balance is still 1000, and at 2.6 it is 1000 +
  // 5000 = 6000.
  tw.Step(2.4);
  EXPECT_EQ(Gold(), 1000);
  ParameterTable honour;  // the next notice, waiting for the chain
  honour.Set(1, uint8_t{2});
  honour.Set(2, int32_t{3});
  // Put in place before the delay ends, because the chain goes on from there and must find a
  // notice waiting.
  session.responseVinhDanh = honour;
  tw.Step(0.2);
  EXPECT_EQ(Gold(), 6000);
  EXPECT_EQ(session.SotienthuongDangNhap, 0);
  EXPECT_EQ(Popup<Popup_ThuongDangNhap>("Popup_NhanThuongDN"), nullptr);
  EXPECT_NE(Popup<Panel_LevelUp>("Popup_LevelUp"), nullptr);
}

// --- Daily reward ---

ParameterTable Opened(bool opened, std::vector<int32_t> kinds, std::vector<int64_t> amounts,
                      std::vector<int32_t> other_kinds = {}, std::vector<int64_t> others = {}) {
  // Key 2 says granted or refused. Keys 3 and 4 are parallel arrays, a reward's kind and its
  // amount at the same index, and keys 5 and 6 are the same pair for the cards not chosen.
  ParameterTable p;
  p.Set(1, int32_t{0});
  p.Set(2, opened);
  p.Set(3, std::move(kinds));
  p.Set(4, std::move(amounts));
  p.Set(5, std::move(other_kinds));
  p.Set(6, std::move(others));
  return p;
}

TEST_F(ProfileTest, ADailyPickRevealsInOrderAndTheGoldLandsOnceAtTheButton) {
  lobby().panelMenuGame_->ClickMoThuongNgay();
  auto* daily = Popup<Popup_MoThuongNgay>("Popup_MoThuongNgay");
  ASSERT_NE(daily, nullptr);
  // Kept before the reply, because the chosen card is taken out of goItems, which drops from nine
  // entries to eight, and index 4 would then be a different card.
  auto* chosen_card = &daily->goItems[4]->object();
  daily->ClickMoThe(4);
  // Only the first tap counts. The second must not send, and all cards stop taking taps while the
  // reply is on its way.
  daily->ClickMoThe(2);
  ASSERT_EQ(CountSent(Cmd(HanhDong::MoHomQua)), 1);
  EXPECT_EQ(LastSent(Cmd(HanhDong::MoHomQua))->parameters.Get<int32_t>(1), 0);
  for (auto& card : daily->goItems) {
    EXPECT_FALSE(card->object().GetComponent<platform::ui::BoxCollider>()->enabled());
  }
  core::UserInfor::getInst().SoTien = 1000;
  Receive(HanhDong::MoHomQua,
          Opened(true, {0}, {20000}, {1, 2, 3, 0, 0, 0, 0, 0},
                 {5, 6, 7, 100, 200, 300, 400, 500}));
  EXPECT_FALSE(chosen_card->active_self());
  EXPECT_EQ(daily->goItemsTrung->object().local_position(), chosen_card->local_position());
  EXPECT_EQ(daily->lblItemsName->text(), "+20,000");
  ASSERT_EQ(daily->goItems.size(), 8u);
  // The other cards turn over one after another: at 0.55 seconds the first shows its 5 spins while
  // the second is still blank.
  tw.Step(0.55);
  EXPECT_EQ(daily->ListLblKTrung[0]->text(), "+5 lượt");
  EXPECT_EQ(daily->ListLblKTrung[1]->text(), "");
  tw.Step(2.4);
  // Kind 3 with amount 7 reads as 7 tickets. By now the reveal is done and the claim button is
  // there.
  EXPECT_EQ(daily->ListLblKTrung[2]->text(), "+7 vé");
  EXPECT_TRUE(daily->btnClaim->active_self());

  daily->ClickClaim();
  tw.Step(3.4);  // 2 s of shrinking and 1.5 s of centring
  // Just short of the 3.5 seconds the two movements take, so nothing has been added yet.
  EXPECT_EQ(Gold(), 1000);
  tw.Step(1.2);
  EXPECT_EQ(Gold(), 21000);
  // The extra second lets the popup close and would expose a second addition: the balance must
  // stay at 1000 + 20000 = 21000.
  tw.Step(1);
  EXPECT_EQ(Popup<Popup_MoThuongNgay>("Popup_MoThuongNgay"), nullptr);
  EXPECT_EQ(Gold(), 21000);
}

TEST_F(ProfileTest, DailyRewardKindsAndARefusal) {
  struct Case {
    int32_t kind;
    int64_t amount;
    int64_t gold, spins, slots, tickets;
  };
  // Each kind feeds one counter: 0 gold, 1 wheel spins, 2 slot spins, 3 lottery tickets. Kind 9 is
  // unknown; it adds nothing, yet the claim still runs to its end and the popup closes.
  const Case cases[] = {{0, 300, 300, 0, 0, 0},
                        {1, 2, 0, 2, 0, 0},
                        {2, 3, 0, 0, 3, 0},
                        {3, 4, 0, 0, 0, 4},
                        {9, 5, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto& user = core::UserInfor::getInst();
    // Zeroed each round, so that a reward landing in the wrong counter shows up and earlier rounds
    // do not carry over.
    user.SoTien = user.SoLuotVQMM = user.SoLuotSlot = user.SoVeXoSo = 0;
    lobby().panelMenuGame_->ClickMoThuongNgay();
    auto* daily = Popup<Popup_MoThuongNgay>("Popup_MoThuongNgay");
    ASSERT_NE(daily, nullptr);
    daily->ClickMoThe(0);
    Receive(HanhDong::MoHomQua, Opened(true, {c.kind}, {c.amount}));
    tw.Step(1);
    daily->ClickClaim();
    tw.Step(6);
    EXPECT_EQ(Popup<Popup_MoThuongNgay>("Popup_MoThuongNgay"), nullptr);
    EXPECT_EQ(user.SoTien, c.gold);
    EXPECT_EQ(user.SoLuotVQMM, c.spins);
    EXPECT_EQ(user.SoLuotSlot, c.slots);
    EXPECT_EQ(user.SoVeXoSo, c.tickets);
  }

  lobby().panelMenuGame_->ClickMoThuongNgay();
  auto* daily = Popup<Popup_MoThuongNgay>("Popup_MoThuongNgay");
  daily->ClickMoThe(8);
  toasts->shown.clear();
  Receive(HanhDong::MoHomQua, Opened(false, {}, {}));
  ASSERT_EQ(toasts->shown.size(), 1u);
  EXPECT_EQ(toasts->shown[0], "Bạn không được mở thưởng!");
  // A refusal removes no card, so all nine remain, and they stay locked; closing is the way out.
  EXPECT_EQ(daily->goItems.size(), 9u);
  EXPECT_FALSE(daily->goItems[0]->object().GetComponent<platform::ui::BoxCollider>()->enabled());
  daily->Close();
  tw.StepFrames(1);
  EXPECT_EQ(Popup<Popup_MoThuongNgay>("Popup_MoThuongNgay"), nullptr);
}

TEST_F(ProfileTest, ClosingBeforeTheFlightStillAddsTheGrantedRewardOnce) {
  core::UserInfor::getInst().SoTien = 0;
  lobby().panelMenuGame_->ClickMoThuongNgay();
  auto* daily = Popup<Popup_MoThuongNgay>("Popup_MoThuongNgay");
  ASSERT_NE(daily, nullptr);
  daily->ClickMoThe(1);
  Receive(HanhDong::MoHomQua, Opened(true, {0}, {800}));
  // The reward is granted by the reply, so closing without claiming must not lose it. The 6
  // seconds afterwards give any second addition time to appear: 800, not 1600.
  daily->Close();
  tw.Step(6);
  EXPECT_EQ(Gold(), 800);
}

// --- Chest ---

TEST_F(ProfileTest, GiftBoxTwoOpensTheChestAndItsThreeRewardsAreAddedAfterTheFlights) {
  auto& user = core::UserInfor::getInst();
  user.SoTien = 0;
  user.SoLuotVQMM = 0;
  lobby().panelMenuGame_->ClickMoHomThoiGian2();
  // The opened box's number is kept in the session and goes out under key 1 when the chest is
  // opened.
  EXPECT_EQ(core::LopLuuTruChung::getInst().IDHomDangMo, 2);
  auto* chest = Popup<Popup_MoRuongThuong>("Popup_MoRuongThuong");
  ASSERT_NE(chest, nullptr);
  chest->ClickMoRuong();
  ASSERT_EQ(CountSent(Cmd(HanhDong::MoHomQua)), 1);
  EXPECT_EQ(LastSent(Cmd(HanhDong::MoHomQua))->parameters.Get<int32_t>(1), 2);
  // Two gold rewards with spins between them: the gold adds up to 1000 + 500 = 1500 and the 3
  // spins go to their own counter.
  Receive(HanhDong::MoHomQua, Opened(true, {0, 1, 0}, {1000, 3, 500}));
  EXPECT_EQ(chest->lblItemsName[1]->text(), "+3 lượt");
  tw.Step(1.1);
  EXPECT_TRUE(chest->clip->raised_events().size() >= 1);
  chest->ClickClaim();
  // Nothing is added until the flights end, between 4.4 and 4.7 seconds after the tap.
  tw.Step(4.4);
  EXPECT_EQ(user.SoTien, 0);
  tw.Step(0.3);
  EXPECT_EQ(user.SoTien, 1500);
  EXPECT_EQ(user.SoLuotVQMM, 3);
  EXPECT_EQ(Popup<Popup_MoRuongThuong>("Popup_MoRuongThuong"), nullptr);

  // Refused: the toast, nothing added.
  lobby().panelMenuGame_->ClickMoHomThoiGian1();
  chest = Popup<Popup_MoRuongThuong>("Popup_MoRuongThuong");
  ASSERT_NE(chest, nullptr);
  chest->ClickMoRuong();
  toasts->shown.clear();
  Receive(HanhDong::MoHomQua, Opened(false, {}, {}));
  ASSERT_EQ(toasts->shown.size(), 1u);
  EXPECT_EQ(toasts->shown[0], "Rương chưa được mở!");
  chest->Close();
  tw.StepFrames(1);
  EXPECT_EQ(user.SoTien, 1500);
}

// --- Replies that do not add up ---

TEST_F(ProfileTest, RepliesWithMissingKeysWrongTypesOrShortArraysAreSkipped) {
  ParameterTable wrong;
  // A one-element array stands under each key from 1 to 15, so a reader expecting a number or a
  // text there finds the wrong type and not a missing key.
  for (uint8_t key = 1; key <= 15; ++key) wrong.Set(key, std::vector<int32_t>{1});
  // Granted, but with an amount that has no kind and another card's kind that has no amount, so
  // neither pair of arrays matches in length.
  ParameterTable short_arrays = Opened(true, {}, {5}, {1}, {});
  // The screens' own replies lower the indicator themselves; the others raise none.
  const std::tuple<HanhDong, ParameterTable, bool> replies[] = {
      {HanhDong::XemThongTinCaNhan, {}, true},
      {HanhDong::XemThongTinCaNhan, wrong, true},
      {HanhDong::XemThongTinNguoiChoiCungBan, {}, true},
      {HanhDong::XemThongTinNguoiChoiCungBan, wrong, true},
      {HanhDong::XemThongTinVIP, {}, true},
      {HanhDong::XemThongTinVIP, wrong, true},
      {HanhDong::XemHoanPhe, {}, true},
      {HanhDong::XemHoanPhe, wrong, true},
      {HanhDong::DoiAvar, {}, false},
      {HanhDong::DoiAvar, wrong, false},
      {HanhDong::CapNhatThongTin, wrong, false},
      {HanhDong::CapNhatLevelVinhDanh, {}, false},
      {HanhDong::CapNhatLevelVinhDanh, wrong, false},
  };
  for (const auto& [tag, p, waits] : replies) {
    SCOPED_TRACE(Cmd(tag));
    // Raises the indicator as a real request would. Otherwise it would already be down and the
    // check after the reply would prove nothing.
    if (waits) core::LoadingWaits::Instance().AwaitReply(core::WaitChannel::kGame, Cmd(tag));
    Receive(tag, p);
    EXPECT_FALSE(loading);
  }
  // Lets timers started by these replies run out before the next part begins.
  tw.Step(5);
  // The daily reward and the chest: the pick goes on, short arrays show what is there.
  lobby().panelMenuGame_->ClickMoThuongNgay();
  auto* daily = Popup<Popup_MoThuongNgay>("Popup_MoThuongNgay");
  ASSERT_NE(daily, nullptr);
  daily->ClickMoThe(3);
  Receive(HanhDong::MoHomQua, wrong);
  // Unlike a refusal, an unreadable reply unlocks the cards, so the same one can be picked again.
  EXPECT_TRUE(daily->goItems[3]->object().GetComponent<platform::ui::BoxCollider>()->enabled());
  daily->ClickMoThe(3);
  Receive(HanhDong::MoHomQua, short_arrays);
  tw.Step(4);
  EXPECT_TRUE(daily->btnClaim->active_self());
  // The claim has no complete reward to add, but it must still finish and close the popup rather
  // than leave the player stuck.
  daily->ClickClaim();
  tw.Step(6);
  EXPECT_EQ(Popup<Popup_MoThuongNgay>("Popup_MoThuongNgay"), nullptr);
}

}  // namespace
}  // namespace lobby::testing
