/*
 * Runs TLS 1.3 through OpenSSL with memory BIOs in place of a socket. A TlsContext holds the
 * certificates and trust rules, and a TlsSession keeps it alive while its handshake consults them.
 * Received bytes go in through FeedInput, Advance then drives the handshake and decrypts, and
 * TakeOutput drains whatever Advance, Write or Shutdown left to send. Advance treats failed and
 * closed as final states, and Write works only once the handshake is done.
 */
#include "platform/messaging/tls.h"

#include <arpa/inet.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cctype>

#include "platform/messaging/certificate.h"

namespace platform::messaging {
namespace {

// Empties this thread's OpenSSL error queue, oldest entry first, into one text joined by "; ". A
// second call in a row therefore finds nothing and returns the generic text.
std::string OpenSslErrors() {
  std::string out;
  while (unsigned long e = ERR_get_error()) {
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    if (!out.empty()) out += "; ";
    out += buf;
  }
  return out.empty() ? "unknown TLS error" : out;
}

// True only when the whole text is a numeric IPv4 or IPv6 address. The session uses this to choose
// between name and address matching, and to decide whether to send SNI.
bool IsIpLiteral(const std::string& host) {
  unsigned char buf[16];
  return inet_pton(AF_INET, host.c_str(), buf) == 1 || inet_pton(AF_INET6, host.c_str(), buf) == 1;
}

// Replaces the chain check for pinned trust: the leaf certificate must be the pinned one.
int VerifyPinned(X509_STORE_CTX* store, void* arg) {
  // A raw pointer registered by CreateClient. It stays valid because each session holds a
  // shared_ptr to the same context.
  const auto* context = static_cast<const TlsContext*>(arg);
  X509* leaf = X509_STORE_CTX_get0_cert(store);
  bool ok = false;
  if (leaf != nullptr) {
    if (context->trust().mode == TrustSettings::Mode::kPinnedCertificate) {
      // Compares the whole certificate, so a renewed one with the same key does not match the pin.
      ok = context->pinned_certificate() != nullptr &&
           X509_cmp(leaf, context->pinned_certificate()) == 0;
    } else {
      ok = NormalizeFingerprint(Sha256FingerprintOf(leaf)) == context->pinned_sha256_normalized();
    }
  }
  // Advance reads this code back through SSL_get_verify_result to report a rejected certificate
  // rather than a general handshake failure.
  if (!ok) X509_STORE_CTX_set_error(store, X509_V_ERR_CERT_REJECTED);
  return ok ? 1 : 0;
}

// Reads the first certificate in the text; the caller must free the result. The BIO reads `pem` in
// place, so the text only has to outlive this call.
X509* ReadCertificate(std::string_view pem) {
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  if (bio == nullptr) return nullptr;
  X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  return cert;
}

}  // namespace

// Returns an empty string for a null certificate or a failed digest. Otherwise the 32 bytes become
// 64 hex digits and 31 colons, 95 characters; a byte 0x3F is written "3F", high half first.
std::string Sha256FingerprintOf(X509* certificate) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (certificate == nullptr || X509_digest(certificate, EVP_sha256(), md, &len) != 1) return {};
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned int i = 0; i < len; ++i) {
    if (i > 0) out += ':';
    out += kHex[md[i] >> 4];
    out += kHex[md[i] & 0xf];
  }
  return out;
}

TlsContext::~TlsContext() {
  if (pinned_ != nullptr) X509_free(pinned_);
  if (ctx_ != nullptr) SSL_CTX_free(ctx_);
}

