#pragma once

// A scripted client peer for tests of the connection code, and a factory that makes one for every
// peer a connection creates. Like the library's peer it delivers statuses, responses and events
// only inside Service(); its "server" answers a connect with *connected* (or *exception on
// connect* while down) and a handshake with *encryption established* (or *encryption failed*).
// SendAcksOnly and Disconnect may be called from another thread.

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "net/connection_hooks.h"
#include "platform/messaging/client_peer_interface.h"

namespace net::testing {

// What the fake server does with connects and handshakes; shared by every peer of a factory.
struct FakeServer {
  bool up = true;                 // connects succeed
  bool handshake_ok = true;       // handshakes succeed
  std::set<std::string> down;     // addresses that refuse connects even while `up`
  std::set<std::string> refused;  // addresses Connect() does not take at all (returns false)
  bool Reachable(const std::string& address) const { return up && !down.contains(address); }
};

struct FakeSent {
  uint8_t operation_code = 0;
  platform::messaging::ParameterTable parameters;
  bool reliable = false;
  uint8_t channel = 0;
  bool encrypt = false;
  // The command under key 0, or -1.
  int32_t command() const { return parameters.Get<int32_t>(0).value_or(-1); }
};

class FakeClientPeer final : public platform::messaging::ClientPeerInterface {
 public:
  using StatusCode = platform::messaging::StatusCode;
  using PeerState = platform::messaging::PeerState;

  struct ConnectCall {
    std::string address;
    std::string application;
  };

  FakeClientPeer(std::shared_ptr<FakeServer> server, platform::messaging::PeerListener* listener)
      : server_(std::move(server)), listener_(listener) {}

  // --- Script: what the next Service() delivers ---
  void Push(StatusCode status) { Queue(status); }
  void PushResponse(platform::messaging::OperationResponse response) { Queue(std::move(response)); }
  void PushEvent(platform::messaging::EventData event) { Queue(std::move(event)); }
  void PushDebug(std::string text) { Queue(std::move(text)); }
  // The server closes the connection (or it is lost with `status`).
  void Drop(StatusCode status = StatusCode::kDisconnectByServer) {
    state_ = PeerState::kDisconnecting;
    Queue(status);
  }

  // --- Records ---
  std::vector<ConnectCall> connects;
  int establish_calls = 0;
  int service_calls = 0;
  std::vector<FakeSent> sent;
  std::atomic<int> acks{0};
  std::atomic<int> disconnects{0};
  int disconnect_timeout_ms = 10000;
  bool stats_enabled = false;
  int round_trip_ms = 0;

  platform::messaging::PeerListener* listener() const { return listener_; }
  // Sent operations whose key 0 is `command`.
  int CountSent(int32_t command) const {
    int n = 0;
    for (const auto& s : sent) n += s.command() == command ? 1 : 0;
    return n;
  }

  // --- ClientPeerInterface ---
  void SetListener(platform::messaging::PeerListener* listener) override { listener_ = listener; }
  bool Connect(std::string_view address, std::string_view application) override {
    if (state_ != PeerState::kDisconnected) return false;
    if (address.find(':') == std::string_view::npos) return false;
    if (server_->refused.contains(std::string(address))) return false;
    connects.push_back({std::string(address), std::string(application)});
    state_ = PeerState::kConnecting;
    Queue(server_->Reachable(std::string(address)) ? StatusCode::kConnected
                                                   : StatusCode::kExceptionOnConnect);
    return true;
  }
  bool EstablishEncryption() override {
    if (state_ != PeerState::kConnected) return false;
    ++establish_calls;
    Queue(server_->handshake_ok ? StatusCode::kEncryptionEstablished
                                : StatusCode::kEncryptionFailed);
    return true;
  }
  void Service() override {
    ++service_calls;
    std::vector<Item> batch;
    {
      std::lock_guard lock(mutex_);
      batch.swap(queue_);
    }
    for (auto& item : batch) {
      if (auto* status = std::get_if<StatusCode>(&item)) Apply(*status);
      if (!listener_) continue;
      if (auto* status = std::get_if<StatusCode>(&item)) {
        listener_->OnStatusChanged(*status);
      } else if (auto* r = std::get_if<platform::messaging::OperationResponse>(&item)) {
        listener_->OnOperationResponse(*r);
      } else if (auto* e = std::get_if<platform::messaging::EventData>(&item)) {
        listener_->OnEvent(*e);
      } else if (auto* text = std::get_if<std::string>(&item)) {
        listener_->DebugReturn(platform::messaging::DebugLevel::kInfo, *text);
      }
    }
  }
  platform::messaging::SendResult SendOperation(uint8_t operation_code,
                                                const platform::messaging::ParameterTable& table,
                                                bool reliable, uint8_t channel,
                                                bool encrypt) override {
    sent.push_back({operation_code, table, reliable, channel, encrypt});
    if (state_ != PeerState::kConnected) return platform::messaging::SendResult::kNotConnected;
    if (encrypt && !encrypted_) return platform::messaging::SendResult::kEncryptionNotAvailable;
    return platform::messaging::SendResult::kQueued;
  }
  void SendAcksOnly() override { ++acks; }
  void Disconnect() override {
    ++disconnects;
    PeerState from = PeerState::kConnected;
    if (!state_.compare_exchange_strong(from, PeerState::kDisconnecting)) {
      from = PeerState::kConnecting;
      if (!state_.compare_exchange_strong(from, PeerState::kDisconnecting)) return;
    }
    Queue(StatusCode::kDisconnect);
  }
  PeerState state() const override { return state_; }
  bool IsEncryptionAvailable() const override { return encrypted_; }
  int RoundTripTime() const override { return round_trip_ms; }
  void SetDisconnectTimeout(int milliseconds) override { disconnect_timeout_ms = milliseconds; }
  int DisconnectTimeout() const override { return disconnect_timeout_ms; }
  void SetTrafficStatsEnabled(bool enabled) override { stats_enabled = enabled; }
  platform::messaging::TrafficStats traffic_stats() const override { return {}; }

 private:
  using Item = std::variant<StatusCode, platform::messaging::OperationResponse,
                            platform::messaging::EventData, std::string>;
  void Queue(Item item) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(item));
  }
  void Apply(StatusCode status) {
    switch (status) {
      case StatusCode::kConnected:
        state_ = PeerState::kConnected;
        break;
      case StatusCode::kEncryptionEstablished:
        encrypted_ = true;
        break;
      default:
        state_ = PeerState::kDisconnected;
        encrypted_ = false;
        break;
    }
  }

  std::shared_ptr<FakeServer> server_;
  platform::messaging::PeerListener* listener_;
  std::atomic<PeerState> state_{PeerState::kDisconnected};
  std::atomic<bool> encrypted_{false};
  std::mutex mutex_;
  std::vector<Item> queue_;
};

// Makes the connections' peers: Install() it into the hooks of the test's AppContext.
class FakePeerFactory {
 public:
  std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
  // Every peer made, in order.
  std::vector<std::shared_ptr<FakeClientPeer>> peers;

  void Install(ConnectionHooks& hooks) {
    hooks.make_client_peer = [this](platform::messaging::PeerListener* listener) {
      auto peer = std::make_shared<FakeClientPeer>(server, listener);
      peers.push_back(peer);
      return std::shared_ptr<platform::messaging::ClientPeerInterface>(peer);
    };
  }
};

}  // namespace net::testing
