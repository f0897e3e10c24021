/*
 * Runs the game-server connection from Awake to quit. Awake registers the component in the
 * AppContext, creates the peer and starts the background call; KetNoiGameServer then connects, and
 * OnStatusChanged takes the connection through encryption to onConnected, or on a loss to
 * AutoConnect or the sign-in failure callback. The main thread and the background call meet in the
 * state behind shared_, where the pause fields and the acknowledgement run are guarded by its
 * mutex.
 */
#include "net/network_controller.h"

#include "core/app_context.h"
#include "core/session/lop_luu_tru_chung.h"
#include "net/server_settings.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"

namespace net {
namespace {

constexpr std::string_view kTag = "NetworkController";

struct InstanceSlot {
  platform::engine::Ref<NetworkController> instance;
};

// The hook is copied when the stopwatch is created, so replacing it later does not change a
// stopwatch that already exists.
std::function<int64_t()> StopwatchClock() {
  if (auto& now = ConnectionHooks::Current().stopwatch_now_ms) return now;
  return [] { return platform::messaging::SteadyNowMs(); };
}

}  // namespace

NetworkController::NetworkController()
    : ServerConnection(kTag, ServerSettings::GameServerList(core::ClientSettings::Instance())) {}

NetworkController::~NetworkController() { StopBackgroundCall(); }

NetworkController* NetworkController::Instance() {
  auto* slot = core::AppContext::Current().Find<InstanceSlot>();
  return slot ? slot->instance.get() : nullptr;
}

void NetworkController::Awake() {
  core::AppContext::Current().Get<InstanceSlot>().instance = this;
  NewPeer(kPeerTimeoutMs);
  shared_->connected = false;
  onConnectCallBack = nullptr;
  next_service_ms_ = world().clock().tick_count_ms();
  // The mark goes on the topmost ancestor, so the whole hierarchy holding this component outlives
  // a scene load.
  platform::engine::Object* root = &object();
  while (root->parent()) root = root->parent();
  world().MarkSurvivesSceneLoad(*root);
  StartFallbackSendAckThread();
}

void NetworkController::OnDestroy() {
  StopBackgroundCall();
  ReleasePeer(/*disconnect=*/false);
  auto* slot = core::AppContext::Current().Find<InstanceSlot>();
  // The slot is cleared only while it still points here; a component that registered later keeps
  // its place.
  if (slot && slot->instance.get() == this) slot->instance = nullptr;
}

const ConnectionDispatch& NetworkController::Dispatch() const {
  return ConnectionHooks::Current().game;
}

void NetworkController::OnStatusChanged(platform::messaging::StatusCode status) {
  using platform::messaging::StatusCode;
  AppendDebug("OnStatusChanged: " + std::string(platform::messaging::StatusCodeName(status)));
  switch (status) {
    // The transport alone does not count as connected: `connected` and onConnected wait for the
    // encryption status. Reaching either stage also cancels an earlier order to stay down.
    case StatusCode::kConnected:
      force_disconnect_ = false;
      if (auto* peer = client()) peer->EstablishEncryption();
      break;
    case StatusCode::kEncryptionEstablished:
      force_disconnect_ = false;
      shared_->connected = true;
      onConnected();
      break;
    // Every status other than the two above is handled as a loss.
    default: {
      // Lost during a sign-in attempt: the attempt ends with the sign-in screen's failure box
      // (the next attempt connects again), not with the lobby's reconnect road.
      const bool signing_in = core::LoadingWaits::Instance().holds(core::kSignInWait) &&
                              !InSceneMain() && onConnectFailCallBack;
      MarkLost();
      if (signing_in) {
        HideLoadingIndicator();
        onConnectFailCallBack();
        break;
      }
      // Told to stay down, no road follows: the attempt's indicator goes now.
      if (ForceDisconnected()) HideLoadingIndicator();
      AutoConnect();
      break;
    }
  }
}

void NetworkController::KetNoiGameServer() {
  if (IsConnected()) {
    TaoPeerMoi();
    return;
  }
  const core::LopLuuTruChung& session = core::LopLuuTruChung::getInst();
  const bool taken = ConnectClient(session.GameServerAddress, session.GameServerAppId);
  ShowConnectingIndicator();
  set_enabled(true);
  // The attempt is counted before its outcome is known.
  ++failed_attempts_;
  // An address the peer refuses outright gives no status; it counts as a failed attempt so that
  // the road goes on (and reaches its dialog) instead of waiting for ever.
  if (!taken && client() && client()->state() == platform::messaging::PeerState::kDisconnected) {
    AutoConnect();
  }
}

void NetworkController::TaoPeerMoi() {
  shared_->connected = false;
  NewPeer(kPeerTimeoutMs);
  const core::LopLuuTruChung& session = core::LopLuuTruChung::getInst();
  ConnectClient(session.GameServerAddress, session.GameServerAppId);
  SetLoadingStatusText("Đang đăng nhập...");
}

platform::engine::Routine NetworkController::KetNoiSau3Giay() {
  // The attempt comes first and the delay after it, so the wait spaces this attempt from whatever
  // follows the routine.
  KetNoiGameServer();
  co_await platform::engine::Wait(kReconnectDelaySeconds);
}

// --- Background acknowledgements ---

void NetworkController::StartFallbackSendAckThread() {
  // The exchange tests and sets the flag in one step, so a second start while it is set creates no
  // second call.
  if (shared_->ack_running.exchange(true)) return;
  auto& hooks = ConnectionHooks::Current();
  // The call captures its own copy of shared_ and not `this`, so a run never reaches into the
  // component itself.
  std::function<bool()> call = [shared = shared_] { return RunFallbackSendAck(*shared); };
  const auto interval = std::chrono::milliseconds(kAckIntervalMs);
  if (hooks.start_background_call) {
    const auto id = hooks.start_background_call(std::move(call), interval);
    // The stop hook is captured together with the id, so the call is ended by the hook that was
    // set when it started.
    stop_ack_call_ = [stop = hooks.stop_background_call, id] {
      if (stop) stop(id);
    };
  } else {
    const auto id = platform::messaging::StartBackgroundCall(std::move(call), interval);
    stop_ack_call_ = [id] { platform::messaging::StopBackgroundCall(id); };
  }
}

bool NetworkController::FallbackSendAckThread() { return RunFallbackSendAck(*shared_); }

bool NetworkController::RunFallbackSendAck(ConnectionShared& shared) {
  std::lock_guard lock(shared.mutex);
  // The limit is 500000 ms and must be exceeded: at exactly 500000 acknowledgements still go out,
  // at 500001 the client is disconnected. Resetting the stopwatch keeps the next run from meeting
  // the limit again.
  if (shared.pause_stopwatch &&
      shared.pause_stopwatch->ElapsedMilliseconds() > kBackgroundLimitMs) {
    if (shared.client && shared.connected) shared.client->Disconnect();
    shared.pause_stopwatch->Reset();
    return shared.ack_running;
  }
  if (shared.client && shared.connected && shared.paused) shared.client->SendAcksOnly();
  return shared.ack_running;
}

void NetworkController::StopBackgroundCall() {
  // The member is emptied before the stop runs, so the destructor's call after OnDestroy finds
  // nothing left to stop.
  if (auto stop = std::exchange(stop_ack_call_, nullptr)) stop();
}

void NetworkController::OnApplicationPause(bool paused) {
  std::lock_guard lock(shared_->mutex);
  shared_->paused = paused;
  if (!shared_->pause_stopwatch) shared_->pause_stopwatch.emplace(StopwatchClock());
  // Each change starts from zero, so separate stays do not add up: two of 300 s each stay under
  // the 500 s limit.
  shared_->pause_stopwatch->Reset();
  if (paused) {
    shared_->pause_stopwatch->Start();
  } else {
    shared_->pause_stopwatch->Stop();
  }
}

void NetworkController::OnApplicationQuit() {
  NoteConnectionsClosedOnQuit();
  // Raised before Disconnect, so a status that the closing brings finds ForceDisconnected() true.
  force_disconnect_ = true;
  Disconnect();
  ClearWebCache();
  // The background call returns this flag, so its next run reports that the calls should end.
  shared_->ack_running = false;
}

}  // namespace net
