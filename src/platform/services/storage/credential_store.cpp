#include "platform/services/storage/credential_store.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/services/crypto.h"
#include "platform/services/file_util.h"

namespace platform::services {

namespace {

constexpr std::string_view kTag = "credentials";
// Binds the sealed file to its purpose and format.
constexpr std::string_view kAad = "casino-credentials/1";

using Json = nlohmann::json;

// Narrows a file to the user's rights when it is wider; false when it cannot be made private.
bool MakePrivate(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return false;
  if ((st.st_mode & 077) != 0) {
    LogWarning(kTag,
               file.filename().string() + " was readable by others; narrowing it to the user");
    if (::chmod(file.c_str(), 0600) != 0) return false;
  }
  return IsPrivateToUser(file);
}

// The key, wiped when this goes out of scope.
struct Key {
  Bytes bytes;
  ~Key() { SecureWipe(bytes); }
};

bool ReadKey(const std::filesystem::path& file, Key& key) {
  auto text = ReadWholeFile(file);
  if (!text) return false;
  if (!MakePrivate(file)) {
    LogError(kTag, "the key file cannot be made private to the user; it is not used");
    SecureWipe(*text);
    return false;
  }
  key.bytes.assign(text->begin(), text->end());
  SecureWipe(*text);
  if (key.bytes.size() != kAesKeySize) {
    LogError(kTag, "the key file has the wrong size");
    return false;
  }
  return true;
}

bool CreateKey(const std::filesystem::path& file, Key& key) {
  key.bytes = SecureRandomBytes(kAesKeySize);
  if (key.bytes.size() != kAesKeySize) return false;
  AtomicWriteOptions options;
  options.mode = 0600;
  return WriteFileAtomically(file, BytesToString(key.bytes), options);
}

}  // namespace

FileCredentialStore::FileCredentialStore(std::filesystem::path folder)
    : folder_(std::move(folder)) {
  RemoveStaleTemporaries(sealed_file());
  RemoveStaleTemporaries(key_file());
}

bool FileCredentialStore::Load(Secrets& out) {
  out.clear();
  std::error_code ec;
  if (!std::filesystem::exists(sealed_file(), ec)) return true;
  bool ok = false;
  Key key;
  if (ReadKey(key_file(), key)) {
    auto sealed = ReadWholeFile(sealed_file());
    MakePrivate(sealed_file());
    if (sealed) {
      auto plain = AesGcmOpen(key.bytes, AsBytes(*sealed), AsBytes(kAad));
      if (plain) {
        try {
          Json doc = Json::parse(plain->begin(), plain->end());
          for (const auto& [name, value] : doc.items()) out[name] = value.get<std::string>();
          ok = doc.is_object();
        } catch (const Json::exception&) {
          ok = false;
        }
        SecureWipe(*plain);
      }
    }
  }
  if (!ok) {
    for (auto& [name, value] : out) SecureWipe(value);
    out.clear();
    auto aside = SetAside(sealed_file());
    LogError(kTag, "the sealed credentials could not be opened; they were set aside" +
                       (aside ? " as " + aside->filename().string() : std::string()) +
                       " and the store starts empty");
  }
  return ok;
}

bool FileCredentialStore::Store(const Secrets& secrets) {
  if (!EnsureFolder(folder_)) return false;
  Key key;
  std::error_code ec;
  if (std::filesystem::exists(key_file(), ec)) {
    if (!ReadKey(key_file(), key)) return false;
  } else if (!CreateKey(key_file(), key)) {
    LogError(kTag, "cannot create the key file");
    return false;
  }
  Json doc = Json::object();
  for (const auto& [name, value] : secrets) doc[name] = value;
  std::string plain = doc.dump(-1, ' ', false, Json::error_handler_t::replace);
  doc = Json();
  auto sealed = AesGcmSeal(key.bytes, AsBytes(plain), AsBytes(kAad));
  SecureWipe(plain);
  if (!sealed) return false;
  AtomicWriteOptions options;
  options.mode = 0600;
  return WriteFileAtomically(sealed_file(), BytesToString(*sealed), options);
}

std::optional<std::string> FileCredentialStore::Get(std::string_view name) {
  Secrets secrets;
  Load(secrets);
  std::optional<std::string> result;
  auto it = secrets.find(name);
  if (it != secrets.end()) result = it->second;
  for (auto& [n, value] : secrets) SecureWipe(value);
  return result;
}

bool FileCredentialStore::Set(std::string_view name, std::string_view secret) {
  Secrets secrets;
  Load(secrets);
  secrets.insert_or_assign(std::string(name), std::string(secret));
  bool ok = Store(secrets);
  for (auto& [n, value] : secrets) SecureWipe(value);
  return ok;
}

bool FileCredentialStore::Delete(std::string_view name) {
  Secrets secrets;
  Load(secrets);
  auto it = secrets.find(name);
  if (it == secrets.end()) return true;
  SecureWipe(it->second);
  secrets.erase(it);
  bool ok = Store(secrets);
  for (auto& [n, value] : secrets) SecureWipe(value);
  return ok;
}

std::optional<std::string> MemoryCredentialStore::Get(std::string_view name) {
  auto it = secrets_.find(name);
  if (it == secrets_.end()) return std::nullopt;
  return it->second;
}

bool MemoryCredentialStore::Set(std::string_view name, std::string_view secret) {
  if (fail_writes) return false;
  secrets_.insert_or_assign(std::string(name), std::string(secret));
  return true;
}

bool MemoryCredentialStore::Delete(std::string_view name) {
  if (fail_writes) return false;
  auto it = secrets_.find(name);
  if (it != secrets_.end()) secrets_.erase(it);
  return true;
}

}  // namespace platform::services
