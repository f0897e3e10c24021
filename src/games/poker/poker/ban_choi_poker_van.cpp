// The Poker hand: the deal with the dealer button and the blinds, the new betting round, the board
// cards and the turn that follows them.
#include <algorithm>

#include "core/checked_math.h"
#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "games/poker/poker/ban_choi_poker.h"
#include "games/poker/shared/cuoc_util.h"
#include "games/poker/shared/tham_so_cuoc.h"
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
using K = PhanHoiLuotChoiPoker;
using Ma = LoaiHanhDongCuocPoker;

namespace {

constexpr int32_t kTag48 = static_cast<int32_t>(net::HanhDong::DatCuoc);
constexpr int32_t kTag20 = static_cast<int32_t>(net::HanhDong::BDVongChoiMoi);

}  // namespace

// The initialisers are matched by position, so their order must follow the members of KhoaLuot.
// The object is static because callers get a reference to it.
const BanChoi_Cuoc::KhoaLuot& BanChoi_Poker::Khoa() const {
  static const KhoaLuot kPoker{
      KhoaSo(K::IDNext),        KhoaSo(K::TurnTime),
      KhoaSo(K::TienTheoCuocToiThieu), KhoaSo(K::IDNguoiVuaCuoc),
      KhoaSo(K::SoDuNgVuaCuoc), KhoaSo(K::TienCuocTrongVong),
      KhoaSo(K::IDBoBai),       KhoaSo(K::CacHanhDong),
      KhoaSo(K::TienTrongMoiPot), KhoaSo(K::DSIDNguoiChoi)};
  return kPoker;
}

void BanChoi_Poker::DealerNgoiIm() {
  if (BanChoi_TongQuan* hud = HUD()) hud->DealerNgoiIm();
}

// Prepares the whole state of the deal before the routine that shows it starts: own cards, dealer,
// blinds and the next player. A missing dealer or blind uid becomes -1, and a lookup that finds no
// seat skips that step.
void BanChoi_Poker::PhatBai(const platform::messaging::ParameterTable& p) {
  const std::vector<int32_t> actions = SoNguyen(p, KhoaSo(K::CacHanhDong), kTag48);
  AnBaiTrenBan();
  for (NguoiChoi_Cuoc* seat : CacGhe()) {
    if (seat->trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi) seat->MauAvatar(false);
  }
  const int32_t user = UserInfor::getInst().Uid;
  BaiChia.clear();
  // A user without a seat gets no own cards, and BaiChia stays empty from the clear above.
  if (Ghe(user)) {
    BaiChia = SoNguyen(p, KhoaSo(K::BaiNCChinh), kTag48);
    // A wrong count is reported but does not stop the deal: extra cards are cut off, and a single
    // card is kept with -1 filling the second place.
    if (BaiChia.size() != 2) {
      net::detail::Skipped(kTag48, "own cards: not two, shown as far as they go");
      if (BaiChia.size() > 2) BaiChia.resize(2);
    }
    BaiCuaToi1 = {BaiChia.empty() ? -1 : BaiChia[0]};
    BaiCuaToi2 = {BaiChia.empty() ? -1 : BaiChia[0], BaiChia.size() < 2 ? -1 : BaiChia[1]};
  }
  DsBaiTrenBan.clear();
  IdDealer = net::detail::ReadNumberInt(p, KhoaSo(K::IDDealer), kTag48).value_or(-1);
  IdBigBlind = net::detail::ReadNumberInt(p, KhoaSo(K::IDBigBlind), kTag48).value_or(-1);
  IdSmallBlind = net::detail::ReadNumberInt(p, KhoaSo(K::IDSmallBlind), kTag48).value_or(-1);
  if (auto to_call = net::detail::ReadNumberLong(p, KhoaSo(K::TienTheoCuocToiThieu), kTag48)) {
    ThietLapTienTheoCuoc(core::Tool_Format::Format_TienChu(*to_call), *to_call);
  }
  if (NguoiChoi_Cuoc* dealer = Ghe(IdDealer)) {
    // A negative position turns into a huge size_t, so the one bound check below rejects it as
    // well.
    const auto at = static_cast<size_t>(dealer->ViTriClient);
    if (at < ViTriDealer.size()) ThietLapViTriDealer(vecposDealer, ViTriDealer[at]);
  }
  // The blinds come from the table bet (the server takes the same).
  for (auto [uid, text, times] : {std::tuple{IdSmallBlind, "Small Blind", 1},
                                  std::tuple{IdBigBlind, "Big Blind", 2}}) {
    // With a table bet of 500, the small blind is 500 and the big blind 1000.
    auto* seat = GhePoker(uid);
    if (!seat) continue;
    // The table bet is the server's: a big blind past 64 bits is shown as no blind at all.
    const std::optional<int64_t> twice = core::CheckedMul(Bet, times);
    if (!twice) {
      net::detail::Skipped(kTag48, "a blind of the table bet that does not fit: not shown");
      continue;
    }
    const int64_t blind = *twice;
    seat->ThietLapTrangThai(text);
    seat->SetBetRound(blind);
    seat->Active_PanelBet(true);
    seat->SetBetPanel(blind);
    DatChipGhe(seat->ViTriClient, blind);
    // Takes the blind off the seat's own balance, since the chips were placed without a new
    // balance from the server.
    seat->setExceptDisplayBalance(blind);
  }
  const int32_t t = net::detail::ReadNumberInt(p, KhoaSo(K::TurnTime), kTag48).value_or(0);
  if (auto next = net::detail::ReadNumberInt(p, KhoaSo(K::IDNext), kTag48)) IdNguoiDenLuot = *next;
  std::vector<int32_t> players = SoNguyen(p, KhoaSo(K::DSIDNguoiChoi), kTag48);
  // An earlier deal must end first, or two routines would hand out cards at once.
  StopRoutine(ChiaBaiDangChay);
  ChiaBaiDangChay = StartRoutine(ChiaBaiVaoVan(1, std::move(players), actions, t));
}

