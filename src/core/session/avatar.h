#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/resources.h"
#include "platform/services/web/picture.h"

namespace core {

// An avatar as a screen shows it: a built-in picture resource, or a downloaded picture.
struct AvatarPicture {
  std::string resource;  // "Avatar/ava0" and the like; empty for a downloaded picture
  std::optional<platform::engine::PictureSize> size;
  std::shared_ptr<const platform::services::Picture> downloaded;

  bool built_in() const { return !resource.empty(); }
};

// Where an avatar reference points. A reference is a built-in avatar id (the resource
// "Avatar/ava" followed by the id), empty (the default "Avatar/ava0"), or the web address of an
// uploaded picture, recognised by containing "http".
struct AvatarSource {
  bool web = false;
  std::string resource;  // built-in: the resource name
  std::string url;       // web: the address
};
AvatarSource PhanLoaiAvatar(std::string_view reference);

inline constexpr std::string_view kDefaultAvatar = "Avatar/ava0";
inline constexpr std::int64_t kAvatarCacheLifeSeconds = 3600;

// The built-in picture of that name, when the resources know it (none otherwise).
std::optional<AvatarPicture> BuiltInAvatar(std::string_view resource);
// What a finished download shows: the picture, or the default avatar when the download failed or
// gave the 8 by 8 picture that stands for a failed download.
std::optional<AvatarPicture> DownloadedAvatar(std::optional<platform::services::Picture> picture);

// Downloads pictures by URL, with the cache on and a cache life of 3600 s; the application
// installs one over the web-asset loader, tests a fake. The callback runs on the main thread,
// once, with the picture or none when the download failed, unless the returned request was
// cancelled or destroyed first.
class IPictureLoader {
 public:
  class Request {
   public:
    Request() = default;
    explicit Request(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    ~Request() { Cancel(); }
    Request(Request&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Request& operator=(Request&& other) noexcept {
      if (this != &other) {
        Cancel();
        cancel_ = std::exchange(other.cancel_, nullptr);
      }
      return *this;
    }
    void Cancel() {
      if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }

   private:
    std::function<void()> cancel_;
  };
  using Done = std::function<void(std::optional<platform::services::Picture>)>;

  virtual ~IPictureLoader() = default;
  [[nodiscard]] virtual Request Load(const std::string& url, Done done) = 0;
};

// Shows one avatar reference: built-in pictures at once, web pictures when their download ends.
// A new Show cancels the download of the previous one, so a late picture never replaces a newer
// avatar. Destroying the loader cancels too.
class AvatarLoader {
 public:
  using Shown = std::function<void(const std::optional<AvatarPicture>&)>;
  void Show(std::string_view reference, Shown shown);
  void Cancel() { request_.Cancel(); }

 private:
  IPictureLoader::Request request_;
};

// Downloads a list's web avatars one after another in row order, never two at once; each
// finished download is reported with its index in the list before the next one starts.
class SequentialAvatarDownloads {
 public:
  using Shown = std::function<void(std::size_t index, const std::optional<AvatarPicture>&)>;
  // Replaces any run in progress.
  void Start(std::vector<std::string> urls, Shown shown);
  void Cancel();
  bool running() const { return next_ < urls_.size(); }

 private:
  void DownloadNext();

  std::vector<std::string> urls_;
  std::size_t next_ = 0;
  Shown shown_;
  IPictureLoader::Request request_;
};

}  // namespace core
