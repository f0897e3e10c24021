/*
 * Runs the lobby's exchange panel: cards for sale, a list of winners, a paged history and the
 * detail of one transaction. A request first puts up the loading indicator for its reply tag; the
 * matching ThietLap method later parses the JSON text, rebuilds its grid and hides the indicator.
 * A card's detail sets maGiaoDichChiTiet, phanTramNapLai and menhGiaChiTiet, which the confirm
 * boxes and their requests read afterwards. Topping up with a card's code also starts a 30-second
 * timer that offers support unless DungHieuUngNapTheHotline stops it first.
 */
#include "lobby/shop/panel_shop.h"

#include <vector>

#include "core/app_services.h"
#include "core/config/client_config.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_menu.h"
#include "lobby/shell/ref_util.h"
#include "lobby/shop/exchange_rules.h"
#include "lobby/shop/shop_items.h"
#include "net/connection_hooks.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/social_network.h"
#include "platform/ui/layout.h"
#include "platform/ui/markup.h"
#include "platform/ui/panel.h"

namespace lobby {
namespace {

using detail::SetActive;
using detail::SetText;

using core::LopLuuTruChung;
using core::Tool_Format;
using platform::ui::Localize;
using platform::ui::LocalizeFormat;

constexpr std::string_view kTag = "PanelShop";

// Moves the button only when it is shown; a hidden one keeps its old position, so callers that
// pass `on` as false can give any `at`.
void Place(const platform::engine::Ref<platform::engine::Object>& button, bool on,
           platform::engine::Vec3 at) {
  if (!button) return;
  button->SetActive(on);
  if (on) button->set_local_position(at);
}

void Clear(const platform::engine::Ref<platform::engine::Object>& grid) {
  if (grid) core::Tool::XoaDoiTuong(grid.get());
}

// A list may be laid out by a Grid or by a Table, so both are tried; an area with neither is left
// as it is.
void Reposition(const platform::engine::Ref<platform::engine::Object>& grid) {
  if (!grid) return;
  if (auto* cells = grid->GetComponent<platform::ui::Grid>()) cells->Reposition();
  if (auto* table = grid->GetComponent<platform::ui::Table>()) table->Reposition();
}

// A list's scrolled panel back at its top: local position zero, clip offset zero, view reset.
void ScrollToTop(const platform::engine::Ref<platform::engine::Object>& area) {
  if (!area) return;
  area->set_local_position({});
  if (auto* panel = area->GetComponent<platform::ui::Panel>()) panel->clip_offset = {};
  if (auto* view = area->GetComponent<platform::ui::ScrollView>()) view->ResetPosition();
}

// The loading indicator with its caption shown, for the reply `tag` of a request about to go.
void ChoVoiChuThich(net::HanhDong tag, const std::string& caption,
                    detail::ReplyTime time = detail::ReplyTime::kTimed) {
  detail::AwaitReply(tag, time);
  const auto& hooks = net::ConnectionHooks::Current();
  if (hooks.loading_status_visible) hooks.loading_status_visible(true);
  if (hooks.loading_status_text) hooks.loading_status_text(caption);
}

// Logs the event only for a player who signed in through Facebook; for other sign-in kinds, or
// without a social service, it does nothing.
void SuKienMangXaHoi(std::string_view name) {
  if (LopLuuTruChung::getInst().kieuDangNhap != core::KieuDangNhap::Facebook) return;
  if (auto* social = core::AppServices::Instance().social_network.get()) {
    social->LogAppEvent(std::string(name), std::nullopt, {});
  }
}

// The JSON text under `key`, or none (logged) when the key is absent or not a text.
std::optional<std::string> JsonText(const net::OperationResponse& r, uint8_t key,
                                    std::string_view what) {
  if (!r.parameters.Has(key)) {
    platform::LogWarning(kTag, std::string(what) + " without key " + std::to_string(key));
    return std::nullopt;
  }
  auto text = r.parameters.Get<std::string>(key);
  if (!text) {
    platform::LogWarning(kTag,
                         std::string(what) + ": key " + std::to_string(key) + " is not a text");
  }
  return text;
}

// A row of `grid` from its template, named by its place in the grid (ItemTheCao0, ...).
template <class Row>
Row* NewRow(const platform::engine::Ref<platform::engine::Object>& grid, size_t index) {
  if (!grid) return nullptr;
  platform::engine::Object* row = core::Tool::TaoDoiTuong(Row::kTemplate, grid.get(), {}, {});
  if (!row) return nullptr;
  row->set_name(Row::kTemplate + std::to_string(index));
  // Null when the template lacks the Row component, although the created object then stays in the
  // grid. Callers must test the result before filling the row.
  return row->GetComponent<Row>();
}

}  // namespace

// Looked up through the controller on each call rather than cached, so it follows the lobby's
// lifetime. Null when there is no lobby, no exchange panel or no PanelShop component on it.
PanelShop* PanelShop::Instance() {
  Panel_Controller* lobby = Panel_Controller::Instance();
  return lobby && lobby->panelDoiThuong_ ? lobby->panelDoiThuong_->GetComponent<PanelShop>()
                                         : nullptr;
}

// --- Opening and closing ---

void PanelShop::OnEnable() {
  // Starts from empty grids and the card tab, whatever was open before. Only the card list is
  // requested here; winners and history wait for their own calls.
  XoaCacDong();
  if (tabDoiTheCao) tabDoiTheCao->Set(true);
  if (tabDanhSachDoi) tabDanhSachDoi->Set(false);
  if (tabLichSuDoi) tabLichSuDoi->Set(false);
  SetActive(PopupDoithecao, false);
  AnChiTiet();
  // The session's count and the label that shows it are reset together, so that the two agree
  // after opening.
  LopLuuTruChung::getInst().countSLDuocDuyet = 0;
  ChoVoiChuThich(net::HanhDong::LayDsDoiTheCao, Localize("dangtaidulieu"));
  SetActive(lblSLDuyetThuong, false);
  net::SendData::LayDSTheCao();
}

void PanelShop::OnDisable() {
  XoaCacDong();
  AnChiTiet();
  SetActive(PopupDoithecao, false);
  // Runs after the rows and the detail are gone, when the assets that only they used can be
  // released.
  world().resources().UnloadUnused();
}

void PanelShop::XoaCacDong() {
  // The list holds pointers to the panel's own fields, so the loop works on them without copying a
  // Ref.
  for (const auto* grid :
       {&gridDanhSachDoi, &gridDoiTheVT, &gridDoiTheVina, &gridDoiTheMobi, &gridLichSuDoi}) {
    Clear(*grid);
  }
}

// Shared by closing the panel, closing the detail, filling a new one and topping up by transaction
// id. It leaves maGiaoDichChiTiet alone, and DongYNapTheVaoGameChuaLayMa relies on that: it hides
// the detail first and sends the id afterwards.
void PanelShop::AnChiTiet() {
  // The card's serial and code leave the screen with the detail.
  SetText(lblseri, "");
  SetText(lblmathe, "");
  SetActive(popupchitietlichsu, false);
}

void PanelShop::clickBack() {
  if (Panel_Controller* lobby = Panel_Controller::Instance()) lobby->activePanelDoiThuong(false);
}

// Zero and negative counts hide the label; from 1 up it shows the number.
void PanelShop::HienSoLuongDuyet(int32_t count) {
  SetActive(lblSLDuyetThuong, count >= 1);
  if (count >= 1) SetText(lblSLDuyetThuong, std::to_string(count));
}

// --- Cards for sale ---

void PanelShop::ThietLapThongTinDoiTheCao(const net::OperationResponse& r) {
  // Stays empty when the text is absent, so the old cards are still cleared and the loading
  // indicator still goes away.
  std::vector<exchange::ClassGiaDoiTheCao> cards;
  if (auto text = JsonText(r, 1, "card list")) {
    cards = exchange::DocDanhSach<exchange::ClassGiaDoiTheCao>("card list", *text);
  }
  for (const auto* grid : {&gridDoiTheVT, &gridDoiTheVina, &gridDoiTheMobi}) Clear(*grid);
  // One counter per grid, because rows are numbered within their own grid: cards for VTT, VNP and
  // VTT again get the numbers 0, 0 and 1.
  size_t vt = 0, vina = 0, mobi = 0;
  for (const auto& card : cards) {
    const Ref<Object>* grid = nullptr;
    size_t* index = nullptr;
    // 255 stands in for an operator that NhaMangDoi does not map. No case handles it, so such a
    // card reaches the default branch and is skipped with a warning, while the rest of the list is
    // still built.
    switch (exchange::NhaMangDoi(card.NhaMang).value_or(static_cast<core::MaDichVu>(255))) {
      case core::MaDichVu::VTT:
        grid = &gridDoiTheVT;
        index = &vt;
        break;
      case core::MaDichVu::VNP:
        grid = &gridDoiTheVina;
        index = &vina;
        break;
      case core::MaDichVu::VMS:
        grid = &gridDoiTheMobi;
        index = &mobi;
        break;
      default:
        platform::LogWarning(
            kTag, "card of operator " + std::to_string(card.NhaMang) + " has no grid; skipped");
        continue;
    }
    if (auto* row = NewRow<ItemNapTheCao>(*grid, (*index)++)) {
      row->SetContent(card.ProDuctId, card.NhaMang, card.GiaTriThe, card.SoTienDoi,
                      scrollTheCao.get());
    }
  }
  // Laid out once after all rows exist, not once per card.
  for (const auto* grid : {&gridDoiTheVT, &gridDoiTheVina, &gridDoiTheMobi}) Reposition(*grid);
  detail::HideLoading();
}

void PanelShop::ClickDoiTheCao(const std::string& product_id, int64_t value, int32_t nha_mang,
                               int64_t price) {
  SetActive(PopupDoithecao, true);
  if (popupmuathe) popupmuathe->SetContent(product_id, value, nha_mang, price);
}

void PanelShop::ThietLapThongBaoDoiThe(uint8_t result, const std::string&, const std::string&,
                                       int32_t value1, int32_t, const net::OperationResponse& r) {
  // Result 5 offers to activate the account and sends MPause only on OK; 6 just informs. Every
  // other result, success or failure, is handed to the purchase popup, which is made visible in
  // case it was closed while the reply was under way.
  if (result == 5) {
    core::MessageBoxRequest box = core::MakeMessageBox(
        LocalizeFormat("noidungkichhoattkdoithuong", {Tool_Format::Format_TienChu(value1)}),
        "nhacnho", "HUYBO", "KichHoat", true, nullptr, [] {
          net::SendData::MPause();
          SuKienMangXaHoi("KichHoatTaiKhoan");
        });
    detail::ShowBox(std::move(box));
  } else if (result == 6) {
    // Nothing is attached to the advance payment's OK: both buttons only close.
    detail::ShowBox(core::MakeMessageBox(
        LocalizeFormat("thanhtoantienung", {Tool_Format::Format_TienChu(value1)}), "nhacnho",
        "luckhac", "trangay"));
  } else {
    if (popupmuathe) popupmuathe->SetThongBaoDoiThe(result, r);
    SetActive(PopupDoithecao, true);
  }
  detail::HideLoading();
}

// --- Winners ---

void PanelShop::ClickLayDsDoiThuong() {
  // The wait is set up before the request is sent, so the reply always finds it in place. The
  // other requests of this panel keep the same order.
  detail::AwaitReply(net::HanhDong::XemDanhSachDoiThuong);
  net::SendData::LayDSDoiThuong();
}

void PanelShop::ThietLapDSDoiThuong(const net::OperationResponse& r) {
  std::vector<exchange::NguoiNhanThuong> winners;
  if (auto text = JsonText(r, 3, "winners list")) {
    winners = exchange::DocDanhSach<exchange::NguoiNhanThuong>("winners list", *text);
  }
  Clear(gridDanhSachDoi);
  // Each row receives the scroll view it lies in; this is null when the area or its component is
  // absent.
  auto* view = scroolDSDoi ? scroolDSDoi->GetComponent<platform::ui::ScrollView>() : nullptr;
  for (size_t i = 0; i < winners.size(); ++i) {
    const auto& winner = winners[i];
    if (auto* row = NewRow<ItemNguoiDoiThuong>(gridDanhSachDoi, i)) {
      row->SetContent(winner.Tennguoichoi, winner.Tenvatpham, winner.Ngaynhanthuong,
                      winner.Giadoithuong, view);
    }
  }
  // The rows are laid out first, so that ScrollToTop resets the view over rows already in their
  // final places.
  Reposition(gridDanhSachDoi);
  SetActive(lblchuacodl, winners.empty());
  ScrollToTop(scroolDSDoi);
  detail::HideLoading();
}

// --- History ---

void PanelShop::MoLichSu() {
  if (tabDoiTheCao) tabDoiTheCao->Set(false);
  if (tabDanhSachDoi) tabDanhSachDoi->Set(false);
  if (tabLichSuDoi) tabLichSuDoi->Set(true);
  ClickLayLichSuGD();
}

void PanelShop::ClickLayLichSuGD() {
  detail::AwaitReply(net::HanhDong::XemLichSuDoiThuong);
  // Pages are counted from 0 in requests and replies; the label adds 1.
  net::SendData::LayLichSuGD(0);
}

void PanelShop::ClickTrangTiep() {
  // TrangTiep gives a page only when there is one to go to; otherwise the tap neither shows the
  // loading indicator nor sends anything. trangHienTai changes only when the reply arrives, so a
  // request that gets no answer leaves the paging where it was.
  if (auto page = exchange::TrangTiep(trangHienTai, tongSoTrang)) {
    detail::AwaitReply(net::HanhDong::XemLichSuDoiThuong);
    net::SendData::LayLichSuGD(*page);
  }
}

void PanelShop::ClickTrangSau() {
  if (auto page = exchange::TrangSau(trangHienTai)) {
    detail::AwaitReply(net::HanhDong::XemLichSuDoiThuong);
    net::SendData::LayLichSuGD(*page);
  }
}

void PanelShop::ThietLapLichSuDaDoi(const net::OperationResponse& r) {
  const auto& p = r.parameters;
  // A missing page count or page number is logged and the previous value kept, so the rows of the
  // reply are still shown.
  if (auto pages = p.Get<int32_t>(6)) {
    tongSoTrang = *pages;
  } else {
    platform::LogWarning(kTag, "history page without its page count (key 6)");
  }
  if (auto page = p.Get<int32_t>(7)) {
    trangHienTai = *page;
  } else {
    platform::LogWarning(kTag, "history page without its page number (key 7)");
  }
  // Receiving the history counts as having seen the approvals, so the number on the menu and the
  // one in this panel are both cleared.
  if (Panel_Controller* lobby = Panel_Controller::Instance(); lobby && lobby->panelThanhMenu) {
    lobby->panelThanhMenu->HienThiSoLuongDoiThuong(0);
  }
  SetActive(lblSLDuyetThuong, false);
  std::vector<exchange::LichSuDoiThuong> rows;
  if (auto text = JsonText(r, 4, "history page")) {
    rows = exchange::DocDanhSach<exchange::LichSuDoiThuong>("history page", *text);
  }
  // Page 0 reads as 1. The sum is done in 64 bits so that the largest int32 page number cannot
  // overflow.
  SetText(lblTrangNhanThuong, Tool_Format::Format_TienPhay(int64_t{trangHienTai} + 1));
  Clear(gridLichSuDoi);
  auto* view = scroolLSDoi ? scroolLSDoi->GetComponent<platform::ui::ScrollView>() : nullptr;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& record = rows[i];
    if (auto* row = NewRow<ItemLichSuDoiThuong>(gridLichSuDoi, i)) {
      row->SetContent(record.Magiaodich, record.Tenvatpham, record.Thoigiandoi, record.Thoigiannhan,
                      record.Trangthai, view);
    }
  }
  Reposition(gridLichSuDoi);
  SetActive(lblchuacols, rows.empty());
  ScrollToTop(scroolLSDoi);
  detail::HideLoading();
}

