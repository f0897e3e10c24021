#pragma once

// The scripted server: a master and a game host on loopback, answering requests by the rules of
// the scenarios and recording every request and everything it sent.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/host.h"
#include "scenario.h"

namespace testserver {

struct ServerOptions {
  // Read in order; the rules of earlier files match first.
  std::vector<std::string> scenario_paths;
  uint16_t master_port = 0;
  uint16_t game_port = 0;
  std::string cert_dir;
  std::string record_path;
  std::string bind_address = "127.0.0.1";
};

struct Listener {
  std::string name;  // "master" or "game"
  std::string host;
  uint16_t port = 0;
};

class TestServer {
 public:
  explicit TestServer(ServerOptions options);
  ~TestServer();

  // Loads or makes the certificate, binds both listeners, reads the scenarios (after the ports
  // are known, for ${game_port}). False with `error` set on any failure.
  bool Start(std::string& error);
  const std::vector<Listener>& listeners() const { return listeners_; }
  const std::string& fingerprint() const { return fingerprint_; }
  // Services both hosts and sends what is due; call in a loop.
  void Poll();

 private:
  class Side;
  // One send of a rule's timeline, or (entry nullptr) the start of the rule's next round.
  struct Scheduled {
    std::chrono::steady_clock::time_point due;
    Side* side;
    platform::messaging::PeerId peer;
    int rule;
    const TimelineEntry* entry;
    std::shared_ptr<const platform::messaging::OperationRequest> request;
    int rounds_left;  // for a round start: rounds after it (-1: until the peer leaves)
  };

  void OnRequest(Side& side, platform::messaging::PeerId peer,
                 const platform::messaging::OperationRequest& request);
  void OnPeerLeft(Side& side, platform::messaging::PeerId peer);
  // Schedules one round of the rule's timeline from `start`, and the next round when one is left.
  void StartRound(Side& side, platform::messaging::PeerId peer, int rule,
                  std::shared_ptr<const platform::messaging::OperationRequest> request,
                  std::chrono::steady_clock::time_point start, int rounds_left);
  void Send(const Scheduled& s);
  void Record(const Side& side, platform::messaging::PeerId peer,
              const platform::messaging::OperationRequest& request, int rule);
  void RecordSent(const Side& side, platform::messaging::PeerId peer, const char* what,
                  nlohmann::json fields, const ParameterTable* params, int rule);
  // The keys every record line starts with: time, listener, application, peer.
  nlohmann::json RecordHead(const Side& side, platform::messaging::PeerId peer) const;
  void WriteRecord(const nlohmann::json& line);

  ServerOptions options_;
  std::string fingerprint_;
  std::vector<Listener> listeners_;
  std::unique_ptr<Side> master_;
  std::unique_ptr<Side> game_;
  std::vector<Scheduled> scheduled_;
  FILE* record_ = nullptr;
  std::chrono::steady_clock::time_point started_;
};

// Reads DIR/server.crt and DIR/server.key, or makes them (the key readable by the owner only).
bool LoadOrMakeCertificate(const std::string& dir, std::string& cert_pem, std::string& key_pem,
                           std::string& error);

}  // namespace testserver
