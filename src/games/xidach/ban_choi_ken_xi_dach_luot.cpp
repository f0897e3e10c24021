// The Xi Dach turns and the end of the round: the action buttons and their requests, a draw
// (another player's back, the user's own card), a stand and its refusal's confirmation, the
// banker's checks with their sequence, and the result with its pay-out sequence.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/ui/hien.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "core/ui_hooks.h"
#include "games/banker/ban_cai_doc.h"
#include "games/xidach/ban_choi_ken_xi_dach.h"
#include "net/doc_khoa.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/card/class_la_bai.h"
#include "table/card/item_la_bai.h"
#include "table/effects/hieu_ung_tra_tien.h"

namespace xidach {

using banker::BoQua;
using banker::LaBai;
using banker::Uids;
using core::Hien;
using core::UserInfor;
using net::HanhDong;
using platform::engine::Routine;
using platform::engine::Wait;
using platform::messaging::ParameterTable;
using Vec3 = platform::engine::Vec3;

namespace {

// An optional array: absent is empty without a log line.
std::vector<int64_t> MangTuyChon(const ParameterTable& p, uint8_t key, HanhDong tag) {
  return p.Has(key) ? net::DocMang(p, key, tag) : std::vector<int64_t>{};
}

// Two arrays read side by side: as many entries as both hold (a difference is logged).
template <class A, class B>
size_t Chung(const A& a, const B& b, HanhDong tag, std::string_view what) {
  // With 3 ids and 2 amounts this returns 2. Neither array is changed, so the caller has to cut
  // both to the returned length itself.
  const size_t n = std::min(a.size(), b.size());
  if (a.size() != b.size()) BoQua(tag, what);
  return n;
}

}  // namespace

// --- Buttons ---

void BanChoi_KenXiDach::ClickRutBai() {
  // Hidden before the request goes out, so the same turn cannot be clicked twice. The reply's
  // action list decides, through HienNutTheoHanhDong, which buttons apply next.
  AnTatCaNut();
  net::SendData::RutThemBaiXiDach();
}

// First half of a stand: false sends it unconfirmed. If the reply refuses it, the box opened there
// leads either to XacNhanDang, which sends true, or back to the buttons through HienNutRutDang.
void BanChoi_KenXiDach::ClickDang() {
  AnTatCaNut();
  // Set before the send, so the reply handler finds it already true whenever the reply comes.
  ChoTraLoiDang = true;
  net::SendData::DangXiDach(false);
}

// Sends no request: it only switches on the check mark (goXet) of each seat that can still be
// checked. XetBaiSequence switches a seat's mark off again once that seat is checked.
void BanChoi_KenXiDach::ClickXet() {
  const UserInfor& user = UserInfor::getInst();
  if (!user.LaChuBan) return;
  core::Tool::ShowToast("Bám vào avatar những người bạn chọn để Xét Bài", 1);
  for (auto* seat : CacGhe()) {
    // Skips places without a player (-1) and the banker's own seat.
    if (seat->Uid == -1 || seat->Uid == user.Uid) continue;
    // A visible total or hand type counts as already checked, because XetBaiSequence sets both on
    // a checked seat. Either one alone is enough to leave the seat out, as is any state other than
    // DangChoi.
    const bool total_shown = seat->lblTongDiem && seat->lblTongDiem->object().active_self();
    const bool type_shown = seat->sprNenKieuBai && seat->sprNenKieuBai->object().active_self();
    if (total_shown || type_shown || seat->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) {
      continue;
    }
    Hien(seat->goXet, true);
  }
}

void BanChoi_KenXiDach::ClickXetHet() {
  net::SendData::XetHetXiDach();
  AnTatCaNut();
}

void BanChoi_KenXiDach::XacNhanDang() {
  // The refusal that opened the box has already cleared the flag, so it is raised again for this
  // second request. Without it, another refusal would be ignored as one the user never asked for.
  ChoTraLoiDang = true;
  net::SendData::DangXiDach(true);
}

// Gives the buttons back after the user cancels the stand box, since ClickDang had hidden them.
// The table owner gets the draw button only.
void BanChoi_KenXiDach::HienNutRutDang() {
  if (!UserInfor::getInst().LaChuBan) Hien(btnDang, true);
  Hien(btnRutBai, true);
}

// --- Draws ---

void BanChoi_KenXiDach::RutThemBaiXiDach(const table::EventData& e) {
  // Shows someone's draw as a card back: the face is not read here, and ListCards is not extended,
  // only CardUsedCount.
  constexpr HanhDong kDraw = HanhDong::RutThemBaiXiDach;
  const auto uid = net::Doc<int32_t>(e.parameters, Key(ThamSoRutThemBaiXiDach::IDRut), kDraw);
  if (!uid) return BoQua(kDraw, "draw event without its player");
  NguoiChoi_XiDach* seat = Ghe(*uid);
  if (!seat) return;
  // The number of cards shown is also the index of the next free widget: with two cards on the
  // table n is 2, and the new card takes the third widget.
  const int32_t n = seat->CardUsedCount;
  // A seat that already shows five cards has no widget for a sixth: the card is not shown.
  if (n < 0 || n >= NguoiChoi_XiDach::kSoLaToiDa ||
      static_cast<size_t>(n) >= seat->ListCardItems.size() || !seat->ListCardItems[n]) {
    return BoQua(kDraw, "a draw past the seat's five cards: not shown");
  }
  table::ItemLaBai* w = seat->ListCardItems[static_cast<size_t>(n)].get();
  w->ResetAll();
  w->ThietLapDepth(n + 2);
  // The row is set for n + 1 cards before the area's position is read below, so the flight aims at
  // the place that holds after this call.
  seat->ThietLapLaiViTriBai(n + 1);
  const Vec3 p = seat->CardsArea ? seat->CardsArea->position() : seat->object().position();
  const bool large = seat->ViTriClient == 0;
  // The first card lies on the area's own position and each later one a step further, so a third
  // card (n = 2) lands two steps away. Client position 0 uses the large step and scale, the other
  // positions the small ones.
  const Vec3 target = p + static_cast<float>(n) * (large ? BuocBaiLon : BuocBaiNho);
  const float s = large ? NguoiChoi_XiDach::kTiLeLon : 1.f;
  w->object().set_local_scale({s, s, 1});
  w->currentScale = {s, s, 1};
  w->HienThiBai(table::ItemLaBai::kBack, false, nullptr, target);
  w->object().SetActive(true);
  // The landing callback runs after this method has returned. It therefore holds a Ref to the
  // board and the player's uid, not the seat pointer, and the seat is looked up again when the
  // card lands.
  Ref<BanChoi_KenXiDach> self(this);
  const int32_t drawer = *uid;
  w->DichuyenLaBai(
      NoiChia(), target, 0.2f,
      [self, drawer] {
        if (self) self->XepLaiBaiNguoiRut(drawer);
      },
      true, 0);
  // Raised when the flight starts and not when it lands, so a second draw within those 0.2 seconds
  // takes the next widget instead of this one.
  seat->CardUsedCount = n + 1;
}

void BanChoi_KenXiDach::XepLaiBaiNguoiRut(int32_t uid) {
  NguoiChoi_XiDach* seat = Ghe(uid);
  if (!seat) return;
  Vec3 at = seat->CardsArea ? seat->CardsArea->position() : seat->object().position();
  const Vec3 step = seat->ViTriClient == 0 ? BuocBaiLon : BuocBaiNho;
  // The count is raised to at least 0 before the cast, since a negative value would become a huge
  // size_t, and is then capped by the number of widgets.
  const size_t n =
      std::min(static_cast<size_t>(std::max(seat->CardUsedCount, 0)), seat->ListCardItems.size());
  for (size_t i = 0; i < n; ++i) {
    if (table::ItemLaBai* item = seat->ListCardItems[i].get()) item->object().set_position(at);
    // The position advances even past a null widget, so the cards behind it keep their own places.
    // With a count of 3 the cards stand at the start, one step and two steps away.
    at = at + step;
  }
}

void BanChoi_KenXiDach::RutThemBaiXiDach(const table::OperationResponse& r) {
  constexpr HanhDong kDraw = HanhDong::RutThemBaiXiDach;
  using R = ThamSoRutThemBaiXiDach;
  const ParameterTable& p = r.parameters;
  const auto uid = net::Doc<int32_t>(p, Key(R::IDRut), kDraw);
  if (!uid) return BoQua(kDraw, "draw reply without its player");
  const int32_t me = UserInfor::getInst().Uid;
  NguoiChoi_XiDach* seat = GheMinh();
  // The card is laid only when the reply names the user and he has a seat. The button update at
  // the end runs for whichever uid the reply names.
  if (*uid == me && seat) {
    const int32_t c = seat->CardUsedCount;
    const auto card = net::Doc<int32_t>(p, Key(R::BaiRutDuoc), kDraw);
    if (!card) {
      BoQua(kDraw, "draw reply without its card");
    } else if (c < 0 || c >= NguoiChoi_XiDach::kSoLaToiDa ||
               static_cast<size_t>(c) >= seat->ListCardItems.size() || !seat->ListCardItems[c]) {
      BoQua(kDraw, "a draw past the seat's five cards: not shown");
    } else {
      seat->CardUsedCount = c + 1;
      // Unlike a draw event, the reply carries the card itself, so it joins ListCards. Later
      // checks look at whether that list is empty to choose how a hand is shown.
      seat->ListCards.emplace_back(GameId, *card, c);
      table::ItemLaBai* w = seat->ListCardItems[static_cast<size_t>(c)].get();
      w->ResetAll();
      w->object().set_local_scale({NguoiChoi_XiDach::kTiLeLon, NguoiChoi_XiDach::kTiLeLon, 1});
      w->currentScale = {NguoiChoi_XiDach::kTiLeLon, NguoiChoi_XiDach::kTiLeLon, 1};
      const Vec3 base = seat->CardsArea ? seat->CardsArea->position() : seat->object().position();
      // The new card is already in ListCards here, hence the minus one: a third card makes the
      // size 3 and lands two steps from the base.
      const Vec3 target =
          base + static_cast<float>(static_cast<int32_t>(seat->ListCards.size()) - 1) * BuocBaiLon;
      w->HienThiBai(seat->ListCards.back().SpriteName(), false, nullptr, target);
      w->ThietLapDepth(c + 2);
      w->object().SetActive(true);
      w->DichuyenLaBai(NoiChia(), target, 0.2f, nullptr, true, 0);
      w->MoBai(0.15f, 0.1f);
      // Absent: no total and no type shown.
      if (const auto total = p.Get<int32_t>(Key(R::TongDiem))) seat->ThietLapTongDiem(*total);
      if (const auto type = p.Get<uint8_t>(Key(R::KieuBai)))
        seat->ThietLapKieuBai(KieuBaiTu(*type));
    }
  }
  // Reached even if the card was missing or had no widget, so a bad card does not cost the user
  // his buttons. An absent action list arrives as an empty one.
  HienNutTheoHanhDong(*uid, MangTuyChon(p, Key(R::CacHanhDong), kDraw));
}

// --- Stands ---

void BanChoi_KenXiDach::DangXiDach(const table::EventData& e) {
  constexpr HanhDong kStand = HanhDong::DangXiDach;
  using D = ThamSoDangXiDach;
  const ParameterTable& p = e.parameters;
  // The event has two independent halves, who stood and whose turn comes next. A missing or
  // unseated first player does not stop the turn from passing on.
  if (const auto stood = net::Doc<int32_t>(p, Key(D::IDDang), kStand)) {
    if (NguoiChoi_XiDach* seat = Ghe(*stood)) seat->KetThucLuot();
  }
  const int32_t next = net::Doc<int32_t>(p, Key(D::IDDenLuot), kStand).value_or(-1);
  // -1 means nobody is next, and a missing key is read the same way.
  if (next == -1) return;
  const int32_t seconds = net::Doc<int32_t>(p, Key(D::TurnTime), kStand).value_or(0);
  if (NguoiChoi_XiDach* seat = Ghe(next)) {
    Hien(lblThongBao, false);
    seat->ChayDemLuot(seconds, seconds);
  }
  // These two calls take the uid, not the seat, so they run even when the next player has no seat
  // here.
  Rung(next);
  HienNutTheoHanhDong(next, MangTuyChon(p, Key(D::CacHanhDong), kStand));
}

void BanChoi_KenXiDach::DangXiDach(const table::OperationResponse& r) {
  constexpr HanhDong kStand = HanhDong::DangXiDach;
  using D = ThamSoDangXiDach;
  // Read and cleared at once, whatever the return code, so one sent stand accounts for one reply.
  // After a success or a refusal, a further stray refusal finds false and opens no box.
  const bool asked = ChoTraLoiDang;
  ChoTraLoiDang = false;
  // Code 1 means the stand was accepted. The turn ends first; the total and the type are then set
  // independently, so one missing value leaves the other shown.
  if (r.return_code == 1) {
    if (NguoiChoi_XiDach* mine = GheMinh()) {
      mine->KetThucLuot();
      if (const auto total = net::Doc<int32_t>(r.parameters, Key(D::TongDiem), kStand)) {
        mine->ThietLapTongDiem(*total);
      }
      if (const auto type = net::Doc<uint8_t>(r.parameters, Key(D::KieuBai), kStand)) {
        mine->ThietLapKieuBai(KieuBaiTu(*type));
      }
    }
    return;
  }
  // Any other code: the hand is not old enough; the user confirms or goes back to his buttons.
  // A refusal of a stand the user did not send asks nothing: one box per stand he chose.
  if (!asked) {
    platform::LogInfo("BanChoi_KenXiDach", "stand reply " + std::to_string(r.return_code) +
                                               " without a stand of the user's waiting; ignored");
    return;
  }
  // The box's callbacks run later, when the board may be gone, so they hold a Ref and test it
  // first.
  Ref<BanChoi_KenXiDach> self(this);
  core::MessageBoxRequest box;
  box.text = "Bài của bạn Chưa đủ tuổi. Bạn có chắc muốn Dằng không?";
  box.title = platform::ui::Localize("nhacnho");
  box.show_close = false;
  box.ok_label = "Dằng";
  box.cancel_label = "Hủy bỏ";
  box.on_ok = [self] {
    if (self) self->XacNhanDang();
  };
  box.on_cancel = [self] {
    if (self) self->HienNutRutDang();
  };
  core::ShowMessageBox("BanChoi_KenXiDach", std::move(box));
}

// --- Checks ---

void BanChoi_KenXiDach::XetXiDach(const table::EventData& e) {
  XetBaiTuSuKien(e, HanhDong::XetXiDach);
}

void BanChoi_KenXiDach::XetHetXiDach(const table::EventData& e) {
  if (const auto banker =
          net::Doc<int32_t>(e.parameters, Key(ThamSoXetXiDach::IDChuong), HanhDong::XetHetXiDach)) {
    // Checking everyone ends the banker's turn, so his countdown stops and the buttons go before
    // the shared check starts. A single check in XetXiDach does neither.
    if (NguoiChoi_XiDach* seat = Ghe(*banker)) seat->DungChayDemNguocVong();
  }
  AnTatCaNut();
  XetBaiTuSuKien(e, HanhDong::XetHetXiDach);
}

// Gathers both kinds of check event into one XetBai record and starts the sequence on it. Missing
// single values fall back to -1 for the banker and his total, and to 0 for his hand type.
void BanChoi_KenXiDach::XetBaiTuSuKien(const table::EventData& e, HanhDong tag) {
  using X = ThamSoXetXiDach;
  const ParameterTable& p = e.parameters;
  XetBai check;
  const std::vector<int32_t> ids = Uids(net::DocMang(p, Key(X::DSIDXet), tag));
  const auto cards = banker::DocBaiNguoiChoi(p, Key(X::MangBaiNC), tag);
  const std::vector<int64_t> types = net::DocMang(p, Key(X::DSKieuBai), tag);
  const std::vector<int64_t> totals = net::DocMang(p, Key(X::DSTongDiem), tag);
  const std::vector<int64_t> results = net::DocMang(p, Key(X::DSKQThangThua), tag);
  // Whole entries only. A cards record that does not decode lays no cards; the rest runs.
  size_t n = std::min({ids.size(), types.size(), totals.size(), results.size()});
  // The cards limit the count only if they decoded. With 3 ids, types and totals but 2 results, n
  // is 2 and the third player is left out. Without decoded cards n is unaffected and check.cards
  // stays empty, which the sequence tests for.
  if (cards) n = std::min(n, cards->size());
  if (n < ids.size()) BoQua(tag, "check arrays shorter than the players: whole entries only");
  check.ids.assign(ids.begin(), ids.begin() + static_cast<long>(n));
  if (cards) check.cards.assign(cards->begin(), cards->begin() + static_cast<long>(n));
  check.types.assign(types.begin(), types.begin() + static_cast<long>(n));
  check.totals.assign(totals.begin(), totals.begin() + static_cast<long>(n));
  check.results.assign(results.begin(), results.begin() + static_cast<long>(n));
  check.banker = net::Doc<int32_t>(p, Key(X::IDChuong), tag).value_or(-1);
  check.banker_cards = LaBai(net::DocMang(p, Key(X::MangBaiCuaChuong), tag));
  check.banker_total = net::Doc<int32_t>(p, Key(X::TongDiemChuong), tag).value_or(-1);
  check.banker_type = KieuBaiTu(net::Doc<uint8_t>(p, Key(X::KieuBaiChuong), tag).value_or(0));
  // The record is moved into the routine, which then owns its arrays and does not depend on the
  // event after this handler returns.
  StartRoutine(XetBaiSequence(std::move(check)));
}

// Shows the banker's hand once, then goes through the players one by one: cards, type and total,
// win or loss. Each player takes 1 + 0.7 + 1.5 = 3.2 seconds, so three players take 9.6. Without a
// seat for the banker nothing is shown.
Routine BanChoi_KenXiDach::XetBaiSequence(XetBai check) {
  NguoiChoi_XiDach* b = Ghe(check.banker);
  if (!b) co_return;
  // An empty ListCards means no faces are held for this seat yet, so the hand is laid and then
  // opened with MoHetBai. A hand already known is set again without the opening. Players get the
  // same choice below.
  if (b->ListCards.empty()) {
    b->ThietLapBai(check.banker_cards, false);
    b->MoHetBai(0.15f, 0.1f);
  } else {
    b->ThietLapBai(check.banker_cards, true);
  }
  for (size_t i = 0; i < check.ids.size(); ++i) {
    const int32_t uid = check.ids[i];
    // The banker's seat is fetched again on each pass, since he may have left during the waits.
    // His rank image from the previous comparison is hidden here and his type set again below.
    if ((b = Ghe(check.banker))) b->HienAn_ImgHandRank(false);
    if (NguoiChoi_XiDach* s = Ghe(uid)) {
      s->KetThucLuot();
      // ids may be longer than cards when the cards did not decode; the player's turn then ends as
      // usual but no cards are laid.
      if (i < check.cards.size()) {
        if (!s->ListCards.empty()) {
          s->ThietLapBai(check.cards[i], true);
        } else {
          s->ThietLapBai(check.cards[i], false);
          s->MoHetBai(0.15f, 0.1f);
        }
      }
      Hien(s->goXet, false);
    }
    // The waits also run for a uid without a seat, so the pace stays the same for every entry.
    co_await Wait(1);
    if (NguoiChoi_XiDach* s = Ghe(uid)) {
      s->ThietLapKieuBai(KieuBaiTu(check.types[i]));
      s->ThietLapTongDiem(static_cast<int32_t>(check.totals[i]));
    }
    if ((b = Ghe(check.banker))) {
      b->ThietLapKieuBai(check.banker_type);
      b->ThietLapTongDiem(check.banker_total);
    }
    co_await Wait(0.7);
    // One result value serves both seats. The banker has his own setter for it, so the value is
    // not inverted here.
    const TrangThaiThangThuaXiDach result = KetQuaTu(check.results[i]);
    if (NguoiChoi_XiDach* s = Ghe(uid)) s->ThietLapKQThangThua(result);
    if ((b = Ghe(check.banker))) b->ThietLapKQThangThuaCuaChuong(result);
    co_await Wait(1.5);
  }
}

// --- The result ---

void BanChoi_KenXiDach::Event_TinhKetQuaVanChoi(const table::EventData& e) {
  constexpr HanhDong kResult = HanhDong::TinhKetQua;
  using T = ThamSoTinhKQXiDach;
  const ParameterTable& p = e.parameters;
  KetQua kq;
  kq.banker = net::Doc<int32_t>(p, Key(T::IDChuong), kResult).value_or(-1);
  // Each id list with its amounts, whole entries only.
  auto pair = [&](T ids_key, T amounts_key, std::vector<int32_t>& ids,
                  std::vector<int64_t>& amounts) {
    ids = Uids(net::DocMang(p, Key(ids_key), kResult));
    amounts = net::DocMang(p, Key(amounts_key), kResult);
    // After the cut, amounts[i] belongs to ids[i] and both have the same length. KetQuaSequence
    // relies on this when it indexes the amounts by the position of the id.
    const size_t n = Chung(ids, amounts, kResult, "result ids and amounts of unequal length");
    ids.resize(n);
    amounts.resize(n);
  };
  pair(T::DSIDThua, T::DSSoGoldThua, kq.losers, kq.lost);
  pair(T::DSIDNguoiThang, T::DSSoGoldThang, kq.winners, kq.won);
  pair(T::DSIDHoa, T::DSSoGoldHoa, kq.draws, kq.drawn);
  pair(T::DSIDNC, T::DSGoldCuoi, kq.players, kq.balances);
  // A missing payment reads as 0, which makes the sequence skip the banker's payment step.
  kq.banker_pays = net::Doc<int64_t>(p, Key(T::SoGoldChuongPhaiTra), kResult).value_or(0);
  kq.banker_wins = net::Doc<int64_t>(p, Key(T::SogoldChuongThang), kResult).value_or(0);
  StartRoutine(KetQuaSequence(std::move(kq)));
}

// Plays the result in order: stakes move, the banker pays, amounts are shown, balances are set.
// The waits add up to 2 seconds, or 3.5 when the banker pays. Seats are looked up again after each
// wait, because a pointer from before it may no longer be valid.
Routine BanChoi_KenXiDach::KetQuaSequence(KetQua kq) {
  auto effect = [](NguoiChoi_XiDach& s, int64_t amount) {
    if (!s.hieuUngTraTien) return;
    s.hieuUngTraTien->object().SetActive(true);
    s.hieuUngTraTien->RunEffect(amount, s.object().position(), false);
  };
  auto stack_of = [this](const NguoiChoi_XiDach& s) -> ChipList* {
    // CoGhe tests the client position before it is used as an index; a seat without a valid
    // position has no stack, so callers must test for null.
    return CoGhe(s.ViTriClient) ? &ChipCuocGhe[static_cast<size_t>(s.ViTriClient)] : nullptr;
  };
  auto* sounds = core::Sounds_Manager::Instance();
  auto allin = [sounds] {
    if (sounds) core::Sounds_Manager::Play(sounds->allin);
  };

  // 1. The stakes: the losers' to the banker, the draws' back to their owners.
  NguoiChoi_XiDach* b = Ghe(kq.banker);
  if (b) {
    b->DungChayDemNguocVong();
    b->HienAn_ImgHandRank(false);
  }
  for (int32_t uid : kq.losers) {
    NguoiChoi_XiDach* s = Ghe(uid);
    // The losers' chips need the banker as their destination, so without his seat they are not
    // moved here. The draws below go back to their owners and do not need him.
    if (!s || !b) continue;
    if (ChipList* chips = stack_of(*s); chips && !chips->empty()) {
      TraChip(*chips, b->object().local_position());
      allin();
    }
    s->ActiveBetPanel(false);
  }
  for (int32_t uid : kq.draws) {
    NguoiChoi_XiDach* s = Ghe(uid);
    if (!s) continue;
    if (ChipList* chips = stack_of(*s); chips && !chips->empty()) {
      TraChip(*chips, s->object().local_position());
      allin();
    }
    s->ActiveBetPanel(false);
  }
  co_await Wait(1);

  // 2. Refunds, and the banker's payment.
  for (size_t i = 0; i < kq.draws.size(); ++i) {
    if (NguoiChoi_XiDach* s = Ghe(kq.draws[i])) effect(*s, kq.drawn[i]);
  }
  GhiMocThoiGian(true);
  // The banker's effect shows one amount: his winnings, unless he has something to pay. With a
  // payment of 500 and winnings of 200 it shows 500.
  int64_t banker_amount = kq.banker_wins;
  if (kq.banker_pays != 0) {
    b = Ghe(kq.banker);
    for (int32_t uid : kq.winners) {
      NguoiChoi_XiDach* w = Ghe(uid);
      if (!w || !b || !ListChipCuoc) continue;
      const Vec3 from = b->object().local_position();
      const Vec3 to = w->object().local_position();
      ChuongTraChip(from, to, false);
      if (ChipList* chips = stack_of(*w); chips && !chips->empty()) {
        // Offsets between -30 and 30 on each axis, so the winner's own stake need not land exactly
        // on the point the banker's chips are sent to.
        const float dx = static_cast<float>(core::Tool::TuyChon(-30, 30));
        const float dy = static_cast<float>(core::Tool::TuyChon(-30, 30));
        TraChip(*chips, {to.x - dx, to.y - dy, 0});
        allin();
      }
      w->ActiveBetPanel(false);
    }
    co_await Wait(1.5);
    banker_amount = kq.banker_pays;
  }

  // 3. Money effects.
  if ((b = Ghe(kq.banker))) effect(*b, banker_amount);
  for (size_t i = 0; i < kq.winners.size(); ++i) {
    if (NguoiChoi_XiDach* s = Ghe(kq.winners[i])) effect(*s, kq.won[i]);
  }
  for (size_t i = 0; i < kq.losers.size(); ++i) {
    if (NguoiChoi_XiDach* s = Ghe(kq.losers[i])) effect(*s, kq.lost[i]);
  }
  for (size_t i = 0; i < kq.draws.size(); ++i) {
    if (NguoiChoi_XiDach* s = Ghe(kq.draws[i])) effect(*s, kq.drawn[i]);
  }
  co_await Wait(1);

  // 4. Balances.
  XoaChipCuoc();
  GhiMocThoiGian(true);
  // The balances are the server's final figures, not sums worked out here, and are set last so
  // that the displayed money changes after the effects. Players without a seat are skipped.
  for (size_t i = 0; i < kq.players.size(); ++i) {
    NguoiChoi_XiDach* s = Ghe(kq.players[i]);
    if (!s) continue;
    s->ActiveBetPanel(false);
    s->setDisplayBalance(kq.balances[i]);
  }
}

}  // namespace xidach
