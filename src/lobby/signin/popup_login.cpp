/*
 * Runs the sign-in screen: account, social and guest sign-in and registration, up to the token
 * sign-in on the game server. Each way checks its input, calls BatDauDangNhap to hold the loading
 * wait and start the timeout, then gives KetNoiMaster the method that sends its request once the
 * master is connected. GuiDangNhapGameServer follows when the game server connects, using the
 * token and sign-in kind kept in LopLuuTruChung. Connection callbacks can outlive the screen, so
 * they are either static and look up the current popup through Instant, or hold a Ref that they
 * test first.
 */
#include "lobby/signin/popup_login.h"

#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/app_services.h"
#include "core/config/client_settings.h"
#include "core/config/config_cache.h"
#include "core/session/loading_waits.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/session_hooks.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/main_appilication.h"
#include "lobby/lists/panel_dsgame.h"
#include "lobby/shell/lobby_setup.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_dieu_khoan.h"
#include "lobby/shell/ref_util.h"
#include "net/connection_hooks.h"
#include "net/network_controller.h"
#include "net/network_controller_master.h"
#include "net/request_hooks.h"
#include "net/send_data.h"
#include "net/server_connection.h"
#include "net/tham_so.h"
#include "platform/audio/audio.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/json_record.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/services/sdk/device.h"
#include "platform/services/sdk/social_network.h"
#include "platform/services/storage/credential_store.h"
#include "platform/services/storage/preferences.h"
#include "platform/services/text.h"

