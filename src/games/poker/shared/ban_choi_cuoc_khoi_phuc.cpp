// Joining a betting hand in progress: the join reply carries the hand's state and the table
// rebuilds it (Poker's board and blinds, the amount to call, the running turn, the cards that
// may be seen, the user's own cards, the pots, every player's last action and round bet). Runs
// inside the join, after the view reset. Every key is outside input: a missing key or a wrong
// type skips its step, per-player arrays of unequal length are read as far as all go, a board
// is cut at five and a card list that does not decode is skipped, each with a log line.
#include <algorithm>

#include "core/checked_math.h"
#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "games/poker/lieng/ban_choi_lieng.h"
#include "games/poker/poker/ban_choi_poker.h"
#include "games/poker/shared/cuoc_util.h"
#include "games/poker/shared/tham_so_cuoc.h"
#include "games/poker/xito/ban_choi_xi_to.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/doc_khoa.h"
#include "net/tham_so.h"
#include "platform/localization/localization.h"
#include "table/card/item_la_bai.h"

namespace games::poker {

using core::EnumGameId;
using core::TrangThaiNguoiChoi;
using core::UserInfor;
using platform::messaging::ParameterTable;
using Ma = LoaiHanhDongCuocPoker;

namespace {

constexpr int32_t kTag9 = static_cast<int32_t>(net::HanhDong::VaoBan);

// The keys that differ per game (the rest are shared: 8 players, 16 turn time, 17 seconds left,
// 19 the player to act, 20 the user's cards).
struct KhoaKhoiPhuc {
  uint8_t pots, bets, actions, allowed, cards, to_call;
};

KhoaKhoiPhuc KhoaCho(EnumGameId game) {
  if (game == EnumGameId::GPoker) {
    using K = net::ThamSoBanChoiPoker;
    return {KhoaSo(K::SoGoldTrongPot), KhoaSo(K::SoGoldNCDat), KhoaSo(K::HanhDongCuoc),
            KhoaSo(K::CacHanhDong), KhoaSo(K::MangLaBaiNguoiChoi), KhoaSo(K::TienTheoCuocToiThieu)};
  }
  using K = net::ThamSoBanChoiLieng;  // Xi To numbers these keys the same way
  return {KhoaSo(K::SoGoldTrongPot), KhoaSo(K::SoGoldNCDat), KhoaSo(K::HanhDongCuoc),
          KhoaSo(K::CacHanhDong), KhoaSo(K::MangLaBaiNguoiChoi), KhoaSo(K::TienTheoCuocToiThieu)};
}

}  // namespace

std::string BanChoi_Cuoc::ChuHanhDong(int32_t code) const {
  const bool xi_to = GameId == EnumGameId::GXiTo;
  switch (static_cast<Ma>(code)) {
    case Ma::Check:
      return platform::ui::Localize(xi_to ? "NHUONGTO" : "XEMBAI");
    case Ma::Call:
      return platform::ui::Localize(xi_to ? "THEOTO" : "THEOCUOC");
    case Ma::Raise:
      return platform::ui::Localize(xi_to ? "TOTHEM" : "TANGCUOC");
    case Ma::AllIn:
      return xi_to ? platform::ui::Localize("TOTATTAY") : std::string("AllIn");
    default:
      return {};
  }
}

void BanChoi_Cuoc::KhoiPhucVan(const ParameterTable& p) {
  using K = net::ThamSoBanChoiPoker;  // the shared keys
  const KhoaKhoiPhuc k = KhoaCho(GameId);
  const int32_t user = UserInfor::getInst().Uid;
  const std::vector<int32_t> uids = SoNguyen(p, KhoaSo(K::DSIDNguoiChoi), kTag9);

  // 1. The game's own table state (Poker: the board and the blinds).
  KhoiPhucBan(p);
  // 2. The amount to call.
  if (auto to_call = net::detail::ReadNumberLong(p, k.to_call, kTag9)) {
    ThietLapTienTheoCuoc(core::Tool_Format::Format_TienChu(*to_call), *to_call);
  }
  // 3. The running turn, as the bar sees it.
  const auto next = net::detail::ReadNumberInt(p, KhoaSo(K::IDNguoiDenLuot), kTag9);
  const int32_t left =
      net::detail::ReadNumberInt(p, KhoaSo(K::ThoiGianConLaiCuaLuot), kTag9).value_or(-1);
  if (next) IdNguoiDenLuot = *next;
  if (next && left != -1 && Ghe(*next)) {
    BatDauLuotCuoc(*next, SoNguyen(p, k.allowed, kTag9));
  }
  // 4. Every player's cards that may be seen.
  if (p.Has(k.cards)) KhoiPhucBaiNguoiChoi(p, k.cards, uids);
  // 5. The user's own cards.
  if (p.Has(KhoaSo(K::MangBaiDuocChia)) && std::find(uids.begin(), uids.end(), user) != uids.end()) {
    if (NguoiChoi_Cuoc* me = Ghe(user)) {
      KhoiPhucBaiCuaToi(*me, SoNguyen(p, KhoaSo(K::MangBaiDuocChia), kTag9), p);
    }
  }
  // 6. The pots.
  if (p.Has(k.pots)) CapNhatPot(net::DocMang(p, k.pots, net::HanhDong::VaoBan));
  // 7. Each player's last action and round bet, and the running turn's clock.
  const std::vector<int32_t> actions = SoNguyen(p, k.actions, kTag9);
  const std::vector<int64_t> bets = net::DocMang(p, k.bets, net::HanhDong::VaoBan);
  if (actions.size() < uids.size() || bets.size() < uids.size()) {
    net::detail::Skipped(kTag9, "restore: actions or bets shorter than the players; read as far as all go");
  }
  const size_t n = std::min({uids.size(), actions.size(), bets.size()});
  const int32_t turn_time = net::detail::ReadNumberInt(p, KhoaSo(K::TurnTime), kTag9).value_or(0);
  for (size_t i = 0; i < n; ++i) {
    NguoiChoi_Cuoc* seat = Ghe(uids[i]);
    if (!seat) continue;
    seat->KetThucLuot();
    seat->SetOwner(false);
    KhoiPhucGhe(*seat, actions[i], bets[i], p);
    if (next && uids[i] == *next) {
      seat->ChayDemLuot(turn_time, left);
      if (!seat->TenHienThi.empty()) seat->TenHienThi_(seat->TenHienThi);
    }
  }
}

// The common part of one playing seat's last action: its text, its round bet before it (Poker
// only when `bet` is above 0; Xi To when not 0), or the fold.
void BanChoi_Cuoc::KhoiPhucHanhDong(NguoiChoi_Cuoc& seat, int32_t action, int64_t bet,
                                    bool show_bet) {
  const bool user = seat.Uid == UserInfor::getInst().Uid;
  if (action == static_cast<int32_t>(Ma::Fold)) {
    if (GameId == EnumGameId::GPoker) Am(&core::Sounds_Manager::BoLuot);
    if (!seat.TenHienThi.empty()) seat.TenHienThi_(seat.TenHienThi);
    if (seat.sprBoBai) seat.sprBoBai->SetActive(true);
    seat.HienBangCuoc(false);
    seat.TatCaBaiNho(false);
    if (user) {
      if (GameId == EnumGameId::GXiTo) {
        for (auto& card : seat.ListCardItems) {
          if (card) card->ChuyenMauNenBai(false);
        }
        HienAnCacNut(false);
      }
    } else {
      seat.XoaBai();
    }
    seat.ThietLapTrangThaiNC(TrangThaiNguoiChoi::NgoiCho);
    return;
  }
  const std::string text = ChuHanhDong(action);
  if (!text.empty()) seat.TrangThaiChu(text);
  if (show_bet) {
    seat.betRound = bet;
    seat.DatBangCuoc(bet);
    seat.HienBangCuoc(true);
    DatChipGhe(seat.ViTriClient, bet);
  } else {
    seat.HienBangCuoc(false);
  }
}

// --- Poker ---

void BanChoi_Poker::KhoiPhucBan(const ParameterTable& p) {
  using K = net::ThamSoBanChoiPoker;
  if (p.Has(KhoaSo(K::BaiTrenBan))) {
    std::vector<int32_t> board = SoNguyen(p, KhoaSo(K::BaiTrenBan), kTag9);
    if (board.size() > MangBaiTrenBan.size()) {
      net::detail::Skipped(kTag9, "restore: a board of more than five cards; the first five are shown");
      board.resize(MangBaiTrenBan.size());
    }
    MangBaiTrenBan.fill(-1);
    std::copy(board.begin(), board.end(), MangBaiTrenBan.begin());
    HienBaiTrenBan(board);
  }
  IdDealer = net::detail::ReadNumberInt(p, KhoaSo(K::IDDealer), kTag9).value_or(-1);
  IdBigBlind = net::detail::ReadNumberInt(p, KhoaSo(K::IDBB), kTag9).value_or(-1);
  IdSmallBlind = net::detail::ReadNumberInt(p, KhoaSo(K::IDSB), kTag9).value_or(-1);
  TruocBlind = !p.Has(KhoaSo(K::BaiTrenBan)) || MangBaiTrenBan[0] == -1;
}

void BanChoi_Poker::KhoiPhucBaiNguoiChoi(const ParameterTable& p, uint8_t key,
                                         const std::vector<int32_t>& uids) {
  const std::vector<int32_t> cards = SoNguyen(p, key, kTag9);
  // A hidden card anywhere shows nothing from the list.
  if (cards.empty() || std::find(cards.begin(), cards.end(), -1) != cards.end()) return;
  ParameterTable shown;
  shown.Set(KhoaSo(PhanHoiKetThucGame::BaiTatCaNguoiChoi), cards);
  LatBaiNguoiChoi(shown, uids, {}, kTag9);
}

void BanChoi_Poker::KhoiPhucBaiCuaToi(NguoiChoi_Cuoc& base, const std::vector<int32_t>& cards,
                                      const ParameterTable&) {
  auto* seat = dynamic_cast<NguoiChoi_Poker*>(&base);
  if (!seat || cards.empty() || cards[0] == -1) return;
  seat->ThietLapMangBai(cards);
}

void BanChoi_Poker::KhoiPhucGhe(NguoiChoi_Cuoc& base, int32_t action, int64_t bet,
                                const ParameterTable&) {
  auto* seat = dynamic_cast<NguoiChoi_Poker*>(&base);
  if (!seat) return;
  if (seat->Uid == IdDealer) {
    const size_t at = static_cast<size_t>(seat->ViTriClient);
    if (at < ViTriDealer.size()) ThietLapViTriDealer(vecposDealer, ViTriDealer[at]);
  }
  if (seat->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) return;
  const bool user = seat->Uid == UserInfor::getInst().Uid;
  // The blinds show as long as no board card is out.
  if (TruocBlind && (seat->Uid == IdBigBlind || seat->Uid == IdSmallBlind)) {
    const bool big = seat->Uid == IdBigBlind;
    // The small blind is the server's: a big blind that does not fit in 64 bits shows as 0.
    const int64_t amount = big ? core::CheckedMul(TienSmallBlind, 2).value_or(0) : TienSmallBlind;
    DatChipGhe(seat->ViTriClient, amount);
    seat->ThietLapTrangThai(big ? "Big Blind" : "Small Blind");
    seat->SetBetRound(amount);
    seat->HienAnBangTienCuoc(true);
    seat->SetBetPanel(amount);
  }
  if (!user) seat->Active2Bai(true);
  if (action >= static_cast<int32_t>(Ma::Check) && action <= static_cast<int32_t>(Ma::AllIn)) {
    KhoiPhucHanhDong(*seat, action, bet, bet > 0);
    if (!user) seat->Active2Bai(true);
  } else if (action == static_cast<int32_t>(Ma::Fold)) {
    KhoiPhucHanhDong(*seat, action, bet, false);
  }
}

// --- Lieng ---

void BanChoi_Lieng::KhoiPhucBaiNguoiChoi(const ParameterTable& p, uint8_t key,
                                         const std::vector<int32_t>& uids) {
  using K = net::ThamSoBanChoiLieng;
  // Without the card text (logged by the reader) there is nothing to show.
  auto text = net::detail::Read<std::string>(p, key, kTag9);
  if (!text) return;
  ParameterTable shown;
  shown.Set(KhoaSo(PhanHoiKetThucGame::BaiTatCaNguoiChoi), *text);
  LatBaiNguoiChoi(shown, uids, SoNguyen(p, KhoaSo(K::KieuBaiLiengTatCaNguoiChoi), kTag9), kTag9);
}

void BanChoi_Lieng::KhoiPhucBaiCuaToi(NguoiChoi_Cuoc& base, const std::vector<int32_t>& cards,
                                      const ParameterTable& p) {
  using K = net::ThamSoBanChoiLieng;
  KieuBaiCuaToi = net::detail::ReadNumberInt(p, KhoaSo(K::KieuBaiLiengCuaNCChinh), kTag9).value_or(-1);
  auto* seat = dynamic_cast<NguoiChoi_Lieng*>(&base);
  if (!seat || cards.empty() || cards[0] == -1) return;
  seat->SetCards(cards);
  seat->SetTypeCard(KieuBaiCuaToi);
}

void BanChoi_Lieng::KhoiPhucGhe(NguoiChoi_Cuoc& base, int32_t action, int64_t bet,
                                const ParameterTable&) {
  auto* seat = dynamic_cast<NguoiChoi_Lieng*>(&base);
  if (!seat || seat->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) return;
  if (seat->Uid != UserInfor::getInst().Uid) seat->Active2LaBai(true);
  KhoiPhucHanhDong(*seat, action, bet, action != 0 && bet > 0);
}

// --- Xi To ---

void BanChoi_XiTo::KhoiPhucBaiNguoiChoi(const ParameterTable& p, uint8_t key,
                                        const std::vector<int32_t>& uids) {
  auto text = net::detail::Read<std::string>(p, key, kTag9);
  if (!text) return;
  ParameterTable shown;
  shown.Set(KhoaSo(PhanHoiKetThucGame::BaiTatCaNguoiChoi), *text);
  LatBaiNguoiChoi(shown, uids, {}, kTag9);
}

void BanChoi_XiTo::KhoiPhucBaiCuaToi(NguoiChoi_Cuoc& base, const std::vector<int32_t>& cards,
                                     const ParameterTable& p) {
  auto* seat = dynamic_cast<NguoiChoi_XiTo*>(&base);
  if (!seat) return;
  seat->ThietLapBai(cards);
  if (auto hole = net::detail::ReadNumberInt(p, KhoaSo(net::ThamSoBanChoiXiTo::BaiTayCuaNCChinh), kTag9)) {
    seat->TayBai(*hole);
  }
  BaiTayXiTo = cards;
}

void BanChoi_XiTo::KhoiPhucGhe(NguoiChoi_Cuoc& seat, int32_t action, int64_t bet,
                               const ParameterTable&) {
  if (seat.trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) return;
  KhoiPhucHanhDong(seat, action, bet, action != 0 && bet != 0);
}

}  // namespace games::poker
