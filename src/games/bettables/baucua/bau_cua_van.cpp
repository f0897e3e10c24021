// The Bau Cua round: the start, the banker's choice, the bowl shaking, the betting window and the
// spot taps; the bets, take-backs and doubles themselves are the bet tables' base's.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/bettables/baucua/bau_cua_board.h"
#include "games/bettables/shared/dat_cua_util.h"
#include "net/send_data.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"

namespace games::bettables {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using K = net::ThamSoBanChoiBauCua;

// --- The round ---

void BauCuaBoardController::Event_StartGame(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::BDGame;
  const auto& p = e.parameters;
  ResetBatDauCuoc();
  if (XocBat) {
    XocBat->Play("TatBatBauCua");
    XocBat->Play("ResetBat");
  }
  // The toast and the button changes below do not depend on the event's fields, so they happen
  // even when fields are absent.
  ThongBaoNhanh(platform::ui::Localize("demnguocvaovanmoi"), 3);
  AnLoading();
  AnNutHud();
  Hien(btnDatLai, false);
  Hien(btnGapDoi, false);
  // An event without a banker id counts as -1, the house. The banker is set before the seat loop
  // and the button test, because both read IdNguoiLamCai.
  DatNguoiLamCai(Doc<int32_t>(p, K::IdNguoiLamCai, kTag).value_or(-1));
  const auto asked = DocMang(p, K::DsIdDangKyLamCai, kTag);
  // The house (-1) is no seat's player: an empty seat's id of -1 is not the banker's.
  for (const auto& seat : listPlayer) {
    if (seat) seat->SetOwner(seat->Uid != -1 && seat->Uid == IdNguoiLamCai);
  }
  // A user whose id is already in the list of requests is not offered the button again: with the
  // list {12, 40}, user 40 does not get it here and user 15 does, as long as the house is the
  // banker.
  const bool asked_already =
      std::find(asked.begin(), asked.end(), UserInfor::getInst().Uid) != asked.end();
  if (IdNguoiLamCai == -1 && !asked_already) Hien(btnXinLamCai, true);
  // This comes after the line that may show btnXinLamCai, so that a watcher ends up without it
  // even when the house is the banker.
  if (Xem()) {
    HienNutCuoc(false);
    Hien(btnXinLamCai, false);
  }
  StopDemNguoc();
  setDemNguoc(Doc<int32_t>(p, K::ThoiGianLuotChoi, kTag).value_or(0));
  GhiBatDauVan();
}

// The seat at list index 5 shows a banker who has no usable seat; a table without it shows nobody.
void BauCuaBoardController::HienNhaCaiKhongGhe(Player_TaiXocBau* seat, int32_t uid,
                                               const platform::messaging::ParameterTable& p) {
  // The cast gives nullptr for an empty list entry as well as for a seat of another type, so both
  // end in the skip below. Index 5 here is a place in the list, while TimNguoiChoiTheoViTri(5)
  // further down looks for a client index.
  auto* target =
      listPlayer.size() > 5 ? dynamic_cast<Player_TaiXocBau*>(listPlayer[5].get()) : nullptr;
  if (!target) {
    return BoQua(HanhDong::ChonNguoiLamCai, "no seat at list index 5 for the banker: not shown");
  }
  // Whoever client index 5 shows makes room; the id is read before the seat is refilled.
  Player_TaiXocBau* five = TimNguoiChoiTheoViTri(5);
  const int32_t displaced = five ? five->Uid : -1;
  if (seat && five) five->ThietLapTrangThaiNC(GetSetNone());
  HienNhaCaiTaiGhe(*target, uid, p);
  // An empty seat (-1) has no id to drop, and a banker who was already shown there keeps his: with
  // displaced 7 and uid 7 nothing is dropped.
  if (displaced != -1 && displaced != uid) BoUid(displaced);
  NhaCaiVaoGhe(*target, seat, uid);
}

void BauCuaBoardController::HanhDongXocDia(const table::EventData&) {
  routineXoc = StartRoutine(ChayHieuUngXoc());
}

// Runs in two halves around the wait. First the bowl moves up to y 170 while shrinking to 0.25,
// and the end of that move hides it through KetThucXocBat. After the wait the bowl is shown again,
// moves down to y 67 and grows to 1.5.
platform::engine::Routine BauCuaBoardController::ChayHieuUngXoc() {
  if (XocBat) {
    Object& bowl = XocBat->object();
    // The move may end after the board is gone, so the callback holds a reference that it tests
    // and not a bare pointer.
    platform::engine::Ref<BauCuaBoardController> self(*this);
    core::Tool_Effect::Move_ObNotFrom(bowl, {0, 170, 0}, 1, [self] {
      if (self) self->KetThucXocBat();
    });
    core::Tool_Effect::Scale_Ob(bowl, bowl.local_scale(), {0.25f, 0.25f, 0.25f}, 1, 0, nullptr);
  }
  co_await platform::engine::Wait(3.5f);
  // KetThucXocBat switched the bowl off, so it must be on again before the second move can be
  // seen. XocBat is tested anew after the wait, since the earlier test says nothing about the
  // state on resuming.
  if (XocBat) XocBat->object().SetActive(true);
  if (table::BanChoi_TongQuan* hud = HUD()) hud->DealerNgoiIm();
  if (XocBat) {
    Object& bowl = XocBat->object();
    core::Tool_Effect::Move_ObNotFrom(bowl, {0, 67, 0}, 1, nullptr);
    core::Tool_Effect::Scale_Ob(bowl, bowl.local_scale(), {1.5f, 1.5f, 1.5f}, 1, 0, nullptr);
  }
}

// Called when the upward move of ChayHieuUngXoc ends: the HUD's effect takes over while the bowl
// is hidden.
void BauCuaBoardController::KetThucXocBat() {
  if (table::BanChoi_TongQuan* hud = HUD()) hud->ChayHieuUngXocDiaTo();
  if (XocBat) XocBat->object().SetActive(false);
}

void BauCuaBoardController::DungXocAni() {
  if (table::BanChoi_TongQuan* hud = HUD()) hud->HienAnDealer(false);
}
void BauCuaBoardController::HienDearler() {
  if (table::BanChoi_TongQuan* hud = HUD()) hud->HienAnDealer(true);
}
void BauCuaBoardController::PlayXocAni() {
  Phat(&core::Sounds_Manager::XocDia);
}
void BauCuaBoardController::BatDauXocDia() {
  if (table::BanChoi_TongQuan* hud = HUD()) hud->ChayHieuUngXocDia();
}
void BauCuaBoardController::DungXocDia() {
  if (table::BanChoi_TongQuan* hud = HUD()) hud->DealerNgoiIm();
}

// --- The betting window ---

void BauCuaBoardController::DatCuocEvent(const table::EventData& e) {
  ThongBaoNhanh(platform::ui::Localize("moidatcuoc"), 3);
  StopDemNguoc();
  setDemNguoc(Doc<int32_t>(e.parameters, K::ThoiGianLuotChoi, HanhDong::DatCuoc).value_or(0));
  // Only a user who is neither the banker nor a watcher gets the bet buttons; for the other two
  // the spots are closed and the remaining buttons hidden.
  if (!LaCai() && !Xem()) {
    HienNutCuoc(true);
  } else {
    BatCua(false);
    Hien(btnDatLai, false);
    Hien(btnGapDoi, false);
    Hien(btnXinLamCai, false);
  }
}

void BauCuaBoardController::CaiCanCuaEvent(const table::EventData& e) {
  ThongBaoNhanh(platform::ui::Localize("caicancua"), 3);
  // The spots close for everyone here, players included, while the countdown is replaced by the
  // one for this phase.
  BatCua(false);
  Hien(btnDatLai, false);
  Hien(btnGapDoi, false);
  StopDemNguoc();
  setDemNguoc(Doc<int32_t>(e.parameters, K::ThoiGianLuotChoi, HanhDong::CaiCanCua).value_or(0));
}

// --- Bets ---

void BauCuaBoardController::ClickCua(Cua spot) {
  // Without an amount nothing is sent. The tap itself changes nothing on the table; it only sends
  // the request.
  if (const auto amount = TienGuiDatCua()) net::SendData::DatCuocBauCua(*amount, spot);
}

}  // namespace games::bettables
