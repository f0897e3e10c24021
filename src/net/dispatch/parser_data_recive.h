#pragma once

// The game-server dispatcher: every operation response and event of the game server arrives here,
// on the main thread, and goes to the one place that handles it (a table handler of the current
// board, a lobby panel, a mini-game, or an inline reply handling) by one routing table from
// (kind, tag) to route. It keeps no state: the seating gate and the scene are read per message.

#include <cstdint>

#include "platform/messaging/messages.h"

namespace net {

class Parser_DataRecive {
 public:
  using EventData = platform::messaging::EventData;
  using OperationResponse = platform::messaging::OperationResponse;

  // The custom operation code and event code that the game server uses for every message.
  static constexpr uint8_t kCustomCode = 200;

  static void parse(const EventData& event);
  static void parse(const OperationResponse& response);

  // Key 0 as a 32-bit integer; -1 when it is absent or no integer that fits.
  static int32_t getTag(const OperationResponse& response);
  static int32_t getEventTag(const EventData& event);
};

}  // namespace net
