// The messaging codec (codec.h, written by hand) against msgpack-cxx on the same tables, in one
// run: each writes the table's bytes and reads them back into a ParameterTable.
//
// msgpack-cxx writes what the protocol needs with its packer (the fixed-width integer forms,
// str, bin, map), except the typed arrays' ext headers: its pack_ext picks fixext for 1, 2, 4, 8
// and 16 bytes, which this protocol does not use, so the bench writes those three to six bytes
// itself. Reading goes through msgpack::unpack into its object tree and from there into Values.
// The object tree keeps no integer width (int32 26 and int64 26 read back alike), so the reader
// has to guess each width from the magnitude; `types_lost` counts the entries whose type came
// back other than it was sent, for the library only (ours keeps every one).
//
// BM_OursVsMsgpack times both side by side in rounds (bench_ratio.h): `ours_ns` and
// `msgpack_ns` per write plus read of each table, and `vs_msgpack` their ratio (below 1: ours is
// faster).
#include <benchmark/benchmark.h>

#define MSGPACK_NO_BOOST
#include <cstring>
#include <msgpack.hpp>
#include <string>
#include <vector>

#include "bench_ratio.h"
#include "platform/messaging/codec.h"
#include "typical_table.h"

namespace msg = platform::messaging;

namespace {

// Ext types of the typed arrays, as codec.cpp numbers them.
constexpr int8_t kExtInt32Array = 3;
constexpr int8_t kExtInt64Array = 4;
constexpr int8_t kExtStringArray = 7;

// A game event (typical_table.h).
msg::ParameterTable GameEvent() { return bench::TypicalTable(); }

// A lobby reply: forty tables as parallel arrays (ids, names, stakes, seats), a nested table of
// settings and a message.
msg::ParameterTable LobbyList() {
  msg::ParameterTable t;
  std::vector<int32_t> ids, seats;
  std::vector<int64_t> stakes;
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) {
    ids.push_back(1000 + i);
    seats.push_back(i % 5);
    stakes.push_back(int64_t{1000} * (i + 1));
    names.push_back("Bàn " + std::to_string(i + 1) + " của người chơi");
  }
  t.Set(0, int32_t{13});
  t.Set(1, ids);
  t.Set(2, names);
  t.Set(3, stakes);
  t.Set(4, seats);
  msg::ParameterTable settings;
  settings.Set(0, int16_t{9});
  settings.Set(1, 0.75);
  settings.Set(2, "Tiến lên miền Nam");
  t.Set(5, std::move(settings));
  t.Set(6, "Chào mừng bạn đến với sảnh chơi");
  return t;
}

// --- Ours ---

void OursWrite(const msg::ParameterTable& t, std::vector<uint8_t>& out) {
  out.clear();
  msg::codec::Writer(out).WriteTable(t);
}

msg::ParameterTable OursRead(const std::vector<uint8_t>& bytes) {
  msg::codec::Reader reader(bytes);
  std::optional<msg::ParameterTable> t = reader.ReadTable();
  return t ? std::move(*t) : msg::ParameterTable{};
}

// --- msgpack-cxx ---

using Packer = msgpack::packer<msgpack::sbuffer>;

// ext8/16/32 header of `n` bytes, as the protocol has it.
void ExtHeader(msgpack::sbuffer& buffer, int8_t type, uint32_t n) {
  char head[6];
  size_t used = 0;
  if (n <= 0xff) {
    head[0] = static_cast<char>(0xc7);
    head[1] = static_cast<char>(n);
    used = 2;
  } else if (n <= 0xffff) {
    head[0] = static_cast<char>(0xc8);
    head[1] = static_cast<char>(n >> 8);
    head[2] = static_cast<char>(n);
    used = 3;
  } else {
    head[0] = static_cast<char>(0xc9);
    for (int i = 0; i < 4; ++i) head[1 + i] = static_cast<char>(n >> (24 - 8 * i));
    used = 5;
  }
  head[used++] = static_cast<char>(type);
  buffer.write(head, used);
}

template <class T>
void PackedArray(msgpack::sbuffer& buffer, int8_t type, const std::vector<T>& v) {
  ExtHeader(buffer, type, static_cast<uint32_t>(v.size() * sizeof(T)));
  for (T e : v) {
    char be[sizeof(T)];
    auto bits = static_cast<std::make_unsigned_t<T>>(e);
    for (size_t i = 0; i < sizeof(T); ++i)
      be[i] = static_cast<char>(bits >> (8 * (sizeof(T) - 1 - i)));
    buffer.write(be, sizeof(T));
  }
}

