#include "platform/messaging/connection.h"

#include <asio/write.hpp>

namespace platform::messaging {

Connection::Connection(asio::ip::tcp::socket socket, std::weak_ptr<ConnectionHandler> handler)
    : socket_(std::move(socket)), handler_(std::move(handler)), read_buffer_(64 * 1024) {
  std::error_code ec;
  socket_.set_option(asio::ip::tcp::no_delay(true), ec);
  auto endpoint = socket_.remote_endpoint(ec);
  if (!ec) remote_ = endpoint.address().to_string() + ":" + std::to_string(endpoint.port());
}

void Connection::Start() { ReadMore(); }

void Connection::ReadMore() {
  if (closed_) return;
  socket_.async_read_some(asio::buffer(read_buffer_),
                          [self = shared_from_this()](const std::error_code& ec, std::size_t n) {
                            self->OnRead(ec, n);
                          });
}

void Connection::OnRead(const std::error_code& ec, std::size_t n) {
  if (closed_) return;
  if (ec) {
    if (ec == asio::error::eof || ec == asio::error::connection_reset) {
      const std::size_t partial = decoder_.buffered();
      Fail(CloseReason::kEndOfStream, partial > 0 ? "connection closed inside a frame (" +
                                                        std::to_string(partial) +
                                                        " bytes of a truncated frame)"
                                                  : "connection closed by the other side");
    } else {
      Fail(CloseReason::kReadError, "read failed: " + ec.message());
    }
    return;
  }
  if (auto h = handler_.lock()) h->OnBytes(n, 0);
  std::span<const uint8_t> bytes(read_buffer_.data(), n);
  if (tls_) {
    tls_->FeedInput(bytes);
    PumpTls();
  } else {
    decoder_.Push(bytes);
  }
  DrainFrames();
  ReadMore();
}

void Connection::PumpTls() {
  if (closed_ || !tls_) return;
  const bool was_established = tls_established();
  std::vector<uint8_t> plain;
  const auto state = tls_->Advance(plain);
  std::vector<uint8_t> out;
  tls_->TakeOutput(out);
  QueueRaw(out);
  if (!plain.empty()) {
    tls_secured_ = true;  // application data comes only after a completed handshake
    decoder_.Push(plain);
  }
  if (state == TlsSession::State::kFailed) {
    Fail(CloseReason::kTlsError, tls_->error());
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
  if (!was_established && tls_established()) {
    tls_secured_ = true;
    holding_ = false;
    if (!held_.empty()) {
      std::vector<uint8_t> held;
      held.swap(held_);
      tls_->Write(held);
      std::vector<uint8_t> enc;
      tls_->TakeOutput(enc);
      QueueRaw(enc);
    }
    if (auto h = handler_.lock()) h->OnTlsEstablished();
  }
}

void Connection::DrainFrames() {
  if (draining_) return;  // a handler's SwitchToTls called from inside the loop
  draining_ = true;
  Frame frame;
  std::string error;
  while (!closed_) {
    const auto r = decoder_.Next(frame, error);
    if (r == FrameDecoder::Result::kNeedMore) break;
    if (r == FrameDecoder::Result::kError) {
      draining_ = false;
      Fail(CloseReason::kBadFrame, error);
      return;
    }
    if (auto h = handler_.lock()) {
      h->OnFrame(frame);
    } else {
      break;
    }
  }
  draining_ = false;
}

bool Connection::Send(const Frame& frame) {
  if (closed_ || close_after_flush_) return false;
  std::vector<uint8_t> bytes;
  if (!EncodeFrame(frame, bytes)) return false;
  if (holding_ || (tls_ && !tls_established())) {
    held_.insert(held_.end(), bytes.begin(), bytes.end());
    if (held_.size() > kMaxQueuedBytes) {
      Fail(CloseReason::kQueueFull, "outgoing queue above its limit during the TLS upgrade");
      return false;
    }
    return true;
  }
  if (tls_) {
    if (!tls_->Write(bytes)) {
      Fail(CloseReason::kTlsError, tls_->error());
      return false;
    }
    std::vector<uint8_t> enc;
    tls_->TakeOutput(enc);
    QueueRaw(enc);
  } else {
    QueueRaw(bytes);
  }
  return !closed_;
}

void Connection::RequestTls() {
  if (closed_ || tls_ || holding_) return;
  Send(StartTlsFrame{});
  holding_ = true;
}

void Connection::SwitchToTls(std::shared_ptr<TlsContext> context, const std::string& host) {
  if (closed_ || tls_) return;
  holding_ = true;
  tls_ = std::make_unique<TlsSession>(std::move(context), host);
  auto rest = decoder_.TakeRemaining();
  tls_->FeedInput(rest);
  PumpTls();
}

void Connection::QueueRaw(std::span<const uint8_t> bytes) {
  if (closed_ || bytes.empty()) return;
  queued_.insert(queued_.end(), bytes.begin(), bytes.end());
  if (queued_.size() > kMaxQueuedBytes) {
    Fail(CloseReason::kQueueFull, "the other side stopped reading; outgoing queue above " +
                                      std::to_string(kMaxQueuedBytes) + " bytes");
    return;
  }
  WriteMore();
}

void Connection::WriteMore() {
  if (closed_ || write_in_progress_) return;
  if (queued_.empty()) {
    if (close_after_flush_) Shut();
    return;
  }
  writing_.swap(queued_);
  queued_.clear();
  write_in_progress_ = true;
  asio::async_write(socket_, asio::buffer(writing_),
                    [self = shared_from_this()](const std::error_code& ec, std::size_t n) {
                      self->write_in_progress_ = false;
                      if (self->closed_) return;
                      if (ec) {
                        self->Fail(CloseReason::kWriteError, "write failed: " + ec.message());
                        return;
                      }
                      if (auto h = self->handler_.lock()) h->OnBytes(0, n);
                      self->writing_.clear();
                      self->WriteMore();
                    });
}

void Connection::CloseAfterFlush() {
  if (closed_) return;
  if (tls_established()) {
    tls_->Shutdown();
    std::vector<uint8_t> enc;
    tls_->TakeOutput(enc);
    QueueRaw(enc);
    if (closed_) return;
  }
  close_after_flush_ = true;
  handler_.reset();
  WriteMore();
}

void Connection::Close() {
  if (closed_) return;
  handler_.reset();
  Shut();
}

void Connection::Fail(CloseReason reason, const std::string& detail) {
  if (closed_) return;
  auto h = handler_.lock();
  handler_.reset();
  Shut();
  if (h) h->OnClosed(reason, detail);
}

void Connection::Shut() {
  if (closed_) return;
  closed_ = true;
  std::error_code ec;
  socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
  socket_.close(ec);
  queued_.clear();
  held_.clear();
}

}  // namespace platform::messaging
