#pragma once

// One winner row of the shared lottery played beside the Poker table: the winner's name and
// avatar, the prize, the time of the win and the five cards of the winning hand. Nothing in the
// client builds a winners list yet; the row is ready for one (template "ItemXoSoChungPoker").

#include <array>
#include <cstdint>
#include <string>

#include "core/session/avatar.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform::ui {
class Label;
class Sprite;
class Texture;
}  // namespace platform::ui

namespace games::poker {

class ItemXoSoChungPoker : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "ItemXoSoChungPoker";

  platform::engine::Ref<platform::ui::Label> lblTen, lblTienThuong, lblThoiGian;
  platform::engine::Ref<platform::ui::Sprite> bai1, bai2, bai3, bai4, bai5;
  platform::engine::Ref<platform::ui::Texture> anh;

  void SetContent(const std::string& name, const std::string& avatar, int64_t prize, int32_t card1,
                  int32_t card2, int32_t card3, int32_t card4, int32_t card5,
                  const std::string& time);
  // The avatar, by the same rules as a seat's: built-in pictures at once, a web picture when its
  // download ends (a failed one shows the default avatar).
  void TaiAnhDaiDien(const std::string& avatar);
  static std::string LaySpriteNameBai(int32_t card);

 private:
  core::AvatarLoader avatar_;
};

void RegisterItemXoSoChungPokerTemplate(platform::engine::Resources& resources);

}  // namespace games::poker
