// Runs the testserver executable with the example scenario and talks to it over TLS.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/messaging/client_peer.h"

namespace {

using namespace std::chrono_literals;
namespace msg = platform::messaging;

struct Listener : msg::PeerListener {
  std::vector<msg::StatusCode> statuses;
  std::vector<msg::OperationResponse> responses;
  std::vector<msg::EventData> events;
  void OnStatusChanged(msg::StatusCode s) override { statuses.push_back(s); }
  void OnOperationResponse(const msg::OperationResponse& r) override { responses.push_back(r); }
  void OnEvent(const msg::EventData& e) override { events.push_back(e); }
  void DebugReturn(msg::DebugLevel, std::string_view) override {}
};

class ServerProcess {
 public:
  bool Start(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      std::vector<char*> argv;
      std::string path = TESTSERVER_PATH;
      argv.push_back(path.data());
      std::vector<std::string> copy = args;
      for (auto& a : copy) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(path.c_str(), argv.data());
      _exit(127);
    }
    close(out[1]);
    stdout_ = fdopen(out[0], "r");
    return pid_ > 0;
  }
  // Lines up to "ready" (fgets blocks; the server prints them at once or exits).
  std::vector<std::string> ReadUntilReady() {
    std::vector<std::string> lines;
    char buf[512];
    while (std::fgets(buf, sizeof buf, stdout_) != nullptr) {
      std::string line(buf);
      if (!line.empty() && line.back() == '\n') line.pop_back();
      if (line == "ready") break;
      lines.push_back(line);
    }
    return lines;
  }
  ~ServerProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    if (stdout_) std::fclose(stdout_);
  }

 private:
  pid_t pid_ = -1;
  FILE* stdout_ = nullptr;
};

TEST(TestServerProcessTest, EchoScenarioAnswersAScriptedRequest) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("testserver_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string record = (dir / "record.jsonl").string();
  ServerProcess server;
  ASSERT_TRUE(server.Start({"--scenario", "tools/testserver/examples/echo.json", "--cert-dir",
                            (dir / "cert").string(), "--record", record}));
  const auto lines = server.ReadUntilReady();
  ASSERT_EQ(lines.size(), 2u);
  char name[32], host[64], fp[128];
  unsigned port = 0;
  ASSERT_EQ(std::sscanf(lines[1].c_str(), "listener %31s host=%63s port=%u sha256=%127s", name,
                        host, &port, fp),
            4)
      << lines[1];
  EXPECT_STREQ(name, "game");
  const std::string address = std::string(host) + ":" + std::to_string(port);
  const std::string fingerprint = fp;
  EXPECT_EQ(fingerprint.size(), 95u);  // 32 hex pairs and 31 colons
  EXPECT_TRUE(std::filesystem::exists(dir / "cert" / "server.key"));
  EXPECT_EQ(std::filesystem::status(dir / "cert" / "server.key").permissions() &
                std::filesystem::perms::group_read,
            std::filesystem::perms::none);

  Listener listener;
  msg::PeerSettings settings;
  settings.trust.mode = msg::TrustSettings::Mode::kPinnedFingerprint;
  settings.trust.pinned_sha256 = fingerprint;
  msg::ClientPeer peer(&listener, settings);
  ASSERT_TRUE(peer.Connect(address, "QUIB"));
  auto pump = [&](const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < deadline) {
      peer.Service();
      if (done()) return true;
      std::this_thread::sleep_for(2ms);
    }
    return false;
  };
  ASSERT_TRUE(pump([&] { return !listener.statuses.empty(); }));
  ASSERT_EQ(listener.statuses[0], msg::StatusCode::kConnected);
  peer.EstablishEncryption();
  ASSERT_TRUE(pump([&] { return listener.statuses.size() >= 2; }));
  ASSERT_EQ(listener.statuses[1], msg::StatusCode::kEncryptionEstablished);

  msg::ParameterTable chat;
  chat.Set(0, int32_t{13});
  chat.Set(1, "chào");
  peer.SendOperation(200, chat, true, 0, true);
  msg::ParameterTable unmatched;
  unmatched.Set(0, int32_t{77});
  peer.SendOperation(200, unmatched, true, 0, false);
  ASSERT_TRUE(pump([&] { return !listener.events.empty(); }));
  ASSERT_EQ(listener.responses.size(), 1u);
  const auto& r = listener.responses[0];
  EXPECT_EQ(r.parameters.Get<int32_t>(0), 13);  // the request's command, filled in
  EXPECT_EQ(r.parameters.Get<std::string>(1), "Xin chào");
  EXPECT_EQ(r.parameters.GetArray<int32_t>(2), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(r.parameters.Get<int64_t>(3), 9007199254740993);
  EXPECT_EQ(listener.events[0].parameters.Get<std::string>(1), address);
  EXPECT_EQ(listener.events[0].parameters.Get<std::string>(2), fingerprint);

  // Both requests are recorded, the unmatched one with no rule.
  std::vector<nlohmann::json> recorded;
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (recorded.size() < 2 && std::chrono::steady_clock::now() < deadline) {
    recorded.clear();
    std::ifstream in(record);
    for (std::string line; std::getline(in, line);) recorded.push_back(nlohmann::json::parse(line));
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_EQ(recorded[0]["command"], 13);
  EXPECT_EQ(recorded[0]["encrypted"], true);
  EXPECT_EQ(recorded[0]["params"]["1"], nlohmann::json({{"s", "chào"}}));
  EXPECT_EQ(recorded[0]["rule"], 0);
  EXPECT_EQ(recorded[1]["command"], 77);
  EXPECT_TRUE(recorded[1]["rule"].is_null());
  std::filesystem::remove_all(dir);
}

TEST(TestServerProcessTest, BadScenarioExitsWithAnError) {
  ServerProcess server;
  ASSERT_TRUE(server.Start({"--scenario", "no/such/file.json"}));
  EXPECT_TRUE(server.ReadUntilReady().empty());
}

}  // namespace
