// Client peer and host over real TLS on loopback. Every wait polls with a deadline.
#include <gtest/gtest.h>

#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <thread>

#include "platform/engine/log.h"
#include "platform/messaging/certificate.h"
#include "platform/messaging/client_peer.h"
#include "platform/messaging/frame.h"
#include "platform/messaging/host.h"
#include "platform/messaging/io_thread.h"
#include "platform/messaging/tls.h"

namespace platform::messaging {
namespace {

using namespace std::chrono_literals;

// The certificate is generated on first use and kept for the whole process. The host's settings
// and the pins of the clients must come from the same one: a second call to the generator would
// give another key and so another fingerprint.
const CertificateAndKey& TestCertificate() {
  static const CertificateAndKey cert = [] {
    std::string error;
    auto c = GenerateSelfSignedCertificate("casino test host", error);
    EXPECT_TRUE(c) << error;
    return *c;
  }();
  return cert;
}

std::string TestFingerprint() { return *CertificateFingerprint(TestCertificate().certificate_pem); }

// Records what the peer delivers. The separate vectors hold the details of each kind, but only log
// shows how statuses, responses and events followed one another, so tests of order compare that
// one.
struct RecordingListener : PeerListener {
  std::vector<std::string> log;  // "status X", "response N", "event N", in delivery order
  std::vector<StatusCode> statuses;
  std::vector<OperationResponse> responses;
  std::vector<EventData> events;
  std::vector<std::string> debug;
  void OnStatusChanged(StatusCode s) override {
    statuses.push_back(s);
    log.push_back("status " + std::string(StatusCodeName(s)));
  }
  void OnOperationResponse(const OperationResponse& r) override {
    responses.push_back(r);
    log.push_back("response " + std::to_string(r.operation_code));
  }
  void OnEvent(const EventData& e) override {
    events.push_back(e);
    log.push_back("event " + std::to_string(e.code));
  }
  // Debug messages stay out of log, so that their number and wording cannot upset the tests that
  // compare the whole sequence.
  void DebugReturn(DebugLevel, std::string_view m) override { debug.emplace_back(m); }
  bool Has(StatusCode s) const {
    return std::find(statuses.begin(), statuses.end(), s) != statuses.end();
  }
  bool DebugContains(std::string_view needle) const {
    for (const auto& d : debug) {
      if (d.find(needle) != std::string::npos) return true;
    }
    return false;
  }
};

struct RecordingHost : HostListener {
  std::vector<PeerId> connected;
  std::vector<std::pair<PeerId, OperationRequest>> requests;
  std::vector<std::string> gone;
  // Empty unless a test sets it: a request is then recorded and gets no answer. It runs after the
  // request is stored, so a handler may already look at the list.
  std::function<void(PeerId, const OperationRequest&)> on_request;
  void OnPeerConnected(PeerId p, const std::string&) override { connected.push_back(p); }
  void OnOperationRequest(PeerId p, const OperationRequest& r) override {
    requests.emplace_back(p, r);
    if (on_request) on_request(p, r);
  }
  void OnPeerDisconnected(PeerId, const std::string& reason) override { gone.push_back(reason); }
};

// Each test gets its own host on loopback with a recording listener, and creates the client peers
// itself. Both ends are driven from the test's thread through PumpUntil, so callbacks and checks
// take turns there.
class MessagingPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HostSettings hs;
    hs.certificate_pem = TestCertificate().certificate_pem;
    hs.private_key_pem = TestCertificate().private_key_pem;
    hs.applications = {"QUIB", "MASTER"};
    host_ = std::make_unique<Host>(hs, &host_listener_);
    std::string error;
    ASSERT_TRUE(host_->Start(error)) << error;
    // The port is read back after Start, because it is known only once the host listens. Tests
    // then need no fixed number and can run side by side.
    address_ = "127.0.0.1:" + std::to_string(host_->port());
  }

  // By default the pin is that of the host's own certificate, so the handshake succeeds. A
  // self-signed certificate would fail against the system store, hence the explicit trust mode.
  static PeerSettings Pinned(std::string fingerprint = TestFingerprint()) {
    PeerSettings s;
    s.trust.mode = TrustSettings::Mode::kPinnedFingerprint;
    s.trust.pinned_sha256 = std::move(fingerprint);
    return s;
  }

  // Services both ends until `done` holds or five seconds pass.
  bool PumpUntil(ClientPeer& peer, const std::function<bool()>& done,
                 std::chrono::milliseconds limit = 5s) {
    // A steady clock is used so that a change of the system time cannot shorten or stretch the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      peer.Service();
      host_->Service();
      // The condition is checked after both ends were serviced, so it sees what this round
      // delivered. A condition that never holds turns the function into a pause during which both
      // ends stay serviced; the false it then returns is ignored.
      if (done()) return true;
      std::this_thread::sleep_for(1ms);
    }
    return false;
  }

  // Connects and establishes encryption.
  void Establish(ClientPeer& peer, RecordingListener& listener,
                 const std::string& application = "QUIB") {
    // The waits look for any status and the checks after them for the right one, so a failure
    // shows at once instead of after five seconds. A failed ASSERT leaves only this helper; the
    // calling test goes on.
    ASSERT_TRUE(peer.Connect(address_, application));
    ASSERT_TRUE(PumpUntil(peer, [&] { return !listener.statuses.empty(); }));
    ASSERT_EQ(listener.statuses.front(), StatusCode::kConnected);
    ASSERT_TRUE(peer.EstablishEncryption());
    // The second status is either success or failure of the handshake. IsEncryptionAvailable is
    // asked only after it has been delivered.
    ASSERT_TRUE(PumpUntil(peer, [&] { return listener.statuses.size() >= 2; }));
    ASSERT_EQ(listener.statuses[1], StatusCode::kEncryptionEstablished);
    ASSERT_TRUE(peer.IsEncryptionAvailable());
  }
  // Establish, and then the host has seen the peer (host_listener_.connected.back()).
  void EstablishWithHost(ClientPeer& peer, RecordingListener& listener) {
    // The client can be ready before the host has reported it, and a test that takes
    // connected.back() needs the entry to exist. The list is not cleared here, so the wait holds
    // at once if an earlier peer of the same test is already in it.
    Establish(peer, listener);
    ASSERT_TRUE(PumpUntil(peer, [&] { return !host_listener_.connected.empty(); }));
  }

  // Declared before host_ and therefore destroyed after it: the host was given a pointer to this
  // listener and must not outlive it.
  RecordingHost host_listener_;
  std::unique_ptr<Host> host_;
  std::string address_;
};

