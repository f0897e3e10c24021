#pragma once

// The settings popup, built on demand by the lobby controller: eight switches kept in the player
// record and sent to the server when it closes, the player's name, id and avatar, and the log-out
// button (hidden at a table and in the mini-games).

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

class Panel_CaiDat : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "Popup_CaiDat";
  template <class T>
  using Ref = platform::engine::Ref<T>;

  Ref<platform::ui::Toggle> switchNhacNen;
  Ref<platform::ui::Toggle> switchSound;
  Ref<platform::ui::Toggle> switchRung;
  Ref<platform::ui::Toggle> switchMoiChoi;
  Ref<platform::ui::Toggle> switchAddfr;
  Ref<platform::ui::Toggle> switchTuDongSansang;
  Ref<platform::ui::Toggle> switchTuDongMuaVaoNX;
  Ref<platform::ui::Toggle> switchBatTatTaiXiu;
  Ref<platform::ui::Label> lblUserName;
  Ref<platform::ui::Label> lblUID;
  Ref<platform::ui::Texture> txtava;
  Ref<platform::engine::Object> btnDangXuat;

  void ClickTat();
  void ClickDangXuat();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

void RegisterPanelCaiDatTemplate(platform::engine::Resources& resources);

}  // namespace lobby
