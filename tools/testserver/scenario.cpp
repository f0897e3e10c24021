/*
 * Turns scenario text into rules and decides which rule answers a request. ParseScenarios parses
 * each file, appends it to one scenario and finally resolves "after" names into rule indexes,
 * which are valid just for the merged list. FindRule then walks the rules in order and counts each
 * use in the rule itself, and ApplyCounters works out the answer values that depend on counters.
 * The parsers share one convention: on failure they return false or nullopt with `error` set, and
 * callers put the place in front, as in "game: rule 0: timeline entry 1: ...".
 */
#include "scenario.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <tuple>

#include "platform/engine/log.h"

namespace testserver {
namespace {

using platform::messaging::ValueType;
using json = nlohmann::json;

// Reads a JSON number or a decimal string into an int64_t first and checks the range of T last, so
// one path serves all widths: 256 read as uint8_t gives "integer 256 out of range". A number with
// a fraction, such as 1.5, is refused and not rounded.
template <class T>
std::optional<T> IntFrom(const json& j, std::string& error) {
  int64_t v = 0;
  // This test must come before is_number_integer, which is true for unsigned numbers as well. A
  // value above the int64_t maximum would turn negative in the cast below.
  if (j.is_number_unsigned()) {
    const uint64_t u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      error = "integer too large";
      return std::nullopt;
    }
    v = static_cast<int64_t>(u);
  } else if (j.is_number_integer()) {
    v = j.get<int64_t>();
  } else if (j.is_string()) {
    // Text is accepted because ValueToJson writes 64-bit integers as strings. from_chars stops at
    // the first character it can't use, so the end position is compared too: "12x" parses 12 but
    // is refused.
    const auto& s = j.get_ref<const std::string&>();
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) {
      error = "not an integer: \"" + s + "\"";
      return std::nullopt;
    }
  } else {
    error = "expected an integer, got " + j.dump();
    return std::nullopt;
  }
  if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
    error = "integer " + std::to_string(v) + " out of range";
    return std::nullopt;
  }
  return static_cast<T>(v);
}

// Whole numbers are accepted too, so {"f64": 2} gives 2.0.
template <class T>
std::optional<T> FloatFrom(const json& j, std::string& error) {
  if (!j.is_number()) {
    error = "expected a number, got " + j.dump();
    return std::nullopt;
  }
  return j.get<T>();
}

// Parses each element with `element`, which also supplies the error text, and gives up at the
// first bad one. An empty array gives an empty vector, not a failure.
template <class T, class F>
std::optional<std::vector<T>> ArrayFrom(const json& j, std::string& error, F element) {
  if (!j.is_array()) {
    error = "expected an array, got " + j.dump();
    return std::nullopt;
  }
  std::vector<T> out;
  for (const auto& e : j) {
    auto v = element(e, error);
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  return out;
}

std::optional<bool> BoolFrom(const json& j, std::string& error) {
  if (!j.is_boolean()) {
    error = "expected a boolean, got " + j.dump();
    return std::nullopt;
  }
  return j.get<bool>();
}

std::optional<std::string> StringFrom(const json& j, std::string& error) {
  if (!j.is_string()) {
    error = "expected a string, got " + j.dump();
    return std::nullopt;
  }
  return j.get<std::string>();
}

template <class T>
json Numbers(const std::vector<T>& v) {
  json a = json::array();
  for (const auto& e : v) a.push_back(e);
  return a;
}

}  // namespace

// Reads one typed value. The single key names the type and picks the parser, so {"i32": 5} becomes
// an int32_t. Tables recurse through TableFromJson, which calls back here for each entry.
std::optional<Value> ValueFromJson(const json& j, std::string& error) {
  if (!j.is_object() || j.size() != 1) {
    error = "a value is an object with one type key, like {\"i32\": 5}; got " + j.dump();
    return std::nullopt;
  }
  const auto first = j.begin();
  const std::string type = first.key();
  const json& v = first.value();
  // Lifts a parser's optional into an optional Value. An empty one passes through unchanged,
  // because the parser has already set `error`.
  auto wrap = [](auto opt) -> std::optional<Value> {
    if (!opt) return std::nullopt;
    return Value(std::move(*opt));
  };
  // What stands beside the "null" key is ignored.
  if (type == "null") return Value();
  if (type == "bool") return wrap(BoolFrom(v, error));
  if (type == "u8") return wrap(IntFrom<uint8_t>(v, error));
  if (type == "i16") return wrap(IntFrom<int16_t>(v, error));
  if (type == "i32") return wrap(IntFrom<int32_t>(v, error));
  if (type == "i64") return wrap(IntFrom<int64_t>(v, error));
  if (type == "f32") return wrap(FloatFrom<float>(v, error));
  if (type == "f64") return wrap(FloatFrom<double>(v, error));
  if (type == "s") return wrap(StringFrom(v, error));
  if (type == "u8[]") return wrap(ArrayFrom<uint8_t>(v, error, IntFrom<uint8_t>));
  if (type == "bool[]") {
    auto a = ArrayFrom<bool>(v, error, BoolFrom);
    if (!a) return std::nullopt;
    return Value(std::vector<bool>(a->begin(), a->end()));
  }
  if (type == "i16[]") return wrap(ArrayFrom<int16_t>(v, error, IntFrom<int16_t>));
  if (type == "i32[]") return wrap(ArrayFrom<int32_t>(v, error, IntFrom<int32_t>));
  if (type == "i64[]") return wrap(ArrayFrom<int64_t>(v, error, IntFrom<int64_t>));
  if (type == "f32[]") return wrap(ArrayFrom<float>(v, error, FloatFrom<float>));
  if (type == "f64[]") return wrap(ArrayFrom<double>(v, error, FloatFrom<double>));
  if (type == "s[]") return wrap(ArrayFrom<std::string>(v, error, StringFrom));
  if (type == "i32[][]") {
    // Each outer element goes through ArrayFrom again, so rows may differ in length or be empty,
    // as in [[1], []].
    return wrap(ArrayFrom<std::vector<int32_t>>(v, error, [](const json& e, std::string& err) {
      return ArrayFrom<int32_t>(e, err, IntFrom<int32_t>);
    }));
  }
  if (type == "table") return wrap(TableFromJson(v, error));
  error = "unknown value type \"" + type + "\"";
  return std::nullopt;
}

