/*
 * Fills the events list from a server reply and gives each row's button the action that suits its
 * notice. ThietLapDSSK does the main work: it empties the list, reads the records, sets the tabs
 * and badges, shows the panel and makes the rows, which TruotThongBao lays out a moment later. The
 * tab buttons only send a request, so the list changes when the reply comes back. Panel_Controller
 * may be absent, so its pointer is tested before use.
 */
#include "lobby/notices/popup_sk_game.h"

#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/tool.h"
#include "core/ui_hooks.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_menu.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/text.h"
#include "platform/ui/layout.h"
#include "platform/ui/markup.h"

namespace lobby {
namespace {

using net::KieuXemThongBaoSK;
constexpr std::string_view kTag = "Popup_SKGame";

void HideEvents() {
  if (Panel_Controller* lobby = Panel_Controller::Instance()) lobby->HienAnBangSuKien(false);
}

// A list of the reply's key `key` read leniently; empty (logged) when it is of another type.
size_t CountOf(const net::OperationResponse& r, uint8_t key) {
  const auto& p = r.parameters;
  if (!p.Has(key)) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "no key 1",
                      "events reply without its list of kinds");
    return 0;
  }
  // The list may come as bytes or as integers, so both forms are tried. Only its length matters
  // here; the values themselves are not read.
  if (auto bytes = p.Get<std::vector<uint8_t>>(key)) return bytes->size();
  if (auto ints = p.GetIntegers(key)) return ints->size();
  platform::LogOnce(platform::LogLevel::kWarning, kTag, "bad key 1",
                    "events reply: key 1 is not a list");
  return 0;
}

}  // namespace

// --- Row ---

void ItemThongBaoSuKien::SetContent(uint8_t kind, const std::string& title, const std::string& body,
                                    const std::string& link, KieuXemThongBaoSK view,
                                    const std::string& data,
                                    platform::ui::ScrollView* scroll_view) {
  // The server's title is plain text; its body may carry the toolkit's colour markup.
  if (lblTieuDe) lblTieuDe->set_text(platform::ui::EscapeMarkup(notices::EventTitle(title)));
  float h = 0;
  if (lblNoiDung) {
    // The text is set before the height is taken, because the row's layout depends on the size of
    // this very text. A printed height of 200 at scale 0.5 gives a sizelb of 200 * 0.5 + 160 =
    // 260, while EventRow receives the unscaled 200, or 0 when there is no body label.
    lblNoiDung->set_text(core::BoundedText(body));
    h = lblNoiDung->printed_size().y;
    sizelb = h * lblNoiDung->object().local_scale().y + 160;
  }
  const notices::EventRowLook look = notices::EventRow(view, kind, !link.empty(), h);
  if (ImageSk) ImageSk->SetPicture(look.picture);
  if (linemo) linemo->set_local_position(look.separator);
  if (btnSuDung) {
    platform::engine::Object& button = btnSuDung->object();
    button.SetActive(look.action != notices::RowAction::kNone);
    button.set_local_position(look.button);
    if (tenbutton) tenbutton->set_text(look.button_label);
    // The handlers outlive this call and may outlive the row, which ClearRows can destroy. They
    // therefore test a Ref instead of holding a bare this, and copy link and data, which are only
    // references here.
    platform::engine::Ref<ItemThongBaoSuKien> self(this);
    switch (look.action) {
      case notices::RowAction::kLink:
        btnSuDung->on_click = [self, link] {
          if (self) self->ClickXem(link);
        };
        break;
      case notices::RowAction::kWheel:
        btnSuDung->on_click = [self] {
          if (self) self->OpenVQMM();
        };
        break;
      case notices::RowAction::kGiftCode:
        btnSuDung->on_click = [self, data] {
          if (self) self->OpenGiftCode(data);
        };
        break;
      case notices::RowAction::kNone:
        // Drops a handler set by an earlier SetContent, so a hidden button keeps no old action.
        btnSuDung->on_click = nullptr;
        break;
    }
  }
  // The template cannot know the popup's scroll view, so it is handed over here to let a drag on
  // the row move the list.
  if (auto* drag = object().GetComponent<platform::ui::DragScrollView>()) {
    drag->scroll_view = scroll_view;
  }
}

