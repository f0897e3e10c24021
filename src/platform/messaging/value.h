#pragma once

// The typed values that travel in a parameter table, and the table itself (byte key -> value).
// Both are plain value types: copying a Value copies its contents (a nested table is shared
// immutably, which reads the same as a deep copy).

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform::messaging {

// The index of each member is its position in Value's variant; keep both in the same order.
enum class ValueType {
  kNull,
  kBool,
  kByte,
  kInt16,
  kInt32,
  kInt64,
  kFloat,
  kDouble,
  kString,
  kByteArray,
  kBoolArray,
  kInt16Array,
  kInt32Array,
  kInt64Array,
  kFloatArray,
  kDoubleArray,
  kStringArray,
  kInt32ArrayArray,
  kTable,
};

// "Int32", "String[]" and so on, for log lines.
std::string_view ValueTypeName(ValueType type);

class ParameterTable;

class Value {
 public:
  using Storage =
      std::variant<std::monostate, bool, uint8_t, int16_t, int32_t, int64_t, float, double,
                   std::string, std::vector<uint8_t>, std::vector<bool>, std::vector<int16_t>,
                   std::vector<int32_t>, std::vector<int64_t>, std::vector<float>,
                   std::vector<double>, std::vector<std::string>, std::vector<std::vector<int32_t>>,
                   std::shared_ptr<const ParameterTable>>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool v) : storage_(v) {}
  Value(uint8_t v) : storage_(v) {}
  Value(int16_t v) : storage_(v) {}
  Value(int32_t v) : storage_(v) {}
  Value(int64_t v) : storage_(v) {}
  Value(float v) : storage_(v) {}
  Value(double v) : storage_(v) {}
  Value(std::string v) : storage_(std::move(v)) {}
  Value(std::string_view v) : storage_(std::string(v)) {}
  Value(const char* v) : storage_(std::string(v ? v : "")) {}
  Value(std::vector<uint8_t> v) : storage_(std::move(v)) {}
  Value(std::vector<bool> v) : storage_(std::move(v)) {}
  Value(std::vector<int16_t> v) : storage_(std::move(v)) {}
  Value(std::vector<int32_t> v) : storage_(std::move(v)) {}
  Value(std::vector<int64_t> v) : storage_(std::move(v)) {}
  Value(std::vector<float> v) : storage_(std::move(v)) {}
  Value(std::vector<double> v) : storage_(std::move(v)) {}
  Value(std::vector<std::string> v) : storage_(std::move(v)) {}
  Value(std::vector<std::vector<int32_t>> v) : storage_(std::move(v)) {}
  Value(ParameterTable table);

  ValueType type() const { return static_cast<ValueType>(storage_.index()); }
  bool IsNull() const { return type() == ValueType::kNull; }

  // The held value when it is exactly of type T, else nullptr. T = ParameterTable reads a table.
  template <class T>
  const T* As() const;

  // Readable form for debug text, e.g. `{0: Int32 2, 1: String "an"}`.
  std::string DebugString() const;

  const Storage& storage() const { return storage_; }

  friend bool operator==(const Value& a, const Value& b);

 private:
  Storage storage_;
};

// Byte key -> value, iterated in ascending key order. Reading never throws: absent keys and
// values of another type read as std::nullopt (or the fallback, or an empty vector).
//
// Readers:
//  - Get<T>: exact type, except that integer targets (uint8_t, int16_t, int32_t, int64_t) accept
//    any integer value that fits the target's range, and floating targets accept float or double.
//    Bool, strings, arrays and tables are read only as exactly that type.
//  - GetLenient<T>: like Get<T>, and also reads numeric text ("42", " -7 ", "1.5" for floats)
//    and, for bool, integers 0/1 and the texts "true"/"false"/"0"/"1". For servers that send
//    numbers as text; ask for it explicitly where the protocol allows it.
//  - GetOr(key, fallback): Get<T> or the fallback.
//  - GetArray<T>(key): the array of element type T (exact), or an empty vector.
//  - GetIntegers(key): an integer array of any element width, widened to 64 bits; nullopt when
//    absent or not an integer array.
class ParameterTable {
 public:
  using Entry = std::pair<uint8_t, Value>;
  using const_iterator = std::vector<Entry>::const_iterator;

