// The Bau Cua round: the start, the banker's registration and choice, the bowl shaking, the
// betting window, the bets of the user and of everybody else, take-backs and doubles.
#include <algorithm>

#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/bettables/bau_cua_board.h"
#include "games/bettables/xoc_dia_doc.h"
#include "net/send_data.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/services/sdk/social_network.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"

namespace games::bettables {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using K = net::ThamSoBanChoiBauCua;
namespace doc = xoc_dia;

namespace {

// Shared by the user's accepted bet, each bettor's event and the double's reply; silent when the
// sound manager has no instance.
void PhatCuoc() {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->cuoc);
}

}  // namespace

// --- The round ---

void BauCuaBoardController::Event_StartGame(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::BDGame;
  const auto& p = e.parameters;
  // Runs before the rest because the reset stops the bowl's animation: both clips below must be
  // started after it, or they would be cut off at once.
  ResetBatDauCuoc();
  if (XocBat) {
    XocBat->Play("TatBatBauCua");
    XocBat->Play("ResetBat");
  }
  ThongBaoNhanh(platform::ui::Localize("demnguocvaovanmoi"), 3);
  doc::AnLoading();
  if (table::BanChoi_TongQuan* hud = HUD()) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
  }
  Hien(btnDatLai, false);
  Hien(btnGapDoi, false);
  // A missing banker id counts as -1, the house.
  IdNguoiLamCai = doc::Doc<int32_t>(p, K::IdNguoiLamCai, kTag).value_or(-1);
  // The ids of those who have already asked for the bank; a user among them isn't offered the
  // button a second time.
  const auto asked = doc::Mang(p, K::DsIdDangKyLamCai, kTag);
  // The house (-1) is no seat's player: an empty seat's id of -1 is not the banker's.
  for (const auto& seat : listPlayer) {
    if (seat) seat->SetOwner(seat->Uid != -1 && seat->Uid == IdNguoiLamCai);
  }
  const bool asked_already =
      std::find(asked.begin(), asked.end(), UserInfor::getInst().Uid) != asked.end();
  if (IdNguoiLamCai == -1 && !asked_already) Hien(btnXinLamCai, true);
  // Must follow the line above, which may just have shown the request button to somebody who is
  // only watching.
  if (Xem()) {
    HienNutCuoc(false);
    Hien(btnXinLamCai, false);
  }
  StopDemNguoc();
  setDemNguoc(doc::Doc<int32_t>(p, K::ThoiGianLuotChoi, kTag).value_or(0));
  const std::string game(core::ToString(GameId));
  auto& services = core::AppServices::Instance();
  // Two independent reports of the start: the social one needs a Facebook login as well as the
  // service, the analytics one only its service.
  if (core::LopLuuTruChung::getInst().kieuDangNhap == core::KieuDangNhap::Facebook &&
      services.social_network) {
    services.social_network->LogAppEvent("STARTGAME", std::nullopt,
                                         {{"Game", game}, {"Bet", static_cast<int64_t>(Bet)}});
  }
  if (services.analytics) {
    services.analytics->LogEvent("STARTGAME", {{"Game", game}, {"Bet", std::to_string(Bet)}});
  }
}

// The reply to the user's request for the bank. Code -1 is a refusal whose parameter 1 may carry
// the least balance needed; when that is missing, zero or negative, the general refusal text is
// shown instead of an amount.
void BauCuaBoardController::DangKyLamCaiXocDia(const table::OperationResponse& r) {
  if (r.return_code == -1) {
    const int64_t least = doc::Doc<int64_t>(r.parameters, 1, HanhDong::DangKyLamCai).value_or(0);
    ThongBaoNhanh(least <= 0 ? platform::ui::Localize("kdudklamcai")
                             : "Bạn cần tối thiểu " + core::Tool_Format::Format_TienChu(least) +
                                   " Xu để được làm cái",
                  3);
  } else {
    ThongBao("dadklamcaithanhcong");
  }
  // Hidden after a refusal too, so the user can't ask again until a later event shows the button.
  Hien(btnXinLamCai, false);
}

