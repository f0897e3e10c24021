// The Phom table's eating: the pre-selection, the eat button and its refusal, and the eat event
// with its card flight, discard move, first-to-show marker and payment.
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/ui/tool_effect.h"
#include "games/phom/ban_choi_phom.h"
#include "games/phom/ban_choi_phom_doc.h"
#include "net/network_controller.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/sprite.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace games::phom {

using net::HanhDong;
using table::Class_LaBai;

namespace {

constexpr const char* kAnKhongHopLe = "Ăn bài không hợp lệ!";

// A null reference gives the zero vector, so a seat whose area object is not set still yields a
// position to compute with.
BanChoi_Phom::Vec3 ViTri(const platform::engine::Ref<platform::engine::Object>& o) {
  return o ? o->position() : BanChoi_Phom::Vec3{};
}

void BoQua(const char* what) { net::detail::Skipped(static_cast<int32_t>(HanhDong::AnBai), what); }

}  // namespace

// Preselects the hand cards that would make a meld with the last discard, then recolours the melds
// that the remaining cards can still form. Without a seat for the user, a last discard or a
// fitting meld it returns before changing anything.
void BanChoi_Phom::ChonBaiAnGoiY() {
  NguoiChoi_Phom* mine = GheMinh();
  if (!mine || !CardVuaDanh) return;
  LuatChoiPhom::Cards meld = LuatChoiPhom::LayPhom(*CardVuaDanh, mine->ListCards, mine->DSLaBaiAn);
  if (meld.empty()) return;
  // The discard is not in the hand, so it leaves the meld before the loop looks the meld's cards
  // up among the user's own.
  LuatChoiPhom::removeCardByValue(meld, CardVuaDanh->Value);
  // Starts from the hand and loses each card picked for the eat, so the colouring below does not
  // count a picked card into a second meld.
  LuatChoiPhom::Cards rest = LuatChoiPhom::TaoThemBai(mine->ListCards);
  for (const Class_LaBai& c : meld) {
    Class_LaBai* card = LuatChoiPhom::TimBaiTheoGiaTri(mine->ListCards, c.Value);
    if (!card) continue;
    // The flag on the card is what onKillCardClick collects later; ChonBai and SetCardColor change
    // only the widget. The flag is therefore set even when the slot has no widget.
    card->Selected = true;
    if (Phom_CardItem* item = mine->ItemAt(card->Index)) {
      item->ChonBai(true);
      item->SetCardColor(false, NguoiChoi_Phom::kTrang);
    }
    LuatChoiPhom::removeCardByValue(rest, c.Value);
  }
  mine->ThietLapLaiMauPhom();
  const auto melds = LuatChoiPhom::LayPhomTotNhat(rest, mine->DSLaBaiAn);
  for (size_t i = 0; i < melds.size(); ++i) {
    // The palette wraps around: with four colours, the fifth meld (i = 4) takes colour 0 again.
    const Color colour = MauPhom[i % MauPhom.size()];
    for (const Class_LaBai& c : melds[i]) {
      const Class_LaBai* card = LuatChoiPhom::TimBaiTheoGiaTri(mine->ListCards, c.Value);
      if (!card) continue;
      if (Phom_CardItem* item = mine->ItemAt(card->Index)) item->SetCardColor(true, colour);
    }
  }
}

// Checks the selection locally before asking the server. The selected values are gathered twice:
// as plain numbers for the message, and as cards that together with the discard go through the
// meld check.
void BanChoi_Phom::onKillCardClick() {
  NguoiChoi_Phom* mine = GheMinh();
  if (!mine || TurnPlayer != mine) return;
  std::vector<int32_t> chosen;
  LuatChoiPhom::Cards meld;
  for (const Class_LaBai& card : mine->ListCards) {
    if (!card.Selected) continue;
    chosen.push_back(card.Value);
    meld.push_back(card);
  }
  // The discard joins only the list being checked. The message carries the hand cards alone.
  if (CardVuaDanh) meld.push_back(*CardVuaDanh);
  // A meld has at least three cards, so two must come from the hand: one chosen card plus the
  // discard makes two and is refused here.
  if (!CardVuaDanh || chosen.size() < 2 || !LuatChoiPhom::checkCardsIsMeld(meld)) {
    core::Tool::ShowToast(kAnKhongHopLe, 1);
    return;
  }
  platform::messaging::ParameterTable t;
  t.Set(1, std::move(chosen));
  net::NetworkController::SendMsg(static_cast<int32_t>(HanhDong::AnBai), std::move(t));
}