// On failure returns null with `error` set, and the shared_ptr releases whatever was built so far.
std::shared_ptr<TlsContext> TlsContext::CreateClient(const TrustSettings& trust,
                                                     std::string& error) {
  std::shared_ptr<TlsContext> context(new TlsContext());
  context->client_ = true;
  context->trust_ = trust;
  context->ctx_ = SSL_CTX_new(TLS_client_method());
  if (context->ctx_ == nullptr) {
    error = OpenSslErrors();
    return nullptr;
  }
  SSL_CTX_set_min_proto_version(context->ctx_, TLS1_3_VERSION);
  // With SSL_VERIFY_PEER a failed check aborts the client's handshake. The pinned modes keep this
  // flag and only replace how the check is made.
  SSL_CTX_set_verify(context->ctx_, SSL_VERIFY_PEER, nullptr);
  switch (trust.mode) {
    case TrustSettings::Mode::kSystem:
      if (SSL_CTX_set_default_verify_paths(context->ctx_) != 1) {
        error = "cannot load the system trust store: " + OpenSslErrors();
        return nullptr;
      }
      break;
    case TrustSettings::Mode::kPinnedCertificate:
      context->pinned_ = ReadCertificate(trust.pinned_certificate_pem);
      if (context->pinned_ == nullptr) {
        error = "the pinned certificate is not a PEM certificate";
        return nullptr;
      }
      SSL_CTX_set_cert_verify_callback(context->ctx_, VerifyPinned, context.get());
      break;
    case TrustSettings::Mode::kPinnedFingerprint:
      context->pinned_sha256_ = NormalizeFingerprint(trust.pinned_sha256);
      // 32 bytes are 64 hex digits. Checking the length here reports a malformed pin at setup
      // instead of as a rejected certificate on each connection.
      if (context->pinned_sha256_.size() != 64) {
        error = "the pinned SHA-256 fingerprint must have 32 bytes";
        return nullptr;
      }
      SSL_CTX_set_cert_verify_callback(context->ctx_, VerifyPinned, context.get());
      break;
  }
  return context;
}

// Leaves client_ false, which is what makes a TlsSession take the accepting side.
std::shared_ptr<TlsContext> TlsContext::CreateServer(std::string_view certificate_pem,
                                                     std::string_view private_key_pem,
                                                     std::string& error) {
  std::shared_ptr<TlsContext> context(new TlsContext());
  context->ctx_ = SSL_CTX_new(TLS_server_method());
  if (context->ctx_ == nullptr) {
    error = OpenSslErrors();
    return nullptr;
  }
  SSL_CTX_set_min_proto_version(context->ctx_, TLS1_3_VERSION);
  X509* cert = ReadCertificate(certificate_pem);
  if (cert == nullptr) {
    error = "the host certificate is not a PEM certificate";
    return nullptr;
  }
  // The SSL_CTX takes its own reference, so the local one is freed at once. The result is checked
  // further down, together with the key.
  const int used = SSL_CTX_use_certificate(context->ctx_, cert);
  X509_free(cert);
  BIO* bio = BIO_new_mem_buf(private_key_pem.data(), static_cast<int>(private_key_pem.size()));
  EVP_PKEY* key = bio ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr;
  if (bio != nullptr) BIO_free(bio);
  if (used != 1 || key == nullptr) {
    if (key != nullptr) EVP_PKEY_free(key);
    error = "cannot use the host certificate or key: " + OpenSslErrors();
    return nullptr;
  }
  const int key_used = SSL_CTX_use_PrivateKey(context->ctx_, key);
  EVP_PKEY_free(key);
  // The key is checked against the certificate loaded above, so the certificate has to be set
  // first.
  if (key_used != 1 || SSL_CTX_check_private_key(context->ctx_) != 1) {
    error = "the host key does not match its certificate: " + OpenSslErrors();
    return nullptr;
  }
  return context;
}

// Does not report failure by throwing: a session that cannot be set up starts in kFailed with
// error() filled in, and Advance then returns that state.
TlsSession::TlsSession(std::shared_ptr<TlsContext> context, const std::string& host)
    : context_(std::move(context)) {
  ssl_ = SSL_new(context_->get());
  if (ssl_ == nullptr) {
    SetFailed("cannot create a TLS session");
    return;
  }
  BIO* in = BIO_new(BIO_s_mem());
  BIO* out = BIO_new(BIO_s_mem());
  // Hands both BIOs over to ssl_, which frees them. `in` carries bytes from the network, `out`
  // bytes for it.
  SSL_set_bio(ssl_, in, out);
  if (context_->is_client()) {
    SSL_set_connect_state(ssl_);
    const std::string& name =
        context_->trust().server_name.empty() ? host : context_->trust().server_name;
    // SNI carries host names only, so an address is not sent.
    if (!IsIpLiteral(name)) SSL_set_tlsext_host_name(ssl_, name.c_str());
    // The pinned modes skip the name check, because the pin already identifies the certificate.
    if (context_->trust().mode == TrustSettings::Mode::kSystem) {
      // Without the name to match, any trusted certificate would pass: fail instead.
      X509_VERIFY_PARAM* param = SSL_get0_param(ssl_);
      const int set = IsIpLiteral(name) ? X509_VERIFY_PARAM_set1_ip_asc(param, name.c_str())
                                        : X509_VERIFY_PARAM_set1_host(param, name.c_str(), 0);
      if (set != 1) {
        SetFailed("cannot check the server certificate against \"" + name +
                  "\": " + OpenSslErrors());
        return;
      }
    }
  } else {
    SSL_set_accept_state(ssl_);
  }
}

