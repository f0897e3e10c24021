// The Xoc Dia round: the start, the banker's registration and choice, the bowl shaking, betting,
// the bets of the user and of everybody else, take-backs and doubles.
#include <algorithm>

#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/bettables/game_xoc_dia.h"
#include "games/bettables/xoc_dia_doc.h"
#include "net/send_data.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/services/sdk/social_network.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "table/ban_choi_tong_quan.h"
#include "table/sanh.h"

namespace games::bettables {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using K = ThamSoBanChoiXocDia;

namespace {

void PhatCuoc() {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->cuoc);
}

}  // namespace

// --- The round ---

void Game_XocDia::Event_StartGame(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::BDGame;
  // The board is cleared before the event is read, so nothing of the last round remains under the
  // new banker and clock.
  LamMoiBanCuoc();
  ThongBaoNhanh(platform::ui::Localize("demnguocvaovanmoi"), 3);
  if (XocBat) XocBat->Play("ResetBat");
  xoc_dia::AnLoading();
  if (table::BanChoi_TongQuan* hud = HUD()) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
  }
  if (Xem()) {
    HienNutCuoc(false);
    Hien(btnDKLamCai, false);
  }
  Hien(btnDatlai, false);
  Hien(btnGapDoi, false);
  IdNguoiLamCai = xoc_dia::Doc<int32_t>(e.parameters, K::IdNguoiLamCai, kTag).value_or(-1);
  DatAlphaCuaVi();
  for (const auto& seat : listPlayer) {
    // An empty seat can carry Uid -1 as well, so without the first test a round with no banker
    // would mark empty seats as owner.
    if (seat) seat->SetOwner(IdNguoiLamCai != -1 && seat->Uid == IdNguoiLamCai);
  }
  // Registration is offered when there is no banker, at least two players are at the table and the
  // user is not just watching.
  if (IdNguoiLamCai == -1 && TongSoNguoiChoi >= 2 && !Xem()) Hien(btnDKLamCai, true);
  if (IdNguoiLamCai == UserInfor::getInst().Uid) Hien(btnDKLamCai, false);
  StopDemNguoc();
  setDemNguoc(xoc_dia::Doc<int32_t>(e.parameters, K::ThoiGianLuotChoi, kTag).value_or(0));
  // The round start goes to the analytics as every table's does.
  const std::string game(core::ToString(GameId));
  auto& services = core::AppServices::Instance();
  // The social network event goes out for Facebook logins alone, while the analytics event below
  // goes out for whatever login is in use. The first takes the bet as an integer, the second as
  // text.
  if (core::LopLuuTruChung::getInst().kieuDangNhap == core::KieuDangNhap::Facebook &&
      services.social_network) {
    services.social_network->LogAppEvent("STARTGAME", std::nullopt,
                                         {{"Game", game}, {"Bet", static_cast<int64_t>(Bet)}});
  }
  if (services.analytics) {
    services.analytics->LogEvent("STARTGAME", {{"Game", game}, {"Bet", std::to_string(Bet)}});
  }
}

void Game_XocDia::DangKyLamCaiXocDia(const table::OperationResponse& r) {
  if (r.return_code == -1) {
    // On refusal, parameter 1 carries the least amount needed. Below 1, or when it is missing, a
    // general message is shown instead of a sum. The button goes in both outcomes.
    const int64_t least =
        xoc_dia::Doc<int64_t>(r.parameters, 1, HanhDong::DangKyLamCai).value_or(0);
    ThongBaoNhanh(least < 1 ? platform::ui::Localize("kdudklamcai")
                            : "Bạn cần tối thiểu " + core::Tool_Format::Format_TienChu(least) +
                                  " Xu để được làm cái",
                  3);
  } else {
    ThongBao("dadklamcaithanhcong");
  }
  Hien(btnDKLamCai, false);
}

