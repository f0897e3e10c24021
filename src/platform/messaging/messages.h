#pragma once

// What travels between a client peer and a host, as the application sees it.

#include <cstdint>
#include <string>

#include "platform/messaging/value.h"

namespace platform::messaging {

// A request from a client: an operation code and its parameters. `encrypted` is true on the host
// side only when the request was both marked encrypted and received over the TLS channel.
struct OperationRequest {
  uint8_t operation_code = 0;
  bool encrypted = false;
  ParameterTable parameters;
  friend bool operator==(const OperationRequest&, const OperationRequest&) = default;
};

// The host's answer to a request (or a message in the form of one): a signed 16-bit return code,
// a debug text and the parameters.
struct OperationResponse {
  uint8_t operation_code = 0;
  int16_t return_code = 0;
  std::string debug_message;
  ParameterTable parameters;
  friend bool operator==(const OperationResponse&, const OperationResponse&) = default;
};

// A message the host sends without a request.
struct EventData {
  uint8_t code = 0;
  ParameterTable parameters;
  friend bool operator==(const EventData&, const EventData&) = default;
};

}  // namespace platform::messaging
