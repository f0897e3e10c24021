/*
 * Wraps a messaging peer and writes a trace line for each operation sent and each response or
 * event received, then passes the call on unchanged. Outgoing calls go to the inner peer; its
 * callbacks arrive here, since this object is its listener, and go on to the outer listener if
 * there is one. Status changes and debug messages pass through untraced.
 */
#include "app/trace_peer.h"

#include "core/trace.h"
#include "net/command_codes.h"

namespace app {

using platform::messaging::ParameterTable;

// The factory receives this object rather than `listener`, which puts the tracing between the two;
// it runs while this object is still being constructed.
TracingClientPeer::TracingClientPeer(
    std::string server, platform::messaging::PeerListener* listener,
    const std::function<Inner(platform::messaging::PeerListener*)>& make_inner)
    : server_(std::move(server)), listener_(listener), inner_(make_inner(this)) {}

TracingClientPeer::~TracingClientPeer() {
  // The inner peer reports to this object; it must not outlive it while still listening.
  if (inner_) inner_->SetListener(nullptr);
}

// The command code is read from parameter 0, and the server name picks the enum that names it. A
// code without a name still shows its number: 7 would give "?(7)".
std::string TracingClientPeer::CommandName(const ParameterTable& table) const {
  const auto code = table.GetLenient<int32_t>(0);
  if (!code) return "(no command)";
  std::string_view name = server_ == "master"
                              ? core::ToString(static_cast<net::HanhDongMasterServer>(*code))
                              : core::ToString(static_cast<net::HanhDong>(*code));
  return std::string(name.empty() ? "?" : name) + "(" + std::to_string(*code) + ")";
}

bool TracingClientPeer::Connect(std::string_view address, std::string_view application) {
  return inner_->Connect(address, application);
}

platform::messaging::SendResult TracingClientPeer::SendOperation(uint8_t operation_code,
                                                                 const ParameterTable& params,
                                                                 bool reliable, uint8_t channel,
                                                                 bool encrypt) {
  // Written before the send, so the request is traced even if sending fails, and ahead of any
  // response to it.
  core::Trace::Write(core::TraceKind::kRequest,
                     server_ + " " + CommandName(params) + (encrypt ? " encrypted" : ""));
  return inner_->SendOperation(operation_code, params, reliable, channel, encrypt);
}

void TracingClientPeer::OnStatusChanged(platform::messaging::StatusCode status) {
  if (listener_) listener_->OnStatusChanged(status);
}

void TracingClientPeer::OnOperationResponse(
    const platform::messaging::OperationResponse& response) {
  // Traced before the listener runs, so requests it sends while handling the response appear after
  // it.
  core::Trace::Write(core::TraceKind::kMessage, server_ + " response " +
                                                    CommandName(response.parameters) + " return " +
                                                    std::to_string(response.return_code));
  if (listener_) listener_->OnOperationResponse(response);
}

void TracingClientPeer::OnEvent(const platform::messaging::EventData& event) {
  core::Trace::Write(core::TraceKind::kMessage,
                     server_ + " event " + CommandName(event.parameters));
  if (listener_) listener_->OnEvent(event);
}

void TracingClientPeer::DebugReturn(platform::messaging::DebugLevel level,
                                    std::string_view message) {
  if (listener_) listener_->DebugReturn(level, message);
}

}  // namespace app