// Covers the value types with limits, empty arrays and a nested table. Key 13 holds 2^53 + 1,
// which would come back changed if it passed through a double on either side.
ParameterTable EveryType() {
  ParameterTable nested;
  nested.Set(1, "bàn chơi");
  ParameterTable t;
  t.Set(0, int32_t{2});
  t.Set(1, true);
  t.Set(2, uint8_t{200});
  t.Set(3, int16_t{-300});
  t.Set(4, std::numeric_limits<int64_t>::min());
  t.Set(5, std::numeric_limits<int64_t>::max());
  t.Set(6, 0.5f);
  t.Set(7, -2.25);
  t.Set(8, "Đăng nhập thành công");
  t.Set(9, std::vector<uint8_t>{1, 2, 3});
  t.Set(10, std::vector<bool>{});
  t.Set(11, std::vector<int16_t>{-1});
  t.Set(12, std::vector<int32_t>{});
  t.Set(13, std::vector<int64_t>{9007199254740993});
  t.Set(14, std::vector<float>{1.5f});
  t.Set(15, std::vector<double>{});
  t.Set(16, std::vector<std::string>{"Phỏm", ""});
  t.Set(17, std::vector<std::vector<int32_t>>{{}, {4, 5}});
  t.Set(18, nested);
  t.Set(19, Value());
  return t;
}

TEST_F(MessagingPeerTest, PinnedFingerprintConnectsAndEveryValueRoundTrips) {
  RecordingListener listener;
  ClientPeer peer(&listener, Pinned());
  // The host sends the parameters back twice, in a response and in an event, so each value crosses
  // the connection in both directions and in three kinds of frame.
  host_listener_.on_request = [&](PeerId p, const OperationRequest& r) {
    host_->SendResponse(
        p, {r.operation_code, std::numeric_limits<int16_t>::min(), "Lỗi: đã xảy ra", r.parameters});
    host_->SendEvent(p, {200, r.parameters});
  };
  Establish(peer, listener);
  EXPECT_EQ(peer.SendOperation(200, EveryType(), true, 0, true), SendResult::kQueued);
  // The event is sent after the response, so once it is here the response must have been delivered
  // too. The exact log below checks that order.
  ASSERT_TRUE(PumpUntil(peer, [&] { return !listener.events.empty(); }));

  ASSERT_EQ(host_listener_.requests.size(), 1u);
  EXPECT_TRUE(host_listener_.requests[0].second.encrypted);
  EXPECT_EQ(host_listener_.requests[0].second.parameters, EveryType());
  ASSERT_EQ(listener.responses.size(), 1u);
  EXPECT_EQ(listener.responses[0].return_code, -32768);
  EXPECT_EQ(listener.responses[0].debug_message, "Lỗi: đã xảy ra");
  EXPECT_EQ(listener.responses[0].parameters, EveryType());
  EXPECT_EQ(listener.events[0].parameters, EveryType());
  EXPECT_EQ(listener.log,
            (std::vector<std::string>{"status Connected", "status EncryptionEstablished",
                                      "response 200", "event 200"}));
}

// The second way to pin: the client holds the certificate itself instead of its hash.
TEST_F(MessagingPeerTest, PinnedCertificateConnects) {
  RecordingListener listener;
  PeerSettings s;
  s.trust.mode = TrustSettings::Mode::kPinnedCertificate;
  s.trust.pinned_certificate_pem = TestCertificate().certificate_pem;
  ClientPeer peer(&listener, s);
  Establish(peer, listener);
}

TEST_F(MessagingPeerTest, UntrustedCertificateGivesEncryptionFailed) {
  std::string error;
  // A valid certificate that is not the host's. Both pins made from it must fail because they do
  // not match, not because they are malformed.
  auto other = GenerateSelfSignedCertificate("someone else", error);
  ASSERT_TRUE(other);
  std::vector<std::pair<std::string, TrustSettings>> cases;
  {
    TrustSettings t;
    t.mode = TrustSettings::Mode::kPinnedFingerprint;
    t.pinned_sha256 = *CertificateFingerprint(other->certificate_pem);
    cases.emplace_back("another fingerprint", t);
  }
  {
    TrustSettings t;
    t.mode = TrustSettings::Mode::kPinnedCertificate;
    t.pinned_certificate_pem = other->certificate_pem;
    cases.emplace_back("another certificate", t);
  }
  cases.emplace_back("system store", TrustSettings{});  // a self-signed certificate is not in it
  for (const auto& [name, trust] : cases) {
    RecordingListener listener;
    PeerSettings s;
    s.trust = trust;
    ClientPeer peer(&listener, s);
    ASSERT_TRUE(peer.Connect(address_, "QUIB")) << name;
    ASSERT_TRUE(PumpUntil(peer, [&] { return listener.Has(StatusCode::kConnected); })) << name;
    ASSERT_TRUE(peer.EstablishEncryption()) << name;
    // Waits for whichever status ends the handshake. Waiting for the failure alone would turn a
    // wrongly accepted certificate into a five-second time-out with no hint of the cause.
    ASSERT_TRUE(PumpUntil(peer, [&] { return listener.statuses.size() >= 2; })) << name;
    EXPECT_EQ(listener.statuses[1], StatusCode::kEncryptionFailed) << name;
    EXPECT_FALSE(listener.Has(StatusCode::kEncryptionEstablished)) << name;
    EXPECT_FALSE(peer.IsEncryptionAvailable()) << name;
    // A failed handshake ends the connection as well: the peer does not fall back to sending in
    // clear.
    EXPECT_EQ(peer.state(), PeerState::kDisconnected) << name;
    EXPECT_TRUE(listener.DebugContains("certificate")) << name;
  }
  EXPECT_TRUE(host_listener_.requests.empty());
}

