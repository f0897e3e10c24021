// The early win: every other player folded. The last fold is applied, every bet goes into one pot
// of the amount won, and after a wait the chips are paid to the winner with the win marks. The
// Poker winner may then show the cards to the table.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/ui/sounds_manager.h"
#include "games/poker/ban_choi_lieng.h"
#include "games/poker/ban_choi_poker.h"
#include "games/poker/cuoc_util.h"
#include "games/poker/tham_so_cuoc.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/send_data.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/item_la_bai.h"
#include "table/effects/hieu_ung.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace games::poker {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using K = ThamSoEarlyWin;

namespace {

constexpr int32_t kTag47 = static_cast<int32_t>(net::HanhDong::EarlyWin);
constexpr int32_t kTag63 = static_cast<int32_t>(net::HanhDong::HienBaiThangEarlyWin);

}  // namespace

// A seat with no chips out returns before the sound as well as the move, so a player who bet
// nothing makes no bet sound.
void BanChoi_Cuoc::GomChipVaoPotCoAm(NguoiChoi_Cuoc& seat) {
  if (chip.SoChipGhe(seat.ViTriClient) == 0) return;
  chip.GomChipGheVaoPot(seat.ViTriClient, 0.1f);
  Am(&core::Sounds_Manager::cuoc);
}

void BanChoi_Cuoc::XuLyToiTrang(const table::EventData& e) {
  const auto& p = e.parameters;
  // A deal still running would end in XongChiaBai, which starts a player's turn. It is stopped
  // first so that no turn starts after the hand is already won.
  StopRoutine(ChiaBaiDangChay);
  if (table::BanChoi_TongQuan* hud = HUD()) hud->DealerNgoiIm();
  AnThanhHanhDong();
  HienAnTuDong(false);
  TruocToiTrang();
  const auto last = net::detail::ReadNumberInt(p, KhoaSo(K::IDNguoiVuaChoi), kTag47);
  const auto winner = net::detail::ReadNumberInt(p, KhoaSo(K::IDNguoiThang), kTag47);
  const int64_t won = net::detail::ReadNumberLong(p, KhoaSo(K::SoChipThang), kTag47).value_or(0);
  const auto total = net::detail::ReadNumberLong(p, KhoaSo(K::TongChip), kTag47);
  // A missing winner becomes -1. The steps for the winner's seat then find nobody unless a seat
  // has that uid, while the pot and the reset of the seats still go on.
  const int32_t w = winner.value_or(-1);

  // The fold is skipped when the last player's id is missing or is the winner's own, because
  // BoBaiGhe below would otherwise throw away the winning cards.
  if (NguoiChoi_Cuoc* seat = last && *last != w ? Ghe(*last) : nullptr) {
    GomChipVaoPotCoAm(*seat);
    Am(&core::Sounds_Manager::BoLuot);
    if (!seat->TenHienThi.empty()) seat->TenHienThi_(seat->TenHienThi);
    seat->HienBangCuoc(false);
    seat->KetThucLuot();
    BoBaiGhe(*seat);
    seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::NgoiCho);
  }
  if (NguoiChoi_Cuoc* seat = Ghe(w)) {
    seat->HienBangCuoc(false);
    if (!seat->TenHienThi.empty()) seat->TenHienThi_(seat->TenHienThi);
    seat->KetThucLuot();
    seat->MauAvatar(false);
    GomChipVaoPotCoAm(*seat);
  }
  // The list has one entry, so the table is given a single pot holding the amount won, or 0 when
  // that key is missing.
  CapNhatPot({won});
  for (NguoiChoi_Cuoc* seat : CacGhe()) {
    if (seat->Uid != w) {
      seat->TatCaBaiNho(false);
      seat->HienBangCuoc(false);
    }
    // The winner is set to NgoiCho here too; TraThuongToiTrang puts that seat back to DangChoi
    // after its wait.
    seat->trangThaiNguoiChoi = TrangThaiNguoiChoi::NgoiCho;
    seat->MauAvatar(true);
  }
  // A payout still waiting from before is stopped, so two routines cannot both pay and mark a
  // winner.
  StopRoutine(TraThuongDangChay);
  TraThuongDangChay = StartRoutine(TraThuongToiTrang(w, won, total));
}

