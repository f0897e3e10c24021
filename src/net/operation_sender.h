#pragma once

#include <cstdint>

#include "platform/messaging/value.h"

namespace net {

// What a Peer needs of the messaging library: queue one operation request. The library's client
// peer implements it for the real connections; tests install a recording sender.
class OperationSender {
 public:
  virtual ~OperationSender() = default;

  // Queues operation `operation_code` carrying `parameters`. `encrypt` asks for the key that the
  // connection's encryption handshake established.
  virtual void SendOperation(uint8_t operation_code, platform::messaging::ParameterTable parameters,
                             bool reliable, uint8_t channel, bool encrypt) = 0;
};

}  // namespace net
