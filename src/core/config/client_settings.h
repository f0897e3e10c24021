#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The client's own settings: values that belong to the deployment rather than to the code (pass
// phrases, store links, certificates to trust). The application fills them at start-up from its
// settings file (assets/client.settings, then the one in the data folder, which overrides it);
// tests set what they need. Nothing in the program holds these values.
//
// File format: one "key = value" per line; blank lines and lines starting with '#' are ignored;
// white space around key and value is dropped.
class ClientSettings {
 public:
  // Pass phrase of Tool::Decrypt.
  static constexpr std::string_view kDecryptPassPhrase = "decrypt_pass_phrase";
  // Store page opened when the sibling app is missing (Addon).
  static constexpr std::string_view kSiblingStoreUrl = "sibling_store_url";
  // SHA-256 fingerprint (hex, colons and case ignored) of the certificate that signs the sibling
  // app; the session hand-off goes only to a package signed with it.
  static constexpr std::string_view kSiblingSigningCertSha256 = "sibling_signing_cert_sha256";

  // The instance of the current AppContext.
  static ClientSettings& Instance();

  void Set(std::string_view key, std::string_view value);
  std::optional<std::string> Find(std::string_view key) const;
  // The value, or `fallback` when the key is not set.
  std::string Get(std::string_view key, std::string_view fallback = {}) const;
  void Clear() { values_.clear(); }

  // Merges "key = value" lines into the settings (later lines win); returns the keys read.
  // Malformed lines are logged and skipped.
  int LoadText(std::string_view text);
  // LoadText of a file's contents; false (logged) when it cannot be read.
  bool LoadFile(const std::filesystem::path& path);

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace core
