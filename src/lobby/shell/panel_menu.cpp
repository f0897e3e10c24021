/*
 * Fills the lobby's top bar from the session and user singletons and turns its button presses into
 * server requests or lobby panels. Enabling the bar refreshes its labels and badges once; after
 * that the gold label is checked on each frame, while the badge setters can be called again when a
 * count changes. Most buttons first ask Panel_Controller::MoDuoc whether their entry may open,
 * then either call the lobby controller or announce the awaited reply and send the request. The
 * exit path runs from ClickBack through the HoiThoat box to XacNhanThoat, and the last two are
 * static because the bottom bar uses them too.
 */
#include "lobby/shell/panel_menu.h"

#include <string>

#include "core/app_services.h"
#include "core/config/client_config.h"
#include "core/config/client_settings.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "lobby/notices/popup_luat_choi_game.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_dieu_khoan.h"
#include "lobby/shell/ref_util.h"
#include "lobby/shop/panel_shop.h"
#include "lobby/social/panel_ds_xep_hang.h"
#include "lobby/social/social_util.h"
#include "net/network_controller.h"
#include "net/send_data.h"
#include "net/server_connection.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/social_network.h"
#include "platform/services/text.h"

namespace lobby {
namespace {

using detail::SetActive;

using core::LopLuuTruChung;
using core::UserInfor;
using platform::ui::Localize;

// The client setting naming the support thread opened when no support page is configured.
constexpr std::string_view kFallbackThreadSetting = "support_fallback_thread_id";

// Null when no lobby controller exists, so callers test the result before using it.
Panel_Controller* Lobby() { return Panel_Controller::Instance(); }

// A negative balance is displayed as zero: an amount of -500 is formatted as 0.
std::string Gold(int64_t amount) {
  return core::Tool_Format::Format_TienChu(amount > 0 ? amount : 0);
}

}  // namespace

// Does nothing for the other sign-in kinds. The SDK pointer is tested because the service may not
// be present, and IsLoggedIn keeps LogOut from running without a signed-in user.
void SignOutSocial() {
  if (LopLuuTruChung::getInst().kieuDangNhap != core::KieuDangNhap::Facebook) return;
  auto* social = core::AppServices::Instance().social_network.get();
  if (social && social->IsLoggedIn()) social->LogOut();
}

// The page id depends on the result of KiemTraDieuKien. The fallback link is built even when a
// page is configured, because SupportChatLink receives both and makes the choice.
void MoHoTro() {
  const std::string page =
      LopLuuTruChung::getInst().clientConfig.SupportPageId(Panel_Controller::KiemTraDieuKien());
  const std::string fallback = std::string(core::kMessengerLinkPrefix) +
                               core::ClientSettings::Instance().Get(kFallbackThreadSetting, "4");
  core::AppServices::OpenUrl(core::SupportChatLink(page, fallback));
}

// One failed condition is enough to close the group. BatTatConfig is tested before it is
// dereferenced, so a configuration without that block counts as closed instead of crashing.
bool Panel_Menu::DoiThuongMo() {
  const auto& config = LopLuuTruChung::getInst().clientConfig;
  const UserInfor& user = UserInfor::getInst();
  return config.BatTatConfig && config.BatTatConfig->BatTatDoiThuong &&
         user.TatBatKenhThanhToanVN && LopLuuTruChung::getInst().VNZone && user.IsActive &&
         Panel_Controller::KiemTraMoDoiThuong();
}

// Reads the whole bar again from the session, so changes made while it was disabled show up here.
// The gold label is left to UpdateUserinfo.
void Panel_Menu::OnEnable() {
  const LopLuuTruChung& session = LopLuuTruChung::getInst();
  const UserInfor& user = UserInfor::getInst();
  if (lblUID) lblUID->set_text("ID: " + std::to_string(user.Uid));
  const bool exchange = DoiThuongMo();
  // Exactly one of these two is shown: the policy button takes over when the exchange group is
  // closed.
  SetActive(gobattatDoiThuong, exchange);
  SetActive(btnChinhsach, !exchange);
  CapNhatVqmm();
  HienThiSoLuongDoiThuong(session.countSLDuocDuyet);
  SetActive(goKM, session.KhuyenMai);
  HienThiThuMoi(session.countThu);
  // Formatting comes before the escaping done in SetUsername, so Format_UserName works on the name
  // as typed and not on escape characters.
  SetUsername(core::Tool_Format::Format_UserName(user.TenHienThi, 12));
  if (user.AnhDaiDien) ThietLapAnh(user.AnhDaiDien);
}

// Runs from Update on each frame, so it formats only when needed. The cached amount is empty at
// first, which forces the first write even for a balance of 0. Comparing the label's text as well
// restores it if something else has overwritten it.
void Panel_Menu::UpdateUserinfo() {
  if (!lblSoGold) return;
  const int64_t gold = UserInfor::getInst().SoTien;
  // Unchanged gold and a label still showing it: nothing to do this frame.
  if (shown_gold_ == gold && lblSoGold->text() == shown_gold_text_) return;
  // The raw balance is cached, not the clamped one: going from -50 to -20 formats again, although
  // both give the text for 0.
  shown_gold_ = gold;
  shown_gold_text_ = Gold(gold);
  lblSoGold->set_text(shown_gold_text_);
}

// With 3 spins the label reads "3" and is shown. With 0 it is hidden and keeps its old text, which
// is replaced before it is shown again.
void Panel_Menu::CapNhatVqmm() {
  if (!lblVqmm) return;
  const int32_t spins = UserInfor::getInst().SoLuotVQMM;
  if (spins >= 1) lblVqmm->set_text(std::to_string(spins));
  lblVqmm->object().SetActive(spins >= 1);
}

// Swaps the exchange button for the claim button when approved exchanges are waiting. The argument
// only decides which one is shown; the number displayed comes from countSLDuocDuyet, so the
// session must be updated before this call.
void Panel_Menu::HienThiSoLuongDoiThuong(int32_t count) {
  PanelShop* shop = PanelShop::Instance();
  SetActive(btnNhanThuong, false);
  SetActive(btnDoiThuong, true);
  if (shop) shop->HienSoLuongDuyet(0);
  // The lines above have already set the empty state, so a count of 0 or less ends here with the
  // exchange button shown and the shop's count at 0.
  if (count < 1) return;
  const int32_t stored = LopLuuTruChung::getInst().countSLDuocDuyet;
  SetActive(btnNhanThuong, true);
  if (lblSLDoiThuong) lblSLDoiThuong->set_text(std::to_string(stored));
  SetActive(btnDoiThuong, false);
  if (shop) shop->HienSoLuongDuyet(stored);
}

// The argument switches the badge, but the text is taken from the session's countThu, so store the
// new count there first.
void Panel_Menu::HienThiThuMoi(int32_t count) {
  SetActive(thumoi, count >= 1);
  if (count >= 1 && lblSoEmail) {
    lblSoEmail->set_text(std::to_string(LopLuuTruChung::getInst().countThu));
  }
}

// Changes only the mark and not the session's KhuyenMai flag, which decides again at the next
// OnEnable.
void Panel_Menu::SetKhuyenMaiMarkVisible(bool visible) { SetActive(goKM, visible); }

void Panel_Menu::SetUsername(const std::string& text) {
  // The display name is the player's own text: it shows as typed, never as markup.
  if (lblUsername) lblUsername->set_text(platform::ui::EscapeMarkup(text));
}

void Panel_Menu::ThietLapAnh(const std::optional<core::AvatarPicture>& picture) {
  social::HienAnh(txtAva.get(), picture);
}

// The two objects are opposites, so one call switches the bar between its menu form and its
// bet-list form.
void Panel_Menu::ThietLapNutInMenu(bool in_menu) {
  SetActive(btnInmenu, in_menu);
  SetActive(btnInListCuoc, !in_menu);
}

// The showVqmm flag is raised before the request goes out, so it is already set when the reply is
// handled.
void Panel_Menu::MoVqmm() {
  LopLuuTruChung::getInst().showVqmm = true;
  detail::AwaitReply(net::HanhDong::VaoMiniGame);
  core::Tool::LogEventWithParame("VQMM_1", "SoXu", std::to_string(UserInfor::getInst().SoTien));
  net::SendData::VaoGame(core::EnumGameId::GVQMM);
}

void Panel_Menu::ClickNapThe() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kTopUp)) return;
  if (Panel_Controller* lobby = Lobby()) lobby->HienAnCuaHang(true);
}

