// The betting tables' shared body: creation, the per-frame result clear, the layout, the view
// reset, joining, leaving, standing up, the countdown and the start of a hand.
#include "games/poker/shared/ban_choi_cuoc.h"

#include <algorithm>

#include "core/app_services.h"
#include "core/checked_math.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/ui/hien.h"
#include "net/dispatch/reply_util.h"
#include "net/doc_khoa.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/sdk/device.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "table/ban_choi_tong_quan.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace games::poker {

using core::Hien;
using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using table::BanChoi_TongQuan;

namespace {

// Seated means waiting for a hand or playing one; a watcher or an empty seat does not count.
bool Ngoi(TrangThaiNguoiChoi s) {
  return s == TrangThaiNguoiChoi::NgoiCho || s == TrangThaiNguoiChoi::DangChoi;
}

void BoQua(HanhDong tag, std::string_view what) {
  net::detail::Skipped(static_cast<int32_t>(tag), what);
}

}  // namespace

BanChoi_Cuoc::BanChoi_Cuoc(core::EnumGameId game) : BanChoi_Chung(game) {}

void BanChoi_Cuoc::Awake() {
  BanChoi_Chung::Awake();
  chip.ListChipCuoc = ListChipCuoc;
}

// Runs when the table is enabled and again at every join. The game's hook comes last, so it has
// the final say over what is visible.
void BanChoi_Cuoc::DatLaiKhiVao() {
  for (auto* button : {&btnFold, &btnCall, &btnCheck, &btnRaise}) Hien(*button, false);
  for (auto* toggle : {&togAutoXem, &togAutoTheo, &togAutoBo}) {
    if (*toggle) {
      (*toggle)->Set(false, false);
      (*toggle)->object().SetActive(false);
    }
  }
  Hien(BetSlider, false);
  Hien(ListChipCuoc, true);
  AnKhiVaoBan();
}

// The view is reset before the message goes out, so the reply finds it in its starting state.
void BanChoi_Cuoc::OnEnable() {
  DatLaiKhiVao();
  net::SendData::DaVaoBan();
}

void BanChoi_Cuoc::Start() {
  // The flag keeps the step count from being set again if Start runs more than once.
  if (!da_dat_slider_ && BetSlider) BetSlider->set_number_of_steps(50);
  da_dat_slider_ = true;
}

void BanChoi_Cuoc::OnDisable() { DungCacTienTrinh(); }

// A hand's timed sequences end with the table, at a join and at the next hand's start.
void BanChoi_Cuoc::DungCacTienTrinh() {
  StopRoutine(ChiaBaiDangChay);
  StopRoutine(TraThuongDangChay);
}

void BanChoi_Cuoc::Update() {
  CapNhatThanhTruot();
  // A result stays for a little over five seconds and is then cleared. The flag drops first, so
  // the reset happens once and not on every frame.
  if (DangHienKetQua && world().clock().time() > ThoiDiemHienKetQua + 5) {
    DangHienKetQua = false;
    LamMoiBan();
    SauXoaKetQua();
  }
}

void BanChoi_Cuoc::DatHienKetQua(bool on) {
  DangHienKetQua = on;
  // The time is taken on every call, so showing a result again restarts the five seconds.
  ThoiDiemHienKetQua = world().clock().time();
}

// --- Layout and reset ---

