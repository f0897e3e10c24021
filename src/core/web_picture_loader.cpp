/*
 * Starts a download through the platform's web loader, passes its result on as an optional
 * picture, and returns a request whose action cancels the load through the shared handle.
 */
#include "core/web_picture_loader.h"

#include "platform/engine/log.h"

namespace core {

IPictureLoader::Request WebPictureLoader::Load(const std::string& url, Done done) {
  auto handle = std::make_shared<platform::services::WebLoadHandle>(loader_.LoadPicture(
      url, {.use_cache = true, .cache_life_seconds = kAvatarCacheLifeSeconds},
      [done = std::move(done)](const platform::services::WebLoadResult& result) {
        if (!result.ok) platform::LogInfo("Avatar", "download failed: " + result.error);
        done(result.ok ? result.picture : std::nullopt);
      }));
  return Request([handle] { handle->Cancel(); });
}

}  // namespace core
