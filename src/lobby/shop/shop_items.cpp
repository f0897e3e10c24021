/*
 * Fills the shop's rows and the exchange confirmation, and passes their taps on. Card and history
 * rows keep the values given to SetContent and hand them to the live PanelShop, which is looked up
 * at each tap, so a tap without a shop does nothing. The confirmation keeps the chosen card in its
 * fields: ClickDongY sends it and hides the popup, and SetThongBaoDoiThe later words the result
 * from the same fields, so they must outlast the closing.
 */
#include "lobby/shop/shop_items.h"

#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/tool_format.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/ref_util.h"
#include "lobby/shop/exchange_rules.h"
#include "lobby/shop/panel_shop.h"
#include "net/send_data.h"
#include "platform/engine/object.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/social_network.h"
#include "platform/ui/markup.h"

namespace lobby {
namespace {

using detail::SetActive;
using detail::SetText;

using core::Tool_Format;
using platform::ui::EscapeMarkup;

// An operator without a known picture leaves the sprite as it is instead of blanking it.
void OperatorSprite(platform::ui::Sprite* sprite, int32_t nha_mang) {
  const std::string_view name = exchange::SpriteNhaMang(nha_mang);
  if (sprite && !name.empty()) sprite->set_sprite_name(std::string(name));
}

// Ties the row to the list it sits in, so that a drag begun on the row scrolls that list; a row
// without the drag component is left alone.
void DragsList(platform::engine::Component& row, platform::ui::ScrollView* scroll_view) {
  if (auto* drag = row.object().GetComponent<platform::ui::DragScrollView>()) {
    drag->scroll_view = scroll_view;
  }
}

}  // namespace

// --- Card row ---

void ItemNapTheCao::SetContent(const std::string& product_id, int32_t nha_mang, int64_t value,
                               int64_t price, platform::ui::ScrollView* scroll_view) {
  // OnClick reads these fields, so a row must be filled before it can be tapped.
  _proDuctId = product_id;
  nhaMang = nha_mang;
  menhGia = value;
  giaDoi = price;
  OperatorSprite(iconThe.get(), nha_mang);
  SetText(lblMenhgiathe, Tool_Format::Format_TienChu(value));
  SetText(lblSotiendoi, Tool_Format::Format_TienChu(price) + " Xu");
  DragsList(*this, scroll_view);
}

void ItemNapTheCao::OnClick() {
  if (core::LopLuuTruChung::getInst().kieuDangNhap == core::KieuDangNhap::Facebook) {
    if (auto* social = core::AppServices::Instance().social_network.get()) {
      social->LogAppEvent("ClickDoiTheCao", std::nullopt, {});
    }
  }
  // The value comes before the operator here, the reverse of SetContent's order. Both are
  // integers, so swapping them would still compile.
  if (PanelShop* shop = PanelShop::Instance()) {
    shop->ClickDoiTheCao(_proDuctId, menhGia, nhaMang, giaDoi);
  }
}

// --- Winner row ---

void ItemNguoiDoiThuong::SetContent(const std::string& player, const std::string& item,
                                    const std::string& date, int64_t price,
                                    platform::ui::ScrollView* scroll_view) {
  // The strings are escaped so that markup characters in a player's name appear as plain text and
  // do not restyle the label.
  SetText(lblTenNguoiChoi, EscapeMarkup(player));
  SetText(lblTenSanPham, EscapeMarkup(item));
  SetText(lblThoiGianNhan, EscapeMarkup(date));
  SetText(lblGiaDoi, Tool_Format::Format_TienChu(price));
  DragsList(*this, scroll_view);
}

// --- History row ---

void ItemLichSuDoiThuong::SetContent(int64_t id, const std::string& name,
                                     const std::string& exchanged, const std::string& delivered,
                                     uint8_t status, platform::ui::ScrollView* scroll_view) {
  // Kept so that a tap can ask for this transaction's detail.
  maGiaoDich = id;
  SetText(lblthutu, std::to_string(id));
  SetText(lblTenSanPham, EscapeMarkup(name));
  SetText(lblThoigiandoi, EscapeMarkup(exchanged));
  SetText(lblThoigiannhan, EscapeMarkup(delivered));
  // A status without a known look leaves the label's text and colour untouched.
  if (auto look = exchange::TrangThaiLichSu(status); look && lbltrangthai) {
    lbltrangthai->set_text(look->text);
    lbltrangthai->set_color(look->colour);
  }
  DragsList(*this, scroll_view);
}

void ItemLichSuDoiThuong::ClickXemChiTietLichSuGD() {
  if (PanelShop* shop = PanelShop::Instance()) shop->XemChiTiet(maGiaoDich);
}

// --- Confirmation popup ---

void Popup_DoiTheCao::SetContent(const std::string& product_id, int64_t value, int32_t nha_mang,
                                 int64_t price) {
  // Needed after the popup is drawn: for the request, and again for the text of its result.
  maSanPham = product_id;
  menhGia = value;
  nhaMang = nha_mang;
  giaDoi = price;
  SetText(lblGiaThe, Tool_Format::Format_TienChu(value));
  SetText(lblmenhgiathe,
          platform::ui::LocalizeFormat(
              "doithenap", {exchange::TenNhaMang(nha_mang), Tool_Format::Format_TienPhay(value),
                            Tool_Format::Format_TienChu(price)}));
  OperatorSprite(sprIcon.get(), nha_mang);
  // The same popup also shows results, so the agree and cancel buttons must be brought back for
  // each new question.
  ChiNutXacNhan(false);
}

void Popup_DoiTheCao::ClickDongY() {
  const auto nha_mang = exchange::NhaMangDoi(nhaMang);
  if (!nha_mang) {  // rows are made only for the three operators
    ClosePopupnapthe();
    return;
  }
  // The wait is registered before the request goes out, so the reply cannot come ahead of it.
  detail::AwaitReply(net::HanhDong::DoiTheCao);
  net::SendData::DoiTheCao(menhGia, *nha_mang, maSanPham);
  ClosePopupnapthe();
}

// Hides the object the shop holds for this popup and leaves the stored card as it is.
void Popup_DoiTheCao::ClosePopupnapthe() {
  if (PanelShop* shop = PanelShop::Instance(); shop && shop->PopupDoithecao) {
    shop->PopupDoithecao->SetActive(false);
  }
}

void Popup_DoiTheCao::SetThongBaoDoiThe(uint8_t status, const net::OperationResponse& r) {
  std::optional<int64_t> amount;
  // Parameter 2 is read only for status 2; for other statuses the amount stays empty.
  if (status == 2) amount = r.parameters.Get<int64_t>(2);
  // When there is no text for the status, the label keeps its earlier wording, but the buttons
  // below change all the same.
  if (auto text = exchange::ThongBaoDoiThe(status, amount, nhaMang, menhGia, giaDoi)) {
    SetText(lblmenhgiathe, *text);
  }
  ChiNutXacNhan(true);
}

// A result leaves only the acknowledge button, so the same exchange cannot be agreed to again from
// it.
void Popup_DoiTheCao::ChiNutXacNhan(bool result) {
  SetActive(btnDongY, !result);
  SetActive(btnHuyBo, !result);
  SetActive(btnXacNhan, result);
}

}  // namespace lobby
