#pragma once

// The mail box: received and sent mail, one tab each, and a tab to write a message to the
// server's mailbox. Built by the lobby controller on the first mailbox reply; destroyed once
// hidden.

#include <string>
#include <string_view>

#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/label.h"

namespace lobby {

class ItemThu : public platform::engine::Component {
 public:
  static constexpr std::string_view kTemplate = "ItemThu";

  platform::engine::Ref<platform::ui::Label> lblTieuDe;
  platform::engine::Ref<platform::ui::Label> lblChuThich;
  platform::engine::Ref<platform::ui::Label> lblNoiDung;
  platform::engine::Ref<platform::engine::Object> btnXemTraThuong;
  std::string maSo;

  void SetContent(std::string_view id, std::string_view title, std::string_view sender,
                  std::string_view time, std::string_view date, std::string_view text);
  void ClickDocThu();
  // Deletes the message: the row goes at once, whatever the server answers.
  void ClickXoa();
};

class Popup_ThuGuiNhan : public platform::engine::Component, public net::IPopup_ThuGuiNhan {
 public:
  static constexpr std::string_view kTemplate = "Popup_HopThu";

  platform::engine::Ref<platform::ui::Toggle> tabThuDaNhan;
  platform::engine::Ref<platform::ui::Toggle> tabThuDaGui;
  platform::engine::Ref<platform::ui::Toggle> tabSoanThu;
  platform::engine::Ref<platform::engine::Object> ListThu;
  platform::engine::Ref<platform::engine::Object> contentSoanThu;
  platform::engine::Ref<platform::ui::ScrollView> contentThu;
  platform::engine::Ref<platform::engine::Object> PanelThu;
  platform::engine::Ref<platform::ui::InputField> inputTieuDe;
  platform::engine::Ref<platform::ui::InputField> inputNoiDung;
  platform::engine::Ref<platform::engine::Object> lblKhongcothu;

  void ThietLapNoiDungThu(const net::OperationResponse& r) override;
  // The delete reply: the row went when it was tapped.
  void XoaThu() override {}
  void ClickThuDaNhan();
  void ClickThuDaGui();
  void CLickSoanThu();
  void ClickGuiThu();
  void HuyBo();
  void ClickBanBe();
  void Close();
  // No mail to show: the label says so and the list hides.
  void HienHopTrong();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void XemHop(uint8_t box);
};

}  // namespace lobby
