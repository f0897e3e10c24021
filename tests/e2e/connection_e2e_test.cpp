// Both connections against the test server over TLS with its pinned fingerprint: the master's
// device report and sign-in (its reply through the master dispatcher), the game server's token
// sign-in, a stay in the background, then the
// server killed and restarted and the game connection back by itself on its 3 s road. Real
// network I/O on loopback, each wait bounded.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/app_context.h"
#include "core/config/client_settings.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "e2e/testserver_process.h"
#include "net/command_codes.h"
#include "net/dispatch/dispatch_targets.h"
#include "net/network_controller.h"
#include "net/network_controller_master.h"
#include "net/send_data.h"
#include "net/server_settings.h"
#include "platform/engine/clock.h"
#include "platform/engine/world.h"
#include "source_root.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The requests a server run recorded, as (listener, command, encrypted, params).
std::vector<nlohmann::json> ReadRecord(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    auto json = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!json.is_discarded()) lines.push_back(std::move(json));
  }
  return lines;
}

const nlohmann::json* FindRequest(const std::vector<nlohmann::json>& record,
                                  std::string_view listener, int command) {
  for (const auto& r : record) {
    if (!r.contains("sent") && r.value("listener", "") == listener &&
        r["command"].is_number_integer() && r["command"].get<int>() == command) {
      return &r;
    }
  }
  return nullptr;
}

class ConnectionEndToEndTest : public ::testing::Test {
 protected:
  ConnectionEndToEndTest()
      : dir_(std::filesystem::temp_directory_path() /
             ("connection_e2e_" + std::to_string(getpid()))),
        world_(std::make_shared<platform::engine::SteadyRealClock>()) {
    std::filesystem::create_directories(dir_);
    world_.resources().RegisterTemplate("Scene_Login", [](platform::engine::TemplateBuilder& b) {
      b.world()
          .CreateObject("NetworkMaster", &b.root())
          .AddComponent<net::NetworkControllerMaster>();
    });
    world_.resources().RegisterTemplate("Scene_Main", [](platform::engine::TemplateBuilder&) {});
    world_.set_scene_load_frames(1);
  }
  ~ConnectionEndToEndTest() override {
    server_.Stop(SIGTERM);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::vector<std::string> ServerArgs(const std::string& record, int master_port = 0,
                                      int game_port = 0) {
    return {"--scenario",    CASINO_SOURCE_ROOT "/tests/e2e/connection_scenario.json",
            "--cert-dir",    (dir_ / "cert").string(),
            "--record",      (dir_ / record).string(),
            "--master-port", std::to_string(master_port),
            "--game-port",   std::to_string(game_port)};
  }

  // Runs frames in real time until `done` holds; false when `limit` passed first.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    const auto deadline = Clock::now() + limit;
    while (!done()) {
      if (Clock::now() > deadline) return false;
      const auto now = Clock::now();
      world_.RunFrame(std::chrono::duration<double>(now - last_frame_).count());
      last_frame_ = now;
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }
  void RunFor(std::chrono::milliseconds span) {
    const auto until = Clock::now() + span;
    RunUntil([&] { return Clock::now() >= until; }, span + 1s);
  }
  bool WaitForRecord(const std::string& record, std::string_view listener, int command) {
    return RunUntil([&] { return FindRequest(ReadRecord(dir_ / record), listener, command); });
  }

  core::ScopedAppContext context_;
  std::filesystem::path dir_;
  platform::engine::World world_;
  Clock::time_point last_frame_ = Clock::now();
  e2e::TestServerProcess server_;
};

TEST_F(ConnectionEndToEndTest, SignsInOverPinnedTlsAndReconnectsAfterAServerRestart) {
  e2e::TestServerListeners listeners;
  ASSERT_TRUE(server_.Start(ServerArgs("first.jsonl"), listeners));
  auto& settings = core::ClientSettings::Instance();
  settings.Set(net::ServerSettings::kMasterServer,
               "127.0.0.1:" + std::to_string(listeners.master_port));
  settings.Set(net::ServerSettings::kPinSha256, listeners.fingerprint);
  core::UserInfor::getInst().GUID = "guid-e2e";
  auto& session = core::LopLuuTruChung::getInst();

  world_.LoadSceneAsync("Scene_Login");
  ASSERT_TRUE(RunUntil([] { return net::NetworkControllerMaster::Instance() != nullptr; }));
  auto& game = world_.CreateObject("NetworkGame").AddComponent<net::NetworkController>();
  RunFor(50ms);  // the master's first frame (its Start) has run
  auto& master = *net::NetworkControllerMaster::Instance();

  // The master's sign-in reply goes through its dispatcher, which connects the game server.
  net::InstallDispatchers();
  game.onConnectCallBack = [&] {
    net::SendData::MLoginTaiKhoan(session.LoginToken, core::KieuDangNhap::Guest, 0, "", "dev-1");
  };
  master.onConnectCallBack = [] { net::SendData::MLoginGuestMaster("", "dev-1"); };
  master.chooseServer();
  master.KetNoiMaster();

  ASSERT_TRUE(RunUntil([&] { return game.IsConnected(); })) << master.DebugOutput();
  EXPECT_TRUE(master.IsConnected());
  EXPECT_EQ(session.GameServerAddress, "127.0.0.1:" + std::to_string(listeners.game_port));
  ASSERT_TRUE(WaitForRecord("first.jsonl", "game", 2));
  const auto first = ReadRecord(dir_ / "first.jsonl");
  const nlohmann::json* report = FindRequest(first, "master", 3);
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->value("application", ""), "MASTER");
  const nlohmann::json* sign_in = FindRequest(first, "master", 1);
  ASSERT_NE(sign_in, nullptr);
  EXPECT_TRUE(sign_in->value("encrypted", false));
  EXPECT_TRUE(FindRequest(first, "game", 2)->value("encrypted", false));

