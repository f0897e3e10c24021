/*
 * Builds a key and a self-signed certificate in memory with OpenSSL, returns both as PEM text, and
 * computes and normalizes fingerprints. Generation fills in the fields, adds the extensions and
 * signs last, because the signature covers all of them. The functions share no state.
 */
#include "platform/messaging/certificate.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cctype>
#include <memory>

#include "platform/messaging/tls.h"

namespace platform::messaging {
namespace {

struct Free {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
  void operator()(X509* p) const { X509_free(p); }
  void operator()(BIO* p) const { BIO_free(p); }
  void operator()(X509_EXTENSION* p) const { X509_EXTENSION_free(p); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

// The BIO keeps ownership of the bytes behind `data`; the returned string is a copy that outlives
// it.
std::string BioText(BIO* bio) {
  char* data = nullptr;
  const long n = BIO_get_mem_data(bio, &data);
  return std::string(data, static_cast<std::size_t>(n));
}

}  // namespace

std::optional<CertificateAndKey> GenerateSelfSignedCertificate(const std::string& common_name,
                                                               std::string& error) {
  Owned<EVP_PKEY> key(EVP_EC_gen("P-256"));
  Owned<X509> cert(X509_new());
  if (!key || !cert) {
    error = "cannot create a key";
    return std::nullopt;
  }
  // The version field counts from zero, so 2 means X.509 v3, which extensions require.
  X509_set_version(cert.get(), 2);
  unsigned char serial[16];
  RAND_bytes(serial, sizeof serial);
  // Clearing the top bit lets the serial's DER integer fit in 16 bytes, with no leading zero byte
  // to keep it positive.
  serial[0] &= 0x7f;
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
  BN_free(bn);
  // Starting a day in the past lets a peer whose clock is up to 24 hours behind accept the
  // certificate.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -24L * 3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3650L * 24 * 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(common_name.c_str()), -1, -1,
                             0);
  // Issuer equal to subject makes this self-issued. The name is copied, so the CN must be added
  // before.
  X509_set_issuer_name(cert.get(), name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1"},
                            std::pair{NID_basic_constraints, "critical,CA:FALSE"}}) {
    Owned<X509_EXTENSION> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
    // X509_add_ext stores a copy, so `ext` still frees its own object.
    if (!ext || X509_add_ext(cert.get(), ext.get(), -1) != 1) {
      error = "cannot add a certificate extension";
      return std::nullopt;
    }
  }
  // Returns the signature's size, or 0 on failure. Changing a field after this would invalidate
  // the signature.
  if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) {
    error = "cannot sign the certificate";
    return std::nullopt;
  }
  Owned<BIO> cert_bio(BIO_new(BIO_s_mem()));
  Owned<BIO> key_bio(BIO_new(BIO_s_mem()));
  if (PEM_write_bio_X509(cert_bio.get(), cert.get()) != 1 ||
      PEM_write_bio_PrivateKey(key_bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) !=
          1) {
    error = "cannot write the certificate";
    return std::nullopt;
  }
  return CertificateAndKey{BioText(cert_bio.get()), BioText(key_bio.get())};
}

std::optional<std::string> CertificateFingerprint(const std::string& certificate_pem) {
  // The BIO reads the string's memory in place, so `certificate_pem` must stay unchanged until
  // parsing ends.
  Owned<BIO> bio(BIO_new_mem_buf(certificate_pem.data(), static_cast<int>(certificate_pem.size())));
  if (!bio) return std::nullopt;
  Owned<X509> cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
  if (!cert) return std::nullopt;
  return Sha256FingerprintOf(cert.get());
}

// "AB:CD" becomes "abcd". Hex letters in a label survive too: "SHA256:" would leave "a256", so
// pass the digest alone.
std::string NormalizeFingerprint(std::string_view fingerprint) {
  std::string out;
  for (char c : fingerprint) {
    if (std::isxdigit(static_cast<unsigned char>(c))) {
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return out;
}

}  // namespace platform::messaging
