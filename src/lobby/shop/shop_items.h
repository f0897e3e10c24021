#pragma once

// The rows of the reward-exchange shop (a card for sale, a recent winner, a history row) and its
// confirmation popup for exchanging a card.

#include <cstdint>
#include <string>

#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

// A card for sale (template "ItemTheCao").
class ItemNapTheCao : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "ItemTheCao";
  template <class T>
  using Ref = platform::engine::Ref<T>;

  std::string _proDuctId;
  int32_t nhaMang = 0;
  int64_t menhGia = 0;
  int64_t giaDoi = 0;
  Ref<platform::ui::Label> lblMenhgiathe;
  Ref<platform::ui::Label> lblSotiendoi;
  Ref<platform::ui::Sprite> iconThe;

  void SetContent(const std::string& product_id, int32_t nha_mang, int64_t value, int64_t price,
                  platform::ui::ScrollView* scroll_view);
  void OnClick();
};

// A recent winner (template "ItemDanhSachDoi").
class ItemNguoiDoiThuong : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "ItemDanhSachDoi";
  template <class T>
  using Ref = platform::engine::Ref<T>;

  Ref<platform::ui::Label> lblTenNguoiChoi;
  Ref<platform::ui::Label> lblTenSanPham;
  Ref<platform::ui::Label> lblThoiGianNhan;
  Ref<platform::ui::Label> lblGiaDoi;

  void SetContent(const std::string& player, const std::string& item, const std::string& date,
                  int64_t price, platform::ui::ScrollView* scroll_view);
};

// One of the player's exchanges (template "ItemLichSuDoi").
class ItemLichSuDoiThuong : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "ItemLichSuDoi";
  template <class T>
  using Ref = platform::engine::Ref<T>;

  int64_t maGiaoDich = 0;
  Ref<platform::ui::Label> lblthutu;
  Ref<platform::ui::Label> lblTenSanPham;
  Ref<platform::ui::Label> lblThoigiandoi;
  Ref<platform::ui::Label> lblThoigiannhan;
  Ref<platform::ui::Label> lbltrangthai;

  void SetContent(int64_t id, const std::string& name, const std::string& exchanged,
                  const std::string& delivered, uint8_t status,
                  platform::ui::ScrollView* scroll_view);
  void ClickXemChiTietLichSuGD();
};

// The confirmation of an exchange, and its result.
class Popup_DoiTheCao : public platform::engine::Component {
 public:
  template <class T>
  using Ref = platform::engine::Ref<T>;

  int64_t menhGia = 0;
  int64_t giaDoi = 0;
  int32_t nhaMang = 0;
  std::string maSanPham;
  Ref<platform::ui::Label> lblmenhgiathe;
  Ref<platform::ui::Label> lblGiaThe;
  Ref<platform::ui::Sprite> sprIcon;
  Ref<platform::engine::Object> btnDongY;
  Ref<platform::engine::Object> btnHuyBo;
  Ref<platform::engine::Object> btnXacNhan;

  void SetContent(const std::string& product_id, int64_t value, int32_t nha_mang, int64_t price);
  void ClickDongY();
  void ClickHuyBo() { ClosePopupnapthe(); }
  void ClickXacNhan() { ClosePopupnapthe(); }
  void ClosePopupnapthe();
  // The result of reply 212 with status `status`; only the acknowledge button stays.
  void SetThongBaoDoiThe(uint8_t status, const net::OperationResponse& r);

 private:
  void ChiNutXacNhan(bool result);
};

}  // namespace lobby
