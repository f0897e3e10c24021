// The Lieng hand: the three-card deal with the user's hand type and the new betting round.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "games/poker/ban_choi_lieng.h"
#include "games/poker/cuoc_util.h"
#include "games/poker/tham_so_cuoc.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "platform/localization/localization.h"

namespace games::poker {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using K = PhanHoiLuotChoiLieng;
using Ma = LoaiHanhDongCuocLieng;

namespace {

constexpr int32_t kTag48 = static_cast<int32_t>(net::HanhDong::DatCuoc);
constexpr int32_t kTag20 = static_cast<int32_t>(net::HanhDong::BDVongChoiMoi);

}  // namespace

// Stores this user's hand and the next player's id, then starts the shared deal routine. The cards
// wait in BaiChia, and HienBaiChia shows them pass by pass.
void BanChoi_Lieng::PhatBai(const platform::messaging::ParameterTable& p) {
  const std::vector<int32_t> actions = SoNguyen(p, KhoaSo(K::CacHanhDong), kTag48);
  for (NguoiChoi_Cuoc* seat : CacGhe()) {
    if (seat->trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi) seat->MauAvatar(false);
  }
  // Emptied before the seat test, so a user who only watches does not keep the cards of an earlier
  // hand.
  BaiChia.clear();
  if (Ghe(UserInfor::getInst().Uid)) {
    BaiChia = SoNguyen(p, KhoaSo(K::BaiNCChinh), kTag48);
    if (BaiChia.size() != 3) {
      net::detail::Skipped(kTag48, "own cards: not three, shown as far as they go");
      if (BaiChia.size() > 3) BaiChia.resize(3);
    }
    // Missing cards are filled with -1. Two cards {5, 9} give BaiCuaToi1 = {5}, BaiCuaToi2 = {5,
    // 9} and BaiCuaToi3 = {5, 9, -1}, while BaiChia itself keeps just the two.
    auto at = [&](size_t i) { return i < BaiChia.size() ? BaiChia[i] : -1; };
    BaiCuaToi1 = {at(0)};
    BaiCuaToi2 = {at(0), at(1)};
    BaiCuaToi3 = {at(0), at(1), at(2)};
    KieuBaiCuaToi = net::detail::ReadNumberInt(p, KhoaSo(K::KieuBaiNCChinh), kTag48).value_or(-1);
  }
  if (auto to_call = net::detail::ReadNumberLong(p, KhoaSo(K::TienTheoCuocToiThieu), kTag48)) {
    ThietLapTienTheoCuoc(core::Tool_Format::Format_TienChu(*to_call), *to_call);
  }
  std::vector<int32_t> players = SoNguyen(p, KhoaSo(K::DSIDNguoiChoi), kTag48);
  if (auto next = net::detail::ReadNumberInt(p, KhoaSo(K::IDNext), kTag48)) IdNguoiDenLuot = *next;
  const int32_t t = net::detail::ReadNumberInt(p, KhoaSo(K::TurnTime), kTag48).value_or(0);
  // An earlier deal is stopped so that two routines do not deal into the same seats.
  // IdNguoiDenLuot has to be set before this point, because the routine starts that player's turn
  // when it ends.
  StopRoutine(ChiaBaiDangChay);
  ChiaBaiDangChay = StartRoutine(ChiaBaiVaoVan(1, std::move(players), actions, t));
}

void BanChoi_Lieng::HienBaiChia(NguoiChoi_Cuoc& base, int32_t pass) {
  auto* seat = dynamic_cast<NguoiChoi_Lieng*>(&base);
  if (!seat) return;
  if (seat->Uid == UserInfor::getInst().Uid) {
    if (pass == 0) seat->ActiveBaiNho1(false);
    // The user's cards are set again from the first one at each pass. With three cards, pass 1
    // shows two; with only two, pass 2 still shows two. The limit keeps the span inside BaiChia.
    const size_t n = std::min(BaiChia.size(), static_cast<size_t>(pass) + 1);
    if (n > 0) seat->SetCards(std::span<const int32_t>(BaiChia.data(), n));
    // The hand type appears only with the third card, so it does not give the hand away while it
    // is being dealt.
    if (pass == 2) seat->SetTypeCard(KieuBaiCuaToi);
  } else if (pass == 0) {
    seat->ActiveBaiNho1(true);
  } else if (pass == 1) {
    seat->ActiveBaiNho2(true);
  } else {
    seat->ActiveBaiNho3(true);
  }
}

// Closes one betting round and opens the next: the last action is shown, the bets go into the pot,
// the pot amounts are updated and then the next player's turn starts.
void BanChoi_Lieng::Event_BatDauVongChoiMoi(const table::EventData& e) {
  const auto& p = e.parameters;
  const auto code = net::detail::ReadNumberInt(p, KhoaSo(K::TrangThaiLuot), kTag20);
  const std::vector<int32_t> actions = SoNguyen(p, KhoaSo(K::CacHanhDong), kTag20);
  const auto pots = net::detail::ReadIntegers(p, KhoaSo(K::TienTrongMoiPot), kTag20);
  Am(&core::Sounds_Manager::DanhBai);
  if (auto next = net::detail::ReadNumberInt(p, KhoaSo(K::IDNext), kTag20)) IdNguoiDenLuot = *next;
  const auto actor = net::detail::ReadNumberInt(p, KhoaSo(K::IDNguoiVuaCuoc), kTag20);
  const auto round = net::detail::ReadNumberLong(p, KhoaSo(K::TienCuocTrongVong), kTag20);
  const auto gold = net::detail::ReadNumberLong(p, KhoaSo(K::SoDuNgVuaCuoc), kTag20);
  // The amount to call is cleared before BatDauLuotCuoc runs below, so the figure of the finished
  // round does not carry over.
  tientheocuoc = 0;

  // Both the seat and the code are needed for the last action. Without either, the bets are still
  // gathered and the next turn still starts.
  if (NguoiChoi_Lieng* seat = actor ? GheLieng(*actor) : nullptr; seat && code) {
    seat->KetThucLuot();
    if (*code == static_cast<int32_t>(Ma::BoBai)) {
      // The folding player's chips are gathered here because the seat becomes NgoiCho just below,
      // and the loop over the seats further down gathers only from those in DangChoi.
      chip.GomChipGheVaoPot(seat->ViTriClient, 0.1f);
      Am(&core::Sounds_Manager::BoLuot);
      if (!seat->TenHienThi.empty()) seat->SetUserName(seat->TenHienThi);
      seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::NgoiCho);
      seat->ActiveMask(true);
      seat->ActiveBetPanel(false);
      BoBaiGhe(*seat);
      seat->ThietLapTrangThaiNguoiChoi(platform::ui::Localize("BOBAI"));
    } else if (*code >= static_cast<int32_t>(Ma::XemBai) && *code <= static_cast<int32_t>(Ma::AllIn)) {
      HienHanhDong(*seat, *code, true);
      if ((*code == static_cast<int32_t>(Ma::TheoCuoc) || *code == static_cast<int32_t>(Ma::AllIn)) &&
          round) {
        // The chips of the closing bet are put at the seat first, so the gathering loop below can
        // carry them to the pot with the others.
        DatChipGhe(seat->ViTriClient, *round);
      }
    } else {
      seat->ThietLapTrangThaiNguoiChoi("");
    }
    if (gold) seat->SetGold(*gold);
    seat->ActiveNenBetPanel(false);
  }
  for (NguoiChoi_Cuoc* seat : CacGhe()) {
    seat->HienBangCuoc(false);
    if (seat->trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi) {
      chip.GomChipGheVaoPot(seat->ViTriClient, 0.1f);
    }
  }
  // The amounts change after the chips have been sent to the pot. A message without them leaves
  // the old amounts on show.
  if (pots) CapNhatPot(*pots);
  const int32_t t = net::detail::ReadNumberInt(p, KhoaSo(K::TurnTime), kTag20).value_or(0);
  if (NguoiChoi_Cuoc* next = Ghe(IdNguoiDenLuot)) {
    if (!next->TenHienThi.empty()) next->TenHienThi_(next->TenHienThi);
    next->ChayDemLuot(t, t);
  }
  ResetAuto();
  BatDauLuotCuoc(IdNguoiDenLuot, actions);
}

}  // namespace games::poker
