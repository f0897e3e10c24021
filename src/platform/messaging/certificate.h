#pragma once

// Self-signed certificates for hosts on a development machine (the test server), and the
// fingerprint clients pin.

#include <optional>
#include <string>
#include <string_view>

namespace platform::messaging {

struct CertificateAndKey {
  std::string certificate_pem;
  std::string private_key_pem;
};

// An EC P-256 key and a certificate for `common_name`, valid ten years, with subject alternative
// names localhost, 127.0.0.1 and ::1.
std::optional<CertificateAndKey> GenerateSelfSignedCertificate(const std::string& common_name,
                                                               std::string& error);

// "AB:CD:..." SHA-256 fingerprint of the first certificate in `certificate_pem`.
std::optional<std::string> CertificateFingerprint(const std::string& certificate_pem);

// Lower-case hex without separators, for comparing fingerprints written either way ("AB:CD",
// "abcd", "AB CD").
std::string NormalizeFingerprint(std::string_view fingerprint);

}  // namespace platform::messaging
