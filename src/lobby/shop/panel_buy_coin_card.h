#pragma once

// The top-up panel of the lobby scene (the controller's panelShop): two tabs, the store's gold
// packages (QuanLyThanhToanIAP) and the phone-card form in three steps (operator, denomination,
// code and serial), the in-panel support prompt, and the second top-up popup opened from the card
// tab. The server decides which operators and denominations exist, which are under maintenance,
// the promotions and the verdict; the card's PIN and serial go only into the encrypted request
// and are never logged, traced, stored or kept once the panel closes.

#include <cstdint>
#include <string>
#include <vector>

#include "core/enums.h"
#include "net/dispatch/lobby_handler.h"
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
class Popup_NapTien;

// A denomination tile (template "ItemGiaTriNapTheCao").
class ItemGiaNapTheCao : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "ItemGiaTriNapTheCao";
  template <class T>
  using Ref = platform::engine::Ref<T>;

  std::int64_t giathe = 0;
  std::int64_t soxunhanthe = 0;
  core::NhaMangNap nhaMang = core::NhaMangNap::VT;
  Ref<platform::ui::Label> lblGiaTriThe;
  Ref<platform::ui::Label> lblNhaMang;
  Ref<platform::ui::Label> lblSoXuNhanDuoc;
  Ref<platform::ui::Label> lblSoXuNhanDuoc2;
  Ref<platform::ui::Label> lblPhanTramKM;
  Ref<platform::ui::Label> lblPhanTramKM2;
  Ref<platform::ui::Label> lblPhanTramKMLanDau;
  Ref<platform::engine::Object> goCoKMDau;
  Ref<platform::engine::Object> goKCoKMDau;

  void SetGia(int index, core::NhaMangNap nha_mang, std::int64_t value, std::int64_t gold);
  // The promoted look: `shown` gold, the card's percentage and the first top-up bonus.
  void SetKhuyenMai(std::int64_t shown, std::int32_t percent, std::int32_t first_percent);
  // Tap: the form's third step for this card.
  void ClickChon();
};

class Panel_BuyCoinCard : public platform::engine::Component, public net::IPanel_BuyCoinCard {
 public:
  static constexpr const char* kName = "Panel_BuyCoinCard";
  static constexpr float kSupportSeconds = 30;
  template <class T>
  using Ref = platform::engine::Ref<T>;
  using Object = platform::engine::Object;
  using NhaMangNap = core::NhaMangNap;

  // --- State ---
  NhaMangNap nhaMangChon = NhaMangNap::VT;
  std::int32_t soNhaMang = 0;
  NhaMangNap nhaMangDau = NhaMangNap::VT;
  std::vector<Ref<ItemGiaNapTheCao>> dsMucGiaThe;
  std::int64_t menhGiaChon = 0;
  bool napthe = false;
  platform::engine::RoutineHandle hieuungnaptheHotline;
  std::vector<std::int32_t> phanTramKMThe;
  std::vector<std::string> menhGiaKMThe;
  std::int32_t phanTramKMLanDau = 0;

  // --- Widgets ---
  Ref<Object> contentNapTheCao;
  Ref<Object> contentIAP;
  Ref<platform::ui::Toggle> toggleNapTheCao;
  Ref<platform::ui::Toggle> toggleNapIap;
  Ref<Object> buoc1;
  Ref<Object> buoc2;
  Ref<Object> buoc3;
  Ref<platform::ui::PopupList> poplistNhaMang;
  Ref<platform::ui::Label> popuptextLabel;
  Ref<Object> listItemGiaTriTheCao;
  Ref<platform::ui::InputField> inputMaThe;
  Ref<platform::ui::InputField> inputSerithe;
  Ref<platform::ui::Label> lblUsername;
  Ref<platform::ui::Label> lblSoGold;
  Ref<platform::ui::Label> lblTBIAP;
  Ref<platform::ui::Label> lblTBTheCao;
  Ref<platform::ui::Label> lblPhanTramBuoc1;
  Ref<platform::ui::Label> lblPhanTramBuoc2;
  Ref<platform::ui::Label> lblTitleBuoc2;
  Ref<platform::ui::Label> lblTitleBuoc3;
  Ref<platform::ui::Label> lblBuoc3;
  Ref<platform::ui::Texture> txtAva;
  Ref<Object> panelHoTro;
  Ref<QuanLyThanhToanIAP> QuanLyThanhToanIAP_;
  Ref<Popup_NapTien> popupNapTien;  // the second top-up popup, a hidden child

  // --- Buttons ---
  void ClickNapQuaIAP();
  void ClickNapQuaTheCao();
  void ClickNapQuaSim();
  void ClickKhoiDau();
  void ClickQuayLaiBuoc2() { ClickKhoiDau(); }
  void ClickTiepBuoc1();
  void SetThe(NhaMangNap nha_mang, std::int64_t value);
  void ClickNap();
  void CloseHoTro();
  void Messenger();
  void ClickHuongDanNap();
  void ClickXuMienPhi();
  void ClickGoToAnotherIAP();
  void ClickMoNapTien();  // opens the second top-up popup
  void Close();

  // --- Denominations of the chosen operator ---
  void ClickTCVT();
  void ClickTCVN();
  void ClickTCMB();

  // --- net::IPanel_BuyCoinCard ---
  bool IsActive() const override;
  void ThietLapThongBaoBaoTriThe(const net::OperationResponse& r) override;
  void ThongBaoNapThe(int32_t thong_bao, int64_t menh_gia, int32_t so_vong_quay,
                      int32_t phan_tram_tru, bool wait_call_back) override;
  void ThietLapKhuyenMaiIAP(const std::vector<int32_t>& percents,
                            const std::vector<std::string>& values) override;
  void ThietLapKhongCoKM() override;
  void SetKhuyenMai(const std::vector<int32_t>& card_percents,
                    const std::vector<std::string>& card_values,
                    int32_t first_top_up_percent) override;

  // The first tile of dsMucGiaThe with card value `value`, or null.
  ItemGiaNapTheCao* TimMucGiaThe(std::int64_t value);
  // The card top-up is offered (player, rounds, configuration and zone).
  static bool MoNapThe();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowTabs(bool card);
  void ShowStep(int step);  // 1..3, 0: none
  // The operator list without the excluded operators.
  void TaoDSNhaMang(const std::vector<NhaMangNap>& excluded);
  void TaoMucGia(NhaMangNap nha_mang);
  void ThietLapKhuyenMaiTheCao();
  void KiemTraVaGuiNapThe();
  void GuiNapThe();
  void ClearInputs();
  platform::engine::Routine HenGioHoTroNapThe();
  void HienHoTroNapThe();
};

}  // namespace lobby
