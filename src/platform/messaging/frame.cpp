#include "platform/messaging/frame.h"

#include "platform/messaging/codec.h"

namespace platform::messaging {

FrameKind KindOf(const Frame& frame) { return static_cast<FrameKind>(frame.index() + 1); }

std::string_view FrameKindName(FrameKind kind) {
  switch (kind) {
    case FrameKind::kConnect:
      return "connect";
    case FrameKind::kConnectAccepted:
      return "connect accepted";
    case FrameKind::kConnectRefused:
      return "connect refused";
    case FrameKind::kStartTls:
      return "start TLS";
    case FrameKind::kTlsReady:
      return "TLS ready";
    case FrameKind::kOperationRequest:
      return "operation request";
    case FrameKind::kOperationResponse:
      return "operation response";
    case FrameKind::kEvent:
      return "event";
    case FrameKind::kPing:
      return "ping";
    case FrameKind::kPong:
      return "pong";
    case FrameKind::kDisconnect:
      return "disconnect";
  }
  return "unknown";
}

namespace {

struct BodyWriter {
  codec::Writer& w;
  void operator()(const ConnectFrame& f) {
    w.ArrayHeader(3);
    w.Unsigned(1);
    w.Int32(f.protocol_version);
    w.String(f.application);
  }
  void operator()(const ConnectAcceptedFrame&) {
    w.ArrayHeader(1);
    w.Unsigned(2);
  }
  void operator()(const ConnectRefusedFrame& f) {
    w.ArrayHeader(2);
    w.Unsigned(3);
    w.String(f.reason);
  }
  void operator()(const StartTlsFrame&) {
    w.ArrayHeader(1);
    w.Unsigned(4);
  }
  void operator()(const TlsReadyFrame&) {
    w.ArrayHeader(1);
    w.Unsigned(5);
  }
  void operator()(const OperationRequest& f) {
    w.ArrayHeader(4);
    w.Unsigned(6);
    w.Unsigned(f.operation_code);
    w.Bool(f.encrypted);
    w.WriteTable(f.parameters);
  }
  void operator()(const OperationResponse& f) {
    w.ArrayHeader(5);
    w.Unsigned(7);
    w.Unsigned(f.operation_code);
    w.Int16(f.return_code);
    w.String(f.debug_message);
    w.WriteTable(f.parameters);
  }
  void operator()(const EventData& f) {
    w.ArrayHeader(3);
    w.Unsigned(8);
    w.Unsigned(f.code);
    w.WriteTable(f.parameters);
  }
  void operator()(const PingFrame& f) {
    w.ArrayHeader(2);
    w.Unsigned(9);
    w.Int64(f.time_us);
  }
  void operator()(const PongFrame& f) {
    w.ArrayHeader(2);
    w.Unsigned(10);
    w.Int64(f.time_us);
  }
  void operator()(const DisconnectFrame& f) {
    w.ArrayHeader(2);
    w.Unsigned(11);
    w.String(f.reason);
  }
};

template <class T>
std::optional<T> IntIn(codec::Reader& r, const char* field) {
  auto v = r.Integer();
  if (!v) return std::nullopt;
  if (*v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max()) {
    r.Fail(std::string(field) + " out of range");
    return std::nullopt;
  }
  return static_cast<T>(*v);
}

std::optional<Frame> DecodeFields(codec::Reader& r, uint32_t count) {
  auto kind = IntIn<uint8_t>(r, "frame kind");
  if (!kind) return std::nullopt;
  auto expect = [&](uint32_t n) {
    if (count == n) return true;
    r.Fail("frame kind " + std::to_string(*kind) + " with " + std::to_string(count) + " fields");
    return false;
  };
  switch (static_cast<FrameKind>(*kind)) {
    case FrameKind::kConnect: {
      if (!expect(3)) return std::nullopt;
      auto version = IntIn<int32_t>(r, "protocol version");
      auto app = version ? r.StringOrNil() : std::nullopt;
      if (!app) return std::nullopt;
      return ConnectFrame{*version, std::move(*app)};
    }
    case FrameKind::kConnectAccepted:
      if (!expect(1)) return std::nullopt;
      return ConnectAcceptedFrame{};
    case FrameKind::kConnectRefused: {
      if (!expect(2)) return std::nullopt;
      auto reason = r.StringOrNil();
      if (!reason) return std::nullopt;
      return ConnectRefusedFrame{std::move(*reason)};
    }
    case FrameKind::kStartTls:
      if (!expect(1)) return std::nullopt;
      return StartTlsFrame{};
    case FrameKind::kTlsReady:
      if (!expect(1)) return std::nullopt;
      return TlsReadyFrame{};
    case FrameKind::kOperationRequest: {
      if (!expect(4)) return std::nullopt;
      auto code = IntIn<uint8_t>(r, "operation code");
      auto encrypted = code ? r.Bool() : std::nullopt;
      auto table = encrypted ? r.ReadTable() : std::nullopt;
      if (!table) return std::nullopt;
      return OperationRequest{*code, *encrypted, std::move(*table)};
    }
    case FrameKind::kOperationResponse: {
      if (!expect(5)) return std::nullopt;
      auto code = IntIn<uint8_t>(r, "operation code");
      auto rc = code ? IntIn<int16_t>(r, "return code") : std::nullopt;
      auto debug = rc ? r.StringOrNil() : std::nullopt;
      auto table = debug ? r.ReadTable() : std::nullopt;
      if (!table) return std::nullopt;
      return OperationResponse{*code, *rc, std::move(*debug), std::move(*table)};
    }
    case FrameKind::kEvent: {
      if (!expect(3)) return std::nullopt;
      auto code = IntIn<uint8_t>(r, "event code");
      auto table = code ? r.ReadTable() : std::nullopt;
      if (!table) return std::nullopt;
      return EventData{*code, std::move(*table)};
    }
    case FrameKind::kPing:
    case FrameKind::kPong: {
      if (!expect(2)) return std::nullopt;
      auto t = r.Integer();
      if (!t) return std::nullopt;
      if (*kind == static_cast<uint8_t>(FrameKind::kPing)) return PingFrame{*t};
      return PongFrame{*t};
    }
    case FrameKind::kDisconnect: {
      if (!expect(2)) return std::nullopt;
      auto reason = r.StringOrNil();
      if (!reason) return std::nullopt;
      return DisconnectFrame{std::move(*reason)};
    }
  }
  r.Fail("unknown frame kind " + std::to_string(*kind));
  return std::nullopt;
}

}  // namespace

namespace {

// Writes the length prefix around what `body` writes; false (and `out` as it was) when too large.
template <typename Body>
bool EncodeWithPrefix(std::vector<uint8_t>& out, Body&& write_body) {
  const std::size_t start = out.size();
  out.resize(start + 4);
  codec::Writer w(out);
  write_body(w);
  const std::size_t body = out.size() - start - 4;
  if (body > kMaxFrameSize) {
    out.resize(start);
    return false;
  }
  for (int i = 0; i < 4; ++i) out[start + i] = static_cast<uint8_t>(body >> (8 * (3 - i)));
  return true;
}

}  // namespace

bool EncodeFrame(const Frame& frame, std::vector<uint8_t>& out) {
  return EncodeWithPrefix(out, [&](codec::Writer& w) { std::visit(BodyWriter{w}, frame); });
}

bool EncodeOperationRequest(uint8_t operation_code, bool encrypted,
                            const ParameterTable& parameters, std::vector<uint8_t>& out) {
  return EncodeWithPrefix(out, [&](codec::Writer& w) {
    w.ArrayHeader(4);
    w.Unsigned(6);
    w.Unsigned(operation_code);
    w.Bool(encrypted);
    w.WriteTable(parameters);
  });
}

std::optional<Frame> DecodeFrameBody(std::span<const uint8_t> body, std::string& error) {
  codec::Reader r(body);
  std::optional<Frame> frame;
  if (auto count = r.ArrayHeader()) {
    if (*count == 0) {
      r.Fail("empty frame");
    } else {
      frame = DecodeFields(r, *count);
    }
  }
  if (frame && !r.AtEnd()) {
    r.Fail(std::to_string(r.remaining()) + " bytes after the frame");
    frame.reset();
  }
  if (!frame) error = r.failed() ? r.error() : "undecodable frame";
  return frame;
}

void FrameDecoder::Push(std::span<const uint8_t> bytes) {
  if (!error_.empty()) return;
  if (start_ > 0 && start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  }
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

FrameDecoder::Result FrameDecoder::Next(Frame& frame, std::string& error) {
  if (!error_.empty()) {
    error = error_;
    return Result::kError;
  }
  const std::size_t available = buffer_.size() - start_;
  if (available < 4) return Result::kNeedMore;
  const uint8_t* p = buffer_.data() + start_;
  const uint32_t length =
      (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
  if (length > kMaxFrameSize) {
    error_ = "frame length " + std::to_string(length) + " is above the limit of " +
             std::to_string(kMaxFrameSize);
    error = error_;
    return Result::kError;
  }
  if (available - 4 < length) return Result::kNeedMore;
  std::string decode_error;
  auto decoded = DecodeFrameBody(std::span<const uint8_t>(p + 4, length), decode_error);
  start_ += 4 + length;
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  } else if (start_ > 64 * 1024 && start_ * 2 > buffer_.size()) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
  if (!decoded) {
    error_ = decode_error;
    error = error_;
    return Result::kError;
  }
  frame = std::move(*decoded);
  return Result::kFrame;
}

std::vector<uint8_t> FrameDecoder::TakeRemaining() {
  std::vector<uint8_t> rest(buffer_.begin() + static_cast<std::ptrdiff_t>(start_), buffer_.end());
  buffer_.clear();
  start_ = 0;
  return rest;
}

}  // namespace platform::messaging