// The inverse of ValueFromJson: the type keys here must stay the same as the ones read there, or a
// table would not survive the round trip. The doubled braces build an object with one key.
json ValueToJson(const Value& v) {
  switch (v.type()) {
    case ValueType::kNull:
      return {{"null", nullptr}};
    case ValueType::kBool:
      return {{"bool", *v.As<bool>()}};
    case ValueType::kByte:
      return {{"u8", *v.As<uint8_t>()}};
    case ValueType::kInt16:
      return {{"i16", *v.As<int16_t>()}};
    case ValueType::kInt32:
      return {{"i32", *v.As<int32_t>()}};
    case ValueType::kInt64:
      // Written as text because many JSON readers hold numbers as doubles, which lose whole
      // numbers past 2^53: 9007199254740993 would become 9007199254740992. IntFrom reads the text
      // back exactly.
      return {{"i64", std::to_string(*v.As<int64_t>())}};
    case ValueType::kFloat:
      return {{"f32", *v.As<float>()}};
    case ValueType::kDouble:
      return {{"f64", *v.As<double>()}};
    case ValueType::kString:
      return {{"s", *v.As<std::string>()}};
    case ValueType::kByteArray:
      return {{"u8[]", Numbers(*v.As<std::vector<uint8_t>>())}};
    case ValueType::kBoolArray: {
      json a = json::array();
      for (bool b : *v.As<std::vector<bool>>()) a.push_back(b);
      return {{"bool[]", a}};
    }
    case ValueType::kInt16Array:
      return {{"i16[]", Numbers(*v.As<std::vector<int16_t>>())}};
    case ValueType::kInt32Array:
      return {{"i32[]", Numbers(*v.As<std::vector<int32_t>>())}};
    case ValueType::kInt64Array: {
      json a = json::array();
      // Elements are written as text for the same reason as a single i64.
      for (int64_t e : *v.As<std::vector<int64_t>>()) a.push_back(std::to_string(e));
      return {{"i64[]", a}};
    }
    case ValueType::kFloatArray:
      return {{"f32[]", Numbers(*v.As<std::vector<float>>())}};
    case ValueType::kDoubleArray:
      return {{"f64[]", Numbers(*v.As<std::vector<double>>())}};
    case ValueType::kStringArray:
      return {{"s[]", Numbers(*v.As<std::vector<std::string>>())}};
    case ValueType::kInt32ArrayArray: {
      json a = json::array();
      for (const auto& e : *v.As<std::vector<std::vector<int32_t>>>()) a.push_back(Numbers(e));
      return {{"i32[][]", a}};
    }
    case ValueType::kTable:
      return {{"table", TableToJson(*v.As<ParameterTable>())}};
  }
  return nullptr;
}

namespace {
// Table keys are bytes, but JSON keys are text. Parsing into an int leaves room to see that "256"
// or "-1" is out of range, which a uint8_t could not show.
std::optional<uint8_t> KeyFrom(const std::string& key, std::string& error) {
  int k = -1;
  auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), k);
  if (ec != std::errc() || p != key.data() + key.size() || k < 0 || k > 255) {
    error = "table key \"" + key + "\" is not a number from 0 to 255";
    return std::nullopt;
  }
  return static_cast<uint8_t>(k);
}
}  // namespace

std::optional<ParameterTable> TableFromJson(const json& j, std::string& error) {
  if (!j.is_object()) {
    error = "a table is an object of \"key\": value; got " + j.dump();
    return std::nullopt;
  }
  ParameterTable t;
  for (const auto& [key, v] : j.items()) {
    // The message from KeyFrom already quotes the key, so no prefix is added, unlike for a bad
    // value below.
    auto k = KeyFrom(key, error);
    if (!k) return std::nullopt;
    auto value = ValueFromJson(v, error);
    if (!value) {
      // Nested tables add one prefix per level, so a fault two levels down reads "key 1: key 2:
      // ...".
      error = "key " + key + ": " + error;
      return std::nullopt;
    }
    t.Set(*k, std::move(*value));
  }
  return t;
}

