#pragma once

// The game-server connection: one component for the application's life (it survives scene loads).
// It connects to the address and application name that the master's sign-in reply left in the
// session store, counts as connected once the encryption handshake is done, reconnects by itself
// 3 s after a loss (with the connection-error dialog after three failed attempts), services the
// peer every 100 ms on the main thread, and keeps the connection alive with acknowledgements from
// the library's background thread while the application is in the background (closing it after
// 500 s there).
//
// The static SendMsg / SendMsgEncry of ConnectionSend go through its current peer.

#include <cstdint>
#include <functional>
#include <memory>

#include "net/connection_send.h"
#include "net/server_connection.h"
#include "platform/messaging/io_thread.h"

namespace net {

class NetworkController : public ServerConnection, public ConnectionSend<NetworkController> {
 public:
  static constexpr int64_t kAckIntervalMs = 200;
  // The longest stay in the background that keeps the connection, in ms.
  static constexpr int64_t kBackgroundLimitMs = 500 * 1000;
  static constexpr core::WaitChannel kWaitChannel = core::WaitChannel::kGame;

  NetworkController();
  ~NetworkController() override;

  // The live component of the current AppContext, or null.
  static NetworkController* Instance();

  using ConnectionSend<NetworkController>::SendMsg;
  using ConnectionSend<NetworkController>::SendMsgEncry;

  void SetForceDisconnect(bool on) { force_disconnect_ = on; }
  bool force_disconnect() const { return force_disconnect_; }

  // Connects to the session store's game server, or renews the peer when already connected.
  void KetNoiGameServer();
  // Drops the peer and connects a new one to the same game server (log-out, account sync).
  void TaoPeerMoi();

  // The background acknowledgements.
  void StartFallbackSendAckThread();
  // One run of the background call (the library's thread): closes the connection after a stay in
  // the background longer than the limit, else sends acknowledgements only while paused and
  // connected. Returns whether the calls go on.
  bool FallbackSendAckThread();
  bool ack_running() const { return shared_->ack_running; }
  bool paused() const { return shared_->paused; }

  void OnStatusChanged(platform::messaging::StatusCode status) override;

 protected:
  core::WaitChannel wait_channel() const override { return kWaitChannel; }
  void Awake() override;
  void Update() override { ServicePump(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  void Connect() override { KetNoiGameServer(); }
  platform::engine::Routine KetNoiSau3Giay() override;
  std::unique_ptr<Peer> InstallPeer(std::unique_ptr<Peer> peer) override {
    return SetCurrentPeer(std::move(peer));
  }
  Peer* InstalledPeer() const override { return CurrentPeer(); }
  const ConnectionDispatch& Dispatch() const override;
  bool ForceDisconnected() const override { return force_disconnect_; }

 private:
  static bool RunFallbackSendAck(ConnectionShared& shared);
  void StopBackgroundCall();

  bool force_disconnect_ = false;
  std::function<void()> stop_ack_call_;  // stops the background call that was started
};

}  // namespace net
