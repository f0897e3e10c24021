// The Oan Tu Ti round: the new-round countdown and the round start, the table clock, the stake
// controls with the slider recomputed each frame, the stake request with its reply and event, and
// the messages about the hands the players pick.
#include <algorithm>
#include <cmath>

#include "core/app_services.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "games/mini/game_oan_tu_ti.h"
#include "net/dispatch/reply_util.h"
#include "net/network_controller.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/sdk/device.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "table/ban_choi_tong_quan.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"

namespace games::mini {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using platform::messaging::ParameterTable;

namespace {

constexpr std::string_view kTag = "Game_OanTuTi";
constexpr const char* kBatDauDatCuoc = "Bắt đầu đặt cược";

// Reads one value under the given key, with the action code passed along as the tag. An empty
// result means there was no usable value, and each caller decides whether to use a default or give
// up.
template <class T>
std::optional<T> Doc(const ParameterTable& p, uint8_t key, HanhDong tag) {
  return net::detail::Read<T>(p, key, static_cast<int32_t>(tag));
}

int32_t Uid(int64_t v) { return v < INT32_MIN || v > INT32_MAX ? -1 : static_cast<int32_t>(v); }

}  // namespace

// --- Resets ---

void Game_OanTuTi::HienThanhTruot(bool on) { HienWidget(BetSlider, on); }

// A missing slider counts as closed.
bool Game_OanTuTi::ThanhTruotMo() const {
  return BetSlider && BetSlider->object().active_self();
}

// Puts the stake controls into their idle state. Clearing clicked is what stops CapNhatThanhTruot.
// Both re-choose buttons are hidden too, so callers that want them visible, such as ClickHuyCuoc
// and DatCuocEvent, show them after this call.
void Game_OanTuTi::ResetDatCuoc() {
  Hien(goDatCuoc, false);
  clicked = false;
  HienThanhTruot(false);
  Hien(btnCuocLai, false);
  Hien(btnChonLaiCuoc, false);
  Hien(btnHuyCuoc, false);
}

// Hiding the panel also hides the slider, but showing it does not bring the slider back;
// ClickCuocLai opens that separately.
void Game_OanTuTi::HienPanelDatCuoc(bool show) {
  Hien(goDatCuoc, show);
  if (!show) HienThanhTruot(false);
}

// Clears the table for a new round but sets neither ThoiGianConLai nor DongHoDangChay, which lets
// Event_DemNguocVaoVanMoi start the clock before calling it.
void Game_OanTuTi::ResetBanChoi() {
  HienWidget(QLHieuUngBan, false);
  AnKetQuaChi();
  Hien(goSoCuoc, false);
  HienChonCuoc(false);
  Hien(goKQ, false);
  Hien(goDatCuoc, false);
  ResetDatCuoc();
  for (OanTuTi_Player* seat : CacGhe()) seat->ResetAll();
}

// --- The table clock ---

void Game_OanTuTi::ChayDongHoVanMoi(int32_t seconds) {
  // Less than one second starts nothing and leaves the clock as it was. Callers rely on this when
  // they turn a missing time into 0.
  if (seconds < 1) return;
  DongHoDangChay = true;
  ThoiGianConLai = static_cast<float>(seconds);
  Hien(dongho, true);
  HienWidget(lblThongBao, false);
  if (dongho) {
    dongho->set_local_position({0, 0, 0});
    dongho->set_local_scale({1, 1, 1});
  }
}

// Starts the clock with or without a notice. The hideNotice flag decides two things together:
// without the notice the clock sits at the centre, with it the clock moves 50 units down to leave
// room for the text.
void Game_OanTuTi::BatDauDemNguoc(int32_t seconds, const std::string& text, bool hideNotice) {
  if (seconds < 1) return;
  DongHoDangChay = true;
  ThoiGianConLai = static_cast<float>(seconds);
  Hien(dongho, true);
  if (lblThongBao) {
    lblThongBao->set_text(text);
    lblThongBao->object().SetActive(!hideNotice);
  }
  if (dongho) {
    dongho->set_local_position(hideNotice ? Vec3{0, 0, 0} : Vec3{0, -50, 0});
    dongho->set_local_scale({1, 1, 1});
  }
}

void Game_OanTuTi::Update() {
  CapNhatThanhTruot();
  CapNhatDongHo();
}

void Game_OanTuTi::CapNhatDongHo() {
  if (DongHoDangChay) {
    // The last step usually passes zero: with 0.010 s left and a frame of 0.016 s, LabelText
    // receives -0.006 before the block below stops the clock.
    ThoiGianConLai -= static_cast<float>(world().clock().delta_time());
    const std::string shown = table::DongHoDemNguoc::LabelText(ThoiGianConLai);
    if (lblDongHo) lblDongHo->set_text(shown);
    if (lblDongHoChonCuoc) lblDongHoChonCuoc->set_text(shown);
  }
  // Tests the time and not the running flag, so the -1 set by Respon_TinhKetQuaVanChoi hides a
  // clock that has already been stopped. The block runs in every idle frame, hence the check that
  // the notice is active before it is switched off.
  if (ThoiGianConLai <= 0) {
    DongHoDangChay = false;
    Hien(dongho, false);
    // The new-round notice stays off whenever the clock is not counting.
    table::BanChoi_TongQuan* hud = HUD();
    if (hud && hud->lblthongbaovanmoi && hud->lblthongbaovanmoi->object().active_self()) {
      hud->ThietLapNDDemNguocVanMoi(false);
    }
  }
  // Repeated each frame while the clock shows, so a frame animation that starts playing again is
  // held at the next update.
  if (dongho && dongho->active_self()) {
    for (Object* clock : {dongho.get(), donghochoncuoc.get()}) {
      if (!clock) continue;
      if (auto* frames = clock->GetComponentInChildren<platform::ui::FrameAnimation>(true)) {
        if (frames->is_playing()) frames->Pause();
      }
    }
  }
}

// --- The stake slider ---

void Game_OanTuTi::CapNhatThanhTruot() {
  // Turns the slider's position into a stake. It works only between a click on a stake button and
  // ResetDatCuoc, while the user is playing and has a seat.
  const UserInfor& user = UserInfor::getInst();
  if (!clicked || user.trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi || !BetSlider) return;
  OanTuTi_Player* mine = GheMinh();
  if (!mine) return;
  const TienCuocThanhTruot steps =
      TinhTienCuoc(Bet, HeSoCuocToiDa, mine->Gold, mine->getBetRound(), BetSlider->value());
  if (!steps.usable) {
    // Logged once, because this branch would otherwise write the same warning every frame.
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "no stake steps",
                      "table bet " + std::to_string(Bet) + " or stake cap " +
                          std::to_string(HeSoCuocToiDa) + " is not above 0: no stake to offer");
    // With no valid step the stake is 0 and the confirm button is hidden, so the button cannot be
    // used to send that 0.
    SoTienDatCuoc = 0;
    if (lblBetValue) lblBetValue->set_text(core::Tool_Format::Format_TienChu(0));
    Hien(btnOkCuoc, false);
    return;
  }
  // The step count is written only when it differs, as this runs every frame. Changing it can move
  // the slider, so the stake is worked out a second time from the value read afterwards; using the
  // first result could show a stake that does not match the handle.
  if (BetSlider->number_of_steps() != steps.steps) BetSlider->set_number_of_steps(steps.steps);
  const TienCuocThanhTruot r =
      TinhTienCuoc(Bet, HeSoCuocToiDa, mine->Gold, mine->getBetRound(), BetSlider->value());
  // This is the amount clickAcceptSlider sends, so it must be stored in the same pass that updates
  // the label.
  SoTienDatCuoc = r.stake;
  if (lblBetValue) lblBetValue->set_text(core::Tool_Format::Format_TienChu(r.stake));
  Hien(btnOkCuoc, true);
  if (r.next_value != BetSlider->value()) BetSlider->set_value(r.next_value);
}

