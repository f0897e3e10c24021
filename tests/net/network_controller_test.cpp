// The game-server connection on a fake peer and the stepped clock: the connected steps, the
// reconnect road and its dialogs, the first-connection road, the service pump and the background
// acknowledgements.

#include "net/network_controller.h"

#include <gtest/gtest.h>

#include "core/session/pending_purchases.h"
#include "core/session/user_infor.h"
#include "net/command_codes.h"
#include "net/connection_fixture.h"
#include "platform/localization/localization.h"

namespace net::testing {
namespace {

using platform::messaging::StatusCode;
using platform::ui::Localize;

// The enum values are cast once to the integer type in which the fake peer reports command() and
// CountSent compares.
constexpr int32_t kKetNoiLai = static_cast<int32_t>(HanhDong::KetNoiLai);
constexpr int32_t kThanhToanIAP = static_cast<int32_t>(HanhDong::ThanhToanIAP);

// Adds one shortcut to the connection fixture: a component that is already connected when the test
// body starts. Tests about the first connection itself call CreateGame and KetNoiGameServer on
// their own instead.
class NetworkControllerTest : public ConnectionTest {
 protected:
  // The game component connected once, in the sign-in scene.
  NetworkController& ConnectedGame() {
    // The scene comes first because the connected steps depend on it: in the sign-in scene no
    // KetNoiLai goes out, so tests start with an empty list of sends.
    LoadScene("Scene_Login");
    NetworkController& game = CreateGame();
    // This call only starts the attempt. The connected state appears while Pump lets the service
    // calls run, so neither line is enough alone.
    game.KetNoiGameServer();
    Pump();
    // EXPECT and not ASSERT, because ASSERT returns without a value and this method must return a
    // reference.
    EXPECT_TRUE(game.IsConnected());
    return game;
  }
};

// Follows one connection from creation to the connected steps, checking the state between the
// stages: attempt counted, transport up, handshake done, callback, then the pending receipt.
TEST_F(NetworkControllerTest, ConnectsAfterTheHandshakeAndRunsTheConnectedSteps) {
  LoadScene("Scene_Login");
  NetworkController& game = CreateGame();
  FakeClientPeer& peer = PeerOf(game);
  // The timeout and the statistics are already set when the component exists, before
  // KetNoiGameServer is called.
  EXPECT_EQ(peer.disconnect_timeout_ms, 10000);
  EXPECT_TRUE(peer.stats_enabled);

  // The receipt is queued before the connection, so the connected steps find it waiting. Nothing
  // in the test confirms it, which is why the renewed peer below sends it again.
  core::PendingPurchases::Current().Add({"gold_1", "receipt", 7, core::PurchaseType::Consumable});
  int callbacks = 0;
  std::size_t sent_before_callback = 0;
  // The lambda notes how many requests had gone out when it ran. That proves the order of callback
  // and receipt, which the final count of sends could not show.
  game.onConnectCallBack = [&] {
    ++callbacks;
    sent_before_callback = PeerOf(game).sent.size();
  };

  game.KetNoiGameServer();
  ASSERT_EQ(peer.connects.size(), 1u);
  EXPECT_EQ(peer.connects[0].address, "game.test:4530");
  EXPECT_EQ(peer.connects[0].application, "QUIB");
  // An attempt is counted when it starts, not when it fails; only the success further down brings
  // the counter back to 0.
  EXPECT_EQ(game.failed_attempts(), 1);
  EXPECT_TRUE(loading);
  EXPECT_TRUE(status_line_visible);
  EXPECT_EQ(status_text, Localize("dangketnoi"));

  // Each 0.12 s step is a little longer than the 0.1 s service interval, so it holds a service
  // call. The first one delivers the transport status, the second the finished handshake.
  world.Step(0.12);  // transport up: the handshake starts, not yet connected
  EXPECT_EQ(peer.establish_calls, 1);
  EXPECT_FALSE(game.IsConnected());
  world.Step(0.12);
  EXPECT_TRUE(game.IsConnected());
  EXPECT_EQ(game.failed_attempts(), 0);
  EXPECT_FALSE(loading);
  EXPECT_EQ(message_box_hides, 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(sent_before_callback, 0u);  // nothing before the callback in the sign-in scene
  ASSERT_EQ(peer.sent.size(), 1u);      // the pending receipt, after it
  EXPECT_EQ(peer.sent[0].command(), kThanhToanIAP);

  // The callback is one-shot; the receipt goes out after every connection while it waits.
  game.TaoPeerMoi();
  // The local peer still names the replaced one, so the check below asks PeerOf again and counts 1
  // on the new peer alone.
  Pump();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(PeerOf(game).CountSent(kThanhToanIAP), 1);
}

// From a failed attempt's delivery to the next attempt: the 3 s wait, then at most one service
// interval for the failure to be heard.
constexpr double kRoadMin = 3.0;
// The 0.15 s is the 0.1 s service interval plus 0.05 s of slack, which is three frames of 1/60 s.
constexpr double kRoadMax = 3.0 + 0.15;

// With the server down, one road is three attempts and then the dialog. OK starts a road of the
// same length, so the connect totals are 3 and then 6.
TEST_F(NetworkControllerTest, ThreeFailuresBringTheConnectionErrorDialogAndItsOkThreeMore) {
  LoadScene("Scene_Login");
  NetworkController& game = CreateGame();
  factory.server->up = false;

  game.KetNoiGameServer();  // attempt 1
  for (int attempt = 2; attempt <= 3; ++attempt) {
    // The argument is the running total of connects, not a number of further ones; the result is
    // the simulated time that passed until it was reached.
    const double waited = StepUntilConnects(attempt);
    EXPECT_GE(waited, kRoadMin);
    EXPECT_LE(waited, kRoadMax);
  }
  // The third attempt has only just started here, so its failure has not been waited out yet.
  EXPECT_TRUE(box->shown.empty());
  // The third wait after a failure ends in the dialog, not in a fourth attempt.
  const double waited = StepUntil([&] { return !box->shown.empty(); });
  EXPECT_GE(waited, kRoadMin);
  EXPECT_LE(waited, kRoadMax);
  // Ten seconds would hold three more waits of about 3 s, so a road that was still running would
  // show up as extra connects.
  world.Step(10);
  EXPECT_EQ(Connects(), 3);
  ASSERT_EQ(box->shown.size(), 1u);
  const core::MessageBoxRequest& dialog = box->shown[0];
  EXPECT_EQ(dialog.text, Localize("loiketnoi"));
  EXPECT_EQ(dialog.title, Localize("LoiKetNoi"));
  EXPECT_FALSE(dialog.show_close);
  EXPECT_EQ(dialog.ok_label, Localize("ketnoilai"));
  EXPECT_EQ(dialog.cancel_label, Localize("thoatgame"));

  dialog.on_ok();  // at once, then two more 3 s apart, then the dialog again
  // No step lies between on_ok and this check, so attempt 4 must start inside the callback itself.
  EXPECT_EQ(Connects(), 4);
  // Attempts 5 and 6 each follow a full wait, which makes more than 6 s in all.
  EXPECT_GT(StepUntilConnects(6), 2 * kRoadMin);
  EXPECT_GT(StepUntil([&] { return box->shown.size() == 2; }), 0);
  world.Step(10);
  EXPECT_EQ(Connects(), 6);

  // The request to quit is only recorded and the test world goes on, so the same dialog's OK can
  // still be used below.
  box->shown[1].on_cancel();
  EXPECT_TRUE(world->application().quit_requested());

  // A success ends the road and the counter.
  factory.server->up = true;
  box->shown[1].on_ok();
  Pump();
  EXPECT_TRUE(game.IsConnected());
  EXPECT_EQ(game.failed_attempts(), 0);
  EXPECT_FALSE(game.reconnect_running());
}

// In this mode a failing server gets two attempts before the index moves on. With two servers that
// makes four connects: 1 and 2 on index 0, 3 and 4 on index 1, and then the dialog.
TEST_F(NetworkControllerTest, SwitchServerModeMovesAlongTheListToTheAllServersDialog) {
  LoadScene("Scene_Login");
  NetworkController& game = CreateGame();
  // The connect totals below depend on a list of exactly two servers.
  ASSERT_EQ(game.server_list().size(), 2u);
  EXPECT_TRUE(game.server_list()[0].ends_with(":4530"));
  // The dialog takes the phone number in its text from this preference.
  preferences->SetString("sdtHoTroMoi", "0909123456");
  factory.server->up = false;
  game.SetChuyenServer(true);

  game.KetNoiGameServer();  // server 0, attempt 1
  StepUntilConnects(2);     // attempt 2 on server 0
  EXPECT_EQ(game.server_index(), 0);
  StepUntilConnects(3);  // two failures: server 1, attempt 1
  EXPECT_EQ(game.server_index(), 1);
  StepUntilConnects(4);
  EXPECT_EQ(game.server_index(), 1);
  EXPECT_TRUE(box->shown.empty());
  // Set by hand so that the check after the dialog proves the flag was cleared, not that it had
  // never been set.
  loading = true;
  StepUntil([&] { return !box->shown.empty(); });  // past the end of the list
  EXPECT_EQ(Connects(), 4);
  // The counter ends at 10 although only four connects were made, so at this point it must not be
  // read as the number of attempts.
  EXPECT_EQ(game.failed_attempts(), 10);
  EXPECT_FALSE(loading);
  EXPECT_FALSE(game.reconnect_running());
  ASSERT_EQ(box->shown.size(), 1u);
  const core::MessageBoxRequest& dialog = box->shown[0];
  EXPECT_EQ(dialog.text, platform::ui::LocalizeFormat("goihotrolayip", {"0909123456"}));
  // The check above would also hold if both sides lacked the number; this one proves that it
  // really reached the text.
  EXPECT_NE(dialog.text.find("0909123456"), std::string::npos);
  EXPECT_EQ(dialog.title, Localize("nhacnho"));
  EXPECT_TRUE(dialog.show_close);
  EXPECT_EQ(dialog.ok_label, "Thử lại");
  EXPECT_EQ(dialog.cancel_label, Localize("thoatgame"));
  world.Step(10);
  EXPECT_EQ(Connects(), 4);

  dialog.on_ok();  // "Thử lại": wraps to the first server and tries at once
  EXPECT_EQ(game.server_index(), 0);
  // The counter starts afresh and the immediate attempt counts as 1, while the total of connects
  // rises from 4 to 5.
  EXPECT_EQ(game.failed_attempts(), 1);
  EXPECT_EQ(Connects(), 5);
}

// A loss normally starts the reconnect road; with the flag set, the connection stays down until
// someone calls KetNoiGameServer.
TEST_F(NetworkControllerTest, ALossWithForceDisconnectStartsNothing) {
  NetworkController& game = ConnectedGame();
  game.SetForceDisconnect(true);
  PeerOf(game).Drop();
  Pump();
  EXPECT_FALSE(game.IsConnected());
  // Several 3 s waits would fit into 20 s, so a hidden reconnect could not stay unnoticed.
  world.Step(20);
  EXPECT_EQ(Connects(), 1);
  EXPECT_FALSE(game.reconnect_running());
  EXPECT_TRUE(box->shown.empty());

  // The next connect clears the flag with its *connected* status.
  game.KetNoiGameServer();
  Pump();
  EXPECT_FALSE(game.force_disconnect());
  EXPECT_TRUE(game.IsConnected());
}

TEST_F(NetworkControllerTest, EveryOtherStatusCountsAsALoss) {
  for (StatusCode status : {StatusCode::kSendError, StatusCode::kTimeoutDisconnect,
                            StatusCode::kEncryptionFailed, StatusCode::kExceptionOnReceive,
                            StatusCode::kDisconnectByServer, StatusCode::kDisconnect}) {
    SCOPED_TRACE(std::string(platform::messaging::StatusCodeName(status)));
    NetworkController& game = ConnectedGame();
    // The fixture's total keeps growing over the loop, so each round compares with its own
    // starting value.
    const int before = Connects();
    PeerOf(game).Drop(status);
    Pump();
    EXPECT_FALSE(game.IsConnected());
    EXPECT_TRUE(game.reconnect_running());
    // One attempt starts after at most 3.15 s, and the remaining 0.45 s covers the handshake. A
    // second attempt would need more than 6 s.
    world.Step(3.6);
    EXPECT_EQ(Connects(), before + 1);
    EXPECT_TRUE(game.IsConnected());
    // The component is destroyed and a frame is run before the next round creates its own.
    world->Destroy(&game.object());
    world.StepFrames(1);
  }
}

TEST_F(NetworkControllerTest, KetNoiLaiGoesOutAfterAnAutomaticReconnectInTheLobbyOnly) {
  NetworkController& game = ConnectedGame();
  core::UserInfor::getInst().GUID = "guid-42";

  // A reconnect in the sign-in scene: never.
  PeerOf(game).Drop();
  Pump();
  world.Step(3.6);
  ASSERT_TRUE(game.IsConnected());
  // The flag is set even though no KetNoiLai went out: in this scene the reconnect is noted, but
  // the request is held back.
  EXPECT_TRUE(game.onReconnect);
  EXPECT_EQ(PeerOf(game).CountSent(kKetNoiLai), 0);

  // In the lobby: the loss shows -1, and the reconnect re-identifies the player.
  LoadScene("Scene_Main");
  PeerOf(game).round_trip_ms = 37;
  // The round-trip time is published as the service pump runs, so at least one interval must pass
  // before it can be read.
  world.Step(0.2);
  EXPECT_EQ(core::LopLuuTruChung::getInst().DoManhMang, 37);
  PeerOf(game).Drop();
  Pump();
  EXPECT_EQ(core::LopLuuTruChung::getInst().DoManhMang, -1);
  world.Step(3.6);
  ASSERT_TRUE(game.IsConnected());
  // ASSERT, because back() on the next line needs at least one sent request.
  ASSERT_EQ(PeerOf(game).CountSent(kKetNoiLai), 1);
  const FakeSent& sent = PeerOf(game).sent.back();
  EXPECT_EQ(sent.command(), kKetNoiLai);
  EXPECT_EQ(sent.parameters.Get<std::string>(1), "guid-42");

  // Every later connection in the lobby does too, a renewed peer included.
  game.TaoPeerMoi();
  Pump();
  // PeerOf now returns the renewed peer, whose list started empty. The count is therefore 1 again,
  // and the size check shows that nothing else was sent with it.
  EXPECT_EQ(PeerOf(game).CountSent(kKetNoiLai), 1);
  EXPECT_EQ(PeerOf(game).sent.size(), 1u);
}

// Calling connect on a live connection replaces the peer instead of using it again. The old peer
// is disconnected and loses its listener, and the failure counter stays at 0, unlike on a first
// connect.
TEST_F(NetworkControllerTest, KetNoiGameServerWhileConnectedRenewsThePeerWithoutCounting) {
  NetworkController& game = ConnectedGame();
  // Both are taken before the renewal for comparison. old_peer is still read afterwards, so the
  // fixture has to keep replaced peers alive; old_send_peer is only compared and never followed.
  FakeClientPeer& old_peer = PeerOf(game);
  Peer* old_send_peer = NetworkController::CurrentPeer();

  game.KetNoiGameServer();
  EXPECT_FALSE(game.IsConnected());
  EXPECT_EQ(game.failed_attempts(), 0);
  EXPECT_EQ(old_peer.disconnects, 1);
  EXPECT_EQ(old_peer.listener(), nullptr);
  FakeClientPeer& new_peer = PeerOf(game);
  EXPECT_NE(&new_peer, &old_peer);
  EXPECT_EQ(new_peer.disconnect_timeout_ms, 10000);
  ASSERT_EQ(new_peer.connects.size(), 1u);
  EXPECT_EQ(new_peer.connects[0].address, "game.test:4530");
  EXPECT_EQ(status_text, "Đang đăng nhập...");
  EXPECT_NE(NetworkController::CurrentPeer(), old_send_peer);

  // The old peer is never serviced again, so its loss starts nothing.
  Pump();
  EXPECT_TRUE(game.IsConnected());
  EXPECT_FALSE(game.reconnect_running());
  // The static send looks up the current peer at the time of the call, so it must reach the new
  // one and leave the old list empty.
  NetworkController::SendMsg(static_cast<int32_t>(HanhDong::DangXuat), {});
  EXPECT_EQ(new_peer.sent.size(), 1u);
  EXPECT_TRUE(old_peer.sent.empty());
}

TEST_F(NetworkControllerTest, AnAddressThePeerRefusesCountsAsAFailedAttempt) {
  LoadScene("Scene_Login");
  NetworkController& game = CreateGame();
  // Without a port the peer refuses the address inside the call itself, so the counter and the
  // road are checked before any step.
  core::LopLuuTruChung::getInst().GameServerAddress = "no-port";
  game.KetNoiGameServer();
  EXPECT_EQ(game.failed_attempts(), 1);
  EXPECT_TRUE(game.reconnect_running());
  // Three waits of at most 3.15 s make 9.45 s, so 9.5 s is enough for attempts 2 and 3 and the
  // dialog.
  world.Step(9.5);
  EXPECT_EQ(game.failed_attempts(), 3);
  EXPECT_EQ(box->shown.size(), 1u);
}

TEST_F(NetworkControllerTest, TheServicePumpRunsEvery100MsAndDeliversToTheDispatcher) {
  std::vector<int> responses, events;
  ConnectionHooks::Current().game.response = [&](const platform::messaging::OperationResponse& r) {
    responses.push_back(r.return_code);
  };
  ConnectionHooks::Current().game.event = [&](const platform::messaging::EventData& e) {
    events.push_back(e.code);
  };
  NetworkController& game = ConnectedGame();
  FakeClientPeer& peer = PeerOf(game);
  const int before = peer.service_calls;
  world.Step(1.2);  // 72 frames
  // At most 12 intervals of 0.1 s fit into 1.2 s. Calls fall on whole frames, so an interval may
  // stretch from 6 to 8 frames, and 72 / 8 gives the lower bound of 9.
  EXPECT_GE(peer.service_calls - before, 9);
  EXPECT_LE(peer.service_calls - before, 12);

  peer.PushResponse({200, -3, "", {}});
  peer.PushEvent({200, {}});
  peer.PushDebug("library line");
  // What was pushed waits inside the peer; a frame without a service call hands nothing over.
  world.StepFrames(1);
  EXPECT_TRUE(responses.empty());  // only inside a service call
  world.Step(0.12);
  EXPECT_EQ(responses, std::vector<int>{-3});
  EXPECT_EQ(events, std::vector<int>{200});
  EXPECT_NE(game.DebugOutput().find("OnEvent: 200"), std::string::npos);
  EXPECT_NE(game.DebugOutput().find("library line\n"), std::string::npos);

  // The round-trip time only in the lobby.
  peer.round_trip_ms = 55;
  world.Step(0.2);
  // The service pump has run with 55 ms set, yet outside the lobby the stored value stays at 0.
  EXPECT_EQ(core::LopLuuTruChung::getInst().DoManhMang, 0);
  LoadScene("Scene_Main");
  EXPECT_EQ(core::LopLuuTruChung::getInst().DoManhMang, 55);
  EXPECT_EQ(round_trip_label, 55);
}

// The transport status alone does not open the way to the dispatcher. Until the handshake has
// finished, replies and events are discarded with a log line and are not kept for later.
TEST_F(NetworkControllerTest, RepliesAndEventsBeforeEncryptionAreDropped) {
  std::vector<int> responses, events;
  ConnectionHooks::Current().game.response = [&](const platform::messaging::OperationResponse& r) {
    responses.push_back(r.return_code);
  };
  ConnectionHooks::Current().game.event = [&](const platform::messaging::EventData& e) {
    events.push_back(e.code);
  };
  LoadScene("Scene_Login");
  NetworkController& game = CreateGame();
  game.KetNoiGameServer();
  FakeClientPeer& peer = PeerOf(game);
  // Delivered with *connected*, before the handshake has completed.
  peer.PushResponse({200, -3, "", {}});
  peer.PushEvent({201, {}});
  // The capture starts before the step in which the drop happens, otherwise the log line would be
  // missed.
  platform::ScopedLogCapture capture;
  world.Step(0.12);
  EXPECT_FALSE(game.IsConnected());
  EXPECT_TRUE(responses.empty());
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(capture.Contains("NetworkController", "before encryption"));

  Pump();
  ASSERT_TRUE(game.IsConnected());
  // The codes differ from the dropped -3 and 201, so a late delivery of those would break the
  // exact lists below.
  peer.PushResponse({200, -4, "", {}});
  peer.PushEvent({202, {}});
  world.Step(0.12);
  EXPECT_EQ(responses, std::vector<int>{-4});
  EXPECT_EQ(events, std::vector<int>{202});
}

TEST_F(NetworkControllerTest, SurvivesSceneLoadsAndKeepsItsInstance) {
  NetworkController& game = ConnectedGame();
  EXPECT_EQ(NetworkController::Instance(), &game);
  LoadScene("Scene_Main");
  LoadScene("Scene_Login");
  EXPECT_EQ(NetworkController::Instance(), &game);
  EXPECT_TRUE(game.IsConnected());
}

// The limit is exclusive. At 500000 ms the background call still acknowledges; at 500001 ms it
// disconnects and sends no acknowledgement.
TEST_F(NetworkControllerTest, ABackgroundStayOfExactly500SecondsKeepsTheConnection) {
  NetworkController& game = ConnectedGame();
  ASSERT_EQ(background_calls.size(), 1u);
  EXPECT_EQ(background_calls[0].interval, std::chrono::milliseconds(200));
  EXPECT_TRUE(game.ack_running());
  game.StartFallbackSendAckThread();  // already running: nothing more
  EXPECT_EQ(background_calls.size(), 1u);

  FakeClientPeer& peer = PeerOf(game);
  // The result tells whether the repeated call goes on; it turns false only in the quit test
  // below.
  EXPECT_TRUE(RunBackgroundCall());
  EXPECT_EQ(peer.acks, 0);  // not paused: nothing

  world->SendApplicationPause(true);
  stopwatch_ms->store(500000);
  EXPECT_TRUE(RunBackgroundCall());
  EXPECT_EQ(peer.disconnects, 0);
  EXPECT_EQ(peer.acks, 1);

  stopwatch_ms->store(500001);
  EXPECT_TRUE(RunBackgroundCall());
  EXPECT_EQ(peer.disconnects, 1);
  EXPECT_EQ(peer.acks, 1);
  // The disconnect must happen once per stay. A stopwatch still running would read far over the
  // limit here and disconnect a second time.
  stopwatch_ms->store(900000);  // the stopwatch was reset and stopped
  EXPECT_TRUE(RunBackgroundCall());
  EXPECT_EQ(peer.disconnects, 1);

  // Back in front: the loss is heard and the road reconnects.
  world->SendApplicationPause(false);
  // The loss caused in the background is noticed only now, when the service pump runs again and
  // delivers the status.
  Pump();
  EXPECT_FALSE(game.IsConnected());
  world.Step(3.6);
  EXPECT_TRUE(game.IsConnected());
}

TEST_F(NetworkControllerTest, AResumeRestartsTheBackgroundClock) {
  NetworkController& game = ConnectedGame();
  world->SendApplicationPause(true);
  stopwatch_ms->store(400000);
  world->SendApplicationPause(false);
  EXPECT_FALSE(game.paused());
  world->SendApplicationPause(true);
  // Without a restart at the resume, this would count as 800 s and cross the 500 s limit; measured
  // from the second pause it is 400 s.
  stopwatch_ms->store(800000);  // 400 s of this stay
  EXPECT_TRUE(RunBackgroundCall());
  EXPECT_EQ(PeerOf(game).disconnects, 0);
  EXPECT_EQ(PeerOf(game).acks, 1);
}

// Quitting sets the force-disconnect flag as well as closing the peer, so the loss that follows
// does not start the reconnect road.
TEST_F(NetworkControllerTest, QuitStopsTheRoadAndTheBackgroundCalls) {
  NetworkController& game = ConnectedGame();
  world->SendApplicationQuit();
  EXPECT_TRUE(game.force_disconnect());
  EXPECT_EQ(PeerOf(game).disconnects, 1);
  EXPECT_EQ(web_cache_clears, 2);  // the master in the sign-in scene clears it too
  // A false result is how the repeated background call ends itself; destroying the component below
  // then stops its registration.
  EXPECT_FALSE(RunBackgroundCall());
  Pump();
  world.Step(10);
  EXPECT_EQ(Connects(), 1);

  world->Destroy(&game.object());
  world.StepFrames(1);
  EXPECT_EQ(stopped_background_calls.size(), 1u);
  EXPECT_EQ(NetworkController::Instance(), nullptr);
}

// The stored support number selects the form. Without it, cancel just closes the dialog; with it,
// cancel opens the support chat.
TEST_F(NetworkControllerTest, TheNoNetworkDialogHasTwoForms) {
  LoadScene("Scene_Login");
  NetworkController& game = CreateGame();
  device->reachability = platform::services::NetworkReachability::kNotReachable;
  loading = true;
  game.KiemTraKetNoi();
  EXPECT_FALSE(loading);
  EXPECT_EQ(Connects(), 0);
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].text, Localize("batketnoimang"));
  EXPECT_EQ(box->shown[0].title, Localize("nhacnho"));
  EXPECT_TRUE(box->shown[0].show_close);
  EXPECT_EQ(box->shown[0].ok_label, Localize("ketnoilai"));
  EXPECT_EQ(box->shown[0].cancel_label, Localize("donglai"));
  EXPECT_FALSE(box->shown[0].on_cancel);

