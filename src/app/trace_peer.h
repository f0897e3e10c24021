#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/messaging/client_peer_interface.h"

namespace app {

// A client peer that writes a trace line for every request it sends and every response and event
// it delivers, then hands each on unchanged. `server` names the connection in the lines
// ("master" or "game"); the command names come from the protocol's enumerations.
class TracingClientPeer final : public platform::messaging::ClientPeerInterface,
                                private platform::messaging::PeerListener {
 public:
  using Inner = std::shared_ptr<platform::messaging::ClientPeerInterface>;
  // `make_inner` builds the real peer reporting to the listener it is given.
  TracingClientPeer(std::string server, platform::messaging::PeerListener* listener,
                    const std::function<Inner(platform::messaging::PeerListener*)>& make_inner);
  ~TracingClientPeer() override;

  void SetListener(platform::messaging::PeerListener* listener) override { listener_ = listener; }
  bool Connect(std::string_view address, std::string_view application) override;
  bool EstablishEncryption() override { return inner_->EstablishEncryption(); }
  void Service() override { inner_->Service(); }
  platform::messaging::SendResult SendOperation(uint8_t operation_code,
                                                const platform::messaging::ParameterTable& params,
                                                bool reliable, uint8_t channel,
                                                bool encrypt) override;
  void SendAcksOnly() override { inner_->SendAcksOnly(); }
  void Disconnect() override { inner_->Disconnect(); }
  platform::messaging::PeerState state() const override { return inner_->state(); }
  bool IsEncryptionAvailable() const override { return inner_->IsEncryptionAvailable(); }
  int RoundTripTime() const override { return inner_->RoundTripTime(); }
  void SetDisconnectTimeout(int milliseconds) override {
    inner_->SetDisconnectTimeout(milliseconds);
  }
  int DisconnectTimeout() const override { return inner_->DisconnectTimeout(); }
  void SetTrafficStatsEnabled(bool enabled) override { inner_->SetTrafficStatsEnabled(enabled); }
  platform::messaging::TrafficStats traffic_stats() const override {
    return inner_->traffic_stats();
  }

 private:
  void OnStatusChanged(platform::messaging::StatusCode status) override;
  void OnOperationResponse(const platform::messaging::OperationResponse& response) override;
  void OnEvent(const platform::messaging::EventData& event) override;
  void DebugReturn(platform::messaging::DebugLevel level, std::string_view message) override;

  std::string CommandName(const platform::messaging::ParameterTable& table) const;

  std::string server_;
  platform::messaging::PeerListener* listener_;
  Inner inner_;
};

}  // namespace app
