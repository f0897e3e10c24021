// The betting tables' action bar: the buttons of the user's turn, the raise slider, the auto
// toggles and the bet request. The client checks nothing: every press is one request, and the
// server's answer moves the turn on.
#include <algorithm>
#include <string>

#include "core/app_services.h"
#include "core/checked_math.h"
#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "core/ui/hien.h"
#include "core/ui/sounds_manager.h"
#include "games/poker/lieng/ban_choi_lieng.h"
#include "games/poker/shared/ban_choi_cuoc.h"
#include "games/poker/shared/tham_so_cuoc.h"
#include "games/poker/shared/thanh_truot_cuoc.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/services/sdk/device.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "table/popup_mua_vao_ngoi_xuong.h"

namespace games::poker {

using core::Hien;
using core::TrangThaiNguoiChoi;
using core::UserInfor;
using Ma = LoaiHanhDongCuocPoker;

namespace {

constexpr std::string_view kTag = "BanChoi_Cuoc";

bool Bat(const platform::engine::Ref<platform::ui::Toggle>& t) { return t && t->value(); }
void Gui(Ma code, std::optional<int64_t> amount = std::nullopt) {
  net::SendData::DatCuoc(static_cast<int32_t>(code), amount);
}

}  // namespace

void BanChoi_Cuoc::clickFold() { Gui(Ma::Fold); }
void BanChoi_Cuoc::clickCheck() { Gui(Ma::Check); }

void BanChoi_Cuoc::clickCall() {
  Gui(Ma::Call);
  clicked = false;
}

void BanChoi_Cuoc::clickBtnCuoc() {
  if (BetSlider && !BetSlider->object().active_self()) {
    BetSlider->object().SetActive(true);
    clicked = true;
    BetSlider->set_value(0.01f);
  }
  Hien(btnRaise, false);
}

// The confirm and all-in buttons belong to the open slider and hide with it.
void BanChoi_Cuoc::AnThanhTruot() {
  if (BetSlider) BetSlider->object().SetActive(false);
  Hien(btnOkCuoc, false);
  if (GameId != core::EnumGameId::GXiTo) Hien(btnAllIn, false);
}

void BanChoi_Cuoc::clickCancelSlider() {
  clicked = false;
  AnThanhTruot();
  if (GameId == core::EnumGameId::GLieng) Hien(btnRaise, true);
}

void BanChoi_Cuoc::clickAcceptSlider() {
  const bool lieng = GameId == core::EnumGameId::GLieng;
  if (lieng || (BetSlider && BetSlider->value() != 0)) {
    clickCuoc(TienCuocSlider);
    if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->cuoc);
  }
  AnThanhTruot();
}

void BanChoi_Cuoc::clickCuoc(int64_t) {
  const NguoiChoi_Cuoc* me = Ghe(UserInfor::getInst().Uid);
  if (!me) return;
  if (TienCuocSlider == me->Gold) {
    Gui(Ma::AllIn);
  } else if (TienCuocSlider > 0 && TienCuocSlider < me->Gold) {
    Gui(Ma::Raise, TienCuocSlider);
  } else {
    // Nothing computed yet, rounded to 0, or the stack fell under it since: no such raise goes
    // out. The slider shows the amount again the next time it opens.
    platform::Log(platform::LogLevel::kWarning, kTag,
                  "raise of " + std::to_string(TienCuocSlider) + " with a stack of " +
                      std::to_string(me->Gold) + ": not sent");
  }
}

void BanChoi_Cuoc::clickAllIn() {
  clicked = false;
  AnThanhTruot();
  Gui(Ma::AllIn);
}

void BanChoi_Cuoc::HienAnNutBo(bool show) { Hien(btnFold, show); }
void BanChoi_Cuoc::HienAnNutXem(bool show) { Hien(btnCheck, show); }
void BanChoi_Cuoc::HienAnNutTheo(bool show) { Hien(btnCall, show); }

void BanChoi_Cuoc::HienAnNutTang(bool show) {
  Hien(btnRaise, show);
  HienAnCuocNhanh(show);
  if (!show) AnThanhTruot();
}

