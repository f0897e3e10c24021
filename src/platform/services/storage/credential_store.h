#pragma once

// Named secrets (the remembered password is kept under "Pass"), never in the preferences.
//
// FileCredentialStore keeps every secret in one file sealed with AES-256-GCM; the 32-byte key is in
// a separate file. Both files, and a folder this creates for them, are readable only by the user
// (0600 / 0700); a file found with wider rights is narrowed and the fact logged. The key is made
// from the secure random generator the first time a secret is stored; nothing in the program holds
// a key. The key is read from its file for each operation and wiped from memory after use.
//
// A sealed file that does not open (damaged, or its key lost) is reported and set aside, and the
// store starts empty, so the player is asked for the password again rather than seeing a crash.
//
// MemoryCredentialStore is the same interface in memory, for tests. Main thread only.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::services {

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  virtual std::optional<std::string> Get(std::string_view name) = 0;
  // False when the secret could not be stored.
  virtual bool Set(std::string_view name, std::string_view secret) = 0;
  // Removing an absent name succeeds.
  virtual bool Delete(std::string_view name) = 0;
};

class FileCredentialStore : public CredentialStore {
 public:
  // Files "credentials.sealed" and "credentials.key" in `folder` (usually the user's data folder).
  explicit FileCredentialStore(std::filesystem::path folder);

  std::optional<std::string> Get(std::string_view name) override;
  bool Set(std::string_view name, std::string_view secret) override;
  bool Delete(std::string_view name) override;

  std::filesystem::path sealed_file() const { return folder_ / "credentials.sealed"; }
  std::filesystem::path key_file() const { return folder_ / "credentials.key"; }

 private:
  using Secrets = std::map<std::string, std::string, std::less<>>;
  // Reads and opens the sealed file; a missing file is an empty set.
  bool Load(Secrets& out);
  bool Store(const Secrets& secrets);

  std::filesystem::path folder_;
};

class MemoryCredentialStore : public CredentialStore {
 public:
  std::optional<std::string> Get(std::string_view name) override;
  bool Set(std::string_view name, std::string_view secret) override;
  bool Delete(std::string_view name) override;

  // Tests make the store refuse writes.
  bool fail_writes = false;

 private:
  std::map<std::string, std::string, std::less<>> secrets_;
};

}  // namespace platform::services