// --- Stake controls ---

void Game_OanTuTi::clickBtnCuoc() {
  // Only a closed slider is opened and put back to 0.01; a click while it is open keeps the chosen
  // position and just hides goDatCuoc.
  if (!ThanhTruotMo()) {
    HienThanhTruot(true);
    clicked = true;
    if (BetSlider) BetSlider->set_value(0.01f);
  }
  Hien(goDatCuoc, false);
}

// Unlike clickBtnCuoc this leaves the slider's value alone, so the player goes on from the last
// position.
void Game_OanTuTi::ClickCuocLai() {
  HienThanhTruot(true);
  HienPanelDatCuoc(true);
  clicked = true;
  Hien(btnHuyCuoc, true);
  Hien(btnCuocLai, false);
  Hien(btnChonLaiCuoc, false);
}

void Game_OanTuTi::ClickHuyCuoc() {
  // The reset hides the two buttons shown next, so it has to come first.
  ResetDatCuoc();
  Hien(btnCuocLai, true);
  Hien(btnChonLaiCuoc, true);
}

// Sends the stake last computed by CapNhatThanhTruot. The seat's stake is not changed here; that
// happens in DatCuocEvent. Only the slider is hidden, while clicked stays set until a later
// ResetDatCuoc.
void Game_OanTuTi::clickAcceptSlider() {
  ParameterTable t;
  t.Set(0, static_cast<int32_t>(HanhDong::DatCuoc));
  t.Set(static_cast<uint8_t>(ThamSoDatCuocOanTuTi::LoaiHanhDong),
        static_cast<uint8_t>(LoaiHanhDongOanTuTi::DatCuoc));
  t.Set(static_cast<uint8_t>(ThamSoDatCuocOanTuTi::SoTienDatCuoc), SoTienDatCuoc);
  net::NetworkController::SendMsg(static_cast<int32_t>(HanhDong::DatCuoc), std::move(t));
  HienThanhTruot(false);
  Hien(btnChonLaiCuoc, true);
}