TEST_F(MessagingPeerTest, EncryptedSendBeforeTheHandshakeIsRefused) {
  RecordingListener listener;
  ClientPeer peer(&listener, Pinned());
  ParameterTable t;
  t.Set(0, 1);
  t.Set(1, "password");
  // Before Connect the answer is about the connection, even for a send that asks for no
  // encryption.
  EXPECT_EQ(peer.SendOperation(200, t, true, 0, false), SendResult::kNotConnected);
  ASSERT_TRUE(peer.Connect(address_, "MASTER"));
  ASSERT_TRUE(PumpUntil(peer, [&] { return listener.Has(StatusCode::kConnected); }));
  // Connected but still in clear. The call must refuse the table rather than send it unencrypted
  // or keep it for later; the host's list at the end of the test proves that it did neither.
  EXPECT_EQ(peer.SendOperation(200, t, true, 0, true), SendResult::kEncryptionNotAvailable);
  ParameterTable plain;
  plain.Set(0, 3);
  EXPECT_EQ(peer.SendOperation(200, plain, true, 0, false), SendResult::kQueued);
  ASSERT_TRUE(PumpUntil(peer, [&] { return !host_listener_.requests.empty(); }));
  // During the handshake an encrypted send is still refused.
  ASSERT_TRUE(peer.EstablishEncryption());
  // EstablishEncryption has only started the handshake, and its result arrives in a later
  // Service(). Until then the answer is the same as before the request.
  EXPECT_EQ(peer.SendOperation(200, t, true, 0, true), SendResult::kEncryptionNotAvailable);
  ASSERT_TRUE(PumpUntil(peer, [&] { return listener.Has(StatusCode::kEncryptionEstablished); }));
  PumpUntil(
      peer, [] { return false; }, 100ms);
  // The 100 ms of pumping give a refused operation time to turn up if it had been queued after
  // all. Only the plain one may be there.
  ASSERT_EQ(host_listener_.requests.size(), 1u);
  EXPECT_EQ(host_listener_.requests[0].second.parameters, plain);
  EXPECT_FALSE(host_listener_.requests[0].second.encrypted);
  EXPECT_TRUE(listener.DebugContains("encryption is not established"));
}

TEST_F(MessagingPeerTest, SilentHostGivesTimeoutDisconnect) {
  RecordingListener listener;
  PeerSettings s = Pinned();
  // A generous time-out: a loaded machine (sanitizers, parallel tests) can stall the I/O
  // thread for a few hundred milliseconds without the host being silent.
  s.disconnect_timeout = 1500ms;
  // With 30 pings to one time-out, a few late answers do not end the connection.
  s.ping_interval = 50ms;
  ClientPeer peer(&listener, s);
  Establish(peer, listener);
  // Answered pings keep a connection alive past the time-out.
  PumpUntil(
      peer, [] { return false; }, 2000ms);
  // Two seconds have passed against a time-out of 1.5, so the connection lives only because the
  // answers keep restarting the count.
  EXPECT_EQ(peer.state(), PeerState::kConnected);
  EXPECT_GT(peer.RoundTripTime(), 0);

  // The host goes silent without closing, so the peer has nothing but the missing answers to go
  // by. It must report a time-out and not a close by the server.
  host_->SetAnswering(false);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(PumpUntil(peer, [&] { return listener.statuses.size() >= 3; }));
  EXPECT_EQ(listener.statuses[2], StatusCode::kTimeoutDisconnect);
  // The time-out counts from the last answer, which came a little before start. If that was 50 ms
  // earlier, the end comes after 1450 ms, so the bound is 1400 and not 1500.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 1400ms);
  EXPECT_EQ(peer.state(), PeerState::kDisconnected);
}

TEST_F(MessagingPeerTest, HostClosingGivesDisconnectByServer) {
  // The order matters: both rounds use the same host, and after Stop it could not accept the
  // client of another round.
  for (bool stop_host : {false, true}) {
    RecordingListener listener;
    ClientPeer peer(&listener, Pinned());
    Establish(peer, listener);
    ASSERT_TRUE(PumpUntil(peer, [&] { return !host_listener_.connected.empty(); }));
    if (stop_host) {
      host_->Stop();
    } else {
      host_->DisconnectPeer(host_listener_.connected.back(), "maintenance");
    }
    ASSERT_TRUE(PumpUntil(peer, [&] { return listener.statuses.size() >= 3; }));
    EXPECT_EQ(listener.statuses[2], StatusCode::kDisconnectByServer) << stop_host;
    // Exactly three: the end of a connection is reported once, with no second status when the
    // socket closes behind it.
    EXPECT_EQ(listener.statuses.size(), 3u);
  }
}

TEST_F(MessagingPeerTest, WrongApplicationIsRefused) {
  RecordingListener listener;
  ClientPeer peer(&listener, Pinned());
  ASSERT_TRUE(peer.Connect(address_, "NOPE"));
  ASSERT_TRUE(PumpUntil(peer, [&] { return !listener.statuses.empty(); }));
  // The whole list is compared, because a refused client must not see Connected first.
  EXPECT_EQ(listener.statuses, std::vector<StatusCode>{StatusCode::kDisconnectByServer});
  EXPECT_TRUE(listener.DebugContains("unknown application NOPE"));
}

