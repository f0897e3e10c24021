#pragma once

// Help texts that ship with the client: the rules of a game (template "Popup_LuatChoi", looked up
// by game in the text resource "LuatChoi"), the top-up guide (the same component built from
// "PanelHuongDanNap") and the game guide (template "Popup_HDGame").

#include <string>
#include <string_view>

#include "core/enums.h"
#include "lobby/notices/notice_rules.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/ui/label.h"

namespace lobby {

class Popup_LuatChoiGame : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "Popup_LuatChoi";
  static constexpr const char* kTopUpGuideTemplate = "PanelHuongDanNap";
  static constexpr const char* kRulesResource = "LuatChoi";
  template <class T>
  using Ref = platform::engine::Ref<T>;

  Ref<platform::ui::Label> lblTieuDe;
  Ref<platform::ui::Label> lblContent;
  Ref<platform::engine::Object> scrool;
  Ref<platform::engine::Object> ContentHDNap;
  Ref<platform::engine::Object> ContentTB;

  // The rules read from the resource, shared by every instance (empty until first read).
  static notices::ListLuatChoi& VietLanguages();
  // Reads the resource again; a missing one leaves the rules as they were, one that does not
  // read is logged and leaves them as they were too.
  void DocLuatChoi();
  static std::string LayNoiDungLuatChoi(std::string_view key);

  void ThietLapNoiDungLuatChoi(core::EnumGameId game);
  void ClickHDNapXuQuaSim();
  void OpenTB();
  void ClickNapLanDau();
  void ClickDong();

 protected:
  void OnDisable() override;
};

class Panel_HuongDanGame : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "Popup_HDGame";
  platform::engine::Ref<platform::ui::Label> lblTTLienHe;
  void ClickDong();

 protected:
  void OnDisable() override;
};

void RegisterRulesTemplates(platform::engine::Resources& resources);

}  // namespace lobby