void BanChoi_Phom::LoiAnBai(const table::OperationResponse& r) {
  // Code 1 is the one refusal that is shown; other codes pass without a message.
  if (r.return_code == 1) core::Tool::ShowToast(kAnKhongHopLe, 1);
}

// Decodes the event into a plain record, gives the turn to the eater, and leaves the visible part
// to HieuUngAnBai. Missing ids become -1 and missing amounts 0, so an incomplete event still
// reaches the routine.
void BanChoi_Phom::AnBaiEvent(const table::EventData& e) {
  const auto& p = e.parameters;
  constexpr HanhDong kTag = HanhDong::AnBai;
  using K = net::ThamSoEventAnBai;
  auto uid = [&](K key) { return Doc<int32_t>(p, key, kTag).value_or(-1); };
  auto gold = [&](K key) { return Doc<int64_t>(p, key, kTag).value_or(0); };
  // These keys belong to optional steps and are read without the action tag. The routine takes -1
  // in idbichuyenbai, idhabai or idtailuot to mean that the step is left out.
  auto other = [&](K key) { return p.Get<int32_t>(net::KeyOf(key)).value_or(-1); };
  DuLieuAnBai d;
  d.idnguoibian = uid(K::IDNguoiBiAn);
  d.idanbai = uid(K::IDNguoiAnBai);
  d.tienngan = gold(K::SoGoldNguoiThang);
  d.tienngbian = gold(K::SoGoldNguoiThua);
  d.win_balance = gold(K::SoGoldThang);
  d.lose_balance = gold(K::SoGoldThua);
  d.killed_last_round_card = p.Get<bool>(net::KeyOf(K::AnChot)).value_or(false);
  d.idbichuyenbai = other(K::IDBiChuyenBaiDanh);
  d.idchuyenbaitoi = other(K::IDChuyenBaiDanhToi);
  d.idhabai = other(K::IdHaDau);
  d.idtailuot = other(K::IDTaiLuot);
  const Actions actions = DocHanhDong(p.GetIntegers(net::KeyOf(K::CacHanhDong)));
  // Set before the buttons are shown, because the click handlers do nothing unless TurnPlayer is
  // the user's seat.
  TurnPlayer = Ghe(d.idanbai);
  // Eats can overlap, so a new one does not stop those still running. Dropping the finished
  // handles here keeps the list from growing through the hand.
  std::erase_if(hieuunganbai,
                [](const platform::engine::RoutineHandle& h) { return !h.running(); });
  hieuunganbai.push_back(StartRoutine(HieuUngAnBai(d)));
  // The buttons do not wait for the routine, whose pauses add up to 0.5 + 1.5 + 1 = 3 seconds.
  HienCacNutHanhDong(d.idanbai, actions);
}