// Puts the banker mark in place for three cases: the house (-1) clears it from every seat, a
// player at an ordinary seat is marked there, and a player without one, or at client position 8,
// is moved into list index 5 first. The buttons are then set for whoever holds the bank.
void BauCuaBoardController::ChonNguoiLamCaiXocDia(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::ChonNguoiLamCai;
  const auto& p = e.parameters;
  const auto b = doc::Doc<int32_t>(p, K::IdNguoiLamCai, kTag);
  // Without an id the previous banker stays and nothing on the table changes.
  if (!b) return;
  IdNguoiLamCai = *b;
  // Erases the first match only; an id that isn't in the list is no error.
  auto remove_once = [this](int32_t uid) {
    if (auto it = std::find(ListUid.begin(), ListUid.end(), uid); it != ListUid.end())
      ListUid.erase(it);
  };
  if (*b == -1) {
    for (const auto& seat : listPlayer) {
      if (seat) seat->SetOwner(false);
    }
  } else {
    Hien(btnXinLamCai, false);
    Player_TaiXocBau* seat = Ghe(*b);
    // Client position 8 is treated like having no seat: the banker is shown at list index 5
    // instead.
    if (seat && seat->ViTriClient != 8) {
      seat->SetOwner(true);
    } else if (listPlayer.size() <= 5 || !dynamic_cast<Player_TaiXocBau*>(listPlayer[5].get())) {
      doc::BoQua(kTag, "no seat at list index 5 for the banker: not shown");
    } else {
      // The new banker's data goes into list index 5, whereas the lookup below goes by client
      // position, so the two may be different seats.
      auto* target = dynamic_cast<Player_TaiXocBau*>(listPlayer[5].get());
      // Whoever client index 5 shows makes room; the id is read before the seat is refilled.
      Player_TaiXocBau* five = TimNguoiChoiTheoViTri(5);
      const int32_t displaced = five ? five->Uid : -1;
      // GetSetNone does more than return the state of an emptied seat: it also switches the invite
      // and sit-down buttons.
      if (seat && five) five->ThietLapTrangThaiNC(GetSetNone());
      // A missing state counts as 2, and the cap below keeps the cast within 0 to 5: a received 9
      // becomes 5.
      const auto state = doc::Doc<uint8_t>(p, K::DSTrangThaiNguoiChoi, kTag).value_or(2);
      target->ThietLapDuLieu(*b, doc::Doc<std::string>(p, K::DSTenNguoiChoi, kTag).value_or(""),
                             doc::Doc<int64_t>(p, K::DSMangTienGold, kTag).value_or(0), 0,
                             static_cast<TrangThaiNguoiChoi>(std::min<uint8_t>(state, 5)),
                             doc::Doc<std::string>(p, K::DSUrlAvarta, kTag).value_or(""),
                             doc::Doc<int32_t>(p, K::DSVatPham, kTag).value_or(-1));
      // With 17 displaced by banker 42, 17 leaves the list and 42 is added below. An empty seat's
      // -1 and the banker's own id are left alone here.
      if (displaced != -1 && displaced != *b) remove_once(displaced);
      // Skipped when the banker's old seat is the target itself, which would otherwise be emptied
      // right after being filled.
      if (seat && seat != target) seat->ThietLapTrangThaiNC(GetSetNone());
      target->SetOwner(true);
      ListUid.push_back(*b);
    }
    // Goes over every seat so that the former banker loses the mark. The id can't be -1 in this
    // branch, so empty seats don't match.
    for (const auto& other : listPlayer) {
      if (other) other->SetOwner(other->Uid == *b);
    }
  }
  if (table::BanChoi_TongQuan* hud = HUD()) Hien(hud->btnStart, false);
  // With the house banking, the request is offered only when somebody else is at the table and the
  // user isn't just watching.
  if (*b == -1 && SoNguoiTrongBan > 1 && !Xem()) {
    Hien(btnXinLamCai, true);
    if (auto* mine = GetMinePlayer()) mine->SetOwner(false);
  } else if (LaCai()) {
    // A user who holds the bank doesn't bet, so the spots, chips, take-back, double and request
    // controls all go.
    BatCua(false);
    Hien(btnDatLai, false);
    Hien(btnGapDoi, false);
    for (auto& chip : btnCuocx) Hien(chip, false);
    Hien(btnXinLamCai, false);
  }
}

