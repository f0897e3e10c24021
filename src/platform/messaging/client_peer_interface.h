#pragma once

// What the game's connection code needs from a client peer. ClientPeer is the real one; tests of
// the connection code use a fake.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/messaging/messages.h"

namespace platform::messaging {

enum class StatusCode {
  kConnected,              // transport up and the application accepted
  kEncryptionEstablished,  // TLS handshake done and the server certificate trusted
  kEncryptionFailed,       // the handshake failed or the certificate was rejected; disconnected
  kDisconnect,             // Disconnect() was called
  kTimeoutDisconnect,      // nothing received for the disconnect time-out (or connecting took it)
  kDisconnectByServer,     // the server closed the connection, refused the application, or said
                           // disconnect
  kExceptionOnConnect,     // the address did not resolve or the TCP connection failed
  kExceptionOnReceive,     // a frame from the server could not be decoded, or a read failed
  kSendError,              // a write failed or the server stopped reading (queue above limit)
};

std::string_view StatusCodeName(StatusCode code);

enum class PeerState { kDisconnected, kConnecting, kConnected, kDisconnecting };

enum class DebugLevel { kError, kWarning, kInfo };

enum class SendResult {
  kQueued,
  kNotConnected,            // no connection to send on; the operation is dropped
  kEncryptionNotAvailable,  // marked encrypted before the handshake completed; never sent
  kTooLarge,                // the frame would pass the frame size limit
};

// Receives everything a peer has to tell, only inside ClientPeerInterface::Service() on the
// thread that calls it.
class PeerListener {
 public:
  virtual ~PeerListener() = default;
  virtual void OnStatusChanged(StatusCode status) = 0;
  virtual void OnOperationResponse(const OperationResponse& response) = 0;
  virtual void OnEvent(const EventData& event) = 0;
  virtual void DebugReturn(DebugLevel level, std::string_view message) = 0;
};

struct TrafficStats {
  uint64_t bytes_in = 0;
  uint64_t bytes_out = 0;
  uint64_t operations_sent = 0;
  uint64_t responses_received = 0;
  uint64_t events_received = 0;
  uint64_t pings_sent = 0;
};

class ClientPeerInterface {
 public:
  virtual ~ClientPeerInterface() = default;

  virtual void SetListener(PeerListener* listener) = 0;
  // `address` is "host:port" ("[v6]:port" for IPv6). False when a connection is already under
  // way or the address has no port; the outcome comes as a status.
  virtual bool Connect(std::string_view address, std::string_view application) = 0;
  // Starts the TLS handshake once connected; the outcome comes as a status.
  virtual bool EstablishEncryption() = 0;
  // Main thread: delivers every status, response, event and debug text that arrived, in arrival
  // order (and sends a ping when one is due).
  virtual void Service() = 0;
  // Queues the operation; the library may send it at once (the real peer does), always in the
  // order of the calls.
  virtual SendResult SendOperation(uint8_t operation_code, const ParameterTable& parameters,
                                   bool reliable, uint8_t channel, bool encrypt) = 0;
  // Any thread: keeps the connection alive (pings).
  virtual void SendAcksOnly() = 0;
  // Any thread.
  virtual void Disconnect() = 0;

  virtual PeerState state() const = 0;
  virtual bool IsEncryptionAvailable() const = 0;
  // Smoothed round-trip time in milliseconds, at least 1 once measured (0 before the first
  // pong).
  virtual int RoundTripTime() const = 0;
  virtual void SetDisconnectTimeout(int milliseconds) = 0;
  virtual int DisconnectTimeout() const = 0;
  virtual void SetTrafficStatsEnabled(bool enabled) = 0;
  virtual TrafficStats traffic_stats() const = 0;
};

}  // namespace platform::messaging