// --- Detail ---

void PanelShop::XemChiTiet(int64_t ma_giao_dich) {
  detail::AwaitReply(net::HanhDong::XemChiTietLichSu);
  net::SendData::XemChiTietLichSu(ma_giao_dich);
}

void PanelShop::HienTheCao(bool on) { SetActive(popupchitietthe, on); }

// Used where the detail has nothing to act on: a product, a card awaiting approval, or a state
// this client does not know. The close button takes the middle place because it stands alone.
void PanelShop::ChiNutDong() {
  Place(btnHienMaThe, false, {});
  Place(btnNapVaoGameChuaLayMa, false, {});
  Place(btnNapVaoGame, false, {});
  Place(bntDongChiTiet, true, exchange::kNutGiua);
}

// Sorts the reply by return code first: -2, -1 and 1 show a toast and stop, 0, 3 and 4 carry a
// full detail, 2 is still awaiting approval, and others are only logged. A detail is then a
// product, a waiting card or a full card. For example, code 2 with a card shows the waiting text
// in place of serial, code and value, with only the close button, and never reads keys 8 to 10.
void PanelShop::ThietLapChiTietDoiThuong(const net::OperationResponse& r) {
  // Cleared before any return and set again only near the end, for a card in state DaLayMaThe, so
  // a denomination from an earlier detail is not carried over to GuiNapThe.
  menhGiaChiTiet = 0;
  detail::HideLoading();
  const int16_t code = r.return_code;
  if (code == -2) {
    detail::ToastText(
        "Hệ thống trả thẻ đang lỗi, bạn vui lòng thử lại sau. Mong bạn thông cảm cho sự cố này", 1);
    return;
  }
  if (code == -1) {
    detail::ToastText(Localize("GDDoiKhongTonTai"), 1);
    return;
  }
  if (code == 1) {
    detail::ToastText("Giao dịch không thành công! Không xem được chi tiết", 1);
    return;
  }
  const bool full = code == 0 || code == 3 || code == 4;
  if (!full && code != 2) {
    platform::LogInfo(kTag, "transaction detail with return code " + std::to_string(code));
    return;
  }
  std::optional<exchange::ChiTietDoiThuong> detail;
  if (auto text = JsonText(r, 5, "transaction detail")) detail = exchange::DocChiTiet(*text);
  // Returning here leaves the detail on screen as it was, since nothing has been hidden yet. The
  // returns further down come after AnChiTiet.
  if (!detail) return;
  // Whatever the last detail showed goes first.
  AnChiTiet();
  const bool product =
      detail->kieudoithuong == static_cast<int32_t>(exchange::KieuDoiThuong::SanPham);
  // The item name comes from the server, so it is escaped to be shown as plain text and not read
  // as label markup.
  const std::string item = platform::ui::EscapeMarkup(detail->Vatpham);
  SetText(lbltensp,
          LocalizeFormat(full ? "doithuongspthanhcong" : "doithuongspDangchoduyet", {item}));
  if (product) {
    HienTheCao(false);
    SetActive(lblPhanTramNap, false);
    ChiNutDong();
    SetActive(popupchitietlichsu, true);
    return;
  }
  if (!full) {  // awaiting approval
    const std::string waiting = Localize("choduyet");
    SetText(lblseri, waiting);
    SetText(lblmathe, waiting);
    SetText(lblMenhGiaThe, waiting);
    SetText(lblnhamang, exchange::TenNhaMang(detail->Nhamang));
    HienTheCao(true);
    SetActive(lblPhanTramNap, false);
    ChiNutDong();
    SetActive(popupchitietlichsu, true);
    return;
  }

  const auto& p = r.parameters;
  const auto id = p.Get<int64_t>(8);
  const auto state = p.Get<uint8_t>(9);
  // Both are required: the id addresses the follow-up requests and the state decides the buttons.
  // Without them the detail stays hidden and the earlier id is kept.
  if (!id || !state) {
    platform::LogWarning(kTag, "card detail without its transaction id or state (keys 8, 9)");
    return;
  }
  maGiaoDichChiTiet = *id;
  // Kept in a field because the confirm boxes quote it later. A missing percentage counts as 0 and
  // does not stop the detail.
  phanTramNapLai = p.GetLenient<float>(10).value_or(0);
  if (!p.GetLenient<float>(10)) {
    platform::LogWarning(kTag, "card detail without its extra percentage (key 10); 0 shown");
  }
  // Gives the whole look of the card for this state and percentage: which buttons show and where,
  // whether the code is visible, and the notes.
  const auto look = exchange::BoCucTheoTrangThai(*state, phanTramNapLai);
  if (!look) {
    // A state this client does not know: the item line, and the close button to leave by.
    platform::LogWarning(kTag, "card detail in unknown state " + std::to_string(*state));
    HienTheCao(false);
    SetActive(lblPhanTramNap, false);
    ChiNutDong();
    SetActive(popupchitietlichsu, true);
    return;
  }
  SetText(lblseri, platform::ui::EscapeMarkup(detail->Serialthe));
  // Until the state allows the code to be seen, the label holds only the mask and the real code is
  // not put on screen.
  SetText(lblmathe, look->hien_ma ? platform::ui::EscapeMarkup(detail->Mathecao)
                                  : std::string(exchange::kMaAn));
  SetText(lblMenhGiaThe, Tool_Format::Format_TienPhay(detail->Menhgiathecao) + "VNĐ");
  SetText(lblnhamang, exchange::TenNhaMang(detail->Nhamang));
  if (*state == static_cast<uint8_t>(exchange::TrangThaiChiTietDoi::DaLayMaThe)) {
    menhGiaChiTiet = detail->Menhgiathecao;
  }
  HienTheCao(true);
  Place(btnHienMaThe, look->lay_ma, look->lay_ma_at);
  Place(btnNapVaoGameChuaLayMa, look->nap_chua_lay_ma, look->nap_chua_lay_ma_at);
  Place(btnNapVaoGame, look->nap, look->nap_at);
  Place(bntDongChiTiet, look->dong, look->dong_at);
  SetActive(lblPhanTramNap, look->ghi_chu.has_value());
  if (look->ghi_chu) SetText(lblPhanTramNap, *look->ghi_chu);
  if (!look->nut_phan_tram.empty()) SetText(lblPhanTramNapONut, look->nut_phan_tram);
  // Shown last, once the labels and buttons carry the new card, so nothing half filled appears.
  SetActive(popupchitietlichsu, true);
}

