/*
 * Drives the lobby's bottom bar: the player's name and gold, the mail, gift-code and promotion
 * marks, and buttons that mirror those of the top bar. Enabling the bar refreshes the promotion
 * mark and the player's details, while the mail and gift marks change only when their own methods
 * are called. Buttons behind a MoDuoc gate stop there if the entry may not open. The exit
 * confirmation and the log-out are handed to Panel_Menu, so both bars leave the lobby in the same
 * way.
 */
#include "lobby/shell/panel_thanh_menu_duoi.h"

#include <string>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/panel_menu.h"
#include "lobby/shell/ref_util.h"
#include "lobby/social/panel_ds_xep_hang.h"
#include "net/send_data.h"
#include "platform/localization/localization.h"
#include "platform/ui/markup.h"

namespace lobby {
namespace {

using detail::SetActive;

using core::LopLuuTruChung;
using platform::ui::Localize;

Panel_Controller* Lobby() { return Panel_Controller::Instance(); }

}  // namespace

void Panel_ThanhMenuDuoi::Start() {
  SetActive(goTBChatRieng, false);
  HienThongBaoQua(false);
}

void Panel_ThanhMenuDuoi::OnEnable() {
  dongmenu = {};
  SetActive(goKM, LopLuuTruChung::getInst().KhuyenMai);
  CapNhatThongTinNguoiChoi();
}

void Panel_ThanhMenuDuoi::OnDisable() { StopRoutine(dongmenu); }

platform::engine::Routine Panel_ThanhMenuDuoi::DongMenu() { co_await platform::engine::Wait(0.5); }

// Can be called often: a label is written only when its source value changed or its text no longer
// matches what was last written.
void Panel_ThanhMenuDuoi::CapNhatThongTinNguoiChoi() {
  const core::UserInfor& user = core::UserInfor::getInst();
  // Two forms of the name are kept: the raw one detects a new name, the escaped one is compared
  // with the label. Comparing the label with the raw name would rewrite it on each call for a name
  // containing markup characters.
  if (lblUsername && (shown_name_ != user.TenHienThi || lblUsername->text() != shown_name_text_)) {
    shown_name_ = user.TenHienThi;
    shown_name_text_ =
        platform::ui::EscapeMarkup(core::Tool_Format::Format_UserName(user.TenHienThi, 18));
    lblUsername->set_text(shown_name_text_);
  }
  // Clamped before the comparison, so a change from -50 to -20 stays 0 and writes nothing.
  const int64_t gold = user.SoTien > 0 ? user.SoTien : 0;
  if (lblSoLua && (shown_gold_ != gold || lblSoLua->text() != shown_gold_text_)) {
    shown_gold_ = gold;
    shown_gold_text_ = core::Tool_Format::Format_TienChu(gold);
    lblSoLua->set_text(shown_gold_text_);
  }
}

// The outer mail mark is dropped once the menu opens; showEmail or ShowThuMoi can raise it again
// while mail is counted.
void Panel_ThanhMenuDuoi::BatMenu() {
  SetActive(Menu, true);
  SetActive(imgBaoMailNgoai, false);
}

// Sets the inner and outer marks from the stored count alone. At 0 the number label keeps its old
// text and only the marks are hidden.
void Panel_ThanhMenuDuoi::showEmail() {
  const int32_t count = LopLuuTruChung::getInst().countThu;
  SetActive(imgBaoMail, count >= 1);
  if (count >= 1 && lblSoEmail) lblSoEmail->set_text(std::to_string(count));
  SetActive(imgBaoMailNgoai, count > 0);
}

// The badge follows the argument, while its number and the outer mark follow the stored count.
// With count 0 and 2 stored, the badge is hidden but the outer mark stays on.
void Panel_ThanhMenuDuoi::ShowThuMoi(int32_t count) {
  const int32_t stored = LopLuuTruChung::getInst().countThu;
  SetActive(thumoi, count >= 1);
  if (count >= 1 && lblSoluongthumoi) lblSoluongthumoi->set_text(std::to_string(stored));
  SetActive(imgBaoMailNgoai, stored > 0);
}

// Unlike the mail badge, this one displays the argument itself, so nothing has to be stored in the
// session first.
void Panel_ThanhMenuDuoi::ShowSLGiftcodeMoi(int32_t count) {
  SetActive(goGCMoi, count >= 1);
  if (count >= 1 && lblSLGiftcode) lblSLGiftcode->set_text(std::to_string(count));
}

void Panel_ThanhMenuDuoi::HienThongBaoQua(bool on) { SetActive(goTBGift, on); }

void Panel_ThanhMenuDuoi::ClickMoThongTinCaNhan() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kOwnProfile)) return;
  detail::AwaitReply(net::HanhDong::XemThongTinCaNhan);
  net::SendData::XemThongTinCaNhan();
}

void Panel_ThanhMenuDuoi::clickShop() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kTopUp)) return;
  if (Panel_Controller* lobby = Lobby()) lobby->HienAnCuaHang(true);
}

void Panel_ThanhMenuDuoi::ClickSuKien() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kEvents)) return;
  detail::AwaitReply(net::HanhDong::SuKienGame);
  net::SendData::XemSuKien(net::KieuXemThongBaoSK::All);
}

void Panel_ThanhMenuDuoi::ClickHopThu() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kMail)) return;
  net::SendData::XemHopThu(0);
}

void Panel_ThanhMenuDuoi::ClickGiftCode() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kGiftCode)) return;
  if (Panel_Controller* lobby = Lobby()) lobby->SetBangSDMaThuong();
}

void Panel_ThanhMenuDuoi::ClickHuongDan() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kGuide)) return;
  if (Panel_Controller* lobby = Lobby()) lobby->SetBangHuongDan();
}

void Panel_ThanhMenuDuoi::ClickBanBe() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kFriends)) return;
  detail::AwaitReply(net::HanhDong::LayDSBanBe);
  net::SendData::LayDSBanBe();
}

// The ranking panel is opened before the request is sent, so it is there to receive the list.
void Panel_ThanhMenuDuoi::ClickXepHang() {
  if (!Panel_Controller::MoDuoc(Panel_Controller::Entry::kRankings)) return;
  detail::AwaitReply(net::HanhDong::XemXepHang);
  if (Panel_Controller* lobby = Lobby()) OpenGoldRanking(*lobby);
  net::SendData::XemXepHang(1);
}

void Panel_ThanhMenuDuoi::ClickCaiDat() {
  if (Panel_Controller* lobby = Lobby()) lobby->HienAnBangThietLap(true);
}

// The game list is tested first and leads to the exit confirmation. From the bet list, the game
// list is shown before the bet list is hidden.
void Panel_ThanhMenuDuoi::ClickBack() {
  Panel_Controller* lobby = Lobby();
  if (!lobby) return;
  if (lobby->GameListVisible()) {
    Panel_Menu::HoiThoat();
  } else if (lobby->BetListVisible()) {
    lobby->HienAnDSGame(true);
    lobby->activeListBoard(false);
  }
}

void Panel_ThanhMenuDuoi::XacNhanThoat() { Panel_Menu::XacNhanThoat(); }

}  // namespace lobby
