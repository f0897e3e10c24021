#pragma once

// The master server's dispatcher: the sign-in reply (which carries the game server's address,
// application name and token and starts the game connection), the registration reply (which signs
// the new account in at once) and the device report's reply (the client configuration).

#include <cstdint>

#include "platform/messaging/messages.h"

namespace net {

class Parser_DataReceiveMaster {
 public:
  using EventData = platform::messaging::EventData;
  using OperationResponse = platform::messaging::OperationResponse;

  static void parse(const OperationResponse& response);
  // The master sends no event that the client handles: the tag is read and nothing more.
  static void parse(const EventData& event);

  // Key 0 as a 32-bit integer; -1 when it is absent or no integer that fits.
  static int32_t getTag(const OperationResponse& response);
};

}  // namespace net