json TableToJson(const ParameterTable& t) {
  json o = json::object();
  for (const auto& [key, value] : t) o[std::to_string(key)] = ValueToJson(value);
  return o;
}

// Replaces each "${name}" in the raw text. Values go in as they are, without JSON escaping, so a
// caller must supply text that fits where the token stands. Tokens with no entry in `vars` stay in
// the text.
std::string Substitute(std::string text, const std::map<std::string, std::string>& vars) {
  for (const auto& [name, value] : vars) {
    const std::string token = "${" + name + "}";
    // The search goes on after the inserted value, so a value that contains its own token does not
    // loop forever. Names are handled in map order, though, so a token of a later name inside an
    // inserted value is still replaced: with a = "${b}" and b = "1", "${a}" ends up as "1".
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size())) {
      text.replace(at, token.size(), value);
    }
  }
  return text;
}

namespace {

// Appends each element of the array `j` parsed by `parse`; errors name the element's index.
template <class T, class F>
bool ParseList(const json& j, std::string_view list, std::string_view element, F parse,
               std::vector<T>& out, std::string& error) {
  if (!j.is_array()) {
    error = std::string(list) + " must be an array";
    return false;
  }
  // The index in the message counts within this list, not within `out`. `out` may hold earlier
  // items, as it does when a rule has both "events" and "timeline".
  for (size_t i = 0; i < j.size(); ++i) {
    T item;
    if (!parse(j[i], item, error)) {
      error = std::string(element) + " " + std::to_string(i) + ": " + error;
      return false;
    }
    out.push_back(std::move(item));
  }
  return true;
}

// Checks that `j` holds only keys of `known`.
bool OnlyKeys(const json& j, std::initializer_list<std::string_view> known, std::string_view what,
              std::string& error) {
  // Callers check beforehand that `j` is an object; for an array, items() would yield the indexes
  // as keys.
  for (const auto& [key, value] : j.items()) {
    bool found = false;
    for (std::string_view k : known) found = found || k == key;
    if (!found) {
      error = "unknown " + std::string(what) + " key \"" + key + "\"";
      return false;
    }
  }
  return true;
}

// TERMS: a number, {"from_request": K} or {"counter": NAME}, each with an optional "scale", or an
// array of these.
bool ParseCounterTerms(const json& j, std::vector<CounterTerm>& terms, std::string& error) {
  if (j.is_array()) {
    for (const auto& e : j) {
      // Refusing an array inside an array keeps the recursion to one level, so all terms land in
      // the one flat list that SumOfTerms adds up. An empty array adds no terms and so sums to 0.
      if (e.is_array()) {
        error = "counter terms do not nest";
        return false;
      }
      if (!ParseCounterTerms(e, terms, error)) return false;
    }
    return true;
  }
  CounterTerm term;
  if (j.is_number()) {
    auto n = IntFrom<int64_t>(j, error);
    if (!n) return false;
    term.number = *n;
  } else if (j.is_object()) {
    if (!OnlyKeys(j, {"from_request", "counter", "scale"}, "counter term", error)) return false;
    // Equal answers mean that both keys are present or neither is, and both cases are errors.
    if (j.contains("from_request") == j.contains("counter")) {
      error = "a counter term has one of \"from_request\" or \"counter\"";
      return false;
    }
    if (j.contains("from_request")) {
      auto key = IntFrom<uint8_t>(j["from_request"], error);
      if (!key) return false;
      term.request_key = *key;
    } else {
      auto name = StringFrom(j["counter"], error);
      if (!name) return false;
      term.counter = *name;
    }
    if (j.contains("scale")) {
      auto scale = FloatFrom<double>(j["scale"], error);
      if (!scale) return false;
      term.scale = *scale;
    }
  } else {
    error =
        "a counter term is a number, {\"from_request\": K} or {\"counter\": NAME}; got " + j.dump();
    return false;
  }
  terms.push_back(std::move(term));
  return true;
}

// {"counter": NAME, "set" | "add": TERMS, "map": {"from": to, ...}}; `as` is read by the caller.
bool ParseCounterValue(const json& j, CounterValue& value, std::string& error) {
  if (!OnlyKeys(j, {"counter", "set", "add", "map", "as"}, "counter value", error)) return false;
  auto name = StringFrom(j["counter"], error);
  if (!name) return false;
  if (name->empty()) {
    error = "a counter's name must not be empty";
    return false;
  }
  value.name = *name;
  if (j.contains("set") && j.contains("add")) {
    error = "a counter value has \"set\" or \"add\", not both";
    return false;
  }
  // At most one of the two keys is present after the check above. With neither, `change` keeps its
  // default and the value just reads the counter.
  for (const char* change : {"set", "add"}) {
    if (!j.contains(change)) continue;
    value.change =
        std::string_view(change) == "set" ? CounterValue::Change::kSet : CounterValue::Change::kAdd;
    if (!ParseCounterTerms(j[change], value.terms, error)) return false;
  }
  if (j.contains("map")) {
    if (!j["map"].is_object()) {
      error = "a counter's map is an object of \"number\": number";
      return false;
    }
    for (const auto& [from, to] : j["map"].items()) {
      // JSON object keys are strings, so the key is wrapped as a JSON string and takes the text
      // path of IntFrom. If it fails, `to` is not parsed, and the message about the key is kept.
      auto f = IntFrom<int64_t>(json(from), error);
      auto t = f ? IntFrom<int64_t>(to, error) : std::nullopt;
      if (!t) return false;
      value.map[*f] = *t;
    }
  }
  return true;
}

bool IsIntegerType(std::string_view type) {
  return type == "u8" || type == "i16" || type == "i32" || type == "i64";
}

// {"counter": ...} typed by its "as" (default i64), or an integer array with counter values among
// its elements: a key worked out when the answer is sent. nullopt: `v` is neither (no error).
std::optional<ComputedValue> ParseComputed(const json& v, std::string& error, bool& failed) {
  // An empty result has two meanings that `failed` tells apart: false says that this is some other
  // kind of value and the caller should try its next form, true says that it was a counter value
  // with a mistake and `error` is set.
  failed = false;
  ComputedValue out;
  if (v.is_object() && v.contains("counter")) {
    if (v.contains("as")) {
      auto type = StringFrom(v["as"], error);
      // When "as" is not a string, the message from StringFrom stays; the one below is for a
      // string that names another type.
      if (!type || !IsIntegerType(*type)) {
        if (type) error = "a counter is \"as\" u8, i16, i32 or i64";
        failed = true;
        return std::nullopt;
      }
      out.type = *type;
    }
    CounterValue value;
    if (!ParseCounterValue(v, value, error)) {
      failed = true;
      return std::nullopt;
    }
    out.elements.emplace_back(std::move(value));
    return out;
  }
  if (!v.is_object() || v.size() != 1) return std::nullopt;
  const std::string& type = v.begin().key();
  const json& a = v.begin().value();
  // A size of at least 3 leaves one character or more before the "[]", so "i32[]" gives "i32". An
  // array with no object among its elements is turned away without an error, because ValueFromJson
  // handles plain arrays.
  if (type.size() < 3 || type.substr(type.size() - 2) != "[]" ||
      !IsIntegerType(type.substr(0, type.size() - 2)) || !a.is_array() ||
      std::none_of(a.begin(), a.end(), [](const json& e) { return e.is_object(); })) {
    return std::nullopt;
  }
  out.type = type.substr(0, type.size() - 2);
  out.array = true;
  for (const auto& e : a) {
    // Plain numbers and counter values share one list in their written order: {"i32[]": [1,
    // {"counter": "a"}]} gives the element 1 followed by the value of a.
    if (e.is_object()) {
      CounterValue value;
      if (!e.contains("counter") || !ParseCounterValue(e, value, error)) {
        if (!e.contains("counter")) error = "an array element object is a counter value";
        failed = true;
        return std::nullopt;
      }
      out.elements.emplace_back(std::move(value));
    } else {
      auto n = IntFrom<int64_t>(e, error);
      if (!n) {
        failed = true;
        return std::nullopt;
      }
      out.elements.emplace_back(*n);
    }
  }
  return out;
}

// The parameters of an answer: typed values, {"from_request": K} for the request's key K, or
// values worked out from counters.
bool ParseAnswerParams(const json& j, TimelineEntry& entry, std::string& error) {
  if (!j.is_object()) {
    error = "params must be an object";
    return false;
  }
  // Collects the plain typed values so that one TableFromJson call can parse them and name the key
  // in its errors. The other two kinds go straight into `entry`, to be filled in when there is a
  // request.
  json typed = json::object();
  for (const auto& [key, v] : j.items()) {
    // This form has to be recognised before the others: ValueFromJson would take "from_request"
    // for an unknown type name.
    if (v.is_object() && v.size() == 1 && v.contains("from_request")) {
      auto to = KeyFrom(key, error);
      if (!to) return false;
      auto from = IntFrom<uint8_t>(v["from_request"], error);
      if (!from) {
        error = "key " + key + ": from_request: " + error;
        return false;
      }
      entry.copies[*to] = *from;
    } else if (bool failed = false; auto computed = ParseComputed(v, error, failed)) {
      auto to = KeyFrom(key, error);
      if (!to) return false;
      entry.computed[*to] = std::move(*computed);
    } else if (failed) {
      // `failed` is declared in the condition of the branch above and is still in scope here; it
      // separates a faulty counter value from a plain typed one.
      error = "key " + key + ": " + error;
      return false;
    } else {
      typed[key] = v;
    }
  }
  auto t = TableFromJson(typed, error);
  if (!t) return false;
  entry.params = std::move(*t);
  return true;
}

// The fields an entry of any kind may have: delay_ms, return_code, debug, params.
bool ParseEntryFields(const json& j, TimelineEntry& entry, std::string& error) {
  if (j.contains("delay_ms")) {
    auto d = IntFrom<int32_t>(j["delay_ms"], error);
    if (!d) return false;
    // A delay of 0 is allowed.
    if (*d < 0) {
      error = "delay_ms must not be negative";
      return false;
    }
    entry.delay_ms = *d;
  }
  if (j.contains("return_code")) {
    auto rc = IntFrom<int16_t>(j["return_code"], error);
    if (!rc) return false;
    entry.return_code = *rc;
  }
  if (j.contains("debug")) {
    auto d = StringFrom(j["debug"], error);
    if (!d) return false;
    entry.debug = *d;
  }
  if (j.contains("params") && !ParseAnswerParams(j["params"], entry, error)) return false;
  return true;
}

// `true` (the default) or a code.
bool ParseCode(const json& j, std::optional<uint8_t>& code, std::string& error) {
  // For `true` the code is left empty and the caller picks the meaning: an event falls back to
  // 200, while a response keeps no operation. `false` goes on to IntFrom, which refuses it as not
  // an integer.
  if (j.is_boolean() && j.get<bool>()) return true;
  auto c = IntFrom<uint8_t>(j, error);
  if (!c) return false;
  code = *c;
  return true;
}

// {"delay_ms": D, "response": true | OPERATION, "return_code": R, "debug": T, "params": {...}},
// {"delay_ms": D, "event": true | CODE, "params": {...}} or {"delay_ms": D, "disconnect": true}.
bool ParseTimelineEntry(const json& j, TimelineEntry& entry, std::string& error) {
  if (!j.is_object()) {
    error = "a timeline entry is an object";
    return false;
  }
  // Counting the kinds before checking for unknown keys means that an entry whose kind key is
  // misspelt gets the message listing the four kinds.
  const int kinds = (j.contains("response") ? 1 : 0) + (j.contains("event") ? 1 : 0) +
                    (j.contains("disconnect") ? 1 : 0) + (j.contains("counters") ? 1 : 0);
  if (kinds != 1) {
    error = "a timeline entry has one of \"response\", \"event\", \"disconnect\" or \"counters\"";
    return false;
  }
  if (!OnlyKeys(j,
                {"response", "event", "disconnect", "counters", "delay_ms", "return_code", "debug",
                 "params", "comment"},
                "timeline entry", error)) {
    return false;
  }
  if (j.contains("counters")) {
    entry.kind = TimelineEntry::Kind::kCounters;
    if (!j["counters"].is_object()) {
      error = "counters is an object of \"NAME\": TERMS";
      return false;
    }
    for (const auto& [name, terms] : j["counters"].items()) {
      std::vector<CounterTerm> parsed;
      if (!ParseCounterTerms(terms, parsed, error)) {
        error = "counter " + name + ": " + error;
        return false;
      }
      // A JSON object is walked in key order, not in the order written, and the sets are applied
      // in that same order. With {"b": {"counter": "a"}, "a": 1}, a becomes 1 first and b then
      // reads that 1.
      entry.counter_sets.emplace_back(name, std::move(parsed));
    }
  } else if (j.contains("response")) {
    entry.kind = TimelineEntry::Kind::kResponse;
    if (!ParseCode(j["response"], entry.operation, error)) return false;
  } else if (j.contains("event")) {
    entry.kind = TimelineEntry::Kind::kEvent;
    std::optional<uint8_t> code;
    if (!ParseCode(j["event"], code, error)) return false;
    entry.code = code.value_or(200);
  } else {
    entry.kind = TimelineEntry::Kind::kDisconnect;
    // "disconnect": false is an error, since an entry that does nothing would hide a mistake.
    if (!(j["disconnect"].is_boolean() && j["disconnect"].get<bool>())) {
      error = "disconnect takes true";
      return false;
    }
  }
  return ParseEntryFields(j, entry, error);
}

// A field that is absent leaves its optional empty, and Matches then places no condition on it, so
// an empty match takes any request.
bool ParseMatch(const json& m, Match& match, std::string& error) {
  if (!m.is_object()) {
    error = "match must be an object";
    return false;
  }
  if (m.contains("operation")) {
    auto op = IntFrom<uint8_t>(m["operation"], error);
    if (!op) return false;
    match.operation = *op;
  }
  if (m.contains("command")) {
    auto c = IntFrom<int32_t>(m["command"], error);
    if (!c) return false;
    match.command = *c;
  }
  if (m.contains("encrypted")) {
    auto e = BoolFrom(m["encrypted"], error);
    if (!e) return false;
    match.encrypted = *e;
  }
  if (m.contains("params")) {
    if (!m["params"].is_object()) {
      error = "match params must be an object";
      return false;
    }
    for (const auto& [key, v] : m["params"].items()) {
      auto k = KeyFrom(key, error);
      if (!k) return false;
      if (v.is_object()) {
        // Typed values are tried here and the result dropped, so that a mistake shows up when the
        // scenario loads; ParamMatches discards its own error text. The separate `check` string
        // lets the key be put in front.
        std::string check;
        if (!ValueFromJson(v, check)) {
          error = "match key " + key + ": " + check;
          return false;
        }
      }
      // Kept as JSON, because how a plain value compares depends on the type the request turns out
      // to carry.
      match.params[*k] = v;
    }
  }
  return true;
}

// "repeat": N (rounds in all) or "forever" (until the peer leaves), "repeat_every_ms": the time
// from one round's start to the next (default: the timeline's last delay).
bool ParseRepeat(const json& j, Rule& rule, std::string& error) {
  if (!j.contains("repeat")) {
    if (j.contains("repeat_every_ms")) {
      error = "repeat_every_ms without repeat";
      return false;
    }
    return true;
  }
  // rule.rounds is left alone here; rule.repeat_forever marks the rule as unlimited.
  if (j["repeat"].is_string() && j["repeat"] == "forever") {
    rule.repeat_forever = true;
  } else {
    auto n = IntFrom<int32_t>(j["repeat"], error);
    if (!n || *n < 1) {
      // Replaces the message of IntFrom, so "x" and 0 both get the text that lists the accepted
      // forms.
      error = "repeat takes a count of rounds (1 or more) or \"forever\"";
      return false;
    }
    rule.rounds = *n;
  }
  // Needs the finished timeline, so ParseRule calls this last. Delays of 0, 5, 10, 20 and 30 give
  // a round of 30 ms; an explicit repeat_every_ms then replaces that.
  for (const auto& e : rule.timeline) rule.round_ms = std::max(rule.round_ms, e.delay_ms);
  if (j.contains("repeat_every_ms")) {
    auto every = IntFrom<int32_t>(j["repeat_every_ms"], error);
    if (!every) return false;
    rule.round_ms = *every;
  }
  // With a round of 0 ms the rounds would have no time between them. A single round needs no
  // period, so "repeat": 1 passes even when all delays are 0.
  if ((rule.repeat_forever || rule.rounds > 1) && rule.round_ms < 1) {
    error = "a repeated timeline needs repeat_every_ms of 1 or more";
    return false;
  }
  return true;
}

bool ParseRule(const json& j, Rule& rule, std::string& error) {
  if (!j.is_object()) {
    error = "a rule is an object";
    return false;
  }
  if (!OnlyKeys(j,
                {"match", "times", "id", "after", "response", "events", "timeline", "repeat",
                 "repeat_every_ms", "comment"},
                "rule", error)) {
    return false;
  }
  if (j.contains("match") && !ParseMatch(j["match"], rule.match, error)) return false;
  // "always" and an absent "times" both leave rule.times empty, which FindRule takes as no limit.
  if (j.contains("times") && !(j["times"].is_string() && j["times"] == "always")) {
    auto n = IntFrom<int32_t>(j["times"], error);
    if (!n) return false;
    rule.times = *n;
  }
  for (const char* key : {"id", "after"}) {
    if (!j.contains(key)) continue;
    auto text = StringFrom(j[key], error);
    if (!text) return false;
    // ResolveScenario treats an empty id or "after" as not given, so an empty text in the file
    // would be ignored without a word.
    if (text->empty()) {
      error = std::string(key) + " must not be empty";
      return false;
    }
    (std::string_view(key) == "id" ? rule.id : rule.after) = *text;
  }
  // The older form: one response and a list of events, the response first.
  if (j.contains("response")) {
    const auto& r = j["response"];
    if (!r.is_object()) {
      error = "response must be an object";
      return false;
    }
    TimelineEntry entry;
    entry.kind = TimelineEntry::Kind::kResponse;
    if (r.contains("operation")) {
      auto op = IntFrom<uint8_t>(r["operation"], error);
      if (!op) return false;
      entry.operation = *op;
    }
    if (!ParseEntryFields(r, entry, error)) return false;
    rule.timeline.push_back(std::move(entry));
  }
  if (j.contains("events")) {
    if (!j["events"].is_array()) {
      error = "events must be an array";
      return false;
    }
    for (const auto& e : j["events"]) {
      TimelineEntry entry;
      entry.kind = TimelineEntry::Kind::kEvent;
      if (!e.is_object()) {
        error = "an event is an object";
        return false;
      }
      if (e.contains("code")) {
        auto c = IntFrom<uint8_t>(e["code"], error);
        if (!c) return false;
        // Without "code" the entry keeps the default of TimelineEntry.
        entry.code = *c;
      }
      if (!ParseEntryFields(e, entry, error)) return false;
      rule.timeline.push_back(std::move(entry));
    }
  }
  // Appends behind the entries of the older form, so a rule may use both: one response, one event
  // and three timeline entries make five.
  if (j.contains("timeline") &&
      !ParseList<TimelineEntry>(j["timeline"], "timeline", "timeline entry", ParseTimelineEntry,
                                rule.timeline, error)) {
    return false;
  }
  return ParseRepeat(j, rule, error);
}

bool ParseApplication(const json& j, Application& app, std::string& error) {
  if (!j.is_object()) {
    error = "an application is an object";
    return false;
  }
  if (j.contains("application")) {
    auto name = StringFrom(j["application"], error);
    if (!name) return false;
    app.name = *name;
    // Records that the file gave a name, so that AppendScenario compares names just when both
    // sides have one.
    app.named = true;
  }
  if (j.contains("counters")) {
    if (!j["counters"].is_object()) {
      error = "counters is an object of \"NAME\": number";
      return false;
    }
    for (const auto& [name, value] : j["counters"].items()) {
      auto n = IntFrom<int64_t>(value, error);
      if (!n) {
        error = "counter " + name + ": " + error;
        return false;
      }
      app.counters[name] = *n;
    }
  }
  // An application without "rules" is valid and has no rules of its own.
  return !j.contains("rules") ||
         ParseList<Rule>(j["rules"], "rules", "rule", ParseRule, app.rules, error);
}

// Plain JSON compared loosely; typed JSON exactly.
bool ParamMatches(const json& expected, const Value& actual) {
  // The typed form demands the same type as well as the same value: {"i32": 7} does not match an
  // int64_t 7, whereas a plain 7 does.
  if (expected.is_object()) {
    std::string error;
    auto v = ValueFromJson(expected, error);
    return v && *v == actual;
  }
  // A table of one entry gives access to Get, which reads the number as int64_t or double whatever
  // integer width the request used.
  ParameterTable one;
  one.Set(0, actual);
  if (expected.is_boolean()) return actual.As<bool>() && *actual.As<bool>() == expected.get<bool>();
  if (expected.is_string()) {
    return actual.As<std::string>() && *actual.As<std::string>() == expected.get<std::string>();
  }
  // Integers are tested before floats, so 7 and 7.0 in a scenario take different paths.
  if (expected.is_number_integer()) {
    auto n = one.Get<int64_t>(0);
    return n && *n == expected.get<int64_t>();
  }
  if (expected.is_number_float()) {
    auto d = one.Get<double>(0);
    return d && *d == expected.get<double>();
  }
  // A plain array or any other form left over also ends here and gives false; to match an array,
  // write it typed.
  return expected.is_null() && actual.IsNull();
}

// Each term takes its base from the request key if it has one, else from the named counter, else
// from its fixed number. A missing request key or an unknown counter counts as 0, so a sum always
// comes out.
int64_t SumOfTerms(const std::vector<CounterTerm>& terms, const OperationRequest& request,
                   const Counters& counters) {
  int64_t sum = 0;
  for (const CounterTerm& term : terms) {
    int64_t base = term.number;
    if (term.request_key) {
      auto n = request.parameters.Get<int64_t>(*term.request_key);
      if (!n) {
        platform::LogInfo("TestServer", "the request has no integer key " +
                                            std::to_string(*term.request_key) + ": counted as 0");
      }
      base = n.value_or(0);
    } else if (!term.counter.empty()) {
      auto it = counters.find(term.counter);
      base = it == counters.end() ? 0 : it->second;
    }
    // A scale of 1 skips the trip through double, which would lose digits of large integers.
    // Otherwise each term is rounded on its own, halves away from zero: two terms of 1 with scale
    // 0.5 give 1 + 1 = 2, not 1.
    sum += term.scale == 1 ? base : std::llround(static_cast<double>(base) * term.scale);
  }
  return sum;
}

int64_t Evaluate(const CounterValue& value, const OperationRequest& request, Counters& counters) {
  if (value.change != CounterValue::Change::kNone) {
    // The sum is taken before the counter is touched, so terms may refer to the counter itself:
    // with a = 5, setting a to {"counter": "a", "scale": 2} gives 10.
    const int64_t sum = SumOfTerms(value.terms, request, counters);
    int64_t& counter = counters[value.name];
    counter = value.change == CounterValue::Change::kSet ? sum : counter + sum;
  }
  // find keeps a mere read from creating the counter.
  auto it = counters.find(value.name);
  const int64_t now = it == counters.end() ? 0 : it->second;
  // The map changes what is sent, not what is stored: with a = 2 and {"2": 100} the answer carries
  // 100 while the counter stays 2. A number that is not in the map is sent as it is.
  auto mapped = value.map.find(now);
  return mapped == value.map.end() ? now : mapped->second;
}

template <class T>
Value Typed(const std::vector<int64_t>& numbers, bool array) {
  // ParseComputed puts exactly one element into a value that is not an array, so at(0) finds it.
  if (!array) return Value(static_cast<T>(numbers.at(0)));
  std::vector<T> out;
  for (int64_t n : numbers) out.push_back(static_cast<T>(n));
  return Value(std::move(out));
}

}  // namespace

