/*
 * Turns Value and ParameterTable objects into MessagePack bytes and back. WriteValue picks a
 * marker that fixes the value's exact type and recurses through WriteTable for nested tables.
 * ReadValue inspects the marker and rebuilds that type, sending tables to ReadTable and ext values
 * to ReadTypedArray. Typed arrays travel as ext values with a packed payload, so the element type
 * survives the trip. The reader moves forward through its input, checks lengths before using them,
 * and on bad data records the first error and returns nullopt; later reads then fail as well.
 */
#include "platform/messaging/codec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace platform::messaging::codec {
namespace {

// Ext types of the typed arrays.
enum ArrayExt : int8_t {
  // These numbers go on the wire as the ext type byte and ReadTypedArray switches on them, so
  // renumbering one breaks reading data from a peer built with the old value. Byte arrays have no
  // entry because they are written as MessagePack binary.
  kExtBoolArray = 1,
  kExtInt16Array = 2,
  kExtInt32Array = 3,
  kExtInt64Array = 4,
  kExtFloatArray = 5,
  kExtDoubleArray = 6,
  kExtStringArray = 7,
  kExtInt32ArrayArray = 8,
};

// Gives the bit pattern of a 2, 4 or 8 byte number in the low bits of a uint64_t, zero-extended:
// int16_t -2 becomes 0xfffe. Floats keep their exact bits, because nothing is converted
// numerically.
template <class T>
uint64_t Bits(T v) {
  if constexpr (sizeof(T) == 4) {
    return std::bit_cast<uint32_t>(v);
  } else if constexpr (sizeof(T) == 8) {
    return std::bit_cast<uint64_t>(v);
  } else {
    return static_cast<uint16_t>(v);
  }
}

}  // namespace