// Also frees both BIOs. context_ is released after this body, so it outlives ssl_.
TlsSession::~TlsSession() {
  if (ssl_ != nullptr) SSL_free(ssl_);
}

void TlsSession::SetFailed(const std::string& what) {
  state_ = State::kFailed;
  error_ = what;
}

// Only queues the bytes; the handshake and decryption happen in the next Advance.
void TlsSession::FeedInput(std::span<const uint8_t> bytes) {
  if (ssl_ == nullptr || bytes.empty()) return;
  BIO_write(SSL_get_rbio(ssl_), bytes.data(), static_cast<int>(bytes.size()));
}

// Call TakeOutput afterwards whatever state is returned: a handshake still in progress may have
// produced bytes the other side is waiting for.
TlsSession::State TlsSession::Advance(std::vector<uint8_t>& plaintext) {
  if (state_ == State::kFailed || state_ == State::kClosed) return state_;
  // SSL_get_error also looks at the thread's error queue, so an error left by another session
  // could make a plain wait for input look like a failure.
  ERR_clear_error();
  if (state_ == State::kHandshaking) {
    const int r = SSL_do_handshake(ssl_);
    if (r == 1) {
      // Goes on to the read loop, since application data may have arrived along with the last
      // handshake bytes.
      state_ = State::kEstablished;
    } else {
      const int e = SSL_get_error(ssl_, r);
      // The input BIO has run dry before the handshake ended; the next FeedInput and Advance
      // continue it.
      if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) return state_;
      std::string why;
      const long verify = SSL_get_verify_result(ssl_);
      if (verify != X509_V_OK) {
        why = std::string("certificate rejected: ") + X509_verify_cert_error_string(verify);
      } else {
        why = "handshake failed: " + OpenSslErrors();
      }
      SetFailed(why);
      return state_;
    }
  }
  // 16 KiB is the largest plaintext of one TLS record, so one read can take a full record.
  uint8_t buf[16 * 1024];
  for (;;) {
    const int n = SSL_read(ssl_, buf, sizeof buf);
    if (n > 0) {
      plaintext.insert(plaintext.end(), buf, buf + n);
      // Nothing decrypted nor received left: spare the read that would only say so.
      if (SSL_pending(ssl_) == 0 && BIO_ctrl_pending(SSL_get_rbio(ssl_)) == 0) break;
      continue;
    }
    const int e = SSL_get_error(ssl_, n);
    if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) break;
    // The peer sent close_notify. Data decrypted before it is already in `plaintext` and still
    // counts.
    if (e == SSL_ERROR_ZERO_RETURN) {
      state_ = State::kClosed;
      break;
    }
    SetFailed("TLS read failed: " + OpenSslErrors());
    break;
  }
  return state_;
}

// The encrypted records collect in the output BIO until TakeOutput. Empty input returns true and
// writes nothing.
bool TlsSession::Write(std::span<const uint8_t> plaintext) {
  if (state_ != State::kEstablished) return false;
  std::size_t done = 0;
  while (done < plaintext.size()) {
    const int n =
        SSL_write(ssl_, plaintext.data() + done, static_cast<int>(plaintext.size() - done));
    // The memory BIO grows as needed, so there is no wait for room to retry: any result without
    // progress fails the session.
    if (n <= 0) {
      SetFailed("TLS write failed: " + OpenSslErrors());
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Only queues the close_notify, so TakeOutput must follow for it to reach the peer. state_ does
// not change.
void TlsSession::Shutdown() {
  if (ssl_ != nullptr && state_ == State::kEstablished) SSL_shutdown(ssl_);
}

void TlsSession::TakeOutput(std::vector<uint8_t>& out) {
  if (ssl_ == nullptr) return;
  BIO* wbio = SSL_get_wbio(ssl_);
  const std::size_t pending = BIO_ctrl_pending(wbio);
  if (pending == 0) return;
  const std::size_t start = out.size();
  // Appends after what the caller already has, then trims to the bytes really read: with 10 bytes
  // in `out` and 50 pending it grows to 60 and reads at offset 10.
  out.resize(start + pending);
  const int n = BIO_read(wbio, out.data() + start, static_cast<int>(pending));
  out.resize(start + (n > 0 ? static_cast<std::size_t>(n) : 0));
}

}  // namespace platform::messaging
