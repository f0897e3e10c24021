#pragma once

// One framed TCP connection, used by both ends. Lives on the I/O thread: every method must be
// called there, and the handler is called there.
//
// Upgrade to TLS on the same TCP connection:
//   client: [connect] ... -> [start TLS], then holds every further frame
//   host:   on [start TLS] sends [TLS ready] (its last plaintext bytes) and switches to TLS; the
//           bytes it already read past [start TLS] are handed to TLS as well
//   client: on [TLS ready] switches to TLS, hands what it read past that frame to TLS, and runs
//           the handshake; held frames go out once the handshake has completed.
// Nothing is ever written in clear after a side switched, so a frame held during the upgrade is
// sent encrypted or not at all.

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/frame.h"
#include "platform/messaging/tls.h"

namespace platform::messaging {

enum class CloseReason {
  kLocal,        // Close() was called
  kEndOfStream,  // the other side closed the TCP connection
  kReadError,    // a socket read failed
  kWriteError,   // a socket write failed
  kBadFrame,     // bytes that do not decode as a frame
  kQueueFull,    // the other side stopped reading and the outgoing queue passed its limit
  kTlsError,     // the handshake or a TLS record failed
};

class ConnectionHandler {
 public:
  virtual ~ConnectionHandler() = default;
  virtual void OnFrame(Frame& frame) = 0;
  virtual void OnTlsEstablished() = 0;
  virtual void OnClosed(CloseReason reason, const std::string& detail) = 0;
  // Raw byte counts, for traffic statistics.
  virtual void OnBytes(std::size_t /*received*/, std::size_t /*sent*/) {}
};

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  static constexpr std::size_t kMaxQueuedBytes = 16 * 1024 * 1024;

  Connection(asio::ip::tcp::socket socket, std::weak_ptr<ConnectionHandler> handler);

  void Start();
  // Encodes and queues a frame. Returns false when it is too large or the connection is closed.
  bool Send(const Frame& frame);
  // Client: sends [start TLS] and holds further frames until the handshake has completed.
  void RequestTls();
  // Switches both directions to TLS now (see above).
  void SwitchToTls(std::shared_ptr<TlsContext> context, const std::string& host);
  // Sends what is queued, then closes. No handler call follows.
  void CloseAfterFlush();
  // Closes now; no handler call follows.
  void Close();

  bool tls_established() const { return tls_ && tls_->state() == TlsSession::State::kEstablished; }
  // The handshake completed at some point: every frame decoded since came through TLS, those
  // that arrived together with the peer's TLS close included.
  bool tls_secured() const { return tls_secured_; }
  bool closed() const { return closed_; }
  std::string remote() const { return remote_; }

 private:
  void ReadMore();
  void OnRead(const std::error_code& ec, std::size_t n);
  void PumpTls();
  void DrainFrames();
  void QueueRaw(std::span<const uint8_t> bytes);
  void WriteMore();
  void Fail(CloseReason reason, const std::string& detail);
  void Shut();

  asio::ip::tcp::socket socket_;
  std::weak_ptr<ConnectionHandler> handler_;
  std::string remote_;
  bool tls_secured_ = false;
  std::vector<uint8_t> read_buffer_;
  FrameDecoder decoder_;
  std::unique_ptr<TlsSession> tls_;
  bool holding_ = false;          // frames wait in held_ until TLS is up
  std::vector<uint8_t> held_;     // plaintext frames waiting for TLS
  std::vector<uint8_t> queued_;   // bytes waiting for the socket
  std::vector<uint8_t> writing_;  // bytes of the write in progress
  bool write_in_progress_ = false;
  bool close_after_flush_ = false;
  bool closed_ = false;
  bool draining_ = false;
};

}  // namespace platform::messaging