// Sets the banker chosen by the server, or none for -1. A banker whose seat is missing or at
// position 8 is moved into seat 5, whoever sat there; then the owner marks and the registration
// and betting buttons are brought in line with the choice. A message without an id changes
// nothing.
void Game_XocDia::ChonNguoiLamCaiXocDia(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::ChonNguoiLamCai;
  const auto& p = e.parameters;
  const auto b = xoc_dia::Doc<int32_t>(p, K::IdNguoiLamCai, kTag);
  if (!b) return;
  IdNguoiLamCai = *b;
  DatAlphaCuaVi();
  if (*b == -1) {
    for (const auto& seat : listPlayer) {
      if (seat) seat->SetOwner(false);
    }
  } else {
    Hien(btnDKLamCai, false);
    Player_TaiXocBau* seat = Ghe(*b);
    if (!seat || seat->ViTriClient == 8) {
      Player_TaiXocBau* five = TimNguoiChoiTheoViTri(5);
      // Seat 5 shows a banker who has no usable seat; a table without it shows nobody.
      if (listPlayer.size() > 5 && five) {
        // Seat 5 is about to be overwritten, so its occupant leaves ListUid. The search result is
        // tested because erasing the end iterator is undefined.
        if (five->Uid != -1) {
          if (auto it = std::find(ListUid.begin(), ListUid.end(), five->Uid); it != ListUid.end()) {
            ListUid.erase(it);
          }
        }
        if (seat) five->ThietLapTrangThaiNC(GetSetNone());
        auto* target = dynamic_cast<Player_TaiXocBau*>(listPlayer[5].get());
        if (target) {
          // The state byte is capped at 5 before the cast, so a 9 becomes 5. A missing state
          // counts as 2.
          const auto state = xoc_dia::Doc<uint8_t>(p, K::DSTrangThaiNguoiChoi, kTag).value_or(2);
          target->ThietLapDuLieu(*b, xoc_dia::Doc<std::string>(p, K::DSTenNguoiChoi, kTag).value_or(""),
                                 xoc_dia::Doc<int64_t>(p, K::DSMangTienGold, kTag).value_or(0), 0,
                                 static_cast<TrangThaiNguoiChoi>(std::min<uint8_t>(state, 5)),
                                 xoc_dia::Doc<std::string>(p, K::DSUrlAvarta, kTag).value_or(""),
                                 xoc_dia::Doc<int32_t>(p, K::DSVatPham, kTag).value_or(-1));
          // The banker's former seat is emptied so that the same player does not appear twice,
          // unless that seat is the target itself.
          if (seat && seat != target) seat->ThietLapTrangThaiNC(GetSetNone());
          target->SetOwner(true);
          ListUid.push_back(*b);
        }
      } else {
        xoc_dia::BoQua(kTag, "no seat 5 for the banker: not shown");
      }
    } else {
      seat->SetOwner(true);
    }
    // This pass compares ids seat by seat, so it also takes the mark off a previous banker. It
    // runs only for a real banker id, which keeps empty seats with -1 unmarked.
    for (const auto& other : listPlayer) {
      if (other) other->SetOwner(other->Uid == *b);
    }
  }
  if (table::BanChoi_TongQuan* hud = HUD()) Hien(hud->btnStart, false);
  // With no banker chosen, registration opens again under the same conditions as at the round
  // start.
  if (*b == -1 && TongSoNguoiChoi >= 2 && !Xem()) {
    Hien(btnDKLamCai, true);
    if (auto* mine = GetMinePlayer()) mine->SetOwner(false);
  }
  // The banker does not bet against the table, so the user's betting buttons go once the user is
  // chosen.
  if (*b == UserInfor::getInst().Uid) {
    HienNutCuoc(false);
    Hien(btnDKLamCai, false);
  }
}

void Game_XocDia::HanhDongXocDia(const table::EventData&) { StartRoutine(ChayHieuUngXoc()); }

// The small bowl is hidden while the large shaking effect plays and comes back after 3.5. The HUD
// is fetched again after the wait instead of being kept, since it may be gone by then.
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
      xoc_dia::Doc<int32_t>(e.parameters, K::ThoiGianLuotChoi, HanhDong::DatCuoc).value_or(0);
  LamMoiBanCuoc();
  // Neither the banker nor a watcher gets the betting buttons.
  const bool may = UserInfor::getInst().Uid != IdNguoiLamCai && !Xem();
  HienNutCuoc(may);
  if (Xem()) Hien(btnDKLamCai, false);
  StopDemNguoc();
  setDemNguoc(seconds);
}