void PanelShop::LamMoiChiTiet(const net::OperationResponse&) {
  // The card's state changed on the server: its detail again, in the new state.
  if (maGiaoDichChiTiet != 0) XemChiTiet(maGiaoDichChiTiet);
}

void PanelShop::DongChiTietLS() { AnChiTiet(); }

void PanelShop::ClickLayMaThe() {
  detail::HideLoading();
  // The box can outlive the panel, so its callback holds a Ref and tests it instead of capturing a
  // bare `this`. The other confirm boxes here do the same.
  Ref<PanelShop> self(this);
  detail::ShowBox(core::MakeMessageBox(
      "Nếu bạn lấy mã thẻ thì sẽ không được hưởng thêm " + exchange::PhanTram(phanTramNapLai) +
          "% khi nạp lại vào game.\nBạn có muốn lấy mã thẻ không? ",
      "nhacnho", "huybo", "dongy", true, nullptr, [self] {
        if (self) self->GuiHienMaThe();
      }));
}

// Sent only after the player accepts losing the extra percentage. It uses the id of the last full
// card detail.
void PanelShop::GuiHienMaThe() {
  ChoVoiChuThich(net::HanhDong::HienMaThe, "Đang lấy thẻ...");
  net::SendData::HienMaThe(maGiaoDichChiTiet);
}

