#include "platform/messaging/client_peer.h"

#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <atomic>
#include <mutex>
#include <variant>

#include "platform/engine/log.h"
#include "platform/messaging/connection.h"
#include "platform/messaging/io_thread.h"

namespace platform::messaging {

std::string_view StatusCodeName(StatusCode code) {
  switch (code) {
    case StatusCode::kConnected:
      return "Connected";
    case StatusCode::kEncryptionEstablished:
      return "EncryptionEstablished";
    case StatusCode::kEncryptionFailed:
      return "EncryptionFailed";
    case StatusCode::kDisconnect:
      return "Disconnect";
    case StatusCode::kTimeoutDisconnect:
      return "TimeoutDisconnect";
    case StatusCode::kDisconnectByServer:
      return "DisconnectByServer";
    case StatusCode::kExceptionOnConnect:
      return "ExceptionOnConnect";
    case StatusCode::kExceptionOnReceive:
      return "ExceptionOnReceive";
    case StatusCode::kSendError:
      return "SendError";
  }
  return "Unknown";
}

namespace {

constexpr const char* kTag = "Messaging";

struct DebugText {
  DebugLevel level;
  std::string text;
};
using Incoming = std::variant<StatusCode, OperationResponse, EventData, DebugText>;

bool SplitAddress(std::string_view address, std::string& host, std::string& port) {
  const auto colon = address.rfind(':');
  if (colon == std::string_view::npos || colon + 1 >= address.size()) return false;
  host = std::string(address.substr(0, colon));
  port = std::string(address.substr(colon + 1));
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  for (char c : port) {
    if (c < '0' || c > '9') return false;
  }
  return !host.empty();
}

}  // namespace

// Everything touched by the I/O thread. Fields marked (io) are used there only.
struct ClientPeer::Impl : ConnectionHandler, std::enable_shared_from_this<Impl> {
  explicit Impl(PeerSettings s)
      : settings(std::move(s)),
        resolver(IoThread::Get().context()),
        timer(IoThread::Get().context()) {
    timeout_ms = static_cast<int>(settings.disconnect_timeout.count());
  }

  // Shared with the main thread.
  std::atomic<PeerState> state{PeerState::kDisconnected};
  std::atomic<bool> encrypted{false};
  std::atomic<bool> encrypting{false};
  std::atomic<int64_t> rtt_us{-1};  // smoothed; -1 before the first pong
  std::atomic<int> timeout_ms{10000};
  std::atomic<bool> stats_enabled{true};
  std::atomic<uint64_t> bytes_in{0}, bytes_out{0}, ops_sent{0}, responses{0}, events{0}, pings{0};
  std::mutex incoming_mutex;
  std::vector<Incoming> incoming;         // under incoming_mutex
  std::atomic<bool> has_incoming{false};  // set after a push: an idle Service() takes no lock
  std::vector<Incoming> batch;            // (main) being delivered; kept for its capacity
  std::mutex settings_mutex;
  PeerSettings settings;
  // The accepted connection, for sends from any thread; null before acceptance and after the end.
  std::mutex live_mutex;
  std::shared_ptr<Connection> live;  // under live_mutex

  // (io)
  asio::ip::tcp::resolver resolver;
  asio::steady_timer timer;
  std::shared_ptr<Connection> connection;
  uint64_t generation = 0;  // bumps with every connect and close; stale callbacks compare it
  std::string host;
  std::string application;
  bool accepted = false;
  bool tls_requested = false;               // [start TLS] sent on this connection
  std::atomic<int64_t> last_receive_ms{0};  // also written by a caller's read
  std::atomic<int64_t> last_ping_ms{0};     // written on the I/O thread
  std::shared_ptr<TlsContext> tls_context;

