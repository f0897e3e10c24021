#include "lobby/social/popup_thu_gui_nhan.h"

#include "core/tool.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/ref_util.h"
#include "lobby/social/social_util.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/layout.h"
#include "platform/ui/markup.h"
#include "platform/ui/panel.h"

namespace lobby {
namespace {

using detail::SetActive;

constexpr std::string_view kTag = "Popup_ThuGuiNhan";

}  // namespace

void ItemThu::SetContent(std::string_view id, std::string_view title, std::string_view sender,
                         std::string_view time, std::string_view date, std::string_view text) {
  maSo = id;
  if (lblTieuDe) lblTieuDe->set_text(std::string(title));
  // The sender is another player's name: escaped before it goes into the label's markup.
  if (lblChuThich) {
    lblChuThich->set_text(platform::ui::LocalizeFormat(
        "chuthichthu", {platform::ui::EscapeMarkup(sender), time, date}));
  }
  if (lblNoiDung) lblNoiDung->set_text(std::string(text));
  if (btnXemTraThuong) btnXemTraThuong->SetActive(false);
}

void ItemThu::ClickDocThu() { net::SendData::DocThu(maSo); }

void ItemThu::ClickXoa() {
  net::SendData::XoaThu(maSo);
  platform::engine::Object* list = object().parent();
  if (auto* table = list ? list->GetComponent<platform::ui::Table>() : nullptr) {
    table->reposition_now = true;
  }
  world().Destroy(&object());
  // The last row gone by hand: the box says it is empty, as an empty reply does.
  if (!list) return;
  for (auto* row : list->children()) {
    if (!row->destroyed() && row->GetComponent<ItemThu>()) return;
  }
  if (auto* popup = list->GetComponentInParent<Popup_ThuGuiNhan>()) popup->HienHopTrong();
}

void Popup_ThuGuiNhan::OnEnable() {
  if (tabThuDaNhan) tabThuDaNhan->Set(true, false);
  if (tabThuDaGui) tabThuDaGui->Set(false, false);
  if (tabSoanThu) tabSoanThu->Set(false, false);
  core::Tool::LogEvent("VaoHopThu");
  SetActive(contentSoanThu, false);
  SetActive(PanelThu, true);
  SetActive(contentThu, true);
  if (Panel_Controller* lobby = Panel_Controller::Instance()) {
    if (net::IPanel_Menu* menu = lobby->panelMenu()) menu->HienThiThuMoi(0);
  }
}

void Popup_ThuGuiNhan::OnDisable() { world().resources().UnloadUnused(); }

void Popup_ThuGuiNhan::ThietLapNoiDungThu(const net::OperationResponse& r) {
  const auto& p = r.parameters;
  if (ListThu) core::Tool::XoaDoiTuong(ListThu.get());
  const auto ids = p.GetArray<std::string>(1);
  const auto titles = p.GetArray<std::string>(2);
  const auto senders = p.GetArray<std::string>(3);
  const auto times = p.GetArray<std::string>(4);
  const auto dates = p.GetArray<std::string>(5);
  const auto texts = p.GetArray<std::string>(6);
  if (!p.Has(2)) platform::LogWarning(kTag, "mailbox reply without key 2 (titles)");
  const std::size_t n = social::SoDong("mailbox", {ids.size(), titles.size(), senders.size(),
                                                   times.size(), dates.size(), texts.size()});
  if (n > 0 && ListThu) {
    for (std::size_t i = 0; i < n; ++i) {
      auto* row_object = core::Tool::TaoDoiTuong(ItemThu::kTemplate, ListThu.get(), {1, 1, 1}, {});
      if (auto* row = row_object ? row_object->GetComponent<ItemThu>() : nullptr) {
        row->SetContent(ids[i], titles[i], senders[i], times[i], dates[i], texts[i]);
      }
    }
    ListThu->set_local_position({0, 0, 0});
    if (auto* table = ListThu->GetComponent<platform::ui::Table>()) table->Reposition();
    SetActive(lblKhongcothu, false);
    SetActive(contentThu, true);
    SetActive(ListThu, true);
  } else {
    HienHopTrong();
  }
  if (contentThu) {
    contentThu->ResetPosition();
    if (auto* clip = contentThu->object().GetComponent<platform::ui::Panel>()) {
      clip->clip_offset = {0, 0};
    }
    contentThu->object().set_local_position({0, 0, 0});
  }
  object().SetActive(true);
  detail::HideLoading();
}

void Popup_ThuGuiNhan::HienHopTrong() {
  SetActive(lblKhongcothu, true);
  SetActive(ListThu, false);
}

void Popup_ThuGuiNhan::XemHop(uint8_t box) {
  detail::AwaitReply(net::HanhDong::XemHopThu);
  net::SendData::XemHopThu(box);
  SetActive(contentSoanThu, false);
  SetActive(PanelThu, true);
  SetActive(contentThu, true);
}

void Popup_ThuGuiNhan::ClickThuDaNhan() { XemHop(0); }
void Popup_ThuGuiNhan::ClickThuDaGui() { XemHop(1); }

void Popup_ThuGuiNhan::CLickSoanThu() {
  SetActive(contentThu, false);
  SetActive(PanelThu, false);
  SetActive(contentSoanThu, true);
}

void Popup_ThuGuiNhan::ClickGuiThu() {
  const std::string title = inputTieuDe ? inputTieuDe->value() : std::string();
  const std::string text = inputNoiDung ? inputNoiDung->value() : std::string();
  if (title.empty()) {
    core::Tool::ShowToast(platform::ui::Localize("tieudetrong"), 2);
    return;
  }
  if (text.empty()) {
    core::Tool::ShowToast(platform::ui::Localize("Noidungtrong"), 2);
    return;
  }
  net::SendData::GuiThu(title, text);
  HuyBo();
  core::Tool::LogEvent("GuiThu");
}

void Popup_ThuGuiNhan::HuyBo() {
  if (inputTieuDe) inputTieuDe->set_value("");
  if (inputNoiDung) inputNoiDung->set_value("");
}

void Popup_ThuGuiNhan::ClickBanBe() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kFriends)) return;
  detail::AwaitReply(net::HanhDong::LayDSBanBe);
  net::SendData::LayDSBanBe();
}

void Popup_ThuGuiNhan::Close() { object().SetActive(false); }

}  // namespace lobby
