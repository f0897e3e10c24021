/*
 * Keeps one version and text pair in memory and mirrors it to a JSON file. The constructor loads
 * the file once; Store updates memory first and then replaces the file, so readers get the new
 * pair even when the write fails. An empty path turns off all file access.
 */
#include "core/config/config_cache.h"

#include <nlohmann/json.hpp>

#include "core/app_context.h"
#include "core/app_services.h"
#include "platform/engine/log.h"
#include "platform/services/file_util.h"

namespace core {
namespace {

constexpr std::string_view kTag = "ConfigCache";

}  // namespace

ConfigCache::ConfigCache(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) return;
  platform::services::RemoveStaleTemporaries(file_);
  const auto content = platform::services::ReadWholeFile(file_);
  if (!content) return;
  // With exceptions off, broken JSON gives a discarded value that fails is_object(). That test
  // must come first, because value() throws on anything but an object.
  const auto json = nlohmann::json::parse(*content, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object() || !json.value("version", nlohmann::json()).is_string() ||
      !json.value("text", nlohmann::json()).is_string()) {
    platform::LogWarning(
        kTag, "the configuration cache " + file_.string() + " is unreadable; it is set aside");
    platform::services::SetAside(file_);
    return;
  }
  version_ = json["version"].get<std::string>();
  text_ = json["text"].get<std::string>();
}

ConfigCache& ConfigCache::Current() {
  if (const auto& cache = AppServices::Instance().config_cache) return *cache;
  return AppContext::Current().Get<ConfigCache>();
}

void ConfigCache::Store(std::string_view version, std::string_view text) {
  // Clear() on an empty cache also ends here, without a write.
  if (version == version_ && text == text_) return;
  version_ = std::string(version);
  text_ = std::string(text);
  if (file_.empty()) return;
  nlohmann::json json = {{"version", version_}, {"text", text_}};
  // The replace handler puts U+FFFD for invalid UTF-8, where the default one would throw; the text
  // in memory keeps its bytes.
  const std::string data = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (platform::services::EnsureFolder(file_.parent_path()) &&
      platform::services::WriteFileAtomically(file_, data)) {
    ++writes_;
  } else {
    platform::LogWarning(kTag, "the configuration could not be cached in " + file_.string());
  }
}

}  // namespace core