void BanChoi_Cuoc::ThietLapBoCuc() {
  // The lists below run in parallel, one entry per layout row, so the same index means the same
  // seat in all of them. They are emptied first because each join lays the table out again.
  const BoCucBanCuoc& layout = BoCucCho(GameId, MaxPlayer);
  const size_t n = layout.ghe.size();
  ViTriGhe.clear();
  ViTriPanelCuoc.clear();
  LatPanelCuoc.clear();
  ViTriLaBai.clear();
  ViTriBoBai.clear();
  ViTriBaiNho.clear();
  ViTriVatPham.clear();
  ChiSoKhungChat.clear();
  ViTriBaiMo.clear();
  ViTriNenKieuBai.clear();
  for (const HangBoCucGhe& row : layout.ghe) {
    ViTriGhe.push_back(row.ViTriGhe);
    ViTriPanelCuoc.push_back(row.ViTriPanelCuoc);
    LatPanelCuoc.push_back(row.LatPanelCuoc);
    ViTriLaBai.push_back(row.ViTriLaBai);
    ViTriBoBai.push_back(row.ViTriBoBai);
    ViTriBaiNho.push_back(row.ViTriBaiNho);
    ViTriVatPham.push_back(row.ViTriVatPham);
    ChiSoKhungChat.push_back(row.ChiSoKhungChat);
    ViTriBaiMo.push_back(row.ViTriBaiMo);
    ViTriNenKieuBai.push_back(row.ViTriNenKieuBai);
  }
  ViTriChipCuoc = layout.ViTriChipCuoc;
  ViTriPot = layout.ViTriPot;
  ViTriDealer = layout.ViTriDealer;
  ViTriChiaBai = layout.ViTriChiaBai;
  // Stops at the shorter of the two, so seats beyond the layout get no placement.
  for (size_t i = 0; i < listPlayer.size() && i < n; ++i) {
    if (auto* seat = dynamic_cast<NguoiChoi_Cuoc*>(listPlayer[i].get())) {
      seat->BoTri(layout.ghe[i]);
    }
  }
  chip.ListChipCuoc = ListChipCuoc;
  chip.ViTriGhe = ViTriGhe;
  chip.ViTriChipCuoc = ViTriChipCuoc;
  chip.ViTriPot = ViTriPot;
  // The seats the server names past the layout have no place to stack chips: the chip engine
  // holds the layout's seats only (a size from the server is never an allocation size).
  chip.ThietLap(static_cast<int32_t>(std::min<size_t>(n, static_cast<size_t>(std::max(MaxPlayer, 0)))));
  // Comes after the chip engine has its positions and seat count. The call is virtual, so Poker
  // hides its board cards here too.
  XoaHetChip();
}

void BanChoi_Cuoc::XoaHetChip() { chip.XoaHetChip(); }

// The common reset for a join, a hand's start, the countdown and the end of a shown result. Shared
// state and chips go first, then each seat, then the game's own extras; anything that must be seen
// afterwards has to be set after this call.
void BanChoi_Cuoc::LamMoiBan() {
  IdNguoiDenLuot = -1;
  XoaHetChip();
  for (NguoiChoi_Cuoc* seat : CacGhe()) LamMoiGhe(*seat);
  LamMoiBanThem();
}

void BanChoi_Cuoc::ThietLapTienTheoCuoc(const std::string& text, int64_t amount) {
  if (lblMoneyTheoCuoc) lblMoneyTheoCuoc->set_text(text);
  tientheocuoc = amount;
}

void BanChoi_Cuoc::DungDongHoBan() {
  if (dongHo) dongHo->DungDongHo();
}

void BanChoi_Cuoc::ChayDongHoVanMoi(int32_t seconds) {
  // The countdown handler passes 0 when the message has no seconds, which ends here without
  // starting a clock.
  if (seconds < 1 || !dongHo) return;
  dongHo->object().set_local_position({0, 0, 0});
  dongHo->object().set_local_scale({1, 1, 1});
  dongHo->SetupThoiGian(static_cast<float>(seconds), false);
}

// The three toggles are independent: each one that is on fires on the user's turn.
void BanChoi_Cuoc::ResetAuto() {
  for (auto* toggle : {&togAutoXem, &togAutoTheo, &togAutoBo}) {
    if (*toggle) (*toggle)->Set(false, false);
  }
}

// Hides every control of the user's turn and clears the click mark, so the next turn accepts a
// press again.
void BanChoi_Cuoc::AnThanhHanhDong() {
  for (auto* button : {&btnCall, &btnRaise, &btnCheck, &btnFold}) Hien(*button, false);
  AnThanhTruot();
  Hien(btnAllIn, false);
  HienAnCuocNhanh(false);
  HienAnNutShowBai(false);
  clicked = false;
}

void BanChoi_Cuoc::HienAnTuDong(bool show) {
  for (auto* toggle : {&togAutoXem, &togAutoTheo, &togAutoBo}) {
    if (!*toggle) continue;
    // A hidden toggle must not stay on, because it would still fire on the user's turn. Showing
    // the toggles leaves their state alone.
    if (!show) (*toggle)->Set(false, false);
    (*toggle)->object().SetActive(show);
  }
}

// --- Joining ---