// Changes `counters` and writes the computed keys into the caller's `params`, replacing what stood
// under those keys. Each call carries out the "add" changes again, so call it once for each answer
// sent. entry.params and entry.copies are not applied here.
void ApplyCounters(const TimelineEntry& entry, const OperationRequest& request, Counters& counters,
                   ParameterTable& params) {
  // The entry's own sets come first, so the computed values below see the new numbers.
  for (const auto& [name, terms] : entry.counter_sets) {
    counters[name] = SumOfTerms(terms, request, counters);
  }
  for (const auto& [key, computed] : entry.computed) {
    std::vector<int64_t> numbers;
    for (const auto& element : computed.elements) {
      // Elements are evaluated from left to right and see each other's changes: with a = 0, two
      // elements that both add 1 to a give [1, 2].
      numbers.push_back(std::holds_alternative<int64_t>(element)
                            ? std::get<int64_t>(element)
                            : Evaluate(std::get<CounterValue>(element), request, counters));
    }
    if (computed.type == "u8") {
      params.Set(key, Typed<uint8_t>(numbers, computed.array));
    } else if (computed.type == "i16") {
      params.Set(key, Typed<int16_t>(numbers, computed.array));
    } else if (computed.type == "i32") {
      params.Set(key, Typed<int32_t>(numbers, computed.array));
    } else {
      // ParseComputed lets through four type names, so i64, which is also the default, is what
      // remains here.
      params.Set(key, Typed<int64_t>(numbers, computed.array));
    }
  }
}

