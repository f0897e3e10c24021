#pragma once

// MessagePack writing and reading of values and tables. Widths are kept on the wire: a byte is
// uint8 (0xcc), int16 is 0xd1, int32 0xd2, int64 0xd3, float 0xca, double 0xcb, a byte array is
// bin, a table is a map with unsigned integer keys, null is nil. Typed arrays are ext values whose
// ext type is the array kind (see codec.cpp), so an empty array keeps its element type.
//
// The reader never throws and never allocates more than the input can hold: every length is
// checked against the bytes left before anything is reserved.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/messaging/value.h"

namespace platform::messaging::codec {

class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : out_(out) {}

  void Nil() { out_.push_back(0xc0); }
  void Bool(bool v) { out_.push_back(v ? 0xc3 : 0xc2); }
  // Smallest unsigned form (positive fixint, uint8, 16, 32, 64).
  void Unsigned(uint64_t v);
  void Int16(int16_t v);
  void Int32(int32_t v);
  void Int64(int64_t v);
  void Float(float v);
  void Double(double v);
  void String(std::string_view v);
  void Binary(std::span<const uint8_t> v);
  void ArrayHeader(uint32_t n);
  void MapHeader(uint32_t n);
  void ExtHeader(int8_t type, uint32_t n);

  void WriteValue(const Value& v);
  void WriteTable(const ParameterTable& t);

 private:
  void Big(uint64_t v, int bytes);
  std::vector<uint8_t>& out_;
};

class Reader {
 public:
  static constexpr int kMaxDepth = 16;

  explicit Reader(std::span<const uint8_t> in) : in_(in) {}

  bool AtEnd() const { return pos_ == in_.size(); }
  std::size_t remaining() const { return in_.size() - pos_; }
  // Set when a read fails; reads after a failure keep failing.
  const std::string& error() const { return error_; }
  bool failed() const { return !error_.empty(); }

  std::optional<uint32_t> ArrayHeader();
  // Any MessagePack integer that fits int64.
  std::optional<int64_t> Integer();
  std::optional<bool> Bool();
  // A string, or nil read as the empty string.
  std::optional<std::string> StringOrNil();
  std::optional<Value> ReadValue(int depth = 0);
  std::optional<ParameterTable> ReadTable(int depth = 0);

  bool Fail(std::string message);

 private:
  std::optional<uint8_t> Byte();
  std::optional<uint64_t> Big(int bytes);
  std::optional<std::span<const uint8_t>> Take(uint64_t n);
  std::optional<std::string> StringBody(uint8_t marker);
  std::optional<Value> ReadTypedArray(int8_t type, std::span<const uint8_t> payload, int depth);

  std::span<const uint8_t> in_;
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace platform::messaging::codec
