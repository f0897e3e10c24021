#pragma once

// JSON records: binds JSON text to plain C++ structs and writes them back.
//
// A record lists its fields once; the reader and the writer both use that list:
//
//   struct BatTat {
//     bool BatTatDoiThuong = false;
//     bool BatTatIap = false;
//     CASINO_JSON_FIELDS(BatTat, BatTatDoiThuong, BatTatIap)
//   };
//
//   struct ClientConfig {
//     int64_t RoundToOpenRedeem = 0;
//     std::optional<BatTat> BatTatConfig;      // absent or null: no value
//     std::string Website;                     // absent or null: empty
//     std::vector<int64_t> DsMucCuocTaiXiu;    // absent or null: empty
//     CASINO_JSON_FIELDS(ClientConfig, RoundToOpenRedeem, BatTatConfig, Website, DsMucCuocTaiXiu)
//   };
//
//   auto config = platform::services::ReadJson<ClientConfig>(text);
//   if (!config) LogWarning("config", config.error().ToString());
//   std::string back = platform::services::WriteJson(*config);
//
// When a key must differ from the member name, write the list by hand:
//
//   static constexpr auto Fields() {
//     return std::tuple{platform::services::Field("class", &Row::klass)};
//   }
//
// Reading rules:
// - Keys are matched to field names without regard to ASCII letter case (an exact match wins);
//   keys that name no field are ignored; when a key repeats, the last one wins.
// - An absent key leaves the field as the record's default member initialiser made it.
// - JSON null is accepted for texts, lists and records (the zero value: empty text, empty list,
//   a default record; std::nullopt for an optional) and is an error for a number, a switch or an
//   enumeration, which fails the whole text.
// - Integers are exact over their whole width: a 64-bit field keeps 2^53 + 1. A value out of the
//   field's range, or a number with a fraction for an integer field, is an error. A number whose
//   value is whole (5.0) is accepted for an integer field.
// - Enumerations are read as their number. An enumeration may also accept its member names: give
//   it a function `JsonEnumNames(E)` found by argument-dependent lookup that returns a range of
//   std::pair<std::string_view, E>; names then match without regard to case.
// - A text field accepts a JSON string, and also a number or a switch, taken as its JSON text.
// - Failure is a value (`JsonResult` holding a `JsonError` with the path of the bad value); nothing
//   is thrown past the caller.
//
// Writing: compact (no white space), fields in declared order, std::nullopt as null, enumerations
// as numbers, integers exact, floating values as their shortest round-trip text (non-finite values
// as null, which JSON cannot hold otherwise).
//
// Supported field types: bool, every integer type, float, double, std::string, enumerations,
// std::vector<T>, std::optional<T> and nested records, in any combination.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform::services {

// One field of a record: its JSON name and the member it binds.
template <class C, class M>
struct JsonField {
  std::string_view name;
  M C::*member;
};

template <class C, class M>
constexpr JsonField<C, M> Field(std::string_view name, M C::*member) {
  return JsonField<C, M>{name, member};
}

struct JsonError {
  std::string path;     // where the bad value sits, e.g. "$.BatTatConfig.BatTatIap" or "$[2]"
  std::string message;  // what was wrong with it
  std::string ToString() const { return path + ": " + message; }
};

// A value or the reason there is none.
template <class T>
class JsonResult {
 public:
  JsonResult(T value) : state_(std::move(value)) {}          // NOLINT: implicit on purpose
  JsonResult(JsonError error) : state_(std::move(error)) {}  // NOLINT

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  const JsonError& error() const { return std::get<1>(state_); }
  T value_or(T fallback) const { return ok() ? value() : std::move(fallback); }

 private:
  std::variant<T, JsonError> state_;
};

// A parsed JSON value; cheap to copy, valid while its JsonDocument lives. Kept free of the parser's
// types so that records do not pull the parser into every file that uses them.
class JsonNode {
 public:
  enum class Kind { kNull, kBool, kInt, kUint, kFloat, kString, kArray, kObject };

  explicit JsonNode(const void* value) : value_(value) {}

  Kind kind() const;
  bool GetBool() const;
  int64_t GetInt() const;    // kInt only
  uint64_t GetUint() const;  // kUint only (values above INT64_MAX)
  double GetDouble() const;  // any number
  std::string_view GetString() const;
  std::string Dump() const;  // compact JSON text of this value

  size_t size() const;  // elements of an array, members of an object
  JsonNode Element(size_t index) const;
  std::string_view MemberKey(size_t index) const;
  JsonNode MemberValue(size_t index) const;

 private:
  const void* value_;
};

// Owns parsed JSON text (object members keep their order).
class JsonDocument {
 public:
  static JsonResult<JsonDocument> Parse(std::string_view text);
  JsonNode root() const;

  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  ~JsonDocument();

 private:
  struct Impl;
  explicit JsonDocument(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Builds compact JSON text.
class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view name);
  void Null();
  void Bool(bool value);
  void Int(int64_t value);
  void Uint(uint64_t value);
  void Double(double value);
  void Float(float value);
  void String(std::string_view value);

