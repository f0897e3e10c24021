/*
 * Bytes arrive through ReadSocket, called from OnReadable on the I/O thread or from ReadOnCaller,
 * pass through the TLS session once there is one, and reach the handler as frames cut by decoder_.
 * Outgoing frames are encoded without a lock; SendBytesLocked then routes them to held_, the TLS
 * session or queued_, and FlushLocked gives queued_ to the socket. read_mutex_ covers the reading
 * side, mutex_ the socket, the TLS session and the queues. A Locked function that fails leaves the
 * reason in failure_ and returns false; Fail locks mutex_ itself, so it must run after that lock
 * is released. Fail, Close and CloseAfterFlush all end in ShutLocked, which acts only once.
 */
#include "platform/messaging/connection.h"

#include <sys/socket.h>
#include <unistd.h>

#include <asio/post.hpp>
#include <asio/write.hpp>
#include <cerrno>
#include <system_error>

#include "platform/messaging/io_thread.h"

namespace platform::messaging {
namespace {

// Each thread encodes into its own buffer, kept between frames: no allocation per send.
std::vector<uint8_t>& EncodeBuffer() {
  // clear() keeps the capacity. The reference is good only until the next EncodeBuffer() on the
  // same thread, which empties it, so senders finish with the bytes before they call a handler.
  thread_local std::vector<uint8_t> buffer;
  buffer.clear();
  return buffer;
}

}  // namespace

Connection::Connection(asio::ip::tcp::socket socket, std::weak_ptr<ConnectionHandler> handler)
    : socket_(std::move(socket)),
      lease_timer_(socket_.get_executor()),
      read_buffer_(64 * 1024),
      handler_(std::move(handler)) {
  std::error_code ec;
  // Without this, Nagle's algorithm could hold a small frame back until earlier data is
  // acknowledged.
  socket_.set_option(asio::ip::tcp::no_delay(true), ec);
  auto endpoint = socket_.remote_endpoint(ec);
  if (!ec) remote_ = endpoint.address().to_string() + ":" + std::to_string(endpoint.port());
  // Kept for UnparkLocked, which needs the protocol to assign the descriptor to socket_ again.
  protocol_ = endpoint.protocol();
  fd_ = socket_.native_handle();
}

Connection::~Connection() {
  // After release() socket_ no longer owns the descriptor, so a connection destroyed while parked
  // closes it here. ShutLocked clears parked_, which rules out a second close.
  if (parked_ && fd_ >= 0) ::close(fd_);
}

// The connection must already be owned by a shared_ptr, because WaitReadable calls
// shared_from_this(); it therefore cannot be called from the constructor.
void Connection::Start() { WaitReadable(); }

// Returns a strong reference, or null once the handler is gone or was dropped by a close. The lock
// ends with the return, so the handler is called without mutex_ and may itself send or close.
std::shared_ptr<ConnectionHandler> Connection::Handler() {
  std::lock_guard lock(mutex_);
  return handler_.lock();
}

void Connection::WaitReadable() {
  if (closed_) return;
  // Waits for readiness only and takes no bytes, so a caller can still read them first. The
  // captured self keeps the connection alive while the wait is pending.
  socket_.async_wait(
      asio::socket_base::wait_read,
      [self = shared_from_this()](const std::error_code& ec) { self->OnReadable(ec); });
}

void Connection::OnReadable(const std::error_code& ec) {
  if (closed_) return;
  if (ec) {
    // An aborted wait is the normal result of parking or closing the socket, not a failure.
    if (ec != asio::error::operation_aborted) {
      Fail(CloseReason::kReadError, "read failed: " + ec.message());
    }
    return;
  }
  {
    // A caller reading now takes these bytes, or leaves them for the next read below.
    std::lock_guard lock(read_mutex_);
    // What a caller handed over is older than anything still in the socket, so it is delivered
    // before the next read. Its handler may close the connection, hence the check that follows.
    if (handed_over_) ResumeHandedOver();
    if (closed_) return;
    int error = 0;
    const ssize_t n = ReadSocket(error);
    if (n != -1) OnRead(n, error);
    if (closed_) return;
  }
  if (!TryPark()) WaitReadable();
}

bool Connection::TryPark() {
  // With a lease of 10 ms, a caller read at 1000 allows parking at 1009 (9 < 10) but not at 1010.
  // The initial value, half the int64 minimum, counts as long ago without overflowing the
  // subtraction.
  if (SteadyNowMs() - caller_read_ms_.load(std::memory_order_relaxed) >= kCallerLease.count()) {
    return false;
  }
  {
    std::lock_guard lock(mutex_);
    // An asynchronous write needs the socket registered; it comes back when one starts.
    if (closed_ || write_in_progress_ || parked_) return false;
    std::error_code ec;
    // Gives the descriptor up without closing it. fd_ still holds it, so recv and send go on
    // working while parked.
    socket_.release(ec);
    if (ec) return false;
    parked_ = true;
  }
  ArmLeaseTimer();
  return true;
}

// Checks the lease every 10 ms while parked. Armed at 0 with the last caller read at 9, it finds
// an age of 1 at 10 and arms again, then an age of 11 at 20 and unparks.
void Connection::ArmLeaseTimer() {
  lease_timer_.expires_after(kCallerLease);
  lease_timer_.async_wait([self = shared_from_this()](const std::error_code& ec) {
    if (ec || self->closed_) return;
    if (SteadyNowMs() - self->caller_read_ms_.load(std::memory_order_relaxed) <
        kCallerLease.count()) {
      bool parked = false;
      {
        std::lock_guard lock(self->mutex_);
        parked = self->parked_;
      }
      // If a write has unparked the socket meanwhile, the timer stops here; the next TryPark
      // starts it again.
      if (parked) self->ArmLeaseTimer();
      return;
    }
    std::lock_guard lock(self->mutex_);
    self->UnparkLocked();
  });
}

void Connection::UnparkLocked() {
  if (!parked_ || closed_) return;
  std::error_code ec;
  socket_.assign(protocol_, fd_, ec);
  if (ec) {
    // The socket cannot be watched again: nothing more would be read unless a caller does.
    failure_ = CloseReason::kReadError;
    failure_detail_ = "cannot watch the socket again: " + ec.message();
    // Posted because mutex_ is held here and Fail locks it. parked_ stays true, so ShutLocked
    // closes fd_ directly.
    asio::post(socket_.get_executor(), [self = shared_from_this(), detail = failure_detail_] {
      self->Fail(CloseReason::kReadError, detail);
    });
    return;
  }
  parked_ = false;
  WaitReadable();
}

ssize_t Connection::ReadSocket(int& error) {
  std::lock_guard lock(mutex_);  // the socket is closed under mutex_ only
  if (closed_) return -1;
  // MSG_DONTWAIT keeps the call from blocking while mutex_ is held, which would stall every
  // sender.
  const ssize_t n = ::recv(fd_, read_buffer_.data(), read_buffer_.size(), MSG_DONTWAIT);
  if (n >= 0) return n;
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return -1;
  error = errno;
  return -2;
}

void Connection::FailAtEndOfStream() {
  const std::size_t partial = decoder_.buffered();
  Fail(CloseReason::kEndOfStream, partial > 0
                                      ? "connection closed inside a frame (" +
                                            std::to_string(partial) + " bytes of a truncated frame)"
                                      : "connection closed by the other side");
}

void Connection::OnRead(ssize_t n, int error) {
  if (closed_) return;
  // A reset by the peer is reported as the end of the stream, not as a read error.
  if (n == 0 || error == ECONNRESET) {
    FailAtEndOfStream();
    return;
  }
  if (n < 0) {
    Fail(CloseReason::kReadError,
         "read failed: " + std::error_code(error, std::system_category()).message());
    return;
  }
  const auto size = static_cast<std::size_t>(n);
  if (auto h = Handler()) h->OnBytes(size, 0);
  std::span<const uint8_t> bytes(read_buffer_.data(), size);
  bool tls = false;
  {
    std::lock_guard lock(mutex_);
    tls = tls_ != nullptr;
  }
  if (tls) {
    PumpTls(bytes);
  } else {
    decoder_.Push(bytes);
  }
  DrainFrames();
}

void Connection::ReadOnCaller() {
  if (!established_ || closed_) return;
  // Stored before the lock is tried, so an attempt that finds another reader still renews the
  // lease.
  caller_read_ms_.store(SteadyNowMs(), std::memory_order_relaxed);
  std::unique_lock lock(read_mutex_, std::try_to_lock);
  if (!lock.owns_lock() || handed_over_) return;  // the I/O thread has it, or has work first
  // A read that fills the 65,536-byte buffer may have left more behind, so the loop goes round
  // again; a read of 1,200 bytes ends it without another system call.
  while (!closed_) {
    int error = 0;
    const ssize_t n = ReadSocket(error);
    if (n == -1) return;
    if (n == 0 || n == -2) {
      if (n == 0 || error == ECONNRESET) {
        // Only a flag is kept, because the message depends on how many bytes remain in decoder_
        // after the I/O thread has drained it.
        handed_eof_ = true;
      } else {
        handed_failure_.emplace(
            CloseReason::kReadError,
            "read failed: " + std::error_code(error, std::system_category()).message());
      }
      HandToIo();
      return;
    }
    if (!DeliverOnCaller(static_cast<std::size_t>(n))) return;
    if (static_cast<std::size_t>(n) < read_buffer_.size()) return;  // took all there was
  }
}

bool Connection::DeliverOnCaller(std::size_t n) {
  TlsSession::State state;
  bool ok = true;
  std::string detail;
  std::shared_ptr<ConnectionHandler> h;
  {
    std::lock_guard lock(mutex_);
    if (!tls_ || closed_) return false;
    tls_->FeedInput(std::span<const uint8_t>(read_buffer_.data(), n));
    plain_.clear();
    state = tls_->Advance(plain_);
    // What TLS answers by itself (a key update, say) goes out now.
    if (!(TakeTlsOutputLocked() && FlushLocked())) {
      ok = false;
      // The connection is closed later, on the I/O thread; until then this makes sends return
      // kClosed.
      refusing_ = true;
      handed_failure_.emplace(failure_, failure_detail_);
    }
    if (state == TlsSession::State::kFailed) detail = tls_->error();
    h = handler_.lock();
  }
  if (h) h->OnBytes(n, 0);
  if (!plain_.empty()) decoder_.Push(plain_);
  // The ok test keeps a write failure recorded above from being replaced by the TLS state.
  if (ok && state == TlsSession::State::kFailed) {
    handed_failure_.emplace(CloseReason::kTlsError, detail);
  } else if (ok && state == TlsSession::State::kClosed) {
    handed_failure_.emplace(CloseReason::kEndOfStream, "connection closed by the other side");
  }
  // Frames decrypted before a close or a failure are delivered ahead of it.
  Frame frame;
  std::string error;
  while (h && !closed_) {
    if (decoder_.Next(frame, error) != FrameDecoder::Result::kFrame) break;
    if (!h->TakesOnAnyThread(KindOf(frame))) {
      // This frame has already left decoder_, so it is kept apart and ResumeHandedOver delivers it
      // before the frames still buffered.
      handed_frame_ = std::move(frame);
      break;
    }
    h->OnFrame(frame);
  }
  if (handed_frame_ || handed_failure_ || decoder_.failed()) {
    HandToIo();
    return false;
  }
  return !closed_;
}

void Connection::HandToIo() {
  // Set under read_mutex_; from here ReadOnCaller returns without reading until the I/O thread has
  // caught up, which keeps later bytes from overtaking.
  handed_over_ = true;
  asio::post(socket_.get_executor(), [self = shared_from_this()] {
    std::lock_guard lock(self->read_mutex_);
    self->ResumeHandedOver();
  });
}

// Runs from the posted task or from OnReadable, whichever comes first; the other finds the flag
// cleared. Suppose one read holds an event the handler takes anywhere, a frame it does not,
// another event and a TLS close: the caller delivers the first event, and this delivers the second
// frame, the last event, then the close.
void Connection::ResumeHandedOver() {
  if (!handed_over_) return;
  handed_over_ = false;
  if (handed_frame_) {
    Frame frame = std::move(*handed_frame_);
    handed_frame_.reset();
    if (auto h = Handler()) h->OnFrame(frame);
  }
  DrainFrames();
  if (closed_) return;
  if (handed_failure_) {
    auto [reason, detail] = std::move(*handed_failure_);
    handed_failure_.reset();
    Fail(reason, detail);
  } else if (handed_eof_) {
    handed_eof_ = false;
    FailAtEndOfStream();
  }
}

// Feeds received bytes to TLS and pushes what it decrypts to decoder_. The input may be empty, as
// when SwitchToTls found nothing read past the last clear frame; Advance still runs.
void Connection::PumpTls(std::span<const uint8_t> input) {
  if (closed_) return;
  TlsSession::State state;
  bool established_now = false;
  bool ok = true;
  CloseReason failure = CloseReason::kLocal;
  std::string detail;
  std::shared_ptr<ConnectionHandler> h;
  {
    std::lock_guard lock(mutex_);
    if (!tls_ || closed_) return;
    tls_->FeedInput(input);
    const bool was_established = tls_->state() == TlsSession::State::kEstablished;
    plain_.clear();
    state = tls_->Advance(plain_);
    if (!was_established && state == TlsSession::State::kEstablished) {
      established_now = true;
      // The flags change and held_ is written under one hold of mutex_, so a Send from another
      // thread cannot get ahead of the frames held earlier.
      holding_ = false;
      established_ = true;
      if (!held_.empty() && !tls_->Write(held_)) {
        ok = false;
        failure = CloseReason::kTlsError;
        detail = tls_->error();
      }
      held_.clear();
    }
    // Handshake records, and the held frames once it is done.
    if (ok && !(TakeTlsOutputLocked() && FlushLocked())) {
      ok = false;
      failure = failure_;
      detail = failure_detail_;
    }
    if (state == TlsSession::State::kFailed) detail = tls_->error();
    h = handler_.lock();
  }
  if (!ok) {
    Fail(failure, detail);
    return;
  }
  if (!plain_.empty()) {
    tls_secured_ = true;  // application data comes only after a completed handshake
    decoder_.Push(plain_);
  }
  if (state == TlsSession::State::kFailed) {
    Fail(CloseReason::kTlsError, detail);
    return;
  }
  if (state == TlsSession::State::kClosed) {
    // Frames that came in the same read as the close (a last request, then a disconnect) are
    // delivered before the connection ends.
    DrainFrames();
    if (closed_) return;
    Fail(CloseReason::kEndOfStream, "connection closed by the other side");
    return;
  }
  // Frames from the same read are only buffered so far; the drain that follows delivers them, so
  // the handler hears of the handshake first.
  if (established_now) {
    tls_secured_ = true;
    if (h) h->OnTlsEstablished();
  }
}

void Connection::DrainFrames() {
  if (draining_) return;  // a handler's SwitchToTls called from inside the loop
  draining_ = true;
  Frame frame;
  std::string error;
  // Both closed_ and the handler are looked up again for each frame, since OnFrame may close the
  // connection.
  while (!closed_) {
    const auto r = decoder_.Next(frame, error);
    if (r == FrameDecoder::Result::kNeedMore) break;
    if (r == FrameDecoder::Result::kError) {
      draining_ = false;
      Fail(CloseReason::kBadFrame, error);
      return;
    }
    if (auto h = Handler()) {
      h->OnFrame(frame);
    } else {
      break;
    }
  }
  draining_ = false;
}

// Encoding happens before mutex_ is taken, so threads can encode at the same time; the order on
// the wire is the order in which they get the lock. A frame that is too large returns before
// anything is queued.
template <typename Encode>
SendOutcome Connection::SendEncoded(Encode&& encode) {
  if (closed_) return SendOutcome::kClosed;
  std::vector<uint8_t>& bytes = EncodeBuffer();
  if (!encode(bytes)) return SendOutcome::kTooLarge;
  bool ok = true;
  CloseReason failure = CloseReason::kLocal;
  std::string detail;
  std::size_t sent = 0;
  std::shared_ptr<ConnectionHandler> h;
  {
    std::lock_guard lock(mutex_);
    // The check that counts: the one at the top only saves encoding, and the state may have
    // changed since.
    if (closed_ || close_after_flush_ || refusing_) return SendOutcome::kClosed;
    ok = SendBytesLocked(bytes);
    if (!ok) {
      refusing_ = true;
      failure = failure_;
      detail = failure_detail_;
    }
    // Takes the count and zeroes it, so each byte is reported once. It can include bytes that an
    // earlier flush wrote.
    sent = std::exchange(sent_unreported_, 0);
    if (sent > 0) h = handler_.lock();
  }
  if (h) h->OnBytes(0, sent);
  if (!ok) {
    FailFromAnyThread(failure, detail);
    return SendOutcome::kClosed;
  }
  return SendOutcome::kSent;
}

SendOutcome Connection::Send(const Frame& frame) {
  return SendEncoded([&](std::vector<uint8_t>& out) { return EncodeFrame(frame, out); });
}

SendOutcome Connection::SendRequest(uint8_t operation_code, bool encrypted,
                                    const ParameterTable& parameters) {
  return SendEncoded([&](std::vector<uint8_t>& out) {
    return EncodeOperationRequest(operation_code, encrypted, parameters, out);
  });
}

bool Connection::SendBytesLocked(std::span<const uint8_t> bytes) {
  // Before the handshake completes nothing can be encrypted, so frames collect here in order, and
  // PumpTls writes them in one go afterwards.
  if (holding_ || (tls_ && !established_)) {
    held_.insert(held_.end(), bytes.begin(), bytes.end());
    if (held_.size() > kMaxQueuedBytes) {
      failure_ = CloseReason::kQueueFull;
      failure_detail_ = "outgoing queue above its limit during the TLS upgrade";
      return false;
    }
    return true;
  }
  if (tls_) {
    if (!tls_->Write(bytes)) {
      failure_ = CloseReason::kTlsError;
      failure_detail_ = tls_->error();
      return false;
    }
    return TakeTlsOutputLocked() && FlushLocked();
  }
  return QueueRawLocked(bytes) && FlushLocked();
}

bool Connection::TakeTlsOutputLocked() {
  tls_->TakeOutput(queued_);
  // The empty span adds nothing; the call is there to check the limit against the records just
  // taken from TLS.
  return QueueRawLocked({});
}

bool Connection::QueueRawLocked(std::span<const uint8_t> bytes) {
  if (closed_) return true;
  queued_.insert(queued_.end(), bytes.begin(), bytes.end());
  // Exactly 16,777,216 bytes still pass and one more fails. Bytes already moved to writing_ are
  // not counted.
  if (queued_.size() > kMaxQueuedBytes) {
    failure_ = CloseReason::kQueueFull;
    failure_detail_ = "the other side stopped reading; outgoing queue above " +
                      std::to_string(kMaxQueuedBytes) + " bytes";
    return false;
  }
  return true;
}

bool Connection::FlushLocked() {
  // While an asynchronous write runs, new bytes stay in queued_; sending them now would put them
  // ahead of the rest of writing_. The write's completion calls this function again.
  if (closed_ || write_in_progress_) return true;
  if (!queued_.empty()) {
    // Straight to the socket: one system call, on the caller's thread, when it takes it all.
    const ssize_t n = ::send(fd_, queued_.data(), queued_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    // MSG_NOSIGNAL makes a broken connection show up here as EPIPE instead of raising SIGPIPE. A
    // full socket buffer is no failure and falls through to the asynchronous write.
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      failure_ = CloseReason::kWriteError;
      failure_detail_ = "write failed: " + std::error_code(errno, std::system_category()).message();
      return false;
    }
    if (n > 0) {
      const auto taken = static_cast<std::size_t>(n);
      sent_unreported_ += taken;
      if (taken == queued_.size()) {
        queued_.clear();
      } else {
        // If the socket takes 1,000 of 1,500 bytes, the last 500 stay and go out asynchronously
        // below.
        queued_.erase(queued_.begin(), queued_.begin() + n);
      }
    }
  }
  if (queued_.empty()) {
    if (close_after_flush_) ShutLocked();
    return true;
  }
  // The rest goes when the socket can take it, written by the I/O thread.
  write_in_progress_ = true;
  // The asynchronous write refers to writing_ directly, so it must not change until completion;
  // write_in_progress_ ensures that.
  writing_.swap(queued_);
  queued_.clear();
  if (IoThread::Get().IsCurrent()) {
    StartAsyncWriteLocked();
  } else {
    asio::post(socket_.get_executor(), [self = shared_from_this()] {
      std::lock_guard lock(self->mutex_);
      self->StartAsyncWriteLocked();
    });
  }
  return true;
}

void Connection::StartAsyncWriteLocked() {
  if (closed_) {
    write_in_progress_ = false;
    return;
  }
  // asio can wait for writability only on a socket it has registered, so a parked one is assigned
  // back first.
  UnparkLocked();
  asio::async_write(socket_, asio::buffer(writing_),
                    [self = shared_from_this()](const std::error_code& ec, std::size_t n) {
                      bool ok = true;
                      CloseReason failure = CloseReason::kWriteError;
                      std::string detail;
                      std::size_t sent = 0;
                      std::shared_ptr<ConnectionHandler> h;
                      {
                        std::lock_guard lock(self->mutex_);
                        // Must be cleared before FlushLocked below, which would otherwise return
                        // at once and leave queued_ unsent.
                        self->write_in_progress_ = false;
                        if (self->closed_) return;
                        if (ec) {
                          ok = false;
                          detail = "write failed: " + ec.message();
                        } else {
                          self->sent_unreported_ += n;
                          self->writing_.clear();
                          if (!self->FlushLocked()) {
                            ok = false;
                            failure = self->failure_;
                            detail = self->failure_detail_;
                          }
                        }
                        sent = std::exchange(self->sent_unreported_, 0);
                        h = self->handler_.lock();
                      }
                      if (h && sent > 0) h->OnBytes(0, sent);
                      if (!ok) self->Fail(failure, detail);
                    });
}

void Connection::RequestTls() {
  if (closed_) return;
  std::vector<uint8_t>& bytes = EncodeBuffer();
  EncodeFrame(StartTlsFrame{}, bytes);
  bool ok = true;
  CloseReason failure = CloseReason::kLocal;
  std::string detail;
  {
    std::lock_guard lock(mutex_);
    if (tls_ || holding_ || closed_ || close_after_flush_) return;
    // Under the same lock: no frame from another thread goes out in clear after this one.
    ok = SendBytesLocked(bytes);
    // Set only after the send: with holding_ already true, SendBytesLocked would put the start
    // frame itself into held_.
    holding_ = true;
    if (!ok) {
      failure = failure_;
      detail = failure_detail_;
    }
  }
  if (!ok) Fail(failure, detail);
}

void Connection::SwitchToTls(std::shared_ptr<TlsContext> context, const std::string& host,
                             const Frame* last_clear) {
  if (closed_) return;
  bool ok = true;
  CloseReason failure = CloseReason::kLocal;
  std::string detail;
  {
    std::vector<uint8_t>& bytes = EncodeBuffer();
    if (last_clear) EncodeFrame(*last_clear, bytes);
    std::lock_guard lock(mutex_);
    if (tls_ || closed_) return;
    // Must come before tls_ is set, or the frame would be held for encryption instead of leaving
    // in clear.
    if (!bytes.empty()) ok = SendBytesLocked(bytes);
    holding_ = true;
    tls_ = std::make_unique<TlsSession>(std::move(context), host);
    if (!ok) {
      failure = failure_;
      detail = failure_detail_;
    }
  }
  if (!ok) {
    Fail(failure, detail);
    return;
  }
  // Bytes read past the switching frame belong to TLS; left in decoder_, they would be parsed as
  // frames.
  auto rest = decoder_.TakeRemaining();
  PumpTls(rest);
}

void Connection::CloseAfterFlush() {
  bool ok = true;
  {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    handler_.reset();
    // The TLS closing record is queued behind the data already waiting. If the handshake has not
    // completed, frames in held_ are dropped when the socket closes.
    if (established_) {
      tls_->Shutdown();
      ok = TakeTlsOutputLocked();
    }
    // Set before the flush, because FlushLocked closes the socket itself once queued_ is empty.
    // With a write still running, its completion does so later.
    close_after_flush_ = true;
    if (ok) ok = FlushLocked();
    if (!ok) ShutLocked();
  }
}

// Needs mutex_ but not read_mutex_, so a handler can call it from inside OnFrame.
void Connection::Close() {
  std::lock_guard lock(mutex_);
  if (closed_) return;
  handler_.reset();
  ShutLocked();
}

void Connection::FailFromAnyThread(CloseReason reason, const std::string& detail) {
  if (IoThread::Get().IsCurrent()) {
    Fail(reason, detail);
  } else {
    asio::post(socket_.get_executor(),
               [self = shared_from_this(), reason, detail] { self->Fail(reason, detail); });
  }
}

void Connection::Fail(CloseReason reason, const std::string& detail) {
  std::shared_ptr<ConnectionHandler> h;
  {
    std::lock_guard lock(mutex_);
    // Testing closed_ and dropping the handler under one lock means OnClosed is called at most
    // once, and not at all after Close or CloseAfterFlush.
    if (closed_) return;
    h = handler_.lock();
    handler_.reset();
    ShutLocked();
  }
  if (h) h->OnClosed(reason, detail);
}

void Connection::ShutLocked() {
  if (closed_) return;
  closed_ = true;
  // A parked descriptor is no longer socket_'s to close. In the other branch, closing through asio
  // also cancels pending waits and writes.
  if (parked_) {
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    parked_ = false;
  } else {
    std::error_code ec;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    socket_.close(ec);
  }
  // The system may give the same descriptor number to another file, so it must not be used again.
  fd_ = -1;
  // writing_ is left alone, because a cancelled asynchronous write may refer to it until its
  // completion has run.
  queued_.clear();
  held_.clear();
}

}  // namespace platform::messaging