void ItemThongBaoSuKien::ClickXem(const std::string& link) {
  core::Tool::LogEvent("VaoXemThemThongBao");
  // A link from the server opens only when it is a web address.
  if (!platform::services::IsWebUrl(link)) {
    platform::LogWarning(kTag, "event link that is not an http(s) address not opened");
    return;
  }
  core::AppServices::OpenUrl(link);
}

void ItemThongBaoSuKien::OpenVQMM() {
  HideEvents();
  if (Panel_Controller* lobby = Panel_Controller::Instance(); lobby && lobby->panelThanhMenu) {
    lobby->panelThanhMenu->MoVqmm();
  }
}

void ItemThongBaoSuKien::OpenGiftCode(const std::string& code) {
  HideEvents();
  if (Panel_Controller* lobby = Panel_Controller::Instance(); lobby && lobby->panelThanhMenu) {
    lobby->panelThanhMenu->ClickGiftCodeWithParam(code);
  }
}

// --- Popup ---

void Popup_SKGame::OnEnable() {
  // The box starts unticked at each opening, so what ClickTat sends reflects a choice made while
  // this popup was up.
  if (togKhongHienNua) togKhongHienNua->Set(false, false);
}

void Popup_SKGame::OnDisable() {
  // Rows go before the unload, since what they still hold would count as used.
  ClearRows();
  world().resources().UnloadUnused();
}

void Popup_SKGame::ClearRows() {
  if (GridEvent) core::Tool::XoaDoiTuong(GridEvent.get());
}

void Popup_SKGame::ThietLapDSSK(const net::OperationResponse& r) {
  const auto& p = r.parameters;
  // Emptied before the reply is read, so a reply that fails to parse cannot leave the previous
  // tab's rows standing.
  ClearRows();
  auto* table = GridEvent ? GridEvent->GetComponent<platform::ui::Table>() : nullptr;
  if (table) table->set_enabled(true);

  const size_t count = CountOf(r, 1);
  std::vector<notices::ThongBaoSK> records;
  // The notices come as JSON under key 5, apart from the list under key 1 that gives the count. If
  // the JSON is missing or does not parse, records stays empty and the reply is handled as having
  // nothing to show.
  if (auto json = p.Get<std::string>(5)) {
    auto parsed = platform::services::ReadJson<std::vector<notices::ThongBaoSK>>(*json);
    if (parsed) {
      records = std::move(parsed.value());
    } else {
      platform::LogWarning(kTag, "events list that does not read: " + parsed.error().ToString());
    }
  } else if (count > 0) {
    platform::LogWarning(kTag, "events reply without its JSON list");
  }
  const int32_t gifts = p.GetOr<int32_t>(7, 0);
  const int32_t personal = p.GetOr<int32_t>(8, 0);
  // A missing or unknown view number falls back to All.
  auto view = KieuXemThongBaoSK::All;
  if (auto raw = p.Get<int64_t>(6)) {
    if (auto known = core::EnumFromValue<KieuXemThongBaoSK>(*raw)) view = *known;
  }

  // The tabs follow the view named in the reply, not the tab last pressed.
  if (tabThongBao) tabThongBao->Set(view == KieuXemThongBaoSK::All, false);
  if (tabCaNhan) tabCaNhan->Set(view == KieuXemThongBaoSK::CaNhan, false);
  if (tabQuaTang) tabQuaTang->Set(view == KieuXemThongBaoSK::QuaTang, false);
  // A list that does not read shows nothing rather than rows without their text.
  sizesk = records.empty() ? 0 : static_cast<int32_t>(count);

  // The badges change only with a reply for the All view; the other views leave them as they were.
  // A count of 3 shows "3", while 0 hides the label and leaves its old text in place.
  if (view == KieuXemThongBaoSK::All) {
    auto badge = [](const Ref<platform::ui::Label>& label, int32_t n) {
      if (!label) return;
      if (n >= 1) label->set_text(std::to_string(n));
      label->object().SetActive(n >= 1);
    };
    badge(lblSluongQuaTang, gifts);
    badge(lblSluongTBCN, personal);
  }

  Panel_Controller* lobby = Panel_Controller::Instance();
  // This tests the length of the list under key 1, so records without that list do not open the
  // panel. Once past this point, the number of rows follows the records instead.
  if (sizesk < 1) {
    core::LopLuuTruChung::getInst().SetSuKien(std::nullopt);
    detail::HideLoading();
    if (lobby) lobby->HienCacThongBao();
    return;
  }
  if (lobby) lobby->HienAnBangSuKien(true);
  if (GridEvent) {
    platform::ui::ScrollView* scroll = Scroll.get();
    if (records.size() > notices::kMaxListRows) {
      platform::LogWarning(kTag, "events list of " + std::to_string(records.size()) +
                                     " notices; the first " +
                                     std::to_string(notices::kMaxListRows) + " shown");
      records.resize(notices::kMaxListRows);
    }
    for (const notices::ThongBaoSK& record : records) {
      platform::engine::Object* row =
          core::Tool::TaoDoiTuong(ItemThongBaoSuKien::kTemplate, GridEvent.get(), {}, {});
      // When a row cannot be made the loop stops, but the rows already made stay and are still
      // laid out below.
      if (!row) break;
      if (auto* item = row->GetComponent<ItemThongBaoSuKien>()) {
        item->SetContent(record.LoaiThongBao, record.TieuDe, record.NoiDung, record.LinkTai, view,
                         record.Data, scroll);
      }
    }
    StartRoutine(TruotThongBao());
  }
  detail::HideLoading();
}

