#pragma once

// The host end: listens on TCP, speaks the same frames as ClientPeer, upgrades a peer's
// connection to TLS when it asks, checks the application name each peer asks for, and hands the
// peers' operations to the listener inside Service(). A peer that misbehaves (bad frames, no
// reads, silence) is dropped alone; the others go on.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/messages.h"

namespace platform::messaging {

using PeerId = uint64_t;

struct HostSettings {
  std::string bind_address = "127.0.0.1";
  uint16_t port = 0;  // 0: any free port, see Host::port()
  std::string certificate_pem;
  std::string private_key_pem;
  // Application names a peer may ask for; empty accepts any.
  std::vector<std::string> applications;
  std::chrono::milliseconds disconnect_timeout{10000};
};

// Called inside Host::Service() on the thread that calls it.
class HostListener {
 public:
  virtual ~HostListener() = default;
  virtual void OnPeerConnected(PeerId /*peer*/, const std::string& /*application*/) {}
  virtual void OnEncryptionEstablished(PeerId /*peer*/) {}
  virtual void OnOperationRequest(PeerId peer, const OperationRequest& request) = 0;
  virtual void OnPeerDisconnected(PeerId /*peer*/, const std::string& /*reason*/) {}
};

class Host {
 public:
  Host(HostSettings settings, HostListener* listener);
  // Closes every peer.
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Binds and starts accepting. False with `error` set when the address, port or certificate
  // cannot be used.
  bool Start(std::string& error);
  uint16_t port() const;

  void Service();
  // Any thread.
  void SendResponse(PeerId peer, OperationResponse response);
  void SendEvent(PeerId peer, EventData event);
  void DisconnectPeer(PeerId peer, std::string reason);
  // Stops accepting and disconnects every peer.
  void Stop();
  std::size_t peer_count() const;
  // Replaces the accepted application names for peers that connect from now on.
  void SetApplications(std::vector<std::string> applications);

  // While false the host still reads but sends nothing at all, pongs included: a host that has
  // stopped answering, for testing clients' time-outs.
  void SetAnswering(bool answering);

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
  HostListener* listener_;
};

}  // namespace platform::messaging