// The event's data isn't used. The handle is kept so that the shake can be stopped when the board
// is hidden.
void BauCuaBoardController::HanhDongXocDia(const table::EventData&) {
  routineXoc = StartRoutine(ChayHieuUngXoc());
}

// Shrinks the bowl while moving it away, leaves the table to the large shaking effect, then brings
// the bowl back enlarged. KetThucXocBat is the middle step, run by the first move's callback
// rather than by this routine.
platform::engine::Routine BauCuaBoardController::ChayHieuUngXoc() {
  if (XocBat) {
    Object& bowl = XocBat->object();
    // The callback can outlive the board, so it holds a checked reference instead of a bare this
    // and does nothing once the board is gone.
    platform::engine::Ref<BauCuaBoardController> self(*this);
    core::Tool_Effect::Move_ObNotFrom(bowl, {0, 170, 0}, 1, [self] {
      if (self) self->KetThucXocBat();
    });
    core::Tool_Effect::Scale_Ob(bowl, bowl.local_scale(), {0.25f, 0.25f, 0.25f}, 1, 0, nullptr);
  }
  // The move and the scaling aren't awaited, so this wait counts from their start and covers the
  // large effect as well. The bowl and the HUD are looked up again afterwards, since either may
  // have gone in the meantime.
  co_await platform::engine::Wait(3.5f);
  // Undoes the hiding done by KetThucXocBat; the return move would otherwise run on an invisible
  // bowl.
  if (XocBat) XocBat->object().SetActive(true);
  if (table::BanChoi_TongQuan* hud = HUD()) hud->DealerNgoiIm();
  if (XocBat) {
    Object& bowl = XocBat->object();
    core::Tool_Effect::Move_ObNotFrom(bowl, {0, 67, 0}, 1, nullptr);
    core::Tool_Effect::Scale_Ob(bowl, bowl.local_scale(), {1.5f, 1.5f, 1.5f}, 1, 0, nullptr);
  }
}

// Swaps the small bowl for the HUD's large effect; ChayHieuUngXoc makes the bowl visible again
// after its wait.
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
// Plays the shaking sound and starts no animation, whatever the name suggests.
void BauCuaBoardController::PlayXocAni() {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->XocDia);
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
  setDemNguoc(doc::Doc<int32_t>(e.parameters, K::ThoiGianLuotChoi, HanhDong::DatCuoc).value_or(0));
  // The banker and those watching get the countdown but no betting controls.
  if (!LaCai() && !Xem()) {
    HienNutCuoc(true);
  } else {
    BatCua(false);
    Hien(btnDatLai, false);
    Hien(btnGapDoi, false);
    Hien(btnXinLamCai, false);
  }
}

// Closes betting for everybody, the banker included, and starts the countdown of this phase.
void BauCuaBoardController::CaiCanCuaEvent(const table::EventData& e) {
  ThongBaoNhanh(platform::ui::Localize("caicancua"), 3);
  BatCua(false);
  Hien(btnDatLai, false);
  Hien(btnGapDoi, false);
  StopDemNguoc();
  setDemNguoc(
      doc::Doc<int32_t>(e.parameters, K::ThoiGianLuotChoi, HanhDong::CaiCanCua).value_or(0));
}

// --- Bets ---

void BauCuaBoardController::ClickCuoc(int32_t n) {
  // Only remembered here; ClickCua turns the choice into an amount when a spot is clicked.
  ChipDangChon = n;
  PhongToChipChon(n);
}

