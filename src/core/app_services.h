#pragma once

#include <memory>

namespace platform::services {
class Preferences;
}

namespace core {

class IPictureLoader;

// The platform services the client core works with, installed by the application at start-up
// (tests install their own: a preferences file in a temporary folder, recording fakes). Held on
// the AppContext; a service left empty is skipped where it is used, with a log line.
struct AppServices {
  std::shared_ptr<platform::services::Preferences> preferences;
  std::shared_ptr<IPictureLoader> picture_loader;  // avatars and other pictures by URL

  static AppServices& Instance();
};

}  // namespace core
