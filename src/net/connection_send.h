#pragma once

// The static sends of a server connection: `NetworkController::SendMsg(code, table)` and the like
// go through the connection's current peer. The peer lives in a slot of the AppContext, so each
// test context starts without one; the connection installs a new peer whenever it renews it.
//
// NetworkController and NetworkControllerMaster derive from ConnectionSend<themselves>, which
// gives each its own slot; the rest of each connection is built around this.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/app_context.h"
#include "core/session/loading_waits.h"
#include "net/peer.h"
#include "platform/engine/log.h"
#include "platform/messaging/value.h"

namespace net {

template <typename Connection>
class ConnectionSend {
 public:
  // Plain and encrypted sends through the current peer. Without a peer the request is dropped
  // with a log line (the caller is told nothing, as with a connection that is down).
  static void SendMsg(int32_t code, platform::messaging::ParameterTable table) {
    if (Peer* peer = CurrentPeer()) {
      peer->SendMsg(code, std::move(table));
    } else {
      Dropped(code);
    }
  }
  static void SendMsgEncry(int32_t code, platform::messaging::ParameterTable table) {
    if (Peer* peer = CurrentPeer()) {
      peer->SendMsgEncry(code, std::move(table));
    } else {
      Dropped(code);
    }
  }

  // The connection's current peer, or null before it made one.
  static Peer* CurrentPeer() { return Slot().peer.get(); }
  // Installs `peer` as the current one and hands back the previous (to disconnect or drop it).
  static std::unique_ptr<Peer> SetCurrentPeer(std::unique_ptr<Peer> peer) {
    return std::exchange(Slot().peer, std::move(peer));
  }

 private:
  struct PeerSlot {
    std::unique_ptr<Peer> peer;
  };
  static PeerSlot& Slot() { return core::AppContext::Current().Get<PeerSlot>(); }
  static void Dropped(int32_t code) {
    LogDroppedRequest(code, "no peer");
    core::LoadingWaits::Instance().EndReply(Connection::kWaitChannel, code, "request not sent");
  }
};

}  // namespace net