// Called once per dealing pass. The user's cards are redrawn from the first one, one on pass 0 and
// two on pass 1; other seats turn on one small face-down card per pass.
void BanChoi_Poker::HienBaiChia(NguoiChoi_Cuoc& base, int32_t pass) {
  auto* seat = dynamic_cast<NguoiChoi_Poker*>(&base);
  if (!seat) return;
  if (seat->Uid == UserInfor::getInst().Uid) {
    if (pass == 0) seat->ActiveBaiNho1(false);
    // Limits the span to the cards really received, so a short hand cannot be read past its end.
    const size_t n = std::min(BaiChia.size(), static_cast<size_t>(pass) + 1);
    if (n > 0) seat->ThietLapMangBai(std::span<const int32_t>(BaiChia.data(), n));
  } else if (pass == 0) {
    seat->ActiveBaiNho1(true);
  } else {
    seat->ActiveBaiNho2(true);
  }
}

// Closes the old round and opens the next. The last player's action is applied first, then all
// bets are gathered into the pot, the pots are updated, the board is shown and the turn is
// scheduled. The wait must be read after the board is shown, because showing it sets the wait.
void BanChoi_Poker::Event_BatDauVongChoiMoi(const table::EventData& e) {
  const auto& p = e.parameters;
  AnThanhHanhDong();
  ResetAuto();
  const auto code = net::detail::ReadNumberInt(p, KhoaSo(K::TrangThaiLuot), kTag20);
  const std::vector<int32_t> actions = SoNguyen(p, KhoaSo(K::CacHanhDong), kTag20);
  const auto pots = net::detail::ReadIntegers(p, KhoaSo(K::TienTrongMoiPot), kTag20);
  Am(&core::Sounds_Manager::DanhBai);
  if (auto next = net::detail::ReadNumberInt(p, KhoaSo(K::IDNext), kTag20)) IdNguoiDenLuot = *next;
  // Without a board the cards stay as they are and the next turn starts at once.
  const auto board = p.Has(KhoaSo(K::BaiChungTrenBan))
                         ? net::detail::ReadIntegers(p, KhoaSo(K::BaiChungTrenBan), kTag20)
                         : std::nullopt;
  const auto actor = net::detail::ReadNumberInt(p, KhoaSo(K::IDNguoiVuaCuoc), kTag20);
  const auto round = net::detail::ReadNumberLong(p, KhoaSo(K::TienCuocTrongVong), kTag20);
  const auto gold = net::detail::ReadNumberLong(p, KhoaSo(K::SoDuNgVuaCuoc), kTag20);
  // A new round starts with nothing to call.
  tientheocuoc = 0;

  if (NguoiChoi_Poker* seat = actor ? GhePoker(*actor) : nullptr; seat && code) {
    seat->KetThucLuot();
    if (*code == static_cast<int32_t>(Ma::Fold)) {
      chip.GomChipGheVaoPot(seat->ViTriClient, 0.1f);
      Am(&core::Sounds_Manager::BoLuot);
      // Leaving the playing state here also makes the loop below pass over this seat, so its chips
      // are not gathered a second time.
      seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::NgoiCho);
      seat->ActiveMaskAva(true);
      if (!seat->TenHienThi.empty()) seat->ThietLapTenHienThi(seat->TenHienThi);
      seat->Active_PanelBet(false);
      BoBaiGhe(*seat);
    } else {
      HienHanhDong(*seat, *code, true);
      // These two actions may add chips, so the round's total is put down first and the loop below
      // then gathers it.
      if ((*code == static_cast<int32_t>(Ma::Call) || *code == static_cast<int32_t>(Ma::AllIn)) &&
          round) {
        DatChipGhe(seat->ViTriClient, *round);
      }
    }
    if (gold) seat->ThietLapTienHienThi(*gold);
    seat->HienAnBangTienCuoc(false);
  }
  for (NguoiChoi_Cuoc* seat : CacGhe()) {
    seat->HienBangCuoc(false);
    if (seat->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) continue;
    if (!seat->TenHienThi.empty()) seat->TenHienThi_(seat->TenHienThi);
    chip.GomChipGheVaoPot(seat->ViTriClient, 0.1f);
  }
  if (pots) CapNhatPot(*pots);
  const int32_t t = net::detail::ReadNumberInt(p, KhoaSo(K::TurnTime), kTag20).value_or(0);
  ThoiGianChoChuyenLuot = 0;
  if (board) {
    std::vector<int32_t> cards;
    for (int64_t c : *board) cards.push_back(static_cast<int32_t>(c));
    AnBaiTrenBan();
    HienBaiTrenBan(cards);
  }
  StopRoutine(ChuyenLuotDangChay);
  ChuyenLuotDangChay = StartRoutine(ChuyenLuotSau(ThoiGianChoChuyenLuot, IdNguoiDenLuot, actions, t));
}

