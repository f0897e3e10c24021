/*
 * Routes the master server's replies: parse drops foreign operation codes, reads the tag under key
 * 0 and calls one of three handlers. A successful sign-in stores the game server's address,
 * application id and token in the session and then starts the game connection. A successful
 * registration sends a sign-in request, so its answer comes back through the same parse. Failures
 * on the way to a connection end the attempt through the shared sign-in helpers, so the player is
 * not left waiting.
 */
#include "net/dispatch/parser_data_receive_master.h"

#include <string>

#include "core/app_services.h"
#include "core/session/loading_waits.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/network_controller.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/services/storage/credential_store.h"
#include "platform/services/storage/preferences.h"

namespace net {
namespace {

using core::LopLuuTruChung;
using detail::Read;
using detail::Skipped;
using platform::ui::Localize;

// Replies and events carry the same code; anything else is ignored before its parameters are read.
constexpr uint8_t kCustomCode = 200;
// Adds the master base so that log lines and read errors don't mix with the game server's tags.
// The switch in parse compares the raw tag, without the base.
constexpr int32_t Tag(HanhDongMasterServer tag) {
  return detail::kMasterTagBase + static_cast<int32_t>(tag);
}

// Keys of the master's sign-in reply.
enum class ThamSoDangNhapMasterServer : uint8_t {
  ServerAddress = 1,
  ServerPort = 2,
  ServerAppId = 3,
  Token = 4,
  // Read only for result 4; the four keys above it are read only for result 0.
  ThongBaoKhoaNick = 5,
};

enum class PhanHoiDangKy : uint8_t {
  Ok = 0,
  TenDangNhapDaTonTai = 1,
  SoTaiKhoanTrenMotThietBiVuotQuaGioiHan = 2,
};

// Sign-in, by the result byte.
void DangNhap(const OperationResponse& r) {
  using K = ThamSoDangNhapMasterServer;
  constexpr int32_t kTag = Tag(HanhDongMasterServer::DangNhap);
  const auto& p = r.parameters;
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  switch (detail::ResultByte(r)) {
    case 0: {
      // The wait goes on: the game server's connection and the token sign-in follow.
      const auto host = Read<std::string>(p, static_cast<uint8_t>(K::ServerAddress), kTag);
      const auto port = Read<int32_t>(p, static_cast<uint8_t>(K::ServerPort), kTag);
      const auto app = Read<std::string>(p, static_cast<uint8_t>(K::ServerAppId), kTag);
      const auto token = Read<std::string>(p, static_cast<uint8_t>(K::Token), kTag);
      // The connection needs all four, and the check comes before any session write, so a partial
      // reply leaves the stored address and token as they were.
      if (!host || !port || !app || !token) {
        detail::SignInFailed({});  // nothing to connect to
        return;
      }
      // Reading the port at 32 bits lets this test catch values a 16-bit port would wrap: 65535
      // passes, while 0 and 65536 end the attempt.
      if (host->empty() || *port < 1 || *port > 65535) {
        Skipped(kTag, "invalid game-server address");
        detail::SignInFailed({});
        return;
      }
      // Joined as host:port, so "h" and 5000 give "h:5000". The three session fields are set
      // before the connection starts.
      session.GameServerAddress = *host + ":" + std::to_string(*port);
      session.GameServerAppId = *app;
      session.LoginToken = *token;
      if (NetworkController* game = NetworkController::Instance()) {
        // The forced-disconnect flag is cleared before the connect call, so the new connection
        // does not begin with it set.
        game->SetForceDisconnect(false);
        game->KetNoiGameServer();  // its connection leads to the token sign-in
      } else {
        Skipped(kTag, "no game-server connection");
        detail::SignInFailed({});
      }
      return;
    }
    // Both results get the same handling, so the player is not told which of the two occurred.
    case 1:
    case 2:
      session.SaiTenTKMK();  // hides the loading indicator too
      return;
    case 4:
      // Shows the server's own text for the refusal; when key 5 is missing an empty text is passed
      // on.
      detail::SignInFailed(
          Read<std::string>(p, static_cast<uint8_t>(K::ThongBaoKhoaNick), kTag).value_or(""));
      return;
    default:
      // No other answer follows: the attempt ends with our own text.
      Skipped(kTag, "unknown sign-in result " + std::to_string(detail::ResultByte(r)));
      detail::SignInFailed({});
      return;
  }
}

// Registration, by the result byte: a new account signs in at once.
void DangKy(const OperationResponse& r) {
  constexpr int32_t kTag = Tag(HanhDongMasterServer::DangKy);
  // The enum has a fixed byte type, so an unlisted value survives the cast and lands in the
  // default branch.
  const auto result = static_cast<PhanHoiDangKy>(detail::ResultByte(r));
  // A new account signs in at once, under the same attempt; every other answer ends it.
  if (result != PhanHoiDangKy::Ok) detail::HideLoading();
  switch (result) {
    case PhanHoiDangKy::Ok: {
      const auto& hook = DispatchTargets::Current().login_form;
      // The registration reply is not read for a name or password; they come from the form. With
      // no form hook there is nothing to sign in with.
      if (!hook) {
        Skipped(kTag, "no sign-in form");
        detail::SignInFailed({});
        return;
      }
      // Taken once, so the request and the stored credentials use the same name and password even
      // if the form's fields change.
      const LoginForm form = hook();
      detail::ToastText(Localize("TXT_DKTC") + form.user);
      const auto kind = LopLuuTruChung::getInst().kieuDangNhap;
      core::Tool::LogEventWithParame("LOGIN", "Type", core::ToString(kind));
      const auto& services = core::AppServices::Instance();
      // With no preferences service the version is sent as an empty string, and sign-in still goes
      // ahead.
      const std::string version = services.preferences ? services.preferences->GetString(
                                                             LopLuuTruChung::kVersionConfigKey, "")
                                                       : std::string();
      // The wait is pointed at the sign-in reply before the request is sent, so the indicator
      // stays up from registration into sign-in.
      core::LoadingWaits::Instance().AwaitReply(
          core::WaitChannel::kMaster, static_cast<int32_t>(HanhDongMasterServer::DangNhap));
      SendData::MLoginTaiKhoanMaster(form.user, form.password, core::UserInfor::getInst().NgonNgu,
                                     version, form.device_id);
      // The request is already out, so a failure to store either value is only logged. The name
      // goes to the preferences, the password to the credential store.
      if (services.preferences) {
        services.preferences->SetString("Username", form.user);
      } else {
        Skipped(kTag, "no preferences");
      }
      if (services.credentials) {
        if (!services.credentials->Set("Pass", form.password)) {
          platform::LogWarning(detail::kLogTag,
                               "the registered password could not be kept in the credential store");
        }
      } else {
        Skipped(kTag, "no credential store");
      }
      core::Tool::LogEvent("SIGN_UP");
      return;
    }
    case PhanHoiDangKy::TenDangNhapDaTonTai:
      detail::Toast("TXT_DKTHATBAI");
      return;
    case PhanHoiDangKy::SoTaiKhoanTrenMotThietBiVuotQuaGioiHan: {
      const auto limit = Read<int32_t>(r.parameters, 1, kTag);
      // An unreadable limit becomes an empty string, so the message still appears, with nothing in
      // the number's place.
      const std::string count = limit ? std::to_string(*limit) : std::string();
      detail::ToastText(
          platform::ui::LocalizeFormat("SoTaiKhoanTrenMotThietBiVuotQuaGioiHan", {count}), 2);
      return;
    }
    // The wait was closed above the switch; an unknown result shows no text.
    default:
      return;
  }
}

void GuiThongTinThietBi(const OperationResponse& r) {
  constexpr int32_t kTag = Tag(HanhDongMasterServer::GuiThongTinThietBi);
  platform::LogDebug(detail::kLogTag, "GuiThongTinThietBi");
  const auto text = Read<std::string>(r.parameters, 2, kTag);
  // Without the configuration text nothing is stored, so a version that arrives alone does not
  // replace the cached one.
  if (!text) return;
  // A missing version caches "0": the next sign-in asks for the whole configuration again.
  const auto version = Read<std::string>(r.parameters, 1, kTag);
  LopLuuTruChung::getInst().ConfigGameClient(version.value_or("0"), *text);
}

}  // namespace

int32_t Parser_DataReceiveMaster::getTag(const OperationResponse& response) {
  return response.parameters.Get<int32_t>(0).value_or(-1);
}

void Parser_DataReceiveMaster::parse(const OperationResponse& response) {
  // Checked before getTag, because key 0 is taken as a tag only under this operation code.
  if (response.operation_code != kCustomCode) return;
  switch (getTag(response)) {
    case static_cast<int32_t>(HanhDongMasterServer::GuiThongTinThietBi):
      GuiThongTinThietBi(response);
      break;
    case static_cast<int32_t>(HanhDongMasterServer::DangKy):
      DangKy(response);
      break;
    case static_cast<int32_t>(HanhDongMasterServer::DangNhap):
      DangNhap(response);
      break;
    default:
      break;
  }
}

void Parser_DataReceiveMaster::parse(const EventData& event) {
  if (event.code != kCustomCode) return;
  (void)event.parameters.Get<int32_t>(0);
}

}  // namespace net
