#include "platform/services/json_record.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace platform::services {

namespace {

// Ordered so that a repeated key, or binding in document order, behaves predictably.
using Json = nlohmann::ordered_json;

const Json& J(const void* p) { return *static_cast<const Json*>(p); }

}  // namespace

JsonNode::Kind JsonNode::kind() const {
  switch (J(value_).type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
      return Kind::kNull;
    case Json::value_t::boolean:
      return Kind::kBool;
    case Json::value_t::number_integer:
      return Kind::kInt;
    case Json::value_t::number_unsigned:
      // The parser stores every non-negative integer as unsigned; report those that fit as kInt.
      return J(value_).get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX) ? Kind::kInt
                                                                           : Kind::kUint;
    case Json::value_t::number_float:
      return Kind::kFloat;
    case Json::value_t::string:
      return Kind::kString;
    case Json::value_t::array:
    case Json::value_t::binary:
      return Kind::kArray;
    case Json::value_t::object:
      return Kind::kObject;
  }
  return Kind::kNull;
}

bool JsonNode::GetBool() const { return J(value_).get<bool>(); }

int64_t JsonNode::GetInt() const {
  const Json& j = J(value_);
  if (j.is_number_unsigned()) return static_cast<int64_t>(j.get<uint64_t>());
  return j.get<int64_t>();
}

uint64_t JsonNode::GetUint() const { return J(value_).get<uint64_t>(); }

double JsonNode::GetDouble() const {
  const Json& j = J(value_);
  if (j.is_number_unsigned()) return static_cast<double>(j.get<uint64_t>());
  if (j.is_number_integer()) return static_cast<double>(j.get<int64_t>());
  return j.get<double>();
}

std::string_view JsonNode::GetString() const { return J(value_).get_ref<const std::string&>(); }

std::string JsonNode::Dump() const {
  return J(value_).dump(-1, ' ', false, Json::error_handler_t::replace);
}

size_t JsonNode::size() const {
  const Json& j = J(value_);
  return j.is_array() || j.is_object() ? j.size() : 0;
}

JsonNode JsonNode::Element(size_t index) const { return JsonNode(&J(value_)[index]); }

std::string_view JsonNode::MemberKey(size_t index) const {
  return J(value_).get_ref<const Json::object_t&>().begin()[index].first;
}

JsonNode JsonNode::MemberValue(size_t index) const {
  return JsonNode(&J(value_).get_ref<const Json::object_t&>().begin()[index].second);
}

struct JsonDocument::Impl {
  Json root;
};

JsonDocument::JsonDocument(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonResult<JsonDocument> JsonDocument::Parse(std::string_view text) {
  auto impl = std::make_unique<Impl>();
  // The parser reports errors by exception; it stops here. Comments are not JSON and fail.
  try {
    impl->root = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    return JsonError{"$", e.what()};
  }
  return JsonDocument(std::move(impl));
}

JsonNode JsonDocument::root() const { return JsonNode(&impl_->root); }

void JsonWriter::Separate() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) text_ += ',';
    first_.back() = false;
  }
}

void JsonWriter::BeginObject() {
  Separate();
  text_ += '{';
  first_.push_back(true);
}

void JsonWriter::EndObject() {
  text_ += '}';
  first_.pop_back();
}

void JsonWriter::BeginArray() {
  Separate();
  text_ += '[';
  first_.push_back(true);
}

void JsonWriter::EndArray() {
  text_ += ']';
  first_.pop_back();
}

void JsonWriter::Key(std::string_view name) {
  String(name);
  text_ += ':';
  after_key_ = true;
}

void JsonWriter::Null() {
  Separate();
  text_ += "null";
}

void JsonWriter::Bool(bool value) {
  Separate();
  text_ += value ? "true" : "false";
}

void JsonWriter::Int(int64_t value) {
  Separate();
  text_ += std::to_string(value);
}

void JsonWriter::Uint(uint64_t value) {
  Separate();
  text_ += std::to_string(value);
}

namespace {

template <class F>
void AppendShortest(std::string& out, F value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, res.ptr);
}

}  // namespace

void JsonWriter::Double(double value) {
  Separate();
  AppendShortest(text_, value);
}

void JsonWriter::Float(float value) {
  Separate();
  AppendShortest(text_, value);
}

namespace {

// Length of the valid UTF-8 sequence at `i`, or 0 when the bytes there are not one.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  size_t len;
  uint32_t cp;
  if ((c & 0xE0) == 0xC0) {
    len = 2, cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3, cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4, cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

void JsonWriter::String(std::string_view value) {
  Separate();
  static constexpr char kHex[] = "0123456789abcdef";
  text_ += '"';
  for (size_t i = 0; i < value.size();) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (c >= 0x80) {
      // Invalid UTF-8 becomes U+FFFD rather than failing: the writer never fails.
      const size_t len = Utf8SequenceLength(value, i);
      if (len == 0) {
        text_ += "\\ufffd";
        ++i;
      } else {
        text_.append(value.substr(i, len));
        i += len;
      }
      continue;
    }
    switch (c) {
      case '"':
        text_ += "\\\"";
        break;
      case '\\':
        text_ += "\\\\";
        break;
      case '\n':
        text_ += "\\n";
        break;
      case '\r':
        text_ += "\\r";
        break;
      case '\t':
        text_ += "\\t";
        break;
      case '\b':
        text_ += "\\b";
        break;
      case '\f':
        text_ += "\\f";
        break;
      default:
        if (c < 0x20) {
          text_ += "\\u00";
          text_ += kHex[c >> 4];
          text_ += kHex[c & 0xF];
        } else {
          text_ += static_cast<char>(c);
        }
    }
    ++i;
  }
  text_ += '"';
}

namespace json_detail {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string_view KindName(JsonNode::Kind kind) {
  switch (kind) {
    case JsonNode::Kind::kNull:
      return "null";
    case JsonNode::Kind::kBool:
      return "a switch";
    case JsonNode::Kind::kInt:
    case JsonNode::Kind::kUint:
      return "an integer";
    case JsonNode::Kind::kFloat:
      return "a number";
    case JsonNode::Kind::kString:
      return "a text";
    case JsonNode::Kind::kArray:
      return "a list";
    case JsonNode::Kind::kObject:
      return "an object";
  }
  return "?";
}

}  // namespace json_detail

}  // namespace platform::services
