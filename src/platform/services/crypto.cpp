/*
 * Wraps OpenSSL's one-shot digests, triple DES, AES-256-GCM and random generator, and codes hex
 * and Base64 by hand. The ciphers and the Base64 decoder return std::nullopt for input they
 * reject, so an empty result is a valid one. Both triple-DES directions share one routine, while
 * sealing draws its nonce from the random helper and opening reads it back from the front of the
 * sealed bytes. Cipher calls are chained through `ok`, so the first failure skips the rest, and
 * OpenSSL's error queue is cleared to keep old errors from showing up in later, unrelated calls.
 */
#include "platform/services/crypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "platform/engine/log.h"

namespace platform::services {

namespace {

constexpr std::string_view kTag = "crypto";
constexpr size_t kNonceSize = 12;
constexpr size_t kGcmTagSize = 16;

struct CipherCtxDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

// N must be the digest size of `md` (16 for MD5, 32 for SHA-256), because EVP_Digest writes the
// whole digest without knowing how large `out` is.
template <size_t N>
std::array<uint8_t, N> Digest(const EVP_MD* md, std::span<const uint8_t> data) {
  std::array<uint8_t, N> out{};
  unsigned int len = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) != 1 || len != N) {
    LogError(kTag, "digest failed");
    out.fill(0);
  }
  return out;
}

std::optional<Bytes> TripleDes(std::span<const uint8_t> key, std::span<const uint8_t> in,
                               bool encrypt) {
  // Two-key triple DES is three-key with K3 = K1.
  uint8_t key24[24];
  if (key.size() == 16) {
    std::copy(key.begin(), key.end(), key24);
    std::copy(key.begin(), key.begin() + 8, key24 + 16);
  } else if (key.size() == 24) {
    std::copy(key.begin(), key.end(), key24);
  } else {
    return std::nullopt;
  }
  // Padding always adds 1 to 8 bytes, so even an empty plaintext encrypts to one block of 8; an
  // empty ciphertext cannot come from encryption.
  if (!encrypt && (in.empty() || in.size() % 8 != 0)) {
    SecureWipe(key24);
    return std::nullopt;
  }
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  // One spare block holds the padding: 5 bytes in give room for 13 and a result of 8, and 16 bytes
  // in give 24. The final resize cuts to what was written.
  Bytes out(in.size() + 8);
  int len1 = 0;
  int len2 = 0;
  bool ok = ctx && EVP_CipherInit_ex(ctx.get(), EVP_des_ede3_ecb(), nullptr, key24, nullptr,
                                     encrypt ? 1 : 0) == 1;
  ok = ok && EVP_CipherUpdate(ctx.get(), out.data(), &len1, in.data(), static_cast<int>(in.size()));
  ok = ok && EVP_CipherFinal_ex(ctx.get(), out.data() + len1, &len2) == 1;
  // Done before `ok` is looked at, so the copy of the key leaves the stack on success and failure
  // alike.
  SecureWipe(key24);
  ERR_clear_error();  // a bad padding leaves an error queued; it is reported by the result
  if (!ok) return std::nullopt;
  out.resize(static_cast<size_t>(len1 + len2));
  return out;
}

}  // namespace

std::string ToHex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

std::array<uint8_t, 16> Md5(std::span<const uint8_t> data) { return Digest<16>(EVP_md5(), data); }

std::array<uint8_t, 32> Sha256(std::span<const uint8_t> data) {
  return Digest<32>(EVP_sha256(), data);
}

std::optional<Bytes> TripleDesEcbEncrypt(std::span<const uint8_t> key,
                                         std::span<const uint8_t> plaintext) {
  return TripleDes(key, plaintext, true);
}

std::optional<Bytes> TripleDesEcbDecrypt(std::span<const uint8_t> key,
                                         std::span<const uint8_t> ciphertext) {
  return TripleDes(key, ciphertext, false);
}

std::string Base64Encode(std::span<const uint8_t> data) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One or two bytes are left over. "M" (0x4D) gives sextets 19 and 16, so "TQ=="; "Ma" gives 19,
  // 22 and 4, so "TWE=".
  const size_t rest = data.size() - i;
  if (rest > 0) {
    uint32_t v = data[i] << 16;
    if (rest == 2) v |= data[i + 1] << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// Collects four sextets at a time in `quantum`. Empty or all-blank text decodes to an empty
// result, not to std::nullopt.
std::optional<Bytes> Base64Decode(std::string_view text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  uint32_t quantum = 0;
  int filled = 0;   // sextets in the current quantum
  int padding = 0;  // '=' seen
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '=') {
      // Padding only in the last two places of a quantum.
      if (filled < 2) return std::nullopt;
      ++padding;
      ++filled;
      if (filled == 4) {
        // With one "=" the quantum holds 18 bits, two bytes and 2 spare bits: "TWE=" gives 0x4D
        // and 0x61. With two it holds 12 bits, one byte and 4 spare bits.
        if (padding == 1) {
          out.push_back(static_cast<uint8_t>(quantum >> 10));
          out.push_back(static_cast<uint8_t>(quantum >> 2));
        } else {
          out.push_back(static_cast<uint8_t>(quantum >> 4));  // leftover low bits are ignored
        }
        filled = 0;
      }
      continue;
    }
    const int v = value(c);
    // `padding` is never reset, so a padded quantum must be the last: "TQ==TQ==" is rejected at
    // the second "T".
    if (v < 0 || padding > 0) return std::nullopt;  // bad character, or data after padding
    quantum = (filled == 0 ? 0 : quantum << 6) | static_cast<uint32_t>(v);
    if (++filled == 4) {
      out.push_back(static_cast<uint8_t>(quantum >> 16));
      out.push_back(static_cast<uint8_t>(quantum >> 8));
      out.push_back(static_cast<uint8_t>(quantum));
      filled = 0;
    }
  }
  if (filled != 0) return std::nullopt;
  return out;
}