  // A short stay in the background: the library's thread keeps the connection alive.
  world_.SendApplicationPause(true);
  std::this_thread::sleep_for(600ms);
  world_.SendApplicationPause(false);
  RunFor(200ms);
  EXPECT_TRUE(game.IsConnected());

  // Into the lobby, then the server dies and comes back on the same ports and certificate.
  world_.LoadSceneAsync("Scene_Main");
  ASSERT_TRUE(RunUntil([&] { return world_.active_scene() == "Scene_Main"; }));
  server_.Stop(SIGKILL);
  ASSERT_TRUE(RunUntil([&] { return !game.IsConnected(); }));
  const auto lost_at = Clock::now();
  EXPECT_EQ(session.DoManhMang, -1);
  e2e::TestServerListeners again;
  ASSERT_TRUE(
      server_.Start(ServerArgs("second.jsonl", listeners.master_port, listeners.game_port), again));
  EXPECT_EQ(again.fingerprint, listeners.fingerprint);

  ASSERT_TRUE(RunUntil([&] { return game.IsConnected(); }, 8s)) << game.DebugOutput();
  const auto took = Clock::now() - lost_at;
  EXPECT_GE(took, 2900ms);  // the 3 s wait, counted from a moment after the loss was heard
  EXPECT_LT(took, 5s);      // the first attempt of the road, not a later one
  EXPECT_EQ(game.failed_attempts(), 0);
  EXPECT_TRUE(game.onReconnect);

  // Back in the lobby after an automatic reconnect: the server is told who this is.
  ASSERT_TRUE(WaitForRecord("second.jsonl", "game", 30));
  const auto second = ReadRecord(dir_ / "second.jsonl");
  const nlohmann::json* again_request = FindRequest(second, "game", 30);
  ASSERT_NE(again_request, nullptr);
  EXPECT_EQ(again_request->value("/params/1/s"_json_pointer, ""), "guid-e2e");
}

}  // namespace
