#pragma once

// The client end: one TCP connection to a host, plaintext connect, TLS upgrade on request,
// operations out, responses and events in. Sockets live on the library's I/O thread; the
// listener hears everything inside Service() only.

#include <chrono>
#include <memory>

#include "platform/messaging/client_peer_interface.h"
#include "platform/messaging/tls.h"

namespace platform::messaging {

struct PeerSettings {
  TrustSettings trust;
  std::chrono::milliseconds disconnect_timeout{10000};
  // How often Service() and SendAcksOnly() send a ping (round-trip time and keep-alive).
  std::chrono::milliseconds ping_interval{1000};
};

class ClientPeer final : public ClientPeerInterface {
 public:
  explicit ClientPeer(PeerListener* listener, PeerSettings settings = {});
  // Closes the connection without telling the listener anything more.
  ~ClientPeer() override;
  ClientPeer(const ClientPeer&) = delete;
  ClientPeer& operator=(const ClientPeer&) = delete;

  void SetListener(PeerListener* listener) override;
  bool Connect(std::string_view address, std::string_view application) override;
  bool EstablishEncryption() override;
  void Service() override;
  SendResult SendOperation(uint8_t operation_code, const ParameterTable& parameters, bool reliable,
                           uint8_t channel, bool encrypt) override;
  void SendAcksOnly() override;
  void Disconnect() override;

  PeerState state() const override;
  bool IsEncryptionAvailable() const override;
  int RoundTripTime() const override;
  void SetDisconnectTimeout(int milliseconds) override;
  int DisconnectTimeout() const override;
  void SetTrafficStatsEnabled(bool enabled) override;
  TrafficStats traffic_stats() const override;

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
  PeerListener* listener_;
  bool in_service_ = false;
};

}  // namespace platform::messaging
