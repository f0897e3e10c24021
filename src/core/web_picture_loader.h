#pragma once

#include "core/session/avatar.h"
#include "platform/services/web/web_asset_loader.h"

namespace core {

// The picture loader over the platform's web-asset loader: cache on, kept 3600 s. A failed
// download (refused URL, network, HTTP status, undecodable picture) reports no picture.
class WebPictureLoader : public IPictureLoader {
 public:
  explicit WebPictureLoader(platform::services::WebAssetLoader& loader) : loader_(loader) {}

  Request Load(const std::string& url, Done done) override;

 private:
  platform::services::WebAssetLoader& loader_;
};

}  // namespace core