  preferences->SetString("sdtHoTroMoi", "0909");
  // OK repeats the whole check, and since the preference has changed meanwhile, the new dialog
  // takes the second form.
  box->shown[0].on_ok();  // asks again: still no network
  ASSERT_EQ(box->shown.size(), 2u);
  EXPECT_EQ(box->shown[1].text, Localize("batketnoimangcomes"));
  EXPECT_EQ(box->shown[1].cancel_label, "Liên hệ");
  box->shown[1].on_cancel();
  EXPECT_EQ(urls->opened, std::vector<std::string>{"fb-messenger://user-thread/4"});

  // With the network back, OK starts the first connection in switch-server mode.
  device->reachability = platform::services::NetworkReachability::kViaCarrierDataNetwork;
  box->shown[1].on_ok();
  EXPECT_TRUE(game.switch_server_mode());
  EXPECT_EQ(Connects(), 1);
  EXPECT_TRUE(loading);
  Pump();
  EXPECT_TRUE(game.IsConnected());
  // The mode is switched on for this first connection only, and the success clears it.
  EXPECT_FALSE(game.switch_server_mode());
}

TEST_F(NetworkControllerTest, TheSupportChatUsesTheConfiguredPage) {
  LoadScene("Scene_Login");
  NetworkController& game = CreateGame();
  auto& config = core::LopLuuTruChung::getInst().clientConfig;
  // The blanks around the id must be gone from the opened address, as the expected list shows.
  config.UserFanpageFb = " 1234 ";
  config.UserFanPagePro = "pro-page";
  bool pro = false;
  // The lambda reads pro at each call, so changing the variable between the two openings is enough
  // to switch pages.
  core::SessionHooks::Instance().support_pro_condition = [&] { return pro; };
  game.MoMessengerHoTro();
  pro = true;
  game.MoMessengerHoTro();
  EXPECT_EQ(urls->opened, (std::vector<std::string>{"fb-messenger://user-thread/1234",
                                                    "fb-messenger://user-thread/pro-page"}));
}

}  // namespace
}  // namespace net::testing
