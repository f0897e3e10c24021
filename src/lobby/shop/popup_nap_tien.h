#pragma once

// The second top-up popup (template "Popup_NapTien"), a hidden child of the top-up panel opened
// from its card tab: operator toggles, the denominations as tiles and as a drop-down, the card's
// code and serial, and the store packages beside them. Its request is answered through the panel
// (the dispatcher knows only the panel), which stops this popup's support timer on every reply.

#include <cstdint>
#include <string>

#include "core/enums.h"
#include "core/session/avatar.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/popup_list.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

class QuanLyThanhToanIAP;

class Popup_NapTien : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "Popup_NapTien";
  static constexpr float kSupportSeconds = 30;
  template <class T>
  using Ref = platform::engine::Ref<T>;
  using Object = platform::engine::Object;
  using NhaMangNap = core::NhaMangNap;

  NhaMangNap nhaMangChon = NhaMangNap::VT;
  std::string tenNhaMangChon;
  bool napthe = false;
  std::int64_t menhGiaGui = 0;  // the card value of the request waiting for its reply
  platform::engine::RoutineHandle hieuungnaptheHotline;

  Ref<Object> gridTab;
  Ref<platform::ui::Toggle> togNapTheCao;
  Ref<platform::ui::Toggle> togNapIAP;
  Ref<Object> ContentTheCao;
  Ref<Object> ContentIAP;
  Ref<platform::ui::Toggle> togVT;
  Ref<platform::ui::Toggle> togVN;
  Ref<platform::ui::Toggle> togMB;
  Ref<Object> listItemGiaTriTheCao;
  Ref<platform::ui::PopupList> poplistMenhGiaThe;
  Ref<platform::ui::Label> popuptextLabel;
  Ref<platform::ui::InputField> inputMaThe;
  Ref<platform::ui::InputField> inputSerithe;
  Ref<Object> btnXuMienPhi;
  Ref<QuanLyThanhToanIAP> QuanLyThanhToanIAP_;
  Ref<platform::ui::Texture> anhVT1, anhVT2, anhVN1, anhVN2, anhMB1, anhMB2;

  void ClickTCVT();
  void ClickTCVN();
  void ClickTCMB();
  // A tile tapped: its value becomes the drop-down's choice.
  void ChonMenhGia(std::int64_t value);
  void ClickXacNhan();
  void ClickTabTC();
  void ClickTabIAP();
  void ClickXuMienPhi();
  void ClickHuongDanNap();
  void Messenger();
  void Close();

  // Any card top-up reply stops the support timer.
  void DungHenGioHoTro();
  // The popup's own result box (code, gold, spins).
  void ThongBaoNapThe(std::int32_t code, std::int64_t gold, std::int32_t spins);
  void ThietLapKhuyenMaiIAP(const std::vector<std::int32_t>& percents,
                            const std::vector<std::string>& values);
  void ThietLapKhongCoKM();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TaoMucGia(NhaMangNap nha_mang);
  void ClearInputs();
  platform::engine::Routine HenGioHoTroNapThe();
  std::vector<core::IPictureLoader::Request> downloads_;
};

}  // namespace lobby
