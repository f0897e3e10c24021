#pragma once

#include "net/connection_send.h"

namespace net {

// The game-server connection. Its static SendMsg / SendMsgEncry send through the current peer.
class NetworkController : public ConnectionSend<NetworkController> {};

}  // namespace net
