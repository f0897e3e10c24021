// The master connection on a fake peer: the device report once per sign-in scene load, no
// reconnection of its own, its failure callback, and its server list.

#include "net/network_controller_master.h"

#include <gtest/gtest.h>

#include "net/command_codes.h"
#include "net/connection_fixture.h"
#include "net/server_settings.h"
#include "platform/localization/localization.h"

namespace net::testing {
namespace {

// Runs the master controller in loaded scenes against scripted peers. A sign-in picks a server,
// connects and then pumps, because the fake peer delivers its statuses only when serviced. The
// tests count connects and device reports over the peers the factory made and watch the success
// and failure callbacks, while stepping the world's clock shows what happens, or does not, with
// time. The last test needs no connection and checks how addresses and trust are read from the
// settings.
constexpr int32_t kDeviceReport = static_cast<int32_t>(HanhDongMasterServer::GuiThongTinThietBi);

class NetworkControllerMasterTest : public ConnectionTest {
 protected:
  NetworkControllerMasterTest() {
    // Given without a port, so the expected "master.test:4530" also shows that the default port is
    // added.
    core::ClientSettings::Instance().Set(ServerSettings::kMasterServer, "master.test");
  }
  // The sign-in popup's road: choose the server, connect.
  void SignInConnect() {
    Master()->chooseServer("ignored");
    Master()->KetNoiMaster();
    Pump();
  }
  // Adds up all peers ever made, including replaced ones, so a report sent on an earlier peer is
  // not lost from the count.
  int DeviceReports() const {
    int n = 0;
    for (const auto& peer : factory.peers) n += peer->CountSent(kDeviceReport);
    return n;
  }
};

TEST_F(NetworkControllerMasterTest, TheDeviceReportGoesOutOncePerSignInSceneLoad) {
  LoadScene("Scene_Login");
  ASSERT_NE(Master(), nullptr);
  int callbacks = 0;
  Master()->onConnectCallBack = [&] { ++callbacks; };
  SignInConnect();
  ASSERT_TRUE(Master()->IsConnected());
  FakeClientPeer& peer = PeerOf(*Master());
  ASSERT_EQ(peer.connects.size(), 1u);
  EXPECT_EQ(peer.connects[0].address, "master.test:4530");
  EXPECT_EQ(peer.connects[0].application, "MASTER");
  EXPECT_EQ(DeviceReports(), 1);
  // The report is the first operation on the new peer, ahead of anything the connect callback may
  // send.
  EXPECT_EQ(peer.sent[0].command(), kDeviceReport);  // before the callback's request
  EXPECT_EQ(callbacks, 1);
  // True means no report has gone out yet in this scene load; it drops once the first connection
  // has sent it.
  EXPECT_FALSE(Master()->Landauketnoi);

  // Lost and connected again in the same scene: no second report.
  peer.Drop();
  Pump();
  SignInConnect();
  ASSERT_TRUE(Master()->IsConnected());
  EXPECT_EQ(DeviceReports(), 1);

  // The lobby and back: a new master component, a new report.
  LoadScene("Scene_Main");
  // Leaving the scene takes the component with it, and the static peer accessor must not keep
  // pointing at the old connection.
  EXPECT_EQ(Master(), nullptr);
  EXPECT_EQ(NetworkControllerMaster::CurrentPeer(), nullptr);
  LoadScene("Scene_Login");
  ASSERT_NE(Master(), nullptr);
  EXPECT_TRUE(Master()->Landauketnoi);
  SignInConnect();
  EXPECT_EQ(DeviceReports(), 2);
}

TEST_F(NetworkControllerMasterTest, ALossIsNotReconnectedAndAFailedAttemptIsReported) {
  LoadScene("Scene_Login");
  int failures = 0;
  Master()->onConnectFailCallBack = [&] { ++failures; };
  factory.server->up = false;
  SignInConnect();
  EXPECT_FALSE(Master()->IsConnected());
  EXPECT_EQ(failures, 1);
  // Ten seconds pass without a second connect: the controller does not retry by itself.
  world.Step(10);
  EXPECT_EQ(Connects(), 1);
  // The failure is left to the callback; no dialog is opened over it.
  EXPECT_TRUE(box->shown.empty());

  factory.server->up = true;
  SignInConnect();
  ASSERT_TRUE(Master()->IsConnected());
  PeerOf(*Master()).Drop();  // a loss after success is no failed attempt
  Pump();
  world.Step(10);
  EXPECT_FALSE(Master()->IsConnected());
  // One connect from the failed attempt and one from the good one; the loss added none.
  EXPECT_EQ(Connects(), 2);
  EXPECT_EQ(failures, 1);
}

TEST_F(NetworkControllerMasterTest, AnAddressThePeerRefusesEndsTheAttemptAsAFailure) {
  // For this address the fake's Connect returns false and records nothing, so no status will ever
  // arrive to end the attempt.
  factory.server->refused.insert("master.test:4530");
  LoadScene("Scene_Login");
  int failures = 0;
  Master()->onConnectFailCallBack = [&] { ++failures; };
  Master()->chooseServer("ignored");
  Master()->KetNoiMaster();
  EXPECT_EQ(Connects(), 0);
  EXPECT_FALSE(loading);
  // Reported at once, before any pumping, and the pump below must not report it a second time.
  EXPECT_EQ(failures, 1);
  Pump();
  EXPECT_EQ(failures, 1);
}

TEST_F(NetworkControllerMasterTest, KetNoiMasterWhileConnectedDoesNothing) {
  LoadScene("Scene_Login");
  SignInConnect();
  ASSERT_TRUE(Master()->IsConnected());
  Master()->KetNoiMaster();
  EXPECT_EQ(Connects(), 1);
  // The ignored call is not counted as a failed attempt either.
  EXPECT_EQ(Master()->failed_attempts(), 0);
}

TEST_F(NetworkControllerMasterTest, TheRenewedPeerWaitsLongerAndChooseServerStaysInTheList) {
  LoadScene("Scene_Login");
  Master()->chooseServer();
  Master()->TaoPeerMoi();
  FakeClientPeer& peer = PeerOf(*Master());
  // The fake starts at 10000, so 30000 must have been set by the controller.
  EXPECT_EQ(peer.disconnect_timeout_ms, 30000);
  ASSERT_EQ(peer.connects.size(), 1u);
  // This road connects under the application name QUIB, where the sign-in popup's road uses
  // MASTER.
  EXPECT_EQ(peer.connects[0].application, "QUIB");
  EXPECT_EQ(status_text, "Đang đăng nhập...");

  // Switch-server mode past the one-entry list: the all-servers dialog, the address kept.
  Master()->SetChuyenServer(true);
  // The list has a single entry, so moving on runs past its end; the address stays and a retry
  // dialog is shown.
  Master()->ThuServerTiepTheo();
  EXPECT_EQ(Master()->master_address(), "master.test:4530");
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].ok_label, "Thử lại");
  box->shown[0].on_ok();
  // Retrying starts from the first entry again, so the index stays inside the list.
  EXPECT_EQ(Master()->server_index(), 0);
  EXPECT_EQ(Master()->master_address(), "master.test:4530");
}

