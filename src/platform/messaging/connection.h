#pragma once

// One framed TCP connection, used by both ends. Reads, the handler and everything but Send run on
// the I/O thread. Send may be called from any thread: the frame is encoded and encrypted on the
// caller's thread and written to the socket at once when nothing is waiting before it, so an
// operation leaves as soon as it is queued; what the socket does not take is written by the I/O
// thread, in order. Failures found by a Send on another thread are reported on the I/O thread.
//
// Reads on the caller's thread: once TLS is up, ReadOnCaller() (called from a Service()) reads
// what has arrived and hands the frames the handler takes on any thread (responses, events,
// requests, pings, pongs) to it there, so a reply is delivered without waking the I/O thread on the
// way. One reader at a time owns the socket's read side and the TLS session's input (read_mutex_);
// the I/O thread reads whatever no caller took. While a caller reads every few milliseconds (it
// polls for a reply), the I/O thread takes the socket out of its poll set ("parks" it), so the
// peer's send wakes no other thread; it watches the socket again when the caller has not read for
// kCallerLease, or when a write must wait for the socket. Any other frame, the end of the
// stream and every failure are handed to the I/O thread, in order, ahead of later frames.
//
// Upgrade to TLS on the same TCP connection:
//   client: [connect] ... -> [start TLS], then holds every further frame
//   host:   on [start TLS] sends [TLS ready] (its last plaintext bytes) and switches to TLS; the
//           bytes it already read past [start TLS] are handed to TLS as well
//   client: on [TLS ready] switches to TLS, hands what it read past that frame to TLS, and runs
//           the handshake; held frames go out once the handshake has completed.
// Nothing is ever written in clear after a side switched, so a frame held during the upgrade is
// sent encrypted or not at all.

#include <sys/types.h>

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <atomic>
#include <chrono>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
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
  // On the I/O thread, or on a caller's thread inside ReadOnCaller() for the kinds
  // TakesOnAnyThread() accepts; never two at once, always in arrival order.
  virtual void OnFrame(Frame& frame) = 0;
  // Kinds whose OnFrame is safe on any thread once TLS is established.
  virtual bool TakesOnAnyThread(FrameKind /*kind*/) const { return false; }
  virtual void OnTlsEstablished() = 0;
  virtual void OnClosed(CloseReason reason, const std::string& detail) = 0;
  // Raw byte counts, for traffic statistics.
  virtual void OnBytes(std::size_t /*received*/, std::size_t /*sent*/) {}
};