  ParameterTable() = default;

  void Set(uint8_t key, Value value);
  const Value* Find(uint8_t key) const;
  bool Has(uint8_t key) const { return Find(key) != nullptr; }
  void Erase(uint8_t key);
  void Clear() { entries_.clear(); }
  void Reserve(std::size_t entries) { entries_.reserve(entries); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  template <class T>
  std::optional<T> Get(uint8_t key) const;
  template <class T>
  std::optional<T> GetLenient(uint8_t key) const;
  template <class T>
  T GetOr(uint8_t key, T fallback) const {
    return Get<T>(key).value_or(std::move(fallback));
  }
  std::string GetOr(uint8_t key, const char* fallback) const {
    return Get<std::string>(key).value_or(std::string(fallback));
  }
  template <class T>
  std::vector<T> GetArray(uint8_t key) const;
  std::optional<std::vector<int64_t>> GetIntegers(uint8_t key) const;

  // `{0: Int32 2, 1: String "an"}`.
  std::string DebugString() const;

  friend bool operator==(const ParameterTable& a, const ParameterTable& b) {
    return a.entries_ == b.entries_;
  }

 private:
  std::vector<Entry> entries_;  // sorted by key
};

namespace detail {

template <class T>
inline constexpr bool kIsInteger = std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> ||
                                   std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>;

// Any integer held by `v`, widened to int64 (nullopt for other types).
std::optional<int64_t> IntegerOf(const Value& v);
std::optional<int64_t> IntegerFromText(std::string_view text);
std::optional<double> DoubleFromText(std::string_view text);

template <class T>
std::optional<T> NarrowInteger(std::optional<int64_t> v) {
  if (!v) return std::nullopt;
  if (*v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
      *v > static_cast<int64_t>(std::numeric_limits<T>::max())) {
    return std::nullopt;
  }
  return static_cast<T>(*v);
}

}  // namespace detail

inline Value::Value(ParameterTable table)
    : storage_(std::make_shared<const ParameterTable>(std::move(table))) {}

template <class T>
const T* Value::As() const {
  if constexpr (std::is_same_v<T, ParameterTable>) {
    const auto* p = std::get_if<std::shared_ptr<const ParameterTable>>(&storage_);
    return p ? p->get() : nullptr;
  } else {
    return std::get_if<T>(&storage_);
  }
}

template <class T>
std::optional<T> ParameterTable::Get(uint8_t key) const {
  const Value* v = Find(key);
  if (v == nullptr) return std::nullopt;
  if constexpr (detail::kIsInteger<T>) {
    return detail::NarrowInteger<T>(detail::IntegerOf(*v));
  } else if constexpr (std::is_floating_point_v<T>) {
    if (const auto* f = v->As<float>()) return static_cast<T>(*f);
    if (const auto* d = v->As<double>()) return static_cast<T>(*d);
    return std::nullopt;
  } else {
    if (const T* p = v->As<T>()) return *p;
    return std::nullopt;
  }
}

template <class T>
std::optional<T> ParameterTable::GetLenient(uint8_t key) const {
  if (auto exact = Get<T>(key)) return exact;
  const Value* v = Find(key);
  if (v == nullptr) return std::nullopt;
  const std::string* text = v->As<std::string>();
  if constexpr (detail::kIsInteger<T>) {
    if (text) return detail::NarrowInteger<T>(detail::IntegerFromText(*text));
  } else if constexpr (std::is_floating_point_v<T>) {
    if (text) {
      if (auto d = detail::DoubleFromText(*text)) return static_cast<T>(*d);
      return std::nullopt;
    }
    if (auto i = detail::IntegerOf(*v)) return static_cast<T>(*i);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (auto i = detail::IntegerOf(*v)) {
      if (*i == 0 || *i == 1) return *i == 1;
      return std::nullopt;
    }
    if (text) {
      if (*text == "true" || *text == "1") return true;
      if (*text == "false" || *text == "0") return false;
    }
  }
  return std::nullopt;
}

template <class T>
std::vector<T> ParameterTable::GetArray(uint8_t key) const {
  const Value* v = Find(key);
  if (v == nullptr) return {};
  if (const auto* p = v->As<std::vector<T>>()) return *p;
  return {};
}

}  // namespace platform::messaging