void PanelShop::ClickNapTheVaoGameChuaLayMa() {
  Ref<PanelShop> self(this);
  detail::ShowBox(core::MakeMessageBox("Bạn sẽ được hưởng thêm " +
                                           exchange::PhanTram(phanTramNapLai) +
                                           "% khi nạp thẻ này vào lại game.",
                                       "nhacnho", "huybo", "dongy", true, nullptr, [self] {
                                         if (self) self->DongYNapTheVaoGameChuaLayMa();
                                       }));
}

// Tops up by transaction id alone, so unlike GuiNapThe it needs nothing from the labels and can
// hide the detail before sending.
void PanelShop::DongYNapTheVaoGameChuaLayMa() {
  AnChiTiet();
  ChoVoiChuThich(net::HanhDong::NapTheVaoGameTheoMaDoiThuong, "Đang nạp thẻ vào game...");
  net::SendData::NapTheVaoGameTheoMaDoiThuong(maGiaoDichChiTiet);
}

void PanelShop::ClickNapTheVaoGame() {
  detail::HideLoading();
  Ref<PanelShop> self(this);
  detail::ShowBox(core::MakeMessageBox("Bạn có chắc chắn muốn nạp thẻ này vào Game không?",
                                       "nhacnho", "huybo", "dongy", true, nullptr, [self] {
                                         if (self) self->GuiNapThe();
                                       }));
}