void BanChoi_Cuoc::JoinBoardResponse(const table::OperationResponse& r) {
  // Routines of the previous hand go first, or they could still act on seats that the reply is
  // about to refill.
  DungCacTienTrinh();
  DungDongHoBan();
  BanChoi_TongQuan* hud = HUD();
  if (hud) hud->ThietLapNDDemNguocVanMoi(false);
  chip.TienCacPot.clear();
  DatLaiKhiVao();

  // The order is needed: the layout uses MaxPlayer and the seat list, so the base class handles
  // the reply first, and the reset follows once seats and chips have their places.
  BanChoi_Chung::JoinBoardResponse(r);
  ThietLapBoCuc();
  TruocLamMoiKhiVao(r);
  LamMoiBan();

  if (hud) {
    BanChoi_TongQuan::Hien(hud->btnReady, false);
    BanChoi_TongQuan::Hien(hud->btnStart, false);
  }
  const bool seated = Ngoi(UserInfor::getInst().trangThaiNguoiChoi);
  if (seated) {
    bool first = true;
    for (const auto& seat : listPlayer) {
      // For a seated user, the first empty seat becomes the invitation and the others plain empty
      // places; with three empty seats, that is one and two.
      if (!seat || seat->Uid != -1) continue;
      seat->ThietLapTrangThaiNC(first ? TrangThaiNguoiChoi::MoiChoi
                                      : TrangThaiNguoiChoi::TrongKhong);
      first = false;
    }
  }
  if (hud) {
    BanChoi_TongQuan::Hien(hud->btnDungLen, seated);
    if (!seated) BanChoi_TongQuan::Hien(hud->lblDangXem, true);
    hud->CapNhatViTriThongTinBan(seated);
  }
  // Restoring a running hand has to come last, since LamMoiBan would wipe the chips and turn it
  // puts back.
  if (Status == table::TrangThaiBanChoi::DangChoi) KhoiPhucVan(r.parameters);
}

// --- Leaving and standing up ---

void BanChoi_Cuoc::NguoiChoiThoatBanEvent(const table::EventData& e) { ThoatBanVaDonGhe(e); }

// The chips move to the pot first, and the cards go while the seat still holds the state that
// tells whether the player was in the hand.
void BanChoi_Cuoc::DonGheRoiBan(table::NguoiChoi_Chinh& base_seat) {
  auto* seat = dynamic_cast<NguoiChoi_Cuoc*>(&base_seat);
  if (!seat) return;
  chip.GomChipGheVaoPot(seat->ViTriClient, BuocChipRoiBan());
  XoaBaiKhiRoi(*seat, seat->trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi);
  seat->KetThucLuot();
  XoaHienThiGhe(*seat);
}

void BanChoi_Cuoc::KhiConMotNguoiChoi() {
  if (BanChoi_TongQuan* hud = HUD(); hud && hud->lblthongbaovanmoi) {
    hud->lblthongbaovanmoi->object().SetActive(false);
  }
}

void BanChoi_Cuoc::NguoiChoiDungDay(const table::EventData& e) {
  const auto uid = net::Doc<int32_t>(e.parameters, 1, HanhDong::DungLen);
  if (!uid) return;
  UserInfor& user = UserInfor::getInst();
  // A uid of -1 marks an empty seat, so it must not be looked up as a player.
  if (NguoiChoi_Cuoc* seat = *uid == -1 ? nullptr : Ghe(*uid)) {
    chip.GomChipGheVaoPot(seat->ViTriClient, BuocChipDungLen());
    XoaBaiKhiRoi(*seat, false);
    seat->KetThucLuot();
    XoaHienThiGhe(*seat);
    seat->ThietLapTrangThaiNC(TrangThaiGheTrong());
    std::erase(ListUid, *uid);
    if (ListUid.size() <= 1) KhiConMotNguoiChoi();
  }
  // The rest concerns the user alone, and it runs even if no seat was found for the uid.
  if (*uid != user.Uid) return;
  AnThanhHanhDong();
  HienAnTuDong(false);
  AnKhiDungLen();
  DatTrangThaiGheTrong(TrangThaiNguoiChoi::DungXem);
  user.trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
  user.DaTungNgoi = true;
  if (BanChoi_TongQuan* hud = HUD()) {
    BanChoi_TongQuan::Hien(hud->lblDangXem, true);
    BanChoi_TongQuan::Hien(hud->btnDungLen, false);
    hud->CapNhatViTriThongTinBan(false);
    // If a request to leave later was pending, its cancel button gives way to the one for leaving
    // at once.
    if (hud->btnHuyDKThoat && hud->btnHuyDKThoat->active_self()) {
      BanChoi_TongQuan::Hien(hud->btnHuyDKThoat, false);
      BanChoi_TongQuan::Hien(hud->btnThoatNgay, true);
    }
  }
}