void BanChoi_Cuoc::HienAnCacNut(bool show) {
  for (auto* button : {&btnCall, &btnFold, &btnCheck, &btnRaise}) Hien(*button, show);
  HienAnCuocNhanh(show);
  HienAnNutShowBai(show);
}

void BanChoi_Cuoc::Rung(int32_t uid) {
  if (uid != UserInfor::getInst().Uid || !UserInfor::getInst().Chedorung) return;
  if (auto& vibration = core::AppServices::Instance().vibration) vibration->Vibrate();
}

void BanChoi_Cuoc::BatDauLuotCuoc(int32_t uid, const std::vector<int32_t>& actions) {
  Rung(uid);
  NguoiChoi_Cuoc* seat = Ghe(uid);
  if (!seat || seat->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) return;
  AnThanhHanhDong();
  const int32_t user = UserInfor::getInst().Uid;
  if (uid == user) {
    HienHanhDongCuaToi(actions);
    return;
  }
  const NguoiChoi_Cuoc* me = Ghe(user);
  if (me && me->trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi) HienAnTuDong(true);
}

// Every toggle that is on and whose action is offered fires, each as its own request: fold first,
// then check and call in the server's order.
void BanChoi_Cuoc::HienHanhDongCuaToi(const std::vector<int32_t>& actions) {
  HienAnNutBo(true);
  HienAnNutShowBai(false);
  if (Bat(togAutoBo)) clickFold();
  for (int32_t code : actions) {
    switch (static_cast<Ma>(code)) {
      case Ma::Check:
        if (Bat(togAutoXem)) clickCheck();
        HienAnNutXem(true);
        break;
      case Ma::Raise:
        HienAnNutTang(true);
        break;
      case Ma::Call:
        HienAnNutTheo(true);
        if (Bat(togAutoTheo)) clickCall();
        break;
      default:
        break;
    }
  }
  HienAnTuDong(false);
}

void BanChoi_Cuoc::CapNhatThanhTruot() {
  if (!clicked || !BetSlider) return;
  if (UserInfor::getInst().trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) return;
  const NguoiChoi_Cuoc* me = Ghe(UserInfor::getInst().Uid);
  if (!me) return;
  const bool floor_005 = GameId != core::EnumGameId::GPoker;
  ThanhTruotCuoc r = TinhThanhTruotCuoc(BetSlider->value(), me->Gold, Bet, tientheocuoc, floor_005);
  if (!r.hop_le) {
    // A stack or table bet of 0 gives no amount: nothing can be confirmed.
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "slider without gold or bet",
                      "raise slider: the gold or the table bet is 0 or less, nothing to raise");
    Hien(btnOkCuoc, false);
    Hien(btnAllIn, false);
    return;
  }
  BetSlider->set_number_of_steps(r.steps);
  r = TinhThanhTruotCuoc(BetSlider->value(), me->Gold, Bet, tientheocuoc, floor_005);
  TienCuocSlider = r.TienCuocSlider;
  if (lblBetValue) lblBetValue->set_text(core::Tool_Format::Format_TienChu(TienCuocSlider));
  Hien(btnAllIn, r.all_in);
  // An amount of 0 (below the first step, until the minimum lifts the value) is nothing to send.
  Hien(btnOkCuoc, TienCuocSlider > 0);
  if (r.value_after != BetSlider->value()) BetSlider->set_value(r.value_after);
}

void BanChoi_Lieng::CuocPhan5(int k) {
  const NguoiChoi_Cuoc* me = Ghe(UserInfor::getInst().Uid);
  if (!me) return;
  const int64_t gold = me->Gold;
  // k fifths of the gold without forming gold * k, which a stack above 2^61 would overflow.
  const int64_t share = gold / 5 * k + gold % 5 * k / 5;
  int64_t amount = table::Popup_MuaVaoNgoiXuong::LamTronTien(share, 50);
  // The call plus one bet; a sum past the range is past any stack, so the bet is the stack.
  const int64_t lowest = core::CheckedAdd(tientheocuoc, Bet).value_or(gold);
  amount = std::min(std::max(amount, lowest), gold);
  TienCuocSlider = amount;
  clickCuoc(amount);
}

}  // namespace games::poker
