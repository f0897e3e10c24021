#pragma once

// The lobby's bottom bar: a second set of the top bar's functions with its own name and gold
// display and an expandable menu.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

class Panel_ThanhMenuDuoi : public platform::engine::Component {
 public:
  using Object = platform::engine::Object;
  template <class T>
  using Ref = platform::engine::Ref<T>;

  Ref<platform::ui::Label> lblUsername;
  Ref<platform::ui::Label> lblSoLua;
  Ref<platform::ui::Texture> txtAva;
  Ref<Object> goKM;
  Ref<Object> goGCMoi;
  Ref<Object> imgBaoMail;
  Ref<platform::ui::Label> lblSoEmail;
  Ref<Object> imgBaoMailNgoai;
  Ref<Object> btnMaMoiChoi;
  Ref<Object> btnMaDoiThuong;
  Ref<Object> thumoi;
  Ref<platform::ui::Label> lblSoluongthumoi;
  Ref<platform::ui::Label> lblSLGiftcode;
  Ref<Object> TOPRIGHT;
  Ref<Object> goTBChatRieng;
  Ref<Object> Menu;
  Ref<Object> goTBGift;
  Ref<platform::ui::Label> txtMenuMo;
  platform::engine::RoutineHandle dongmenu;

  void CapNhatThongTinNguoiChoi();
  void BatMenu();
  void showEmail();
  void ShowThuMoi(int32_t count);
  void ShowSLGiftcodeMoi(int32_t count);
  void HienThongBaoQua(bool on);
  void ClickMaskTrong() {}

  void ClickMoThongTinCaNhan();
  void clickShop();
  void ClickSuKien();
  void ClickHopThu();
  void click_btnEmail() { ClickHopThu(); }
  void ClickGiftCode();
  void ClickMaDoiThuong() { ClickGiftCode(); }
  void ClickHuongDan();
  void ClickBanBe();
  void ClickXepHang();
  void ClickCaiDat();
  void ClickBack();
  void XacNhanThoat();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { CapNhatThongTinNguoiChoi(); }

 private:
  static platform::engine::Routine DongMenu();

  // What the labels were last given and from what, so that a frame formats them only when the
  // name or the gold changed or something else wrote the label.
  std::optional<std::string> shown_name_;
  std::string shown_name_text_;
  std::optional<int64_t> shown_gold_;
  std::string shown_gold_text_;
};

}  // namespace lobby
