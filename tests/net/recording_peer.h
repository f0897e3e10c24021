/*
 * Lets tests read what the network layer would have sent, without any connection. Each send runs
 * through a real Peer into a RecordingSender, which appends it to a log that the caller owns. Both
 * connections share that log, and optionally a trace of plain strings, so the order across them is
 * kept.
 */
#pragma once

// Installs recording peers behind NetworkController and NetworkControllerMaster; every request
// either sends is kept, in order, with the connection it went through.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/network_controller.h"
#include "net/network_controller_master.h"
#include "net/operation_sender.h"
#include "net/peer.h"
#include "platform/messaging/value.h"

namespace net::testing {

enum class Connection { kGame, kMaster };

struct SentOperation {
  Connection connection = Connection::kGame;
  uint8_t operation_code = 0;
  platform::messaging::ParameterTable parameters;
  bool reliable = false;
  // Tests expect channel 0 and reliable sends, so a record left at these defaults would not match.
  uint8_t channel = 255;
  bool encrypt = false;
};

// Both pointers are borrowed and must outlive the peer. The trace may be null; the log is used
// without a check.
class RecordingSender : public OperationSender {
 public:
  RecordingSender(Connection connection, std::vector<SentOperation>* log,
                  std::vector<std::string>* trace)
      : connection_(connection), log_(log), trace_(trace) {}

  void SendOperation(uint8_t operation_code, platform::messaging::ParameterTable parameters,
                     bool reliable, uint8_t channel, bool encrypt) override {
    if (trace_) {
      // The code is read before the table is moved into the log below; a question mark stands in
      // when key 0 holds no int32_t.
      const auto code = parameters.Get<int32_t>(0);
      trace_->push_back("send:" + (code ? std::to_string(*code) : std::string("?")));
    }
    log_->push_back(
        {connection_, operation_code, std::move(parameters), reliable, channel, encrypt});
  }

 private:
  Connection connection_;
  std::vector<SentOperation>* log_;
  std::vector<std::string>* trace_;
};

// Call inside a core::ScopedAppContext: the peers live in that context.
inline void InstallRecordingPeers(std::vector<SentOperation>* log,
                                  std::vector<std::string>* trace = nullptr) {
  NetworkController::SetCurrentPeer(
      std::make_unique<Peer>(std::make_unique<RecordingSender>(Connection::kGame, log, trace)));
  NetworkControllerMaster::SetCurrentPeer(
      std::make_unique<Peer>(std::make_unique<RecordingSender>(Connection::kMaster, log, trace)));
}

}  // namespace net::testing
