#pragma once

// What the fuzz targets build server messages from: the input read as bytes, integers and short
// texts, and random values and parameter tables of every type the protocol carries.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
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

// Amounts past which a table's arithmetic goes wrong: the ends of the range and the numbers
// next to them, 2^53 (where a double stops counting units), 2^62 (whose double overflows), the
// least bet level whose tenfold does not fit, and the ends of 32 bits.
inline constexpr int64_t kExtremeAmounts[] = {0,
                                              1,
                                              -1,
                                              int64_t{1} << 53,
                                              int64_t{1} << 62,
                                              std::numeric_limits<int64_t>::max(),
                                              std::numeric_limits<int64_t>::min(),
                                              std::numeric_limits<int64_t>::max() / 10 + 1,
                                              std::numeric_limits<int32_t>::max(),
                                              int64_t{1} << 32,
                                              1'000'000'000'000};
inline constexpr int32_t kExtremeCounts[] = {
    0,       1,      -1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
    1 << 16, 1 << 24};

// The amounts below (gold, balances, bet levels, stakes, pots) and counts (seats, small ints) come
// as often small, as the tables compare and add them, as from the extreme rows (now and then one
// either side of a row) and as from the whole range. Each reads the bytes that the small form
// always read and decides by their top byte, so a seed written for the small form still reads
// the same small value: a top byte of 0x00 or 0xFF (a small positive or negative number) keeps it.

inline int64_t ExtremeAmount(uint8_t index, uint8_t near) {
  const auto row = static_cast<uint64_t>(kExtremeAmounts[index % std::size(kExtremeAmounts)]);
  // Wraps at the ends, as a server's own arithmetic would.
  return static_cast<int64_t>(near % 8 == 0 ? row - 1 : near % 8 == 1 ? row + 1 : row);
}

// Eight bytes; the small form is the number modulo 100000.
inline int64_t Amount(Bytes& in) {
  const auto v = in.Int<int64_t>();
  const auto top = static_cast<uint8_t>(static_cast<uint64_t>(v) >> 56);
  switch (top % 3) {
    case 0:
      return v % 100000;
    case 1:
      return ExtremeAmount(static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8));
    default:
      return v;
  }
}

// Four bytes; the small form is the 32-bit number itself, the whole range reads four more.
inline int64_t Amount32(Bytes& in) {
  const auto v = in.Int<int32_t>();
  const auto top = static_cast<uint8_t>(static_cast<uint32_t>(v) >> 24);
  switch (top % 3) {
    case 0:
      return v;
    case 1:
      return ExtremeAmount(static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8));
    default:
      return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(v)) << 32) |
                                  in.Int<uint32_t>());
  }
}

// One byte; below 0x80 the small form `lo + b % span`, then an extreme count, or (from 0xC0) a
// 32-bit number from four more bytes.
inline int32_t Count(Bytes& in, int32_t lo, int32_t span) {
  const uint8_t b = in.Byte();
  if (b < 0x80) return lo + static_cast<int32_t>(b % span);
  if (b < 0xC0) return kExtremeCounts[b % std::size(kExtremeCounts)];
  return in.Int<int32_t>();
}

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