// Changes nothing on screen. The picker opens again when ThayDoiTrangThaiChonOanTuTi receives a
// false done flag for the user.
void Game_OanTuTi::ClickChonLaiCuoc() { net::SendData::TrangThaiCuocOanTuTi(false); }

// --- Countdown and round start ---

void Game_OanTuTi::Event_DemNguocVaoVanMoi(const table::EventData& e) {
  ChayDongHoVanMoi(Doc<int32_t>(e.parameters, 1, HanhDong::DemNguocVaoVanMoi).value_or(0));
  // The notice lasts as long as the clock: CapNhatDongHo removes it once the remaining time is 0
  // or less, which covers a message without a time as well.
  if (table::BanChoi_TongQuan* hud = HUD()) hud->ThietLapNDDemNguocVanMoi(true);
  ResetBanChoi();
  Hien(goKQ, false);
}

void Game_OanTuTi::Event_StartGame(const table::EventData& e) {
  constexpr HanhDong kStart = HanhDong::BDGame;
  const UserInfor& user = UserInfor::getInst();
  if (user.Chedorung) {
    if (auto& vibration = core::AppServices::Instance().vibration) vibration->Vibrate();
  }
  Hien(dongho, false);
  // Comes before the stakes are written, since it resets every seat.
  ResetBanChoi();

  // Key 1 holds the uids, key 3 the stakes and key 4 the balances, one row per player. A uid
  // without a seat is skipped and the rest still get their values.
  const CacMang round = DocCacMang(e.parameters, {1, 3, 4}, kStart);
  const std::vector<int64_t>& uids = round.cot[0];
  for (size_t i = 0; i < round.hang; ++i) {
    OanTuTi_Player* seat = Ghe(Uid(uids[i]));
    if (!seat) continue;
    const int64_t stake = round.cot[1][i];
    // The round stake is more than display: the slider calculation and the reveal's amounts read
    // it back through getBetRound.
    seat->setBetRound(stake);
    seat->setBetPanel(stake);
    if (seat->Uid == user.Uid) HienTienCuocMinh(stake);
    seat->HienAnBetPanel(true);
    seat->setDisplayBalance(round.cot[2][i]);
    Hien(seat->goChoCuoc, true);
  }
  if (user.LaChuBan) HienChuBan(true);
  SetContentThietLapBan(DaKhoaBan);
  ResetDatCuoc();

  const int32_t seconds = Doc<int32_t>(e.parameters, 2, kStart).value_or(0);
  // Whether the user plays is decided by the uid list, not by having a seat. The comparison is
  // made in 64 bits, so a wire value outside the 32-bit range cannot match by wrapping.
  const bool in_round = std::find(uids.begin(), uids.end(), int64_t{user.Uid}) != uids.end();
  if (!in_round) {
    HienChonCuoc(false);
    Hien(goDatCuoc, false);
    clicked = false;
    // A user outside the round gets the clock with the notice and no stake controls; a player gets
    // the controls and the clock alone.
    BatDauDemNguoc(seconds, kBatDauDatCuoc, false);
  } else {
    Hien(goDatCuoc, true);
    HienThanhTruot(false);
    Hien(btnCuocLai, true);
    // Shown before the automatic pick, so that its draw keeps its own time-out.
    if (panelChonCuoc) panelChonCuoc->ResetCacNut();
    HienChonCuoc(true);
    if (panelChonCuoc) panelChonCuoc->CheckAuto();
    BatDauDemNguoc(seconds, kBatDauDatCuoc, true);
  }
  BanChoi_Chung::Event_StartGame(e);
}