// Reads operator, serial and code back from the labels, without their markup, so it must run while
// the detail is still filled: AnChiTiet blanks serial and code. The operator's displayed name is
// turned back into its enum value.
void PanelShop::GuiNapThe() {
  auto shown = [](const Ref<platform::ui::Label>& label) {
    return label ? platform::ui::StripMarkup(label->text()) : std::string();
  };
  const core::NhaMangNap nha_mang = exchange::NhaMangNapTheoTen(shown(lblnhamang));
  // The support box ends this wait after its 30 s.
  ChoVoiChuThich(net::HanhDong::NapThe, Localize("DangthuchienTT"), detail::ReplyTime::kOwn);
  // The denomination is narrowed to 32 bits for the request; a value such as 500000 fits easily.
  net::SendData::NapThe(nha_mang, shown(lblseri), shown(lblmathe),
                        static_cast<int32_t>(menhGiaChiTiet));
  // Any earlier timer is stopped first, so a second top-up gets its full 30 seconds and only one
  // support box is due.
  StopRoutine(hieuUngNapThe);
  hieuUngNapThe = StartRoutine(HenGioHoTroNapThe());
  // Setting the flag after the start is early enough: the routine reads it only once its wait is
  // over.
  napthe = true;
}

platform::engine::Routine PanelShop::HenGioHoTroNapThe() {
  co_await platform::engine::WaitRealtime(30);
  HienHoTroNapThe();
}

