#pragma once

// The display-name popup of the lobby scene, shown when the server demands a display name: the
// name is checked (letters, digits, '-', '_', spaces and the Vietnamese letters; 6 to 20 UTF-16
// units; not made of one special character only; not the account's user name), confirmed in the
// message box, then sent.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"
#include "platform/ui/controls/input_field.h"

namespace lobby {

class PopUp_UserName : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::ui::InputField> inputTen;

  void ClickXacNhan();
  // Whether `name` may be a display name; a failed rule shows its toast.
  static bool CheckTenHienThi(std::string_view name);
  void GuiDoiTen();

 private:
  // A server that never answers the name ends the wait with a box after the sign-in time-out;
  // the popup stays for another try.
  platform::engine::Routine ChoTraLoi();
  platform::engine::RoutineHandle reply_timer_;
};

// The popup's layout on `root` (hidden), its input wired at `path` + "/inputTen".
PopUp_UserName& BuildPopUpUserName(platform::engine::TemplateBuilder& b,
                                   platform::engine::Object& root, const std::string& path);

}  // namespace lobby
