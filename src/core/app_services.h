#pragma once

#include <memory>
#include <string_view>

namespace platform::services {
class Analytics;
class AndroidBridge;
class CredentialStore;
class DeviceInfo;
class PicturePicker;
class Preferences;
class PushMessaging;
class RemoteConfig;
class StorePurchases;
class SocialNetwork;
class UrlOpener;
class Vibration;
}  // namespace platform::services

namespace core {

class ConfigCache;
class PendingPurchases;
class IPictureLoader;
class IPackageSignatures;

// The platform services the client core works with, installed by the application at start-up
// (tests install their own: a preferences file in a temporary folder, recording fakes). Held on
// the AppContext; a service left empty is skipped where it is used, with a log line.
struct AppServices {
  std::shared_ptr<platform::services::Preferences> preferences;
  std::shared_ptr<IPictureLoader> picture_loader;  // avatars and other pictures by URL
  std::shared_ptr<platform::services::UrlOpener> url_opener;
  std::shared_ptr<platform::services::Analytics> analytics;
  std::shared_ptr<platform::services::SocialNetwork> social_network;
  std::shared_ptr<platform::services::AndroidBridge> android_bridge;
  // Signing certificates of installed apps; none on a desktop, which has no sibling app.
  std::shared_ptr<IPackageSignatures> package_signatures;
  // Secrets such as the remembered password ("Pass"); never the preferences.
  std::shared_ptr<platform::services::CredentialStore> credentials;
  // Start-up: push topics, the remote flags and the device's clock zone.
  std::shared_ptr<platform::services::PushMessaging> push;
  std::shared_ptr<platform::services::RemoteConfig> remote_config;
  std::shared_ptr<platform::services::DeviceInfo> device_info;
  // The client configuration's own cache file (none: kept in memory).
  std::shared_ptr<ConfigCache> config_cache;
  // The device's vibration (a table's turn notice).
  std::shared_ptr<platform::services::Vibration> vibration;
  // The device's picture picker (an avatar upload); the desktop's reads the file of the client
  // setting `picture_file`.
  std::shared_ptr<platform::services::PicturePicker> picture_picker;
  // The app store, and the store purchases the server has not credited yet (their own file).
  std::shared_ptr<platform::services::StorePurchases> store;
  std::shared_ptr<PendingPurchases> pending_purchases;

  static AppServices& Instance();

  // Opens a link with the URL opener; false (logged) when there is none or it refused.
  static bool OpenUrl(std::string_view url);
};

}  // namespace core