std::optional<Scenario> ParseScenarioFile(const std::string& text, std::string& error) {
  // The last argument turns exceptions off; bad text then gives a discarded value instead of a
  // throw.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = "the scenario is not valid JSON";
    return std::nullopt;
  }
  if (!j.is_object()) {
    error = "a scenario is an object with \"master\" and/or \"game\"";
    return std::nullopt;
  }
  Scenario s;
  for (const auto& [key, value] : j.items()) {
    if (key == "master" || key == "game") {
      // The names in "after" are not resolved yet at this point, because the rule meant may be in
      // another file.
      if (!ParseApplication(value, key == "master" ? s.master : s.game, error)) {
        error = key + ": " + error;
        return std::nullopt;
      }
    } else if (key != "comment") {
      error = "unknown scenario key \"" + key + "\"";
      return std::nullopt;
    }
  }
  return s;
}

std::optional<Scenario> ParseScenario(const std::string& text, std::string& error) {
  // Goes through the path for several files so that a single text gets its "after" names resolved
  // too.
  return ParseScenarios({text}, error);
}

bool Matches(const Match& match, const OperationRequest& request) {
  if (match.operation && *match.operation != request.operation_code) return false;
  if (match.encrypted && *match.encrypted != request.encrypted) return false;
  // Get returns an optional. A request without a readable key 0 gives an empty one, which differs
  // from any command, so the rule does not match.
  if (match.command && request.parameters.Get<int32_t>(0) != *match.command) return false;
  for (const auto& [key, expected] : match.params) {
    const Value* actual = request.parameters.Find(key);
    if (actual == nullptr || !ParamMatches(expected, *actual)) return false;
  }
  return true;
}