void Panel_Menu::ClickGiftCodeWithParam(const std::string& code) {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kGiftCode)) return;
  if (Panel_Controller* lobby = Lobby()) lobby->SetBangSDMaThuongWithParam(code);
}

// Acts only on true: passing false closes nothing. The popup is created under the lobby's camera,
// so without a camera the call does nothing.
void Panel_Menu::SetLaiShop(bool on) {
  Panel_Controller* lobby = Lobby();
  if (!on || !lobby || !lobby->Camera) return;
  if (auto* shop = core::Tool::TaoDoiTuong("PanelPopupMoNap", lobby->Camera.get(), {}, {})) {
    shop->SetActive(true);
  }
}

// --- Buttons ---

void Panel_Menu::ClickThietLap() {
  if (Panel_Controller* lobby = Lobby()) lobby->HienAnBangThietLap(true);
}

void Panel_Menu::ClickBanBe() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kFriends)) return;
  detail::AwaitReply(net::HanhDong::LayDSBanBe);
  net::SendData::LayDSBanBe();
}

void Panel_Menu::ClickHopThu() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kMail)) return;
  detail::AwaitReply(net::HanhDong::XemHopThu);
  net::SendData::XemHopThu(0);
}

// Callback form of ClickNapThe for a message box: the box is hidden after the top-up entry has
// been tried. The hook may be empty, hence the test.
void Panel_Menu::ClickNapTheCallBack() {
  ClickNapThe();
  if (const auto& hide = net::ConnectionHooks::Current().hide_message_box) hide();
}