// The actions are taken by value because the routine outlives its caller's locals: a reference
// would dangle once it is suspended. If the player has no seat, the countdown is skipped but the
// turn still starts.
platform::engine::Routine BanChoi_Poker::ChuyenLuotSau(float delay, int32_t nextId,
                                                       std::vector<int32_t> actions,
                                                       int32_t turnTime) {
  co_await platform::engine::Wait(delay);
  if (NguoiChoi_Cuoc* seat = Ghe(nextId)) {
    if (!seat->TenHienThi.empty()) seat->TenHienThi_(seat->TenHienThi);
    seat->ChayDemLuot(turnTime, turnTime);
  }
  BatDauLuotCuoc(nextId, actions);
}

// Compares the new board with the remembered one, place by place. If three cards lie open and a
// fourth arrives, the three are set in place at once, the fourth flies in from the dealer, and the
// wait becomes 0.6 seconds.
void BanChoi_Poker::HienBaiTrenBan(std::span<const int32_t> board) {
  ThoiGianChoChuyenLuot = 0;
  if (board.empty()) return;
  if (board.size() > MangBaiTrenBan.size()) {
    net::detail::Skipped(kTag20, "a board of more than five cards: the first five are shown");
    board = board.first(MangBaiTrenBan.size());
  }
  DsBaiTrenBan.clear();
  for (auto& item : BoardCardItems) {
    if (item) item->object().SetActive(false);
  }
  Am(&core::Sounds_Manager::ChiaBai);
  float x = -160;
  int k = 0;
  BanChoi_TongQuan* hud = HUD();
  for (size_t i = 0; i < board.size(); ++i) {
    // The position x does not advance here, so later cards close the gap, while i still picks the
    // card object and the remembered place.
    if (board[i] == -1) continue;
    const table::Class_LaBai card(GameId, board[i], static_cast<int32_t>(i));
    if (i < BoardCardItems.size() && BoardCardItems[i]) {
      table::ItemLaBai& w = *BoardCardItems[i];
      w.object().SetActive(true);
      if (board[i] == MangBaiTrenBan[i]) {
        w.object().set_local_position({x, 40, 0});
        w.HienThiBai(card.SpriteName(), true, nullptr, {x, 40, 0});
      } else {
        // k counts new cards alone and staggers them: for three, the move values are 0, 0.15 and
        // 0.3, and the values for turning over are 0, 0.55 and 1.1.
        const float fk = static_cast<float>(k);
        if (hud) hud->ChayHieuUngChiaBai();
        w.object().set_local_position({0, 210, 0});
        w.DichuyenLaBai({0, 210, 0}, {x, 40, 0}, 0.2f, nullptr, false, 0.15f * fk);
        w.object().set_local_scale({0.4f, 0.4f, 1});
        w.PhongTo(0.05f, {1, 1, 1}, 0.2f + 0.15f * fk);
        w.HienThiBai(card.SpriteName(), false, nullptr, {x, 40, 0});
        w.MoBai(0.3f, 0.55f * fk);
        Invoke("DealerNgoiIm", 0.2 + 0.15 * fk, [this] { DealerNgoiIm(); });
        ThoiGianChoChuyenLuot += 0.6f;
        ++k;
      }
    }
    DsBaiTrenBan.push_back(card);
    x += 80;
  }
  // Filling first matters when the new board is shorter than the last: places past its end must
  // not keep old cards. The cut to five above keeps the copy within the array.
  std::fill(MangBaiTrenBan.begin(), MangBaiTrenBan.end(), -1);
  std::copy(board.begin(), board.end(), MangBaiTrenBan.begin());
}

}  // namespace games::poker