TEST_F(NetworkControllerMasterTest, TheFirstConnectionWaitsThreeSeconds) {
  LoadScene("Scene_Login");
  Master()->KiemTraKetNoi();
  EXPECT_TRUE(Master()->switch_server_mode());
  EXPECT_EQ(Master()->master_address(), "master.test:4530");
  // 2.9 seconds is just short of the three-second wait; another 0.2 makes 3.1 and lets the connect
  // through.
  world.Step(2.9);
  EXPECT_EQ(Connects(), 0);
  world.Step(0.2);
  EXPECT_EQ(Connects(), 1);
  Pump();
  EXPECT_TRUE(Master()->IsConnected());
  EXPECT_EQ(DeviceReports(), 1);
}

TEST(ServerSettingsTest, AddressesAndTrustComeFromTheSettings) {
  using Mode = platform::messaging::TrustSettings::Mode;
  core::ClientSettings settings;
  EXPECT_EQ(ServerSettings::MasterServerList(settings), std::vector<std::string>{"127.0.0.1:4530"});
  EXPECT_EQ(ServerSettings::GameServerList(settings).size(), 2u);
  EXPECT_EQ(ServerSettings::Trust(settings).mode, Mode::kSystem);

  // Covers both ways of giving a value, as the next argument and after an equals sign. Consumed
  // options vanish from the result, and unknown ones pass through in order.
  const std::vector<std::string> args = {"client", "--master", "m.example:7000", "--pin=AB:CD",
                                         "--other"};
  EXPECT_EQ(ApplyConnectionArguments(args, settings),
            (std::vector<std::string>{"client", "--other"}));
  // A port given with the host is kept; the default is added only where none is given.
  EXPECT_EQ(ServerSettings::MasterServerList(settings), std::vector<std::string>{"m.example:7000"});
  const auto trust = ServerSettings::Trust(settings);
  EXPECT_EQ(trust.mode, Mode::kPinnedFingerprint);
  EXPECT_EQ(trust.pinned_sha256, "AB:CD");

  // Spaces around entries are trimmed, and the port is judged with care for IPv6: the colons
  // inside [::1] are not taken for one, while the 9 after the bracket is.
  settings.Set(ServerSettings::kGameServerHosts, "10.0.0.5, game.example ,[::1]:9");
  EXPECT_EQ(ServerSettings::GameServerList(settings),
            (std::vector<std::string>{"10.0.0.5:4530", "game.example:4530", "[::1]:9"}));

  // A pinned file that cannot be read trusts nothing, never the system store.
  settings.Set(ServerSettings::kPinCertificateFile, "/nonexistent/cert.pem");
  const auto file_trust = ServerSettings::Trust(settings);
  EXPECT_EQ(file_trust.mode, Mode::kPinnedCertificate);
  // The mode stays pinned with no certificate to match, so an unreadable file does not widen what
  // is accepted.
  EXPECT_TRUE(file_trust.pinned_certificate_pem.empty());
}

}  // namespace
}  // namespace net::testing