// Sends the bet without touching the table: labels, chips and balance change when the reply
// reaches DatCuaXocDia. No stake at all is dropped silently, while one the user can't cover gives
// a message.
void BauCuaBoardController::ClickCua(Cua spot) {
  const auto stake = TienDatCuaChon(Ghe(UserInfor::getInst().Uid), ChipDangChon, tiencuoc);
  if (!stake) return;
  if (stake->thieu) return ThongBao("tiendatkhongdu");
  net::SendData::DatCuocBauCua(stake->amount, spot);
}

// The reply to the user's own bet; the overload taking an event handles bets announced to the
// table. A refusal changes nothing but the message shown.
void BauCuaBoardController::DatCuaXocDia(const table::OperationResponse& r) {
  constexpr HanhDong kTag = HanhDong::DatCuaXocDia;
  const auto& p = r.parameters;
  const auto code = doc::Doc<uint8_t>(p, K::PhanHoiDatCua, kTag);
  if (!code) return;
  if (const auto refused = KhoaTuChoiDatCua(static_cast<PhanHoiDatCuaXocDia>(*code), true)) {
    return ThongBao(*refused);
  }
  UserInfor& user = UserInfor::getInst();
  const auto spot = doc::Doc<uint8_t>(p, K::CuaDat, kTag);
  const int64_t stake = doc::Doc<int64_t>(p, K::TienNCDatCua, kTag).value_or(0);
  const int64_t pot = doc::Doc<int64_t>(p, K::SoGoldPotDatCua, kTag).value_or(0);
  const auto balance = doc::Doc<int64_t>(p, K::TaiKhoanNC, kTag);
  Player_TaiXocBau* mine = Ghe(user.Uid);
  if (mine && balance) mine->SetGold(*balance);
  user.trangThaiNguoiChoi = TrangThaiNguoiChoi::DangChoi;
  PhatCuoc();
  // An unknown spot skips the labels and the chip, but the balance below is still stored.
  if (const auto i = spot ? ViTriCuaBauCua(*spot) : std::nullopt) {
    HienPot(*i, pot);
    if (Cuas[*i].lblSoGoldCuoc)
      Cuas[*i].lblSoGoldCuoc->set_text(core::Tool_Format::Format_TienChu(stake));
    // ClickDatLai and ClickGapDoi turn the user away while this sum is 0.
    TongTienDaCuoc += stake;
    // The chip's face follows the drop in balance: 10000 before and 9500 after gives 500. A reply
    // without a balance gives 0.
    const int64_t spent = user.SoTien - balance.value_or(user.SoTien);
    // Without the user's seat the chip starts where unseated bettors' chips start.
    const Vec3 start = mine ? mine->object().local_position() : kDiemKhongGhe;
    DatChip(*i, TenChipTheoTien(spent), start, TenChipCua(kCuaBauCua[*i]));
  }
  // Stored last because the amount spent is worked out from the old value.
  if (balance) user.SoTien = *balance;
}

void BauCuaBoardController::DatCuaXocDia(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::DatCuaXocDia;
  const auto& p = e.parameters;
  const auto spot = doc::Doc<uint8_t>(p, K::CuaDat, kTag);
  const int64_t amount = doc::Doc<int64_t>(p, K::TienNCDatCua, kTag).value_or(0);
  const auto uid = doc::Doc<int32_t>(p, K::IDNguoiDatCua, kTag);
  const int64_t pot = doc::Doc<int64_t>(p, K::SoGoldPotDatCua, kTag).value_or(0);
  const auto balance = doc::Doc<int64_t>(p, K::TaiKhoanNC, kTag);
  if (!uid) return;
  // An event without an amount doesn't make the user a player.
  if (amount > 0 && *uid == UserInfor::getInst().Uid) {
    UserInfor::getInst().trangThaiNguoiChoi = TrangThaiNguoiChoi::DangChoi;
  }
  PhatCuoc();
  // The starting point for a bettor who has no seat on this board.
  Vec3 start = kDiemKhongGhe;
  if (Player_TaiXocBau* seat = Ghe(*uid)) {
    if (balance) seat->SetGold(*balance);
    start = seat->object().local_position();
  }
  const auto i = spot ? ViTriCuaBauCua(*spot) : std::nullopt;
  // By now the sound has played and the seat's balance is set; only the chip and the pot need a
  // known spot.
  if (!i) return;
  // The chip's face comes from the announced amount here, not from a change in balance as in the
  // reply.
  DatChip(*i, TenChipTheoTien(amount), start);
  HienPot(*i, pot);
}