void Panel_Menu::ClickGiftCode() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kGiftCode)) return;
  if (Panel_Controller* lobby = Lobby()) lobby->SetBangSDMaThuong();
}

void Panel_Menu::ClickThongBao() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kEvents)) return;
  detail::AwaitReply(net::HanhDong::SuKienGame);
  net::SendData::XemSuKien(net::KieuXemThongBaoSK::All);
}

// The ranking panel is opened before the request is sent, so it is in place when the list arrives.
// The two loading hooks are tested separately because either may be unset.
void Panel_Menu::ClickXepHang() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kRankings)) return;
  if (Panel_Controller* lobby = Lobby()) OpenGoldRanking(*lobby);
  detail::AwaitReply(net::HanhDong::XemXepHang);
  if (const auto& visible = net::ConnectionHooks::Current().loading_status_visible) visible(true);
  if (const auto& text = net::ConnectionHooks::Current().loading_status_text) {
    text(Localize("dangtaidulieu"));
  }
  net::SendData::XemXepHang(1);
}

void Panel_Menu::ClickXemThongTinCaNhan() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kOwnProfile)) return;
  detail::AwaitReply(net::HanhDong::XemThongTinCaNhan);
  net::SendData::XemThongTinCaNhan();
}

void Panel_Menu::ClickHuongDan() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kGuide)) return;
  if (Panel_Controller* lobby = Lobby()) lobby->SetBangHuongDan();
}

void Panel_Menu::ClickLuatChoi() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kRules)) return;
  Panel_Controller* lobby = Lobby();
  if (!lobby) return;
  // The popup is created without its text; the rules are filled in here for the session's current
  // game. A missing object or component ends the step quietly.
  if (Object* popup = lobby->SetBangLuatChoiTungGame()) {
    if (auto* rules = popup->GetComponent<Popup_LuatChoiGame>()) {
      rules->ThietLapNoiDungLuatChoi(LopLuuTruChung::getInst().GameIDCurrent);
    }
  }
}

void Panel_Menu::ClickDieuKhoan() {
  Panel_Controller* lobby = Lobby();
  if (lobby && lobby->Camera) {
    core::Tool::TaoDoiTuong(Panel_DieuKhoan::kTemplate, lobby->Camera.get(), {}, {});
  }
}

void Panel_Menu::ClickDoiThuong() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kExchange)) return;
  if (LopLuuTruChung::getInst().kieuDangNhap == core::KieuDangNhap::Facebook) {
    if (auto* social = core::AppServices::Instance().social_network.get()) {
      social->LogAppEvent("VaoDoiThuong", std::nullopt, {});
    }
  }
  // The shop raises the indicator for the lists it asks for when it opens.
  if (Panel_Controller* lobby = Lobby()) lobby->activePanelDoiThuong(true);
}

