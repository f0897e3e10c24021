#include "net/server_connection.h"

#include <utility>

#include "core/app_services.h"
#include "core/call_hook.h"
#include "core/config/client_config.h"
#include "core/config/client_settings.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session_hooks.h"
#include "core/ui_hooks.h"
#include "net/client_peer_sender.h"
#include "net/dispatch/pending_receipts.h"
#include "net/send_data.h"
#include "net/server_settings.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/messaging/client_peer.h"
#include "platform/services/sdk/device.h"
#include "platform/services/storage/preferences.h"

namespace net {
namespace {

using core::CallHook;
using core::ShowMessageBox;
using platform::engine::Ref;
using platform::engine::Routine;
using platform::ui::Localize;
using platform::ui::LocalizeFormat;

// The debug text keeps the latest lines only, so that a long session does not grow it forever.
constexpr std::size_t kDebugTextLimit = 128 * 1024;
constexpr std::size_t kDebugTextKeep = 64 * 1024;

constexpr std::string_view kFallbackSupportLink = "fb-messenger://user-thread/4";

// The support phone kept in the preferences; nothing in the client writes it.
std::string SupportPhone() {
  const auto& preferences = core::AppServices::Instance().preferences;
  return preferences ? preferences->GetString("sdtHoTroMoi") : std::string();
}

// Over the carrier's data network or a local network.
bool InternetReachable() {
  if (auto& reachable = ConnectionHooks::Current().internet_reachable) return reachable();
  const auto& device = core::AppServices::Instance().device_info;
  return !device ||
         device->Reachability() != platform::services::NetworkReachability::kNotReachable;
}

std::shared_ptr<platform::messaging::ClientPeerInterface> MakeClientPeer(
    platform::messaging::PeerListener* listener) {
  if (auto& make = ConnectionHooks::Current().make_client_peer) return make(listener);
  platform::messaging::PeerSettings settings;
  settings.trust = ServerSettings::Trust(core::ClientSettings::Instance());
  return std::make_shared<platform::messaging::ClientPeer>(listener, std::move(settings));
}

}  // namespace

ServerConnection::ServerConnection(std::string_view tag, std::vector<std::string> server_list)
    : tag_(tag), server_list_(std::move(server_list)) {}

ServerConnection::~ServerConnection() {
  // A client peer still held here must not call back into a destroyed listener.
  std::lock_guard lock(shared_->mutex);
  if (shared_->client) shared_->client->SetListener(nullptr);
}

bool ServerConnection::InSceneMain() const { return world().active_scene() == kSceneMain; }

void ServerConnection::AppendDebug(std::string_view line) {
  debug_text_.append(line);
  debug_text_.push_back('\n');
  if (debug_text_.size() > kDebugTextLimit) {
    debug_text_.erase(0, debug_text_.size() - kDebugTextKeep);
  }
}

void ServerConnection::NewPeer(int timeout_ms) {
  auto client = MakeClientPeer(this);
  if (!client) {
    platform::LogError(tag_, "no client peer could be made");
    return;
  }
  client->SetListener(this);
  client->SetTrafficStatsEnabled(true);
  client->SetDisconnectTimeout(timeout_ms);
  std::shared_ptr<platform::messaging::ClientPeerInterface> old;
  {
    std::lock_guard lock(shared_->mutex);
    old = std::exchange(shared_->client, client);
  }
  if (old) {
    // Disconnect() still sends the requests queued on the old peer (the log-out before a
    // renewal); with no listener, nothing more is delivered from it.
    old->SetListener(nullptr);
    old->Disconnect();
  }
  // The old Peer (and its share of the old client) goes with this.
  InstallPeer(std::make_unique<Peer>(
      std::make_unique<ClientPeerSender>(std::move(client), wait_channel())));
}

void ServerConnection::ReleasePeer(bool disconnect) {
  std::shared_ptr<platform::messaging::ClientPeerInterface> old;
  {
    std::lock_guard lock(shared_->mutex);
    old = std::move(shared_->client);
  }
  if (!old) return;
  old->SetListener(nullptr);
  if (disconnect) old->Disconnect();
  if (auto* peer = InstalledPeer()) {
    auto* sender = dynamic_cast<ClientPeerSender*>(peer->sender());
    if (sender && &sender->client() == old.get()) InstallPeer(nullptr);
  }
}

bool ServerConnection::ConnectClient(std::string_view address, std::string_view application) {
  auto* peer = client();
  if (!peer) return false;
  if (peer->Connect(address, application)) return true;
  platform::LogWarning(tag_, "the peer did not take the connect to \"" + std::string(address) +
                                 "\" (" + std::string(application) + ")");
  return false;
}

void ServerConnection::Disconnect() {
  if (auto* peer = client()) peer->Disconnect();
}

void ServerConnection::DropPeer() {
  MarkLost();
  NewPeer(kPeerTimeoutMs);
}

void ServerConnection::SetChuyenServer(bool on) {
  switch_server_ = on;
  server_index_ = 0;
}

void ServerConnection::ServicePump() {
  const int64_t now = world().clock().tick_count_ms();
  if (now > next_service_ms_) {
    // A local share keeps the peer alive while a callback inside Service() replaces it.
    std::shared_ptr<platform::messaging::ClientPeerInterface> peer = shared_->client;
    if (peer) {
      peer->Service();
    } else {
      platform::LogError(tag_, "no peer to service; quitting");
      ClearWebCache();
      QuitApplication();
    }
    next_service_ms_ = now + kServiceIntervalMs;
  }
  // While connected only: a lost connection keeps the -1 it was given.
  if (InSceneMain() && IsConnected()) {
    if (auto* peer = client()) {
      const int32_t rtt = peer->RoundTripTime();
      core::LopLuuTruChung::getInst().DoManhMang = rtt;
      if (auto& show = ConnectionHooks::Current().show_round_trip) show(rtt);
    }
  }
}

void ServerConnection::MarkLost() {
  shared_->connected = false;
  core::LoadingWaits::Instance().EndChannel(wait_channel(), "connection lost");
  if (InSceneMain()) core::LopLuuTruChung::getInst().DoManhMang = -1;
}

void ServerConnection::onConnected() {
  // 1. The road is over.
  failed_attempts_ = 0;
  switch_server_ = false;
  reconnect_.Stop();
  // 2. The attempt's wait is over.
  HideLoadingIndicator();
  CallHook(tag_, ConnectionHooks::Current().hide_message_box, "hide_message_box");
  // 3. The master's device report.
  OnConnectedFirstStep();
  // 4. The server knows the player again after an automatic reconnect in the lobby.
  if (onReconnect && InSceneMain()) SendData::MKetNoiLai();
  // 5. Cleared before it runs, so that it may register a new one.
  if (onConnectCallBack) {
    auto callback = std::exchange(onConnectCallBack, nullptr);
    callback();
  }
  // 6. A store receipt still waiting for the server (it goes to the game server).
  if (wait_channel() == core::WaitChannel::kGame) SendPendingReceiptOnConnect();
}

void ServerConnection::ShowConnectingIndicator() {
  auto& hooks = ConnectionHooks::Current();
  core::LoadingWaits::Instance().Hold(tag_);
  CallHook(tag_, hooks.loading_status_visible, "loading_status_visible", true);
  SetLoadingStatusText(Localize("dangketnoi"));
}

void ServerConnection::HideLoadingIndicator() { core::LoadingWaits::Instance().Release(tag_); }

void ServerConnection::SetLoadingStatusText(const std::string& text) {
  CallHook(tag_, ConnectionHooks::Current().loading_status_text, "loading_status_text", text);
}

void ServerConnection::QuitApplication() { core::LopLuuTruChung::getInst().DongGame(); }

void ServerConnection::ClearWebCache() {
  CallHook(tag_, ConnectionHooks::Current().clear_web_cache, "clear_web_cache");
}

// --- The reconnect road ---

void ServerConnection::AutoConnect() {
  if (ForceDisconnected()) return;
  reconnect_.Stop();
  reconnect_ = StartRoutine(KetNoiLai());
}

Routine ServerConnection::KetNoiLai() {
  co_await platform::engine::Wait(kReconnectDelaySeconds);
  // Told to stay down meanwhile (a sign-in that gave up): no further attempt.
  if (ForceDisconnected()) co_return;
  if (switch_server_) {
    if (failed_attempts_ > 1) {
      ThuServerTiepTheo();
      co_return;
    }
  } else if (failed_attempts_ > 2) {
    core::MessageBoxRequest box;
    box.text = Localize("loiketnoi");
    box.title = Localize("LoiKetNoi");
    box.show_close = false;
    box.ok_label = Localize("ketnoilai");
    box.on_ok = [self = Ref<ServerConnection>(this)] {
      if (self) self->ThuServerTiepTheo();
    };
    box.cancel_label = Localize("thoatgame");
    box.on_cancel = [self = Ref<ServerConnection>(this)] {
      if (self) self->QuitApplication();
    };
    ShowMessageBox(tag_, std::move(box));
    co_return;
  }
  Connect();
  onReconnect = true;
}

void ServerConnection::ThuServerTiepTheo() {
  if (switch_server_) {
    ++server_index_;
    if (server_index_ >= static_cast<int>(server_list_.size())) {
      HienLoiHetServer();
      failed_attempts_ = 10;
      return;
    }
    OnServerIndexMoved();
  }
  failed_attempts_ = 0;
  Connect();
}

void ServerConnection::HienLoiHetServer() {
  reconnect_.Stop();
  HideLoadingIndicator();
  const std::string phone = SupportPhone();
  core::MessageBoxRequest box;
  box.text = LocalizeFormat("goihotrolayip", {phone});
  box.title = Localize("nhacnho");
  box.show_close = true;
  box.ok_label = "Thử lại";
  box.on_ok = [self = Ref<ServerConnection>(this)] {
    if (self) self->ThuLaiTuDau();
  };
  box.cancel_label = Localize("thoatgame");
  box.on_cancel = [self = Ref<ServerConnection>(this)] {
    if (self) self->QuitApplication();
  };
  ShowMessageBox(tag_, std::move(box));
}

void ServerConnection::ThuLaiTuDau() {
  if (switch_server_) {
    ++server_index_;
    if (server_index_ >= static_cast<int>(server_list_.size())) server_index_ = 0;
    OnServerIndexMoved();
  }
  failed_attempts_ = 0;
  Connect();
}

// --- The first-connection road ---

void ServerConnection::KiemTraKetNoi() {
  if (InternetReachable()) {
    BatDauKetNoi();
    return;
  }
  HideLoadingIndicator();
  const std::string phone = SupportPhone();
  core::MessageBoxRequest box;
  box.title = Localize("nhacnho");
  box.show_close = true;
  box.ok_label = Localize("ketnoilai");
  box.on_ok = [self = Ref<ServerConnection>(this)] {
    if (self) self->KiemTraKetNoi();
  };
  if (phone.empty()) {
    box.text = Localize("batketnoimang");
    box.cancel_label = Localize("donglai");
  } else {
    box.text = Localize("batketnoimangcomes");
    box.cancel_label = "Liên hệ";
    box.on_cancel = [self = Ref<ServerConnection>(this)] {
      if (self) self->MoMessengerHoTro();
    };
  }
  ShowMessageBox(tag_, std::move(box));
}

void ServerConnection::BatDauKetNoi() {
  core::LoadingWaits::Instance().Hold(tag_);
  switch_server_ = true;
  server_index_ = 0;
  OnServerIndexMoved();
  first_connect_ = StartRoutine(KetNoiSau3Giay());
  OnBatDauKetNoi();
}

void ServerConnection::DoFirstConnect() { first_connect_ = StartRoutine(KetNoiSau3Giay()); }

void ServerConnection::MoMessengerHoTro() {
  auto& session_hooks = core::SessionHooks::Instance();
  const bool pro = session_hooks.support_pro_condition && session_hooks.support_pro_condition();
  const std::string page = core::LopLuuTruChung::getInst().clientConfig.SupportPageId(pro);
  core::AppServices::OpenUrl(core::SupportChatLink(page, kFallbackSupportLink));
}

// --- Replies, events and debug text ---

// Replies and events count only once encryption is established: anything before it came in
// clear and is dropped.
bool ServerConnection::AcceptsMessage(std::string_view kind, int code) const {
  if (IsConnected()) return true;
  platform::LogOnce(platform::LogLevel::kWarning, tag_,
                    std::string("unencrypted_") + std::string(kind),
                    std::string(kind) + " " + std::to_string(code) +
                        " before encryption was established; dropped");
  return false;
}

void ServerConnection::OnOperationResponse(const platform::messaging::OperationResponse& response) {
  if (!AcceptsMessage("response", response.operation_code)) return;
  // The reply ends the wait of its request whatever its handler made of it (an unknown result, a
  // screen this client cannot build, a handler that is missing): waits opened while it ran are
  // the handler's next requests and stay.
  auto& waits = core::LoadingWaits::Instance();
  const std::uint64_t before = waits.next_serial();
  CallHook(tag_, Dispatch().response, "dispatch_response", response);
  if (const auto tag = response.parameters.Get<int32_t>(0)) {
    waits.EndReply(wait_channel(), *tag, "reply handled", before);
  }
}

void ServerConnection::OnEvent(const platform::messaging::EventData& event) {
  if (!AcceptsMessage("event", event.code)) return;
  AppendDebug("OnEvent: " + std::to_string(event.code) + " " + event.parameters.DebugString());
  CallHook(tag_, Dispatch().event, "dispatch_event", event);
}

void ServerConnection::DebugReturn(platform::messaging::DebugLevel /*level*/,
                                   std::string_view message) {
  AppendDebug(message);
}

}  // namespace net