// --- Take-backs and doubles ---

void BauCuaBoardController::ClickDatLai() {
  // Nothing staked means nothing to take back, so no request is sent.
  if (TongTienDaCuoc == 0) return ThongBao("datcuoctruoc");
  net::SendData::DatLaiCuoc();
}

void BauCuaBoardController::ClickGapDoi() {
  if (TongTienDaCuoc == 0) return ThongBao("datcuoctruoc");
  net::SendData::GapDoiDatCuoc();
}

// Somebody takes their bets back: the pots change for everybody, the stake labels and the total
// only if it was the user, and chips fly from each listed spot to the bettor.
void BauCuaBoardController::DatLaiCuoc(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::DatLaiCuoc;
  const auto& p = e.parameters;
  const auto pots = doc::Mang(p, K::MangGoldDatCua, kTag);
  const auto uid = doc::Doc<int32_t>(p, K::IDNguoiDatCua, kTag);
  const auto spots = doc::Mang(p, K::DSCuaNguoiChoiDatCuoc, kTag);
  const auto taken = doc::Mang(p, K::MangGoldNCDatCua, kTag);
  const auto balance = doc::Doc<int64_t>(p, K::TaiKhoanNC, kTag);
  // The three arrays are read in parallel, so the shortest one sets the limit: 3 spots, 3 pots and
  // 2 amounts give 2 entries.
  const size_t n = std::min({spots.size(), pots.size(), taken.size()});
  if (n < spots.size() || n < pots.size() || n < taken.size()) {
    doc::BoQua(kTag, "take-back arrays of unequal length: whole entries only");
  }
  for (size_t i = 0; i < n; ++i) {
    if (const auto at = ViTriCuaBauCua(spots[i])) HienPot(*at, pots[i]);
  }
  // The pots are already right at this point; the rest needs to know whose bets they were.
  if (!uid) return;
  UserInfor& user = UserInfor::getInst();
  if (*uid == user.Uid) {
    for (CuaTomCuaCa& record : DanhSachCua) {
      if (record.lblTienDat) record.lblTienDat->set_text("0");
    }
    // Back to 0 so that another take-back or double is refused until a new bet is accepted.
    TongTienDaCuoc = 0;
    if (balance) user.SoTien = *balance;
  }
  // Where the chips go when the bettor has no seat here.
  Vec3 target = kDiemTraVe;
  if (Player_TaiXocBau* seat = Ghe(*uid)) {
    if (balance) seat->SetGold(*balance);
    target = seat->object().local_position();
  }
  for (size_t j = 0; j < n; ++j) {
    table::ChipCuaDat* pool = DanhSachChipCua(spots[j]);
    if (!pool) continue;
    const int32_t shown = LaySoChipCua(spots[j]);
    // The number of chips to return is worked out from the new pot, the amount taken and the chips
    // shown on the spot.
    const int32_t m = SoChipTraLai(pots[j], taken[j], shown);
    // Takes the last chips of the spot: with 8 shown and 3 to return, indices 5, 6 and 7 move.
    for (int32_t k = shown - m; k < shown; ++k) {
      // The count shown may exceed the pool: with 12 shown, 4 to return and a pool of 10, indices
      // 8 and 9 move and the loop ends at 10.
      if (k < 0 || static_cast<size_t>(k) >= pool->DanhSach.size()) break;
      if (Object* chip = pool->DanhSach[static_cast<size_t>(k)].get()) {
        core::Tool_Effect::MovethemDisable(*chip, target, 0.5f);
      }
    }
  }
}

