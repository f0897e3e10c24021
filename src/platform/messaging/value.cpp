/*
 * Compares, prints and looks up typed values and the tables that hold them. A table is a vector
 * kept sorted by key: Set, Find and Erase binary-search it, and equality and iteration rely on the
 * same order. Printing a nested table goes back and forth between the two DebugString methods. The
 * detail functions do the widening and text parsing behind the header's Get and GetLenient
 * templates.
 */
#include "platform/messaging/value.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace platform::messaging {

std::string_view ValueTypeName(ValueType type) {
  switch (type) {
    case ValueType::kNull:
      return "Null";
    case ValueType::kBool:
      return "Bool";
    case ValueType::kByte:
      return "Byte";
    case ValueType::kInt16:
      return "Int16";
    case ValueType::kInt32:
      return "Int32";
    case ValueType::kInt64:
      return "Int64";
    case ValueType::kFloat:
      return "Float";
    case ValueType::kDouble:
      return "Double";
    case ValueType::kString:
      return "String";
    case ValueType::kByteArray:
      return "Byte[]";
    case ValueType::kBoolArray:
      return "Bool[]";
    case ValueType::kInt16Array:
      return "Int16[]";
    case ValueType::kInt32Array:
      return "Int32[]";
    case ValueType::kInt64Array:
      return "Int64[]";
    case ValueType::kFloatArray:
      return "Float[]";
    case ValueType::kDoubleArray:
      return "Double[]";
    case ValueType::kStringArray:
      return "String[]";
    case ValueType::kInt32ArrayArray:
      return "Int32[][]";
    case ValueType::kTable:
      return "Table";
  }
  return "Unknown";
}

// Types must match first, so Int32 2 and Int64 2 differ. Tables sit behind a shared_ptr, whose own
// == compares addresses, so their contents are compared here instead.
bool operator==(const Value& a, const Value& b) {
  if (a.type() != b.type()) return false;
  if (a.type() == ValueType::kTable) return *a.As<ParameterTable>() == *b.As<ParameterTable>();
  return a.storage_ == b.storage_;
}

namespace {

void AppendScalar(std::string& out, bool v) { out += v ? "true" : "false"; }
void AppendScalar(std::string& out, uint8_t v) { out += std::to_string(v); }
void AppendScalar(std::string& out, int16_t v) { out += std::to_string(v); }
void AppendScalar(std::string& out, int32_t v) { out += std::to_string(v); }
void AppendScalar(std::string& out, int64_t v) { out += std::to_string(v); }
// 17 significant digits are enough to read the same double back, at the price of 0.1 printing as
// 0.10000000000000001.
void AppendScalar(std::string& out, double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  out += buf;
}
// Nine digits do the same for a float: 0.1f prints as 0.100000001.
void AppendScalar(std::string& out, float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  out += buf;
}
// Quotes inside the text are not escaped, so the output is for reading, not for parsing back.
void AppendScalar(std::string& out, const std::string& v) {
  out += '"';
  out += v;
  out += '"';
}
// Declared before AppendArray so that the template finds it for the rows of an Int32[][];
// argument-dependent lookup would search only std for a vector of int32_t.
void AppendScalar(std::string& out, const std::vector<int32_t>& v);

// Gives "[1, 2]", "[]" when empty, and "[[1, 2], [3]]" for nested rows.
template <class Vec>
void AppendArray(std::string& out, const Vec& v) {
  out += '[';
  bool first = true;
  for (const auto& e : v) {
    if (!first) out += ", ";
    first = false;
    // An element of vector<bool> may be a proxy object rather than a bool; the cast makes sure the
    // bool overload is chosen.
    if constexpr (std::is_same_v<Vec, std::vector<bool>>) {
      AppendScalar(out, static_cast<bool>(e));
    } else {
      AppendScalar(out, e);
    }
  }
  out += ']';
}

void AppendScalar(std::string& out, const std::vector<int32_t>& v) { AppendArray(out, v); }

}  // namespace

