#include "net/network_controller_master.h"

#include "core/app_context.h"
#include "net/send_data.h"
#include "net/server_settings.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"

namespace net {
namespace {

constexpr std::string_view kTag = "NetworkControllerMaster";
constexpr std::string_view kMasterApplication = "MASTER";
// The renewed master peer asks for this application name.
constexpr std::string_view kRenewedApplication = "QUIB";

struct InstanceSlot {
  platform::engine::Ref<NetworkControllerMaster> instance;
};

}  // namespace

NetworkControllerMaster::NetworkControllerMaster()
    : ServerConnection(kTag, ServerSettings::MasterServerList(core::ClientSettings::Instance())) {}

NetworkControllerMaster::~NetworkControllerMaster() = default;

NetworkControllerMaster* NetworkControllerMaster::Instance() {
  auto* slot = core::AppContext::Current().Find<InstanceSlot>();
  return slot ? slot->instance.get() : nullptr;
}

void NetworkControllerMaster::Awake() {
  core::AppContext::Current().Get<InstanceSlot>().instance = this;
  NewPeer(kPeerTimeoutMs);
  onConnectCallBack = nullptr;
  shared_->connected = false;
  Landauketnoi = true;
  next_service_ms_ = world().clock().tick_count_ms();
}

void NetworkControllerMaster::Start() { onConnectCallBack = nullptr; }

void NetworkControllerMaster::OnDestroy() {
  ReleasePeer(/*disconnect=*/IsConnected());
  auto* slot = core::AppContext::Current().Find<InstanceSlot>();
  if (slot && slot->instance.get() == this) slot->instance = nullptr;
}

void NetworkControllerMaster::OnApplicationQuit() {
  NoteConnectionsClosedOnQuit();
  Disconnect();
  ClearWebCache();
}

const ConnectionDispatch& NetworkControllerMaster::Dispatch() const {
  return ConnectionHooks::Current().master;
}

void NetworkControllerMaster::OnStatusChanged(platform::messaging::StatusCode status) {
  using platform::messaging::StatusCode;
  AppendDebug("OnStatusChanged: " + std::string(platform::messaging::StatusCodeName(status)));
  switch (status) {
    case StatusCode::kConnected:
      if (auto* peer = client()) peer->EstablishEncryption();
      break;
    case StatusCode::kEncryptionEstablished:
      attempt_pending_ = false;
      shared_->connected = true;
      onConnected();
      break;
    default: {
      // Lost before it answered a request that waits (a sign-in): the attempt failed as well.
      const bool awaited = core::LoadingWaits::Instance().awaits_any(kWaitChannel);
      MarkLost();
      HideLoadingIndicator();
      // Not reconnected: the next sign-in attempt connects again.
      if ((std::exchange(attempt_pending_, false) || awaited) && onConnectFailCallBack) {
        onConnectFailCallBack();
      }
      break;
    }
  }
}

void NetworkControllerMaster::OnConnectedFirstStep() {
  if (!Landauketnoi) return;
  SendData::GuiThongTinThietBiMaster();
  Landauketnoi = false;
}

void NetworkControllerMaster::KetNoiMaster() {
  if (IsConnected()) return;
  const bool taken = ConnectClient(master_address_, kMasterApplication);
  if (taken) attempt_pending_ = true;
  ShowConnectingIndicator();
  set_enabled(true);
  ++failed_attempts_;
  // An address the peer refuses outright gives no status: the attempt fails here, or the
  // sign-in would wait under the loading indicator for ever.
  if (!taken && client() && client()->state() == platform::messaging::PeerState::kDisconnected) {
    HideLoadingIndicator();
    if (onConnectFailCallBack) onConnectFailCallBack();
  }
}

void NetworkControllerMaster::TaoPeerMoi() {
  // The old peer reports nothing more, so it is no longer connected.
  shared_->connected = false;
  NewPeer(kRenewedPeerTimeoutMs);
  attempt_pending_ = ConnectClient(master_address_, kRenewedApplication);
  SetLoadingStatusText("Đang đăng nhập...");
}

void NetworkControllerMaster::chooseServer(std::string_view /*ignored*/) {
  if (server_index_ < 0 || server_index_ >= static_cast<int>(server_list_.size())) {
    platform::LogWarning(kTag, "no master server at index " + std::to_string(server_index_) +
                                   "; the address stays " + master_address_);
    return;
  }
  master_address_ = server_list_[static_cast<std::size_t>(server_index_)];
}

platform::engine::Routine NetworkControllerMaster::KetNoiSau3Giay() {
  co_await platform::engine::Wait(kReconnectDelaySeconds);
  KetNoiMaster();
}

}  // namespace net
