// The Phom table's turn cycle: turns and their buttons, discards, draws, taps, sorting and U.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/tool.h"
#include "games/phom/ban_choi_phom.h"
#include "games/phom/ban_choi_phom_doc.h"
#include "net/network_controller.h"
#include "net/send_data.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/tween/tweens.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/sprite.h"

namespace games::phom {

using core::UserInfor;
using net::HanhDong;
using table::Class_LaBai;

namespace {

bool Co(const BanChoi_Phom::Actions& actions, HanhDongPhom a) {
  return std::find(actions.begin(), actions.end(), a) != actions.end();
}

// A uid of -1 means "nobody" and must not match, even while the session itself still holds -1.
bool LaMinh(int32_t uid) { return uid != -1 && uid == UserInfor::getInst().Uid; }

}  // namespace

// Hides the action buttons and gobocbai, skipping references that are not set. The two arrow
// markers are not in the list; they keep the state HienCacNutHanhDong last gave them.
void BanChoi_Phom::TatCacNutHanhDong() {
  for (const auto* o : {&btnGambleCards, &btnKillCard, &btnNewCard, &gobocbai, &btnSendCards,
                        &btnShowMelds, &btnBaoU}) {
    if (*o) (*o)->SetActive(false);
  }
}

// Hides all the buttons first, then shows one per offered action in a row that ends at kNutX. With
// three actions the slots are kNutX - 2 * kNutBuoc, kNutX - kNutBuoc and kNutX, in list order. It
// also writes the phase into TurnPlayer->SubStatus, so callers must set TurnPlayer before calling
// it.
void BanChoi_Phom::HienCacNutHanhDong(int32_t uid, const Actions& actions) {
  TatCacNutHanhDong();
  const float n = static_cast<float>(actions.size());
  const float x0 = kNutX - kNutBuoc * (n - 1);
  // A watcher (no seat) named anyway has nothing to play: no buttons.
  if (!LaMinh(uid) || actions.empty() || !GheMinh()) return;
  // May be null when the acting uid has no seat; sub() then writes nothing.
  NguoiChoi_Phom* seat = TurnPlayer;
  auto sub = [&](VongChoiPhom v) {
    if (seat) seat->SubStatus = v;
  };
  auto arrows = [&](bool eat) {
    if (muitenchibocbai) muitenchibocbai->SetActive(!eat);
    if (muitenchianbai) muitenchianbai->SetActive(eat);
  };
  for (size_t k = 0; k < actions.size(); ++k) {
    const Vec3 at{x0 + kNutBuoc * static_cast<float>(k), kNutY, 0};
    Ref<Object>* button = nullptr;
    switch (actions[k]) {
      case HanhDongPhom::DanhBai:
        button = &btnGambleCards;
        sub(VongChoiPhom::DanhBai);
        break;
      case HanhDongPhom::BocBaiMoi:
        button = &btnNewCard;
        if (gobocbai) gobocbai->SetActive(true);
        // With both drawing and eating on offer, the eat arrow wins whichever of the two comes
        // first in the list.
        if (Co(actions, HanhDongPhom::AnBai)) {
          arrows(true);
        } else if (muitenchibocbai) {
          muitenchibocbai->SetActive(true);
        }
        break;
      case HanhDongPhom::AnBai:
        button = &btnKillCard;
        sub(VongChoiPhom::AnBai);
        arrows(true);
        break;
      case HanhDongPhom::GuiBai:
        button = &btnSendCards;
        sub(VongChoiPhom::GuiBai);
        break;
      case HanhDongPhom::HaBai:
        button = &btnShowMelds;
        // When sending cards is offered too, SubStatus is left alone, so between these two actions
        // GuiBai stands in either order.
        if (!Co(actions, HanhDongPhom::GuiBai)) sub(VongChoiPhom::HaPhom);
        // Runs after a delay, by which time the turn may have passed; HienPhom checks that again
        // for itself.
        Invoke("HienPhom", 0.5, [this] { HienPhom(); });
        break;
      case HanhDongPhom::BaoU:
        button = &btnBaoU;
        break;
    }
    // An action without a case above, or with an unset button, leaves its slot in the row empty.
    if (button && *button) {
      (*button)->set_local_position(at);
      (*button)->SetActive(true);
    }
  }
}

// Starts the next turn once the discard has landed. The action list is taken by value because the
// coroutine outlives the caller's local list; a reference would dangle after the first wait.
platform::engine::Routine BanChoi_Phom::Chuyenturndanhbai(int32_t idngdanhtiep, Actions cachanhdong,
                                                          int32_t timetong, int32_t timeconlai) {
  // Matches the 0.2 flight time that Event_DanhBai gives the discarded card.
  co_await platform::engine::Wait(0.2);
  BatDauLuot(idngdanhtiep, cachanhdong, timetong, timeconlai);
}

// Makes uid the acting player: sets TurnPlayer, starts the seat's timer, then shows the buttons. A
// uid of -1 means no turn follows, so TurnPlayer and the buttons stay as they are.
void BanChoi_Phom::BatDauLuot(int32_t uid, const Actions& actions, int32_t total,
                              int32_t remaining) {
  RungKhiDenLuot(uid);
  if (uid == -1) return;
  TurnPlayer = Ghe(uid);
  if (!TurnPlayer) ChuyenLuot(nullptr, 0, 0);  // nobody shown acts: no timer runs on
  if (TurnPlayer) {
    ChuyenLuot(TurnPlayer, total, remaining);
    // Eating needs a card to eat, so without a last discard the suggestion is skipped even if the
    // server lists the action.
    if (LaMinh(uid) && Co(actions, HanhDongPhom::AnBai) && CardVuaDanh) {
      ChonBaiAnGoiY();
      TurnPlayer->SubStatus = VongChoiPhom::AnBai;
    }
  }
  // Comes last because it writes SubStatus through the TurnPlayer set above, and may replace the
  // value just assigned. For another player's turn it only hides the buttons.
  HienCacNutHanhDong(uid, actions);
}

void BanChoi_Phom::RungKhiDenLuot(int32_t uid) {
  if (!LaMinh(uid) || !UserInfor::getInst().Chedorung) return;
  // A desktop has nothing to shake (platform::services::DesktopVibration); the turn sound and
  // the countdown tell the user instead.
}

// Preselects the user's best melds. It is called with a delay, so it does nothing if the turn has
// moved on, and it drops the earlier selection so that only meld cards end up chosen.
void BanChoi_Phom::HienPhom() {
  NguoiChoi_Phom* mine = GheMinh();
  if (!mine || TurnPlayer != mine) return;
  mine->BoChonCacLaBai(nullptr);
  for (const auto& meld : LuatChoiPhom::LayPhomTotNhat(mine->ListCards, mine->DSLaBaiAn)) {
    for (const Class_LaBai& c : meld) {
      // The meld entries are looked up by value in the hand, because Selected has to be set on the
      // hand's own card: that is the flag onGambleCardsClick reads. The widget is marked
      // separately through ChonBai.
      Class_LaBai* card = LuatChoiPhom::TimBaiTheoGiaTri(mine->ListCards, c.Value);
      if (!card) continue;
      card->Selected = true;
      if (Phom_CardItem* item = mine->ItemAt(card->Index)) item->ChonBai(true);
    }
  }
}

// Builds the tap callback for one hand widget. It keeps the widget index, not the position in
// ListCards, and the uid at the time of creation; ChonLaBai ignores the tap if the session user
// has changed since.
table::ItemLaBai::EndCallback BanChoi_Phom::TapBai(int32_t index) {
  const int32_t uid = UserInfor::getInst().Uid;
  return [this, uid, index] { ChonLaBai(uid, index); };
}

void BanChoi_Phom::ChonLaBai(int32_t uid, int32_t index) {
  if (!LaMinh(uid)) return;
  if (NguoiChoi_Phom* seat = Ghe(uid)) seat->onSelectCards(index);
}

// Puts the eat marker at a world position and lets it bob 0.05 up and back, one unit of duration
// each way. The position is set before the tween is looked up, so a marker without a tween still
// lands in the right place.
void BanChoi_Phom::DatChiAnBai(Vec3 at) {
  if (!goChiAnBai) return;
  goChiAnBai->set_position(at);
  auto* tween = goChiAnBai->GetComponent<platform::ui::TweenPosition>();
  if (!tween) return;
  tween->world_space = true;
  tween->from = at;
  tween->to = at + Vec3{0, 0.05f, 0};
  tween->style = platform::ui::TweenStyle::kPingPong;
  tween->duration = 1;
  // Restarted after the new end points are set; otherwise a marker caught in mid-swing would carry
  // its old progress over to the new place.
  tween->ResetToBeginning();
  tween->PlayForward();
}

// Dims the whole discard row of each seated player who has exactly four discards. Event_DanhBai
// dims only the cards before the newest one, so this is what greys the fourth card, at the next
// draw.
void BanChoi_Phom::LamMoBaiDanhDuBon() {
  for (NguoiChoi_Phom* seat : CacGhe()) {
    if (seat->Uid == -1 || seat->DSLaBaiDanhItems.size() != 4) continue;
    for (const auto& item : seat->DSLaBaiDanhItems) {
      if (item && item->Background) item->Background->set_color(kMauBaiCu);
    }
  }
}

// --- Server messages ---

void BanChoi_Phom::Event_BatDauVongChoiMoi(const table::EventData& e) {
  DungLuotCho();
  ResetHieuUng();
  // This is the table's own phase; each seat has a separate SubStatus, which HienCacNutHanhDong
  // sets.
  SubStatus = VongChoiPhom::DanhBai;
  const auto& p = e.parameters;
  const int32_t uid = Doc<int32_t>(p, 1, HanhDong::BDVongChoiMoi).value_or(-1);
  // Without a time in the message the previous turn length is kept.
  const int32_t time = Doc<int32_t>(p, 2, HanhDong::BDVongChoiMoi).value_or(TurnTime);
  const Actions actions = DocHanhDong(p.GetIntegers(4));
  TurnPlayer = Ghe(uid);
  TurnTime = time;
  RungKhiDenLuot(uid);
  // A leader without a seat still stops the timers: no seat shown is acting.
  ChuyenLuot(TurnPlayer, TurnTime, TurnPlayer ? time : 0);
  HienCacNutHanhDong(uid, actions);
}

// Shows a discard and passes the turn. Parameter 1 is the discarder, 2 the card, 3 the next
// player, 4 the turn time and 7 the next player's actions. The card goes from the hand, or from a
// fresh widget, into the discard row; the next turn then starts from a delayed routine.
void BanChoi_Phom::Event_DanhBai(const table::EventData& e) {
  DungLuotCho();
  TatCacNutHanhDong();
  const auto& p = e.parameters;
  constexpr HanhDong kTagDanh = HanhDong::DanhBai;
  const auto who = Doc<int32_t>(p, 1, kTagDanh);
  const auto number = Doc<int32_t>(p, 2, kTagDanh);
  // A missing next player becomes -1, on which BatDauLuot stops without touching TurnPlayer.
  const int32_t next = p.Get<int32_t>(3).value_or(-1);
  // Stored in the table, so the new length also applies to later turns whose messages carry no
  // time.
  if (auto t = p.Get<int32_t>(4)) TurnTime = *t;
  const Actions actions = DocHanhDong(p.GetIntegers(7));
  if (!who || !number || !LaSoBai(*number)) {
    net::detail::Skipped(static_cast<int32_t>(kTagDanh), "a discard without its player or card");
    return;
  }
  TurnPlayer = Ghe(*who);
  if (!TurnPlayer) {
    // A discarder without a seat has nothing to animate, but the turn it names still passes:
    // dropping it would leave the next player (maybe the user) without buttons for good.
    net::detail::Skipped(static_cast<int32_t>(kTagDanh), "a discard by a uid without a seat");
    hieuungchuyenluot = StartRoutine(Chuyenturndanhbai(next, actions, TurnTime, TurnTime));
    return;
  }
  NguoiChoi_Phom& seat = *TurnPlayer;
  seat.DungChayDemNguocVong();
  const Vec3 base = seat.ViTriBaiDanh ? seat.ViTriBaiDanh->position() : Vec3{};
  // Uses the row size before the new card is added: with two discards lying there, the third goes
  // to base + 2 * KhoangCachBaiDanh.
  const Vec3 target = base + KhoangCachBaiDanh * static_cast<float>(seat.DSLaBaiDanh.size());
  // Done before the new card joins the row, so that only the older discards are dimmed and the
  // newest stays bright.
  for (const auto& item : seat.DSLaBaiDanhItems) {
    if (item && item->Background) item->Background->set_color(kMauBaiCu);
  }

  Phom_CardItem* moved = nullptr;
  Vec3 from;
  // Only the user's own hand is searched. A null result sends the discard through the branch that
  // uses a fresh widget.
  Class_LaBai* in_hand =
      seat.LaGheMinh() ? LuatChoiPhom::TimBaiTheoGiaTri(seat.ListCards, *number) : nullptr;
  if (in_hand && seat.ItemAt(in_hand->Index)) {
    if (seat.ListSendCardDatas && !seat.ListSendCardDatas->empty()) {
      for (const auto& item : seat.ListCardItems) {
        if (item && item->vienbai) item->vienbai->object().SetActive(false);
      }
    }
    for (NguoiChoi_Phom* other : CacGhe()) {
      if (other->Uid == -1 || other->DSPhom.empty()) continue;
      for (const auto& meld : other->listGoMeld) {
        if (meld) meld->SetActive(false);
      }
    }
    moved = seat.ItemAt(in_hand->Index);
    moved->object().set_local_scale({0.9f, 0.9f, 0.9f});
    moved->PhongTo(0, {0.9f, 0.9f, 0.9f}, 0);
    moved->Opened = true;
    moved->SetCardColor(false, NguoiChoi_Phom::kTrang);
    moved->ThietLapDoSau(static_cast<int>(seat.DSLaBaiDanh.size()));
    // Copied before the removal: in_hand points into ListCards, and erasing the card there leaves
    // that pointer invalid.
    Class_LaBai card = *in_hand;
    LuatChoiPhom::removeCardByValue(seat.ListCards, *number);
    // From here on Index is the place in the discard row, no longer the widget index used with
    // ItemAt. With three discards already lying there it becomes 3.
    card.Index = static_cast<int32_t>(seat.DSLaBaiDanh.size());
    card.Selected = false;
    seat.DSLaBaiDanh.push_back(card);
    seat.DSLaBaiDanhItems.emplace_back(moved);
    // Must follow the removal, so that the hand closes the gap the card leaves.
    seat.XepLaiBaiSauDanh();
    seat.SangCacBoPhom();
    // The widget still carries its hand callback; left in place, a tap on the discard would act on
    // a hand index.
    moved->ActionWhenClick = nullptr;
    moved->SetDragDrop(false);
    CardVuaDanh = card;
    // Read from the widget itself, so the flight starts where the card lies on screen, even after
    // a drag.
    from = moved->object().position();
  } else {
    // Another player's discard, or one of the user's that the hand does not hold: the row stays
    // true to the server.
    if (seat.LaGheMinh()) {
      platform::LogOnce(platform::LogLevel::kWarning, "BanChoi_Phom", "discard not in hand",
                        "the user's discard is not in the hand; shown as it came");
    }
    // Read before LayItemMoi takes the widget, so that the card's Index names that widget.
    const int32_t m = seat.CardsUsedCount;
    moved = seat.LayItemMoi();
    const Class_LaBai card(GameId, *number, m);
    // Set even if no widget was left, because BatDauLuot needs the last discard to offer eating.
    CardVuaDanh = card;
    if (moved) {
      moved->HienThi(card.SpriteName(), true, card, nullptr, Vec3{});
      moved->object().set_local_scale({0.9f, 0.9f, 0.9f});
      moved->PhongTo(0, {0.9f, 0.9f, 0.9f}, 0);
      moved->ThietLapDoSau(static_cast<int>(seat.DSLaBaiDanh.size()));
      moved->SetDragDrop(false);
      seat.DSLaBaiDanh.push_back(card);
      seat.DSLaBaiDanhItems.emplace_back(moved);
    }
    from = seat.RemainCardsArea ? seat.RemainCardsArea->position() : Vec3{};
  }

  if (moved) {
    NguoiChoi_Phom* discarder = &seat;
    // Held as a reference that can be tested in the callback, since the widget may be gone when
    // the flight ends.
    Ref<Phom_CardItem> card_ref(moved);
    moved->DichuyenLaBai(
        from, target, 0.2f,
        [this, discarder, card_ref, next] {
          // The seat may have been cleared meanwhile: lay out only what it still holds.
          for (size_t k = 0; k < discarder->DSLaBaiDanhItems.size(); ++k) {
            const auto& item = discarder->DSLaBaiDanhItems[k];
            if (!item) continue;
            const Vec3 at = discarder->ViTriBaiDanh ? discarder->ViTriBaiDanh->position() : Vec3{};
            item->object().set_position(at + KhoangCachBaiDanh * static_cast<float>(k));
          }
          // The marker is for the user alone, and is placed after the loop above has put the card
          // in its final position.
          if (LaMinh(next) && card_ref) {
            DatChiAnBai(card_ref->object().position() + Vec3{0, 0.2f, 0});
          }
        },
        true, 0);
  }
  Phat(&core::Sounds_Manager::DanhBai);
  // Started after CardVuaDanh is set, since BatDauLuot reads it. TurnTime is passed twice because
  // the next player begins with the full time.
  hieuungchuyenluot = StartRoutine(Chuyenturndanhbai(next, actions, TurnTime, TurnTime));
}

// Announces that a player drew, without naming the card. For the user's own seat it adds nothing
// to the hand; BocBaiMoiRespon does that.
void BanChoi_Phom::BocBaiMoiEvent(const table::EventData& e) {
  DungLuotCho();
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::BocBaiMoi);
  // Lowered before the uid check, so the pile still shrinks when the message names no player. It
  // stops at 0, which also hides the pile.
  CapNhatSoBaiNoc(std::max(SoBaiNoc - 1, 0));
  LamMoBaiDanhDuBon();
  if (!uid) return;
  TurnPlayer = Ghe(*uid);
  if (TurnPlayer && !TurnPlayer->LaGheMinh()) {
    // Borrows the next unused widget for the flight without taking it through LayItemMoi, so no
    // card is added to the seat's data.
    if (Phom_CardItem* item = TurnPlayer->ItemAt(TurnPlayer->CardsUsedCount)) {
      item->HienThi(table::ItemLaBai::kBack, false, std::nullopt, nullptr, Vec3{});
      item->ThietLapDoSau(10);
      const Vec3 to =
          TurnPlayer->RemainCardsArea ? TurnPlayer->RemainCardsArea->position() : Vec3{};
      item->onMoveCard3({0, 0, 0}, to, 0.2f, true);
    }
  }
  Phat(&core::Sounds_Manager::DealCard);
}