// --- The stake reply and event ---

void Game_OanTuTi::DatCuocResponse(const table::OperationResponse& r) {
  // Code 1 resets the controls and offers both re-choose buttons for another try, while code 2
  // only shows its message. Other codes do nothing here; a placed stake reaches the screen through
  // DatCuocEvent.
  switch (r.return_code) {
    case 2:
      core::Tool::ShowToast("Hết thời gian đặt cược", 1);
      break;
    case 1:
      core::Tool::ShowToast("Số Xu cược không phù hợp", 1);
      ResetDatCuoc();
      Hien(btnCuocLai, true);
      Hien(btnChonLaiCuoc, true);
      break;
    default:
      break;
  }
}

void Game_OanTuTi::DatCuocEvent(const table::EventData& e) {
  constexpr HanhDong kBet = HanhDong::DatCuoc;
  const auto uid = Doc<int32_t>(e.parameters, 8, kBet);
  const auto stake = Doc<int64_t>(e.parameters, 10, kBet);
  // The uid and the stake are both required. The balance under key 9 is optional, and without it
  // the seat keeps the one it shows.
  if (!uid || !stake) return;
  if (OanTuTi_Player* seat = Ghe(*uid)) {
    seat->setBetRound(*stake);
    seat->setBetPanel(*stake);
    seat->HienAnBetPanel(true);
    if (const auto gold = Doc<int64_t>(e.parameters, 9, kBet)) seat->setDisplayBalance(*gold);
  }
  // Another player's stake must not touch the user's own controls, which may be in use at that
  // moment.
  if (*uid == UserInfor::getInst().Uid) {
    HienTienCuocMinh(*stake);
    ResetDatCuoc();
    Hien(btnCuocLai, true);
    Hien(btnChonLaiCuoc, true);
  }
}

// --- Hands ---

void Game_OanTuTi::ChonKieuCuocOanTuTi(const table::OperationResponse& r) {
  constexpr HanhDong kHand = HanhDong::ChonKieuCuocOanTuTi;
  const auto state = Doc<int64_t>(r.parameters, 2, kHand);
  if (!state) return;
  // State 2 closes the picker because time is over, state 1 leaves it open for another choice, and
  // state 0 puts the accepted hand on the user's seat, with a missing hand read as 0.
  switch (*state) {
    case 2:
      core::Tool::ShowToast("Đã hết thời gian chọn kiểu", 1);
      HienChonCuoc(false);
      Hien(btnChonLaiCuoc, false);
      break;
    case 1:
      core::Tool::ShowToast("Kiểu bạn chọn không phù hợp!", 1);
      break;
    case 0:
      if (OanTuTi_Player* mine = GheMinh()) {
        mine->SetKieuCuoc(KieuCuocTuSo(Doc<int64_t>(r.parameters, 1, kHand).value_or(0)));
      }
      break;
    default:
      break;
  }
}

void Game_OanTuTi::RandomKieuCuoc(const table::OperationResponse& r) {
  // A reply without a hand resets the panel with its controls on, so the player can pick.
  const auto kind = Doc<int64_t>(r.parameters, 1, HanhDong::RandomKieuCuocOanTuTi);
  if (panelChonCuoc) panelChonCuoc->HienThiKQRandom(KieuCuocTuSo(kind.value_or(0)));
}

void Game_OanTuTi::ThayDoiTrangThaiChonOanTuTi(const table::EventData& e) {
  constexpr HanhDong kDone = HanhDong::ThayDoiTrangThaiChonOanTuTi;
  const auto uid = Doc<int32_t>(e.parameters, 1, kDone);
  const auto done = Doc<bool>(e.parameters, 2, kDone);
  if (!uid || !done) return;
  // The ready icon follows any seat's flag; the lines below concern the user alone.
  if (OanTuTi_Player* seat = Ghe(*uid)) Hien(seat->iconReady, *done);
  if (*uid != UserInfor::getInst().Uid) return;
  // The picker and the re-choose button are opposites: done closes the picker and shows the
  // button, not done does the reverse.
  HienChonCuoc(!*done);
  Hien(btnChonLaiCuoc, *done);
}

}  // namespace games::mini