// Uses the same gate and logs the same event as ClickDoiThuong, so the log does not tell the two
// buttons apart.
void Panel_Menu::ClickNhanThuong() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kExchange)) return;
  if (LopLuuTruChung::getInst().kieuDangNhap == core::KieuDangNhap::Facebook) {
    if (auto* social = core::AppServices::Instance().social_network.get()) {
      social->LogAppEvent("VaoDoiThuong", std::nullopt, {});
    }
  }
  // The shop must be opened before PanelShop::Instance is asked for, since the history tab belongs
  // to the opened shop.
  if (Panel_Controller* lobby = Lobby()) lobby->activePanelDoiThuong(true);
  // The opening asked for the card list; the history tab and its first page follow.
  if (PanelShop* shop = PanelShop::Instance()) shop->MoLichSu();
}

void Panel_Menu::ClickMoTaiXiu() {
  detail::AwaitReply(net::HanhDong::MoTaiXiu);
  net::SendData::MoTaiXiu();
}

void Panel_Menu::ClickHoTro() { MoHoTro(); }

void Panel_Menu::ClickNapXuMienPhi() {
  core::Tool::LogEventWithParame("NAPXU_FREE", "SoXu", std::to_string(UserInfor::getInst().SoTien));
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

void Panel_Menu::ClickGoToAnotherIAP() { net::SendData::MLogout(); }

void Panel_Menu::OpenPolicy() { SetActive(panelPolicy, true); }
void Panel_Menu::ClosePolicy() { SetActive(panelPolicy, false); }
void Panel_Menu::CloseXacNhan() { SetActive(xacThucPanel, false); }

// The answer must be the sum of soNho and soLon: with 3 and 4, only 7 passes. The parse result is
// tested separately because a failed parse can leave answer at 0, which would match a sum of 0.
void Panel_Menu::TraLoiXacNhan() {
  int32_t answer = 0;
  const bool number = inPutXacThuc && platform::services::ParseInt32(inPutXacThuc->value(), answer);
  if (number && answer == soNho + soLon) {
    SetActive(xacThucPanel, false);
    detail::AwaitReply(net::HanhDong::VaoMiniGame);
    core::Tool::LogEventWithParame("VQMM_1", "SoXu", std::to_string(UserInfor::getInst().SoTien));
    net::SendData::VaoGame(core::EnumGameId::GVQMM);
    return;
  }
  // A wrong or unreadable answer only reveals the message label; the panel stays open for another
  // try.
  if (lblThongBaoXacThuc) lblThongBaoXacThuc->object().SetActive(true);
}

void Panel_Menu::HoiThoat() {
  core::MessageBoxRequest box;
  box.text = Localize("ThoatTongQuan");
  box.title = Localize("nhacnho");
  box.show_close = true;
  box.cancel_label = Localize("QUAYLAIGAME");
  box.ok_label = Localize("THOATRA");
  // A static function, so OK does not depend on the bar that asked still existing.
  box.on_ok = &Panel_Menu::XacNhanThoat;
  detail::ShowBox(std::move(box));
}

// The game list is tested first, so it wins if both lists are visible. With neither visible, Back
// does nothing.
void Panel_Menu::ClickBack() {
  Panel_Controller* lobby = Lobby();
  if (!lobby) return;
  if (lobby->GameListVisible()) {
    HoiThoat();
  } else if (lobby->BetListVisible()) {
    net::SendData::ThoatRoom();
    lobby->HienAnDSGame(true);
    lobby->activeListBoard(false);
  }
}

// The log-out message is sent before TaoPeerMoi is called, while the connection it belongs to is
// still the current one. SignOutSocial reads the sign-in kind from the session, so that value must
// still be intact here.
void Panel_Menu::XacNhanThoat() {
  net::SendData::MLogout();
  if (auto* game = net::NetworkController::Instance()) game->TaoPeerMoi();
  SignOutSocial();
  detail::ChangeScene(std::string(net::kSceneLogin));
  detail::StopMusic();
  LopLuuTruChung::getInst().Logged = false;
}

}  // namespace lobby
