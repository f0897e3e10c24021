/*
 * Runs the card top-up in three steps (operator, denomination, code and serial) beside a store
 * tab. Opening the panel resets it and asks the server for promotions and maintenance; a
 * maintenance reply can rebuild the operator list. Choosing an operator builds the price tiles, a
 * tapped tile reports its operator and value through SetThe, and ClickNap sends them with the
 * typed code and serial. The napthe flag and the support timer span the time from sending to the
 * result, which clears both. Promotion data is only stored when it arrives and reaches the tiles
 * when they are built or when ThietLapKhuyenMaiTheCao runs.
 */
#include "lobby/shop/panel_buy_coin_card.h"

#include <algorithm>

#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui_hooks.h"
#include "lobby/notices/popup_luat_choi_game.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/ref_util.h"
#include "lobby/shop/popup_nap_tien.h"
#include "lobby/shop/quan_ly_thanh_toan_iap.h"
#include "lobby/shop/top_up_rules.h"
#include "lobby/social/social_util.h"
#include "net/connection_hooks.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/social_network.h"
#include "platform/ui/layout.h"
#include "platform/ui/markup.h"

namespace lobby {
namespace {

using detail::SetActive;
using detail::SetText;

using core::LopLuuTruChung;
using core::NhaMangNap;
using core::UserInfor;
using platform::ui::Localize;

constexpr std::string_view kTag = "Panel_BuyCoinCard";
constexpr NhaMangNap kNhaMangs[] = {NhaMangNap::VT, NhaMangNap::VN, NhaMangNap::MB};
constexpr platform::ui::Color kRed{1, 0, 0, 1};
constexpr platform::ui::Color kWhite{1, 1, 1, 1};

// The social network's purchase event of `amount` đồng (when an SDK is there).
void LogPurchaseVnd(double amount, const platform::services::EventParameters& parameters = {}) {
  if (auto* social = core::AppServices::Instance().social_network.get()) {
    social->LogPurchase(amount, "VND", parameters);
  }
}

}  // namespace

// --- Tile ---

void ItemGiaNapTheCao::SetGia(int /*index*/, NhaMangNap nha_mang, std::int64_t value,
                              std::int64_t gold) {
  giathe = value;
  // This stays the gold without any promotion. ThietLapKhuyenMaiTheCao computes from it each time,
  // so applying promotions again does not add one on top of another.
  soxunhanthe = gold;
  SetText(lblGiaTriThe, core::Tool_Format::Format_TienPhay(value));
  SetText(lblSoXuNhanDuoc, core::Tool_Format::Format_TienChu(gold) + " Xu");
  SetText(lblNhaMang, topup::TenNhaMangNap(nha_mang));
  SetText(lblPhanTramKM, "0%");
  nhaMang = nha_mang;
  SetActive(goCoKMDau, false);
  SetActive(goKCoKMDau, true);
}

void ItemGiaNapTheCao::SetKhuyenMai(std::int64_t shown, std::int32_t percent,
                                    std::int32_t first_percent) {
  // Only labels change: giathe and soxunhanthe keep what SetGia gave them, so the lookup by value
  // and later promotion sums still work.
  const std::string gold = core::Tool_Format::Format_TienChu(shown) + " Xu";
  SetText(lblSoXuNhanDuoc, gold);
  SetText(lblSoXuNhanDuoc2, gold);
  SetText(lblPhanTramKM, std::to_string(percent) + "%");
  SetText(lblPhanTramKM2, std::to_string(percent) + "%");
  // The two objects are opposites split at 1 percent: a first_percent of 0 shows goKCoKMDau alone,
  // and 20 shows goCoKMDau alone.
  SetActive(goKCoKMDau, first_percent < 1);
  SetActive(goCoKMDau, first_percent > 0);
  SetText(lblPhanTramKMLanDau, std::to_string(first_percent) + "%");
}

void ItemGiaNapTheCao::ClickChon() {
  // A tile of the second popup picks that popup's denomination.
  for (auto* at = object().parent(); at; at = at->parent()) {
    if (auto* popup = at->GetComponent<Popup_NapTien>()) {
      // The popup gets the value only, while the shop panel below is also told the tile's
      // operator.
      popup->ChonMenhGia(giathe);
      return;
    }
  }
  // Outside that popup the pick goes to the shop panel, reached through the lobby controller. If
  // either is missing the tap does nothing.
  Panel_Controller* lobby = Panel_Controller::Instance();
  auto* panel =
      lobby && lobby->panelShop_ ? lobby->panelShop_->GetComponent<Panel_BuyCoinCard>() : nullptr;
  if (panel) panel->SetThe(nhaMang, giathe);
}

// --- Panel ---

bool Panel_BuyCoinCard::MoNapThe() {
  const auto& config = LopLuuTruChung::getInst().clientConfig;
  // Every condition must hold for card top-up to be offered. BatTatConfig can be null, so it is
  // tested before its switch is read, and a missing config counts as off.
  return UserInfor::getInst().TatBatKenhThanhToanVN && Panel_Controller::KiemTraMoDoiThuong() &&
         config.BatTatConfig && config.BatTatConfig->BatTatNapTheCao &&
         LopLuuTruChung::getInst().VNZone;
}

bool Panel_BuyCoinCard::IsActive() const { return object().active_in_hierarchy(); }

void Panel_BuyCoinCard::OnEnable() {
  const LopLuuTruChung& session = LopLuuTruChung::getInst();
  const UserInfor& user = UserInfor::getInst();
  SetActive(popupNapTien, false);
  SetText(lblPhanTramBuoc1, "LƯU Ý: Vui lòng chọn đúng nhà mạng, chọn sai bạn sẽ không nạp được.");
  SetText(lblPhanTramBuoc2, topup::LuuYMenhGia(session.clientConfig.PhanTramTruSaiThe));
  SetText(lblUsername,
          platform::ui::EscapeMarkup(core::Tool_Format::Format_UserName(user.TenHienThi, 20)) +
              " - UID: " + std::to_string(user.Uid));
  social::HienAnh(txtAva.get(), user.AnhDaiDien);
  core::Tool::LogEventWithParame("NapXu", "SoXu", std::to_string(user.SoTien));

  SetActive(panelHoTro, false);
  // Each wait is set up before its request is sent, so a reply cannot come ahead of the wait that
  // belongs to it.
  detail::AwaitReply(net::HanhDong::XemKhuyenMai);
  net::SendData::XemKhuyenMai(session.StoreTT);
  detail::AwaitReply(net::HanhDong::XemTBBaoTriThe);
  net::SendData::XemTBBaoTriThe();

  // Without card top-up the store tab is the only one left: its toggle is set, the card toggle is
  // hidden, and the operator list and steps are not prepared.
  if (!MoNapThe()) {
    ShowTabs(false);
    if (toggleNapIap) toggleNapIap->Set(true, false);
    if (toggleNapTheCao) {
      toggleNapTheCao->Set(false, false);
      toggleNapTheCao->object().SetActive(false);
    }
    return;
  }
  ClearInputs();
  // This is a fallback. TaoDSNhaMang below replaces it with the first operator in the list when
  // there is one.
  nhaMangChon = NhaMangNap::VT;
  SetActive(contentNapTheCao, false);
  SetActive(contentIAP, false);
  ShowStep(1);
  // Nothing is excluded yet, because the maintenance reply asked for above comes later and
  // rebuilds the list if it names operators.
  TaoDSNhaMang({});
  // The panel always opens on the store tab, the card tab beside it.
  if (toggleNapTheCao) toggleNapTheCao->object().SetActive(true);
  if (toggleNapIap) toggleNapIap->Set(true, false);
  if (toggleNapTheCao) toggleNapTheCao->Set(false, false);
  ShowTabs(false);
}

void Panel_BuyCoinCard::OnDisable() {
  // The card's code and serial are not kept once the panel closes.
  ClearInputs();
}

void Panel_BuyCoinCard::Update() {
  const std::int64_t gold = UserInfor::getInst().SoTien;
  // A negative balance is shown as 0.
  SetText(lblSoGold, core::Tool_Format::Format_TienPhay(gold > 0 ? gold : 0));
}

void Panel_BuyCoinCard::ShowTabs(bool card) {
  SetActive(contentNapTheCao, card);
  SetActive(contentIAP, !card);
}

void Panel_BuyCoinCard::ShowStep(int step) {
  // Any number outside 1 to 3 hides all the steps; callers pass 0 when no operator can be chosen.
  SetActive(buoc1, step == 1);
  SetActive(buoc2, step == 2);
  SetActive(buoc3, step == 3);
}

void Panel_BuyCoinCard::ClearInputs() {
  if (inputMaThe) inputMaThe->set_value("");
  if (inputSerithe) inputSerithe->set_value("");
}

void Panel_BuyCoinCard::ClickNapQuaIAP() {
  ShowTabs(false);
  ShowStep(1);
  core::Tool::LogEvent("CLICK_NAP_S1_VISA");
}

void Panel_BuyCoinCard::ClickNapQuaTheCao() {
  ShowTabs(true);
  if (soNhaMang == 0) {
    // No operator is offered (none configured, or all under maintenance): the notice only.
    ShowStep(0);
    // A notice already in the label, such as the one from the maintenance reply, is kept. The
    // general text fills it only when it is empty.
    if (lblTBTheCao && lblTBTheCao->text().empty()) {
      lblTBTheCao->set_text(Localize("khongconhamangnap"));
    }
  } else if (soNhaMang == 1) {
    // With a single operator there is nothing to choose, so step 1 is skipped and the tiles are
    // built at once. TaoDSNhaMang has already renumbered the step titles to match.
    nhaMangChon = nhaMangDau;
    TaoMucGia(nhaMangChon);
    ShowStep(2);
    core::Tool::LogEvent("NAPXU_S2_TC");
  } else {
    ShowStep(1);
  }
  core::Tool::LogEvent("NAPXU_S1_TC");
}

void Panel_BuyCoinCard::ClickNapQuaSim() {
  SetActive(contentNapTheCao, false);
  SetActive(contentIAP, false);
  // Neither tab's content is shown: neither tab stays chosen, so a tap on either brings it back.
  if (toggleNapIap) toggleNapIap->Set(false, false);
  if (toggleNapTheCao) toggleNapTheCao->Set(false, false);
  ShowStep(1);
  core::Tool::LogEvent("NAPXU_QUA_SIM");
  // The desktop cannot top up by SIM: the guide tells how.
  ClickHuongDanNap();
}

void Panel_BuyCoinCard::ClickKhoiDau() {
  ShowTabs(true);
  ShowStep(soNhaMang == 0 ? 0 : 1);
}

void Panel_BuyCoinCard::ClickTiepBuoc1() {
  // The choice is found by the caption the player sees: the item with the same text gives the
  // operator from its data. The first match ends the search, whether or not it holds an operator.
  if (!poplistNhaMang || !popuptextLabel) return;
  const std::string& caption = popuptextLabel->text();
  for (const auto& item : poplistNhaMang->items()) {
    if (item.text != caption) continue;
    // The pointer form of any_cast gives null for data of another type instead of throwing, so
    // such an item leaves the step as it is.
    if (const auto* nha_mang = std::any_cast<NhaMangNap>(&item.data)) {
      nhaMangChon = *nha_mang;
      TaoMucGia(nhaMangChon);
      ShowStep(2);
      core::Tool::LogEvent("NAPXU_S2_TC");
    }
    return;
  }
  platform::LogInfo(kTag, "next on step 1 without an operator chosen");
}

void Panel_BuyCoinCard::SetThe(NhaMangNap nha_mang, std::int64_t value) {
  ShowStep(3);
  SetText(lblBuoc3, "Bạn đã chọn thẻ [FFFD68FF]" + topup::TenNhaMangNap(nha_mang) + " " +
                        core::Tool_Format::Format_TienPhay(value) + "đ");
  // GuiNapThe later sends these two fields, not the caption, so they must change together with it.
  // The operator comes from the tile and replaces whatever step 1 chose.
  menhGiaChon = value;
  nhaMangChon = nha_mang;
  core::Tool::LogEvent("NAPXU_S3_TC");
}

void Panel_BuyCoinCard::ClickNap() {
  const std::string code = inputMaThe ? inputMaThe->value() : std::string();
  const std::string serial = inputSerithe ? inputSerithe->value() : std::string();
  // The check for the chosen operator comes first, and a failure ends the tap with nothing sent. A
  // missing input counts as empty text.
  if (!topup::KiemTraTheTheoNhaMang(nhaMangChon, code, serial)) return;
  KiemTraVaGuiNapThe();
}

void Panel_BuyCoinCard::KiemTraVaGuiNapThe() {
  const std::string code = inputMaThe ? inputMaThe->value() : std::string();
  const std::string serial = inputSerithe ? inputSerithe->value() : std::string();
  // Serial and code must both pass the format check. Otherwise nothing is sent and the step 4
  // event is not logged.
  if (!core::Tool_Format::DinhDangMaNT(serial) || !core::Tool_Format::DinhDangMaNT(code)) return;
  GuiNapThe();
  core::Tool::LogEvent("NAPXU_S4_TC");
}

void Panel_BuyCoinCard::GuiNapThe() {
  const std::string code = inputMaThe ? inputMaThe->value() : std::string();
  const std::string serial = inputSerithe ? inputSerithe->value() : std::string();
  // The support prompt ends this wait after its 30 s.
  detail::AwaitReply(net::HanhDong::NapThe, detail::ReplyTime::kOwn);
  // The serial goes before the code, the reverse of KiemTraTheTheoNhaMang. Both are plain strings,
  // so the compiler would not notice a swap.
  net::SendData::NapThe(nhaMangChon, serial, code, static_cast<std::int32_t>(menhGiaChon));
  auto& hooks = net::ConnectionHooks::Current();
  if (hooks.loading_status_visible) hooks.loading_status_visible(true);
  if (hooks.loading_status_text) hooks.loading_status_text(Localize("DangthuchienTT"));
  // The timer of an earlier send is stopped first. If it kept running, it would open the support
  // prompt too early for this request.
  StopRoutine(hieuungnaptheHotline);
  hieuungnaptheHotline = StartRoutine(HenGioHoTroNapThe());
  napthe = true;
  core::Tool::LogEventWithParame("SendCard", "Type", core::ToString(nhaMangChon));
}

platform::engine::Routine Panel_BuyCoinCard::HenGioHoTroNapThe() {
  co_await platform::engine::Wait(kSupportSeconds);
  HienHoTroNapThe();
}

void Panel_BuyCoinCard::HienHoTroNapThe() {
  // A result that has arrived clears the flag, so a late call does not open the prompt for a
  // finished request.
  if (!napthe) return;
  SetActive(panelHoTro, true);
  detail::HideLoading();
}

void Panel_BuyCoinCard::ThongBaoNapThe(int32_t thong_bao, int64_t menh_gia, int32_t so_vong_quay,
                                       int32_t phan_tram_tru, bool wait_call_back) {
  // The timer and the flag are ended before the result is examined, so a failed top-up does not
  // bring up the support prompt later either.
  StopRoutine(hieuungnaptheHotline);
  napthe = false;
  // The second popup's request is answered here too: its timer stops as well.
  std::int64_t card_value = menhGiaChon;
  if (popupNapTien) {
    // The value must match the sender. If the panel holds 50000 but the popup is waiting on a card
    // of 100000, then 100000 is logged. The flag is read before the popup's wait is ended below.
    if (popupNapTien->napthe) card_value = popupNapTien->menhGiaGui;
    popupNapTien->DungHenGioHoTro();
  }
  // On false the panel stays open with the code and serial still in place, and no purchase is
  // logged.
  if (!topup::HienKetQuaNapThe(thong_bao, menh_gia, so_vong_quay, phan_tram_tru, wait_call_back)) {
    return;
  }
  // The purchase happened: the social network hears the card's value.
  LogPurchaseVnd(static_cast<double>(card_value));
  ClearInputs();
  Close();
}

void Panel_BuyCoinCard::CloseHoTro() { SetActive(panelHoTro, false); }

void Panel_BuyCoinCard::Messenger() { topup::MoHoTroNapThe(); }

void Panel_BuyCoinCard::ClickHuongDanNap() {
  Panel_Controller* lobby = Panel_Controller::Instance();
  if (!lobby || !lobby->Camera) return;
  // The guide is created under the lobby's camera on first use and kept in the controller, so
  // later taps show the same object again.
  if (!lobby->panelHuongDan) {
    lobby->panelHuongDan = core::Tool::TaoDoiTuong(Popup_LuatChoiGame::kTopUpGuideTemplate,
                                                   lobby->Camera.get(), {1, 1, 1}, {});
  }
  // Creation can give null, in which case the tap ends without a guide.
  if (!lobby->panelHuongDan) return;
  if (auto* guide = lobby->panelHuongDan->GetComponent<Popup_LuatChoiGame>()) {
    guide->ClickHDNapXuQuaSim();
  }
  lobby->panelHuongDan->SetActive(true);
}

void Panel_BuyCoinCard::ClickXuMienPhi() {
  // The shop is closed before the box is shown, so the question appears over the lobby.
  Close();
  core::MessageBoxRequest box;
  box.text = platform::ui::LocalizeFormat(
      "tbxemqclayxu", {core::Tool_Format::Format_TienChu(
                          LopLuuTruChung::getInst().clientConfig.SoXuNhanDuocReward)});
  box.title = Localize("thongbao");
  box.show_close = false;
  box.cancel_label = Localize("BoQua");
  box.ok_label = Localize("dongy");
  detail::ShowBox(std::move(box));
}

void Panel_BuyCoinCard::ClickGoToAnotherIAP() {
  core::Tool::LogEvent("NAP_QUA_SIM_MO_VQMM");
  LogPurchaseVnd(10000);
  net::SendData::MLogout();
}

void Panel_BuyCoinCard::ClickMoNapTien() { SetActive(popupNapTien, true); }

void Panel_BuyCoinCard::Close() {
  if (Panel_Controller* lobby = Panel_Controller::Instance()) lobby->HienAnCuaHang(false);
}

void Panel_BuyCoinCard::TaoDSNhaMang(const std::vector<NhaMangNap>& excluded) {
  const auto& config = LopLuuTruChung::getInst().clientConfig;
  if (poplistNhaMang) poplistNhaMang->Clear();
  // The count and the first operator are rebuilt with the list. ClickNapQuaTheCao relies on them
  // to choose between the notice, the direct jump to step 2 and the operator choice.
  soNhaMang = 0;
  nhaMangDau = NhaMangNap::VT;
  for (NhaMangNap nha_mang : kNhaMangs) {
    const auto* list = config.CardList(nha_mang);
    // An operator without configured cards is left out, as is an excluded one. If VT is excluded
    // while VN and MB have cards, the count is 2 and nhaMangDau is VN.
    if (!list || list->empty()) continue;
    if (std::find(excluded.begin(), excluded.end(), nha_mang) != excluded.end()) continue;
    // The caption is what the player sees and the enum travels as the item's data. ClickTiepBuoc1
    // and data_as below read it back as NhaMangNap, so the stored type must stay the same.
    if (poplistNhaMang) poplistNhaMang->AddItem(topup::TenNhaMangNap(nha_mang), nha_mang);
    if (soNhaMang == 0) nhaMangDau = nha_mang;
    ++soNhaMang;
  }
  if (poplistNhaMang) {
    // The first operator is preselected, and nhaMangChon follows it. An empty list clears the
    // value and leaves nhaMangChon alone.
    poplistNhaMang->set_value(poplistNhaMang->items().empty() ? std::string()
                                                              : poplistNhaMang->items()[0].text);
    if (const auto chosen = poplistNhaMang->data_as<NhaMangNap>()) nhaMangChon = *chosen;
  }
  // With one operator step 1 is never needed, so the remaining two steps are titled 1 and 2
  // instead of 2 and 3.
  if (soNhaMang == 1) {
    nhaMangChon = nhaMangDau;
    SetText(lblTitleBuoc2, "BƯỚC 1: CHỌN MỆNH GIÁ");
    SetText(lblTitleBuoc3, "BƯỚC 2: ĐIỀN MÃ THẺ");
  } else {
    SetText(lblTitleBuoc2, "BƯỚC 2: CHỌN MỆNH GIÁ");
    SetText(lblTitleBuoc3, "BƯỚC 3: ĐIỀN MÃ THẺ");
  }
}

// These three only rebuild the tiles and leave nhaMangChon alone. Each tile carries its own
// operator, which SetThe takes over when the tile is tapped.
void Panel_BuyCoinCard::ClickTCVT() { TaoMucGia(NhaMangNap::VT); }
void Panel_BuyCoinCard::ClickTCVN() { TaoMucGia(NhaMangNap::VN); }
void Panel_BuyCoinCard::ClickTCMB() { TaoMucGia(NhaMangNap::MB); }

void Panel_BuyCoinCard::TaoMucGia(NhaMangNap nha_mang) {
  const auto* list = LopLuuTruChung::getInst().clientConfig.CardList(nha_mang);
  // Without a card list or a container the method ends before clearing anything, so the tiles
  // already shown remain.
  if (!list || !listItemGiaTriTheCao) return;
  core::Tool::XoaDoiTuong(listItemGiaTriTheCao.get());
  // The handles are dropped along with the old tiles, so that a later lookup by value searches the
  // new ones only.
  dsMucGiaThe.clear();
  int i = 0;
  for (const topup::MucThe& muc : topup::MucTheNap(*list)) {
    // Tiles are stacked 72 units apart, so the third one (i = 2) starts at y = -144. A tile that
    // cannot be made does not advance i and leaves no gap.
    auto* tile_object =
        core::Tool::TaoDoiTuong(ItemGiaNapTheCao::kTemplate, listItemGiaTriTheCao.get(), {1, 1, 1},
                                {0, -72.0f * static_cast<float>(i), 0});
    auto* tile = tile_object ? tile_object->GetComponent<ItemGiaNapTheCao>() : nullptr;
    if (!tile) continue;
    tile->SetGia(i, nha_mang, muc.value, muc.gold);
    dsMucGiaThe.emplace_back(*tile);
    ++i;
  }
  // A container with a grid has its tiles arranged by it once they all exist, so the positions
  // given above matter when there is none.
  if (auto* grid = listItemGiaTriTheCao->GetComponent<platform::ui::Grid>()) {
    grid->set_enabled(true);
    grid->Reposition();
  }
  // Promotions come last because they are matched against dsMucGiaThe, which is complete only now.
  ThietLapKhuyenMaiTheCao();
}

ItemGiaNapTheCao* Panel_BuyCoinCard::TimMucGiaThe(std::int64_t value) {
  for (auto& tile : dsMucGiaThe) {
    // The handle is tested first because its tile may be gone. If two tiles share a value, the
    // first one is returned.
    if (tile && tile->giathe == value) return tile.get();
  }
  return nullptr;
}

void Panel_BuyCoinCard::ThietLapKhuyenMaiTheCao() {
  const std::int32_t first = phanTramKMLanDau;
  // When values are listed, only the tiles they name are updated. The others keep the 0% and plain
  // gold from SetGia, without the first top-up percentage.
  if (!menhGiaKMThe.empty()) {
    for (const topup::KhuyenMaiThe& promotion : topup::GhepKhuyenMai(phanTramKMThe, menhGiaKMThe)) {
      ItemGiaNapTheCao* tile = TimMucGiaThe(promotion.value);
      if (!tile) continue;
      tile->SetKhuyenMai(topup::VangKhuyenMai(tile->soxunhanthe, promotion.percent, first),
                         promotion.percent, first);
    }
    return;
  }
  // With no values listed, every tile gets 0 percent of its own, but the first top-up percentage
  // still counts in the gold shown.
  for (auto& tile : dsMucGiaThe) {
    if (tile) tile->SetKhuyenMai(topup::VangKhuyenMai(tile->soxunhanthe, 0, first), 0, first);
  }
}

void Panel_BuyCoinCard::SetKhuyenMai(const std::vector<int32_t>& card_percents,
                                     const std::vector<std::string>& card_values,
                                     int32_t first_top_up_percent) {
  // This only stores the data. Tiles already on screen change when ThietLapKhuyenMaiTheCao runs,
  // and tiles built later pick it up in TaoMucGia.
  phanTramKMThe = card_percents;
  menhGiaKMThe = card_values;
  phanTramKMLanDau = first_top_up_percent;
}

void Panel_BuyCoinCard::ThietLapThongBaoBaoTriThe(const net::OperationResponse& r) {
  const auto& p = r.parameters;
  // A missing or empty text leaves the label as it was. The notices are set before the operator
  // list is read, so they show even if that list is unusable.
  if (auto text = p.Get<std::string>(1); text && !text->empty()) {
    SetText(lblTBIAP, core::BoundedText(*text));
  }
  if (auto text = p.Get<std::string>(2); text && !text->empty()) {
    SetText(lblTBTheCao, core::BoundedText(*text));
  }
  std::optional<std::vector<int64_t>> listed;
  // The operator list may come as a byte array or as integers. Both end up as 64-bit numbers, so
  // the range check below treats them alike.
  if (auto bytes = p.Get<std::vector<uint8_t>>(3)) {
    listed.emplace(bytes->begin(), bytes->end());
  } else {
    listed = p.GetIntegers(3);
  }
  if (!listed) {
    platform::LogWarning(kTag, p.Has(3) ? "maintenance reply: key 3 is not a list of operators"
                                        : "maintenance reply without its operator list");
    return;
  }
  // An empty list means that no operator is excluded: the notice turns white and the operator list
  // is not rebuilt. A missing list, handled above, changes neither.
  if (listed->empty()) {
    if (lblTBTheCao) lblTBTheCao->set_color(kWhite);
    return;
  }
  std::vector<NhaMangNap> excluded;
  for (int64_t value : *listed) {
    // The number is checked before the cast to the enum. An unknown one is skipped by itself, so a
    // list of 0 and 9 still excludes operator 0.
    if (value < 0 || value > 5) {
      platform::LogWarning(kTag, "maintenance reply: an unknown operator is skipped");
      continue;
    }
    excluded.push_back(static_cast<NhaMangNap>(value));
  }
  if (lblTBTheCao) lblTBTheCao->set_color(kRed);
  // Rebuilding may change how many operators are left and which one is selected, but it does not
  // move the player to another step.
  TaoDSNhaMang(excluded);
}

void Panel_BuyCoinCard::ThietLapKhuyenMaiIAP(const std::vector<int32_t>& percents,
                                             const std::vector<std::string>& values) {
  if (!QuanLyThanhToanIAP_) return;
  bool first = true;
  // Percentages and values pair up by position, and the surplus of the longer list is ignored: 3
  // percentages with 2 values give 2 pairs.
  const size_t n = std::min(percents.size(), values.size());
  for (size_t i = 0; i < n; ++i) {
    MucThanhToanIAP* tile = QuanLyThanhToanIAP_->TimMucIAP(values[i]);
    if (!tile) continue;
    tile->ThietLapKM(first, percents[i]);
    // The flag drops only after a tile was found. If values[0] has no tile, the tile of values[1]
    // is the one marked as first.
    first = false;
  }
  QuanLyThanhToanIAP_->Repositioning();
}

void Panel_BuyCoinCard::ThietLapKhongCoKM() {
  if (!QuanLyThanhToanIAP_) return;
  for (auto& tile : QuanLyThanhToanIAP_->listItemIAP) {
    if (!tile) continue;
    // Each tile is put back under listMuaXu before its promotion look is cleared, and the layout
    // is redone once after the loop, when all parents are settled.
    tile->object().SetParent(QuanLyThanhToanIAP_->listMuaXu.get());
    tile->ThietLapKhongKM();
  }
  QuanLyThanhToanIAP_->Repositioning();
}

}  // namespace lobby