  void Push(Incoming item) {
    {
      std::lock_guard lock(incoming_mutex);
      incoming.push_back(std::move(item));
    }
    has_incoming.store(true, std::memory_order_release);
  }
  std::shared_ptr<Connection> Live() {
    std::lock_guard lock(live_mutex);
    return live;
  }
  void SetLive(std::shared_ptr<Connection> c) {
    std::lock_guard lock(live_mutex);
    live = std::move(c);
  }
  void Debug(DebugLevel level, std::string text) {
    if (level == DebugLevel::kError) {
      LogWarning(kTag, text);
    } else {
      LogInfo(kTag, text);
    }
    Push(DebugText{level, std::move(text)});
  }

  // (io) Ends the current connection and reports `status` (none for a silent end).
  void End(std::optional<StatusCode> status, bool flush) {
    ++generation;
    timer.cancel();
    resolver.cancel();
    if (connection) {
      if (flush) {
        connection->CloseAfterFlush();
      } else {
        connection->Close();
      }
      connection.reset();
    }
    SetLive(nullptr);  // nothing more is sent on it, nor on a later connection
    accepted = false;
    tls_requested = false;
    encrypted = false;
    encrypting = false;
    state = PeerState::kDisconnected;
    if (status) Push(*status);
  }

  void ArmTimer() {
    const uint64_t gen = generation;
    const int64_t due = last_receive_ms.load() + timeout_ms.load();
    const int64_t wait = std::max<int64_t>(1, due - SteadyNowMs());
    timer.expires_after(std::chrono::milliseconds(wait));
    timer.async_wait([self = shared_from_this(), gen](const std::error_code& ec) {
      if (ec || gen != self->generation) return;
      if (SteadyNowMs() - self->last_receive_ms >= self->timeout_ms.load()) {
        self->Debug(DebugLevel::kWarning, "nothing received for " +
                                              std::to_string(self->timeout_ms.load()) +
                                              " ms: disconnecting");
        self->End(StatusCode::kTimeoutDisconnect, false);
      } else {
        self->ArmTimer();
      }
    });
  }

  void StartConnect(std::string host_in, std::string port, std::string app) {
    ++generation;  // forget whatever came before, without touching `state`
    SetLive(nullptr);
    if (connection) connection->Close();
    connection.reset();
    accepted = false;
    tls_requested = false;
    encrypted = false;
    encrypting = false;
    host = std::move(host_in);
    application = std::move(app);
    last_receive_ms = SteadyNowMs();
    ArmTimer();  // bounds resolving and connecting too
    const uint64_t gen = generation;
    resolver.async_resolve(
        host, port,
        [self = shared_from_this(), gen](const std::error_code& ec,
                                         asio::ip::tcp::resolver::results_type results) {
          if (gen != self->generation) return;
          if (ec) {
            self->Debug(DebugLevel::kError, "cannot resolve " + self->host + ": " + ec.message());
            self->End(StatusCode::kExceptionOnConnect, false);
            return;
          }
          auto socket = std::make_shared<asio::ip::tcp::socket>(IoThread::Get().context());
          asio::async_connect(
              *socket, results,
              [self, gen, socket](const std::error_code& ec2, const asio::ip::tcp::endpoint&) {
                if (gen != self->generation) return;
                if (ec2) {
                  self->Debug(DebugLevel::kError,
                              "cannot connect to " + self->host + ": " + ec2.message());
                  self->End(StatusCode::kExceptionOnConnect, false);
                  return;
                }
                self->connection = std::make_shared<Connection>(
                    std::move(*socket), std::weak_ptr<ConnectionHandler>(self));
                self->connection->Start();
                self->connection->Send(ConnectFrame{kProtocolVersion, self->application});
              });
        });
  }