namespace lobby {
namespace {

using detail::SetActive;
using detail::SetText;

using core::LopLuuTruChung;
using detail::PrefString;
using detail::SetPrefString;
using platform::ui::Localize;

constexpr std::string_view kTag = "PopUp_Login";
constexpr std::string_view kFallbackSupportLink = "fb-messenger://user-thread/4";

// A field that is not wired up reads as empty, so the callers' checks for empty input cover it as
// well.
std::string Value(const platform::engine::Ref<platform::ui::InputField>& field) {
  return field ? field->value() : std::string();
}

void SetValue(const platform::engine::Ref<platform::ui::InputField>& field, std::string value) {
  if (field) field->set_value(std::move(value));
}

// The answer of a sum check; nullopt when it is empty or not a 32-bit integer.
std::optional<int32_t> Answer(const platform::engine::Ref<platform::ui::InputField>& field) {
  // Callers compare the returned optional directly with the expected sum. An empty optional equals
  // no number, so a blank or unreadable answer counts as wrong without a separate test.
  int32_t value = 0;
  if (!platform::services::ParseInt32(Value(field), value)) return std::nullopt;
  return value;
}

// SumText(4, 20) gives "4 + 20 =". The order changes only the text, never the sum.
std::string SumText(int32_t first, int32_t second) {
  return std::to_string(first) + " + " + std::to_string(second) + " =";
}

// Without a device hook the callers get a default-constructed record and carry on.
net::DeviceInfo Device() {
  const auto& device = net::RequestHooks::Current().device;
  return device ? device() : net::DeviceInfo{};
}

// Over the carrier's data network or a local network: the connections' hook, else the device
// facts (reachable when there are none).
bool InternetReachable() {
  if (const auto& reachable = net::ConnectionHooks::Current().internet_reachable)
    return reachable();
  const auto& device = core::AppServices::Instance().device_info;
  return !device ||
         device->Reachability() != platform::services::NetworkReachability::kNotReachable;
}

// The pointer is borrowed from AppServices and is null when no social network is set, so callers
// test it each time.
platform::services::SocialNetwork* Social() {
  return core::AppServices::Instance().social_network.get();
}

}  // namespace

// One record per AppContext, shared by successive sign-in screens. It outlives a single popup,
// which is what lets the static callbacks work after the screen is gone.
PopUp_Login::Statics& PopUp_Login::statics() { return core::AppContext::Current().Get<Statics>(); }

// Wraps a method for a callback that may run late. The Ref is tested at call time, so a connection
// that succeeds after the popup was destroyed does nothing.
std::function<void()> PopUp_Login::Self(void (PopUp_Login::*method)()) {
  Ref<PopUp_Login> self(this);
  return [self, method] {
    if (PopUp_Login* popup = self.get()) (popup->*method)();
  };
}

// --- Creation ---

void PopUp_Login::Awake() {
  Statics& s = statics();
  // From here on, the static callbacks reach this screen through Instant.
  s.Instant = this;

  if (auto* social = Social()) {
    // The network is initialized once; a later sign-in screen finds it ready and only reports the
    // activation. On the first one, activation waits for the init callback.
    if (social->IsInitialized()) {
      social->ActivateApp();
    } else {
      // The visibility callback holds the world, not the popup, so it keeps pausing and resuming
      // game time after this screen has closed.
      platform::engine::World* world = &this->world();
      social->Init(
          [] {
            if (auto* sdk = Social()) sdk->ActivateApp();
          },
          [world](bool shown) { world->clock().set_time_scale(shown ? 1.0 : 0.0); });
    }
  }

  versionConfig = PrefString(LopLuuTruChung::kVersionConfigKey, "");

  // Must come before ApplyButtonRule below, which switches the buttons held in Statics, not this
  // popup's fields.
  s.btnDangNhapFB = nutDangNhapFB;
  s.btnChatFB = nutChatFB;
  SetValue(inputSDT, "");

  const std::string cached = core::ConfigCache::Current().text();
  // Without a cached configuration only the chat button is hidden; the social button keeps its
  // present state. An unreadable cache passes null to ApplyButtonRule, which hides both.
  if (cached.empty()) {
    SetActive(nutChatFB, false);
  } else {
    auto config = platform::services::ReadJson<core::ClientConfig>(cached);
    if (!config)
      platform::LogWarning(kTag, "cached configuration unreadable: " + config.error().message);
    ApplyButtonRule(config ? &config.value() : nullptr);
  }

  if (const auto& clear = net::ConnectionHooks::Current().clear_web_cache) clear();

  SetActive(panelPolicy, false);
  if (togDieuKhoanDangKy) togDieuKhoanDangKy->set_value(true);

  SetText(lblVersion, platform::ui::LocalizeFormat("versionlogin", {Localize("Version")}));

  // Read before any button can be pressed: all master requests send this id, and the guest sign-in
  // compares it with the one saved under "stardev".
  s._deviceId = Device().unique_id;

  SetActive(DangKy, false);
  SetActive(Login, false);
  SetActive(SanhOb, true);

  LopLuuTruChung& session = LopLuuTruChung::getInst();
  session.Logged = false;
  // Screen 0 is the value ThoatGame tests before it lets the player leave.
  session.setCurScreen(0);

  // With nothing saved yet, the toggle keeps the state it was built with; any saved text other
  // than "true" turns it off.
  const std::string remember = PrefString("StatusCheckPass", "");
  if (!remember.empty() && checkNhoMatKhau) checkNhoMatKhau->set_value(remember == "true");

  auto* prefs = detail::Prefs();
  platform::audio::Audio::Of(world()).set_listener_volume(prefs ? prefs->GetFloat("AmThanh", 1)
                                                                : 1.0f);
  // Writes the default only on a first run, so a player's own choice is kept.
  if (PrefString("Nhacnen", "").empty()) SetPrefString("Nhacnen", "true");

  // The language is reset on each entry to this screen, and the matching number goes out with the
  // account and token sign-ins.
  platform::ui::Localization::Instance().SetLanguage(platform::ui::Language::kVietnamese);
  core::UserInfor::getInst().NgonNgu = 0;

  // The remembered password lives in the credential store only.
  if (auto* store = detail::Credentials()) SetValue(sPassword, store->Get("Pass").value_or(""));
  SetValue(sUserName, PrefString("Username", ""));
  // An empty user name shows the hint instead of a value that would be sent as typed.
  if (sUserName) sUserName->default_text = Localize("Tendangnhap");

  // Clears what a previous session may have left: a forced rename, the current game and the event.
  session.BatBuocDoiTen = false;
  session.GameIDCurrent = core::EnumGameId::Lobby;
  session.SetSuKien(std::nullopt);

  if (auto* game = net::NetworkController::Instance()) {
    game->onConnectFailCallBack = &PopUp_Login::KetNoiThatBai;
  }
}

void PopUp_Login::Start() {
  // Only the first sign-in screen of the run subscribes (later ones find the handler in place).
  const auto* app = core::Main_Appilication::getInst();
  if (app && !app->startgame) return;
  if (auto& links = LobbyServices::Instance().deep_links) {
    // The handler calls a static method and captures no popup, so one subscription serves every
    // later sign-in screen.
    links->SetHandler([](const std::string& link) { PopUp_Login::NhanDynamicLink(link); });
  }
}

void PopUp_Login::OnDisable() {
  world().resources().UnloadUnused();
  // Marks the first sign-in screen as past: Start returns early from now on and does not subscribe
  // again.
  if (auto* app = core::Main_Appilication::getInst()) app->startgame = false;
}

void PopUp_Login::OnDestroy() {
  // A popup destroyed in the middle of an attempt gives up its loading wait, which its own timer
  // can no longer end.
  core::LoadingWaits::Instance().Release(core::kSignInWait);
  Statics& s = statics();
  // Clears the pointer only if it is still ours. When the next screen's Awake runs before this
  // destructor step, Instant already names the new popup and must stay.
  if (s.Instant.get() == nullptr || s.Instant.get() == this) s.Instant.reset();
}

// --- Configuration ---

void PopUp_Login::ApplyButtonRule(const core::ClientConfig* config) {
  const Statics& s = statics();
  // A configuration without the BattatKhoiDongGame block counts like none at all: both buttons go,
  // even if a support page is set. With the block, the social button follows its switch and the
  // chat button needs a support page.
  if (config && config->BattatKhoiDongGame) {
    SetActive(s.btnDangNhapFB, config->BattatKhoiDongGame->BatTatFacebook);
    SetActive(s.btnChatFB, !config->SupportPageId(Panel_Controller::KiemTraDieuKien()).empty());
  } else {
    SetActive(s.btnDangNhapFB, false);
    SetActive(s.btnChatFB, false);
  }
}

// Repeats the rule with the session's configuration, replacing the result Awake took from the
// cached text.
void PopUp_Login::ThietLapLaiConfig() { ApplyButtonRule(&LopLuuTruChung::getInst().clientConfig); }

void PopUp_Login::MoMessengerHoTro() {
  const auto& config = LopLuuTruChung::getInst().clientConfig;
  core::AppServices::OpenUrl(core::SupportChatLink(
      config.SupportPageId(Panel_Controller::KiemTraDieuKien()), kFallbackSupportLink));
}

// --- Network test and the master ---

void PopUp_Login::KiemTraMang(void (PopUp_Login::*road)()) {
  // A reachable network runs `road` at once, within this call. Otherwise the box's OK button
  // repeats the whole test with the same `road`, so the player can retry until the network is back
  // and then continues with the sign-in chosen at first.
  if (InternetReachable()) {
    (this->*road)();
    return;
  }
  detail::HideLoading();
  core::MessageBoxRequest box;
  box.title = Localize("nhacnho");
  box.show_close = true;
  box.ok_label = Localize("ketnoilai");
  Ref<PopUp_Login> self(this);
  box.on_ok = [self, road] {
    if (PopUp_Login* popup = self.get()) popup->KiemTraMang(road);
  };
  // The saved "sdtHoTroMoi" decides what Cancel does: when empty it just closes the box, otherwise
  // it opens the support chat.
  if (PrefString("sdtHoTroMoi", "").empty()) {
    box.text = Localize("batketnoimang");
    box.cancel_label = Localize("donglai");
  } else {
    box.text = Localize("batketnoimangcomes");
    box.cancel_label = "Liên hệ";
    box.on_cancel = [] { PopUp_Login::MoMessengerHoTro(); };
  }
  detail::ShowBox(std::move(box));
}

void PopUp_Login::KiemTraMangDangNhap() { KiemTraMang(&PopUp_Login::doLogin); }
void PopUp_Login::KiemTraMangDangNhapFacebook() { KiemTraMang(&PopUp_Login::DangNhapFacebook); }
void PopUp_Login::KiemTraMangDangNhapKhach() { KiemTraMang(&PopUp_Login::DangNhapKhach); }

// `send` is run at once on a live master connection, or stored and run on connecting. Callers
// start the attempt's timer first, since the request can already be out when this returns.
void PopUp_Login::KetNoiMaster(void (PopUp_Login::*send)()) {
  if (auto* game = net::NetworkController::Instance()) {
    // Set before the master is contacted, so the token sign-in is in place whenever the game
    // server connects.
    game->onConnectCallBack = &PopUp_Login::GuiDangNhapGameServer;
    game->onConnectFailCallBack = &PopUp_Login::KetNoiThatBai;
  } else {
    platform::LogWarning(kTag, "no game-server connection");
  }
  auto* master = net::NetworkControllerMaster::Instance();
  if (!master) {
    platform::LogWarning(kTag, "no master connection; nothing sent");
    detail::HideLoading();
    return;
  }
  if (master->IsConnected()) {
    (this->*send)();
    return;
  }
  master->chooseServer();
  // Both callbacks are set before the connection starts, so a quick result finds them. The stored
  // `send` also serves ThuKetNoiLai, which repeats the connection without knowing which sign-in
  // was chosen.
  master->onConnectCallBack = Self(send);
  master->onConnectFailCallBack = &PopUp_Login::KetNoiThatBai;
  master->KetNoiMaster();
}

// Shared by the master and the game connection. It is static and its buttons call static methods,
// so the box still works if the popup has gone.
void PopUp_Login::KetNoiThatBai() {
  detail::HideLoading();
  core::MessageBoxRequest box;
  box.text = Localize("khongketnoiduoc");
  box.title = Localize("nhacnho");
  box.show_close = true;
  box.ok_label = Localize("xacnhan");
  box.on_ok = &PopUp_Login::ThuKetNoiLai;
  box.cancel_label = Localize("THOATRA");
  box.on_cancel = &PopUp_Login::ThoatUngDung;
  detail::ShowBox(std::move(box));
}

void PopUp_Login::ThuKetNoiLai() {
  // Try the master again while its on-connected call still waits for a success; otherwise the
  // sign-in screen is back as it was, and the player signs in again from it.
  auto* master = net::NetworkControllerMaster::Instance();
  if (!master || master->IsConnected() || !master->onConnectCallBack) return;
  // The failed attempt's wait may be over by now, so a new one with a full timeout starts before
  // the master is tried again. Without a popup the connection is still retried, only untimed.
  if (PopUp_Login* popup = Instant()) popup->BatDauDangNhap();
  master->KetNoiMaster();
}

double PopUp_Login::SignInTimeoutSeconds() {
  const std::string text = core::ClientSettings::Instance().Get("sign_in_timeout_seconds");
  int64_t seconds = 0;
  // Only a whole number above zero is taken from the settings. "45" gives 45 seconds; an empty
  // text, "0", "-5" or "abc" falls back to kSignInTimeoutSeconds.
  if (!text.empty() && platform::services::ParseInt64(text, seconds) && seconds > 0) {
    return static_cast<double>(seconds);
  }
  return kSignInTimeoutSeconds;
}

// Begins an attempt, or restarts its clock on a retry. The earlier timer has to be stopped: with a
// 30-second timeout, an attempt begun at second 0 and repeated at second 20 would otherwise be
// ended at 30 by the old timer, which would find the wait held again by the new attempt.
void PopUp_Login::BatDauDangNhap() {
  core::LoadingWaits::Instance().Hold(core::kSignInWait);
  sign_in_timer_.Stop();
  sign_in_timer_ = StartRoutine(ChoDangNhap());
}

platform::engine::Routine PopUp_Login::ChoDangNhap() {
  // Frame time, unscaled: a hidden game (time scale 0) still ends a stuck attempt.
  const double until = world().clock().unscaled_time() + SignInTimeoutSeconds();
  // The small tolerance lets the wait end on the intended frame when summed frame times land a
  // rounding error below the deadline.
  co_await platform::engine::WaitUntil(
      [this, until] { return world().clock().unscaled_time() >= until - 1e-6; });
  // Any box, a failed reply or the scene change ended the attempt before.
  if (core::LoadingWaits::Instance().holds(core::kSignInWait)) HetGioDangNhap();
}

void PopUp_Login::HetGioDangNhap() {
  platform::LogWarning(kTag, "sign-in attempt timed out");
  // The attempt is given up whole: both connections are dropped, so that an answer coming after
  // the box (a late master reply, a late token sign-in) cannot sign in under it. The next
  // attempt connects again.
  if (auto* game = net::NetworkController::Instance()) {
    game->onConnectCallBack = nullptr;
    game->SetForceDisconnect(true);
    game->DropPeer();
  }
  if (auto* master = net::NetworkControllerMaster::Instance()) {
    // With this callback cleared, ThuKetNoiLai returns early as well, so an older connection box
    // cannot revive the abandoned attempt.
    master->onConnectCallBack = nullptr;
    master->DropPeer();
  }
  detail::ShowBox(
      core::MakeMessageBox(Localize("dangnhapquathoigian"), "thongbao", "Donglai", "xacnhan"));
}

void PopUp_Login::ThoatUngDung() {
  // Static, so it has no popup to ask for the world and does nothing when there is none.
  if (auto* world = platform::engine::World::CurrentOrNull()) world->application().Quit();
}

// --- Account sign-in ---

void PopUp_Login::onDangNhapClick() { KiemTraMangDangNhap(); }

void PopUp_Login::doLogin() {
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  // The token of an earlier sign-in is dropped before the kind changes, so the two never describe
  // different accounts.
  session.LoginToken.clear();
  session.kieuDangNhap = core::KieuDangNhap::TaiKhoan;
  // Trimming serves this test only. A name of two spaces is refused, while " an " passes and is
  // later sent with its spaces.
  if (platform::services::TrimWhitespace(Value(sUserName)).empty() ||
      platform::services::TrimWhitespace(Value(sPassword)).empty()) {
    detail::ToastText("Tài khoản và mật khẩu không được để trống!", 1);
    return;
  }
  BatDauDangNhap();
  KetNoiMaster(&PopUp_Login::GuiDangNhapTaiKhoan);
}

// Runs once the master is connected and reads the fields then, so an edit made while connecting is
// what gets sent and remembered.
void PopUp_Login::GuiDangNhapTaiKhoan() {
  const std::string user = Value(sUserName);
  const std::string password = Value(sPassword);
  auto* store = detail::Credentials();
  // Both branches write the flag that Awake uses to restore the toggle. Unticking also deletes the
  // stored password, so none is filled in next time.
  if (checkNhoMatKhau && checkNhoMatKhau->value()) {
    if (store && !store->Set("Pass", password)) {
      platform::LogWarning(kTag, "the password could not be remembered");
    }
    SetPrefString("StatusCheckPass", "true");
  } else {
    if (store) store->Delete("Pass");
    SetPrefString("StatusCheckPass", "false");
  }
  // The user name is kept whatever the toggle says; only the password depends on it.
  SetPrefString("Username", user);
  // The wait for the reply is registered before the request goes out, so a fast answer cannot come
  // ahead of it. The other senders keep the same order.
  detail::AwaitMasterReply(net::HanhDongMasterServer::DangNhap);
  net::SendData::MLoginTaiKhoanMaster(user, password, core::UserInfor::getInst().NgonNgu,
                                      versionConfig, statics()._deviceId);
}

// --- Social sign-in ---

void PopUp_Login::DangNhapFacebook() {
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  session.kieuDangNhap = core::KieuDangNhap::Facebook;
  session.LoginToken.clear();
  auto* social = Social();
  if (!social) {
    platform::LogWarning(kTag, "no social network");
    detail::ToastText(Localize("dangnhapmxhkhongco"), 2);
    return;
  }
  // Without a social session the network's own dialog comes first. No loading wait or timeout runs
  // while it is open, so the player can take any time; the attempt starts in
  // KetQuaDangNhapFacebook.
  if (!social->IsLoggedIn()) {
    Ref<PopUp_Login> self(this);
    social->LogInWithReadPermissions(
        {"public_profile", "email"}, [self](const platform::services::SocialLoginResult& result) {
          // A sign-in the platform cannot give (the desktop has none) says so; a cancel does not.
          if (!result.cancelled && !result.error.empty()) {
            platform::LogWarning(kTag, "social sign-in failed: " + result.error);
            detail::ToastText(Localize("dangnhapmxhkhongco"), 2);
          }
          // Called for every outcome, including a cancel; the method itself checks whether the
          // player is now signed in.
          if (PopUp_Login* popup = self.get()) popup->KetQuaDangNhapFacebook();
        });
    return;
  }
  BatDauDangNhap();
  KetNoiMaster(&PopUp_Login::GuiTokenFacebook);
}

void PopUp_Login::KetQuaDangNhapFacebook() {
  auto* social = Social();
  if (!social || !social->IsLoggedIn()) return;  // refused or cancelled: nothing on screen
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  // Token and kind are set again because another way of signing in could have changed them while
  // the dialog was open.
  session.LoginToken.clear();
  session.kieuDangNhap = core::KieuDangNhap::Facebook;
  BatDauDangNhap();
  KetNoiMaster(&PopUp_Login::GuiTokenFacebook);
}

void PopUp_Login::GuiTokenFacebook() {
  auto* social = Social();
  // The token is fetched at the moment of sending, not when the button was pressed, as the session
  // may have ended while the master was connecting.
  auto token = social ? social->CurrentAccessToken() : std::nullopt;
  if (!token) {
    platform::LogWarning(kTag, "no access token; social sign-in not sent");
    detail::ShowBox(
        core::MakeMessageBox(Localize("dangnhapthatbai"), "thongbao", "Donglai", "xacnhan"));
    return;
  }
  detail::AwaitMasterReply(net::HanhDongMasterServer::DangNhap);
  net::SendData::MLoginFacebookMaster(token->user_id, token->token, versionConfig,
                                      statics()._deviceId);
}

// --- Guest sign-in ---

void PopUp_Login::VeTongGuest(bool small_first) {
  // The two numbers are kept in members because TraLoiXacNhan checks the answer against them
  // later; each new draw makes the former sum invalid.
  soNhoKhach = core::Tool::TuyChon(kSmallMin, kSmallEnd);
  soLonKhach = core::Tool::TuyChon(kLargeMin, kLargeEnd);
  SetText(lblPheptinhguest,
          small_first ? SumText(soNhoKhach, soLonKhach) : SumText(soLonKhach, soNhoKhach));
}

void PopUp_Login::CliCkLoginGuest() {
  const std::string& device = statics()._deviceId;
  const std::string passed = PrefString("stardev", "");
  // A device that has passed the sum once skips it. The test for an empty value matters: with
  // nothing saved and an empty device id the two would be equal, and the question would never be
  // asked.
  if (!passed.empty() && passed == device) {
    KiemTraMangDangNhapKhach();
    return;
  }
  VeTongGuest(/*small_first=*/false);
  // The popup is reused, so an error message and an answer from an earlier opening are cleared
  // before it shows.
  if (lblthongbaoGuest) lblthongbaoGuest->object().SetActive(false);
  SetValue(InputXacThucGuest, "");
  SetActive(xacThucLoginGuest, true);
}

void PopUp_Login::TraLoiXacNhan() {
  // For "20 + 4 =" only 24 passes. A wrong or blank answer shows the message and draws a new sum,
  // smaller number first, so the old one cannot be tried repeatedly.
  if (Answer(InputXacThucGuest) == soNhoKhach + soLonKhach) {
    SetActive(xacThucLoginGuest, false);
    // Saved before the network test, so a failed connection does not bring the question back on
    // the next try.
    SetPrefString("stardev", statics()._deviceId);
    KiemTraMangDangNhapKhach();
    return;
  }
  if (lblthongbaoGuest) lblthongbaoGuest->object().SetActive(true);
  VeTongGuest(/*small_first=*/true);
}

void PopUp_Login::CloseXacThuc() { SetActive(xacThucLoginGuest, false); }

void PopUp_Login::DangNhapKhach() {
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  session.kieuDangNhap = core::KieuDangNhap::Guest;
  session.LoginToken.clear();
  BatDauDangNhap();
  KetNoiMaster(&PopUp_Login::GuiDangNhapKhach);
}

void PopUp_Login::GuiDangNhapKhach() {
  detail::AwaitMasterReply(net::HanhDongMasterServer::DangNhap);
  // A guest types nothing: the device id is the only thing in the request that tells one guest
  // from another.
  net::SendData::MLoginGuestMaster(versionConfig, statics()._deviceId);
}

// --- Registration ---

void PopUp_Login::VeTongDangKy(bool small_first) {
  // Registration has its own pair of numbers, so drawing a sum here leaves an open guest question
  // valid.
  soNhoDangKy = core::Tool::TuyChon(kSmallMin, kSmallEnd);
  soLonDangKy = core::Tool::TuyChon(kLargeMin, kLargeEnd);
  SetText(lblPhepToan,
          small_first ? SumText(soNhoDangKy, soLonDangKy) : SumText(soLonDangKy, soNhoDangKy));
}

void PopUp_Login::ClickButonDangKy() {
  SetActive(panelNut, false);
  SetActive(Login, false);
  SetActive(DangKy, true);
  // A new sum is drawn on every opening, larger number first.
  VeTongDangKy(/*small_first=*/false);
}

void PopUp_Login::onDangKiClick() {
  // A missing toggle counts as not accepted, so registration stops here.
  if (!togDieuKhoanDangKy || !togDieuKhoanDangKy->value()) {
    detail::ToastText(Localize("Chuadongydieukhoan"), 1);
    return;
  }
  // The sum comes before the form check. Only a wrong sum is redrawn; after a form error the
  // player corrects the field and the same answer still holds.
  if (Answer(InputXacNhan) != soNhoDangKy + soLonDangKy) {
    detail::ToastText(Localize("thongbaoxacthuc"), 1);
    VeTongDangKy(/*small_first=*/true);
    return;
  }
  if (!KiemTraFormDangKy()) return;
  // A registered player continues as an account player, and the token sign-in sends this kind.
  LopLuuTruChung::getInst().kieuDangNhap = core::KieuDangNhap::TaiKhoan;
  BatDauDangNhap();
  KetNoiMaster(&PopUp_Login::GuiDangKy);
}

bool PopUp_Login::KiemTraFormDangKy() {
  const std::string user = Value(sUserNameDK);
  const std::string password = Value(sPasswordDK);
  // The checks stop at the first failure, so one problem is reported at a time. The password's
  // format is judged before the name's, and the two comparisons come last, on values already well
  // formed.
  if (!core::Tool_Format::DinhDangMatKhau(password)) return false;
  if (!core::Tool_Format::DinhDangTenTaiKhoan(user)) return false;
  if (Value(sPasswordDK2) != password) {
    detail::ToastText(Localize("PASSWORD_KHONG_GIONG_NHAU"), 1);
    return false;
  }
  if (password == user) {
    detail::ToastText(Localize("passtrunguser"), 1);
    return false;
  }
  return true;
}

void PopUp_Login::GuiDangKy() {
  using K = net::ThamSoDangKy;
  Statics& s = statics();
  // Name and password are copied to Statics, so they stay available after this popup and its
  // fields are gone.
  s.ten = Value(sUserNameDK);
  s.pass = Value(sPasswordDK);
  const net::DeviceInfo device = Device();
  platform::messaging::ParameterTable table;
  // Each key enters the table as its one-byte number, so the table depends on the values of
  // ThamSoDangKy, not on the order of these calls.
  auto put = [&table](K key, auto value) {
    table.Set(static_cast<uint8_t>(key), std::move(value));
  };
  put(K::TenDangNhap, s.ten);
  put(K::MatKhau, s.pass);
  put(K::IDMay, s._deviceId);
  put(K::HeDieuHanh, static_cast<uint8_t>(LopLuuTruChung::getInst().hedieuhanh));
  put(K::DongMay, device.model);
  put(K::CPID, Localize("CPID"));
  put(K::PhienBanClient, Localize("Version"));
  put(K::SDT, Value(inputSDT));
  put(K::DeviceModel, device.model);
  put(K::DeviceName, device.name);
  put(K::OSInfo, device.os_info);
  put(K::AppID, Localize("AppID"));
  // No field is read for the e-mail; the key is still sent, with an empty text.
  put(K::Email, std::string());
  detail::AwaitMasterReply(net::HanhDongMasterServer::DangKy);
  net::SendData::MRegister(std::move(table));
}

// --- The token sign-in ---

void PopUp_Login::GuiDangNhapGameServer() {
  // Runs when the game server connects, possibly after the popup has gone. The token, kind and
  // device id therefore come from shared state, and the version falls back to the saved preference
  // that Awake also reads.
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  core::Tool::LogEventWithParame("LOGIN", "Type", core::ToString(session.kieuDangNhap));
  PopUp_Login* popup = Instant();
  const std::string version =
      popup ? popup->versionConfig : PrefString(LopLuuTruChung::kVersionConfigKey, "");
  detail::AwaitReply(net::HanhDong::DangNhap);
  net::SendData::MLoginTaiKhoan(session.LoginToken, session.kieuDangNhap,
                                core::UserInfor::getInst().NgonNgu, version, statics()._deviceId);
}

// --- Views ---

void PopUp_Login::ClickDangNhap() {
  SetActive(DangKy, false);
  SetActive(Login, true);
}

void PopUp_Login::btnBackClick() { ClickDangNhap(); }

// Differs from ClickDangNhap in also closing panelNut.
void PopUp_Login::ClickBoQuaDK() {
  SetActive(DangKy, false);
  SetActive(Login, true);
  SetActive(panelNut, false);
}

void PopUp_Login::ClickCloseAll() {
  SetActive(DangKy, false);
  SetActive(Login, false);
}

void PopUp_Login::OpenNutTongHop() { SetActive(panelNut, true); }
void PopUp_Login::CloseNutTongHop() { SetActive(panelNut, false); }
void PopUp_Login::ClickMoPolicy() { SetActive(panelPolicy, true); }
void PopUp_Login::ClickDongPolicy() { SetActive(panelPolicy, false); }

void PopUp_Login::ClickDieuKhoan() {
  core::Tool::TaoDoiTuong(Panel_DieuKhoan::kTemplate, &object(), {}, {});
}

void PopUp_Login::clickCancel() { world().application().Quit(); }

void PopUp_Login::ThoatGame() {
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  // Leaves only while the current screen is 0, the value Awake sets for sign-in.
  if (session.getCurScreen() == 0) session.ThoatGame();
}

// --- Deep link ---

void PopUp_Login::NhanDynamicLink(const std::string& link) {
  // Outside the sign-in scene a link only leads back to it: the game connection is dropped, the
  // scene changes and the link is not kept, so its game number is not read on this path.
  if (detail::LoadedScene() != net::kSceneLogin) {
    if (auto* game = net::NetworkController::Instance()) {
      game->SetForceDisconnect(true);
      if (game->IsConnected()) game->Disconnect();
    }
    detail::ChangeScene(std::string(net::kSceneLogin));
    detail::StopMusic();
    LopLuuTruChung::getInst().Logged = false;
    return;
  }
  // The link is cut at each slash and only its last two parts count. "x/y/1/7" gives marker 1 and
  // game 7; a link without a slash has one part and is ignored. The parts are views into `link`,
  // so they must not be kept after this call.
  std::vector<std::string_view> segments;
  std::string_view rest = link;
  for (size_t slash; (slash = rest.find('/')) != std::string_view::npos;) {
    segments.push_back(rest.substr(0, slash));
    rest.remove_prefix(slash + 1);
  }
  segments.push_back(rest);
  if (segments.size() < 2) return;
  int64_t marker = 0;
  int64_t game = 0;
  if (!platform::services::ParseInt64(segments[segments.size() - 2], marker) ||
      !platform::services::ParseInt64(segments.back(), game) || marker != 1) {
    return;
  }
  // The whole number names the game: a value the lobby does not offer is refused, not cut down to
  // a byte that may name another game.
  auto id = core::EnumFromValue<core::EnumGameId>(game);
  if (!id || !Panel_DSGame::LobbyOffers(*id)) {
    platform::LogWarning(kTag, "deep link to a game the lobby does not offer: " + link);
    return;
  }
  // Stored before the sign-in starts, so the choice is in the session by then. It also stays there
  // when no popup exists.
  LopLuuTruChung::getInst().GameIDDynamicLink = *id;
  // A link signs in as a guest, by the same route as the button, so a device that has not passed
  // the sum is still asked first.
  if (PopUp_Login* popup = Instant()) popup->CliCkLoginGuest();
}

}  // namespace lobby
