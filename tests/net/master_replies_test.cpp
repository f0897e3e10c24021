// The master server's replies: sign-in, registration and the device report.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/config/config_cache.h"
#include "net/command_codes.h"
#include "net/dispatch/parser_data_receive_master.h"
#include "net/dispatch_fakes.h"
#include "platform/localization/localization.h"

namespace net {
namespace {

using platform::messaging::ParameterTable;
using platform::ui::Localize;
using testing::Calls;

// Passes hand-built replies to the master parser and checks the session, the stored preferences
// and credentials, and the recorded calls. A sign-in reply is checked up to the point where the
// game server would be contacted, since this fixture has no game connection. A registration reply
// goes one step further: it must send a new sign-in from the login form that the constructor
// plants. Refusals must end the loading state and tell the player why.
class MasterRepliesTest : public testing::DispatchFixture {
 protected:
  MasterRepliesTest() {
    // The registration reply does not carry the account, so the handler reads user, password and
    // device id from this form.
    DispatchTargets::Current().login_form = [] {
      return LoginForm{"anhtuan", "bí-mật-1", "device-7"};
    };
  }

  void Respond(HanhDongMasterServer tag, ParameterTable params, int16_t return_code = 0) {
    params.Set(0, static_cast<int32_t>(tag));
    Parser_DataReceiveMaster::parse(OperationResponse{200, return_code, "", std::move(params)});
  }

  // A full sign-in reply: host, port, application id, token and the text shown for result 4. Tests
  // spoil one part of it at a time.
  static ParameterTable Address(std::string host, int32_t port) {
    ParameterTable p;
    p.Set(1, std::move(host));
    p.Set(2, port);
    p.Set(3, "QUIB");
    p.Set(4, "token-abc");
    p.Set(5, "Tài khoản bị khóa");
    return p;
  }
};

TEST_F(MasterRepliesTest, SignInStoresTheGameServer) {
  Respond(HanhDongMasterServer::DangNhap, Address("game.example.vn", 4530));
  EXPECT_EQ(session().GameServerAddress, "game.example.vn:4530");
  EXPECT_EQ(session().GameServerAppId, "QUIB");
  EXPECT_EQ(session().LoginToken, "token-abc");
  // No game connection in this fixture: the attempt cannot go on, and says so.
  EXPECT_EQ(calls, (Calls{"loading off", "box " + Localize("dangnhapthatbai")}));
}

TEST_F(MasterRepliesTest, SignInWithoutAUsableAddressDoesNotConnect) {
  // An empty host, port 0, port 70000 (above the limit of 65535) and a reply without its token are
  // each refused. The lambda is there because the last table has to be edited after it is built.
  for (const ParameterTable& p : {Address("", 4530), Address("h", 0), Address("h", 70000), [] {
                                    ParameterTable t = Address("h", 4530);
                                    t.Erase(4);
                                    return t;
                                  }()}) {
    calls.clear();
    Respond(HanhDongMasterServer::DangNhap, p);
    EXPECT_EQ(calls, (Calls{"loading off", "box " + Localize("dangnhapthatbai")}));
    // Nothing is stored from a half-valid reply, so a later connect cannot pick up a broken
    // address.
    EXPECT_EQ(session().GameServerAddress, "");
  }
}

TEST_F(MasterRepliesTest, SignInRefusals) {
  for (int16_t result : {1, 2}) {
    box->shown.clear();
    calls.clear();
    Respond(HanhDongMasterServer::DangNhap, {}, result);
    ASSERT_EQ(box->shown.size(), 1u) << result;
    EXPECT_EQ(box->shown[0].text, Localize("taikhoanhoacmkkdunglienhemes"));
    // Only the first entry is compared: the wait has to end before the box appears.
    EXPECT_EQ(calls.front(), "loading off");
  }
  box->shown.clear();
  calls.clear();
  // Result 4 shows the server's own text from key 5. The table also holds a complete address,
  // which must be ignored because the result is not 0.
  Respond(HanhDongMasterServer::DangNhap, Address("h", 1), 4);
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].text, "Tài khoản bị khóa");
  EXPECT_EQ(box->shown[0].cancel_label, Localize("Donglai"));
  EXPECT_EQ(box->shown[0].ok_label, Localize("xacnhan"));
  // Both buttons only close the box; neither has an action attached.
  EXPECT_FALSE(box->shown[0].on_ok);
  EXPECT_FALSE(box->shown[0].on_cancel);
  EXPECT_EQ(calls.front(), "loading off");
  EXPECT_EQ(session().GameServerAddress, "");

  // Any other result ends the attempt too, with our own text.
  calls.clear();
  Respond(HanhDongMasterServer::DangNhap, {}, 3);
  EXPECT_EQ(calls, (Calls{"loading off", "box " + Localize("dangnhapthatbai")}));
}

