#include "platform/messaging/host.h"

#include <algorithm>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <atomic>
#include <map>
#include <mutex>
#include <variant>

#include "platform/engine/log.h"
#include "platform/messaging/connection.h"
#include "platform/messaging/io_thread.h"
#include "platform/messaging/tls.h"

namespace platform::messaging {
namespace {

constexpr const char* kTag = "MessagingHost";

struct PeerConnected {
  PeerId peer;
  std::string application;
};
struct PeerEncrypted {
  PeerId peer;
};
struct PeerRequest {
  PeerId peer;
  OperationRequest request;
};
struct PeerGone {
  PeerId peer;
  std::string reason;
};
using HostIncoming = std::variant<PeerConnected, PeerEncrypted, PeerRequest, PeerGone>;

}  // namespace

struct Host::Impl : std::enable_shared_from_this<Impl> {
  struct Peer : ConnectionHandler {
    std::weak_ptr<Impl> host;
    PeerId id = 0;
    std::shared_ptr<Connection> connection;
    std::string application;
    std::atomic<bool> accepted{false};
    std::atomic<int64_t> last_receive_ms{0};

    void OnFrame(Frame& frame) override {
      if (auto h = host.lock()) h->OnPeerFrame(*this, frame);
    }
    // Requests are queued and pings answered from any thread (`connection` is set once, before
    // the first read); every other frame may drop the peer, which is the I/O thread's.
    bool TakesOnAnyThread(FrameKind kind) const override {
      return kind == FrameKind::kOperationRequest || kind == FrameKind::kPing ||
             kind == FrameKind::kPong;
    }
    void OnTlsEstablished() override {
      if (auto h = host.lock()) h->Push(PeerEncrypted{id});
    }
    void OnClosed(CloseReason reason, const std::string& detail) override {
      if (auto h = host.lock()) h->OnPeerClosed(id, reason, detail);
    }
    void OnBytes(std::size_t in, std::size_t) override {
      if (in > 0) last_receive_ms = SteadyNowMs();
    }
  };

  Impl(HostSettings s)
      : settings(std::move(s)),
        acceptor(IoThread::Get().context()),
        sweep(IoThread::Get().context()) {}

  HostSettings settings;
  std::shared_ptr<TlsContext> tls;
  asio::ip::tcp::acceptor acceptor;
  asio::steady_timer sweep;
  std::atomic<bool> answering{true};
  std::atomic<uint16_t> port{0};
  std::atomic<std::size_t> count{0};
  std::mutex incoming_mutex;
  std::vector<HostIncoming> incoming;     // under incoming_mutex
  std::atomic<bool> has_incoming{false};  // set after a push: an idle Service() takes no lock
  std::vector<HostIncoming> batch;        // (Service) being delivered; kept for its capacity
  bool in_service = false;                // (Service)
  std::vector<std::shared_ptr<Connection>> reading;  // (Service) kept for its capacity
  std::mutex applications_mutex;                     // guards settings.applications

  // Changed on the I/O thread only, under peers_mutex; other threads look peers up under it.
  std::mutex peers_mutex;
  std::map<PeerId, std::shared_ptr<Peer>> peers;
  // (io)
  PeerId next_id = 1;
  bool stopped = false;

  bool AcceptsApplication(const std::string& name) {
    std::lock_guard lock(applications_mutex);
    const auto& apps = settings.applications;
    return apps.empty() || std::find(apps.begin(), apps.end(), name) != apps.end();
  }

  void Push(HostIncoming item) {
    {
      std::lock_guard lock(incoming_mutex);
      incoming.push_back(std::move(item));
    }
    has_incoming.store(true, std::memory_order_release);
  }

  // Any thread: an accepted peer, or null.
  std::shared_ptr<Peer> FindAccepted(PeerId id) {
    std::lock_guard lock(peers_mutex);
    auto it = peers.find(id);
    if (it == peers.end() || !it->second->accepted) return nullptr;
    return it->second;
  }

  void Accept() {
    if (stopped) return;
    acceptor.async_accept([self = shared_from_this()](const std::error_code& ec,
                                                      asio::ip::tcp::socket socket) {
      if (self->stopped) return;
      if (ec) {
        LogWarning(kTag, "accept failed: " + ec.message());
      } else {
        auto peer = std::make_shared<Peer>();
        peer->host = self;
        peer->id = self->next_id++;
        peer->last_receive_ms = SteadyNowMs();
        peer->connection =
            std::make_shared<Connection>(std::move(socket), std::weak_ptr<ConnectionHandler>(peer));
        {
          std::lock_guard lock(self->peers_mutex);
          self->peers[peer->id] = peer;
          self->count = self->peers.size();
        }
        peer->connection->Start();
      }
      self->Accept();
    });
  }

