// The betting hand between the start and the results: the bet response (every player's action
// and the deal) and the deal routine, shared by the games. The server decides everything; the
// table shows it. Missing keys skip their step with a log line; a uid without a seat is skipped.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/poker/ban_choi_cuoc.h"
#include "games/poker/cuoc_util.h"
#include "games/poker/tham_so_cuoc.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/item_la_bai.h"

namespace games::poker {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using table::BanChoi_TongQuan;
using Ma = LoaiHanhDongCuocPoker;
using platform::engine::Wait;

namespace {

constexpr int32_t kTag48 = static_cast<int32_t>(net::HanhDong::DatCuoc);

}  // namespace

// The keys XuLyDatCuoc reads with, here those of the Lieng response. They are matched to KhoaLuot
// by position, so swapping two of them would still compile but read one amount as another. The
// object is static, so the returned reference stays valid.
const BanChoi_Cuoc::KhoaLuot& BanChoi_Cuoc::Khoa() const {
  using K = PhanHoiLuotChoiLieng;
  static const KhoaLuot kLieng{KhoaSo(K::IDNext),         KhoaSo(K::TurnTime),
                               KhoaSo(K::TienTheoCuocToiThieu), KhoaSo(K::IDNguoiVuaCuoc),
                               KhoaSo(K::SoDuNgVuaCuoc),  KhoaSo(K::TienCuocTrongVong),
                               KhoaSo(K::IDBoBai),        KhoaSo(K::CacHanhDong),
                               KhoaSo(K::TienTrongMoiPot), KhoaSo(K::DSIDNguoiChoi)};
  return kLieng;
}

// Plays the sound and sets the word for a check, call, raise or all-in. The flag new_round changes
// only the sound of a check. A fold or an unknown code does nothing here, so the callers handle a
// fold themselves.
void BanChoi_Cuoc::HienHanhDong(NguoiChoi_Cuoc& seat, int32_t code, bool new_round) {
  // Xi To has words of its own for the four actions.
  const bool xi_to = GameId == core::EnumGameId::GXiTo;
  switch (static_cast<Ma>(code)) {
    case Ma::Check:
      Am(new_round ? &core::Sounds_Manager::xem : &core::Sounds_Manager::ChonBai);
      seat.TrangThaiChu(platform::ui::Localize(xi_to ? "NHUONGTO" : "XEMBAI"));
      break;
    case Ma::Call:
      Am(&core::Sounds_Manager::cuoc);
      seat.TrangThaiChu(platform::ui::Localize(xi_to ? "THEOTO" : "THEOCUOC"));
      break;
    case Ma::Raise:
      Am(&core::Sounds_Manager::cuoc);
      seat.TrangThaiChu(platform::ui::Localize(xi_to ? "TOTHEM" : "TANGCUOC"));
      break;
    case Ma::AllIn:
      Am(&core::Sounds_Manager::allin);
      // Poker and Lieng show the same word in every language.
      seat.TrangThaiChu(xi_to ? platform::ui::Localize("TOTATTAY") : std::string("AllIn"));
      break;
    default:
      break;
  }
}

// This user's own cards stay on the table with their colour changed, and the action buttons are
// hidden. At another seat the cards are removed.
void BanChoi_Cuoc::BoBaiGhe(NguoiChoi_Cuoc& seat) {
  seat.BoBaiChung();
  if (seat.Uid == UserInfor::getInst().Uid) {
    for (auto& card : seat.ListCardItems) {
      if (card) card->ChuyenMauNenBai(false);
    }
    HienAnCacNut(false);
  } else {
    seat.XoaBai();
  }
}

// Starts a player's turn with the action bar and the countdown; bar_first decides which of the two
// comes first. A uid without a seat starts neither.
void BanChoi_Cuoc::BatDauLuotGhe(int32_t uid, const std::vector<int32_t>& actions,
                                 int32_t turn_time, bool bar_first) {
  NguoiChoi_Cuoc* seat = Ghe(uid);
  if (!seat) return;
  if (!seat->TenHienThi.empty()) seat->TenHienThi_(seat->TenHienThi);
  if (bar_first) {
    BatDauLuotCuoc(uid, actions);
    seat->ChayDemLuot(turn_time, turn_time);
  } else {
    seat->ChayDemLuot(turn_time, turn_time);
    BatDauLuotCuoc(uid, actions);
  }
}

void BanChoi_Cuoc::XuLyDatCuoc(const table::OperationResponse& r) {
  const auto& p = r.parameters;
  const KhoaLuot& k = Khoa();
  // This must run before IdNguoiDenLuot is overwritten below, or the countdown of the player who
  // just acted would no longer be found by that id.
  if (NguoiChoi_Cuoc* acting = Ghe(IdNguoiDenLuot)) acting->KetThucLuot();
  TruocDatCuoc();
  const auto code = net::detail::ReadNumberInt(p, 1, kTag48);
  if (!code) return;
  // The deal is tested before the range check and leaves early: its message is read by the game's
  // own PhatBai, not by the steps below.
  if (*code == static_cast<int32_t>(Ma::PhatBai)) {
    PhatBai(p);
    return;
  }
  if (*code < 0 || *code > static_cast<int32_t>(Ma::AllIn)) return;

  const std::vector<int32_t> actions = SoNguyen(p, k.actions, kTag48);
  const int32_t t = net::detail::ReadNumberInt(p, k.time, kTag48).value_or(0);
  if (auto to_call = net::detail::ReadNumberLong(p, k.to_call, kTag48)) {
    ThietLapTienTheoCuoc(core::Tool_Format::Format_TienChu(*to_call), *to_call);
  }
  // Without this key the old id stays in place, and the turn steps below use it.
  if (auto next = net::detail::ReadNumberInt(p, k.next, kTag48)) IdNguoiDenLuot = *next;

  if (*code == static_cast<int32_t>(Ma::Fold)) {
    Am(&core::Sounds_Manager::BoLuot);
    const auto folder = net::detail::ReadNumberInt(p, k.folder, kTag48);
    if (NguoiChoi_Cuoc* seat = folder ? Ghe(*folder) : nullptr) {
      seat->KetThucLuot();
      if (!seat->TenHienThi.empty()) seat->TenHienThi_(seat->TenHienThi);
      seat->HienBangCuoc(false);
      // When the folding player is this user, this hides the action buttons, so the next player's
      // turn is started only after it.
      BoBaiGhe(*seat);
      seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::NgoiCho);
      chip.GomChipGheVaoPot(seat->ViTriClient, 0.1f);
    }
    if (Ghe(IdNguoiDenLuot)) BatDauLuotGhe(IdNguoiDenLuot, actions, t, true);
    return;
  }

