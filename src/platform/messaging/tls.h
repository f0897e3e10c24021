#pragma once

// TLS 1.3 over memory buffers: the connection moves bytes between the socket and the session, so
// one TCP connection can carry plaintext frames first and TLS after the upgrade (see connection.h).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;
typedef struct x509_st X509;

namespace platform::messaging {

// How a client decides to trust the server's certificate. A check that fails ends the handshake:
// there is no fallback to an unchecked connection.
struct TrustSettings {
  enum class Mode {
    kSystem,             // the system trust store, and the host name must match the certificate
    kPinnedCertificate,  // the server's certificate must equal `pinned_certificate_pem`
    kPinnedFingerprint,  // the SHA-256 of the server certificate (DER) must equal `pinned_sha256`
  };
  Mode mode = Mode::kSystem;
  std::string pinned_certificate_pem;
  // Hex, either case, with or without ':' separators.
  std::string pinned_sha256;
  // Name checked in kSystem mode; empty means the host the peer connects to.
  std::string server_name;
};

class TlsContext {
 public:
  static std::shared_ptr<TlsContext> CreateClient(const TrustSettings& trust, std::string& error);
  static std::shared_ptr<TlsContext> CreateServer(std::string_view certificate_pem,
                                                  std::string_view private_key_pem,
                                                  std::string& error);
  ~TlsContext();
  TlsContext(const TlsContext&) = delete;
  TlsContext& operator=(const TlsContext&) = delete;

  SSL_CTX* get() const { return ctx_; }
  bool is_client() const { return client_; }
  const TrustSettings& trust() const { return trust_; }
  X509* pinned_certificate() const { return pinned_; }
  const std::string& pinned_sha256_normalized() const { return pinned_sha256_; }

 private:
  TlsContext() = default;
  SSL_CTX* ctx_ = nullptr;
  bool client_ = false;
  TrustSettings trust_;
  X509* pinned_ = nullptr;
  std::string pinned_sha256_;
};

class TlsSession {
 public:
  enum class State { kHandshaking, kEstablished, kFailed, kClosed };

  // `host` is checked against the certificate in kSystem mode and sent as SNI when it is a name.
  TlsSession(std::shared_ptr<TlsContext> context, const std::string& host);
  ~TlsSession();
  TlsSession(const TlsSession&) = delete;
  TlsSession& operator=(const TlsSession&) = delete;

  // Encrypted bytes from the socket.
  void FeedInput(std::span<const uint8_t> bytes);
  // Advances the handshake and appends decrypted application data to `plaintext`.
  State Advance(std::vector<uint8_t>& plaintext);
  // Encrypts application data; only once established.
  bool Write(std::span<const uint8_t> plaintext);
  // Sends close_notify.
  void Shutdown();
  // Encrypted bytes to send to the socket.
  void TakeOutput(std::vector<uint8_t>& out);

  State state() const { return state_; }
  const std::string& error() const { return error_; }

 private:
  void SetFailed(const std::string& what);

  std::shared_ptr<TlsContext> context_;
  SSL* ssl_ = nullptr;
  State state_ = State::kHandshaking;
  std::string error_;
};

// "AB:CD:..." form of the SHA-256 of a certificate's DER encoding.
std::string Sha256FingerprintOf(X509* certificate);

}  // namespace platform::messaging