void MsgpackWriteTable(msgpack::sbuffer& buffer, Packer& pk, const msg::ParameterTable& t);

void MsgpackWriteValue(msgpack::sbuffer& buffer, Packer& pk, const msg::Value& v) {
  switch (v.type()) {
    case msg::ValueType::kNull:
      pk.pack_nil();
      return;
    case msg::ValueType::kBool:
      *v.As<bool>() ? pk.pack_true() : pk.pack_false();
      return;
    case msg::ValueType::kByte:
      pk.pack_fix_uint8(*v.As<uint8_t>());
      return;
    case msg::ValueType::kInt16:
      pk.pack_fix_int16(*v.As<int16_t>());
      return;
    case msg::ValueType::kInt32:
      pk.pack_fix_int32(*v.As<int32_t>());
      return;
    case msg::ValueType::kInt64:
      pk.pack_fix_int64(*v.As<int64_t>());
      return;
    case msg::ValueType::kFloat:
      pk.pack_float(*v.As<float>());
      return;
    case msg::ValueType::kDouble:
      pk.pack_double(*v.As<double>());
      return;
    case msg::ValueType::kString: {
      const std::string& s = *v.As<std::string>();
      pk.pack_str(static_cast<uint32_t>(s.size()));
      pk.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
      return;
    }
    case msg::ValueType::kInt32Array:
      PackedArray(buffer, kExtInt32Array, *v.As<std::vector<int32_t>>());
      return;
    case msg::ValueType::kInt64Array:
      PackedArray(buffer, kExtInt64Array, *v.As<std::vector<int64_t>>());
      return;
    case msg::ValueType::kStringArray: {
      msgpack::sbuffer payload;
      Packer inner(payload);
      for (const std::string& s : *v.As<std::vector<std::string>>()) {
        inner.pack_str(static_cast<uint32_t>(s.size()));
        inner.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
      }
      ExtHeader(buffer, kExtStringArray, static_cast<uint32_t>(payload.size()));
      buffer.write(payload.data(), payload.size());
      return;
    }
    case msg::ValueType::kTable:
      MsgpackWriteTable(buffer, pk, *v.As<msg::ParameterTable>());
      return;
    default:  // the tables here hold no other kind
      pk.pack_nil();
      return;
  }
}

void MsgpackWriteTable(msgpack::sbuffer& buffer, Packer& pk, const msg::ParameterTable& t) {
  pk.pack_map(static_cast<uint32_t>(t.size()));
  for (const auto& [key, value] : t) {
    pk.pack_uint8(key);
    MsgpackWriteValue(buffer, pk, value);
  }
}

void MsgpackWrite(const msg::ParameterTable& t, msgpack::sbuffer& buffer) {
  buffer.clear();
  Packer pk(buffer);
  MsgpackWriteTable(buffer, pk, t);
}

template <class T>
std::vector<T> Unpacked(const msgpack::object_ext& ext) {
  std::vector<T> out(ext.size / sizeof(T));
  const auto* p = reinterpret_cast<const uint8_t*>(ext.data());
  for (size_t i = 0; i < out.size(); ++i) {
    std::make_unsigned_t<T> bits = 0;
    for (size_t b = 0; b < sizeof(T); ++b) bits = (bits << 8) | p[i * sizeof(T) + b];
    out[i] = static_cast<T>(bits);
  }
  return out;
}

msg::ParameterTable MsgpackTable(const msgpack::object& o);

msg::Value MsgpackValue(const msgpack::object& o) {
  switch (o.type) {
    case msgpack::type::NIL:
      return {};
    case msgpack::type::BOOLEAN:
      return o.via.boolean;
    // The width the sender chose is gone: the smallest of int32 and int64 that holds it.
    case msgpack::type::POSITIVE_INTEGER:
      if (o.via.u64 <= 0x7fffffff) return static_cast<int32_t>(o.via.u64);
      return static_cast<int64_t>(o.via.u64);
    case msgpack::type::NEGATIVE_INTEGER:
      if (o.via.i64 >= INT32_MIN) return static_cast<int32_t>(o.via.i64);
      return o.via.i64;
    case msgpack::type::FLOAT32:
      return static_cast<float>(o.via.f64);
    case msgpack::type::FLOAT64:
      return o.via.f64;
    case msgpack::type::STR:
      return std::string(o.via.str.ptr, o.via.str.size);
    case msgpack::type::BIN:
      return std::vector<uint8_t>(o.via.bin.ptr, o.via.bin.ptr + o.via.bin.size);
    case msgpack::type::EXT: {
      const msgpack::object_ext& ext = o.via.ext;
      switch (ext.type()) {
        case kExtInt32Array:
          return Unpacked<int32_t>(ext);
        case kExtInt64Array:
          return Unpacked<int64_t>(ext);
        case kExtStringArray: {
          std::vector<std::string> out;
          std::size_t offset = 0;
          while (offset < ext.size) {
            msgpack::object_handle s = msgpack::unpack(ext.data(), ext.size, offset);
            out.push_back(s.get().as<std::string>());
          }
          return out;
        }
        default:
          return {};
      }
    }
    case msgpack::type::MAP:
      return MsgpackTable(o);
    default:
      return {};
  }
}

