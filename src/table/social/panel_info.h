#pragma once

#include <functional>
#include <string>

#include "core/ui_hooks.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/ui/geometry.h"
#include "platform/ui/label.h"

namespace table {

// The app-wide message box: a title, a message, OK, Cancel, a messenger-support button and a
// close cross. There is one box, on the cross-scene overlay, which names it as the box of the
// static operations (SetInstance). The box does not show itself: a caller sets both actions,
// makes the box's object visible, fills it with ThietLapThongTin and sets the captions.
//
// OK and Cancel hide the box and then run their stored action once. Each action is taken out of
// the box before it runs, and every way of closing the box (OK, Cancel, the cross, or hiding its
// object) forgets both actions: so an action may open the box again with new actions, and a box
// closed with the cross leaves nothing armed for the next caller.
class Panel_Info : public platform::engine::Component {
 public:
  using EndClickOk = std::function<void()>;
  using EndClickCancel = std::function<void()>;

  platform::engine::Ref<platform::ui::Label> LbHeader;
  platform::engine::Ref<platform::ui::Label> lblContent;
  platform::engine::Ref<platform::engine::Object> ButtonOK;
  platform::engine::Ref<platform::engine::Object> ButtonCancel;
  platform::engine::Ref<platform::engine::Object> ButtonMessenger;
  platform::engine::Ref<platform::engine::Object> btnX;
  EndClickOk endClickOk;
  EndClickCancel endClickCancel;
  platform::engine::Ref<platform::ui::Label> lblbtnOK;
  platform::engine::Ref<platform::ui::Label> lblbtnCancel;

  // The box the static operations act on (the overlay's); null before the overlay names one.
  static Panel_Info* Instance();
  static void SetInstance(Panel_Info* box);

  // Static operations on the one box; each is skipped with a log line when there is none.
  static void ThietLapNutOK(EndClickOk action);
  static void ThietLapNutCancel(EndClickCancel action);
  // Shows the cross by the flag, sets the title and the text (with the pivot), shows OK at
  // (170, -190) and Cancel at (-170, -190), and hides the messenger button.
  static void ThietLapThongTin(const std::string& text, const std::string& title, bool show_close,
                               platform::ui::Pivot pivot = platform::ui::Pivot::kCenter);
  static void SetLableOK(const std::string& text);
  static void SetLableCancel(const std::string& text);
  // True shows the messenger button in place of Cancel; false the reverse.
  static void SetMessenger(bool on);

  void SetEventEndClickOk(EndClickOk action) { endClickOk = std::move(action); }
  void SetEventEndClickCancel(EndClickCancel action) { endClickCancel = std::move(action); }

  // The button handlers bound in the template.
  void clickOk();
  void clickCancel();
  void ClickTat();
  // Opens the support chat; the box stays open.
  void Messenger();

  // Shows the box (activates its object).
  void Open();
  bool visible() const;

 protected:
  void OnDisable() override;

 private:
  void Fill(const std::string& text, const std::string& title, bool show_close,
            platform::ui::Pivot pivot);
  void Hide();
};

// core's IMessageBox over the one box: sets both actions, shows the box, fills it with the text
// centred and sets both captions.
class MessageBoxHost : public core::IMessageBox {
 public:
  void Show(core::MessageBoxRequest request) override;
};

// The layout of the box, built on `at` whose path below the template's root is `path` (buttons
// wired to the handlers); and the template "Panel_Info" made of it alone.
Panel_Info& BuildPanelInfo(platform::engine::TemplateBuilder& b, platform::engine::Object& at,
                           const std::string& path);
void RegisterPanelInfoTemplate(platform::engine::Resources& resources);

}  // namespace table
