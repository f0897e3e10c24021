#pragma once

// Loads pictures (and other assets) by http(s) URL on a worker thread, with a disk cache.
//
//   WebAssetLoader loader(queue, {.cache_folder = data / "webcache"});
//   WebLoadHandle h = loader.LoadPicture(url, {.use_cache = true, .cache_life_seconds = 3600},
//                                        [](const WebLoadResult& r) { ... });
//
// - Only http and https URLs are fetched (redirects too); anything else fails at once.
// - Downloads run one after another on the loader's worker thread through libcurl; the cache is
//   read and written there too. Completion is delivered on the main thread: the worker posts to
//   the MainThreadQueue and the callback runs inside its Drain().
// - libcurl is opened at the first download that reaches the network, not at construction, so a
//   run that downloads nothing never maps it. When it cannot be opened, every download fails
//   with the reason (logged once) and cache entries are still served.
// - The cache keeps each body under a hash of its URL with the time it was stored. With use_cache,
//   an entry younger than cache_life_seconds is served without the network; an older one is
//   fetched again. ClearCache() removes every entry.
// - A WebLoadHandle cancels its request when Cancel() is called or when it is destroyed; a
//   cancelled request never calls back, even when its result is already waiting in the queue.
//   Destroying the loader cancels everything it still has.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/crypto.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/web/picture.h"

namespace platform::services {

struct WebLoadOptions {
  bool use_cache = true;
  int64_t cache_life_seconds = 3600;
};

struct WebLoadResult {
  bool ok = false;
  std::string error;     // why it failed (refused URL, network, HTTP status, bad picture)
  long http_status = 0;  // 0 when served from the cache or never sent
  bool from_cache = false;
  Bytes bytes;                     // the body
  std::optional<Picture> picture;  // LoadPicture only
};

using WebLoadCallback = std::function<void(const WebLoadResult&)>;

class WebLoadHandle {
 public:
  WebLoadHandle() = default;
  ~WebLoadHandle() { Cancel(); }
  WebLoadHandle(WebLoadHandle&& other) noexcept = default;
  WebLoadHandle& operator=(WebLoadHandle&& other) noexcept {
    if (this != &other) {
      Cancel();
      state_ = std::move(other.state_);
    }
    return *this;
  }
  WebLoadHandle(const WebLoadHandle&) = delete;
  WebLoadHandle& operator=(const WebLoadHandle&) = delete;

  // Main thread. Stops the transfer if it runs and drops the callback. Harmless when done.
  void Cancel();
  // True until the callback has run or the request was cancelled.
  bool pending() const;

  struct State;
  explicit WebLoadHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

 private:
  std::shared_ptr<State> state_;
};

class WebAssetLoader {
 public:
  struct Options {
    std::filesystem::path cache_folder;  // empty: no disk cache
    size_t max_body_bytes = 16u << 20;
    std::chrono::milliseconds connect_timeout{10000};
    std::chrono::milliseconds transfer_timeout{30000};
    PictureLimits picture_limits;
    // The libcurl opened at the first download (a system name or a path); empty: libcurl.so.4.
    std::string http_library;
    // Seconds since the epoch; tests move it to age cache entries.
    std::function<int64_t()> now_seconds;
  };

  WebAssetLoader(MainThreadQueue& queue, Options options);
  ~WebAssetLoader();
  WebAssetLoader(const WebAssetLoader&) = delete;
  WebAssetLoader& operator=(const WebAssetLoader&) = delete;

  // Main thread. The callback runs on the main thread (from the queue's Drain), once, unless the
  // handle is cancelled or destroyed first.
  [[nodiscard]] WebLoadHandle LoadPicture(std::string url, WebLoadOptions options,
                                          WebLoadCallback done);
  [[nodiscard]] WebLoadHandle LoadBytes(std::string url, WebLoadOptions options,
                                        WebLoadCallback done);

  // Removes every cache entry (waits for an entry being written to finish).
  void ClearCache();

  // Blocks until the worker has nothing queued or running, or the timeout passes; true when idle.
  // For tests and shutdown; the frame loop never waits.
  bool WaitIdle(std::chrono::milliseconds timeout);

  // True for http:// and https:// URLs with a host (letter case of the scheme aside).
  static bool IsAllowedUrl(std::string_view url);

 private:
  struct Worker;
  WebLoadHandle Start(std::string url, WebLoadOptions options, bool picture, WebLoadCallback done);
  std::unique_ptr<Worker> worker_;
};

}  // namespace platform::services
