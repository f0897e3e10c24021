#include "net/peer.h"

#include <string>

#include "platform/engine/log.h"

namespace net {

void Peer::SendMsg(int32_t code, platform::messaging::ParameterTable table) {
  Send(code, std::move(table), /*encrypt=*/false);
}

void Peer::SendMsgEncry(int32_t code, platform::messaging::ParameterTable table) {
  Send(code, std::move(table), /*encrypt=*/true);
}

void Peer::Send(int32_t code, platform::messaging::ParameterTable table, bool encrypt) {
  if (!sender_) {
    platform::LogWarning("net", "request " + std::to_string(code) + " dropped: peer has no sender");
    return;
  }
  table.Set(0, code);
  sender_->SendOperation(kCustomOperation, std::move(table), /*reliable=*/true, kChannel, encrypt);
}

}  // namespace net
