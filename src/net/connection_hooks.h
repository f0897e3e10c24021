#pragma once

// What the server connections need from outside net: the platform's client peer and background
// calls (replaceable by tests), the overlay beyond the session hooks, the device's reachability,
// the web-asset cache and the dispatchers. The owners plug in at start-up; each AppContext starts
// with an empty set. An empty platform seam uses the messaging library itself;
// an empty UI or dispatch hook is skipped with a log line.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/messaging/client_peer_interface.h"
#include "platform/messaging/io_thread.h"
#include "platform/messaging/messages.h"

namespace net {

// Where one connection's responses and events go (its dispatcher).
struct ConnectionDispatch {
  std::function<void(const platform::messaging::OperationResponse&)> response;
  std::function<void(const platform::messaging::EventData&)> event;
};

struct ConnectionHooks {
  // --- Platform seams. Empty: the messaging library. ---
  // A new client peer reporting to `listener`. Empty: a ClientPeer trusting the server as the
  // client settings say (ServerSettings::Trust).
  std::function<std::shared_ptr<platform::messaging::ClientPeerInterface>(
      platform::messaging::PeerListener* listener)>
      make_client_peer;
  std::function<platform::messaging::BackgroundCallId(std::function<bool()>,
                                                      std::chrono::milliseconds)>
      start_background_call;
  std::function<void(platform::messaging::BackgroundCallId)> stop_background_call;
  // Milliseconds of a monotonic clock for the background stopwatch; any thread. Empty: the
  // library's steady clock.
  std::function<int64_t()> stopwatch_now_ms;

  // --- Device ---
  // Internet reachable over the carrier's data network or a local network. Empty: the device
  // facts of core's AppServices say so (reachable when there are none).
  std::function<bool()> internet_reachable;

  // --- Overlay, beyond core's SessionHooks::show_loading ---
  std::function<void(bool)> loading_status_visible;             // the loading status line shown
  std::function<void(const std::string&)> loading_status_text;  // and its text
  std::function<void()> hide_message_box;                       // Panel_Info hidden
  std::function<void()> clear_web_cache;                        // the web-asset loader's cache
  // The round-trip time in ms written each frame in "Scene_Main" (the lobby's signal label).
  std::function<void(int32_t)> show_round_trip;

  // --- Dispatchers: Parser_DataRecive (game) and Parser_DataReceiveMaster (master) ---
  ConnectionDispatch game;
  ConnectionDispatch master;

  // The hooks of the current AppContext.
  static ConnectionHooks& Current();
};

}  // namespace net