bool SecureRandom(std::span<uint8_t> out) {
  if (out.empty()) return true;
  if (RAND_bytes(out.data(), static_cast<int>(out.size())) != 1) {
    LogError(kTag, "the secure random generator failed");
    ERR_clear_error();
    return false;
  }
  return true;
}

// A count of 0 also gives an empty result, so emptiness means failure only when bytes were asked
// for.
Bytes SecureRandomBytes(size_t count) {
  Bytes out(count);
  if (!SecureRandom(out)) return {};
  return out;
}

std::optional<Bytes> AesGcmSeal(std::span<const uint8_t> key, std::span<const uint8_t> plaintext,
                                std::span<const uint8_t> aad) {
  if (key.size() != kAesKeySize) return std::nullopt;
  Bytes out(kNonceSize + plaintext.size() + kGcmTagSize);
  // The nonce goes straight to the front of the output, where the key setup below reads it. It
  // must be fresh for each message: repeating one under the same key breaks GCM's protection.
  if (!SecureRandom(std::span(out.data(), kNonceSize))) return std::nullopt;
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  int len = 0;
  int fin = 0;
  bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1;
  ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1;
  ok = ok && EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), out.data()) == 1;
  if (ok && !aad.empty()) {
    // A null output pointer marks the data as `aad`, which has to be fed before the text.
    ok = EVP_EncryptUpdate(ctx.get(), nullptr, &len, aad.data(), static_cast<int>(aad.size())) == 1;
  }
  ok = ok && EVP_EncryptUpdate(ctx.get(), out.data() + kNonceSize, &len, plaintext.data(),
                               static_cast<int>(plaintext.size())) == 1;
  ok = ok && EVP_EncryptFinal_ex(ctx.get(), out.data() + kNonceSize + len, &fin) == 1;
  ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kGcmTagSize,
                                 out.data() + kNonceSize + plaintext.size()) == 1;
  if (!ok) {
    ERR_clear_error();
    LogError(kTag, "AES-GCM encryption failed");
    return std::nullopt;
  }
  return out;
}

std::optional<Bytes> AesGcmOpen(std::span<const uint8_t> key, std::span<const uint8_t> sealed,
                                std::span<const uint8_t> aad) {
  // Exactly 28 bytes is allowed: it is a sealed empty plaintext.
  if (key.size() != kAesKeySize || sealed.size() < kNonceSize + kGcmTagSize) return std::nullopt;
  const size_t text_size = sealed.size() - kNonceSize - kGcmTagSize;
  Bytes out(text_size);
  uint8_t tag[kGcmTagSize];
  std::copy(sealed.end() - kGcmTagSize, sealed.end(), tag);
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  int len = 0;
  int fin = 0;
  bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1;
  ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1;
  ok = ok && EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), sealed.data()) == 1;
  if (ok && !aad.empty()) {
    ok = EVP_DecryptUpdate(ctx.get(), nullptr, &len, aad.data(), static_cast<int>(aad.size())) == 1;
  }
  ok = ok && EVP_DecryptUpdate(ctx.get(), out.data(), &len, sealed.data() + kNonceSize,
                               static_cast<int>(text_size)) == 1;
  // The tag has to be set before EVP_DecryptFinal_ex, which compares it and fails on a mismatch.
  ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kGcmTagSize, tag) == 1;
  ok = ok && EVP_DecryptFinal_ex(ctx.get(), out.data() + len, &fin) == 1;
  ERR_clear_error();
  if (!ok) {
    // EVP_DecryptUpdate has already written plaintext before the tag was checked, so it is erased
    // and not handed out.
    SecureWipe(out);
    return std::nullopt;
  }
  return out;
}

void SecureWipe(std::span<uint8_t> bytes) {
  if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
}

// clear() alone would only set the length to 0 and leave the characters in memory, so they are
// overwritten first.
void SecureWipe(std::string& text) {
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

}  // namespace platform::services