msg::ParameterTable MsgpackTable(const msgpack::object& o) {
  msg::ParameterTable t;
  if (o.type != msgpack::type::MAP) return t;
  t.Reserve(o.via.map.size);
  for (uint32_t i = 0; i < o.via.map.size; ++i) {
    const msgpack::object_kv& kv = o.via.map.ptr[i];
    if (kv.key.type != msgpack::type::POSITIVE_INTEGER || kv.key.via.u64 > 255) continue;
    t.Set(static_cast<uint8_t>(kv.key.via.u64), MsgpackValue(kv.val));
  }
  return t;
}

msg::ParameterTable MsgpackRead(const msgpack::sbuffer& buffer) {
  // The library throws on damaged input; the tables here are whole.
  msgpack::object_handle handle = msgpack::unpack(buffer.data(), buffer.size());
  return MsgpackTable(handle.get());
}

// Entries of `read` whose value is not the type it was in `sent`.
int TypesLost(const msg::ParameterTable& sent, const msg::ParameterTable& read) {
  int lost = 0;
  for (const auto& [key, value] : sent) {
    const msg::Value* back = read.Find(key);
    if (back == nullptr || back->type() != value.type()) ++lost;
  }
  return lost;
}

void OursRoundTrip(benchmark::State& state, msg::ParameterTable (*make)()) {
  const msg::ParameterTable table = make();
  std::vector<uint8_t> bytes;
  for (auto _ : state) {
    OursWrite(table, bytes);
    benchmark::DoNotOptimize(OursRead(bytes));
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["types_lost"] = TypesLost(table, OursRead(bytes));
}

void MsgpackRoundTrip(benchmark::State& state, msg::ParameterTable (*make)()) {
  const msg::ParameterTable table = make();
  msgpack::sbuffer buffer;
  for (auto _ : state) {
    MsgpackWrite(table, buffer);
    benchmark::DoNotOptimize(MsgpackRead(buffer));
  }
  state.counters["bytes"] = static_cast<double>(buffer.size());
  state.counters["types_lost"] = TypesLost(table, MsgpackRead(buffer));
}

BENCHMARK_CAPTURE(OursRoundTrip, game_event, GameEvent);
BENCHMARK_CAPTURE(MsgpackRoundTrip, game_event, GameEvent);
BENCHMARK_CAPTURE(OursRoundTrip, lobby_list, LobbyList);
BENCHMARK_CAPTURE(MsgpackRoundTrip, lobby_list, LobbyList);

// Both side by side in rounds; also checks that both write the same bytes.
void OursVsMsgpack(benchmark::State& state, msg::ParameterTable (*make)()) {
  const msg::ParameterTable table = make();
  std::vector<uint8_t> bytes;
  msgpack::sbuffer buffer;
  OursWrite(table, bytes);
  MsgpackWrite(table, buffer);
  if (bytes.size() != buffer.size() || std::memcmp(bytes.data(), buffer.data(), bytes.size())) {
    state.SkipWithError("the two writers wrote different bytes");
    return;
  }
  bench::PairTiming t;
  for (auto _ : state) {
    t = bench::TimeSideBySide(
        [&] {
          OursWrite(table, bytes);
          benchmark::DoNotOptimize(OursRead(bytes));
        },
        [&] {
          MsgpackWrite(table, buffer);
          benchmark::DoNotOptimize(MsgpackRead(buffer));
        },
        2000, 15);
  }
  state.counters["ours_ns"] = t.a_ns;
  state.counters["msgpack_ns"] = t.b_ns;
  state.counters["vs_msgpack"] = t.ratio();
  state.counters["msgpack_types_lost"] = TypesLost(table, MsgpackRead(buffer));
}
BENCHMARK_CAPTURE(OursVsMsgpack, game_event, GameEvent)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OursVsMsgpack, lobby_list, LobbyList)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