  const std::string& text() const { return text_; }
  std::string Take() { return std::move(text_); }

 private:
  void Separate();
  std::string text_;
  std::vector<bool> first_;  // per open container: no element written yet
  bool after_key_ = false;
};

namespace json_detail {

template <class T>
concept Record = requires {
  T::Fields();
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  JsonEnumNames(e);
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string_view KindName(JsonNode::Kind kind);

// Reading keeps the first error; the path is built on the way back up.
struct ReadContext {
  std::string message;
  std::vector<std::string> path;  // innermost segment first

  bool Fail(std::string text) {
    message = std::move(text);
    return false;
  }
  bool WrongKind(std::string_view wanted, JsonNode node) {
    return Fail("expected " + std::string(wanted) + ", got " + std::string(KindName(node.kind())));
  }
};

template <class T>
bool Read(JsonNode node, T& out, ReadContext& ctx);

template <class I>
bool ReadInteger(JsonNode node, I& out, ReadContext& ctx) {
  using Limits = std::numeric_limits<I>;
  switch (node.kind()) {
    case JsonNode::Kind::kInt: {
      int64_t v = node.GetInt();
      if (!std::in_range<I>(v)) return ctx.Fail("integer " + std::to_string(v) + " out of range");
      out = static_cast<I>(v);
      return true;
    }
    case JsonNode::Kind::kUint: {
      uint64_t v = node.GetUint();
      if (!std::in_range<I>(v)) return ctx.Fail("integer " + std::to_string(v) + " out of range");
      out = static_cast<I>(v);
      return true;
    }
    case JsonNode::Kind::kFloat: {
      double v = node.GetDouble();
      // The bounds as doubles: min is exact, max + 1 is a power of two and exact too.
      const double lo = static_cast<double>(Limits::min());
      const double hi = 2.0 * static_cast<double>(Limits::max() / 2 + 1);
      if (!std::isfinite(v) || v != std::trunc(v)) return ctx.Fail("number is not whole");
      if (v < lo || v >= hi) return ctx.Fail("number out of range");
      out = static_cast<I>(v);
      return true;
    }
    default:
      return ctx.WrongKind("an integer", node);
  }
}

template <class E>
bool ReadEnum(JsonNode node, E& out, ReadContext& ctx) {
  using U = std::underlying_type_t<E>;
  if constexpr (NamedEnum<E>) {
    if (node.kind() == JsonNode::Kind::kString) {
      std::string_view name = node.GetString();
      for (const auto& [member, value] : JsonEnumNames(E{})) {
        if (EqualsIgnoreCase(member, name)) {
          out = value;
          return true;
        }
      }
      return ctx.Fail("unknown member name \"" + std::string(name) + "\"");
    }
  }
  U raw{};
  if (!ReadInteger(node, raw, ctx)) return false;
  out = static_cast<E>(raw);
  return true;
}

template <class R>
bool ReadRecord(JsonNode node, R& out, ReadContext& ctx) {
  if (node.kind() == JsonNode::Kind::kNull) {
    out = R{};
    return true;
  }
  if (node.kind() != JsonNode::Kind::kObject) return ctx.WrongKind("an object", node);
  static constexpr auto fields = R::Fields();
  const size_t members = node.size();
  for (size_t m = 0; m < members; ++m) {
    std::string_view key = node.MemberKey(m);
    bool ok = true;
    bool bound = false;
    auto visit = [&](const auto& field, bool exact) {
      if (bound) return;
      if (exact ? field.name != key : !EqualsIgnoreCase(field.name, key)) return;
      bound = true;
      if (!Read(node.MemberValue(m), out.*(field.member), ctx)) {
        ok = false;
        ctx.path.push_back("." + std::string(field.name));
      }
    };
    // Exact spelling first, then any letter case.
    std::apply([&](const auto&... field) { (visit(field, true), ...); }, fields);
    if (!bound) std::apply([&](const auto&... field) { (visit(field, false), ...); }, fields);
    if (!ok) return false;
  }
  return true;
}

template <class T>
bool Read(JsonNode node, T& out, ReadContext& ctx) {
  using K = JsonNode::Kind;
  if constexpr (std::is_same_v<T, bool>) {
    if (node.kind() != K::kBool) return ctx.WrongKind("a switch (true or false)", node);
    out = node.GetBool();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    return ReadEnum(node, out, ctx);
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(node, out, ctx);
  } else if constexpr (std::is_floating_point_v<T>) {
    K k = node.kind();
    if (k != K::kInt && k != K::kUint && k != K::kFloat) return ctx.WrongKind("a number", node);
    out = static_cast<T>(node.GetDouble());
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    switch (node.kind()) {
      case K::kNull:
        out.clear();
        return true;
      case K::kString:
        out.assign(node.GetString());
        return true;
      case K::kBool:
      case K::kInt:
      case K::kUint:
      case K::kFloat:
        out = node.Dump();
        return true;
      default:
        return ctx.WrongKind("a text", node);
    }
  } else if constexpr (IsOptional<T>::value) {
    if (node.kind() == K::kNull) {
      using V = typename T::value_type;
      if constexpr (std::is_same_v<V, std::string> || IsVector<V>::value || Record<V>) {
        out.reset();
        return true;
      } else {
        return ctx.Fail("null is not accepted for a number, a switch or an enumeration");
      }
    }
    typename T::value_type value{};
    if (!Read(node, value, ctx)) return false;
    out = std::move(value);
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (node.kind() == K::kNull) {
      out.clear();
      return true;
    }
    if (node.kind() != K::kArray) return ctx.WrongKind("a list", node);
    T items;
    const size_t n = node.size();
    items.reserve(n);
    for (size_t i = 0; i < n; ++i) {
      typename T::value_type item{};
      if (!Read(node.Element(i), item, ctx)) {
        ctx.path.push_back("[" + std::to_string(i) + "]");
        return false;
      }
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  } else if constexpr (Record<T>) {
    return ReadRecord(node, out, ctx);
  } else {
    static_assert(sizeof(T) == 0, "type cannot be read from JSON");
  }
}

template <class T>
void Write(JsonWriter& w, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    w.Bool(value);
  } else if constexpr (std::is_enum_v<T>) {
    Write(w, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (std::is_signed_v<T>) {
      w.Int(value);
    } else {
      w.Uint(value);
    }
  } else if constexpr (std::is_same_v<T, float>) {
    w.Float(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    w.Double(static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    w.String(value);
  } else if constexpr (IsOptional<T>::value) {
    if (value) {
      Write(w, *value);
    } else {
      w.Null();
    }
  } else if constexpr (IsVector<T>::value) {
    w.BeginArray();
    for (const auto& item : value) Write(w, item);
    w.EndArray();
  } else if constexpr (Record<T>) {
    w.BeginObject();
    std::apply(
        [&](const auto&... field) { ((w.Key(field.name), Write(w, value.*(field.member))), ...); },
        T::Fields());
    w.EndObject();
  } else {
    static_assert(sizeof(T) == 0, "type cannot be written as JSON");
  }
}

}  // namespace json_detail

// Binds a parsed value to T with the rules above.
template <class T>
JsonResult<T> ReadJson(JsonNode node) {
  T out{};
  json_detail::ReadContext ctx;
  if (!json_detail::Read(node, out, ctx)) {
    std::string path = "$";
    for (auto it = ctx.path.rbegin(); it != ctx.path.rend(); ++it) path += *it;
    return JsonError{std::move(path), std::move(ctx.message)};
  }
  return out;
}

// Parses JSON text and binds it to T. Text that is not JSON, or holds more than one value, fails.
template <class T>
JsonResult<T> ReadJson(std::string_view text) {
  auto doc = JsonDocument::Parse(text);
  if (!doc) return doc.error();
  return ReadJson<T>(doc->root());
}

// Compact JSON text of `value`, fields in declared order.
template <class T>
std::string WriteJson(const T& value) {
  JsonWriter writer;
  json_detail::Write(writer, value);
  return writer.Take();
}

}  // namespace platform::services

// CASINO_JSON_FIELDS(Type, member...) declares `static constexpr auto Fields()` listing each member
// under its own name. Put it inside the struct, after the members.
#define CASINO_JSON_PARENS_ ()
#define CASINO_JSON_EXPAND_(...) \
  CASINO_JSON_EXPAND3_(          \
      CASINO_JSON_EXPAND3_(CASINO_JSON_EXPAND3_(CASINO_JSON_EXPAND3_(__VA_ARGS__))))
#define CASINO_JSON_EXPAND3_(...) \
  CASINO_JSON_EXPAND2_(           \
      CASINO_JSON_EXPAND2_(CASINO_JSON_EXPAND2_(CASINO_JSON_EXPAND2_(__VA_ARGS__))))
#define CASINO_JSON_EXPAND2_(...) \
  CASINO_JSON_EXPAND1_(           \
      CASINO_JSON_EXPAND1_(CASINO_JSON_EXPAND1_(CASINO_JSON_EXPAND1_(__VA_ARGS__))))
#define CASINO_JSON_EXPAND1_(...) __VA_ARGS__
#define CASINO_JSON_FIELD_(Type, member) ::platform::services::Field(#member, &Type::member)
#define CASINO_JSON_FOR_EACH_(Type, ...) \
  __VA_OPT__(CASINO_JSON_EXPAND_(CASINO_JSON_FOR_EACH_HELPER_(Type, __VA_ARGS__)))
#define CASINO_JSON_FOR_EACH_HELPER_(Type, member, ...) \
  CASINO_JSON_FIELD_(Type, member)                      \
  __VA_OPT__(, CASINO_JSON_FOR_EACH_AGAIN_ CASINO_JSON_PARENS_(Type, __VA_ARGS__))
#define CASINO_JSON_FOR_EACH_AGAIN_() CASINO_JSON_FOR_EACH_HELPER_
#define CASINO_JSON_FIELDS(Type, ...) \
  static constexpr auto Fields() { return std::tuple{CASINO_JSON_FOR_EACH_(Type, __VA_ARGS__)}; }