TEST_F(MessagingPeerTest, ClosedPortGivesExceptionOnConnect) {
  std::string port;
  {
    asio::io_context io;
    // Port 0 lets the system choose a free port. The acceptor is destroyed at the end of the
    // block, which leaves a number that was just free and on which the connect should be refused.
    asio::ip::tcp::acceptor a(io, {asio::ip::make_address("127.0.0.1"), 0});
    port = std::to_string(a.local_endpoint().port());
  }  // closed again: nothing listens there now
  RecordingListener listener;
  ClientPeer peer(&listener, Pinned());
  ASSERT_TRUE(peer.Connect("127.0.0.1:" + port, "QUIB"));
  ASSERT_TRUE(PumpUntil(peer, [&] { return !listener.statuses.empty(); }));
  EXPECT_EQ(listener.statuses[0], StatusCode::kExceptionOnConnect);
  // An address without a port is refused by the call itself, so there is no status to wait for.
  EXPECT_FALSE(peer.Connect("no-port", "QUIB"));
}

TEST_F(MessagingPeerTest, ResponsesAndEventsArriveOnlyInsideService) {
  RecordingListener listener;
  ClientPeer peer(&listener, Pinned());
  EstablishWithHost(peer, listener);
  const PeerId id = host_listener_.connected.back();
  ParameterTable t;
  t.Set(0, 9);
  host_->SendEvent(id, {200, t});
  host_->SendResponse(id, {200, 0, "", t});
  host_->SendEvent(id, {201, t});
  // Wait for the bytes without servicing the peer.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  // The statistics count events as they are read from the socket, before delivery, which makes
  // them the only sign of arrival while Service() is not called. The response was sent between the
  // two events, so it has been read when the count reaches 2.
  while (peer.traffic_stats().events_received < 2 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(peer.traffic_stats().events_received, 2u);
  EXPECT_TRUE(listener.events.empty());
  EXPECT_TRUE(listener.responses.empty());
  peer.Service();
  // A single Service() call must hand over all three messages, in the order the host sent them
  // across both kinds.
  EXPECT_EQ(listener.log,
            (std::vector<std::string>{"status Connected", "status EncryptionEstablished",
                                      "event 200", "response 200", "event 201"}));
  EXPECT_GT(peer.traffic_stats().bytes_in, 0u);
}

// A peer serviced every millisecond reads its socket inside Service(); the frames it leaves to
// the I/O thread (a disconnect) still come after everything sent before them.
TEST_F(MessagingPeerTest, FramesReadInServiceKeepTheirOrderWithADisconnectBehindThem) {
  RecordingListener listener;
  ClientPeer peer(&listener, Pinned());
  EstablishWithHost(peer, listener);
  host_listener_.on_request = [&](PeerId p, const OperationRequest& r) {
    host_->SendResponse(p, {r.operation_code, 0, "", r.parameters});
    // The last operation makes the host answer, send an event and disconnect in one go, so the
    // disconnect frame follows directly on data the client has yet to read.
    if (r.operation_code == 9) {
      host_->SendEvent(p, {150, {}});
      host_->DisconnectPeer(p, "closing");
    }
  };
  std::vector<std::string> expected = {"status Connected", "status EncryptionEstablished"};
  for (uint8_t code = 1; code <= 9; ++code) {
    // All nine operations are queued before the client is serviced again, so their answers tend to
    // arrive close together.
    ASSERT_EQ(peer.SendOperation(code, {}, true, 0, false), SendResult::kQueued);
    expected.push_back("response " + std::to_string(code));
  }
  expected.push_back("event 150");
  expected.push_back("status DisconnectByServer");
  // The third status is the disconnect. It must come last, so at this moment the log has to be
  // complete; an event delivered after it would be missing from the comparison.
  ASSERT_TRUE(PumpUntil(peer, [&] { return listener.statuses.size() >= 3; }));
  EXPECT_EQ(listener.log, expected);
}

// Polling and pauses alternate: while nobody services the peer the I/O thread reads its socket
// again, and the next Service() delivers what it read, then reads on.
TEST_F(MessagingPeerTest, ReadsMoveBetweenServiceAndTheIoThreadWithoutLosingFrames) {
  RecordingListener listener;
  ClientPeer peer(&listener, Pinned());
  EstablishWithHost(peer, listener);
  const PeerId id = host_listener_.connected.back();
  host_listener_.on_request = [&](PeerId p, const OperationRequest& r) {
    host_->SendResponse(p, {r.operation_code, 0, "", r.parameters});
  };
  for (int round = 1; round <= 5; ++round) {
    const auto code = static_cast<uint8_t>(round);
    ASSERT_EQ(peer.SendOperation(code, {}, true, 0, false), SendResult::kQueued);
    // Here the peer is polled, so the answer is read inside Service().
    ASSERT_TRUE(PumpUntil(peer, [&] { return listener.responses.size() == std::size_t(round); }));
    EXPECT_EQ(listener.responses.back().operation_code, code);
    // A pause well past the lease: the event is read without Service() and delivered by it.
    std::this_thread::sleep_for(50ms);
    // Taken after the pause, so the loop below waits for exactly the one event sent next.
    const auto before = peer.traffic_stats().events_received;
    host_->SendEvent(id, {static_cast<uint8_t>(100 + round), {}});
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (peer.traffic_stats().events_received == before &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(peer.traffic_stats().events_received, before + 1) << round;
    // The event has been counted but not delivered: the listener still has those of the earlier
    // rounds, for example 2 in round 3. The single Service() that follows makes it 3.
    EXPECT_EQ(listener.events.size(), std::size_t(round - 1));
    peer.Service();
    ASSERT_EQ(listener.events.size(), std::size_t(round));
    EXPECT_EQ(listener.events.back().code, 100 + round);
  }
  EXPECT_EQ(peer.state(), PeerState::kConnected);
}

TEST_F(MessagingPeerTest, OperationsSentRightBeforeADisconnectReachTheHost) {
  RecordingListener listener;
  ClientPeer peer(&listener, Pinned());
  EstablishWithHost(peer, listener);
  for (int32_t command = 1; command <= 3; ++command) {
    ParameterTable t;
    t.Set(0, command);
    peer.SendOperation(200, t, true, 0, true);
  }
  // The last requests, the disconnect frame and the TLS close travel together.
  peer.Service();
  peer.Disconnect();
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  // Only the host is serviced, since the client has finished. It reports the peer as gone after
  // the frames that came before the end, so the three requests must be in the list by then.
  while (host_listener_.gone.empty() && std::chrono::steady_clock::now() < deadline) {
    host_->Service();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(host_listener_.requests.size(), 3u);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(host_listener_.requests[i].second.parameters.Get<int32_t>(0), i + 1);
  }
}

// An operation leaves when it is sent: the host gets every one, in the order sent, while the
// client never calls Service(); those of a second thread keep that thread's order.
TEST_F(MessagingPeerTest, OperationsLeaveWithoutServiceInTheOrderSent) {
  RecordingListener listener;
  ClientPeer peer(&listener, Pinned());
  EstablishWithHost(peer, listener);
  // Even commands go encrypted and odd ones in clear, so the two kinds alternate within a thread.
  // The number alone tells the check below which kind to expect.
  const auto send = [&peer](int32_t first, int32_t count) {
    for (int32_t command = first; command < first + count; ++command) {
      ParameterTable t;
      t.Set(0, command);
      ASSERT_EQ(peer.SendOperation(200, t, true, 0, command % 2 == 0), SendResult::kQueued);
    }
  };
  // The second thread uses 1000 to 1049 and this one 1 to 50. The ranges do not overlap, so the
  // host's single list can be split again by value.
  std::thread other([&] { send(1000, 50); });
  send(1, 50);
  other.join();
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (host_listener_.requests.size() < 100 && std::chrono::steady_clock::now() < deadline) {
    host_->Service();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(host_listener_.requests.size(), 100u);
  std::vector<int32_t> mine, theirs;
  for (const auto& [peer_id, request] : host_listener_.requests) {
    // A request without the parameter becomes -1, lands in mine and fails the comparison there
    // instead of breaking the test run.
    const int32_t command = request.parameters.Get<int32_t>(0).value_or(-1);
    EXPECT_EQ(request.encrypted, command % 2 == 0) << command;
    (command >= 1000 ? theirs : mine).push_back(command);
  }
  ASSERT_EQ(mine.size(), 50u);
  ASSERT_EQ(theirs.size(), 50u);
  // Order is checked within each thread only. How the two sequences interleave depends on the
  // scheduler and is not fixed.
  for (int32_t i = 0; i < 50; ++i) {
    EXPECT_EQ(mine[static_cast<size_t>(i)], i + 1);
    EXPECT_EQ(theirs[static_cast<size_t>(i)], 1000 + i);
  }
}

TEST_F(MessagingPeerTest, OperationsQueuedSinceTheLastServiceReachTheHostOnDisconnect) {
  for (const bool destroy : {false, true}) {
    // Both rounds share one host listener. Entries left from the first would end the wait of the
    // second at once and spoil its count.
    host_listener_.requests.clear();
    host_listener_.gone.clear();
    RecordingListener listener;
    // Held by pointer so that the peer can be destroyed in the middle of the round. The listener
    // is declared first and outlives it either way.
    auto peer = std::make_unique<ClientPeer>(&listener, Pinned());
    Establish(*peer, listener);
    ParameterTable t;
    t.Set(0, int32_t{7});
    ASSERT_EQ(peer->SendOperation(200, t, true, 0, true), SendResult::kQueued);
    // No Service() between the request and the end.
    if (destroy) {
      peer.reset();
    } else {
      peer->Disconnect();
    }
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (host_listener_.gone.empty() && std::chrono::steady_clock::now() < deadline) {
      host_->Service();
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(host_listener_.requests.size(), 1u) << (destroy ? "destroyed" : "disconnected");
    EXPECT_EQ(host_listener_.requests[0].second.parameters.Get<int32_t>(0), 7);
  }
}

TEST_F(MessagingPeerTest, BackgroundCallKeepsThePeerAliveWithoutService) {
  RecordingListener listener;
  PeerSettings s = Pinned();
  s.disconnect_timeout = 600ms;
  s.ping_interval = 100ms;
  ClientPeer peer(&listener, s);
  Establish(peer, listener);
  // Atomic because the callback runs on another thread while this one sleeps, reads the count and
  // clears the flag.
  std::atomic<int> calls{0};
  std::atomic<bool> running{true};
  const auto id = StartBackgroundCall(
      [&] {
        ++calls;
        peer.SendAcksOnly();
        return running.load();
      },
      200ms);
  // The main thread does not call Service() for 1.5 s, three times the time-out.
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(1500ms);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  running = false;
  // Computed from the time that really passed, since a sleep may last longer than asked. For 1500
  // ms it is 1500 / 200 = 7, so 5 to 8 calls are accepted.
  const int expected = static_cast<int>(elapsed / 200ms);
  EXPECT_GE(calls.load(), expected - 2);
  EXPECT_LE(calls.load(), expected + 1);
  EXPECT_EQ(peer.state(), PeerState::kConnected);
  // A time-out during the sleep would be waiting for delivery. Without this call the check after
  // it would pass even if the connection had been lost.
  peer.Service();
  EXPECT_FALSE(listener.Has(StatusCode::kTimeoutDisconnect));
  // It returned false: no more calls.
  const int after = calls.load();
  std::this_thread::sleep_for(500ms);
  // The call that reads the cleared flag is itself counted and may come after the count was taken,
  // which allows one more and no further ones.
  EXPECT_LE(calls.load(), after + 1);
  // The callback refers to locals of this test, so it is ended before they go out of scope.
  StopBackgroundCall(id);
}

TEST_F(MessagingPeerTest, DisconnectFromAnotherThreadIsDelivered) {
  RecordingListener listener;
  ClientPeer peer(&listener, Pinned());
  Establish(peer, listener);
  // The thread has finished before the wait starts, so the status cannot have been delivered by
  // it; it comes through Service() on the test's thread.
  std::thread([&] { peer.Disconnect(); }).join();
  ASSERT_TRUE(PumpUntil(peer, [&] { return listener.statuses.size() >= 3; }));
  // The peer's own Disconnect gives kDisconnect, distinct from the kDisconnectByServer of a close
  // by the host.
  EXPECT_EQ(listener.statuses[2], StatusCode::kDisconnect);
  ASSERT_TRUE(PumpUntil(peer, [&] { return !host_listener_.gone.empty(); }));
}

// Writes `bytes` on a raw TCP connection to the host and reports whether the host then closed
// it (within the deadline).
bool HostClosesAfter(uint16_t port, const std::vector<uint8_t>& bytes, Host& host) {
  asio::io_context io;
  asio::ip::tcp::socket s(io);
  s.connect({asio::ip::make_address("127.0.0.1"), port});
  asio::write(s, asio::buffer(bytes));
  // A blocking read would stop the loop from servicing the host and from watching the deadline.
  // Now a read with nothing to fetch returns an error at once and the loop goes on.
  s.non_blocking(true);
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  uint8_t buf[256];
  while (std::chrono::steady_clock::now() < deadline) {
    host.Service();
    std::error_code ec;
    s.read_some(asio::buffer(buf), ec);
    // Both count as closed: TCP may report a reset instead of a normal end when the host closes
    // while bytes from this side are still unread.
    if (ec == asio::error::eof || ec == asio::error::connection_reset) return true;
    std::this_thread::sleep_for(1ms);
  }
  return false;
}

std::vector<uint8_t> FrameBytes(const Frame& f) {
  std::vector<uint8_t> out;
  EncodeFrame(f, out);
  return out;
}

// Puts a four-byte length in front, highest byte first: a body of 6 bytes starts with 00 00 00 06.
// The body is not checked, which lets tests send a correct length around contents that EncodeFrame
// would never produce.
std::vector<uint8_t> Framed(std::vector<uint8_t> body) {
  const auto n = static_cast<uint32_t>(body.size());
  std::vector<uint8_t> out = {static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16),
                              static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

TEST_F(MessagingPeerTest, MalformedFramesEndOnlyThatConnection) {
  // This peer is connected before the bad input starts and is used again after it, to show that
  // the host ends only the connections at fault.
  RecordingListener listener;
  ClientPeer peer(&listener, Pinned());
  Establish(peer, listener);

  auto connect = FrameBytes(ConnectFrame{kProtocolVersion, "QUIB"});
  // Puts a valid connect in front, so the host gets past that step and meets the bad frame on an
  // accepted connection. The shared connect bytes are copied, not changed.
  auto after_connect = [&](std::vector<uint8_t> more) {
    auto bytes = connect;
    bytes.insert(bytes.end(), more.begin(), more.end());
    return bytes;
  };
  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"oversized length", {0xff, 0xff, 0xff, 0xff}},
      {"garbage body", Framed({0xc1, 0xc1})},
      {"unknown kind", after_connect(Framed({0x91, 0x50}))},
      {"wrong field type", after_connect(Framed({0x94, 0x06, 0xa1, 'x', 0xc2, 0x80}))},
      {"operation before connect", FrameBytes(OperationRequest{200, false, {}})},
      {"TLS garbage after start", after_connect(after_connect(FrameBytes(StartTlsFrame{})))},
  };
  ScopedLogCapture capture;
  for (const auto& [name, bytes] : cases) {
    // Each case opens a raw connection of its own, so one that is not closed shows up under its
    // own name and does not affect the next.
    EXPECT_TRUE(HostClosesAfter(host_->port(), bytes, *host_)) << name;
  }
  EXPECT_TRUE(capture.Contains("MessagingHost", "dropped"));

  // The established peer is still served.
  host_listener_.on_request = [&](PeerId p, const OperationRequest& r) {
    host_->SendResponse(p, {r.operation_code, 0, "", r.parameters});
  };
  ParameterTable t;
  t.Set(0, 44);
  peer.SendOperation(200, t, true, 0, true);
  ASSERT_TRUE(PumpUntil(peer, [&] { return !listener.responses.empty(); }));
  EXPECT_EQ(listener.responses[0].parameters, t);
  EXPECT_EQ(peer.state(), PeerState::kConnected);
}

TEST_F(MessagingPeerTest, PeerThatStopsReadingIsDroppedWhileLargeEventsAreSent) {
  RecordingListener listener;
  ClientPeer peer(&listener, Pinned());
  Establish(peer, listener);
  // The good peer must be in the list before the raw client connects, because the stuck one is
  // then found by its position, index 1.
  ASSERT_TRUE(PumpUntil(peer, [&] { return host_listener_.connected.size() == 1; }));

  // A raw client connects in clear and then never reads.
  asio::io_context io;
  asio::ip::tcp::socket raw(io);
  raw.connect({asio::ip::make_address("127.0.0.1"), host_->port()});
  asio::write(raw, asio::buffer(FrameBytes(ConnectFrame{kProtocolVersion, "QUIB"})));
  ASSERT_TRUE(PumpUntil(peer, [&] { return host_listener_.connected.size() == 2; }));
  const PeerId stuck = host_listener_.connected[1];

  ParameterTable big;
  // Each event is 3 MiB, below the 4 MiB frame limit, so none is refused for its size. Twelve make
  // 36 MiB that the raw client never reads, so the data piles up on the host's side until it gives
  // up on that peer.
  big.Set(0, std::vector<uint8_t>(3 * 1024 * 1024, 0x5a));
  ScopedLogCapture capture;
  for (int i = 0; i < 12; ++i) host_->SendEvent(stuck, {201, big});
  ASSERT_TRUE(PumpUntil(peer, [&] { return !host_listener_.gone.empty(); }));
  // One peer is left, the one that reads. The operation after this shows that the backlog did not
  // block it either.
  EXPECT_EQ(host_->peer_count(), 1u);

  // The reading peer is still served.
  host_listener_.on_request = [&](PeerId p, const OperationRequest& r) {
    host_->SendResponse(p, {r.operation_code, 0, "", r.parameters});
  };
  ParameterTable t;
  t.Set(0, 45);
  peer.SendOperation(200, t, true, 0, true);
  ASSERT_TRUE(PumpUntil(peer, [&] { return !listener.responses.empty(); }));
  EXPECT_EQ(listener.responses[0].parameters, t);
  EXPECT_EQ(peer.state(), PeerState::kConnected);
}

// A raw server that accepts one client, reads its connect frame and answers with `reply`.
void ServeOnce(asio::ip::tcp::acceptor& acceptor, std::vector<uint8_t> reply) {
  asio::ip::tcp::socket s(acceptor.get_executor());
  acceptor.accept(s);
  uint8_t header[4];
  asio::read(s, asio::buffer(header));
  // The length is put together from the highest byte down: header bytes 0, 0, 1, 2 give 1 * 256 +
  // 2 = 258. The frame is read in full but not looked at.
  std::vector<uint8_t> body((header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3]);
  asio::read(s, asio::buffer(body));
  asio::write(s, asio::buffer(reply));
  // Keeps the connection open for a moment, so that the client's error comes from the reply and
  // not from the socket closing behind it.
  std::this_thread::sleep_for(300ms);
}

// Reads frames until one of `kind` (pings may come first).
void ReadUntil(asio::ip::tcp::socket& s, FrameKind kind) {
  for (;;) {
    uint8_t header[4];
    asio::read(s, asio::buffer(header));
    std::vector<uint8_t> body((header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3]);
    asio::read(s, asio::buffer(body));
    std::string error;
    auto frame = DecodeFrameBody(body, error);
    // Frames of other kinds are dropped, so a ping sent in between does not upset the script.
    if (frame && KindOf(*frame) == kind) return;
  }
}

TEST_F(MessagingPeerTest, ClearMessagesAfterTheTlsRequestGiveExceptionOnReceive) {
  const std::pair<const char*, Frame> cases[] = {
      {"event", EventData{201, {}}},
      {"response", OperationResponse{200, 0, "", {}}},
  };
  for (const auto& [name, clear] : cases) {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    // Accepts the connect, then answers [start TLS] with a message in clear before [TLS ready].
    std::thread server([&, clear = clear] {
      asio::ip::tcp::socket s(acceptor.get_executor());
      acceptor.accept(s);
      ReadUntil(s, FrameKind::kConnect);
      asio::write(s, asio::buffer(FrameBytes(ConnectAcceptedFrame{})));
      ReadUntil(s, FrameKind::kStartTls);
      // The message in clear and the go-ahead for TLS leave in one write, so the client usually
      // reads both together. It must stop at the first, although a valid answer to its request
      // follows.
      auto reply = FrameBytes(clear);
      auto ready = FrameBytes(TlsReadyFrame{});
      reply.insert(reply.end(), ready.begin(), ready.end());
      asio::write(s, asio::buffer(reply));
      std::this_thread::sleep_for(300ms);
    });
    RecordingListener listener;
    ClientPeer peer(&listener, Pinned());
    ASSERT_TRUE(
        peer.Connect("127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()), "QUIB"));
    ASSERT_TRUE(PumpUntil(peer, [&] { return listener.Has(StatusCode::kConnected); })) << name;
    ASSERT_TRUE(peer.EstablishEncryption());
    ASSERT_TRUE(PumpUntil(peer, [&] { return listener.Has(StatusCode::kExceptionOnReceive); }))
        << name;
    // The message must not reach the listener, not even before the error is reported: the client
    // has asked for encryption and may no longer accept data in clear.
    EXPECT_TRUE(listener.events.empty()) << name;
    EXPECT_TRUE(listener.responses.empty()) << name;
    EXPECT_EQ(peer.state(), PeerState::kDisconnected);
    // The thread uses the acceptor and the context by reference, so it is joined before this
    // round's locals go.
    server.join();
  }
}

TEST_F(MessagingPeerTest, MalformedFrameFromTheServerGivesExceptionOnReceive) {
  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"garbage after accept",
       [] {
         // A proper accept comes first, so the bad frame meets a client that is already connected.
         // Its length is right and only its contents cannot be decoded; the other case already
         // fails at the length.
         auto b = FrameBytes(ConnectAcceptedFrame{});
         auto g = Framed({0x93, 0x08, 0x01, 0x81, 0x01, 0xc1});
         b.insert(b.end(), g.begin(), g.end());
         return b;
       }()},
      {"oversized", {0x7f, 0xff, 0xff, 0xff}},
  };
  for (const auto& [name, reply] : cases) {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    std::thread server([&] { ServeOnce(acceptor, reply); });
    RecordingListener listener;
    ClientPeer peer(&listener, Pinned());
    ASSERT_TRUE(
        peer.Connect("127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()), "QUIB"));
    // Looks for the status anywhere in the list, because in the first case Connected may be
    // delivered before it.
    ASSERT_TRUE(PumpUntil(peer, [&] { return listener.Has(StatusCode::kExceptionOnReceive); }))
        << name;
    EXPECT_EQ(peer.state(), PeerState::kDisconnected);
    server.join();
  }
}

// A scripted server: accepts the connect and the TLS upgrade, sends event 1, and after a pause
// (the client polls all along, so it reads its socket itself) event 2 and then the end.
enum class ServerEnd { kBadFrame, kTlsClose, kTcpClose, kReset };

// Runs on its own thread as the server for one client. TlsSession does no I/O here: received bytes
// go in through FeedInput, Advance works on them, and flush writes what the session wants sent.
void ServeTlsThenEnd(asio::ip::tcp::acceptor& acceptor, ServerEnd end) {
  asio::ip::tcp::socket s(acceptor.get_executor());
  acceptor.accept(s);
  ReadUntil(s, FrameKind::kConnect);
  asio::write(s, asio::buffer(FrameBytes(ConnectAcceptedFrame{})));
  ReadUntil(s, FrameKind::kStartTls);
  asio::write(s, asio::buffer(FrameBytes(TlsReadyFrame{})));
  std::string error;
  TlsSession tls(TlsContext::CreateServer(TestCertificate().certificate_pem,
                                          TestCertificate().private_key_pem, error),
                 "");
  std::vector<uint8_t> plain;
  auto flush = [&] {
    std::vector<uint8_t> out;
    tls.TakeOutput(out);
    if (!out.empty()) asio::write(s, asio::buffer(out));
  };
  uint8_t buf[16 * 1024];
  // The flush follows each step, including the one that completes the handshake, since the session
  // may still hold bytes the client needs to finish its side.
  while (tls.state() == TlsSession::State::kHandshaking) {
    const std::size_t n = s.read_some(asio::buffer(buf));
    tls.FeedInput({buf, n});
    tls.Advance(plain);
    flush();
  }
  ASSERT_EQ(tls.state(), TlsSession::State::kEstablished) << tls.error();
  auto send = [&](const std::vector<uint8_t>& frame) {
    ASSERT_TRUE(tls.Write(frame));
    flush();
  };
  // The pauses let the client settle into polling, so that it is reading the socket in Service()
  // when the events arrive.
  std::this_thread::sleep_for(100ms);
  send(FrameBytes(EventData{1, {}}));
  std::this_thread::sleep_for(100ms);
  // One write: the last event and the end arrive in the same read.
  std::vector<uint8_t> last = FrameBytes(EventData{2, {}});
  if (end == ServerEnd::kBadFrame) {
    const auto bad = Framed({0x93, 0x08, 0x01, 0x81, 0x01, 0xc1});
    // The bad frame is joined to event 2 before encryption, so both go through a single Write and
    // come out of the client's session together.
    last.insert(last.end(), bad.begin(), bad.end());
  }
  ASSERT_TRUE(tls.Write(last));
  // The TLS close is added to the session's output before the flush and so leaves in the same
  // write as event 2.
  if (end == ServerEnd::kTlsClose) tls.Shutdown();
  // Lingering for zero seconds makes the close send a reset instead of a normal end.
  if (end == ServerEnd::kReset) s.set_option(asio::socket_base::linger(true, 0));
  flush();
  // In the other two cases the function returns at once, and destroying the socket is the end
  // being tested. Here it stays open, so that the bad frame or the TLS close is what the client
  // sees first.
  if (end == ServerEnd::kBadFrame || end == ServerEnd::kTlsClose) {
    std::this_thread::sleep_for(300ms);
  }
}

TEST_F(MessagingPeerTest, AnEndReadInServiceComesAfterTheFramesBeforeIt) {
  const std::tuple<const char*, ServerEnd, StatusCode> cases[] = {
      {"bad frame", ServerEnd::kBadFrame, StatusCode::kExceptionOnReceive},
      {"TLS close", ServerEnd::kTlsClose, StatusCode::kDisconnectByServer},
      {"TCP close", ServerEnd::kTcpClose, StatusCode::kDisconnectByServer},
      {"reset", ServerEnd::kReset, StatusCode::kDisconnectByServer},
  };
  for (const auto& [name, end, status] : cases) {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    // The name from the structured binding is copied into the lambda under the same name, so the
    // thread owns its value.
    std::thread server([&, end = end] { ServeTlsThenEnd(acceptor, end); });
    RecordingListener listener;
    ClientPeer peer(&listener, Pinned());
    ASSERT_TRUE(
        peer.Connect("127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()), "QUIB"));
    ASSERT_TRUE(PumpUntil(peer, [&] { return listener.Has(StatusCode::kConnected); })) << name;
    ASSERT_TRUE(peer.EstablishEncryption());
    // Connected, EncryptionEstablished and the end make three. Waiting for the count rather than a
    // given status lets a wrong ending show up in the comparison.
    ASSERT_TRUE(PumpUntil(peer, [&] { return listener.statuses.size() >= 3; })) << name;
    const std::string last = "status " + std::string(StatusCodeName(status));
    if (end == ServerEnd::kReset) {
      // A reset may discard what was still unread; the end is reported all the same.
      EXPECT_EQ(listener.log.back(), last) << name;
    } else {
      // Event 2 arrived together with the end and must still be delivered, and before it.
      EXPECT_EQ(listener.log,
                (std::vector<std::string>{"status Connected", "status EncryptionEstablished",
                                          "event 1", "event 2", last}))
          << name;
    }
    // Also for a reset, the end gives one status and not a second for the socket error.
    EXPECT_EQ(listener.statuses.size(), 3u) << name;
    EXPECT_EQ(peer.state(), PeerState::kDisconnected) << name;
    server.join();
  }
}

}  // namespace
}  // namespace platform::messaging
