// Feeds arbitrary bytes to the frame decoder: as one stream in uneven chunks, and as one frame
// body. Whatever decodes must encode again and decode to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/messaging/frame.h"

namespace msg = platform::messaging;

namespace {

void CheckReencodes(const msg::Frame& frame) {
  std::vector<uint8_t> once;
  if (!msg::EncodeFrame(frame, once)) return;  // can only grow past the limit by re-encoding
  std::string error;
  auto again = msg::DecodeFrameBody(std::span<const uint8_t>(once).subspan(4), error);
  if (!again) std::abort();
  std::vector<uint8_t> twice;
  if (!msg::EncodeFrame(*again, twice) || twice != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::span<const uint8_t> bytes(data, size);

  std::string error;
  if (auto frame = msg::DecodeFrameBody(bytes, error)) CheckReencodes(*frame);

  // The first byte sets the chunk size, so splits inside length prefixes and values are tried.
  const std::size_t chunk = size > 0 ? (data[0] % 17) + 1 : 1;
  msg::FrameDecoder decoder;
  for (std::size_t at = 0; at < size; at += chunk) {
    decoder.Push(bytes.subspan(at, std::min(chunk, size - at)));
    msg::Frame frame;
    for (;;) {
      const auto r = decoder.Next(frame, error);
      if (r == msg::FrameDecoder::Result::kFrame) {
        CheckReencodes(frame);
        continue;
      }
      break;
    }
  }
  return 0;
}
