#pragma once

// The table-settings panel: it slides in from the right edge with two toggles (hide the other
// players' card counts, lock the table) and a confirm button that sends both settings. A table's
// template places it (template "Popup_ThietLapBanChoi"); the panel checks no role.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"

namespace platform::ui {
class Sprite;
class Toggle;
}  // namespace platform::ui

namespace table {

class Popup_ThietLapBanChoi : public platform::engine::Component {
 public:
  static constexpr std::string_view kTemplate = "Popup_ThietLapBanChoi";
  static constexpr platform::engine::Vec3 kMo{0, -75, 0};      // open
  static constexpr platform::engine::Vec3 kDong{325, -75, 0};  // out of sight

  platform::engine::Ref<platform::ui::Toggle> togAnSoBai;  // may be absent
  platform::engine::Ref<platform::ui::Toggle> togKhoaBan;
  platform::engine::Ref<platform::engine::Object> goSoBai;
  platform::engine::Ref<platform::ui::Sprite> sprKhoaBan;
  platform::engine::Ref<platform::engine::Object> mask;
  bool daDong = true;

  // Opens or closes the panel (0.5 s); a touch during a move turns it back from its fixed start.
  void ClickMoDong();
  // Sends both settings, then closes.
  void ClickXacNhan();

 protected:
  void Start() override;
  void Update() override;

 private:
  void HienMask();
};

// Builds the panel on `root` and wires it; `path` is where root sits below the template's root
// ("" for the root itself), so that a table's template can embed it.
Popup_ThietLapBanChoi& BuildPopupThietLapBanChoi(platform::engine::TemplateBuilder& b,
                                                 platform::engine::Object& root,
                                                 const std::string& path);
void RegisterTablePopupTemplates(platform::engine::Resources& resources);

}  // namespace table