// Returns the first rule in order that still has uses left, is not waiting for another and
// matches; null means that none does. Finding a rule also counts as using it, so calling this just
// to look spends a use. The pointer leads into app.rules and is good until that vector grows.
// `index` may be null and is written just on success.
Rule* FindRule(Application& app, const OperationRequest& request, int* index) {
  for (std::size_t i = 0; i < app.rules.size(); ++i) {
    Rule& rule = app.rules[i];
    if (rule.times && rule.used >= *rule.times) continue;
    // A rule with "after" stays out until the rule it names has been used at least once; from then
    // on it competes by its position like the others.
    if (rule.after_index && app.rules[*rule.after_index].used == 0) continue;
    if (!Matches(rule.match, request)) continue;
    ++rule.used;
    if (index) *index = static_cast<int>(i);
    return &rule;
  }
  return nullptr;
}

bool AppendScenario(Scenario& into, Scenario more, std::string& error) {
  // The tuples hold pointers, so the loop works on the scenarios themselves and not on copies.
  for (auto [to, from, section] : {std::tuple{&into.master, &more.master, "master"},
                                   std::tuple{&into.game, &more.game, "game"}}) {
    if (from->named) {
      if (to->named && to->name != from->name) {
        error = std::string(section) + ": application \"" + from->name +
                "\" differs from the earlier \"" + to->name + "\"";
        return false;
      }
      to->name = from->name;
      to->named = true;
    }
    // Appending keeps the rules of earlier files in front, and that is what gives them priority in
    // FindRule.
    for (auto& rule : from->rules) to->rules.push_back(std::move(rule));
    // A counter's starting value is the first file's that gives one.
    to->counters.insert(from->counters.begin(), from->counters.end());
  }
  return true;
}