// --- Between hands ---

void BanChoi_Cuoc::Event_DemNguocVaoVanMoi(const table::EventData& e) {
  const auto seconds = net::Doc<int32_t>(e.parameters, 1, HanhDong::DemNguocVaoVanMoi);
  ChayDongHoVanMoi(seconds.value_or(0));
  if (BanChoi_TongQuan* hud = HUD()) hud->ThietLapNDDemNguocVanMoi(true);
  // Turns the result timer off, so Update does not reset the table a second time during the
  // countdown.
  DatHienKetQua(false);
  LamMoiBan();
  SauDemNguoc();
  StopRoutine(TraThuongDangChay);
}

void BanChoi_Cuoc::HienTienThang(NguoiChoi_Cuoc& seat, int64_t rise) {
  seat.ThietLapNhanThang(rise, core::MauChu::Xanh);
  seat.HieuUngThangChung();
}

void BanChoi_Cuoc::DatAnte(NguoiChoi_Cuoc& seat, int64_t ante) {
  seat.betRound = ante;
  seat.DatBangCuoc(ante);
  seat.HienBangCuoc(true);
}

// Ends the last hand's routines and clears the table before reading the new balances. TruocBatDau
// comes before the reset and SauBatDau after the seats are filled, so a game can prepare on either
// side.
void BanChoi_Cuoc::Event_StartGame(const table::EventData& e) {
  constexpr HanhDong kStart = HanhDong::BDGame;
  if (UserInfor::getInst().Chedorung) {
    if (auto& vibration = core::AppServices::Instance().vibration) vibration->Vibrate();
  }
  DungDongHoBan();
  DungCacTienTrinh();
  BanChoi_TongQuan* hud = HUD();
  if (hud) hud->ThietLapNDDemNguocVanMoi(false);
  TruocBatDau();
  chip.TienCacPot.clear();
  LamMoiBan();
  if (CoAnte()) ResetAuto();

  const auto& p = e.parameters;
  const auto uids = net::detail::ReadIntegers(p, 1, static_cast<int32_t>(kStart));
  const auto golds = net::detail::ReadIntegers(p, 2, static_cast<int32_t>(kStart));
  // Lieng and Xi To: the ante (key 3); a start without it places no ante.
  const int64_t ante = CoAnte() ? net::Doc<int64_t>(p, 3, kStart).value_or(0) : 0;
  if (uids && golds) {
    // Uids and balances are matched by index. With six uids and five balances, the mismatch is
    // reported and the first five are used.
    if (uids->size() != golds->size()) BoQua(kStart, "uids and balances of unequal length");
    const size_t n = std::min(uids->size(), golds->size());
    for (size_t i = 0; i < n; ++i) {
      const int64_t uid = (*uids)[i];
      // A uid that changes when narrowed to 32 bits names no seat; without the test it could hit
      // another player's.
      NguoiChoi_Cuoc* seat =
          uid == -1 || uid != static_cast<int32_t>(uid) ? nullptr : Ghe(static_cast<int32_t>(uid));
      if (!seat) continue;
      const int64_t balance = (*golds)[i];
      seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::DangChoi);
      // Compared before the new balance is stored. With 1000 on the seat and 1500 from the server,
      // 500 is shown as won.
      if (balance > seat->Gold) {
        // Both are the server's: a difference that does not fit shows no amount at all.
        if (const auto rise = core::CheckedSub(balance, seat->Gold)) {
          HienTienThang(*seat, *rise);
        } else {
          BoQua(kStart, "a balance rise that does not fit in 64 bits: not shown");
        }
      }
      seat->ThietLapTien(balance);
      // The ante comes off the balance just set: 1500 with an ante of 100 leaves 1400, and the
      // same 100 goes to the panel and the chips.
      if (ante > 0) {
        DatAnte(*seat, ante);
        DatChipGhe(seat->ViTriClient, ante);
        if (const auto left = core::CheckedSub(balance, ante)) {
          seat->ThietLapTien(*left);
        } else {
          BoQua(kStart, "a balance less the ante that does not fit: the balance is shown");
        }
      }
    }
  }
  SauBatDau();
  BanChoi_Chung::Event_StartGame(e);
  DatHienKetQua(false);
}

}  // namespace games::poker