// The values are passed by copy because the routine goes on after the event that carried them is
// gone.
platform::engine::Routine BanChoi_Cuoc::TraThuongToiTrang(int32_t winner, int64_t SoChipThang,
                                                          std::optional<int64_t> TongChip) {
  co_await platform::engine::Wait(GameId == core::EnumGameId::GPoker ? 3.0 : 2.0);
  Am(&core::Sounds_Manager::TinhTien);
  const int32_t user = UserInfor::getInst().Uid;
  // The seat is looked up again after the wait, since the winner may have left during it. Without
  // a seat the payment is skipped, but the result flag and the standing players below are still
  // handled.
  if (NguoiChoi_Cuoc* seat = Ghe(winner)) {
    if (seat->sprBoBai) seat->sprBoBai->SetActive(false);
    seat->KetThucLuot();
    seat->MauAvatar(false);
    seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::DangChoi);
    if (!seat->TenHienThi.empty()) seat->TenHienThi_(seat->TenHienThi);
    // The shown balance is replaced by the total from the server, not raised by the amount won.
    // Without a total it stays as it is.
    if (TongChip) seat->ThietLapTien(*TongChip);
    seat->TatCaBaiNho(false);
    seat->HienBangCuoc(false);
    if (winner == user) HienAnNutShowBai(true);
    AmThangThua(winner);
    KhiTraThuongToiTrang(*seat);
    seat->ThietLapNhanThang(SoChipThang, core::MauChu::Vang);
    seat->HieuUngThangChung();
    // One index walks the pots and the seats together, and -1 marks the source that is not used.
    // With i = 2, pot 2 is sent by (seat, 2, -1) and the chips lying at seat 2 by (seat, -1, 2).
    // Chips not yet gathered into a pot therefore reach the winner as well.
    for (int32_t i = 0; i < MaxPlayer; ++i) {
      if (chip.SoChipPot(i) > 0) chip.GomChipVeNguoi(seat->ViTriClient, i, -1);
      if (chip.SoChipGhe(i) > 0) chip.GomChipVeNguoi(seat->ViTriClient, -1, i);
    }
  }
  DatHienKetQua(true);
  TrangThaiNguoiDungSauVan();
}

void BanChoi_Cuoc::XuLyHienBaiToiTrang(const table::EventData& e, Vec3 first, Vec3 second) {
  const auto uid = net::detail::ReadNumberInt(e.parameters, 1, kTag63);
  NguoiChoi_Cuoc* seat = uid ? Ghe(*uid) : nullptr;
  if (!seat) return;
  // Another player's cards come with the event under key 2. This user's cards are already on the
  // table, so they are only moved and the list is not read.
  if (*uid != UserInfor::getInst().Uid) {
    auto v = net::detail::ReadIntegers(e.parameters, 2, kTag63);
    std::vector<int32_t> cards;
    if (v) {
      for (int64_t c : *v) cards.push_back(static_cast<int32_t>(c));
    }
    HienBaiNhoToiTrang(*seat, cards);
    return;
  }
  const Vec3 places[2] = {first, second};
  // The loop stops at the shorter of the two places and the card list, so a third card would stay
  // where it is.
  for (size_t i = 0; i < 2 && i < seat->ListCardItems.size(); ++i) {
    if (!seat->ListCardItems[i]) continue;
    table::ItemLaBai& card = *seat->ListCardItems[i];
    card.DichuyenLaBai(card.object().local_position(), places[i], 0.4f, nullptr, false, 0);
  }
}

// --- Poker ---

void BanChoi_Poker::TruocToiTrang() {
  // XuLyToiTrang calls this before it touches the seats, so a pending change of turn cannot run in
  // the middle of the win.
  StopRoutine(ChuyenLuotDangChay);
  HienAnDealer(false);
}

void BanChoi_Poker::KhiTraThuongToiTrang(NguoiChoi_Cuoc& base) {
  if (base.quanlyHieuUng) base.quanlyHieuUng->ChayHieuUng(table::HieuUng::Thang);
  HienAnThang(base.Uid == UserInfor::getInst().Uid, false, "");
  base.HienBangCuoc(false);
}

void BanChoi_Poker::ClickShowBai() {
  net::SendData::HienBaiThangEarlyWin();
  // The button goes away with the first press, so one showing of it sends one request.
  HienAnNutShowBai(false);
}

void BanChoi_Poker::HienBaiNhoToiTrang(NguoiChoi_Cuoc& base, const std::vector<int32_t>& cards) {
  auto* seat = dynamic_cast<NguoiChoi_Poker*>(&base);
  if (!seat) return;
  // The rank image is hidden before the small cards are set, even when the card list is empty.
  seat->HienAn_ImgHandRank(false);
  seat->ThietLapBaiNho(cards);
}

// --- Lieng ---

void BanChoi_Lieng::KhiTraThuongToiTrang(NguoiChoi_Cuoc& base) {
  auto* seat = dynamic_cast<NguoiChoi_Lieng*>(&base);
  if (!seat) return;
  seat->ACtive_ImgHandRank(true);
  seat->ActiveNenBetPanel(false);
}

void BanChoi_Lieng::ClickShowBai() { net::SendData::HienBaiThangEarlyWin(); }

void BanChoi_Lieng::HienBaiNhoToiTrang(NguoiChoi_Cuoc& base, const std::vector<int32_t>& cards) {
  auto* seat = dynamic_cast<NguoiChoi_Lieng*>(&base);
  if (!seat) return;
  seat->ACtive_ImgHandRank(false);
  seat->SetBaiNho(cards);
}

}  // namespace games::poker
