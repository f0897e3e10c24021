#pragma once

// Another player's public profile (from a table or a list), with buttons to add or remove that
// player as a friend. Built by the lobby controller when the reply arrives; destroyed once hidden.

#include <cstdint>
#include <string_view>

#include "core/session/avatar.h"
#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

class Popup_ThongTinCaNhan : public platform::engine::Component,
                             public net::IPopup_ThongTinCaNhan {
 public:
  static constexpr std::string_view kTemplate = "Popup_TTNCCungBan";
  template <class T>
  using Ref = platform::engine::Ref<T>;

  Ref<platform::ui::Label> lblUsername;
  Ref<platform::ui::Label> lblGold;
  Ref<platform::ui::Label> lblSoVanThang;
  Ref<platform::ui::Label> lblSoVanThua;
  Ref<platform::ui::Label> lblUID;
  Ref<platform::ui::Label> lblTieude;
  Ref<platform::ui::Label> lblPhuongTien;
  Ref<platform::ui::Sprite> sprLevel;
  Ref<platform::ui::Texture> anhavarta;
  Ref<platform::engine::Object> btnSuaAva;
  int32_t idNguoiChoiXem = 0;

  void ThietLapThongTin(const net::OperationResponse& r) override;

  // --- Buttons ---
  void KetBan();
  void HuyKetBan();
  void ClickEditAva();
  void Close();

 protected:
  void OnDisable() override;

 private:
  void ThietLapAvatar(std::string_view reference);
  core::AvatarLoader anh_;
};

}  // namespace lobby