  void Sweep() {
    if (stopped) return;
    const auto timeout = settings.disconnect_timeout;
    sweep.expires_after(
        std::clamp(timeout / 4, std::chrono::milliseconds(10), std::chrono::milliseconds(250)));
    sweep.async_wait([self = shared_from_this()](const std::error_code& ec) {
      if (ec || self->stopped) return;
      const int64_t now = SteadyNowMs();
      std::vector<PeerId> silent;
      for (const auto& [id, peer] : self->peers) {
        if (now - peer->last_receive_ms >= self->settings.disconnect_timeout.count()) {
          silent.push_back(id);
        }
      }
      for (PeerId id : silent) {
        LogInfo(kTag, "peer " + std::to_string(id) + " silent: disconnecting");
        self->Drop(id, "time-out", false);
      }
      self->Sweep();
    });
  }

  // A failed send can close the connection, and its close handler drops the peer and frees
  // `peer`: only the copies taken here are used after the call.
  bool Send(Peer& peer, const Frame& frame) {
    if (!answering) return false;
    const std::shared_ptr<Connection> connection = peer.connection;
    const PeerId id = peer.id;
    const SendOutcome outcome = connection->Send(frame);
    if (outcome != SendOutcome::kSent) {
      if (outcome == SendOutcome::kTooLarge) {
        LogWarning(kTag, "peer " + std::to_string(id) + ": " +
                             std::string(FrameKindName(KindOf(frame))) +
                             " frame above the size limit not sent");
      }
      return false;
    }
    return true;
  }

  // Removes a peer; tells the listener when it had been accepted.
  void Drop(PeerId id, const std::string& reason, bool tell_peer) {
    std::shared_ptr<Peer> peer;
    {
      std::lock_guard lock(peers_mutex);
      auto it = peers.find(id);
      if (it == peers.end()) return;
      peer = it->second;
      peers.erase(it);
      count = peers.size();
    }
    if (tell_peer && peer->accepted) Send(*peer, DisconnectFrame{reason});
    peer->connection->CloseAfterFlush();
    if (peer->accepted) Push(PeerGone{id, reason});
  }

  void OnPeerClosed(PeerId id, CloseReason reason, const std::string& detail) {
    if (reason == CloseReason::kEndOfStream) {
      LogInfo(kTag, "peer " + std::to_string(id) + ": " + detail);
    } else {
      LogWarning(kTag, "peer " + std::to_string(id) + " dropped: " + detail);
    }
    Drop(id, detail, false);
  }

  // (last_receive_ms is set by OnBytes, which every read calls before its frames.)
  void OnPeerFrame(Peer& peer, Frame& frame) {
    const PeerId id = peer.id;
    if (!peer.accepted) {
      auto* connect = std::get_if<ConnectFrame>(&frame);
      if (connect == nullptr) {
        LogWarning(kTag, "peer " + std::to_string(id) + " dropped: " +
                             std::string(FrameKindName(KindOf(frame))) + " before connect");
        Drop(id, "expected connect", false);
        return;
      }
      std::string refusal;
      if (connect->protocol_version != kProtocolVersion) {
        refusal =
            "protocol version " + std::to_string(connect->protocol_version) + " is not supported";
      } else if (!AcceptsApplication(connect->application)) {
        refusal = "unknown application " + connect->application;
      }
      if (!refusal.empty()) {
        LogWarning(kTag, "peer " + std::to_string(id) + " refused: " + refusal);
        Send(peer, ConnectRefusedFrame{refusal});
        Drop(id, refusal, false);
        return;
      }
      peer.accepted = true;
      peer.application = connect->application;
      Send(peer, ConnectAcceptedFrame{});
      Push(PeerConnected{id, peer.application});
      return;
    }
    if (auto* request = std::get_if<OperationRequest>(&frame)) {
      if (request->encrypted && !peer.connection->tls_secured()) {
        LogWarning(kTag, "peer " + std::to_string(id) + ": operation " +
                             std::to_string(request->operation_code) +
                             " marked encrypted arrived in clear; ignored");
        return;
      }
      Push(PeerRequest{id, std::move(*request)});
    } else if (auto* ping = std::get_if<PingFrame>(&frame)) {
      Send(peer, PongFrame{ping->time_us});
    } else if (std::holds_alternative<PongFrame>(frame)) {
      // Keep-alive only.
    } else if (std::holds_alternative<StartTlsFrame>(frame) &&
               !peer.connection->tls_established()) {
      if (!answering) return;
      // [TLS ready] and the switch together: no response from another thread between them.
      const Frame ready = TlsReadyFrame{};
      peer.connection->SwitchToTls(tls, "", &ready);
    } else if (auto* d = std::get_if<DisconnectFrame>(&frame)) {
      Drop(id, "client disconnected (" + d->reason + ")", false);
    } else {
      LogWarning(kTag, "peer " + std::to_string(id) + " dropped: unexpected " +
                           std::string(FrameKindName(KindOf(frame))) + " frame");
      Drop(id, "unexpected frame", false);
    }
  }

