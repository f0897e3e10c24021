/*
 * Starts other apps of the device through the Android bridge and falls back to the sibling's store
 * page when the target is not found. Handing over a session passes a chain of checks first: a
 * bridge must exist, a certificate must be configured, and the installed package must be signed
 * with it. Only after that is the login token written into the intent's JSON. Services and
 * settings are looked up again on each call, so no state is kept here between calls.
 */
#include "core/addon.h"

#include "core/app_services.h"
#include "core/config/client_settings.h"
#include "core/result_records.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/messaging/certificate.h"
#include "platform/services/json_record.h"

namespace core {
namespace {

constexpr std::string_view kTag = "Addon";

// The pointer is borrowed from AppServices, which keeps ownership; it is null on a platform
// without a bridge, so callers test it before use.
platform::services::AndroidBridge* Bridge() {
  auto* bridge = AppServices::Instance().android_bridge.get();
  if (!bridge) platform::LogWarning(kTag, "no bridge to other apps on this platform");
  return bridge;
}

// An absent address and an empty one are treated alike. Whether the link opened is not reported
// back, so the caller's own result stands either way.
void OpenStorePage() {
  const auto url = ClientSettings::Instance().Find(ClientSettings::kSiblingStoreUrl);
  if (!url || url->empty()) {
    platform::LogWarning(kTag, "no store page of the sibling app configured");
    return;
  }
  AppServices::OpenUrl(*url);
}

// True when the package is installed and signed by the configured certificate; says why not.
bool IsGenuineSibling(std::string_view package_name) {
  const auto expected = ClientSettings::Instance().Find(ClientSettings::kSiblingSigningCertSha256);
  if (!expected || platform::messaging::NormalizeFingerprint(*expected).empty()) {
    platform::LogWarning(kTag,
                         "no signing certificate of the sibling app configured; the "
                         "session is not handed over");
    return false;
  }
  auto* signatures = AppServices::Instance().package_signatures.get();
  if (!signatures) {
    platform::LogInfo(kTag, "no sibling app on this platform; the session is not handed over");
    return false;
  }
  // No value means the package is not installed. An empty list is different: it passes this test
  // and then fails in CertificateMatches, since there is nothing to compare.
  const auto certificates = signatures->SigningCertificatesSha256(package_name);
  if (!certificates) {
    platform::LogInfo(kTag, "the sibling app " + std::string(package_name) + " is not installed");
    return false;
  }
  if (!Addon::CertificateMatches(*expected, *certificates)) {
    platform::LogWarning(kTag, "the app installed as " + std::string(package_name) +
                                   " is not signed by the sibling's certificate; the session is "
                                   "not handed over");
    return false;
  }
  return true;
}

}  // namespace

// Both sides are normalized before comparing, and one matching certificate is enough. The required
// length is 32 bytes at two hex digits each, 64 in all; it also keeps a blank fingerprint from
// equalling a blank list entry.
bool Addon::CertificateMatches(std::string_view fingerprint,
                               const std::vector<std::string>& certificates) {
  const std::string wanted = platform::messaging::NormalizeFingerprint(fingerprint);
  if (wanted.size() != 64) return false;  // a SHA-256 fingerprint
  for (const auto& certificate : certificates) {
    if (platform::messaging::NormalizeFingerprint(certificate) == wanted) return true;
  }
  return false;
}

Addon::LaunchResult Addon::PutExtraString(std::string_view game_server_address,
                                          std::string_view game_server_app_id,
                                          std::string_view login_token, KieuDangNhap kieu_dang_nhap,
                                          std::string_view device_id) {
  const std::string package = platform::ui::Localize("PackageGetIAP");
  auto* bridge = Bridge();
  // The genuineness check must come before the token is put into the extra. Its failure is also
  // reported as kNotInstalled, so the caller cannot tell a wrong signature from a missing app.
  if (!bridge || !IsGenuineSibling(package)) {
    OpenStorePage();
    return LaunchResult::kNotInstalled;
  }
  ExtraIntentString extra;
  extra.GameServerAddress = std::string(game_server_address);
  extra.GameServerAppId = std::string(game_server_app_id);
  extra.LoginToken = std::string(login_token);
  extra.kieuDangNhap = kieu_dang_nhap;
  extra.Devicesid = std::string(device_id);
  // The text holds the session token: it goes to the intent and to no log.
  const LaunchResult result = bridge->LaunchApp(
      package, platform::services::IntentExtra{"arguments", platform::services::WriteJson(extra)});
  // A start failure is returned without opening the store page, because the app is there.
  if (result == LaunchResult::kNotInstalled) OpenStorePage();
  return result;
}

// No session travels with this launch, so the signature is not checked. A missing bridge counts as
// kNotInstalled and takes the same store page fallback.
Addon::LaunchResult Addon::LaunchApp(std::string_view package_name) {
  auto* bridge = Bridge();
  const LaunchResult result =
      bridge ? bridge->LaunchApp(package_name) : LaunchResult::kNotInstalled;
  if (result == LaunchResult::kNotInstalled) OpenStorePage();
  return result;
}

bool Addon::OpenMessenger(std::string_view page_id) {
  auto* bridge = Bridge();
  return bridge && bridge->OpenMessenger(page_id);
}

}  // namespace core
