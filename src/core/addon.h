#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "platform/services/sdk/android_bridge.h"

namespace core {

// The signing certificates of installed apps, so that a session is handed only to the genuine
// sibling app and not to whatever app took its package name. Android reads them from the package
// manager; a desktop has no sibling apps and installs none.
class IPackageSignatures {
 public:
  virtual ~IPackageSignatures() = default;
  // SHA-256 fingerprints (hex) of the certificates that sign `package_name`; none when the
  // package is not installed.
  virtual std::optional<std::vector<std::string>> SigningCertificatesSha256(
      std::string_view package_name) = 0;
};

// The bridge to other apps of the device: hands the game-server session to the sibling app,
// launches apps by package name (with the sibling's store page as the fallback), and calls the
// app's messenger plug-in. Static and stateless.
class Addon {
 public:
  using LaunchResult = platform::services::LaunchResult;

  // Starts the sibling app (package: the text of "PackageGetIAP") with the session as the JSON
  // extra "arguments". The session goes only to a package signed with the certificate of the
  // client settings; when the app is missing, its signature does not match, no certificate is
  // configured or the platform has no sibling apps, nothing is handed over and the store page is
  // opened instead. kStartFailed when starting the found app failed.
  static LaunchResult PutExtraString(std::string_view game_server_address,
                                     std::string_view game_server_app_id,
                                     std::string_view login_token, KieuDangNhap kieu_dang_nhap,
                                     std::string_view device_id);
  // Starts the app, or opens the sibling's store page when it cannot be found.
  static LaunchResult LaunchApp(std::string_view package_name);
  // The plug-in's messenger call; false when there is no plug-in.
  static bool OpenMessenger(std::string_view page_id);

  // Whether `fingerprint` (hex, any case, colons allowed) equals one of `certificates`.
  static bool CertificateMatches(std::string_view fingerprint,
                                 const std::vector<std::string>& certificates);
};

}  // namespace core
