#pragma once

// The invitation list a table opens from its invite button: friends or other players, ticked one
// by one or all at once, and invited to the table. A scene panel of the lobby, shown and hidden.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/social/social_util.h"
#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

class Panel_DSMoiChoi;

class ItemMoiChoi : public platform::engine::Component {
 public:
  static constexpr std::string_view kTemplate = "MoiBanBeItem";

  platform::engine::Ref<platform::ui::Sprite> backgroud;
  platform::engine::Ref<platform::ui::Label> lblName;
  platform::engine::Ref<platform::ui::Label> lblMoney;
  platform::engine::Ref<platform::ui::Texture> anhavarta;
  platform::engine::Ref<platform::ui::Toggle> togChon;
  int32_t id = 0;
  platform::engine::Ref<Panel_DSMoiChoi> popup;

  void SetContent(int32_t player, std::string_view name, int64_t gold, Panel_DSMoiChoi* list);
  // The row's toggle has just changed.
  void ClickItem();
};

class Panel_DSMoiChoi : public platform::engine::Component, public net::IPanel_DSMoiChoi {
 public:
  static constexpr std::string_view kName = "Panel_DSMoiChoi";

  platform::engine::Ref<platform::engine::Object> ListMoiChoi;
  platform::engine::Ref<platform::ui::ScrollView> scroll;
  platform::engine::Ref<platform::ui::Toggle> togBanBe;
  platform::engine::Ref<platform::ui::Toggle> togNC;
  platform::engine::Ref<platform::engine::Object> lblkcoai;
  platform::engine::Ref<platform::ui::Toggle> togChonTatCa;
  // The ids to invite, each once.
  std::vector<int32_t> dsidmoichoi;
  std::vector<platform::engine::Ref<ItemMoiChoi>> dsItemMoiChoi;

  void ThietLapDSMoiChoi(const net::OperationResponse& r) override;
  void ClickTabBanBe();
  void ClickTabNguoiChoi();
  void ClickChonTatCa();
  void ClickBoQua();
  void ClickMoiChoi();
  // A row was ticked or unticked.
  void ChonNguoiChoi(int32_t player, bool on);
  std::size_t AnhDangCho() const { return anhDanhSach_.cho(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LayDS(uint8_t list);

  social::AnhDanhSach anhDanhSach_;
};

}  // namespace lobby
