#pragma once

// Frames: a 4-byte big-endian length, then one MessagePack array [kind, fields...]:
//   1 connect            [1, protocol version, application name]
//   2 connect accepted   [2]
//   3 connect refused    [3, reason]
//   4 start TLS          [4]                    client asks to upgrade the connection
//   5 TLS ready          [5]                    host's last plaintext bytes; TLS follows
//   6 operation request  [6, code, encrypted flag, table]
//   7 operation response [7, code, return code (int16), debug text, table]
//   8 event              [8, code, table]
//   9 ping               [9, client time in microseconds]
//  10 pong               [10, the ping's time echoed]
//  11 disconnect         [11, reason]
// The decoder reports bad input as a value and never throws; a length above kMaxFrameSize is
// refused before any buffer is grown for it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/messaging/messages.h"

namespace platform::messaging {

inline constexpr std::size_t kMaxFrameSize = 4 * 1024 * 1024;  // body bytes, without the length
inline constexpr int32_t kProtocolVersion = 1;

enum class FrameKind : uint8_t {
  kConnect = 1,
  kConnectAccepted = 2,
  kConnectRefused = 3,
  kStartTls = 4,
  kTlsReady = 5,
  kOperationRequest = 6,
  kOperationResponse = 7,
  kEvent = 8,
  kPing = 9,
  kPong = 10,
  kDisconnect = 11,
};

struct ConnectFrame {
  int32_t protocol_version = kProtocolVersion;
  std::string application;
  friend bool operator==(const ConnectFrame&, const ConnectFrame&) = default;
};
struct ConnectAcceptedFrame {
  friend bool operator==(const ConnectAcceptedFrame&, const ConnectAcceptedFrame&) = default;
};
struct ConnectRefusedFrame {
  std::string reason;
  friend bool operator==(const ConnectRefusedFrame&, const ConnectRefusedFrame&) = default;
};
struct StartTlsFrame {
  friend bool operator==(const StartTlsFrame&, const StartTlsFrame&) = default;
};
struct TlsReadyFrame {
  friend bool operator==(const TlsReadyFrame&, const TlsReadyFrame&) = default;
};
struct PingFrame {
  int64_t time_us = 0;
  friend bool operator==(const PingFrame&, const PingFrame&) = default;
};
struct PongFrame {
  int64_t time_us = 0;
  friend bool operator==(const PongFrame&, const PongFrame&) = default;
};
struct DisconnectFrame {
  std::string reason;
  friend bool operator==(const DisconnectFrame&, const DisconnectFrame&) = default;
};

using Frame = std::variant<ConnectFrame, ConnectAcceptedFrame, ConnectRefusedFrame, StartTlsFrame,
                           TlsReadyFrame, OperationRequest, OperationResponse, EventData, PingFrame,
                           PongFrame, DisconnectFrame>;

FrameKind KindOf(const Frame& frame);
std::string_view FrameKindName(FrameKind kind);

// Appends the length prefix and body of `frame` to `out`. Returns false (and leaves `out` as it
// was) when the body would be larger than kMaxFrameSize.
bool EncodeFrame(const Frame& frame, std::vector<uint8_t>& out);
// The same bytes as EncodeFrame(OperationRequest{...}), without copying the table into a frame.
bool EncodeOperationRequest(uint8_t operation_code, bool encrypted,
                            const ParameterTable& parameters, std::vector<uint8_t>& out);

// Decodes one frame body (without the length prefix). On failure returns nullopt and sets
// `error` to a short description.
std::optional<Frame> DecodeFrameBody(std::span<const uint8_t> body, std::string& error);

// Splits a byte stream into frames.
class FrameDecoder {
 public:
  enum class Result { kNeedMore, kFrame, kError };

  void Push(std::span<const uint8_t> bytes);
  // The next whole frame. After kError the decoder stays failed; `error` says why.
  Result Next(Frame& frame, std::string& error);
  // Bytes received but not yet decoded (for handing the rest of a read to TLS).
  std::vector<uint8_t> TakeRemaining();
  std::size_t buffered() const { return buffer_.size() - start_; }
  bool failed() const { return !error_.empty(); }

 private:
  std::vector<uint8_t> buffer_;
  std::size_t start_ = 0;
  std::string error_;
};

}  // namespace platform::messaging
