#pragma once

// The players-in-table popup ("Popup_DSNCCungBan"): one row ("ItemNCTrongBan") per player of
// the server's reply with name, id, level badge and avatar. Web avatars are queued and fetched
// one after another; a newer reply drops the older rows together with their queue, so no
// picture lands on a destroyed row.

#include <cstdint>
#include <string>
#include <vector>

#include "core/session/avatar.h"
#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"

namespace platform::ui {
class Label;
class Sprite;
class Texture;
}  // namespace platform::ui

namespace table {

class ItemNCCungBan : public platform::engine::Component {
 public:
  static constexpr std::string_view kTemplate = "ItemNCTrongBan";
  platform::engine::Ref<platform::ui::Label> lblUsernane;
  platform::engine::Ref<platform::ui::Texture> anhavarta;
  platform::engine::Ref<platform::ui::Sprite> sprPhuongTien;
  platform::engine::Ref<platform::ui::Label> lblUID;

  void SetContent(int32_t uid, const std::string& name, const std::string& avatar, int32_t level);
  // A finished queued download (none: the default avatar).
  void OnTaiAnhXong(const std::optional<core::AvatarPicture>& picture);

 private:
  core::AvatarLoader avatar_;
};

class PopUp_PlayersInBoard : public platform::engine::Component, public net::IPopUp_PlayersInBoard {
 public:
  static constexpr std::string_view kTemplate = "Popup_DSNCCungBan";
  platform::engine::Ref<platform::engine::Object> gridListNguoiChoi;
  std::vector<platform::engine::Ref<platform::engine::Object>> dsDongNguoiChoi;
  platform::engine::Ref<platform::engine::Object> ListNguoiChoi;
  int32_t viTriAnhDangTai = 0;
  std::vector<std::string> dsLinkAnh;
  std::vector<platform::engine::Ref<ItemNCCungBan>> dsDongChoAnh;

  // The reply to the players-in-table request (99).
  void SetContent(const platform::messaging::OperationResponse& r) override;
  void Close();

 private:
  void TaiAnhTiepTheo();
  core::SequentialAvatarDownloads downloads_;
};

void RegisterPlayersInBoardTemplates(platform::engine::Resources& resources);

}  // namespace table
