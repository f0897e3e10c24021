#pragma once

// The master-server connection: lives in the sign-in scene (created and destroyed with it) and
// never reconnects by itself. The sign-in popup connects it (KetNoiMaster); the first connection
// after the scene loads sends the device report. The static SendMsg / SendMsgEncry of
// ConnectionSend go through its current peer.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "net/connection_send.h"
#include "net/server_connection.h"

namespace net {

class NetworkControllerMaster : public ServerConnection,
                                public ConnectionSend<NetworkControllerMaster> {
 public:
  static constexpr int kRenewedPeerTimeoutMs = 30000;
  static constexpr core::WaitChannel kWaitChannel = core::WaitChannel::kMaster;

  NetworkControllerMaster();
  ~NetworkControllerMaster() override;

  // The live component of the current AppContext, or null.
  static NetworkControllerMaster* Instance();

  using ConnectionSend<NetworkControllerMaster>::SendMsg;
  using ConnectionSend<NetworkControllerMaster>::SendMsgEncry;

  // Connects to the master address; does nothing when already connected (callers that need the
  // master test IsConnected() and send directly).
  void KetNoiMaster();
  void TaoPeerMoi();
  // Copies the server-list entry at the server index into the master address (the argument is
  // not used).
  void chooseServer(std::string_view ignored = {});
  const std::string& master_address() const { return master_address_; }

  // First connection since the sign-in scene loaded: its success sends the device report.
  bool Landauketnoi = true;

  void OnStatusChanged(platform::messaging::StatusCode status) override;

 protected:
  core::WaitChannel wait_channel() const override { return kWaitChannel; }
  void Awake() override;
  void Start() override;
  void Update() override { ServicePump(); }
  void OnApplicationQuit() override;
  void OnDestroy() override;

  void Connect() override { KetNoiMaster(); }
  platform::engine::Routine KetNoiSau3Giay() override;
  std::unique_ptr<Peer> InstallPeer(std::unique_ptr<Peer> peer) override {
    return SetCurrentPeer(std::move(peer));
  }
  Peer* InstalledPeer() const override { return CurrentPeer(); }
  const ConnectionDispatch& Dispatch() const override;
  void OnServerIndexMoved() override { chooseServer(); }
  void OnConnectedFirstStep() override;
  void OnBatDauKetNoi() override { Landauketnoi = true; }

 private:
  std::string master_address_;
  bool attempt_pending_ = false;  // a connect was asked and has not succeeded or failed yet
};

}  // namespace net