// Writes the low `bytes` bytes of v, most significant first: Big(0x1234, 2) appends 12 34. Higher
// bits are dropped silently, so callers choose a width that holds the value.
void Writer::Big(uint64_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Picks the shortest unsigned form: 5 is the single byte 05, 200 is cc c8 and 300 is cd 01 2c. The
// width says nothing about the original type, which is why WriteTable uses this for keys and
// WriteValue does not use it for values.
void Writer::Unsigned(uint64_t v) {
  if (v < 0x80) {
    out_.push_back(static_cast<uint8_t>(v));
  } else if (v <= 0xff) {
    out_.push_back(0xcc);
    Big(v, 1);
  } else if (v <= 0xffff) {
    out_.push_back(0xcd);
    Big(v, 2);
  } else if (v <= 0xffffffffu) {
    out_.push_back(0xce);
    Big(v, 4);
  } else {
    out_.push_back(0xcf);
    Big(v, 8);
  }
}

// The signed writers keep the full width even for small numbers, so 5 becomes d1 00 05 here.
// ReadValue maps d1, d2 and d3 back to int16, int32 and int64, so shortening them would change the
// type on arrival.
void Writer::Int16(int16_t v) {
  out_.push_back(0xd1);
  Big(static_cast<uint16_t>(v), 2);
}
void Writer::Int32(int32_t v) {
  out_.push_back(0xd2);
  Big(static_cast<uint32_t>(v), 4);
}
void Writer::Int64(int64_t v) {
  out_.push_back(0xd3);
  Big(static_cast<uint64_t>(v), 8);
}
void Writer::Float(float v) {
  out_.push_back(0xca);
  Big(Bits(v), 4);
}
void Writer::Double(double v) {
  out_.push_back(0xcb);
  Big(Bits(v), 8);
}

// The length counts bytes, not characters. Up to 31 it fits in the marker itself, so a 5-byte
// string starts with a5, while a 32-byte one starts with d9 20.
void Writer::String(std::string_view v) {
  const auto n = static_cast<uint32_t>(v.size());
  if (n < 32) {
    out_.push_back(static_cast<uint8_t>(0xa0 | n));
  } else if (n <= 0xff) {
    out_.push_back(0xd9);
    Big(n, 1);
  } else if (n <= 0xffff) {
    out_.push_back(0xda);
    Big(n, 2);
  } else {
    out_.push_back(0xdb);
    Big(n, 4);
  }
  out_.insert(out_.end(), v.begin(), v.end());
}

// Binary has no short form with the length inside the marker, so even an empty array takes two
// bytes, c4 00.
void Writer::Binary(std::span<const uint8_t> v) {
  const auto n = static_cast<uint32_t>(v.size());
  if (n <= 0xff) {
    out_.push_back(0xc4);
    Big(n, 1);
  } else if (n <= 0xffff) {
    out_.push_back(0xc5);
    Big(n, 2);
  } else {
    out_.push_back(0xc6);
    Big(n, 4);
  }
  out_.insert(out_.end(), v.begin(), v.end());
}

// Writes only the element count; the caller must then write exactly n values, or whatever follows
// is misread as elements.
void Writer::ArrayHeader(uint32_t n) {
  if (n < 16) {
    out_.push_back(static_cast<uint8_t>(0x90 | n));
  } else if (n <= 0xffff) {
    out_.push_back(0xdc);
    Big(n, 2);
  } else {
    out_.push_back(0xdd);
    Big(n, 4);
  }
}

// n counts key and value pairs, so 2n items must follow. A table of 3 entries starts with 83.
void Writer::MapHeader(uint32_t n) {
  if (n < 16) {
    out_.push_back(static_cast<uint8_t>(0x80 | n));
  } else if (n <= 0xffff) {
    out_.push_back(0xde);
    Big(n, 2);
  } else {
    out_.push_back(0xdf);
    Big(n, 4);
  }
}

// n is the payload size in bytes and excludes the type byte, which comes after the length. The
// fixed-size ext markers are not used, and ReadValue does not accept them.
void Writer::ExtHeader(int8_t type, uint32_t n) {
  if (n <= 0xff) {
    out_.push_back(0xc7);
    Big(n, 1);
  } else if (n <= 0xffff) {
    out_.push_back(0xc8);
    Big(n, 2);
  } else {
    out_.push_back(0xc9);
    Big(n, 4);
  }
  out_.push_back(static_cast<uint8_t>(type));
}

namespace {

// Writes a packed array of fixed-width numbers as an ext value.
template <class T>
void PackedArray(Writer& w, std::vector<uint8_t>& out, int8_t ext, const std::vector<T>& v) {
  // `out` must be the same buffer that w writes to, since the header goes through w and the
  // elements go straight into `out`. The header takes bytes, not elements: three int32 values give
  // a length of 12.
  w.ExtHeader(ext, static_cast<uint32_t>(v.size() * sizeof(T)));
  for (T e : v) {
    const uint64_t bits = Bits(e);
    for (int i = static_cast<int>(sizeof(T)) - 1; i >= 0; --i) {
      out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
  }
}

}  // namespace

void Writer::WriteValue(const Value& v) {
  switch (v.type()) {
    case ValueType::kNull:
      Nil();
      return;
    case ValueType::kBool:
      Bool(*v.As<bool>());
      return;
    case ValueType::kByte:
      // Uses the cc form even below 128. A plain 05 would come back from ReadValue as an int32,
      // while cc 05 comes back as a byte.
      out_.push_back(0xcc);
      out_.push_back(*v.As<uint8_t>());
      return;
    case ValueType::kInt16:
      Int16(*v.As<int16_t>());
      return;
    case ValueType::kInt32:
      Int32(*v.As<int32_t>());
      return;
    case ValueType::kInt64:
      Int64(*v.As<int64_t>());
      return;
    case ValueType::kFloat:
      Float(*v.As<float>());
      return;
    case ValueType::kDouble:
      Double(*v.As<double>());
      return;
    case ValueType::kString:
      String(*v.As<std::string>());
      return;
    case ValueType::kByteArray:
      Binary(*v.As<std::vector<uint8_t>>());
      return;
    case ValueType::kBoolArray: {
      const auto& a = *v.As<std::vector<bool>>();
      ExtHeader(kExtBoolArray, static_cast<uint32_t>(a.size()));
      // One whole byte per element, so the payload length equals the element count and the reader
      // needs no separate count for a packed bit form.
      for (bool b : a) out_.push_back(b ? 1 : 0);
      return;
    }
    case ValueType::kInt16Array:
      PackedArray(*this, out_, kExtInt16Array, *v.As<std::vector<int16_t>>());
      return;
    case ValueType::kInt32Array:
      PackedArray(*this, out_, kExtInt32Array, *v.As<std::vector<int32_t>>());
      return;
    case ValueType::kInt64Array:
      PackedArray(*this, out_, kExtInt64Array, *v.As<std::vector<int64_t>>());
      return;
    case ValueType::kFloatArray:
      PackedArray(*this, out_, kExtFloatArray, *v.As<std::vector<float>>());
      return;
    case ValueType::kDoubleArray:
      PackedArray(*this, out_, kExtDoubleArray, *v.As<std::vector<double>>());
      return;
    case ValueType::kStringArray: {
      // The ext header needs the payload's byte length, which is unknown until every string has
      // been encoded, so they go to a side buffer first. No element count is stored; the reader
      // goes on until the payload ends.
      std::vector<uint8_t> payload;
      Writer inner(payload);
      for (const auto& s : *v.As<std::vector<std::string>>()) inner.String(s);
      ExtHeader(kExtStringArray, static_cast<uint32_t>(payload.size()));
      out_.insert(out_.end(), payload.begin(), payload.end());
      return;
    }
    case ValueType::kInt32ArrayArray: {
      // Each inner array is written as a complete ext value with its own header, which is what
      // keeps the boundaries. For {{1}, {2, 3}} the elements take 3 + 4 and 3 + 8 bytes, so the
      // outer length is 18.
      std::vector<uint8_t> payload;
      Writer inner(payload);
      for (const auto& a : *v.As<std::vector<std::vector<int32_t>>>()) {
        PackedArray(inner, payload, kExtInt32Array, a);
      }
      ExtHeader(kExtInt32ArrayArray, static_cast<uint32_t>(payload.size()));
      out_.insert(out_.end(), payload.begin(), payload.end());
      return;
    }
    case ValueType::kTable:
      WriteTable(*v.As<ParameterTable>());
      return;
  }
}

void Writer::WriteTable(const ParameterTable& t) {
  MapHeader(static_cast<uint32_t>(t.size()));
  for (const auto& [key, value] : t) {
    // Keys take one byte up to 127 and two bytes (cc and the key) from 128 on. ReadTable reads
    // them with Integer(), which accepts both.
    Unsigned(key);
    WriteValue(value);
  }
}

// ---------------------------------------------------------------------------------------------

bool Reader::Fail(std::string message) {
  // Only the first message is kept, so a caller that fails again while unwinding cannot hide the
  // original cause or its position.
  if (error_.empty()) error_ = std::move(message) + " at byte " + std::to_string(pos_);
  return false;
}

std::optional<uint8_t> Reader::Byte() {
  if (failed()) return std::nullopt;
  if (pos_ >= in_.size()) {
    Fail("unexpected end of data");
    return std::nullopt;
  }
  return in_[pos_++];
}

std::optional<uint64_t> Reader::Big(int bytes) {
  if (failed()) return std::nullopt;
  // The whole width is checked before the first byte is consumed, so a truncated number leaves
  // pos_ at its start and the error names that place.
  if (remaining() < static_cast<std::size_t>(bytes)) {
    Fail("unexpected end of data");
    return std::nullopt;
  }
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | in_[pos_++];
  return v;
}

std::optional<std::span<const uint8_t>> Reader::Take(uint64_t n) {
  if (failed()) return std::nullopt;
  // The comparison is made on the 64-bit length, before it is narrowed to size_t and before pos_
  // moves. The returned span is a view into the input, not a copy, so it must not outlive that
  // buffer.
  if (n > remaining()) {
    Fail("length " + std::to_string(n) + " runs past the end of data");
    return std::nullopt;
  }
  auto s = in_.subspan(pos_, static_cast<std::size_t>(n));
  pos_ += static_cast<std::size_t>(n);
  return s;
}

std::optional<uint32_t> Reader::ArrayHeader() {
  auto m = Byte();
  if (!m) return std::nullopt;
  std::optional<uint64_t> n;
  if ((*m & 0xf0) == 0x90) {
    n = *m & 0x0f;
  } else if (*m == 0xdc) {
    n = Big(2);
  } else if (*m == 0xdd) {
    n = Big(4);
  } else {
    Fail("expected an array");
    return std::nullopt;
  }
  if (!n) return std::nullopt;
  // Bounding the count by the input lets a caller size a container from it without a false header
  // causing a huge allocation: dc ff ff with 10 bytes left is refused.
  if (*n > remaining()) {  // each element takes at least one byte
    Fail("array of " + std::to_string(*n) + " elements is longer than the data");
    return std::nullopt;
  }
  return static_cast<uint32_t>(*n);
}

// Accepts every MessagePack integer form and forgets the width, for places where only the number
// matters, such as table keys. ReadValue keeps the widths that carry a type.
std::optional<int64_t> Reader::Integer() {
  auto m = Byte();
  if (!m) return std::nullopt;
  if (*m < 0x80) return *m;
  // Markers from e0 up are the small negative numbers themselves: ff is -1 and e0 is -32.
  if (*m >= 0xe0) return static_cast<int8_t>(*m);
  switch (*m) {
    case 0xcc:
    case 0xcd:
    case 0xce: {
      auto v = Big(*m == 0xcc ? 1 : *m == 0xcd ? 2 : 4);
      if (!v) return std::nullopt;
      return static_cast<int64_t>(*v);
    }
    case 0xcf: {
      auto v = Big(8);
      if (!v) return std::nullopt;
      // Above the int64 maximum the cast would turn a large positive number into a negative one,
      // so it is an error instead.
      if (*v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        Fail("unsigned integer too large");
        return std::nullopt;
      }
      return static_cast<int64_t>(*v);
    }
    case 0xd0: {
      auto v = Big(1);
      if (!v) return std::nullopt;
      // The narrowing cast restores the sign that Big() does not extend: d0 80 reads 128 and
      // returns -128. The d1 and d2 cases work the same way.
      return static_cast<int8_t>(*v);
    }
    case 0xd1: {
      auto v = Big(2);
      if (!v) return std::nullopt;
      return static_cast<int16_t>(*v);
    }
    case 0xd2: {
      auto v = Big(4);
      if (!v) return std::nullopt;
      return static_cast<int32_t>(*v);
    }
    case 0xd3: {
      auto v = Big(8);
      if (!v) return std::nullopt;
      return static_cast<int64_t>(*v);
    }
    default:
      Fail("expected an integer");
      return std::nullopt;
  }
}

std::optional<bool> Reader::Bool() {
  auto m = Byte();
  if (!m) return std::nullopt;
  if (*m == 0xc2) return false;
  if (*m == 0xc3) return true;
  Fail("expected a bool");
  return std::nullopt;
}

// The marker must already have been consumed; pos_ stands on the length bytes, or on the text for
// the short form. Nil is not accepted here, and the bytes are not checked for valid UTF-8.
std::optional<std::string> Reader::StringBody(uint8_t marker) {
  std::optional<uint64_t> n;
  if ((marker & 0xe0) == 0xa0) {
    n = marker & 0x1f;
  } else if (marker == 0xd9) {
    n = Big(1);
  } else if (marker == 0xda) {
    n = Big(2);
  } else if (marker == 0xdb) {
    n = Big(4);
  } else {
    Fail("expected a string");
    return std::nullopt;
  }
  if (!n) return std::nullopt;
  auto bytes = Take(*n);
  if (!bytes) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

std::optional<std::string> Reader::StringOrNil() {
  auto m = Byte();
  if (!m) return std::nullopt;
  // Nil and an empty string look the same to the caller. ReadValue handles nil before it gets
  // here, so there the two stay distinct.
  if (*m == 0xc0) return std::string();
  return StringBody(*m);
}

namespace {

template <class T>
std::optional<std::vector<T>> Unpack(std::span<const uint8_t> p) {
  // A leftover part of an element is refused: 10 bytes cannot be int32 values. An empty payload
  // passes and gives an empty vector.
  if (p.size() % sizeof(T) != 0) return std::nullopt;
  std::vector<T> out;
  out.reserve(p.size() / sizeof(T));
  for (std::size_t i = 0; i < p.size(); i += sizeof(T)) {
    uint64_t bits = 0;
    for (std::size_t b = 0; b < sizeof(T); ++b) bits = (bits << 8) | p[i + b];
    if constexpr (std::is_same_v<T, float>) {
      out.push_back(std::bit_cast<float>(static_cast<uint32_t>(bits)));
    } else if constexpr (std::is_same_v<T, double>) {
      out.push_back(std::bit_cast<double>(bits));
    } else {
      // Goes through the unsigned type of the same width so that the top bit becomes the sign:
      // bits 0xfffe give int16 -2.
      out.push_back(static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits)));
    }
  }
  return out;
}

}  // namespace

// The payload has already been taken from the input, so errors recorded here give the position
// just after it.
std::optional<Value> Reader::ReadTypedArray(int8_t type, std::span<const uint8_t> payload,
                                            int depth) {
  // The argument's value is ignored; only its type matters, as it selects the Unpack instance and
  // the Value type.
  auto packed = [&](auto tag) -> std::optional<Value> {
    using T = decltype(tag);
    auto v = Unpack<T>(payload);
    if (!v) {
      Fail("packed array length is not a whole number of elements");
      return std::nullopt;
    }
    return Value(std::move(*v));
  };
  switch (type) {
    case kExtBoolArray: {
      std::vector<bool> out;
      out.reserve(payload.size());
      for (uint8_t b : payload) {
        if (b > 1) {
          Fail("bool array element is not 0 or 1");
          return std::nullopt;
        }
        out.push_back(b == 1);
      }
      return Value(std::move(out));
    }
    case kExtInt16Array:
      return packed(int16_t{});
    case kExtInt32Array:
      return packed(int32_t{});
    case kExtInt64Array:
      return packed(int64_t{});
    case kExtFloatArray:
      return packed(float{});
    case kExtDoubleArray:
      return packed(double{});
    case kExtStringArray: {
      Reader inner(payload);
      std::vector<std::string> out;
      // A zero-length payload gives an empty array. The loop always advances, since even an empty
      // string takes its marker byte.
      while (!inner.AtEnd()) {
        // Calls StringBody directly rather than StringOrNil, so a nil among the strings is an
        // error instead of becoming an empty string.
        auto m = inner.Byte();
        auto s = m ? inner.StringBody(*m) : std::nullopt;
        if (!s) {
          // inner.error() already ends with a position counted from the payload's start, and Fail
          // adds the outer one, so the text carries two positions.
          Fail("string array: " + inner.error());
          return std::nullopt;
        }
        out.push_back(std::move(*s));
      }
      return Value(std::move(out));
    }
    case kExtInt32ArrayArray: {
      Reader inner(payload);
      std::vector<std::vector<int32_t>> out;
      while (!inner.AtEnd()) {
        // An element may claim to be another array of int arrays, which recurses before its type
        // is rejected below. Passing depth + 1 makes kMaxDepth stop such a chain before it
        // exhausts the stack.
        auto element = inner.ReadValue(depth + 1);
        const auto* ints = element ? element->As<std::vector<int32_t>>() : nullptr;
        if (ints == nullptr) {
          Fail("array of int arrays: " +
               (inner.failed() ? inner.error() : std::string("element is not an int32 array")));
          return std::nullopt;
        }
        out.push_back(*ints);
      }
      return Value(std::move(out));
    }
    default:
      Fail("unknown array kind " + std::to_string(type));
      return std::nullopt;
  }
}

std::optional<Value> Reader::ReadValue(int depth) {
  if (depth > kMaxDepth) {
    Fail("values nested too deeply");
    return std::nullopt;
  }
  if (failed() || AtEnd()) {
    Fail("unexpected end of data");
    return std::nullopt;
  }
  // Only peeks. ReadTable, StringOrNil and Integer read the marker themselves, so pos_ moves past
  // it only in the cases that decode the value here.
  const uint8_t m = in_[pos_];
  if ((m & 0xf0) == 0x80 || m == 0xde || m == 0xdf) {
    auto t = ReadTable(depth + 1);
    if (!t) return std::nullopt;
    return Value(std::move(*t));
  }
  switch (m) {
    case 0xc0:
      ++pos_;
      return Value();
    case 0xc2:
    case 0xc3:
      ++pos_;
      return Value(m == 0xc3);
    // This marker means a byte value here, whereas Integer() treats it as just another number.
    case 0xcc: {
      ++pos_;
      auto v = Big(1);
      if (!v) return std::nullopt;
      return Value(static_cast<uint8_t>(*v));
    }
    case 0xd1: {
      ++pos_;
      auto v = Big(2);
      if (!v) return std::nullopt;
      return Value(static_cast<int16_t>(static_cast<uint16_t>(*v)));
    }
    case 0xd2: {
      ++pos_;
      auto v = Big(4);
      if (!v) return std::nullopt;
      return Value(static_cast<int32_t>(static_cast<uint32_t>(*v)));
    }
    case 0xd3: {
      ++pos_;
      auto v = Big(8);
      if (!v) return std::nullopt;
      return Value(static_cast<int64_t>(*v));
    }
    case 0xca: {
      ++pos_;
      auto v = Big(4);
      if (!v) return std::nullopt;
      return Value(std::bit_cast<float>(static_cast<uint32_t>(*v)));
    }
    case 0xcb: {
      ++pos_;
      auto v = Big(8);
      if (!v) return std::nullopt;
      return Value(std::bit_cast<double>(*v));
    }
    case 0xc4:
    case 0xc5:
    case 0xc6: {
      ++pos_;
      auto n = Big(m == 0xc4 ? 1 : m == 0xc5 ? 2 : 4);
      auto bytes = n ? Take(*n) : std::nullopt;
      if (!bytes) return std::nullopt;
      return Value(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    }
    case 0xc7:
    case 0xc8:
    case 0xc9: {
      ++pos_;
      auto n = Big(m == 0xc7 ? 1 : m == 0xc8 ? 2 : 4);
      // Each step runs only if the one before succeeded, and the order is that of the wire:
      // length, type, payload.
      auto type = n ? Byte() : std::nullopt;
      auto payload = type ? Take(*n) : std::nullopt;
      if (!payload) return std::nullopt;
      return ReadTypedArray(static_cast<int8_t>(*type), *payload, depth);
    }
    default:
      break;
  }
  if ((m & 0xe0) == 0xa0 || m == 0xd9 || m == 0xda || m == 0xdb) {
    auto s = StringOrNil();
    if (!s) return std::nullopt;
    return Value(std::move(*s));
  }
  // Other integer forms (fixint, int8, uint16..64) come from foreign writers: the smallest of
  // int32/int64 that holds them.
  if (m < 0x80 || m >= 0xe0 || m == 0xcd || m == 0xce || m == 0xcf || m == 0xd0) {
    auto v = Integer();
    if (!v) return std::nullopt;
    // A uint32 of 4294967295 does not fit int32 and becomes an int64, while a uint16 of 65535
    // becomes an int32.
    if (*v >= std::numeric_limits<int32_t>::min() && *v <= std::numeric_limits<int32_t>::max()) {
      return Value(static_cast<int32_t>(*v));
    }
    return Value(*v);
  }
  // Plain MessagePack arrays end up here too: as values, arrays are accepted only in their ext or
  // binary forms.
  Fail("unsupported value marker " + std::to_string(m));
  return std::nullopt;
}

std::optional<ParameterTable> Reader::ReadTable(int depth) {
  if (depth > kMaxDepth) {
    Fail("tables nested too deeply");
    return std::nullopt;
  }
  auto m = Byte();
  if (!m) return std::nullopt;
  std::optional<uint64_t> n;
  if ((*m & 0xf0) == 0x80) {
    n = *m & 0x0f;
  } else if (*m == 0xde) {
    n = Big(2);
  } else if (*m == 0xdf) {
    n = Big(4);
  } else {
    Fail("expected a table");
    return std::nullopt;
  }
  if (!n) return std::nullopt;
  if (*n > 256) {  // byte keys: no more than 256 distinct entries
    Fail("table of " + std::to_string(*n) + " entries");
    return std::nullopt;
  }
  ParameterTable table;
  // Every entry takes at least two bytes: a short claim grows the table once, a false one
  // reserves no more than the input could hold.
  table.Reserve(std::min<std::size_t>(*n, remaining() / 2));
  for (uint64_t i = 0; i < *n; ++i) {
    auto key = Integer();
    if (!key) return std::nullopt;
    if (*key < 0 || *key > 255) {
      Fail("table key " + std::to_string(*key) + " is not a byte");
      return std::nullopt;
    }
    // A repeated key is an error rather than a silent overwrite, so a table that reads
    // successfully has exactly the number of entries its header claimed.
    if (table.Has(static_cast<uint8_t>(*key))) {
      Fail("table key " + std::to_string(*key) + " appears twice");
      return std::nullopt;
    }
    // The depth is passed on unchanged because ReadValue already added one on entering this table.
    // A failed entry discards the whole table; no partial result is returned.
    auto value = ReadValue(depth);
    if (!value) return std::nullopt;
    table.Set(static_cast<uint8_t>(*key), std::move(*value));
  }
  return table;
}

}  // namespace platform::messaging::codec
