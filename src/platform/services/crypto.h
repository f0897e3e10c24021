#pragma once

// Crypto helpers over OpenSSL: digests, the legacy triple-DES text cipher, Base64, AES-256-GCM for
// the credential store and secure random bytes. No key lives in the program: callers pass theirs,
// read from settings or from the key file.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::services {

using Bytes = std::vector<uint8_t>;

inline std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string BytesToString(std::span<const uint8_t> bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
std::string ToHex(std::span<const uint8_t> bytes);  // lower case

std::array<uint8_t, 16> Md5(std::span<const uint8_t> data);
std::array<uint8_t, 32> Sha256(std::span<const uint8_t> data);

// Triple DES, electronic codebook, PKCS#7 padding. `key` is 16 bytes (two-key form: the first 8
// bytes are the first and third DES key, the last 8 the second) or 24 bytes (three keys). A key of
// another size gives std::nullopt; so does a ciphertext whose length is not whole blocks or whose
// padding is invalid.
std::optional<Bytes> TripleDesEcbEncrypt(std::span<const uint8_t> key,
                                         std::span<const uint8_t> plaintext);
std::optional<Bytes> TripleDesEcbDecrypt(std::span<const uint8_t> key,
                                         std::span<const uint8_t> ciphertext);

// Standard Base64 with "=" padding. Decoding skips ASCII white space and rejects anything else
// outside the alphabet, misplaced padding and a length that is not whole quanta.
std::string Base64Encode(std::span<const uint8_t> data);
std::optional<Bytes> Base64Decode(std::string_view text);

// Bytes from the operating system's secure generator; false (and an error log) if it fails.
bool SecureRandom(std::span<uint8_t> out);
Bytes SecureRandomBytes(size_t count);  // empty on failure

// AES-256-GCM. The sealed form is nonce (12 random bytes) || ciphertext || tag (16 bytes); `aad`
// is authenticated but not stored. Open gives std::nullopt on any tampering or a wrong key.
constexpr size_t kAesKeySize = 32;
std::optional<Bytes> AesGcmSeal(std::span<const uint8_t> key, std::span<const uint8_t> plaintext,
                                std::span<const uint8_t> aad = {});
std::optional<Bytes> AesGcmOpen(std::span<const uint8_t> key, std::span<const uint8_t> sealed,
                                std::span<const uint8_t> aad = {});

// Overwrites memory that held a secret, in a way the compiler keeps.
void SecureWipe(std::span<uint8_t> bytes);
void SecureWipe(std::string& text);

}  // namespace platform::services
