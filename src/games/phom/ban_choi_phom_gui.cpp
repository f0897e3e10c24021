// The Phom table's showing of melds and laying off: the show request, its refusal and event, the
// automatic lay-off, the choices with their coloured borders, the lit meld buttons, the targeted
// lay-off and the lay-off event that moves each card onto its meld.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/tool.h"
#include "games/phom/ban_choi_phom.h"
#include "games/phom/ban_choi_phom_doc.h"
#include "net/network_controller.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/json_record.h"
#include "platform/ui/sprite.h"

namespace games::phom {

using net::HanhDong;
using table::Class_LaBai;
using table::DuLieuGuiBai;

std::vector<DuLieuGuiBai> DocGuiBai(const platform::messaging::ParameterTable& p, uint8_t key,
                                    HanhDong tag) {
  const auto text = net::detail::Read<std::string>(p, key, static_cast<int32_t>(tag));
  // An absent key and an empty list look the same to the callers: in both cases there is nothing
  // to lay off or to mark.
  if (!text) return {};
  auto list = platform::services::ReadJson<std::vector<DuLieuGuiBai>>(*text);
  if (!list) {
    net::detail::Skipped(static_cast<int32_t>(tag),
                         "lay-off records that do not decode: " + list.error().ToString());
    return {};
  }
  return std::move(*list);
}

// --- Showing melds ---

void BanChoi_Phom::onShowMeldsClick() {
  NguoiChoi_Phom* mine = GheMinh();
  // Off the user's turn the click does nothing. Otherwise the selected cards are grouped by
  // LayPhomTotNhat and sent as one row of values per meld.
  if (!mine || TurnPlayer != mine) return;
  LuatChoiPhom::Cards chosen;
  for (const Class_LaBai& card : mine->ListCards) {
    if (card.Selected) chosen.push_back(card);
  }
  if (chosen.empty()) {
    core::Tool::ShowToast("Bạn chưa chọn phỏm!", 1);
    return;
  }
  const auto melds = LuatChoiPhom::LayPhomTotNhat(chosen, mine->DSLaBaiAn);
  size_t in_melds = 0;
  std::vector<std::vector<int32_t>> out;
  for (const auto& meld : melds) {
    std::vector<int32_t> row;
    for (const Class_LaBai& c : meld) row.push_back(c.Value);
    in_melds += meld.size();
    out.push_back(std::move(row));
  }
  // Every selected card must have found a place in a meld. With seven chosen and melds of three
  // and three, in_melds is 6 and the show is refused here without a message to the server.
  if (melds.empty() || in_melds < chosen.size()) {
    core::Tool::ShowToast("Hạ phỏm không hợp lệ!", 1);
    return;
  }
  platform::messaging::ParameterTable t;
  t.Set(1, std::move(out));
  net::NetworkController::SendMsg(static_cast<int32_t>(HanhDong::HaPhom), std::move(t));
  // Kept so a refusal can give every one of them back.
  NutKhiHaPhom.clear();
  // Records only buttons that are active now, so this has to come before TatCacNutHanhDong; after
  // it there would be nothing left to record.
  for (const auto* o : {&btnGambleCards, &btnKillCard, &btnNewCard, &gobocbai, &btnSendCards,
                        &btnShowMelds, &btnBaoU}) {
    if (*o && (*o)->active_self()) NutKhiHaPhom.push_back(*o);
  }
  TatCacNutHanhDong();
}

void BanChoi_Phom::HaPhom(const table::OperationResponse& r) {
  // Only -1 is handled as a refusal. For other codes the saved buttons stay until the show event
  // clears them.
  if (r.return_code != -1) return;
  core::Tool::ShowToast("Hạ phỏm không hợp lệ", 1);
  // Every button the user had when the show went out comes back, so the turn can still end.
  if (TurnPlayer && TurnPlayer == GheMinh()) {
    for (const auto& o : NutKhiHaPhom) {
      if (o) o->SetActive(true);
    }
    // Shown again whether or not it is in the saved list, so the user can correct the selection
    // and retry.
    if (btnShowMelds) btnShowMelds->SetActive(true);
  }
  // Dropped even when the turn has passed on, so buttons from an old turn cannot come back with a
  // later refusal.
  NutKhiHaPhom.clear();
}

void BanChoi_Phom::HaPhom(const table::EventData& e) {
  const auto& p = e.parameters;
  constexpr HanhDong kTag = HanhDong::HaPhom;
  // A show has gone through, so the buttons saved for a refusal no longer apply.
  NutKhiHaPhom.clear();
  using K = net::ThamSoEventHaPhom;
  const int32_t who = Doc<int32_t>(p, K::IDNguoiHaPhom, kTag).value_or(-1);
  NguoiChoi_Phom* shower = Ghe(who);
  if (shower) {
    // The shower becomes the current player before the melds are laid out; the code below moves
    // the turn on only if the event names somebody else.
    TurnPlayer = shower;
    HienPhomNguoiChoi(*shower, DocHangBai(p, net::KeyOf(K::MangPhom), kTag), true);
  } else {
    net::detail::Skipped(static_cast<int32_t>(kTag), "a show by a player without a seat");
  }
  const auto next = p.Get<int32_t>(net::KeyOf(K::IDNguoiDenLuot));
  // Without a next player the turn and the buttons stay as they are.
  if (!next) return;
  // When the shower goes on, ChuyenLuot is not called and only the buttons are refreshed.
  if (*next != who) {
    TurnPlayer = Ghe(*next);
    if (TurnPlayer) ChuyenLuot(TurnPlayer, TurnTime, TurnTime);
  }
  HienCacNutHanhDong(*next, DocHanhDong(p.GetIntegers(net::KeyOf(K::CacHanhDong))));
}

// --- Laying off ---

void BanChoi_Phom::onSendCardClick() {
  NguoiChoi_Phom* mine = GheMinh();
  if (!mine || TurnPlayer != mine) return;
  // The selection is not consulted: the values of the whole hand go out with the automatic flag
  // set.
  std::vector<int32_t> hand;
  for (const Class_LaBai& card : mine->ListCards) hand.push_back(card.Value);
  if (hand.empty()) {
    core::Tool::ShowToast("Gửi bài không hợp lệ!", 1);
    return;
  }
  using K = net::ThamSoEventGuiBai;
  platform::messaging::ParameterTable t;
  t.Set(net::KeyOf(K::GuiBaiTuDong), true);
  t.Set(net::KeyOf(K::BaiGui), std::move(hand));
  net::NetworkController::SendMsg(static_cast<int32_t>(HanhDong::GuiBai), std::move(t));
}

// Code 1 is a refusal and code 0 brings the possible lay-offs under key 1; anything else is
// ignored. The list is shown only while it is still the user's turn.
void BanChoi_Phom::GuiBai(const table::OperationResponse& r) {
  if (r.return_code == 1) {
    core::Tool::ShowToast("Bài gửi không phù hợp!", 1);
    return;
  }
  if (r.return_code != 0) return;
  auto list = DocGuiBai(r.parameters, 1, HanhDong::GuiBai);
  if (TurnPlayer && TurnPlayer == GheMinh()) {
    // A marking that is still waiting is stopped, so an older list cannot appear over the newer
    // one.
    StopRoutine(hieuungguibai);
    hieuungguibai = StartRoutine(ChoHienBaiCoTheGui(std::move(list)));
  }
}

// The list is a by-value parameter so that it lives in the coroutine through the wait.
// HienBaiCoTheGui checks the turn again, as it may have passed meanwhile.
platform::engine::Routine BanChoi_Phom::ChoHienBaiCoTheGui(std::vector<DuLieuGuiBai> list) {
  co_await platform::engine::Wait(0.25);
  HienBaiCoTheGui(list);
}

// Puts the table and the user's seat into the lay-off phase and gives the cards that can be laid
// off a border, one colour for each target meld.
void BanChoi_Phom::HienBaiCoTheGui(const std::vector<DuLieuGuiBai>& list) {
  NguoiChoi_Phom* mine = GheMinh();
  if (!mine || TurnPlayer != mine) return;
  mine->SubStatus = VongChoiPhom::GuiBai;
  SubStatus = VongChoiPhom::GuiBai;
  // An empty list still changes the phase and replaces the stored list, but leaves the button and
  // the selection alone.
  if (!list.empty()) {
    if (btnSendCards) btnSendCards->SetActive(true);
    mine->BoChonCacLaBai(nullptr);
  }
  mine->ListSendCardDatas = list;
  size_t group = 0;
  for (size_t k = 0; k < list.size(); ++k) {
    const DuLieuGuiBai& d = list[k];
    // A record is compared only with the one before it, so the list's order decides the groups.
    // Targets (A,0), (A,0), (A,1), (B,1) give groups 0, 0, 1, 2.
    if (k > 0 && (d.IDBiGui != list[k - 1].IDBiGui || d.MeldIndex != list[k - 1].MeldIndex)) {
      ++group;
    }
    // More groups than colours reuse them in turn.
    const Color colour = MauPhom[group % MauPhom.size()];
    // A card that has left the hand or has no widget gets no border, but its record still counts
    // towards the grouping.
    const Class_LaBai* card = LuatChoiPhom::TimBaiTheoGiaTri(mine->ListCards, d.CardValue);
    Phom_CardItem* item = card ? mine->ItemAt(card->Index) : nullptr;
    if (item && item->vienbai) {
      item->vienbai->object().SetActive(true);
      item->vienbai->set_color(colour);
    }
  }
}

void BanChoi_Phom::AnCacNutPhom() {
  for (NguoiChoi_Phom* seat : CacGhe()) {
    // Unoccupied seats and seats without shown melds are passed over.
    if (seat->Uid == -1 || seat->DSPhom.empty()) continue;
    for (const auto& meld : seat->listGoMeld) {
      if (meld) meld->SetActive(false);
    }
  }
}

// Lights the melds that can take one card. On the user's turn the earlier buttons are hidden
// first, and a card of -1 stops there, which serves to clear them.
void BanChoi_Phom::ThietLapPhomGuiCuaNCChinh(int32_t card, const std::vector<DuLieuGuiBai>& list,
                                             Color colour) {
  if (TurnPlayer && TurnPlayer == GheMinh()) AnCacNutPhom();
  if (card == -1) return;
  for (const DuLieuGuiBai& d : list) {
    if (d.CardValue != card) continue;
    // The loop goes on after a match, since the same card may fit several melds and each of them
    // is lit.
    if (NguoiChoi_Phom* target = Ghe(d.IDBiGui)) target->ThietLapPhomGuiDuoc(d.MeldIndex, colour);
  }
}

void BanChoi_Phom::GuiBai(const table::EventData& e) {
  const auto& p = e.parameters;
  constexpr HanhDong kTag = HanhDong::GuiBai;
  using K = net::ThamSoEventGuiBai;
  const int32_t who = Doc<int32_t>(p, K::IDNguoiGui, kTag).value_or(-1);
  // Must precede the loop: GuiBaiVaoPhom takes the player laying off from TurnPlayer, not from an
  // argument.
  TurnPlayer = Ghe(who);
  if (TurnPlayer) {
    for (const DuLieuGuiBai& d : DocGuiBai(p, net::KeyOf(K::JsonSendCardData), kTag)) {
      GuiBaiVaoPhom(d.CardValue, d.IDBiGui, d.MeldIndex);
    }
  } else {
    net::detail::Skipped(static_cast<int32_t>(kTag), "a lay-off by a player without a seat");
  }
  const int32_t next = p.Get<int32_t>(net::KeyOf(K::IDNguoiDenLuot)).value_or(-1);
  // The actor who goes on is the current player, as after a show: the buttons shown to the user
  // act only for the current player. (The countdown is left as it runs.)
  if (next != who) TurnPlayer = Ghe(next);
  HienCacNutHanhDong(next, DocHanhDong(p.GetIntegers(net::KeyOf(K::CacHanhDong))));
}

// Moves one card onto meld i of the target seat: checks the target, takes a widget from the user's
// hand or the layer's pool, appends it, then sorts and lays the whole meld out again. The checks
// come first, so a bad record changes neither the hand nor the meld.
void BanChoi_Phom::GuiBaiVaoPhom(int32_t card, int32_t target_uid, int32_t i) {
  NguoiChoi_Phom* layer = TurnPlayer;
  if (!layer) return;
  auto skip = [](const char* what) {
    net::detail::Skipped(static_cast<int32_t>(HanhDong::GuiBai), what);
  };
  if (layer->LaGheMinh()) AnCacNutPhom();
  NguoiChoi_Phom* target = Ghe(target_uid);
  if (!target) return skip("a lay-off onto a player without a seat");
  if (!LaSoBai(card)) return skip("a lay-off of a card outside 0..51");
  // The index is tested for a negative value before it is cast to an unsigned type, and against
  // both lists, because cards and widgets are addressed with the same i.
  if (i < 0 || i > 2 || static_cast<size_t>(i) >= target->DSPhom.size() ||
      static_cast<size_t>(i) >= target->DSPhomItems.size()) {
    return skip("a lay-off onto a meld the seat does not show");
  }
  const Vec3 o = target->CardsArea3 ? target->CardsArea3->position() : Vec3{};
  Phom_CardItem* item = nullptr;
  std::optional<Class_LaBai> laid;
  // Only the user's hand is searched. For any other player this stays null and the pool branch
  // shows the card.
  Class_LaBai* in_hand =
      layer->LaGheMinh() ? LuatChoiPhom::TimBaiTheoGiaTri(layer->ListCards, card) : nullptr;
  if (in_hand && layer->ItemAt(in_hand->Index)) {
    item = layer->ItemAt(in_hand->Index);
    item->Opened = true;
    if (item->vienbai) item->vienbai->object().SetActive(false);
    item->SetCardColor(false, NguoiChoi_Phom::kTrang);
    // Copied before the removal, because in_hand points into ListCards, whose elements shift when
    // one is taken out.
    laid = *in_hand;
    LuatChoiPhom::removeCardByValue(layer->ListCards, card);
    layer->XepLaiBaiSauDanh();
    layer->SangCacBoPhom();
  } else {
    // Another player's card, or one of the user's no longer in the hand: shown from the pool, as
    // the server has it.
    laid = Class_LaBai(GameId, card, layer->CardsUsedCount);
    item = layer->LayItemMoi();
    if (!item) return skip("a lay-off with the layer's pool spent");
    item->HienThi(laid->SpriteName(), true, std::nullopt, nullptr, Vec3{});
    item->object().set_position(layer->RemainCardsArea ? layer->RemainCardsArea->position()
                                                       : Vec3{});
  }
  // Once on the table the card must no longer react as a hand card, so its click action and
  // dragging are taken away.
  item->ActionWhenClick = nullptr;
  item->SetDragDrop(false);
  item->object().set_local_scale({1, 1, 1});
  item->PhongTo(0.25f, {0.8f, 0.8f, 0.8f}, 0);
  auto& cards = target->DSPhom[static_cast<size_t>(i)];
  auto& items = target->DSPhomItems[static_cast<size_t>(i)];
  // Both lists grow together, which keeps one index valid for a card and its widget.
  cards.push_back(*laid);
  items.emplace_back(item);

  // Positions are sorted instead of the cards, so both lists can follow one order. Values 20, 24,
  // 16 give the order 2, 0, 1.
  std::vector<size_t> order(cards.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return cards[a].Value < cards[b].Value; });
  const float m = static_cast<float>(cards.size());
  const float n = static_cast<float>(target->DSPhom.size());
  const float fi = static_cast<float>(i);
  Vec3 at;
  const int p = target->ViTriClient;
  // For the user and seat 2 the rows run from the anchor by i. For the others they are counted
  // from the far end: with n = 3, meld 0 stands two rows away and meld 2 on the anchor.
  if (target->LaGheMinh() || p == 2) {
    at = o - KhoangCachHangPhom * fi;
  } else {
    at = o + KhoangCachHangPhom * (n - 1 - fi);
  }
  const Vec3 step = BuocBaiPhom(*target, cards.size());
  // These two seats end their row at the anchor: a meld of four starts three steps back, so its
  // last card lands there.
  if (!target->LaGheMinh() && (p == 1 || p == 2)) at = at - step * (m - 1);
  // Taken from the first widget before the sort; the cards then get consecutive depths from it, so
  // later ones lie on top.
  int depth = items.front() ? items.front()->depth : 0;
  NguoiChoi_Phom::Cards sorted;
  NguoiChoi_Phom::Items sorted_items;
  for (size_t k : order) {
    sorted.push_back(cards[k]);
    sorted_items.push_back(items[k]);
    if (const auto& w = items[k]) {
      w->ThietLapDoSau(depth);
      w->DichuyenLaBai(w->object().position(), at, 0.25f, {}, true, 0);
    }
    // Advances even past a missing widget, so the other cards keep the places their order gives
    // them.
    at = at + step;
    ++depth;
  }
  cards = std::move(sorted);
  items = std::move(sorted_items);
}

}  // namespace games::phom