// Handles the reply to the user's own draw: parameter 1 is the card, 2 the actions that follow.
void BanChoi_Phom::BocBaiMoiRespon(const table::OperationResponse& r) {
  const auto card = r.parameters.Get<int32_t>(1);
  // A refused draw adds no card and leaves the buttons, so the user can act again.
  if (r.return_code != 0 || !card || !LaSoBai(*card)) {
    net::detail::Skipped(static_cast<int32_t>(HanhDong::BocBaiMoi),
                         "a draw reply without a card (refused)");
    return;
  }
  // Comes after the refusal check, so that a refused draw leaves the running turn untouched.
  DungLuotCho();
  const Actions actions = DocHanhDong(r.parameters.GetIntegers(2));
  CapNhatSoBaiNoc(std::max(SoBaiNoc - 1, 0));
  LamMoBaiDanhDuBon();
  // If the turn is no longer the user's, only the pile count, the dimming and the sound are
  // handled.
  if (TurnPlayer && TurnPlayer == GheMinh()) {
    HieuUngBocBai(*card);
    HienCacNutHanhDong(UserInfor::getInst().Uid, actions);
  }
  Phat(&core::Sounds_Manager::DealCard);
  Phat(&core::Sounds_Manager::DealCard);
}

// Adds the drawn card to the user's hand and flies it face down from the centre to the end of the
// row, turning it over on the way. The card enters ListCards only if a widget was found for it.
void BanChoi_Phom::HieuUngBocBai(int32_t number) {
  NguoiChoi_Phom* seat = TurnPlayer;
  if (!seat) return;
  const int32_t m = seat->CardsUsedCount;
  Phom_CardItem* item = seat->LayItemMoi();
  if (!item) return;
  const Class_LaBai card(GameId, number, m);
  seat->ListCards.push_back(card);
  const Vec3 rest = seat->CardsArea ? seat->CardsArea->position() : Vec3{};
  item->HienThi(card.SpriteName(), false, card, TapBai(m), rest);
  item->ThietLapDoSau(m + 3);
  item->object().set_local_scale({1.2f, 1.2f, 1.2f});
  item->PhongTo(0.1f, {1.2f, 1.2f, 1.2f}, 0);
  item->SetDragDrop(true);
  // The size already includes the new card: a hand of nine becomes ten, and the card flies to slot
  // 9.
  const Vec3 target =
      rest + NguoiChoi_Phom::BuocBaiTrenTay() * static_cast<float>(seat->ListCards.size() - 1);
  seat->SangCacBoPhom();
  item->DichuyenLaBai({0, 0, 0}, target, 0.25f, {}, true, 0);
  item->MoBai(0.2f, 0.25f);
  // MoBai marks the card as open; clearing the mark lets it take taps like the dealt ones.
  item->Opened = false;
}

