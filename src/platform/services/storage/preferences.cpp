#include "platform/services/storage/preferences.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/services/file_util.h"

namespace platform::services {

namespace {

constexpr std::string_view kTag = "preferences";
constexpr int kFormatVersion = 1;

// File form: {"version":1,"values":{"key":["s","text"],"n":["i",3],"f":["f","0.5"]}}. Floats are
// kept as their shortest text so they read back as the same float.
using Json = nlohmann::json;

std::string FloatText(float value) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : Preferences(std::move(file), Options{}) {}

Preferences::Preferences(std::filesystem::path file, Options options)
    : file_(std::move(file)), options_(std::move(options)) {
  Load();
}

void Preferences::Load() {
  RemoveStaleTemporaries(file_);
  auto text = ReadWholeFile(file_);
  if (!text) {
    load_state_ = LoadState::kNew;
    return;
  }
  bool ok = false;
  try {
    ok = Parse(*text);
  } catch (const Json::exception&) {
    ok = false;
  }
  if (ok) {
    load_state_ = LoadState::kLoaded;
    return;
  }
  values_.clear();
  load_state_ = LoadState::kDamaged;
  damaged_copy_ = SetAside(file_);
  LogError(kTag, "the preferences file " + file_.string() + " is damaged; it was moved to " +
                     (damaged_copy_ ? damaged_copy_->string() : std::string("(could not move)")) +
                     " and the preferences start empty");
}

bool Preferences::Parse(const std::string& text) {
  bool ok = false;
  Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_object() && doc.value("version", 0) == kFormatVersion && doc.contains("values") &&
      doc["values"].is_object()) {
    ok = true;
    for (const auto& [key, entry] : doc["values"].items()) {
      if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string()) {
        ok = false;
        break;
      }
      const std::string& type = entry[0].get_ref<const std::string&>();
      const Json& v = entry[1];
      if (type == "s" && v.is_string()) {
        values_[key] = v.get<std::string>();
      } else if (type == "i" && v.is_number_integer() &&
                 (v.is_number_unsigned()
                      ? v.get<uint64_t>() <= INT32_MAX
                      : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX)) {
        values_[key] = static_cast<int32_t>(v.get<int64_t>());
      } else if (type == "f" && v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        float f = 0;
        auto res = std::from_chars(s.data(), s.data() + s.size(), f);
        if (res.ec != std::errc() || res.ptr != s.data() + s.size()) {
          ok = false;
          break;
        }
        values_[key] = f;
      } else {
        ok = false;
        break;
      }
    }
  }
  return ok;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
  return std::string(fallback);
}

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* i = std::get_if<int32_t>(&it->second)) return *i;
  return fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* f = std::get_if<float>(&it->second)) return *f;
  return fallback;
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool Preferences::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
  return Changed();
}

bool Preferences::SetInt(std::string_view key, int32_t value) {
  values_.insert_or_assign(std::string(key), Value(value));
  return Changed();
}

bool Preferences::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), Value(value));
  return Changed();
}

bool Preferences::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return true;
  values_.erase(it);
  return Changed();
}

bool Preferences::DeleteAll() {
  values_.clear();
  return Changed();
}

bool Preferences::Changed() { return options_.write_through ? Save() : true; }

bool Preferences::Save() {
  Json values = Json::object();
  for (const auto& [key, value] : values_) {
    if (const auto* s = std::get_if<std::string>(&value)) {
      values[key] = Json::array({"s", *s});
    } else if (const auto* i = std::get_if<int32_t>(&value)) {
      values[key] = Json::array({"i", *i});
    } else {
      values[key] = Json::array({"f", FloatText(std::get<float>(value))});
    }
  }
  Json doc = {{"version", kFormatVersion}, {"values", std::move(values)}};
  if (file_.has_parent_path() && !EnsureFolder(file_.parent_path())) return false;
  AtomicWriteOptions write;
  write.mode = 0600;
  write.before_rename = options_.before_rename;
  // Invalid UTF-8 in a value is replaced rather than making the whole save fail.
  return WriteFileAtomically(file_, doc.dump(-1, ' ', false, Json::error_handler_t::replace),
                             write);
}

std::filesystem::path PreferencesFile(std::string_view app_name,
                                      const std::filesystem::path& configured_folder) {
  return UserDataFolder(app_name, configured_folder) / "preferences.json";
}

}  // namespace platform::services
