#pragma once

#include "net/connection_send.h"

namespace net {

// The master-server connection. Its static SendMsg / SendMsgEncry send through the current peer.
class NetworkControllerMaster : public ConnectionSend<NetworkControllerMaster> {};

}  // namespace net