  // (Service) Reads every secured peer's socket on the calling thread (see Connection).
  void ReadOnCaller() {
    {
      std::lock_guard lock(peers_mutex);
      for (const auto& [id, peer] : peers) {
        if (peer->connection->tls_established()) reading.push_back(peer->connection);
      }
    }
    for (const auto& connection : reading) connection->ReadOnCaller();
    reading.clear();
  }

  void StopAll(const std::string& reason) {
    if (stopped) return;
    stopped = true;
    std::error_code ec;
    acceptor.close(ec);
    sweep.cancel();
    std::vector<PeerId> ids;
    for (const auto& [id, peer] : peers) ids.push_back(id);
    for (PeerId id : ids) Drop(id, reason, true);
  }
};

Host::Host(HostSettings settings, HostListener* listener)
    : impl_(std::make_shared<Impl>(std::move(settings))), listener_(listener) {}

Host::~Host() {
  asio::post(IoThread::Get().context(), [impl = impl_] { impl->StopAll("host closed"); });
}

bool Host::Start(std::string& error) {
  impl_->tls = TlsContext::CreateServer(impl_->settings.certificate_pem,
                                        impl_->settings.private_key_pem, error);
  if (!impl_->tls) return false;
  std::error_code ec;
  const auto address = asio::ip::make_address(impl_->settings.bind_address, ec);
  if (ec) {
    error = "bad bind address " + impl_->settings.bind_address + ": " + ec.message();
    return false;
  }
  const asio::ip::tcp::endpoint endpoint(address, impl_->settings.port);
  auto& acceptor = impl_->acceptor;
  acceptor.open(endpoint.protocol(), ec);
  if (!ec) acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor.bind(endpoint, ec);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    error = "cannot listen on " + impl_->settings.bind_address + ":" +
            std::to_string(impl_->settings.port) + ": " + ec.message();
    acceptor.close(ec);
    return false;
  }
  impl_->port = acceptor.local_endpoint(ec).port();
  asio::post(IoThread::Get().context(), [impl = impl_] {
    impl->Accept();
    impl->Sweep();
  });
  return true;
}

uint16_t Host::port() const { return impl_->port; }

void Host::Service() {
  if (!impl_->in_service) impl_->ReadOnCaller();
  // Nothing queued: one atomic load, no lock and no allocation.
  if (!impl_->has_incoming.exchange(false, std::memory_order_acquire)) return;
  const std::shared_ptr<Impl> impl = impl_;  // alive while a listener drops this host
  // A listener that calls Service() again gets a batch of its own.
  std::vector<HostIncoming> nested;
  std::vector<HostIncoming>& batch = impl->in_service ? nested : impl->batch;
  {
    std::lock_guard lock(impl->incoming_mutex);
    batch.swap(impl->incoming);
  }
  const bool outer = !impl->in_service;
  impl->in_service = true;
  if (listener_ != nullptr) {
    for (auto& item : batch) {
      if (auto* c = std::get_if<PeerConnected>(&item)) {
        listener_->OnPeerConnected(c->peer, c->application);
      } else if (auto* e = std::get_if<PeerEncrypted>(&item)) {
        listener_->OnEncryptionEstablished(e->peer);
      } else if (auto* r = std::get_if<PeerRequest>(&item)) {
        listener_->OnOperationRequest(r->peer, r->request);
      } else if (auto* g = std::get_if<PeerGone>(&item)) {
        listener_->OnPeerDisconnected(g->peer, g->reason);
      }
    }
  }
  if (outer) impl->in_service = false;
  batch.clear();
}

// Sent from the calling thread at once (see Connection::Send).
void Host::SendResponse(PeerId peer, OperationResponse response) {
  if (auto p = impl_->FindAccepted(peer)) impl_->Send(*p, Frame(std::move(response)));
}

void Host::SendEvent(PeerId peer, EventData event) {
  if (auto p = impl_->FindAccepted(peer)) impl_->Send(*p, Frame(std::move(event)));
}

void Host::DisconnectPeer(PeerId peer, std::string reason) {
  asio::post(IoThread::Get().context(),
             [impl = impl_, peer, reason = std::move(reason)] { impl->Drop(peer, reason, true); });
}

void Host::Stop() {
  asio::post(IoThread::Get().context(), [impl = impl_] { impl->StopAll("host stopped"); });
}

std::size_t Host::peer_count() const { return impl_->count; }

void Host::SetApplications(std::vector<std::string> applications) {
  std::lock_guard lock(impl_->applications_mutex);
  impl_->settings.applications = std::move(applications);
}

void Host::SetAnswering(bool answering) { impl_->answering = answering; }

}  // namespace platform::messaging
