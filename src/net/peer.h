#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/operation_sender.h"
#include "platform/messaging/value.h"

namespace net {

// The client's wrapper over the messaging library's peer: fixes how a request goes out. Every
// request is one custom operation (200), reliable, on channel 0, with the command code under key
// 0 as a 32-bit integer.
class Peer {
 public:
  static constexpr uint8_t kCustomOperation = 200;
  static constexpr uint8_t kChannel = 0;

  explicit Peer(std::unique_ptr<OperationSender> sender) : sender_(std::move(sender)) {}
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  // Writes `code` under key 0 as a 32-bit integer, replacing whatever the builder put there (an
  // enumeration member, another width, or nothing), and sends the table plain.
  void SendMsg(int32_t code, platform::messaging::ParameterTable table);
  // The same, encrypted: for requests that carry a password, a token, a card PIN and the like.
  void SendMsgEncry(int32_t code, platform::messaging::ParameterTable table);

  OperationSender* sender() const { return sender_.get(); }

 private:
  void Send(int32_t code, platform::messaging::ParameterTable table, bool encrypt);

  std::unique_ptr<OperationSender> sender_;
};

// Once the client has closed its connections on quitting, a request still sent (a screen's exit
// as the screens are torn down) has nowhere to go, as expected: LogDroppedRequest says so at info
// from then on, and as a warning before. Kept per AppContext.
void NoteConnectionsClosedOnQuit();
// "request CODE dropped: WHY", at the level above.
void LogDroppedRequest(int32_t code, std::string_view why);

}  // namespace net