void Game_XocDia::ClickCuoc(int32_t n) {
  ChipDangChon = n;
  PhongToChipChon(n);
}

// Works out the stake from the user's seat, the chip chosen in ClickCuoc and the chip values. No
// result means the click is ignored, and too little money gives a message. Nothing is drawn here:
// the chip and the totals appear when the server's reply reaches DatCuaXocDia.
void Game_XocDia::ClickCua(Cua spot) {
  const auto stake = TienDatCuaChon(Ghe(UserInfor::getInst().Uid), ChipDangChon, tiencuoc);
  if (!stake) return;
  if (stake->thieu) return ThongBao("tiendatkhongdu");
  net::SendData::DatCuocXocDia(stake->amount, spot);
}

void Game_XocDia::DatCuaXocDia(const table::OperationResponse& r) {
  constexpr HanhDong kTag = HanhDong::DatCuaXocDia;
  const auto& p = r.parameters;
  const auto code = xoc_dia::Doc<uint8_t>(p, K::PhanHoiDatCua, kTag);
  if (!code) return;
  const auto verdict = static_cast<PhanHoiDatCuaXocDia>(*code);
  // The house-banker kind refuses its side spots with a banner of its own.
  if (verdict == PhanHoiDatCuaXocDia::MayLamCaiKhongDatCuaVi && LaKen()) {
    if (table::ISanh* lobby = table::Sanh()) {
      lobby->HienThongBaoXoXuong("Máy làm cái không được đặt cửa vị");
    }
    if (panelCuaVi) panelCuaVi->SetAlpha(0.5f);
    return;
  }
  // A refusal code yields a message key and ends the reply here, so the balance, labels and chips
  // below change only for an accepted bet.
  if (const auto refused = KhoaTuChoiDatCua(verdict, true)) return ThongBao(*refused);
  UserInfor& user = UserInfor::getInst();
  const auto spot = xoc_dia::Doc<uint8_t>(p, K::CuaDat, kTag);
  const int64_t stake = xoc_dia::Doc<int64_t>(p, K::TienNCDatCua, kTag).value_or(0);
  const int64_t total = xoc_dia::Doc<int64_t>(p, K::SoGoldPotDatCua, kTag).value_or(0);
  const auto balance = xoc_dia::Doc<int64_t>(p, K::TaiKhoanNC, kTag);
  Player_TaiXocBau* mine = Ghe(user.Uid);
  // The seat gets its new balance now, but user.SoTien has to keep the old one until the end of
  // the method, where the amount spent is worked out from it.
  if (mine && balance) mine->SetGold(*balance);
  user.trangThaiNguoiChoi = TrangThaiNguoiChoi::DangChoi;
  PhatCuoc();
  const auto i = spot ? ViTriCuaXocDia(*spot) : std::nullopt;
  if (i) {
    HienTongCua(*i, total);
    if (Cuas[*i].lblTienDat) {
      Cuas[*i].lblTienDat->set_text(core::Tool_Format::Format_TienChu(stake));
      Cuas[*i].lblTienDat->object().SetActive(true);
    }
    TongTienDaDat += stake;
    // The chip's face follows from the drop in balance: 10000 before and 9000 now make 1000 spent.
    // Setting user.SoTien earlier would make this 0. Without a balance in the reply, the amount is
    // 0.
    const int64_t spent = user.SoTien - balance.value_or(user.SoTien);
    // Without the user's seat the chip starts where chips of unseated bettors start.
    const Vec3 start = mine ? mine->object().local_position() : kDiemKhongGhe;
    ChipCua[*i].DatChip(ListChipCuoc.get(), TenChipTheoTien(spent), start, 0.3f,
                        TenChipCua(kCuaXocDia[*i]));
  }
  if (balance) user.SoTien = *balance;
}