enum class SendOutcome {
  kSent,      // written, or queued in order behind what is being written
  kTooLarge,  // above the frame size limit; the connection goes on
  kClosed,    // the connection is closed or closing
};

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  static constexpr std::size_t kMaxQueuedBytes = 16 * 1024 * 1024;
  static constexpr std::chrono::milliseconds kCallerLease{10};

  Connection(asio::ip::tcp::socket socket, std::weak_ptr<ConnectionHandler> handler);
  ~Connection();

  void Start();
  // Any thread. Encodes the frame once and sends it (or queues it behind earlier bytes).
  SendOutcome Send(const Frame& frame);
  // The same for an operation request, encoded straight from the caller's table.
  SendOutcome SendRequest(uint8_t operation_code, bool encrypted, const ParameterTable& parameters);
  // Any thread (a caller's Service()): reads and delivers what has arrived, see above. Does
  // nothing before TLS is established, while another thread reads, or after the end.
  void ReadOnCaller();
  // Client: sends [start TLS] and holds further frames until the handshake has completed.
  void RequestTls();
  // Switches both directions to TLS now (see above); called from the handler's OnFrame.
  // `last_clear`, when given, is sent in clear just before, with no frame from another thread
  // between the two.
  void SwitchToTls(std::shared_ptr<TlsContext> context, const std::string& host,
                   const Frame* last_clear = nullptr);
  // Sends what is queued, then closes. No handler call follows.
  void CloseAfterFlush();
  // Closes now; no handler call follows.
  void Close();

  bool tls_established() const { return established_; }
  // The handshake completed at some point: every frame decoded since came through TLS, those
  // that arrived together with the peer's TLS close included.
  bool tls_secured() const { return tls_secured_; }
  bool closed() const { return closed_; }
  std::string remote() const { return remote_; }

 private:
  // Sends the frame that `encode` appends to the thread's buffer (false: too large).
  template <typename Encode>
  SendOutcome SendEncoded(Encode&& encode);
  // (io) Arms the wait for the next bytes; OnReadable reads them unless a caller did.
  void WaitReadable();
  void OnReadable(const std::error_code& ec);
  // (io) Parks the socket when a caller reads it (see above); false when it stays watched.
  bool TryPark();
  void ArmLeaseTimer();
  // Watches a parked socket again and arms the wait (on the I/O thread).
  void UnparkLocked();
  // The functions below need read_mutex_ held.
  // One non-blocking read into read_buffer_: the byte count, 0 at the end of the stream, -1
  // when nothing is there, -2 on an error (errno in `error`).
  ssize_t ReadSocket(int& error);
  void OnRead(ssize_t n, int error);
  void FailAtEndOfStream();
  void PumpTls(std::span<const uint8_t> input);
  void DrainFrames();
  // (caller) Decrypts and delivers one read; false when the rest goes to the I/O thread.
  bool DeliverOnCaller(std::size_t n);
  // (caller) Leaves what is left to the I/O thread.
  void HandToIo();
  // (io) Delivers what a caller handed over, then fails if it found the end.
  void ResumeHandedOver();
  std::shared_ptr<ConnectionHandler> Handler();
  // The members below marked (locked) are used under mutex_ only, and so are the functions
  // ending in Locked. Each returns false when the connection must fail with `failure_`.
  bool SendBytesLocked(std::span<const uint8_t> bytes);
  bool QueueRawLocked(std::span<const uint8_t> bytes);
  bool TakeTlsOutputLocked();
  bool FlushLocked();
  void StartAsyncWriteLocked();
  void ShutLocked();
  // Fails now on the I/O thread, or from another thread by posting there.
  void FailFromAnyThread(CloseReason reason, const std::string& detail);
  void Fail(CloseReason reason, const std::string& detail);

  asio::ip::tcp::socket socket_;  // registered with the I/O thread unless parked
  asio::ip::tcp protocol_ = asio::ip::tcp::v4();
  asio::steady_timer lease_timer_;  // (io)
  std::atomic<int64_t> caller_read_ms_{std::numeric_limits<int64_t>::min() / 2};
  std::string remote_;
  std::atomic<bool> tls_secured_{false};
  std::atomic<bool> established_{false};
  std::atomic<bool> closed_{false};
  // (read) Under read_mutex_, held by the thread that reads: the I/O thread or a caller. Taken
  // before mutex_, never after it.
  std::mutex read_mutex_;
  std::vector<uint8_t> read_buffer_;
  std::vector<uint8_t> plain_;  // decrypted bytes of one read
  FrameDecoder decoder_;
  bool draining_ = false;
  // What a caller read but left to the I/O thread: a frame of another kind, then the end of the
  // stream or a failure. Later bytes wait in the kernel or in decoder_ behind them.
  bool handed_over_ = false;
  std::optional<Frame> handed_frame_;
  bool handed_eof_ = false;  // the stream ended (and nothing failed before)
  std::optional<std::pair<CloseReason, std::string>> handed_failure_;

  std::mutex mutex_;
  std::weak_ptr<ConnectionHandler> handler_;   // (locked)
  std::unique_ptr<TlsSession> tls_;            // (locked)
  bool holding_ = false;                       // (locked) frames wait in held_ until TLS is up
  std::vector<uint8_t> held_;                  // (locked) plaintext frames waiting for TLS
  std::vector<uint8_t> queued_;                // (locked) bytes waiting for the socket
  std::vector<uint8_t> writing_;               // (locked) bytes of the asynchronous write
  int fd_ = -1;                                // (locked) the socket, parked or not; -1 closed
  bool parked_ = false;                        // (locked) out of the I/O thread's poll set
  bool write_in_progress_ = false;             // (locked)
  bool close_after_flush_ = false;             // (locked)
  bool refusing_ = false;                      // (locked) a failure is on its way to the I/O thread
  std::size_t sent_unreported_ = 0;            // (locked) bytes written, for OnBytes
  CloseReason failure_ = CloseReason::kLocal;  // (locked) why a Locked function returned false
  std::string failure_detail_;                 // (locked)
};

}  // namespace platform::messaging
