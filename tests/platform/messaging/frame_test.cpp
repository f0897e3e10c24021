/*
 * Tests the encoding of frames and the decoder that cuts a byte stream back into them. Frames
 * built here go through EncodeFrame and come back through FrameDecoder, which takes bytes in
 * pieces of any size and gives a frame once it is complete. Tests of bad input mostly hand a body
 * without its length prefix straight to DecodeFrameBody. Failures must come back as a result and
 * an error text, not as an exception.
 */
#include "platform/messaging/frame.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/messaging/codec.h"

namespace platform::messaging {
namespace {

// One table with the values most likely to be damaged on the way: the limits of the integer types,
// text outside ASCII, a nested table, and empty arrays that must keep their element type. Keys 0
// and 255 are the ends of the one-byte key range.
ParameterTable EveryType() {
  ParameterTable nested;
  nested.Set(0, "lồng");
  nested.Set(200, std::vector<int64_t>{});
  ParameterTable t;
  t.Set(0, Value());
  t.Set(1, true);
  t.Set(2, uint8_t{255});
  t.Set(3, std::numeric_limits<int16_t>::min());
  t.Set(4, std::numeric_limits<int32_t>::min());
  t.Set(5, std::numeric_limits<int64_t>::min());
  t.Set(6, std::numeric_limits<int64_t>::max());
  t.Set(7, -1.5f);
  t.Set(8, 1e308);
  t.Set(9, "Tiến lên miền Nam — đã thắng");
  t.Set(10, std::vector<uint8_t>{0, 255, 7});
  t.Set(11, std::vector<bool>{true, false, true});
  t.Set(12, std::vector<int16_t>{-32768, 32767});
  t.Set(13, std::vector<int32_t>{std::numeric_limits<int32_t>::min(), 0, 52});
  // 9007199254740993 is 2^53 + 1, which a double cannot hold; a codec that passed integers through
  // double would return 9007199254740992.
  t.Set(14, std::vector<int64_t>{std::numeric_limits<int64_t>::max(), 9007199254740993});
  t.Set(15, std::vector<float>{0.25f});
  t.Set(16, std::vector<double>{-0.0, 3.5});
  t.Set(17, std::vector<std::string>{"Xì dách", "", std::string(300, 'x')});
  t.Set(18, std::vector<std::vector<int32_t>>{{1, 2}, {}, {-3}});
  t.Set(19, nested);
  t.Set(20, std::vector<int32_t>{});
  t.Set(21, std::vector<std::string>{});
  t.Set(22, std::vector<std::vector<int32_t>>{});
  t.Set(23, std::vector<uint8_t>{});
  t.Set(24, std::vector<bool>{});
  t.Set(25, std::string());
  // 70000 bytes is more than a 16-bit length can express (65535), so this string needs the widest
  // length form; the 300-byte string above is already past a one-byte length.
  t.Set(255, std::string(70000, 'y'));
  return t;
}

std::vector<uint8_t> Encoded(const Frame& f) {
  std::vector<uint8_t> out;
  EXPECT_TRUE(EncodeFrame(f, out));
  return out;
}

std::optional<Frame> DecodeAll(const std::vector<uint8_t>& bytes, std::string& error) {
  FrameDecoder d;
  d.Push(bytes);
  Frame f;
  const auto r = d.Next(f, error);
  // An incomplete frame and a refused one both end here as nullopt; the error text is what tells
  // the caller about a refusal.
  if (r != FrameDecoder::Result::kFrame) return std::nullopt;
  return f;
}

TEST(MessagingFrameTest, EveryFrameKindRoundTrips) {
  const Frame frames[] = {
      ConnectFrame{kProtocolVersion, "QUIB"},
      ConnectAcceptedFrame{},
      ConnectRefusedFrame{"unknown application"},
      StartTlsFrame{},
      TlsReadyFrame{},
      OperationRequest{200, true, EveryType()},
      OperationResponse{200, std::numeric_limits<int16_t>::min(), "Lỗi đăng nhập", EveryType()},
      OperationResponse{255, std::numeric_limits<int16_t>::max(), "", {}},
      EventData{200, EveryType()},
      PingFrame{std::numeric_limits<int64_t>::max()},
      PongFrame{-1},
      DisconnectFrame{"bye"},
  };
  for (const auto& f : frames) {
    std::string error;
    auto decoded = DecodeAll(Encoded(f), error);
    ASSERT_TRUE(decoded.has_value()) << FrameKindName(KindOf(f)) << ": " << error;
    EXPECT_EQ(*decoded, f) << FrameKindName(KindOf(f));
    EXPECT_EQ(KindOf(*decoded), KindOf(f));
  }
}

TEST(MessagingFrameTest, ValueTypesSurviveExactly) {
  const ParameterTable t = EveryType();
  std::string error;
  auto decoded = DecodeAll(Encoded(EventData{1, t}), error);
  ASSERT_TRUE(decoded);
  const auto& back = std::get<EventData>(*decoded).parameters;
  ASSERT_EQ(back.size(), t.size());
  // Type and value are compared separately, so that a number which comes back equal but in another
  // width is reported as a type error of its own.
  for (const auto& [key, value] : t) {
    const Value* other = back.Find(key);
    ASSERT_NE(other, nullptr) << int{key};
    EXPECT_EQ(other->type(), value.type()) << int{key};
    EXPECT_EQ(*other, value) << int{key};
  }
  EXPECT_EQ(back.Get<int64_t>(5), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(back.Get<std::string>(9), "Tiến lên miền Nam — đã thắng");
  EXPECT_EQ(back.Find(20)->type(), ValueType::kInt32Array);  // empty, type kept
  EXPECT_EQ(back.Find(21)->type(), ValueType::kStringArray);
}

TEST(MessagingFrameTest, DecoderSplitsAStreamFedByteByByte) {
  std::vector<uint8_t> stream = Encoded(PingFrame{5});
  auto second = Encoded(OperationRequest{7, false, EveryType()});
  stream.insert(stream.end(), second.begin(), second.end());
  FrameDecoder d;
  std::vector<Frame> got;
  std::string error;
  // After each byte the decoder is asked for frames until it has none. Most calls therefore meet a
  // partial length or a partial body, which must neither fail nor lose the bytes already pushed.
  for (uint8_t b : stream) {
    d.Push(std::span<const uint8_t>(&b, 1));
    Frame f;
    while (d.Next(f, error) == FrameDecoder::Result::kFrame) got.push_back(f);
  }
  ASSERT_EQ(got.size(), 2u) << error;
  EXPECT_EQ(got[0], Frame(PingFrame{5}));
  EXPECT_EQ(std::get<OperationRequest>(got[1]).parameters, EveryType());
  // Nothing may be left over: a remainder would mean that the end of the second frame was cut in
  // the wrong place.
  EXPECT_EQ(d.buffered(), 0u);
}

TEST(MessagingFrameTest, OversizedLengthIsRefusedFromTheHeaderAlone) {
  FrameDecoder d;
  const uint8_t header[] = {0x00, 0x40, 0x00, 0x01};  // 4 MiB + 1
  // Only the four length bytes are pushed, so the refusal cannot depend on the body, and the
  // decoder need not collect 4 MiB before it gives up.
  d.Push(header);
  Frame f;
  std::string error;
  EXPECT_EQ(d.Next(f, error), FrameDecoder::Result::kError);
  EXPECT_NE(error.find("above the limit"), std::string::npos) << error;
  EXPECT_EQ(d.Next(f, error), FrameDecoder::Result::kError);  // stays failed

  ParameterTable big;
  // The array alone fills the whole limit, so the bytes around it (kind, code, key, lengths) push
  // the frame over.
  big.Set(1, std::vector<uint8_t>(kMaxFrameSize, 1));
  std::vector<uint8_t> out = {9};
  EXPECT_FALSE(EncodeFrame(EventData{1, big}, out));
  // A failed encode leaves the output as it was. Callers that append several frames to one buffer
  // rely on this, since half a frame would spoil those before it.
  EXPECT_EQ(out, std::vector<uint8_t>{9});
}

TEST(MessagingFrameTest, MalformedBodiesAreReportedNotThrown) {
  struct Case {
    const char* name;
    std::vector<uint8_t> body;
  };
  // Each body breaks one rule and is named after it. The counts beyond the data matter because a
  // decoder that reserved memory for the announced number of elements would ask for billions of
  // them.
  const Case cases[] = {
      {"empty body", {}},
      {"not an array", {0xc0}},
      {"empty array", {0x90}},
      {"unknown kind", {0x91, 0x63}},
      {"kind as text", {0x91, 0xa1, 'x'}},
      {"connect without fields", {0x91, 0x01}},
      {"event code as string", {0x93, 0x08, 0xa1, 'x', 0x80}},
      {"event code above a byte", {0x93, 0x08, 0xcd, 0x01, 0x00, 0x80}},
      {"return code above int16", {0x95, 0x07, 0x01, 0xd2, 0x00, 0x01, 0x00, 0x00, 0xa0, 0x80}},
      {"table as array", {0x93, 0x08, 0x01, 0x90}},
      {"table key above a byte", {0x93, 0x08, 0x01, 0x81, 0xcd, 0x01, 0x00, 0xc0}},
      {"table key negative", {0x93, 0x08, 0x01, 0x81, 0xff, 0xc0}},
      {"duplicate key", {0x93, 0x08, 0x01, 0x82, 0x01, 0xc0, 0x01, 0xc0}},
      {"map count beyond data", {0x93, 0x08, 0x01, 0xdf, 0xff, 0xff, 0xff, 0xff}},
      {"array count beyond data", {0xdd, 0xff, 0xff, 0xff, 0xff, 0x08}},
      {"string beyond data", {0x92, 0x0b, 0xdb, 0x7f, 0xff, 0xff, 0xff, 'a'}},
      {"truncated int32", {0x93, 0x08, 0x01, 0x81, 0x01, 0xd2, 0x00}},
      {"bool array element 2", {0x93, 0x08, 0x01, 0x81, 0x01, 0xc7, 0x01, 0x01, 0x02}},
      {"int32 array of 3 bytes", {0x93, 0x08, 0x01, 0x81, 0x01, 0xc7, 0x03, 0x03, 1, 2, 3}},
      {"unknown array kind", {0x93, 0x08, 0x01, 0x81, 0x01, 0xc7, 0x00, 0x63}},
      {"trailing bytes", {0x91, 0x02, 0xc0}},
      {"ping time as string", {0x92, 0x09, 0xa0}},
      {"unsupported marker", {0x93, 0x08, 0x01, 0x81, 0x01, 0xc1}},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(DecodeFrameBody(c.body, error).has_value()) << c.name;
    // An empty error would leave the caller with a dropped connection and no reason to log, so the
    // text is required in each case.
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST(MessagingFrameTest, DeepNestingIsRefused) {
  std::vector<uint8_t> body = {0x93, 0x08, 0x01};
  // Each pass opens one more table as the value of key 1, which makes 100 levels. The nil pushed
  // after the loop completes the innermost one, so depth is the only thing wrong with this body.
  for (int i = 0; i < 100; ++i) body.insert(body.end(), {0x81, 0x01});
  body.push_back(0xc0);
  std::string error;
  EXPECT_FALSE(DecodeFrameBody(body, error).has_value());
  EXPECT_NE(error.find("deep"), std::string::npos) << error;
}

TEST(MessagingFrameTest, ForeignIntegerFormsReadAsInt32OrInt64) {
  // A table {1: fixint 5, 2: uint32 3000000000, 3: int8 -3}.
  const std::vector<uint8_t> body = {0x93, 0x08, 0x01, 0x83, 0x01, 0x05, 0x02, 0xce,
                                     0xb2, 0xd0, 0x5e, 0x00, 0x03, 0xd0, 0xfd};
  std::string error;
  auto f = DecodeFrameBody(body, error);
  ASSERT_TRUE(f) << error;
  const auto& t = std::get<EventData>(*f).parameters;
  // Other encoders pick the shortest form for a number, so the width on the wire does not give the
  // type. A small value reads as int32, while 3000000000 is above the int32 maximum of 2147483647
  // and is read as int64.
  EXPECT_EQ(t.Find(1)->type(), ValueType::kInt32);
  EXPECT_EQ(t.Get<int64_t>(2), 3000000000);
  EXPECT_EQ(t.Get<int32_t>(3), -3);
}

}  // namespace
}  // namespace platform::messaging