// Shows a bet announced to the table. The balance is applied as soon as the bettor is known, so an
// unknown spot costs just the sound, the total and the chip. Unlike the reply above, it leaves the
// user's stake labels and TongTienDaDat alone.
void Game_XocDia::DatCuaXocDia(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::DatCuaXocDia;
  const auto& p = e.parameters;
  const auto spot = xoc_dia::Doc<uint8_t>(p, K::CuaDat, kTag);
  const int64_t amount = xoc_dia::Doc<int64_t>(p, K::TienNCDatCua, kTag).value_or(0);
  const auto uid = xoc_dia::Doc<int32_t>(p, K::IDNguoiDatCua, kTag);
  const int64_t total = xoc_dia::Doc<int64_t>(p, K::SoGoldPotDatCua, kTag).value_or(0);
  const auto balance = xoc_dia::Doc<int64_t>(p, K::TaiKhoanNC, kTag);
  if (!uid) return;
  if (*uid == UserInfor::getInst().Uid) {
    UserInfor::getInst().trangThaiNguoiChoi = TrangThaiNguoiChoi::DangChoi;
  }
  Vec3 start = kDiemKhongGhe;
  if (Player_TaiXocBau* seat = Ghe(*uid)) {
    if (balance) seat->SetGold(*balance);
    start = seat->object().local_position();
  }
  const auto i = spot ? ViTriCuaXocDia(*spot) : std::nullopt;
  if (!i) return;
  PhatCuoc();
  HienTongCua(*i, total);
  ChipCua[*i].DatChip(ListChipCuoc.get(), TenChipTheoTien(amount), start);
}

void Game_XocDia::ClickDatLai() {
  // TongTienDaDat grows with accepted bets and returns to 0 on a take-back, so 0 means there is
  // nothing to return and no request is sent. ClickGapDoi uses the same test.
  if (TongTienDaDat == 0) return ThongBao("datcuoctruoc");
  net::SendData::DatLaiCuoc();
}

void Game_XocDia::ClickGapDoi() {
  if (TongTienDaDat == 0) return ThongBao("datcuoctruoc");
  net::SendData::GapDoiDatCuoc();
}

void Game_XocDia::DatLaiCuoc(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::DatLaiCuoc;
  const auto& p = e.parameters;
  const auto totals = xoc_dia::Mang(p, K::MangGoldDatCua, kTag);
  const auto taken = xoc_dia::Mang(p, K::MangGoldNCDatCua, kTag);
  const auto spots = xoc_dia::Mang(p, K::DSCuaNguoiChoiDatCuoc, kTag);
  const auto uid = xoc_dia::Doc<int32_t>(p, K::IDNguoiDatCua, kTag);
  const auto balance = xoc_dia::Doc<int64_t>(p, K::TaiKhoanNC, kTag);
  if (!uid) return;
  UserInfor& user = UserInfor::getInst();
  // For the user, the take-back clears the stake labels on all spots and the running total
  // together, after which the take-back and double buttons ask for a bet first.
  if (*uid == user.Uid) {
    for (OCuaXocDia& cua : Cuas) {
      if (!cua.lblTienDat) continue;
      cua.lblTienDat->set_text("0");
      cua.lblTienDat->object().SetActive(false);
    }
    TongTienDaDat = 0;
    if (balance) user.SoTien = *balance;
  }
  Vec3 target = kDiemKhongGhe;
  if (Player_TaiXocBau* seat = Ghe(*uid)) {
    if (balance) seat->SetGold(*balance);
    target = seat->object().local_position();
  }
  // Entry j of the three arrays names a spot, its total and the amount taken from it. An unknown
  // spot is passed over without shifting the others.
  const size_t n = std::min({spots.size(), totals.size(), taken.size()});
  if (n < spots.size()) xoc_dia::BoQua(kTag, "take-back arrays of unequal length: cut to the shortest");
  for (size_t j = 0; j < n; ++j) {
    const auto i = ViTriCuaXocDia(spots[j]);
    if (!i) continue;
    HienTongCua(*i, totals[j]);
    // The number of chips to return is worked out from the spot's total, the amount taken and the
    // chips now shown. Those chips fly to the bettor, or to kDiemKhongGhe when there is no seat.
    const int32_t m = SoChipTraLai(totals[j], taken[j], ChipCua[*i].SoChipHienThi());
    for (Object* chip : ChipCua[*i].ChipCuoi(m)) core::Tool_Effect::MovethemDisable(*chip, target, 0.5f);
  }
}

