#pragma once

// The reward-exchange shop of the lobby scene (the controller's panelDoiThuong): phone cards for
// gold on the card tab, the recent winners, and the player's own history page by page with a
// transaction's detail, from which an exchanged card's code is taken or the card topped up into
// the game. Each showing starts on the card tab with fresh rows; hiding it removes every row and
// the detail, whose card code and serial leave the screen with it.

#include <cstdint>
#include <string>

#include "core/enums.h"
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

class Popup_DoiTheCao;

class PanelShop : public platform::engine::Component, public net::IPanelShop {
 public:
  static constexpr const char* kName = "PanelShop";
  using Object = platform::engine::Object;
  template <class T>
  using Ref = platform::engine::Ref<T>;

  // The shop of the live lobby, or null.
  static PanelShop* Instance();

  // --- Exchange, winners ---
  Ref<platform::ui::Toggle> tabDoiTheCao;
  Ref<platform::ui::Toggle> tabDanhSachDoi;
  Ref<platform::ui::Toggle> tabLichSuDoi;
  Ref<Object> gridDoiTheVT;
  Ref<Object> gridDoiTheVina;
  Ref<Object> gridDoiTheMobi;
  Ref<platform::ui::ScrollView> scrollTheCao;
  Ref<Object> gridDanhSachDoi;
  Ref<Object> scroolDSDoi;
  Ref<Object> lblchuacodl;
  Ref<Object> PopupDoithecao;
  Ref<Popup_DoiTheCao> popupmuathe;
  Ref<platform::ui::Label> lblSLDuyetThuong;

  // --- History and detail ---
  Ref<Object> gridLichSuDoi;
  Ref<Object> scroolLSDoi;
  Ref<Object> lblchuacols;
  Ref<platform::ui::Label> lblTrangNhanThuong;
  Ref<Object> popupchitietlichsu;
  Ref<Object> popupchitietthe;
  Ref<platform::ui::Label> lbltensp;
  Ref<platform::ui::Label> lblseri;
  Ref<platform::ui::Label> lblmathe;
  Ref<platform::ui::Label> lblMenhGiaThe;
  Ref<platform::ui::Label> lblnhamang;
  Ref<platform::ui::Label> lblPhanTramNap;
  Ref<platform::ui::Label> lblPhanTramNapONut;
  Ref<Object> btnHienMaThe;
  Ref<Object> btnNapVaoGameChuaLayMa;
  Ref<Object> btnNapVaoGame;
  Ref<Object> bntDongChiTiet;

  int32_t trangHienTai = 0;
  int32_t tongSoTrang = 0;
  int64_t maGiaoDichChiTiet = 0;
  int64_t menhGiaChiTiet = 0;  // the detail's card value, only once its code was taken
  float phanTramNapLai = 0;
  bool napthe = false;  // a top-up of a taken card waits for its reply

  // --- Buttons ---
  void clickBack();
  void ClickLayDsDoiThuong();
  void ClickLayLichSuGD();
  void ClickDoiSanPham() {}
  void ClosePopupdoivatpham() {}
  void ClickTrangTiep();
  void ClickTrangSau();
  void ClickLayMaThe();
  void ClickNapTheVaoGameChuaLayMa();
  void ClickNapTheVaoGame();
  void DongChiTietLS();
  void Messenger();

  // --- Called by the program ---
  // The collect button: the history tab, and its first page asked for.
  void MoLichSu();
  void ClickDoiTheCao(const std::string& product_id, int64_t value, int32_t nha_mang,
                      int64_t price);
  void XemChiTiet(int64_t ma_giao_dich);
  // Shows or hides the approved-reward count beside the history tab.
  void HienSoLuongDuyet(int32_t count);

  // --- net::IPanelShop ---
  void ThietLapThongTinDoiTheCao(const net::OperationResponse& r) override;
  void ThietLapDSDoiThuong(const net::OperationResponse& r) override;
  void ThietLapLichSuDaDoi(const net::OperationResponse& r) override;
  void ThietLapChiTietDoiThuong(const net::OperationResponse& r) override;
  void ThietLapThongBaoDoiThe(uint8_t result, const std::string& text1, const std::string& text2,
                              int32_t value1, int32_t value2,
                              const net::OperationResponse& r) override;
  void LamMoiChiTiet(const net::OperationResponse& r) override;
  void DungHieuUngNapTheHotline() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void XoaCacDong();
  // Hides the detail and empties its card labels.
  void AnChiTiet();
  void GuiHienMaThe();
  void DongYNapTheVaoGameChuaLayMa();
  void GuiNapThe();
  platform::engine::Routine HenGioHoTroNapThe();
  void HienHoTroNapThe();
  void HienTheCao(bool on);
  void ChiNutDong();

  platform::engine::RoutineHandle hieuUngNapThe;
};

// Builds the shop on `panel` (hidden), wiring its fields below `at`.
void BuildPanelShop(platform::engine::TemplateBuilder& b, platform::engine::Object& panel,
                    const std::string& at);
// Registers the shop's rows "ItemTheCao", "ItemDanhSachDoi" and "ItemLichSuDoi".
void RegisterShopTemplates(platform::engine::Resources& resources);

}  // namespace lobby