bool ResolveScenario(Scenario& scenario, std::string& error) {
  for (auto [app, section] :
       {std::pair{&scenario.master, "master"}, std::pair{&scenario.game, "game"}}) {
    // Made anew for each application, so "master" and "game" may use the same id, and "after"
    // cannot reach from one into the other.
    std::map<std::string, size_t> ids;
    for (size_t i = 0; i < app->rules.size(); ++i) {
      const std::string& id = app->rules[i].id;
      if (id.empty()) continue;
      // emplace does not replace an existing entry; a false `second` therefore means that the id
      // was already taken.
      if (!ids.emplace(id, i).second) {
        error = std::string(section) + ": the id \"" + id + "\" is given twice";
        return false;
      }
    }
    // A second pass is needed because a rule may wait for one that stands later in the list, as
    // when rule 0 comes after rule 1.
    for (size_t i = 0; i < app->rules.size(); ++i) {
      Rule& rule = app->rules[i];
      if (rule.after.empty()) continue;
      auto it = ids.find(rule.after);
      if (it == ids.end()) {
        error = std::string(section) + ": rule " + std::to_string(i) + " comes after \"" +
                rule.after + "\", which no rule is";
        return false;
      }
      // The index refers to the merged list, so rules must not be inserted or reordered
      // afterwards.
      rule.after_index = it->second;
    }
  }
  return true;
}

std::optional<Scenario> ParseScenarios(const std::vector<std::string>& texts, std::string& error) {
  Scenario all;
  for (const std::string& text : texts) {
    auto one = ParseScenarioFile(text, error);
    if (!one || !AppendScenario(all, std::move(*one), error)) return std::nullopt;
  }
  // Runs once all files are in, so a rule can wait for an id from any of them, earlier or later.
  if (!ResolveScenario(all, error)) return std::nullopt;
  return all;
}

}  // namespace testserver
