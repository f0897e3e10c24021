#pragma once

// Pieces shared by the lobby's player lists (friends, invitations, rankings, top players, mail):
// reading parallel reply arrays, other players' names made safe for label markup, the win-rate
// text, the player-item number, and the avatars of a list downloaded one at a time in row order.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/session/avatar.h"
#include "platform/engine/ref.h"
#include "platform/ui/sprite.h"

namespace lobby::social {

// The number of rows a reply's parallel arrays give: the shortest of them, with a log line when
// they differ (the server sends them with equal lengths).
std::size_t SoDong(std::string_view what, std::initializer_list<std::size_t> lengths);

// Another player's name cut to `n` characters and escaped, so it shows as written and cannot open
// or close colours in the label it goes into.
std::string TenNguoiChoi(std::string_view name, int n);

// The win rate rounded down to a whole number and "%"; a rate that is not a finite number or is
// negative shows "0%".
std::string TiLeThang(double percent);

// The number after the first seven characters of a player-item sprite's name, or none (logged).
std::optional<int32_t> SoVatPham(std::string_view sprite_name);

// Puts an avatar picture on a texture (nothing shown when there is none).
void HienAnh(platform::ui::Texture* texture, const std::optional<core::AvatarPicture>& picture);

// The avatars of one list: built-in pictures show at once, web pictures wait for their turn in
// row order, one download at a time. A failed download shows the default picture and the next row
// goes on. Start again (a newer list) or Cancel (a closed list) drops what is pending.
class AnhDanhSach {
 public:
  // Shows `reference` on `texture`, or queues its download.
  void Them(platform::ui::Texture* texture, std::string_view reference);
  // Begins the downloads queued since the last Start or Cancel.
  void Start();
  void Cancel();
  std::size_t cho() const { return dsLinkAnh.size(); }

 private:
  std::vector<std::string> dsLinkAnh;
  std::vector<platform::engine::Ref<platform::ui::Texture>> dsChoTaiAnh;
  std::vector<platform::engine::Ref<platform::ui::Texture>> dangTai_;
  core::SequentialAvatarDownloads downloads_;
};

}  // namespace lobby::social