// The event for a double refreshes the bettor's balance and the totals on the spots; it throws no
// chips. The reply below does that for the user's own double.
void Game_XocDia::GapDoiDatCuoc(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::GapDoiDatCuoc;
  const auto& p = e.parameters;
  const auto uid = xoc_dia::Doc<int32_t>(p, K::IDNguoiDatCua, kTag);
  const auto balance = xoc_dia::Doc<int64_t>(p, K::TaiKhoanNC, kTag);
  if (uid && balance) {
    if (Player_TaiXocBau* seat = Ghe(*uid)) seat->SetGold(*balance);
    if (*uid == UserInfor::getInst().Uid) UserInfor::getInst().SoTien = *balance;
  }
  const auto totals = xoc_dia::Mang(p, K::MangGoldDatCua, kTag);
  // Totals are matched to spots by position: entry 0 belongs to Cuas[0], with no separate list of
  // spots. The shorter of the two arrays sets the end.
  for (size_t i = 0; i < std::min(totals.size(), Cuas.size()); ++i) HienTongCua(i, totals[i]);
}

void Game_XocDia::GapDoiDatCuoc(const table::OperationResponse& r) {
  constexpr HanhDong kTag = HanhDong::GapDoiDatCuoc;
  // A return code of -1 means too little money; balance, labels and chips stay untouched.
  if (r.return_code == -1) return ThongBao("tiendatkhongdu");
  const auto& p = r.parameters;
  UserInfor& user = UserInfor::getInst();
  Player_TaiXocBau* mine = Ghe(user.Uid);
  const auto balance = xoc_dia::Doc<int64_t>(p, K::TaiKhoanNC, kTag);
  if (balance) {
    if (mine) mine->SetGold(*balance);
    user.SoTien = *balance;
  }
  const auto totals = xoc_dia::Mang(p, K::MangGoldDatCua, kTag);
  for (size_t i = 0; i < std::min(totals.size(), Cuas.size()); ++i) HienTongCua(i, totals[i]);
  const Vec3 start = mine ? mine->object().local_position() : kDiemKhongGhe;
  PhatCuoc();
  const auto spots = xoc_dia::Mang(p, K::DSCuaNguoiChoiDatCuoc, kTag);
  const auto stakes = xoc_dia::Mang(p, K::MangGoldNCDatCua, kTag);
  // Unlike the totals above, these stakes come with a list of spot codes, so each code is turned
  // into an index first.
  for (size_t j = 0; j < std::min(spots.size(), stakes.size()); ++j) {
    const auto i = ViTriCuaXocDia(spots[j]);
    if (!i) continue;
    if (DanhSachCua.size() > *i && DanhSachCua[*i].LblTheHien) {
      DanhSachCua[*i].LblTheHien->set_text(core::Tool_Format::Format_TienChu(stakes[j]));
    }
    // A stake of zero still had its label written above but throws no chips.
    if (stakes[j] <= 0) continue;
    // These chips are for show: their number and faces are drawn at random and do not add up to
    // the doubled stake, which the label gives.
    for (int32_t k = 0; k < core::Tool::TuyChon(1, 5); ++k) {
      if (kCuaXocDia[*i] == Cua::BaTham) PhatCuoc();
      // The draw is used directly as an index into tiencuoc, so its range has to stay within the
      // number of chip values.
      const auto pick = static_cast<size_t>(core::Tool::TuyChon(0, 4));
      ChipCua[*i].DatChip(ListChipCuoc.get(), TenChipTheoTien(tiencuoc[pick]), start);
    }
  }
}

}  // namespace games::bettables
