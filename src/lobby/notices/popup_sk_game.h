#pragma once

// The events and notices popup of the lobby scene: a list with three tabs (all notices, personal
// notices, gifts) filled from the server's events reply. A row opens its link (http or https
// only), the lucky wheel or the gift-code popup with its code typed in. It takes part in the
// lobby's notice chain: closing it, or a reply with nothing to show, runs the chain on.

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/notices/notice_rules.h"
#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

// One row of the list (template "prefabSuKien").
class ItemThongBaoSuKien : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "prefabSuKien";
  template <class T>
  using Ref = platform::engine::Ref<T>;

  Ref<platform::ui::Label> lblTieuDe;
  Ref<platform::ui::Label> lblNoiDung;
  Ref<platform::engine::Object> linemo;
  float sizelb = 0;  // the row's height
  Ref<platform::ui::Texture> ImageSk;
  Ref<platform::ui::Button> btnSuDung;
  Ref<platform::ui::Label> tenbutton;

  void SetContent(uint8_t kind, const std::string& title, const std::string& body,
                  const std::string& link, net::KieuXemThongBaoSK view, const std::string& data,
                  platform::ui::ScrollView* scroll_view);
  void ClickXem(const std::string& link);
  void OpenVQMM();
  void OpenGiftCode(const std::string& code);
};

class Popup_SKGame : public platform::engine::Component, public net::IPopup_SKGame {
 public:
  static constexpr const char* kName = "Popup_SKGame";
  template <class T>
  using Ref = platform::engine::Ref<T>;

  Ref<platform::ui::Toggle> tabThongBao;
  Ref<platform::ui::Toggle> tabCaNhan;
  Ref<platform::ui::Toggle> tabQuaTang;
  Ref<platform::ui::Toggle> togKhongHienNua;
  Ref<platform::ui::ScrollView> Scroll;
  Ref<platform::engine::Object> GridEvent;
  int32_t sizesk = 0;  // notices in the list shown now; 0 once closed
  Ref<platform::ui::Label> lblSluongQuaTang;
  Ref<platform::ui::Label> lblSluongTBCN;

  void ThietLapDSSK(const net::OperationResponse& r) override;
  // The card reward codes: shown in the message box, one a line.
  void ThietLapDSMaThuong(const std::vector<std::string>& codes) override;

  void ClickThongBaoAll();
  void ClickThongBaoCaNhan();
  void ClickThongBaoQuaTang();
  void ClickTat();
  void ClickMaThuong();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void XemSuKien(net::KieuXemThongBaoSK view);
  // Lays the rows out once they have their sizes.
  platform::engine::Routine TruotThongBao();
  void ClearRows();
};

void RegisterEventTemplates(platform::engine::Resources& resources);
// Builds the events popup on `panel` (hidden), wiring its fields below `at`.
void BuildPopupSKGame(platform::engine::TemplateBuilder& b, platform::engine::Object& panel,
                      const std::string& at);

}  // namespace lobby
