#include "net/peer.h"

#include <string>

#include "core/app_context.h"
#include "platform/engine/log.h"

namespace net {
namespace {

struct ClosedOnQuit {
  bool closed = false;
};

}  // namespace

void NoteConnectionsClosedOnQuit() {
  core::AppContext::Current().Get<ClosedOnQuit>().closed = true;
}

void LogDroppedRequest(int32_t code, std::string_view why) {
  const auto* quit = core::AppContext::Current().Find<ClosedOnQuit>();
  platform::Log(quit && quit->closed ? platform::LogLevel::kInfo : platform::LogLevel::kWarning,
                "net", "request " + std::to_string(code) + " dropped: " + std::string(why));
}

void Peer::SendMsg(int32_t code, platform::messaging::ParameterTable table) {
  Send(code, std::move(table), /*encrypt=*/false);
}

void Peer::SendMsgEncry(int32_t code, platform::messaging::ParameterTable table) {
  Send(code, std::move(table), /*encrypt=*/true);
}

void Peer::Send(int32_t code, platform::messaging::ParameterTable table, bool encrypt) {
  if (!sender_) {
    LogDroppedRequest(code, "peer has no sender");
    return;
  }
  table.Set(0, code);
  sender_->SendOperation(kCustomOperation, std::move(table), /*reliable=*/true, kChannel, encrypt);
}

}  // namespace net