  // Any thread: sends a ping when one is due (the first caller past the interval sends it).
  void SendPingIfDue() {
    if (state != PeerState::kConnected) return;
    const int64_t now = SteadyNowMs();
    int64_t last = last_ping_ms.load();
    if (now - last < settings.ping_interval.count()) return;
    if (!last_ping_ms.compare_exchange_strong(last, now)) return;
    const std::shared_ptr<Connection> c = Live();
    // The ping carries microseconds, so a loopback round trip still measures.
    if (c && c->Send(PingFrame{SteadyNowUs()}) == SendOutcome::kSent && stats_enabled) ++pings;
  }

  // ConnectionHandler (io), and for the kinds below on the thread in Service() too: those use
  // nothing but atomics and the incoming queue.
  bool TakesOnAnyThread(FrameKind kind) const override {
    return kind == FrameKind::kOperationResponse || kind == FrameKind::kEvent ||
           kind == FrameKind::kPong;
  }
  // (last_receive_ms is set by OnBytes, which every read calls before its frames.)
  void OnFrame(Frame& frame) override {
    // Between [start TLS] and the end of the handshake the server sends only [TLS ready] and
    // keep-alives; anything else would be acted on unencrypted. (A caller reads only after it.)
    if (IoThread::Get().IsCurrent() && tls_requested && connection && !connection->tls_secured() &&
        !std::holds_alternative<TlsReadyFrame>(frame) &&
        !std::holds_alternative<PingFrame>(frame) && !std::holds_alternative<PongFrame>(frame) &&
        !std::holds_alternative<DisconnectFrame>(frame)) {
      Debug(DebugLevel::kError, std::string(FrameKindName(KindOf(frame))) +
                                    " frame in clear after the TLS upgrade was requested");
      End(StatusCode::kExceptionOnReceive, false);
      return;
    }
    if (auto* r = std::get_if<OperationResponse>(&frame)) {
      if (stats_enabled) ++responses;
      Push(std::move(*r));
    } else if (auto* e = std::get_if<EventData>(&frame)) {
      if (stats_enabled) ++events;
      Push(std::move(*e));
    } else if (auto* pong = std::get_if<PongFrame>(&frame)) {
      const int64_t sample = std::max<int64_t>(0, SteadyNowUs() - pong->time_us);
      const int64_t old = rtt_us.load();
      rtt_us = old < 0 ? sample : (old * 3 + sample) / 4;
    } else if (auto* ping = std::get_if<PingFrame>(&frame)) {
      connection->Send(PongFrame{ping->time_us});
    } else if (std::holds_alternative<ConnectAcceptedFrame>(frame) && !accepted) {
      accepted = true;
      SetLive(connection);
      state = PeerState::kConnected;
      Push(StatusCode::kConnected);
    } else if (auto* refused = std::get_if<ConnectRefusedFrame>(&frame)) {
      Debug(DebugLevel::kError, "the server refused the connection: " + refused->reason);
      End(StatusCode::kDisconnectByServer, false);
    } else if (std::holds_alternative<TlsReadyFrame>(frame) && encrypting && tls_context) {
      connection->SwitchToTls(tls_context, host);
    } else if (auto* d = std::get_if<DisconnectFrame>(&frame)) {
      Debug(DebugLevel::kInfo, "the server disconnected: " + d->reason);
      End(StatusCode::kDisconnectByServer, false);
    } else {
      Debug(DebugLevel::kError, std::string("unexpected ") +
                                    std::string(FrameKindName(KindOf(frame))) +
                                    " frame from the server");
      End(StatusCode::kExceptionOnReceive, false);
    }
  }

  void OnTlsEstablished() override {
    encrypting = false;
    encrypted = true;
    Push(StatusCode::kEncryptionEstablished);
  }