// Plays the eat in stages separated by waits: card and discard moves, the payment, the payer's
// balance with the eater's win, then the eater's balance. The record is taken by value because the
// coroutine outlives the handler that started it.
platform::engine::Routine BanChoi_Phom::HieuUngAnBai(DuLieuAnBai d) {
  NguoiChoi_Phom* payer = Ghe(d.idnguoibian);
  NguoiChoi_Phom* eater = Ghe(d.idanbai);
  if (!payer || !eater) {
    BoQua("an eat whose payer or eater has no seat");
    co_return;
  }
  // The card list and the widget list are popped together below, so both must hold something.
  if (payer->DSLaBaiDanh.empty() || payer->DSLaBaiDanhItems.empty()) {
    // Nothing to move; the payment and the balances still follow the server.
    BoQua("an eat whose payer has no discard left");
  } else {
    Class_LaBai card = payer->DSLaBaiDanh.back();
    Ref<Phom_CardItem> item = payer->DSLaBaiDanhItems.back();
    payer->DSLaBaiDanh.pop_back();
    payer->DSLaBaiDanhItems.pop_back();
    // Read before the widget is hidden, as the start of the flight into the user's hand. The local
    // Ref still holds the widget after the pop.
    const Vec3 from = item ? item->object().position() : Vec3{};
    if (item) item->object().SetActive(false);
    if (eater->LaGheMinh()) {
      // The counter is also the next pool slot: with 9 cards used, the eaten card takes slot 9 and
      // the counter becomes 10. card.Index must equal that slot, since widgets are found through
      // ItemAt(card->Index).
      const int32_t n = eater->CardsUsedCount;
      eater->CardsUsedCount += 1;
      card.Index = n;
      card.Selected = false;
      eater->ListCards.push_back(card);
      // The second copy records the card as eaten; the meld searches receive this list alongside
      // the hand.
      eater->DSLaBaiAn.push_back(card);
      if (Phom_CardItem* mine = eater->ItemAt(n)) {
        const Vec3 rest = ViTri(eater->CardsArea);
        mine->HienThi(card.SpriteName(), true, card, TapBai(n), rest);
        if (mine->Background) mine->Background->set_color(NguoiChoi_Phom::kMauBaiAn);
        mine->Opened = false;
        // The card was already pushed, so size - 1 is its own place: as the tenth card it lands
        // nine steps from the start of the row.
        const Vec3 to = rest + NguoiChoi_Phom::BuocBaiTrenTay() *
                                   static_cast<float>(eater->ListCards.size() - 1);
        mine->ThietLapDoSau(n);
        mine->SetDragDrop(true);
        mine->object().set_local_scale({1.2f, 1.2f, 1.2f});
        mine->DichuyenLaBai(from, to, 0.25f, {}, true, 0);
      } else {
        BoQua("the user's pool has no widget for the eaten card");
      }
      // Sorting and meld colouring follow the data, so they run even when no widget was found for
      // the card.
      eater->SapXepLaiBai();
      eater->SangCacBoPhom();
    } else {
      // Another player's eaten cards lie open beside the seat, and the payer's discard widget
      // itself is handed over instead of taking one from a pool.
      eater->DSLaBaiAn.push_back(card);
      if (item) {
        eater->DSLaBaiAnItems.push_back(item);
        item->HienThi(card.SpriteName(), true, card, nullptr, Vec3{});
        if (item->Background) item->Background->set_color(NguoiChoi_Phom::kMauBaiAn);
      }
      const float count = static_cast<float>(eater->DSLaBaiAnItems.size());
      Vec3 start = ViTri(eater->RemainCardsArea);
      // The seat on the right lays its row leftwards so that it ends at the area.
      if (eater->ViTriClient == 1) start = start - KhoangCachBaiAn * count;
      // The whole row is laid again, because a seat whose row ends at the area shifts with every
      // added card. With two cards at seat 1, start is two steps to the left and the cards stand
      // at -2 and -1.
      for (size_t k = 0; k < eater->DSLaBaiAnItems.size(); ++k) {
        const auto& it = eater->DSLaBaiAnItems[k];
        if (!it) continue;
        it->ThietLapDoSau(static_cast<int>(k) + 1);
        it->DichuyenLaBai(it->object().position(), start + KhoangCachBaiAn * static_cast<float>(k),
                          0.25f, {}, true, 0);
      }
      if (eater->sprCard) {
        platform::engine::Object& side = eater->sprCard->object();
        // Goes one place past the last eaten card. For seat 1 that is the area itself, since start
        // was moved back by the same count.
        core::Tool_Effect::Move_ObPosition(side, side.position(), start + KhoangCachBaiAn * count,
                                           0.25f, {});
      }
    }
  }
  if (d.killed_last_round_card) eater->HieuUngAnChot();
  NguoiChoi_Phom* moved_from = d.idbichuyenbai != -1 ? Ghe(d.idbichuyenbai) : nullptr;
  // Looked up only when a move was sent, so the else branch below can tell a missing seat from an
  // event without a move.
  NguoiChoi_Phom* moved_to = d.idbichuyenbai != -1 ? Ghe(d.idchuyenbaitoi) : nullptr;
  if (moved_from && moved_to) {
    if (moved_from->DSLaBaiDanh.empty() || moved_from->DSLaBaiDanhItems.empty()) {
      BoQua("a discard move from a seat without discards");
    } else {
      Class_LaBai card = moved_from->DSLaBaiDanh.back();
      Ref<Phom_CardItem> item = moved_from->DSLaBaiDanhItems.back();
      moved_from->DSLaBaiDanh.pop_back();
      moved_from->DSLaBaiDanhItems.pop_back();
      // The size before the push is the new card's index, depth and offset: onto three discards it
      // goes in as index 3, three steps along.
      const int32_t count = static_cast<int32_t>(moved_to->DSLaBaiDanh.size());
      card.Index = count;
      moved_to->DSLaBaiDanh.push_back(card);
      moved_to->DSLaBaiDanhItems.push_back(item);
      if (item) {
        item->HienThi(card.SpriteName(), true, card, nullptr, Vec3{});
        item->ThietLapDoSau(count);
        item->DichuyenLaBai(
            item->object().position(),
            ViTri(moved_to->ViTriBaiDanh) + KhoangCachBaiDanh * static_cast<float>(count), 0.25f,
            {}, true, 0);
      }
    }
  } else if (d.idbichuyenbai != -1) {
    BoQua("a discard move between seats that are not at the table");
  }
  Phat(&core::Sounds_Manager::DealCard);
  co_await platform::engine::Wait(0.5);

  if (NguoiChoi_Phom* first = d.idhabai != -1 ? Ghe(d.idhabai) : nullptr) {
    setPosHa(first->sprCard ? first->sprCard->object().position() : first->object().position(),
             d.idhabai);
  }
  // Seats are looked up afresh after each wait, because players can leave or change places while
  // the routine is suspended.
  payer = Ghe(d.idnguoibian);
  eater = Ghe(d.idanbai);
  if (payer && eater && payer->hieuUngTraTien) {
    payer->DatBangTienCanhGhe();
    payer->hieuUngTraTien->Pay(eater->object().position(), d.lose_balance,
                               payer->object().position());
  }
  co_await platform::engine::Wait(1.5);

  payer = Ghe(d.idnguoibian);
  eater = Ghe(d.idanbai);
  // The balances are the figures the server sent, not sums made here. The eater's follows a second
  // later, after the win amount has been on show.
  if (payer) payer->SetGold(d.tienngbian);
  if (eater && eater->hieuUngTraTien) {
    eater->hieuUngTraTien->object().SetActive(true);
    eater->DatBangTienCanhGhe();
    eater->hieuUngTraTien->RunEffect(d.win_balance, eater->object().position(), false);
  }
  if (NguoiChoi_Phom* again = d.idtailuot != -1 ? Ghe(d.idtailuot) : nullptr) {
    // The other seat effects are switched off first so that they do not run together with the one
    // started below.
    for (NguoiChoi_Phom* seat : CacGhe()) {
      if (seat->quanlyHieuUng) seat->quanlyHieuUng->object().SetActive(false);
    }
    again->HieuUngTaiLuot();
  }
  co_await platform::engine::Wait(1);

  if (NguoiChoi_Phom* e2 = Ghe(d.idanbai)) e2->SetGold(d.tienngan);
}

}  // namespace games::phom