  const auto gold = net::detail::ReadNumberLong(p, k.gold, kTag48);
  const auto round = net::detail::ReadNumberLong(p, k.round_bet, kTag48);
  const auto actor = net::detail::ReadNumberInt(p, k.actor, kTag48);
  // The next turn starts before the actor is looked up, so the hand goes on even when the acting
  // player has no seat on this table.
  if (Ghe(IdNguoiDenLuot)) BatDauLuotGhe(IdNguoiDenLuot, actions, t, true);
  NguoiChoi_Cuoc* seat = actor ? Ghe(*actor) : nullptr;
  if (!seat) return;
  seat->KetThucLuot();
  HienHanhDong(*seat, *code, false);
  if (*code == static_cast<int32_t>(Ma::Check)) {
    // A Poker check clears the round bet; a Xi To one only when there is none.
    const bool clears = GameId == core::EnumGameId::GPoker ||
                        (GameId == core::EnumGameId::GXiTo && seat->betRound <= 0);
    if (clears) {
      seat->betRound = 0;
      seat->HienBangCuoc(false);
    }
  } else if (round) {
    // The server sends the whole bet of the round, so the value replaces the old one: 200 followed
    // by 500 leaves 500, not 700.
    seat->betRound = *round;
    seat->DatBangCuoc(*round);
    seat->HienBangCuoc(true);
    DatChipGhe(seat->ViTriClient, *round);
  }
  // The server judges every raise: after a call the slider's minimum is one table bet again.
  if (GameId != core::EnumGameId::GPoker && *code == static_cast<int32_t>(Ma::Call)) {
    tientheocuoc = 0;
  }
  if (gold) seat->ThietLapTien(*gold);
}

// Deals one card at a time and hands over to XongChiaBai. The lists are taken by value because the
// routine outlives its caller's variables. With animate 0 it ends at once, without calling
// XongChiaBai, so it starts no turn.
platform::engine::Routine BanChoi_Cuoc::ChiaBaiVaoVan(int32_t animate, std::vector<int32_t> players,
                                                      std::vector<int32_t> actions,
                                                      int32_t turn_time) {
  if (animate == 0) co_return;
  BanChoi_TongQuan* hud = HUD();
  if (hud) hud->ChayHieuUngChiaBai();
  const int32_t passes = SoLuotChia();
  // Each pass gives one card to each seated player in list order. Two seated players and three
  // passes make six cards, each with 0.1 s of flight and, except after the last, a 0.1 s gap: 1.1
  // s in all. An empty player list goes straight to XongChiaBai.
  for (int32_t pass = 0; pass < passes; ++pass) {
    for (size_t i = 0; i < players.size(); ++i) {
      Object* card = core::Tool::TaoDoiTuong(MauBaiNho, ListCardChia.get(),
                                             Vec3{TyLeBaiChia(), TyLeBaiChia(), 1}, ViTriBaiChia());
      NguoiChoi_Cuoc* seat = Ghe(players[i]);
      const bool last = pass == passes - 1 && i + 1 == players.size();
      if (seat) {
        Am(&core::Sounds_Manager::ChiaBai);
        if (card) core::Tool_Effect::MovePositionThenDelete(*card, DichBaiChia(*seat, pass), 0.1f);
        co_await Wait(0.1);
        // The player may have left during the flight, so the seat is looked up again and the
        // earlier pointer is not used after the wait.
        if (NguoiChoi_Cuoc* still = Ghe(players[i])) HienBaiChia(*still, pass);
      }
      // This is true only in the final pass, so leaving the inner loop ends the deal without a
      // trailing gap.
      if (last) break;
      co_await Wait(0.1);
    }
  }
  XongChiaBai(actions, turn_time);
}

// The card flies to the seat's labai when there is one, otherwise to the seat itself. This version
// ignores the pass, so all of a player's cards go to the same point.
platform::engine::Vec3 BanChoi_Cuoc::DichBaiChia(NguoiChoi_Cuoc& seat, int32_t) const {
  return seat.labai ? seat.labai->position() : seat.object().position();
}

void BanChoi_Cuoc::XongChiaBai(const std::vector<int32_t>& actions, int32_t turn_time) {
  if (ListCardChia) core::Tool::XoaDoiTuong(ListCardChia.get());
  // IdNguoiDenLuot is read now and not when the deal began, so whoever has the turn at this moment
  // gets the action bar and the countdown.
  BatDauLuotCuoc(IdNguoiDenLuot, actions);
  if (BanChoi_TongQuan* hud = HUD()) hud->DealerNgoiIm();
  if (NguoiChoi_Cuoc* next = Ghe(IdNguoiDenLuot)) {
    next->ChayDemLuot(turn_time, turn_time);
    if (!next->TenHienThi.empty()) next->TenHienThi_(next->TenHienThi);
  }
}

}  // namespace games::poker