TEST_F(MasterRepliesTest, RegistrationSignsTheNewAccountIn) {
  // A recognisable cached version, looked for in the sign-in request further down.
  preferences->SetString("VersionConfigMoi", "v5");
  user().NgonNgu = 1;
  Respond(HanhDongMasterServer::DangKy, {}, 0);

  // The attempt goes on: the new account's sign-in waits for its reply.
  EXPECT_EQ(calls[0], "toast " + Localize("TXT_DKTC") + "anhtuan 1.0");
  // Loading is switched on and not off again, because the sign-in sent now has its own reply to
  // wait for.
  EXPECT_EQ(calls[1], "loading on");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].connection, testing::Connection::kMaster);
  // The request holds the password, so it must be sent with encryption asked for.
  EXPECT_TRUE(sent[0].encrypt);
  const ParameterTable& form = sent[0].parameters;
  EXPECT_EQ(form.Get<int32_t>(0), 1);
  // The request carries the user, the password, the cached version and the device id.
  std::vector<std::string> texts;
  // Collects the text values whatever their keys, so the checks depend on what is sent and not on
  // where it sits in the table.
  for (const auto& [key, value] : form) {
    if (const auto* text = value.As<std::string>()) texts.push_back(*text);
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "anhtuan"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "bí-mật-1"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "v5"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "device-7"), texts.end());

  EXPECT_EQ(preferences->GetString("Username"), "anhtuan");
  EXPECT_FALSE(preferences->HasKey("Pass"));  // never in the plain preferences
  // The password goes to the credential store, while only the user name is kept in the
  // preferences.
  EXPECT_EQ(credentials->Get("Pass"), "bí-mật-1");
  // The sign-in event comes before the registration event, and the parameters checked next belong
  // to the first, LOGIN.
  ASSERT_EQ(analytics_service->names(), (std::vector<std::string>{"LOGIN", "SIGN_UP"}));
  EXPECT_EQ(analytics_service->events[0].parameters,
            (platform::services::AnalyticsParameters{{"Type", "TaiKhoan"}}));
}

TEST_F(MasterRepliesTest, ARegisteredPasswordThatCannotBeKeptIsLoggedWithoutTheSecret) {
  // A failed write must not stop the handler: the user name is still saved, and the failure is
  // only logged.
  credentials->fail_writes = true;
  platform::ScopedLogCapture log;
  Respond(HanhDongMasterServer::DangKy, {}, 0);
  EXPECT_TRUE(log.Contains("dispatch", "could not be kept in the credential store"));
  // Checks every captured line, not just the warning, for the password.
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("bí-mật-1"), std::string::npos);
  EXPECT_EQ(preferences->GetString("Username"), "anhtuan");
}

TEST_F(MasterRepliesTest, RegistrationRefusals) {
  Respond(HanhDongMasterServer::DangKy, {}, 1);
  EXPECT_EQ(calls, (Calls{"loading off", "toast " + Localize("TXT_DKTHATBAI") + " 1.0"}));
  calls.clear();
  ParameterTable p;
  // The count under key 1 ends up inside the message.
  p.Set(1, int32_t{3});
  Respond(HanhDongMasterServer::DangKy, p, 2);
  EXPECT_EQ(calls, (Calls{"loading off", "toast " +
                                             platform::ui::LocalizeFormat(
                                                 "SoTaiKhoanTrenMotThietBiVuotQuaGioiHan", {"3"}) +
                                             " 2.0"}));
  // Guards against a text whose placeholder was never filled: the comparison above could pass with
  // both sides lacking the number.
  EXPECT_NE(calls[1].find('3'), std::string::npos);
  EXPECT_TRUE(sent.empty());
}

TEST_F(MasterRepliesTest, DeviceReportReplyCachesTheConfiguration) {
  ParameterTable p;
  p.Set(1, "v2");
  // A version with an empty configuration is not cached at all. Storing v2 alone would claim a
  // configuration the client does not hold.
  p.Set(2, "");
  Respond(HanhDongMasterServer::GuiThongTinThietBi, p);
  EXPECT_FALSE(preferences->HasKey("VersionConfigMoi"));
  EXPECT_EQ(core::ConfigCache::Current().text(), "");
  p.Set(2, "{\"LinkFanpage\":\"x\"}");
  Respond(HanhDongMasterServer::GuiThongTinThietBi, p);
  EXPECT_EQ(preferences->GetString("VersionConfigMoi"), "v2");
  EXPECT_EQ(core::ConfigCache::Current().text(), "{\"LinkFanpage\":\"x\"}");
  // The text is reached through the configuration cache and is not written under this preference
  // key.
  EXPECT_FALSE(preferences->HasKey("ClientConfigMoi"));
}

TEST_F(MasterRepliesTest, OtherCodesTagsAndEventsChangeNothing) {
  ParameterTable p = Address("h", 4530);
  // Command 1 is the sign-in and the address is complete, so only the operation code 199, and then
  // the event form, keep it from being handled.
  p.Set(0, int32_t{1});
  Parser_DataReceiveMaster::parse(OperationResponse{199, 0, "", p});
  Parser_DataReceiveMaster::parse(EventData{200, p});
  // Now the operation code is right, but 9 is a command the parser has no handler for.
  p.Set(0, int32_t{9});
  Parser_DataReceiveMaster::parse(OperationResponse{200, 0, "", p});
  EXPECT_EQ(calls, Calls{});
  EXPECT_EQ(session().GameServerAddress, "");
}

}  // namespace
}  // namespace net
