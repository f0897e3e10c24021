#pragma once

// What the fuzz targets build server messages from: the input read as bytes, integers and short
// texts, and random values and parameter tables of every type the protocol carries.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/messaging/value.h"

namespace fuzz {

using platform::messaging::ParameterTable;
using platform::messaging::Value;

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  uint8_t Peek() const { return pos_ < size_ ? data_[pos_] : 0; }
  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  template <typename T>
  T Int() {
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v = (v << 8) | Byte();
    return static_cast<T>(v);
  }
  std::string Text() {
    std::string s;
    for (uint8_t n = Byte() % 24; n > 0 && !empty(); --n) s.push_back(static_cast<char>(Byte()));
    return s;
  }
  template <typename T, typename F>
  std::vector<T> Array(F next) {
    std::vector<T> out;
    for (uint8_t n = Byte() % 12; n > 0 && !empty(); --n) out.push_back(next());
    return out;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

inline Value RandomValue(Bytes& in, int depth) {
  switch (in.Byte() % 19) {
    case 0:
      return Value(in.Byte() & 1 ? true : false);
    case 1:
      return Value(in.Byte());
    case 2:
      return Value(in.Int<int16_t>());
    case 3:
      return Value(in.Int<int32_t>());
    case 4:
      return Value(in.Int<int64_t>());
    case 5:
      return Value(static_cast<float>(in.Int<int32_t>()) / 7.0f);
    case 6:
      return Value(static_cast<double>(in.Int<int64_t>()) / 3.0);
    case 7:
      return Value(in.Text());
    case 8:
      return Value(in.Array<uint8_t>([&] { return in.Byte(); }));
    case 9:
      return Value(in.Array<bool>([&] { return (in.Byte() & 1) != 0; }));
    case 10:
      return Value(in.Array<int16_t>([&] { return in.Int<int16_t>(); }));
    case 11:
      return Value(in.Array<int32_t>([&] { return in.Int<int32_t>(); }));
    case 12:
      return Value(in.Array<int64_t>([&] { return in.Int<int64_t>(); }));
    case 13:
      return Value(in.Array<float>([&] { return static_cast<float>(in.Byte()); }));
    case 14:
      return Value(in.Array<double>([&] { return static_cast<double>(in.Byte()); }));
    case 15:
      return Value(in.Array<std::string>([&] { return in.Text(); }));
    case 16:
      return Value(in.Array<std::vector<int32_t>>(
          [&] { return in.Array<int32_t>([&] { return in.Int<int32_t>(); }); }));
    case 17: {
      if (depth > 1) return Value();
      ParameterTable nested;
      for (uint8_t n = in.Byte() % 4; n > 0 && !in.empty(); --n) {
        nested.Set(in.Byte() % 48, RandomValue(in, depth + 1));
      }
      return Value(std::move(nested));
    }
    default:
      return Value();
  }
}

// A table whose key 0 is mostly a command below 230 (sometimes any value), with up to nine keys
// from 1 to 47.
inline ParameterTable RandomTable(Bytes& in) {
  ParameterTable table;
  // The tag: mostly a command, sometimes any integer of any width or no integer at all.
  const uint8_t form = in.Byte();
  if (form < 200) {
    table.Set(0, static_cast<int32_t>(in.Byte() % 230));
  } else {
    table.Set(0, RandomValue(in, 0));
  }
  for (uint8_t n = in.Byte() % 10; n > 0 && !in.empty(); --n) {
    table.Set(1 + in.Byte() % 47, RandomValue(in, 0));
  }
  return table;
}

}  // namespace fuzz
