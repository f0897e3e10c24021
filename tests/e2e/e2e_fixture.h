#pragma once

// Runs the real client against the real test server, each as its own process, over TLS on
// loopback: the server (TestServerProcess) with the demo scenario on ports the system picks (and a
// request record), the client pinned to the server's certificate, headless with its trace, playing
// a step file. Every wait is bounded; a process still running at its bound is killed.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "e2e/testserver_process.h"

namespace e2e {

struct ClientRun {
  int exit_code = -1;  // -1: killed at its bound
  std::string out;     // standard output (the trace lines)
  std::string err;
  bool Traced(const std::string& line) const;
};

// One request the server received, from its record.
struct Recorded {
  std::string listener;  // "master" or "game"
  std::optional<int> command;
  bool encrypted = false;
  nlohmann::json params;
};

// A client started and not yet waited for.
struct ClientProcess {
  pid_t pid = -1;
  std::filesystem::path out_file;
  std::filesystem::path err_file;
};

class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The scenario files the server plays, earlier ones matching first (default: the demo).
  virtual std::vector<std::string> Scenarios() const {
    return {"tools/testserver/scenarios/demo.json"};
  }
  // Plays tests/e2e/steps/<steps> (or <steps> itself when it names a folder) in a client with the
  // data folder `data` (default: this test's).
  ClientRun RunClient(const std::string& steps, const std::filesystem::path& data = {});
  // The same client started without waiting for it (see WaitForRequest and KillClient).
  ClientProcess StartClient(const std::string& steps, const std::filesystem::path& data = {});
  // Waits, up to `bound`, until the server has recorded `count` requests `command` on `listener`.
  bool WaitForRequest(const std::string& listener, int command, int count = 1,
                      std::chrono::seconds bound = std::chrono::seconds(60)) const;
  // Ends a started client with SIGKILL, as a crash would; its run so far (exit code -1).
  ClientRun KillClient(ClientProcess& client);
  // The requests the server recorded so far (without what it sent).
  std::vector<Recorded> Requests() const;
  int CountRequests(const std::string& listener, int command) const;
  // The parameters of the game-server requests of one command, in order.
  std::vector<nlohmann::json> GameParams(int command) const;
  std::string ReadFile(const std::filesystem::path& file) const;

  std::filesystem::path dir_;   // this test's folder
  std::filesystem::path data_;  // the client's data folder
  std::string master_;          // host:port
  std::string pin_;             // the certificate's SHA-256
  std::string display_;         // an X display: the client runs in a window there (else headless)
  TestServerProcess server_;
  // Where the client runs (build/<preset>/e2e-runs/<test>): a step's "screenshot NAME" lands here.
  std::filesystem::path run_dir_;
};

}  // namespace e2e
