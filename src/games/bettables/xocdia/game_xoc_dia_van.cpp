// The Xoc Dia round: the start, the banker's choice, the bowl shaking, betting and the spot taps;
// the bets, take-backs and doubles themselves are the bet tables' base's.
#include <algorithm>

#include "core/session/user_infor.h"
#include "games/bettables/shared/dat_cua_util.h"
#include "games/bettables/xocdia/game_xoc_dia.h"
#include "net/send_data.h"
#include "platform/localization/localization.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/panel.h"
#include "table/ban_choi_tong_quan.h"
#include "table/sanh.h"

namespace games::bettables {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using K = ThamSoBanChoiXocDia;

// --- The round ---

void Game_XocDia::Event_StartGame(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::BDGame;
  LamMoiBanCuoc();
  ThongBaoNhanh(platform::ui::Localize("demnguocvaovanmoi"), 3);
  // The clip's event puts the cover back at the bowl's origin, undoing the (130, 35) shift of
  // "TatBatXocDia", so the coins start the round covered.
  if (XocBat) XocBat->Play("ResetBat");
  AnLoading();
  AnNutHud();
  if (Xem()) {
    HienNutCuoc(false);
    Hien(btnDKLamCai, false);
  }
  Hien(btnDatlai, false);
  Hien(btnGapDoi, false);
  // A missing or mistyped banker id becomes -1, the value the tests below read as no registered
  // banker.
  DatNguoiLamCai(Doc<int32_t>(e.parameters, K::IdNguoiLamCai, kTag).value_or(-1));
  for (const auto& seat : listPlayer) {
    // A seat's Uid can be -1 too, so without the first test such a seat would be marked as owner
    // when nobody banks. Passing false to the others clears the mark of an earlier banker.
    if (seat) seat->SetOwner(IdNguoiLamCai != -1 && seat->Uid == IdNguoiLamCai);
  }
  if (IdNguoiLamCai == -1 && TongSoNguoiChoi >= 2 && !Xem()) Hien(btnDKLamCai, true);
  if (IdNguoiLamCai == UserInfor::getInst().Uid) Hien(btnDKLamCai, false);
  StopDemNguoc();
  setDemNguoc(Doc<int32_t>(e.parameters, K::ThoiGianLuotChoi, kTag).value_or(0));
  GhiBatDauVan();
}

// Seat 5 shows a banker who has no usable seat, its player making room; a table without it shows
// nobody.
void Game_XocDia::HienNhaCaiKhongGhe(Player_TaiXocBau* seat, int32_t uid,
                                     const platform::messaging::ParameterTable& p) {
  // The seat is looked up by position here but by index further down, so the size test is what
  // keeps `listPlayer[5]` in range.
  Player_TaiXocBau* five = TimNguoiChoiTheoViTri(5);
  if (listPlayer.size() <= 5 || !five) {
    return BoQua(HanhDong::ChonNguoiLamCai, "no seat 5 for the banker: not shown");
  }
  if (five->Uid != -1) BoUid(five->Uid);
  if (seat) five->ThietLapTrangThaiNC(GetSetNone());
  if (auto* target = dynamic_cast<Player_TaiXocBau*>(listPlayer[5].get())) {
    HienNhaCaiTaiGhe(*target, uid, p);
    NhaCaiVaoGhe(*target, seat, uid);
  }
}

void Game_XocDia::HanhDongXocDia(const table::EventData&) { StartRoutine(ChayHieuUngXoc()); }

// The bowl stays hidden for the 3.5 seconds of the HUD's large shake, then returns. The HUD is
// fetched again after the wait because the pointer taken before it may no longer hold.
platform::engine::Routine Game_XocDia::ChayHieuUngXoc() {
  if (XocBat) XocBat->object().SetActive(false);
  if (table::BanChoi_TongQuan* hud = HUD()) hud->ChayHieuUngXocDiaTo();
  co_await platform::engine::Wait(3.5f);
  if (table::BanChoi_TongQuan* hud = HUD()) hud->DealerNgoiIm();
  if (XocBat) XocBat->object().SetActive(true);
}

// --- Betting ---

void Game_XocDia::DatCuocEvent(const table::EventData& e) {
  ThongBaoNhanh(platform::ui::Localize("moidatcuoc"), 3);
  const int32_t seconds =
      Doc<int32_t>(e.parameters, K::ThoiGianLuotChoi, HanhDong::DatCuoc).value_or(0);
  LamMoiBanCuoc();
  // With no registered banker the id is -1, so whoever is seated may bet; a registered banker and
  // a watcher get the buttons hidden by the same call.
  const bool may = UserInfor::getInst().Uid != IdNguoiLamCai && !Xem();
  HienNutCuoc(may);
  if (Xem()) Hien(btnDKLamCai, false);
  StopDemNguoc();
  setDemNguoc(seconds);
}

void Game_XocDia::ClickCua(Cua spot) {
  // Without a sendable amount nothing goes out. A tap only sends the request and moves no chips
  // itself.
  if (const auto amount = TienGuiDatCua()) net::SendData::DatCuocXocDia(*amount, spot);
}

// The house-banker kind refuses its side spots with a banner of its own.
bool Game_XocDia::TuChoiRieng(PhanHoiDatCuaXocDia verdict) {
  // False leaves the verdict to the caller's general handling; true means it was dealt with here.
  if (verdict != PhanHoiDatCuaXocDia::MayLamCaiKhongDatCuaVi || !LaKen()) return false;
  if (table::ISanh* lobby = table::Sanh()) {
    lobby->HienThongBaoXoXuong("Máy làm cái không được đặt cửa vị");
  }
  if (panelCuaVi) panelCuaVi->SetAlpha(0.5f);
  return true;
}

}  // namespace games::bettables
