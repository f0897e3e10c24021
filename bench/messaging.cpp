// The messaging library's costs: encoding plus decoding a typical table, and a request/response
// round trip over TLS on loopback, against a bare TLS echo of the same number of bytes measured
// in the same run. RoundTripVsRawTls alternates rounds of both and prints `vs_raw_tls`, the ratio
// of their medians.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "bench_ratio.h"
#include "platform/messaging/certificate.h"
#include "platform/messaging/client_peer.h"
#include "platform/messaging/frame.h"
#include "platform/messaging/host.h"
#include "typical_table.h"

namespace msg = platform::messaging;

namespace {

using bench::TypicalTable;

void BM_EncodeDecodeTypicalTable(benchmark::State& state) {
  const msg::Frame frame = msg::EventData{200, TypicalTable()};
  std::vector<uint8_t> bytes;
  // One decoder serves all iterations. Each pass pushes exactly one frame and takes one out, so
  // nothing should pile up in it.
  msg::FrameDecoder decoder;
  msg::Frame out;
  std::string error;
  for (auto _ : state) {
    // Empties the vector but keeps its capacity, so later passes need not allocate it again.
    bytes.clear();
    msg::EncodeFrame(frame, bytes);
    decoder.Push(bytes);
    if (decoder.Next(out, error) != msg::FrameDecoder::Result::kFrame) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations());
  // The frame never changes, so the size left by the last pass holds for all of them. A byte
  // counts once, though it is both encoded and decoded.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_EncodeDecodeTypicalTable);

// Made on first use and then shared by the library host, the peer's pinned fingerprint and the raw
// echo server, so key generation happens once and both sides of the comparison use the same key.
const msg::CertificateAndKey& Cert() {
  static const msg::CertificateAndKey cert = [] {
    std::string error;
    return *msg::GenerateSelfSignedCertificate("bench", error);
  }();
  return cert;
}

// Sends the parameters straight back, so the response carries the same table as the request. The
// host pointer is filled in after construction, because Host itself needs the listener first.
struct EchoHost : msg::HostListener {
  msg::Host* host = nullptr;
  void OnOperationRequest(msg::PeerId peer, const msg::OperationRequest& r) override {
    host->SendResponse(peer, {r.operation_code, 0, "", r.parameters});
  }
};

// Waiting code watches these counters grow; the contents of the callbacks are not kept.
struct CountingListener : msg::PeerListener {
  int status_count = 0;
  int responses = 0;
  void OnStatusChanged(msg::StatusCode) override { ++status_count; }
  void OnOperationResponse(const msg::OperationResponse&) override { ++responses; }
  void OnEvent(const msg::EventData&) override {}
  void DebugReturn(msg::DebugLevel, std::string_view) override {}
};

// A host echoing every operation and a peer connected to it over TLS on loopback, both serviced
// by the calling thread.
class LibraryLink {
 public:
  LibraryLink()
      : host_(HostSettingsFor(Cert()), &echo_), peer_(&listener_, PeerSettingsFor(Cert())) {
    // Must be set before the host starts serving, as OnOperationRequest goes through this pointer.
    echo_.host = &host_;
    // A failed start leaves the object built but without a link, so callers have to check error()
    // before RoundTrip.
    if (!host_.Start(error_)) return;
    peer_.Connect("127.0.0.1:" + std::to_string(host_.port()), "QUIB");
    // The order is fixed by the short-circuit: wait for the first status change, ask for
    // encryption, then wait for a second status and for encryption to be available. Each wait has
    // its own five seconds.
    if (!PumpUntil([&] { return listener_.status_count >= 1; }) || !peer_.EstablishEncryption() ||
        !PumpUntil([&] { return peer_.IsEncryptionAvailable() && listener_.status_count >= 2; })) {
      error_ = "could not connect";
    }
  }
  ~LibraryLink() { peer_.Disconnect(); }

  // Empty when the link is up.
  const std::string& error() const { return error_; }

  // One operation out and its response delivered; false after five seconds without it.
  bool RoundTrip(const msg::ParameterTable& table) {
    // Taken before sending, so the wait is for one more response than there was: with 7 counted so
    // far, it ends at 8.
    const int before = listener_.responses;
    peer_.SendOperation(200, table, true, 0, false);
    return PumpUntil([&] { return listener_.responses > before; });
  }

 private:
  static msg::HostSettings HostSettingsFor(const msg::CertificateAndKey& cert) {
    msg::HostSettings hs;
    hs.certificate_pem = cert.certificate_pem;
    hs.private_key_pem = cert.private_key_pem;
    return hs;
  }
  static msg::PeerSettings PeerSettingsFor(const msg::CertificateAndKey& cert) {
    msg::PeerSettings ps;
    // The certificate is self-signed, with no issuer to check it against, so the peer gets its
    // fingerprint to compare.
    ps.trust.mode = msg::TrustSettings::Mode::kPinnedFingerprint;
    ps.trust.pinned_sha256 = *msg::CertificateFingerprint(cert.certificate_pem);
    return ps;
  }
  template <typename Done>
  bool PumpUntil(Done done) {
    // A steady clock, so a change of the system time cannot shorten or stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      // Both ends run on this one thread, so each turn has to service both or the exchange would
      // stall.
      peer_.Service();
      host_.Service();
      // A poller that gives its core back while nothing came, as a frame loop would.
      if (!done()) std::this_thread::yield();
    }
    // Asked again instead of assuming a timeout, since the last turn may have met the condition
    // just as the deadline passed.
    return done();
  }

  // The order of members matters: echo_ comes before host_ and listener_ before peer_, so each
  // listener exists before its user gets the pointer and outlives it on destruction.
  EchoHost echo_;
  msg::Host host_;
  CountingListener listener_;
  msg::ClientPeer peer_;
  std::string error_;
};

void BM_LibraryRoundTrip(benchmark::State& state) {
  LibraryLink link;
  if (!link.error().empty()) {
    state.SkipWithError(link.error().c_str());
    return;
  }
  const msg::ParameterTable table = TypicalTable();
  for (auto _ : state) {
    if (!link.RoundTrip(table)) {
      state.SkipWithError("no response");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
// Wall time, because a round trip includes waiting and yielding that CPU time would leave out.
BENCHMARK(BM_LibraryRoundTrip)->UseRealTime();

// A blocking TLS 1.3 echo on a thread: the floor for any round trip of these bytes.
struct RawTlsEcho {
  SSL_CTX* server_ctx = nullptr;
  SSL_CTX* client_ctx = nullptr;
  SSL* client = nullptr;
  int client_fd = -1;
  bool ok = false;

  RawTlsEcho() {
    server_ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_set_min_proto_version(server_ctx, TLS1_3_VERSION);
    BIO* cb = BIO_new_mem_buf(Cert().certificate_pem.data(), -1);
    X509* x = PEM_read_bio_X509(cb, nullptr, nullptr, nullptr);
    BIO* kb = BIO_new_mem_buf(Cert().private_key_pem.data(), -1);
    EVP_PKEY* k = PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr);
    SSL_CTX_use_certificate(server_ctx, x);
    SSL_CTX_use_PrivateKey(server_ctx, k);
    // The context holds its own references to the certificate and key, so the local ones can be
    // released.
    X509_free(x);
    EVP_PKEY_free(k);
    BIO_free(cb);
    BIO_free(kb);

    const int listen_fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in addr is zero, so the system picks a free one. Listening before the client
    // connects lets the connection queue until the thread accepts it.
    if (bind(listen_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(listen_fd, 1) != 0) {
      return;
    }
    socklen_t len = sizeof addr;
    // Writes the chosen port back into addr, which the client's connect below uses.
    getsockname(listen_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    // The server needs its own thread because both handshakes block, each waiting for the other.
    // It takes a single connection and ends by itself when SSL_read returns 0 or less, which
    // happens once the client closes.
    std::thread([this, listen_fd] {
      const int fd = accept(listen_fd, nullptr, nullptr);
      close(listen_fd);
      int one = 1;
      // Turns off the delay that gathers small writes, here and on the client, so the floor
      // measures the trip and not a timer.
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      SSL* s = SSL_new(server_ctx);
      SSL_set_fd(s, fd);
      if (SSL_accept(s) == 1) {
        char buf[16384];
        for (int n; (n = SSL_read(s, buf, sizeof buf)) > 0;) SSL_write(s, buf, n);
      }
      SSL_free(s);
      close(fd);
    }).detach();

    client_ctx = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_min_proto_version(client_ctx, TLS1_3_VERSION);
    client_fd = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(client_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (connect(client_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return;
    client = SSL_new(client_ctx);
    SSL_set_fd(client, client_fd);
    // Stays false on every earlier return, so callers test ok before RoundTrip, which uses client
    // unchecked.
    ok = SSL_connect(client) == 1;
  }
  // The bytes out and as many back.
  bool RoundTrip(const std::vector<uint8_t>& message, std::vector<uint8_t>& reply) {
    // The reply's size tells the loop below when the echo is complete.
    reply.resize(message.size());
    SSL_write(client, message.data(), static_cast<int>(message.size()));
    for (std::size_t got = 0; got < reply.size();) {
      // One read yields at most one TLS record, up to 16384 bytes, so a 20000-byte echo needs at
      // least two reads.
      const int n = SSL_read(client, reply.data() + got, static_cast<int>(reply.size() - got));
      if (n <= 0) return false;
      got += static_cast<std::size_t>(n);
    }
    return true;
  }
  // Copes with a half-built object: client may be null and client_fd -1, and SSL_CTX_free accepts
  // null. The socket is closed separately because SSL_free does not close a descriptor given
  // through SSL_set_fd.
  ~RawTlsEcho() {
    if (client) {
      SSL_shutdown(client);
      SSL_free(client);
    }
    if (client_fd >= 0) close(client_fd);
    SSL_CTX_free(client_ctx);
  }
};

// The same bytes the library sends for the request above.
std::vector<uint8_t> RequestBytes(const msg::ParameterTable& table) {
  std::vector<uint8_t> message;
  // Has to keep the operation code and table that LibraryLink::RoundTrip sends, or the two sides
  // would be compared on different sizes.
  msg::EncodeFrame(msg::OperationRequest{200, false, table}, message);
  return message;
}

void BM_RawTlsEchoRoundTrip(benchmark::State& state) {
  RawTlsEcho echo;
  if (!echo.ok) {
    state.SkipWithError("raw TLS echo did not start");
    return;
  }
  const std::vector<uint8_t> message = RequestBytes(TypicalTable());
  std::vector<uint8_t> reply;
  for (auto _ : state) {
    if (!echo.RoundTrip(message, reply)) {
      state.SkipWithError("echo read failed");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
// Half of the work is done on the echo thread, which the CPU time of this thread would miss, hence
// wall time.
BENCHMARK(BM_RawTlsEchoRoundTrip)->UseRealTime();

// A library round trip and a raw one, side by side in rounds (see bench_ratio.h).
void BM_RoundTripVsRawTls(benchmark::State& state) {
  LibraryLink link;
  if (!link.error().empty()) {
    state.SkipWithError(link.error().c_str());
    return;
  }
  RawTlsEcho raw;
  if (!raw.ok) {
    state.SkipWithError("raw TLS echo did not start");
    return;
  }
  const msg::ParameterTable table = TypicalTable();
  const std::vector<uint8_t> message = RequestBytes(table);
  std::vector<uint8_t> reply;
  // Collects failures from both lambdas. The |= still makes the call after an earlier failure, and
  // the error is reported once timing ends.
  bool failed = false;
  bench::PairTiming t;
  for (auto _ : state) {
    t = bench::TimeSideBySide([&] { failed |= !link.RoundTrip(table); },
                              [&] { failed |= !raw.RoundTrip(message, reply); }, 100, 11);
  }
  if (failed) state.SkipWithError("a round trip failed");
  state.counters["library_us"] = t.a_ns / 1e3;
  state.counters["raw_tls_us"] = t.b_ns / 1e3;
  state.counters["vs_raw_tls"] = t.ratio();
}
// One iteration is enough, since TimeSideBySide repeats the calls itself and t keeps only the last
// iteration's result.
BENCHMARK(BM_RoundTripVsRawTls)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
