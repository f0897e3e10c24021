/*
 * Keeps text settings by key in the current AppContext and fills them from lines of the form
 * key=value. LoadFile passes a whole file to LoadText, which stores through Set, so a later line
 * or file replaces an earlier value of the same key. Find tells an absent key from an empty value.
 */
#include "core/config/client_settings.h"

#include <fstream>
#include <sstream>

#include "core/app_context.h"
#include "platform/engine/log.h"
#include "platform/services/text.h"

namespace core {
namespace {

constexpr std::string_view kTag = "ClientSettings";

}  // namespace

ClientSettings& ClientSettings::Instance() { return AppContext::Current().Get<ClientSettings>(); }

void ClientSettings::Set(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

std::optional<std::string> ClientSettings::Find(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// The fallback covers only an absent key; a key stored with an empty value gives the empty text.
std::string ClientSettings::Get(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string(fallback) : it->second;
}

int ClientSettings::LoadText(std::string_view text) {
  int read = 0;
  int line_number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline; without this case npos + 1 would wrap to 0 and the loop
    // would never end.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++line_number;
    line = platform::services::TrimWhitespace(line);
    if (line.empty() || line.front() == '#') continue;
    // Only the first equals sign splits, so "a = b=c" stores "b=c" under "a".
    const auto equals = line.find('=');
    const std::string_view key = equals == std::string_view::npos
                                     ? line
                                     : platform::services::TrimWhitespace(line.substr(0, equals));
    if (equals == std::string_view::npos || key.empty()) {
      // The line may hold a value, so only its number is logged.
      platform::LogWarning(kTag, "skipped malformed line " + std::to_string(line_number));
      continue;
    }
    Set(key, platform::services::TrimWhitespace(line.substr(equals + 1)));
    ++read;
  }
  return read;
}

bool ClientSettings::LoadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    platform::LogWarning(kTag, "cannot read " + path.string());
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // Skipped lines do not count as failure: the result only says whether the file could be opened.
  LoadText(buffer.str());
  return true;
}

}  // namespace core