// Tells the user why a discard was refused. A missing or unknown reason shows nothing, and the
// hand needs no repair because onGambleCardsClick does not change it.
void BanChoi_Phom::LoiDanhBai(const table::OperationResponse& r) {
  const auto reason = r.parameters.Get<int32_t>(1);
  if (!reason) return;
  if (*reason == static_cast<int32_t>(PhanHoiLoiDanhBaiPhom::KhongDuocDanhBaiTrongPhom)) {
    core::Tool::ShowToast("Không được phép đánh bài trong phỏm!", 1);
  } else if (*reason == static_cast<int32_t>(PhanHoiLoiDanhBaiPhom::DanhBaiKhongHopLe)) {
    core::Tool::ShowToast("Đánh bài không hợp lệ!", 1);
  }
}

void BanChoi_Phom::LoiBaoU(const table::OperationResponse& r) {
  if (r.return_code != -1) return;
  core::Tool::ShowToast("Báo Ù không hợp lệ", 1);
  // Only the U button goes away; the other actions stay, so the user can go on with the turn.
  if (TurnPlayer && TurnPlayer == GheMinh() && btnBaoU) btnBaoU->SetActive(false);
}

// --- Buttons ---

void BanChoi_Phom::onGambleCardsClick() {
  // Only sends the request; the card leaves the hand when Event_DanhBai comes back. Exactly one
  // card must be selected: none, or two, gives the toast.
  NguoiChoi_Phom* mine = GheMinh();
  if (!mine || TurnPlayer != mine) return;
  std::vector<const Class_LaBai*> chosen;
  for (const Class_LaBai& card : mine->ListCards) {
    if (card.Selected) chosen.push_back(&card);
  }
  if (chosen.size() != 1) {
    core::Tool::ShowToast("Bài đánh không hợp lệ!", 1);
    return;
  }
  platform::messaging::ParameterTable t;
  // In this request the key carries the value of the card, not a player's id as its name suggests.
  t.Set(static_cast<uint8_t>(net::ThamSoEventDanhBai::IDNguoiVuaDanh), chosen[0]->Value);
  net::NetworkController::SendMsg(static_cast<int32_t>(HanhDong::DanhBai), std::move(t));
}

// Sends the request and leaves the buttons up; BocBaiMoiRespon replaces them when the draw is
// accepted.
void BanChoi_Phom::onNewCardClick() {
  NguoiChoi_Phom* mine = GheMinh();
  if (!mine || TurnPlayer != mine) return;
  net::NetworkController::SendMsg(static_cast<int32_t>(HanhDong::BocBaiMoi), {});
}

// Not tied to the turn: the user may sort at any time, and the deal also calls it after the last
// hand card.
void BanChoi_Phom::onSortCardClick() {
  if (NguoiChoi_Phom* mine = GheMinh()) mine->SapXepLaiBai();
  Phat(&core::Sounds_Manager::SortCard);
}

// Sends the claim only; LoiBaoU handles a refusal.
void BanChoi_Phom::ClickBaoU() {
  NguoiChoi_Phom* mine = GheMinh();
  if (!mine || TurnPlayer != mine) return;
  net::SendData::BaoU();
}

void BanChoi_Phom::NguoiChoiChinhTraoBai(const Class_LaBai& dropped, const Class_LaBai& target) {
  if (NguoiChoi_Phom* mine = GheMinh()) mine->HoanDoiViTriBai(&dropped, &target);
}

}  // namespace games::phom