// Writes the type name, a space and the content, as in "Int32 2"; a null value reads "Null null".
std::string Value::DebugString() const {
  std::string out(ValueTypeName(type()));
  out += ' ';
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out += "null";
        } else if constexpr (std::is_same_v<T, std::shared_ptr<const ParameterTable>>) {
          out += v->DebugString();
        } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
          // Byte arrays show only their length, as in "Byte[] (3 bytes)". This branch must stay
          // ahead of the general container branch, which would list each byte.
          out += '(' + std::to_string(v.size()) + " bytes)";
        } else if constexpr (requires { v.begin(); } && !std::is_same_v<T, std::string>) {
          AppendArray(out, v);
        } else {
          AppendScalar(out, v);
        }
      },
      storage_);
  return out;
}

// lower_bound finds the first entry whose key is not less than `key`: either the one to overwrite
// or the place to insert. With keys 1 and 4, setting 3 inserts between them. Inserting can
// invalidate iterators and pointers obtained from Find.
void ParameterTable::Set(uint8_t key, Value value) {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                             [](const Entry& e, uint8_t k) { return e.first < k; });
  if (it != entries_.end() && it->first == key) {
    it->second = std::move(value);
  } else {
    entries_.insert(it, Entry{key, std::move(value)});
  }
}

// The pointer refers into the table, so use it before the table is next changed.
const Value* ParameterTable::Find(uint8_t key) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                             [](const Entry& e, uint8_t k) { return e.first < k; });
  if (it != entries_.end() && it->first == key) return &it->second;
  return nullptr;
}

// An absent key is ignored. Later entries move down, which keeps the order.
void ParameterTable::Erase(uint8_t key) {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                             [](const Entry& e, uint8_t k) { return e.first < k; });
  if (it != entries_.end() && it->first == key) entries_.erase(it);
}

// An empty integer array gives an empty vector, not nullopt, so callers can tell it from a missing
// key. Bool arrays are not counted as integers.
std::optional<std::vector<int64_t>> ParameterTable::GetIntegers(uint8_t key) const {
  const Value* v = Find(key);
  if (v == nullptr) return std::nullopt;
  // Widening keeps the value: a byte 200 stays 200 and an int16_t -1 stays -1.
  auto widen = [](const auto& values) {
    return std::optional(std::vector<int64_t>(values.begin(), values.end()));
  };
  if (const auto* a = v->As<std::vector<uint8_t>>()) return widen(*a);
  if (const auto* a = v->As<std::vector<int16_t>>()) return widen(*a);
  if (const auto* a = v->As<std::vector<int32_t>>()) return widen(*a);
  if (const auto* a = v->As<std::vector<int64_t>>()) return *a;
  return std::nullopt;
}

std::string ParameterTable::DebugString() const {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : entries_) {
    if (!first) out += ", ";
    first = false;
    out += std::to_string(key);
    out += ": ";
    out += value.DebugString();
  }
  out += '}';
  return out;
}

namespace detail {

// Bytes are unsigned, so 255 widens to 255. Bool falls to the default and is no integer here;
// GetLenient<bool> relies on this only for 0 and 1 held as integers.
std::optional<int64_t> IntegerOf(const Value& v) {
  switch (v.type()) {
    case ValueType::kByte:
      return *v.As<uint8_t>();
    case ValueType::kInt16:
      return *v.As<int16_t>();
    case ValueType::kInt32:
      return *v.As<int32_t>();
    case ValueType::kInt64:
      return *v.As<int64_t>();
    default:
      return std::nullopt;
  }
}

namespace {
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
}  // namespace

// from_chars accepts neither leading blanks nor '+', so both are removed first: " +42 " gives 42.
// The end check turns down "42x", and a number too large for 64 bits gives nullopt through `ec`.
std::optional<int64_t> IntegerFromText(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t out = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  return out;
}

// from_chars ignores the locale, so the decimal separator is always a point. Exponents such as
// "1e3" are read as 1000, while "1.5f" fails the end check.
std::optional<double> DoubleFromText(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double out = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  return out;
}

}  // namespace detail
}  // namespace platform::messaging
