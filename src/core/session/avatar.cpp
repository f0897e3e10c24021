/*
 * Turns avatar references into pictures, either built in or fetched through the application's
 * picture loader. PhanLoaiAvatar picks the route; BuiltInAvatar and DownloadedAvatar make the
 * result. AvatarLoader keeps one request at a time, while SequentialAvatarDownloads works through
 * a list, starting each download after the previous one was delivered. A failed download falls
 * back to the default picture, but a missing built-in picture gives an empty optional, which
 * receivers must handle.
 */
#include "core/session/avatar.h"

#include "core/app_services.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace core {
namespace {

constexpr std::string_view kTag = "Avatar";

IPictureLoader* Loader() {
  IPictureLoader* loader = AppServices::Instance().picture_loader.get();
  if (!loader) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "no loader",
                      "no picture loader; web avatars show the default picture");
  }
  return loader;
}

}  // namespace

// "http" anywhere in the reference makes it a web picture; otherwise "5" becomes "Avatar/ava5".
AvatarSource PhanLoaiAvatar(std::string_view reference) {
  AvatarSource source;
  if (reference.empty()) {
    source.resource = kDefaultAvatar;
  } else if (reference.find("http") != std::string_view::npos) {
    source.web = true;
    source.url = reference;
  } else {
    source.resource = "Avatar/ava" + std::string(reference);
  }
  return source;
}

std::optional<AvatarPicture> BuiltInAvatar(std::string_view resource) {
  auto* world = platform::engine::World::CurrentOrNull();
  auto size = world ? world->resources().FindPictureSize(resource) : std::nullopt;
  if (!size) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, resource,
                      "no picture " + std::string(resource));
    return std::nullopt;
  }
  return AvatarPicture{std::string(resource), size, nullptr};
}

std::optional<AvatarPicture> DownloadedAvatar(std::optional<platform::services::Picture> picture) {
  // An 8 x 8 picture counts as a failed download.
  if (!picture || (picture->width == 8 && picture->height == 8))
    return BuiltInAvatar(kDefaultAvatar);
  AvatarPicture avatar;
  // The size is read before the next line moves the picture away.
  avatar.size = platform::engine::PictureSize{picture->width, picture->height};
  avatar.downloaded = std::make_shared<const platform::services::Picture>(std::move(*picture));
  return avatar;
}

void AvatarLoader::Show(std::string_view reference, Shown shown) {
  // Cancelled even for a built-in picture, so that a late download cannot replace the newer
  // choice.
  request_.Cancel();
  const AvatarSource source = PhanLoaiAvatar(reference);
  if (!source.web) {
    shown(BuiltInAvatar(source.resource));
    return;
  }
  IPictureLoader* loader = Loader();
  if (!loader) {
    shown(BuiltInAvatar(kDefaultAvatar));
    return;
  }
  request_ = loader->Load(source.url, [shown = std::move(shown)](auto picture) {
    shown(DownloadedAvatar(std::move(picture)));
  });
}

void SequentialAvatarDownloads::Start(std::vector<std::string> urls, Shown shown) {
  Cancel();
  urls_ = std::move(urls);
  shown_ = std::move(shown);
  DownloadNext();
}

void SequentialAvatarDownloads::Cancel() {
  request_.Cancel();
  urls_.clear();
  next_ = 0;
  shown_ = nullptr;
}

void SequentialAvatarDownloads::DownloadNext() {
  if (next_ >= urls_.size()) return;
  IPictureLoader* loader = Loader();
  if (!loader) {
    // Every row falls back to the default picture; nothing is waited for.
    while (next_ < urls_.size()) shown_(next_++, BuiltInAvatar(kDefaultAvatar));
    return;
  }
  request_ = loader->Load(urls_[next_], [this](auto picture) {
    // Advanced before the callback runs, so that the check after it can tell whether this run is
    // still current.
    const std::size_t index = next_++;
    // The callback may start a new run; keep ours alive while it runs.
    Shown shown = shown_;
    shown(index, DownloadedAvatar(std::move(picture)));
    // Cancel in the callback empties shown_. A new Start resets next_ to 0, so after index 2, with
    // its first download pending, 3 == 0 fails and the old run stops.
    if (shown_ && index + 1 == next_) DownloadNext();
  });
}

}  // namespace core
