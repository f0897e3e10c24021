#pragma once

// What the game-server and the master connection share: the peer and its replacement, the 100 ms
// service pump, the connected steps, the reconnect road with its two dialogs, the first-connection
// road with the no-network dialog, and the debug text. NetworkController and
// NetworkControllerMaster add their own status handling and connect calls.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/session/loading_waits.h"
#include "net/connection_hooks.h"
#include "net/peer.h"
#include "net/stopwatch.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/messaging/client_peer_interface.h"

namespace net {

inline constexpr std::string_view kSceneMain = "Scene_Main";
inline constexpr std::string_view kSceneLogin = "Scene_Login";

// The state that the library's background thread reads as well as the main thread. The flags are
// atomics; the client peer and the stopwatch are only touched under `mutex` by the background
// thread, and only replaced under it by the main thread.
struct ConnectionShared {
  std::mutex mutex;
  std::shared_ptr<platform::messaging::ClientPeerInterface> client;  // written under `mutex`
  std::optional<Stopwatch> pause_stopwatch;                          // under `mutex`
  std::atomic<bool> connected{false};                                // bConnected
  std::atomic<bool> paused{false};
  std::atomic<bool> ack_running{false};
};

class ServerConnection : public platform::engine::Component,
                         public platform::messaging::PeerListener {
 public:
  static constexpr int64_t kServiceIntervalMs = 100;
  static constexpr double kReconnectDelaySeconds = 3;
  static constexpr int kPeerTimeoutMs = 10000;

  // bConnected: from *encryption established* until any other status.
  bool IsConnected() const { return shared_->connected; }
  void Disconnect();
  // Closes the connection and puts a fresh peer in place at once: nothing the old peer still
  // holds or receives is delivered, and IsConnected() is false now rather than once the close is
  // reported. For an attempt given up, whose late answers must not act.
  void DropPeer();
  // Switch-server mode on or off; the server index goes back to 0.
  void SetChuyenServer(bool on);
  const std::string& DebugOutput() const { return debug_text_; }

  // --- The reconnect road ---
  void AutoConnect();
  void ThuServerTiepTheo();
  void HienLoiHetServer();
  void ThuLaiTuDau();

  // --- The first-connection road ---
  void KiemTraKetNoi();
  void BatDauKetNoi();
  void DoFirstConnect();
  void MoMessengerHoTro();

  // Run once after the next successful connection, then cleared.
  std::function<void()> onConnectCallBack;
  // The failure callback (the sign-in popup's "could not connect" prompt), kept until replaced.
  // The master runs it when a connection attempt ends without reaching *encryption established*;
  // the game connection never does: its reconnect road shows its own dialogs.
  std::function<void()> onConnectFailCallBack;
  // Set when the reconnect routine starts a new connection; never cleared.
  bool onReconnect = false;

  int failed_attempts() const { return failed_attempts_; }
  bool switch_server_mode() const { return switch_server_; }
  int server_index() const { return server_index_; }
  const std::vector<std::string>& server_list() const { return server_list_; }
  bool reconnect_running() const { return reconnect_.running(); }
  // The current client peer (the library's), or null.
  platform::messaging::ClientPeerInterface* client() const { return shared_->client.get(); }

  // PeerListener: called only inside the service pump, on the main thread.
  void OnOperationResponse(const platform::messaging::OperationResponse& response) override;
  void OnEvent(const platform::messaging::EventData& event) override;
  void DebugReturn(platform::messaging::DebugLevel level, std::string_view message) override;

 protected:
  ServerConnection(std::string_view tag, std::vector<std::string> server_list);
  ~ServerConnection() override;

  // The connection the waits of this connection's requests belong to.
  virtual core::WaitChannel wait_channel() const = 0;
  // The connect call of this connection: KetNoiGameServer or KetNoiMaster.
  virtual void Connect() = 0;
  virtual platform::engine::Routine KetNoiSau3Giay() = 0;
  // Puts a new peer behind the connection's static sends; gives back the old one.
  virtual std::unique_ptr<Peer> InstallPeer(std::unique_ptr<Peer> peer) = 0;
  virtual Peer* InstalledPeer() const = 0;
  virtual const ConnectionDispatch& Dispatch() const = 0;
  // The game connection's reconnect road stops while it is told to stay down.
  virtual bool ForceDisconnected() const { return false; }
  // The master copies the list entry at the new index into its address.
  virtual void OnServerIndexMoved() {}
  // Step 3 of the connected steps (the master's device report).
  virtual void OnConnectedFirstStep() {}
  virtual void OnBatDauKetNoi() {}

  // Replaces the client peer: the old one is disconnected, detached (it reports nothing more) and
  // dropped; the new one has statistics on and the given disconnect time-out.
  void NewPeer(int timeout_ms);
  // Asks the client peer to connect; true when it took the request.
  bool ConnectClient(std::string_view address, std::string_view application);
  // The service pump, once a frame.
  void ServicePump();
  // The connected steps, in order.
  void onConnected();
  // bConnected off and, in "Scene_Main", the round-trip time -1; the waits for replies on this
  // connection end (none will come).
  void MarkLost();
  void ShowConnectingIndicator();
  void HideLoadingIndicator();
  void SetLoadingStatusText(const std::string& text);
  void QuitApplication();
  void ClearWebCache();
  // Detaches from the client peer and drops it when it is still the installed one.
  void ReleasePeer(bool disconnect);
  platform::engine::Routine KetNoiLai();

  bool InSceneMain() const;
  // False (logged once) while encryption is not established.
  bool AcceptsMessage(std::string_view kind, int code) const;
  void AppendDebug(std::string_view line);

  std::string tag_;
  std::shared_ptr<ConnectionShared> shared_ = std::make_shared<ConnectionShared>();
  int64_t next_service_ms_ = 0;
  int failed_attempts_ = 0;
  std::vector<std::string> server_list_;
  int server_index_ = 0;
  bool switch_server_ = false;
  platform::engine::RoutineHandle reconnect_;
  platform::engine::RoutineHandle first_connect_;
  std::string debug_text_;
};

}  // namespace net