void PanelShop::HienHoTroNapThe() {
  // A top-up that was already settled has cleared the flag, and then no support box appears.
  if (!napthe) return;
  detail::HideLoading();
  core::MessageBoxRequest box;
  box.text = Localize("giaodichkhongthanhcongMess");
  box.title = Localize("thongbao");
  box.show_close = true;
  box.cancel_label = "Liên hệ";
  box.ok_label = Localize("quaylai");
  Ref<PanelShop> self(this);
  // The action sits on the cancel button, which opens the support chat; OK has no callback and
  // just returns the player to the panel.
  box.on_cancel = [self] {
    if (self) self->Messenger();
  };
  detail::ShowBox(std::move(box));
}

// Ends the support wait in both ways: the timer is stopped, and with the flag cleared even a
// direct call of HienHoTroNapThe shows nothing.
void PanelShop::DungHieuUngNapTheHotline() {
  StopRoutine(hieuUngNapThe);
  napthe = false;
}

void PanelShop::Messenger() {
  // The support page comes from the client configuration and depends on whether the player meets
  // the controller's condition at the moment of the tap.
  const std::string page =
      LopLuuTruChung::getInst().clientConfig.SupportPageId(Panel_Controller::KiemTraDieuKien());
  core::AppServices::OpenUrl(
      core::SupportChatLink(page, std::string(core::kMessengerLinkPrefix) + "5"));
}

}  // namespace lobby
