#pragma once

// The friend list: the player's friends as rows, the details of the chosen friend, and removing
// a friend. Built by the lobby controller when a friend reply arrives; destroyed once hidden.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/session/avatar.h"
#include "lobby/social/social_util.h"
#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

// One friend row: the name, the picture and the row's toggle (one friend chosen at a time).
class ItemFriend : public platform::engine::Component {
 public:
  static constexpr std::string_view kTemplate = "ItemBanBe";

  platform::engine::Ref<platform::ui::Label> lblUsernane;
  platform::engine::Ref<platform::engine::Object> sprOn;
  platform::engine::Ref<platform::ui::Texture> anhavarta;
  platform::engine::Ref<platform::ui::Toggle> togBB;
  std::string avatar;
  int32_t maSo = 0;

  // The online flag and the avatar are kept for the list; the row shows the name only.
  void SetContent(int32_t id, std::string_view name, bool online, std::string_view avatar_value);
  // Asks for this friend's details.
  void OnClick();

 protected:
  void Update() override;
};

class Panel_Friendlist : public platform::engine::Component, public net::IPanel_Friendlist {
 public:
  static constexpr std::string_view kTemplate = "Popup_DSBanBe";

  platform::engine::Ref<platform::engine::Object> gridListBanBe;
  std::vector<platform::engine::Ref<ItemFriend>> dsItemBanBe;
  platform::engine::Ref<platform::ui::Label> lblUID;
  platform::engine::Ref<platform::ui::Label> lblUsername;
  platform::engine::Ref<platform::ui::Label> lblLua;
  platform::engine::Ref<platform::ui::Label> lblSoVanChoi;
  platform::engine::Ref<platform::ui::Label> lblTiLeThang;
  platform::engine::Ref<platform::ui::Label> lblNgayOnlGanNhat;
  platform::engine::Ref<platform::ui::Texture> anhavarta;
  platform::engine::Ref<platform::engine::Object> InforNC;
  platform::engine::Ref<platform::engine::Object> lblKhongCoBan;
  platform::engine::Ref<platform::engine::Object> btnChatRieng;
  platform::engine::Ref<platform::ui::ScrollView> Listbanbe;
  int32_t idNguoiChoi = 0;
  std::string tenBanBeChon;

  void ThietLapDSBanBe(const net::OperationResponse& r) override;
  void LayThongTinChiTietBanBe(const net::OperationResponse& r) override;
  void XoaBan(int32_t friend_id) override;
  void ClickXoaBan();
  void Close();

  // The web avatars of the rows still waiting for their download.
  std::size_t AnhDangCho() const { return anhDanhSach_.cho(); }

 protected:
  void OnDisable() override;

 private:
  core::AvatarLoader anhChiTiet_;
  social::AnhDanhSach anhDanhSach_;
};

}  // namespace lobby