platform::engine::Routine Popup_SKGame::TruotThongBao() {
  co_await platform::engine::Wait(0.02);
  // GridEvent is tested again because it may have gone away during the wait.
  if (!GridEvent) co_return;
  if (auto* table = GridEvent->GetComponent<platform::ui::Table>()) {
    table->set_enabled(true);
    table->Reposition();
  }
}

// Line breaks are added only once there is text, so "A1" and "B2" give two lines, and a list
// holding nothing but empty codes ends up with the same "none" message as an empty list.
void Popup_SKGame::ThietLapDSMaThuong(const std::vector<std::string>& codes) {
  std::string text;
  for (const std::string& code : codes) {
    if (!text.empty()) text += "\n";
    text += platform::ui::EscapeMarkup(code);
  }
  if (text.empty()) text = platform::ui::Localize("khongcomathuong");
  detail::ShowBox(core::MakeMessageBox(text, "mathuongthecao", "dong", "xacnhan"));
  detail::HideLoading();
}

void Popup_SKGame::XemSuKien(KieuXemThongBaoSK view) {
  // The wait is registered before the request is sent, so it is in place when the reply arrives;
  // ThietLapDSSK hides the loading sign on both of its ways out.
  detail::AwaitReply(net::HanhDong::SuKienGame);
  net::SendData::XemSuKien(view);
}

void Popup_SKGame::ClickThongBaoAll() { XemSuKien(KieuXemThongBaoSK::All); }
void Popup_SKGame::ClickThongBaoCaNhan() { XemSuKien(KieuXemThongBaoSK::CaNhan); }
void Popup_SKGame::ClickThongBaoQuaTang() { XemSuKien(KieuXemThongBaoSK::QuaTang); }

// The tick box is read first, while the popup is still up; without the box, false is sent.
// HienCacThongBao comes last, so the next notice starts with this panel hidden and the stored
// event cleared.
void Popup_SKGame::ClickTat() {
  net::SendData::TatBatThongBao(togKhongHienNua && togKhongHienNua->value());
  sizesk = 0;
  HideEvents();
  core::LopLuuTruChung::getInst().SetSuKien(std::nullopt);
  if (Panel_Controller* lobby = Panel_Controller::Instance()) lobby->HienCacThongBao();
}

void Popup_SKGame::ClickMaThuong() {
  detail::AwaitReply(net::HanhDong::XemMaThuongTheCao);
  net::SendData::XemMaThuongTheCao();
}

}  // namespace lobby
