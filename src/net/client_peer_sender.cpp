/*
 * Passes requests to the client peer and, when one is not queued, logs the reason and releases
 * whoever waits for its reply.
 */
#include "net/client_peer_sender.h"

#include <string>

#include "net/peer.h"
#include "platform/engine/log.h"

namespace net {

void ClientPeerSender::SendOperation(uint8_t operation_code,
                                     platform::messaging::ParameterTable parameters, bool reliable,
                                     uint8_t channel, bool encrypt) {
  using platform::messaging::SendResult;
  if (!client_) return;
  // Key 0 holds the command code that identifies the wait. Without it the log shows -1 and no wait
  // is ended, since none can be matched.
  const auto command = parameters.Get<int32_t>(0);
  const SendResult result =
      client_->SendOperation(operation_code, parameters, reliable, channel, encrypt);
  if (result == SendResult::kQueued) return;
  const char* why = result == SendResult::kNotConnected             ? "not connected"
                    : result == SendResult::kEncryptionNotAvailable ? "encryption not ready"
                                                                    : "too large";
  LogDroppedRequest(command.value_or(-1), why);
  if (command) core::LoadingWaits::Instance().EndReply(channel_, *command, "request not sent");
}

}  // namespace net
