#include "scenario.h"

#include <charconv>
#include <limits>

namespace testserver {
namespace {

using platform::messaging::ValueType;
using json = nlohmann::json;

template <class T>
std::optional<T> IntFrom(const json& j, std::string& error) {
  int64_t v = 0;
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

template <class T>
std::optional<T> FloatFrom(const json& j, std::string& error) {
  if (!j.is_number()) {
    error = "expected a number, got " + j.dump();
    return std::nullopt;
  }
  return j.get<T>();
}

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

std::optional<Value> ValueFromJson(const json& j, std::string& error) {
  if (!j.is_object() || j.size() != 1) {
    error = "a value is an object with one type key, like {\"i32\": 5}; got " + j.dump();
    return std::nullopt;
  }
  const auto first = j.begin();
  const std::string type = first.key();
  const json& v = first.value();
  auto wrap = [](auto opt) -> std::optional<Value> {
    if (!opt) return std::nullopt;
    return Value(std::move(*opt));
  };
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
    return wrap(ArrayFrom<std::vector<int32_t>>(v, error, [](const json& e, std::string& err) {
      return ArrayFrom<int32_t>(e, err, IntFrom<int32_t>);
    }));
  }
  if (type == "table") return wrap(TableFromJson(v, error));
  error = "unknown value type \"" + type + "\"";
  return std::nullopt;
}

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
    auto k = KeyFrom(key, error);
    if (!k) return std::nullopt;
    auto value = ValueFromJson(v, error);
    if (!value) {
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

std::string Substitute(std::string text, const std::map<std::string, std::string>& vars) {
  for (const auto& [name, value] : vars) {
    const std::string token = "${" + name + "}";
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size())) {
      text.replace(at, token.size(), value);
    }
  }
  return text;
}

namespace {

bool ParseRule(const json& j, Rule& rule, std::string& error) {
  if (!j.is_object()) {
    error = "a rule is an object";
    return false;
  }
  if (j.contains("match")) {
    const auto& m = j["match"];
    if (m.contains("operation")) {
      auto op = IntFrom<uint8_t>(m["operation"], error);
      if (!op) return false;
      rule.match.operation = *op;
    }
    if (m.contains("command")) {
      auto c = IntFrom<int32_t>(m["command"], error);
      if (!c) return false;
      rule.match.command = *c;
    }
    if (m.contains("encrypted")) {
      auto e = BoolFrom(m["encrypted"], error);
      if (!e) return false;
      rule.match.encrypted = *e;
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
          std::string check;
          if (!ValueFromJson(v, check)) {
            error = "match key " + key + ": " + check;
            return false;
          }
        }
        rule.match.params[*k] = v;
      }
    }
  }
  if (j.contains("times") && !(j["times"].is_string() && j["times"] == "always")) {
    auto n = IntFrom<int32_t>(j["times"], error);
    if (!n) return false;
    rule.times = *n;
  }
  if (j.contains("response")) {
    const auto& r = j["response"];
    ScriptedResponse resp;
    if (r.contains("operation")) {
      auto op = IntFrom<uint8_t>(r["operation"], error);
      if (!op) return false;
      resp.operation = *op;
    }
    if (r.contains("return_code")) {
      auto rc = IntFrom<int16_t>(r["return_code"], error);
      if (!rc) return false;
      resp.return_code = *rc;
    }
    if (r.contains("debug")) {
      auto d = StringFrom(r["debug"], error);
      if (!d) return false;
      resp.debug = *d;
    }
    if (r.contains("delay_ms")) {
      auto d = IntFrom<int32_t>(r["delay_ms"], error);
      if (!d) return false;
      resp.delay_ms = *d;
    }
    if (r.contains("params")) {
      auto t = TableFromJson(r["params"], error);
      if (!t) return false;
      resp.params = std::move(*t);
    }
    rule.response = std::move(resp);
  }
  if (j.contains("events")) {
    if (!j["events"].is_array()) {
      error = "events must be an array";
      return false;
    }
    for (const auto& e : j["events"]) {
      ScriptedEvent ev;
      if (e.contains("code")) {
        auto c = IntFrom<uint8_t>(e["code"], error);
        if (!c) return false;
        ev.code = *c;
      }
      if (e.contains("delay_ms")) {
        auto d = IntFrom<int32_t>(e["delay_ms"], error);
        if (!d) return false;
        ev.delay_ms = *d;
      }
      if (e.contains("params")) {
        auto t = TableFromJson(e["params"], error);
        if (!t) return false;
        ev.params = std::move(*t);
      }
      rule.events.push_back(std::move(ev));
    }
  }
  return true;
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
  }
  if (j.contains("rules")) {
    if (!j["rules"].is_array()) {
      error = "rules must be an array";
      return false;
    }
    int i = 0;
    for (const auto& r : j["rules"]) {
      Rule rule;
      if (!ParseRule(r, rule, error)) {
        error = "rule " + std::to_string(i) + ": " + error;
        return false;
      }
      app.rules.push_back(std::move(rule));
      ++i;
    }
  }
  return true;
}

// Plain JSON compared loosely; typed JSON exactly.
bool ParamMatches(const json& expected, const Value& actual) {
  if (expected.is_object()) {
    std::string error;
    auto v = ValueFromJson(expected, error);
    return v && *v == actual;
  }
  ParameterTable one;
  one.Set(0, actual);
  if (expected.is_boolean()) return actual.As<bool>() && *actual.As<bool>() == expected.get<bool>();
  if (expected.is_string()) {
    return actual.As<std::string>() && *actual.As<std::string>() == expected.get<std::string>();
  }
  if (expected.is_number_integer()) {
    auto n = one.Get<int64_t>(0);
    return n && *n == expected.get<int64_t>();
  }
  if (expected.is_number_float()) {
    auto d = one.Get<double>(0);
    return d && *d == expected.get<double>();
  }
  return expected.is_null() && actual.IsNull();
}

}  // namespace

std::optional<Scenario> ParseScenario(const std::string& text, std::string& error) {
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

bool Matches(const Match& match, const OperationRequest& request) {
  if (match.operation && *match.operation != request.operation_code) return false;
  if (match.encrypted && *match.encrypted != request.encrypted) return false;
  if (match.command && request.parameters.Get<int32_t>(0) != *match.command) return false;
  for (const auto& [key, expected] : match.params) {
    const Value* actual = request.parameters.Find(key);
    if (actual == nullptr || !ParamMatches(expected, *actual)) return false;
  }
  return true;
}

Rule* FindRule(Application& app, const OperationRequest& request, int* index) {
  for (std::size_t i = 0; i < app.rules.size(); ++i) {
    Rule& rule = app.rules[i];
    if (rule.times && rule.used >= *rule.times) continue;
    if (!Matches(rule.match, request)) continue;
    ++rule.used;
    if (index) *index = static_cast<int>(i);
    return &rule;
  }
  return nullptr;
}

}  // namespace testserver
