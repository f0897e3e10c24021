/*
 * Turns reply data into what the player lists can show: row counts, escaped names, rates, item
 * numbers and avatars. An avatar list works in two steps: Them draws a built-in picture at once or
 * queues a web one, then Start turns the queue into the running batch, and each finished picture
 * finds its texture by index. The URL and texture queues must therefore grow together and in the
 * same order.
 */
#include "lobby/social/social_util.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/tool_format.h"
#include "platform/engine/log.h"
#include "platform/ui/markup.h"

namespace lobby::social {
namespace {

constexpr std::string_view kTag = "social";

}  // namespace

std::size_t SoDong(std::string_view what, std::initializer_list<std::size_t> lengths) {
  // std::min over an empty list is undefined, so no arrays means no rows.
  if (lengths.size() == 0) return 0;
  const std::size_t shortest = std::min(lengths);
  if (shortest != std::max(lengths)) {
    platform::LogWarning(kTag, std::string(what) + ": arrays of unequal length; " +
                                   std::to_string(shortest) + " rows shown");
  }
  return shortest;
}

std::string TenNguoiChoi(std::string_view name, int n) {
  // Cut first, then escaped: the other way round the cut could split an escape and would count its
  // characters as part of the name.
  return platform::ui::EscapeMarkup(core::Tool_Format::Format_UserName(name, n));
}

std::string TiLeThang(double percent) {
  if (!std::isfinite(percent) || percent < 0) return "0%";
  // The cap keeps the conversion to an integer in range; 57.9 gives "57%".
  const double whole = std::floor(std::min(percent, 1e9));
  return std::to_string(static_cast<int64_t>(whole)) + "%";
}

std::optional<int32_t> SoVatPham(std::string_view sprite_name) {
  constexpr std::size_t kPrefix = 7;
  int32_t number = 0;
  if (sprite_name.size() > kPrefix) {
    const char* first = sprite_name.data() + kPrefix;
    const char* last = sprite_name.data() + sprite_name.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // The digits must reach the end of the name: "abcdefg12" gives 12, "abcdefg12x" gives none.
    if (error == std::errc() && end == last) return number;
  }
  platform::LogWarning(kTag, "player item sprite \"" + std::string(sprite_name) +
                                 "\" has no number after its seventh character; nothing sent");
  return std::nullopt;
}

void HienAnh(platform::ui::Texture* texture, const std::optional<core::AvatarPicture>& picture) {
  if (!texture) return;
  if (!picture) {
    texture->ClearPicture();
  } else if (picture->downloaded) {
    texture->SetPicture(picture->downloaded);
  } else if (picture->size) {
    texture->SetPicture(picture->resource, *picture->size);
  } else {
    texture->SetPicture(picture->resource);
  }
}

void AnhDanhSach::Them(platform::ui::Texture* texture, std::string_view reference) {
  const core::AvatarSource source = core::PhanLoaiAvatar(reference);
  if (!source.web) {
    HienAnh(texture, core::BuiltInAvatar(source.resource));
    return;
  }
  dsLinkAnh.push_back(source.url);
  dsChoTaiAnh.emplace_back(texture);
}

void AnhDanhSach::Start() {
  // The textures move before the downloads start, because the callback looks them up in dangTai_.
  dangTai_ = std::move(dsChoTaiAnh);
  dsChoTaiAnh.clear();
  std::vector<std::string> urls = std::move(dsLinkAnh);
  dsLinkAnh.clear();
  if (urls.empty()) {
    // A new list without web pictures must still stop the downloads of the old one.
    downloads_.Cancel();
    return;
  }
  downloads_.Start(std::move(urls), [this](std::size_t index, const auto& picture) {
    // A row destroyed meanwhile reads empty and is skipped.
    if (index < dangTai_.size()) HienAnh(dangTai_[index].get(), picture);
  });
}

void AnhDanhSach::Cancel() {
  downloads_.Cancel();
  dsLinkAnh.clear();
  dsChoTaiAnh.clear();
  dangTai_.clear();
}

}  // namespace lobby::social
