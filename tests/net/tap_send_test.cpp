// A tap's request on the real client peer, against a host in this process over TLS: the
// request is on the socket when the frame of the tap ends, before any further frame or service
// call. The world runs on the stepped clock; only the connection's set-up waits for the loopback.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/connection_fixture.h"
#include "net/network_controller.h"
#include "platform/messaging/certificate.h"
#include "platform/messaging/client_peer.h"
#include "platform/messaging/host.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/input.h"

namespace net::testing {
namespace {

namespace msg = platform::messaging;
using namespace std::chrono_literals;

struct RecordingHost : msg::HostListener {
  std::vector<msg::OperationRequest> requests;
  void OnOperationRequest(msg::PeerId, const msg::OperationRequest& r) override {
    requests.push_back(r);
  }
};

class TapSendTest : public ConnectionTest {
 protected:
  TapSendTest() {
    std::string error;
    cert_ = *msg::GenerateSelfSignedCertificate("localhost", error);
    msg::HostSettings settings;
    settings.certificate_pem = cert_.certificate_pem;
    settings.private_key_pem = cert_.private_key_pem;
    host_ = std::make_unique<msg::Host>(settings, &recorder_);
    EXPECT_TRUE(host_->Start(error)) << error;
    core::LopLuuTruChung::getInst().GameServerAddress =
        "127.0.0.1:" + std::to_string(host_->port());
    ConnectionHooks::Current().make_client_peer = [this](msg::PeerListener* listener) {
      msg::PeerSettings peer_settings;
      peer_settings.trust.mode = msg::TrustSettings::Mode::kPinnedFingerprint;
      peer_settings.trust.pinned_sha256 = *msg::CertificateFingerprint(cert_.certificate_pem);
      auto client = std::make_shared<msg::ClientPeer>(listener, peer_settings);
      client_ = client.get();
      return std::shared_ptr<msg::ClientPeerInterface>(client);
    };
  }

  // Frames until `done` holds, each after a millisecond of wall time for the loopback (at most
  // five seconds).
  bool FramesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      world.StepFrames(1);
      host_->Service();
      std::this_thread::sleep_for(1ms);
    }
    return done();
  }

  msg::CertificateAndKey cert_;
  RecordingHost recorder_;
  std::unique_ptr<msg::Host> host_;
  msg::ClientPeer* client_ = nullptr;
};

TEST_F(TapSendTest, ATapsRequestIsOnTheSocketWhenTheTapsFrameEnds) {
  LoadScene("Scene_Login");
  NetworkController& game = CreateGame();
  game.KetNoiGameServer();
  ASSERT_TRUE(FramesUntil([&] { return game.IsConnected(); }));
  ASSERT_NE(client_, nullptr);

  // A button whose click sends a request, tapped through the window's event queue.
  platform::engine::Object& ui = world->CreateObject("UI");
  ui.AddComponent<platform::ui::UiRoot>();
  auto& input = platform::ui::Input::Of(world.world());
  input.SetScreenSize(1280, 720);
  platform::engine::Object& ok = ui.AddChild("Ok");
  ok.AddComponent<platform::ui::BoxCollider>(platform::engine::Vec3{},
                                             platform::engine::Vec3{100, 100, 0});
  constexpr int32_t kCommand = 4242;
  uint64_t tap_frame = 0;
  ok.AddComponent<platform::ui::Button>().on_click = [&] {
    tap_frame = world->clock().frame_count();
    msg::ParameterTable table;
    table.Set(0, kCommand);
    NetworkController::SendMsg(kCommand, std::move(table));
  };
  // Let the pump's own service and ping pass, so that what follows is the tap's alone.
  world.Step(0.25);
  const msg::TrafficStats before = client_->traffic_stats();
  const auto at = input.ScreenPointOf(ok);
  input.Post({platform::ui::InputEvent::Kind::kPointerDown, at, {}});
  input.Post({platform::ui::InputEvent::Kind::kPointerUp, at, {}});
  world.StepFrames(1);
  ASSERT_EQ(tap_frame, world->clock().frame_count());  // clicked in this frame

  // Written to the socket inside that frame: counted as sent, its bytes out.
  const msg::TrafficStats after = client_->traffic_stats();
  EXPECT_EQ(after.operations_sent, before.operations_sent + 1);
  EXPECT_GT(after.bytes_out, before.bytes_out);
  // And the host reads it with no further frame, so no later service call sent it.
  const uint64_t frames = world->clock().frame_count();
  for (int i = 0; i < 5000 && recorder_.requests.empty(); ++i) {
    host_->Service();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(recorder_.requests.size(), 1u);
  EXPECT_EQ(recorder_.requests[0].parameters.Get<int32_t>(0), kCommand);
  EXPECT_EQ(world->clock().frame_count(), frames);
}

}  // namespace
}  // namespace net::testing
