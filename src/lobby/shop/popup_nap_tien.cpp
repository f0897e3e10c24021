/*
 * Takes a phone card top-up from the form to its reply. Showing the popup picks between the card
 * form and the store packages and fills the price list. Confirming checks the inputs, sends the
 * request and starts a timer that offers support if no reply comes. The napthe flag and the
 * hieuungnaptheHotline handle carry that wait from the send to the reply, so a reply has to pass
 * through DungHenGioHoTro or the support prompt still appears. Promotions move a store tile out of
 * the package list, and ThietLapKhongCoKM puts it back.
 */
#include "lobby/shop/popup_nap_tien.h"

#include <memory>

#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/ref_util.h"
#include "lobby/shop/panel_buy_coin_card.h"
#include "lobby/shop/quan_ly_thanh_toan_iap.h"
#include "lobby/shop/top_up_rules.h"
#include "net/connection_hooks.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/social_network.h"
#include "platform/ui/layout.h"

namespace lobby {
namespace {

using detail::SetActive;

using core::LopLuuTruChung;
using core::NhaMangNap;
using platform::ui::Localize;

// Gates the social network's events in this popup: accounts signed in any other way send none.
bool SocialSignIn() {
  return LopLuuTruChung::getInst().kieuDangNhap == core::KieuDangNhap::Facebook;
}

void SocialEvent(std::string_view name) {
  if (!SocialSignIn()) return;
  if (auto* social = core::AppServices::Instance().social_network.get()) {
    social->LogAppEvent(name, std::nullopt, {});
  }
}

// Looked up on every call and null when there is no live lobby or shop panel; the click handlers
// then do nothing.
Panel_BuyCoinCard* Panel() {
  Panel_Controller* lobby = Panel_Controller::Instance();
  return lobby && lobby->panelShop_ ? lobby->panelShop_->GetComponent<Panel_BuyCoinCard>()
                                    : nullptr;
}

}  // namespace

void Popup_NapTien::Start() {
  // The operators' pictures, each into its two textures.
  auto* loader = core::AppServices::Instance().picture_loader.get();
  if (!loader) return;
  const auto& config = LopLuuTruChung::getInst().clientConfig;
  const std::pair<const std::string*,
                  std::pair<Ref<platform::ui::Texture>*, Ref<platform::ui::Texture>*>>
      pictures[] = {{&config.anhTabVT, {&anhVT1, &anhVT2}},
                    {&config.anhTabVN, {&anhVN1, &anhVN2}},
                    {&config.anhTabMB, {&anhMB1, &anhMB2}}};
  for (const auto& [url, textures] : pictures) {
    // An operator without a configured picture keeps whatever its two textures already show.
    if (url->empty()) continue;
    // The refs are copied into the callback because the download can finish after Start has
    // returned; the loop's own variables would be gone by then.
    Ref<platform::ui::Texture> first = *textures.first;
    Ref<platform::ui::Texture> second = *textures.second;
    downloads_.push_back(
        loader->Load(*url, [first, second](std::optional<platform::services::Picture> picture) {
          if (!picture) return;
          // Both textures share one picture through the shared pointer, so its data is not
          // duplicated.
          auto shared = std::make_shared<const platform::services::Picture>(std::move(*picture));
          if (first) first->SetPicture(shared);
          if (second) second->SetPicture(shared);
        }));
  }
}

// Runs on every showing: asks for the promotion and the card maintenance notice, then sets up
// either the store packages alone or the card form with its tabs.
void Popup_NapTien::OnEnable() {
  const LopLuuTruChung& session = LopLuuTruChung::getInst();
  const core::UserInfor& user = core::UserInfor::getInst();
  core::Tool::LogEventWithParame("NapXu", "SoXu", std::to_string(user.SoTien));
  detail::AwaitReply(net::HanhDong::XemKhuyenMai);
  net::SendData::XemKhuyenMai(session.StoreTT);
  detail::AwaitReply(net::HanhDong::XemTBBaoTriThe);
  net::SendData::XemTBBaoTriThe();

  const auto& config = session.clientConfig;
  // A configuration without BatTatConfig counts as the card switch being off.
  const bool card_switch = config.BatTatConfig && config.BatTatConfig->BatTatNapTheCao;
  // Both the user's switch and the configuration's must be on for cards. If either is off, the tab
  // strip is hidden, the packages are shown, and the return skips the whole card setup below.
  if (!user.TatBatKenhThanhToanVN || !card_switch) {
    for (auto* toggle : {togNapTheCao.get(), togNapIAP.get()}) {
      if (toggle) toggle->Set(false, false);
    }
    SetActive(ContentTheCao, false);
    SetActive(ContentIAP, true);
    SetActive(gridTab, false);
    return;
  }
  SetActive(gridTab, true);
  ClearInputs();
  for (auto* toggle : {togNapTheCao.get(), togNapIAP.get()}) {
    if (toggle) toggle->Set(false, false);
  }
  nhaMangChon = NhaMangNap::VT;
  if (togVT) togVT->Set(true, false);
  if (togMB) togMB->Set(false, false);
  if (togVN) togVN->Set(false, false);
  const std::pair<Ref<platform::ui::Toggle>*, NhaMangNap> operators[] = {
      {&togVT, NhaMangNap::VT}, {&togVN, NhaMangNap::VN}, {&togMB, NhaMangNap::MB}};
  // An operator with no price list, or an empty one, loses its toggle.
  for (const auto& [toggle, nha_mang] : operators) {
    const auto* list = config.CardList(nha_mang);
    SetActive(*toggle, list && !list->empty());
  }
  // Builds the prices for VT, the operator whose toggle was just switched on, so that the list and
  // the toggle agree.
  ClickTCVT();
  // card_switch is already true past the early return, so KiemTraMoDoiThuong alone decides whether
  // the card tab shows.
  SetActive(togNapTheCao, card_switch && Panel_Controller::KiemTraMoDoiThuong());
  SetActive(togNapIAP, false);
  // The first shown tab is on.
  bool first = true;
  // Reads the visibility set just above, so it must come after it. With the store tab hidden, only
  // the card tab can be switched on here; if that is hidden too, both toggles stay off.
  for (auto* toggle : {togNapTheCao.get(), togNapIAP.get()}) {
    if (!toggle || !toggle->object().active_self()) continue;
    toggle->Set(first, false);
    first = false;
  }
  // Exactly one content is meant to show: the cards when their tab is on, otherwise the packages,
  // which also covers the case of no tab at all.
  SetActive(ContentTheCao, togNapTheCao && togNapTheCao->value());
  SetActive(ContentIAP, !(togNapTheCao && togNapTheCao->value()));
  if (gridTab) {
    if (auto* grid = gridTab->GetComponent<platform::ui::Grid>()) {
      grid->set_enabled(true);
      grid->Reposition();
    }
  }
}

void Popup_NapTien::OnDisable() {
  // The card's code and serial are not kept once the popup closes.
  ClearInputs();
}

void Popup_NapTien::ClearInputs() {
  if (inputMaThe) inputMaThe->set_value("");
  if (inputSerithe) inputSerithe->set_value("");
}

void Popup_NapTien::ClickTCVT() { TaoMucGia(NhaMangNap::VT); }
void Popup_NapTien::ClickTCVN() { TaoMucGia(NhaMangNap::VN); }
void Popup_NapTien::ClickTCMB() { TaoMucGia(NhaMangNap::MB); }

// Builds the tiles and the drop-down from the same price list, so the value of a tapped tile has a
// matching entry for ChonMenhGia to find.
void Popup_NapTien::TaoMucGia(NhaMangNap nha_mang) {
  const auto* list = LopLuuTruChung::getInst().clientConfig.CardList(nha_mang);
  if (!list) return;
  // The old tiles and entries go first, or the prices of two operators would stand side by side.
  if (listItemGiaTriTheCao) core::Tool::XoaDoiTuong(listItemGiaTriTheCao.get());
  if (poplistMenhGiaThe) poplistMenhGiaThe->Clear();
  int i = 0;
  for (const topup::MucThe& muc : topup::MucTheNap(*list)) {
    if (listItemGiaTriTheCao) {
      // Tiles start 50 units apart going down, at y = 10, -40, -90 for the first three, until the
      // grid's Reposition at the end lays them out.
      auto* tile_object =
          core::Tool::TaoDoiTuong(ItemGiaNapTheCao::kTemplate, listItemGiaTriTheCao.get(),
                                  {1, 1, 1}, {0, 10 - 50.0f * static_cast<float>(i), 0});
      if (auto* tile = tile_object ? tile_object->GetComponent<ItemGiaNapTheCao>() : nullptr) {
        tile->SetGia(i, nha_mang, muc.value, muc.gold);
      }
    }
    if (poplistMenhGiaThe) {
      // The entry carries the card value as its data. It has to go in as a 64-bit integer, because
      // ChonMenhGia and ClickXacNhan read it with an any_cast to that type, which gives null for
      // any other.
      poplistMenhGiaThe->AddItem("Thẻ " + core::Tool_Format::Format_TienPhay(muc.value), muc.value);
    }
    ++i;
  }
  // Preselects the first price, so a choice made for the previous operator does not linger.
  if (poplistMenhGiaThe && !poplistMenhGiaThe->items().empty()) {
    poplistMenhGiaThe->set_value(poplistMenhGiaThe->items()[0].text);
  }
  if (listItemGiaTriTheCao) {
    if (auto* grid = listItemGiaTriTheCao->GetComponent<platform::ui::Grid>()) grid->Reposition();
  }
}

// Finds the entry by its value but selects it by its text; a value that is not in the list leaves
// the choice as it was.
void Popup_NapTien::ChonMenhGia(std::int64_t value) {
  if (!poplistMenhGiaThe) return;
  for (const auto& item : poplistMenhGiaThe->items()) {
    const auto* data = std::any_cast<std::int64_t>(&item.data);
    if (data && *data == value) {
      poplistMenhGiaThe->set_value(item.text);
      return;
    }
  }
}

// Checks the operator, the code and serial, the denomination and the format in that order, and
// sends nothing unless all of them pass.
void Popup_NapTien::ClickXacNhan() {
  // The operator is taken from the toggles at this moment, since the ClickTC handlers rebuild the
  // prices without updating nhaMangChon.
  if (togVT && togVT->value()) {
    nhaMangChon = NhaMangNap::VT;
  } else if (togMB && togMB->value()) {
    nhaMangChon = NhaMangNap::MB;
  } else if (togVN && togVN->value()) {
    nhaMangChon = NhaMangNap::VN;
  } else {
    return;
  }
  tenNhaMangChon = topup::TenNhaMangNap(nhaMangChon);
  const std::string code = inputMaThe ? inputMaThe->value() : std::string();
  const std::string serial = inputSerithe ? inputSerithe->value() : std::string();
  if (!topup::KiemTraTheTheoNhaMang(nhaMangChon, code, serial)) return;
  const std::int64_t* value = nullptr;
  // The denomination is found through the text the label shows, so the label must match an entry's
  // text exactly. The pointer refers to data held by the list, which must not be rebuilt before
  // the value is used below.
  if (poplistMenhGiaThe && popuptextLabel) {
    for (const auto& item : poplistMenhGiaThe->items()) {
      if (item.text == popuptextLabel->text()) value = std::any_cast<std::int64_t>(&item.data);
      if (value) break;
    }
  }
  if (!value) {
    core::Tool::ShowToast("Bạn chưa chọn mệnh giá thẻ", 1);
    return;
  }
  if (!core::Tool_Format::DinhDangMaNT(serial) || !core::Tool_Format::DinhDangMaNT(code)) return;
  // The support prompt ends this wait after its 30 s.
  detail::AwaitReply(net::HanhDong::NapThe, detail::ReplyTime::kOwn);
  // The value is narrowed to 32 bits for the request, so a denomination may not exceed
  // 2,147,483,647.
  net::SendData::NapThe(nhaMangChon, serial, code, static_cast<std::int32_t>(*value));
  auto& hooks = net::ConnectionHooks::Current();
  if (hooks.loading_status_visible) hooks.loading_status_visible(true);
  if (hooks.loading_status_text) hooks.loading_status_text(Localize("DangthuchienTT"));
  // A timer left from an earlier request must stop first: napthe is shared, so the old timer would
  // see it set and prompt too early for the new card.
  StopRoutine(hieuungnaptheHotline);
  hieuungnaptheHotline = StartRoutine(HenGioHoTroNapThe());
  napthe = true;
  menhGiaGui = *value;
  core::Tool::LogEventWithParame("SendCard", "Type", core::ToString(nhaMangChon));
  // The values were copied for the request above, so the form can be emptied at once; sending the
  // same card again means typing it again.
  ClearInputs();
}

platform::engine::Routine Popup_NapTien::HenGioHoTroNapThe() {
  co_await platform::engine::Wait(kSupportSeconds);
  // A reply clears napthe, so a timer that still wakes up ends here without a prompt.
  if (!napthe) co_return;
  detail::HideLoading();
  core::MessageBoxRequest box;
  box.text = Localize("giaodichkhongthanhcongMess");
  box.title = Localize("thongbao");
  box.show_close = true;
  box.ok_label = Localize("quaylai");
  box.cancel_label = "Liên hệ";
  // The cancel button serves as the contact button here, so support opens from on_cancel, while
  // the OK button has no action of its own.
  box.on_cancel = [] { topup::MoHoTroNapThe(); };
  detail::ShowBox(std::move(box));
}

void Popup_NapTien::DungHenGioHoTro() {
  StopRoutine(hieuungnaptheHotline);
  napthe = false;
}

// Stops the support timer before anything else, whatever the code. Code 0 is success and 999 ends
// the wait without a box; other codes show an error text.
void Popup_NapTien::ThongBaoNapThe(std::int32_t code, std::int64_t gold, std::int32_t spins) {
  DungHenGioHoTro();
  if (code == 999) {
    detail::HideLoading();
    return;
  }
  core::MessageBoxRequest box;
  box.title = Localize("thongbao");
  box.show_close = true;
  box.ok_label = Localize("xacnhan");
  box.cancel_label = Localize("donglai");
  if (code == 0) {
    box.text =
        platform::ui::LocalizeFormat("GDTHANHCONG", {core::Tool_Format::Format_TienChu(gold)});
    // The line about spins is added to the success text only when some were won.
    if (spins > 0) {
      box.text += platform::ui::LocalizeFormat("GDTHANHCONGvqmm",
                                               {core::Tool_Format::Format_TienChu(spins)});
    }
    if (SocialSignIn()) {
      if (auto* social = core::AppServices::Instance().social_network.get()) {
        social->LogPurchase(static_cast<double>(gold), "VND", {{"GiaTriXuTheCao", gold}});
      }
    }
  } else {
    // Code 17 has its own text key and bypasses the lookup in KhoaLoiNapThe.
    box.text = Localize(code == 17 ? "CHUARONGUYENNHAN" : topup::KhoaLoiNapThe(code));
  }
  detail::ShowBox(std::move(box));
  detail::HideLoading();
}

// Pairs each percentage with the product id at the same position. Surplus entries are ignored:
// three percentages with two ids give two pairs.
void Popup_NapTien::ThietLapKhuyenMaiIAP(const std::vector<std::int32_t>& percents,
                                         const std::vector<std::string>& values) {
  if (!QuanLyThanhToanIAP_) return;
  bool first = true;
  const size_t n = std::min(percents.size(), values.size());
  for (size_t i = 0; i < n; ++i) {
    MucThanhToanIAP* tile = QuanLyThanhToanIAP_->TimMucIAP(values[i]);
    // A product without a tile is skipped and does not use up the first place, so the long layout
    // goes to the first tile actually found.
    if (!tile) continue;
    if (first) {
      // The first promoted tile leaves the grid for the popup itself. Its position is set after
      // the change of parent because it is relative to the new one.
      tile->object().SetParent(&object());
      tile->object().set_local_position({-280, -135, 0});
    }
    tile->ThietLapKM(first, percents[i]);
    first = false;
  }
  SetActive(btnXuMienPhi, false);
  // Closes the gap the moved tile left in the list.
  QuanLyThanhToanIAP_->Repositioning();
}

void Popup_NapTien::ThietLapKhongCoKM() {
  if (QuanLyThanhToanIAP_) {
    for (auto& tile : QuanLyThanhToanIAP_->listItemIAP) {
      if (!tile) continue;
      // Nothing records which tile was moved out, so each one is given back to the list and the
      // grid then places them all.
      tile->object().SetParent(QuanLyThanhToanIAP_->listMuaXu.get());
      tile->ThietLapKhongKM();
    }
    QuanLyThanhToanIAP_->Repositioning();
  }
  SetActive(btnXuMienPhi, true);
}

void Popup_NapTien::ClickTabTC() {
  SetActive(ContentTheCao, true);
  SetActive(ContentIAP, false);
  SocialEvent("ClickTopup");
}
void Popup_NapTien::ClickTabIAP() {
  SetActive(ContentTheCao, false);
  SetActive(ContentIAP, true);
  SocialEvent("IAP");
}

void Popup_NapTien::ClickXuMienPhi() {
  if (auto* panel = Panel()) panel->ClickXuMienPhi();
}
void Popup_NapTien::ClickHuongDanNap() {
  if (auto* panel = Panel()) panel->ClickHuongDanNap();
}
void Popup_NapTien::Messenger() { topup::MoHoTroNapThe(); }
void Popup_NapTien::Close() {
  if (Panel_Controller* lobby = Panel_Controller::Instance()) lobby->HienAnCuaHang(false);
}

}  // namespace lobby