// The table's notice of a double: it updates the bettor's balance and the pots but throws no
// chips, which the reply's overload does for the user.
void BauCuaBoardController::GapDoiDatCuoc(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::GapDoiDatCuoc;
  const auto& p = e.parameters;
  const auto uid = doc::Doc<int32_t>(p, K::IDNguoiDatCua, kTag);
  const auto balance = doc::Doc<int64_t>(p, K::TaiKhoanNC, kTag);
  if (uid && balance) {
    if (Player_TaiXocBau* seat = Ghe(*uid)) seat->SetGold(*balance);
    if (*uid == UserInfor::getInst().Uid) UserInfor::getInst().SoTien = *balance;
  }
  const auto pots = doc::Mang(p, K::MangGoldDatCua, kTag);
  if (pots.size() > DanhSachCua.size()) doc::BoQua(kTag, "more pots than spots: the first seven");
  // Pots come in the order of the spot records here, entry k for spot k; the reply names its spots
  // instead.
  for (size_t k = 0; k < std::min(pots.size(), DanhSachCua.size()); ++k) HienPot(k, pots[k]);
}

void BauCuaBoardController::GapDoiDatCuoc(const table::OperationResponse& r) {
  constexpr HanhDong kTag = HanhDong::GapDoiDatCuoc;
  if (r.return_code == -1) return ThongBao("tiendatkhongdu");
  const auto& p = r.parameters;
  UserInfor& user = UserInfor::getInst();
  Player_TaiXocBau* mine = Ghe(user.Uid);
  // The chips start from the user's seat, so without one the whole reply is dropped, balance
  // included.
  if (!mine) return doc::BoQua(kTag, "a double reply without the user's seat: nothing changes");
  const auto pots = doc::Mang(p, K::MangGoldDatCua, kTag);
  const auto stakes = doc::Mang(p, K::MangGoldNCDatCua, kTag);
  const auto spots = doc::Mang(p, K::DSCuaNguoiChoiDatCuoc, kTag);
  const auto balance = doc::Doc<int64_t>(p, K::TaiKhoanNC, kTag);
  if (balance) {
    mine->SetGold(*balance);
    user.SoTien = *balance;
  }
  if (pots.size() != spots.size() || stakes.size() != spots.size()) {
    doc::BoQua(kTag, "double arrays of unequal length: whole entries only");
  }
  // Pots and stakes are limited separately: with 4 spots, 4 pots and 2 stakes, all 4 pots are
  // shown but only the first 2 spots get a stake label and chips.
  for (size_t i = 0; i < std::min(pots.size(), spots.size()); ++i) {
    if (const auto at = ViTriCuaBauCua(spots[i])) HienPot(*at, pots[i]);
  }
  PhatCuoc();
  const Vec3 origin = mine->object().local_position();
  platform::engine::Random& random = world().random();
  for (size_t i = 0; i < std::min(stakes.size(), spots.size()); ++i) {
    const auto at = ViTriCuaBauCua(spots[i]);
    if (!at) continue;
    if (Cuas[*at].lblSoGoldCuoc) {
      Cuas[*at].lblSoGoldCuoc->set_text(core::Tool_Format::Format_TienChu(stakes[i]));
    }
    // The label has been set to the received value by now; a spot without a stake gets no chips
    // and uses up no random draws.
    if (stakes[i] < 1) continue;
    // Each chip's face is drawn after the count's draw that let it in, whatever was doubled.
    ThemChipGapDoi([&] { return random.RangeInclusive(1, 4); },
                   [&] {
                     // Both ends are included, so the face is one of the first four chip values.
                     // The faces are random and needn't add up to the doubled stake.
                     const auto face = static_cast<size_t>(random.RangeInclusive(0, 3));
                     DatChip(*at, TenChipTheoTien(tiencuoc[face]), origin);
                   });
  }
}

}  // namespace games::bettables
