#pragma once

// Sends a Peer's requests through the messaging library's client peer. The connection keeps the
// client peer itself (to connect, service and disconnect it); this adapter shares it.

#include <memory>

#include "core/session/loading_waits.h"
#include "net/operation_sender.h"
#include "platform/messaging/client_peer_interface.h"

namespace net {

class ClientPeerSender final : public OperationSender {
 public:
  explicit ClientPeerSender(std::shared_ptr<platform::messaging::ClientPeerInterface> client,
                            core::WaitChannel channel = core::WaitChannel::kGame)
      : client_(std::move(client)), channel_(channel) {}

  // Hands the request to the client peer. One it does not queue (the connection is down, or an
  // encrypted request before the handshake) is dropped with a log line, and the wait for its
  // reply ends: no reply will come.
  void SendOperation(uint8_t operation_code, platform::messaging::ParameterTable parameters,
                     bool reliable, uint8_t channel, bool encrypt) override;

  platform::messaging::ClientPeerInterface& client() const { return *client_; }

 private:
  std::shared_ptr<platform::messaging::ClientPeerInterface> client_;
  core::WaitChannel channel_;
};

}  // namespace net