  void OnClosed(CloseReason reason, const std::string& detail) override {
    SetLive(nullptr);
    connection.reset();
    StatusCode status = StatusCode::kExceptionOnReceive;
    switch (reason) {
      case CloseReason::kTlsError:
        status = encrypted ? StatusCode::kExceptionOnReceive : StatusCode::kEncryptionFailed;
        break;
      case CloseReason::kEndOfStream:
        status = StatusCode::kDisconnectByServer;
        break;
      case CloseReason::kWriteError:
      case CloseReason::kQueueFull:
        status = StatusCode::kSendError;
        break;
      case CloseReason::kBadFrame:
      case CloseReason::kReadError:
      case CloseReason::kLocal:
        status = StatusCode::kExceptionOnReceive;
        break;
    }
    Debug(status == StatusCode::kDisconnectByServer ? DebugLevel::kInfo : DebugLevel::kError,
          std::string(StatusCodeName(status)) + ": " + detail);
    End(status, false);
  }

  void OnBytes(std::size_t in, std::size_t out) override {
    if (in > 0) last_receive_ms = SteadyNowMs();
    if (!stats_enabled) return;
    bytes_in += in;
    bytes_out += out;
  }
};

ClientPeer::ClientPeer(PeerListener* listener, PeerSettings settings)
    : impl_(std::make_shared<Impl>(std::move(settings))), listener_(listener) {}

// Operations sent before are already on their way; the close waits for them to be written.
ClientPeer::~ClientPeer() {
  asio::post(IoThread::Get().context(), [impl = impl_] { impl->End(std::nullopt, true); });
}

void ClientPeer::SetListener(PeerListener* listener) { listener_ = listener; }

bool ClientPeer::Connect(std::string_view address, std::string_view application) {
  if (impl_->state != PeerState::kDisconnected) return false;
  std::string host, port;
  if (!SplitAddress(address, host, port)) {
    impl_->Debug(DebugLevel::kError, "not a host:port address: " + std::string(address));
    return false;
  }
  impl_->state = PeerState::kConnecting;
  asio::post(IoThread::Get().context(),
             [impl = impl_, host, port, app = std::string(application)]() mutable {
               impl->StartConnect(std::move(host), std::move(port), std::move(app));
             });
  return true;
}

bool ClientPeer::EstablishEncryption() {
  if (impl_->state != PeerState::kConnected || impl_->encrypted || impl_->encrypting) return false;
  std::string error;
  std::shared_ptr<TlsContext> context;
  {
    std::lock_guard lock(impl_->settings_mutex);
    context = TlsContext::CreateClient(impl_->settings.trust, error);
  }
  if (!context) {
    impl_->Debug(DebugLevel::kError, "cannot set up TLS: " + error);
    asio::post(IoThread::Get().context(),
               [impl = impl_] { impl->End(StatusCode::kEncryptionFailed, false); });
    return true;
  }
  impl_->encrypting = true;
  asio::post(IoThread::Get().context(), [impl = impl_, context] {
    if (!impl->connection || !impl->accepted) return;
    impl->tls_context = context;
    impl->tls_requested = true;
    impl->connection->RequestTls();
  });
  return true;
}

SendResult ClientPeer::SendOperation(uint8_t operation_code, const ParameterTable& parameters,
                                     bool /*reliable*/, uint8_t /*channel*/, bool encrypt) {
  // Every frame travels over one ordered TCP stream, so all sends are reliable and in order.
  if (impl_->state != PeerState::kConnected) {
    impl_->Debug(DebugLevel::kWarning,
                 "operation " + std::to_string(operation_code) + " dropped: not connected");
    return SendResult::kNotConnected;
  }
  if (encrypt && !impl_->encrypted) {
    impl_->Debug(DebugLevel::kError, "operation " + std::to_string(operation_code) +
                                         " refused: encryption is not established");
    return SendResult::kEncryptionNotAvailable;
  }
  // Encoded once, encrypted and written on this thread: the operation leaves now, in the order
  // of the calls.
  const std::shared_ptr<Connection> connection = impl_->Live();
  const SendOutcome outcome = connection
                                  ? connection->SendRequest(operation_code, encrypt, parameters)
                                  : SendOutcome::kClosed;
  switch (outcome) {
    case SendOutcome::kSent:
      if (impl_->stats_enabled) ++impl_->ops_sent;
      return SendResult::kQueued;
    case SendOutcome::kTooLarge:
      impl_->Debug(DebugLevel::kError, "operation " + std::to_string(operation_code) +
                                           " refused: above the frame limit");
      return SendResult::kTooLarge;
    case SendOutcome::kClosed:
      break;
  }
  impl_->Debug(DebugLevel::kWarning,
               "operation " + std::to_string(operation_code) + " dropped: the connection ended");
  return SendResult::kNotConnected;
}

void ClientPeer::Service() {
  if (impl_->state == PeerState::kConnected) impl_->SendPingIfDue();
  if (in_service_) return;  // a listener that calls Service() again must not reorder delivery
  // What has arrived is read here, on this thread, rather than waiting for the I/O thread to
  // wake and queue it: a reply on its way is delivered now. Idle, that is one non-blocking read.
  if (impl_->encrypted) {
    if (const std::shared_ptr<Connection> c = impl_->Live()) c->ReadOnCaller();
  }
  // Nothing queued: one atomic load, no lock and no allocation.
  if (!impl_->has_incoming.exchange(false, std::memory_order_acquire)) return;
  in_service_ = true;
  const std::shared_ptr<Impl> impl = impl_;  // alive while a listener drops this peer
  {
    std::lock_guard lock(impl->incoming_mutex);
    impl->batch.swap(impl->incoming);
  }
  for (auto& item : impl->batch) {
    if (listener_ == nullptr) continue;
    if (auto* s = std::get_if<StatusCode>(&item)) {
      listener_->OnStatusChanged(*s);
    } else if (auto* r = std::get_if<OperationResponse>(&item)) {
      listener_->OnOperationResponse(*r);
    } else if (auto* e = std::get_if<EventData>(&item)) {
      listener_->OnEvent(*e);
    } else if (auto* d = std::get_if<DebugText>(&item)) {
      listener_->DebugReturn(d->level, d->text);
    }
  }
  impl->batch.clear();  // keeps its capacity for the next batch
  in_service_ = false;
}

void ClientPeer::SendAcksOnly() { impl_->SendPingIfDue(); }

void ClientPeer::Disconnect() {
  for (PeerState from : {PeerState::kConnected, PeerState::kConnecting}) {
    if (impl_->state.compare_exchange_strong(from, PeerState::kDisconnecting)) break;
  }
  // Operations sent before are written ahead of the disconnect frame.
  asio::post(IoThread::Get().context(), [impl = impl_] {
    if (impl->state == PeerState::kDisconnected) return;
    if (impl->connection && impl->accepted) impl->connection->Send(DisconnectFrame{"client"});
    impl->End(StatusCode::kDisconnect, true);
  });
}

PeerState ClientPeer::state() const { return impl_->state; }
bool ClientPeer::IsEncryptionAvailable() const { return impl_->encrypted; }
int ClientPeer::RoundTripTime() const {
  const int64_t us = impl_->rtt_us;
  if (us < 0) return 0;
  return static_cast<int>(std::max<int64_t>(1, (us + 500) / 1000));
}
void ClientPeer::SetDisconnectTimeout(int milliseconds) {
  impl_->timeout_ms = std::max(1, milliseconds);
}
int ClientPeer::DisconnectTimeout() const { return impl_->timeout_ms; }
void ClientPeer::SetTrafficStatsEnabled(bool enabled) { impl_->stats_enabled = enabled; }

TrafficStats ClientPeer::traffic_stats() const {
  TrafficStats s;
  s.bytes_in = impl_->bytes_in;
  s.bytes_out = impl_->bytes_out;
  s.operations_sent = impl_->ops_sent;
  s.responses_received = impl_->responses;
  s.events_received = impl_->events;
  s.pings_sent = impl_->pings;
  return s;
}

}  // namespace platform::messaging
