#pragma once

// libcurl opened when the first download needs it, not linked into the program: it brings some
// twenty libraries of its own (TLS, Kerberos, LDAP, SSH, HTTP/2, compression...) that a run which
// never fetches an avatar or a file should not map. Only curl's header is used at build time.
//
//   std::string why;
//   const CurlCalls* curl = OpenCurl(kCurlLibrary, &why);
//   if (!curl) { /* the download fails with `why` */ }
//   CURL* easy = curl->easy_init();

#include <curl/curl.h>

#include <string>

namespace platform::services {

// The system name of the libcurl the web loader opens.
inline constexpr const char* kCurlLibrary = "libcurl.so.4";

// The curl calls the program makes, looked up by name in the opened library.
struct CurlCalls {
  CURL* (*easy_init)() = nullptr;
  void (*easy_cleanup)(CURL*) = nullptr;
  void (*easy_reset)(CURL*) = nullptr;
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easy_perform)(CURL*) = nullptr;
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
  const char* (*easy_strerror)(CURLcode) = nullptr;
};

// Opens `library` (once per name; it stays open for the life of the process), finds every call
// and runs curl's global initialisation once. Thread-safe. On failure returns nullptr, sets `why`
// (when given) and logs the reason once, so each download that needs it can fail with it.
const CurlCalls* OpenCurl(const std::string& library, std::string* why);

}  // namespace platform::services
